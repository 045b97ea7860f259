// SPDX-License-Identifier: GPL-3.0-or-later
// The occupant's inputs: their names and defaults, strict reading in the user's notation, a bad
// entry marked in its own box, the typical values; and the assessment's sentence.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "core/seat_assessment.h"
#include "ui/text/seat_texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/occupant_inputs.h"
#include "ui_test_main.h"

using ui::OccupantBox;

namespace {

// The decimal mark comes first: with kComma "0,1" reads as 0.1 and "0.1" is refused, with kPoint
// the notation is the other way round.
const core::NumberLocale kComma{",", "."};
const core::NumberLocale kPoint{".", ","};

// The inputs take a function and not a fixed locale. This one needs no capture, as kComma lives as
// long as the program.
ui::LocaleProvider comma() {
    return [] { return kComma; };
}

}  // namespace

// Each test makes its own inputs and checks them from two sides: what the boxes show, and what
// study::occupantOf() reads from inputs.texts(). That reading has two kinds of nothing: an empty
// optional box leaves one field unset, while a bad or missing required entry leaves no occupant at
// all.
class OccupantInputsTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts are written out in full and not taken from the program's own tables, so
    // that a changed name or default is noticed here.
    void namesAndDefaultsAreTheTasksOwn() {
        ui::OccupantInputs inputs(comma());
        const struct {
            OccupantBox box;
            const char* name;
            const char* text;
        } rows[] = {
            {OccupantBox::AirTemperature, "Temperatura do ar (°C)", ""},
            {OccupantBox::Humidity, "Umidade relativa (%)", "50"},
            {OccupantBox::AirSpeed, "Velocidade do ar (m/s)", "0,1"},
            {OccupantBox::MetabolicRate, "Taxa metabólica (met)", "1,2"},
            {OccupantBox::Clothing, "Isolamento da roupa (clo)", "0,5"},
            {OccupantBox::Turbulence, "Intensidade de turbulência (%)", "40"},
            {OccupantBox::VerticalDifference, "Diferença vertical da temperatura do ar (K)", ""},
            {OccupantBox::AnkleAirSpeed, "Velocidade do ar nos tornozelos (m/s)", ""},
            {OccupantBox::OutdoorTemperature, "Temperatura média externa predominante (°C)", ""},
        };
        for (const auto& row : rows) {
            // The accessible name is what a screen reader says of the box, and it carries the unit
            // too.
            QCOMPARE(inputs.box(row.box)->accessibleName(), QString(row.name));
            QCOMPARE(inputs.box(row.box)->text(), QString(row.text));
        }
        QCOMPARE(inputs.posture()->accessibleName(), QString("Postura"));
        QCOMPARE(inputs.posture()->itemText(0), QString("Sentado"));
        QCOMPARE(inputs.posture()->itemText(1), QString("Em pé"));
        QCOMPARE(inputs.method()->accessibleName(), QString("Método"));
        // The rows' order is part of the contract: the tests below choose a method by its row, 0
        // to 3, and ui::methodRow() gives back the same numbers.
        QCOMPARE(inputs.method()->itemText(0), QString("ISO 7730"));
        QCOMPARE(inputs.method()->itemText(1), QString("ASHRAE 55"));
        QCOMPARE(inputs.method()->itemText(2), QString("Adaptativo ASHRAE 55"));
        QCOMPARE(inputs.method()->itemText(3), QString("Adaptativo EN 16798-1"));
        QCOMPARE(inputs.method()->count(), 4);
        // until the air temperature is typed the occupant has none, and its box says what it needs
        const std::optional<core::Occupant> occupant = study::occupantOf(inputs.texts(), kComma);
        // Four boxes are still empty here, and there is an occupant all the same: those entries
        // are optional.
        QVERIFY(occupant);
        QVERIFY(!occupant->airTemperature);
        QCOMPARE(occupant->airSpeed, 0.1);  // the decimal typed, not the float's 0.10000000149
        QVERIFY(inputs.box(OccupantBox::AirTemperature)->accessibleDescription().contains("pede a temperatura"));
        // The defaults are texts in the user's notation, so the same 0.1 is written "0,1" or "0.1"
        // after the locale.
        QCOMPARE(study::defaultOccupantTexts(kPoint).boxes[static_cast<int>(OccupantBox::AirSpeed)], QString("0.1"));
    }

    // The ankle air speed is ASHRAE 55's: under ISO 7730 its box waits, what it holds kept and read
    // by the occupant, which only ASHRAE 55 uses.
    void theAnkleAirSpeedIsAshraesAlone() {
        // The method starts as ISO 7730, so the box is disabled from the beginning and not only
        // after a change.
        ui::OccupantInputs inputs(comma());
        QLineEdit* ankle = inputs.box(OccupantBox::AnkleAirSpeed);
        QVERIFY(!ankle->isEnabled());
        QVERIFY(ankle->accessibleDescription().contains("usada só pela ASHRAE 55-2020"));
        inputs.method()->setCurrentIndex(1);
        QVERIFY(ankle->isEnabled());
        // Enabled but empty, the box says that the ankle draft is not assessed; that is no error,
        // unlike the negative speed below.
        QVERIFY(ankle->accessibleDescription().contains("não é avaliada"));
        ankle->setText("0,15");
        // Two optionals are opened here, the occupant and its ankle speed, so the text must both
        // be valid and reach its field.
        QCOMPARE(*study::occupantOf(inputs.texts(), kComma)->ankleAirSpeed, 0.15);
        ankle->setText("-0,1");
        // One bad entry denies the whole occupant, not just the field it belongs to.
        QVERIFY(!study::occupantOf(inputs.texts(), kComma));
        QVERIFY(ankle->accessibleDescription().contains("negativa"));
        ankle->setText("0,2");
        inputs.method()->setCurrentIndex(0);
        QVERIFY(!ankle->isEnabled());
        // Disabling leaves the text alone, so going to ISO 7730 and back costs the user nothing.
        QCOMPARE(ankle->text(), QString("0,2"));
    }

    // Each adaptive model with its own outdoor temperature box, named as the standard names it, and
    // the PMV and local items of its family: ASHRAE 55's own, ISO 7730's for EN 16798-1.
    void theAdaptiveMethodsTakeTheOutdoorTemperature_data() {
        // One row of the list becomes two values in the occupant: row 2 is method 1 with adaptive
        // model 0, and row 3 is method 0 with adaptive model 1. The ankle box follows the method,
        // so it is enabled in rows 1 and 2.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("outdoorEnabled");
        QTest::addColumn<QString>("outdoorName");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("adaptive");  // -1: none
        QTest::addColumn<bool>("ankleEnabled");
        QTest::newRow("ISO 7730") << 0 << false << "Temperatura média externa predominante (°C)" << 0 << -1 << false;
        QTest::newRow("ASHRAE 55") << 1 << false << "Temperatura média externa predominante (°C)" << 1 << -1 << true;
        QTest::newRow("adaptive ASHRAE 55")
            << 2 << true << "Temperatura média externa predominante (°C)" << 1 << 0 << true;
        // The only row where the outdoor box changes its name, as this standard asks for a running
        // mean.
        QTest::newRow("adaptive EN 16798-1") << 3 << true << "Temperatura externa média móvel (°C)" << 0 << 1 << false;
    }
    void theAdaptiveMethodsTakeTheOutdoorTemperature() {
        QFETCH(int, row);
        QFETCH(bool, outdoorEnabled);
        QFETCH(QString, outdoorName);
        QFETCH(int, method);
        QFETCH(int, adaptive);
        QFETCH(bool, ankleEnabled);
        ui::OccupantInputs inputs(comma());
        QLineEdit* outdoor = inputs.box(OccupantBox::OutdoorTemperature);
        // Typed while the box is still disabled, before the method is chosen, so the checks below
        // also show that a change of method keeps the text.
        outdoor->setText("21,5");
        inputs.method()->setCurrentIndex(row);
        QCOMPARE(outdoor->isEnabled(), outdoorEnabled);
        QCOMPARE(outdoor->accessibleName(), outdoorName);
        QCOMPARE(inputs.box(OccupantBox::AnkleAirSpeed)->isEnabled(), ankleEnabled);
        // A disabled box explains which methods would use it.
        if (!outdoorEnabled) QVERIFY(outdoor->accessibleDescription().contains("usada só pelos métodos adaptativos"));
        const std::optional<core::Occupant> occupant = study::occupantOf(inputs.texts(), kComma);
        QVERIFY(occupant);
        QCOMPARE(static_cast<int>(occupant->method), method);
        // The test table has no empty optional, so -1 stands for no adaptive model.
        QCOMPARE(occupant->adaptive ? static_cast<int>(*occupant->adaptive) : -1, adaptive);
        // Read in all four rows, also where the box is disabled: the text counts as typed whether
        // or not the method uses it.
        QCOMPARE(*occupant->outdoorTemperature, 21.5);
        // the texts keep the row, and give it back
        const ui::OccupantTexts texts = inputs.texts();
        // The way back from the pair to the row: method 0 with adaptive model 1 gives 3, while
        // method 0 with no model gives 0.
        QCOMPARE(ui::methodRow(texts), row);
        ui::OccupantInputs again(comma());
        // A second, fresh set of inputs, so the row can come from the texts alone and not from
        // what the first one still shows.
        again.setTexts(texts);
        QCOMPARE(again.method()->currentIndex(), row);
        // a bad outdoor temperature is marked as any box is
        outdoor->setText("-300");
        // Asked only where the box is enabled, since a disabled one keeps explaining whom it is
        // for.
        if (outdoorEnabled) QVERIFY(outdoor->accessibleDescription().contains("abaixo do zero absoluto"));
        // Unlike the mark, the refusal does not depend on the method: -300 in a disabled box still
        // leaves no occupant.
        QVERIFY(!study::occupantOf(inputs.texts(), kComma));
    }

    // One row for each kind of refusal. `reason` is only a piece of the message, enough to tell
    // one kind from another without fixing the whole wording.
    void aBadEntryIsMarkedInItsBox_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // Under the comma locale the point is not the decimal mark, and strict reading refuses the
        // text; it is not taken for 0.1, nor for 1 with the point dropped.
        QTest::newRow("point under a comma locale") << int(OccupantBox::AirSpeed) << "0.1"
                                                    << "não é um número";
        QTest::newRow("letters") << int(OccupantBox::AirTemperature) << "vinte"
                                 << "não é um número";
        QTest::newRow("humidity above 100") << int(OccupantBox::Humidity) << "120"
                                            << "entre 0 e 100";
        QTest::newRow("negative speed") << int(OccupantBox::AirSpeed) << "-0,2"
                                        << "negativa";
        // Zero itself is refused for the metabolic rate, which must be above it, while for the air
        // speed the reason names only negative values.
        QTest::newRow("no activity") << int(OccupantBox::MetabolicRate) << "0"
                                     << "maior que 0";
        // Empty is an error here because clothing is required; the air temperature may be empty
        // and then merely stays unset.
        QTest::newRow("empty clothing") << int(OccupantBox::Clothing) << ""
                                        << "vazia";
        QTest::newRow("below absolute zero") << int(OccupantBox::AirTemperature) << "-300"
                                             << "zero absoluto";
        QTest::newRow("turbulence above 100") << int(OccupantBox::Turbulence) << "150"
                                              << "entre 0 e 100";
    }
    void aBadEntryIsMarkedInItsBox() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        ui::OccupantInputs inputs(comma());
        // Connected before the text is set, or the signal it waits for would be missed.
        QSignalSpy changed(&inputs, &ui::OccupantInputs::changed);
        QLineEdit* edit = inputs.box(static_cast<OccupantBox>(box));
        edit->setText(text);
        // At least one: the number of signals for a single change is left open.
        QVERIFY(changed.count() >= 1);
        QVERIFY(!study::occupantOf(inputs.texts(), kComma));
        QVERIFY(edit->property("badEntry").toBool());
        // The message opens with the box's own name, so it can be understood when read apart from
        // the box.
        QVERIFY(edit->toolTip().startsWith(edit->accessibleName() + ":"));
        QVERIFY2(edit->toolTip().contains(reason), qPrintable(edit->toolTip()));
        // The same words for those who hover and for those who listen; the colour alone would not
        // reach the latter.
        QCOMPARE(edit->accessibleDescription(), edit->toolTip());
        QCOMPARE(edit->palette().color(QPalette::Text), ui::warningInk());
        // The error is told in place: no box may interrupt the typing.
        QVERIFY(!QApplication::activeModalWidget());
        // put right, the mark goes
        edit->setText(study::defaultOccupantTexts(kComma).boxes[static_cast<std::size_t>(box)].isEmpty() ? "22" : "1");
        // The right value depends on the box: "22" where the default is empty, as for the air
        // temperature, and "1" elsewhere, which lies within the limits of humidity, speed,
        // activity, clothing and turbulence alike.
        QVERIFY(!edit->property("badEntry").toBool());
        // The other boxes still hold their defaults, so putting this one right is enough to have
        // the occupant back.
        QVERIFY(study::occupantOf(inputs.texts(), kComma));
    }

    // The link runs both ways: picking an activity writes its number in the box, and a number
    // typed in the box moves the list to the item that has it.
    void typicalValuesFillTheirBoxAndFollowIt() {
        ui::OccupantInputs inputs(comma());
        QComboBox* activities = inputs.typicalActivity();
        QCOMPARE(activities->currentIndex(), 3);  // 1,2 met, sedentary, is the default
        const int standing = activities->findText("1,6 met", Qt::MatchStartsWith);
        // Above 0, because findText() gives -1 when nothing matches and row 0 is the entry for no
        // typical value.
        QVERIFY(standing > 0);
        activities->setCurrentIndex(standing);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test sends it by hand. Without it the box would keep its 1,2.
        emit activities->activated(standing);
        QCOMPARE(inputs.box(OccupantBox::MetabolicRate)->text(), QString("1,6"));
        QCOMPARE(study::occupantOf(inputs.texts(), kComma)->metabolicRate, 1.6);
        inputs.box(OccupantBox::MetabolicRate)->setText("1,7");
        QCOMPARE(activities->currentIndex(), 0);  // no typical activity has 1,7 met
        inputs.box(OccupantBox::Clothing)->setText("1,0");
        // The match is by value and not by spelling: "1,0" in the box finds the item written "1
        // clo".
        QVERIFY(inputs.typicalClothing()->currentText().startsWith("1 clo"));
    }

    // The values differ from the defaults in a box, the posture and the method, so a part that
    // setTexts() forgot would come back as its default and fail the comparison.
    void textsRoundTripWithPostureAndMethod() {
        ui::OccupantInputs inputs(comma());
        ui::OccupantTexts texts = study::defaultOccupantTexts(kComma);
        texts.boxes[static_cast<int>(OccupantBox::AirTemperature)] = "23,5";
        texts.posture = core::Posture::Standing;
        texts.method = core::ComfortMethod::Ashrae55;
        inputs.setTexts(texts);
        QCOMPARE(inputs.texts(), texts);
        QCOMPARE(inputs.posture()->currentText(), QString("Em pé"));
        QCOMPARE(study::occupantOf(inputs.texts(), kComma)->method, core::ComfortMethod::Ashrae55);
        // The last step of the way: the text set from outside is read as a number just as one
        // typed in the box.
        QCOMPARE(*study::occupantOf(inputs.texts(), kComma)->airTemperature, 23.5);
    }

    // A file's text is the box's whole, as the batch reads it: cut at 32767 characters these would
    // read 0 or nothing.
    void aLongTextIsKeptWholeAsTheBatchReadsIt() {
        // QLineEdit cuts its text at 32767 characters unless told otherwise, so a longer text
        // tells whether the box has lifted that limit.
        ui::OccupantInputs inputs(comma());
        ui::OccupantTexts texts = study::defaultOccupantTexts(kComma);
        texts.boxes[static_cast<int>(OccupantBox::AirTemperature)] = QString(40000, '0') + "23,5";
        inputs.setTexts(texts);
        // 40000 zeros and then "23,5": had the text been cut, only zeros would be left and the
        // temperature would read 0.
        QCOMPARE(inputs.texts(), texts);
        QCOMPARE(*study::occupantOf(inputs.texts(), kComma)->airTemperature, 23.5);
        inputs.box(OccupantBox::Clothing)->setText(QString(40000, '0') + "x");
        // Here the cut would hide the error: the final "x" would be lost and the zeros before it
        // would pass for a number.
        QVERIFY(!study::occupantOf(inputs.texts(), kComma));
    }

    // Five assessments, each arranged so that something else decides: the draught, ASHRAE 55's own
    // clauses, a warm wall, a PMV that cannot be calculated, and a missing air temperature.
    void theVerdictIsOneSentenceNamingTheEditionAndTheDecidingItem() {
        const core::Room cube{1, 1, 1, 1, 1, 1};
        // The surfaces are given in kelvins, so 26 °C becomes 299.15 K.
        const auto k = [](float c) { return c + 273.15f; };
        // All six surfaces at the air's 26 °C: no direction is warmer than its opposite, so
        // radiant asymmetry cannot decide and the 0.3 m/s of air can.
        const core::SurfaceKelvins even{k(26), k(26), k(26), k(26), k(26), k(26)};
        core::Occupant occupant;
        occupant.airTemperature = 26;
        occupant.airSpeed = 0.3;
        const core::SeatAssessment iso = *core::assessSeat(occupant, cube, even).value;
        QCOMPARE(ui::seatVerdict(iso, core::ComfortMethod::Iso7730, kComma),
                 QString("Pela ISO 7730:2005 (anexo A), o assento é de categoria C; decide a corrente de ar."));
        // The same occupant in the same room with only the method changed, so the difference
        // between the two sentences comes from the standard alone.
        occupant.method = core::ComfortMethod::Ashrae55;
        const core::SeatAssessment ashrae = *core::assessSeat(occupant, cube, even).value;
        const QString sentence = ui::seatVerdict(ashrae, core::ComfortMethod::Ashrae55, kComma);
        // ASHRAE 55 judged by its own clauses, never by ISO 7730's categories; its ankle draft and
        // the PMV decide here, the draught rate being ISO's
        QVERIFY2(sentence.startsWith("Pela ASHRAE 55-2020 (PMV, 5.3; desconforto local, 5.3.4), o assento ") &&
                     !sentence.contains("ISO") && !sentence.contains("A.1") && !sentence.contains("categoria"),
                 qPrintable(sentence));
        // Tied to the computed result and not to a fixed answer: the sentence says "não atende"
        // exactly when the assessment finds the seat not compliant.
        QCOMPARE(sentence.contains("não atende"), !*ashrae.ashraeCompliant);
        // a 24,98 K warm wall: within ASHRAE 55's PMV range, but beyond its 23 K limit
        core::Occupant still;
        // A new occupant with the default air speed, so the draught of the case above has no part
        // in this one.
        still.airTemperature = 24;
        still.method = core::ComfortMethod::Ashrae55;
        std::array<float, core::kDirectionCount> planes{};
        planes.fill(22.0f);
        // 46.98 in front against 22 behind gives the 24.98 K of difference; the other planes stay
        // at 22, so no other pair shows any.
        planes[static_cast<int>(core::Direction::Front)] = 46.98f;
        const core::SeatAssessment warmWall = *core::assessSeat(still, planes, 22).value;
        const QString wall = ui::seatVerdict(warmWall, core::ComfortMethod::Ashrae55, kComma);
        // Checks the cause before the sentence: should the case stop being a warm wall, the
        // failure points at the assessment and not at the wording.
        QCOMPARE(warmWall.local[0]->cause.kind, core::AsymmetryKind::WarmWall);
        QVERIFY2(wall.contains("não atende ao critério: falha a assimetria radiante frontal – posterior"),
                 qPrintable(wall));
        // no cooling effect: the PMV says why, the floor that fails still decides, nothing stops
        core::Occupant hot;
        // Air at 0 °C moving at 5 m/s around a body between planes of 80 °C, a case for which no
        // cooling effect is found and the PMV is left without a number.
        hot.airTemperature = 0;
        hot.airSpeed = 5;
        hot.metabolicRate = 3;
        hot.clothing = 1;
        hot.method = core::ComfortMethod::Ashrae55;
        std::array<float, core::kDirectionCount> oven{};
        oven.fill(80.0f);
        const core::SeatAssessment gap = *core::assessSeat(hot, oven, 80).value;
        // The whole-body part is there but carries a gap in place of a result, which lets the
        // local items still be judged.
        QVERIFY(gap.wholeBody && gap.wholeBody->gap);
        const QString gapSentence = ui::seatVerdict(gap, core::ComfortMethod::Ashrae55, kComma);
        QVERIFY2(gapSentence.contains("o PMV não calculado: nenhum efeito de resfriamento"), qPrintable(gapSentence));
        // The floor plane is at 80 °C, far above the 29 °C limit, so this item fails whatever
        // becomes of the PMV.
        QVERIFY2(ui::localVerdictText(core::LocalItem::Floor, *gap.local[static_cast<int>(core::LocalItem::Floor)],
                                      core::ComfortMethod::Ashrae55, core::Posture::Seated, kComma)
                     .startsWith("não atende à faixa de 19,00 °C a 29,00 °C (5.3.4.4)"),
                 qPrintable(gapSentence));
        occupant.airTemperature.reset();
        // A missing air temperature is no failure of the assessment: there is still a value to
        // open, and the sentence asks for what is missing.
        const core::SeatAssessment none = *core::assessSeat(occupant, cube, even).value;
        QVERIFY(ui::seatVerdict(none, core::ComfortMethod::Iso7730, kComma).startsWith("Informe a temperatura do ar"));
    }

    // The vertical item can be put down to the ceiling or to the floor. The text has to name the
    // warm floor as the cause even though the limit applied is the cold ceiling's.
    void aWarmFloorIsNamedTheWarmSide() {
        const core::Room cube{1, 1, 1, 1, 1, 1};
        const auto k = [](float c) { return c + 273.15f; };
        core::Occupant occupant;
        occupant.airTemperature = 22;
        // The fifth surface is the floor: at 30 °C under a ceiling of 22 °C it makes a vertical
        // difference of 8 K, with the walls alike.
        const core::SeatAssessment seat =
            *core::assessSeat(occupant, cube, {k(22), k(22), k(22), k(22), k(30), k(22)}).value;
        const QString text = ui::localVerdictText(core::LocalItem::Vertical,
                                                  *seat.local[static_cast<int>(core::LocalItem::Vertical)], kComma);
        QVERIFY2(
            text.startsWith(
                "teto frio (o piso, mais quente, a causa; a curva do teto frio, a da norma para o piso mais quente "
                "que o teto)"),
            qPrintable(text));
        const core::SeatAssessment even =
            *core::assessSeat(occupant, cube, {k(20), k(20), k(20), k(20), k(20), k(20)}).value;
        // The surfaces are at 20 °C and the air at 22 °C, and there is still no asymmetry: it
        // compares surfaces with each other and not with the air.
        QVERIFY(ui::localVerdictText(core::LocalItem::Vertical,
                                     *even.local[static_cast<int>(core::LocalItem::Vertical)], kComma)
                    .startsWith("sem assimetria"));
    }
};

// The test class is defined in this .cpp, so moc's output has to be included after it; without it
// the class would lack its meta-object and the program would not link.
UI_TEST_MAIN(OccupantInputsTest)
#include "occupant_inputs_test.moc"
