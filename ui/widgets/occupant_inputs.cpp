// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/occupant_inputs.h"

#include <iterator>
#include <string>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/text/unit_texts.h"
#include "ui/widgets/controls.h"

namespace ui {
namespace {

// Holds the occupant's number boxes, posture and method, and reports accepted edits through
// changed(). Every edit reaches edited(), which asks mayChange_() and then either keeps the new
// state in accepted_ or puts accepted_ back into the widgets. markBoxes() derives inks, notes,
// enabled states and the typical choosers from what the widgets hold. The texts stay as typed:
// they are read as numbers for marking, but texts() passes them on unconverted. settingTexts_
// silences edited() while the code itself fills the widgets.
struct BoxRow {
    OccupantBox box;
    const char* name;       // the control's
    const char* whenEmpty;  // what an empty box means, or nullptr when it must hold a number
};

// clang-format off
constexpr BoxRow kBoxRows[] = {
    {OccupantBox::AirTemperature,     "tx_temperatura_ar",        QT_TRANSLATE_NOOP("ui::OccupantInputs", "vazia: a avaliação do corpo inteiro e da corrente de ar pede a temperatura do ar")},
    {OccupantBox::Humidity,           "tx_umidade",               nullptr},
    {OccupantBox::AirSpeed,           "tx_velocidade_ar",         nullptr},
    {OccupantBox::MetabolicRate,      "tx_taxa_metabolica",       nullptr},
    {OccupantBox::Clothing,           "tx_isolamento_roupa",      nullptr},
    {OccupantBox::Turbulence,         "tx_turbulencia",           nullptr},
    {OccupantBox::VerticalDifference, "tx_diferenca_vertical",    QT_TRANSLATE_NOOP("ui::OccupantInputs", "vazia: não avaliada (ar à altura da cabeça menos o ar à altura dos tornozelos)")},
    {OccupantBox::AnkleAirSpeed,      "tx_velocidade_tornozelos", QT_TRANSLATE_NOOP("ui::OccupantInputs", "vazia: a corrente de ar nos tornozelos não é avaliada (a 0,1 m do piso)")},
    {OccupantBox::OutdoorTemperature, "tx_temperatura_externa",   QT_TRANSLATE_NOOP("ui::OccupantInputs", "vazia: o modelo adaptativo pede a temperatura externa")},
};
// clang-format on
static_assert(std::size(kBoxRows) == study::kOccupantBoxCount);

// One choice of a typical-value list: the number, in the unit given to fillTypical(), and a
// description that is translated only when the list is filled.
struct Typical {
    double value;
    const char* what;
};

// ISO 7730:2005 Annex B, Table B.1: metabolic rates of typical activities.
constexpr Typical kActivities[] = {
    {0.8, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Reclinado")},
    {1.0, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Sentado, relaxado")},
    {1.2,
     QT_TRANSLATE_NOOP("ui::OccupantInputs", "Atividade sedentária (escritório, residência, escola, laboratório)")},
    {1.6, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Em pé, atividade leve (compras, laboratório, indústria leve)")},
    {2.0, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Em pé, atividade média (vendedor, trabalho doméstico, máquinas)")},
    {1.9, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Caminhando no plano a 2 km/h")},
    {2.4, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Caminhando no plano a 3 km/h")},
    {2.8, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Caminhando no plano a 4 km/h")},
    {3.4, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Caminhando no plano a 5 km/h")},
};

// ISO 7730:2005 Annex C, Table C.1: thermal insulation of typical clothing ensembles.
constexpr Typical kClothing[] = {
    {0.3, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Calcinha, camiseta, short, meias finas, sandálias")},
    {0.5, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Cueca, camisa de manga curta, calça leve, meias finas, sapatos")},
    {0.7, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Calcinha, anágua, meia-calça, vestido, sapatos")},
    {0.7, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Roupa de baixo, camisa, calça, meias, sapatos")},
    {1.0, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Calcinha, camisa, calça, paletó, meias, sapatos")},
    {1.1, QT_TRANSLATE_NOOP("ui::OccupantInputs", "Calcinha, meia-calça, blusa, saia longa, paletó, sapatos")},
    {1.3, QT_TRANSLATE_NOOP("ui::OccupantInputs",
                            "Roupa de baixo longa, camisa, calça, suéter com decote em V, paletó, meias, sapatos")},
    {1.5, QT_TRANSLATE_NOOP("ui::OccupantInputs",
                            "Roupa de baixo curta, camisa, calça, colete, paletó, sobretudo, meias, sapatos")},
};
// clang-format on

constexpr int kBoxWidth = 72;  // px: "-273,15" and "1.234,5" whole

// Writes the numbers in the choosers' lists and those put into the boxes, so both look alike in
// the given locale.
QString numberText(double value, const core::NumberLocale& locale) {
    return QString::fromStdString(core::formatNumber(value, locale));
}

// Row 0 is the placeholder and carries no data, which is how chooseTypical() recognises it. The
// other rows carry the number itself, so no label has to be parsed back.
void fillTypical(QComboBox* chooser, const QString& placeholder, std::span<const Typical> values, const char* unit,
                 const core::NumberLocale& locale) {
    chooser->clear();
    chooser->addItem(placeholder);
    for (const Typical& typical : values) {
        chooser->addItem(
            QString("%1 %2 – %3").arg(numberText(typical.value, locale), unit, OccupantInputs::tr(typical.what)),
            typical.value);
    }
}

}  // namespace

// An adaptive model decides the row before the method is looked at. The numbers are rows of the
// method chooser and must follow the order in which createWidgets() adds its items.
int methodRow(const OccupantTexts& texts) {
    if (texts.adaptive) return texts.adaptive == core::AdaptiveModel::Ashrae55 ? 2 : 3;
    return texts.method == core::ComfortMethod::Ashrae55 ? 1 : 0;
}

// The inverse of methodRow(). Row 3, for example, gives ISO 7730 with the EN 16798 model. Any
// other number, such as the -1 of a chooser without a selection, gives plain ISO 7730.
void setMethodRow(OccupantTexts& texts, int row) {
    // each adaptive model with the PMV and local items of its own standard's family
    texts.method = row == 1 || row == 2 ? core::ComfortMethod::Ashrae55 : core::ComfortMethod::Iso7730;
    texts.adaptive = row == 2   ? std::optional(core::AdaptiveModel::Ashrae55)
                     : row == 3 ? std::optional(core::AdaptiveModel::En16798)
                                : std::nullopt;
}

OccupantInputs::OccupantInputs(LocaleProvider locale, QWidget* parent)
    : QGroupBox(OccupantInputs::tr("Ocupante e ar no assento"), parent), locale_(std::move(locale)) {
    setObjectName("gb_ocupante");
    createWidgets();
    createConnections();
    // Needs the widgets to exist. It also gives accepted_ its first value, so a later refused edit
    // has something to return to.
    setTexts(study::defaultOccupantTexts(locale_()));
}

void OccupantInputs::createWidgets() {
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(3);
    int line = 0;
    for (const BoxRow& row : kBoxRows) {
        auto* edit = new QLineEdit;
        edit->setMaxLength(kTextBoxMaxLength);
        keepWellFormed(edit);
        edit->setObjectName(row.name);
        const QString caption = study::occupantBoxName(row.box);
        edit->setAccessibleName(caption);
        edit->setMaximumWidth(kBoxWidth);
        auto* label = new QLabel(caption + ":");
        label->setBuddy(edit);
        label->setWordWrap(true);
        // Stored by the enum's value, not by the table's order. The static_assert checks only the
        // number of rows, so each box must appear in the table exactly once or its slot would get
        // no widget.
        boxes_[static_cast<std::size_t>(row.box)] = edit;
        // Kept because markBoxes() rewrites this caption for the chosen model.
        if (row.box == OccupantBox::OutdoorTemperature) outdoorCaption_ = label;
        grid->addWidget(label, line, 0);
        grid->addWidget(edit, line, 1);
        ++line;
    }
    const core::NumberLocale locale = locale_();
    activities_ = new QComboBox;
    activities_->setObjectName("cb_atividade");
    activities_->setAccessibleName(OccupantInputs::tr("Atividades típicas (ISO 7730:2005, anexo B)"));
    fillTypical(activities_, tr("Atividades típicas (ISO 7730, anexo B)…"), kActivities, "met", locale);
    clothing_ = new QComboBox;
    clothing_->setObjectName("cb_vestimenta");
    clothing_->setAccessibleName(OccupantInputs::tr("Vestimentas típicas (ISO 7730:2005, anexo C)"));
    fillTypical(clothing_, tr("Vestimentas típicas (ISO 7730, anexo C)…"), kClothing, "clo", locale);
    for (QComboBox* chooser : {activities_, clothing_}) {
        // narrow beside its box, its list as wide as the longest choice
        chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        chooser->setMinimumContentsLength(7);
        // Taken after the policy and the minimum length are set, since the size hint follows from
        // both.
        chooser->setMaximumWidth(chooser->minimumSizeHint().width());
        chooser->view()->setMinimumWidth(chooser->view()->sizeHintForColumn(0) + 24);
    }
    // The choosers take their line from the enum's value, while the boxes took theirs from the
    // table's order. They stand side by side only as long as kBoxRows lists the boxes in the
    // enum's order.
    grid->addWidget(activities_, static_cast<int>(OccupantBox::MetabolicRate), 2);
    grid->addWidget(clothing_, static_cast<int>(OccupantBox::Clothing), 2);

    posture_ = new QComboBox;
    posture_->setObjectName("cb_postura");
    posture_->setAccessibleName(OccupantInputs::tr("Postura"));
    // Row 0 is seated and row 1 standing; texts(), setTexts() and edited() rely on these
    // positions.
    posture_->addItems({tr("Sentado"), tr("Em pé")});
    method_ = new QComboBox;
    method_->setObjectName("cb_metodo");
    method_->setAccessibleName(OccupantInputs::tr("Método"));
    method_->addItems({"ISO 7730", "ASHRAE 55", tr("Adaptativo ASHRAE 55"), tr("Adaptativo EN 16798-1")});
    auto* postureCaption = new QLabel(OccupantInputs::tr("Postura:"));
    postureCaption->setBuddy(posture_);
    auto* methodCaption = new QLabel(OccupantInputs::tr("Método:"));
    methodCaption->setBuddy(method_);
    grid->addWidget(postureCaption, line, 0);
    grid->addWidget(posture_, line, 1, 1, 2);
    ++line;
    grid->addWidget(methodCaption, line, 0);
    grid->addWidget(method_, line, 1, 1, 2);
    grid->setColumnStretch(0, 1);
}

void OccupantInputs::createConnections() {
    // textChanged also fires when code sets the text. That carries a chosen typical value into
    // edited(), and it is why filling the boxes needs settingTexts_.
    for (QLineEdit* edit : boxes_) connect(edit, &QLineEdit::textChanged, this, &OccupantInputs::edited);
    for (QComboBox* combo : {posture_, method_}) {
        connect(combo, &QComboBox::currentIndexChanged, this, &OccupantInputs::edited);
    }
    // activated fires only for a choice by the user, so when markBoxes() moves a chooser's row,
    // nothing is written into the box.
    connect(activities_, &QComboBox::activated, this,
            [this] { chooseTypical(activities_, OccupantBox::MetabolicRate); });
    connect(clothing_, &QComboBox::activated, this, [this] { chooseTypical(clothing_, OccupantBox::Clothing); });
}

// The widgets have already changed when this runs, so a refusal has to undo the edit. accepted_
// holds the last state let through, and changed() is not emitted for a refused one.
void OccupantInputs::edited() {
    if (settingTexts_) return;
    if (!mayChange_()) {
        // put back as it was, the typical choosers with their boxes
        settingTexts_ = true;
        for (int i = 0; i < study::kOccupantBoxCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Only boxes that differ are set, because setText() moves the cursor to the end and
            // clears the undo history.
            if (boxes_[at]->text() != accepted_.boxes[at]) boxes_[at]->setText(accepted_.boxes[at]);
        }
        posture_->setCurrentIndex(accepted_.posture == core::Posture::Standing ? 1 : 0);
        method_->setCurrentIndex(methodRow(accepted_));
        settingTexts_ = false;
        markBoxes();
        return;
    }
    markBoxes();
    // Stored before the signal, so a refusal that follows returns to this edit and not to the one
    // before it.
    accepted_ = texts();
    emit changed();
}

// Writes only the box; setText() then leads through edited() to the marking and to changed().
// Picking the value whose text is already there changes no text, so nothing is emitted.
void OccupantInputs::chooseTypical(QComboBox* chooser, OccupantBox target) {
    const QVariant value = chooser->currentData();
    if (!value.isValid()) return;
    if (!mayChange_()) {
        markBoxes();  // the chooser back to what its box holds
        return;
    }
    box(target)->setText(numberText(value.toDouble(), locale_()));
}

// Works from the widgets as they are now, not from accepted_, and can be run again at any time
// because it sets each mark anew. It emits no changed() of its own.
void OccupantInputs::markBoxes() {
    const core::NumberLocale locale = locale_();
    for (const BoxRow& row : kBoxRows) {
        QLineEdit* edit = boxes_[static_cast<std::size_t>(row.box)];
        const study::BoxReading reading = study::readOccupantBox(row.box, edit->text(), locale, units_());
        QPalette palette = edit->palette();
        // The normal ink comes from the group's palette, since the box's own may still hold the
        // warning colour from an earlier pass.
        palette.setColor(QPalette::Text, reading.problem ? warningInk() : this->palette().color(QPalette::Text));
        edit->setPalette(palette);
        QString note;
        const bool ankle = row.box == OccupantBox::AnkleAirSpeed;
        const bool outdoor = row.box == OccupantBox::OutdoorTemperature;
        OccupantTexts chosen;
        // Turns the chooser's row into method and model, which decide the captions and which boxes
        // are in use.
        setMethodRow(chosen, method_->currentIndex());
        const QString caption = captionInUnits(study::occupantBoxName(row.box, chosen), units_());
        if (outdoor) {
            // named as the chosen model names it
            outdoorCaption_->setText(caption + ":");
            edit->setAccessibleName(caption);
        }
        // the ankle draft is ASHRAE 55's, the outdoor temperature the adaptive models': under the
        // other methods their boxes wait, their texts kept
        edit->setEnabled(ankle ? chosen.method == core::ComfortMethod::Ashrae55
                               : !outdoor || chosen.adaptive.has_value());
        // The first case that fits gives the note: a box not in use, then a text that cannot be
        // read, then an empty box whose emptiness means something. A good number leaves the note
        // empty, which wipes the previous one.
        if (ankle && !edit->isEnabled()) {
            note = OccupantInputs::tr("%1: usada só pela ASHRAE 55-2020").arg(caption);
        } else if (outdoor && !edit->isEnabled()) {
            note = OccupantInputs::tr("%1: usada só pelos métodos adaptativos").arg(caption);
        } else if (reading.problem) {
            note = QString("%1: %2").arg(caption, *reading.problem);
        } else if (!reading.value && row.whenEmpty) {
            note = QString("%1: %2").arg(caption, tr(row.whenEmpty));
        }
        edit->setToolTip(note);
        edit->setAccessibleDescription(note);
        edit->setProperty("badEntry", reading.problem.has_value());
    }
    // the chooser shows the typical value the box holds, if it holds one
    const auto sync = [&](QComboBox* chooser, OccupantBox target) {
        const std::optional<double> value = study::readOccupantBox(target, box(target)->text(), locale).value;
        // Keeps a row that already fits. The clothing list has 0.7 twice, in rows 3 and 4; without
        // this test, choosing row 4 would jump to row 3, the first match.
        if (value && chooser->currentIndex() > 0 && chooser->currentData().toDouble() == *value) return;
        int index = 0;
        // Takes the first row with exactly the box's value: 1.2 met gives row 3. With no number,
        // or one not in the list, index stays 0 and the placeholder shows.
        for (int i = 1; value && index == 0 && i < chooser->count(); ++i) {
            if (chooser->itemData(i).toDouble() == *value) index = i;
        }
        const QSignalBlocker blocker(chooser);
        chooser->setCurrentIndex(index);
    };
    sync(activities_, OccupantBox::MetabolicRate);
    sync(clothing_, OccupantBox::Clothing);
}

// Includes the texts of disabled boxes, so switching the method back and forth loses nothing.
OccupantTexts OccupantInputs::texts() const {
    OccupantTexts texts;
    for (int i = 0; i < study::kOccupantBoxCount; ++i)
        texts.boxes[static_cast<std::size_t>(i)] = boxes_[static_cast<std::size_t>(i)]->text();
    texts.posture = posture_->currentIndex() == 1 ? core::Posture::Standing : core::Posture::Seated;
    setMethodRow(texts, method_->currentIndex());
    return texts;
}

// Fills everything without asking mayChange_(). The flag turns what would be a signal for each box
// into a single changed() at the end.
void OccupantInputs::setTexts(const OccupantTexts& texts) {
    settingTexts_ = true;
    for (int i = 0; i < study::kOccupantBoxCount; ++i)
        boxes_[static_cast<std::size_t>(i)]->setText(texts.boxes[static_cast<std::size_t>(i)]);
    posture_->setCurrentIndex(texts.posture == core::Posture::Standing ? 1 : 0);
    method_->setCurrentIndex(methodRow(texts));
    settingTexts_ = false;
    // Read back from the widgets instead of copied from the argument, because a box may have
    // mended its text. edited() later compares against what the boxes really hold.
    accepted_ = this->texts();
    markBoxes();
    emit changed();
}

}  // namespace ui
