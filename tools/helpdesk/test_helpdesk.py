#!/usr/bin/env python3
"""Tests of the reference help desk: the real service in its own process, spoken to over HTTP on
127.0.0.1 with http.client and raw sockets."""

import base64
import http.client
import json
import os
import pathlib
import selectors
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
HELPDESK = HERE / "helpdesk.py"
TECHNICIAN = HERE / "technician"

EXAMPLE_FORM = b"Radio=R%E1dio+X&Solicitante=Ana&Descricao=PC+lento&Maquina=pc01.rede"
TEXT_1252 = "text/plain; charset=windows-1252"


class DeskProcess:
    """One help desk process on a free port."""

    def __init__(self, *options, tls_context=None):
        """With tls_context the desk is expected to serve HTTPS, and is spoken to through it."""
        self.tls_context = tls_context
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [sys.executable, str(HELPDESK), "--port", "0", "--quiet", *options],
            stdout=subprocess.PIPE,
            stderr=self.log,
        )
        with selectors.DefaultSelector() as selector:
            selector.register(self.process.stdout, selectors.EVENT_READ)
            ready = selector.select(timeout=15)
        line = self.process.stdout.readline().decode() if ready else ""
        scheme = "http" if tls_context is None else "https"
        prefix, _, rest = line.partition(f"{scheme}://127.0.0.1:")
        if prefix != "helpdesk listening on " or not rest.endswith("/suporte/\n"):
            self.process.kill()
            raise RuntimeError(f"help desk did not start: {line!r} {self.errors()}")
        self.port = int(rest.split("/", 1)[0])

    def errors(self) -> str:
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def stop(self, timeout=10) -> int:
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout=timeout)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            self.process.stdout.close()
            self.log.close()

    # ---- talking to it

    def request(self, method, path, body=None, headers=None, timeout=10):
        if self.tls_context is None:
            connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        else:
            connection = http.client.HTTPSConnection("127.0.0.1", self.port, timeout=timeout, context=self.tls_context)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            answer = connection.getresponse()
            return answer.status, answer.headers, answer.read()
        finally:
            connection.close()

    def control(self, path, **params):
        status, _, body = self.request("POST", path + "?" + urllib.parse.urlencode(params))
        if status != 200:
            raise AssertionError(f"{path} {params}: {status} {body!r}")

    def tickets(self) -> list:
        return json.loads(self.request("GET", "/tecnico/chamados.json")[2])

    def ticket(self, number) -> dict:
        return next(t for t in self.tickets() if t["id"] == number)

    def record(self) -> list:
        return json.loads(self.request("GET", "/tecnico/registro.json")[2])

    def new_ticket(self, form=EXAMPLE_FORM) -> int:
        status, _, body = self.request("POST", "/suporte/chamado.aspx", form)
        assert status == 200 and body.startswith(b"ID="), (status, body)
        return int(body[3:])

    def status_text(self, query, method="GET"):
        status, headers, body = self.request(method, "/suporte/lista.aspx?" + query, b"" if method == "POST" else None)
        assert status == 200, (query, status)
        return body, headers.get("Refresh")

    def connect(self, timeout=10) -> socket.socket:
        return socket.create_connection(("127.0.0.1", self.port), timeout=timeout)

    def exchange(self, data: bytes) -> bytes:
        """Sends raw bytes and returns everything received until the desk closes the connection."""
        with self.connect() as sock:
            sock.sendall(data)
            return read_until_closed(sock)


def read_until_closed(sock) -> bytes:
    received = bytearray()
    while chunk := sock.recv(65536):
        received += chunk
    return bytes(received)


class SharedDesk(unittest.TestCase):
    """Tests against one running desk, emptied before each test."""

    VIEWER = "127.0.0.1:5999"
    REFRESH = "3"

    @classmethod
    def setUpClass(cls):
        cls.desk = DeskProcess("--refresh", cls.REFRESH, "--viewer", cls.VIEWER, "--stall-limit", "60")

    @classmethod
    def tearDownClass(cls):
        desk_errors = cls.desk.errors()
        code = cls.desk.stop()
        if code != 0:
            raise AssertionError(f"help desk ended with {code}: {desk_errors}")

    def setUp(self):
        self.desk.control("/controle/reset")


