// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery files of programs that run and of programs that are gone: which are offered, in what
// order, and what is put aside and reported instead of offered.

#include <sys/stat.h>
#include <sys/time.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "studyfile/recovery.h"
#include "studyfile/study_file.h"

using namespace studyfile;

namespace {

// Plays several programs and their later starts inside one process: an OwnRecovery alive stands
// for a running program, its destruction for the program's end, and claimLeftRecoveries() for a
// start that looks for what was left. Each test gets a state folder of its own through
// XDG_STATE_HOME, which has to be set before an OwnRecovery is made. What a claim offers stays
// held until it is released or discarded, so the order of claims and the lifetime of their results
// decide what the next claim sees.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_STATE_HOME", dir_.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }
    QString folder() const { return dir_.path() + "/assimetria-radiante"; }

private:
    QTemporaryDir dir_;
};

StudyDocument withCeiling(const std::string& text) {
    StudyDocument document;
    document.notation = {",", "."};
    document.texts.temperatures.ceiling = text;
    return document;
}

// Moves the access and modification times back from the present. lutimes() acts on a link itself,
// not on the file it names.
void makeOlder(const QString& path, int seconds) {
    struct timeval times[2] = {};
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(lutimes(QFile::encodeName(path).constData(), times), 0);
}

// The file is closed, and its bytes flushed, when `file` goes out of scope, so a claim made after
// the call sees the whole content.
void writeBytesTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST_F(Recovery, AProgramsStudyIsOfferedOnlyOnceItIsGone) {
    auto own = std::make_unique<OwnRecovery>();
    const QString path = own->path();
    EXPECT_TRUE(path.startsWith(folder() + "/recuperacao-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".assimetria"));
    ASSERT_EQ(own->write(withCeiling("24"), "/home/eng/sala.assimetria", "1.0.0"), std::nullopt);
    // The folder is made by the write above; 0700 keeps unsaved studies from the other users of
    // the machine.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(readStudy(path).error);  // a study file like any other
    // its program runs: nobody else offers it, and "Não" elsewhere cannot remove it
    LeftRecoveries whileAlive = claimLeftRecoveries();
    EXPECT_TRUE(whileAlive.offered.empty());
    EXPECT_TRUE(whileAlive.refused.empty());

    own.reset();  // ended by a signal or a crash: the file stays, the lock goes with the program
    LeftRecoveries left = claimLeftRecoveries();
    ASSERT_EQ(left.offered.size(), 1u);
    EXPECT_EQ(left.offered[0].path, path);
    EXPECT_EQ(left.offered[0].document, withCeiling("24"));
    EXPECT_EQ(left.offered[0].fileName, "/home/eng/sala.assimetria");
    // held while this start asks about it: a start meanwhile does not offer it too
    EXPECT_TRUE(claimLeftRecoveries().offered.empty());
    // Releasing gives up the hold and leaves the file, so the next claim offers it again;
    // discard() further down is what deletes it.
    left.offered[0].release();
    LeftRecoveries again = claimLeftRecoveries();
    ASSERT_EQ(again.offered.size(), 1u);
    again.offered[0].discard();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(claimLeftRecoveries().offered.empty());
}

TEST_F(Recovery, EachProgramKeepsItsOwnFileAndTheGoneAreOfferedNewestFirst) {
    auto older = std::make_unique<OwnRecovery>();
    auto newer = std::make_unique<OwnRecovery>();
    OwnRecovery running;
    ASSERT_NE(older->path(), newer->path());
    ASSERT_EQ(older->write(withCeiling("1"), "", "1.0.0"), std::nullopt);
    ASSERT_EQ(newer->write(withCeiling("2"), "", "1.0.0"), std::nullopt);
    ASSERT_EQ(running.write(withCeiling("3"), "", "1.0.0"), std::nullopt);
    // The ages are set after the writes, since a write would refresh them. They lie a minute apart
    // because files written one right after the other may carry nearly equal times, and the order
    // of the offers would then be left to chance.
    makeOlder(older->path(), 120);
    makeOlder(newer->path(), 60);
    older.reset();
    newer.reset();
    // The program that runs has its own path passed and its file is not among the offers: "2",
    // aged 60 s, comes before "1", aged 120 s.
    const LeftRecoveries left = claimLeftRecoveries(running.path());
    ASSERT_EQ(left.offered.size(), 2u);
    EXPECT_EQ(left.offered[0].document, withCeiling("2"));
    EXPECT_EQ(left.offered[1].document, withCeiling("1"));
    // a clean end leaves nothing behind for the next start
    running.remove();
    // `left` is still alive and holds the two files claimed above, which is why they do not turn
    // up here again.
    EXPECT_TRUE(claimLeftRecoveries().offered.empty());
}

TEST_F(Recovery, WhatCannotBeOfferedIsPutAsideAndReportedOnce) {
    // Each `make` puts something that cannot be recovered at `path`; only the link uses
    // `elsewhere`, as its target. `reason` is the part of the message that differs from case to
    // case.
    const struct {
        const char* name;
        std::function<void(const QString& path, const QString& elsewhere)> make;
        const char* reason;
    } cases[] = {
        {"a link", [](const QString& path, const QString& elsewhere) { ASSERT_TRUE(QFile::link(elsewhere, path)); },
         "é um link simbólico"},
        {"a folder", [](const QString& path, const QString&) { ASSERT_TRUE(QDir().mkdir(path)); },
         "não é um arquivo comum (é uma pasta)"},
        {"a pipe", [](const QString& path, const QString&) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0600), 0); },
         "não é um arquivo comum"},
        {"too large", [](const QString& path, const QString&) { writeBytesTo(path, QByteArray(kMaxBytes + 1, ' ')); },
         "tem 1048577 bytes, mais que o limite de 1 MiB"},
        {"not a study", [](const QString& path, const QString&) { writeBytesTo(path, "{\"format\": "); },
         "não é JSON válido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(folder()));
        // Outside the recovery folder, so the target is no candidate itself. The path goes through
        // folder(), which must therefore exist first.
        const QString elsewhere = folder() + "/../outro.assimetria";
        ASSERT_EQ(writeStudy(elsewhere, withCeiling("7"), "1.0.0"), std::nullopt);
        // Named as OwnRecovery names its files, with the same start and ending, so that the claim
        // takes it for a recovery file.
        const QString path = folder() + "/recuperacao-1-2-3.assimetria";
        c.make(path, elsewhere);
        const LeftRecoveries left = claimLeftRecoveries();
        EXPECT_TRUE(left.offered.empty());
        ASSERT_EQ(left.refused.size(), 1u);
        const QString& message = left.refused[0].message;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8("O estudo não salvo guardado em “%1” não pôde ser "
                                                         "recuperado: ")
                                           .arg(path)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(" Ele foi mantido como “%1.recusado”.").arg(path)))
            << message.toStdString();
        // exists() follows a link and is false when the target is gone, so isSymLink() is asked as
        // well: the link itself must have been renamed.
        EXPECT_TRUE(QFileInfo(path + ".recusado").exists() || QFileInfo(path + ".recusado").isSymLink());
        EXPECT_EQ(readStudy(elsewhere).document, withCeiling("7"));  // what a link named is left alone
        // The renamed file must not be taken for a recovery file by the next start, or the user
        // would be told of it again at each one.
        const LeftRecoveries next = claimLeftRecoveries();
        EXPECT_TRUE(next.offered.empty());
        EXPECT_TRUE(next.refused.empty());
        // Emptied so that the next case can use the same path and finds no ".recusado" file from
        // this one.
        ASSERT_TRUE(QDir(folder()).removeRecursively());
    }
}

// The study was too large to be kept: the next start says so, once.
TEST_F(Recovery, AStudyTooLargeToKeepIsReportedAtTheNextStart) {
    auto own = std::make_unique<OwnRecovery>();
    // The ceiling text alone has kMaxBytes letters, so with the JSON around it the study is
    // certainly over the limit.
    const auto error = own->write(withCeiling(std::string(kMaxBytes, 'x')), "", "1.0.0");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->failure, WriteFailure::TooLarge);
    EXPECT_TRUE(claimLeftRecoveries().refused.empty());  // its program still runs
    own.reset();
    const LeftRecoveries left = claimLeftRecoveries();
    EXPECT_TRUE(left.offered.empty());
    ASSERT_EQ(left.refused.size(), 1u);
    EXPECT_TRUE(left.refused[0].message.contains(QString::fromUtf8("não pôde ser guardado para recuperação")));
    EXPECT_TRUE(left.refused[0].message.contains(QString::fromUtf8("1 MiB"))) << left.refused[0].message.toStdString();
    // Telling it once uses the report up: the claim before this one has already returned it.
    EXPECT_TRUE(claimLeftRecoveries().refused.empty());
}
