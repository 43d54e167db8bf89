"""Tickets of the reference help desk and the status texts the client reads from it.

The client keeps its texts as Windows-1252 bytes, so everything that crosses the wire towards it
is encoded here, and the posted form is decoded here, in that code page.
"""

import codecs
import threading
import time
import urllib.parse
from dataclasses import dataclass

WAITING = "waiting"
TAKEN = "taken"
ENDED = "ended"
ERROR = "error"
CLOSED = "closed"

# Status answers, as the client reads them: the first byte is the code, the rest is shown.
WAITING_TEXT = "0Aguardando um técnico... (chamado {number})"
ENDED_TEXT = "2Atendimento encerrado pelo técnico"
ERROR_TEXT = "ERRO"
CLOSED_TEXT = "2Chamado encerrado"
UNKNOWN_TEXT = "0Chamado desconhecido"

# Longest ticket number we accept from a query; anything longer is not one of ours.
_MAX_NUMBER_DIGITS = 18


def _decode_undefined_as_c1(error):
    # Windows maps the five bytes Windows-1252 leaves undefined to the C1 controls of the same value.
    raw = error.object[error.start : error.end]
    return "".join(chr(b) for b in raw), error.end


def _encode_as_single_bytes(error):
    # Text that came in as raw bytes (surrogate escapes) or as C1 controls goes back out as those bytes.
    out = bytearray()
    for ch in error.object[error.start : error.end]:
        code = ord(ch)
        if 0xDC80 <= code <= 0xDCFF:
            out.append(code - 0xDC00)
        elif code < 0x100:
            out.append(code)
        else:
            out += b"?"
    return bytes(out), error.end


codecs.register_error("helpdesk-c1", _decode_undefined_as_c1)
codecs.register_error("helpdesk-bytes", _encode_as_single_bytes)


def decode_1252(data: bytes) -> str:
    return data.decode("cp1252", errors="helpdesk-c1")


def encode_1252(text: str) -> bytes:
    return text.encode("cp1252", errors="helpdesk-bytes")


def _unquote_plus_bytes(data: bytes) -> bytes:
    return urllib.parse.unquote_to_bytes(data.replace(b"+", b" "))


def parse_form(body: bytes) -> dict:
    """Fields of an application/x-www-form-urlencoded body, decoded as Windows-1252; the first of a
    repeated key wins, malformed percent escapes stay as they are."""
    fields = {}
    for pair in body.split(b"&"):
        if not pair:
            continue
        key, _, value = pair.partition(b"=")
        fields.setdefault(decode_1252(_unquote_plus_bytes(key)), decode_1252(_unquote_plus_bytes(value)))
    return fields


@dataclass(frozen=True)
class ListQuery:
    number: int | None  # None: no ticket number could be read
    close: bool


def parse_list_query(query: str) -> ListQuery:
    """Reads "ID=<n>[&Acao=1]" leniently.

    The client appends the whole "ID=<n>" answer it got, percent-encoding only what cannot stand in
    a URL, so each part is percent-decoded on its own and blanks around the number are ignored.
    """
    number = None
    close = False
    blanks = bytes(range(33))
    for part in query.split("&"):
        for text in _unquote_plus_bytes(part.encode("latin-1", errors="replace")).split(b"&"):
            key, _, value = text.partition(b"=")
            key = key.strip(blanks).lower()
            value = value.strip(blanks)
            if key == b"acao":
                close = close or value == b"1"
            elif key == b"id" and number is None and value.isdigit() and len(value) <= _MAX_NUMBER_DIGITS:
                number = int(value)
    return ListQuery(number, close)


@dataclass
class Ticket:
    number: int
    company: str
    requester: str
    description: str
    machine: str
    created: float
    state: str = WAITING
    viewer: str = ""
    closed_at: float | None = None
    status_reads: int = 0
    close_requests: int = 0

    def to_json(self) -> dict:
        return {
            "id": self.number,
            "company": self.company,
            "requester": self.requester,
            "description": self.description,
            "machine": self.machine,
            "state": self.state,
            "viewer": self.viewer,
            "created": self.created,
            "closed_at": self.closed_at,
            "status_reads": self.status_reads,
            "close_requests": self.close_requests,
        }


@dataclass(frozen=True)
class StatusAnswer:
    body: bytes
    refresh: bool  # the page reloads itself while nothing has happened yet


# Outcomes of a technician's action.
DONE = "done"
UNKNOWN = "unknown"
ALREADY_CLOSED = "closed"


class TicketStore:
    """All tickets, shared by the request threads."""

    def __init__(self):
        self._lock = threading.Lock()
        self._tickets = {}
        self._next_number = 1

    def create(self, fields: dict) -> int:
        with self._lock:
            number = self._next_number
            self._next_number += 1
            self._tickets[number] = Ticket(
                number=number,
                company=fields.get("Radio", ""),
                requester=fields.get("Solicitante", ""),
                description=fields.get("Descricao", ""),
                machine=fields.get("Maquina", ""),
                created=time.time(),
            )
            return number

    def status(self, number: int | None) -> StatusAnswer:
        with self._lock:
            ticket = self._tickets.get(number)
            if ticket is None:
                return StatusAnswer(encode_1252(UNKNOWN_TEXT), False)
            ticket.status_reads += 1
            if ticket.state == WAITING:
                return StatusAnswer(encode_1252(WAITING_TEXT.format(number=number)), True)
            if ticket.state == TAKEN:
                return StatusAnswer(b"1" + encode_1252(ticket.viewer), False)
            if ticket.state == ENDED:
                return StatusAnswer(encode_1252(ENDED_TEXT), False)
            if ticket.state == ERROR:
                return StatusAnswer(encode_1252(ERROR_TEXT), False)
            return StatusAnswer(encode_1252(CLOSED_TEXT), False)

    def close(self, number: int | None) -> None:
        with self._lock:
            ticket = self._tickets.get(number)
            if ticket is None:
                return
            ticket.close_requests += 1
            if ticket.state != CLOSED:
                ticket.state = CLOSED
                ticket.closed_at = time.time()

    def take(self, number: int, viewer: str) -> str:
        return self._act(number, TAKEN, viewer)

    def end(self, number: int) -> str:
        return self._act(number, ENDED)

    def flag_error(self, number: int) -> str:
        return self._act(number, ERROR)

    def _act(self, number: int, state: str, viewer: str | None = None) -> str:
        with self._lock:
            ticket = self._tickets.get(number)
            if ticket is None:
                return UNKNOWN
            # The customer has gone; nothing a technician does can reach the client any more.
            if ticket.state == CLOSED:
                return ALREADY_CLOSED
            ticket.state = state
            if viewer is not None:
                ticket.viewer = viewer
            return DONE

    def snapshot(self) -> list:
        with self._lock:
            return [t.to_json() for t in self._tickets.values()]

    def reset(self) -> None:
        with self._lock:
            self._tickets.clear()
            self._next_number = 1
