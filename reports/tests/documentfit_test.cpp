// Every report with every option of its page ticked, on the large generated meeting: no table is
// wider than its page and no number or time is wrapped.
#include "common/docs/render.h"
#include "common/docs/tablefit.h"
#include "reports/domain/reportrun.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/shotpaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::reports;

namespace {

TEST(EveryReport, TablesFitTheirPagesOnTheLargeMeeting)
{
    test::TempProgramFolder folder;
    {
        auto meeting = folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting);
        test::addMeetingResults(*meeting);
        // Vest numbers and place points on: the widest result tables.
        meeting->exec(u"UPDATE AtlD00 SET Nommers = 'J', TabPnt = 'P'"_qs);
        meeting->exec(u"UPDATE AtlD30 SET Bnom = 1000 + rowid"_qs);
        // A surname and a team typed 3,000 letters long without a blank.
        meeting->exec(u"UPDATE AtlD30 SET Van = ? WHERE rowid = 1"_qs, {QString(3000, u'W')});
        meeting->exec(u"UPDATE AtlD20 SET Naam = ? WHERE rowid = 1"_qs, {QString(3000, u'm')});
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        ReportData data;
        data.loadAll(folder.path(), QDate(2026, 3, 14));
        ReportOptions options = startOptions(l);
        tickEveryBox(options);
        options.families.fill(true);
        options.eventGroups.fill(true);
        ReportCatalogue catalogue;
        catalogue.reset(l);
        for (int slot = 1; slot < kSlotCount; ++slot)
            catalogue.mark(slot);
        RunState state;
        docs::PrintControl printer;
        ReportContext ctx{data, options, state, printer, l, QImage(), {}};
        const RunResult run = runSelectedReports(ctx, catalogue, GeneratorTable::builtIn());
        EXPECT_TRUE(run.failures.empty())
            << (run.failures.empty() ? std::string() : run.failures[0].detail.toStdString());
        EXPECT_GT(printer.pageCount(), 10);
        const QStringList problems = docs::tableFitProblems(*printer.document());
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << " faults, the first: " << problems.value(0).toStdString();
        // DOVRIN_SHOTS=folder keeps the reports as PDF and as the saved .doc, to look at.
        if (const QString shots = test::shotsFolder(); !shots.isEmpty()) {
            const QString name = shots + u"/reports-"_qs + (l == Language::English ? u"en"_qs : u"af"_qs);
            docs::writePdf(*printer.document(), name + u".pdf"_qs);
            QFile::remove(name + u".doc"_qs);
            QFile::copy(run.exported.path, name + u".doc"_qs);
        }
    }
}

} // namespace