class TicketExchangeTest(SharedDesk):
    def test_new_ticket_answers_its_number_and_keeps_the_decoded_fields(self):
        cases = [
            (EXAMPLE_FORM, ("Rádio X", "Ana", "PC lento", "pc01.rede")),
            (
                b"Radio=&Solicitante=%26%3D%2B%25%7E&Descricao=linha1%0D%0Alinha2&Maquina=m",
                ("", "&=+%~", "linha1\r\nlinha2", "m"),
            ),
            # Windows-1252 above 127, including a byte the code page leaves undefined.
            (b"Radio=%80%81+%FF&Solicitante=%E9&Descricao=%22%3F%23&Maquina=pc", ("€\x81 ÿ", "é", '"?#', "pc")),
            (b"", ("", "", "", "")),
        ]
        for number, (form, fields) in enumerate(cases, start=1):
            with self.subTest(form=form):
                status, headers, body = self.desk.request(
                    "POST", "/suporte/chamado.aspx", form, {"Content-Type": "application/x-www-form-urlencoded"}
                )
                self.assertEqual((status, body), (200, b"ID=%d" % number))
                self.assertEqual(headers["Content-Type"], TEXT_1252)
                ticket = self.desk.ticket(number)
                got = (ticket["company"], ticket["requester"], ticket["description"], ticket["machine"])
                self.assertEqual(got, fields)
                self.assertEqual(ticket["state"], "waiting")

    def test_new_ticket_needs_a_post(self):
        status, headers, _ = self.desk.request("GET", "/suporte/chamado.aspx")
        self.assertEqual((status, headers["Allow"]), (405, "POST"))
        self.assertEqual(self.desk.tickets(), [])

    def test_status_text_follows_what_the_technician_does(self):
        number = self.desk.new_ticket()
        query = f"ID={number}"
        for method in ("GET", "POST"):
            with self.subTest(waiting=method):
                self.assertEqual(
                    self.desk.status_text(query, method), (b"0Aguardando um t\xe9cnico... (chamado 1)", self.REFRESH)
                )
        steps = [
            ("atender", {"viewer": "10.1.2.3:5901"}, b"110.1.2.3:5901"),
            ("atender", {}, b"1" + self.VIEWER.encode()),
            ("atender", {"viewer": ""}, b"1"),  # a script may give the client an empty address on purpose
            ("atender", {"viewer": "m\xe1quina:1"}, b"1m\xe1quina:1"),
            ("encerrar", {}, b"2Atendimento encerrado pelo t\xe9cnico"),
            ("erro", {}, b"ERRO"),
        ]
        for action, params, expected in steps:
            with self.subTest(action=action, params=params):
                self.desk.control(f"/tecnico/{action}", ID=number, **params)
                self.assertEqual(self.desk.status_text(query), (expected, None))
                self.assertEqual(self.desk.status_text(query, "POST"), (expected, None))
        self.assertEqual(self.desk.status_text("&".join([query, "Acao=1"])), (b"", None))
        self.assertEqual(self.desk.status_text(query), (b"2Chamado encerrado", None))
        self.assertEqual(self.desk.status_text("ID=2"), (b"0Chamado desconhecido", None))
        self.assertEqual(self.desk.ticket(number)["status_reads"], 2 + 2 * len(steps) + 1)

    def test_close_answers_an_empty_body_whatever_the_ticket(self):
        number = self.desk.new_ticket()
        requests = [
            ("GET", f"ID={number}&Acao=1"),
            ("POST", f"ID={number}&Acao=1"),  # already closed
            ("GET", "ID=99&Acao=1"),  # unknown
            ("POST", "&Acao=1"),  # the client's close before any ticket was known
        ]
        for method, query in requests:
            with self.subTest(method=method, query=query):
                self.assertEqual(self.desk.status_text(query, method), (b"", None))
        ticket = self.desk.ticket(number)
        self.assertEqual((ticket["state"], ticket["close_requests"]), ("closed", 2))
        self.assertGreaterEqual(ticket["closed_at"], ticket["created"])

    def test_ticket_numbers_are_read_leniently(self):
        number = self.desk.new_ticket()
        self.desk.control("/tecnico/atender", ID=number, viewer="v:1")
        taken = (b"1v:1", None)
        unknown = (b"0Chamado desconhecido", None)
        cases = [
            ("ID=1", taken),
            ("ID%3D1", taken),
            ("%49%44=1", taken),
            ("id=1", taken),
            ("ID=1%0D%0A", taken),
            ("ID=%201&outro=x", taken),
            ("x=2&ID=1", taken),
            ("ID", unknown),
            ("", unknown),
            ("ID=", unknown),
            ("ID=1%202", unknown),
            ("ID=abc", unknown),
            ("ID=" + "9" * 40, unknown),
            ("ID=%ZZ", unknown),
            ("ID=%E1", unknown),
            ("ID=-1", unknown),
        ]
        for query, expected in cases:
            with self.subTest(query=query):
                self.assertEqual(self.desk.status_text(query), expected)

    def test_technician_actions_refuse_unknown_closed_and_malformed_tickets(self):
        number = self.desk.new_ticket()
        self.desk.status_text(f"ID={number}&Acao=1")
        for action in ("atender", "encerrar", "erro"):
            for ticket_id, expected in ((number, 409), (number + 1, 404), ("x", 400), ("", 400)):
                with self.subTest(action=action, ticket=ticket_id):
                    status, _, _ = self.desk.request("POST", f"/tecnico/{action}?ID={ticket_id}")
                    self.assertEqual(status, expected)
        self.assertEqual(self.desk.ticket(number)["state"], "closed")

    def test_technician_page_lists_tickets_and_its_forms_come_back_to_it(self):
        number = self.desk.new_ticket(b"Radio=R%E1dio+X&Solicitante=Ana&Descricao=%3Cb%3Etela%3C%2Fb%3E&Maquina=pc")
        status, headers, page = self.desk.request("GET", "/tecnico/")
        self.assertEqual((status, headers["Content-Type"]), (200, "text/html; charset=utf-8"))
        page = page.decode("utf-8")
        self.assertIn("Rádio X", page)
        self.assertIn("&lt;b&gt;tela&lt;/b&gt;", page)
        self.assertIn('action="/tecnico/atender"', page)

        # The page's form sends an empty viewer field when the technician leaves it blank.
        status, headers, _ = self.desk.request(
            "POST", "/tecnico/atender", f"ID={number}&voltar=1&viewer=".encode(),
            {"Content-Type": "application/x-www-form-urlencoded"},
        )
        self.assertEqual((status, headers["Location"]), (303, "/tecnico/"))
        self.assertEqual(self.desk.ticket(number)["viewer"], self.VIEWER)

    def test_unknown_paths_are_not_found(self):
        for method, path in [
            ("GET", "/"),
            ("GET", "/suporte/"),
            ("POST", "/suporte/outra.aspx"),
            ("GET", "/tecnico/nada"),
            ("POST", "/controle/nada"),
        ]:
            with self.subTest(path=path):
                self.assertEqual(self.desk.request(method, path)[0], 404)
        self.assertEqual(self.desk.request("GET", "/controle/reset")[0], 405)

    def test_technician_command_takes_lists_and_ends(self):
        number = self.desk.new_ticket()

        def technician(*arguments):
            return subprocess.run(
                [sys.executable, str(TECHNICIAN), "--port", str(self.desk.port), *arguments],
                capture_output=True, text=True, timeout=30,
            )

        self.assertEqual(technician("take", str(number), "192.0.2.7:5500").stdout, "ok\n")
        self.assertEqual(self.desk.status_text(f"ID={number}"), (b"1192.0.2.7:5500", None))
        listing = technician("list").stdout
        self.assertIn("atendido", listing)
        self.assertIn("192.0.2.7:5500", listing)
        self.assertEqual(technician("end", str(number)).returncode, 0)
        self.assertEqual(self.desk.ticket(number)["state"], "ended")
        missing = technician("end", "77")
        self.assertEqual((missing.returncode, missing.stderr), (1, "technician: 404: Chamado desconhecido\n"))


