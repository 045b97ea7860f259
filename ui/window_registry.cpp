// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_registry.h"

#include <algorithm>

namespace ui {
namespace {

// Keeps one slot per window name and creates the window on first request. A slot empties when
// forget is called or when the window is deleted, since QPointer then turns null; a later request
// builds a new one. created_ also holds windows already forgotten, so that the destructor can
// delete them.
size_t slot(WindowName name) { return static_cast<size_t>(name); }

}  // namespace

WindowRegistry::WindowRegistry(Factory factory, CreationHook onCreated, PlacementHook place)
    : factory_(std::move(factory)), onCreated_(std::move(onCreated)), place_(std::move(place)) {}

WindowRegistry::~WindowRegistry() {
    // windows closed but not yet deleted by the event loop go too
    for (QPointer<QWidget>& window : created_) delete window.data();
}

QWidget* WindowRegistry::windowOf(WindowName name) {
    QPointer<QWidget>& window = windows_[slot(name)];
    if (!window) {
        window = factory_(name);
        // A recreated window is a new one and has to be placed again at its first show.
        placed_[slot(name)] = false;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Drops the entries of windows deleted since, or the list would grow with every reopening.
        created_.erase(std::remove(created_.begin(), created_.end(), nullptr), created_.end());
        created_.push_back(window);
        if (onCreated_) onCreated_(name, window);
    }
    return window;
}

void WindowRegistry::show(WindowName name) {
    QWidget* window = windowOf(name);
    if (window->isMinimized()) window->showNormal();
    if (!placed_[slot(name)]) {
        placed_[slot(name)] = true;
        if (place_) place_(name, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::hide(WindowName name) {
    if (QWidget* window = windows_[slot(name)]) window->hide();
}

QWidget* WindowRegistry::find(WindowName name) const { return windows_[slot(name)]; }

void WindowRegistry::destroy(WindowName name) {
    // The slot is not emptied here, because the window may refuse to close.
    if (QWidget* window = windows_[slot(name)]) window->close();
}

bool WindowRegistry::isPresent(WindowName name) const { return !windows_[slot(name)].isNull(); }

bool WindowRegistry::isShown(WindowName name) const {
    const QWidget* window = windows_[slot(name)];
    return window && window->isVisible();
}

void WindowRegistry::forget(WindowName name) { windows_[slot(name)] = nullptr; }

}  // namespace ui
