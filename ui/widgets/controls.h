// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' layouts as tables: each control with its kind, text, place (in twips) and look.
// `buildControls` creates them in table order, named after the table, so tests and assistive
// technologies find them by name; each window then binds them once into typed handles.

#include <span>

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

namespace ui {

enum class ControlKind {
    Label,      // fixed size
    AutoLabel,  // sizes itself to its caption
    WrapLabel,  // keeps its width, grows in height to wrap its caption
    TextBox,
    Button,
    Frame,  // a captioned group; later rows name it as their parent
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

    constexpr bool operator==(const Place&) const = default;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* text = "";
    Place place;
    unsigned style = kPlain;
    const char* parent = nullptr;  // a Frame row's name, or the client area
    const char* toolTip = nullptr;
    const char* accessibleName = nullptr;         // what a screen reader calls it
    const char* accessibleDescription = nullptr;  // for labels whose name is their value
};

// What a table built, by name. Read once, while a window binds its handles.
class BuiltControls {
public:
    explicit BuiltControls(QHash<QString, QWidget*> byName) : byName_(std::move(byName)) {}

    // The control of that name and type; a table that lacks it is a programming error.
    template <class T = QWidget>
    T* get(const char* name) const {
        T* control = qobject_cast<T*>(byName_.value(QString::fromUtf8(name)));
        if (!control) missing(name);
        return control;
    }

private:
    [[noreturn]] static void missing(const char* name);

    QHash<QString, QWidget*> byName_;
};

// Creates the controls of `rows` in `window`.
BuiltControls buildControls(QWidget* window, std::span<const ControlSpec> rows);

// Sets the Tab order of the named controls, in that order.
void chainTabOrder(const BuiltControls& controls, std::span<const char* const> names);

// The ink of a text the user should look at again: a box not read whole, a missing computation.
// Dark enough to read on the window, and not the red of the partial factors.
inline QColor warningInk() { return {0xB3, 0x4D, 0x00}; }

// Gives an auto or wrapping label the size its caption needs, keeping its top left corner.
void fitLabel(QWidget* label);

}  // namespace ui
