"""The byte-for-byte record of what the client sent.

Tests of the client compare what went on the wire, so nothing here is rebuilt from parsed fields:
RawCapture sits between the socket's reader and the HTTP parser and keeps every byte the parser
and the body reader consume, in order.
"""

import base64
import json
import threading
import time


class RawCapture:
    """A reader over the connection that remembers the bytes consumed since the last take()."""

    def __init__(self, reader):
        self._reader = reader
        self._seen = bytearray()

    def readline(self, size=-1):
        line = self._reader.readline(size)
        self._seen += line
        return line

    def read(self, size=-1):
        data = self._reader.read(size)
        self._seen += data
        return data

    def read1(self, size=-1):
        data = self._reader.read1(size)
        self._seen += data
        return data

    def captured_size(self) -> int:
        return len(self._seen)

    def take(self) -> bytes:
        data = bytes(self._seen)
        self._seen.clear()
        return data

    def __getattr__(self, name):
        return getattr(self._reader, name)


class RequestRecord:
    """Requests in arrival order, kept in memory and optionally appended to a JSON-lines file."""

    def __init__(self, path=None):
        self._lock = threading.Lock()
        self._entries = []
        self._next_seq = 1
        self._file = open(path, "a", encoding="utf-8") if path else None

    def add(self, method, path, raw: bytes, body: bytes) -> None:
        with self._lock:
            entry = {
                "seq": self._next_seq,
                "method": method,
                "path": path,
                "raw_base64": base64.b64encode(raw).decode("ascii"),
                "body_base64": base64.b64encode(body).decode("ascii"),
                "time": time.time(),
            }
            self._next_seq += 1
            self._entries.append(entry)
            if self._file:
                self._file.write(json.dumps(entry) + "\n")
                self._file.flush()

    def entries(self) -> list:
        with self._lock:
            return list(self._entries)

    def reset(self) -> None:
        # The file keeps what it has: it is the whole session's log.
        with self._lock:
            self._entries.clear()
            self._next_seq = 1

    def close(self) -> None:
        with self._lock:
            if self._file:
                self._file.close()
                self._file = None
