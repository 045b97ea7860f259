// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "batch/batch.h"
#include "batch/visible_text.h"
#include "studyfile/study_file.h"
#include "test_locales.h"

using namespace batch;
using testing_locales::kComma;
using testing_locales::kPoint;

namespace {

// Runs the batch report and the CSV export over study files written to a temporary folder, and
// checks both output streams and the exit status. A typical test takes one worked study, changes
// the boxes in question, saves it and hands over the path as bytes. The output is then cut into
// lines, and a CSV row into cells looked up by column name, so most expectations do not depend on
// where a column stands. The escaping of control characters is also tested directly, without a
// file.
studyfile::StudyDocument workedStudy() {
    return {.notation = kComma,
            .texts = {.front = {"1,6", "1", "3", "1,1", "2"},
                      .backFacing = "2,5",
                      .temperatures =
                          {.back = "20", .front = "30", .right = "21", .left = "19", .floor = "18", .ceiling = "22,5"}},
            .occupant = std::nullopt};
}

// `end` closes a line rather than separating two: "a\nb\n" gives two parts and an empty text none.
// Text after the last `end` is left out of the result and fails the expectation, so a count of
// lines also proves that the last one was ended.
std::vector<std::string> split(const std::string& text, const std::string& end) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    EXPECT_EQ(from, text.size()) << "the last line is not ended";
    return parts;
}

// The cells of a row without quotes, by column name.
std::map<std::string, std::string> cellsOf(const std::string& row) {
    std::map<std::string, std::string> cells;
    const std::vector<std::string> names = csvColumns();
    // split() wants its last part ended, and the row has already lost its line break, so a comma
    // is added: "a,b" becomes "a,b," and gives two cells.
    std::vector<std::string> values = split(row + ",", ",");
    EXPECT_EQ(values.size(), names.size()) << row;
    // The expectation above does not stop the test, so the shorter of the two lengths keeps a row
    // with a wrong number of cells from being read out of range.
    for (size_t i = 0; i < std::min(values.size(), names.size()); ++i) cells[names[i]] = values[i];
    return cells;
}

// GoogleTest builds a new fixture for every test, so tests do not see one another's files.
class Batch : public testing::Test {
protected:
    // The path as the command line gives it.
    QByteArray save(const char* name, const studyfile::StudyDocument& document) {
        // The name is read as UTF-8. Saving twice under one name within a test replaces the first
        // file, which some loops rely on.
        const QString path = dir_.filePath(QString::fromUtf8(name));
        EXPECT_EQ(studyfile::writeStudy(path, document, "1.0.0"), std::nullopt);
        return QFile::encodeName(path);
    }
    // No test saves a study under this name, so the path leads to no file.
    QByteArray missing() const { return QFile::encodeName(dir_.filePath("nenhum.assimetria")); }

    // Removes the folder and what is in it when the fixture is destroyed.
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(Batch, ReportListsTheThirtyLinesInTheUsersNotation) {
    const QByteArray path = save("sala.assimetria", workedStudy());
    const Output comma = report(path, kComma);
    EXPECT_EQ(comma.status, 0);
    EXPECT_EQ(comma.err, "");
    const std::vector<std::string> lines = split(comma.out, "\n");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[2], "Parede Frontal: 0,3965");
    EXPECT_EQ(lines[23], "Teto: 22,5");  // as typed, though read as 22
    // The reader's notation changes computed numbers only: 0,3965 becomes 0.3965, while the
    // ceiling's typed "22,5" keeps its comma. The strict boxes still read, because the file
    // carries the notation they were typed in.
    const std::vector<std::string> point = split(report(path, kPoint).out, "\n");
    EXPECT_EQ(point[2], "Parede Frontal: 0.3965");
    EXPECT_EQ(point[23], "Teto: 22,5");
    // A digit after the colon shows that the temperature was computed; a failed step prints N/D in
    // this place.
    EXPECT_NE(point[27].find("Frontal: 2"), std::string::npos);
}

