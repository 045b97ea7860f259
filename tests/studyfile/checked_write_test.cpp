// SPDX-License-Identifier: GPL-3.0-or-later
// The study file's and the recovery file's writers on disks that refuse them: a full tmpfs and
// every system call of the writer failing in turn.
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "studyfile/checked_write.h"
#include "studyfile/recovery.h"
#include "studyfile/study_file.h"
#include "write_faults.h"

using namespace studyfile;
using write_faults::Step;

namespace {

// Puts a study saved by name and a program's recovery file through the same write tests, and a
// plain file writer through a few more. Each refusal case first writes ceiling "24", then makes
// the disk or the size refuse the next study and checks that the old bytes are still there, alone
// in their folder. Where the fault is then lifted, the same write must succeed. Both writers go
// through one table, so a case added to a loop covers the two. The recovery path depends on
// XDG_STATE_HOME, which is set as a side effect of asking for it, so the tests that do so unset it
// at their end.
StudyDocument studyWithCeiling(const std::string& ceiling) {
    StudyDocument document;
    document.notation = {.decimalSeparator = ",", .groupSeparator = "."};
    document.texts.front = {"1,6", "1", "3", "1,1", "2"};
    document.texts.backFacing = "2,5";
    document.texts.temperatures.ceiling = ceiling;
    return document;
}

// The two writers of study files: a study the user saves and the recovery file, each writing to the
// one path of `folder` it writes to.
// One program's recovery file in the state folder `folder`, the same while the folder is.
OwnRecovery& recoveryIn(const QString& folder) {
    // Kept between calls because asking for the path and writing to it are separate calls that
    // must reach the same OwnRecovery; two objects would have two different paths.
    static QString current;
    static std::unique_ptr<OwnRecovery> recovery;
    if (!recovery || folder != current) {
        // The variable is set before the object is made, so that its path falls in `folder`. On a
        // change of folder the new object is built before the assignment destroys the old one.
        qputenv("XDG_STATE_HOME", folder.toUtf8());
        recovery = std::make_unique<OwnRecovery>();
        current = folder;
    }
    return *recovery;
}

// One way of writing a study, reduced to its folder: `pathIn` tells where the file will be without
// writing it, and `write` returns nothing on success.
struct Writer {
    const char* name;
    std::function<QString(const QString& folder)> pathIn;
    std::function<std::optional<WriteError>(const QString& folder, const StudyDocument&)> write;
};

// The recovery entry goes through recoveryIn in both functions, so even a call of `pathIn` points
// XDG_STATE_HOME at the folder.
const Writer kWriters[] = {
    {"study", [](const QString& folder) { return folder + "/sala.assimetria"; },
     [](const QString& folder, const StudyDocument& document) {
         return writeStudy(folder + "/sala.assimetria", document, "1.0.0");
     }},
    {"recovery", [](const QString& folder) { return recoveryIn(folder).path(); },
     [](const QString& folder, const StudyDocument& document) {
         return recoveryIn(folder).write(document, "/home/eng/sala.assimetria", "1.0.0");
     }},
};

// What a refused write must leave: the old file whole and alone in its folder, the error naming the
// path and the reason.
void expectRefusedCleanly(const std::optional<WriteError>& error, const QString& path, const QByteArray& before,
                          const QString& reason) {
    // A failed ASSERT returns from this helper only: it guards the dereferences below, while the
    // calling test goes on.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->failure, WriteFailure::System);
    EXPECT_EQ(error->reason, reason);
    // The two-argument arg() fills both places in one pass, so a path that itself holds "%2" is
    // not filled in again.
    EXPECT_EQ(error->message, QString::fromUtf8("Não foi possível salvar “%1”: %2.").arg(path, reason));
    EXPECT_EQ(write_faults::contentOf(path), before);
    // The listing must hold the one name, so a temporary file left beside the old one fails here
    // even when the old bytes are intact.
    EXPECT_EQ(write_faults::filesIn(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});
}

}  // namespace

