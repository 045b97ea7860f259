// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP end the program promptly and without questions, whatever is open.
// The handler only writes the signal's number into a pipe; the event loop reads it, runs the
// end it was given on the GUI thread, then raises the signal again with its default action, so
// the program's status is the signal's. A signal ignored when the program started stays ignored.

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace ui {

class EndOnSignals final : public QObject {
public:
    using End = std::function<void(int signal)>;

    // One at a time, after the application exists.
    explicit EndOnSignals(End end, QObject* parent = nullptr);
    ~EndOnSignals() override;
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

private:
    void readSignal();

    End end_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ui