class RequestRecordTest(SharedDesk):
    def test_record_keeps_each_request_byte_for_byte(self):
        # Two requests on one connection, written the way the client's browser might write them,
        # including the content-type line as the client passes it and oddly spaced headers.
        first = (
            b"POST /suporte/chamado.aspx HTTP/1.1\r\n"
            b"Host: 127.0.0.1\r\n"
            b"Content-type: application/x-www-form-urlencoded\r\n"
            b"X-Folga:   dois  espa\xe7os\t \r\n"
            b"Content-Length: " + str(len(EXAMPLE_FORM)).encode() + b"\r\n\r\n" + EXAMPLE_FORM
        )
        second = b"GET /suporte/lista.aspx?ID=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"
        answers = self.desk.exchange(first + second)
        self.assertEqual(answers.count(b"HTTP/1.1 200 OK\r\n"), 2)
        self.assertTrue(answers.endswith(b"0Aguardando um t\xe9cnico... (chamado 1)"))

        record = self.desk.record()  # the technician's and control requests are not in it
        self.assertEqual([(e["seq"], e["method"], e["path"]) for e in record],
                         [(1, "POST", "/suporte/chamado.aspx"), (2, "GET", "/suporte/lista.aspx?ID=1")])
        self.assertEqual(base64.b64decode(record[0]["raw_base64"]), first)
        self.assertEqual(base64.b64decode(record[0]["body_base64"]), EXAMPLE_FORM)
        self.assertEqual(base64.b64decode(record[1]["raw_base64"]), second)
        self.assertEqual(record[1]["body_base64"], "")
        self.assertLessEqual(record[0]["time"], record[1]["time"])

    def test_chunked_and_malformed_requests_are_recorded_as_they_came(self):
        chunked = (
            b"POST /suporte/chamado.aspx HTTP/1.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
            b"6\r\nRadio=\r\n1a\r\nX&Solicitante=A&Maquina=pc\r\n0\r\n\r\n"
        )
        garbled = b"NADA DISSO AQUI\r\n\r\n"
        self.assertTrue(self.desk.exchange(chunked).endswith(b"ID=1"))
        self.assertTrue(self.desk.exchange(garbled).startswith(b"HTTP/1.1 400"))
        record = self.desk.record()
        self.assertEqual([base64.b64decode(e["raw_base64"]) for e in record], [chunked, garbled])
        self.assertEqual(base64.b64decode(record[0]["body_base64"]), b"Radio=X&Solicitante=A&Maquina=pc")
        self.assertEqual(self.desk.ticket(1)["company"], "X")

    def test_bad_requests_get_an_answer_and_the_desk_goes_on(self):
        cases = [
            (b"GET /suporte/lista.aspx?ID=\xe1\xff HTTP/1.1\r\nConnection: close\r\n\r\n", b"HTTP/1.1 200"),
            (b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: abc\r\n\r\n", b"HTTP/1.1 400"),
            (b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", b"HTTP/1.1 413"),
            (b"POST /suporte/chamado.aspx HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", b"HTTP/1.1 400"),
            (b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: 50\r\n\r\nRadio=", b"HTTP/1.1 400"),
            (b"BREW /suporte/lista.aspx HTTP/1.1\r\n\r\n", b"HTTP/1.1 501"),
            (b"GET http://outro/suporte/lista.aspx?ID=5 HTTP/1.1\r\nConnection: close\r\n\r\n", b"HTTP/1.1 200"),
            (b"GET /suporte/lista.aspx?ID=1 HTTP/1.1\r\nSem dois pontos\r\n\r\n", b"HTTP/1.1 "),
        ]
        for request, answer_start in cases:
            with self.subTest(request=request):
                with self.desk.connect() as sock:
                    sock.sendall(request)
                    sock.shutdown(socket.SHUT_WR)  # nothing more comes: no body, no further request
                    self.assertTrue(read_until_closed(sock).startswith(answer_start))
        self.assertEqual(self.desk.new_ticket(), 1)
        self.assertEqual(len(self.desk.record()), len(cases) + 1)


class FaultTest(SharedDesk):
    def test_each_mode_answers_as_described(self):
        def redirect_to_itself(status, headers, body):
            self.assertEqual((status, headers["Location"]), (302, "/suporte/lista.aspx?ID=1"))

        def garbage(status, headers, body):
            self.assertEqual((status, len(body)), (200, 4096))
            self.assertIn(b"\x00", body)
            self.assertEqual(self.desk.request("GET", "/suporte/lista.aspx?ID=1")[2], body)  # same every time

        def huge(status, headers, body):
            self.assertEqual((status, headers["Content-Length"], len(body)), (200, str(10 * 1024 * 1024), 10 * 1024 * 1024))
            self.assertTrue(body.startswith(b"0Resposta enorme."))

        def html(status, headers, body):
            self.assertEqual(headers["Content-Type"], "text/html; charset=windows-1252")
            for part in (b'<meta http-equiv="refresh" content="1">', b"<script>", b"<style>", b"0Texto em <b>HTML</b>"):
                self.assertIn(part, body)

        def plain(expected_type, expected_body):
            def check(status, headers, body):
                self.assertEqual((status, headers["Content-Type"], body), (200, expected_type, expected_body))
            return check

        modes = {
            "redirect-loop": redirect_to_itself,
            "garbage": garbage,
            "huge": huge,
            "html": html,
            "nothing": plain(TEXT_1252, b""),
            "erro": plain(TEXT_1252, b"ERRO"),
            "charset-unknown": plain("text/plain; charset=x-unknown-charset", b"0Ol\xe1"),
        }
        self.desk.new_ticket()
        for mode, check in modes.items():
            with self.subTest(mode=mode):
                self.desk.control("/controle/falha", alvo="lista", modo=mode)
                check(*self.desk.request("GET", "/suporte/lista.aspx?ID=1", timeout=30))
                self.assertTrue(self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)[2].startswith(b"ID="))
        self.desk.control("/controle/falha", modo="nenhum")
        self.assertEqual(self.desk.status_text("ID=1")[0], b"0Aguardando um t\xe9cnico... (chamado 1)")

    def test_sending_modes_point_at_their_destination_or_back_at_the_page(self):
        elsewhere = "file:///etc/hostname"
        cases = [
            ("refresh", elsewhere, 200, "Refresh", "1; url=file:///etc/hostname", b"0Recarregando"),
            ("refresh", "", 200, "Refresh", "1", b"0Recarregando"),
            ("redirect", elsewhere, 302, "Location", elsewhere, b""),
            ("redirect", "", 302, "Location", "/suporte/lista.aspx?ID=1", b""),
        ]
        for mode, destination, status, header, value, body in cases:
            with self.subTest(mode=mode, destination=destination):
                self.desk.control("/controle/falha", alvo="lista", modo=mode, destino=destination)
                answer = self.desk.request("GET", "/suporte/lista.aspx?ID=1")
                self.assertEqual((answer[0], answer[1][header], answer[2]), (status, value, body))

        self.desk.control("/controle/falha", alvo="lista", modo="meta-refresh", destino='data:,"><b>1x:1')
        status, headers, body = self.desk.request("GET", "/suporte/lista.aspx?ID=1")
        self.assertEqual((status, headers["Content-Type"]), (200, "text/html; charset=windows-1252"))
        self.assertIn(b'<meta http-equiv="refresh" content="1; url=data:,&quot;&gt;&lt;b&gt;1x:1">', body)
        self.assertIn(b"<body>0Recarregando</body>", body)

        status, _, _ = self.desk.request("POST", "/controle/falha?modo=refresh&destino=x%0D%0ASet-Cookie:+a")
        self.assertEqual(status, 400)

    def test_targets_counts_and_bad_settings(self):
        self.desk.control("/controle/falha", alvo="chamado", modo="erro", vezes=2)
        self.assertEqual(self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)[2], b"ERRO")
        self.assertEqual(self.desk.status_text("ID=1")[0], b"0Chamado desconhecido")  # no ticket was made
        self.assertEqual(self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)[2], b"ERRO")
        self.assertEqual(self.desk.new_ticket(), 1)

        self.desk.control("/controle/falha", modo="nothing")  # both pages
        self.assertEqual(self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)[2], b"")
        self.assertEqual(self.desk.status_text("ID=1")[0], b"")
        self.desk.control("/controle/falha", alvo="lista", modo="nenhum")
        self.assertEqual(self.desk.status_text("ID=1")[0], b"0Aguardando um t\xe9cnico... (chamado 1)")
        self.assertEqual(self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)[2], b"")

        for params in ({"modo": "refusing"}, {"modo": "erro", "alvo": "outra"}, {"modo": "erro", "vezes": "0"}):
            with self.subTest(params=params):
                status, _, _ = self.desk.request("POST", "/controle/falha?" + urllib.parse.urlencode(params))
                self.assertEqual(status, 400)
        self.assertEqual(self.desk.request("GET", "/controle/falha?modo=erro")[0], 405)

    def test_close_hangs_up_without_an_answer(self):
        self.desk.control("/controle/falha", alvo="chamado", modo="close")
        with self.assertRaises(http.client.RemoteDisconnected):
            self.desk.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)
        self.assertEqual([e["path"] for e in self.desk.record()], ["/suporte/chamado.aspx"])
        self.assertEqual(self.desk.tickets(), [])

    def test_reset_drops_the_connection_with_a_reset(self):
        self.desk.control("/controle/falha", alvo="chamado", modo="reset")
        with self.desk.connect() as sock:
            sock.sendall(b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: 3\r\n\r\nR=a")
            with self.assertRaises(ConnectionResetError):
                read_until_closed(sock)
        self.assertEqual([e["path"] for e in self.desk.record()], ["/suporte/chamado.aspx"])
        self.assertEqual(self.desk.tickets(), [])

    def test_stall_holds_the_answer_while_others_are_served_until_released(self):
        self.desk.control("/controle/falha", alvo="chamado", modo="stall")
        with self.desk.connect(timeout=1) as stalled:
            stalled.sendall(b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
            with self.assertRaises(socket.timeout):
                stalled.recv(1)
            # The stalled request holds only its own thread.
            self.assertEqual(self.desk.status_text("ID=1")[0], b"0Chamado desconhecido")
            self.desk.control("/controle/falha", modo="nenhum")
            stalled.settimeout(10)
            self.assertEqual(read_until_closed(stalled), b"")
        self.assertEqual(self.desk.tickets(), [])


def make_certificate(folder: str, name: str, alt_names: str):
    """A throwaway CA and a server certificate of it; returns the files (ca, cert, key)."""

    def openssl(*arguments):
        subprocess.run(["openssl", *arguments], cwd=folder, check=True, capture_output=True, timeout=30)

    with open(os.path.join(folder, "ext.cnf"), "w") as extensions:
        extensions.write("[req]\ndistinguished_name = dn\n[dn]\n")
        extensions.write("[ca]\nbasicConstraints = critical, CA:TRUE\nkeyUsage = critical, keyCertSign\n")
        extensions.write(f"[server]\nsubjectAltName = {alt_names}\nextendedKeyUsage = serverAuth\n")
    key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc", "-config", "ext.cnf"]
    openssl("req", "-x509", *key, "-extensions", "ca", "-keyout", f"{name}-ca.key", "-out", f"{name}-ca.pem",
            "-days", "2", "-subj", f"/CN={name} CA")
    openssl("req", "-new", *key, "-keyout", f"{name}.key", "-out", f"{name}.csr", "-subj", f"/CN={name}")
    openssl("x509", "-req", "-in", f"{name}.csr", "-CA", f"{name}-ca.pem", "-CAkey", f"{name}-ca.key",
            "-set_serial", "2", "-days", "2", "-extfile", "ext.cnf", "-extensions", "server", "-out", f"{name}.pem")
    return tuple(os.path.join(folder, f) for f in (f"{name}-ca.pem", f"{name}.pem", f"{name}.key"))


class TlsDeskTest(unittest.TestCase):
    def test_serves_https_and_records_nothing_of_clients_that_refuse_it(self):
        with tempfile.TemporaryDirectory() as folder:
            ca, cert, key = make_certificate(folder, "desk", "IP:127.0.0.1")
            desk = DeskProcess("--tls-cert", cert, "--tls-key", key, tls_context=ssl.create_default_context(cafile=ca))
            try:
                self.assertEqual(desk.new_ticket(), 1)
                # A client that trusts only the system's store refuses it and sends nothing.
                untrusting = http.client.HTTPSConnection("127.0.0.1", desk.port, timeout=10)
                with self.assertRaises(ssl.SSLCertVerificationError):
                    untrusting.request("POST", "/suporte/chamado.aspx", EXAMPLE_FORM)
                untrusting.close()
                # Neither does plain HTTP on the TLS port become a request.
                with desk.connect() as plain:
                    plain.sendall(b"POST /suporte/chamado.aspx HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                    plain.settimeout(15)
                    try:
                        self.assertNotIn(b"ID=", read_until_closed(plain))
                    except ConnectionResetError:
                        pass
                self.assertEqual([e["path"] for e in desk.record()], ["/suporte/chamado.aspx"])
                self.assertEqual(len(desk.tickets()), 1)
            finally:
                self.assertEqual(desk.stop(), 0)

    def test_certificate_and_key_go_together(self):
        result = subprocess.run(
            [sys.executable, str(HELPDESK), "--port", "0", "--tls-cert", "x.pem"], capture_output=True, timeout=30
        )
        self.assertEqual(result.returncode, 2)


class DeskLifetimeTest(unittest.TestCase):
    """Tests that need a desk of their own."""

    def test_record_file_gets_every_client_request_as_a_json_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "registro.jsonl")
            desk = DeskProcess("--record", path)
            try:
                desk.new_ticket()
                desk.status_text("ID=1")
                desk.request("GET", "/tecnico/")
                expected = desk.record()
            finally:
                self.assertEqual(desk.stop(), 0)
            with open(path, encoding="utf-8") as lines:
                self.assertEqual([json.loads(line) for line in lines], expected)
            self.assertEqual(len(expected), 2)

    def test_stall_ends_at_its_limit_and_sigterm_stops_a_stalled_desk(self):
        desk = DeskProcess("--stall-limit", "1")
        try:
            desk.control("/controle/falha", modo="stall")
            with desk.connect(timeout=15) as stalled:
                stalled.sendall(b"GET /suporte/lista.aspx?ID=1 HTTP/1.1\r\n\r\n")
                self.assertEqual(read_until_closed(stalled), b"")

            held = desk.connect(timeout=15)
            held.sendall(b"GET /suporte/lista.aspx?ID=1 HTTP/1.1\r\n\r\n")
            # Stopped before it read the request, the desk would drop it unread, with a reset.
            for _ in range(100):
                if len(desk.record()) == 2:
                    break
                time.sleep(0.05)
        finally:
            self.assertEqual(desk.stop(timeout=10), 0)
        with held:
            self.assertEqual(read_until_closed(held), b"")

    def test_port_in_use_is_reported(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            result = subprocess.run(
                [sys.executable, str(HELPDESK), "--port", str(port)], capture_output=True, text=True, timeout=30
            )
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertIn(f"cannot listen on 127.0.0.1:{port}", result.stderr)


if __name__ == "__main__":
    unittest.main()
