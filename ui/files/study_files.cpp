// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/study_files.h"

#include <cstdio>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QTimer>

#include "batch/batch.h"
#include "core/messages.h"
#include "core/report.h"
#include "language/language.h"
#include "study/occupant_units.h"
#include "studyfile/recovery.h"
#include "ui/platform/dialogs.h"
#include "ui/widgets/controls.h"
#include "version.h"

namespace ui {
namespace {

// Runs the life of a study as a file: new, open, save, recent files, export, printing, and the
// recovery copy kept while changes are unsaved. The model holds the live texts, saved_ holds the
// document as last saved or opened, and comparing the two decides the title mark, the save
// question and whether a recovery copy is needed. Menu actions pass one common guard before they
// act. connectMenu() supplies that guard and the recent menu. Opening goes through openDocument()
// whether the study comes from a file or from a recovery, and writeTo() is where a study reaches
// its own file.
constexpr const char* kStudyFilter =
    QT_TRANSLATE_NOOP("ui::StudyFiles", "Estudos (*.assimetria);;Todos os arquivos (*)");

QString u(const char* text) { return QString::fromUtf8(text); }

// Looked up in the "Messages" context at each call, so it follows the language in force at that
// moment.
QString appTitle() { return language::translated("Messages", core::kApplicationTitle); }

// The words in single quotes are literal text in a Qt date format and HH is the 24-hour clock. The
// format is translatable, but names and digits follow Brazilian Portuguese.
QString shownDate(const QDateTime& date) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(date, StudyFiles::tr("dd/MM/yyyy 'às' HH:mm"));
}

}  // namespace

// "[*]" is Qt's placeholder for the modified mark: a window shows an asterisk there while it is
// flagged as modified and nothing otherwise. A study without a file gets the bare title, with no
// place for a mark.
QString studyTitle(const QString& path) {
    if (path.isEmpty()) return appTitle();
    return QFileInfo(path).fileName() + u("[*] – ") + appTitle();
}

StudyFiles::StudyFiles(Dialogs& dialogs, std::function<core::NumberLocale()> locale, study::Study& model,
                       studyfile::RecentFiles recent)
    : dialogs_(dialogs),
      locale_(std::move(locale)),
      model_(model),
      recent_(std::move(recent)),
      recoveryTimer_(new QTimer(this)) {
    // An empty document is the point of comparison at the start, because with no saved_ at all
    // modified() would call an untouched study changed.
    saved_ = studyfile::StudyDocument{};
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoveryDelayMs);
    connect(recoveryTimer_, &QTimer::timeout, this, &StudyFiles::keepRecovery);
}

// The guard is asked at the moment of each click, not when the menu is connected, and quitting
// passes through it too. The recent menu must be set before refreshRecent(), which does nothing
// without one.
void StudyFiles::connectMenu(const MenuActions& menu, std::function<bool()> mayAct, std::function<void()> quit) {
    mayAct_ = std::move(mayAct);
    recentMenu_ = menu.recentes;
    const auto on = [this](QAction* action, std::function<void()> step) {
        connect(action, &QAction::triggered, this, [this, step = std::move(step)] {
            if (mayAct_()) step();
        });
    };
    on(menu.novo, [this] { newStudy(); });
    on(menu.abrir, [this] { open(); });
    on(menu.salvar, [this] { save(); });
    on(menu.salvarComo, [this] { saveAs(); });
    on(menu.exportarCsv, [this] { exportCsv(); });
    on(menu.exportarPdf, [this] { exportPdf(); });
    on(menu.visualizarImpressao, [this] { printPreview(); });
    on(menu.imprimir, [this] { print(); });
    on(menu.sair, std::move(quit));
    on(menu.sobre, [this] { about(); });
    refreshRecent();
}

