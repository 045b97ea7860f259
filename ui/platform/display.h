// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the screen. When its windowing platform cannot start, Qt aborts with a core dump; the
// program instead says in one line why it has no windows and exits with kExitNoDisplay.

#include <QtGlobal>
#include <optional>

namespace ui {

inline constexpr int kExitNoDisplay = 1;

// On X11 and Wayland, the platforms Qt picks unless QT_QPA_PLATFORM names another, a display must
// be named: with neither DISPLAY nor a WAYLAND_DISPLAY it can reach set, says so and returns
// kExitNoDisplay.
std::optional<int> refuseWithoutDisplay();

// Held while the QApplication is built. Qt's messages meanwhile are kept back: should the platform
// fail, or start with no screen (checked by release()), its warnings among them, which say why, end
// the program in one line with kExitNoDisplay; otherwise release() hands them all on to the handler
// that was there before.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void release();

private:
    QtMessageHandler previous_;
    bool holding_ = true;
};

}  // namespace ui
