// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the arguments and the display are checked first, then the study and its
// windows, the event loop until the last window is gone.

#include <QApplication>

#include "ui/platform/application.h"
#include "ui/platform/command_line.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/display.h"
#include "ui/platform/end_on_signals.h"
#include "ui/study.h"

int main(int argc, char* argv[]) {
    const ui::CommandLineAnswer answer = ui::answerCommandLine({argv, static_cast<std::size_t>(argc)});
    if (answer.exitStatus) return *answer.exitStatus;
    if (const auto status = ui::refuseWithoutDisplay()) return *status;

    ui::PlatformStartGuard guard;
    QApplication application(argc, argv);
    guard.release();
    ui::setUpApplication(application);

    ui::MessageBoxDialogs dialogs;
    ui::Study study(dialogs);
    const ui::EndOnSignals endOnSignals([&study](int) { study.endForSignal(); });
    study.start(QString::fromLocal8Bit(answer.studyToOpen));
    const int status = QApplication::exec();
    study.cleanEnd();
    return status;
}
