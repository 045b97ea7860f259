// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch.h"

#include <array>
#include <charconv>
#include <functional>
#include <optional>

#include <QFile>

#include "batch/visible_text.h"
#include "core/adaptive_seat.h"
#include "core/comfort_analysis.h"
#include "core/radiant_asymmetry.h"
#include "core/room.h"
#include "core/seat_assessment.h"
#include "core/study_run.h"
#include "core/units.h"
#include "language/language.h"
#include "study/occupant.h"
#include "study/occupant_units.h"
#include "study/study.h"
#include "studyfile/study_file.h"

namespace batch {
namespace {

// Opens study files, runs the model on their texts and turns the results into a text report or CSV
// rows. `report` and `csv` go through `open`, which reads a file and hands its texts to `run`;
// `csvOfTexts` enters at `run` with texts already in memory. The resulting `OpenedStudy` is a
// snapshot that the later steps read and don't change. The CSV rests on one table from
// `columns()`, pairing a name with a function that makes the cell's text; header and rows both
// walk it, so they stay aligned. A value that was not computed becomes an empty cell, which keeps
// the row's width.
constexpr const char* kProgram = "assimetria-radiante: ";

// A file opened as the windows open it, then run.
struct OpenedStudy {
    // When this is set, the fields after `locale` keep their defaults, because `open` returns
    // before `run`; callers test it before they use the results.
    std::optional<studyfile::ReadError> error;
    core::NumberLocale locale;
    core::UnitSystem units = core::UnitSystem::SI;  // the file's: what is typed and printed
    core::StudyTexts texts;
    core::StudyRun run;
    std::optional<core::ComfortAnalysis> comfort;    // what the comfort window would show
    // Set together with `seat`, so the cells test `seat` and then dereference this without a test
    // of its own.
    std::optional<core::ComfortMethod> method;       // of the seat's assessment
    std::optional<core::SeatAssessment> seat;        // what its assessment would show
    std::optional<core::AdaptiveModel> adaptive;     // the method's adaptive model, if it is one
    std::optional<core::AdaptiveSeat> adaptiveSeat;  // the seat by it, with an outdoor temperature
};

// The study of the boxes run by the model as an opened file is, and what the comfort window would
// show of it: the model's comfort results of its room and occupant.
OpenedStudy run(const core::StudyTexts& texts, const std::optional<study::OccupantTexts>& occupantTexts,
                const core::NumberLocale& locale, core::UnitSystem units) {
    OpenedStudy study;
    study.locale = locale;
    study.units = units;
    study.texts = texts;
    ::study::Study model;
    // The locale is captured by copy, so the callback does not depend on the caller's reference.
    model.setNumberLocale([locale] { return locale; });
    model.setUnits(units);
    // a file without an occupant has the comfort window's defaults
    model.setOccupant(occupantTexts.value_or(study::defaultOccupantTexts(locale, units)));
    model.setTexts(texts);
    model.recompute(locale);
    // The model ends with this function, so what the cells need is copied into `study`.
    study.run = model.results();
    const ::study::ComfortResults& comfort = model.comfort();
    study.comfort = comfort.analysis;
    // Without an assessment the method and both seat fields stay empty, and so do the seat's
    // columns. The code counts on an assessment coming with its occupant: only the assessment is
    // tested.
    if (comfort.seat.assessment) {
        study.method = comfort.seat.occupant->method;
        study.adaptive = comfort.seat.occupant->adaptive;
        study.seat = comfort.seat.assessment;
        study.adaptiveSeat = comfort.seat.adaptive.value;
    }
    return study;
}

// How messages name a file: its bytes with escapes for what a terminal would obey.
QString shownName(const QByteArray& path) { return QString::fromStdString(visibleText(path.toStdString())); }

OpenedStudy open(const QByteArray& path, const core::NumberLocale& locale) {
    OpenedStudy study;
    study.locale = locale;
    studyfile::ReadResult read = studyfile::readStudyAt(path, shownName(path));
    // The document is dereferenced below only once an error has been ruled out.
    if (read.error) {
        study.error = read.error;
        return study;
    }
    // `run` gives the model this same locale to read numbers by, so the texts must be in its
    // notation first.
    const studyfile::StudyDocument document = studyfile::inNotation(*read.document, locale);
    return run(document.texts, document.occupant, locale, document.units);
}

// Escaping the whole line keeps a message to one line of `err`, even if it holds a line break. The
// status does not depend on the order of the files: 3 then 1 ends as 1, 1 then 3 stays 1, and 0
// then 3 becomes 3.
void note(Output& output, int status, const std::string& line) {
    output.err += kProgram + visibleText(line) + '\n';
    // an unreadable file says more than a failed step
    if (output.status == 0 || status == kExitUnreadable) output.status = status;
}

void noteOutcome(Output& output, const QByteArray& path, const OpenedStudy& study) {
    if (study.error) {
        note(output, kExitUnreadable, study.error->message.toStdString());
    } else if (!study.run.succeeded()) {
        // The path is escaped here and again in `note`; the second pass changes nothing, since the
        // escapes are themselves printable ASCII.
        note(output, kExitStepFailed,
             shownName(path).toStdString() + ": " + core::failureMessage(study.run, language::translatedUtf8));
    }
}

// A result as the comfort window shows it: rounded half to even to exactly `decimals` places, in
// plain digits however large (no exponent), never "-0.00".
std::string shown(std::optional<double> value, int decimals) {
    if (!value) return {};
    // A sign, 309 digits and the point leave 89 characters, the most `decimals` may ask for with
    // the largest values.
    std::array<char, 400> buffer{};  // the largest double has 309 digits
    // The value is rounded before it is formatted, so formatting only writes it out.
    // `std::to_chars` ignores the locale, which keeps "." as the decimal point.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       core::roundHalfEven(*value, decimals), std::chars_format::fixed, decimals);
    std::string text(buffer.data(), written.ptr);
    // With two decimals -0.004 is written "-0.00", has no digit from 1 to 9 and loses its sign;
    // "-0.01" keeps it.
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    return text;
}

// A result computed in SI as the study's units show it, with their decimals.
std::string shownIn(const OpenedStudy& s, core::Quantity quantity, std::optional<double> value) {
    if (!value) return {};
    // Converted first and rounded after, so the rounding happens once, in the unit that is
    // printed.
    return shown(core::toUnits(quantity, *value, s.units), core::unitDecimals(quantity, s.units));
}

// A typed value as the box's float holds it: its shortest digits that read back as it, written out
// plainly ("682458700", not "6.824587e+08" nor the float's exact 682458688).
std::string asRead(double value) {
    // The number is written in scientific form to get its shortest digits, then taken apart into
    // sign, digits and exponent and put together again without the exponent.
    std::array<char, 64> buffer{};
    // The cast picks the `float` overload: as a double, the float nearest 0.1 would need many more
    // digits than "0.1" to read back. The steps below need the exponent, which a finite value
    // always has in this format.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value),
                                       std::chars_format::scientific);
    const std::string scientific(buffer.data(), written.ptr);
    const size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    // Keeps the digits of the mantissa and drops its sign and point: "-2.35" gives "235".
    for (const char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    int exponent = 0;
    const std::string_view power = std::string_view(scientific).substr(e + 1);
    // `std::from_chars` accepts a leading "-" but not a "+", so a "+" is stepped over by adding 1
    // to the start.
    std::from_chars(power.data() + (power.front() == '+'), power.data() + power.size(), exponent);
    // How many digits stand before the point. For "6.824587e+08" the exponent 8 gives 9; for
    // "5e-02" it gives -1.
    const int integerDigits = exponent + 1;
    std::string plain;
    // Below 1: "5e-02" has -1 integer digits, so one zero goes between "0." and "5", giving
    // "0.05".
    if (integerDigits <= 0) {
        plain = "0." + std::string(static_cast<size_t>(-integerDigits), '0') + digits;
    } else if (static_cast<size_t>(integerDigits) >= digits.size()) {
        // A whole number: "6824587" has 7 digits of the 9 needed, so two zeros follow. With none
        // missing, as for 23, no zero and no point is added.
        plain = digits + std::string(static_cast<size_t>(integerDigits) - digits.size(), '0');
    } else {
        // The point falls inside the digits: "235" with 2 integer digits becomes "23.5".
        plain = digits.substr(0, static_cast<size_t>(integerDigits)) + '.' +
                digits.substr(static_cast<size_t>(integerDigits));
    }
    // Negative zero has no digit from 1 to 9 and is written "0".
    return (negative && plain.find_first_of("123456789") != std::string::npos ? "-" : "") + plain;
}

// Quotes a CSV field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it: a"b,c becomes "a""b,c".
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
// The order here is the order of the columns in the CSV. Wall kinds go with the two horizontal
// axes and ceiling kinds with the vertical one.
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
    // Empty for the "file" column, whose text the caller of `rowOf` supplies.
    Cell cell;
};

// Makes the cell for one factor of one face. The face and the member pointer are captured by value
// because the cell lives on in the static table long after this call.
Cell factor(core::Face face, float core::FactorSet::*member) {
    return [face, member](const OpenedStudy& s) {
        const core::FaceRun& run = face == core::Face::Front ? s.run.front : s.run.back;
        // Each face is tested by its own run, so the front's factors are still shown when the
        // back's are missing.
        return run.factors ? shown(core::factorsOf(s.run.store, face).*member, core::kFactorDecimals) : std::string();
    };
}

// What the main "Calcular" read of a box, once it read all six: the back wall's strictly, in the
// user's notation, the others leniently.
Cell temperature(std::string core::SurfaceTemperatureTexts::*text) {
    return [text](const OpenedStudy& s) {
        if (!s.run.temperatures || !s.run.temperatures->kelvins) return std::string();
        const std::string& typed = s.texts.temperatures.*text;
        // The back wall is recognised by comparing member pointers. The strict reading's `value`
        // is taken without a check because the test above already requires that the temperatures
        // were read.
        const double value = text == &core::SurfaceTemperatureTexts::back ? core::parseStrict(typed, s.locale).value
                                                                          : core::parseLenient(typed);
        // No unit conversion: the text was typed in the study's units, and the CSV prints in the
        // same ones.
        return asRead(value);
    };
}

// The quantity is a parameter because the same structure holds both temperatures and their
// difference, which convert differently between units.
Cell planeRadiant(std::optional<float> core::PlaneRadiantTemperatures::*value, core::Quantity quantity) {
    return [value, quantity](const OpenedStudy& s) {
        // A member still unset in temperatures that are present also gives an empty cell, through
        // `shownIn`.
        return s.run.temperatures ? shownIn(s, quantity, (*s.run.temperatures).*value) : std::string();
    };
}

Cell direction(core::Direction direction) {
    return [direction](const OpenedStudy& s) {
        // The direction's value is the array index, so the enumerators and `planeRadiant` must
        // keep the same order.
        return s.comfort ? shownIn(s, core::Quantity::Temperature,
                                   s.comfort->directions.planeRadiant[static_cast<size_t>(direction)])
                         : std::string();
    };
}

Cell meanRadiant(std::optional<float> core::ComfortAnalysis::*value) {
    return [value](const OpenedStudy& s) {
        return s.comfort ? shownIn(s, core::Quantity::Temperature, (*s.comfort).*value) : std::string();
    };
}

// Null when there is no comfort analysis or it has nothing for this axis. The pointer leads into
// `s`, so it must not outlive the study.
const core::AxisAsymmetry* axisOf(const OpenedStudy& s, core::AsymmetryAxis axis) {
    if (!s.comfort) return nullptr;
    const auto& found = s.comfort->asymmetries[static_cast<size_t>(axis)];
    return found ? &*found : nullptr;
}

Cell asymmetry(core::AsymmetryAxis axis) {
    return [axis](const OpenedStudy& s) {
        const core::AxisAsymmetry* found = axisOf(s, axis);
        // An asymmetry is a difference of temperatures, so it is converted as one: the offset
        // between two scales must not enter it.
        return found ? shownIn(s, core::Quantity::TemperatureDifference, found->asymmetry.value) : std::string();
    };
}

Cell percent(core::AsymmetryAxis axis, core::AsymmetryKind kind) {
    return [axis, kind](const OpenedStudy& s) {
        if (const core::AxisAsymmetry* found = axisOf(s, axis)) {
            // An axis carries a list of verdicts, so the column's kind is searched for. A kind
            // without a verdict leaves its cell empty.
            for (const core::AsymmetryVerdict& verdict : found->verdicts) {
                if (verdict.kind == kind) return shown(verdict.percentDissatisfied, core::kPercentDecimals);
            }
        }
        return std::string();
    };
}

const char* categoryName(core::ComfortCategory category) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // one is added. The return after the switch covers values outside the enumeration.
    switch (category) {
        case core::ComfortCategory::A: return "A";
        case core::ComfortCategory::B: return "B";
        case core::ComfortCategory::C: return "C";
        case core::ComfortCategory::None: return "none";
    }
    return "none";
}

