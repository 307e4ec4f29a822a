// Capture on the meeting program's real forms where the day goes off the straight road: a long-jump tie
// with the attempts on file, a tie for the last place of the next round, and a draw run in the entries
// program between the meeting program's load and its save. After each step the file is read with
// plain SQL.

#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/meetingform.h"
#include "meeting/ui/roundpages.h"

#include "launcherday.h"
#include "testing/fixtures.h"
#include "testing/gridkeys.h"
#include "testing/meetingbuilder.h"
#include "testing/messageanswers.h"
#include "testing/namedchild.h"
#include "testing/widgetapp.h"
#include "ui/grid.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace dovrin;

namespace {

using test::child;
using test::openForCapture;
using test::settle;

/// A meeting of two teams of six boys of 14, made as the programs make it: the generator's finals of
/// the 100m (item 1) and the long jump (item 2), then the 100m heats added after (item 3).
class MeetingDayCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::app();
        m_100m = definition(3);
        m_longJump = definition(42);
        ASSERT_GT(m_100m, 0);
        ASSERT_GT(m_longJump, 0);
        auto meeting = home.open(u"Kvd00.mdb"_qs);
        meeting->exec(u"DELETE FROM AtlD15"_qs);
        for (double p : {5.0, 3.0, 1.0})
            meeting->exec(u"INSERT INTO AtlD15 (Punt) VALUES (?)"_qs, {p});
        test::MeetingBuilder b(*meeting);
        b.settings(u"MinGrens"_qs, 6).settings(u"MaxGrens"_qs, 25).settings(u"Aantplk"_qs, 3);
        b.settings(u"Opm"_qs, u"Interskole"_qs).settings(u"Datum"_qs, u"05/03/2024"_qs);
        b.team(1, u"Noord"_qs, u"NRD"_qs).team(2, u"Suid"_qs, u"SDL"_qs);
        const char16_t *names[] = {u"Adam", u"Bennie", u"Charl", u"Daan", u"Eben", u"Frik"};
        for (int team = 1; team <= 2; ++team)
            for (int running = 1; running <= 6; ++running)
                b.athlete(team, running, QString::fromUtf16(names[running - 1]), team == 1 ? u"Nel"_qs : u"Smit"_qs, u"S"_qs, 14);
        b.item(1, m_100m).item(2, m_longJump).item(3, m_100m, 4);
        b.commit();
        meeting->exec(u"UPDATE AtlD95 SET B100 = 6, Veld = 8"_qs);
    }
    void TearDown() override
    {
        entries.reset();
        form.reset();
    }

    int definition(int besk) const
    {
        return test::queryRows(home.file(u"Kvd11.mdb"_qs),
                               u"SELECT Nommer FROM AtlD10 WHERE Besk = '%1' AND SM = 'S' AND Oud = 14"_qs.arg(besk))
            .value(0)
            .toInt();
    }
    QStringList rows(const QString &sql) const { return test::queryRows(home.file(u"Kvd00.mdb"_qs), sql); }
    void exec(const QString &sql, const QVariantList &values = {}) const { home.open(u"Kvd00.mdb"_qs)->exec(sql, values); }
    /// An entry row as the entries program writes it, drawn into a heat and lane (0 for not drawn).
    void enter(long long athlete, int event, int level, int heat, int lane) const
    {
        exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
             "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, '', 0, 0, '0', 0)"_qs,
             {athlete, event, level, heat, lane});
    }

    meeting::MeetingForm *openMeeting()
    {
        form = std::make_unique<meeting::MeetingForm>(ui::ModuleStart{home.path(), Language::English, u"Noord"_qs});
        form->resize(1366, 768);
        form->show();
        settle();
        return form.get();
    }
    /// The entries program started, and its batch draw of every item, with random numbers from `seed`.
    void batchDraw(unsigned seed)
    {
        entries = std::make_unique<entries::EntriesForm>(ui::ModuleStart{home.path(), Language::English, u"Noord"_qs});
        entries->show();
        child<QTabWidget>(entries.get(), u"tabVoor"_qs)->setCurrentWidget(entries->drawTab());
        settle();
        entries->drawTab()->setRandomSource([state = seed]() mutable {
            state = state * 1103515245u + 12345u;
            return double((state >> 8) % 10000) / 10000.0;
        });
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(entries->drawTab(), u"cmdMerk"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(entries->drawTab(), u"cmdAloot"_qs), Qt::LeftButton);
        settle();
    }
    /// Reads the athletes of the heat shown into the entry grid and types the times of those in `times`.
    void readAllAndType(ui::Grid *grid, const std::map<long long, QString> &times)
    {
        QTest::mouseClick(child<QPushButton>(form.get(), u"cmdLeesAlmal"_qs), Qt::LeftButton);
        settle();
        for (int r = 1; r < grid->rows(); ++r) {
            const auto time = times.find(grid->textMatrix(r, meeting::entryColumn::Number).trimmed().toLongLong());
            if (time != times.end()) {
                ASSERT_TRUE(test::typeIntoCell(grid, r, meeting::entryColumn::Performance, time->second)) << "row " << r;
            }
        }
    }
    void click(const char *button) const
    {
        QTest::mouseClick(child<QPushButton>(form.get(), QString::fromLatin1(button)), Qt::LeftButton);
        settle();
    }
    /// Clicks `button` with `answers` pressing the button named `press` in the box it shows; the names of
    /// the boxes shown.
    QStringList clickAnswering(const char *button, test::MessageAnswers &answers, const QString &press) const
    {
        QStringList boxes;
        answers.seen = [&](QMessageBox *box) { boxes << box->objectName(); };
        answers.press = press;
        click(button);
        answers.seen = {};
        answers.press.clear();
        return boxes;
    }
    /// Types into a box of the draw page as the official does (its textEdited follows).
    void retype(const char *box, const QString &text) const
    {
        auto *edit = child<QLineEdit>(form.get(), QString::fromLatin1(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    test::TempProgramFolder home;
    std::unique_ptr<meeting::MeetingForm> form;
    std::unique_ptr<entries::EntriesForm> entries;
    int m_100m = 0, m_longJump = 0;
};

TEST_F(MeetingDayCapture, ALongJumpTieGoesByTheNextBestAttemptsAndOneNothingDecidesIsNamed)
{
    int order = 0;
    for (long long a : {1001, 1002, 2001})
        enter(a, m_longJump, 0, 1, ++order);
    const auto attempts = [&](long long athlete, QStringList marks) {
        for (int n = 1; n <= marks.size(); ++n)
            exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, ?, ?, 0, '')"_qs,
                 {m_longJump, athlete, n, marks[n - 1]});
    };
    attempts(1001, {u"5.70"_qs, u"5.90"_qs, u"5.60"_qs});
    attempts(1002, {u"5.90"_qs, u"5.80"_qs, u"X"_qs});
    attempts(2001, {u"5.10"_qs, u"X"_qs, u"-"_qs});

    openMeeting();
    ui::Grid *grid = openForCapture(form.get(), 2);
    ASSERT_TRUE(grid);
    readAllAndType(grid, {{1001, u"5.90"_qs}, {1002, u"5.90"_qs}, {2001, u"5.10"_qs}});
    {
        test::MessageAnswers answers;
        click("cmdPlaas");
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    }
    click("cmdStoor");
    const QString placed = u"SELECT Nommer || '|' || Plek FROM AtlD37 WHERE Tnom = %1 ORDER BY Plek"_qs.arg(m_longJump);
    EXPECT_EQ(rows(placed), (QStringList{u"1002|1"_qs, u"1001|2"_qs, u"2001|3"_qs}));

    // Without 1001's attempts nothing on file decides: the form names the places, the official types them.
    exec(u"DELETE FROM AtlD31 WHERE Nommer = 1001"_qs);
    test::MessageAnswers answers;
    click("cmdPlaas");
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(u"Places 1, 2"_qs)) << answers.texts[0].toStdString();
    EXPECT_TRUE(answers.texts[0].contains(u"Adam, Nel"_qs) && answers.texts[0].contains(u"Bennie, Nel"_qs))
        << answers.texts[0].toStdString();
    const int second = test::rowWith(grid, meeting::entryColumn::Place, u"2"_qs);
    const int first = test::rowWith(grid, meeting::entryColumn::Place, u"1"_qs);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const QString firstAthlete = grid->textMatrix(first, meeting::entryColumn::Number).trimmed();
    const QString secondAthlete = grid->textMatrix(second, meeting::entryColumn::Number).trimmed();
    ASSERT_TRUE(test::typeIntoCell(grid, first, meeting::entryColumn::Place, u"2"_qs));
    ASSERT_TRUE(test::typeIntoCell(grid, second, meeting::entryColumn::Place, u"1"_qs));
    click("cmdStoor");
    EXPECT_EQ(rows(placed), (QStringList{secondAthlete + u"|1"_qs, firstAthlete + u"|2"_qs, u"2001|3"_qs}));
}

