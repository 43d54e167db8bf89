"""Misbehaviour on request, so the client's robustness can be tried against a real server.

A fault replaces the normal answer of a page entirely: the request is read and recorded, but no
ticket is created, read or closed.
"""

import html
import random
import select
import socket
import struct
import threading
import time

PAGES = ("chamado", "lista")
TARGETS = PAGES + ("todos",)
MODES = (
    "stall",
    "garbage",
    "huge",
    "nothing",
    "erro",
    "close",
    "reset",
    "redirect-loop",
    "html",
    "charset-unknown",
    "refresh",
    "meta-refresh",
    "redirect",
)
# Modes that send the client somewhere: to the fault's destination, else back to the same page.
SENDING_MODES = ("refresh", "meta-refresh", "redirect")
NO_FAULT = "nenhum"

HUGE_SIZE = 10 * 1024 * 1024
GARBAGE_SIZE = 4096
GARBAGE_SEED = 1252

# Binary noise that is the same on every run, so a failing client test can be repeated.
GARBAGE_BODY = random.Random(GARBAGE_SEED).randbytes(GARBAGE_SIZE)

# Visible text "0Texto em HTML"; a reader that keeps the text of <style> or <script>, or reads the
# head, sees something else first.
HTML_BODY = (
    b"<!DOCTYPE html>\n"
    b"<html><head><meta http-equiv=\"refresh\" content=\"1\"><title>1titulo:5900</title>"
    b"<style>p { color: red }</style></head>\n"
    b"<body><style>b { font-weight: bold }</style><script>var resposta = \"1script:5900\";</script>"
    b"0Texto em <b>HTML</b><script>document.title = \"2\";</script></body></html>\n"
)

CHARSET_UNKNOWN_BODY = "0Olá".encode("cp1252")

# The text of the pages that send the client elsewhere.
SENDING_TEXT = b"0Recarregando"


def refresh_value(destination: str) -> str:
    return "1" if destination == "" else "1; url=" + destination


def meta_refresh_body(destination: str) -> bytes:
    content = html.escape(refresh_value(destination), quote=True)
    return (
        f'<html><head><meta http-equiv="refresh" content="{content}"></head><body>'.encode("latin-1")
        + SENDING_TEXT
        + b"</body></html>"
    )


def acceptable_destination(destination: str) -> bool:
    """A destination goes into a header as it stands, so it must not break the header."""
    return all(32 <= ord(c) < 127 for c in destination)


class Fault:
    def __init__(self, mode: str, remaining, destination: str):
        self.mode = mode
        self.remaining = remaining  # None: for every request
        self.destination = destination


class FaultSettings:
    """Which page misbehaves how; shared by the request threads."""

    def __init__(self):
        self._lock = threading.Lock()
        self._faults = {}  # page -> Fault
        self._release = threading.Event()

    def set(self, target: str, mode: str, times: int | None, destination: str = "") -> None:
        pages = PAGES if target == "todos" else (target,)
        with self._lock:
            for page in pages:
                if mode == NO_FAULT:
                    self._faults.pop(page, None)
                else:
                    self._faults[page] = Fault(mode, times, destination)
        if mode == NO_FAULT:
            self.release_stalls()

    def clear(self) -> None:
        with self._lock:
            self._faults.clear()
        self.release_stalls()

    def take(self, page: str):
        """The fault (mode, destination) for one request to page, counting it down; None when the
        page behaves."""
        with self._lock:
            fault = self._faults.get(page)
            if fault is None:
                return None
            if fault.remaining is not None:
                if fault.remaining <= 1:
                    del self._faults[page]
                else:
                    fault.remaining -= 1
            return fault.mode, fault.destination

    def stall_release(self) -> threading.Event:
        with self._lock:
            return self._release

    def release_stalls(self) -> None:
        # Wake every request stalled so far; later stalls wait on a fresh event.
        with self._lock:
            released, self._release = self._release, threading.Event()
        released.set()


def stall(connection: socket.socket, released: threading.Event, limit: float) -> None:
    """Holds a request unanswered until released, the client hangs up, or limit seconds pass."""
    deadline = time.monotonic() + limit
    while not released.is_set():
        left = deadline - time.monotonic()
        if left <= 0:
            return
        readable, _, _ = select.select([connection], [], [], min(0.25, left))
        if not readable:
            continue
        try:
            # A peek beneath TLS, if any: only whether the client hung up matters here.
            if not socket.socket.recv(connection, 1, socket.MSG_PEEK):
                return
        except OSError:
            return
        # More bytes from the client (a pipelined request); they wait with this one.
        released.wait(min(0.25, left))


def reset(connection: socket.socket) -> None:
    """Drops the connection with a TCP reset instead of an orderly close."""
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    # A plain close: the server's own shutdown would send FIN before the reset.
    socket.socket.close(connection)


def huge_chunks():
    block = b"Resposta enorme. " * 3855  # 65535 bytes
    sent = 0
    first = b"0" + block
    while sent < HUGE_SIZE:
        chunk = first if sent == 0 else block
        chunk = chunk[: HUGE_SIZE - sent]
        sent += len(chunk)
        yield chunk