// A value of the whole body in the seat's assessment; `fromPmv` ones are empty where the PMV
// could not be computed.
Cell wholeBody(double core::WholeBody::*value, int decimals, bool fromPmv = false) {
    return [value, decimals, fromPmv](const OpenedStudy& s) {
        // Any gap empties a `fromPmv` cell, whatever its reason; the other cells need no more than
        // a whole-body result.
        if (!s.seat || !s.seat->wholeBody || (fromPmv && s.seat->wholeBody->gap)) return std::string();
        return shown((*s.seat->wholeBody).*value, decimals);
    };
}

Cell wholeBodyTemperature(double core::WholeBody::*value) {
    return [value](const OpenedStudy& s) {
        // The gap is not tested, so the operative temperature is shown even where the PMV could
        // not be computed.
        if (!s.seat || !s.seat->wholeBody) return std::string();
        return shownIn(s, core::Quantity::Temperature, (*s.seat->wholeBody).*value);
    };
}

// SET and the cooling effect, which ASHRAE 55 alone computes; the cooling effect empty without one.
Cell ashraeValue(double core::WholeBody::*value) {
    return [value](const OpenedStudy& s) {
        if (!s.seat || !s.seat->wholeBody || *s.method != core::ComfortMethod::Ashrae55) return std::string();
        const core::WholeBody& body = *s.seat->wholeBody;
        // This one gap empties the cooling effect and leaves the standard effective temperature in
        // place; other gaps empty neither.
        if (value == &core::WholeBody::coolingEffect && body.gap == core::WholeBodyGap::NoCoolingEffect)
            return std::string();
        // The cooling effect is converted as a difference, the standard effective temperature as a
        // temperature.
        const bool difference = value == &core::WholeBody::coolingEffect;
        return shownIn(s, difference ? core::Quantity::TemperatureDifference : core::Quantity::Temperature,
                       body.*value);
    };
}