TEST_F(Batch, ReportOfAFailedStepShowsWhatTheWindowsWouldAndSaysWhichStep) {
    studyfile::StudyDocument document = workedStudy();
    document.texts.temperatures.back = "";
    const QByteArray path = save("sala.assimetria", document);
    const Output output = report(path, kComma);
    EXPECT_EQ(output.status, kExitStepFailed);
    const std::vector<std::string> lines = split(output.out, "\n");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[10], "Parede Posterior: 0,3073");
    EXPECT_EQ(lines[27], "Temperatura Radiante Plana - Frontal: N/D");
    // The reason goes to the error stream with the path in front, so the report on the other
    // stream keeps its thirty lines.
    EXPECT_EQ(output.err,
              "assimetria-radiante: " + path.toStdString() +
                  ": O estudo parou no “Calcular” da janela principal: Verifique se os valores digitados são números "
                  "válidos. Código do Erro: 13\n");

    // A file that cannot be read gives no report at all, unlike a failed step, and has its own
    // exit status.
    const Output unreadable = report(missing(), kComma);
    EXPECT_EQ(unreadable.status, kExitUnreadable);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(split(unreadable.err, "\n").size(), 1u);
}

TEST_F(Batch, CsvGivesARowPerReadableFileAsTheWindowsShowIt) {
    studyfile::StudyDocument noBack = workedStudy();
    // A distance of 0 makes the back's step fail after the front's has computed.
    noBack.texts.backFacing = "0";
    const QByteArray good = save("sala, 1.assimetria", workedStudy());
    const QByteArray failed = save("sala2.assimetria", noBack);
    const Output output = csv({good, missing(), failed}, kComma);
    // The list holds both an unreadable file and a failed step; the unreadable one decides the
    // status.
    EXPECT_EQ(output.status, kExitUnreadable);
    // One message for the missing file and one for the failed step.
    EXPECT_EQ(split(output.err, "\n").size(), 2u);
    const std::vector<std::string> rows = split(output.out, "\r\n");
    // The header and two rows: the missing file gets no row, the failed study does.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              "file,front_wall,front_ceiling,front_floor,front_left,front_right,back_wall,back_ceiling,back_floor,"
              "back_left,back_right,t_pos,t_front,t_dir,t_esq,t_piso,t_teto,tpr_front,tpr_back,asymmetry,dir_front,"
              "dir_back,dir_left,dir_right,dir_up,dir_down,mrt_seated,mrt_standing,asym_front_back,asym_left_right,"
              "asym_vertical,pd_front_back_warm_wall,pd_front_back_cool_wall,pd_left_right_warm_wall,"
              "pd_left_right_cool_wall,pd_vertical_warm_ceiling,pd_vertical_cool_ceiling,seat_method,seat_mrt,"
              "seat_operative,seat_pmv,seat_ppd,seat_set,seat_cooling_effect,seat_whole_body_category,"
              "seat_ashrae_complies,seat_kind_front_back,seat_pd_front_back,seat_kind_left_right,seat_pd_left_right,"
              "seat_kind_vertical,seat_pd_vertical,seat_pd_floor,seat_pd_vertical_air,seat_draught_rate,"
              "seat_pd_ankle_draft,seat_category,seat_decided_by,seat_adaptive_comfort,seat_adaptive_80,"
              "seat_adaptive_90,seat_adaptive_category,units");

    // a file name with a comma is quoted
    const std::string quoted = "\"" + good.toStdString() + "\",";
    // rfind from position 0 can match only at the start, so this asks whether the row begins with
    // the quoted name. It must hold before the name is cut off below.
    ASSERT_EQ(rows[1].rfind(quoted, 0), 0u);
    // cellsOf() cuts at every comma and knows no quotes, so the quoted name is replaced by "x".
    // The substring starts at the comma after the closing quote, which is the last character of
    // `quoted`.
    auto cells = cellsOf("x" + rows[1].substr(quoted.size() - 1));
    EXPECT_EQ(cells["front_wall"], "0.3965");
    EXPECT_EQ(cells["back_left"], "0.2391");
    EXPECT_EQ(cells["back_right"], "0.0528");
    EXPECT_EQ(cells["t_teto"], "22");  // what the lenient box read
    EXPECT_EQ(cells["t_pos"], "20");
    // the comfort window's front and back are the main window's, and so is their asymmetry
    EXPECT_EQ(cells["dir_front"], cells["tpr_front"]);
    EXPECT_EQ(cells["dir_back"], cells["tpr_back"]);
    EXPECT_EQ(cells["asym_front_back"], cells["asymmetry"]);
    // The cells take a decimal point although the notation passed in is the comma one.
    EXPECT_NE(cells["tpr_front"].find('.'), std::string::npos);
    EXPECT_NE(cells["mrt_seated"], "");
    EXPECT_NE(cells["pd_front_back_cool_wall"], "");
    // Exactly one of the two is filled: the ceiling is judged either as warm or as cool.
    EXPECT_NE(cells["pd_vertical_warm_ceiling"].empty(), cells["pd_vertical_cool_ceiling"].empty());

    // without an occupant the seat has the window's defaults: its radiant items, no whole body
    EXPECT_EQ(cells["seat_method"], "ISO 7730");
    EXPECT_EQ(cells["seat_kind_front_back"], "warm_wall");
    EXPECT_NE(cells["seat_pd_floor"], "");
    EXPECT_EQ(cells["seat_pmv"], "");
    EXPECT_EQ(cells["seat_category"], "");
    for (const char* adaptive :
         {"seat_adaptive_comfort", "seat_adaptive_80", "seat_adaptive_90", "seat_adaptive_category"}) {
        EXPECT_EQ(cells[adaptive], "") << adaptive;
    }

    // what a failed step did not compute is an empty cell; the front that did compute is there
    cells = cellsOf(rows[2]);
    EXPECT_EQ(cells["front_wall"], "0.3965");
    // Even t_pos, typed as 20 in this study, is empty, since the failure came first.
    for (const char* empty : {"back_wall", "t_pos", "tpr_front", "asymmetry", "dir_up", "mrt_standing"}) {
        EXPECT_EQ(cells[empty], "") << empty;
    }

    // With no unreadable file in the list, the failed step decides the status.
    EXPECT_EQ(csv({failed}, kComma).status, kExitStepFailed);
    // one study's boxes as they stand give the row of its file
    EXPECT_EQ(csvOfTexts(good.toStdString(), workedStudy().texts, std::nullopt, kComma),
              rows[0] + "\r\n" + rows[1] + "\r\n");
    // A file named twice is not an error.
    EXPECT_EQ(csv({good, good}, kPoint).status, 0);
}

