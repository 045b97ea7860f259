// SPDX-License-Identifier: GPL-3.0-or-later
// What an assistive technology reads of the program's widgets, whatever state they are in.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "ui/platform/application.h"
#include "ui_test_main.h"

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(*qApp); }

    // A screen reader reads a count of children, then each child by index; the window may hide in
    // between, hiding the scroll bars with it.
    void scrollAreaKeepsItsChildrenWhileHiding() {
        QWidget window;
        auto* scroll = new QScrollArea;
        auto* content = new QLabel("content");
        content->setFixedSize(800, 800);
        scroll->setWidget(content);
        (new QVBoxLayout(&window))->addWidget(scroll);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(scroll->verticalScrollBar()->isVisible() && scroll->horizontalScrollBar()->isVisible());

        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(scroll);
        QVERIFY(area);
        const int shownCount = area->childCount();
        QVERIFY(shownCount >= 3);  // the viewport and both scroll bars
        window.hide();
        QCOMPARE(area->childCount(), shownCount);
        for (int i = 0; i < shownCount; ++i) {
            QAccessibleInterface* child = area->child(i);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->parent(), area);
        }
        QVERIFY(!area->child(shownCount));
        QVERIFY(!area->child(-1));
    }

    // Only the plain scroll area is read as a plain widget; a list keeps its items.
    void listKeepsItsOwnInterface() {
        QListWidget list;
        list.addItems({"a", "b"});
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::List);
        QCOMPARE(read->childCount(), 2);
    }
};

UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