TEST(CheckedWrite, EveryRefusedStepLeavesTheOldFileWholeAndNothingBehind) {
    // Eleven pairs of a step and the errno it fails with, run for two writers: 22 rounds. A step
    // appears with several errors because the reason shown to the user is derived from the errno.
    const struct {
        Step step;
        int error;
    } faults[] = {
        {Step::Open, EACCES},       {Step::Open, EROFS},     {Step::FirstWrite, ENOSPC}, {Step::LaterWrite, ENOSPC},
        {Step::LaterWrite, EDQUOT}, {Step::FirstWrite, EIO}, {Step::Sync, EIO},          {Step::Sync, ENOSPC},
        {Step::Close, EIO},         {Step::Rename, EXDEV},   {Step::Rename, EIO},
    };
    for (const Writer& writer : kWriters) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(writer.name) + ": " + write_faults::stepName(fault.step) + " " +
                         std::strerror(fault.error));
            // A new folder for each round gives the recovery writer a new object too, so nothing
            // carries over from the fault before.
            QTemporaryDir dir;
            const QString path = writer.pathIn(dir.path());
            ASSERT_EQ(writer.write(dir.path(), studyWithCeiling("24")), std::nullopt);
            // A mode set by hand, unlike the 0644 a new file gets under the common umask 022, so
            // the check at the end of the round can tell permissions carried over from permissions
            // made anew.
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
            const QByteArray before = write_faults::contentOf(path);
            {
                // The fault lasts as long as this object; the inner block ends it before the
                // retry.
                const write_faults::InjectedFault injected(fault.step, fault.error);
                expectRefusedCleanly(writer.write(dir.path(), studyWithCeiling("99")), path, before,
                                     systemReason(fault.error));
            }
            // the same disk once it works again takes the study, with the old file's permissions
            ASSERT_EQ(writer.write(dir.path(), studyWithCeiling("99")), std::nullopt);
            EXPECT_EQ(readStudy(path).document->texts.temperatures.ceiling, "99");
            struct stat written {};
            // The mask drops the file type bits of st_mode and keeps the permissions with the
            // set-id and sticky bits.
            ASSERT_EQ(stat(QFile::encodeName(path).constData(), &written), 0);
            EXPECT_EQ(written.st_mode & 07777, 0640u);
            EXPECT_EQ(write_faults::filesIn(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});
        }
    }
    qunsetenv("XDG_STATE_HOME");
}

TEST(CheckedWrite, AFullDiskRefusesTheStudyAndTheRecoveryAndSaysSo) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const write_faults::FullDisk disk;
        // A text from unavailable() is the reason the disk cannot be had here; the skip returns
        // from the whole test, not only from this writer's turn.
        if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
        const QString path = writer.pathIn(disk.folder());
        // The old study has to be on the disk before fill(), as there is no room for it
        // afterwards.
        ASSERT_EQ(writer.write(disk.folder(), studyWithCeiling("24")), std::nullopt);
        const QByteArray before = write_faults::contentOf(path);
        ASSERT_TRUE(disk.fill());
        expectRefusedCleanly(writer.write(disk.folder(), studyWithCeiling("99")), path, before,
                             QString::fromUtf8("não há espaço livre no disco"));
        // Removing this file is what gives back the space that the next write needs.
        QFile::remove(disk.path("enchimento"));
        ASSERT_EQ(writer.write(disk.folder(), studyWithCeiling("99")), std::nullopt);
        EXPECT_EQ(readStudy(path).document->texts.temperatures.ceiling, "99");
    }
    qunsetenv("XDG_STATE_HOME");
}

