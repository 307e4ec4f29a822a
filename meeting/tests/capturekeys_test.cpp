// The capture page driven by the keys an official uses: times typed down the grid, "Plaas" and
// "Stoor" by their letters, a tie's place and points typed by hand, a save after another program
// redrew the item.
#include "meeting/tests/formfixture.h"

#include "meeting/ui/attemptspanel.h"
#include "meeting/ui/controls.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/messageanswers.h"
#include "common/testing/unwritablefolder.h"
#include "common/ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace dovrin::meeting::testing {
namespace {

class CaptureKeysTest : public FormFixture {
protected:
    void SetUp() override
    {
        m_form = form(Language::Afrikaans, {1300, 700});
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QApplication::processEvents();
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(1);
        QApplication::processEvents();
        m_entries = find<ui::Grid>(m_form.get(), "flxInvoer");
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr) << "no focus for key " << k;
        QTest::keyClick(at, Qt::Key(k), m);
        QApplication::processEvents();
    }
    void keys(const QString &text)
    {
        for (const QChar c : text)
            key(c.toLatin1());
    }
    /// Alt+letter: the button of that mnemonic clicks once its press has been shown.
    void alt(int k)
    {
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->shortcut() == QKeySequence(Qt::ALT | Qt::Key(k)))
                pressed = b;
        ASSERT_NE(pressed, nullptr) << "no button on Alt+" << QKeySequence(k).toString().toStdString();
        key(k, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([pressed] { return !pressed->isDown(); }));
        QApplication::processEvents();
    }
    /// The grid row of an athlete, 0 when it is not there.
    int rowOf(long long nommer) const
    {
        for (int r = 1; r < m_entries->rows(); ++r)
            if (m_entries->textMatrix(r, entryColumn::Number).toLongLong() == nommer)
                return r;
        return 0;
    }
    /// Types into a cell as the official does: the cell made current, the text typed, Enter.
    void typeAt(long long nommer, int col, const QString &text)
    {
        m_entries->setFocus();
        m_entries->setCurrentDataRow(rowOf(nommer), col);
        keys(text);
        key(Qt::Key_Return);
    }
    /// The times typed down the grid from its first row, Enter after each, as the grid shows them.
    void typeTimesDown(const std::map<long long, QString> &times)
    {
        m_entries->setFocus();
        int first = 1;
        while (first < m_entries->rows() && m_entries->isRowHiddenAt(first))
            ++first;
        m_entries->setCurrentDataRow(first, entryColumn::Performance);
        for (size_t i = 0; i < times.size(); ++i) {
            const long long nommer =
                m_entries->textMatrix(m_entries->currentDataRow(), entryColumn::Number).toLongLong();
            ASSERT_TRUE(times.count(nommer)) << "row " << m_entries->currentDataRow();
            keys(times.at(nommer));
            key(Qt::Key_Return);
        }
    }

    /// The window manager gives the form back its activation once a question closed.
    void backFromTheQuestion()
    {
        QApplication::setActiveWindow(m_form.get());
        QApplication::processEvents();
        if (!QApplication::focusWidget())
            m_entries->setFocus();
    }

    std::unique_ptr<MeetingForm> m_form;
    ui::Grid *m_entries = nullptr;
};

// "Plaas" on an item with nobody in the results says so, in the form's language; once athletes are
// read it counts those it placed, one as well as several.
TEST_F(CaptureKeysTest, PlaasSaysWhomItPlacedOrWhyNobody)
{
    m_entries->setFocus();
    alt(Qt::Key_P);
    EXPECT_EQ(m_form->statusText(), u"Plaas: daar is geen atlete in die uitslae nie; niks is geplaas nie");
    m_form->switchLanguage();
    EXPECT_EQ(m_form->statusText(), u"Place: there are no athletes in the results; nothing was placed");
    m_form->switchLanguage();

    enter(1001, m_100m, 1, 1);
    enter(2001, m_100m, 1, 2);
    alt(Qt::Key_U); // "Herbou" reads the two entered since
    EXPECT_EQ(m_form->statusText(), u"Herbou: item 1 weer van lêer gelees: 0 in die uitslae, 2 beskikbaar");
    alt(Qt::Key_M);
    alt(Qt::Key_P); // read, without a time
    EXPECT_EQ(m_form->statusText(), u"Plaas: geen atleet in die uitslae het 'n prestasie nie; niemand is geplaas nie");
    typeAt(1001, entryColumn::Performance, u"12.1"_qs);
    alt(Qt::Key_P); // one of the two has a time
    EXPECT_EQ(m_form->statusText(), u"1 atlete geplaas (nog nie gestoor nie)");
    typeAt(2001, entryColumn::Performance, u"11.9"_qs);
    alt(Qt::Key_P);
    EXPECT_EQ(m_form->statusText(), u"2 atlete geplaas (nog nie gestoor nie)");
}

// A click on an available athlete moves that one, not a neighbour, to the results; the clock's button
// hides the clock and shows it again.
TEST_F(CaptureKeysTest, AClickOnAnAvailableAthleteMovesHimAndTheClockButtonTogglesTheClock)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    enter(1002, m_100m, 1, 6);
    m_entries->setFocus();
    alt(Qt::Key_U);
    auto *available = find<ui::Grid>(m_form.get(), "flxBesk");
    ASSERT_EQ(available->rows(), 4);
    const QString second = available->textMatrix(2, availableColumn::Athlete);
    const QRect cell = available->visualRect(available->model()->index(1, availableColumn::Athlete));
    QTest::mouseClick(available->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(available->rows(), 3);
    ASSERT_EQ(m_entries->rows(), 2);
    EXPECT_EQ(m_entries->textMatrix(1, entryColumn::Athlete), second);
    for (int r = 1; r < available->rows(); ++r)
        EXPECT_NE(available->textMatrix(r, availableColumn::Athlete), second);

    auto *clock = find<QWidget>(m_form.get(), "fraClock");
    const bool shown = clock->isVisible();
    find<QPushButton>(m_form.get(), "cmdKlok")->click();
    EXPECT_EQ(clock->isVisible(), !shown);
    find<QPushButton>(m_form.get(), "cmdKlok")->click();
    EXPECT_EQ(clock->isVisible(), shown);
}

