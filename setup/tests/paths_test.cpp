/*
 * Exercises the setup code that builds storage folders from level names, vets document names,
 * records path options and looks for office programs. The file-based tests work in temporary
 * folders that disappear with the test. Option numbers mean the same thing across the path and
 * search tests: 0 to 2 pair a program name with its folder, 3 to 7 are a folder alone. The program
 * search on non-Windows systems also depends on the process-wide PATH, which PathVariable swaps
 * for one folder and puts back when it goes out of scope.
 */
#include "common/core/paths.h"
#include "common/db/database.h"
#include "setup/domain/officesearch.h"
#include "setup/domain/pathoptions.h"
#include "common/testing/fixtures.h"
#include "common/testing/printto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::setup;

namespace {

// Creates the missing parent folders first, so a test can name a deep path in one call. The
// content is the same for every file; the tests look only at names, places and permissions.
void makeFile(const QString &path, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    test::writeFile(path, "#!/bin/sh\n");
    // The execute bits are added to the permissions already there, so the file stays readable and
    // writable. Leaving them out gives a file that exists but must not count as a program.
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

/// PATH narrowed to one folder while it lives.
class PathVariable {
public:
    // The old value is read in the initializer list, before the body overwrites PATH. The folder
    // is encoded the way file names are, so a temporary path with special characters still
    // matches.
    explicit PathVariable(const QString &folder) : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder));
    }
    ~PathVariable() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

} // namespace

TEST(FolderLevels, ThreeLevelsPutDataOnTopAndTwoDropIt)
{
    // With the flag false only the first two names count; the third slot is filler, here a repeat
    // of the second.
    const FolderLevels two{{u"Vizedevu"_qs, u"Invoer"_qs, u"Invoer"_qs}, false};
    const FolderLevels three = withLevelCount(two, true);
    EXPECT_EQ(three, (FolderLevels{{u"Data"_qs, u"Vizedevu"_qs, u"Invoer"_qs}, true}));
    // Going back to two levels shifts the names up one place: Data drops out, and Vizedevu moves
    // from index 1 to 0. The leftover third slot is not checked.
    EXPECT_EQ(withLevelCount(three, false).names[0], u"Vizedevu"_qs);
    EXPECT_EQ(withLevelCount(three, false).names[1], u"Invoer"_qs);
    // Asking for the level count already in use must change nothing, or repeated calls would keep
    // shifting the names.
    EXPECT_EQ(withLevelCount(two, false), two);
}

TEST(StorageFolders, CreatedFromTheLevelNames)
{
    QTemporaryDir root;
    const QString r = root.path();
    // The third name, x, lies beyond the two levels in use, so it must neither be created nor
    // appear in the recorded folder.
    FolderOutcome o = createStorageFolder(r, {{u"Vizedevu"_qs, u"Invoer"_qs, u"x"_qs}, false});
    EXPECT_EQ(o.problem, FolderProblem::None);
    EXPECT_EQ(o.folder, QDir::toNativeSeparators(r + u"/Vizedevu/Invoer"_qs));
    EXPECT_TRUE(QFileInfo(r + u"/Vizedevu/Invoer"_qs).isDir());
    EXPECT_FALSE(QFileInfo::exists(r + u"/Vizedevu/Invoer/x"_qs));

    o = createStorageFolder(r, {{u"Data"_qs, u"Vizedevu"_qs, u"Invoer"_qs}, true});
    EXPECT_EQ(o.folder, QDir::toNativeSeparators(r + u"/Data/Vizedevu/Invoer"_qs));
    EXPECT_TRUE(QFileInfo(o.folder).isDir());

    // An empty second level: only the first is made, and it is the folder recorded.
    o = createStorageFolder(r + u'/', {{u" Alleen "_qs, u""_qs, u""_qs}, false});
    // The spaces around the name are trimmed, and the slash that ends the root does not turn into
    // a double separator.
    EXPECT_EQ(o.folder, QDir::toNativeSeparators(r + u"/Alleen"_qs));
    EXPECT_TRUE(QFileInfo(o.folder).isDir());

    // An empty level between two names is passed over: the names on either side still make the folder.
    o = createStorageFolder(r, {{u"Data"_qs, u" "_qs, u"Invoer"_qs}, true});
    EXPECT_EQ(o.problem, FolderProblem::None);
    EXPECT_EQ(o.folder, QDir::toNativeSeparators(r + u"/Data/Invoer"_qs));
    EXPECT_TRUE(QFileInfo(o.folder).isDir());
    o = createStorageFolder(r, {{u""_qs, u"Vizedevu"_qs, u"x"_qs}, false});
    EXPECT_EQ(o.folder, QDir::toNativeSeparators(r + u"/Vizedevu"_qs));

    // Both levels in use are blank after trimming. The third has text but does not count with two
    // levels, so no name is left to create.
    EXPECT_EQ(createStorageFolder(r, {{u""_qs, u" "_qs, u"ignored"_qs}, false}).problem, FolderProblem::NoName);
}

