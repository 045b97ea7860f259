// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/display.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// QT_QPA_PLATFORM may list platforms to try in turn ("wayland;xcb"), each with options after ':'.
bool platformNeedsDisplay(std::string_view platforms) {
    while (!platforms.empty()) {
        const auto end = platforms.find(';');
        const auto entry = platforms.substr(0, end);
        const auto name = entry.substr(0, entry.find(':'));
        if (!name.empty() && name != "xcb" && !name.starts_with("wayland")) return false;
        platforms = end == std::string_view::npos ? std::string_view{} : platforms.substr(end + 1);
    }
    return true;
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> held;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category != nullptr ? context.category : "", text});
        return;
    }
    // The fatal message itself only lists the plugins; the platforms' own warnings say why.
    QStringList reasons;
    for (const auto& message : held) {
        const bool complaint = message.type == QtWarningMsg || message.type == QtCriticalMsg;
        if (complaint && std::string_view(message.category).starts_with("qt.qpa")) reasons << message.text.simplified();
    }
    const QString reason = reasons.isEmpty() ? text.section('\n', 0, 0) : reasons.join("; ");
    std::fprintf(stderr, "não foi possível abrir a tela: %s\n", reason.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

}  // namespace

std::optional<int> refuseWithoutDisplay() {
#ifdef __linux__
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platformNeedsDisplay(platform != nullptr ? platform : "") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        std::fputs("não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY\n", stderr);
        return kExitNoDisplay;
    }
#endif
    return std::nullopt;
}

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(holdOrFail)) {}

PlatformStartGuard::~PlatformStartGuard() { release(); }

void PlatformStartGuard::release() {
    if (!holding_) return;
    holding_ = false;
    qInstallMessageHandler(previous_);
    for (const auto& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_ != nullptr) previous_(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace ui
