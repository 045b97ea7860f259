// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: inside the screen, and beside the main window rather than over its results.

#include <QTest>

#include "ui/platform/placement.h"
#include "ui_test_main.h"

namespace {

// Checks the arithmetic that places window frames, on plain rectangles with no window opened.
// mainFramePosition moves the wanted corner so that the frame fits the screen and, where possible,
// leaves room for a second one; secondaryFramePosition then looks for that room around the main
// frame. The expected points imply a gap of 4 pixels between neighbours: 518 + 4 = 522.
const QRect kMainFrame(0, 30, 518, 510);
// The lower part of kMainFrame: 352 + 188 = 540, the same bottom edge as 30 + 510. Change one and
// the other must follow.
const QRect kKeepClear(0, 352, 518, 188);  // below the temperatures
const QSize kSecondaryFrame(481, 501);

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowKeepsRoomForAnotherBesideIt_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("expected");
        // At x = 280 a second frame would end at 280 + 518 + 4 + 481 = 1283, within 1920, so the
        // wanted place stands. On a width of 1024 it fits only from x = 0, ending at 1003; on 960
        // not even then.
        QTest::newRow("room on both sides") << QRect(0, 0, 1920, 1080) << QPoint(280, 105) << QPoint(280, 105);
        QTest::newRow("room on the right once moved left")
            << QRect(0, 0, 1024, 768) << QPoint(280, 105) << QPoint(0, 105);
        QTest::newRow("no room beside it: at the left edge, inside")
            << QRect(0, 0, 960, 540) << QPoint(280, 105) << QPoint(0, 30);
        // Clamped to the screen: 1920 - 518 = 1402 and 1080 - 510 = 570.
        QTest::newRow("wanted beyond the bottom right")
            << QRect(0, 0, 1920, 1080) << QPoint(1800, 900) << QPoint(1402, 570);
    }

    void theMainWindowKeepsRoomForAnotherBesideIt() {
        QFETCH(QRect, available);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, expected);
        QCOMPARE(ui::mainFramePosition(wanted, QSize(518, 510), available), expected);
    }

    void aSecondaryWindowOpensBesideTheMainOne_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the right, clear of the main window") << QRect(0, 0, 1024, 768) << QPoint(522, 30);
        // Beside the main frame it would end at 1003, past 960, so it goes to 960 - 481 = 479 and
        // to the top, overlapping the main frame by 39 pixels.
        QTest::newRow("as far right and as high as the screen allows") << QRect(0, 0, 960, 540) << QPoint(479, 0);
    }

    void aSecondaryWindowOpensBesideTheMainOne() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        const QPoint place = ui::secondaryFramePosition(kMainFrame, kKeepClear, kSecondaryFrame, available);
        QCOMPARE(place, expected);
        QVERIFY(available.contains(QRect(place, kSecondaryFrame)));
    }

    void aSecondaryWindowKeepsClearOfTheOthersAndGoesWhereTheRoomIs() {
        // clear of another secondary window already there, when the screen has room for both
        const QRect front(QPoint(522, 30), kSecondaryFrame);
        const QRect wide(0, 0, 1600, 1200);
        const QRect others[] = {front};
        const QPoint back = ui::secondaryFramePosition(kMainFrame, kKeepClear, kSecondaryFrame, wide, others);
        // The exact place is left open; only the overlaps are ruled out.
        QVERIFY(!QRect(back, kSecondaryFrame).intersects(front));
        QVERIFY(!QRect(back, kSecondaryFrame).intersects(kKeepClear));

        // on the left when that is where the room is
        const QRect rightMain(500, 30, 518, 510);
        // The right side has 1024 - 1018 = 6 pixels left, so the frame goes left: 500 - 4 - 481 =
        // 15.
        QCOMPARE(ui::secondaryFramePosition(rightMain, rightMain, kSecondaryFrame, {0, 0, 1024, 768}), QPoint(15, 30));
    }
};

UI_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
