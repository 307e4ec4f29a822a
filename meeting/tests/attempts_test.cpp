/*
 * Exercises the attempts of field items against a meeting file: how they are loaded into the
 * panel, typed, stored in table AtlD31 and turned into printed rows. The usual path opens a
 * session, loads an item, builds FieldAttempts on that session and loads the attempts of one entry
 * row before typing or saving. FieldAttempts and the tests share the session, so a change to its
 * entrants, item or language shows in later calls. Outcomes are checked in the panel's fields, in
 * dumps of the table, or in the rows and page text of the full result.
 */
#include "meeting/tests/fixture.h"

#include "meeting/domain/attempts.h"
#include "common/docs/printcontrol.h"

namespace dovrin::meeting::testing {

namespace {
// The order here is the order of the parts in the expected dump strings: "|0|1001|2|X|0.0|" after
// the item is level 0, athlete 1001, attempt 2, mark X, wind 0.0 and an empty remark.
const QStringList kAttemptFields{u"Tnom"_qs, u"Vlak"_qs, u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs, u"Wind"_qs, u"Opm"_qs};

/// Attempt `r` (from 1): its number, mark, wind as typed, remark and the stored row's keys.
QStringList row(const FieldAttempts &a, int r)
{
    // Attempts count from 1 here and from 0 in the vector. With r = 0 the index wraps to a huge
    // number, and at() throws instead of reading outside the vector.
    const Attempt &t = a.attempts.at(size_t(r - 1));
    return {QString::number(r),        t.mark, t.windText, t.remark, QString::number(t.item), QString::number(t.level),
            QString::number(t.athlete)};
}
} // namespace

// Both athletes stand in the long jump at level 0; 1001 also has an entry at level 1 and one in
// the 100m, so that code which mixed up rounds or items would meet the wrong entry.
class AttemptsTest : public CaptureTest {
protected:
    AttemptsTest()
    {
        enter(1001, m_longJump, 1, 1);
        enter(2001, m_longJump, 1, 2);
        enter(1001, m_longJump, 1, 1, 1); // the same athlete in a heat round
        enter(1001, m_100m, 1, 1);
        // Stored results put the athletes into the entry grid.
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 5.5, Plek = 1"_qs);
    }
    // Gives the entry row counted from 1, as loadAttempts takes it, or 0 for an athlete who is not
    // among the entrants; loadAttempts treats 0 as no current row.
    int entryRowOf(const CaptureSession &s, long long athlete) const
    {
        for (int r = 1; r < int(s.entrants.size()) + 1; ++r)
            if (s.entrants[size_t(r - 1)].number == athlete)
                return r;
        return 0;
    }
    void type(FieldAttempts &a, int attempt, const QString &mark, const QString &wind, const QString &remark)
    {
        Attempt &t = a.attempts.at(size_t(attempt - 1));
        t.mark = mark;
        // The answer of typeWind is dropped, so a text it refuses goes unnoticed here and the
        // attempt keeps the wind it had.
        t.typeWind(wind);
        t.remark = remark;
    }
};

TEST_F(AttemptsTest, StoringTwiceEditsTheSameSixRowsOfThatRoundOnly)
{
    // This row shares item, athlete and attempt number with the first one stored below and differs
    // only in Vlak, so a store that left out the level would overwrite it.
    m_meeting->exec(
        u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 1, 1001, 1, '5.00', 0, 'heat')"_qs,
        {m_longJump});
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    ASSERT_FALSE(a.loadAttempts(entryRowOf(s, 1001)));
    type(a, 1, u"5.12"_qs, u"1.8"_qs, u"goed"_qs);
    // The text "wind" is no reading, so attempt 2 is expected on file with wind 0.0.
    type(a, 2, u"X"_qs, u"wind"_qs, QString());
    ASSERT_TRUE(a.saveAttempts().ok());
    EXPECT_FALSE(a.shown);

    ASSERT_FALSE(a.loadAttempts(entryRowOf(s, 1001)));
    EXPECT_EQ(
        row(a, 1),
        (QStringList{u"1"_qs, u"5.12"_qs, u"1.8"_qs, u"goed"_qs, QString::number(m_longJump), u"0"_qs, u"1001"_qs}));
    type(a, 1, u"5.20"_qs, u"-0.4"_qs, u"beter"_qs);
    ASSERT_TRUE(a.saveAttempts().ok());

    const QString ev = QString::number(m_longJump);
    // Seven rows: the one of the heat round and six of this round. A second store that added rows
    // instead of editing them would leave thirteen. Attempts 3 to 6 were not typed and are still
    // stored, with mark 0.
    EXPECT_EQ(
        dump(u"AtlD31"_qs, kAttemptFields),
        (QStringList{ev + u"|1|1001|1|5.00|0.0|heat"_qs, // the heat round's row is untouched
                     ev + u"|0|1001|1|5.20|-0.4|beter"_qs, ev + u"|0|1001|2|X|0.0|"_qs, ev + u"|0|1001|3|0|0.0|"_qs,
                     ev + u"|0|1001|4|0|0.0|"_qs, ev + u"|0|1001|5|0|0.0|"_qs, ev + u"|0|1001|6|0|0.0|"_qs}));
}

