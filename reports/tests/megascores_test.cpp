// The Mega score generation step by step: what enters, group maxima, minima with empty places and
// protection, the results that count per team, totals, team order and the mark toggle.
#include "reports/tests/fixture.h"

#include "reports/domain/megaeditor.h"
#include "common/testing/fixtures.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/mega.h"
#include "reports/domain/megareport.h"
#include "reports/domain/megascores.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::reports;
using dovrin::reports::testing::ReportsTest;

// Most tests here write entry rows into a meeting database, run the score generation over one Mega
// page and check the rows it returns, the totals and team order it leaves on the page, or the
// printed report. One test takes the result texts and the mark toggle alone. The page is both
// input and output: a generation that finds entries resets the totals and sorts the teams, so a
// position in m_page.teams can mean another team afterwards. Database rows must be in place before
// generate() or fullReport() runs, because each loads its own ReportData.
class MegaScoresTest : public ReportsTest {
protected:
    // Alfa and Charlie share the key ALF on purpose, so scoring by key instead of team number
    // would merge them. Each team starts with a total of 7, which makes a total that was not reset
    // visible.
    MegaScoresTest()
    {
        // Type 17 is scored as item 7 and printed as 4x100m. No group takes it until a test marks
        // item 7.
        addDefinition(301, 17, u"S"_qs, 13); // relay
        addDefinition(302, 99, u"S"_qs, 13); // type outside 0..70
        m_page.resultsPerTeam = 10;
        setMegaGroupCount(m_page, u"3"_qs);
        mark(1, 1, 0, 9); // group 1: item 1 (100m)
        mark(2, 10, 0, 9); // group 2: item 10 (long jump)
        // Group 3 gets limits but no item, so nothing can score in it unless a test marks one. The
        // minimum is an explicit 0, because a new group's limits are blank.
        m_page.groups[2].min = 0;
        m_page.groups[2].max = 9;
        for (auto [name, number, key] :
             {std::tuple{u"Alfa", 1, u"ALF"}, std::tuple{u"Bravo", 2, u"BRA"}, std::tuple{u"Charlie", 3, u"ALF"}})
            m_page.teams.push_back({QString::fromUtf16(name), true, number, 7, QString::fromUtf16(key)});
    }
    // Groups and items count from 1 here and from 0 in the arrays. Item 0 changes the limits
    // alone, and marks set earlier stay, so a test can tighten a group without losing its items.
    void mark(int group, int item, int min, int max)
    {
        MegaGroup &g = m_page.groups[size_t(group - 1)];
        g.min = min;
        g.max = max;
        if (item)
            g.events[size_t(item - 1)] = true;
    }
    // The entry number is the team times 1000 plus a running number, so the first call for team 3
    // gives 3001. That keeps each number unique within a test and lets the generation find the
    // team from it.
    void result(int team, int event, double tpnt, int level = 0, double pres = 12.4)
    {
        m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (?, ?, ?, ?, ?)"_qs,
                        {team * 1000 + (++m_running), event, level, tpnt, pres});
    }
    /// The scores generated and printed as the full report in `l`, as text.
    QString fullReport(Language l)
    {
        ReportData data;
        load(data);
        std::vector<MegaScoreRow> rows;
        generateMegaScores(m_page, data, l, rows);
        ReportOptions options = startOptions(l);
        RunState state;
        // With mode 2 and the final true, printMegaResults writes the summary and then a sheet per
        // counted team. Nothing here starts the document beforehand; that is left to the call.
        state.MegaReportMode = 2;
        docs::PrintControl printer;
        ReportContext ctx{data, options, state, printer, l, QImage(), {}};
        printMegaResults(ctx, {&m_page, &rows}, true);
        return printer.document()->dump();
    }
    // Returns the score rows, while the new totals and order stay behind in m_page. A second call
    // scores again from whatever the database and the page hold by then.
    std::vector<MegaScoreRow> generate()
    {
        ReportData data;
        load(data);
        std::vector<MegaScoreRow> rows;
        generateMegaScores(m_page, data, Language::Afrikaans, rows);
        return rows;
    }
    // Looks the team up by name because generation may have moved it. An unknown name gives an
    // empty string, which cannot be mistaken for a total of 0.
    QString total(const QString &name) const
    {
        for (const MegaTeam &t : m_page.teams)
            if (t.name == name)
                return QString::number(t.total);
        return {};
    }
    // Lists a team's points in row order, with "#" and the rank added where the rank is not 0, so
    // a protected 40 reads "40#1". Group 0 means all groups. The team is matched by number, as the
    // key is not unique.
    static QStringList points(const std::vector<MegaScoreRow> &rows, int team, int group = 0)
    {
        QStringList out;
        for (const MegaScoreRow &r : rows)
            if (r.team == team && (group == 0 || r.group == group))
                out << QString::number(r.points) + (r.rank ? u"#"_qs + QString::number(r.rank) : QString());
        return out;
    }

    MegaPage m_page;
    // Shared by all result() calls of a test and never reset between them, so rows for different
    // teams also get different running numbers.
    int m_running = 0;
};

