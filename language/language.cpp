// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "language/user_settings.h"

namespace language {
namespace {

// Keeps one process-wide language choice and the two translators that serve it. A call to choose
// takes the translators off the application and loads the new translation, but installs nothing,
// so installTranslators has to follow it before Qt's own lookups see the change. Texts asked for
// through translated read the shared state directly and need no installation. The saved setting is
// separate: reading or writing it leaves the current choice as it is.
constexpr const char* kSettingsKey = "idioma";

struct State {
    Language language = Language::PortugueseBrazil;
    QTranslator program;  // empty for Portuguese
    QTranslator qt;       // Qt's own texts in Portuguese
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

std::optional<Language> fromCode(std::string_view code) {
    if (code == "pt_BR") return Language::PortugueseBrazil;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* code(Language language) { return language == Language::English ? "en" : "pt_BR"; }

bool choose(Language language) {
    State& s = state();
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&s.program);
        QCoreApplication::removeTranslator(&s.qt);
    }
    // an empty translator answers nothing, so every text stays the source's
    (void)s.program.load(QString());
    // Portuguese is set before the English load is tried, so a failed load returns false with the
    // state already consistent.
    s.language = Language::PortugueseBrazil;
    if (language == Language::PortugueseBrazil) return true;
    if (!s.program.load(":/i18n/assimetria-radiante_en.qm")) return false;
    s.language = language;
    return true;
}

Language chosen() { return state().language; }

void installTranslators(QCoreApplication& application) {
    (void)application;
    State& s = state();
    if (s.language == Language::English) {
        QCoreApplication::installTranslator(&s.program);
        return;
    }
    // Qt's texts are loaded once and kept across language changes. If the load fails, the
    // translator stays empty, is not installed, and the next call tries again.
    if (s.qt.isEmpty()) (void)s.qt.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!s.qt.isEmpty()) QCoreApplication::installTranslator(&s.qt);
}

QString translated(const char* context, const char* source) {
    const State& s = state();
    if (s.language == Language::PortugueseBrazil) return QString::fromUtf8(source);
    const QString text = s.program.translate(context, source);
    // A text with no translation comes back empty from the translator and is shown as the source
    // wrote it.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

std::string translatedUtf8(const char* context, const char* source) {
    return translated(context, source).toStdString();
}

Language savedLanguage(const QString& settingsFile) {
    const QString value = userSettings(settingsFile)->value(kSettingsKey).toString();
    return fromCode(value.toStdString()).value_or(Language::PortugueseBrazil);
}

void saveLanguage(Language language, const QString& settingsFile) {
    const auto settings = userSettings(settingsFile);
    settings->setValue(kSettingsKey, QString::fromLatin1(code(language)));
    settings->sync();
}

}  // namespace language