// A jumper's wind and a heat typed in the results are each stored with their own athlete.
TEST_F(CaptureKeysTest, AWindAndAHeatTypedInTheResultsAreStoredWithTheirAthlete)
{
    enter(1001, m_longJump, 1, 1);
    enter(2001, m_longJump, 1, 2);
    ASSERT_TRUE(m_form->goToItem(2));
    m_entries->setFocus();
    alt(Qt::Key_M);
    typeAt(1001, entryColumn::Performance, u"6.10"_qs);
    typeAt(2001, entryColumn::Performance, u"5.90"_qs);
    typeAt(1001, entryColumn::Wind, u"1.8"_qs);
    typeAt(2001, entryColumn::Wind, u"-0.6"_qs);
    typeAt(2001, entryColumn::Heat, u"2"_qs);
    EXPECT_EQ(m_entries->textMatrix(rowOf(1001), entryColumn::Wind).trimmed(), u"1.8");
    EXPECT_EQ(m_entries->textMatrix(rowOf(2001), entryColumn::Heat).trimmed(), u"2");
    alt(Qt::Key_P);
    alt(Qt::Key_S);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Wind"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|1.8|6.1"_qs, u"2001|2|-0.6|5.9"_qs}));
}

// "Herbou" over typed results asks first: Kanselleer keeps what was typed and says so, Moenie stoor nie
// reads the file again without them, Stoor writes them and reads them back.
TEST_F(CaptureKeysTest, HerbouOverTypedResultsDoesWhatTheAnswerSays)
{
    enter(1001, m_100m, 1, 1);
    enter(2001, m_100m, 1, 2);
    m_entries->setFocus();
    alt(Qt::Key_U);
    const struct {
        QMessageBox::StandardButton answer;
        const char16_t *status;
        const char *shown; // the time of 1001 in the grid afterwards
        QStringList stored;
    } cases[] = {
        {QMessageBox::Cancel,
         u"Herbou: die item is nie weer gelees nie; wat getik is, bly staan",
         "12.10",
         {u"1001|0.0"_qs, u"2001|0.0"_qs}},
        {QMessageBox::Discard,
         u"Herbou: item 1 weer van lêer gelees: 0 in die uitslae, 2 beskikbaar",
         "",
         {u"1001|0.0"_qs, u"2001|0.0"_qs}},
        {QMessageBox::Save,
         u"Herbou: item 1 weer van lêer gelees: 2 in die uitslae, 0 beskikbaar",
         "12.10",
         {u"1001|12.1"_qs, u"2001|11.9"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        if (rowOf(1001) == 0) {
            m_entries->setFocus();
            alt(Qt::Key_M);
        }
        typeAt(1001, entryColumn::Performance, u"12.1"_qs);
        typeAt(2001, entryColumn::Performance, u"11.9"_qs);
        {
            test::MessageAnswers answers({c.answer});
            alt(Qt::Key_U);
            EXPECT_EQ(answers.texts.size(), 1);
        }
        backFromTheQuestion();
        EXPECT_EQ(m_form->statusText(), QString::fromUtf16(c.status));
        const int row = rowOf(1001);
        EXPECT_EQ(row ? m_entries->textMatrix(row, entryColumn::Performance).trimmed() : QString(),
                  QString::fromLatin1(c.shown));
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), c.stored);
    }
}

// A time picked in the timing file goes to the athlete clicked: the one the cursor is on, not the row above.
TEST_F(CaptureKeysTest, ATimePickedInTheTimingFileGoesToTheAthleteClicked)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    m_entries->setFocus();
    alt(Qt::Key_U);
    alt(Qt::Key_M);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hitte.txt"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Heat 1\t+0.4\tnow\nh\n1\t4\t11.52\n2\t5\t11.87\n3\t6\t12.04\n");
    }
    find<QPushButton>(m_form.get(), "cmdETyd")->click();
    ASSERT_TRUE(m_form->takeTimingFile(path));
    auto *timing = find<ui::Grid>(m_form.get(), "flxETyd");
    ASSERT_EQ(timing->rows(), 4);
    const struct {
        int timingRow;
        long long athlete;
        const char *time;
    } cases[] = {{2, 2001, "11.87"}, {1, 1001, "11.52"}, {3, 1001, "12.04"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        timing->setCurrentDataRow(c.timingRow, 2);
        const int row = rowOf(c.athlete);
        ASSERT_GT(row, 0);
        const QRect cell = m_entries->visualRect(m_entries->model()->index(row - 1, entryColumn::Performance));
        QTest::mouseClick(m_entries->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
        EXPECT_EQ(m_entries->textMatrix(row, entryColumn::Performance).trimmed(), QString::fromLatin1(c.time));
    }
}

// "Lees en Plaas" gives each runner the time of his lane and places them; "Verklein" hides the file's
// rows and "Vergroot" shows them again, the panel open all the while.
TEST_F(CaptureKeysTest, ReadAndPlaceTakesEachLanesTimeAndTheTimingGridShrinksAndGrows)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    enter(1002, m_100m, 1, 6);
    m_entries->setFocus();
    alt(Qt::Key_U);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hitte.txt"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Heat 1\t+0.4\tnow\nh\n1\t5\t11.52\n2\t6\t11.87\n3\t4\t12.04\n");
    }
    find<QPushButton>(m_form.get(), "cmdETyd")->click();
    ASSERT_TRUE(m_form->takeTimingFile(path));
    find<QPushButton>(m_form.get(), "cmdELPlaas")->click();
    QStringList shown;
    for (int r = 1; r < m_entries->rows(); ++r)
        shown << m_entries->textMatrix(r, entryColumn::Number) + u'|'
                + m_entries->textMatrix(r, entryColumn::Performance).trimmed() + u'|'
                + m_entries->textMatrix(r, entryColumn::Place).trimmed();
    EXPECT_EQ(shown, (QStringList{u"2001|11.52|1"_qs, u"1002|11.87|2"_qs, u"1001|12.04|3"_qs}));
    EXPECT_EQ(m_entries->currentDataRow(), 1);
    EXPECT_EQ(m_entries->currentColumn(), int(entryColumn::Place));

    // The panel stays open throughout, the results as they are.
    auto *panel = find<QWidget>(m_form.get(), "fraETyd");
    auto *timing = find<ui::Grid>(m_form.get(), "flxETyd");
    auto *shrink = find<QPushButton>(m_form.get(), "cmdEKlein");
    EXPECT_EQ(shrink->text(), u"Ve&rklein");
    shrink->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(timing->isVisible());
    EXPECT_EQ(shrink->text(), u"Ve&rgroot");
    shrink->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(timing->isVisible());
    EXPECT_EQ(shrink->text(), u"Ve&rklein");
    EXPECT_EQ(m_entries->textMatrix(1, entryColumn::Performance).trimmed(), u"11.52");

    // A time picked still goes to the runner clicked.
    timing->setCurrentDataRow(3, 2);
    const QRect cell = m_entries->visualRect(m_entries->model()->index(1, entryColumn::Performance));
    QTest::mouseClick(m_entries->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(m_entries->textMatrix(2, entryColumn::Performance).trimmed(), u"12.04");
}

