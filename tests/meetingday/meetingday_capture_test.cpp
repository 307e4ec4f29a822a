// Capture on the meeting program's real forms where the day goes off the straight road: a long-jump tie
// with the attempts on file, a tie for the last place of the next round, and a draw run in the entries
// program between the meeting program's load and its save. After each step the file is read with
// plain SQL.

#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/meetingform.h"
#include "meeting/ui/roundpages.h"

#include "common/db/database.h"
#include "tests/meetingday/launcherday.h"
#include "common/testing/fixtures.h"
#include "common/testing/gridkeys.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/messageanswers.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string_view>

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
                b.athlete(team, running, QString::fromUtf16(names[running - 1]), team == 1 ? u"Nel"_qs : u"Smit"_qs,
                          u"S"_qs, 14);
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
    void exec(const QString &sql, const QVariantList &values = {}) const
    {
        home.open(u"Kvd00.mdb"_qs)->exec(sql, values);
    }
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
                ASSERT_TRUE(test::typeIntoCell(grid, r, meeting::entryColumn::Performance, time->second))
                    << "row " << r;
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
              (QStringList{u"1001|12.0|1"_qs, u"1002|12.3|2"_qs, u"1003|12.8|3"_qs, u"2001|12.1|1"_qs,
                           u"2002|12.3|2"_qs, u"2003|12.9|3"_qs}));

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
    const QString drawn =
        u"SELECT Nommer || '|' || Been || '|' || Baan FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 4"_qs.arg(m_100m);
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
        EXPECT_TRUE(answers.texts[0].contains(u"moved these athletes to another heat or lane"_qs))
            << answers.texts[0].toStdString();
        for (const QString &athlete : moved)
            EXPECT_TRUE(answers.texts[0].contains(athlete)) << athlete.toStdString() << "\n"
                                                            << answers.texts[0].toStdString();
        EXPECT_EQ(rows(drawn), redrawn);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0"_qs).value(0), u"0");
        EXPECT_EQ(rows(u"SELECT Invoer FROM AtlD40 WHERE Nommer = 3"_qs).value(0), u"");
    }
    // Overwritten: the times stand on the athletes who ran them, in the heat and lane they ran in.
    test::MessageAnswers answers;
    EXPECT_EQ(clickAnswering("cmdStoor", answers, u"overwrite"_qs), QStringList{u"conflictQuestion"_qs});
    QStringList expected;
    for (const auto &[athlete, row] : loaded)
        expected << row + u'|'
                + (times.count(athlete) ? QString::number(times.at(athlete).toDouble(), 'f', 1) : u"0.0"_qs);
    EXPECT_EQ(
        rows(u"SELECT Nommer || '|' || Been || '|' || Baan || '|' || Pres FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 4 "
             "AND Nommer IN (%2) ORDER BY Nommer"_qs.arg(m_100m)
                 .arg(numbers.join(u','))),
        expected);
}

/// The meeting program started from the launcher, on a meeting made as the programs make it: the
/// generator's finals of the 100m (item 1) and the high jump (item 2), then the 100m semi-final added after
/// (item 3), drawn in three heats of eight. Keys go where the focus is, as an official types them.
class MeetingDayHeats : public test::LauncherDay {
protected:
    static constexpr int kHeats = 3, kLanes = 8;
    void SetUp() override
    {
        LauncherDay::SetUp();
        m_100m = definition(3);
        m_highJump = definition(43);
        ASSERT_GT(m_100m, 0);
        ASSERT_GT(m_highJump, 0);
        {
            auto meeting = home.open(u"Kvd00.mdb"_qs);
            meeting->exec(u"DELETE FROM AtlD15"_qs);
            for (double p : {10.0, 8.0, 6.0, 5.0, 4.0, 3.0, 2.0, 1.0})
                meeting->exec(u"INSERT INTO AtlD15 (Punt) VALUES (?)"_qs, {p});
            test::MeetingBuilder b(*meeting);
            b.settings(u"MinGrens"_qs, 6).settings(u"MaxGrens"_qs, 25).settings(u"Aantplk"_qs, 8);
            b.settings(u"Opm"_qs, u"Interskole"_qs).settings(u"Datum"_qs, u"05/03/2024"_qs);
            b.team(1, u"Noord"_qs, u"NRD"_qs).team(2, u"Suid"_qs, u"SDL"_qs).team(3, u"Oos"_qs, u"OOS"_qs);
            const char16_t *names[] = {u"Adam", u"Bennie", u"Charl", u"Daan", u"Eben", u"Frik", u"Gert", u"Johan"};
            const char16_t *surnames[] = {u"Nel", u"Smit", u"Venter"};
            for (int team = 1; team <= 3; ++team)
                for (int running = 1; running <= 8; ++running)
                    b.athlete(team, running, QString::fromUtf16(names[running - 1]),
                              QString::fromUtf16(surnames[team - 1]), u"S"_qs, 14);
            b.item(1, m_100m).item(2, m_highJump).item(3, m_100m, kSemiFinal);
            b.commit();
            meeting->exec(u"UPDATE AtlD95 SET B100 = 8"_qs);
        }
        drawSemiFinal();
        openLauncher(Language::Afrikaans);
    }

