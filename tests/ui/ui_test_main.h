// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window tests' main: the offscreen platform unless the environment names another, so a test
// run from a terminal opens no window; settings and the recovery file in folders of the run's own,
// so nothing the user keeps reaches a test and a test leaves nothing behind.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#define UI_TEST_MAIN(TestObject)                                                                    \
    int main(int argc, char* argv[]) {                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QTemporaryDir home;                                                                         \
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());                               \
        qputenv("XDG_STATE_HOME", home.filePath("state").toUtf8());                                 \
        QApplication app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                    \
        TestObject test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