// A study in IP, the worked one switched, prints its temperatures in °F, their differences in °F
// and its seat judged in °F; every number the SI study's converted, every percentage the same.
TEST_F(Batch, CsvAndReportPrintAStudyInItsUnits) {
    studyfile::StudyDocument si = workedStudy();
    study::OccupantTexts occupant = study::defaultOccupantTexts(si.notation);
    occupant.text(study::OccupantBox::AirTemperature) = "23";
    occupant.text(study::OccupantBox::VerticalDifference) = "2";
    occupant.text(study::OccupantBox::AirSpeed) = "0,3";
    occupant.method = core::ComfortMethod::Ashrae55;
    si.occupant = occupant;
    // The same study with its temperatures, vertical difference and air speeds converted, so the
    // two rows describe one room and can be compared cell by cell.
    const studyfile::StudyDocument ip = studyfile::inUnits(si, core::UnitSystem::IP);
    const std::vector<std::string> rows =
        split(csv({save("si.assimetria", si), save("ip.assimetria", ip)}, kComma).out, "\r\n");
    ASSERT_EQ(rows.size(), 3u);
    auto inSi = cellsOf(rows[1]), inIp = cellsOf(rows[2]);
    EXPECT_EQ(inSi["units"], "SI");
    EXPECT_EQ(inIp["units"], "IP");
    EXPECT_EQ(inIp["t_pos"], "68");  // as typed
    // 21 · 1.8 + 32 = 69.8.
    EXPECT_EQ(inIp["t_dir"], "69.8");
    // An empty cell is reported as a failure and read as 0, because std::stod would throw on it
    // and end the test there.
    const auto number = [](const std::string& text) {
        EXPECT_NE(text, "");
        return text.empty() ? 0.0 : std::stod(text);
    };
    // Temperatures convert with the offset of 32. Both cells were rounded to two decimals before
    // the comparison, hence a tolerance of about a hundredth.
    for (const char* temperature :
         {"tpr_front", "tpr_back", "dir_up", "mrt_seated", "seat_mrt", "seat_operative", "seat_set"}) {
        SCOPED_TRACE(temperature);
        EXPECT_NEAR(number(inIp[temperature]), number(inSi[temperature]) * 1.8 + 32, 0.011);
    }
    // Differences are only scaled: 10 °C of asymmetry is 18 °F, not 50.
    for (const char* difference : {"asymmetry", "asym_front_back", "asym_vertical", "seat_cooling_effect"}) {
        SCOPED_TRACE(difference);
        EXPECT_NEAR(number(inIp[difference]), number(inSi[difference]) * 1.8, 0.011);
    }
    // View factors, percentages, votes and verdicts have no temperature unit, so their text must
    // match exactly.
    for (const char* same : {"front_wall", "pd_front_back_cool_wall", "seat_pmv", "seat_ppd", "seat_pd_floor",
                             "seat_pd_vertical_air", "seat_ashrae_complies", "seat_category"}) {
        EXPECT_EQ(inIp[same], inSi[same]) << same;
    }
    // The count from the point to the end includes the point itself: "21.35" gives 5 - 2 = 3.
    EXPECT_EQ(inSi["tpr_front"].size() - inSi["tpr_front"].find('.'), 3u);  // two decimals in either
    EXPECT_EQ(inIp["tpr_front"].size() - inIp["tpr_front"].find('.'), 3u);

    // the report's results in °F, its temperatures as typed
    const std::vector<std::string> lines = split(report(save("ip2.assimetria", ip), kComma).out, "\n");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[19], "Parede Posterior: 68");
    const std::vector<std::string> siLines = split(report(save("si2.assimetria", si), kComma).out, "\n");
    // Reads the number after the line's last colon, with the decimal comma turned into the point
    // that std::stod expects in the C locale.
    const auto value = [](const std::string& line) {
        std::string digits = line.substr(line.rfind(':') + 1);
        for (char& c : digits) c = c == ',' ? '.' : c;
        return std::stod(digits);
    };
    EXPECT_NEAR(value(lines[27]), value(siLines[27]) * 1.8 + 32, 0.011);
    EXPECT_NEAR(value(lines[29]), value(siLines[29]) * 1.8, 0.011);
}

