// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/command_line.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include <QString>

#include "batch/batch.h"
#include "batch/visible_text.h"
#include "language/language.h"
#include "study/number_notation.h"
#include "version.h"

namespace ui {
namespace {

// Turns the arguments of main into either output with an exit status or a study for the windows.
// answerCommandLine drives two passes over the same arguments: chooseLanguage, then parse, which
// fills a Parsed whose non-empty error outweighs its other fields. The order matters, because
// parse translates its messages while building them. File runs go to the batch functions, and
// finish writes the collected text; usage errors go straight to standard error.
constexpr const char* kHelp =
    QT_TRANSLATE_NOOP("CommandLine",
                      "Uso: assimetria-radiante [ARQUIVO]\n"
                      "     assimetria-radiante --relatorio ARQUIVO\n"
                      "     assimetria-radiante --csv ARQUIVO...\n"
                      "     assimetria-radiante [--help | --version]\n"
                      "     (cada forma aceita --idioma pt_BR|en antes dos seus arquivos)\n"
                      "\n"
                      "Calcula os fatores de forma de um pequeno elemento plano vertical numa sala\n"
                      "retangular, a temperatura radiante plana de cada face e a assimetria entre elas.\n"
                      "Sem argumentos abre as janelas do programa; com um ARQUIVO de estudo\n"
                      "(.assimetria), abre-o nelas.\n"
                      "\n"
                      "  -h, --help                mostra esta ajuda e termina\n"
                      "      --version             mostra a versão e termina\n"
                      "      --relatorio ARQUIVO   mostra as 30 linhas do relatório, sem tela\n"
                      "      --csv ARQUIVO...      mostra uma linha CSV por estudo, sem tela\n"
                      "      --idioma IDIOMA       pt_BR ou en: o idioma desta execução (senão, o escolhido\n"
                      "                            em Exibir › Idioma; de início, pt_BR)\n"
                      "\n"
                      "Status de saída: 0 sucesso; 1 sem tela, ou um arquivo não pôde ser lido;\n"
                      "2 erro de uso; 3 um arquivo foi lido, mas um passo do estudo falhou.\n"
                      "\n"
                      "Mais em: man assimetria-radiante\n");

// Windows doubles as "no request option seen yet": setRequest and parse both test for it.
enum class Request { Windows, Help, Version, Report, Csv };

struct Parsed {
    Request request = Request::Windows;
    // Once parse succeeds: at most one for Windows, exactly one for Report, at least one for Csv,
    // none for Help and Version.
    std::vector<std::string> files;
    std::string error;  // a usage error, to be told
};

// What the run tells, in the chosen language; what the user typed follows it as typed.
std::string words(const QString& text) { return text.toStdString(); }
// kHelp is only marked for translation where it is defined; the lookup happens here, under the
// same "CommandLine" context.
QString said(const char* source) { return language::translated("CommandLine", source); }

constexpr std::string_view kLanguageOption = "--idioma";

// The language of this run: --idioma's, else the saved one. Read before anything is told, so that
// every message of the run, a usage error too, is in it; --csv's files are not looked at.
std::string chooseLanguage(std::span<char* const> arguments) {
    // Set before the scan, so an error found in the loop below already has a language to be told
    // in.
    language::choose(language::savedLanguage());
    std::optional<language::Language> asked;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // parse also takes what follows as files: in "--csv --idioma en" both words after --csv
        // are file names and the saved language stays.
        if (argument == "--csv") break;
        if (argument != kLanguageOption) continue;
        if (asked) return words(language::translated("CommandLine", "--idioma repetido"));
        if (i + 1 >= arguments.size()) return words(language::translated("CommandLine", "falta o IDIOMA de --idioma"));
        // Stepping onto the value keeps the loop from reading it as an option, and leaves
        // arguments[i] naming it for the message below.
        asked = language::fromCode(arguments[++i]);
        if (!asked)
            return words(language::translated("CommandLine", "idioma desconhecido (pt_BR ou en): ")) + arguments[i];
    }
    // Applied only after the whole scan: "--idioma en --idioma pt_BR" is reported in the saved
    // language, not in English.
    if (asked) language::choose(*asked);
    return {};
}

Parsed parse(std::span<char* const> arguments) {
    Parsed parsed;
    bool help = false, version = false;
    // Only two different requests clash here. The same one given again passes, so repeats are
    // caught where each option is handled.
    const auto setRequest = [&parsed](Request request, std::string_view argument) {
        if (parsed.request != Request::Windows && parsed.request != request) {
            parsed.error =
                words(language::translated("CommandLine", "opções que não se combinam: ")) + std::string(argument);
        }
        parsed.request = request;
    };
    for (size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == kLanguageOption) {
            // No bounds check is needed for the value: chooseLanguage has already turned a missing
            // one into an error, and parse is then not called.
            ++i;  // read by chooseLanguage
        } else if (argument == "-h" || argument == "--help") {
            // Only noted for now, since arguments that don't go with it may still follow; judged
            // after the loop.
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--relatorio") {
            if (parsed.request == Request::Report) {
                parsed.error = words(language::translated("CommandLine", "--relatorio repetido"));
                continue;
            }
            setRequest(Request::Report, argument);
            // A file already listed came before the option: "a --relatorio b" names a as the extra
            // one. Otherwise the next argument is taken as the file even if it starts with a dash.
            if (!parsed.files.empty())
                parsed.error = words(language::translated("CommandLine", "argumento a mais: ")) + parsed.files.front();
            else if (i + 1 >= arguments.size())
                parsed.error = words(language::translated("CommandLine", "falta o ARQUIVO de --relatorio"));
            else
                parsed.files.emplace_back(arguments[++i]);
        } else if (argument == "--csv") {
            // After "--relatorio a" this sets the clash error, and the loop below then takes no
            // files.
            setRequest(Request::Csv, argument);
            // every argument after it is a file, whatever it looks like, but for itself again
            for (++i; i < arguments.size() && parsed.error.empty(); ++i) {
                if (std::string_view(arguments[i]) == "--csv")
                    parsed.error = words(language::translated("CommandLine", "--csv repetido"));
                parsed.files.emplace_back(arguments[i]);
            }
            // Cannot overwrite a clash set above: a --relatorio that got this far left its file in
            // the list.
            if (parsed.files.empty())
                parsed.error = words(language::translated("CommandLine", "falta o ARQUIVO de --csv"));
        } else if (argument.starts_with("-")) {
            // A study whose name starts with a dash is refused here, but can be given after
            // --relatorio or --csv, or as ./-name.
            parsed.error =
                words(language::translated("CommandLine", "argumento desconhecido: ")) + std::string(argument);
        } else if (parsed.request == Request::Windows && parsed.files.empty()) {
            parsed.files.emplace_back(argument);
        } else {
            // Reached by a second file for the windows, or by one after --relatorio's own:
            // "--relatorio a b" names b.
            parsed.error = words(language::translated("CommandLine", "argumento a mais: ")) + std::string(argument);
        }
    }
    if (!parsed.error.empty()) return parsed;
    if (help || version) {
        // A language pair leaves no trace in parsed, so "--help --idioma en" passes.
        if (parsed.request != Request::Windows || !parsed.files.empty()) {
            parsed.error = words(language::translated("CommandLine", "--help e --version não levam outros argumentos"));
        }
        // With both given, help wins.
        parsed.request = help ? Request::Help : Request::Version;
    }
    return parsed;
}

