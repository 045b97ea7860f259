// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A study's files, as the main window's menu reaches them: new, open (the menu, the recent list,
// a dropped file, the command line), save, the question before changes are lost, the title with
// the file's name, CSV and PDF export, printing, the recovery file and "Sobre". It reads and
// writes the study model, never a window; its message boxes stand over the box parent.

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "core/study_run.h"
#include "study/study.h"
#include "studyfile/recent_files.h"
#include "studyfile/recovery.h"
#include "studyfile/study_file.h"
#include "ui/files/study_print.h"
#include "ui/widgets/menu_bar.h"

class QTimer;
class QWidget;

namespace ui {

class Dialogs;

class StudyFiles final : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecoveryDelayMs = 30'000;
    // Names the recovery file a program is started to open, without a question.
    static constexpr const char* kRecoverVariable = "ASSIMETRIA_RADIANTE_RECUPERAR";

    StudyFiles(Dialogs& dialogs, std::function<core::NumberLocale()> locale, study::Study& model,
               studyfile::RecentFiles recent = {});

    // The window the message boxes and dialogs stand over (the main window).
    void setBoxParent(QWidget* parent) { boxParent_ = parent; }

    // Connects the menu's items, each carried out only when `mayAct` says so.
    void connectMenu(const MenuActions& menu, std::function<bool()> mayAct, std::function<void()> quit);

    // At start: opens `path` when given, says which recoveries cannot be offered and why, then
    // offers each study of a program that is gone, newest first, one question each. The first
    // accepted opens here unless `path` did; any other in a program of its own (see
    // setOpenElsewhere). "Não" removes that recovery.
    void start(const QString& path);
    // How a recovered study is opened in a program of its own; by default this program started
    // again with kRecoverVariable naming the recovery file.
    void setOpenElsewhere(std::function<bool(const QString& recoveryPath)> open) { openElsewhere_ = std::move(open); }
    QString recoveryPath() const { return recovery_.path(); }

    void newStudy();
    void open();
    bool openPath(const QString& path);  // after asking about unsaved changes
    bool save();
    bool saveAs();
    void exportCsv();
    void exportPdf();
    void printPreview();
    void print();
    void about();

    // Whether changes may be lost: true when there are none to lose or the user answered Salvar
    // (and the save succeeded) or Descartar; false for Cancelar.
    bool mayDiscardChanges();

    // A box's text changed: the title's mark and, 30 s after a change, the recovery file.
    void textsChanged();
    // The program ends for a signal: the study with unsaved changes goes to the recovery file.
    void endForSignal();
    // The program ends normally: there is nothing to recover.
    void cleanEnd();

    QString fileName() const { return model_.fileName(); }
    // The occupant of the file opened or saved last, for a comfort window that comes later.
    const std::optional<study::OccupantTexts>& keptOccupant() const { return occupant_; }
    bool modified() const;
    QString windowTitle() const;  // with the "[*]" placeholder for the modified mark

signals:
    void titleChanged(const QString& title, bool modified);

private:
    bool readAndOpen(const QString& path);  // the question already answered
    bool openRecovered(studyfile::LeftRecovery& recovery);
    static bool launchRecovering(const QString& recoveryPath);
    bool openDocument(const studyfile::StudyDocument& opened, const QString& path, bool saved);
    bool writeTo(const QString& path);
    studyfile::StudyDocument document() const;
    std::optional<study::OccupantTexts> occupant() const;
    void fillOccupant(const std::optional<study::OccupantTexts>& occupant);
    PrintedStudy printed() const;
    void keepRecovery();
    void refreshRecent();
    void openRecent(const QString& path);
    QString askExportPath(const QString& title, const char* extension, const char* filter);
    QString baseName() const;
    QString lastFolder() const;
    void showTitle();

    Dialogs& dialogs_;
    std::function<core::NumberLocale()> locale_;
    study::Study& model_;
    QPointer<QWidget> boxParent_;
    studyfile::RecentFiles recent_;
    std::optional<studyfile::StudyDocument> saved_;  // as last opened or saved; none for a recovered study
    std::optional<study::OccupantTexts> occupant_;   // kept as the file had it
    QMenu* recentMenu_ = nullptr;
    std::function<bool()> mayAct_ = [] { return true; };
    QTimer* recoveryTimer_;
    bool confirmPath_ = false;  // a recovered study's file is replaced only through the save dialog
    studyfile::OwnRecovery recovery_;
    std::function<bool(const QString&)> openElsewhere_ = &StudyFiles::launchRecovering;
    bool loading_ = false;  // the boxes are being cleared or filled: no change of the user's yet
};

// How the title names a study: "sala.assimetria[*] – Assimetria da Temperatura Radiante", or the
// program's title alone for a study with no file.
QString studyTitle(const QString& path);

}  // namespace ui
