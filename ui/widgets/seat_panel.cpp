// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/seat_panel.h"

#include <iterator>

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/text/adaptive_texts.h"
#include "ui/text/number_locale.h"
#include "ui/text/seat_texts.h"
#include "ui/widgets/controls.h"

namespace ui {
namespace {

// Shows one seat's assessment as text: a verdict, the whole-body values, a note on the range of
// application and the local discomfort items. The labels are built once from constant tables,
// whose order must follow the enums that index them; after that only texts, titles, colours and
// visibility change. Each new assessment rewrites what the last one left, first with the general
// judgement and then, under an adaptive method, with that model's verdict and range on top.
// Clearing puts back the dashes and gives the reason in the verdict's place.
const char* const kNoValue = "–";
constexpr int kValueMinWidth = 72;  // px: "-273,15 °C" and "100,0 %" without a change of layout

// The caption is source text only marked for translation; createWholeBody passes it through tr
// when a panel is built, because a compile-time table cannot hold translated text.
struct WholeRow {
    const char* name;
    const char* caption;
};

// by SeatPanel::Whole
constexpr WholeRow kWholeRows[] = {
    {"lb_tr_postura", QT_TRANSLATE_NOOP("ui::SeatPanel", "Temperatura radiante média da postura")},
    {"lb_temperatura_operativa", QT_TRANSLATE_NOOP("ui::SeatPanel", "Temperatura operativa")},
    {"lb_pmv", "PMV"},
    {"lb_ppd", "PPD"},
    {"lb_categoria_corpo", QT_TRANSLATE_NOOP("ui::SeatPanel", "Categoria (tabela A.1)")},
    {"lb_ashrae", QT_TRANSLATE_NOOP("ui::SeatPanel", "Calculado pela ASHRAE 55 com")},
};

// by core::LocalItem
constexpr const char* kAsymmetryWords[] = {QT_TRANSLATE_NOOP("ui::SeatPanel", "frontal – posterior"),
                                           QT_TRANSLATE_NOOP("ui::SeatPanel", "esquerda – direita"),
                                           QT_TRANSLATE_NOOP("ui::SeatPanel", "vertical (teto – piso)")};

// Parts of the labels' object names: entry 0 gives lb_assimetria_frontal_posterior and
// lb_veredito_frontal_posterior, entry 3 gives lb_local_piso and lb_local_piso_veredito.
constexpr const char* kLocalNames[] = {"frontal_posterior",  "esquerda_direita", "vertical",  "piso",
                                       "diferenca_vertical", "corrente_de_ar",   "tornozelos"};
// Checks the count only; two names in the wrong order would still compile and name the wrong
// labels.
static_assert(std::size(kLocalNames) == core::kLocalItemCount);

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    // By default QLabel guesses whether a text is markup; plain format shows characters such as <
    // as they are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A screen reader reads a result label's value as its name and what it is as its description.
QLabel* valueLabel(const QString& name, const QString& accessible) {
    QLabel* label = plainLabel(kNoValue);
    label->setObjectName(name);
    label->setAccessibleDescription(accessible);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(kValueMinWidth);
    return label;
}

// A wrapping label with room for `lines`, so a longer text never changes the window's layout.
QLabel* wrappedLabel(const QString& name, const QString& accessible, int lines = 1) {
    QLabel* label = plainLabel(kNoValue);
    // With a line spacing of 16 px and a descent of 4 px, three lines reserve 48 + 8 + 2 = 58 px,
    // whether or not the text fills them.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing() + 2 * label->fontMetrics().descent() + 2);
    label->setObjectName(name);
    label->setAccessibleDescription(accessible);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The normal colour is taken from the parent because the label's own palette may still hold the
// warning colour. With warning false the label must therefore already have a parent.
void setInk(QLabel* label, bool warning) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     warning ? warningInk() : label->parentWidget()->palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

}  // namespace

SeatPanel::SeatPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    verdict_ = wrappedLabel("lb_veredito_assento", SeatPanel::tr("Veredito do assento"), 3);
    QFont bold = verdict_->font();
    bold.setBold(true);
    // The font is a copy, so it must be set back on the label to take effect.
    verdict_->setFont(bold);
    range_ = wrappedLabel("lb_intervalo_aplicacao", SeatPanel::tr("Intervalo de aplicação"), 2);
    layout->addWidget(verdict_);
    layout->addWidget(createWholeBody());
    layout->addWidget(range_);
    layout->addWidget(createLocal());
    // Comes last, since it writes to labels that createWholeBody and createLocal have to create
    // first. Adding the boxes to the layout has also made this panel their owner.
    clear(SeatPanel::tr("Informe a temperatura do ar para avaliar o assento (PMV, PPD e corrente de ar)."));
}

QGroupBox* SeatPanel::createWholeBody() {
    wholeBox_ = new QGroupBox(SeatPanel::tr("Corpo inteiro"));
    auto* grid = new QGridLayout(wholeBox_);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < kWholeCount; ++i) {
        const WholeRow& row = kWholeRows[i];
        const QString caption = SeatPanel::tr(row.caption);
        // The ASHRAE row holds a sentence, not a number, so it wraps over both columns and has no
        // caption beside it; the caption is only its accessible description.
        QLabel* value = i == Ashrae ? wrappedLabel(row.name, caption, 2) : valueLabel(row.name, caption);
        whole_[static_cast<std::size_t>(i)] = value;
        if (i == Ashrae) {
            // ISO 7730 has nothing to say here: the row is left blank, and unread, not dashed
            QSizePolicy policy = value->sizePolicy();
            // A hidden widget normally gives up its space; keeping it stops everything below from
            // jumping when the row appears or goes.
            policy.setRetainSizeWhenHidden(true);
            value->setSizePolicy(policy);
            grid->addWidget(value, i, 0, 1, 2);
        } else {
            grid->addWidget(plainLabel(caption + ":"), i, 0);
            grid->addWidget(value, i, 1);
        }
    }
    // Spare width goes to the captions, which keeps the values together at the right edge.
    grid->setColumnStretch(0, 1);
    return wholeBox_;
}

