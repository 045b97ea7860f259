// SPDX-License-Identifier: GPL-3.0-or-later
// The real file dialogs: a name typed without its extension is the file with it, so replacing an
// existing file asks first; the open dialog starts in the folder it was given.

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/platform/dialogs.h"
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
