// The papers of the draw tab with every option ticked, on the large generated meeting: no table is
// wider than its page and no number or time is wrapped.
#include "common/docs/printcontrol.h"
#include "common/docs/render.h"
#include "common/docs/rtf.h"
#include "common/docs/tablefit.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "entries/tests/everyitemdrawn.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/shotpaths.h"

#include <QFile>

#include <set>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

void expectFits(const docs::PrintControl &printer, const char *paper)
{
    const auto doc = printer.document();
    ASSERT_TRUE(doc) << paper;
    const QStringList problems = docs::tableFitProblems(*doc);
    EXPECT_TRUE(problems.isEmpty()) << paper << ": " << problems.size()
                                    << " faults, the first: " << problems.value(0).toStdString();
    // DOVRIN_SHOTS=folder keeps each paper as PDF and as .doc to look at.
    if (const QString shots = test::shotsFolder(); !shots.isEmpty()) {
        docs::writePdf(*doc, shots + u"/"_qs + QString::fromLatin1(paper) + u".pdf"_qs);
        docs::writeRtf(*doc, shots + u"/"_qs + QString::fromLatin1(paper) + u".doc"_qs);
    }
}

TEST(DrawTabPapers, TablesFitTheirPagesOnTheLargeMeeting)
{
    test::TempProgramFolder folder;
    {
        auto meeting = folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting);
        meeting->exec(u"UPDATE AtlD00 SET Nommers = 'J'"_qs);
        meeting->exec(u"UPDATE AtlD30 SET Bnom = 1000 + rowid"_qs);
        // A surname and a team typed 3,000 letters long without a blank.
        meeting->exec(u"UPDATE AtlD30 SET Van = ? WHERE rowid = 1"_qs, {QString(3000, u'W')});
        meeting->exec(u"UPDATE AtlD20 SET Naam = ? WHERE rowid = 1"_qs, {QString(3000, u'm')});
    }
    MeetData data;
    data.openMeetData(folder.path());
    data.loadMeetSettings(QDate(2026, 3, 14));
    data.loadEventDefinitions();
    data.loadEventTypes();
    data.loadProgrammeItems();
    data.loadActiveRecordSets();
    const Language l = Language::Afrikaans;
    const EntrantNames names = loadEntrantNames(data.meeting());
    CardMeeting meeting{data.settings(), data.activeRecordSets(), loadRecordTable(data.meeting())};
    ASSERT_FALSE(meeting.sets.empty());

    auto [items, drawn] = test::drawEveryItemEightToAHeat(data, names, l);
    ASSERT_GT(items.size(), 100u);
    const QDateTime now(QDate(2026, 3, 14), QTime(8, 0));
    docs::PrintControl printer;

    TimekeeperOptions timekeeper;
    timekeeper.language = l;
    printTimekeeperSheet(printer, items, meeting, timekeeper, {}, now);
    expectFits(printer, "timekeeper");

    // Cards of the first items of every kind, in both layouts, every card option on.
    std::vector<CardItem> sample;
    std::set<EventKind> kinds;
    for (const CardItem &c : items)
        if (kinds.insert(c.item.kind).second || sample.size() < 12)
            sample.push_back(c);
    for (bool alternative : {false, true}) {
        OfficialCardOptions o;
        o.language = l;
        o.namesFirst = alternative;
        printOfficialCards(printer, sample, meeting, o, {});
        expectFits(printer, alternative ? "cards-alternative" : "cards");
    }
    printDrawSummary(printer, drawn, folder.path(), {}, l, now);
    expectFits(printer, "drawsummary");
    printWindGaugeSheet(printer, drawn, meeting.settings, folder.path(), {}, l, now);
    expectFits(printer, "windgauge");
}

} // namespace
