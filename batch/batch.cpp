// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch.h"

#include <functional>
#include <optional>

#include "core/comfort.h"
#include "core/comfort_analysis.h"
#include "core/study_run.h"
#include "studyfile/study_file.h"

namespace batch {
namespace {

const core::NumberLocale kPoint{.decimalSeparator = ".", .groupSeparator = ""};

constexpr const char* kProgram = "assimetria-radiante: ";

// A file opened as the windows open it, then run.
struct OpenedStudy {
    std::optional<studyfile::ReadError> error;
    core::NumberLocale locale;
    core::StudyTexts texts;
    core::StudyRun run;
    std::optional<core::ComfortAnalysis> comfort;  // what the comfort window would show
};

OpenedStudy run(const core::StudyTexts& texts, const core::NumberLocale& locale) {
    OpenedStudy study;
    study.locale = locale;
    study.texts = texts;
    study.run = core::runStudy(study.texts, locale);
    study.comfort = core::comfortAnalysisOf(study.run);
    return study;
}

OpenedStudy open(const QString& path, const core::NumberLocale& locale) {
    OpenedStudy study;
    study.locale = locale;
    studyfile::ReadResult read = studyfile::readStudy(path);
    if (read.error) {
        study.error = read.error;
        return study;
    }
    return run(studyfile::inNotation(*read.document, locale).texts, locale);
}

void note(Output& output, int status, const std::string& line) {
    output.err += kProgram + line + '\n';
    // an unreadable file says more than a failed step
    if (output.status == 0 || status == kExitUnreadable) output.status = status;
}

void noteOutcome(Output& output, const QString& path, const OpenedStudy& study) {
    if (study.error) {
        note(output, kExitUnreadable, study.error->message.toStdString());
    } else if (!study.run.succeeded()) {
        note(output, kExitStepFailed, path.toStdString() + ": " + core::failureMessage(study.run));
    }
}

std::string shown(std::optional<double> value, int decimals) {
    return value ? core::formatNumber(core::roundHalfEven(*value, decimals), kPoint) : std::string();
}

std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// The kinds of each axis a verdict of the comfort window may name, each a column.
struct PercentColumn {
    const char* name;
    core::AsymmetryAxis axis;
    core::AsymmetryKind kind;
};
constexpr PercentColumn kPercentColumns[] = {
    {"pd_front_back_warm_wall", core::AsymmetryAxis::FrontBack, core::AsymmetryKind::WarmWall},
    {"pd_front_back_cool_wall", core::AsymmetryAxis::FrontBack, core::AsymmetryKind::CoolWall},
    {"pd_left_right_warm_wall", core::AsymmetryAxis::LeftRight, core::AsymmetryKind::WarmWall},
    {"pd_left_right_cool_wall", core::AsymmetryAxis::LeftRight, core::AsymmetryKind::CoolWall},
    {"pd_vertical_warm_ceiling", core::AsymmetryAxis::Vertical, core::AsymmetryKind::WarmCeiling},
    {"pd_vertical_cool_ceiling", core::AsymmetryAxis::Vertical, core::AsymmetryKind::CoolCeiling},
};

using Cell = std::function<std::string(const OpenedStudy&)>;
struct Column {
    std::string name;
    Cell cell;
};

Cell factor(core::Face face, float core::FactorSet::*member) {
    return [face, member](const OpenedStudy& s) {
        const core::FaceRun& run = face == core::Face::Front ? s.run.front : s.run.back;
        return run.factors ? shown(core::factorsOf(s.run.store, face).*member, core::kFactorDecimals) : std::string();
    };
}

// What the main "Calcular" read of a box, once it read all six: the back wall's strictly, in the
// user's notation, the others leniently.
Cell temperature(std::string core::SurfaceTemperatureTexts::*text) {
    return [text](const OpenedStudy& s) {
        if (!s.run.temperatures || !s.run.temperatures->kelvins) return std::string();
        const std::string& typed = s.texts.temperatures.*text;
        const double value = text == &core::SurfaceTemperatureTexts::back ? core::parseStrict(typed, s.locale).value
                                                                          : core::parseLenient(typed);
        return core::formatNumber(value, kPoint);
    };
}

Cell planeRadiant(std::optional<float> core::PlaneRadiantTemperatures::*value) {
    return [value](const OpenedStudy& s) {
        return s.run.temperatures ? shown((*s.run.temperatures).*value, core::kTemperatureDecimals) : std::string();
    };
}

Cell direction(core::Direction direction) {
    return [direction](const OpenedStudy& s) {
        return s.comfort ? shown(s.comfort->directions.planeRadiant[static_cast<size_t>(direction)],
                                 core::kTemperatureDecimals)
                         : std::string();
    };
}

Cell meanRadiant(std::optional<float> core::ComfortAnalysis::*value) {
    return [value](const OpenedStudy& s) {
        return s.comfort ? shown((*s.comfort).*value, core::kTemperatureDecimals) : std::string();
    };
}

const core::AxisAsymmetry* axisOf(const OpenedStudy& s, core::AsymmetryAxis axis) {
    if (!s.comfort) return nullptr;
    const auto& found = s.comfort->asymmetries[static_cast<size_t>(axis)];
    return found ? &*found : nullptr;
}

Cell asymmetry(core::AsymmetryAxis axis) {
    return [axis](const OpenedStudy& s) {
        const core::AxisAsymmetry* found = axisOf(s, axis);
        return found ? shown(found->asymmetry.value, core::kTemperatureDecimals) : std::string();
    };
}

Cell percent(core::AsymmetryAxis axis, core::AsymmetryKind kind) {
    return [axis, kind](const OpenedStudy& s) {
        if (const core::AxisAsymmetry* found = axisOf(s, axis)) {
            for (const core::AsymmetryVerdict& verdict : found->verdicts) {
                if (verdict.kind == kind) return shown(verdict.percentDissatisfied, core::kPercentDecimals);
            }
        }
        return std::string();
    };
}

const std::vector<Column>& columns() {
    using core::Face;
    using core::FactorSet;
    using T = core::SurfaceTemperatureTexts;
    using P = core::PlaneRadiantTemperatures;
    static const std::vector<Column> table = [] {
        std::vector<Column> all{{"file", {}}};
        for (const auto& [prefix, face] : {std::pair{"front_", Face::Front}, std::pair{"back_", Face::Back}}) {
            all.push_back({std::string(prefix) + "wall", factor(face, &FactorSet::wall)});
            all.push_back({std::string(prefix) + "ceiling", factor(face, &FactorSet::ceiling)});
            all.push_back({std::string(prefix) + "floor", factor(face, &FactorSet::floor)});
            all.push_back({std::string(prefix) + "left", factor(face, &FactorSet::left)});
            all.push_back({std::string(prefix) + "right", factor(face, &FactorSet::right)});
        }
        const std::vector<Column> rest{
            {"t_pos", temperature(&T::back)},
            {"t_front", temperature(&T::front)},
            {"t_dir", temperature(&T::right)},
            {"t_esq", temperature(&T::left)},
            {"t_piso", temperature(&T::floor)},
            {"t_teto", temperature(&T::ceiling)},
            {"tpr_front", planeRadiant(&P::front)},
            {"tpr_back", planeRadiant(&P::back)},
            {"asymmetry", planeRadiant(&P::asymmetry)},
            {"dir_front", direction(core::Direction::Front)},
            {"dir_back", direction(core::Direction::Back)},
            {"dir_left", direction(core::Direction::Left)},
            {"dir_right", direction(core::Direction::Right)},
            {"dir_up", direction(core::Direction::Up)},
            {"dir_down", direction(core::Direction::Down)},
            {"mrt_seated", meanRadiant(&core::ComfortAnalysis::meanRadiantSeated)},
            {"mrt_standing", meanRadiant(&core::ComfortAnalysis::meanRadiantStanding)},
            {"asym_front_back", asymmetry(core::AsymmetryAxis::FrontBack)},
            {"asym_left_right", asymmetry(core::AsymmetryAxis::LeftRight)},
            {"asym_vertical", asymmetry(core::AsymmetryAxis::Vertical)},
        };
        all.insert(all.end(), rest.begin(), rest.end());
        for (const PercentColumn& column : kPercentColumns) {
            all.push_back({column.name, percent(column.axis, column.kind)});
        }
        return all;
    }();
    return table;
}

std::string row(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + field(fields[i]);
    return line + "\r\n";
}

std::string rowOf(const std::string& file, const OpenedStudy& study) {
    std::vector<std::string> fields{file};
    for (const Column& column : columns()) {
        if (column.cell) fields.push_back(column.cell(study));
    }
    return row(fields);
}

}  // namespace

Output report(const QString& path, const core::NumberLocale& locale) {
    Output output;
    const OpenedStudy study = open(path, locale);
    noteOutcome(output, path, study);
    if (study.error) return output;
    for (const std::string& line : core::reportLines(study.run, study.texts, locale)) output.out += line + '\n';
    return output;
}

Output csv(const std::vector<QString>& paths, const core::NumberLocale& locale) {
    Output output;
    output.out = row(csvColumns());
    for (const QString& path : paths) {
        const OpenedStudy study = open(path, locale);
        noteOutcome(output, path, study);
        if (!study.error) output.out += rowOf(path.toStdString(), study);
    }
    return output;
}

std::string csvOfTexts(const std::string& file, const core::StudyTexts& texts, const core::NumberLocale& locale) {
    return row(csvColumns()) + rowOf(file, run(texts, locale));
}

std::vector<std::string> csvColumns() {
    std::vector<std::string> names;
    for (const Column& column : columns()) names.push_back(column.name);
    return names;
}

}  // namespace batch
