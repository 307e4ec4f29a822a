// The draws of a meeting day whose programme holds competitions of their own beside the finals (a B
// competition, a multi-event item) and a relay whose heats were added after its final for only four
// teams: drawn by the entries program's batch, then captured in the meeting program. After each step
// the file is read with plain SQL.

#include "tests/meetingday/launcherday.h"

#include "entries/ui/drawtab.h"
#include "meeting/ui/controls.h"
#include "common/testing/messageanswers.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/gridkeys.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace dovrin;

namespace {

using test::child;
using test::rowWith;
using test::settle;

// Catalogue events (Besk of AtlD10) for boys of 14.
constexpr int k100m = 3, k400m = 7, kRelay = 19;

class MeetingDayDraws : public test::LauncherDay {
protected:
    void SetUp() override
    {
        LauncherDay::SetUp();
        m_100m = definition(k100m);
        m_400m = definition(k400m);
        m_relay = definition(kRelay);
        ASSERT_GT(m_100m, 0);
        ASSERT_GT(m_400m, 0);
        ASSERT_GT(m_relay, 0);
        auto db = home.open(u"Kvd00.mdb"_qs);
        test::MeetingBuilder b(*db);
        b.settings(u"Opm"_qs, u"Interskole"_qs);
        for (int t = 1; t <= 4; ++t) {
            b.team(t, u"Span %1"_qs.arg(t), u"SP%1"_qs.arg(t)).relay(t, m_relay);
            for (int r = 1; r <= 3; ++r)
                b.athlete(t, r, u"Atleet%1%2"_qs.arg(t).arg(r), u"Van%1"_qs.arg(t), u"S"_qs, 14);
        }
        // The 100m: eight in the final, four in the B competition.
        for (long long a : {1001, 1002, 1003, 2001, 2002, 2003, 3001, 3002})
            b.entry(a, m_100m, 0);
        for (long long a : {3003, 4001, 4002, 4003})
            b.entry(a, m_100m, 5);
        // The 400m: six in the final, three in the multi-event, one of them (1001) in both.
        for (long long a : {1001, 1002, 2001, 2002, 3001, 3002})
            b.entry(a, m_400m, 0);
        for (long long a : {1001, 4001, 4002})
            b.entry(a, m_400m, 7);
        // The generator's finals first, the competitions of their own beside them, the relay's heats
        // added after its final.
        b.item(1, m_100m, 0).item(2, m_100m, 5).item(3, m_400m, 0).item(4, m_400m, 7);
        b.item(11, m_relay, 0).item(12, m_relay, 4);
        b.commit();
        db->exec(u"UPDATE AtlD95 SET B100 = 8, B400 = 6"_qs);
    }

    /// level -> rows, of `event` in `table`: "rows|heats|distinct heat-and-lane places|undrawn".
    std::map<int, QString> levels(const QString &table, int event) const
    {
        std::map<int, QString> out;
        for (const QString &line :
             rows(u"SELECT Uvlak, COUNT(*) || '|' || MAX(Been) || '|' || COUNT(DISTINCT Been * 100 + Baan) "
                  u"|| '|' || SUM(Been < 1 OR Baan < 1) FROM %1 WHERE Tnom = %2 GROUP BY Uvlak"_qs.arg(table)
                      .arg(event)))
            out[line.section(u'|', 0, 0).toInt()] = line.section(u'|', 1);
        return out;
    }
    QStringList athletesAt(int event, int level) const
    {
        return rows(
            u"SELECT Nommer FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 ORDER BY Nommer"_qs.arg(event).arg(level));
    }

    /// ZAV3 started from the launcher, every item of its draw tab marked and drawn in one batch; the
    /// batch must ask nothing. Null when ZAV3 did not start.
    entries::EntriesForm *drawEveryItemInOneBatch()
    {
        auto *form = start<entries::EntriesForm>(3);
        if (!form)
            return nullptr;
        child<QTabWidget>(form, u"tabVoor"_qs)->setCurrentWidget(form->drawTab());
        settle();
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(form->drawTab(), u"cmdMerk"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(form->drawTab(), u"cmdAloot"_qs), Qt::LeftButton);
        settle();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
        return form;
    }

