/*
 * Checks which backup targets are accepted and that a copy of the live file either arrives whole
 * or leaves the earlier one alone. Each test has a temporary program folder with the live file in
 * a subfolder, so a listing of that subfolder shows whatever a copy leaves behind. The copies are
 * read back from disk to see which rows they hold.
 */
#include "common/db/backuptarget.h"
#include "common/db/database.h"
#include "common/db/filecopy.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/fixtures.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::db;

namespace {

/// A program folder whose active meeting file is Ander.mdb in a folder of its own.
class BackupTest : public ::testing::Test {
protected:
    BackupTest()
    {
        // The folder has to exist before the copy, since QFile::copy does not create one.
        QDir(home.path()).mkpath(u"Rugsteun"_qs);
        QFile::copy(home.file(u"Kvd00.mdb"_qs), live());
    }
    // Ends in a slash, so file names are appended directly.
    QString folder() const { return home.path() + u"Rugsteun/"_qs; }
    QString live() const { return folder() + u"Ander.mdb"_qs; }
    test::TempProgramFolder home;
};

TEST_F(BackupTest, TargetsThatAreRefused)
{
    // Blank names, both kinds of slash, "..", wildcards and a drive prefix are bad names. The live
    // file and the suite's own files are recognised whatever their case, as ANDER.MDB and
    // kvd03.mdb show.
    const struct {
        QString folder;
        const char *name;
        BackupRefusal refusal;
    } cases[] = {
        {folder(), "Kopie.mdb", BackupRefusal::None},
        {folder(), "Kopie", BackupRefusal::None}, // no extension is added
        {folder(), "", BackupRefusal::BadName},
        {folder(), "  ", BackupRefusal::BadName},
        {folder(), "sub/x.mdb", BackupRefusal::BadName},
        {folder(), "sub\\x.mdb", BackupRefusal::BadName},
        {folder(), "..", BackupRefusal::BadName},
        {folder(), "*.mdb", BackupRefusal::BadName},
        {folder(), "x?.mdb", BackupRefusal::BadName},
        {folder(), "c:x.mdb", BackupRefusal::BadName},
        {folder(), "Rug>x", BackupRefusal::BadName},
        {folder(), "ANDER.MDB", BackupRefusal::LiveFile},
        {home.path(), "Kvd00.mdb", BackupRefusal::SuiteFile}, // the base file, while another is active
        {home.path(), "kvd03.mdb", BackupRefusal::SuiteFile},
        {home.path(), "KvdWerk.mdb", BackupRefusal::SuiteFile},
        {folder() + u"nowhere"_qs, "x.mdb", BackupRefusal::FolderMissing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checkBackupTarget(home.path(), c.folder, QString::fromLatin1(c.name), live()).refusal, c.refusal)
            << c.name;

    // What a refused name is refused for, and a name longer than a file system takes.
    const struct {
        const char *name;
        QStringList refused;
    } named[] = {{"", {}},
                 {"Rug>x", {u">"_qs}},
                 {"..", {u".."_qs}},
                 {" a/b\\c/d ", {u"/"_qs, u"\\"_qs}},
                 {"*x*?", {u"*"_qs, u"?"_qs}}};
    // Each offending part is listed once, in the order met: " a/b\c/d " has two slashes of one
    // kind but gives "/" and "\". An empty name has nothing to list.
    for (const auto &n : named)
        EXPECT_EQ(checkBackupTarget(home.path(), folder(), QString::fromLatin1(n.name), live()).refused, n.refused)
            << n.name;
    // An R is one byte, so this name is exactly at the limit and the next one is a single byte
    // over it.
    const QString longest(kMostBackupNameBytes, u'R');
    EXPECT_EQ(checkBackupTarget(home.path(), folder(), longest, live()).refusal, BackupRefusal::None);
    EXPECT_EQ(checkBackupTarget(home.path(), folder(), longest + u'R', live()).refusal, BackupRefusal::NameTooLong);
    // Letters of two bytes each: half as many fit.
    EXPECT_EQ(checkBackupTarget(home.path(), folder(), QString(113, u'ë'), live()).refusal, BackupRefusal::NameTooLong);

    QFile::copy(live(), folder() + u"Ou.mdb"_qs);
    // The blanks around the name are dropped and the file is found in spite of its case; the path
    // then carries the spelling on disk.
    const BackupTarget t = checkBackupTarget(home.path(), folder(), u" ou.MDB "_qs, live());
    EXPECT_TRUE(t.exists);
    EXPECT_EQ(t.path, folder() + u"Ou.mdb"_qs);
    EXPECT_FALSE(checkBackupTarget(home.path(), folder(), u"Nuut.mdb"_qs, live()).exists);
}

TEST_F(BackupTest, ACopyTakenWhileAnotherProgramWritesHoldsWhatIsCommitted)
{
    auto meeting = Database::open(live());
    meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (1, 'Alpha')"_qs);
    auto other = Database::open(live());
    // IMMEDIATE takes the write lock at once, so team 2 is written but not committed while the
    // copy is made and must be absent from it.
    other->exec(u"BEGIN IMMEDIATE"_qs);
    other->exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (2, 'Half')"_qs);

    const QString target = folder() + u"Kopie"_qs;
    copyDatabase(*meeting, target);
    auto copy = Database::open(target);
    EXPECT_EQ(copy->scalar(u"PRAGMA integrity_check"_qs).toString(), u"ok");
    EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), QStringList{u"1|Alpha"_qs});
    // Closes the connection to the first copy before that file is replaced.
    copy.reset();

    // Replaced whole, and only once the copy is complete; no temporary file is left.
    other->exec(u"COMMIT"_qs);
    copyDatabase(*meeting, target);
    EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs}));
    // Hidden files are listed too, so that a temporary file with a leading dot would show.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"Ander.mdb"_qs, u"Kopie"_qs}));

    // A folder that cannot be written to fails with the target named and writes nothing.
    EXPECT_THROW(copyDatabase(*meeting, folder() + u"nowhere/x.mdb"_qs), Error);
}

TEST_F(BackupTest, AFullDiskKeepsTheEarlierCopyAndSaysSo)
{
    auto meeting = Database::open(live());
    const QString target = folder() + u"Kopie.mdb"_qs;
    QFile::copy(live(), target);
    const QStringList earlier = test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs});
    // Makes the live file differ from the earlier copy: had the target been replaced, team 7 would
    // show in it.
    meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (7, 'Nuut')"_qs);
    // With 0 not even the first byte fits; with 8192 a copy can start but not finish.
    for (const rlim_t room : {rlim_t(0), rlim_t(8192)}) {
        SCOPED_TRACE(room);
        // Starts as another kind than the one expected, so a copy that throws nothing fails the
        // check below as well.
        ErrorKind kind = ErrorKind::Failed;
        {
            // The object's scope ends before the checks, which open files themselves.
            const test::FileSizeLimit full(room);
            try {
                copyDatabase(*meeting, target);
                ADD_FAILURE() << "the copy was reported made";
            } catch (const Error &e) {
                kind = e.kind();
                EXPECT_EQ(e.file(), target);
            }
        }
        EXPECT_EQ(kind, ErrorKind::DiskFull);
        EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs}), earlier);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{u"Ander.mdb"_qs, u"Kopie.mdb"_qs}));
    }
}

} // namespace
