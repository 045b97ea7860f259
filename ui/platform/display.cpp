// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/display.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "language/language.h"

namespace ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

// The platforms' own warnings say why; `fallback` when they said nothing.
[[noreturn]] void failInOneLine(const QString& fallback) {
    QStringList reasons;
    for (const HeldMessage& message : held) {
        const bool complaint = message.type == QtWarningMsg || message.type == QtCriticalMsg;
        if (complaint && message.category.startsWith("qt.qpa")) reasons << message.text.simplified();
    }
    const QString reason = reasons.isEmpty() ? fallback : reasons.join("; ");
    const QString line = language::translated("Display", "não foi possível abrir a tela: %1").arg(reason);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    failInOneLine(text.section('\n', 0, 0));  // the fatal message itself only lists the plugins
}

}  // namespace

std::optional<int> refuseWithoutDisplay() {
#ifdef __linux__
    // QT_QPA_PLATFORM may list platforms to try in turn ("wayland;xcb"), each with options after ':'.
    const QStringList platforms = qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts);
    for (const QString& platform : platforms) {
        const QString name = platform.section(':', 0, 0);
        if (!name.isEmpty() && name != "xcb" && !name.startsWith("wayland")) return std::nullopt;
    }
    // a relative Wayland display is a socket in XDG_RUNTIME_DIR, and names none without it
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool waylandNamed =
        wayland.startsWith('/') || (!wayland.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !waylandNamed) {
        const QString line =
            language::translated("Display", "não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY");
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        return kExitNoDisplay;
    }
#endif
    return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(holdOrFail)) {}

PlatformStartGuard::~PlatformStartGuard() { release(); }

void PlatformStartGuard::release() {
    if (!holding_) return;
    // a platform may start with no screen (linuxfb without a framebuffer); the first window would abort
    if (QGuiApplication::instance() && QGuiApplication::screens().isEmpty()) failInOneLine("no screens available");
    holding_ = false;
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous_ != nullptr) previous_(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace ui