TEST_F(AttemptsTest, LoadingShowsOnlyTheAthletesAttemptsOfThisItemAndRound)
{
    const QString insert =
        u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs;
    m_meeting->exec(insert, {m_longJump, 0, 1001, 1, u"5.01"_qs, 0.5, u"a"_qs});
    m_meeting->exec(insert, {m_longJump, 0, 1001, 2, u"X"_qs, 0, QString()});
    m_meeting->exec(insert, {m_longJump, 0, 1001, 4, u"5.30"_qs, -1.2, QString()});
    m_meeting->exec(insert, {m_longJump, 0, 1001, 9, u"9.99"_qs, 0, QString()}); // no such attempt
    m_meeting->exec(insert, {m_longJump, 1, 1001, 3, u"4.00"_qs, 0, QString()}); // another round
    m_meeting->exec(insert, {m_shot, 0, 1001, 3, u"9.00"_qs, 0, QString()}); // another item
    m_meeting->exec(insert, {m_longJump, 0, 2001, 3, u"6.00"_qs, 0, QString()}); // another athlete
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    ASSERT_FALSE(a.loadAttempts(entryRowOf(s, 1001)));
    EXPECT_TRUE(a.shown);
    EXPECT_EQ(a.athleteShown, entryText(s, entryRowOf(s, 1001) - 1, EntrantText::Athlete));
    const QString ev = QString::number(m_longJump);
    // What row() gives after the attempt number for an attempt without a stored row: mark and wind
    // "0", no remark, and 0 for item, level and athlete.
    const QStringList cleared{u"0"_qs, u"0"_qs, QString(), u"0"_qs, u"0"_qs, u"0"_qs};
    EXPECT_EQ(row(a, 1), (QStringList{u"1"_qs, u"5.01"_qs, u"0.5"_qs, u"a"_qs, ev, u"0"_qs, u"1001"_qs}));
    EXPECT_EQ(row(a, 2), (QStringList{u"2"_qs, u"X"_qs, u"0"_qs, QString(), ev, u"0"_qs, u"1001"_qs}));
    EXPECT_EQ(row(a, 4), (QStringList{u"4"_qs, u"5.30"_qs, u"-1.2"_qs, QString(), ev, u"0"_qs, u"1001"_qs}));
    for (int r : {3, 5, 6})
        EXPECT_EQ(row(a, r).mid(1), cleared) << r;

    // Typed and dropped with Kanselleer: opening again shows what is stored.
    a.attempts[0].mark = u"7.77"_qs;
    a.cancel();
    EXPECT_FALSE(a.shown);
    a.loadAttempts(entryRowOf(s, 1001));
    EXPECT_EQ(a.attempts[0].mark, u"5.01");

    // An athlete without attempts, then no current row: cleared rows, and no panel for the latter.
    a.loadAttempts(entryRowOf(s, 2001));
    EXPECT_TRUE(a.shown);
    a.cancel();
    a.loadAttempts(0);
    EXPECT_FALSE(a.shown);
    for (int r = 1; r <= kAttemptCount; ++r)
        EXPECT_EQ(row(a, r).mid(1), cleared) << r;
}

TEST_F(AttemptsTest, TrackItemsHaveNoAttemptPanel)
{
    CaptureSession &s = open();
    s.loadItemForCapture(1);
    FieldAttempts a(s);
    // Typed before the load to show that loading on a track item leaves the attempts alone,
    // whereas loading row 0 on a field item clears them.
    a.attempts[0].mark = u"typed"_qs;
    a.loadAttempts(entryRowOf(s, 1001));
    EXPECT_FALSE(a.shown);
    EXPECT_EQ(a.attempts[0].mark, u"typed");
    EXPECT_FALSE(a.detailNavigationShown(true));
    EXPECT_FALSE(a.saveAttempts().ok());
    // The same FieldAttempts object now answers for the long jump: it goes by the item the session
    // holds at the call, not by the one at its construction.
    s.loadItemForCapture(2);
    EXPECT_TRUE(a.detailNavigationShown(true));
    EXPECT_FALSE(a.detailNavigationShown(false));
}

