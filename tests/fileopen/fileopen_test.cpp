// Every program's open refuses a file that lacks a field it reads, naming the table and field,
// before it writes anything in it.

#include "crosscountry/domain/racefile.h"
#include "common/db/error.h"
#include "entries/domain/meetdata.h"
#include "meeting/domain/meetdata.h"
#include "programme/domain/programmedata.h"
#include "reports/domain/reportdata.h"
#include "setup/domain/meetingdata.h"
#include "tables/domain/meetdata.h"
#include "common/testing/fixtures.h"
#include "utilities/domain/utilitydata.h"

#include <QFile>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

/// The failure an open throws or lists first; none when it opened.
using Opener = std::function<std::optional<db::Error>(const QString &programFolder)>;

// For openers that collect their problems instead of throwing. Returns a copy of the first error,
// as the list belongs to a data object that is gone once the opener returns; an empty list means
// that the open succeeded.
template <typename Problems> std::optional<db::Error> firstOf(const Problems &problems)
{
    if (problems.empty())
        return std::nullopt;
    return problems.front().error;
}

// For openers that throw. Another kind of exception is not caught here, so it fails the test
// instead of passing for a refusal.
std::optional<db::Error> thrownBy(const std::function<void()> &open)
{
    try {
        open();
    } catch (const db::Error &e) {
        return e;
    }
    return std::nullopt;
}

// Two files are opened in turn and the first throw ends the run, so the case on the paths file
// also needs the meeting file to open without error.
const Opener openSettings = [](const QString &folder) {
    return thrownBy([&] {
        setup::openMeetData(folder);
        setup::openPathsFile(folder);
    });
};
const Opener openProgramme = [](const QString &folder) {
    programme::ProgrammeData d;
    d.openMeetData(folder);
    return firstOf(d.meet().problems());
};
const Opener openEntries = [](const QString &folder) {
    entries::MeetData d;
    d.openMeetData(folder);
    return firstOf(d.problems());
};
const Opener openCapture = [](const QString &folder) {
    meeting::CaptureData d;
    d.openMeetData(folder);
    return firstOf(d.problems());
};
const Opener openReports = [](const QString &folder) {
    reports::ReportData d;
    d.loadAll(folder);
    return firstOf(d.problems());
};
// problem() already yields at most one error, so it needs neither helper.
const Opener openUtilities = [](const QString &folder) {
    utilities::UtilityData d;
    d.openMeetData(folder);
    return d.problem();
};
const Opener openTables = [](const QString &folder) { return thrownBy([&] { tables::openMeetData(folder); }); };
// The opened file is dropped at once; what counts is whether opening it throws.
const Opener openRace = [](const QString &folder) { return thrownBy([&] { crosscountry::RaceFile::open(folder); }); };

} // namespace

TEST(FileOpen, AFileLackingAFieldIsRefusedNamingItAndIsLeftAsItWas)
{
    // Each row pairs a program's opener with one column to remove. For the ZAV2 row on Kvd11.mdb,
    // the column Ite is dropped from AtlD11, and openProgramme must then report FieldMissing with
    // that file, table and field as its first problem.
    const struct {
        const char *program;
        Opener open;
        const char *file, *table, *field;
    } cases[] = {
        {"ZAV1", openSettings, "Kvd00.mdb", "AtlD00", "Opm"},    {"ZAV1", openSettings, "Kvd07.mdb", "Paths", "Data"},
        {"ZAV2", openProgramme, "Kvd00.mdb", "AtlD40", "Tyd"},   {"ZAV2", openProgramme, "Kvd11.mdb", "AtlD11", "Ite"},
        {"ZAV3", openEntries, "Kvd00.mdb", "AtlD30", "Van"},     {"ZAV3", openEntries, "Kvd10.mdb", "Measure", "Font"},
        {"ZAV4", openCapture, "Kvd00.mdb", "AtlD30", "Van"},     {"ZAV4", openCapture, "Kvd00.mdb", "AtlD30", "Oud"},
        {"ZAV4", openCapture, "Kvd06.mdb", "AtlD18", "Ite"},     {"ZAV5", openReports, "Kvd00.mdb", "AtlD30", "Bnom"},
        {"ZAV6", openUtilities, "Kvd00.mdb", "AtlD30", "Van"},   {"ZAV6", openUtilities, "Kvd02.mdb", "AtlD65", "Van"},
        {"ZAV7", openTables, "Kvd00.mdb", "AtlD00", "MaxGrens"}, {"ZAV7", openTables, "Kvd11.mdb", "AtlD10", "Oud"},
        {"ZAV8", openRace, "Kvd14.mdb", "ZAV03", "Naam"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.table + "." + c.field);
        // A new folder for each case, since several cases damage the same file: with a shared one,
        // the column dropped for an earlier case could be the one reported.
        test::TempProgramFolder folder;
        const QString path = folder.file(QString::fromLatin1(c.file));
        const QString table = QString::fromLatin1(c.table), field = QString::fromLatin1(c.field);
        // Identifiers cannot be bound as parameters, so both names are quoted into the statement.
        folder.open(QString::fromLatin1(c.file))
            ->exec(u"ALTER TABLE "_qs + db::quoteName(table) + u" DROP COLUMN "_qs + db::quoteName(field));
        // Taken after the column is dropped and before the opener runs, so that a difference at
        // the end can come from the opener alone.
        const QByteArray before = test::fileDigest(path);

        const std::optional<db::Error> refused = c.open(folder.path());
        // Stops the whole test, not just this case, because the lines below read the error.
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->kind(), db::ErrorKind::FieldMissing) << refused->detail().toStdString();
        EXPECT_EQ(refused->file(), path);
        EXPECT_EQ(refused->table(), table);
        EXPECT_EQ(refused->field(), field);
        EXPECT_EQ(test::fileDigest(path), before) << "the refused file was written";
    }
}

// The same opens take a whole file without a word.
TEST(FileOpen, AWholeFileOpens)
{
    // The counterpart of the test above, without which an opener that refused everything would
    // pass. All the openers share one folder, so it also shows that none of them leaves a file
    // that a later one refuses.
    test::TempProgramFolder folder;
    for (const Opener &open :
         {openSettings, openProgramme, openEntries, openCapture, openReports, openUtilities, openTables, openRace}) {
        const std::optional<db::Error> e = open(folder.path());
        EXPECT_FALSE(e.has_value()) << (e ? e->detail().toStdString() : std::string());
    }
}