// The timing file's times go to the athletes clicked only while its panel is open: closed by "Einde",
// or by "Herbou" loading the item again, a click in the results only moves the cursor.
TEST_F(CaptureKeysTest, AClickTakesNoTimingTimeOnceThePanelIsClosed)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    m_entries->setFocus();
    alt(Qt::Key_U); // the two entered, available
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hitte.txt"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Heat 1\t+0.4\tnow\nh\n1\t4\t11.52\n2\t5\t11.87\n");
    }
    auto *timing = find<ui::Grid>(m_form.get(), "flxETyd");
    // "Herbou" first, while nothing read is left unsaved; "Lees almal" after it reads the athletes.
    const struct {
        const char *closedBy;
        std::function<void()> close;
    } cases[] = {
        {"Herbou",
         [&] {
             m_entries->setFocus();
             alt(Qt::Key_U);
             alt(Qt::Key_M);
         }},
        {"Einde", [&] { find<QPushButton>(m_form.get(), "cmdEtydT")->click(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closedBy);
        find<QPushButton>(m_form.get(), "cmdETyd")->click();
        ASSERT_TRUE(m_form->takeTimingFile(path));
        timing->setCurrentDataRow(2, 2);
        c.close();
        EXPECT_TRUE(find<QWidget>(m_form.get(), "fraETyd")->isHidden());
        const int row = rowOf(2001);
        ASSERT_GT(row, 0);
        const QRect cell = m_entries->visualRect(m_entries->model()->index(row - 1, entryColumn::Performance));
        QTest::mouseClick(m_entries->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
        EXPECT_EQ(m_entries->textMatrix(row, entryColumn::Performance).trimmed(), u"");
        EXPECT_EQ(m_entries->currentDataRow(), row);
    }
}

/// Six runners of the 100m final in one heat, two of them to run 12.20.
class TieKeysTest : public CaptureKeysTest {
protected:
    void SetUp() override
    {
        {
            test::MeetingBuilder b(*m_meeting);
            b.athlete(1, 3, u"Eben"_qs, u"Els"_qs, u"S"_qs, 14);
            b.athlete(2, 3, u"Frik"_qs, u"Fourie"_qs, u"S"_qs, 14);
            b.commit();
        }
        int lane = 1;
        for (long long a : {1001, 1002, 1003, 2001, 2002, 2003})
            enter(a, m_100m, 1, lane++);
        CaptureKeysTest::SetUp();
        alt(Qt::Key_M); // "Lees almal"
        ASSERT_EQ(m_entries->rows(), 7);
        typeTimesDown(m_times);
        alt(Qt::Key_P); // "Plaas"
        ASSERT_EQ(m_entries->textMatrix(rowOf(1002), entryColumn::Place), u"2");
        ASSERT_EQ(m_entries->textMatrix(rowOf(2001), entryColumn::Place), u"3");
    }
    const std::map<long long, QString> m_times{{1001, u"11.90"_qs}, {1002, u"12.20"_qs}, {1003, u"12.40"_qs},
                                               {2001, u"12.20"_qs}, {2002, u"12.50"_qs}, {2003, u"12.60"_qs}};
};

TEST_F(TieKeysTest, PointsTypedForOneRowOfASharedPlaceArePointsOfTheWholePlace)
{
    // Place points 5, 3, 1: the tie is placed 2 and 3; the official gives both place 2 and 3 points.
    typeAt(2001, entryColumn::Place, u"2"_qs);
    EXPECT_EQ(m_entries->textMatrix(rowOf(1002), entryColumn::PlacePoints), u"2"); // the share of places 2 and 3
    typeAt(2001, entryColumn::PlacePoints, u"3"_qs);
    EXPECT_EQ(m_entries->textMatrix(rowOf(1002), entryColumn::PlacePoints), u"3");
    EXPECT_EQ(m_form->statusText(), u"3 punte vir al 2 atlete op plek 2");
    m_form->switchLanguage();
    EXPECT_EQ(m_form->statusText(), u"3 points for all 2 athletes placed 2");
    m_form->switchLanguage();
    alt(Qt::Key_S); // "Stoor"
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Plek"_qs, u"Pnt"_qs}),
              (QStringList{u"1001|1|5.0"_qs, u"1002|2|3.0"_qs, u"1003|4|0.0"_qs, u"2001|2|3.0"_qs, u"2002|5|0.0"_qs,
                           u"2003|6|0.0"_qs}));

    // Points cleared again: the share of the places stands for both.
    m_entries->setFocus();
    m_entries->setCurrentDataRow(rowOf(1002), entryColumn::PlacePoints);
    key(Qt::Key_Space); // the editor opens on the text as it stands
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(m_entries->textMatrix(rowOf(1002), entryColumn::PlacePoints), u"2");
    EXPECT_EQ(m_entries->textMatrix(rowOf(2001), entryColumn::PlacePoints), u"2");
}

TEST_F(TieKeysTest, ARowWhosePlaceIsTypedToJoinAnotherTakesThePointsTypedForThatPlace)
{
    typeAt(1002, entryColumn::PlacePoints, u"4"_qs); // typed while 1002 holds place 2 alone
    typeAt(2001, entryColumn::Place, u"2"_qs);
    EXPECT_EQ(m_entries->textMatrix(rowOf(2001), entryColumn::PlacePoints), u"4");
    alt(Qt::Key_S);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Plek"_qs, u"Pnt"_qs}).mid(0, 4),
              (QStringList{u"1001|1|5.0"_qs, u"1002|2|4.0"_qs, u"1003|4|0.0"_qs, u"2001|2|4.0"_qs}));
}

// The place joined has points typed by hand and so has the row that joins it: the place's points stand
// for the whole place, not the joining row's.
TEST_F(TieKeysTest, ThePointsTypedForAPlaceWinOverTheJoiningRowsOwn)
{
    typeAt(1002, entryColumn::PlacePoints, u"4"_qs); // 1002 holds place 2
    typeAt(2001, entryColumn::PlacePoints, u"1.5"_qs); // 2001 holds place 3
    typeAt(2001, entryColumn::Place, u"2"_qs);
    EXPECT_EQ(m_entries->textMatrix(rowOf(2001), entryColumn::PlacePoints), u"4");
    EXPECT_EQ(m_entries->textMatrix(rowOf(1002), entryColumn::PlacePoints), u"4");
    alt(Qt::Key_S);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Plek"_qs, u"Pnt"_qs}).mid(0, 4),
              (QStringList{u"1001|1|5.0"_qs, u"1002|2|4.0"_qs, u"1003|4|0.0"_qs, u"2001|2|4.0"_qs}));
}

} // namespace
} // namespace dovrin::meeting::testing

