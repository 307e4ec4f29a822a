// The meeting program's papers with an athlete whose surname and team are typed 3,000 letters long:
// every table still fits its page, every number stands whole in its column, and the word-processor
// file places no column outside the margins.
#include "common/db/database.h"
#include "common/docs/printcontrol.h"
#include "common/docs/rtf.h"
#include "common/docs/tablefit.h"
#include "meeting/domain/attempts.h"
#include "meeting/domain/capture.h"
#include "meeting/domain/resultsheet.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace dovrin {
namespace {

// Picks one athlete entered in a listed item, overwrites that athlete's surname and team name in
// the database, then prints the result sheet and the result form of the athlete's items in both
// languages and measures their tables.
TEST(OverlongNames, ResultSheetsAndFormsFitTheirPages)
{
    test::TempProgramFolder folder;
    {
        // The handle lives only in this block, so it has let go of the file before the capture
        // session and dumpTable read it again.
        auto db = folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db, {.teams = 6, .athletes = 120, .entries = 400, .items = 24, .records = 10});
        test::addMeetingResults(*db);
    }
    // An athlete entered in an item of the programme.
    QStringList listed; // "event|level" of the items
    {
        meeting::CaptureSession items;
        ASSERT_TRUE(items.open(folder.path()));
        for (const meeting::ItemListRow &item : items.items)
            listed << QString::number(item.Verw) + u'|' + QString::number(item.UVlak);
    }
    // An entry number packs the team and the athlete's number in it: 3012 is athlete 12 of team 3
    // (3012 / 1000 and 3012 % 1000). Numbers under 1000 would give team 0 and are passed over; 0
    // here means none found yet.
    long long athlete = 0;
    QStringList rounds; // "event|level" of the athlete's entries
    // A row reads "Nommer|Tnom|Uvlak", so section 1 onwards has the same "event|level" form as the
    // strings in listed. The athlete == 0 test keeps the first match while the loop runs on.
    for (const QString &row :
         test::dumpTable(folder.file(u"Kvd00.mdb"_qs), u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs}))
        if (row.section(u'|', 0, 0).toLongLong() >= 1000 && listed.contains(row.section(u'|', 1)) && athlete == 0)
            athlete = row.section(u'|', 0, 0).toLongLong();
    ASSERT_GT(athlete, 0);
    // A second pass, because the athlete's other entries may stand before or after the row that
    // matched.
    for (const QString &row :
         test::dumpTable(folder.file(u"Kvd00.mdb"_qs), u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs}))
        if (row.section(u'|', 0, 0).toLongLong() == athlete)
            rounds << row.section(u'|', 1);
    {
        auto db = folder.open(u"Kvd00.mdb"_qs);
        db->exec(u"UPDATE AtlD30 SET Van = ? WHERE SpanNo = ? AND Nommer = ?"_qs,
                 {QString(3000, u'W'), athlete / 1000, athlete % 1000});
        db->exec(u"UPDATE AtlD20 SET Naam = ? WHERE Nommer = ?"_qs, {QString(3000, u'm'), athlete / 1000});
    }

    // Opened after the updates, so whatever the session reads already holds the long names.
    meeting::CaptureSession s;
    ASSERT_TRUE(s.open(folder.path()));
    int sheets = 0;
    for (const Language l : {Language::Afrikaans, Language::English}) {
        // Rows count from 1 for the session but from 0 in the vector: row 1 is items[0].
        for (int row = 1; row <= int(s.items.size()); ++row) {
            const meeting::ItemListRow &item = s.items[size_t(row - 1)];
            if (!rounds.contains(QString::number(item.Verw) + u'|' + QString::number(item.UVlak)))
                continue;
            // Must come before itemDocumentName and the print calls, which take the item from the
            // session's state.
            s.loadItemForCapture(row);
            ++sheets;
            meeting::ResultPrintOptions o;
            o.language = l;
            o.ownLogo = false;
            o.detail = true;
            o.itemCaption = s.itemDocumentName(l);
            o.programFolder = folder.path();
            o.dataFolder = folder.path() + u"/Data"_qs;
            const auto paper = [&](const char *what, const docs::PrintControl &printer) {
                const QStringList problems = docs::tableFitProblems(*printer.document());
                EXPECT_TRUE(problems.isEmpty())
                    << what << " of item " << row << ": " << problems.value(0).toStdString();
                // Every row of the word-processor file: its columns lie on the paper, within what a
                // printer prints, in order, none narrower than its padding.
                const docs::Document &doc = *printer.document();
                const QString rtf = QString::fromLatin1(docs::toRtf(doc));
                static const QRegularExpression left(u"\\\\trleft(-?\\d+)"_qs), cellx(u"\\\\cellx(-?\\d+)"_qs);
                // The piece before the first \trowd is the file's preamble, not a row, so mid(1)
                // drops it.
                const QStringList rows = rtf.split(u"\\trowd"_qs).mid(1);
                for (const QString &r : rows) {
                    // Row positions count from the left margin: a margin of 720 with \trleft-100
                    // starts at 620 on the paper. A row without \trleft gives an empty capture,
                    // read as 0, and so starts at the margin.
                    double edge = doc.margins.left + left.match(r).captured(1).toDouble();
                    EXPECT_GE(edge, docs::PrintableEdge - 1) << what << " of item " << row;
                    for (auto it = cellx.globalMatch(r); it.hasNext();) {
                        const double next = doc.margins.left + it.next().captured(1).toDouble();
                        EXPECT_GE(next - edge, 2 * docs::PrintControl::CellPadX)
                            << what << " of item " << row << ": a column " << next - edge << " twips wide";
                        // A column's right edge is the next one's left edge; after the loop, edge
                        // is the right end of the row.
                        edge = next;
                    }
                    EXPECT_LE(edge, doc.pageSize.width() - docs::PrintableEdge + 1) << what << " of item " << row;
                }
                // Without a row the loop above would pass having checked nothing.
                EXPECT_FALSE(rows.isEmpty());
            };
            {
                docs::PrintControl printer;
                meeting::FieldAttempts attempts(s);
                EXPECT_FALSE(meeting::printItemResult(printer, s, attempts, o));
                paper("the result sheet", printer);
            }
            {
                docs::PrintControl printer;
                meeting::printResultForm(printer, s, o);
                paper("the result form", printer);
            }
        }
    }
    // Fails if the filter on rounds skipped each item, which would leave the papers unprinted.
    EXPECT_GT(sheets, 0);
}

} // namespace
} // namespace dovrin
