#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window opens on the screen, beside the main window where there is room, and comes back where
the user left it.

For each screen size and scale, under a real window manager (openbox): opens the main window, the
two view-factor windows, the report and the comfort window, and measures each window manager's frame
against the screen: the whole frame must be on it. The secondary windows must leave the main window's results and
buttons (its region below the "Temperaturas superficiais" frame) clear where the screen has room for
them beside it, and cover no more of it than the least a frame of their size can where it has not.
Then moves each secondary window as a user would, closes it with its "Fechar" and reopens it: its
frame must be where it was moved to.
Prints the frames measured. With a folder (second argument or E2E_SCREENSHOTS), saves each window as
SIZE@SCALE-NAME.png there, and the whole screen with all four open as SIZE@SCALE-screen.png.
Usage: window_placement.py PROGRAM [SCREENSHOT_DIR]
"""

import os
import sys

import atspi_driver as e2e
from atspi_driver import (OPEN_FRONT, TITLE_BACK, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, TITLE_REPORT, check, find,
                          press, wait_for)

PROGRAM = sys.argv[1]
KEEP_CLEAR_TOP = 294  # pixels at scale 1: where the results and buttons start in the main window
# of that region: the program keeps clear a region a few pixels off the one measured here
COVER_TOLERANCE = 0.01

SCREENS = (("1024x768", 1), ("1920x1080", 2), ("3840x2160", 2))

# window, its short name, how it is reopened after "Fechar": (window with the button, button)
SECONDARY = (
    (TITLE_FRONT, "front", (TITLE_MAIN, OPEN_FRONT)),
    (TITLE_BACK, "back", (TITLE_FRONT, "Parede Posterior")),
    (TITLE_REPORT, "report", (TITLE_MAIN, "Relatório")),
    (TITLE_COMFORT, "comfort", (TITLE_MAIN, "Conforto Radiante")),
)


class Placement:
    def __init__(self, program, desktop, label, scale, folder):
        self.program, self.desktop, self.label, self.scale, self.folder = program, desktop, label, scale, folder

    def shown(self, title, name):
        """Waits for the window, checks its settled frame is on the screen, saves it; returns its rects."""
        self.program.window(title)
        client, frame = self.desktop.settled(title)
        screen = self.desktop.screen
        print(f"e2e: {self.label} {name}: frame {frame}, client {client}")
        check(frame.inside(screen), f"{self.label}: the frame of {name} {frame} is not all on the screen {screen}")
        if self.folder:
            self.desktop.save_window(title, os.path.join(self.folder, f"{self.label}-{name}.png"))
        return client, frame

    def press(self, title, button):
        press(find(self.program.window(title), "push button", button))


def keep_clear_region(main_client, scale):
    from window_manager import Rect
    top = KEEP_CLEAR_TOP * scale
    return Rect(main_client.x, main_client.y + top, main_client.width, main_client.height - top)


def least_cover(frame, screen, region):
    """The least area of region a frame of this size can cover anywhere on the screen. The covered
    area is the product of the overlaps along x and along y, each smallest at one of a few places."""
    def least_overlap(length, start, end, low, high):
        places = {low, high - length, start - length, end}
        return min(max(0, min(p + length, end) - max(p, start))
                   for p in places if low <= p <= high - length)
    return (least_overlap(frame.width, region.x, region.x + region.width, screen.x, screen.x + screen.width)
            * least_overlap(frame.height, region.y, region.y + region.height, screen.y, screen.y + screen.height))


def open_all(place):
    main_client, _ = place.shown(TITLE_MAIN, "main")
    region = keep_clear_region(main_client, place.scale)
    frames = {}
    for title, name, (opener, button) in SECONDARY:
        place.press(opener, button)
        _, frames[name] = place.shown(title, name)
    if place.folder:
        place.desktop.save_screen(os.path.join(place.folder, f"{place.label}-screen.png"))
    for name, frame in frames.items():
        cover = frame.intersection(region).area / region.area
        least = least_cover(frame, place.desktop.screen, region) / region.area
        print(f"e2e: {place.label} {name} covers {cover:.1%} of the main window's results and buttons {region}"
              f" (the least it could: {least:.1%})")
        check(cover == 0 if least == 0 else cover <= least + COVER_TOLERANCE,
              f"{place.label}: {name} {frame} covers {cover:.1%} of the main window's results and buttons {region}, "
              f"where a frame of its size could cover {least:.1%}")
    return frames


def moved_and_reopened(place, frames):
    screen = place.desktop.screen
    for title, name, (opener, button) in SECONDARY:
        frame = frames[name]
        # the far corner, clear of where it opened; a frame as tall or wide as the screen stays at its edge
        x = max(0, screen.width - frame.width - 8 * place.scale)
        y = max(0, screen.height - frame.height - 8 * place.scale)
        check((x, y) != (frame.x, frame.y), f"{place.label}: {name} already opened at +{x}+{y}")
        place.program.window(title)  # on top, to be moved
        place.desktop.move_frame(title, x, y)
        from window_manager import expect_frame_at
        expect_frame_at(place.desktop, title, x, y)
        place.desktop.settled(title)
        place.press(title, "Fechar")
        wait_for(f"{name} to hide", lambda: not place.program.shown_window(title))
        place.press(opener, button)
        place.program.window(title)
        _, again = place.desktop.settled(title)
        print(f"e2e: {place.label} {name} moved to +{x}+{y}, reopened at {again}")
        check((again.x, again.y) == (x, y),
              f"{place.label}: {name} moved to +{x}+{y} reopened at {again}, not where it was left")


def body():
    import window_manager

    folder = e2e.screenshot_folder()

    def study(program, desktop, label, scale):
        place = Placement(program, desktop, label, scale, folder)
        moved_and_reopened(place, open_all(place))
        program.leave()
    window_manager.run_on_screens(PROGRAM, SCREENS, study)


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("window placement", body))