namespace dovrin::meeting::testing {
namespace {

/// The 100m heats (item 5, added after the final): heat 1 of 1001..1006 and heat 2 of 2001..2006,
/// each in lanes 2 to 7.
class RedrawKeysTest : public CaptureKeysTest {
protected:
    void SetUp() override
    {
        {
            test::MeetingBuilder b(*m_meeting);
            for (int running = 3; running <= 6; ++running) {
                b.athlete(1, running, u"Alfa%1"_qs.arg(running), u"Een"_qs, u"S"_qs, 14);
                b.athlete(2, running, u"Beta%1"_qs.arg(running), u"Twee"_qs, u"S"_qs, 14);
            }
            b.item(5, m_100m, kHeats);
            b.commit();
        }
        for (int team = 1; team <= 2; ++team)
            for (int running = 1; running <= 6; ++running)
                enter(team * 1000 + running, m_100m, team, running + 1, kHeats);
        CaptureKeysTest::SetUp();
        find<ui::Grid>(m_form.get(), "flxILys")->setCurrentDataRow(5);
        QApplication::processEvents();
        ASSERT_EQ(m_form->session().currentItemRow, 5);
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(1);
        QApplication::processEvents();
        m_entries->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), m_entries)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
            << " active " << (QApplication::activeWindow() ? "yes" : "no");
    }
    /// The heat's times typed from a timing print ordered by lane: lane 2 first, 0.1 s slower a lane.
    void typeHeatByLanes(double first)
    {
        std::map<long long, QString> times;
        for (int r = 1; r < m_entries->rows(); ++r)
            if (!m_entries->isRowHiddenAt(r))
                times[m_entries->textMatrix(r, entryColumn::Number).toLongLong()] =
                    QString::number(first + 0.1 * (m_entries->textMatrix(r, entryColumn::Lane).toDouble() - 2), 'f', 2);
        ASSERT_EQ(times.size(), 6u);
        typeTimesDown(times);
    }
    /// Heat and lane of each athlete on file, with the time stored: "Nommer|Been|Baan|Pres".
    QStringList onFile() const { return dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}); }
    /// The time each lane of a heat holds on file: a lane-ordered print typed must land by lane.
    QMap<double, double> timeByLane(int heat) const
    {
        QMap<double, double> byLane;
        for (const QString &row : onFile()) {
            const QStringList f = row.split(u'|');
            if (f[1].toInt() == heat)
                byLane.insert(f[2].toDouble(), f[3].toDouble());
        }
        return byLane;
    }
    static constexpr int kHeats = 4;

    /// Heat 1 read and typed; the entries program redraws; "Stoor" answered with `button`; then heat 2
    /// read and typed from a lane-ordered print and stored: each time must land on the athlete in its
    /// lane on file.
    void answerTheRedraw(const char *button)
    {
        alt(Qt::Key_1);
        alt(Qt::Key_M); // "Lees almal": heat 1
        typeHeatByLanes(12.0);
        alt(Qt::Key_P);
        // The entries program redraws: 1002 out of heat 1 into 2001's lane 2 of heat 2, 2001 into lane 3
        // of heat 1, and 2005 and 2006 swap lanes 6 and 7.
        m_meeting->exec(u"UPDATE AtlD37 SET Been = 2, Baan = 2 WHERE Nommer = 1002"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Been = 1, Baan = 3 WHERE Nommer = 2001"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = 7 WHERE Nommer = 2005"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = 6 WHERE Nommer = 2006"_qs);
        QStringList tabbed; // the answers the Tab key reaches
        {
            test::MessageAnswers answers;
            answers.press = QString::fromLatin1(button);
            answers.seen = [&tabbed](QMessageBox *box) {
                // The box's own focus moves by Tab whether or not the window manager made it active yet.
                for (int i = 0; i < 6; ++i) {
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Tab);
                    if (QWidget *w = box->focusWidget(); w && !tabbed.contains(w->objectName()))
                        tabbed << w->objectName();
                }
            };
            alt(Qt::Key_S);
            ASSERT_GE(answers.texts.size(), 1);
            const QString &question = answers.texts[0];
            EXPECT_TRUE(question.contains(u"1002 "_qs)) << question.toStdString();
            // An overwrite sends 2001 back out of 1002's lane, and nobody else.
            EXPECT_TRUE(question.contains(u"\"Oorskryf\" skuif ook hierdie atlete terug:\n2001 "_qs))
                << question.toStdString();
            EXPECT_TRUE(question.contains(u": lopie 1 baan 3 -> lopie 2 baan 2"_qs)) << question.toStdString();
            EXPECT_FALSE(question.contains(u"2005"_qs)) << question.toStdString();
        }
        for (const char *answer : {"keepTheirs", "overwrite", "cancel"})
            EXPECT_TRUE(tabbed.contains(QString::fromLatin1(answer))) << answer << " is not reached by Tab";
        backFromTheQuestion();
        if (std::string(button) == "cancel") { // the heat shown is no longer the file's: the line says so
            EXPECT_EQ(m_form->statusText(),
                      u"Niks is gestoor nie. Die lopies op die skerm is soos gelaai; Kvd00.mdb hou intussen 'n ander "
                      u"program se lopies en bane. Herbou wys die lêer s'n; Stoor vra weer");
        }

        alt(Qt::Key_2);
        alt(Qt::Key_M);
        typeHeatByLanes(13.0);
        alt(Qt::Key_P);
        {
            test::MessageAnswers answers;
            answers.press = u"overwrite"_qs;
            alt(Qt::Key_S);
            // Cancelled, heat 2 shows the lanes of the first read: its save compares them with the file
            // and asks (overwritten, they go back on file with their times); else it shows the file's.
            EXPECT_EQ(answers.texts.size(), std::string(button) == "cancel" ? 1 : 0)
                << answers.texts.join(u"; ").toStdString();
        }
        const QMap<double, double> lanes = timeByLane(2);
        ASSERT_EQ(lanes.size(), 6) << onFile().join(u", ").toStdString();
        for (auto it = lanes.cbegin(); it != lanes.cend(); ++it)
            EXPECT_NEAR(it.value(), 13.0 + 0.1 * (it.key() - 2), 1e-9) << "lane " << it.key();
    }
};

TEST_F(RedrawKeysTest, AfterOverwriteTheNextHeatTypedByLaneLandsOnTheAthletesInThoseLanes)
{
    answerTheRedraw("overwrite");
    // Heat 1 as loaded, with its times; 2001 back in his lane of heat 2; the swap of heat 2 kept.
    EXPECT_EQ(onFile().mid(0, 3), (QStringList{u"1001|1|2|12.0"_qs, u"1002|1|3|12.1"_qs, u"1003|1|4|12.2"_qs}));
    EXPECT_EQ(onFile().mid(6),
              (QStringList{u"2001|2|2|13.0"_qs, u"2002|2|3|13.1"_qs, u"2003|2|4|13.2"_qs, u"2004|2|5|13.3"_qs,
                           u"2005|2|7|13.5"_qs, u"2006|2|6|13.4"_qs}));
}

