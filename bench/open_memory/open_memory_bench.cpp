// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one study N times (500 by default) in the real windows, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: each time a box typed into, "Abrir…" through Qt's own file
// dialog, "Salvar" to the question, the comfort window shown. It compares the resident memory after the last 50
// opens with that after the first 50: what each open leaves behind shows as growth. Exit status 1
// when the ratio is above the target.
// Usage: open_memory_bench [N]

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/factor_store.h"
#include "ui/files/study_files.h"
#include "ui/platform/dialogs.h"
#include "ui/study.h"

namespace {

constexpr double kTarget = 1.05;
constexpr int kWindow = 50;  // opens each measurement follows

// No box is ever shown: the bench answers as a user who keeps going would.
class SilentDialogs final : public ui::Dialogs {
public:
    void information(QWidget*, const QString&, const QString&) override {}
    void critical(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "open_memory_bench: %s\n", text.toUtf8().constData());
        std::exit(1);
    }
    void plain(QWidget*, const QString&, const QString&) override {}
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    ui::SaveChangesAnswer askSaveChanges(QWidget*, const QString&, const QString&) override {
        return ui::SaveChangesAnswer::Save;
    }
    // Qt's own dialog, as "Abrir" shows it, answered with the study once its loop runs.
    QString openPath(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
        QTimer::singleShot(0, parent, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        return real_.openPath(parent, title, folder, filter);
    }
    QString savePath(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void print(QWidget*, const ui::PagePainter&) override {}
    void printPreview(QWidget*, const ui::PagePainter&) override {}
    bool boxOpen() const override { return false; }

    QString path;

private:
    ui::MessageBoxDialogs real_;
};

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const char* kStudy = R"({"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ",", "group": "."},
 "front": {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"},
 "back": {"d5": "2,5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19", "t_piso": "18", "t_teto": "24"},
 "occupant": {"air_temperature": "22", "posture": "standing"}}
)";

}  // namespace

int main(int argc, char* argv[]) {
    const int opens = argc > 1 ? std::atoi(argv[1]) : 500;
    if (opens < 2 * kWindow) {
        std::fprintf(stderr, "usage: open_memory_bench [N >= %d]\n", 2 * kWindow);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());
    // the offscreen platform's notes on every window shown say nothing about memory
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);

    SilentDialogs dialogs;
    dialogs.path = home.filePath("sala.assimetria");
    QFile file(dialogs.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kStudy) < 0) return 1;
    file.close();

    ui::Study study(dialogs, [] { return core::NumberLocale{",", "."}; });
    study.start();
    long first = 0;
    for (int i = 1; i <= opens; ++i) {
        // a change typed, saved on the question, the file read again
        study.window(ui::WindowName::Main)->findChild<QLineEdit*>("t_teto")->setText(QString::number(20 + i % 7));
        study.files().open();
        if (study.files().fileName() != dialogs.path || study.files().modified()) {
            std::fprintf(stderr, "open_memory_bench: open %d did not open the study\n", i);
            return 1;
        }
        // "Conforto Radiante": the assessment and its map, which the next open cuts short
        study.window(ui::WindowName::Main)->findChild<QPushButton*>("Command6")->click();
        // what a screen reader asks of every control
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
                    (void)accessible->text(QAccessible::Name);
            }
        }
        // what a close left to the event loop goes as it would between two clicks
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (i == kWindow) first = residentKilobytes();
    }
    const long last = residentKilobytes();
    const double ratio = static_cast<double>(last) / static_cast<double>(first);
    std::printf("resident memory after %d opens: %ld KiB; after %d: %ld KiB\n", kWindow, first, opens, last);
    std::printf("last / first: %.3f (target <= %.2f)\n", ratio, kTarget);
    study.cleanEnd();
    return ratio <= kTarget ? 0 : 1;
}