// A program started to recover one study is told which by its parent, through the environment.
void StudyFiles::start(const QString& path) {
    showTitle();
    bool taken = false;  // this program holds a study now: any other opens in a program of its own
    std::vector<studyfile::RefusedRecovery> refused;
    const QString handed = qEnvironmentVariable(kRecoverVariable);
    // Removed once read, so that a process started later from this one does not inherit it and try
    // to claim the same recovery.
    qunsetenv(kRecoverVariable);
    if (!handed.isEmpty()) {
        if (std::optional<studyfile::LeftRecovery> recovery = studyfile::claimRecovery(handed, refused)) {
            taken = openRecovered(*recovery);
        }
    }
    studyfile::LeftRecoveries left = studyfile::claimLeftRecoveries(recovery_.path());
    refused.insert(refused.end(), left.refused.begin(), left.refused.end());
    for (const studyfile::RefusedRecovery& refusal : refused) {
        dialogs_.critical(boxParent_, appTitle(), refusal.message);
    }
    // the study named on the command line first; the recoveries are offered after it, never instead
    if (!taken && !path.isEmpty()) taken = openPath(path);
    // The first study to open keeps this program; each further accepted recovery gets a process of
    // its own. With a file opened from the command line and two recoveries accepted, both go
    // elsewhere; with no file, the first opens here and the second elsewhere. If the named file
    // could not be read, the place is still free.
    for (studyfile::LeftRecovery& recovery : left.offered) {
        const QString question = StudyFiles::tr("Recuperar o estudo não salvo de %1?").arg(shownDate(recovery.savedAt));
        if (!dialogs_.askYesNo(boxParent_, appTitle(), question)) {
            recovery.discard();
        } else if (!taken) {
            taken = openRecovered(recovery);
        } else {
            const QString where = recovery.path;
            // Let go before the other process starts, because that process has to claim the same
            // file itself. The path is copied first, as it is needed after the release.
            recovery.release();
            if (!openElsewhere_(where)) {
                dialogs_.critical(
                    boxParent_, appTitle(),
                    StudyFiles::tr("Não foi possível abrir outra janela para o estudo recuperado; ele será oferecido "
                                   "de novo no próximo início."));
            }
        }
    }
}

// The study comes in unsaved and goes to this program's own recovery file at once; the other
// program's file goes only then.
bool StudyFiles::openRecovered(studyfile::LeftRecovery& recovery) {
    // Passing false leaves the study without a saved state, so it counts as modified until it is
    // written to a file.
    openDocument(recovery.document, recovery.fileName, false);
    confirmPath_ = !model_.fileName().isEmpty();
    // openDocument() has just armed the timer, but the copy is written right here instead of after
    // the delay. The next edit arms it again through textsChanged().
    recoveryTimer_->stop();
    if (const auto error = recovery_.write(document(), model_.fileName(), kVersion)) {
        std::fprintf(stderr, "assimetria-radiante: %s\n", error->message.toUtf8().constData());
        recovery.release();
    } else {
        recovery.discard();
    }
    return true;
}

// Started detached, so the new window outlives this one. The result tells only whether the process
// started, not whether it managed to open the recovery.
bool StudyFiles::launchRecovering(const QString& recoveryPath) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    // the recovered study in the language of this run, --idioma's too
    process.setArguments({"--idioma", QString::fromLatin1(language::code(language::chosen()))});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u(kRecoverVariable), recoveryPath);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

// The notation is not part of it: the same study in another notation has not changed.
bool StudyFiles::modified() const {
    // With nothing saved to compare with, as after a recovery, the study counts as changed
    // whatever it contains.
    if (!saved_) return true;
    const studyfile::StudyDocument now = document();
    return now.texts != saved_->texts || now.occupant != saved_->occupant || now.units != saved_->units;
}

QString StudyFiles::windowTitle() const { return studyTitle(model_.fileName()); }

// The model's flag is brought up to date first, since the signal reads it. A study without a file
// is never announced as modified, in keeping with its title, which has no mark.
void StudyFiles::showTitle() {
    model_.setModified(modified());
    emit titleChanged(windowTitle(), !model_.fileName().isEmpty() && model_.modified());
}

