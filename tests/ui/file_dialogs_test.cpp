// SPDX-License-Identifier: GPL-3.0-or-later
// The real file dialogs: a name typed without its extension is the file with it, so replacing an
// existing file asks first; the open dialog starts in the folder it was given. Qt's file, print
// and page setup dialogs fitted to a small screen; printing to a file that cannot be written.

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "../studyfile/write_faults.h"
#include "ui/platform/dialog_fit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/print_file.h"
#include "ui_test_main.h"

namespace {

// Carries out `steps` in turn, each once the modal widget it waits for is the active one. A step
// never runs a loop itself (the script's timer cannot fire again inside its own call).
class ModalScript {
public:
    using Step = std::function<bool(QWidget* modal)>;  // false: not yet

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (next_ < steps_.size() && modal && steps_[next_](modal)) ++next_;
        });
        timer_.start(20);
    }
    bool done() const { return next_ == steps_.size(); }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    QTimer timer_;
};

// Types `name` in the file dialog and presses Return.
ModalScript::Step typeName(const QString& name) {
    return [name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return false;
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(name);
        // after this step: the question it opens runs its loop, in which the script goes on
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        return true;
    };
}

// Answers the question about replacing a file, noting its text.
ModalScript::Step answerReplace(QString& text, QMessageBox::StandardButton answer) {
    return [&text, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        text = box->text();
        box->button(answer)->click();
        return true;
    };
}