    /// The draw of the semi-final: athlete i (in order of number) runs in heat i % 3 + 1, lane 8 - i / 3,
    /// so the lanes of a heat run against the order of the numbers.
    void drawSemiFinal() const
    {
        exec(u"DELETE FROM AtlD37 WHERE Uvlak = %1"_qs.arg(kSemiFinal));
        for (int i = 0; i < kHeats * kLanes; ++i)
            enter(athlete(i), m_100m, kSemiFinal, i % kHeats + 1, kLanes - i / kHeats);
    }
    static long long athlete(int i) { return (i / 8 + 1) * 1000 + i % 8 + 1; }
    /// A time of its own for every athlete, so a time on the wrong one shows.
    static QString timeOf(long long athlete)
    {
        return QString::number(12.0 + 0.05 * double((athlete / 1000 - 1) * 8 + athlete % 1000 - 1), 'f', 2);
    }

    void exec(const QString &sql, const QVariantList &values = {}) const
    {
        home.open(u"Kvd00.mdb"_qs)->exec(sql, values);
    }
    void enter(long long athlete, int event, int level, int heat, int lane) const
    {
        exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
             "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, '', 0, 0, '0', 0)"_qs,
             {athlete, event, level, heat, lane});
    }
    /// The semi-final on file: Nommer|Been|Baan|Pres by number.
    QStringList semiFinal() const
    {
        return rows(u"SELECT Nommer || '|' || Been || '|' || Baan || '|' || printf('%.2f', Pres) FROM AtlD37 "
                    u"WHERE Tnom = %1 AND Uvlak = %2 ORDER BY Nommer"_qs.arg(m_100m)
                        .arg(kSemiFinal));
    }
    QStringList lanesHeldTwice() const
    {
        return rows(u"SELECT Been || '|' || Baan FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 GROUP BY Been, Baan "
                    u"HAVING COUNT(*) > 1"_qs.arg(m_100m)
                        .arg(kSemiFinal));
    }

    QWidget *focus() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w : module.get();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const
    {
        QTest::keyClick(focus(), k, m);
        settle();
    }
    void type(const QString &text) const { test::typeAtFocus(module.get(), text); }
    /// Alt+key: the button of that mnemonic clicks once its press has been shown.
    void alt(Qt::Key k) const
    {
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : module->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->shortcut() == QKeySequence(Qt::ALT | k))
                pressed = b;
        ASSERT_NE(pressed, nullptr) << "no button on Alt+" << QKeySequence(k).toString().toStdString();
        key(k, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([pressed] { return !pressed->isDown(); }));
        settle();
    }
    /// Alt+1.. the heat, Alt+M its athletes read in, and `count` of their times typed down the grid with
    /// Enter, as the card gives them (by the athlete each row names); the athletes typed for, in order.
    QList<long long> readHeatAndType(ui::Grid *grid, int heat, int count)
    {
        alt(Qt::Key(Qt::Key_0 + heat));
        alt(Qt::Key_M);
        QList<long long> typed;
        for (int n = 0; n < count; ++n) {
            const int row = grid->currentDataRow();
            EXPECT_TRUE(row >= 1 && !grid->isRowHiddenAt(row))
                << "time " << n + 1 << " of heat " << heat << " goes to a row out of sight";
            const long long athlete = grid->textMatrix(row, meeting::entryColumn::Number).toLongLong();
            type(timeOf(athlete));
            key(Qt::Key_Return);
            typed << athlete;
        }
        return typed;
    }
    meeting::MeetingForm *startMeeting()
    {
        auto *form = start<meeting::MeetingForm>(4);
        if (form) {
            form->resize(1366, 768);
            settle();
        }
        return form;
    }
    QStringList rows(const QString &sql) const { return test::queryRows(home.file(u"Kvd00.mdb"_qs), sql); }

    static constexpr int kSemiFinal = 2;
    int m_100m = 0, m_highJump = 0;
};

