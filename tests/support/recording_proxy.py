#!/usr/bin/env python3
"""A recording HTTP proxy for the client's tests.

Every request is forwarded to the port it names on 127.0.0.1, whatever host it names, so a test
can name a host that resolves nowhere (Qt sends requests for loopback hosts past any proxy) while
no byte leaves the machine. CONNECT is tunnelled the same way. A request to the proxy itself,
`GET /registro.json`, answers the list of what it was asked, oldest first, as "METHOD target"
strings: ["POST http://helpdesk.test:8080/suporte/chamado.aspx", "CONNECT helpdesk.test:8443"].

Each forwarded request gets a connection of its own, closed after its answer.

Prints "proxy listening on 127.0.0.1:P" once it is ready.
"""

import argparse
import json
import select
import socket
import socketserver
import sys
import threading
import urllib.parse

MAX_HEAD = 65536


class ProxyServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address):
        self.lock = threading.Lock()
        self.record = []
        super().__init__(address, ProxyHandler)

    def add(self, entry: str) -> None:
        with self.lock:
            self.record.append(entry)

    def entries(self) -> list:
        with self.lock:
            return list(self.record)


def _upstream(port: int) -> socket.socket:
    return socket.create_connection(("127.0.0.1", port), timeout=10)


def _pipe(a: socket.socket, b: socket.socket, limit=60.0) -> None:
    """Copies bytes both ways until either side closes."""
    for s in (a, b):
        s.settimeout(None)
    while True:
        readable, _, _ = select.select([a, b], [], [], limit)
        if not readable:
            return
        for source in readable:
            data = source.recv(65536)
            if not data:
                return
            (b if source is a else a).sendall(data)


class ProxyHandler(socketserver.StreamRequestHandler):
    def handle(self):
        line = self.rfile.readline(MAX_HEAD)
        head = []
        while (header := self.rfile.readline(MAX_HEAD)) not in (b"\r\n", b"\n", b""):
            head.append(header)
        parts = line.decode("latin-1").split()
        if len(parts) != 3:
            return
        method, target, _ = parts
        if target == "/registro.json":
            body = json.dumps(self.server.entries()).encode()
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n")
            self.wfile.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
            return
        self.server.add(f"{method} {target}")
        try:
            if method == "CONNECT":
                self._tunnel(target)
            else:
                self._forward(line, head)
        except (OSError, ValueError):
            self.wfile.write(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")

    def _tunnel(self, authority: str) -> None:
        port = int(authority.rsplit(":", 1)[1])
        with _upstream(port) as upstream:
            self.wfile.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
            self.wfile.flush()
            _pipe(self.connection, upstream)

    def _forward(self, line: bytes, head: list) -> None:
        port = urllib.parse.urlsplit(line.split()[1].decode("latin-1")).port or 80
        length = 0
        kept = []
        for header in head:
            name, _, value = header.partition(b":")
            name = name.strip().lower()
            if name == b"content-length":
                length = int(value.strip())
            if name not in (b"connection", b"proxy-connection", b"keep-alive"):
                kept.append(header)
        body = self.rfile.read(length)
        with _upstream(port) as upstream:
            upstream.sendall(line + b"".join(kept) + b"Connection: close\r\n\r\n" + body)
            answer = bytearray()
            while chunk := upstream.recv(65536):
                answer += chunk
        # The client learns that this connection ends with the answer.
        head_end = answer.find(b"\r\n\r\n")
        if head_end < 0:
            return
        status_line, *headers = bytes(answer[:head_end]).split(b"\r\n")
        headers = [h for h in headers if h.partition(b":")[0].strip().lower() not in (b"connection", b"keep-alive")]
        self.wfile.write(b"\r\n".join([status_line, *headers, b"Connection: close", b""]) + answer[head_end + 2 :])


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description="Recording HTTP proxy that forwards everything to 127.0.0.1.")
    parser.add_argument("--port", type=int, default=0, help="TCP port on 127.0.0.1; 0 picks a free one")
    arguments = parser.parse_args(argv)
    server = ProxyServer(("127.0.0.1", arguments.port))
    print(f"proxy listening on 127.0.0.1:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
