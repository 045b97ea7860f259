#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A seeded random run over every window, through AT-SPI, the window manager and other X clients.

Each step picks, from what is on the screen, one thing a user, a screen reader, the window manager
or another X client can do: press any button of a shown window (blocked by a box or not), type a
text from a list of awkward ones into a box, press a key, close a window through its frame, answer
a box, destroy a window or a box (XDestroyWindow), start a new study ("Novo"), send SIGTERM, SIGINT
or SIGHUP. After every step it checks:
- the program runs, unless the closing question was open, and such an end is with status 0; a
  signal ends it, whatever is open, with the signal's status (the program is then started again
  for the steps left, and may offer the study the signal left);
- no action is carried out while a box is open: while the same boxes stay open, the same windows
  are shown and every text is as it was;
- the closing question answered without an end ("Não", Escape, its box destroyed) leaves the
  windows shown and every text as they were;
- a window just shown has its whole frame on the screen.
The seed picks the screen, the locale and every step: a failure prints the seed and the steps that
led to it, and the same seed replays the same run.
Environment: RANDOM_RUN_SEED (default: a new one), RANDOM_RUN_STEPS (default 40). The suite runs
the short run with the seed of the CMake variable RANDOM_RUN_SEED (empty: a new one each run); a
long one, past the suite's time limit, runs on its own in a session of its own:
  XDG_RUNTIME_DIR=$(mktemp -d) RANDOM_RUN_STEPS=5000 dbus-run-session -- /usr/bin/python3 \
      tests/e2e/random_run.py build/asan/app/assimetria-radiante