TEST_F(AttemptsTest, AStoreGoesToTheAthleteShownEvenAfterTheGridWasReordered)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    a.loadAttempts(entryRowOf(s, 2001));
    type(a, 1, u"6.01"_qs, u"0"_qs, QString());
    std::stable_sort(s.entrants.begin(), s.entrants.end(),
                     [](const Entrant &x, const Entrant &y) { return x.number > y.number; }); // placing moved the rows
    // The attempts carry the athlete's number from the load. A store that looked up the remembered
    // entry row now could write 2001's marks to 1001.
    ASSERT_TRUE(a.saveAttempts().ok());
    EXPECT_EQ(m_meeting->scalar(u"SELECT COUNT(*) FROM AtlD31 WHERE Nommer = 2001"_qs).toInt(), 6);
    EXPECT_EQ(m_meeting->scalar(u"SELECT COUNT(*) FROM AtlD31 WHERE Nommer <> 2001"_qs).toInt(), 0);
}

TEST_F(AttemptsTest, TheFullResultPrintsStoredAttemptsWithWindAndRemarkRowsAndLeavesThePanel)
{
    const QString insert =
        u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, ?, ?, ?, ?)"_qs;
    for (int i = 1; i <= 6; ++i) // winds typed as 0.0 make no wind row
        m_meeting->exec(insert, {m_longJump, 2001, i, u"6.0%1"_qs.arg(i), 0.0, i == 4 ? u"oortree"_qs : QString()});
    m_meeting->exec(insert, {m_longJump, 1001, 2, u"5.50"_qs, 1.2, QString()});
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    const int carl = entryRowOf(s, 2001), anna = entryRowOf(s, 1001);
    a.loadAttempts(anna);
    a.attempts[0].mark = u"typed"_qs;
    s.entrants[size_t(anna - 1)].typed = u"5.80"_qs; // the result column, not the best attempt

    std::vector<QStringList> rows;
    // With true every entrant is listed from the attempts on file: 1001's row shows the stored
    // 5.50 under attempt 2 and 0 under attempt 1, not the mark typed in the panel.
    ASSERT_FALSE(a.fullResultRows(true, anna, rows));
    std::vector<QStringList> expected;
    for (int r = 1; r < int(s.entrants.size()) + 1; ++r) {
        // A result row has 13 cells: three here, six marks, then the four of the tail.
        const QStringList head{entryText(s, r - 1, EntrantText::Place), entryText(s, r - 1, EntrantText::Athlete),
                               entryText(s, r - 1, EntrantText::Team)};
        const QStringList tail{
            entryText(s, r - 1, EntrantText::Performance), entryText(s, r - 1, EntrantText::TablePoints),
            entryText(s, r - 1, EntrantText::CurvePoints), entryText(s, r - 1, EntrantText::PersonalBest)};
        if (r == carl) {
            expected.push_back(
                head + QStringList{u"6.01"_qs, u"6.02"_qs, u"6.03"_qs, u"6.04"_qs, u"6.05"_qs, u"6.06"_qs} + tail);
            // The remark of attempt 4 stands under its mark, at cell 3 + 3 = 6.
            expected.push_back({u" "_qs, u" "_qs, u"Opm"_qs, {}, {}, {}, u"oortree"_qs, {}, {}});
        } else {
            expected.push_back(head + QStringList{u"0"_qs, u"5.50"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs} + tail);
            // One wind other than 0 is enough for a wind row, in which the other attempts read 0.
            // No remark row follows, as 1001 has no remarks.
            expected.push_back({u" "_qs, u" "_qs, u"Wind"_qs, u"0"_qs, u"1.2"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs});
        }
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(a.attempts[0].mark, u"typed"); // printing all leaves what was typed in the panel

    // With false only the athlete of the given row is listed, and the marks come from the panel,
    // typed and not yet stored.
    ASSERT_FALSE(a.fullResultRows(false, anna, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], u"typed");
    EXPECT_EQ(rows[0][9], u"5.80");
    // The points and the best each stand in their own column, after the result.
    Entrant &shown = s.entrants[size_t(anna - 1)];
    shown.tablePoints = 812, shown.curvePoints = 640, shown.personalBest = u"5.95"_qs;
    ASSERT_FALSE(a.fullResultRows(false, anna, rows));
    ASSERT_EQ(rows[0].size(), 13);
    // Cells 9 to 12 follow the three of the head and the six marks: result, table points, curve
    // points and personal best.
    EXPECT_EQ(rows[0].mid(9), (QStringList{u"5.80"_qs, u"812"_qs, u"640"_qs, u"5.95"_qs}));

    // The printout: both logos, the item named, the rows under the form's headings.
    putOwnLogo(m_folder.path());
    docs::PrintControl printer;
    printFullFieldResult(printer, rows, u"2 Verspring"_qs, m_folder.path(), Language::English);
    expectLogos(*printer.document(), 2.0);
    const QString page = printer.document()->pageText(0);
    EXPECT_TRUE(page.contains(u"Full results for event: 2 Verspring\n"_qs)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"Place | Athlete | Team | Perf 1"_qs)) << page.toStdString();
    EXPECT_TRUE(page.contains(rows[0].join(u" | "_qs))) << page.toStdString();
}

