// The program's entry: the store of the study, its windows, the event loop until the last window
// is gone.

#include <QApplication>

#include "core/factor_store.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/study.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::setUpApplication(application);

    core::FactorStore store;
    ui::MessageBoxDialogs dialogs;
    ui::Study study({store, dialogs});
    study.start();
    return QApplication::exec();
}