// Alfa has one row for each reason to be left out, each with its own points, so a wrong row shows
// up by its value. Three remain: 70 from the time-placed final, 50 from the final and 30 from the
// relay, 150 in all.
TEST_F(MegaScoresTest, OnlyMarkedTeamsFinalsWithPointsInAGroupEnter)
{
    result(1, 101, 50);
    result(1, 101, 90, 4); // heat
    result(1, 101, 80, 2); // semi-final
    result(1, 105, 70, 1); // final on time placing
    result(1, 101, 0); // no points
    result(1, 201, 60); // own type 61: no item column
    result(1, 302, 60); // unknown type range
    // A NULL level is not read as 0: these 40 points would otherwise stand among Alfa's results as
    // a final.
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (1099, 101, NULL, 40, 12.0)"_qs);
    result(2, 103, 40, 0, 6.5);
    // Relay rows come from AtlD28, where Nommer is the team number itself and not a combined entry
    // number.
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (1, 301, 0, 30, 45.6)"_qs);
    mark(3, 7, 0, 9); // relays in group 3 ...
    mark(2, 7, 0, 9); // ... and in group 2: the lower counts
    m_page.teams[1].counted = false; // Bravo not marked
    const auto rows = generate();
    EXPECT_EQ(points(rows, 1), (QStringList{u"70"_qs, u"50"_qs, u"30"_qs}));
    EXPECT_TRUE(points(rows, 2).isEmpty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].group, 2);
    // The relay's performance keeps its one decimal, whereas the individual 12.4 below is written
    // out as 12.40.
    EXPECT_EQ(rows[2].performance, u"45.6"_qs);
    EXPECT_TRUE(rows[2].relay);
    EXPECT_EQ(rows[0].performance, u"12.40"_qs); // kind 1 prints plainly
    EXPECT_EQ(rows[0].typeName, u"100m"_qs);
    // Totals start at 0: Bravo and Charlie no longer show 7.
    EXPECT_EQ(total(u"Alfa"_qs), u"150"_qs);
    EXPECT_EQ(total(u"Bravo"_qs), u"0"_qs);
    EXPECT_EQ(total(u"Charlie"_qs), u"0"_qs);
}

