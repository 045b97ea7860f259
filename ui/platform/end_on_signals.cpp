// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/end_on_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace ui {
namespace {

// Carries a signal from its handler, where very little may be called, to the event loop, where
// ordinary code can run. The constructor opens the pipe and starts the notifier before it installs
// writeSignal, so the handler has a valid end to write to; readSignal does the rest.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeEnds[2] = {-1, -1};  // read, write

extern "C" void writeSignal(int signal) {
    // write() can change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // non-blocking: with the pipe full, a signal is already on its way to the loop
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

EndOnSignals::EndOnSignals(End end, QObject* parent) : QObject(parent), end_(std::move(end)) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then the signals keep their default
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndOnSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

EndOnSignals::~EndOnSignals() {
    if (!notifier_) return;
    for (int signal : kEndingSignals) {
        struct sigaction current {};
        // Signals left ignored, or given another handler since, are not touched.
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == writeSignal)
            std::signal(signal, SIG_DFL);
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndOnSignals::readSignal() {
    unsigned char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) != 1) return;
    const int signal = byte;
    if (end_) end_(signal);
    // Must come before raise(), which would otherwise only call writeSignal again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // The shell's convention for death by signal: SIGTERM, 15, gives 143.
    std::_Exit(128 + signal);  // not reached unless the signal is blocked
}

}  // namespace ui
