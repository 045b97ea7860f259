#pragma once
// The windows' layouts as tables: each control with its kind, text, place (in twips) and look.
// `buildControls` creates them in table order, named after the table, so tests and assistive
// technologies find them by name.

#include <span>

#include <QHash>
#include <QString>

class QWidget;

namespace ui {

enum class ControlKind {
    Label,      // fixed size
    AutoLabel,  // sizes itself to its caption
    WrapLabel,  // keeps its width, grows in height to wrap its caption
    TextBox,
    Button,
    Frame,      // a captioned group; later rows name it as their parent
    List,
};

enum ControlStyle : unsigned {
    kPlain = 0,
    kBold = 1u << 0,
    kRed = 1u << 1,
    kCentred = 1u << 2,
    kHighlightText = 1u << 3,  // the system highlight colour
    kDesktopText = 1u << 4,    // a colour standing for the system desktop colour
    kDisabled = 1u << 5,
};

struct Place {
    int left, top, width, height;  // twips
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* text;
    Place place;
    unsigned style = kPlain;
    const char* parent = nullptr;  // a Frame row's name, or the client area
    const char* toolTip = nullptr;
    const char* accessibleName = nullptr;         // what a screen reader calls it
    const char* accessibleDescription = nullptr;  // for labels whose name is their value
};

// Creates the controls of `rows` in `window`; returns them by name.
QHash<QString, QWidget*> buildControls(QWidget* window, std::span<const ControlSpec> rows);

// Gives an auto or wrapping label the size its caption needs, keeping its top left corner.
void fitLabel(QWidget* label);

}  // namespace ui
