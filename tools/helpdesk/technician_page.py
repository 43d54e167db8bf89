"""The technician's page: the tickets and a button for each thing a technician can do."""

import datetime
import html

STATE_LABELS = {
    "waiting": "aguardando um técnico",
    "taken": "atendido",
    "ended": "encerrado pelo técnico",
    "error": "erro",
    "closed": "fechado pelo cliente",
}

_STYLE = """
body { font-family: sans-serif; margin: 1.5em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.3em 0.6em; vertical-align: top; }
td.texto { white-space: pre-wrap; max-width: 24em; }
form { display: inline; }
"""


def _when(stamp) -> str:
    if stamp is None:
        return ""
    return datetime.datetime.fromtimestamp(stamp).strftime("%H:%M:%S")


def _action(page: str, number: int, label: str, extra: str = "") -> str:
    return (
        f'<form method="post" action="/tecnico/{page}">'
        f'<input type="hidden" name="ID" value="{number}"><input type="hidden" name="voltar" value="1">'
        f'{extra}<button type="submit">{label}</button></form>'
    )


def _row(ticket: dict, default_viewer: str) -> str:
    e = html.escape
    number = ticket["id"]
    actions = ""
    if ticket["state"] != "closed":
        viewer_field = f'<input name="viewer" size="16" placeholder="{e(default_viewer)}">'
        actions = (
            _action("atender", number, "Atender", viewer_field)
            + " "
            + _action("encerrar", number, "Encerrar")
            + " "
            + _action("erro", number, "Erro")
        )
    cells = [
        str(number),
        e(ticket["company"]),
        e(ticket["requester"]),
        e(ticket["description"]),
        e(ticket["machine"]),
        e(STATE_LABELS.get(ticket["state"], ticket["state"])),
        e(ticket["viewer"]),
        _when(ticket["created"]),
        _when(ticket["closed_at"]),
        actions,
    ]
    classes = ["", "texto", "texto", "texto", "texto", "", "", "", "", ""]
    return "<tr>" + "".join(f'<td class="{c}">{v}</td>' if c else f"<td>{v}</td>" for c, v in zip(classes, cells)) + "</tr>"


def render(tickets: list, default_viewer: str, refresh_seconds: int = 10) -> bytes:
    rows = "\n".join(_row(t, default_viewer) for t in reversed(tickets))
    if not rows:
        rows = '<tr><td colspan="10">Nenhum chamado.</td></tr>'
    page = f"""<!DOCTYPE html>
<html lang="pt-BR"><head><meta charset="utf-8">
<meta http-equiv="refresh" content="{refresh_seconds}">
<title>Chamados de suporte</title><style>{_STYLE}</style></head>
<body><h1>Chamados de suporte</h1>
<p><a href="/tecnico/">Atualizar</a> · visualizador padrão: {html.escape(default_viewer)}</p>
<table>
<tr><th>Nº</th><th>Empresa</th><th>Solicitante</th><th>Descrição</th><th>Máquina</th><th>Estado</th>
<th>Visualizador</th><th>Aberto</th><th>Fechado</th><th>Ações</th></tr>
{rows}
</table></body></html>
"""
    # Viewer addresses given as raw bytes (surrogate escapes) are not UTF-8; show them as "?".
    return page.encode("utf-8", errors="replace")
