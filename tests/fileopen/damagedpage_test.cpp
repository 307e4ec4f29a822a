// Every program started on a file whose table list is whole but one table's page is zeroed (a
// half-copied stick, a bad sector): it says so in the form's language, naming the file and the table,
// and stays up or ends normally; the file is left as it was.

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

/// Writes zeros over the root page of `table`, found from the table list and the page size.
void zeroRootPage(const QString &path, const QString &table)
{
    const QStringList root = test::queryRows(
        path, u"SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '"_qs + table + u"'"_qs);
    const QStringList pageSize = test::queryRows(path, u"PRAGMA page_size"_qs);
    ASSERT_EQ(root.size(), 1) << table.toStdString();
    ASSERT_EQ(pageSize.size(), 1);
    const qint64 size = pageSize.front().toLongLong();
    // Page 1 holds the table list: a damaged one is no file of ours at all, which the open says already.
    ASSERT_GT(root.front().toLongLong(), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((root.front().toLongLong() - 1) * size));
    ASSERT_EQ(f.write(QByteArray(int(size), '\0')), size);
}

/// A small meeting as the generator makes one, so that the damaged tables of the meeting file held rows.
void fillMeeting(const test::TempProgramFolder &folder)
{
    auto meeting = folder.open(u"Kvd00.mdb"_qs);
    test::generateMeeting(*meeting, {.teams = 4, .athletes = 60, .entries = 200, .items = 20, .records = 20});
}

void setLanguage(const test::TempProgramFolder &folder, int taal)
{
    folder.open(u"Kvd05.mdb"_qs)->exec(u"UPDATE Opsies SET Taal = ?"_qs, {taal});
}

/// How a started program went: what it printed, and how it ended or that it was still up.
struct ProgramRun {
    QStringList messages; ///< the text of each message box, one a line
    bool shown = false; ///< its window showed its data
    bool running = false; ///< still up once shown
    bool crashed = false; ///< ended by a signal
    int exitCode = 0;
    QString errors; ///< its standard error
};