ModalScript::Step cancelDialog() {
    return [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return false;
        dialog->reject();
        return true;
    };
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void aNameWithoutItsExtensionAsksBeforeReplacingTheFile_data() {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("typed");
        QTest::newRow("study") << "sala.assimetria"
                               << "Estudos (*.assimetria);;Todos os arquivos (*)"
                               << "assimetria"
                               << "sala";
        QTest::newRow("csv") << "tabela.csv"
                             << "CSV (*.csv)"
                             << "csv"
                             << "tabela";
        QTest::newRow("pdf") << "sala.pdf"
                             << "PDF (*.pdf)"
                             << "pdf"
                             << "sala";
    }

    void aNameWithoutItsExtensionAsksBeforeReplacingTheFile() {
        QFETCH(QString, existing);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ui::MessageBoxDialogs dialogs;
        const QString suggested = dir.filePath("outro." + suffix);

        // "Não": the dialog stays, and its cancel returns nothing
        QString question;
        {
            const ModalScript script({typeName(typed), answerReplace(question, QMessageBox::No), cancelDialog()});
            QCOMPARE(dialogs.savePath(nullptr, "Salvar", suggested, filter, suffix), QString());
            QVERIFY(script.done());
        }
        QVERIFY2(question.contains(existing), qPrintable(question));
        // "Sim": the name with its extension
        {
            const ModalScript script({typeName(typed), answerReplace(question, QMessageBox::Yes)});
            QCOMPARE(dialogs.savePath(nullptr, "Salvar", suggested, filter, suffix), dir.filePath(existing));
            QVERIFY(script.done());
        }
        // a new name gets the extension without a question
        {
            const ModalScript script({typeName("nova")});
            QCOMPARE(dialogs.savePath(nullptr, "Salvar", suggested, filter, suffix), dir.filePath("nova." + suffix));
            QVERIFY(script.done());
        }
        QVERIFY(!dialogs.boxOpen());
    }

    // Fitted to a room smaller than they are, Qt's dialogs keep every button reachable: on the
    // dialog, or in the content it scrolls; the row of OK and Cancel stays in view.
    void qtsDialogsFitASmallRoom_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("room");
        for (const char* kind : {"file", "print", "page setup"}) {
            QTest::addRow("%s in 512x384", kind) << kind << QSize(512, 384);  // 1024x768 at scale 2
            QTest::addRow("%s in 320x240", kind) << kind << QSize(320, 240);
        }
    }

    void qtsDialogsFitASmallRoom() {
        QFETCH(QString, kind);
        QFETCH(QSize, room);
        QPrinter printer;
        std::unique_ptr<QDialog> dialog;
        if (kind == "file") {
            dialog = std::make_unique<QFileDialog>(nullptr, "Salvar", QDir::tempPath(), "Estudos (*.assimetria)");
        } else if (kind == "print") {
            dialog = std::make_unique<QPrintDialog>(&printer);
        } else {
            dialog = std::make_unique<QPageSetupDialog>(&printer);
        }
        dialog->adjustSize();
        const QRect available(QPoint(0, 0), room);
        const QMargins frame(2, 12, 2, 2);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        ui::fitDialogTo(dialog.get(), available, frame);
        QVERIFY2(dialog->width() <= room.width() - 4 && dialog->height() <= room.height() - 14,
                 qPrintable(QString("%1x%2").arg(dialog->width()).arg(dialog->height())));
        QVERIFY(available.contains(QRect(dialog->pos(), dialog->size().grownBy(frame))));
        auto* scroll = dialog->findChild<QScrollArea*>("dialogScroll");
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(dialog.get()) || qobject_cast<QToolButton*>(button)) continue;
            const bool scrolled = scroll && scroll->widget()->isAncestorOf(button);
            QWidget* within = scrolled ? scroll->widget() : dialog.get();
            const QRect place(button->mapTo(within, QPoint(0, 0)), button->size());
            QVERIFY2(within->rect().contains(place), qPrintable(button->text()));
            if (qobject_cast<QDialogButtonBox*>(button->parentWidget()))
                QVERIFY2(!scrolled, qPrintable(button->text()));
        }
    }

    // "Imprimir para arquivo (PDF)" on a disk that refuses it: one message, the old PDF whole.
    void printingToAFileLeavesTheOldFileWholeWhenItCannotBeWritten_data() {
        QTest::addColumn<int>("step");  // -1: a full tmpfs
        QTest::addColumn<int>("error");
        QTest::newRow("a full tmpfs") << -1 << ENOSPC;
        QTest::newRow("a short write then ENOSPC") << int(write_faults::Step::LaterWrite) << ENOSPC;
        QTest::newRow("EIO at fsync") << int(write_faults::Step::Sync) << EIO;
    }

    void printingToAFileLeavesTheOldFileWholeWhenItCannotBeWritten() {
        QFETCH(int, step);
        QFETCH(int, error);
        std::optional<write_faults::FullDisk> disk;
        QTemporaryDir dir;
        QString folder = dir.path();
        if (step < 0) {
            disk.emplace();
            if (!disk->unavailable().empty()) QSKIP(disk->unavailable().c_str());
            folder = disk->folder();
        }
        const auto paint = [](QPagedPaintDevice& device) {
            QPainter painter(&device);
            painter.drawText(QPointF(100, 100), QString::fromUtf8("Relatório"));
            return true;
        };
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + "/sala.pdf");
        QVERIFY(ui::printsToFile(printer));
        QCOMPARE(ui::printToFile(printer, paint), std::nullopt);
        const QByteArray before = write_faults::contentOf(folder + "/sala.pdf");
        QVERIFY(before.startsWith("%PDF"));

        std::optional<write_faults::InjectedFault> fault;
        if (disk) {
            QVERIFY(disk->fill());
        } else {
            fault.emplace(write_faults::Step(step), error);
        }
        QCOMPARE(ui::printToFile(printer, paint), QString::fromUtf8("Não foi possível imprimir em “%1”: %2.")
                                                      .arg(folder + "/sala.pdf", studyfile::systemReason(error)));
        fault.reset();
        QCOMPARE(write_faults::contentOf(folder + "/sala.pdf"), before);
        QCOMPARE(write_faults::filesIn(folder), QStringList{"sala.pdf"});
        QCOMPARE(printer.outputFileName(), folder + "/sala.pdf");
    }

    void theOpenDialogStartsInTheFolderGiven() {
        QTemporaryDir dir;
        ui::MessageBoxDialogs dialogs;
        QString folder;
        const ModalScript script({[&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return false;
            folder = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        }});
        QCOMPARE(dialogs.openPath(nullptr, "Abrir estudo", dir.path(), "Estudos (*.assimetria)"), QString());
        QCOMPARE(folder, dir.path());
    }
};

UI_TEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
