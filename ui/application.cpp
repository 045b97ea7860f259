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

// The windows are plain widgets; assistive technologies should see them as windows.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    static const QStringList windows{"ui::MainWindow", "ui::ViewFactorWindow", "ui::ReportWindow",
                                        "ui::ComfortWindow"};
    if (!object->isWidgetType() || !windows.contains(className)) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void setUpApplication(QApplication& application) {
    application.setApplicationName("assimetria-radiante");
    application.setApplicationVersion(kVersion);
    QGuiApplication::setDesktopFileName("org.assimetriaradiante.AssimetriaRadiante");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    QAccessible::installFactory(accessibleWindow);

    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace ui