// Writes what a run printed; a standard output that cannot be written is a failure.
int finish(const std::string& out, const std::string& err, int status) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    // Flushing forces buffered bytes out, so a full disk shows up now rather than after the status
    // is settled; ferror also catches an earlier failed write.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    // A failed write raises 0 to 1 but keeps a higher status, so 3 stays 3.
    return written ? status : std::max(status, 1);
}

}  // namespace

CommandLineAnswer answerCommandLine(std::span<char* const> argv) {
    // argv may be empty, and subspan(1) of an empty span is undefined.
    const std::span<char* const> arguments = argv.empty() ? argv : argv.subspan(1);
    Parsed parsed;
    parsed.error = chooseLanguage(arguments);
    // Replaces the whole Parsed, so it must not run after a language error, which it would wipe
    // out.
    if (parsed.error.empty()) parsed = parse(arguments);
    if (!parsed.error.empty()) {
        const std::string seeHelp = words(language::translated("CommandLine", " (veja assimetria-radiante --help)"));
        std::fprintf(stderr, "%s%s\n", batch::visibleText(parsed.error).c_str(), seeHelp.c_str());
        return {.exitStatus = kExitUsage, .studyToOpen = {}};
    }
    const core::NumberLocale locale = study::systemNumberLocale();
    std::vector<QByteArray> files;
    // The names are passed on as the bytes typed, with no decoding.
    for (const std::string& file : parsed.files) files.push_back(QByteArray::fromStdString(file));
    batch::Output output;
    switch (parsed.request) {
        case Request::Windows:
            // The missing status is what tells the caller to open the windows; nothing is printed
            // on this path.
            return {.exitStatus = std::nullopt, .studyToOpen = parsed.files.empty() ? "" : parsed.files[0]};
        case Request::Help: output.out = words(said(kHelp)); break;
        case Request::Version:
            output.out = std::string("assimetria-radiante ") + kVersion + "\n" +
                         words(language::translated("CommandLine", "Licença: GPL-3.0-or-later")) + "\n";
            break;
        // front() relies on parse, which lets Report through only with its file.
        case Request::Report: output = batch::report(files.front(), locale); break;
        case Request::Csv: output = batch::csv(files, locale); break;
    }
    return {.exitStatus = finish(output.out, output.err, output.status), .studyToOpen = {}};
}

}  // namespace ui
