// SPDX-License-Identifier: GPL-3.0-or-later
#include "studyfile/strict_json.h"

#include <algorithm>
#include <string>

#include "language/language.h"

namespace studyfile {
namespace {

using Json = nlohmann::json;

// nlohmann/json's complaints: what its reader found wrong, by a fragment of the English message,
// else what the parser expected instead.
struct Complaint {
    const char* english;
    const char* portuguese;  // in the interface's language once translated
};
constexpr Complaint kFound[] = {
    {"control character",
     QT_TRANSLATE_NOOP("StudyFile", "caractere de controle dentro de um texto (use um escape como \\n)")},
    {"after backslash", QT_TRANSLATE_NOOP("StudyFile", "sequência de escape inválida")},
    {"4 hex digits", QT_TRANSLATE_NOOP("StudyFile", "sequência de escape inválida")},
    {"surrogate", QT_TRANSLATE_NOOP("StudyFile", "metade de um par substituto UTF-16 sem a outra")},
    {"ill-formed UTF-8", QT_TRANSLATE_NOOP("StudyFile", "texto com UTF-8 inválido")},
    {"missing closing quote", QT_TRANSLATE_NOOP("StudyFile", "texto sem aspas de fechamento")},
    {"number overflow", QT_TRANSLATE_NOOP("StudyFile", "número grande demais")},
    {"invalid number", QT_TRANSLATE_NOOP("StudyFile", "número inválido")},
    {"unexpected end of input", QT_TRANSLATE_NOOP("StudyFile", "o texto acaba antes do fim do documento")},
};
constexpr Complaint kExpected[] = {
    {"end of input", QT_TRANSLATE_NOOP("StudyFile", "há texto depois do fim")},
    {"':'", QT_TRANSLATE_NOOP("StudyFile", "falta “:” depois do nome")},
    {"string literal", QT_TRANSLATE_NOOP("StudyFile", "falta um nome entre aspas")},
    {"'}'", QT_TRANSLATE_NOOP("StudyFile", "falta “,” ou “}”")},
    {"']'", QT_TRANSLATE_NOOP("StudyFile", "falta “,” ou “]”")},
};

QString complaintOf(std::string_view message) {
    for (const Complaint& complaint : kFound) {
        if (message.find(complaint.english) != std::string_view::npos)
            return language::translated("StudyFile", complaint.portuguese);
    }
    static constexpr std::string_view kExpectedMark = "; expected ";
    if (const size_t at = message.rfind(kExpectedMark); at != std::string_view::npos) {
        const std::string_view expected = message.substr(at + kExpectedMark.size());
        for (const Complaint& complaint : kExpected) {
            if (expected == complaint.english) return language::translated("StudyFile", complaint.portuguese);
        }
    }
    return language::translated("StudyFile", "valor inválido");
}

// The bytes of the unexpected string, number or literal the message names, else 0.
size_t tokenLength(std::string_view message, const std::string& token) {
    if (message.find("unexpected string literal") != std::string_view::npos ||
        message.find("unexpected number literal") != std::string_view::npos) {
        return token.size();
    }
    if (message.find("unexpected true literal") != std::string_view::npos) return 4;
    if (message.find("unexpected false literal") != std::string_view::npos) return 5;
    if (message.find("unexpected null literal") != std::string_view::npos) return 4;
    return 0;
}

// The library's document builder, keeping where and why it stopped.
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    Builder(Json& document, std::string_view text) : json_sax_dom_parser(document, false), text_(text) {}

    std::optional<JsonError> error;

    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& problem) {
        const std::string_view message = problem.what();
        // `position` counts the bytes read up to the one that failed; a whole token that came in
        // the wrong place is shown where it starts
        size_t offset = position == 0 ? 0 : position - 1;
        if (message.find("unexpected end of input") != std::string_view::npos) {
            offset = text_.size();
        } else if (const size_t length = tokenLength(message, token); length > 0 && length <= position) {
            offset = position - length;
        }
        error = JsonError{.offset = std::min(offset, text_.size()), .complaint = complaintOf(message)};
        return false;
    }

private:
    std::string_view text_;
};

}  // namespace

StrictJson parseStrictJson(std::string_view text) {
    StrictJson result;
    Builder builder(result.value, text);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, false);
    if (!parsed || builder.error) {
        result.value = Json();
        result.error = builder.error.value_or(JsonError{.offset = 0, .complaint = complaintOf({})});
    }
    return result;
}

}  // namespace studyfile