TEST_F(RedrawKeysTest, AfterKeepTheirsTheNextHeatTypedByLaneLandsOnTheAthletesInThoseLanes)
{
    answerTheRedraw("keepTheirs");
    EXPECT_EQ(onFile().mid(0, 2), (QStringList{u"1001|1|2|12.0"_qs, u"1002|2|2|13.0"_qs}));
    EXPECT_EQ(onFile().at(6), u"2001|1|3|0.0"_qs);
}

TEST_F(RedrawKeysTest, AfterCancelTheNextHeatsSaveComparesWithTheFileAndAsks) { answerTheRedraw("cancel"); }

// The question answered while heat 2 is shown: the item is read again from the file and heat 2, the
// heat the official works on, stays shown with its rows, whichever answer was given.
TEST_F(RedrawKeysTest, AnAnswerGivenOnHeat2KeepsHeat2Shown)
{
    // Each time the entries program swaps two athletes' lanes of heat 2 before the save.
    const struct {
        const char *button;
        long long one, other;
        int laneOne, laneOther;
    } answers[] = {{"overwrite", 2005, 2006, 7, 6}, {"keepTheirs", 2004, 2005, 6, 5}};
    double first = 13.0;
    for (const auto &a : answers) {
        SCOPED_TRACE(a.button);
        alt(Qt::Key_2);
        alt(Qt::Key_M); // "Lees almal": heat 2
        typeHeatByLanes(first);
        alt(Qt::Key_P);
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = ? WHERE Nommer = ?"_qs, {a.laneOne, a.one});
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = ? WHERE Nommer = ?"_qs, {a.laneOther, a.other});
        {
            test::MessageAnswers question;
            question.press = QString::fromLatin1(a.button);
            alt(Qt::Key_S);
            ASSERT_GE(question.texts.size(), 1) << onFile().join(u", ").toStdString();
        }
        backFromTheQuestion();
        EXPECT_EQ(m_form->session().currentHeat, 2);
        EXPECT_TRUE(find<QRadioButton>(m_form.get(), "optGrp2")->isChecked());
        int shown = 0;
        for (int r = 1; r < m_entries->rows(); ++r)
            if (!m_entries->isRowHiddenAt(r)) {
                ++shown;
                EXPECT_EQ(m_entries->textMatrix(r, entryColumn::Heat), u"2") << "row " << r;
            }
        EXPECT_GT(shown, 0);
        first += 1.0;
    }
}

} // namespace
} // namespace dovrin::meeting::testing

namespace dovrin::meeting::testing {
namespace {

/// A three-day meeting: the 100m final and the shot put final on day 3, the 100m heats and quarter-finals
/// added on day 1, its semi-finals and the shot put heats on day 2; each round won. The "Meet" record of
/// the 100m is 11.50, the shot put has none.
class RecordUpdateTest : public FormFixture {
protected:
    void SetUp() override
    {
        m_meeting->exec(u"UPDATE AtlD00 SET Dae = 3, Datum = '12/03/2027', Datum2 = '13/03/2027', "
                        "Datum3 = '14/03/2027'"_qs);
        m_meeting->exec(u"UPDATE AtlD40 SET Draws = 3 WHERE Nommer IN (1, 4)"_qs);
        {
            test::MeetingBuilder b(*m_meeting);
            b.item(5, m_100m, 4, u"09:00"_qs, 1).item(6, m_100m, 3, u"11:00"_qs, 1).item(7, m_100m, 2, u"09:00"_qs, 2);
            b.item(8, m_shot, 4, u"10:00"_qs, 2);
            b.commit();
        }
        const struct {
            long long athlete;
            int event, level;
            double pres;
        } winners[] = {{1001, m_100m, 4, 11.45}, {1002, m_100m, 3, 11.40}, {2001, m_100m, 2, 11.30},
                       {2002, m_100m, 0, 11.35}, {1001, m_shot, 4, 13.0},  {2001, m_shot, 0, 14.2}};
        for (const auto &w : winners) {
            enter(w.athlete, w.event, 1, 1, w.level);
            m_meeting->exec(u"UPDATE AtlD37 SET Pres = ?, Plek = 1 WHERE Nommer = ? AND Tnom = ? AND Uvlak = ?"_qs,
                            {w.pres, w.athlete, w.event, w.level});
        }
        m_form = form(Language::Afrikaans);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        auto *items = find<ui::Grid>(m_form.get(), "flxILys");
        ASSERT_TRUE(QTest::qWaitFor([items] { return items->rows() > 1; }));
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(4);
        QApplication::processEvents();
        auto *read = find<QPushButton>(m_form.get(), "cmdRekLees");
        m_improved = find<ui::Grid>(m_form.get(), "flxRekNuut");
        read->click();
    }
    void write()
    {
        test::MessageAnswers answers;
        find<QPushButton>(m_form.get(), "cmdRekWysig")->click();
        EXPECT_EQ(answers.texts, QStringList{u"Rekords is opgedateer."_qs});
    }
    QStringList written() const
    {
        return dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs, u"Datum"_qs, u"Jaar"_qs});
    }

    std::unique_ptr<MeetingForm> m_form;
    ui::Grid *m_improved = nullptr;
};

TEST_F(RecordUpdateTest, EachRecordBetteredIsOneLineWithTheDayOfTheRoundThatSetIt)
{
    // The 100m record fell in the semi-final (day 2), the shot put's in its final (day 3).
    ASSERT_EQ(m_improved->rows(), 3);
    QStringList lines;
    for (int r = 1; r < m_improved->rows(); ++r)
        lines << QStringList{m_improved->textMatrix(r, 3).left(4), m_improved->textMatrix(r, 5),
                             m_improved->textMatrix(r, 6), m_improved->textMatrix(r, 10)}
                     .join(u'|');
    EXPECT_EQ(lines[0], u"100m|11.3|Carl|13/03/2027"_qs);
    EXPECT_TRUE(lines[1].endsWith(u"|14.2|Carl|14/03/2027"_qs)) << lines[1].toStdString();

    // The first line marked by Space alone is written with its day.
    m_improved->setFocus();
    m_improved->setCurrentDataRow(1, 0);
    QTest::keyClick(m_improved, Qt::Key_Space);
    write();
    EXPECT_TRUE(written().contains(u"1|%1|11.3|Carl|13/03/2027|2027"_qs.arg(m_100m)))
        << written().join(u'\n').toStdString();
    EXPECT_EQ(written().size(), 2); // the province's 100m record and the new meet record

    // "Merk almal": every line, each with its own day.
    find<QPushButton>(m_form.get(), "cmdRekMerk")->click();
    write();
    EXPECT_TRUE(written().contains(u"1|%1|11.3|Carl|13/03/2027|2027"_qs.arg(m_100m)))
        << written().join(u'\n').toStdString();
    EXPECT_TRUE(written().contains(u"1|%1|14.2|Carl|14/03/2027|2027"_qs.arg(m_shot)))
        << written().join(u'\n').toStdString();
    EXPECT_EQ(written().size(), 3);
}

} // namespace
} // namespace dovrin::meeting::testing

