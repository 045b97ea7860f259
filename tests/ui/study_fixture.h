// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole program in one object, without the event loop: scripted message boxes, the study with
// its model and windows, and helpers that act on the real widgets as a user would. A box shown
// and never checked with `dialogs().take()` fails the test when the study ends.

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "control_names.h"
#include "core/factor_store.h"
#include "scripted_dialogs.h"
#include "ui/files/study_files.h"
#include "ui/study.h"

namespace ui_testing {

inline const core::NumberLocale kCommaLocale{",", "."};
inline const core::NumberLocale kPointLocale{".", ","};

// The worked study: the front window's d1..d5, then the back window's own d5.
inline const QStringList kWorkedFront{"1,6", "1", "3", "1,1", "2"};
inline const QString kWorkedBackFacing = "2,5";

// How the program starts: the study named on its command line, the answers to the questions of
// the start, and where a recovered study that does not open here goes.
struct StartWith {
    QString path = {};
    std::deque<bool> answers = {};
    std::function<bool(const QString& recoveryPath)> openElsewhere = {};
};

class Study {
public:
    explicit Study(core::NumberLocale locale = kCommaLocale, StartWith with = {})
        : locale_(std::move(locale)), study_(dialogs_, [this] { return locale_; }) {
        dialogs_.answers = std::move(with.answers);
        if (!with.openElsewhere) {
            with.openElsewhere = [](const QString& path) {
                QTest::qFail(qPrintable("a recovery opened in another program: " + path), __FILE__, __LINE__);
                return false;
            };
        }
        study_.files().setOpenElsewhere(std::move(with.openElsewhere));
        study_.start(with.path);
    }
    ~Study() {
        if (!dialogs_.shown.empty()) {
            QTest::qFail(qPrintable("a box the test did not check: " + dialogs_.shown.front().text), __FILE__,
                         __LINE__);
        }
    }
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    const core::FactorStore& store() const { return study_.model().results().store; }
    ui::Study& study() { return study_; }
    ScriptedDialogs& dialogs() { return dialogs_; }
    bool isPresent(ui::WindowName name) const { return study_.isPresent(name); }
    void setLocale(core::NumberLocale locale) { locale_ = std::move(locale); }

    QWidget* window(ui::WindowName name) { return study_.window(name); }

    template <class T = QWidget>
    T* control(ui::WindowName name, const char* control) {
        T* found = window(name)->findChild<T*>(QString::fromUtf8(control));
        if (!found) qFatal("no control %s", control);
        return found;
    }

    void type(ui::WindowName name, const char* box, const QString& text) {
        QLineEdit* edit = control<QLineEdit>(name, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void click(ui::WindowName name, const char* button) {
        QTest::mouseClick(control<QPushButton>(name, button), Qt::LeftButton);
    }

    QString caption(ui::WindowName name, const char* label) { return control<QLabel>(name, label)->text(); }

    // The six temperatures of the main window, in the order back, ceiling, right, left, front, floor.
    void typeTemperatures(const QString& back, const QString& ceiling, const QString& right, const QString& left,
                          const QString& front, const QString& floor) {
        const std::pair<const char*, const QString&> boxes[] = {
            {main_window::kBackWall, back}, {main_window::kCeiling, ceiling}, {main_window::kRightWall, right},
            {main_window::kLeftWall, left}, {main_window::kFrontWall, front}, {main_window::kFloor, floor}};
        for (const auto& [box, text] : boxes) type(ui::WindowName::Main, box, text);
    }

    // Types d1..d5 (empty entries are left alone) and presses "Calcular" in that window.
    void computeFactors(ui::WindowName name, const QStringList& distances) {
        for (int i = 0; i < distances.size(); ++i) {
            if (!distances[i].isNull()) type(name, factors_window::kDistances[i], distances[i]);
        }
        click(name, factors_window::kCalculate);
    }

    // A room in both windows, as the user would enter it: the front's five distances, then the
    // back's own d5.
    void computeRoom(const QStringList& front, const QString& backFacing) {
        click(ui::WindowName::Main, main_window::kViewFactors);
        computeFactors(ui::WindowName::FrontFactors, front);
        click(ui::WindowName::FrontFactors, factors_window::kOtherFace);
        computeFactors(ui::WindowName::BackFactors, {QString(), QString(), QString(), QString(), backFacing});
    }
    void computeCubeRoom() { computeRoom({"1", "1", "1", "1", "1"}, "1"); }
    void computeWorkedRoom() { computeRoom(kWorkedFront, kWorkedBackFacing); }

private:
    core::NumberLocale locale_;
    ScriptedDialogs dialogs_;
    ui::Study study_;
};

}  // namespace ui_testing
