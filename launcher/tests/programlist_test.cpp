/*
 * Exercises the launcher's domain functions against database files in a temporary program folder
 * that each test makes for itself. The cases cover the pointer that selects the active meeting
 * file, the module and sport rows of Prog, the lookup of program files, the options written before
 * a start, and the owner record. Tests often change a row with plain SQL and read it through the
 * domain function, or the reverse, so that a reader and a writer cannot hide a shared mistake.
 * Starts are mostly observed through an injected ProcessStarter; one test runs a real shell
 * script.
 */
#include "launcher/domain/activedata.h"
#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "launcher/domain/modulestart.h"
#include "launcher/domain/owner.h"
#include "launcher/domain/programlist.h"
#include "launcher/tests/support.h"
#include "common/testing/fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::launcher;
using dovrin::launcher::test::makeProgram;

namespace {

// The values are bound as variants, so a case can store Null as well as empty text. The folder
// goes into AfrT and the name into Afr.
void setPointer(const dovrin::test::TempProgramFolder &home, const QVariant &folder, const QVariant &name)
{
    auto db = home.open(u"Kvd03.mdb"_qs);
    db->exec(u"UPDATE Prog SET AfrT = ?, Afr = ? WHERE Orde = 13"_qs, {folder, name});
}

// Index 12 is the thirteenth dumped row, which is the pointer as long as the dump follows Orde.
// With fewer rows mid() gives an empty list, so a comparison fails instead of reading out of
// range. The text is name, then "|", then folder.
QStringList pointerRow(const dovrin::test::TempProgramFolder &home)
{
    return dovrin::test::dumpTable(home.file(u"Kvd03.mdb"_qs), u"Prog"_qs, {u"Afr"_qs, u"AfrT"_qs}).mid(12, 1);
}

} // namespace

