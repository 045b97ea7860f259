// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows, each a single instance that is absent, hidden or shown. Every access to a
// window goes through here: `windowOf` creates an absent window hidden, through the factory it was
// given, and then hands it to the creation hook. The registry knows no window class.

#include <array>
#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

namespace ui {

enum class WindowName { Form1, formFrontal, formPosterior, formRelat, formConforto };
inline constexpr int kWindowCount = 5;

class WindowRegistry {
public:
    using Factory = std::function<QWidget*(WindowName)>;
    // Runs once the new window is registered, so it may reach other windows.
    using CreationHook = std::function<void(WindowName, QWidget*)>;
    // Moves a window to its opening place, before it is first shown.
    using PlacementHook = std::function<void(WindowName, QWidget*)>;

    WindowRegistry(Factory factory, CreationHook onCreated, PlacementHook place);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    QWidget* windowOf(WindowName name);
    // The window as its class; creates it when absent.
    template <class W>
    W& window(WindowName name) {
        W* window = qobject_cast<W*>(windowOf(name));
        if (!window) qFatal("a window of another class");
        return *window;
    }
    QWidget* find(WindowName name) const;  // null when absent; creates nothing

    void show(WindowName name);     // modeless, on screen and active; placed when first shown
    void hide(WindowName name);     // off screen, content kept; nothing for an absent window
    void destroy(WindowName name);  // a close request, which the window's rule may refuse
    bool isPresent(WindowName name) const;
    bool isShown(WindowName name) const;

    // A window whose close was accepted is absent from then on.
    void forget(WindowName name);

private:
    Factory factory_;
    CreationHook onCreated_;
    PlacementHook place_;
    std::array<QPointer<QWidget>, kWindowCount> windows_;
    std::array<bool, kWindowCount> placed_{};
    std::vector<QPointer<QWidget>> created_;
};

}  // namespace ui
