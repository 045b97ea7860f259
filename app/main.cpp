// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the arguments and the display are checked first, then the store of the
// study, the main window, the event loop until the last window is gone.

#include <QApplication>

#include "application.h"
#include "command_line.h"
#include "core/factor_store.h"
#include "dialogs.h"
#include "display.h"
#include "window_registry.h"

int main(int argc, char* argv[]) {
    if (const auto status = app::answerCommandLine({argv, static_cast<std::size_t>(argc)})) return *status;
    if (const auto status = app::refuseWithoutDisplay()) return *status;

    app::PlatformStartGuard guard;
    QApplication application(argc, argv);
    guard.release();
    ui::setUpApplication(application);

    core::FactorStore store;
    ui::MessageBoxDialogs dialogs;
    ui::WindowRegistry registry({store, dialogs});
    registry.show(ui::WindowName::Form1);
    return QApplication::exec();
}
