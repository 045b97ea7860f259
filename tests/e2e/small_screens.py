#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On screens too small for them, every window still fits, and every control can be reached.

At 1024x768 at scale 2, 640x480 and 1366x768 at scale 1.5, under a real window manager (openbox):
opens the main window, the two view-factor windows, the report and the comfort window, and checks,
as the placement test measures them, that each whole frame is on the screen and covers no more of
the main window's results and buttons than it must. Then, window by window, walks the keyboard focus
with Tab through every control that takes it and checks the focused control is scrolled into view:
all of it inside the window's client area and on the screen, and every button met on the way.
Usage: small_screens.py PROGRAM [SCREENSHOT_DIR]
"""

import math
import sys

import atspi_driver as e2e
from atspi_driver import TITLE_BACK, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, TITLE_REPORT, check, descendants, wait_for

PROGRAM = sys.argv[1]
SCREENS = (("1024x768", 2), ("640x480", 1), ("1366x768", 1.5))
WINDOWS = (TITLE_MAIN, TITLE_FRONT, TITLE_BACK, TITLE_REPORT, TITLE_COMFORT)


def extents(node, scale):
    """The node's rect on the screen, in the X server's pixels; AT-SPI may give it in Qt's own, which
    the scale divides."""
    from window_manager import Rect
    box = node.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS)
    return Rect(round(box.x * scale), round(box.y * scale), round(box.width * scale), round(box.height * scale))


def focused(window):
    """The control with the keyboard focus; an item of a list or a tab of a tab bar keeps its focused
    state after the list lost the focus, so the list stands for its items, and a hidden control (in
    the print dialog's folded options) is none. A group that holds the focused control may say it
    has the focus too (Qt's row of dialog buttons): the control inside it is the one."""
    def has_focus(node):
        state = node.getState()
        return (node.getRoleName() not in ("list item", "page tab") and state.contains(e2e.pyatspi.STATE_FOCUSED)
                and state.contains(e2e.pyatspi.STATE_SHOWING))
    for node in descendants(window):
        if has_focus(node):
            return next((inner for inner in descendants(node) if has_focus(inner)), node)
    return None


def in_view(rect, client, screen, slack):
    """All of it inside the window's client area and on the screen; of one longer than the client
    area in a direction, its start in that direction. Qt's own pixels scaled to the server's may be
    off by the slack."""
    def along(start, length, low, high):
        low, high = low - slack, high + slack
        return low <= start and start + length <= high if length <= high - low else low <= start < high
    return all(along(rect.x, rect.width, area.x, area.x + area.width)
               and along(rect.y, rect.height, area.y, area.y + area.height) for area in (client, screen))


def walk_focus(program, desktop, title, label, window=None):
    """Tabs once round the window (by default the program's window of that title), checking each
    control that gets the focus is in view."""
    window = window or program.window(title)
    desktop.activate(title)
    wait_for(f"{label}: the focus in {title!r}", lambda: focused(window))
    client, _ = desktop.framed(title)
    scale = client.width / window.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS).width
    stops = [node for node in descendants(window) if node.getRoleName() != "list item"
             and node.getState().contains(e2e.pyatspi.STATE_FOCUSABLE)
             and node.getState().contains(e2e.pyatspi.STATE_ENABLED)
             and node.getState().contains(e2e.pyatspi.STATE_SHOWING)]
    buttons = {node.name for node in stops if node.getRoleName() == "push button"}
    met = set()
    for _ in range(len(stops) + 1):
        node = wait_for(f"{label}: the focus in {title!r}", lambda: focused(window))
        name = node.name or node.description
        client, _ = desktop.framed(title)
        try:
            slack = math.ceil(scale)
            wait_for(f"{name!r} in view", lambda: in_view(extents(node, scale), client, desktop.screen, slack),
                     timeout=5)
        except e2e.StudyFailed:
            raise e2e.StudyFailed(f"{label}: {title!r}: {node.getRoleName()} {name!r} has the focus at "
                                  f"{extents(node, scale)}, out of the window's client area {client} or the "
                                  "screen") from None
        if node.getRoleName() == "push button":
            met.add(node.name)
        desktop.key("Tab")
        desktop.ping(title)
    check(buttons <= met, f"{label}: {title!r}: the focus never reached {sorted(buttons - met)}")
    print(f"e2e: {label} {title}: {len(stops)} stops of the focus, each in view when it had the focus")


def body():
    import window_manager
    import window_placement

    folder = e2e.screenshot_folder()

    def study(program, desktop, label, scale):
        place = window_placement.Placement(program, desktop, label, scale, folder)
        window_placement.open_all(place)
        for title in WINDOWS:
            walk_focus(program, desktop, title, label)
        program.leave()
    window_manager.run_on_screens(PROGRAM, SCREENS, study)


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("small screens", body))