TEST_F(Batch, CsvAssessesTheSeatOfTheFilesOccupant) {
    studyfile::StudyDocument study = workedStudy();
    study::OccupantTexts occupant = study::defaultOccupantTexts(study.notation);
    occupant.text(study::OccupantBox::AirTemperature) = "23";
    occupant.text(study::OccupantBox::AirSpeed) = "0,2";
    // The optional boxes are filled too: this one is needed for the vertical air percentage and
    // the ankle speed for the ankle draft, both expected below.
    occupant.text(study::OccupantBox::VerticalDifference) = "2";
    occupant.text(study::OccupantBox::AnkleAirSpeed) = "0,15";
    occupant.posture = core::Posture::Standing;
    occupant.method = core::ComfortMethod::Ashrae55;
    study.occupant = occupant;
    const Output output = csv({save("ocupante.assimetria", study)}, kComma);
    EXPECT_EQ(output.status, 0);
    const std::vector<std::string> rows = split(output.out, "\r\n");
    ASSERT_EQ(rows.size(), 2u);
    auto cells = cellsOf(rows[1]);
    EXPECT_EQ(cells["seat_method"], "ASHRAE 55");
    // The occupant stands, so the seat is judged with the standing mean radiant temperature
    // instead of the seated one.
    EXPECT_EQ(cells["seat_mrt"], cells["mrt_standing"]);
    EXPECT_NE(cells["seat_pmv"], "");
    EXPECT_NE(cells["seat_pd_vertical_air"], "");
    // Either verdict will do; what matters is that one was given, in these words.
    EXPECT_TRUE(cells["seat_ashrae_complies"] == "yes" || cells["seat_ashrae_complies"] == "no");
    EXPECT_NE(cells["seat_category"], "");
    EXPECT_NE(cells["seat_decided_by"], "");
    // what ASHRAE 55 computes besides: SET, the cooling effect and the ankle draft
    EXPECT_NE(cells["seat_set"], "");
    EXPECT_NE(cells["seat_cooling_effect"], "");
    EXPECT_NE(cells["seat_pd_ankle_draft"], "");

    // a text that is not a number leaves the seat unassessed, and the rest of the row as it was
    occupant.text(study::OccupantBox::Clothing) = "muita";
    study.occupant = occupant;
    cells = cellsOf(split(csv({save("ruim.assimetria", study)}, kComma).out, "\r\n")[1]);
    // An empty method marks a seat that was not assessed, while the mean radiant temperature,
    // which does not need the clothing, is still there.
    EXPECT_EQ(cells["seat_method"], "");
    EXPECT_NE(cells["mrt_standing"], "");
}

