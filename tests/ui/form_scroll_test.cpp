// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose fixed form does not fit its screen scrolls it, at its size, below its menu bar.

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "ui/platform/form_scroll.h"
#include "ui_test_main.h"

namespace {

// A form of fixed size with controls at fixed places, as the windows build theirs.
struct Form {
    // Declared before the controls because their initializers take its address as parent. As their
    // parent it also deletes them, so the raw pointers need no cleanup.
    QWidget window;
    // Stays null without a menu, so the tests touch it only when withMenu is true.
    QMenuBar* bar = nullptr;
    QLineEdit* first = new QLineEdit(&window);
    QPushButton* last = new QPushButton("Fechar", &window);

    // A menu bar shifts the controls down by its 20 pixels and makes the window as much taller:
    // 600 x 620 instead of 600 x 600.
    explicit Form(bool withMenu) {
        const int top = withMenu ? 20 : 0;
        if (withMenu) {
            bar = new QMenuBar(&window);
            bar->setGeometry(0, 0, 600, top);
        }
        first->setGeometry(10, top + 10, 100, 20);
        last->setGeometry(480, top + 560, 100, 30);
        QWidget::setTabOrder(first, last);
        window.setFixedSize(600, top + 600);
    }
};

}  // namespace

// The room is handed to scrollFormWithin as a size, so whether a form fits does not depend on the
// screen the tests run on.
class FormScrollTest : public QObject {
    Q_OBJECT

private slots:
    void aFormLargerThanItsRoomScrolls_data() {
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << false << QSize(800, 700) << false;
        // 620 is the 20 of the bar plus the 600 of the form; a room of just the window's size
        // needs no scrolling.
        QTest::newRow("fits exactly") << true << QSize(600, 620) << false;
        QTest::newRow("too low") << false << QSize(800, 400) << true;
        QTest::newRow("too narrow, with a menu bar") << true << QSize(300, 700) << true;
        QTest::newRow("too small both ways, with a menu bar") << true << QSize(320, 240) << true;
    }
    void aFormLargerThanItsRoomScrolls() {
        QFETCH(bool, withMenu);
        QFETCH(QSize, room);
        QFETCH(bool, scrolls);
        Form form(withMenu);
        // Size and place are noted before the call, which may shrink the window and give the
        // button another parent.
        const QSize full = form.window.size();
        const QRect lastPlace = form.last->geometry();
        ui::scrollFormWithin(&form.window, room);
        auto* scroll = form.window.findChild<QScrollArea*>();
        QCOMPARE(scroll != nullptr, scrolls);
        QVERIFY(form.window.width() <= room.width() && form.window.height() <= room.height());
        QCOMPARE(form.window.minimumSize(), form.window.maximumSize());  // still of a fixed size
        if (!scrolls) {
            QCOMPARE(form.window.size(), full);
            return;
        }
        const int top = withMenu ? 20 : 0;
        QVERIFY(scroll->widget()->isAncestorOf(form.last));
        // The scrolled widget keeps the form's full size less the bar: 600 x 620 becomes 600 x
        // 600.
        QCOMPARE(scroll->widget()->size(), full - QSize(0, top));
        // Geometry is relative to the parent. With a bar the button stood at y 580 in the window
        // and stands at 560 in the scrolled widget.
        QCOMPARE(form.last->geometry(), lastPlace.translated(0, -top));  // its place in the form
        // Moving the controls into another parent must not change the Tab order.
        QCOMPARE(form.first->nextInFocusChain(), form.last);
        if (withMenu) {
            QCOMPARE(form.bar->parentWidget(), &form.window);
            // bottom() is top + height - 1, here 19, so the scroll area starts at 20, right under
            // the bar.
            QCOMPARE(scroll->geometry().top(), form.bar->geometry().bottom() + 1);
        }

        // shown again where there is room, the whole form shows
        ui::scrollFormWithin(&form.window, full + QSize(50, 50));
        QCOMPARE(form.window.size(), full);
    }

    void theFocusedControlScrollsIntoView() {
        Form form(true);
        ui::scrollFormWithin(&form.window, QSize(320, 240));
        form.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        auto* scroll = form.window.findChild<QScrollArea*>();
        // True only if the whole control lies in the viewport; one cut by an edge counts as not
        // seen.
        const auto seen = [scroll](QWidget* control) {
            const QRect place(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            return scroll->viewport()->rect().contains(place);
        };
        form.first->setFocus();
        QVERIFY(seen(form.first));
        // The button has to start out of sight, or seeing it after Tab would show nothing.
        QVERIFY(!seen(form.last));
        QTest::keyClick(form.first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.last);
        QVERIFY(seen(form.last));
        // QScrollArea follows Tab moves by itself, but a direct setFocus does not take that path,
        // so it is tried apart.
        form.first->setFocus();  // not only by Tab
        QVERIFY(seen(form.first));
    }

    // The window is twice the room each way and still keeps its size: the layout alone decides
    // that it is left as it is.
    void aWindowWithALayoutIsLeftAsItIs() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton("Fechar"));
        window.setFixedSize(600, 600);
        ui::scrollFormWithin(&window, QSize(300, 300));
        QCOMPARE(window.size(), QSize(600, 600));
        QVERIFY(!window.findChild<QScrollArea*>());
    }
};

UI_TEST_MAIN(FormScrollTest)
#include "form_scroll_test.moc"
