# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program through AT-SPI, as an assistive technology would, in an X server of its own.

A script using it runs inside its own D-Bus session (dbus-run-session). It checks first for the tools
it needs and exits with SKIPPED when one is missing, so that a machine without them skips the test
rather than fails it.
"""

import importlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0
SKIPPED = 77  # the tests' SKIP_RETURN_CODE
TITLE_MAIN = "Assimetria da Temperatura Radiante"
TITLE_FRONT = "Parede Frontal - Fator de Forma"
TITLE_BACK = "Parede Posterior - Fator de Forma"
TITLE_REPORT = "Form2"
TITLE_COMFORT = "Conforto Radiante"
WINDOW_TITLES = (TITLE_MAIN, TITLE_FRONT, TITLE_BACK, TITLE_REPORT, TITLE_COMFORT)
OPEN_FRONT = "Fator de Forma - Parede Frontal"  # the main window's button
# The worked study: the front window's d1 to d5, then the back window's own d5.
WORKED_FRONT = {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"}
WORKED_BACK_FACING = "2,5"
# The boxes the scripts meet: a text that is not a number (code 13), the main "Calcular" before the
# view factors, the closing question.
ERROR_TITLE = "Erro!"
ERROR_TEXT = "Verifique se os valores digitados são números válidos. Código do Erro: 13"
GUARD_TITLE = "Calcule os fatores de forma!"
GUARD_TEXT = ("Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes "
              "planas.")
CLOSING_TITLE = "Encerrando o aplicativo..."
CLOSING_TEXT = "Tem certeza que deseja fechar o aplicativo?"

ACCESSIBILITY_BUS = "/usr/share/dbus-1/services/org.a11y.Bus.service"  # started on demand by D-Bus
# what a test that also uses window_manager.py needs
WM_EXECUTABLES = (("openbox", "openbox"),)
WM_MODULES = (("Xlib", "python3-xlib"),)

pyatspi = None  # imported by require(), which can still skip when it is missing


class StudyFailed(Exception):
    pass


def require(executables=(), modules=()):
    """Exits with SKIPPED, saying what is missing, unless every tool and Python module is there.

    Each is a pair (name, Debian package)."""
    executables = (("Xvfb", "xvfb"), ("dbus-run-session", "dbus")) + tuple(executables)
    missing = [f"{name} (Debian package {package})" for name, package in executables if not shutil.which(name)]
    if not os.path.exists(ACCESSIBILITY_BUS):
        missing.append(f"{ACCESSIBILITY_BUS} (Debian package at-spi2-core)")
    for name, package in (("pyatspi", "python3-pyatspi"),) + tuple(modules):
        try:
            module = importlib.import_module(name)
        except ImportError:
            missing.append(f"Python module {name} (Debian package {package})")
            continue
        if name == "pyatspi":
            globals()["pyatspi"] = module
    if missing:
        print(f"SKIP: {os.path.basename(sys.argv[0])} needs " + ", ".join(missing))
        sys.exit(SKIPPED)


def screenshot_folder():
    """Where to save screenshots: the second argument or E2E_SCREENSHOTS; none when neither is given."""
    folder = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("E2E_SCREENSHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
    return folder


def check(condition, message):
    if not condition:
        raise StudyFailed(message)


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise StudyFailed(f"timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None, description=None, prefix=None):
    for child in descendants(node):
        if child.getRoleName() != role:
            continue
        if name is not None and child.name != name:
            continue
        if prefix is not None and not child.name.startswith(prefix):
            continue
        if description is not None and child.description != description:
            continue
        return child
    return None


def showing(node):
    if node is not None and node.getState().contains(pyatspi.STATE_SHOWING):
        return node
    return None


class Program:
    def __init__(self, process):
        self.process = process
        try:
            self.app = wait_for("the program on the accessibility bus", self._application)
        except StudyFailed as failure:
            raise StudyFailed(f"{failure} (program status {process.poll()}, on the bus: {self._others()})") from None

    def _others(self):
        found = []
        try:
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    found.append(f"{app.name} {app.get_process_id()}")
                except Exception as error:
                    found.append(f"? ({error})")
        except Exception as error:
            found.append(f"? ({error})")
        return found

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clearCache()  # a program that came while another went can be missing from the cached list
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # one that ended before the registry heard of it
                continue
        return None

    def window(self, title):
        return wait_for(f"window {title!r}", lambda: showing(find(self.app, "frame", title)))

    def shown_window(self, title):
        """The window with this title if it is shown now, else None."""
        for child in self.app:
            if child is not None and child.getRoleName() == "frame" and child.name == title:
                return showing(child)
        return None

    def shown_titles(self):
        """The titles of the program's windows shown now."""
        return {title for title in WINDOW_TITLES if self.shown_window(title)}

    def leave(self, language="pt_BR"):
        """Ends the program as a user does: the main window's "Sair", then "Sim" (in English "Quit", "Yes")."""
        if language == "en":
            press(find(self.window("Radiant Temperature Asymmetry"), "push button", "Quit"))
            self.answer("Closing the program...", "Are you sure you want to close the program?", "Yes")
            return
        press(find(self.window(TITLE_MAIN), "push button", "Sair"))
        self.answer(CLOSING_TITLE, CLOSING_TEXT, "Sim")

    def boxes(self):
        return [c for c in self.app if c is not None and c.getRoleName() in ("alert", "dialog")]

    def message_box(self):
        return wait_for("a message box", lambda: (self.boxes() or [None])[0])

    def open_box(self, expected_title, expected_text):
        """The one open message box, checked to be the expected one."""
        box = self.message_box()
        check(box.name == expected_title, f"message box title {box.name!r}, expected {expected_title!r}")
        texts = [child.name for child in descendants(box) if child.getRoleName() == "label"]
        check(expected_text in texts, f"message box says {texts!r}, expected {expected_text!r}")
        return box

    def answer(self, expected_title, expected_text, button):
        box = self.open_box(expected_title, expected_text)
        press(wait_for(f"button {button!r}", lambda: find(box, "push button", button)))
        # the program may be gone by then, after a closing confirmed
        wait_for("the message box to close", lambda: self.process.poll() is not None or not self.boxes())