// Group 1 keeps Alfa's best three of five. Alfa has nothing in group 2, whose minimum is 2, and so
// gets two zero rows; Bravo has one result there and gets one. At most six rows fall to a team,
// below the ten that count, so the overall limit cuts nothing here.
TEST_F(MegaScoresTest, MaximaMinimaAndEmptyPlaces)
{
    mark(1, 0, 0, 3);
    mark(2, 0, 2, 9);
    mark(3, 0, 1, 9); // no item: every scored team gets one empty place
    for (double p : {50, 40, 30, 20, 10})
        result(1, 101, p);
    result(2, 103, 40);
    const auto rows = generate();
    EXPECT_EQ(points(rows, 1, 1), (QStringList{u"50"_qs, u"40"_qs, u"30"_qs}));
    EXPECT_EQ(points(rows, 1, 2), (QStringList{u"0"_qs, u"0"_qs}));
    // The 40 carries rank 1 because it fills the first of the two places the minimum asks for.
    // Once the minimum is blank, the same result comes without a rank.
    EXPECT_EQ(points(rows, 2, 2), (QStringList{u"40#1"_qs, u"0"_qs}));
    EXPECT_EQ(points(rows, 2, 3), (QStringList{u"0"_qs}));
    EXPECT_TRUE(rows.back().empty());
    EXPECT_EQ(points(rows, 3), QStringList{}); // a team without results gets no empty places

    // Minima left blank protect nothing and hold no empty places.
    m_page.groups[1].min.reset();
    m_page.groups[2].min.reset();
    const auto blank = generate();
    EXPECT_EQ(points(blank, 2, 2), QStringList{u"40"_qs});
    EXPECT_TRUE(points(blank, 2, 3).isEmpty());
}

// The limit on results per team is applied after the group limits, and the three cases show what
// gives way. Four places keep 60, 50, 40 and 30, which is 180. With two places the protected 10
// stays beside the 30 and the 20 goes, giving 40. With three places, two empty ones leave room for
// the 30 alone.
TEST_F(MegaScoresTest, ResultsThatCountPerTeam)
{
    struct Case {
        const char *what;
        int items, min1, min2;
        std::vector<double> group1, group2;
        const char16_t *total;
        size_t rows;
    } cases[] = {
        {"weakest go", 4, 0, 0, {60, 50, 40, 30, 20, 10}, {}, u"180", 4},
        {"protection beats points", 2, 1, 0, {10}, {30, 20}, u"40", 2},
        {"empty places take places", 3, 2, 0, {}, {30, 20, 10}, u"30", 3},
    };
    for (const Case &c : cases) {
        // Clears the previous case's results; the marks need no clearing, as mark() with item 0
        // rewrites only the limits.
        m_meeting->exec(u"DELETE FROM AtlD37"_qs);
        m_page.resultsPerTeam = c.items;
        mark(1, 0, c.min1, 9);
        mark(2, 0, c.min2, 9);
        for (double p : c.group1)
            result(3, 101, p); // Charlie: last in the order of teams
        for (double p : c.group2)
            result(3, 103, p);
        const auto rows = generate();
        EXPECT_EQ(total(u"Charlie"_qs), QString::fromUtf16(c.total)) << c.what;
        EXPECT_EQ(rows.size(), c.rows) << c.what;
    }
}

// Rows and totals follow the team number, so Alfa's 20 and Charlie's 50 stay apart under one key.
// The order is by falling total, with names deciding between equals.
TEST_F(MegaScoresTest, TeamsSharingAnAbbreviationAreScoredApartAndOrderedByTotal)
{
    result(1, 101, 20);
    result(3, 101, 50);
    result(2, 101, 20);
    const auto rows = generate();
    EXPECT_EQ(points(rows, 1), QStringList{u"20"_qs});
    EXPECT_EQ(points(rows, 3), QStringList{u"50"_qs});
    // Charlie (50), then the 20s by name.
    QStringList order;
    for (const MegaTeam &t : m_page.teams)
        order << t.name + u' ' + QString::number(t.total);
    EXPECT_EQ(order, (QStringList{u"Charlie 50"_qs, u"Alfa 20"_qs, u"Bravo 20"_qs}));
    EXPECT_EQ(rows.front().teamKey, u"ALF"_qs);

    // No entry rows: nothing changes.
    m_meeting->exec(u"DELETE FROM AtlD37"_qs);
    // The 99 is a marker no generation would produce: it must survive, as must the old rows, when
    // the call returns false for want of entries.
    m_page.teams[0].total = 99;
    ReportData data;
    load(data);
    std::vector<MegaScoreRow> kept = rows;
    EXPECT_FALSE(generateMegaScores(m_page, data, Language::Afrikaans, kept));
    EXPECT_EQ(kept.size(), rows.size());
    EXPECT_EQ(m_page.teams[0].total, 99);
}

