// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

#include "version.h"

namespace ui {
namespace {

// The program's windows are plain widgets; assistive technologies should see them as windows.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    // Returning nullptr leaves the object to Qt's other factories. Only top-level widgets of this
    // program's namespace are claimed, so its embedded widgets keep their usual roles.
    if (!object->isWidgetType() || !className.startsWith("ui::")) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void setUpApplication(QApplication& application) {
    application.setApplicationName("assimetria-radiante");
    application.setApplicationVersion(kVersion);
    QGuiApplication::setDesktopFileName("org.assimetriaradiante.assimetriaradiante");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QFont font(kFontFamily);
    // A size in pixels does not change with the screen's DPI, as one in points would.
    font.setPixelSize(kFontPixelSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    QAccessible::installFactory(accessibleWindow);

    // installTranslator() does not take ownership, so the application is made the parent. If
    // loading fails, Qt's own texts stay untranslated and the program goes on.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace ui