// ASHRAE 55's adaptive acceptability, yes or no; empty under the other methods.
Cell ashraeAcceptable(bool core::AshraeAdaptive::*acceptable) {
    return [acceptable](const OpenedStudy& s) {
        // The adaptive seat may be the European model's instead, with `ashrae` unset; the cell is
        // then empty rather than "no".
        if (!s.adaptiveSeat || !s.adaptiveSeat->ashrae) return std::string();
        return std::string((*s.adaptiveSeat->ashrae).*acceptable ? "yes" : "no");
    };
}

// A local item's percentage of dissatisfied (the draught rate for draught).
Cell local(core::LocalItem item) {
    return [item](const OpenedStudy& s) {
        if (!s.seat) return std::string();
        // The item's value is the index into `local`; an item without a result gives an empty
        // cell.
        const auto& result = s.seat->local[static_cast<size_t>(item)];
        return result ? shown(result->percentDissatisfied, core::kPercentDecimals) : std::string();
    };
}

// The kind the room decides for an axis: warm_wall, cool_wall, warm_ceiling or cool_ceiling;
// none where the two sides are equal.
Cell kind(core::AsymmetryAxis axis) {
    return [axis](const OpenedStudy& s) -> std::string {
        if (!s.seat) return {};
        // `local` is indexed here by axis but in the function above by `LocalItem`, so the three
        // axes must have the same values in both enumerations. The code also counts on these three
        // items being filled whenever there is a seat.
        const core::AsymmetryCause& cause = s.seat->local[static_cast<size_t>(axis)]->cause;
        // Tested before the kind, which is not looked at when neither side is warmer.
        if (cause.warmer == core::WarmerSide::Neither) return "none";
        switch (cause.kind) {
            case core::AsymmetryKind::WarmWall: return "warm_wall";
            case core::AsymmetryKind::CoolWall: return "cool_wall";
            case core::AsymmetryKind::WarmCeiling: return "warm_ceiling";
            case core::AsymmetryKind::CoolCeiling: return "cool_ceiling";
        }
        return {};
    };
}