// Times split into minutes only above 60: 119.7 is 1 minute and 59.70, and 3725.5 is 1 hour, 2
// minutes and 5.50, while exactly 60 stays "60.00". The split forms start with a space.
TEST(MegaScoreText, TimesAndTheMarkToggle)
{
    EXPECT_EQ(megaResultText(119.7, EventKind::Distance), u" 1:59.70"_qs);
    EXPECT_EQ(megaResultText(3725.5, EventKind::Distance), u" 1:02:05.50"_qs);
    EXPECT_EQ(megaResultText(60, EventKind::Distance), u"60.00"_qs);
    EXPECT_EQ(megaResultText(5.2, EventKind::Jumps), u"5.20"_qs);
    MegaPage page;
    page.teams.push_back({u"A"_qs, true, 1, 0, u"A"_qs});
    toggleMegaTeam(page, 0);
    EXPECT_FALSE(page.teams[0].counted);
    toggleMegaTeam(page, 0);
    EXPECT_TRUE(page.teams[0].counted);
    // A row past the end must be ignored, not used as an index.
    toggleMegaTeam(page, 5); // no such row
}

// Entry 1001.5 must not be cut to 1001, which is Jan Smit. The result still scores its 30 points
// for the team, so the line is printed without his name.
TEST_F(MegaScoresTest, AFractionInTheEntryNumberNamesNoAthlete)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.commit();
    }
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (1001.5, 101, 0, 30, 12.3)"_qs);
    const QString text = fullReport(Language::Afrikaans);
    ASSERT_TRUE(text.contains(u"100m | 1 | 12.30 | 30"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Smit, Jan"_qs));
}

// Bravo's 17 is 12 from the 100m plus 5 from the relay. Alfa has nothing in group 2, where one
// place is needed, so its sheet carries an empty place worth 0.
TEST_F(MegaScoresTest, SummaryAndFullReportThroughTheDocument)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.commit();
    }
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (1001, 101, 0, 30, 12.3)"_qs);
    result(3, 101, 30);
    result(2, 101, 12);
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (2, 301, 0, 5, 45.6)"_qs);
    mark(2, 7, 1, 9); // relays, and one place needed in group 2
    mark(3, 0, 0, 9);
    ReportData data;
    load(data);
    std::vector<MegaScoreRow> rows;
    generateMegaScores(m_page, data, Language::Afrikaans, rows);
    // Alfa and Charlie both have 30, so after generation Charlie stands at index 1. Unmarking it
    // now leaves the scored rows alone; the printing itself must skip the team and give Bravo
    // place 2.
    toggleMegaTeam(m_page, 1); // Charlie (30, after Alfa by name) is left out

    ReportOptions options = startOptions(Language::Afrikaans);
    RunState state;
    state.MegaReportMode = 2;
    docs::PrintControl printer;
    printer.setExportFile(u"keep.doc"_qs);
    ReportContext ctx{data, options, state, printer, Language::Afrikaans, QImage(), {}};
    printMegaResults(ctx, {&m_page, &rows}, true);
    // Printing must leave the caller's export file name in place.
    EXPECT_EQ(printer.exportFile(), u"keep.doc"_qs);
    EXPECT_EQ(printer.tableBorders(), docs::TableBorders::Grid); // set back
    const QString text = printer.document()->dump();
    EXPECT_TRUE(text.contains(u"Plek | Span | Afkort | Punt\n1 | Alfa | ALF | 30\n2 | Bravo | BRA | 17\n"_qs))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Charlie"_qs));
    // One page for the summary and one each for Alfa and Bravo.
    EXPECT_EQ(printer.document()->pageCount(), 3);
    // The athlete is found by the entry row's key, an empty place and a relay by their own words.
    EXPECT_TRUE(text.contains(
        u"Puntestand vir Alfa\nAtleet | Item | Groep | Prestasie | Punt\nSmit, Jan | 100m | 1 | 12.30 | 30\n"
        u"(Geen) |  | 2 | 0 | 0\nTotale punte = 30"_qs));
    EXPECT_TRUE(text.contains(u"Span | 4x100m | 2 | 45.6 | 5"_qs));
    EXPECT_TRUE(text.contains(u"Totale punte = 17"_qs));

    // As a run's section, the summary alone.
    state.MegaReportMode = 1;
    // With false as the last argument the caller opens and closes the document around the section.
    printer.startDocument();
    printMegaResults(ctx, {&m_page, &rows}, false);
    printer.endDocument();
    EXPECT_EQ(printer.document()->pageCount(), 1);
    EXPECT_EQ(state.DocumentStarted, 1);
}

