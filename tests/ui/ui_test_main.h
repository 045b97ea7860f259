// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window tests' main: the offscreen platform unless the environment names another, so a test
// run from a terminal opens no window.

#include <QApplication>
#include <QTest>

#define UI_TEST_MAIN(TestObject)                                                                    \
    int main(int argc, char* argv[]) {                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                    \
        TestObject test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