// Under an adaptive method the columns of its model, in the units and words the header says; the
// other model's empty, and all of them without the outdoor temperature.
TEST_F(Batch, CsvJudgesTheSeatByTheFilesAdaptiveModel) {
    studyfile::StudyDocument study = workedStudy();
    study::OccupantTexts occupant = study::defaultOccupantTexts(study.notation);
    occupant.text(study::OccupantBox::AirTemperature) = "25";
    occupant.text(study::OccupantBox::OutdoorTemperature) = "20";
    // The PMV's method and the adaptive model are separate fields and are set together here, as
    // the pair the file's key stands for.
    occupant.method = core::ComfortMethod::Ashrae55;
    occupant.adaptive = core::AdaptiveModel::Ashrae55;
    study.occupant = occupant;
    auto cells = cellsOf(split(csv({save("ashrae.assimetria", study)}, kComma).out, "\r\n")[1]);
    EXPECT_EQ(cells["seat_method"], "Adaptativo ASHRAE 55");
    EXPECT_EQ(cells["seat_adaptive_comfort"], "24.0");  // 0,31 · 20 + 17,8
    EXPECT_TRUE(cells["seat_adaptive_80"] == "yes" || cells["seat_adaptive_80"] == "no");
    EXPECT_TRUE(cells["seat_adaptive_90"] == "yes" || cells["seat_adaptive_90"] == "no");
    // The limits for 90 % acceptability lie inside those for 80 %, so a seat within the narrower
    // band cannot be outside the wider one.
    EXPECT_FALSE(cells["seat_adaptive_90"] == "yes" && cells["seat_adaptive_80"] == "no");
    EXPECT_EQ(cells["seat_adaptive_category"], "");
    EXPECT_NE(cells["seat_set"], "");  // its PMV is ASHRAE 55's

    occupant.method = core::ComfortMethod::Iso7730;
    occupant.adaptive = core::AdaptiveModel::En16798;
    study.occupant = occupant;
    cells = cellsOf(split(csv({save("en.assimetria", study)}, kComma).out, "\r\n")[1]);
    EXPECT_EQ(cells["seat_method"], "Adaptativo EN 16798-1");
    EXPECT_EQ(cells["seat_adaptive_comfort"], "25.4");  // 0,33 · 20 + 18,8
    // "none" is a result, a seat outside all three categories, and differs from an empty cell.
    EXPECT_TRUE(cells["seat_adaptive_category"] == "I" || cells["seat_adaptive_category"] == "II" ||
                cells["seat_adaptive_category"] == "III" || cells["seat_adaptive_category"] == "none")
        << cells["seat_adaptive_category"];
    EXPECT_EQ(cells["seat_adaptive_80"], "");
    EXPECT_EQ(cells["seat_set"], "");  // its PMV is ISO 7730's

    // beyond the model's outdoor range: no comfort temperature, and no category
    occupant.text(study::OccupantBox::OutdoorTemperature) = "35";
    study.occupant = occupant;
    cells = cellsOf(split(csv({save("quente.assimetria", study)}, kComma).out, "\r\n")[1]);
    EXPECT_EQ(cells["seat_adaptive_comfort"], "");
    // The model was applied and gave no category, so the cell says "none"; without an outdoor
    // temperature, as below, it is empty.
    EXPECT_EQ(cells["seat_adaptive_category"], "none");

    occupant.text(study::OccupantBox::OutdoorTemperature) = "";
    study.occupant = occupant;
    cells = cellsOf(split(csv({save("sem.assimetria", study)}, kComma).out, "\r\n")[1]);
    // The missing outdoor temperature costs only the adaptive columns; the PMV does not use it.
    EXPECT_NE(cells["seat_pmv"], "");
    for (const char* adaptive :
         {"seat_adaptive_comfort", "seat_adaptive_80", "seat_adaptive_90", "seat_adaptive_category"}) {
        EXPECT_EQ(cells[adaptive], "") << adaptive;
    }
}