TEST_F(MegaScoresTest, TheEnglishFullReportSpeaksEnglish)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.commit();
    }
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (1001, 101, 0, 30, 12.3)"_qs);
    result(2, 101, 12);
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Tpnt, Pres) VALUES (2, 301, 0, 5, 45.6)"_qs);
    mark(2, 7, 1, 9);
    const QString text = fullReport(Language::English);
    for (const char16_t *line :
         {u"Megacup results\nScore summary\n", u"Place | Team | Abr | Points\n1 | Alfa | ALF | 30\n",
          u"Scores for Alfa\nAthlete | Event | Group | Result | Points\nSmit, Jan | 100m | 1 |",
          u"(None) |  | 2 | 0 | 0\nTotal score = 30", u"Team | 4x100m | 2 | 45.6 | 5"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(line))) << text.toStdString();
    // Catches any Afrikaans heading left in the English report, since "Punt" also begins
    // "Puntestand".
    EXPECT_FALSE(text.contains(u"Punt"_qs));
}

// The form keeps its Mega page from activation to activation: scores from before the rules file became
// unreadable are no scores of the page that now holds no rules, nor of the one read again after it.
TEST_F(MegaScoresTest, ScoresDoNotOutliveRulesThatCannotBeRead)
{
    result(1, 101, 20);
    result(2, 101, 40);
    generate();
    // Bravo must lead here, or the return to the listed order checked below would prove nothing.
    ASSERT_EQ(m_page.teams.front().name, u"Bravo"_qs);
    ASSERT_EQ(total(u"Bravo"_qs), u"40"_qs);

    const QString path = m_folder.file(u"Kvd04.mdb"_qs);
    // The database object is a temporary and is gone at the end of this statement, before the
    // file's bytes are read and altered.
    m_folder.open(u"Kvd04.mdb"_qs)->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (3, 10)"_qs);
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray good = whole.readAll();
    whole.close();
    ASSERT_TRUE(test::zeroRootPage(path, u"AtlD44"_qs));
    const std::vector<TeamRow> listed{
        {1, u"Alfa"_qs, u"ALF"_qs}, {2, u"Bravo"_qs, u"BRA"_qs}, {3, u"Charlie"_qs, u"ALF"_qs}};
    const auto names = [&] {
        QStringList out;
        for (const MegaTeam &t : m_page.teams)
            out << t.name + u' ' + QString::number(t.total);
        return out.join(u", "_qs).toStdString();
    };
    // The first pass loads the damaged file and the second the restored bytes, both into the same
    // page. Each must give the listed teams in their listed order with totals of 0, so neither the
    // 40 and 20 nor the sorting may carry over.
    for (const bool readable : {false, true}) {
        if (readable)
            test::writeFile(path, good);
        ReportData d;
        load(d);
        ASSERT_EQ(d.megaProblem() == nullptr, readable);
        loadMegaPage(m_page, d, listed);
        EXPECT_EQ(names(), "Alfa 0, Bravo 0, Charlie 0") << readable;
    }
}