// The long jump taken off the programme by another program while it was open: its attempts have no
// item to be stored with, and nothing is written.
TEST_F(AttemptsTest, AttemptsOfAnItemGoneFromTheProgrammeAreNotStored)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 2"_qs);
    // The session learns of the deletion only through this call. The entrants stay loaded, so the
    // attempts can still be opened and typed; it is the store that is refused.
    ASSERT_TRUE(s.followProgramme().loadedGone);
    FieldAttempts a(s);
    ASSERT_FALSE(a.loadAttempts(entryRowOf(s, 1001)));
    type(a, 1, u"5.12"_qs, u"1.8"_qs, QString());
    EXPECT_EQ(a.saveAttempts().status, WriteResult::Status::NothingLoaded);
    EXPECT_EQ(dump(u"AtlD31"_qs, kAttemptFields), QStringList());
}

// "Enkel" prints the athlete of the grid's current row, the last row too; the full result names the
// remarks in the form's language, the sheet's detail "Opm" in both.
TEST_F(AttemptsTest, OneAthletesFullResultTakesAnyRowAndRemarksReadInTheLanguage)
{
    const QString insert =
        u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, 1, ?, 0, ?)"_qs;
    m_meeting->exec(insert, {m_longJump, 1001, u"5.40"_qs, u"oortree"_qs});
    m_meeting->exec(insert, {m_longJump, 2001, u"6.10"_qs, u"skuins"_qs});
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    const int last = int(s.entrants.size());
    ASSERT_EQ(last, 2);
    for (int r = 1; r <= last; ++r) {
        ASSERT_FALSE(a.loadAttempts(r));
        std::vector<QStringList> rows;
        ASSERT_FALSE(a.fullResultRows(false, r, rows));
        // The marks and the remark row; with wind 0 there is no wind row.
        ASSERT_EQ(rows.size(), 2u) << "row " << r;
        EXPECT_EQ(rows[0][1], entryText(s, r - 1, EntrantText::Athlete)) << "row " << r;
    }
    for (const auto &[l, label] : {std::pair{Language::Afrikaans, u"Opm"}, std::pair{Language::English, u"Rem"}}) {
        s.language = l;
        std::vector<QStringList> rows, detail;
        // Row 0 is accepted here because the whole list does not depend on a current row.
        ASSERT_FALSE(a.fullResultRows(true, 0, rows));
        ASSERT_FALSE(a.detailRows(detail));
        ASSERT_EQ(rows.size(), 4u);
        ASSERT_EQ(detail.size(), 4u);
        // Two athletes give two rows each, so the marks are at 0 and 2 and the remark rows at 1
        // and 3.
        for (size_t i : {1u, 3u}) {
            EXPECT_EQ(rows[i][2], QString::fromUtf16(label)) << int(l);
            EXPECT_EQ(detail[i][2], u"Opm") << int(l);
        }
    }
}

// A wind reading typed with blanks around it prints without them; what is no reading leaves the
// attempt's wind as it was.
TEST_F(AttemptsTest, AWindTypedWithBlanksPrintsWithoutThemAndOneRefusedLeavesTheWindAsItWas)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    FieldAttempts a(s);
    const int anna = entryRowOf(s, 1001);
    const struct {
        const char16_t *typed;
        bool taken;
        double wind;
        const char16_t *printed;
    } cases[] = {{u" 1.5 ", true, 1.5, u"1.5"}, {u"   ", true, 0, u""}, {u"6.20", false, 0.4, u"0.4"}};
    // Blanks alone count as a reading: the wind becomes 0 and prints as empty text. The refused
    // "6.20" leaves both the value and the printed text at 0.4.
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Nothing is stored in this test, so loading again drops the winds of the case before.
        ASSERT_FALSE(a.loadAttempts(anna));
        Attempt &first = a.attempts[0];
        ASSERT_TRUE(first.typeWind(u"0.4"_qs));
        ASSERT_TRUE(a.attempts[1].typeWind(u"-1.0"_qs)); // the wind row printed whatever the first holds
        EXPECT_EQ(first.typeWind(QString::fromUtf16(c.typed)), c.taken);
        EXPECT_EQ(first.wind, c.wind);
        std::vector<QStringList> rows;
        ASSERT_FALSE(a.fullResultRows(false, anna, rows));
        ASSERT_EQ(rows.size(), 2u);
        // Cells 2 to 4 are the label and the winds of attempts 1 and 2.
        EXPECT_EQ(rows[1].mid(2, 3), (QStringList{u"Wind"_qs, QString::fromUtf16(c.printed), u"-1.0"_qs}));
    }
}

} // namespace dovrin::meeting::testing
