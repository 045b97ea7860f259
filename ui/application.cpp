#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace ui {

void setUpApplication(QApplication& application) {
    application.setApplicationName("assimetria-radiante");
    application.setApplicationVersion("1.0");
    QGuiApplication::setDesktopFileName("assimetria-radiante");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace ui
