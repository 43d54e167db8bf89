#!/usr/bin/env python3
"""Reference help desk: the vendor's ticket service, played on this machine for the client's tests
and demos. See README.md beside this file for the pages and controls."""

import argparse
import signal
import ssl
import sys
import threading

from desk_handler import DeskState, HelpDeskServer
from request_record import RequestRecord


def _parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Reference help desk (the vendor's ticket service).")
    parser.add_argument("--port", type=int, required=True, help="TCP port; 0 picks a free one")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument(
        "--refresh", type=int, default=2, help="seconds in the Refresh header of a waiting ticket (default 2)"
    )
    parser.add_argument("--record", metavar="FILE", help="also append every client request to FILE (JSON lines)")
    parser.add_argument(
        "--viewer", default="127.0.0.1:5500", metavar="HOST:PORT", help="viewer address a take uses when none is given"
    )
    parser.add_argument(
        "--stall-limit",
        type=float,
        default=120.0,
        metavar="SECONDS",
        help="longest a stalled request is held (default 120)",
    )
    parser.add_argument("--quiet", action="store_true", help="no log line per request on stderr")
    parser.add_argument("--tls-cert", metavar="PEM", help="serve HTTPS with this certificate (chain) ...")
    parser.add_argument("--tls-key", metavar="PEM", help="... and this private key")
    arguments = parser.parse_args(argv)
    if (arguments.tls_cert is None) != (arguments.tls_key is None):
        parser.error("--tls-cert and --tls-key go together")
    if not 0 <= arguments.port <= 65535:
        parser.error("--port must be 0 to 65535")
    if arguments.refresh < 0:
        parser.error("--refresh must not be negative")
    return arguments


def main(argv=None) -> int:
    arguments = _parse_arguments(argv)
    record = RequestRecord(arguments.record)
    state = DeskState(
        record,
        refresh_seconds=arguments.refresh,
        default_viewer=arguments.viewer,
        stall_limit=arguments.stall_limit,
        quiet=arguments.quiet,
    )
    tls = None
    if arguments.tls_cert is not None:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        try:
            tls.load_cert_chain(arguments.tls_cert, arguments.tls_key)
        except (OSError, ssl.SSLError) as failure:
            print(f"helpdesk: cannot use the TLS certificate or key: {failure}", file=sys.stderr)
            return 1
    try:
        server = HelpDeskServer((arguments.host, arguments.port), state, tls)
    except OSError as failure:
        print(f"helpdesk: cannot listen on {arguments.host}:{arguments.port}: {failure}", file=sys.stderr)
        return 1

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())

    # The main thread stays free for the signal handlers; serve_forever runs beside it.
    serving = threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.2}, name="serve")
    serving.start()
    host, port = server.server_address[:2]
    scheme = "http" if tls is None else "https"
    print(f"helpdesk listening on {scheme}://{host}:{port}/suporte/", flush=True)

    while not stop.wait(1.0):
        pass
    state.faults.release_stalls()
    server.shutdown()
    serving.join()
    server.server_close()
    record.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