Usage: random_run.py PROGRAM
"""

import os
import random
import signal
import subprocess
import sys

import atspi_driver as e2e
from atspi_driver import CLOSING_TITLE, TITLE_MAIN, WINDOW_TITLES, check, descendants, press, wait_for

SCREENS = (("1280x1024", "1"), ("1024x768", "1"), ("1920x1080", "2"), ("1600x900", "1.25"), ("1024x768", "2"),
           ("640x480", "1"), ("1366x768", "1.5"))
LOCALES = ("pt_BR.UTF-8", "en_US.UTF-8", "de_CH.UTF-8")
TEXTS = ("", "1", "1,6", "2.5", "0", "-3", "3", "abc", "22,5", "1.234,5", "0.250", "1e3", "-1e999abc", " 4 ",
         "1'000.5", "-300", "1e39", "nan", "inf", "2,5e1", "10", "0,001")
ANSWERS = ("Sim", "Não", "OK")
SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
KEYS = ("Tab", "Shift_L+Tab", "Return", "space", "Escape", "Up", "Down")


class Run:
    def __init__(self, rng, desktop, environment):
        self.rng, self.desktop, self.environment = rng, desktop, environment
        self.program = None
        self.log = []
        self.starts = 0

    def start(self):
        self.program = e2e.Program(subprocess.Popen([PROGRAM], env=self.environment))
        self.program.window(TITLE_MAIN)
        self.starts += 1

    def stop(self):
        if self.program is not None:
            e2e.stop(self.program.process)

    # what is on the screen, in an order that does not depend on timing
    def windows(self):
        shown = []
        for child in self.program.app:
            if child is not None and child.getRoleName() == "frame" and child.name in WINDOW_TITLES:
                if e2e.showing(child):
                    shown.append(child)
        return sorted(shown, key=lambda window: window.name)

    def boxes(self):
        return sorted((box for box in self.program.boxes() if e2e.showing(box)), key=lambda box: box.name)

    def texts(self):
        """Every text box of the windows shown, and the labels of all but the comfort window, whose map
        may still be coming."""
        kept = []
        for window in self.windows():
            for node in descendants(window):
                role = node.getRoleName()
                if role == "text":
                    kept.append((window.name, node.name, node.queryText().getText(0, -1)))
                elif role == "label" and window.name != e2e.TITLE_COMFORT:
                    kept.append((window.name, node.description, node.name))
        return kept

    def state(self):
        return [box.name for box in self.boxes()], [window.name for window in self.windows()], self.texts()

    def settle(self):
        """Returns once the program has handled what the X server sent it before."""
        for _ in range(2):
            if self.desktop.client(TITLE_MAIN) is not None:
                self.desktop.ping(TITLE_MAIN)

    # the steps
    def step(self):
        boxes = self.boxes()
        windows = self.windows()
        choices = [(3, self.press_any)]
        if boxes:
            choices += [(3, self.answer), (0.5, self.destroy_box)]
        else:
            choices += [(4, self.type_any)]
        choices += [(1.5, self.key), (1, self.close_through_frame), (0.5, self.destroy_window), (0.5, self.new_study),
                    (0.2, self.send_signal)]
        weights, actions = zip(*choices)
        action = self.rng.choices(actions, weights)[0]
        return action(boxes, windows)

    def press_any(self, boxes, windows):
        window = self.rng.choice(windows)
        buttons = [node for node in descendants(window) if node.getRoleName() == "push button"]
        if not buttons:
            return None
        button = self.rng.choice(buttons)
        self.log.append(f"press {window.name!r} {button.name!r}")
        press(button)
        return "acted"

    def type_any(self, boxes, windows):
        editable = [(window, node) for window in windows for node in descendants(window)
                    if node.getRoleName() == "text" and node.getState().contains(e2e.pyatspi.STATE_EDITABLE)]
        if not editable:
            return None
        window, box = self.rng.choice(editable)
        text = self.rng.choice(TEXTS)
        self.log.append(f"type {text!r} into {window.name!r} {box.name!r}")
        box.queryEditableText().setTextContents(text)  # a box may refuse it: the back window's copies do
        return "acted"

    def key(self, boxes, windows):
        name = self.rng.choice(KEYS)
        self.log.append(f"key {name}")
        self.desktop.key(name)
        self.settle()
        return "acted"

    def new_study(self, boxes, windows):
        main = self.program.shown_window(TITLE_MAIN)
        if main is None:
            return None
        self.log.append("menu 'Arquivo' 'Novo'")
        e2e.menu_item(main, "Arquivo", "Novo").queryAction().doAction(0)
        self.settle()
        return "acted"

    def send_signal(self, boxes, windows):
        number = self.rng.choice(SIGNALS)
        self.log.append(f"signal {number.name}")
        self.program.process.send_signal(number)
        return number

    def answer(self, boxes, windows):
        box = boxes[0]
        buttons = [node for node in descendants(box) if node.getRoleName() == "push button" and node.name in ANSWERS]
        if not buttons:
            return None
        button = self.rng.choice(buttons)
        self.log.append(f"answer {box.name!r} {button.name!r}")
        press(button)
        return "answered"

    def destroy_box(self, boxes, windows):
        box = boxes[0]
        if box.name == TITLE_MAIN or self.desktop.client(box.name) is None:
            return None  # the same title as the main window's: the X side cannot tell them apart
        self.log.append(f"destroy the box {box.name!r}")
        self.desktop.destroy(box.name)
        wait_for(f"the destroyed box {box.name!r} to go", lambda: box.name not in [b.name for b in self.boxes()])
        self.settle()
        return "answered"

    def x_window(self, windows, boxes):
        titles = [window.name for window in windows if window.name not in [box.name for box in boxes]]
        titles = [title for title in titles if self.desktop.client(title) is not None]
        return self.rng.choice(titles) if titles else None

    def close_through_frame(self, boxes, windows):
        title = self.x_window(windows, boxes)
        if title is None:
            return None
        self.log.append(f"close {title!r} through its frame")
        self.desktop.close_through_frame(title)
        self.settle()
        return "acted"

    def destroy_window(self, boxes, windows):
        title = self.x_window(windows, boxes)
        if title is None:
            return None
        self.log.append(f"destroy {title!r}")
        self.desktop.destroy(title)
        self.settle()
        return "acted"

    # the invariants, from what the step left rather than what it meant to do: a key may answer a box
    def run_step(self):
        before = self.state()
        outcome = self.step()
        if outcome is None:
            return
        process = self.program.process
        if isinstance(outcome, signal.Signals):
            # whatever is open, the program ends by the signal (and offers its study at the next start)
            try:
                status = process.wait(timeout=e2e.TIMEOUT)
            except subprocess.TimeoutExpired:
                raise e2e.StudyFailed(f"the program did not end on {outcome.name}") from None
            check(status == -outcome, f"the program ended with status {status} on {outcome.name}")
            self.start()
            return
        asked = CLOSING_TITLE in before[0]
        if asked:
            # "Sim" ends the program, "Não" leaves the main window
            wait_for("the closing question to be answered or stay", lambda: process.poll() is not None
                     or CLOSING_TITLE in [b.name for b in self.boxes()] or self.program.shown_window(TITLE_MAIN))
        if process.poll() is not None or (asked and not self.program.shown_window(TITLE_MAIN)):
            check(asked, f"the program ended with status {process.poll()} without a closing question")
            try:
                status = process.wait(timeout=e2e.TIMEOUT)
            except subprocess.TimeoutExpired:
                raise e2e.StudyFailed("the program did not end on 'Sim'") from None
            check(status == 0, f"the program ended with status {status} on 'Sim'")
            self.start()
            return
        after = self.state()
        if asked and CLOSING_TITLE not in after[0]:
            check(after[1:] == before[1:], f"the windows or texts changed on 'Não': {difference(before, after)}")
        elif before[0] and after[0] == before[0]:
            check(after == before, f"an action under the box {before[0]} changed {difference(before, after)}")
        self.check_new_frames(before[1])

    def check_new_frames(self, shown_before):
        screen = self.desktop.screen
        for window in self.windows():
            if window.name in shown_before or self.desktop.client(window.name) is None:
                continue
            _, frame = self.desktop.settled(window.name)
            check(frame.inside(screen), f"the frame of {window.name!r} {frame} is not all on the screen {screen}")

    def finish(self):
        """Answers what is open and leaves with "Sair" and "Sim"."""
        for box in self.boxes():
            for name in ("Não", "OK"):
                button = e2e.find(box, "push button", name)
                if button is not None:
                    press(button)
                    break
        e2e.wait_for("every box to close", lambda: not self.boxes())
        self.program.leave()
        status = self.program.process.wait(timeout=e2e.TIMEOUT)
        check(status == 0, f"the program ended with status {status} at the end of the run")


def difference(before, after):
    names = ("boxes", "windows", "texts")
    changed = []
    for name, old, new in zip(names, before, after):
        if old != new:
            if name == "texts":
                old, new = sorted(set(old) - set(new))[:6], sorted(set(new) - set(old))[:6]
            changed.append(f"{name} {old} -> {new}")
    return "; ".join(changed)


def body():
    import window_manager

    seed = int(os.environ.get("RANDOM_RUN_SEED") or random.SystemRandom().randrange(1 << 32))
    steps = int(os.environ.get("RANDOM_RUN_STEPS") or 40)
    rng = random.Random(seed)
    size, scale = rng.choice(SCREENS)
    locale = rng.choice(LOCALES)
    replay = f"RANDOM_RUN_SEED={seed} RANDOM_RUN_STEPS={steps}"
    print(f"e2e: random run {replay}: {size}@{scale}, {locale}")
    xvfb, display = e2e.start_xvfb(size)
    desktop = run = None
    try:
        desktop = window_manager.Desktop(display)
        desktop.start_window_manager()
        environment = e2e.program_environment(DISPLAY=display, QT_SCALE_FACTOR=scale, LC_ALL=locale, LANG=locale)
        run = Run(rng, desktop, environment)
        run.start()
        for number in range(steps):
            try:
                run.run_step()
            except Exception as failure:
                steps_taken = "\n  ".join(run.log[-12:])
                raise e2e.StudyFailed(f"step {number + 1} of the run {replay} ({size}@{scale}, {locale}): "
                                      f"{failure}\n  the last steps:\n  {steps_taken}") from None
        run.finish()
        signals = sum(step.startswith("signal") for step in run.log)
        print(f"e2e: {steps} steps, {run.starts} starts of the program ({signals} after a signal), every invariant "
              "held")
    finally:
        if run is not None:
            run.stop()
        if desktop is not None:
            desktop.shut_down()
        e2e.stop(xvfb)


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("random run", body))