// What the reader would refuse is never written: a study of exactly 1 MiB is, one byte more is not.
TEST(CheckedWrite, AStudyOverTheReadersLimitIsRefusedBeforeAnythingIsWritten) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir dir;
        const QString path = writer.pathIn(dir.path());
        ASSERT_EQ(writer.write(dir.path(), studyWithCeiling("24")), std::nullopt);
        const qsizetype small = write_faults::contentOf(path).size();
        // The small file already holds the two bytes of "24", which the new text replaces, hence
        // the + 2. If it had 600 bytes, 1048576 - 600 + 2 = 1047978 letters on top of the other
        // 598 would make exactly 1048576. An "x" needs no JSON escape, so each one adds a single
        // byte.
        const std::string fits(static_cast<size_t>(kMaxBytes - small + 2), 'x');
        ASSERT_EQ(writer.write(dir.path(), studyWithCeiling(fits)), std::nullopt);
        ASSERT_EQ(QFileInfo(path).size(), kMaxBytes);
        EXPECT_FALSE(readStudy(path).error);
        // The old file to be kept is now the one of exactly 1 MiB, no longer the small one.
        const QByteArray before = write_faults::contentOf(path);

        // One letter more makes 1048577 bytes, the number the message must show.
        const auto error = writer.write(dir.path(), studyWithCeiling(fits + "x"));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->failure, WriteFailure::TooLarge);
        EXPECT_EQ(error->message, QString::fromUtf8("Não foi possível salvar “%1”: o estudo teria 1048577 bytes, mais "
                                                    "que o limite de 1 MiB de um arquivo de estudo.")
                                      .arg(path));
        EXPECT_EQ(write_faults::contentOf(path), before);
        EXPECT_EQ(write_faults::filesIn(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});
    }
    qunsetenv("XDG_STATE_HOME");
}

// A study saved through a link goes to the file it names, as editors do; the recovery file is the
// program's own, so a link put there is replaced and what it named left alone.
TEST(CheckedWrite, ALinkIsWrittenThroughForAStudyAndReplacedForTheRecovery) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.assimetria");
    ASSERT_EQ(writeStudy(real, studyWithCeiling("24"), "1.0.0"), std::nullopt);
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.assimetria")));
    ASSERT_EQ(writeStudy(dir.filePath("link.assimetria"), studyWithCeiling("99"), "1.0.0"), std::nullopt);
    EXPECT_TRUE(QFileInfo(dir.filePath("link.assimetria")).isSymLink());
    EXPECT_EQ(readStudy(real).document->texts.temperatures.ceiling, "99");

    OwnRecovery& recovery = recoveryIn(dir.path());
    // Read after the save through the link, so these bytes hold "99"; the recovery's "11" must not
    // reach them.
    const QByteArray before = write_faults::contentOf(real);
    // Nothing has been written for this recovery yet, so its folder is made here for the link to
    // have a place.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(recovery.path()).path()));
    ASSERT_TRUE(QFile::link(real, recovery.path()));
    ASSERT_EQ(recovery.write(studyWithCeiling("11"), "", "1.0.0"), std::nullopt);
    EXPECT_FALSE(QFileInfo(recovery.path()).isSymLink());
    EXPECT_EQ(write_faults::contentOf(real), before);
    qunsetenv("XDG_STATE_HOME");
}

TEST(CheckedWrite, ANewFileTakesTheUmasksPermissions) {
    QTemporaryDir dir;
    // New files are commonly asked for with 0666, and 0666 without the bits of 027 is 0640, the
    // mode expected below.
    const mode_t before = umask(027);
    const auto error = writeFileChecked(dir.filePath("nova.csv"), "a,b\r\n");
    // The umask belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early.
    umask(before);
    ASSERT_EQ(error, std::nullopt);
    struct stat written {};
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath("nova.csv")).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u);
}

TEST(CheckedWrite, WhatIsNotAFileIsRefusedWithItsReason) {
    QTemporaryDir dir;
    const auto folder = writeFileChecked(dir.path(), "x");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->failure, WriteFailure::NotAFile);
    EXPECT_EQ(folder->message, QString::fromUtf8("Não foi possível salvar “%1”: é uma pasta.").arg(dir.path()));
    // A plain open of a FIFO for writing waits for a reader, and there is none here: a writer that
    // opened the path before looking at its type would hang instead of returning a reason.
    ASSERT_EQ(mkfifo(dir.filePath("fila").toLocal8Bit().constData(), 0600), 0);
    const auto fifo = writeFileChecked(dir.filePath("fila"), "x");
    ASSERT_TRUE(fifo);
    EXPECT_EQ(fifo->reason, QString::fromUtf8("não é um arquivo comum"));
    const auto missing = writeFileChecked(dir.filePath("nenhuma/pasta/a.csv"), "x");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->reason, QString::fromUtf8("a pasta não existe"));
}