void StudyFiles::textsChanged() {
    // Filling the boxes from a file would otherwise count as typing and be compared with the
    // previous study's saved state.
    if (loading_) return;
    const bool nowModified = modified();
    if (nowModified != model_.modified()) showTitle();
    if (!nowModified) {
        recoveryTimer_->stop();
        recovery_.remove();
    } else if (!recoveryTimer_->isActive()) {
        recoveryTimer_->start();
    }
}

studyfile::StudyDocument StudyFiles::document() const {
    return {.notation = locale_(), .texts = model_.texts(), .occupant = occupant(), .units = model_.units()};
}

// The study's occupant, whole; the defaults of a study that never had one are still none.
std::optional<study::OccupantTexts> StudyFiles::occupant() const {
    if (!occupant_ && model_.occupant() == study::defaultOccupantTexts(locale_(), model_.units())) return std::nullopt;
    return model_.occupant();
}

// A file without an occupant has the defaults, in its units; the keys a file leaves out were read
// as theirs.
void StudyFiles::fillOccupant(const std::optional<study::OccupantTexts>& occupant) {
    model_.setOccupant(occupant.value_or(study::defaultOccupantTexts(locale_(), model_.units())));
}

// The study as it stands: its report from the results, the comfort window's room and occupant.
PrintedStudy StudyFiles::printed() const {
    const core::NumberLocale locale = locale_();
    QStringList lines;
    for (const std::string& line :
         core::reportLines(model_.results(), model_.texts(), locale, language::translatedUtf8, model_.units())) {
        lines << QString::fromStdString(line);
    }
    return printedStudy(model_.fileName(), lines, model_.occupant(), model_.comfort(), model_.mapQuantity(), locale,
                        model_.units());
}

// Also called directly by endForSignal(), so it checks for itself that there is something worth
// keeping.
void StudyFiles::keepRecovery() {
    if (!modified()) return;
    // nothing to ask anybody at this point: a recovery that cannot be written says so on the terminal
    if (const auto error = recovery_.write(document(), model_.fileName(), kVersion)) {
        std::fprintf(stderr, "assimetria-radiante: %s\n", error->message.toUtf8().constData());
    }
}

// Writes at once what the timer would have written later and leaves the file in place, for the
// next start to offer. cleanEnd() is the opposite: it removes the file.
void StudyFiles::endForSignal() {
    recoveryTimer_->stop();
    keepRecovery();
}

void StudyFiles::cleanEnd() {
    recoveryTimer_->stop();
    recovery_.remove();
}