    /// Opens item `number` in the meeting program, types a time for every row, places and stores it.
    void capture(meeting::MeetingForm *form, int number)
    {
        SCOPED_TRACE(number);
        auto *items = child<ui::Grid>(form, u"flxILys"_qs);
        const int row = rowWith(items, 1, QString::number(number));
        ASSERT_GT(row, 0) << "item " << number << " is not in the item list";
        auto *tabs = child<QTabWidget>(form, u"TabHoof"_qs);
        tabs->setCurrentIndex(0);
        items->setFocus();
        items->setCurrentDataRow(row, 1);
        settle();
        tabs->setCurrentIndex(1);
        settle();
        auto *entries = child<ui::Grid>(form, u"flxInvoer"_qs);
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(form, u"cmdLeesAlmal"_qs), Qt::LeftButton);
        settle();
        ASSERT_GT(entries->rows(), 1) << "no entrant read";
        // Times a runner of the distance can run: one beyond the points curve would be questioned.
        const double first = number <= 2 ? 12.0 : number <= 4 ? 55.0 : 50.0;
        for (int r = 1; r < entries->rows(); ++r)
            ASSERT_TRUE(test::typeIntoCell(entries, r, meeting::entryColumn::Performance,
                                           QString::number(first + 0.1 * r, 'f', 2)));
        QTest::mouseClick(child<QPushButton>(form, u"cmdPlaas"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(form, u"cmdStoor"_qs), Qt::LeftButton);
        settle();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    }