QGroupBox* SeatPanel::createLocal() {
    // A starting title only; showAssessment replaces it with the heading of the occupant's method.
    localBox_ = new QGroupBox(localHeading(core::ComfortMethod::Iso7730));
    auto* grid = new QGridLayout(localBox_);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < core::kLocalItemCount; ++i) {
        const auto item = static_cast<core::LocalItem>(i);
        const QString caption = localCaption(item);
        // The asymmetries must be the first items of core::LocalItem, since i also indexes
        // kAsymmetryWords, which has entries for them alone.
        const bool asymmetry = i < core::kAsymmetryAxisCount;
        // chopped(1) drops the caption's last character from the spoken description, so
        // localCaption has to end in a single mark that can be lost.
        QLabel* value =
            valueLabel(QString(asymmetry ? "lb_assimetria_%1" : "lb_local_%1").arg(kLocalNames[i]), caption.chopped(1));
        QLabel* verdict =
            wrappedLabel(QString(asymmetry ? "lb_veredito_%1" : "lb_local_%1_veredito").arg(kLocalNames[i]),
                         SeatPanel::tr("Julgamento: ") + caption.chopped(1), asymmetry ? 3 : 2);
        if (asymmetry) {
            // as a screen reader has always found them
            value->setAccessibleDescription(
                SeatPanel::tr("Assimetria da temperatura radiante %1, em K").arg(SeatPanel::tr(kAsymmetryWords[i])));
            verdict->setAccessibleDescription(
                SeatPanel::tr("Veredito da assimetria %1: porcentagem de insatisfeitos e limite")
                    .arg(SeatPanel::tr(kAsymmetryWords[i])));
        }
        localValue_[static_cast<std::size_t>(i)] = value;
        localVerdict_[static_cast<std::size_t>(i)] = verdict;
        // Every item takes two grid rows, caption and value above and the verdict across both
        // columns below: item 2 uses rows 4 and 5.
        grid->addWidget(plainLabel(caption), 2 * i, 0);
        grid->addWidget(value, 2 * i, 1);
        grid->addWidget(verdict, 2 * i + 1, 0, 1, 2);
    }
    grid->setColumnStretch(0, 1);
    return localBox_;
}

void SeatPanel::clear(const QString& why) {
    for (QLabel* label : whole_) label->setText(kNoValue);
    for (QLabel* label : localValue_) label->setText(kNoValue);
    for (QLabel* label : localVerdict_) label->setText(kNoValue);
    // The loop above put a dash here too; the row is emptied and hidden again, as a dash would
    // suggest a missing ASHRAE value.
    whole_[Ashrae]->clear();
    whole_[Ashrae]->hide();
    // Runs after the texts are final, because the accessible name is a copy that does not follow
    // later changes.
    for (QLabel* label : whole_) label->setAccessibleName(label->text());
    wholeBox_->setTitle(SeatPanel::tr("Corpo inteiro"));
    range_->clear();
    verdict_->setText(why);
}