ProgramRun startProgram(const QString &program, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DOVRIN_HOME"_qs, home);
    env.insert(u"DOVRIN_REPORT_FIRST_PAINT"_qs, u"1"_qs);
    env.insert(u"DOVRIN_REPORT_MESSAGES"_qs, u"1"_qs);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    p.setProcessEnvironment(env);
    p.start(program, {});
    ProgramRun run;
    QByteArray out;
    const auto readLines = [&] {
        out += p.readAllStandardOutput();
        qsizetype end;
        while ((end = out.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(out.left(end));
            out.remove(0, end + 1);
            if (line.startsWith(u"message "_qs))
                run.messages << line.mid(8);
            else if (line.startsWith(u"shown "_qs))
                run.shown = true;
        }
    };
    // The wait guards against a program that hangs; a sound one shows in well under a second.
    while (!run.shown && p.state() != QProcess::NotRunning && p.waitForReadyRead(60000))
        readLines();
    readLines();
    run.running = p.state() == QProcess::Running;
    if (run.running) {
        p.kill();
        p.waitForFinished();
    } else {
        run.crashed = p.exitStatus() == QProcess::CrashExit;
        run.exitCode = p.exitCode();
    }
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString programPath(const char *name) { return QStringLiteral(DOVRIN_BIN_DIR "/") + QString::fromLatin1(name); }

struct DamagedCase {
    const char *program, *file, *table;
    int taal; ///< Opsies.Taal as the launcher hands it over
    bool english; ///< the program speaks English with that Taal (the race program reads it the other way round)
};

void startOnDamagedTable(const DamagedCase &c)
{
    const QString file = QString::fromLatin1(c.file), table = QString::fromLatin1(c.table);
    const QString program = programPath(c.program);
    ASSERT_TRUE(QFileInfo::exists(program)) << "not built: " << program.toStdString();
    test::TempProgramFolder folder;
    fillMeeting(folder);
    setLanguage(folder, c.taal);
    const QString path = folder.file(file);
    zeroRootPage(path, table);
    const QByteArray before = test::fileDigest(path);

    const ProgramRun run = startProgram(program, folder.path());
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_TRUE(run.running || run.exitCode == 1) << "exit code " << run.exitCode << run.errors.toStdString();
    ASSERT_FALSE(run.messages.isEmpty()) << run.errors.toStdString();
    const QString &said = run.messages.front();
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
    EXPECT_TRUE(said.contains(c.english ? u"Table: "_qs + table : u"Tabel: "_qs + table)) << said.toStdString();
    EXPECT_TRUE(said.contains(c.english ? u"Nothing was changed."_qs : u"Niks is verander nie."_qs))
        << said.toStdString();
    EXPECT_EQ(test::fileDigest(path), before) << "the damaged file was written";
}

} // namespace

// Each program on a table it reads at start, and on one it reads only later: the meeting program's field
// attempts (the attempts panel), the utilities' (the data test). The launcher reads its owner file before
// its first window.
TEST(DamagedPage, EveryProgramSaysWhichTableAndStaysUpWithTheFileUnchanged)
{
    const DamagedCase cases[] = {
        {"ZAV", "Kvd13.mdb", "AtlD03", 0, false},  {"ZAV1", "Kvd00.mdb", "AtlD00", 0, false},
        {"ZAV1", "Kvd00.mdb", "AtlD95", 3, true},  {"ZAV2", "Kvd00.mdb", "AtlD40", 0, false},
        {"ZAV2", "Kvd00.mdb", "AtlD60", 3, true},  {"ZAV3", "Kvd00.mdb", "AtlD37", 0, false},
        {"ZAV3", "Kvd00.mdb", "AtlD30", 3, true},  {"ZAV4", "Kvd00.mdb", "AtlD37", 0, false},
        {"ZAV4", "Kvd00.mdb", "AtlD61", 3, true},  {"ZAV4", "Kvd00.mdb", "AtlD40", 0, false},
        {"ZAV4", "Kvd00.mdb", "AtlD31", 0, false}, {"ZAV5", "Kvd00.mdb", "AtlD37", 0, false},
        {"ZAV5", "Kvd00.mdb", "AtlD61", 3, true},  {"ZAV6", "Kvd00.mdb", "AtlD37", 0, false},
        {"ZAV6", "Kvd00.mdb", "AtlD40", 3, true},  {"ZAV6", "Kvd00.mdb", "AtlD31", 0, false},
        {"ZAV7", "Kvd00.mdb", "AtlD00", 0, false}, {"ZAV7", "Kvd11.mdb", "AtlD10", 3, true},
        {"ZAV8", "Kvd14.mdb", "ZAV03", 0, true},   {"ZAV8", "Kvd14.mdb", "ZAV02", 3, false},
    };
    for (const DamagedCase &c : cases) {
        SCOPED_TRACE(std::string(c.program) + " on " + c.file + " with " + c.table + " damaged");
        startOnDamagedTable(c);
    }
}

// An options file that is none of the suite's databases stops a program before its window: it says so,
// naming the file, and ends with the file left as it was.
TEST(DamagedPage, AProgramWhoseOptionsFileIsNoneOfOursSaysSoAndEnds)
{
    const QString program = programPath("ZAV7");
    ASSERT_TRUE(QFileInfo::exists(program)) << "not built: " << program.toStdString();
    test::TempProgramFolder folder;
    const QString path = folder.file(u"Kvd05.mdb"_qs);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("Dit is 'n brief, nie 'n databasis nie.\n").repeated(200));
    }
    const QByteArray before = test::fileDigest(path);
    const ProgramRun run = startProgram(program, folder.path());
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_FALSE(run.running);
    EXPECT_FALSE(run.shown);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    ASSERT_EQ(run.messages.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(
        run.messages.front().startsWith(u"Die lêer is beskadig of is nie een van die program se databasisse nie."_qs))
        << run.messages.front().toStdString();
    EXPECT_TRUE(run.messages.front().contains(path)) << run.messages.front().toStdString();
    EXPECT_EQ(test::fileDigest(path), before) << "the damaged file was written";
}