namespace dovrin::meeting::testing {
namespace {

/// The heat save while the meeting's folder has become read-only: the engine may create no journal.
class UnwritableFolderTest : public CaptureKeysTest {
protected:
    void SetUp() override
    {
        enter(1001, m_100m, 1, 4);
        enter(2001, m_100m, 1, 5);
        CaptureKeysTest::SetUp();
    }
    test::UnwritableFolder m_seam; // made before the form opens the meeting
};

TEST_F(UnwritableFolderTest, AHeatSaveInAFolderThatMayNotBeWrittenSaysSoAndKeepsWhatWasTyped)
{
    alt(Qt::Key_M);
    typeTimesDown({{1001, u"12.30"_qs}, {2001, u"12.10"_qs}});
    alt(Qt::Key_P);
    const QString file = m_folder.file(u"Kvd00.mdb"_qs);
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        if (m_form->language() != l)
            m_form->switchLanguage();
        m_seam.refuse(true);
        QStringList said;
        {
            test::MessageAnswers answers;
            alt(Qt::Key_S);
            said = answers.texts;
        }
        m_seam.refuse(false);
        backFromTheQuestion();
        ASSERT_EQ(said.size(), 1);
        const QString &text = said[0];
        EXPECT_TRUE(text.startsWith(l == Language::English ? u"There is no permission to write the file."_qs
                                                           : u"Daar is nie toestemming om die lêer te skryf nie."_qs))
            << text.toStdString();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(l == Language::English ? u"Nothing was saved."_qs : u"Niks is gestoor nie."_qs))
            << text.toStdString();
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), (QStringList{u"1001|0.0"_qs, u"2001|0.0"_qs}));
        EXPECT_TRUE(m_form->session().hasUnsavedChanges());
    }
    alt(Qt::Key_S); // the folder writable again: what was typed is stored
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"1001|12.3|2"_qs, u"2001|12.1|1"_qs}));
}

// Athletes added on the day in a folder that may not be written: an entry refused is told and adds no
// row; the save names each athlete the file refused, in the form's language, and keeps Stoor for them.
TEST_F(UnwritableFolderTest, AthletesAddedInAFolderThatMayNotBeWrittenAreNamedAsNotStored)
{
    find<QPushButton>(m_form.get(), "cmdAdA")->click();
    find<ui::Grid>(m_form.get(), "flxNSpan")->setCurrentDataRow(2, 0); // Beta
    auto *list = find<ui::Grid>(m_form.get(), "flxNAtleet");
    list->setCurrentDataRow(2, 0); // Dirk, not entered for the 100m
    const QStringList entries = dump(u"AtlD37"_qs, {u"Nommer"_qs});
    QStringList said;
    {
        test::MessageAnswers answers;
        m_seam.refuse(true);
        find<QPushButton>(m_form.get(), "cmdAddS2")->click();
        m_seam.refuse(false);
        said = answers.texts;
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(m_folder.file(u"Kvd00.mdb"_qs))) << said[0].toStdString();
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), entries);

    const QStringList athletes = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs});
    find<QPushButton>(m_form.get(), "cmdAddS0")->click();
    ASSERT_EQ(list->rows(), 4);
    list->setTextMatrix(3, teamAthleteColumn::FirstName, u"Hanna"_qs);
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        if (m_form->language() != l)
            m_form->switchLanguage();
        test::MessageAnswers answers;
        m_seam.refuse(true);
        find<QPushButton>(m_form.get(), "cmdAddS1")->click();
        m_seam.refuse(false);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].endsWith(l == Language::Afrikaans ? u":\nHanna: die lêer het die skryf geweier"_qs
                                                                       : u":\nHanna: the file refused the write"_qs))
            << answers.texts[0].toStdString();
        ASSERT_EQ(answers.details.size(), 1);
        EXPECT_GT(answers.details[0].count(u'\n'), 0) << "the table, then what the file said";
        EXPECT_TRUE(find<QPushButton>(m_form.get(), "cmdAddS1")->isEnabled());
        EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}), athletes);
    }
}

// Attempts stored in a folder that may not be written: the error is told, the panel stays open with what
// was typed, and a store once the folder is writable again writes it.
TEST_F(UnwritableFolderTest, AttemptsStoredInAFolderThatMayNotBeWrittenStayInThePanel)
{
    enter(1001, m_longJump, 1, 1);
    enter(2001, m_longJump, 1, 2);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 6.2 WHERE Tnom = ?"_qs, {m_longJump});
    ASSERT_TRUE(m_form->goToItem(2));
    find<QCheckBox>(m_form.get(), "chkDet")->setChecked(true);
    QApplication::processEvents();
    m_entries->setFocus();
    m_entries->setCurrentDataRow(1, entryColumn::Performance);
    alt(Qt::Key_V);
    auto *attempts = find<ui::Grid>(m_form.get(), "flxDet");
    ASSERT_TRUE(attempts->isVisible());
    attempts->setTextMatrix(1, attemptMark, u"6.20"_qs);
    QStringList said;
    {
        test::MessageAnswers answers;
        m_seam.refuse(true);
        find<QPushButton>(m_form.get(), "cmdDStoor")->click();
        m_seam.refuse(false);
        said = answers.texts;
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(m_folder.file(u"Kvd00.mdb"_qs))) << said[0].toStdString();
    EXPECT_TRUE(attempts->isVisible());
    EXPECT_EQ(attempts->textMatrix(1, attemptMark).trimmed(), u"6.20");
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
    // Stoor answered on moving to the next jumper, the file still refusing: the first stays shown.
    const long long first = m_form->session().entrants.at(0).number;
    {
        test::MessageAnswers answers({QMessageBox::Save});
        m_seam.refuse(true);
        m_entries->setCurrentDataRow(2, entryColumn::Performance);
        QApplication::processEvents();
        m_seam.refuse(false);
        EXPECT_EQ(answers.texts.size(), 2); // the question, then the error
    }
    EXPECT_EQ(m_entries->currentDataRow(), 1);
    EXPECT_EQ(m_entries->textMatrix(1, entryColumn::Number).toLongLong(), first);
    EXPECT_EQ(attempts->textMatrix(1, attemptMark).trimmed(), u"6.20");
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
    find<QPushButton>(m_form.get(), "cmdDStoor")->click();
    EXPECT_FALSE(attempts->isVisible());
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs}).value(0), u"%1|1|6.20"_qs.arg(first));
}

