// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report.h"

#include <functional>

namespace core {
namespace {

// What the lines of the report may read, bundled so that each table entry can be a function of one
// argument. The members are references, so the objects behind them must outlive it; reportLines
// builds one for the length of a call.
struct ReportInputs {
    const FactorStore& store;
    const SurfaceTemperatureTexts& temperatures;
    const ResultCaptions& results;
    const NumberLocale& locale;

    // Rounding comes before formatting, with ties going to the even digit: at two decimals 0.125
    // would give 0.12.
    std::string factor(float value) const { return formatNumber(roundHalfEven(value, kFactorDecimals), locale); }
};

// The prefix is a bare pointer that owns nothing. The table fills it with string literals, which
// live as long as the program.
struct ReportLine {
    const char* prefix;
    std::function<std::string(const ReportInputs&)> value;  // empty: the prefix is the whole line
};

// The pointer to member picks the factor, so one helper serves all five surfaces of a face.
std::string front(const ReportInputs& in, float FactorSet::*member) { return in.factor(in.store.factorsFront.*member); }
std::string back(const ReportInputs& in, float FactorSet::*member) { return in.factor(in.store.factorsBack.*member); }

// The table is built on the first call and shared by later ones. Its lambdas capture nothing, so
// they hold no reference to the inputs of an earlier call.
const std::vector<ReportLine>& reportTable() {
    using In = const ReportInputs&;
    // Entry order is line order in the report. The wall factor is that of the wall the face looks
    // at, hence the front wall in the first section and the back wall in the second. Temperatures
    // and results are passed through as the caller's text; only factors are formatted here.
    static const std::vector<ReportLine> table{
        {"Fator de Forma - Parede Frontal", {}},
        {"-------------------------------", {}},
        {"Parede Frontal: ", [](In in) { return front(in, &FactorSet::wall); }},
        {"Parede Esquerda: ", [](In in) { return front(in, &FactorSet::left); }},
        {"Parede Direita: ", [](In in) { return front(in, &FactorSet::right); }},
        {"Teto: ", [](In in) { return front(in, &FactorSet::ceiling); }},
        {"Piso: ", [](In in) { return front(in, &FactorSet::floor); }},
        {"", {}},
        {"Fator de Forma - Parede Posterior", {}},
        {"---------------------------------", {}},
        {"Parede Posterior: ", [](In in) { return back(in, &FactorSet::wall); }},
        {"Parede Esquerda: ", [](In in) { return back(in, &FactorSet::left); }},
        {"Parede Direita: ", [](In in) { return back(in, &FactorSet::right); }},
        {"Teto: ", [](In in) { return back(in, &FactorSet::ceiling); }},
        {"Piso: ", [](In in) { return back(in, &FactorSet::floor); }},
        {"", {}},
        {"Temperaturas Superficiais", {}},
        {"-------------------------", {}},
        {"Parede Frontal: ", [](In in) { return in.temperatures.front; }},
        {"Parede Posterior: ", [](In in) { return in.temperatures.back; }},
        {"Parede Direita: ", [](In in) { return in.temperatures.right; }},
        {"Parede Esquerda: ", [](In in) { return in.temperatures.left; }},
        {"Piso: ", [](In in) { return in.temperatures.floor; }},
        {"Teto: ", [](In in) { return in.temperatures.ceiling; }},
        {"", {}},
        {"Resultado Final:", {}},
        {"----------------", {}},
        {"Temperatura Radiante Plana - Frontal: ", [](In in) { return in.results.front; }},
        {"Temperatura Radiante Plana - Posterior: ", [](In in) { return in.results.back; }},
        {"Diferença entre as Temperaturas Radiantes:", [](In in) { return in.results.difference; }},
    };
    return table;
}

}  // namespace

// Gives one string per table entry and skips none, so a line keeps its position whatever the
// inputs. An empty text leaves just the prefix.
std::vector<std::string> reportLines(const FactorStore& store, const SurfaceTemperatureTexts& temperatures,
                                     const ResultCaptions& results, const NumberLocale& locale) {
    const ReportInputs inputs{store, temperatures, results, locale};
    std::vector<std::string> lines;
    lines.reserve(reportTable().size());
    for (const ReportLine& line : reportTable()) {
        // The test must come first, as calling an empty std::function throws. With a function,
        // "Piso: " and the text "21" give "Piso: 21".
        lines.push_back(line.value ? line.prefix + line.value(inputs) : line.prefix);
    }
    return lines;
}

}  // namespace core
