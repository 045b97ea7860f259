// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report.h"

#include <functional>

namespace core {
namespace {

// Builds the report as a list of text lines from a fixed table. Each row of reportTable pairs a
// caption with an optional function that picks its value out of ReportInputs, and reportLines
// walks the rows in order, translates the captions and appends the values. View factors are
// rounded and formatted on the way, while temperatures and results are already text and go in as
// given. An underline takes its length from the line before it, so the order of rows matters.
struct ReportInputs {
    const FactorStore& store;
    const SurfaceTemperatureTexts& temperatures;
    const ResultCaptions& results;
    const NumberLocale& locale;

    std::string factor(float value) const { return formatNumber(roundHalfEven(value, kFactorDecimals), locale); }
};

// A line of dashes as long as the heading above it.
constexpr const char* kUnderline = "-";

struct ReportLine {
    // Both the Portuguese source text and the key for its translation, so a changed wording needs
    // its translations changed too.
    const char* prefix;
    std::function<std::string(const ReportInputs&)> value;  // empty: the prefix is the whole line
};

// The characters of a UTF-8 text: its bytes but those that continue a character.
size_t codePoints(const std::string& text) {
    // "Diferença" has 10 bytes but counts 9: the second byte of "ç", 0xA7, masks to 0x80 and is
    // passed over.
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The pointer to member picks the surface, so one function serves all five factors of a face.
std::string front(const ReportInputs& in, float FactorSet::*member) { return in.factor(in.store.factorsFront.*member); }
std::string back(const ReportInputs& in, float FactorSet::*member) { return in.factor(in.store.factorsBack.*member); }

const std::vector<ReportLine>& reportTable() {
    using In = const ReportInputs&;
    // Built once, on the first call. The functions capture nothing and get their data through the
    // argument, so the same table serves every report.
    static const std::vector<ReportLine> table{
        {CORE_TR_NOOP("Report", "Fator de Forma - Parede Frontal"), {}},
        {kUnderline, {}},
        {CORE_TR_NOOP("Report", "Parede Frontal: "), [](In in) { return front(in, &FactorSet::wall); }},
        {CORE_TR_NOOP("Report", "Parede Esquerda: "), [](In in) { return front(in, &FactorSet::left); }},
        {CORE_TR_NOOP("Report", "Parede Direita: "), [](In in) { return front(in, &FactorSet::right); }},
        {CORE_TR_NOOP("Report", "Teto: "), [](In in) { return front(in, &FactorSet::ceiling); }},
        {CORE_TR_NOOP("Report", "Piso: "), [](In in) { return front(in, &FactorSet::floor); }},
        {"", {}},
        {CORE_TR_NOOP("Report", "Fator de Forma - Parede Posterior"), {}},
        {kUnderline, {}},
        {CORE_TR_NOOP("Report", "Parede Posterior: "), [](In in) { return back(in, &FactorSet::wall); }},
        {CORE_TR_NOOP("Report", "Parede Esquerda: "), [](In in) { return back(in, &FactorSet::left); }},
        {CORE_TR_NOOP("Report", "Parede Direita: "), [](In in) { return back(in, &FactorSet::right); }},
        {CORE_TR_NOOP("Report", "Teto: "), [](In in) { return back(in, &FactorSet::ceiling); }},
        {CORE_TR_NOOP("Report", "Piso: "), [](In in) { return back(in, &FactorSet::floor); }},
        {"", {}},
        {CORE_TR_NOOP("Report", "Temperaturas Superficiais"), {}},
        {kUnderline, {}},
        {CORE_TR_NOOP("Report", "Parede Frontal: "), [](In in) { return in.temperatures.front; }},
        {CORE_TR_NOOP("Report", "Parede Posterior: "), [](In in) { return in.temperatures.back; }},
        {CORE_TR_NOOP("Report", "Parede Direita: "), [](In in) { return in.temperatures.right; }},
        {CORE_TR_NOOP("Report", "Parede Esquerda: "), [](In in) { return in.temperatures.left; }},
        {CORE_TR_NOOP("Report", "Piso: "), [](In in) { return in.temperatures.floor; }},
        {CORE_TR_NOOP("Report", "Teto: "), [](In in) { return in.temperatures.ceiling; }},
        {"", {}},
        {CORE_TR_NOOP("Report", "Resultado Final:"), {}},
        {kUnderline, {}},
        {CORE_TR_NOOP("Report", "Temperatura Radiante Plana - Frontal: "), [](In in) { return in.results.front; }},
        {CORE_TR_NOOP("Report", "Temperatura Radiante Plana - Posterior: "), [](In in) { return in.results.back; }},
        {CORE_TR_NOOP("Report", "Diferença entre as Temperaturas Radiantes:"),
         [](In in) { return in.results.difference; }},
    };
    return table;
}

}  // namespace

std::vector<std::string> reportLines(const FactorStore& store, const SurfaceTemperatureTexts& temperatures,
                                     const ResultCaptions& results, const NumberLocale& locale,
                                     TextTranslator translate) {
    const ReportInputs inputs{store, temperatures, results, locale};
    std::vector<std::string> lines;
    lines.reserve(reportTable().size());
    for (const ReportLine& line : reportTable()) {
        // Compares addresses, not text: a row must use kUnderline itself, as another "-" need not
        // match. Tested first, so the dash is never sent for translation.
        if (line.prefix == kUnderline) {
            // Measured on the heading as translated, so the dashes fit in every language. It reads
            // the previous line, so an underline can never be the first row.
            lines.push_back(std::string(codePoints(lines.back()), '-'));
            continue;
        }
        // An empty prefix makes a blank line without asking for a translation.
        const std::string words = *line.prefix ? translatedText(translate, "Report", line.prefix) : std::string();
        // The test is needed: calling an empty std::function throws.
        lines.push_back(line.value ? words + line.value(inputs) : words);
    }
    return lines;
}

}  // namespace core
