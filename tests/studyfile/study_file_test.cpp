// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "studyfile/recent_files.h"
#include "studyfile/recovery.h"
#include "studyfile/study_file.h"
#include "test_locales.h"

using namespace studyfile;
using study::OccupantBox;

namespace {

// Checks the study file's format from both ends: what is serialized must parse back to an equal
// document, and what is not a study must be refused with a kind, a field or a place, and a
// message. Most tests start from one of two sources: typedIn() builds a document in a given
// notation for the round trips, and validWith() changes one text of a valid file for the refusals.
// Conversions of notation and units run on whole documents and are compared with the typed texts
// and, for notations, with the computed results. The last tests work on real files, their
// permissions and the list of recent ones.
const core::NumberLocale kPtBr = testing_locales::kComma;
const core::NumberLocale kEnUs = testing_locales::kPoint;
const core::NumberLocale kDeCh = testing_locales::kApostrophe;
const core::NumberLocale kFrFr = testing_locales::kNarrowSpace;

// The worked room, a long one (a grouped d5) and an occupant, typed in the given notation.
StudyDocument typedIn(const core::NumberLocale& notation) {
    // Spells a number with the notation's decimal separator: ("1", "6") gives "1,6" under a comma
    // and "1.6" under a point; without a fraction the integer stands alone.
    const auto number = [&notation](const char* integer, const char* fraction = nullptr) {
        std::string text = integer;
        if (fraction) text += notation.decimalSeparator + fraction;
        return text;
    };
    // "1.000" under kPtBr and "1,000" under kEnUs: the same digits would read as one or as a
    // thousand if the notation were mistaken. An empty group separator gives plain "1000".
    const std::string thousand = "1" + notation.groupSeparator + "000";
    StudyDocument document{
        .notation = notation,
        .texts = {.front = {number("1", "6"), number("1"), number("3"), number("1", "1"), thousand},
                  .backFacing = number("2", "5"),
                  // the lenient boxes take "." whatever the notation; "22,5" reads 22 in them
                  .temperatures = {.back = number("20", "25"),
                                   .front = "30.5",
                                   .right = "22,5",
                                   .left = "19",
                                   .floor = "",
                                   .ceiling = "24abc"}},
        .occupant = std::nullopt,
    };
    document.occupant = study::defaultOccupantTexts(notation);
    document.occupant->text(OccupantBox::AirSpeed) = QString::fromStdString(number("0", "15"));
    // A text that is no number, to show that conversions and the file carry it as it was typed.
    document.occupant->text(OccupantBox::Clothing) = "x";
    document.occupant->text(OccupantBox::AnkleAirSpeed) = QString::fromStdString(number("0", "2"));
    document.occupant->posture = core::Posture::Standing;
    document.occupant->method = core::ComfortMethod::Ashrae55;
    return document;
}

const char* kValid = R"({"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ",", "group": "."},
 "front": {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"},
 "back": {"d5": "2,5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19", "t_piso": "18", "t_teto": "24"}})";

// The valid document with one text replaced.
QByteArray validWith(const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced, so `from` must be long enough to single out its
    // place: "\"d5\": \"2,5\"}" finds the back's d5, where "\"d5\"" alone would find the front's.
    std::string text = kValid;
    const size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << from;
    return QByteArray::fromStdString(text.replace(at, from.size(), to));
}

