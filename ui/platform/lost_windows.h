// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another X client (the window manager or any other) can destroy a window of the program. Qt does
// not notice: the widget stays shown with nothing on the screen, a modal box keeps blocking every
// window though nobody can answer it, and a window shown again stays off the screen. The watch
// tells of each window so lost, once control is back in the event loop.

#include <functional>

#include <QAbstractNativeEventFilter>

class QWidget;

namespace ui {

class LostWindowWatch final : public QAbstractNativeEventFilter {
public:
    using Handler = std::function<void(QWidget*)>;

    // Installs itself on the application; a platform other than X11 never calls `lost`.
    explicit LostWindowWatch(Handler lost);
    ~LostWindowWatch() override;
    LostWindowWatch(const LostWindowWatch&) = delete;
    LostWindowWatch& operator=(const LostWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    Handler lost_;
};

// Drops the window's handle to a native window that is gone, hiding it: shown again, it gets a new
// one, with the same content.
void dropLostNativeWindow(QWidget* window);

}  // namespace ui
