// The program's entry: the store of the study, the main window, the event loop until the last
// window is gone.

#include <QApplication>

#include "application.h"
#include "core/factor_store.h"
#include "dialogs.h"
#include "window_registry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::setUpApplication(application);

    core::FactorStore store;
    ui::MessageBoxDialogs dialogs;
    ui::WindowRegistry registry({store, dialogs});
    registry.show(ui::WindowName::Form1);
    return QApplication::exec();
}