// These words are the CSV's cells in "seat_decided_by", so changing one changes the output for
// whoever reads it.
const char* decidingKey(core::DecidingItem item) {
    switch (item) {
        case core::DecidingItem::WholeBody: return "whole_body";
        case core::DecidingItem::FrontBack: return "front_back";
        case core::DecidingItem::LeftRight: return "left_right";
        case core::DecidingItem::Vertical: return "vertical";
        case core::DecidingItem::Floor: return "floor";
        case core::DecidingItem::VerticalAir: return "vertical_air";
        case core::DecidingItem::Draught: return "draught";
        case core::DecidingItem::AnkleDraft: return "ankle_draft";
    }
    return "";
}

// The seat's assessment, from the file's occupant (the window's defaults for what it lacks).
std::vector<Column> seatColumns() {
    using W = core::WholeBody;
    using core::LocalItem;
    // Wraps a text function so that it is called only when there is a seat. The functions given to
    // it may therefore dereference `seat` and `method` freely, and may return a C string or a
    // `std::string`.
    const auto ifSeat = [](auto text) {
        return [text](const OpenedStudy& s) { return s.seat ? std::string(text(s)) : std::string(); };
    };
    return {
        {"seat_method", ifSeat([](const OpenedStudy& s) {
             return studyfile::methodKey({.method = *s.method, .adaptive = s.adaptive});
         })},
        {"seat_mrt",
         [](const OpenedStudy& s) {
             return s.seat ? shownIn(s, core::Quantity::Temperature, s.seat->meanRadiant) : std::string();
         }},
        {"seat_operative", wholeBodyTemperature(&W::operative)},
        {"seat_pmv", wholeBody(&W::pmv, 2, true)},
        {"seat_ppd", wholeBody(&W::ppd, core::kPercentDecimals, true)},
        {"seat_set", ashraeValue(&W::standardEffective)},
        {"seat_cooling_effect", ashraeValue(&W::coolingEffect)},
        {"seat_whole_body_category",
         [](const OpenedStudy& s) {
             // The category follows the same rule as the PMV cells: any gap leaves it empty.
             return s.seat && s.seat->wholeBody && !s.seat->wholeBody->gap
                        ? std::string(categoryName(s.seat->wholeBody->category))
                        : std::string();
         }},
        {"seat_ashrae_complies",
         [](const OpenedStudy& s) {
             // Three outcomes: empty when compliance was not judged, otherwise "yes" or "no".
             if (!s.seat || !s.seat->ashraeCompliant) return std::string();
             return std::string(*s.seat->ashraeCompliant ? "yes" : "no");
         }},
        {"seat_kind_front_back", kind(core::AsymmetryAxis::FrontBack)},
        {"seat_pd_front_back", local(LocalItem::FrontBack)},
        {"seat_kind_left_right", kind(core::AsymmetryAxis::LeftRight)},
        {"seat_pd_left_right", local(LocalItem::LeftRight)},
        {"seat_kind_vertical", kind(core::AsymmetryAxis::Vertical)},
        {"seat_pd_vertical", local(LocalItem::Vertical)},
        {"seat_pd_floor", local(LocalItem::Floor)},
        {"seat_pd_vertical_air", local(LocalItem::VerticalAir)},
        {"seat_draught_rate", local(LocalItem::Draught)},
        {"seat_pd_ankle_draft", local(LocalItem::AnkleDraft)},
        {"seat_category",
         ifSeat([](const OpenedStudy& s) { return s.seat->category ? categoryName(*s.seat->category) : ""; })},
        {"seat_decided_by",
         ifSeat([](const OpenedStudy& s) { return s.seat->decidedBy ? decidingKey(*s.seat->decidedBy) : ""; })},
        // the adaptive models', empty under the other methods and without an outdoor temperature
        {"seat_adaptive_comfort",
         [](const OpenedStudy& s) {
             if (!s.adaptiveSeat) return std::string();
             const core::AdaptiveSeat& a = *s.adaptiveSeat;
             // One decimal in either unit system, instead of the decimals `shownIn` would take
             // from the units.
             const auto comfort = [&s](double value) {
                 return shown(core::toUnits(core::Quantity::Temperature, value, s.units), 1);
             };
             // An outdoor temperature outside the model's range leaves the cell empty.
             if (a.ashrae) return a.ashrae->outdoorInRange ? comfort(a.ashrae->comfort) : std::string();
             // Reached when `ashrae` is unset; the code relies on an adaptive seat holding one of
             // the two models, so `en` is dereferenced without a test.
             return a.en->outdoorInRange ? comfort(a.en->comfort) : std::string();
         }},
        {"seat_adaptive_80", ashraeAcceptable(&core::AshraeAdaptive::acceptable80)},
        {"seat_adaptive_90", ashraeAcceptable(&core::AshraeAdaptive::acceptable90)},
        {"seat_adaptive_category",
         [](const OpenedStudy& s) {
             if (!s.adaptiveSeat || !s.adaptiveSeat->en) return std::string();
             // Indexed by the category's value, so its enumerators must run from 0 in this order.
             static const char* const keys[] = {"I", "II", "III", "none"};
             return std::string(keys[static_cast<int>(s.adaptiveSeat->en->category)]);
         }},
    };
}