// The new record holder stored in a folder that may not be written: the error is told, the panel stays
// open and the record on file stays.
TEST_F(UnwritableFolderTest, ARecordHolderStoredInAFolderThatMayNotBeWrittenStaysInThePanel)
{
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.2, Plek = 1, Rk = 'M' WHERE Nommer = 1001"_qs);
    ASSERT_TRUE(m_form->goToItem(1));
    const QStringList records = dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs, u"Naam"_qs});
    auto *update = find<QPushButton>(m_form.get(), "cmdRUpd");
    ASSERT_TRUE(update->isEnabled());
    update->click();
    auto *holder = find<QWidget>(m_form.get(), "fraRekOp");
    ASSERT_TRUE(holder->isVisible());
    auto *sets = find<ui::Grid>(m_form.get(), "flxHrek");
    sets->setFocus();
    sets->setCurrentDataRow(1, 0);
    QTest::keyClick(sets, Qt::Key_Space);
    ASSERT_EQ(sets->textMatrix(1, 3), u"X");
    QStringList said;
    {
        test::MessageAnswers answers;
        m_seam.refuse(true);
        find<QPushButton>(m_form.get(), "cmdRStoor")->click();
        m_seam.refuse(false);
        said = answers.texts;
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(u"Die rekord is nie opgedateer nie."_qs)) << said[0].toStdString();
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs, u"Naam"_qs}), records);
}

// A record typed on the capture page and the improved records written from their page, in a folder
// that may not be written: each says in the form's language that it was not stored, and the records
// on file stay.
TEST_F(UnwritableFolderTest, RecordsWrittenInAFolderThatMayNotBeWrittenAreToldAsNotStored)
{
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.2, Plek = 1 WHERE Nommer = 1001"_qs);
    const QStringList records = dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs});
    auto *tabs = find<QTabWidget>(m_form.get(), "TabHoof");
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        if (m_form->language() != l)
            m_form->switchLanguage();
        const bool af = l == Language::Afrikaans;
        tabs->setCurrentIndex(1);
        find<ui::Grid>(m_form.get(), "flxRekords")->setTextMatrix(1, itemRecordColumn::Record, u"11.45"_qs);
        QStringList said;
        {
            test::MessageAnswers answers;
            m_seam.refuse(true);
            find<QPushButton>(m_form.get(), "cmdRekords")->click();
            m_seam.refuse(false);
            said = answers.texts;
        }
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(af ? u"Die rekords is nie gestoor nie."_qs : u"The records were not saved."_qs))
            << said[0].toStdString();

        tabs->setCurrentIndex(4);
        find<QPushButton>(m_form.get(), "cmdRekLees")->click();
        auto *improved = find<ui::Grid>(m_form.get(), "flxRekNuut");
        ASSERT_EQ(improved->rows(), 2);
        for (int press = 0; press < 2 && improved->textMatrix(1, 0) != u"x";
             ++press) // "Merk almal" and "Merk geen" take turns
            find<QPushButton>(m_form.get(), "cmdRekMerk")->click();
        ASSERT_EQ(improved->textMatrix(1, 0), u"x");
        {
            test::MessageAnswers answers;
            m_seam.refuse(true);
            find<QPushButton>(m_form.get(), "cmdRekWysig")->click();
            m_seam.refuse(false);
            said = answers.texts;
        }
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(
            said[0].startsWith(af ? u"Die rekords is nie opgedateer nie."_qs : u"The records were not updated."_qs))
            << said[0].toStdString();
        EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}), records);
    }
}

} // namespace
} // namespace dovrin::meeting::testing

namespace dovrin::meeting::testing {
namespace {

/// The long jump with two jumpers on file with their results: the attempts are typed by keys.
class AttemptKeysTest : public CaptureKeysTest {
protected:
    void SetUp() override
    {
        enter(1001, m_longJump, 1, 1);
        enter(2001, m_longJump, 1, 2);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 6.2"_qs);
        CaptureKeysTest::SetUp();
        ASSERT_TRUE(m_form->goToItem(2));
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(1);
        m_attempts = find<ui::Grid>(m_form.get(), "flxDet");
        ASSERT_EQ(m_entries->rows(), 3);
        find<QCheckBox>(m_form.get(), "chkDet")->setChecked(true);
        QApplication::processEvents();
    }
    /// The panel opened on the athlete of entry row `row` by its key, with the focus in its grid.
    void openAttempts(int row)
    {
        m_entries->setFocus();
        m_entries->setCurrentDataRow(row, entryColumn::Performance);
        alt(Qt::Key_V); // "Voldata"
        ASSERT_TRUE(m_attempts->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), m_attempts);
    }
    /// Each text typed and Enter, as an official goes down the panel.
    void typeDown(const QStringList &texts)
    {
        for (const QString &t : texts) {
            keys(t);
            key(Qt::Key_Return);
        }
    }
    QStringList attemptsOf(long long athlete) const
    {
        QStringList rows;
        for (const QString &r : dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs, u"Wind"_qs}))
            if (r.startsWith(QString::number(athlete) + u'|'))
                rows << r.section(u'|', 1);
        return rows;
    }
    ui::Grid *m_attempts = nullptr;
};

TEST_F(AttemptKeysTest, TheNextAthletesAttemptsAreTypedFromTheFirstMarkWhereverTheLastTypingStopped)
{
    const long long first = m_form->session().entrants.at(0).number;
    const long long second = m_form->session().entrants.at(1).number;
    openAttempts(1);
    typeDown({u"5.90"_qs, u"6.05"_qs, u"6.20"_qs});
    // The first jumper's last wind cell typed too: the panel is left at attempt 6, column Wind.
    m_attempts->setCurrentDataRow(6, attemptWind);
    typeDown({u"1.2"_qs});
    alt(Qt::Key_R); // Stoor of the attempts
    ASSERT_FALSE(m_attempts->isVisible());

    openAttempts(2);
    EXPECT_EQ(m_attempts->currentDataRow(), 1);
    EXPECT_EQ(m_attempts->currentColumn(), int(attemptMark));
    typeDown({u"6.20"_qs, u"6.11"_qs});
    alt(Qt::Key_R);
    EXPECT_EQ(
        attemptsOf(second),
        (QStringList{u"1|6.20|0.0"_qs, u"2|6.11|0.0"_qs, u"3|0|0.0"_qs, u"4|0|0.0"_qs, u"5|0|0.0"_qs, u"6|0|0.0"_qs}));
    EXPECT_EQ(attemptsOf(first).mid(0, 3), (QStringList{u"1|5.90|0.0"_qs, u"2|6.05|0.0"_qs, u"3|6.20|0.0"_qs}));
    EXPECT_EQ(attemptsOf(first).at(5), u"6|0|1.2");
}

