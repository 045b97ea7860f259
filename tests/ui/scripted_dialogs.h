#pragma once
// Stands in for the message boxes: records every box shown and answers Yes/No questions from a
// script. A question with no answer left is recorded as unexpected and answered No.

#include <deque>
#include <vector>

#include <QString>

#include "dialogs.h"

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
    bool unexpectedQuestion = false;

    void information(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"information", title, text});
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"critical", title, text});
    }
    void plain(QWidget*, const QString& title, const QString& text) override { shown.push_back({"plain", title, text}); }
    bool askYesNo(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({"question", title, text});
        if (answers.empty()) {
            unexpectedQuestion = true;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The boxes shown since the last call.
    std::vector<ShownBox> take() { return std::exchange(shown, {}); }
};

}  // namespace ui_testing
