// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study saved to a file: every box as typed, with the notation its strict boxes were typed in.
// UTF-8 JSON by RFC 8259 to the letter (strict_json.h), of at most 1 MiB:
//   {"format": "assimetria-radiante-study", "version": 1,
//    "notation": {"decimal": ",", "group": "."},     (version 2 adds "units": "SI" or "IP")
//    "front": {"d1": …, "d5": …}, "back": {"d5": …},
//    "temperatures": {"t_pos": …, "t_front": …, "t_dir": …, "t_esq": …, "t_piso": …, "t_teto": …},
//    "occupant": {…}}            (optional)
// A study in SI is written as version 1, as before there were units, so older programs open it;
// one in IP as version 2 with "units": "IP", which a version-1 program refuses as newer rather
// than read °F as °C. Keys it does not know are ignored. The separators are ones a locale gives: "," "." "'" U+2019,
// and for the group also a blank, U+00A0, U+202F or "" (none); never the same two. A refused file
// is one message in Portuguese naming why, and where for a fault in the JSON.

#include <array>
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

#include "core/numeric.h"
#include "core/study_run.h"
#include "core/thermal_comfort.h"
#include "core/units.h"
#include "study/occupant.h"
#include "studyfile/checked_write.h"

namespace studyfile {

inline constexpr const char* kFormat = "assimetria-radiante-study";
inline constexpr int kVersion = 2;    // the newest this program reads
inline constexpr int kSiVersion = 1;  // what a study in SI is written as
inline constexpr qint64 kMaxBytes = 1024 * 1024;
inline constexpr const char* kExtension = ".assimetria";

// The occupant's keys, by study::OccupantBox; a key a file leaves out reads as its box's default.
inline constexpr const char* kOccupantKeys[study::kOccupantBoxCount] = {
    "air_temperature",      "relative_humidity",   "air_speed",       "metabolic_rate",     "clothing",
    "turbulence_intensity", "vertical_difference", "ankle_air_speed", "outdoor_temperature"};

// What the occupant's `method` names: the PMV's method and, for an adaptive one, its model.
struct MethodChoice {
    core::ComfortMethod method = core::ComfortMethod::Iso7730;
    std::optional<core::AdaptiveModel> adaptive;

    bool operator==(const MethodChoice&) const = default;
};
// "Adaptativo ASHRAE 55" is ASHRAE 55's model with its PMV; "Adaptativo EN 16798-1", EN 16798-1's
// with ISO 7730's, the PMV EN 16798-1 refers to.
std::string methodKey(const MethodChoice& choice);
std::optional<MethodChoice> methodChoiceOf(const std::string& key);

struct StudyDocument {
    core::NumberLocale notation;  // of the strict boxes (the lenient temperatures always take ".")
    core::StudyTexts texts;
    std::optional<study::OccupantTexts> occupant;   // none in a file without one
    core::UnitSystem units = core::UnitSystem::SI;  // of every temperature and air speed typed

    bool operator==(const StudyDocument&) const = default;
};

// The document with its strict texts (front d1..d5, back d5, t_pos, the occupant's numbers) spelt in
// `notation`: each that reads whole in the document's notation has its separators replaced, any
// other text is kept as typed.
StudyDocument inNotation(const StudyDocument& document, const core::NumberLocale& notation);

// The document with its temperatures and air speeds typed in `units`: each box of a temperature
// (the six surfaces, the air's, the outdoor one), of a temperature difference (the vertical one) or
// of an air speed (the air's, at the ankles) that reads whole has its number converted
// (core::convertTypedText); any other text is kept as typed.
StudyDocument inUnits(const StudyDocument& document, core::UnitSystem units);

// A switch of units: the document before it and as it left it.
struct UnitSwitch {
    StudyDocument before;
    StudyDocument after;
};

// As inUnits, but switching back after `last`, a text still as `last` left it takes its text from
// before it: typed in IP, "70" goes to SI and back as "70", not "69,998". An edited text is
// converted.
StudyDocument inUnits(const StudyDocument& document, core::UnitSystem units, const std::optional<UnitSwitch>& last);

enum class Refusal {
    NotFound,
    NotAFile,  // a folder, a device, a pipe
    LinkLoop,  // symbolic links that lead to one another
    Unreadable,
    TooLarge,
    NotUtf8,
    NotJson,
    NotAnObject,
    OtherFormat,
    NewerVersion,
    MissingField,
    WrongType,
    BadValue,
};

struct ReadError {
    Refusal refusal;
    QString field = {};    // the field named, e.g. "front.d3"
    int line = 0;          // 1-based, of a JSON or UTF-8 error
    int column = 0;        // 1-based, in characters
    QString detail = {};   // the system's reason, the parser's complaint, the value found
    QString message = {};  // the one sentence the user is shown, the file named in it
};

struct ReadResult {
    std::optional<StudyDocument> document;
    std::optional<ReadError> error;
};

// `name` is how the message names the file.
ReadResult parseStudy(const QByteArray& bytes, const QString& name);
ReadResult readStudy(const QString& path);
// The file at the bytes the system names it by, which need not be UTF-8 (a name on the command
// line); `name` is how the message names it.
ReadResult readStudyAt(const QByteArray& localPath, const QString& name);

QByteArray serializeStudy(const StudyDocument& document, const QString& programVersion);

// Written through writeFileChecked: the old file stays whole unless the new one reached the disk
// whole. A study the reader would refuse as too large is not written (WriteFailure::TooLarge).
std::optional<WriteError> writeStudy(const QString& path, const StudyDocument& document, const QString& programVersion);

// A study file's bytes written as writeStudy writes them.
std::optional<WriteError> writeBytes(const QString& path, const QByteArray& bytes,
                                     LinkPolicy links = LinkPolicy::Follow);

}  // namespace studyfile