// The table that fixes the CSV's names and order. Header and rows both come from it, so a column
// is added in one place.
const std::vector<Column>& columns() {
    using core::Face;
    using core::FactorSet;
    using T = core::SurfaceTemperatureTexts;
    using P = core::PlaneRadiantTemperatures;
    // Built on the first call and kept for the whole run; C++ guarantees that a local static is
    // initialised once, even with several threads.
    static const std::vector<Column> table = [] {
        std::vector<Column> all{{"file", {}}};
        // Ten columns, from "front_wall" to "back_right": the front's five factors, then the
        // back's five in the same order.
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
            {"tpr_front", planeRadiant(&P::front, core::Quantity::Temperature)},
            {"tpr_back", planeRadiant(&P::back, core::Quantity::Temperature)},
            {"asymmetry", planeRadiant(&P::asymmetry, core::Quantity::TemperatureDifference)},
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
        const std::vector<Column> seat = seatColumns();
        all.insert(all.end(), seat.begin(), seat.end());
        // last, so that every column before it keeps its place
        all.push_back({"units", [](const OpenedStudy& s) { return std::string(core::unitSystemKey(s.units)); }});
        return all;
    }();
    return table;
}

std::string row(const std::vector<std::string>& fields) {
    std::string line;
    // The comma goes before each field but the first, so none trails at the end; quoting is done
    // here, and callers pass plain text.
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + field(fields[i]);
    // CR and LF end the record, as is usual for CSV. Those inside a field are quoted by `field`
    // and do not end it.
    return line + "\r\n";
}