// The comfort window counts a box of blanks of any kind as empty: an empty air temperature or
// vertical difference leaves the seat assessed without them, as in the window.
TEST_F(Batch, CsvTakesABlankOptionalBoxAsEmptyAsTheWindowDoes) {
    using study::OccupantBox;
    const struct {
        OccupantBox box;
        const char* text;
    } cases[] = {
        {OccupantBox::AirTemperature, " \n"},
        {OccupantBox::AirTemperature, "\u00a0"},
        {OccupantBox::AirTemperature, "\r\n\t"},
        {OccupantBox::VerticalDifference, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.box) << " '" << c.text << "'");
        studyfile::StudyDocument study = workedStudy();
        study::OccupantTexts occupant = study::defaultOccupantTexts(study.notation);
        occupant.text(OccupantBox::AirTemperature) = "23";
        // Set after the air temperature, so the blank replaces the 23 when that is the box under
        // test. In the vertical difference's case the 23 stays and a PMV can be computed.
        occupant.text(c.box) = c.text;
        study.occupant = occupant;
        // at() throws if the row is missing, where [] would read past the end.
        auto cells = cellsOf(split(csv({save("branco.assimetria", study)}, kComma).out, "\r\n").at(1));
        EXPECT_EQ(cells["seat_method"], "ISO 7730");
        EXPECT_NE(cells["seat_pd_floor"], "");
        EXPECT_EQ(cells["seat_pd_vertical_air"], "");
        // The PMV is empty exactly when the blank box is the air temperature's.
        EXPECT_EQ(cells["seat_pmv"] == "", c.box == OccupantBox::AirTemperature);
    }
}

TEST(VisibleText, ShowsWhatATerminalWouldObeyAsEscapesAndKeepsTheRest) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, at which a plain literal would end. Some literals are
    // split because a hex escape takes in all the hex digits after it: "\x9B31m" would not be the
    // byte 9B followed by "31m".
    const struct {
        std::string text, shown;
    } cases[] = {
        {"20,5 °C", "20,5 °C"},
        {"a\nb\r\n", "a\\nb\\r\\n"},
        {"\t1", "\\t1"},
        {"\x1b]0;titulo\x07", "\\x1b]0;titulo\\x07"},
        {"\x1b]52;c;aGk=\x1b\\", "\\x1b]52;c;aGk=\\x1b\\"},
        {"\0x"s, "\\x00x"},
        {"\x7f", "\\x7f"},
        {"\xC2\x9B"
         "31m",
         "\\u009b31m"},                                                                    // CSI as one C1 character
        {"\xC2\xA0\xE2\x80\xAF\xF0\x9F\x8C\xA1", "\xC2\xA0\xE2\x80\xAF\xF0\x9F\x8C\xA1"},  // kept
        {"a\xff"
         "b\xC3",
         "a\\xffb\\xc3"},                     // not UTF-8
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // an encoded surrogate
        {"\xC0\xAF", "\\xc0\\xaf"},           // overlong
    };
    // PrintToString keeps the raw control characters out of the failure message.
    for (const auto& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << testing::PrintToString(c.text);
}

