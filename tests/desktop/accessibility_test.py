#!/usr/bin/python3
"""The client as a screen reader reads it, over the real accessibility bus (AT-SPI).

    accessibility_test.py BIN_DIR SOURCE_DIR

Runs on a desktop of its own (tests/with-xvfb) and starts what a screen reader's session has:
a session D-Bus (dbus-run-session) and the accessibility bus, which D-Bus starts on the first
question (at-spi2-core). Qt's bridge joins it when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set, as
it does by itself when a screen reader runs. Then, through pyatspi only:

- every control of the window has a role and a Portuguese name: the three picture buttons and
  the three captions under them as push buttons, the three fields named by their captions, the
  status line as a label whose text follows the status;
- the fields' tab order is the layout's;
- the fields are filled and "Conectar" pressed through the accessibility action: a ticket reaches
  the help desk;
- once the technician's viewer is connected, "Encerrar" on the session indicator, pressed the
  same way, ends the connection.

The help desk (tools/helpdesk) answers on 127.0.0.1:18080 and the technician's viewer is a plain
listener on 127.0.0.1:5500, where the loopback build's client looks for them.
"""

import json
import os
import socket
import subprocess
import sys
import threading
import time
import unittest
import urllib.request

import pyatspi

BIN = sys.argv[1] if len(sys.argv) > 1 else ""
SOURCE = sys.argv[2] if len(sys.argv) > 2 else ""
DESK_PORT = 18080
VIEWER_PORT = 5500
MAIN_CAPTION = "Zizevid Dadava - Velta Zadadozi"
INDICATOR_CAPTION = "Acesso remoto em andamento"
FIELDS = ["Informe aqui o nome da empresa: ", "Informe aqui seu nome:", "Descreva aqui seu problema: "]


def wait_for(what, condition, limit=15.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise AssertionError(f"nothing after {limit} s: {what}")


def tree(node):
    """Every accessible object below node, depth first."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from tree(child)


def role(node):
    return node.getRoleName()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{role(node)} {node.name!r} offers {names}"
    action.doAction(names.index("Press"))


class Viewer(threading.Thread):
    """The technician's listening viewer, as far as the client can tell: it takes the server's
    connection and keeps it open."""

    def __init__(self):
        super().__init__(daemon=True)
        self.listener = socket.create_server(("127.0.0.1", VIEWER_PORT))
        self.connections = []

    def run(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(connection)

    def close(self):
        self.listener.close()
        for connection in self.connections:
            connection.close()


class ClientOverTheAccessibilityBus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desk = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools/helpdesk/helpdesk.py"), "--port", str(DESK_PORT),
             "--refresh", "1", "--quiet"],
            stdout=subprocess.PIPE, text=True)
        wait_for("the help desk", lambda: "listening" in cls.desk.stdout.readline())
        cls.viewer = Viewer()
        cls.viewer.start()
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        cls.client = subprocess.Popen([os.path.join(BIN, "suporte")], env=environment)
        cls.app = wait_for("the client on the accessibility bus", cls.find_client)
        cls.window = wait_for("its window", lambda: cls.frame(MAIN_CAPTION))

    @classmethod
    def tearDownClass(cls):
        subprocess.run([os.path.join(BIN, "winvnc.exe"), "-kill"], check=False, timeout=30)
        cls.client.terminate()
        cls.client.wait(timeout=20)
        cls.viewer.close()
        cls.desk.terminate()
        cls.desk.wait(timeout=10)

    @classmethod
    def find_client(cls):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "suporte":
                return app
        return None

    @classmethod
    def frame(cls, caption):
        for window in cls.app:
            if window is not None and window.name == caption and showing(window):
                return window
        return None

    def controls(self, window, wanted_role):
        return [node for node in tree(window) if role(node) == wanted_role and showing(node)]

    def named(self, window, wanted_role, name):
        found = [node for node in self.controls(window, wanted_role) if node.name == name]
        self.assertTrue(found, f"no {wanted_role} named {name!r} in {window.name!r}")
        return found

    def tickets(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{DESK_PORT}/tecnico/chamados.json", timeout=5) as answer:
            return json.load(answer)

    def status_line(self):
        labels = [node for node in self.controls(self.window, "label") if node.name not in FIELDS]
        self.assertEqual(len(labels), 1, [node.name for node in labels])
        return labels[0]

    def focused_field(self):
        for node in self.controls(self.window, "text"):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.name
        return None

    def test_1_every_control_has_a_role_and_a_name(self):
        buttons = sorted(node.name for node in self.controls(self.window, "push button"))
        self.assertEqual(buttons, sorted(["Conectar", "Conectar", "Ocultar", "Ocultar", "Fechar", "Fechar"]))
        self.assertEqual([node.name for node in self.controls(self.window, "text")], FIELDS)
        self.assertEqual(self.status_line().name, "")

    def test_2_the_tab_order_is_the_layouts(self):
        wait_for("the focus in the company field", lambda: self.focused_field() == FIELDS[0])
        for following in FIELDS[1:]:
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            wait_for(f"the focus in {following!r}", lambda: self.focused_field() == following)
        subprocess.run(["xdotool", "key", "shift+Tab", "shift+Tab"], check=True)
        wait_for("the focus back in the company field", lambda: self.focused_field() == FIELDS[0])

    def test_3_conectar_posts_a_ticket_and_encerrar_ends_it(self):
        for field, text in zip(FIELDS, ["Rádio X", "Ana", "PC lento"]):
            node = self.named(self.window, "text", field)[0]
            node.queryEditableText().setTextContents(text)
        # The picture button, as a screen reader user would pick it: the first "Conectar".
        press(self.named(self.window, "push button", "Conectar")[0])
        ticket = wait_for("a ticket at the help desk", lambda: self.tickets() and self.tickets()[0])
        self.assertEqual((ticket["company"], ticket["requester"]), ("Rádio X", "Ana"))
        status = self.status_line()
        wait_for("the status line to follow the ticket", lambda: status.name.startswith("Aguardando um técnico"))
        self.named(self.window, "push button", "Desconectar")

        subprocess.run([sys.executable, os.path.join(SOURCE, "tools/helpdesk/technician"), "--port",
                        str(DESK_PORT), "take", "1", f"127.0.0.1:{VIEWER_PORT}"], check=True)
        indicator = wait_for("the session indicator", lambda: self.frame(INDICATOR_CAPTION))
        message = [node.name for node in self.controls(indicator, "label")]
        self.assertEqual(message, ["Um técnico está vendo esta tela."])
        encerrar = self.named(indicator, "push button", "Encerrar")
        self.assertEqual(len(encerrar), 2)  # the button and its caption
        press(encerrar[0])
        wait_for("the ticket closed", lambda: self.tickets()[0]["state"] == "closed")
        wait_for("the indicator gone", lambda: self.frame(INDICATOR_CAPTION) is None)
        wait_for("the status line to say so", lambda: status.name == "Zizevid remoto desconectado!")
        self.named(self.window, "push button", "Conectar")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