// A text a spreadsheet reads as a text, never as a formula.
std::string inertText(const std::string& text) {
    // A file called "=1+1.csv" becomes "'=1+1.csv". The test for empty comes first because
    // `front()` needs a character.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        return '\'' + text;
    }
    return text;
}

std::string rowOf(const std::string& file, const OpenedStudy& study) {
    // The file name is the one cell made from outside text as it stands. The rest are numbers or
    // fixed words and are not prefixed, so a PMV such as "-0.53" remains a number.
    std::vector<std::string> fields{inertText(file)};
    for (const Column& column : columns()) {
        // Skips the "file" column, already filled above; calling an empty `std::function` would
        // throw.
        if (column.cell) fields.push_back(column.cell(study));
    }
    return row(fields);
}

}  // namespace

Output report(const QByteArray& path, const core::NumberLocale& locale) {
    Output output;
    const OpenedStudy study = open(path, locale);
    noteOutcome(output, path, study);
    // An unreadable file gives a message and no report. A failed step does not stop here: its
    // message goes to `err` and the report is still written.
    if (study.error) return output;
    for (const std::string& line :
         core::reportLines(study.run, study.texts, locale, language::translatedUtf8, study.units)) {
        output.out += visibleText(line) + '\n';
    }
    return output;
}

Output csv(const std::vector<QByteArray>& paths, const core::NumberLocale& locale) {
    Output output;
    // The header comes first and is written even if no file can be read.
    output.out = row(csvColumns());
    for (const QByteArray& path : paths) {
        const OpenedStudy study = open(path, locale);
        noteOutcome(output, path, study);
        // An unreadable file gets no row and the loop goes on to the next; one whose step failed
        // keeps its row, with empty cells for what was not computed. The name is decoded from the
        // system's bytes and written as UTF-8, without the escapes used in messages.
        if (!study.error) output.out += rowOf(QFile::decodeName(path).toStdString(), study);
    }
    return output;
}

std::string csvOfTexts(const std::string& file, const core::StudyTexts& texts,
                       const std::optional<study::OccupantTexts>& occupant, const core::NumberLocale& locale,
                       core::UnitSystem units) {
    // Nothing is noted here: a step that fails shows only as empty cells, with no message or
    // status.
    return row(csvColumns()) + rowOf(file, run(texts, occupant, locale, units));
}

std::vector<std::string> csvColumns() {
    std::vector<std::string> names;
    for (const Column& column : columns()) names.push_back(column.name);
    return names;
}

}  // namespace batch
