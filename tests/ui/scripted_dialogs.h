// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in for the message boxes: records every box shown and answers Yes/No questions from a
// script. A question with no answer left fails the running test (and is answered No); a box left
// unchecked when the study ends fails it too (see Study).

#include <deque>
#include <vector>

#include <QString>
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
    bool boxOpen() const override { return open; }

    // The boxes shown since the last call.
    std::vector<ShownBox> take() { return std::exchange(shown, {}); }
};

}  // namespace ui_testing

Q_DECLARE_METATYPE(ui_testing::ShownBox)
