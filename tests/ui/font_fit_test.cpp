// SPDX-License-Identifier: GPL-3.0-or-later
// Every fixed-size caption fits its control in the application font, in both languages, with the
// longest values the program shows in them. Run at scale 1 and 2.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <span>

#include "language/language.h"
#include "study_fixture.h"
#include "ui/platform/application.h"
#include "ui_test_main.h"

using namespace ui_testing;
using ui::WindowName;

namespace {

// Room the style needs around a caption: a button's bevel, a text box's frame.
constexpr int kButtonPadding = 8;

// Returns one entry for each problem found, so an empty list means that everything fits. Each
// control is measured with its own font, not the application's.
QStringList clippedIn(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        // A label without this property yields false and is treated as fixed in size.
        const bool autoSized = label->property("autoSize").toBool();
        const QRect needed = metrics.boundingRect(
            label->rect(), static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            label->text());
        // A fixed label is measured as a single line, even if it wraps; text exactly as wide as
        // the label still fits.
        if (!autoSized &&
            (metrics.horizontalAdvance(label->text()) > label->width() || metrics.height() > label->height())) {
            clipped << label->objectName() + ": " + label->text();
        }
        // A label that sizes itself is measured with its wrapping and alignment, so several lines
        // are allowed if the height holds them.
        if (autoSized && (needed.width() > label->width() || needed.height() > label->height())) {
            clipped << label->objectName() + " (auto): " + label->text();
        }
        // right() is x + width - 1. In a parent 150 wide, a label at x 100 and 50 wide ends at 149
        // and passes; at 51 wide it ends at 150 and is reported.
        if (label->geometry().right() >= label->parentWidget()->width())
            clipped << label->objectName() + " leaves its window";
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        // The padding counts on both sides in width but once in height: a caption 60 wide and 16
        // high needs a button of at least 76 by 24.
        if (metrics.horizontalAdvance(button->text()) + 2 * kButtonPadding > button->width() ||
            metrics.height() + kButtonPadding > button->height()) {
            clipped << button->objectName() + ": " + button->text();
        }
    }
    // Only the height is checked here, not the width of the text typed.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // the text line inside the frame; the style's extra inner margin is cosmetic
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        if (QFontMetrics(box->font()).height() + 2 * frame > box->height())
            clipped << box->objectName() + " is too short";
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (QFontMetrics(frame->font()).horizontalAdvance(frame->title()) > frame->width())
            clipped << frame->objectName();
    }
    return clipped;
}

// Writes the captions straight into the labels, so extreme values can be measured without finding
// a room that produces them.
void setCaptions(Study& study, WindowName name, std::span<const char* const> labels, const QString& text) {
    for (const char* label : labels) study.control<QLabel>(name, label)->setText(text);
}

}  // namespace

class FontFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(*qApp); }

    void theApplicationFontIsInstalled() {
        // QFontInfo reports the font actually in use, while QFont would repeat the family asked
        // for even if it were missing and another had taken its place.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString(ui::kFontFamily));
    }

    void designCaptionsFit_data() {
        QTest::addColumn<WindowName>("name");
        QTest::addColumn<language::Language>("language");
        // Two languages by four windows give eight rows.
        for (const auto language : {language::Language::PortugueseBrazil, language::Language::English}) {
            const char* code = language::code(language);
            QTest::addRow("main %s", code) << WindowName::Main << language;
            QTest::addRow("front factors %s", code) << WindowName::FrontFactors << language;
            QTest::addRow("back factors %s", code) << WindowName::BackFactors << language;
            QTest::addRow("report %s", code) << WindowName::Report << language;
        }
    }

    void designCaptionsFit() {
        QFETCH(WindowName, name);
        QFETCH(language::Language, language);
        QVERIFY(language::choose(language));
        language::installTranslators(*qApp);
        // Restores Portuguese even when a check returns early, so later tests do not inherit
        // English. Being declared before the Study, it runs after the Study is destroyed, so no
        // window is alive during the switch.
        const auto portuguese = qScopeGuard([] {
            (void)language::choose(language::Language::PortugueseBrazil);
            language::installTranslators(*qApp);
        });
        Study study;
        study.computeCubeRoom();
        // Opens the report window, which one of the rows measures.
        study.click(WindowName::Main, main_window::kReport);
        QWidget* window = study.window(name);
        QVERIFY2(clippedIn(window).isEmpty(), qPrintable(clippedIn(window).join("; ")));
    }

    void longestShownValuesFit() {
        Study study;
        study.computeCubeRoom();
        const char* const results[] = {main_window::kFrontResult, main_window::kBackResult, main_window::kAsymmetry};
        // Absolute zero in degrees Celsius, the lowest temperature possible, with sign and two
        // decimals: seven characters.
        setCaptions(study, WindowName::Main, results, "-273,15");
        QVERIFY2(clippedIn(study.window(WindowName::Main)).isEmpty(),
                 qPrintable(clippedIn(study.window(WindowName::Main)).join("; ")));
        // Both faces' windows use the same object names for these labels, so one list serves for
        // both.
        for (WindowName name : {WindowName::FrontFactors, WindowName::BackFactors}) {
            setCaptions(study, name, factors_window::kPartials,
                        "0,2500");  // no partial factor of a real room exceeds a quarter
            study.control<QLabel>(name, factors_window::kTotal)->setText("Total = 1");  // any real room closes to 1
            QVERIFY2(clippedIn(study.window(name)).isEmpty(), qPrintable(clippedIn(study.window(name)).join("; ")));
        }
    }
};

UI_TEST_MAIN(FontFitTest)
#include "font_fit_test.moc"
