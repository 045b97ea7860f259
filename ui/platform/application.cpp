// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>

#include "language/language.h"
#include "version.h"

namespace ui {
namespace {

// The program's windows are plain widgets; assistive technologies should see them as windows.
// A scroll area gets the plain widget's interface too: Qt's own lists only the scroll bars that
// are visible, so its children shrink as a window hides while a screen reader still asks for the
// count it read before, and an index past the end reads outside the list. The plain interface
// lists every child widget whether shown or not and checks each index it is given.
QAccessibleInterface* accessibleWidget(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className.startsWith("ui::") && widget->isWindow()) return new QAccessibleWidget(widget, QAccessible::Window);
    // asked class by class up from the object's own, so a list or text view keeps its own interface
    if (className == QLatin1String("QScrollArea") || className == QLatin1String("QAbstractScrollArea")) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    return nullptr;
}

}  // namespace

void setUpApplication(QApplication& application) {
    application.setApplicationName("assimetria-radiante");
    application.setApplicationVersion(kVersion);
    QGuiApplication::setDesktopFileName("org.assimetriaradiante.assimetriaradiante");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    QAccessible::installFactory(accessibleWidget);

    language::installTranslators(application);
}

}  // namespace ui
