// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/lost_windows.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ui {

LostWindowWatch::LostWindowWatch(Handler lost) : lost_(std::move(lost)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindowWatch::~LostWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Qt forgets a window it destroys itself before the server tells of it: a window still known
    // here went from outside
    QWidget* widget = QWidget::find(destroyed->window);
    if (!widget || !widget->isWindow() || widget->internalWinId() != destroyed->window) return false;
    // not from inside the platform's event handling, which a box's own event loop would re-enter
    QMetaObject::invokeMethod(
        widget,
        [lost = lost_, window = QPointer<QWidget>(widget)] {
            if (window) lost(window);
        },
        Qt::QueuedConnection);
    return false;
}

void dropLostNativeWindow(QWidget* window) {
    window->hide();
    if (QWindow* handle = window->windowHandle()) handle->destroy();
}

}  // namespace ui
