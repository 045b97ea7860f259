// SPDX-License-Identifier: GPL-3.0-or-later
// The note on a temperature box read leniently: what was read, and why not the whole text.

#include <QTest>

#include "ui/text/lenient_note.h"

// Gives texts to ui::lenientNote and compares the note that comes back with the one expected. Each
// row is a text with its note, and the test runs once per row without a window.
class LenientNoteTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatWasRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");  // empty: read whole, no note
        QTest::newRow("decimal comma") << "22,5"
                                       << QString::fromUtf8(
                                              "Lido como 22 °C: neste campo o separador decimal é o ponto (22.5)");
        QTest::newRow("no digit") << "abc"
                                  << QString::fromUtf8(
                                         "Lido como 0 °C: o texto a partir de “abc” não faz parte do "
                                         "número");
        // The number ends before “abc”, so “-1e999” is what gets read.
        QTest::newRow("too large, negative")
            << "-1e999abc"
            << QString::fromUtf8(
                   "Lido como menos infinito, um número grande demais: o texto a partir de “abc” não "
                   "faz parte do número");
        // The quoted rest begins at “x”: the space before it is left out.
        QTest::newRow("too large") << "1e999 x"
                                   << QString::fromUtf8(
                                          "Lido como infinito, um número grande demais: o texto a "
                                          "partir de “x” não faz parte do número");
        // Overflow alone earns no note; some text must be left unread.
        QTest::newRow("too large, read whole") << "1e999" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void saysWhatWasRead() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        // A missing note becomes an empty string, to match the rows without one.
        QCOMPARE(ui::lenientNote(text, core::NumberLocale{",", "."}).value_or(QString()), note);
    }
};

QTEST_APPLESS_MAIN(LenientNoteTest)
#include "lenient_note_test.moc"