TEST_F(MeetingDayCapture, ATieForTheLastPlaceInTheFinalIsTheOfficialsChoice)
{
    // Two heats of three; 12.30 second in both heats, and one next-best place in a final of three lanes.
    int lane = 1;
    for (long long a : {1001, 1002, 1003, 2001, 2002, 2003})
        enter(a, m_100m, 4, a < 2000 ? 1 : 2, lane++ % 3 + 1);
    openMeeting();
    ui::Grid *grid = openForCapture(form.get(), 3);
    ASSERT_TRUE(grid);
    const std::map<long long, QString> times{{1001, u"12.00"_qs}, {1002, u"12.30"_qs}, {1003, u"12.80"_qs},
                                             {2001, u"12.10"_qs}, {2002, u"12.30"_qs}, {2003, u"12.90"_qs}};
    for (int heat = 1; heat <= 2; ++heat) {
        child<QRadioButton>(form.get(), u"optGrp%1"_qs.arg(heat))->setChecked(true);
        settle();
        readAllAndType(grid, times);
        click("cmdPlaas");
        click("cmdStoor");
    }
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Pres || '|' || Plek FROM AtlD37 WHERE Uvlak = 4 ORDER BY Been, Plek"_qs),
              (QStringList{u"1001|12.0|1"_qs, u"1002|12.3|2"_qs, u"1003|12.8|3"_qs, u"2001|12.1|1"_qs, u"2002|12.3|2"_qs,
                           u"2003|12.9|3"_qs}));

    child<QTabWidget>(form.get(), u"TabHoof"_qs)->setCurrentIndex(2);
    settle();
    retype("txtLopies0", u"3"_qs); // typed before the round is read: kept
    click("cmdLLees");
    EXPECT_EQ(child<QLineEdit>(form.get(), u"txtLopies0"_qs)->text(), u"3");
    EXPECT_EQ(child<QLineEdit>(form.get(), u"txtLopies1"_qs)->text(), u"1");
    retype("txtLopies2", u"1"_qs);
    retype("txtLopies3", u"1"_qs);
    test::MessageAnswers answers;
    ASSERT_EQ(clickAnswering("cmdLPlaas", answers, u"tied2002"_qs), QStringList{u"tieQuestion"_qs});
    EXPECT_TRUE(answers.texts[0].contains(u"Bennie, Nel"_qs) && answers.texts[0].contains(u"Bennie, Smit"_qs))
        << answers.texts[0].toStdString();
    click("cmdLStoor");
    EXPECT_EQ(rows(u"SELECT Nommer FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 ORDER BY Nommer"_qs.arg(m_100m)),
              (QStringList{u"1001"_qs, u"2001"_qs, u"2002"_qs}));
}

