"""HTTP side of the reference help desk: the client's pages under /suporte/, the technician's
pages under /tecnico/ and the test controls under /controle/."""

import json
import ssl
import sys
import traceback
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import faults
import technician_page
import tickets
from request_record import RawCapture

TEXT_1252 = "text/plain; charset=windows-1252"
TEXT_UTF8 = "text/plain; charset=utf-8"
JSON = "application/json"

# Nothing the client sends comes near this; it only keeps a wild request from filling memory.
MAX_BODY = 1024 * 1024

OWN_AREAS = ("tecnico", "controle")  # not the client's traffic, so not recorded


class DeskState:
    """Everything the request threads share."""

    def __init__(self, record, refresh_seconds=2, default_viewer="127.0.0.1:5500", stall_limit=120.0, quiet=False):
        self.tickets = tickets.TicketStore()
        self.faults = faults.FaultSettings()
        self.record = record
        self.refresh_seconds = refresh_seconds
        self.default_viewer = default_viewer
        self.stall_limit = stall_limit
        self.quiet = quiet


class HelpDeskServer(ThreadingHTTPServer):
    daemon_threads = True

    # Longest a client may take over the TLS handshake.
    HANDSHAKE_TIMEOUT = 10

    def __init__(self, address, state: DeskState, tls: ssl.SSLContext | None = None):
        self.state = state
        self.tls = tls
        super().__init__(address, HelpDeskHandler)

    def finish_request(self, request, client_address):
        if self.tls is None:
            super().finish_request(request, client_address)
            return
        # The handshake runs here, on the connection's own thread, so a slow or refusing client holds
        # up nobody else. A client that refuses the certificate never gets as far as a request, and
        # so nothing of it is recorded.
        try:
            request.settimeout(self.HANDSHAKE_TIMEOUT)
            secured = self.tls.wrap_socket(request, server_side=True)
            secured.settimeout(None)
        except (ssl.SSLError, OSError) as failure:
            if not self.state.quiet:
                print(f"helpdesk: TLS handshake with {client_address[0]} failed: {failure}", file=sys.stderr)
            return
        try:
            super().finish_request(secured, client_address)
        finally:
            secured.close()

    def handle_error(self, request, client_address):
        # A client that hangs up mid-answer is part of the game (huge bodies, timeouts).
        if isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            return
        super().handle_error(request, client_address)


class BadRequest(Exception):
    def __init__(self, status: int, text: str):
        super().__init__(text)
        self.status = status
        self.text = text


def _params(query: str, body: bytes) -> dict:
    """Query and form fields of a technician or control request; lower-case keys, first value wins.
    Values are UTF-8 (what browsers send for our page); other bytes survive as surrogate escapes."""
    found = {}
    for source in (query, body.decode("latin-1")):
        for key, value in urllib.parse.parse_qsl(
            source, keep_blank_values=True, encoding="utf-8", errors="surrogateescape"
        ):
            found.setdefault(key.lower(), value)
    return found


def _ticket_number(params: dict):
    text = params.get("id", "").strip()
    return int(text) if text.isdigit() and len(text) <= 18 else None


class HelpDeskHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Without a version in the request line http.server assumes HTTP/0.9 and answers errors with a
    # bare page; a client that sent garbage should still get a status line it can read.
    default_request_version = "HTTP/1.0"
    server_version = "helpdesk/1.0"
    # An idle keep-alive connection is dropped after this long; a client simply opens a new one.
    timeout = 60

    def version_string(self):
        return self.server_version

    @property
    def state(self) -> DeskState:
        return self.server.state

    def setup(self):
        super().setup()
        self.rfile = RawCapture(self.rfile)

    def handle_one_request(self):
        self.rfile.take()
        self.path = None
        self._recorded = False
        try:
            super().handle_one_request()
        finally:
            leftover = self.rfile.take()
            if leftover and not self._recorded:
                # Malformed, unsupported or cut short: still something a client sent, and the parser
                # gave up part way, so take in what else has already arrived before the connection goes.
                if self.close_connection:
                    leftover += self._drain_arrived()
                self.state.record.add(self.command, self.path, leftover, b"")

    def _drain_arrived(self, limit=65536) -> bytes:
        try:
            self.connection.settimeout(0.2)
            while self.rfile.captured_size() < limit and self.rfile.read1(limit):
                pass
        except (OSError, ValueError):
            pass
        return self.rfile.take()

    def log_message(self, format, *args):
        if not self.state.quiet:
            super().log_message(format, *args)

    def do_GET(self):
        self._dispatch()

    def do_POST(self):
        self._dispatch()

    # ---- plumbing

    def _dispatch(self):
        target = self.path
        if "://" in target.split("?", 1)[0]:
            parts = urllib.parse.urlsplit(target)
            target = parts.path + ("?" + parts.query if parts.query else "")
        path, _, query = target.partition("?")
        segments = path.split("/")
        area = segments[1].lower() if len(segments) > 1 and path.startswith("/") else ""
        self._answered = False
        try:
            body = self._read_body()
        except BadRequest as failure:
            self._keep(area, b"")
            self._send(failure.status, failure.text.encode("utf-8"), TEXT_UTF8, close=True)
            return
        self._keep(area, body)
        try:
            if area == "suporte":
                self._client_page(path, target, query, body)
            elif area == "tecnico":
                self._technician(path, query, body)
            elif area == "controle":
                self._control(path, query, body)
            else:
                self._send_text(404, "Página não encontrada. A página dos técnicos é /tecnico/\n")
        except (ConnectionError, TimeoutError):
            self.close_connection = True
        except Exception:
            traceback.print_exc()
            if self._answered:
                self.close_connection = True
            else:
                self._send_text(500, "Erro interno do help desk\n", close=True)

    def _keep(self, area: str, body: bytes) -> None:
        raw = self.rfile.take()
        self._recorded = True
        if area not in OWN_AREAS:
            self.state.record.add(self.command, self.path, raw, body)

    def _read_body(self) -> bytes:
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            return self._read_chunked_body()
        length = self.headers.get("Content-Length")
        if length is None:
            return b""
        length = length.strip()
        if not length.isdigit():
            raise BadRequest(400, "Content-Length inválido\n")
        size = int(length)
        if size > MAX_BODY:
            raise BadRequest(413, "Corpo grande demais\n")
        body = self.rfile.read(size)
        if len(body) < size:
            raise BadRequest(400, "Corpo incompleto\n")
        return body

    def _read_chunked_body(self) -> bytes:
        body = bytearray()
        while True:
            size_text = self.rfile.readline(1024).split(b";", 1)[0].strip()
            try:
                size = int(size_text, 16)
            except ValueError:
                raise BadRequest(400, "Bloco mal formado\n") from None
            if size < 0 or len(body) + size > MAX_BODY:
                raise BadRequest(413 if size > 0 else 400, "Bloco inválido\n")
            if size == 0:
                break
            chunk = self.rfile.read(size)
            if len(chunk) < size:
                raise BadRequest(400, "Corpo incompleto\n")
            body += chunk
            self.rfile.readline(1024)
        while self.rfile.readline(65537) not in (b"\r\n", b"\n", b""):
            pass  # trailers
        return bytes(body)

    def _send(self, status: int, body: bytes, content_type: str, headers=(), close=False) -> None:
        self._answered = True
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        for name, value in headers:
            self.send_header(name, value)
        if close:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.write(body)

    def _send_text(self, status: int, text: str, headers=(), close=False) -> None:
        self._send(status, text.encode("utf-8"), TEXT_UTF8, headers, close)

    def _send_json(self, value) -> None:
        self._send(200, json.dumps(value, indent=1).encode("utf-8"), JSON)

    # ---- the client's side

    def _client_page(self, path: str, target: str, query: str, body: bytes) -> None:
        page = {"/suporte/chamado.aspx": "chamado", "/suporte/lista.aspx": "lista"}.get(path.lower())
        if page is None:
            self._send_text(404, "Página não encontrada\n")
            return
        fault = self.state.faults.take(page)
        if fault is not None:
            self._misbehave(*fault, target)
        elif page == "chamado":
            if self.command != "POST":
                self._send_text(405, "O chamado é aberto com POST\n", [("Allow", "POST")])
                return
            number = self.state.tickets.create(tickets.parse_form(body))
            self._send(200, b"ID=%d" % number, TEXT_1252)
        else:
            request = tickets.parse_list_query(query)
            if request.close:
                # An empty answer: the client's answer handler does nothing with it.
                self.state.tickets.close(request.number)
                self._send(200, b"", TEXT_1252)
                return
            answer = self.state.tickets.status(request.number)
            refresh = [("Refresh", str(self.state.refresh_seconds))] if answer.refresh else []
            self._send(200, answer.body, TEXT_1252, refresh)

    def _misbehave(self, mode: str, destination: str, target: str) -> None:
        if mode == "stall":
            faults.stall(self.connection, self.state.faults.stall_release(), self.state.stall_limit)
            self.close_connection = True
        elif mode == "close":
            self.close_connection = True
        elif mode == "reset":
            self.close_connection = True
            faults.reset(self.connection)
        elif mode == "garbage":
            self._send(200, faults.GARBAGE_BODY, "text/plain")
        elif mode == "huge":
            self._answered = True
            self.send_response(200)
            self.send_header("Content-Type", TEXT_1252)
            self.send_header("Content-Length", str(faults.HUGE_SIZE))
            self.end_headers()
            for chunk in faults.huge_chunks():
                self.wfile.write(chunk)
        elif mode == "nothing":
            self._send(200, b"", TEXT_1252)
        elif mode == "erro":
            self._send(200, b"ERRO", TEXT_1252)
        elif mode == "redirect-loop":
            self._send(302, b"", TEXT_1252, [("Location", target)])
        elif mode == "html":
            self._send(200, faults.HTML_BODY, "text/html; charset=windows-1252")
        elif mode == "charset-unknown":
            self._send(200, faults.CHARSET_UNKNOWN_BODY, "text/plain; charset=x-unknown-charset")
        elif mode == "refresh":
            self._send(200, faults.SENDING_TEXT, TEXT_1252, [("Refresh", faults.refresh_value(destination))])
        elif mode == "meta-refresh":
            self._send(200, faults.meta_refresh_body(destination), "text/html; charset=windows-1252")
        elif mode == "redirect":
            self._send(302, b"", TEXT_1252, [("Location", destination or target)])
        else:
            raise ValueError(f"unknown fault mode {mode}")

    # ---- the technician's side

    def _technician(self, path: str, query: str, body: bytes) -> None:
        if path == "/tecnico":
            self._send_text(301, "/tecnico/\n", [("Location", "/tecnico/")])
            return
        params = _params(query, body)
        page = path[len("/tecnico/") :]
        if page == "":
            listing = technician_page.render(self.state.tickets.snapshot(), self.state.default_viewer)
            self._send(200, listing, "text/html; charset=utf-8")
        elif page == "chamados.json":
            self._send_json(self.state.tickets.snapshot())
        elif page == "registro.json":
            self._send_json(self.state.record.entries())
        elif page in ("atender", "encerrar", "erro"):
            self._technician_action(page, params)
        else:
            self._send_text(404, "Página não encontrada\n")

    def _technician_action(self, action: str, params: dict) -> None:
        number = _ticket_number(params)
        from_page = params.get("voltar") == "1"
        if number is None:
            self._send_text(400, "ID inválido\n")
            return
        store = self.state.tickets
        if action == "atender":
            # A script gets exactly the viewer it names, even an empty one; the page's empty field
            # means the default.
            viewer = params.get("viewer")
            if viewer is None or (from_page and viewer.strip() == ""):
                viewer = self.state.default_viewer
            outcome = store.take(number, viewer)
        elif action == "encerrar":
            outcome = store.end(number)
        else:
            outcome = store.flag_error(number)
        if outcome == tickets.UNKNOWN:
            self._send_text(404, "Chamado desconhecido\n")
        elif outcome == tickets.ALREADY_CLOSED:
            self._send_text(409, "Chamado já fechado pelo cliente\n")
        elif from_page:
            self._send_text(303, "/tecnico/\n", [("Location", "/tecnico/")])
        else:
            self._send_text(200, "ok\n")

    # ---- test controls

    def _control(self, path: str, query: str, body: bytes) -> None:
        if path not in ("/controle/reset", "/controle/falha"):
            self._send_text(404, "Página não encontrada\n")
            return
        if self.command != "POST":
            self._send_text(405, "Use POST\n", [("Allow", "POST")])
            return
        if path == "/controle/reset":
            self.state.faults.clear()
            self.state.tickets.reset()
            self.state.record.reset()
            self._send_text(200, "ok\n")
            return
        params = _params(query, body)
        mode = params.get("modo", "")
        target = params.get("alvo", "todos")
        times_text = params.get("vezes", "")
        destination = params.get("destino", "")
        if mode != faults.NO_FAULT and mode not in faults.MODES:
            self._send_text(400, f"modo desconhecido; modos: {', '.join(faults.MODES)}, {faults.NO_FAULT}\n")
        elif target not in faults.TARGETS:
            self._send_text(400, f"alvo desconhecido; alvos: {', '.join(faults.TARGETS)}\n")
        elif times_text and not (times_text.isdigit() and int(times_text) > 0):
            self._send_text(400, "vezes deve ser um número maior que zero\n")
        elif not faults.acceptable_destination(destination):
            self._send_text(400, "destino deve ser ASCII visível\n")
        else:
            self.state.faults.set(target, mode, int(times_text) if times_text else None, destination)
            self._send_text(200, "ok\n")
