// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: inside the screen, and beside the main window rather than over its results.

#include <QTest>

#include "ui/platform/placement.h"
#include "ui_test_main.h"

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowKeepsRoomForAnotherBesideIt() {
        const QSize frame(518, 510);
        const struct {
            QRect available;
            QPoint wanted, expected;
        } cases[] = {
            {{0, 0, 1920, 1080}, {280, 105}, {280, 105}},  // room on both sides
            {{0, 0, 1024, 768}, {280, 105}, {0, 105}},     // room on the right once moved left
            {{0, 0, 960, 540}, {280, 105}, {0, 30}},       // no room beside it: at the left edge, inside
            {{0, 0, 1920, 1080}, {1800, 900}, {1402, 570}},
        };
        for (const auto& c : cases) QCOMPARE(ui::mainFramePosition(c.wanted, frame, c.available), c.expected);
    }

    void aSecondaryWindowOpensBesideTheMainOne() {
        const QRect mainFrame(0, 30, 518, 510);
        const QRect keepClear(0, 352, 518, 188);  // below the temperatures
        const QSize frame(481, 501);
        const struct {
            QRect available;
            QPoint expected;
        } cases[] = {
            {{0, 0, 1024, 768}, {522, 30}},  // on the right, clear of the main window
            {{0, 0, 960, 540}, {479, 0}},    // as far right and as high as the screen allows
        };
        for (const auto& c : cases) {
            const QPoint place = ui::secondaryFramePosition(mainFrame, keepClear, frame, c.available);
            QCOMPARE(place, c.expected);
            QVERIFY(c.available.contains(QRect(place, frame)));
        }
        // clear of another secondary window already there, when the screen has room for both
        const QRect front(QPoint(522, 30), frame);
        const QRect wide(0, 0, 1600, 1200);
        const QRect others[] = {front};
        const QPoint back = ui::secondaryFramePosition(mainFrame, keepClear, frame, wide, others);
        QVERIFY(!QRect(back, frame).intersects(front));
        QVERIFY(!QRect(back, frame).intersects(keepClear));

        // on the left when that is where the room is
        const QRect rightMain(500, 30, 518, 510);
        QCOMPARE(ui::secondaryFramePosition(rightMain, rightMain, frame, {0, 0, 1024, 768}), QPoint(15, 30));
    }
};

UI_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