TEST(StorageFolders, UnsafeNamesAreRefusedBeforeAnythingIsMade)
{
    QTemporaryDir root;
    for (const char16_t *bad : {u"..", u"a/b", u"a\\b", u"C:", u"x*", u"what?", u"a<b", u"..\\..\\etc"}) {
        // The valid name comes first on purpose: code that checked and created level by level
        // would leave Goed behind before reaching the bad one.
        const FolderOutcome o =
            createStorageFolder(root.path(), {{u"Goed"_qs, QString::fromUtf16(bad), u""_qs}, false});
        EXPECT_EQ(o.problem, FolderProblem::BadName) << QString::fromUtf16(bad).toStdString();
        EXPECT_EQ(o.name, QString::fromUtf16(bad));
    }
    EXPECT_TRUE(QDir(root.path()).isEmpty()); // not even the good first level

    makeFile(root.path() + u"/Vizedevu"_qs); // a file where the folder should be
    const FolderOutcome o = createStorageFolder(root.path(), {{u"Vizedevu"_qs, u"Invoer"_qs, u""_qs}, false});
    // The name itself is valid, so this is a different outcome from BadName: the folder cannot be
    // made because a file already holds that path.
    EXPECT_EQ(o.problem, FolderProblem::NotCreated);
}

TEST(DocumentNames, EveryNameMustBeAFileName)
{
    meet::DocumentNames names = {u"Program"_qs, u"Team"_qs,   u"Stick"_qs, u"Draw"_qs,
                                 u"Summary"_qs, u"Report"_qs, u"Team"_qs,  u"NewTeam"_qs};
    // Team appears at index 1 and again at index 6, so repeated names are accepted; -1 means that
    // no name was refused.
    EXPECT_EQ(firstUnsafeDocumentName(names), -1);
    for (const auto &[index, bad] : {std::pair{0, u""}, {3, u"   "}, {5, u"../Report"}, {6, u"a:b"}, {7, u"x|y"}}) {
        // Each round starts from a fresh valid copy, so the index returned can only come from the
        // one name replaced.
        meet::DocumentNames n = names;
        n[size_t(index)] = QString::fromUtf16(bad);
        EXPECT_EQ(firstUnsafeDocumentName(n), index) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(PathOptions, SavesReachPathsAndTheCopies)
{
    test::TempProgramFolder folder;
    auto paths = folder.open(u"Kvd07.mdb"_qs);
    meet::FolderPaths copies;
    // Option 1 is the pair SH and Excel: the program name goes to SH and its folder to Excel, both
    // in the database and in the copies.
    saveProgramPath(*paths, copies, 1, u"localc"_qs, u"/usr/bin"_qs);
    recordStorageFolder(*paths, copies, 6, u"/srv/tyd"_qs);
    recordStorageFolder(*paths, copies, 1, u"/nowhere"_qs); // not a storage option: nothing
    saveProgramPath(*paths, copies, 4, u"x"_qs, u"/nowhere"_qs); // not a program option: nothing
    EXPECT_EQ(programOf(copies, 1), u"localc"_qs);
    EXPECT_EQ(folderOf(copies, 6), u"/srv/tyd"_qs);
    // Backup is the folder of option 4, so it would hold /nowhere if the refused program save had
    // gone through.
    EXPECT_TRUE(copies.Backup.isEmpty());
    // Reads the values back from the program folder rather than from the copies, which proves that
    // the saves reached storage.
    const meet::FolderPaths stored = meet::readFolderPaths(folder.path(), meet::PathDefaults::None);
    EXPECT_EQ(stored.SH, u"localc"_qs);
    EXPECT_EQ(stored.Excel, u"/usr/bin"_qs);
    EXPECT_EQ(stored.TimingFolder, u"/srv/tyd"_qs);
    EXPECT_TRUE(stored.Backup.isEmpty());
}

TEST(PathOptions, TestFindsWhatExists)
{
    QTemporaryDir root;
    makeFile(root.path() + u"/bin/lowriter"_qs, true);
    meet::FolderPaths p;
    p.WP = u"lowriter"_qs;
    p.Word = root.path() + u"/bin"_qs;
    p.SH = u"localc"_qs; // not there
    p.Excel = root.path() + u"/bin"_qs;
    p.Outlook = u"thunderbird"_qs; // no folder
    p.Import = root.path();
    p.Backup = root.path() + u"/missing"_qs;
    p.Data = root.path() + u"/bin/lowriter"_qs; // a file, not a folder
    p.TimingFolder = u"   "_qs;
    p.DrawCardFolder = root.path() + u'/';
    // Option 0 needs both halves: lowriter exists inside bin. Option 1 has the folder but no
    // localc in it, and option 2 has no folder at all. Of the plain folders, the missing one, the
    // file and the blank one fail, while a trailing slash does no harm.
    const bool expected[kPathOptions] = {true, false, false, true, false, false, false, true};
    for (int option = 0; option < kPathOptions; ++option)
        EXPECT_EQ(pathPresent(p, option), expected[option]) << option;
}

TEST(OfficeSearch, WindowsOfficeFoldersOneLevelDeep)
{
    QTemporaryDir drive;
    const QString d = drive.path();
    makeFile(d + u"/Program Files/Microsoft Office/Office14/WINWORD.EXE"_qs);
    makeFile(d + u"/Program Files/Microsoft Office/root/Office16/EXCEL.EXE"_qs); // too deep
    makeFile(d + u"/Program Files (x86)/Microsoft Office/Office12/OUTLOOK.EXE"_qs);

    FoundProgram f = searchOfficeFolders(d, u"Winword.exe"_qs);
    // The name matches in any case, and the result carries the spelling found on disk, not the one
    // asked for.
    EXPECT_EQ(f.file, u"WINWORD.EXE"_qs);
    EXPECT_EQ(f.folder, QDir::toNativeSeparators(d + u"/Program Files/Microsoft Office/Office14"_qs));
    // EXCEL.EXE sits two folders below Microsoft Office, in root/Office16, and the search goes
    // down only one.
    EXPECT_FALSE(searchOfficeFolders(d, u"Excel.exe"_qs).found());
    EXPECT_EQ(searchOfficeFolders(d, u"outlook.exe"_qs).folder,
              QDir::toNativeSeparators(d + u"/Program Files (x86)/Microsoft Office/Office12"_qs));
    EXPECT_FALSE(searchOfficeFolders(d, u""_qs).found());
    EXPECT_FALSE(searchOfficeFolders(d, u"../../WINWORD.EXE"_qs).found());

    // Program Files is searched itself, with or without an Office folder in it; a drive without it finds nothing.
    QTemporaryDir other, empty;
    makeFile(other.path() + u"/Program Files/OpenOffice/swriter.exe"_qs); // not in an Office folder
    makeFile(other.path() + u"/Program Files/abiword.exe"_qs);
    EXPECT_EQ(searchOfficeFolders(other.path(), u"AbiWord.exe"_qs).folder,
              QDir::toNativeSeparators(other.path() + u"/Program Files"_qs));
    EXPECT_FALSE(searchOfficeFolders(other.path(), u"swriter.exe"_qs).found());
    EXPECT_FALSE(searchOfficeFolders(empty.path(), u"Winword.exe"_qs).found());
    EXPECT_FALSE(searchOfficeFolders(QString(), u"Winword.exe"_qs).found());
}

TEST(OfficeSearch, FolderNamesMatchInAnyCase)
{
    // A drive copied from another system, or an older installer, spells the folders its own way.
    QTemporaryDir drive;
    const QString d = drive.path();
    // On a case-sensitive file system a fixed path such as Program Files would miss these folders,
    // so their names have to be compared without regard to case.
    makeFile(d + u"/PROGRAM FILES/microsoft office/Office11/WINWORD.EXE"_qs);
    makeFile(d + u"/program files (x86)/Microsoft OFFICE/Office12/EXCEL.EXE"_qs);

    EXPECT_EQ(searchOfficeFolders(d, u"winword.exe"_qs).folder,
              QDir::toNativeSeparators(d + u"/PROGRAM FILES/microsoft office/Office11"_qs));
    const FoundProgram excel = searchOfficeFolders(d, u"Excel.exe"_qs);
    EXPECT_EQ(excel.file, u"EXCEL.EXE"_qs);
    EXPECT_EQ(excel.folder, QDir::toNativeSeparators(d + u"/program files (x86)/Microsoft OFFICE/Office12"_qs));
}

#ifndef Q_OS_WIN
TEST(OfficeSearch, DesktopProgramsOnPathAndInInstallFolders)
{
    QTemporaryDir bin, opt;
    makeFile(bin.path() + u"/localc"_qs, true);
    makeFile(bin.path() + u"/mywriter"_qs, true);
    makeFile(bin.path() + u"/mycalc"_qs, true);
    makeFile(opt.path() + u"/thunderbird"_qs, true);
    makeFile(bin.path() + u"/lowriter"_qs); // not executable
    // Declared after the temporary folders, so it is destroyed first and PATH is restored before
    // the folder it points to is removed. It needs a name: an unnamed temporary would restore PATH
    // at the end of this statement.
    const PathVariable path(bin.path());

    // Excel.exe is not on the path, so the search falls back to a usual spreadsheet program,
    // localc. The empty list means that no install folders are searched.
    FoundProgram f = findOfficeProgram(1, u"Excel.exe"_qs, QString(), {});
    EXPECT_EQ(f.file, u"localc"_qs);
    EXPECT_EQ(f.folder, QDir::toNativeSeparators(bin.path()));
    EXPECT_EQ(findOfficeProgram(0, u"mywriter"_qs, QString(), {}).file, u"mywriter"_qs); // the typed name first
    // The name typed wins over a usual program found on the path as well.
    EXPECT_EQ(findOfficeProgram(1, u"mycalc"_qs, QString(), {}).file, u"mycalc"_qs);
    // The only usual writer program here is lowriter, which lacks the execute bit and so does not
    // count.
    EXPECT_FALSE(findOfficeProgram(0, u"Winword.exe"_qs, QString(), {}).found());
    // A typed name with a folder in it is no program name: the usual programs are looked for instead.
    const QString around = u"../"_qs + QFileInfo(bin.path()).fileName() + u"/mycalc"_qs; // back to where it is
    // Joined to the bin folder, this name leads to the real mycalc, so getting localc shows that
    // it was refused for its form and not because the file was missing.
    EXPECT_EQ(findOfficeProgram(1, around, QString(), {}).file, u"localc"_qs);
    EXPECT_FALSE(findOfficeProgram(3, QString(), QString(), {opt.path()}).found()) << "a folder option has no program";
    // thunderbird is not in the PATH folder, so it can only come from the install folder passed
    // in.
    f = findOfficeProgram(2, QString(), QString(), {opt.path()});
    EXPECT_EQ(f.file, u"thunderbird"_qs);
    EXPECT_EQ(f.folder, QDir::toNativeSeparators(opt.path()));
}
#endif
