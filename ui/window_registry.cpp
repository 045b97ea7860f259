#include "window_registry.h"

#include <algorithm>

#include "main_window.h"
#include "report_window.h"
#include "view_factor_window.h"

namespace ui {
namespace {

size_t slot(WindowName name) { return static_cast<size_t>(name); }

}  // namespace

WindowName windowNameOf(core::Face face) {
    return face == core::Face::Front ? WindowName::formFrontal : WindowName::formPosterior;
}

WindowRegistry::WindowRegistry(AppContext context) : context_(std::move(context)) {}

WindowRegistry::~WindowRegistry() {
    // windows closed but not yet deleted by the event loop go too
    for (QPointer<QWidget>& window : created_) delete window.data();
}

QWidget* WindowRegistry::windowOf(WindowName name) {
    QPointer<QWidget>& window = windows_[slot(name)];
    if (!window) {
        window = create(name);
        window->setAttribute(Qt::WA_DeleteOnClose);
        created_.erase(std::remove(created_.begin(), created_.end(), nullptr), created_.end());
        created_.push_back(window);
        // the creation step may reach other windows, so it runs once this one is registered
        if (auto* faced = qobject_cast<ViewFactorWindow*>(window.data())) faced->runCreationStep();
    }
    return window;
}

QWidget* WindowRegistry::create(WindowName name) {
    switch (name) {
        case WindowName::Form1: return new MainWindow(*this);
        case WindowName::formFrontal: return new ViewFactorWindow(*this, core::Face::Front);
        case WindowName::formPosterior: return new ViewFactorWindow(*this, core::Face::Back);
        case WindowName::formRelat: return new ReportWindow(*this);
    }
    return nullptr;
}

void WindowRegistry::show(WindowName name) {
    QWidget* window = windowOf(name);
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::hide(WindowName name) { windowOf(name)->hide(); }

void WindowRegistry::destroy(WindowName name) {
    if (QWidget* window = windows_[slot(name)]) window->close();
}

bool WindowRegistry::isPresent(WindowName name) const { return !windows_[slot(name)].isNull(); }

void WindowRegistry::forget(WindowName name) { windows_[slot(name)] = nullptr; }

MainWindow& WindowRegistry::mainWindow() { return *static_cast<MainWindow*>(windowOf(WindowName::Form1)); }

ViewFactorWindow& WindowRegistry::viewFactorWindow(core::Face face) {
    return *static_cast<ViewFactorWindow*>(windowOf(windowNameOf(face)));
}

ReportWindow& WindowRegistry::reportWindow() { return *static_cast<ReportWindow*>(windowOf(WindowName::formRelat)); }

}  // namespace ui