TEST_F(MeetingDayCapture, ASaveAfterTheEntriesProgramDrewTheHeatsAgainAsksFirst)
{
    for (int team = 1; team <= 2; ++team)
        for (int running = 1; running <= 6; ++running)
            enter(team * 1000 + running, m_100m, 4, 0, 0);
    batchDraw(7);
    const QString drawn = u"SELECT Nommer || '|' || Been || '|' || Baan FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 4"_qs.arg(m_100m);
    const QStringList first = rows(drawn);
    ASSERT_EQ(first.size(), 12);
    ASSERT_EQ(first.filter(QRegularExpression(u"^\\d+\\|1\\|"_qs)).size(), 6) << first.join(u", "_qs).toStdString();

    // Heat 1 loaded and read in; three times typed of six.
    openMeeting();
    ui::Grid *grid = openForCapture(form.get(), 3);
    ASSERT_TRUE(grid);
    std::map<long long, QString> loaded; // heat 1 as the load showed it
    for (const QString &row : first)
        if (row.section(u'|', 1, 1) == u"1")
            loaded[row.section(u'|', 0, 0).toLongLong()] = row;
    std::map<long long, QString> times;
    QStringList numbers;
    for (const auto &[athlete, row] : loaded) {
        const int typed = int(times.size());
        if (typed < 3)
            times[athlete] = QString::number(12.1 + 0.1 * typed, 'f', 2);
        numbers << QString::number(athlete);
    }
    readAllAndType(grid, times);
    ASSERT_EQ(grid->rows() - 1, 6);

    // Meanwhile the entries program draws the heats again.
    batchDraw(1234);
    QStringList moved;
    for (const QString &row : rows(drawn))
        if (const auto at = loaded.find(row.section(u'|', 0, 0).toLongLong()); at != loaded.end() && at->second != row)
            moved << row.section(u'|', 0, 0);
    ASSERT_FALSE(moved.isEmpty()) << "the second draw put heat 1 as the first did";
    const QStringList redrawn = rows(drawn);

    // The save asks, naming each athlete moved; No by default: nothing is written.
    {
        test::MessageAnswers answers;
        ASSERT_EQ(clickAnswering("cmdStoor", answers, u"cancel"_qs), QStringList{u"conflictQuestion"_qs});
        EXPECT_TRUE(answers.texts[0].contains(u"moved these athletes to another heat or lane"_qs)) << answers.texts[0].toStdString();
        for (const QString &athlete : moved)
            EXPECT_TRUE(answers.texts[0].contains(athlete)) << athlete.toStdString() << "\n" << answers.texts[0].toStdString();
        EXPECT_EQ(rows(drawn), redrawn);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0"_qs).value(0), u"0");
        EXPECT_EQ(rows(u"SELECT Invoer FROM AtlD40 WHERE Nommer = 3"_qs).value(0), u"");
    }
    // Overwritten: the times stand on the athletes who ran them, in the heat and lane they ran in.
    test::MessageAnswers answers;
    EXPECT_EQ(clickAnswering("cmdStoor", answers, u"overwrite"_qs), QStringList{u"conflictQuestion"_qs});
    QStringList expected;
    for (const auto &[athlete, row] : loaded)
        expected << row + u'|' + (times.count(athlete) ? QString::number(times.at(athlete).toDouble(), 'f', 1) : u"0.0"_qs);
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Been || '|' || Baan || '|' || Pres FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 4 "
                   "AND Nommer IN (%2) ORDER BY Nommer"_qs.arg(m_100m).arg(numbers.join(u','))),
              expected);
}

} // namespace