// True means the caller may replace the study. Only a study that has a file and differs from it
// raises the question. Answering "Save" counts as yes only if the save succeeds, so a cancelled
// save dialog or a failed write keeps the study open.
bool StudyFiles::mayDiscardChanges() {
    if (model_.fileName().isEmpty() || !modified()) return true;
    const QString text = StudyFiles::tr("O estudo “%1” foi alterado desde que foi salvo.\nSalvar as alterações?")
                             .arg(QFileInfo(model_.fileName()).fileName());
    switch (dialogs_.askSaveChanges(boxParent_, StudyFiles::tr("Salvar as alterações?"), text)) {
        case SaveChangesAnswer::Save: return save();
        case SaveChangesAnswer::Discard: return true;
        case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

void StudyFiles::newStudy() {
    if (!mayDiscardChanges()) return;
    loading_ = true;
    model_.reset(study::defaultOccupantTexts(locale_()));
    loading_ = false;
    model_.setFileName({});
    occupant_.reset();
    fillOccupant(std::nullopt);
    saved_ = document();
    // Stopped after the boxes were refilled, because changes made while filling them may have
    // armed the timer again.
    recoveryTimer_->stop();
    recovery_.remove();
    showTitle();
}

void StudyFiles::open() {
    if (!mayDiscardChanges()) return;
    const QString path =
        dialogs_.openPath(boxParent_, StudyFiles::tr("Abrir estudo"), lastFolder(), StudyFiles::tr(kStudyFilter));
    if (path.isEmpty()) return;
    readAndOpen(path);
}

// The question comes before the read: on "Salvar" the file may be the one just saved.
bool StudyFiles::openPath(const QString& path) { return mayDiscardChanges() && readAndOpen(path); }

// The file is read in full before the model is touched, so one that cannot be read leaves the
// current study as it was.
bool StudyFiles::readAndOpen(const QString& path) {
    const studyfile::ReadResult read = studyfile::readStudy(path);
    if (read.error) {
        dialogs_.critical(boxParent_, appTitle(), read.error->message);
        return false;
    }
    return openDocument(*read.document, path, true);
}

// The study cleared, its boxes filled in the user's notation, then computed anew.
bool StudyFiles::openDocument(const studyfile::StudyDocument& opened, const QString& path, bool saved) {
    const studyfile::StudyDocument converted = studyfile::inNotation(opened, locale_());
    loading_ = true;
    model_.reset(study::defaultOccupantTexts(locale_()));
    // The units go in before the texts and the occupant, because the default occupant that
    // fillOccupant() falls back on is built for the model's units.
    model_.setUnits(converted.units);
    model_.setTexts(converted.texts);
    occupant_ = converted.occupant;
    fillOccupant(converted.occupant);
    loading_ = false;
    model_.setFileName(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
    if (saved) {
        // Taken back from the model instead of from the file, so later comparisons see the texts
        // exactly as the boxes hold them.
        saved_ = document();
        recent_.add(model_.fileName());
        refreshRecent();
    } else {
        saved_.reset();
    }
    showTitle();
    if (!saved) recoveryTimer_->start();
    const std::optional<std::string> failure = model_.recompute(locale_(), language::translatedUtf8);
    // a recovered study may be one half typed: what it computes is shown, what it does not is no news
    if (failure && saved) dialogs_.critical(boxParent_, appTitle(), QString::fromStdString(*failure));
    return true;
}

// A recovered study names the file it came from, but only the save dialog may replace it.
bool StudyFiles::save() { return model_.fileName().isEmpty() || confirmPath_ ? saveAs() : writeTo(model_.fileName()); }

bool StudyFiles::saveAs() {
    const QString current = model_.fileName();
    const QString suggested =
        current.isEmpty() ? QDir(lastFolder()).filePath(StudyFiles::tr("estudo.assimetria")) : current;
    const QString path = dialogs_.savePath(boxParent_, StudyFiles::tr("Salvar estudo como"), suggested,
                                           StudyFiles::tr(kStudyFilter), u(studyfile::kExtension).mid(1));
    // A cancelled dialog counts as not saved, which also stops a new or open action waiting on the
    // answer.
    if (path.isEmpty()) return false;
    return writeTo(path);
}

bool StudyFiles::writeTo(const QString& path) {
    // Nothing else changes until the write has succeeded: on failure the name, the saved state and
    // the recovery copy stay, so the study is still modified and still recoverable.
    if (const auto error = studyfile::writeStudy(path, document(), kVersion)) {
        dialogs_.critical(boxParent_, appTitle(), error->message);
        return false;
    }
    model_.setFileName(QFileInfo(path).absoluteFilePath());
    confirmPath_ = false;
    saved_ = document();
    // From here on the saved occupant counts as the study's own, so editing it back to the
    // defaults does not turn it into none.
    occupant_ = saved_->occupant;
    recent_.add(model_.fileName());
    refreshRecent();
    recoveryTimer_->stop();
    recovery_.remove();
    showTitle();
    return true;
}

// Only the last suffix is dropped, so "casa.v2.assimetria" leads to "casa.v2.pdf". The extension
// is added by the caller, with its dot.
QString StudyFiles::baseName() const {
    const QFileInfo file(model_.fileName());
    return model_.fileName().isEmpty() ? QDir(lastFolder()).filePath(StudyFiles::tr("estudo"))
                                       : file.path() + '/' + file.completeBaseName();
}

// The folder of the study file opened or saved last, this run or an earlier one (the recent
// list), else the user's home.
QString StudyFiles::lastFolder() const {
    if (!model_.fileName().isEmpty()) return QFileInfo(model_.fileName()).path();
    const QStringList files = recent_.files();
    return files.isEmpty() ? QDir::homePath() : QFileInfo(files.first()).path();
}

QString StudyFiles::askExportPath(const QString& title, const char* extension, const char* filter) {
    // The dialog takes the default suffix without its dot, so ".csv" is passed on as "csv".
    return dialogs_.savePath(boxParent_, title, baseName() + extension, u(filter), u(extension).mid(1));
}

// The file name goes into the table without its folder, or empty for a study that has none. The
// confirmation appears only after the write was checked; a cancelled dialog ends the export
// silently.
void StudyFiles::exportCsv() {
    const QString path = askExportPath(tr("Exportar resultados em CSV"), ".csv", "CSV (*.csv)");
    if (path.isEmpty()) return;
    const QString study = model_.fileName();
    const std::string file = study.isEmpty() ? std::string() : QFileInfo(study).fileName().toStdString();
    const QByteArray bytes =
        QByteArray::fromStdString(batch::csvOfTexts(file, model_.texts(), occupant(), locale_(), model_.units()));
    if (const auto error = studyfile::writeFileChecked(path, bytes)) {
        dialogs_.critical(boxParent_, appTitle(), error->message);
        return;
    }
    dialogs_.information(boxParent_, appTitle(), StudyFiles::tr("Os resultados foram exportados para “%1”.").arg(path));
}

void StudyFiles::exportPdf() {
    const QString path = askExportPath(tr("Exportar relatório em PDF"), ".pdf", "PDF (*.pdf)");
    if (path.isEmpty()) return;
    if (const auto error = writeStudyPdf(path, printed())) {
        dialogs_.critical(boxParent_, appTitle(), *error);
        return;
    }
    dialogs_.information(boxParent_, appTitle(),
                         StudyFiles::tr("O relatório foi exportado em PDF para “%1”.").arg(path));
}

void StudyFiles::printPreview() {
    // A snapshot taken by value: the painting function owns its copy, so the pages show the study
    // as it was when the preview was asked for, however often they are painted.
    const PrintedStudy study = printed();
    dialogs_.printPreview(boxParent_, [study](QPagedPaintDevice& device) { return paintStudy(device, study); });
}

void StudyFiles::print() {
    const PrintedStudy study = printed();
    dialogs_.print(boxParent_, [study](QPagedPaintDevice& device) { return paintStudy(device, study); });
}

void StudyFiles::about() {
    const QString text = StudyFiles::tr(
                             "%1\nVersão %2\n\nSoftware livre sob a GNU General Public License, versão 3 ou "
                             "posterior (GPL-3.0-or-later).\n\n%3")
                             .arg(appTitle(), u(kVersion), controlText(core::kCreditsLine));
    dialogs_.information(boxParent_, StudyFiles::tr("Sobre"), text);
}

// Rebuilds the whole menu, because the numbers depend on each file's position. It has to be called
// after each change to the list, and does nothing until connectMenu() has supplied the menu.
void StudyFiles::refreshRecent() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    const QStringList files = recent_.files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The name is filled in last, so a "%1" inside a file name is not taken for a placeholder.
        // The digit after "&" is the access key.
        QAction* action = recentMenu_->addAction(u("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (mayAct_()) openRecent(path);
        });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(clearRecentText());
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        if (!mayAct_()) return;
        recent_.clear();
        refreshRecent();
    });
}

void StudyFiles::openRecent(const QString& path) {
    // Checked before the save question, so a file that has vanished costs the user neither an
    // answer nor the study on screen.
    if (!QFileInfo(path).isFile()) {
        recent_.remove(path);
        refreshRecent();
        dialogs_.information(
            boxParent_, appTitle(),
            StudyFiles::tr("O arquivo “%1” não existe mais e foi tirado da lista de recentes.").arg(path));
        return;
    }
    openPath(path);
}

}  // namespace ui