// Fills every label from one assessment. The labels keep their texts between calls, so each branch
// must also write the values it lacks, or the previous seat's numbers would remain.
void SeatPanel::showAssessment(const core::SeatAssessment& seat, const core::Occupant& occupant,
                               const core::AdaptiveSeatResult& adaptive, const core::NumberLocale& locale) {
    wholeBox_->setTitle(SeatPanel::tr("Corpo inteiro (%1)").arg(methodName(occupant.method)));
    // Stands outside the whole-body test: the mean radiant temperature is shown even when there is
    // no whole-body result.
    whole_[MeanRadiant]->setText(celsiusText(seat.meanRadiant, locale, occupant.units));
    localBox_->setTitle(localHeading(occupant.method));
    const bool ashrae = occupant.method == core::ComfortMethod::Ashrae55;
    if (seat.wholeBody) {
        const core::WholeBody& body = *seat.wholeBody;
        whole_[Operative]->setText(celsiusText(body.operative, locale, occupant.units));
        // A gap means that PMV and PPD could not be given although the operative temperature
        // could, so that value stays and the reason is spelled out below.
        if (body.gap) {
            // the reason in the box's full-width row, after what ASHRAE 55 computed with
            whole_[Pmv]->setText(SeatPanel::tr("não calculado"));
            whole_[Ppd]->setText(SeatPanel::tr("não calculado"));
            whole_[Category]->setText(kNoValue);
            const QString why = "PMV " + gapText(*body.gap);
            // Under ASHRAE 55 the basis comes first, then a semicolon and the reason; under the
            // other methods the reason stands alone, which makes this row visible for them too.
            whole_[Ashrae]->setText(ashrae ? ashraeBasisText(body, locale, occupant.units) + "; " + why : why);
        } else {
            whole_[Pmv]->setText(pmvText(body.pmv, locale));
            whole_[Ppd]->setText(percentText(body.ppd, locale));
            // ISO 7730's category is no part of ASHRAE 55's judgement
            whole_[Category]->setText(ashrae ? QString(kNoValue) : categoryName(body.category));
            // An empty text is the signal to hide the row, read by setVisible further down.
            whole_[Ashrae]->setText(ashrae ? ashraeBasisText(body, locale, occupant.units) : QString());
        }
        const QString outside = rangeText(body, occupant.method, locale, occupant.units);
        // Written on every call, even when empty, because showAdaptive appends whatever this label
        // holds.
        range_->setText(outside);
        setInk(range_, true);
    } else {
        for (Whole w : {Operative, Pmv, Ppd, Category}) whole_[w]->setText(kNoValue);
        whole_[Ashrae]->setText(ashrae ? SeatPanel::tr("pede a temperatura do ar") : QString());
        range_->clear();
    }
    for (int i = 0; i < core::kLocalItemCount; ++i) {
        const auto item = static_cast<core::LocalItem>(i);
        const std::optional<core::LocalResult>& result = seat.local[static_cast<std::size_t>(i)];
        if (result) {
            localValue_[static_cast<std::size_t>(i)]->setText(localValueText(item, *result, locale, occupant.units));
            localVerdict_[static_cast<std::size_t>(i)]->setText(
                localVerdictText(item, *result, occupant.method, occupant.posture, locale, occupant.units));
        } else {
            // A missing item still explains itself: the value is a dash and the verdict gives the
            // reason for this method.
            localValue_[static_cast<std::size_t>(i)]->setText(kNoValue);
            localVerdict_[static_cast<std::size_t>(i)]->setText(localMissingText(item, occupant.method));
        }
    }
    verdict_->setText(seatVerdict(seat, occupant.method, locale));
    // Must follow the general verdict and range, as it replaces the one and extends the other.
    // Without a whole-body result the general verdict stands, even under an adaptive method.
    if (occupant.adaptive && seat.wholeBody) showAdaptive(occupant, adaptive, locale);
    // Decided by the text once all branches have written it, so basis, gap reason and request for
    // the air temperature need no separate handling.
    whole_[Ashrae]->setVisible(!whole_[Ashrae]->text().isEmpty());
    // a screen reader reads each label by what it shows, never by the box around it
    for (QLabel* label : whole_) label->setAccessibleName(label->text());
}

// Under an adaptive method its model judges the whole body: its sentence is the verdict, what lies
// outside its conditions heads the range's.
void SeatPanel::showAdaptive(const core::Occupant& occupant, const core::AdaptiveSeatResult& adaptive,
                             const core::NumberLocale& locale) {
    const std::optional<QString> verdict = adaptiveSeatVerdict(occupant, adaptive, locale);
    // With no adaptive verdict to give, the general verdict and range already shown are left as
    // they are.
    if (!verdict) return;
    verdict_->setText(*verdict);
    QStringList range;
    if (const QString outside = adaptiveSeatRange(occupant, adaptive); !outside.isEmpty()) range << outside;
    // Reads back the range showAssessment has just set, so this may run only once per assessment;
    // a second run would repeat the adaptive part. With both texts present they are joined by a
    // space, adaptive first; with one, it stands alone; with none, the label stays empty.
    if (!range_->text().isEmpty()) range << range_->text();
    range_->setText(range.join(' '));
    setInk(range_, true);
}

}  // namespace ui