TEST(MeetingFilePointer, ActiveDataFollowsThePointer)
{
    dovrin::test::TempProgramFolder home;
    QTemporaryDir elsewhere;
    const QString other = withClosingSeparator(elsewhere.path());
    // Both copies are real meeting files, so the cases differ in where the pointer leads and not
    // in whether the file can be used.
    QFile::copy(home.file(u"Kvd00.mdb"_qs), other + u"Meet.mdb"_qs);
    QFile::copy(home.file(u"Kvd00.mdb"_qs), home.path() + u"Other.mdb"_qs);
    const QString base = home.path() + u"Kvd00.mdb"_qs;

    // `active` is the expected path, and `temporarySet` says whether temporaryPath must equal it
    // or be empty. An incomplete pair, with just a folder or just a name, falls back to the base
    // file.
    struct Case {
        const char *what;
        QVariant folder, name;
        QString active;
        bool temporarySet;
        WorkArea area;
        QString shownName;
    } cases[] = {
        {"both empty", u""_qs, u""_qs, base, false, WorkArea::Base, u"Kvd00.mdb"_qs},
        {"both Null", QVariant(), QVariant(), base, false, WorkArea::Base, u"Kvd00.mdb"_qs},
        {"only the folder", home.path(), u""_qs, base, false, WorkArea::Base, u"Kvd00.mdb"_qs},
        {"only the name", u""_qs, u"Meet.mdb"_qs, base, false, WorkArea::Base, u"Kvd00.mdb"_qs},
        {"the base file", home.path(), u"Kvd00.mdb"_qs, base, true, WorkArea::Base, u"Kvd00.mdb"_qs},
        {"the base file in capitals", home.path(), u"KVD00.mdb"_qs, base, true, WorkArea::Base, u"KVD00.mdb"_qs},
        {"the base folder without its separator", home.path().chopped(1), u"Kvd00.mdb"_qs, base, true, WorkArea::Base,
         u"Kvd00.mdb"_qs},
        {"another file of the program folder", home.path(), u"Other.mdb"_qs, home.path() + u"Other.mdb"_qs, true,
         WorkArea::Temporary, u"Other.mdb"_qs},
        {"a file elsewhere", other, u"Meet.mdb"_qs, other + u"Meet.mdb"_qs, true, WorkArea::Temporary, u"Meet.mdb"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setPointer(home, c.folder, c.name);
        const ActiveData a = readActiveData(home.path());
        EXPECT_EQ(a.activePath, c.active);
        // A complete pointer at the base file still fills temporaryPath, so the area and not this
        // path tells whether temporary data is in use.
        EXPECT_EQ(a.temporaryPath, c.temporarySet ? c.active : QString());
        EXPECT_EQ(a.area, c.area);
        EXPECT_EQ(a.fileName, c.shownName);
        // Every module opens the file the launcher shows.
        EXPECT_TRUE(sameFile(db::resolveMeetingFile(home.path()), a.activePath));
    }
}

TEST(MeetingFilePointer, WritersStoreTheRealNameAndTheFolderWithItsSeparator)
{
    dovrin::test::TempProgramFolder home;
    QTemporaryDir elsewhere;
    QFile::copy(home.file(u"Kvd00.mdb"_qs), elsewhere.filePath(u"Meet.mdb"_qs));

    // The name is given in capitals while the file on disk is Meet.mdb. The row must take the
    // spelling found in the folder, and the folder must gain a closing separator.
    const ActiveData set = pointAtDataSet(home.path(), elsewhere.path(), u"MEET.MDB"_qs);
    EXPECT_EQ(pointerRow(home), QStringList{u"Meet.mdb|"_qs + withClosingSeparator(elsewhere.path())});
    EXPECT_EQ(set.area, WorkArea::Temporary);
    EXPECT_EQ(set.temporaryPath, elsewhere.filePath(u"Meet.mdb"_qs));

    const ActiveData back = pointAtBaseData(home.path());
    // Going back stores the base file's name and folder rather than emptying the row.
    EXPECT_EQ(pointerRow(home), QStringList{u"Kvd00.mdb|"_qs + home.path()});
    EXPECT_EQ(back.area, WorkArea::Base);
    EXPECT_TRUE(back.temporaryPath.isEmpty());
    EXPECT_EQ(back.activePath, home.path() + u"Kvd00.mdb"_qs);
}

TEST(MeetingFilePointer, WritingWithoutAPointerRowFails)
{
    dovrin::test::TempProgramFolder home;
    // An UPDATE that matches no row is no error in SQL, so the writer has to notice the missing
    // row itself and throw.
    home.open(u"Kvd03.mdb"_qs)->exec(u"DELETE FROM Prog WHERE Orde = 13"_qs);
    EXPECT_THROW(pointAtBaseData(home.path()), db::Error);
}

TEST(ProgramListTest, ModuleRowsSportRowsAndRowsPastTheLastButton)
{
    dovrin::test::TempProgramFolder home;
    auto prog = home.open(u"Kvd03.mdb"_qs);

    ProgramList list = readProgramList(*prog);
    // Places count from 0 and program names from 1, so place 6 is ZAV7.
    for (int place = 0; place < kModuleCount; ++place)
        EXPECT_EQ(list.moduleProgram(place), u"ZAV"_qs + QString::number(place + 1));
    EXPECT_FALSE(list.rows[kPointerPlace].has_value());
    // Sport places follow from Orde less 17: rows 17 to 28 fill places 0 to 11. The ASSERT ends
    // the test before the lines below dereference an empty optional.
    ASSERT_TRUE(list.sports[0] && list.sports[11]);
    EXPECT_EQ(list.sports[0]->afr, u"Padwedlope"_qs);
    EXPECT_EQ(list.sports[0]->eng, u"Road Racing"_qs);
    EXPECT_EQ(list.sports[11]->eng, u"Athletics"_qs);

    // A 29th row has no button: it is ignored and changes nothing before it.
    prog->exec(u"INSERT INTO Prog (Orde, Afr, Eng) VALUES (29, 'Ekstra', 'Extra')"_qs);
    list = readProgramList(*prog);
    EXPECT_EQ(list.sports[11]->afr, u"Vizedevu"_qs);

    // Exactly 16 rows: no other-sport row, the buttons keep their own captions.
    prog->exec(u"DELETE FROM Prog WHERE Orde > 16"_qs);
    list = readProgramList(*prog);
    for (const auto &s : list.sports)
        EXPECT_FALSE(s.has_value());
    EXPECT_EQ(list.moduleProgram(6), u"ZAV7"_qs);
}

TEST(ProgramFiles, PresenceCountsOrdinaryFilesOnly)
{
    dovrin::test::TempProgramFolder home;
    makeProgram(home.path() + u"ZAV1"_qs);
    makeProgram(home.path() + u"ZAV8"_qs);
    // A folder named like a program must not count as one, and the program in "sub" must not be
    // found by its bare name.
    QDir(home.path()).mkdir(u"ZAV2"_qs);
    QDir(home.path()).mkdir(u"sub"_qs);
    makeProgram(home.path() + u"sub/ZAV3"_qs);

    // Blanks around the stored name, its .exe ending and its letter case make no difference: "
    // ZAV1 " and "zav1.EXE" both find ZAV1. A name with a folder in it is refused even when it
    // leads to a file, as sub/ZAV3 does.
    const struct {
        const char *stored;
        bool present;
    } cases[] = {
        {"ZAV1", true},  {"ZAV1.exe", true},  {"zav1.EXE", true}, {" ZAV1 ", true}, {"ZAV2", false},
        {"ZAV3", false}, {"sub/ZAV3", false}, {"../ZAV1", false}, {"", false},      {".exe", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programPresent(home.path(), QString::fromLatin1(c.stored)), c.present) << c.stored;
    // The other sports begin at ZAV8, so index 10 gives 8 + 10, ZAV18.exe.
    EXPECT_EQ(otherSportProgram(0), u"ZAV8.exe"_qs);
    EXPECT_EQ(otherSportProgram(10), u"ZAV18.exe"_qs);
    EXPECT_TRUE(programPresent(home.path(), otherSportProgram(0)));
    EXPECT_FALSE(programPresent(home.path(), otherSportProgram(1)));
}

TEST(ModuleStart, OptionsAreWrittenBeforeEveryStart)
{
    dovrin::test::TempProgramFolder home;
    makeProgram(home.path() + u"ZAV1"_qs);
    makeProgram(home.path() + u"ZAV8"_qs);

    QStringList started;
    std::vector<db::Options> seen;
    // Reads the options back at the moment of the start. Reading them after startProgram returned
    // would not show that they were written first.
    const ProcessStarter starter = [&](const QString &program, const QString &, const ProgramEnded &) {
        started << program;
        seen.push_back(db::readOptions(home.path()));
        return true;
    };
    const struct {
        const char *stored;
        int taal;
        const char16_t *owner;
    } starts[] = {
        {"ZAV1", moduleLanguageCode(Language::Afrikaans), u"Hoërskool Noord"},
        {"ZAV1", moduleLanguageCode(Language::English), u"North High"},
        {"ZAV8.exe", kOtherSportLanguageCode, u""},
    };
    for (const auto &s : starts) {
        const StartResult r = startProgram(home.path(), QString::fromLatin1(s.stored),
                                           db::Options{s.taal, QString::fromUtf16(s.owner)}, starter);
        EXPECT_EQ(r.outcome, StartOutcome::Started);
    }
    // Guards the indexing below: a start that never reached the starter would leave `seen` too
    // short.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].taal, 0);
    EXPECT_EQ(seen[0].owner, u"Hoërskool Noord"_qs);
    EXPECT_EQ(seen[1].taal, 3);
    EXPECT_EQ(seen[1].owner, u"North High"_qs);
    EXPECT_EQ(seen[2].taal, 0);
    // The empty owner must replace "North High" from the start before it, so the record is written
    // in full even when there is no name to store.
    EXPECT_EQ(seen[2].owner, QString());
    // Two presses of one button start two processes.
    EXPECT_EQ(started.count(home.path() + u"ZAV1"_qs), 2);
    // The stored name ZAV8.exe is started as the file ZAV8 that is really in the folder.
    EXPECT_EQ(started.last(), home.path() + u"ZAV8"_qs);
}

TEST(ModuleStart, FailuresAreTold)
{
    dovrin::test::TempProgramFolder home;
    makeProgram(home.path() + u"ZAV1"_qs);
    int calls = 0;
    // Refuses each start but counts it, so the test can tell a failed start from one that was
    // never tried.
    const ProcessStarter failing = [&](const QString &, const QString &, const ProgramEnded &) {
        ++calls;
        return false;
    };

    // The start fails after the record was written: it keeps the values just written.
    StartResult r = startProgram(home.path(), u"ZAV1"_qs, {3, u"Eienaar"_qs}, failing);
    EXPECT_EQ(r.outcome, StartOutcome::StartFailed);
    EXPECT_EQ(db::readOptions(home.path()).owner, u"Eienaar"_qs);

    // A program file removed since the buttons were enabled: nothing is written or started.
    r = startProgram(home.path(), u"ZAV2"_qs, {0, u"Ander"_qs}, failing);
    EXPECT_EQ(r.outcome, StartOutcome::ProgramMissing);
    EXPECT_EQ(db::readOptions(home.path()).owner, u"Eienaar"_qs);

    // Opsies cannot be written: nothing is started.
    home.open(u"Kvd05.mdb"_qs)->exec(u"DELETE FROM Opsies"_qs);
    r = startProgram(home.path(), u"ZAV1"_qs, {0, u"Ander"_qs}, failing);
    EXPECT_EQ(r.outcome, StartOutcome::OptionsNotWritten);
    // Only the first case got as far as the starter. This fixes the order inside startProgram:
    // find the program, write the options, start.
    EXPECT_EQ(calls, 1);
}

TEST(ModuleStart, TheRealStartRunsTheProgramWithoutArguments)
{
    dovrin::test::TempProgramFolder home;
    const QString marker = home.path() + u"started.txt"_qs;
    const QString program = home.path() + u"ZAV1"_qs;
    {
        // The inner block closes the script before it is started; Linux refuses to run a file that
        // is still open for writing.
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its argument count, so "0" proves both that it ran and that it was
        // given no arguments.
        f.write(("#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n"));
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    // No starter is passed, so the default one starts a real process.
    ASSERT_EQ(startProgram(home.path(), u"ZAV1.exe"_qs, {0, u"X"_qs}).outcome, StartOutcome::Started);
    // The shell makes the file before it writes the count: wait for the count.
    const auto written = [&] { return launcher::test::fileBytes(marker).trimmed(); };
    QElapsedTimer waited;
    waited.start();
    // The process runs on its own after startProgram returns, so the test polls every 20 ms. The
    // limit of 10 seconds turns a script that never writes into a failed check instead of a hang.
    while (written().isEmpty() && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(written(), QByteArray("0"));

    // A file that is not a program: the start fails and says so.
    makeProgram(home.path() + u"ZAV2"_qs);
    // Without execute permission the file is still found as present, so the failure comes from the
    // start itself.
    QFile::setPermissions(home.path() + u"ZAV2"_qs, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(startProgram(home.path(), u"ZAV2"_qs, {0, u"X"_qs}).outcome, StartOutcome::StartFailed);
}

TEST(OwnerRecord, LanguageNameAndContactData)
{
    dovrin::test::TempProgramFolder home;
    auto owner = [&] { return home.open(u"Kvd13.mdb"_qs); };
    // Reading is tolerant: 0 and Null give Afrikaans, while 3 and also 1 give English. Storing
    // English writes 3, as the check after the loop shows.
    const struct {
        QVariant f1;
        Language language;
    } languages[] = {
        {0, Language::Afrikaans}, {3, Language::English}, {QVariant(), Language::Afrikaans}, {1, Language::English}};
    for (const auto &c : languages) {
        owner()->exec(u"UPDATE AtlD03 SET F1 = ?"_qs, {c.f1});
        EXPECT_EQ(readOwnerStart(home.path()).language, c.language) << c.f1.toString().toStdString();
    }

    storeLauncherLanguage(home.path(), Language::English);
    EXPECT_EQ(dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"F1"_qs}), QStringList{u"3"_qs});

    OwnerData d;
    d.name = u"  Hoërskool Noord "_qs;
    d.address1 = u"Posbus 1"_qs;
    d.email = u"kantoor@noord.example"_qs;
    saveOwnerData(home.path(), d);
    const OwnerData back = readOwnerData(home.path());
    EXPECT_EQ(back.name, d.name); // blanks are kept as typed
    EXPECT_EQ(back.address1, d.address1);
    EXPECT_EQ(back.email, d.email);
    EXPECT_EQ(back.fax, QString());
    EXPECT_EQ(readOwnerStart(home.path()).ownerName, d.name);
    // Saving the contact data must leave the language stored earlier alone, although both live in
    // the same record.
    EXPECT_EQ(readOwnerStart(home.path()).language, Language::English);

    // With the record gone, reading and saving both throw; neither makes a new row in its place.
    owner()->exec(u"DELETE FROM AtlD03"_qs);
    EXPECT_THROW(readOwnerStart(home.path()), db::Error);
    EXPECT_THROW(saveOwnerData(home.path(), d), db::Error);
}