// Texts a terminal would obey, in the boxes and in refused values: the report keeps its thirty
// lines and no control character reaches either stream.
TEST_F(Batch, OutputKeepsItsShapeWhateverTheTexts) {
    // Line breaks, terminal sequences opened by ESC, the one-character C1 form of CSI, and a lone
    // carriage return.
    const std::string hostile[] = {"1\n2\n3", "\x1b]0;titulo\x07", "\x1b]52;c;aGk=\x07",
                                   "\xC2\x9B"
                                   "2J",
                                   "\r"};
    for (const std::string& text : hostile) {
        SCOPED_TRACE(testing::PrintToString(text));
        studyfile::StudyDocument document = workedStudy();
        // The text goes into two kinds of box: after "22" in the lenient ceiling temperature,
        // whose typed text the report shows, and alone in the strict d5, where it is no number and
        // makes a step fail.
        document.texts.temperatures.ceiling = "22" + text;
        document.texts.front[4] = text;
        const QByteArray path = save("sala.assimetria", document);
        for (const Output& output : {report(path, kComma), csv({path}, kComma)}) {
            for (const std::string& stream : {output.out, output.err}) {
                // Line feeds and carriage returns are let through here because they end the lines;
                // the counts below catch one that came from a text.
                for (const char c : stream)
                    EXPECT_FALSE(c != '\n' && c != '\r' && static_cast<unsigned char>(c) < 0x20);
                // The C1 character's bytes are both above 0x20, so the loop over single characters
                // cannot find it.
                EXPECT_EQ(stream.find("\xC2\x9B"), std::string::npos);
            }
        }
        const Output shown = report(path, kComma);
        // A line feed passed on from "1\n2\n3" would raise the count above thirty.
        EXPECT_EQ(split(shown.out, "\n").size(), 30u);
        EXPECT_NE(shown.out.find(visibleText(text)), std::string::npos);
        // The failed step's single message.
        EXPECT_EQ(split(shown.err, "\n").size(), 1u);

        // a refused value is quoted in the message, escaped
        std::string json = "{\"format\": \"x";
        for (const char c : text) {
            // Room for the six characters of an escape and the closing zero.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += static_cast<unsigned char>(c) < 0x20 ? std::string(escaped) : std::string(1, c);
        }
        const QByteArray refused = QFile::encodeName(dir_.filePath("outro.assimetria"));
        // The stream is a temporary, flushed and closed at the end of this statement, so the file
        // is whole before report() reads it.
        std::ofstream(refused.toStdString()) << json << "\"}";
        const Output other = report(refused, kComma);
        EXPECT_EQ(other.status, kExitUnreadable);
        EXPECT_EQ(split(other.err, "\n").size(), 1u);
        EXPECT_NE(other.err.find("x" + visibleText(text)), std::string::npos) << other.err;
    }
}

TEST_F(Batch, CsvTextCellsAreNeverFormulas) {
    const QString before = QDir::currentPath();
    // The names are passed relative to this folder so that the cell starts with the name's own
    // first character; a full path would start with a slash and hide the case.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    for (const char* name : {"=1+2.assimetria", "+1.assimetria", "-1.assimetria", "@SUM(A1).assimetria",
                             "\tx.assimetria", "\rx.assimetria"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        save(name, workedStudy());
        const std::vector<std::string> rows = split(csv({QByteArray(name)}, kComma).out, "\r\n");
        ASSERT_EQ(rows.size(), 2u);
        // The expected cell is the name behind an apostrophe, which makes a spreadsheet take it as
        // text.
        const std::string cell = std::string(1, '\'') + name;
        // A name may also need CSV quotes, and then the apostrophe comes right after the opening
        // one.
        const bool quoted = rows[1].front() == '"';
        EXPECT_EQ(rows[1].substr(quoted ? 1 : 0, cell.size()), cell);
    }
    // a name that only looks like a formula further in, and the numbers, are left alone
    save("sala=1.assimetria", workedStudy());
    const std::vector<std::string> rows = split(csv({QByteArray("sala=1.assimetria")}, kComma).out, "\r\n");
    EXPECT_EQ(rows[1].rfind("sala=1.assimetria,", 0), 0u);
    // The current folder belongs to the whole process, and this one is deleted with the fixture,
    // so later tests need the former one back.
    ASSERT_TRUE(QDir::setCurrent(before));
}