// Runs `check` as a user the file permissions hold for: root reads and writes anything.
bool withoutPrivileges(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    // The check must answer by its return value: an EXPECT that fails in the child is recorded in
    // the child's copy of the test and is lost to the parent.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because once the user has been given up the process may no longer
        // change its group.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit() ends the child at once, without the exit handlers and destructors it shares with
        // the parent, so that it neither removes the temporary folder nor goes on with the tests.
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a failed check, not only one that exits with 1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The occupant's outdoor temperature and the four methods come back as saved, each method naming
// its PMV's method and adaptive model; another method is refused by name, and the version stays 1.
TEST(StudyFile, KeepsTheAdaptiveMethodsAndTheOutdoorTemperature) {
    const struct {
        const char* key;
        MethodChoice choice;
    } methods[] = {
        {"ISO 7730", {core::ComfortMethod::Iso7730, std::nullopt}},
        {"ASHRAE 55", {core::ComfortMethod::Ashrae55, std::nullopt}},
        {"Adaptativo ASHRAE 55", {core::ComfortMethod::Ashrae55, core::AdaptiveModel::Ashrae55}},
        {"Adaptativo EN 16798-1", {core::ComfortMethod::Iso7730, core::AdaptiveModel::En16798}},
    };
    for (const auto& m : methods) {
        SCOPED_TRACE(m.key);
        // The key is checked in both directions before the file is, so a failure tells a wrong
        // name from a wrong reading.
        EXPECT_EQ(methodKey(m.choice), m.key);
        EXPECT_EQ(methodChoiceOf(m.key), m.choice);
        StudyDocument document = typedIn(kPtBr);
        document.occupant->text(OccupantBox::OutdoorTemperature) = "21,5";
        document.occupant->method = m.choice.method;
        document.occupant->adaptive = m.choice.adaptive;
        const QByteArray bytes = serializeStudy(document, "1.0.0");
        // The text goes into the file as typed, with its comma; it is not turned into a JSON
        // number.
        EXPECT_TRUE(bytes.contains("\"outdoor_temperature\": \"21,5\""));
        EXPECT_TRUE(bytes.contains("\"version\": 1"));
        const ReadResult read = parseStudy(bytes, "sala.assimetria");
        ASSERT_FALSE(read.error) << read.error->message.toStdString();
        EXPECT_EQ(*read.document, document);
    }
    // The beginning that two keys share is not enough: a key has to match whole.
    EXPECT_EQ(methodChoiceOf("Adaptativo"), std::nullopt);
    const ReadResult other =
        parseStudy(validWith("\"t_teto\": \"24\"}", "\"t_teto\": \"24\"}, \"occupant\": {\"method\": \"PMV\"}"),
                   "sala.assimetria");
    ASSERT_TRUE(other.error);
    EXPECT_EQ(other.error->refusal, Refusal::BadValue);
    EXPECT_EQ(other.error->field, QString("occupant.method"));
}

// A study in SI is written as version 1 with no units, as before; one in IP as version 2 with
// them. A version above the newest is refused with the version message a version-1 program also
// gives a version-2 file.
TEST(StudyFile, WritesIpAsVersion2AndSiAsVersion1) {
    for (core::UnitSystem units : {core::UnitSystem::SI, core::UnitSystem::IP}) {
        StudyDocument document = typedIn(kPtBr);
        document.units = units;
        const QByteArray bytes = serializeStudy(document, "1.0.0");
        const bool si = units == core::UnitSystem::SI;
        // The comma and the line end belong to the text looked for, so that "1" is the entire
        // number and not the start of a longer one.
        EXPECT_EQ(bytes.contains("\"version\": 1,\n"), si);
        EXPECT_EQ(bytes.contains("\"version\": 2,\n"), !si);
        EXPECT_EQ(bytes.contains("\"units\""), !si);
        // Fixes the place of the units, between the program and the notation, as well as their
        // value.
        EXPECT_EQ(bytes.contains("\"program\": \"assimetria-radiante 1.0.0\",\n  \"units\": \"IP\",\n  \"notation\""),
                  !si);
        const ReadResult read = parseStudy(bytes, "sala.assimetria");
        ASSERT_FALSE(read.error) << read.error->message.toStdString();
        EXPECT_EQ(*read.document, document);
    }
    // The reader takes more than the writer produces: SI may be stated in version 2, and in
    // version 1 too, where only "IP" is refused.
    const ReadResult si = parseStudy(validWith("\"version\": 1", "\"version\": 2, \"units\": \"SI\""), "a");
    ASSERT_FALSE(si.error);
    EXPECT_EQ(si.document->units, core::UnitSystem::SI);
    EXPECT_EQ(parseStudy(validWith("\"version\": 1", "\"version\": 1, \"units\": \"SI\""), "a").error, std::nullopt);
    EXPECT_EQ(
        parseStudy(validWith("\"version\": 1", "\"version\": 3, \"units\": \"IP\""), "sala.assimetria").error->message,
        QString::fromUtf8("Não foi possível abrir “sala.assimetria”: é da versão 3 do formato, mais nova que a 2, "
                          "a que este programa lê."));
}

// A study switched to IP, saved, opened and switched back has every box as typed, and numbers
// the same results in either; of a temperature its lenient box reads in part, the number read.
TEST(StudyFile, SwitchingUnitsAndBackGivesTheTextsTyped) {
    for (const core::NumberLocale* notation : {&kPtBr, &kEnUs}) {
        StudyDocument document = typedIn(*notation);
        document.texts.temperatures.front = "30.55";
        document.texts.temperatures.left = "-2.3";
        document.occupant->text(OccupantBox::AirTemperature) =
            QString::fromStdString("23" + notation->decimalSeparator + "3");
        document.occupant->text(OccupantBox::VerticalDifference) = "2";
        document.occupant->text(OccupantBox::OutdoorTemperature) = "-5";
        const StudyDocument ip = inUnits(document, core::UnitSystem::IP);
        const auto box = [&ip](OccupantBox which) { return ip.occupant->text(which).toStdString(); };
        // The expected texts below are written with a comma; this turns them into the notation
        // under test. Texts of the lenient boxes are compared without it, since those use a point
        // in either notation.
        const auto spelt = [notation](std::string text) {
            for (char& c : text) {
                if (c == ',') c = notation->decimalSeparator[0];
            }
            return text;
        };
        EXPECT_EQ(ip.units, core::UnitSystem::IP);
        // A temperature is multiplied by 1,8 and then 32 is added: 20,25 gives 36,45 + 32 = 68,45.
        EXPECT_EQ(ip.texts.temperatures.back, spelt("68,45"));
        EXPECT_EQ(ip.texts.temperatures.front, "86.99");
        EXPECT_EQ(ip.texts.temperatures.right, "71.6,5");  // read as 22 by its lenient box
        EXPECT_EQ(ip.texts.temperatures.left, "27.86");
        EXPECT_EQ(ip.texts.temperatures.floor, "");
        // Only the part that reads as a number is converted and the rest is kept behind it: 24
        // gives 75.2, followed by "abc".
        EXPECT_EQ(ip.texts.temperatures.ceiling, "75.2abc");
        EXPECT_EQ(box(OccupantBox::AirTemperature), spelt("73,94"));
        // From m/s to ft/min, about 196,85 to one: 0,15 gives 29,53. The ankle's 0,2 gives 39,37,
        // spelt 39,4 below.
        EXPECT_EQ(box(OccupantBox::AirSpeed), spelt("29,53"));
        // A difference of temperatures takes the factor without the 32: 2 x 1,8 = 3,6.
        EXPECT_EQ(box(OccupantBox::VerticalDifference), spelt("3,6"));
        EXPECT_EQ(box(OccupantBox::AnkleAirSpeed), spelt("39,4"));
        EXPECT_EQ(box(OccupantBox::OutdoorTemperature), "23");
        EXPECT_EQ(box(OccupantBox::Clothing), "x");
        EXPECT_EQ(ip.texts.front, document.texts.front);  // distances have no units
        EXPECT_EQ(ip.texts.backFacing, document.texts.backFacing);

        const ReadResult read = parseStudy(serializeStudy(ip, "1.0.0"), "sala.assimetria");
        ASSERT_FALSE(read.error) << read.error->message.toStdString();
        // The way back starts from what the file gave, so the typed texts have to survive the
        // rounding of both conversions and the file between them.
        EXPECT_EQ(inUnits(*read.document, core::UnitSystem::SI), document);
        // Asking for the units a document already has leaves it as it is.
        EXPECT_EQ(inUnits(document, core::UnitSystem::SI), document);
    }
}

TEST(StudyFile, RoundTripsAndOpensUnderAnyNotationWithTheSameNumbers) {
    const core::NumberLocale* notations[] = {&kPtBr, &kEnUs, &kDeCh, &kFrFr};
    for (const core::NumberLocale* saved : notations) {
        SCOPED_TRACE("saved with decimal " + saved->decimalSeparator);
        const StudyDocument document = typedIn(*saved);
        const ReadResult read = parseStudy(serializeStudy(document, "1.0.0"), "sala.assimetria");
        ASSERT_FALSE(read.error) << read.error->message.toStdString();
        EXPECT_EQ(*read.document, document);

        // The results under the saved notation are the reference for each of the four notations it
        // is opened under: 16 pairs, among them the four where nothing has to change.
        const core::StudyRun original = core::runStudy(document.texts, *saved);
        ASSERT_TRUE(original.succeeded());
        for (const core::NumberLocale* opened : notations) {
            SCOPED_TRACE("opened with decimal " + opened->decimalSeparator);
            const StudyDocument converted = inNotation(*read.document, *opened);
            const core::StudyRun run = core::runStudy(converted.texts, *opened);
            ASSERT_TRUE(run.succeeded());
            // Compared exactly, without a tolerance: a change of notation spells the same number
            // another way, so the computation must start from identical values.
            EXPECT_EQ(run.store.factorsFront.wall, original.store.factorsFront.wall);
            EXPECT_EQ(run.store.factorsBack.left, original.store.factorsBack.left);
            EXPECT_EQ(run.store.temperatures, original.store.temperatures);
            EXPECT_EQ(run.temperatures->asymmetry, original.temperatures->asymmetry);
            // lenient texts are never touched; a strict one that does not read stays as typed
            EXPECT_EQ(converted.texts.temperatures.right, "22,5");
            EXPECT_EQ(converted.occupant->text(OccupantBox::Clothing), "x");
            // Converting back must give the whole document again, texts that do not read included,
            // so nothing may be lost or tidied on the way.
            EXPECT_EQ(inNotation(converted, *saved), document);
        }
    }
}

TEST(StudyFile, EveryTextItWritesOpensAgainAsTyped) {
    using namespace std::string_literals;
    // Texts that JSON or a decoder could alter. The s suffix keeps a NUL inside the string, where
    // a plain literal would end at it. The mark before "1,5" stands in a literal of its own
    // because a \x escape goes on over the hexadecimal digits that follow it.
    const std::string texts[] = {
        "\xEF\xBB\xBF",  // U+FEFF alone, which a reader may take for a byte order mark
        "\xEF\xBB\xBF"
        "1,5",
        "1\xEF\xBB\xBF",
        "\0"s,
        "a\0b"s,
        "\t\n\r\x1b\x7f",
        "\"\\/",
        "\xF0\x9F\x8C\xA1",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        StudyDocument document = typedIn(kPtBr);
        // The same text goes into a strict box, a lenient one and the occupant's, so that each of
        // the three ways into the file is tried.
        document.texts.front[0] = text;
        document.texts.temperatures.ceiling = text;
        document.occupant->text(OccupantBox::Clothing) = QString::fromStdString(text);
        const QByteArray bytes = serializeStudy(document, "1.0.0");
        // U+FEFF must not stand raw in the file, where a reader could drop it as a byte order
        // mark; it still has to come back, as the comparison below shows.
        EXPECT_FALSE(bytes.contains("\xEF\xBB\xBF"));
        const ReadResult read = parseStudy(bytes, "sala.assimetria");
        ASSERT_FALSE(read.error) << read.error->message.toStdString();
        EXPECT_EQ(*read.document, document);
    }
}

TEST(StudyFile, RefusesWhatIsNotAStudyNamingTheReason) {
    // `field` is the dotted path of the key at fault, or "" when no single key is; line and column
    // count from 1 and are 0 when the refusal has no place in the text.
    struct Case {
        const char* what;
        QByteArray bytes;
        Refusal refusal;
        const char* field;
        int line, column;
    };
    // Places count characters, not bytes: in the case that is not UTF-8, the two-byte letter
    // before the bad byte takes one column, so the bad byte is at column 4 and not 5. The file cut
    // short has 40 characters and is refused at column 41, just past its end.
    const Case cases[] = {
        {"JSON error on a later line", "{\n  \"format\": \"x\"\n  \"version\": 1}", Refusal::NotJson, "", 3, 3},
        {"cut short", "{\"format\": \"assimetria-radiante-study\", ", Refusal::NotJson, "", 1, 41},
        {"not UTF-8", "{\"a\":\n \"\xc3\xa9\xff\"}", Refusal::NotUtf8, "", 2, 4},
        {"overlong UTF-8", "{\"a\": \"\xc0\xaf\"}", Refusal::NotUtf8, "", 1, 8},
        {"an array", "[1, 2]", Refusal::NotAnObject, "", 0, 0},
        {"another format", validWith("assimetria-radiante-study", "planilha"), Refusal::OtherFormat, "format", 0, 0},
        {"a newer version", validWith("\"version\": 1", "\"version\": 3"), Refusal::NewerVersion, "version", 0, 0},
        {"a version between", validWith("\"version\": 1", "\"version\": 1.5"), Refusal::BadValue, "version", 0, 0},
        {"version 2 without units", validWith("\"version\": 1", "\"version\": 2"), Refusal::MissingField, "units", 0,
         0},
        {"unknown units", validWith("\"version\": 1", "\"version\": 2, \"units\": \"ip\""), Refusal::BadValue, "units",
         0, 0},
        {"units as a number", validWith("\"version\": 1", "\"version\": 2, \"units\": 2"), Refusal::WrongType, "units",
         0, 0},
        {"version 1 in IP", validWith("\"version\": 1", "\"version\": 1, \"units\": \"IP\""), Refusal::BadValue,
         "units", 0, 0},
        {"version as text", validWith("\"version\": 1", "\"version\": \"1\""), Refusal::WrongType, "version", 0, 0},
        {"no version", validWith("\"version\": 1,", ""), Refusal::MissingField, "version", 0, 0},
        {"a missing box", validWith("\"d3\": \"3\", ", ""), Refusal::MissingField, "front.d3", 0, 0},
        {"a number for a box", validWith("\"d3\": \"3\"", "\"d3\": 3"), Refusal::WrongType, "front.d3", 0, 0},
        {"null for a box", validWith("\"t_teto\": \"24\"", "\"t_teto\": null"), Refusal::WrongType,
         "temperatures.t_teto", 0, 0},
        {"no back", validWith("\"back\": {\"d5\": \"2,5\"},", ""), Refusal::MissingField, "back", 0, 0},
        {"no notation", validWith("\"notation\": {\"decimal\": \",\", \"group\": \".\"},", ""), Refusal::MissingField,
         "notation", 0, 0},
        {"one separator for both", validWith("\"group\": \".\"", "\"group\": \",\""), Refusal::BadValue,
         "notation.group", 0, 0},
        {"a digit for a separator", validWith("\"decimal\": \",\"", "\"decimal\": \"0\""), Refusal::BadValue,
         "notation.decimal", 0, 0},
        {"two characters for a separator", validWith("\"group\": \".\"", "\"group\": \"..\""), Refusal::BadValue,
         "notation.group", 0, 0},
        {"an unknown posture", validWith("\"back\"", "\"occupant\": {\"posture\": \"lying\"}, \"back\""),
         Refusal::BadValue, "occupant.posture", 0, 0},
        {"an occupant box as a number", validWith("\"back\"", "\"occupant\": {\"air_speed\": 0.1}, \"back\""),
         Refusal::WrongType, "occupant.air_speed", 0, 0},
        {"over 1 MiB", QByteArray(kValid) + QByteArray(kMaxBytes, ' '), Refusal::TooLarge, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult read = parseStudy(c.bytes, "sala.assimetria");
        ASSERT_TRUE(read.error);
        EXPECT_FALSE(read.document);
        EXPECT_EQ(read.error->refusal, c.refusal);
        EXPECT_EQ(read.error->field.toStdString(), c.field);
        EXPECT_EQ(read.error->line, c.line);
        EXPECT_EQ(read.error->column, c.column);
        EXPECT_TRUE(read.error->message.startsWith(QString::fromUtf8("Não foi possível abrir “sala.assimetria”: ")));
        // The message has to stay on one line, whatever the text that was refused.
        EXPECT_EQ(read.error->message.count('\n'), 0);
    }
    // The whole wording is compared for one missing field and one JSON error; the table above
    // checks only how the messages begin.
    EXPECT_EQ(parseStudy(validWith("\"d3\": \"3\", ", ""), "sala.assimetria").error->message,
              QString::fromUtf8("Não foi possível abrir “sala.assimetria”: falta o campo front.d3."));
    EXPECT_EQ(parseStudy("{\n  \"format\": \"x\"\n  \"version\": 1}", "a").error->message,
              QString::fromUtf8("Não foi possível abrir “a”: não é JSON válido: falta “,” ou “}” na linha "
                                "3, coluna 3."));
}

TEST(StudyFile, RefusesWhatRfc8259DoesNotAllowSayingWhere) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        QByteArray bytes;
        int line, column;
        const char* complaint;
    };
    // The backslash is doubled for C++ only: the file holds me\hod, and \h is no JSON escape. The
    // place expected, column 19, is the letter after the backslash.
    const std::string withOccupant = "\"occupant\": {\"me\\hod\": \"ASHRAE 55\"}, \"back\"";
    const Case cases[] = {
        {"a raw tab in a text", validWith("\"1,6\"", "\"1\t6\""), 3, 20, "caractere de controle dentro de um texto"},
        {"a raw line feed", validWith("\"1,6\"", "\"1\n6\""), 3, 20, "caractere de controle dentro de um texto"},
        {"a raw carriage return", validWith("\"1,6\"", "\"1\r6\""), 3, 20, "caractere de controle dentro de um texto"},
        {"a raw NUL", validWith("\"1,6\"", "\"1\0006\""s), 3, 20, "caractere de controle dentro de um texto"},
        {"an unknown escape in a key", validWith("\"back\"", withOccupant), 4, 19, "sequência de escape inválida"},
        {"a short \\u escape", validWith("\"1,6\"", "\"\\u12\""), 3, 23, "sequência de escape inválida"},
        {"an escaped high surrogate alone", validWith("\"1,6\"", "\"\\ud800\""), 3, 25, "par substituto"},
        {"an escaped low surrogate alone", validWith("\"1,6\"", "\"\\udc00\""), 3, 24, "par substituto"},
        {"a second byte order mark", "\xEF\xBB\xBF" + QByteArray(kValid).prepend("\xEF\xBB\xBF"), 1, 2,
         "valor inválido"},
        {"text after the object", QByteArray(kValid) + "\n{}", 6, 1, "há texto depois do fim"},
        {"a second value", QByteArray(kValid) + " 1", 5, 114, "há texto depois do fim"},
        {"a comment", QByteArray(kValid).append(" // x"), 5, 114, "há texto depois do fim"},
        {"a trailing comma", validWith("\"d5\": \"2,5\"}", "\"d5\": \"2,5\",}"), 4, 23, "falta um nome entre aspas"},
        {"a key without quotes", validWith("\"d1\"", "d1"), 3, 12, "falta um nome entre aspas"},
        {"a number with a leading zero", validWith("\"version\": 1", "\"version\": 01"), 1, 53, "falta “,” ou “}”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult read = parseStudy(c.bytes, "sala.assimetria");
        ASSERT_TRUE(read.error);
        EXPECT_FALSE(read.document);
        EXPECT_EQ(read.error->refusal, Refusal::NotJson);
        EXPECT_EQ(read.error->line, c.line);
        EXPECT_EQ(read.error->column, c.column);
        EXPECT_TRUE(read.error->detail.contains(QString::fromUtf8(c.complaint))) << read.error->detail.toStdString();
        // The place given to the user must be the one in the fields, so the two cannot drift
        // apart.
        EXPECT_TRUE(
            read.error->message.contains(QString::fromUtf8("na linha %1, coluna %2.").arg(c.line).arg(c.column)))
            << read.error->message.toStdString();
    }
    // one byte order mark is the file's own; the escapes RFC 8259 lists, and a whole pair, read
    const ReadResult read = parseStudy(
        validWith("\"1,6\"", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83c\\udf21\"").prepend("\xEF\xBB\xBF"), "a");
    ASSERT_FALSE(read.error) << read.error->message.toStdString();
    EXPECT_EQ(read.document->texts.front[0], "\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x8C\xA1");
}

TEST(StudyFile, TakesOnlySeparatorsALocaleGives) {
    // Both separators are pasted into the JSON as they stand, so "\\n" reaches the reader as the
    // escape \n and is judged by the character it decodes to.
    struct Case {
        const char* decimal;
        const char* group;
        const char* refusedField;  // "" when it reads
    };
    // The two separators have different rules: a space or nothing may group digits, but neither
    // may be the decimal separator. When both are the same character, it is the group that is
    // blamed.
    const Case cases[] = {
        {",", ".", ""},
        {".", ",", ""},
        {",", " ", ""},
        {",", "\u00A0", ""},
        {",", "\u202F", ""},
        {".", "'", ""},
        {".", "\u2019", ""},
        {",", "", ""},
        {".", ".", "notation.group"},
        {"", ".", "notation.decimal"},
        {" ", "", "notation.decimal"},
        {"\\n", "", "notation.decimal"},
        {"\\u0000", "", "notation.decimal"},
        {"\\t", "", "notation.decimal"},
        {"a", "", "notation.decimal"},
        {"\xF0\x9F\x8C\xA1", "", "notation.decimal"},
        {"\\u066b", "\\u066c", ""},
        {"\\u066b", "\\u066b", "notation.group"},
        {",", "_", "notation.group"},
        {",", "\\n", "notation.group"},
        {",", "..", "notation.group"},
        {",", "\xEF\xBB\xBF", "notation.group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decimal) + " " + c.group);
        const ReadResult read =
            parseStudy(validWith("{\"decimal\": \",\", \"group\": \".\"}",
                                 std::string("{\"decimal\": \"") + c.decimal + "\", \"group\": \"" + c.group + "\"}"),
                       "a");
        // No error counts as "", so one comparison covers both the notations that read and the
        // field named by those that do not.
        EXPECT_EQ(read.error ? read.error->field.toStdString() : "", c.refusedField);
        if (read.error) {
            EXPECT_EQ(read.error->refusal, Refusal::BadValue);
        }
    }
}

// A study saved under any locale the system may have opens again under it.
TEST(StudyFile, OpensWhatItSavedUnderEveryLocaleQtKnows) {
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        // The second round drops the group separator, so a notation without one must be written
        // and read as well; the long distance is then typed as "1000".
        for (const bool groups : {true, false}) {
            const core::NumberLocale notation{
                .decimalSeparator = locale.decimalPoint().toStdString(),
                .groupSeparator = groups ? locale.groupSeparator().toStdString() : std::string()};
            const ReadResult read = parseStudy(serializeStudy(typedIn(notation), "1.0.0"), "sala.assimetria");
            ASSERT_FALSE(read.error) << read.error->message.toStdString();
            EXPECT_EQ(read.document->notation, notation);
        }
    }
}

TEST(StudyFile, TakesWhatItDoesNotKnowAndAFileOfExactly1MiB) {
    // An unknown key with an object in it and a program of another name: neither may stop the
    // reading or change a box.
    const QByteArray more = validWith("\"back\"", "\"results\": {\"tpr\": 25.6}, \"program\": \"x 9\", \"back\"");
    const ReadResult read = parseStudy(more, "a");
    ASSERT_FALSE(read.error) << read.error->message.toStdString();
    EXPECT_EQ(read.document->texts.front[4], "2");
    EXPECT_FALSE(read.document->occupant);
    // The spaces bring the file to exactly kMaxBytes, the largest size taken, and JSON allows them
    // after the object. The refusal table has a file over the limit.
    const QByteArray padded = QByteArray(kValid) + QByteArray(kMaxBytes - qsizetype(strlen(kValid)), ' ');
    EXPECT_FALSE(parseStudy(padded, "a").error);
    EXPECT_FALSE(parseStudy("\xEF\xBB\xBF" + QByteArray(kValid), "a").error);
}

TEST(StudyFile, ReadsOnlyARegularReadableFile) {
    QTemporaryDir dir;
    // A temporary folder is open to its owner only. The right to pass through it is added for
    // others, or the check without privileges would fail at the folder and not at the file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const QString study = dir.filePath("sala.assimetria");
    ASSERT_EQ(writeStudy(study, typedIn(kPtBr), "1.0.0"), std::nullopt);
    EXPECT_EQ(*readStudy(study).document, typedIn(kPtBr));

    EXPECT_EQ(readStudy(dir.filePath("nenhum.assimetria")).error->refusal, Refusal::NotFound);
    EXPECT_EQ(readStudy(dir.path()).error->refusal, Refusal::NotAFile);
    // A device can be opened and read, yet it is no regular file, so it has to be refused by its
    // type.
    EXPECT_EQ(readStudy("/dev/null").error->refusal, Refusal::NotAFile);
    // With no right to read left, the file is there but cannot be opened, which must be told apart
    // from a file that does not exist. Root would read it all the same, hence the check without
    // privileges.
    QFile::setPermissions(study, QFile::WriteOwner);
    EXPECT_TRUE(withoutPrivileges([&] {
        const auto error = readStudy(study).error;
        return error && error->refusal == Refusal::Unreadable && error->message.contains(study);
    }));
}

TEST(StudyFile, AFailedSaveNamesThePathAndTheReasonAndLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const QString folder = dir.filePath("somente-leitura");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString study = folder + "/sala.assimetria";
    ASSERT_EQ(writeStudy(study, typedIn(kPtBr), "1.0.0"), std::nullopt);
    // The bytes the file should still have at the end; the refused study uses another notation, so
    // its bytes would differ.
    const QByteArray before = serializeStudy(typedIn(kPtBr), "1.0.0");
    // Taken away only after the first save, which needed it: without the right to write in the
    // folder, no file can be created or renamed there.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The file itself is left writable by others, so the refusal can only come from the folder. A
    // writer that overwrote the old file in place would succeed here, and the test would fail.
    QFile::setPermissions(study, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    EXPECT_TRUE(withoutPrivileges([&] {
        const auto error = writeStudy(study, typedIn(kEnUs), "1.0.0");
        // A second path, where no file exists yet, shows that a new study is refused with its own
        // name too.
        const auto fresh = writeStudy(folder + "/outra.assimetria", typedIn(kEnUs), "1.0.0");
        return error && error->message.contains(study) && fresh && fresh->message.contains("outra.assimetria");
    }));
    QFile file(study);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(writeStudy(folder, typedIn(kPtBr), "1.0.0")->message,
              QString::fromUtf8("Não foi possível salvar “%1”: é uma pasta.").arg(folder));
    // The right to write is given back so that the temporary folder can delete what is inside when
    // the test ends.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(StudyFile, RecentFilesKeepTheLastEightOnceEachMostRecentFirst) {
    QTemporaryDir dir;
    RecentFiles recent(dir.filePath("config.conf"));
    EXPECT_TRUE(recent.files().isEmpty());
    // Ten files go into a list of eight, so sala0 and sala1 fall out. Adding sala5 again moves it
    // to the front without a second entry: 5, 9, 8, 7, 6, 4, 3, 2.
    for (int i = 0; i < 10; ++i) recent.add(dir.filePath(QString("sala%1.assimetria").arg(i)));
    recent.add(dir.filePath("sala5.assimetria"));
    // A second object on the same path proves that the list is in the settings file and not only
    // in the memory of `recent`.
    const QStringList files = RecentFiles(dir.filePath("config.conf")).files();  // as a later run reads them
    ASSERT_EQ(files.size(), RecentFiles::kMaxCount);
    EXPECT_EQ(files.first(), dir.filePath("sala5.assimetria"));
    EXPECT_EQ(files[1], dir.filePath("sala9.assimetria"));
    EXPECT_EQ(files.count(dir.filePath("sala5.assimetria")), 1);
    EXPECT_FALSE(files.contains(dir.filePath("sala1.assimetria")));
    recent.remove(dir.filePath("sala9.assimetria"));
    // Seven remain: removing an entry does not bring back one that fell out before.
    EXPECT_EQ(recent.files().size(), RecentFiles::kMaxCount - 1);
    recent.clear();
    EXPECT_TRUE(recent.files().isEmpty());
}

// A key the file leaves out reads as its box's default, spelt in the file's notation, so that the
// study opens in any notation with the default's number; a file without an occupant has none.
TEST(StudyFile, AnOccupantsMissingKeysReadAsTheirDefaultsInAnyNotation) {
    const ReadResult read = parseStudy(
        validWith("\"t_teto\": \"24\"}", "\"t_teto\": \"24\"}, \"occupant\": {\"air_temperature\": \"23,5\"}"),
        "sala.assimetria");
    ASSERT_FALSE(read.error) << read.error->message.toStdString();
    // The defaults are spelt in the file's notation, the comma, and only the one key that the file
    // gives differs from them.
    study::OccupantTexts expected = study::defaultOccupantTexts(kPtBr);
    expected.text(OccupantBox::AirTemperature) = "23,5";
    EXPECT_EQ(read.document->occupant, expected);
    const StudyDocument opened = inNotation(*read.document, kEnUs);
    // The default filled in while reading is a text like the typed ones, so it is respelt with
    // them: "0,1" becomes "0.1". Left as it was, it would not be a number under a decimal point.
    EXPECT_EQ(opened.occupant->text(OccupantBox::AirSpeed), "0.1");
    EXPECT_EQ(opened.occupant->text(OccupantBox::AirTemperature), "23.5");
    EXPECT_FALSE(parseStudy(kValid, "sala.assimetria").document->occupant);

    // in IP the default air speed is 0,1 m/s in ft/min
    const ReadResult ip = parseStudy(
        validWith("\"version\": 1", "\"version\": 2, \"units\": \"IP\"")
            .replace("\"t_teto\": \"24\"}", "\"t_teto\": \"24\"}, \"occupant\": {\"air_temperature\": \"74\"}"),
        "sala.assimetria");
    ASSERT_FALSE(ip.error) << ip.error->message.toStdString();
    // 0,1 x 196,85 is 19,685, spelt 19,7. Without the conversion, the default would be read as 0,1
    // ft/min.
    EXPECT_EQ(ip.document->occupant->text(OccupantBox::AirSpeed), "19,7");
    // The text in the file is in its own units already, so 74 stays 74; only defaults that were
    // filled in are converted.
    EXPECT_EQ(ip.document->occupant->text(OccupantBox::AirTemperature), "74");
    // The humidity's default has the same number in both systems.
    EXPECT_EQ(ip.document->occupant->text(OccupantBox::Humidity), "50");
}
