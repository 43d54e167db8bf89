"""Misbehaviour on request, so the client's robustness can be tried against a real server.

A fault replaces the normal answer of a page entirely: the request is read and recorded, but no
ticket is created, read or closed.
"""

import random
import select
import socket
import threading
import time

PAGES = ("chamado", "lista")
TARGETS = PAGES + ("todos",)
MODES = ("stall", "garbage", "huge", "nothing", "erro", "close", "redirect-loop", "html", "charset-unknown")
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


class FaultSettings:
    """Which page misbehaves how; shared by the request threads."""

    def __init__(self):
        self._lock = threading.Lock()
        self._faults = {}  # page -> [mode, remaining count or None]
        self._release = threading.Event()

    def set(self, target: str, mode: str, times: int | None) -> None:
        pages = PAGES if target == "todos" else (target,)
        with self._lock:
            for page in pages:
                if mode == NO_FAULT:
                    self._faults.pop(page, None)
                else:
                    self._faults[page] = [mode, times]
        if mode == NO_FAULT:
            self.release_stalls()

    def clear(self) -> None:
        with self._lock:
            self._faults.clear()
        self.release_stalls()

    def take(self, page: str):
        """The fault for one request to page, counting it down; None when the page behaves."""
        with self._lock:
            fault = self._faults.get(page)
            if fault is None:
                return None
            mode, remaining = fault
            if remaining is not None:
                if remaining <= 1:
                    del self._faults[page]
                else:
                    fault[1] = remaining - 1
            return mode

    def current(self) -> dict:
        with self._lock:
            return {page: {"mode": f[0], "remaining": f[1]} for page, f in self._faults.items()}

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
            if not connection.recv(1, socket.MSG_PEEK):
                return
        except OSError:
            return
        # More bytes from the client (a pipelined request); they wait with this one.
        released.wait(min(0.25, left))


def huge_chunks():
    block = b"Resposta enorme. " * 3855  # 65535 bytes
    sent = 0
    first = b"0" + block
    while sent < HUGE_SIZE:
        chunk = first if sent == 0 else block
        chunk = chunk[: HUGE_SIZE - sent]
        sent += len(chunk)
        yield chunk