def menu_item(window, menu, item):
    """The item of one of the window's menus ("Arquivo", "Novo"), the menu left closed."""
    bar = wait_for("the menu bar", lambda: find(window, "menu bar"))
    opened = wait_for(f"the menu {menu!r}", lambda: next(c for c in bar if c is not None and c.name == menu))
    popup = next(child for child in opened if child is not None and child.getRoleName() == "popup menu")
    return next(child for child in popup if child is not None and child.name == item)


def submenu_item(window, menu, item):
    """An item anywhere under one of the window's menus ("Exibir", "IP (°F, ft/min)" of "Unidades")."""
    bar = wait_for("the menu bar", lambda: find(window, "menu bar"))
    opened = wait_for(f"the menu {menu!r}", lambda: next(c for c in bar if c is not None and c.name == menu))
    return wait_for(f"the item {item!r}", lambda: next(
        (c for c in descendants(opened) if c.getRoleName() in ("menu item", "check menu item", "radio menu item")
         and c.name == item), None))


def press(button):
    """Presses the button as a screen reader does, and returns once the program has taken the click
    (for a click that opens a message box, while the box is open: wait for the box).

    Qt answers the press action with an animated click: the button goes down at once and the click
    comes later from the event loop, in the same pass that brings the button up again."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    title = button.name
    action.doAction(names.index("Press") if "Press" in names else 0)

    def handled():
        try:
            return not button.getState().contains(pyatspi.STATE_PRESSED)
        except Exception:  # the button, or the whole program, went away: the click ran
            return True
    wait_for(f"the click on {title!r} to be handled", handled)


def type_into(window, name, text):
    box = wait_for(f"box {name!r}", lambda: find(window, "text", name))
    box.queryEditableText().setTextContents(text)
    check(box.queryText().getText(0, -1) == text, f"box {name!r} did not take {text!r}")


def text_of(window, prefix):
    """The text in the box whose accessible name starts with prefix."""
    box = wait_for(f"box {prefix!r}", lambda: find(window, "text", prefix=prefix))
    return box.queryText().getText(0, -1)


def caption(window, role="label", **match):
    return wait_for(f"label {match}", lambda: find(window, role, **match)).name


def wait_caption(window, prefix):
    return wait_for(f"label starting {prefix!r}", lambda: find(window, "label", prefix=prefix)).name


def number(text):
    return float(text.split(":")[-1].split("=")[-1].strip().replace(",", "."))


def start_xvfb(size="1280x1024"):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    check(display, "Xvfb gave no display")
    return xvfb, ":" + display


# Settings and the recovery file of the test's own: a study left by another run is not offered here.
_OWN_HOME = tempfile.TemporaryDirectory(prefix="e2e-home-")


def program_environment(**extra):
    suppressions = "suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
    leaks = ":".join(filter(None, (os.environ.get("LSAN_OPTIONS"), suppressions)))  # for a sanitized build
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LC_ALL="pt_BR.UTF-8", LANG="pt_BR.UTF-8", LSAN_OPTIONS=leaks,
               XDG_CONFIG_HOME=os.path.join(_OWN_HOME.name, "config"),
               XDG_STATE_HOME=os.path.join(_OWN_HOME.name, "state"))
    env.update(extra)
    return env


def stop(*children):
    for child in children:
        if child is not None and child.poll() is None:
            child.kill()
            child.wait()


def run_to_exit(program_path, scenario, env=None, args=(), preexec_fn=None, started=""):
    """Starts the program, runs scenario(Program), which must leave it closing, and checks it ends with 0;
    started tells how it was started, in front of the status it ended with."""
    process = subprocess.Popen([program_path, *args], env=env or program_environment(), preexec_fn=preexec_fn)
    try:
        scenario(Program(process))
        try:
            status = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise StudyFailed("the program did not end after the closing was confirmed") from None
        check(status == 0, f"{started}the program ended with status {status}")
    finally:
        stop(process)


def screen_label(screen):
    size, scale = screen
    return f"{size}@{scale}"


def run_each(cases, run, label, failed):
    """Runs run(case) for every case, going on past those that fail, then fails naming them after failed."""
    failures = []
    for case in cases:
        try:
            run(case)
            print(f"e2e: {label(case)}: passed")
        except StudyFailed as failure:
            print(f"e2e: {label(case)}: FAILED: {failure}", file=sys.stderr)
            failures.append(label(case))
    check(not failures, failed + ", ".join(failures))


def main(name, body):
    """Runs body() as the script's test and turns its outcome into the exit status."""
    try:
        body()
    except StudyFailed as failure:
        print(f"e2e: FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"e2e: {name} passed")
    return 0