    int m_100m = 0, m_400m = 0, m_relay = 0;
};

TEST_F(MeetingDayDraws, CompetitionsOfTheirOwnKeepTheirEntrantsAndARelayThatFitsOneHeatReachesItsFinal)
{
    openLauncher(Language::Afrikaans);
    const QStringList bCompetition = athletesAt(m_100m, 5), multiEvent = athletesAt(m_400m, 7);
    const QStringList final100 = athletesAt(m_100m, 0), final400 = athletesAt(m_400m, 0);
    {
        SCOPED_TRACE("batch draw");
        auto *form = drawEveryItemInOneBatch();
        ASSERT_TRUE(form);
        entries::DrawTab *tab = form->drawTab();
        // Every competition drawn from its own entrants into one heat each, no row moved to another level.
        using Levels = std::map<int, QString>;
        EXPECT_EQ(levels(u"AtlD37"_qs, m_100m), (Levels{{0, u"8|1|8|0"_qs}, {5, u"4|1|4|0"_qs}}));
        EXPECT_EQ(levels(u"AtlD37"_qs, m_400m), (Levels{{0, u"6|1|6|0"_qs}, {7, u"3|1|3|0"_qs}}));
        EXPECT_EQ(athletesAt(m_100m, 5), bCompetition);
        EXPECT_EQ(athletesAt(m_400m, 7), multiEvent);
        EXPECT_EQ(athletesAt(m_100m, 0), final100);
        EXPECT_EQ(athletesAt(m_400m, 0), final400);
        // The four teams straight into the final's one heat; its heats item stays empty.
        EXPECT_EQ(levels(u"AtlD28"_qs, m_relay), (Levels{{0, u"4|1|4|0"_qs}}));
        const QString status = child<QLabel>(form, u"lblStatus"_qs)->text();
        EXPECT_TRUE(status.contains(u"1 reguit in die eindronde"_qs)) << status.toStdString();
        EXPECT_FALSE(status.contains(u"oorgeslaan"_qs)) << status.toStdString();
        test::MessageAnswers detailed;
        QTest::mouseClick(child<QPushButton>(tab, u"cmdBesonderhede"_qs), Qt::LeftButton);
        const QString details = detailed.details.join(u'\n');
        EXPECT_TRUE(details.contains(u"Item 12 bly leeg"_qs)) << details.toStdString();
        EXPECT_FALSE(details.contains(u"oorgeslaan"_qs)) << details.toStdString();
        endModule();
    }
    {
        SCOPED_TRACE("capture");
        auto *form = start<meeting::MeetingForm>(4);
        ASSERT_TRUE(form);
        for (int number : {1, 2, 3, 4, 11})
            capture(form, number);
        // Every entrant has its result at its own level, and no row changed level.
        const QString results =
            u"SELECT Uvlak || '|' || COUNT(*) || '|' || SUM(Pres > 0) || '|' || SUM(Plek > 0) FROM %1 "
            u"WHERE Tnom = %2 GROUP BY Uvlak ORDER BY Uvlak"_qs;
        EXPECT_EQ(rows(results.arg(u"AtlD37"_qs).arg(m_100m)), (QStringList{u"0|8|8|8"_qs, u"5|4|4|4"_qs}));
        EXPECT_EQ(rows(results.arg(u"AtlD37"_qs).arg(m_400m)), (QStringList{u"0|6|6|6"_qs, u"7|3|3|3"_qs}));
        EXPECT_EQ(rows(results.arg(u"AtlD28"_qs).arg(m_relay)), QStringList{u"0|4|4|4"_qs});
        EXPECT_EQ(athletesAt(m_100m, 5), bCompetition);
        EXPECT_EQ(athletesAt(m_400m, 7), multiEvent);
        endModule();
    }
}

/// The same meeting before anybody is entered for the B competition.
class MeetingDayBCompetition : public MeetingDayDraws {
protected:
    void SetUp() override
    {
        MeetingDayDraws::SetUp();
        home.open(u"Kvd00.mdb"_qs)->exec(u"DELETE FROM AtlD37 WHERE Uvlak = 5"_qs);
    }
};

TEST_F(MeetingDayBCompetition, AthletesOfTheFinalAreEnteredForItInTheMeetingProgramAndDrawnByTheEntriesProgram)
{
    openLauncher(Language::Afrikaans);
    const QStringList final100 = athletesAt(m_100m, 0);
    {
        SCOPED_TRACE("entered in the meeting program");
        auto *form = start<meeting::MeetingForm>(4);
        ASSERT_TRUE(form);
        auto *items = child<ui::Grid>(form, u"flxILys"_qs);
        const int row = rowWith(items, 1, u"2"_qs);
        ASSERT_GT(row, 0);
        auto *tabs = child<QTabWidget>(form, u"TabHoof"_qs);
        tabs->setCurrentIndex(0);
        items->setFocus();
        items->setCurrentDataRow(row, 1);
        settle();
        tabs->setCurrentIndex(1);
        settle();
        const auto clickRow = [](ui::Grid *g, int r) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(r - 1, 0)).center());
            settle();
        };
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(form, u"cmdAdA"_qs), Qt::LeftButton);
        auto *teams = child<ui::Grid>(form, u"flxNSpan"_qs);
        auto *athletes = child<ui::Grid>(form, u"flxNAtleet"_qs);
        // Two of team 1's three finalists, and team 4's first, who runs no final.
        for (const auto &[team, athlete] :
             {std::pair{u"Span 1"_qs, u"Atleet11"_qs}, std::pair{u"Span 1"_qs, u"Atleet12"_qs},
              std::pair{u"Span 4"_qs, u"Atleet41"_qs}}) {
            clickRow(teams, rowWith(teams, 0, team));
            const int at = rowWith(athletes, 0, athlete);
            ASSERT_GT(at, 0) << athlete.toStdString();
            clickRow(athletes, at);
            QTest::mouseClick(child<QPushButton>(form, u"cmdAddS2"_qs), Qt::LeftButton);
            settle();
        }
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
        EXPECT_EQ(athletesAt(m_100m, 5), (QStringList{u"1001"_qs, u"1002"_qs, u"4001"_qs}));
        EXPECT_EQ(athletesAt(m_100m, 0), final100);
        endModule();
    }
    {
        SCOPED_TRACE("batch draw");
        ASSERT_TRUE(drawEveryItemInOneBatch());
        using Levels = std::map<int, QString>;
        EXPECT_EQ(levels(u"AtlD37"_qs, m_100m), (Levels{{0, u"8|1|8|0"_qs}, {5, u"3|1|3|0"_qs}}));
        EXPECT_EQ(athletesAt(m_100m, 5), (QStringList{u"1001"_qs, u"1002"_qs, u"4001"_qs}));
        EXPECT_EQ(athletesAt(m_100m, 0), final100);
        endModule();
    }
    {
        SCOPED_TRACE("capture");
        auto *form = start<meeting::MeetingForm>(4);
        ASSERT_TRUE(form);
        capture(form, 2);
        EXPECT_EQ(
            rows(u"SELECT Uvlak || '|' || COUNT(*) || '|' || SUM(Pres > 0) FROM AtlD37 WHERE Tnom = %1 GROUP BY Uvlak "
                 u"ORDER BY Uvlak"_qs.arg(m_100m)),
            (QStringList{u"0|8|0"_qs, u"5|3|3"_qs}));
        endModule();
    }
}

} // namespace