TEST_F(Batch, FileNamesAreTheSystemsBytesAndALinkLoopIsNamedSo) {
    // a name that is not UTF-8, written and read by its bytes
    const QByteArray latin1 = QFile::encodeName(dir_.path()) + "/sal\xe3o.assimetria";
    const QByteArray saved = save("x.assimetria", workedStudy());
    // save() takes UTF-8 names only, so the file is saved under a plain name and renamed by its
    // bytes.
    ASSERT_EQ(::rename(saved.constData(), latin1.constData()), 0);
    const Output read = report(latin1, kComma);
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(split(read.out, "\n").size(), 30u);
    const Output gone = report(QFile::encodeName(dir_.path()) + "/n\xe3o.assimetria", kComma);
    EXPECT_EQ(gone.status, kExitUnreadable);
    // The message shows the odd byte as the escape \xe3, so the error stream stays readable text.
    EXPECT_NE(gone.err.find("/n\\xe3o.assimetria”: o arquivo não existe."), std::string::npos) << gone.err;

    const QByteArray loop = QFile::encodeName(dir_.filePath("laco.assimetria"));
    // A link to itself: following it leads back to the same link, and the system gives up with an
    // error.
    ASSERT_EQ(::symlink(loop.constData(), loop.constData()), 0);
    const Output looped = report(loop, kComma);
    EXPECT_EQ(looped.status, kExitUnreadable);
    EXPECT_NE(looped.err.find("os links simbólicos do caminho formam um laço"), std::string::npos) << looped.err;
}

// Values of 1E+05 and more, as a hot surface typed in kelvins or a mistake may give: the window's
// fixed decimals, never 7 significant digits or an exponent.
TEST_F(Batch, CsvNumbersAreTheWindowsFixedDecimalsHoweverLarge) {
    studyfile::StudyDocument document = workedStudy();
    // Seven significant digits would print this as 6.824587E+08.
    document.texts.temperatures.front = "682458700";
    document.texts.temperatures.ceiling = "123456.5";
    // A small number must not turn to an exponent either.
    document.texts.temperatures.left = "-0.00012";
    document.texts.temperatures.floor = "-0";
    const std::vector<std::string> rows = split(csv({save("quente.assimetria", document)}, kComma).out, "\r\n");
    ASSERT_EQ(rows.size(), 2u);
    auto cells = cellsOf(rows[1]);
    EXPECT_EQ(cells["t_front"], "682458700");
    EXPECT_EQ(cells["t_teto"], "123456.5");
    EXPECT_EQ(cells["t_esq"], "-0.00012");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(cells["t_piso"], "0");
    EXPECT_EQ(cells["front_wall"], "0.3965");
    // Temperatures and their differences have two decimals, view factors four.
    const struct {
        const char* column;
        int decimals;
    } fixed[] = {{"tpr_front", 2},       {"asymmetry", 2},     {"dir_front", 2}, {"mrt_seated", 2},
                 {"asym_front_back", 2}, {"front_ceiling", 4}, {"seat_mrt", 2}};
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.column);
        const std::string& cell = cells[c.column];
        ASSERT_NE(cell, "");
        // A letter, such as the E of an exponent, or a comma would be found here.
        EXPECT_EQ(cell.find_first_not_of("-0123456789."), std::string::npos) << cell;
        // Counts the digits after the point: "213.46" gives 6 - 3 - 1 = 2.
        EXPECT_EQ(cell.size() - cell.find('.') - 1, static_cast<size_t>(c.decimals)) << cell;
    }
    // Makes sure the study really reaches the sizes at which an exponent could appear; otherwise
    // the checks above would prove little.
    EXPECT_GT(std::stod(cells["tpr_front"]), 1e5);
}