TEST_F(MeetingDayHeats, ThreeHeatsTypedOneAfterTheOtherByKeysPutEveryTimeOnItsAthlete)
{
    auto *form = startMeeting();
    ASSERT_TRUE(form);
    ui::Grid *grid = openForCapture(form, 3);
    ASSERT_TRUE(grid);
    grid->setFocus();
    test::MessageAnswers said;
    std::map<long long, QString> stored; // every athlete's time once his heat is saved
    for (int heat = 1; heat <= kHeats; ++heat) {
        SCOPED_TRACE(heat);
        const QList<long long> typed = readHeatAndType(grid, heat, kLanes);
        ASSERT_FALSE(HasFatalFailure());
        alt(Qt::Key_P);
        alt(Qt::Key_S);
        for (long long a : typed)
            stored[a] = timeOf(a);
        EXPECT_EQ(form->statusText(), u"8 uitslae van item 3 gestoor"_qs);
        QStringList expected;
        for (int i = 0; i < kHeats * kLanes; ++i) {
            const long long a = athlete(i);
            expected << u"%1|%2|%3|%4"_qs.arg(a)
                            .arg(i % kHeats + 1)
                            .arg(kLanes - i / kHeats)
                            .arg(stored.count(a) ? stored[a] : u"0.00"_qs);
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(semiFinal(), expected);
        EXPECT_EQ(
            rows(u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 AND Been = %3 AND Plek BETWEEN 1 AND 8"_qs
                     .arg(m_100m)
                     .arg(kSemiFinal)
                     .arg(heat)),
            QStringList{u"8"_qs})
            << "the heat is placed 1 to 8";
    }
    EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(u" / "_qs).toStdString();
    // Another item loaded clears the line.
    QTest::mouseClick(child<QPushButton>(form, u"cmdVorige"_qs), Qt::LeftButton);
    settle();
    ASSERT_EQ(form->session().items[size_t(form->session().currentItemRow - 1)].number.trimmed(), u"2"_qs);
    EXPECT_EQ(form->statusText(), u""_qs);
}

TEST_F(MeetingDayHeats, EveryAnswerToARedrawBySecondProgramLeavesOneAthleteInEveryLane)
{
    const struct {
        const char *press;
        bool storesTyped, restores;
    } answers[] = {{"overwrite", true, true}, {"keepTheirs", false, false}, {"cancel", false, false}};
    for (const auto &c : answers) {
        SCOPED_TRACE(c.press);
        drawSemiFinal();
        exec(u"UPDATE AtlD40 SET Invoer = ''"_qs);
        auto *form = startMeeting();
        ASSERT_TRUE(form);
        ui::Grid *grid = openForCapture(form, 3);
        ASSERT_TRUE(grid);
        grid->setFocus();
        const QList<long long> typed = readHeatAndType(grid, 1, 4); // lanes 1 to 4 of heat 1
        ASSERT_FALSE(HasFatalFailure());

        // Meanwhile another program swaps heat 1 lanes 1-3 with heat 3 lanes 6-8, in one write.
        std::map<long long, std::pair<int, int>> loaded, redrawn;
        for (int i = 0; i < kHeats * kLanes; ++i)
            loaded[athlete(i)] = redrawn[athlete(i)] = {i % kHeats + 1, kLanes - i / kHeats};
        const auto at = [&](int heat, int lane) {
            for (const auto &[a, place] : loaded)
                if (place == std::pair{heat, lane})
                    return a;
            return 0LL;
        };
        QList<long long> moved;
        for (int lane = 1; lane <= 3; ++lane) {
            const long long ours = at(1, lane), theirs = at(3, lane + 5);
            std::swap(redrawn[ours], redrawn[theirs]);
            moved << ours;
        }
        ASSERT_EQ(typed.mid(0, 3), moved) << "heat 1 is typed from lane 1";
        {
            auto second = home.open(u"Kvd00.mdb"_qs);
            db::Transaction tx(*second);
            for (const auto &[a, place] : redrawn)
                if (place != loaded[a])
                    second->exec(u"UPDATE AtlD37 SET Been = ?, Baan = ? WHERE Nommer = ? AND Uvlak = ?"_qs,
                                 {place.first, place.second, a, kSemiFinal});
            tx.commit();
        }

        test::MessageAnswers answers;
        QStringList boxes;
        answers.seen = [&](QMessageBox *box) { boxes << box->objectName(); };
        answers.press = QString::fromLatin1(c.press);
        alt(Qt::Key_S);
        answers.seen = {};
        ASSERT_GE(boxes.size(), 1);
        EXPECT_EQ(boxes[0], u"conflictQuestion"_qs);
        for (long long a : moved)
            EXPECT_TRUE(answers.texts.value(0).contains(QString::number(a))) << answers.texts.value(0).toStdString();

        const std::map<long long, std::pair<int, int>> &places = c.restores ? loaded : redrawn;
        QStringList expected;
        for (const auto &[a, place] : places) {
            // A typed time lands only on the athlete it was typed for, where he ran.
            const bool stores = typed.contains(a)
                && (c.storesTyped || (std::string_view(c.press) == "keepTheirs" && !moved.contains(a)));
            expected
                << u"%1|%2|%3|%4"_qs.arg(a).arg(place.first).arg(place.second).arg(stores ? timeOf(a) : u"0.00"_qs);
        }
        EXPECT_EQ(semiFinal(), expected);
        EXPECT_EQ(lanesHeldTwice(), QStringList{});
        if (std::string_view(c.press) == "keepTheirs") {
            // The rows left unsaved are named.
            ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(u" / "_qs).toStdString();
            for (long long a : moved)
                EXPECT_TRUE(answers.texts[1].contains(QString::number(a))) << answers.texts[1].toStdString();
            EXPECT_FALSE(answers.texts[1].contains(QString::number(typed[3]))) << answers.texts[1].toStdString();
        }
        EXPECT_EQ(rows(u"SELECT Invoer FROM AtlD40 WHERE Nommer = 3"_qs),
                  QStringList{std::string_view(c.press) == "cancel" ? u""_qs : u"X"_qs});
        endModule();
    }
}

TEST_F(MeetingDayHeats, PlacesTypedForAHighJumpTieTakeThePointsOfThosePlaces)
{
    // 1.85 / 1.80 / 1.80 / 1.75 / 1.70: Gert and Johan of team 1 tie on 1.80; nothing on file decides.
    const std::map<long long, QString> heights{
        {1001, u"1.85"_qs}, {1007, u"1.80"_qs}, {1008, u"1.80"_qs}, {2001, u"1.75"_qs}, {3001, u"1.70"_qs}};
    int order = 0;
    for (const auto &[a, height] : heights)
        enter(a, m_highJump, 0, 1, ++order);
    auto *form = startMeeting();
    ASSERT_TRUE(form);
    ui::Grid *grid = openForCapture(form, 2);
    ASSERT_TRUE(grid);
    grid->setFocus();
    alt(Qt::Key_M);
    for (int n = 0; n < int(heights.size()); ++n) {
        type(heights.at(grid->textMatrix(grid->currentDataRow(), meeting::entryColumn::Number).toLongLong()));
        key(Qt::Key_Return);
    }
    {
        test::MessageAnswers answers;
        alt(Qt::Key_P);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"Plekke 2, 3"_qs)) << answers.texts[0].toStdString();
    }
    // The box closed, the window is active again with the grid's focus, as on a desktop.
    module->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(module.get()));
    grid->setFocus();
    // The official types Johan's place 2 and Gert's 3, moving to their rows with the arrows.
    const auto typePlace = [&](long long athlete, const QString &place) {
        const int row = test::rowWith(grid, meeting::entryColumn::Number, QString::number(athlete));
        ASSERT_GT(row, 0);
        for (int n = 0; n < 10 && grid->currentDataRow() != row; ++n)
            key(grid->currentDataRow() < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(grid->currentDataRow(), row) << "the arrows do not reach the row";
        ASSERT_EQ(grid->currentColumn(), meeting::entryColumn::Place);
        type(place);
        key(Qt::Key_Return);
    };
    typePlace(1008, u"2"_qs);
    typePlace(1007, u"3"_qs);
    alt(Qt::Key_S);
    EXPECT_EQ(form->statusText(), u"5 uitslae van item 2 gestoor"_qs);

    const QStringList points = rows(u"SELECT Punt FROM AtlD15 ORDER BY rowid"_qs);
    const std::map<long long, int> places{{1001, 1}, {1008, 2}, {1007, 3}, {2001, 4}, {3001, 5}};
    QStringList expected;
    for (const auto &[a, place] : places)
        expected << u"%1|%2|%3"_qs.arg(a).arg(place).arg(points.value(place - 1).toDouble(), 0, 'f', 1);
    EXPECT_EQ(
        rows(
            u"SELECT Nommer || '|' || CAST(Plek AS INTEGER) || '|' || printf('%.1f', Pnt) FROM AtlD37 WHERE Tnom = %1 ORDER BY Nommer"_qs
                .arg(m_highJump)),
        expected);
}

} // namespace
