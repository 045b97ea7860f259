// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in for the message boxes: records every box shown and answers Yes/No questions from a
// script. A question with no answer left fails the running test (and is answered No); a box left
// unchecked when the study ends fails it too (see Study).

#include <deque>
#include <vector>

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

#include "ui/platform/dialogs.h"

namespace ui_testing {

struct ShownBox {
    QString kind;  // "information", "critical", "plain" or "question"
    QString title;
    QString text;

    bool operator==(const ShownBox&) const = default;
};

class ScriptedDialogs final : public ui::Dialogs {
public:
    std::vector<ShownBox> shown;
    std::deque<bool> answers;
    bool open = false;  // stands for a box running its loop

    void information(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"information", title, text});
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"critical", title, text});
    }
    void plain(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"plain", title, text});
    }
    bool askYesNo(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"question", title, text});
        if (answers.empty()) {
            QTest::qFail(qPrintable("a question no answer was scripted for: " + text), __FILE__, __LINE__);
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    ui::SaveChangesAnswer askSaveChanges(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"save changes", title, text});
        if (saveChangesAnswers.empty()) {
            QTest::qFail(qPrintable("a question no answer was scripted for: " + text), __FILE__, __LINE__);
            return ui::SaveChangesAnswer::Cancel;
        }
        const ui::SaveChangesAnswer answer = saveChangesAnswers.front();
        saveChangesAnswers.pop_front();
        return answer;
    }
    QString openPath(QWidget*, const QString& title, const QString& folder, const QString&) override {
        openFolders.push_back(folder);
        return chosenPath(title);
    }
    // As Qt's dialog does, a name without a suffix gets the default one before it is returned.
    QString savePath(QWidget*, const QString& title, const QString& suggested, const QString&,
                     const QString& suffix) override {
        suggestedPaths.push_back(suggested);
        QString path = chosenPath(title);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += '.' + suffix;
        return path;
    }
    void print(QWidget*, const ui::PagePainter&) override { shown.push_back({"print", {}, {}}); }
    void printPreview(QWidget*, const ui::PagePainter&) override { shown.push_back({"print preview", {}, {}}); }
    bool boxOpen() const override { return open; }

    std::deque<ui::SaveChangesAnswer> saveChangesAnswers;
    std::deque<QString> paths;   // what the file dialogs choose, in turn; empty for a cancel
    QStringList openFolders;     // where each open dialog started
    QStringList suggestedPaths;  // what each save dialog suggested

    QString chosenPath(const QString& title) {
        shown.push_back({"file", title, {}});
        if (paths.empty()) {
            QTest::qFail(qPrintable("a file dialog no path was scripted for: " + title), __FILE__, __LINE__);
            return {};
        }
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }

    // The boxes shown since the last call.
    std::vector<ShownBox> take() { return std::exchange(shown, {}); }
};

}  // namespace ui_testing

Q_DECLARE_METATYPE(ui_testing::ShownBox)
