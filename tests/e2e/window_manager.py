# SPDX-License-Identifier: GPL-3.0-or-later
"""The X side of the end-to-end tests: a real window manager (openbox), the frames it draws around the
program's windows, moving and closing windows through it as a user would, and screenshots.

Import it only after atspi_driver.require(WM_EXECUTABLES, WM_MODULES) has checked for its tools.
"""

import contextlib
import os
import struct
import subprocess
import tempfile
import zlib

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

from atspi_driver import (StudyFailed, check, program_environment, run_each, run_to_exit, screen_label, start_xvfb,
                          stop, wait_for)


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def area(self):
        return max(0, self.width) * max(0, self.height)

    def inside(self, other):
        return (self.x >= other.x and self.y >= other.y and self.x + self.width <= other.x + other.width
                and self.y + self.height <= other.y + other.height)

    def intersection(self, other):
        left, top = max(self.x, other.x), max(self.y, other.y)
        right = min(self.x + self.width, other.x + other.width)
        bottom = min(self.y + self.height, other.y + other.height)
        return Rect(left, top, max(0, right - left), max(0, bottom - top))

    def __eq__(self, other):
        return (self.x, self.y, self.width, self.height) == (other.x, other.y, other.width, other.height)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


class Desktop:
    """One X display managed by openbox."""

    def __init__(self, name):
        self.name = name
        self.x = xdisplay.Display(name)
        self.root = self.x.screen().root
        self.atom = self.x.intern_atom
        self.wm = None
        self._pings = 0
        self.root.change_attributes(event_mask=X.StructureNotifyMask)  # where answers to pings come

    def start_window_manager(self):
        # its own empty configuration, so that a user's settings do not change what the tests see
        self._config = tempfile.TemporaryDirectory(prefix="e2e-openbox-")
        env = dict(os.environ, DISPLAY=self.name, XDG_CONFIG_HOME=self._config.name)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("openbox to manage the screen", self._managed)

    def _managed(self):
        check(self.wm.poll() is None, f"openbox ended with status {self.wm.returncode}")
        prop = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
        return prop is not None and len(prop.value) > 0

    def shut_down(self):
        self.x.close()
        if self.wm is not None and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait()

    @property
    def screen(self):
        geometry = self.root.get_geometry()
        return Rect(0, 0, geometry.width, geometry.height)

    def _title(self, window):
        name = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
        if name is not None:
            return name.value.decode("utf-8", "replace")
        name = window.get_wm_name()
        return name if isinstance(name, str) else None

    def _clients(self, window):
        try:
            children = window.query_tree().children
        except xerror.XError:
            return
        for child in children:
            yield child
            yield from self._clients(child)

    def client(self, title):
        """The viewable top-level window of the program with this title, or None."""
        self.x.sync()
        for window in self._clients(self.root):
            try:
                if self._title(window) == title and window.get_attributes().map_state == X.IsViewable:
                    return window
            except xerror.XError:  # went away while we looked
                continue
        return None

    def frame(self, client):
        """The window manager's frame: the client's ancestor just below the root."""
        window = client
        while True:
            parent = window.query_tree().parent
            if parent == self.root:
                return window
            window = parent

    def rect(self, window):
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return Rect(-origin.x, -origin.y, geometry.width, geometry.height)

    def framed(self, title):
        """(client rect, frame rect) of the shown window with this title, once openbox has framed it."""
        def probe():
            client = self.client(title)
            if client is None:
                return None
            frame = self.frame(client)
            if frame == client:
                return None  # not reparented yet
            return self.rect(client), self.rect(frame)
        return wait_for(f"a frame around {title!r}", probe)

    def _ask_window_manager(self, client, message_type, data):
        message = xevent.ClientMessage(window=client, client_type=self.atom(message_type), data=(32, data))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()

    def move_frame(self, title, x, y):
        """Moves the window's frame to (x, y) as a pager does, through the window manager."""
        north_west, x_and_y, from_pager = 1, (1 << 8) | (1 << 9), 2 << 12
        self._ask_window_manager(self.client(title), "_NET_MOVERESIZE_WINDOW",
                                 [north_west | x_and_y | from_pager, x, y, 0, 0])

    def activate(self, title):
        """Asks the window manager to raise the window and give it the keyboard focus, as a pager does."""
        from_pager = 2
        self._ask_window_manager(self.client(title), "_NET_ACTIVE_WINDOW", [from_pager, X.CurrentTime, 0, 0, 0])

    def close_through_frame(self, title):
        """Closes the window as the close button on its frame does, and returns once the program has
        read the request."""
        client = wait_for(f"the window {title!r}", lambda: self.client(title))
        delete = xevent.ClientMessage(window=client, client_type=self.atom("WM_PROTOCOLS"),
                                      data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        client.send_event(delete, event_mask=0)
        self.ping(title, client)

    def destroy(self, title):
        """Destroys the window's X window from this client, as a hostile client or window manager can."""
        client = wait_for(f"the window {title!r}", lambda: self.client(title))
        client.destroy()
        self.x.sync()

    def key(self, keys):
        """Presses and releases keys by their keysym names, held together when joined by "+"
        ("Tab", "Shift_L+Tab"), for the window that has the focus."""
        codes = [self.x.keysym_to_keycode(XK.string_to_keysym(name)) for name in keys.split("+")]
        check(all(codes), f"no key {keys!r} on the keyboard")
        for code in codes:
            xtest.fake_input(self.x, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def ping(self, title, client=None):
        """Returns once the program has read every event sent to the window before, or the window is gone."""
        client = client or wait_for(f"the window {title!r}", lambda: self.client(title))
        self._pings += 1
        ping = xevent.ClientMessage(window=client, client_type=self.atom("WM_PROTOCOLS"),
                                    data=(32, [self.atom("_NET_WM_PING"), self._pings, client.id, 0, 0]))
        client.send_event(ping, event_mask=0, onerror=xerror.CatchError(xerror.BadWindow))
        self.x.flush()
        wait_for(f"{title!r} to answer a ping or go away",
                 lambda: self._answered(self._pings) or self.client(title) is None)

    def settled(self, title):
        """(client rect, frame rect) of the window once a ping to it no longer moves its frame."""
        def probe():
            before = self.framed(title)
            self.ping(title)
            self.x.sync()
            after = self.framed(title)
            return after if after[1] == before[1] and after[0] == before[0] else None
        return wait_for(f"the frame of {title!r} to settle", probe)

    def _answered(self, ping):
        while self.x.pending_events():
            event = self.x.next_event()
            if (event.type == X.ClientMessage and event.window == self.root
                    and event.data[1][0] == self.atom("_NET_WM_PING") and event.data[1][1] == ping):
                return True
        return False

    def grab(self, rect):
        """The part of the screen under rect, as it is shown: (width, height, RGB rows for a PNG)."""
        clipped = rect.intersection(self.screen)
        check(clipped.area > 0, f"nothing of {rect} is on the screen")
        image = self.root.get_image(clipped.x, clipped.y, clipped.width, clipped.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        stride = len(data) // clipped.height
        rows = bytearray()
        for row in range(clipped.height):
            line = data[row * stride:row * stride + clipped.width * 4]
            rgb = bytearray(clipped.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]  # from BGRX
            rows += b"\0" + rgb  # no filter
        return clipped.width, clipped.height, bytes(rows)

    def save_screen(self, path):
        write_png(path, *self.grab(self.screen))

    def save_window(self, title, path):
        """Saves the window's frame as shown, once its drawing no longer changes across a ping."""
        def probe():
            _, frame = self.framed(title)
            before = self.grab(frame)
            self.ping(title)
            after = self.grab(self.framed(title)[1])
            width, height, rows = after
            middle = rows[(height // 2) * (width * 3 + 1):(height // 2 + 1) * (width * 3 + 1)]
            drawn = len(set(middle[1:])) > 2  # not one plain colour across its middle
            return after if after == before and drawn else None
        write_png(path, *wait_for(f"the drawing of {title!r} to settle", probe))


def write_png(path, width, height, rgb_rows):
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rgb_rows, 6)))
        out.write(chunk(b"IEND", b""))


def expect_frame_at(desktop, title, x, y):
    def probe():
        _, frame = desktop.framed(title)
        return frame if (frame.x, frame.y) == (x, y) else None
    try:
        return wait_for(f"the frame of {title!r} at +{x}+{y}", probe)
    except StudyFailed:
        _, frame = desktop.framed(title)
        raise StudyFailed(f"the frame of {title!r} is at {frame}, expected at +{x}+{y}") from None


@contextlib.contextmanager
def desktop_on(size):
    """An Xvfb screen of that size managed by openbox, for the time of the with block."""
    xvfb, display = start_xvfb(size)
    desktop = None
    try:
        desktop = Desktop(display)
        desktop.start_window_manager()
        yield desktop
    finally:
        if desktop is not None:
            desktop.shut_down()
        stop(xvfb)


def run_on_screens(program_path, screens, study):
    """For each screen (size, scale), runs study(program, desktop, label, scale) in a program of its own at
    that scale on a managed screen of that size, going on past those that fail."""
    def on_screen(screen):
        size, scale = screen
        with desktop_on(size) as desktop:
            env = program_environment(DISPLAY=desktop.name, QT_SCALE_FACTOR=str(scale))
            run_to_exit(program_path, lambda program: study(program, desktop, screen_label(screen), scale), env)
    run_each(screens, on_screen, screen_label, "failed at ")


def run_scenarios(program_path, scenarios, size="1280x1024"):
    """Runs each scenario(desktop, program) in a program of its own, all on one managed screen, going on
    past those that fail."""
    with desktop_on(size) as desktop:
        os.environ["DISPLAY"] = desktop.name
        run_each(scenarios,
                 lambda scenario: run_to_exit(program_path, lambda program: scenario(desktop, program),
                                              program_environment()),
                 lambda scenario: scenario.__name__, "failed: ")