// "Kanselleer" drops what was typed in the panel: nothing is stored, and the panel moves to the next
// athlete without asking about the first.
TEST_F(AttemptKeysTest, CancelledAttemptsAreNeitherStoredNorAskedAboutLater)
{
    const long long first = m_form->session().entrants.at(0).number;
    openAttempts(1);
    typeDown({u"5.90"_qs, u"6.05"_qs});
    find<QPushButton>(m_form.get(), "cmdDKans")->click();
    QApplication::processEvents();
    EXPECT_FALSE(m_attempts->isVisible());
    {
        test::MessageAnswers answers;
        openAttempts(2);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'\n').toStdString();
    }
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
    find<QPushButton>(m_form.get(), "cmdDKans")->click();
    openAttempts(1);
    EXPECT_NE(m_attempts->textMatrix(1, attemptMark).trimmed(), u"5.90");
    EXPECT_NE(m_attempts->textMatrix(2, attemptMark).trimmed(), u"6.05");
    EXPECT_TRUE(attemptsOf(first).isEmpty());
}

// A wind refused changed nothing: the panel follows the entry grid to the next athlete without a
// question. A reading taken is work, asked about before the panel moves on.
TEST_F(AttemptKeysTest, OnlyAWindTakenIsAskedAboutWhenThePanelMovesToAnotherAthlete)
{
    openAttempts(1);
    m_attempts->setCurrentDataRow(1, attemptWind);
    typeDown({u"6.20"_qs});
    {
        test::MessageAnswers answers;
        m_entries->setCurrentDataRow(2, entryColumn::Performance);
        QApplication::processEvents();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'\n').toStdString();
    }
    m_attempts->setFocus();
    m_attempts->setCurrentDataRow(1, attemptWind);
    typeDown({u"1.8"_qs});
    {
        test::MessageAnswers answers({QMessageBox::Discard});
        m_entries->setCurrentDataRow(1, entryColumn::Performance);
        QApplication::processEvents();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(m_attempts->textMatrix(1, attemptWind), u"0") << "athlete 1 has no wind on file";
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
}

// Attempts typed and the entry grid moved on: Kanselleer keeps the athlete and what was typed, Stoor
// writes the marks and the remark and follows to the next athlete.
TEST_F(AttemptKeysTest, AttemptsLeftUnsavedAreKeptOrStoredAsTheOfficialAnswers)
{
    const long long first = m_form->session().entrants.at(0).number;
    openAttempts(1);
    typeDown({u"5.90"_qs});
    m_attempts->setCurrentDataRow(1, attemptRemark);
    for (const char c : QByteArrayView("oortree"))
        QTest::keyClick(QApplication::focusWidget(), c);
    key(Qt::Key_Return);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        m_entries->setCurrentDataRow(2, entryColumn::Performance);
        QApplication::processEvents();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(m_entries->currentDataRow(), 1);
    EXPECT_EQ(m_attempts->textMatrix(1, attemptMark).trimmed(), u"5.90");
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
    {
        test::MessageAnswers answers({QMessageBox::Save});
        m_entries->setCurrentDataRow(2, entryColumn::Performance);
        QApplication::processEvents();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(m_entries->currentDataRow(), 2);
    QStringList stored;
    for (const QString &r : dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs, u"Opm"_qs}))
        if (r.startsWith(QString::number(first) + u'|'))
            stored << r.section(u'|', 1);
    EXPECT_EQ(stored.value(0), u"1|5.90|oortree");
    EXPECT_EQ(stored.size(), 6);
    EXPECT_TRUE(m_attempts->isVisible());
    EXPECT_EQ(m_attempts->textMatrix(1, attemptMark).trimmed(), u"0") << "the second athlete has none on file";
}

// A wind cell takes a reading in tenths within what a gauge shows, either way; a mark typed there is
// refused aloud and the cell keeps its reading, ready to be typed again in the attempt it was typed in.
// A cell emptied holds no wind.
TEST_F(AttemptKeysTest, AWindCellTakesOnlyAWindReading)
{
    openAttempts(1);
    const struct {
        int attempt;
        const char *typed; ///< "" for the cell emptied: its editor opened on its text, that text rubbed out
        const char *held; ///< the cell afterwards
    } cases[] = {
        {1, "6.20", "0"},    {1, "6.2", "6.2"},    {1, "-1.8", "-1.8"}, {1, "+0.4", "+0.4"},
        {1, "10.0", "+0.4"}, {1, "-10.0", "+0.4"}, {1, "-9.9", "-9.9"}, {1, "2,5", "2,5"},
        {1, "1.25", "2,5"},  {3, "1.8", "1.8"},    {3, "6.05", "1.8"},  {3, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        m_attempts->setCurrentDataRow(c.attempt, attemptWind);
        const QString typed = QString::fromLatin1(c.typed);
        if (typed.isEmpty()) {
            key(Qt::Key_Space);
            for (qsizetype i = m_attempts->textMatrix(c.attempt, attemptWind).size(); i > 0; --i)
                key(Qt::Key_Backspace);
        }
        keys(typed);
        key(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(m_attempts->textMatrix(c.attempt, attemptWind), QString::fromLatin1(c.held));
        if (typed != QString::fromLatin1(c.held) && !typed.isEmpty()) { // refused: typed again where it was
            EXPECT_EQ(m_attempts->currentDataRow(), c.attempt);
            EXPECT_EQ(m_attempts->currentColumn(), int(attemptWind));
        }
    }
    // The refusal is said, and the cursor stays on the cell refused.
    m_attempts->setCurrentDataRow(1, attemptWind);
    keys(u"6.11"_qs);
    key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(
        m_form->statusText(),
        u"Poging 1: \"6.11\" is geen windlesing nie (-9.9 tot 9.9 m/s, een desimaal); die wind is nie verander nie");
    EXPECT_EQ(m_attempts->currentDataRow(), 1);
    EXPECT_EQ(m_attempts->currentColumn(), int(attemptWind));
    alt(Qt::Key_R);
    const QStringList stored = attemptsOf(m_form->session().entrants.at(0).number);
    EXPECT_EQ(stored.at(0), u"1|0|2.5");
    EXPECT_EQ(stored.at(2), u"3|0|0.0");
}

} // namespace
} // namespace dovrin::meeting::testing
