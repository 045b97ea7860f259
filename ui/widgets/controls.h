// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' controls, each created from its row: its text, place (in twips) and look. Each
// creation returns the typed control, which the window keeps; its name is the object name tests
// and assistive technologies find it by.

#include <initializer_list>
#include <limits>
#include <span>

#include <QColor>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

enum ControlStyle : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kRed = 1u << 1,
    kCentred = 1u << 2,
    kHighlightText = 1u << 3,  // the system highlight colour
    kDesktopText = 1u << 4,    // a colour standing for the system desktop colour
    kDisabled = 1u << 5,
    kAutoSize = 1u << 6,          // a label that sizes itself to its caption
    kWrap = 1u << 7 | kAutoSize,  // a label that keeps its width and grows in height to wrap
};

struct Place {
    int left, top, width, height;  // twips

    constexpr bool operator==(const Place&) const = default;
};

// A row's texts are marked QT_TRANSLATE_NOOP("Controls", …) where the window writes them, and shown
// in the interface's language; a text box's own text is the user's and stays as written.
struct ControlSpec {
    const char* name;
    const char* text = "";
    Place place;
    unsigned style = kPlain;
    const char* toolTip = nullptr;
    const char* accessibleName = nullptr;         // what a screen reader calls it
    const char* accessibleDescription = nullptr;  // for labels whose name is their value
};

QLabel* createLabel(QWidget* parent, const ControlSpec& row);
// A text marked for the "Controls" context, in the interface's language.
QString controlText(const char* text);
// Every box a study file fills takes its text whole, as the batch reads the file; a box cut at
// Qt's default 32767 characters would compute another number from the same file.
inline constexpr int kTextBoxMaxLength = std::numeric_limits<int>::max();
QLineEdit* createTextBox(QWidget* parent, const ControlSpec& row);  // takes any text
// A box's text is always Unicode: a lone surrogate (which an assistive technology or a paste can
// put there) is shown and kept as U+FFFD, since a study file cannot hold one and the box would
// otherwise show what the saved study no longer says.
void keepWellFormed(QLineEdit* box);
QPushButton* createButton(QWidget* parent, const ControlSpec& row);  // neither default nor auto-default
QGroupBox* createFrame(QWidget* parent, const ControlSpec& row);     // a captioned group
QListWidget* createList(QWidget* parent, const ControlSpec& row);

// Sets the Tab order of `controls`, in that order.
void chainTabOrder(std::span<QWidget* const> controls);
inline void chainTabOrder(std::initializer_list<QWidget*> controls) {
    chainTabOrder({controls.begin(), controls.size()});
}

// The ink of a text the user should look at again: a box not read whole, a missing computation.
// Dark enough to read on the window, and not the red of the partial factors.
inline QColor warningInk() { return {0xB3, 0x4D, 0x00}; }

// Gives an auto or wrapping label the size its caption needs, keeping its top left corner.
void fitLabel(QWidget* label);

}  // namespace ui
