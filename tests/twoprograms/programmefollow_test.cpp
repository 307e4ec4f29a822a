// The meeting program open while the programme program moves an item and renumbers the programme:
// the capture follows the programme on file, each item being its event and round whatever its number.
#include "meeting/tests/formfixture.h"

#include "meeting/ui/controls.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/programmesave.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/messageanswers.h"
#include "common/ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

namespace dovrin::meeting::testing {
namespace {

constexpr int kSemi = 2; // the stored level of a semi-final

/// The fixture's finals (1 100m, 2 long jump, 3 relay, 4 shot put) with the 100m semi-final added
/// after them as item 5, in two heats: 1001 and 1002 in heat 1, 2001 and 2002 in heat 2; the final
/// holds 1001 and 2001.
class ProgrammeFollowTest : public FormFixture {
protected:
    void SetUp() override
    {
        {
            test::MeetingBuilder b(*m_meeting);
            b.item(5, m_100m, kSemi);
            b.commit();
        }
        enter(1001, m_100m, 1, 2, kSemi);
        enter(1002, m_100m, 1, 3, kSemi);
        enter(2001, m_100m, 2, 2, kSemi);
        enter(2002, m_100m, 2, 3, kSemi);
        enter(1001, m_100m, 1, 2);
        enter(2001, m_100m, 1, 3);
        m_form = form(Language::Afrikaans, {1300, 700});
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QApplication::processEvents();
        m_entries = find<ui::Grid>(m_form.get(), "flxInvoer");
    }

    /// The programme program: the row at `from` of its grid moved to the end, the programme renumbered
    /// and saved, each step by that program's own code.
    void moveToTheEndAndRenumber(int from)
    {
        programme::ProgrammeData other;
        other.openMeetData(m_folder.path());
        ASSERT_TRUE(other.hasMeeting());
        programme::ProgrammeRows grid =
            programme::loadProgrammeGrid(other.meeting(), other.catalogue(), Language::Afrikaans);
        ASSERT_TRUE(programme::moveProgrammeRow(grid, from, int(grid.size()) - 1));
        programme::renumberEvents(grid, {});
        const programme::ProgrammeSaveCheck check = programme::checkProgramme(grid, Language::Afrikaans);
        ASSERT_TRUE(check.canSave());
        programme::writeProgramme(other.meeting(), check.rows);
    }

    /// The programme program: the row at `at` of its grid put on `day`, its number kept, and saved.
    void moveToDay(int at, int day)
    {
        programme::ProgrammeData other;
        other.openMeetData(m_folder.path());
        ASSERT_TRUE(other.hasMeeting());
        programme::ProgrammeRows grid =
            programme::loadProgrammeGrid(other.meeting(), other.catalogue(), Language::Afrikaans);
        grid[size_t(at)][programme::ColDay] = QString::number(day);
        const programme::ProgrammeSaveCheck check = programme::checkProgramme(grid, Language::Afrikaans);
        ASSERT_TRUE(check.canSave());
        programme::writeProgramme(other.meeting(), check.rows);
    }

    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr) << "no focus for key " << k;
        QTest::keyClick(at, Qt::Key(k), m);
        QApplication::processEvents();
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
    /// The window manager gives the form back its activation once a message closed.
    void backFromTheQuestion()
    {
        QApplication::setActiveWindow(m_form.get());
        QApplication::processEvents();
        if (!QApplication::focusWidget())
            m_entries->setFocus();
    }
    void openFromTheList(int row)
    {
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(0);
        find<ui::Grid>(m_form.get(), "flxILys")->setCurrentDataRow(row, 1);
        QApplication::processEvents();
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(1);
        QApplication::processEvents();
        m_entries->setFocus();
        QApplication::processEvents();
    }
    /// The rows shown read ("Lees almal"), their times typed down the grid from 12.00 on, placed.
    void readTypeAndPlace(double first)
    {
        alt(Qt::Key_M);
        m_entries->setFocus();
        int row = 1;
        while (row < m_entries->rows() && m_entries->isRowHiddenAt(row))
            ++row;
        m_entries->setCurrentDataRow(row, entryColumn::Performance);
        for (int r = 1, typed = 0; r < m_entries->rows(); ++r) {
            if (m_entries->isRowHiddenAt(r))
                continue;
            for (const QChar c : QString::number(first + 0.1 * typed++, 'f', 2))
                key(c.toLatin1());
            key(Qt::Key_Return);
        }
        alt(Qt::Key_P);
    }
    /// The programme program takes the semi-final, last in number order, off the programme.
    void takeTheSemiFinalOff()
    {
        programme::ProgrammeData other;
        other.openMeetData(m_folder.path());
        programme::ProgrammeRows grid =
            programme::loadProgrammeGrid(other.meeting(), other.catalogue(), Language::Afrikaans);
        grid.pop_back();
        programme::writeProgramme(other.meeting(), programme::checkProgramme(grid, Language::Afrikaans).rows);
    }
    /// Item number, level and mark of each programme row on file: "Nommer|UFvlak|Invoer".
    QStringList programmeOnFile() const
    {
        return dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs, u"UFvlak"_qs, u"Invoer"_qs});
    }
    QString programmeRow(int nommer, int event, int level, const char *mark) const
    {
        return u"%1|%2|%3|%4"_qs.arg(nommer).arg(event).arg(level).arg(QString::fromLatin1(mark));
    }

    std::unique_ptr<MeetingForm> m_form;
    ui::Grid *m_entries = nullptr;
};

TEST_F(ProgrammeFollowTest, ASemiFinalSavedAfterARenumberMarksTheSemiFinalAndTheFinalSavesWithoutARestart)
{
    openFromTheList(5);
    ASSERT_EQ(m_form->session().currentLevel, Level::SemiFinal);
    // The final (row 1) goes to the end: 1 long jump, 2 relay, 3 shot put, 4 the semi-final, 5 the final.
    moveToTheEndAndRenumber(0);

    alt(Qt::Key_1);
    readTypeAndPlace(12.0);
    {
        test::MessageAnswers answers;
        alt(Qt::Key_S);
        ASSERT_EQ(answers.texts.size(), 1) << "the official is told of the new numbers";
        const QString &told = answers.texts.front();
        EXPECT_TRUE(told.contains(m_folder.file(u"Kvd00.mdb"_qs))) << told.toStdString();
        EXPECT_TRUE(told.contains(u"5 S-14 100m S-Fin: nou item 4"_qs)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"1 S-14 100m Finaal: nou item 5"_qs)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"2 S-14 Verspring Finaal: nou item 1"_qs)) << told.toStdString();
        EXPECT_FALSE(told.contains(u"op dag"_qs)) << "every item stays on its day";
    }
    backFromTheQuestion();
    EXPECT_EQ(m_form->statusText(), u"2 uitslae van item 4 gestoor");
    alt(Qt::Key_2);
    readTypeAndPlace(12.5);
    {
        test::MessageAnswers answers;
        alt(Qt::Key_S);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(m_form->statusText(), u"2 uitslae van item 4 gestoor");
    QStringList programme = programmeOnFile();
    EXPECT_EQ(programme.at(3), programmeRow(4, m_100m, kSemi, "X")) << programme.join(u", ").toStdString();
    EXPECT_EQ(programme.at(4), programmeRow(5, m_100m, 0, "")) << "the final is not run yet";
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs}),
              (QStringList{u"1001|2|12.0"_qs, u"1002|2|12.1"_qs, u"2001|2|12.5"_qs, u"2002|2|12.6"_qs, u"1001|0|0.0"_qs,
                           u"2001|0|0.0"_qs}));
    // The list shows the programme on file, the semi-final at its new number.
    auto *list = find<ui::Grid>(m_form.get(), "flxILys");
    EXPECT_EQ(list->textMatrix(4, 1), u"4");
    EXPECT_EQ(list->textMatrix(4, 6), u"S-Fin");
    EXPECT_EQ(list->textMatrix(4, 7), u"X");
    EXPECT_EQ(list->textMatrix(5, 7).trimmed(), u"");

    // The final, at its new place in the list, saves at once.
    openFromTheList(5);
    ASSERT_EQ(m_form->session().currentLevel, Level::Final);
    readTypeAndPlace(11.8);
    {
        test::MessageAnswers answers;
        alt(Qt::Key_S);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(m_form->statusText(), u"2 uitslae van item 5 gestoor");
    programme = programmeOnFile();
    EXPECT_EQ(programme.at(4), programmeRow(5, m_100m, 0, "X"));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs}).mid(4),
              (QStringList{u"1001|0|11.8"_qs, u"2001|0|11.9"_qs}));
}

// The programme program takes the semi-final off the programme while its heat 1 is typed: the save
// says so and asks; "Nee" stores nothing and keeps the typing, "Ja" stores it with the entries, unmarked.
TEST_F(ProgrammeFollowTest, ASaveOfAnItemTakenOffTheProgrammeAsksAndStoresWithoutAMark)
{
    openFromTheList(5);
    takeTheSemiFinalOff();
    alt(Qt::Key_1);
    readTypeAndPlace(12.0);
    {
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::No});
        alt(Qt::Key_S);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[0].contains(u"5 S-14 100m S-Fin: nie meer op die program nie"_qs))
            << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(
            u"Die item op die skerm is nie meer op die program nie; wat getik is, bly op die skerm."_qs))
            << answers.texts[0].toStdString();
        EXPECT_TRUE(
            answers.texts[1].startsWith(u"Item 5 S-14 100m S-Fin is nie meer op die program van Kvd00.mdb nie"_qs))
            << answers.texts[1].toStdString();
    }
    backFromTheQuestion();
    EXPECT_EQ(m_form->statusText(), u"Niks is gestoor nie; wat getik is, bly op die skerm");
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Pres"_qs}).mid(0, 2), (QStringList{u"0.0"_qs, u"0.0"_qs}));
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        alt(Qt::Key_S);
        ASSERT_EQ(answers.texts.size(), 1) << "the list was read already";
    }
    backFromTheQuestion();
    EXPECT_EQ(m_form->statusText(), u"2 uitslae van item 5 gestoor");
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs}).mid(0, 2),
              (QStringList{u"1001|2|12.0"_qs, u"1002|2|12.1"_qs}));
    EXPECT_EQ(programmeOnFile().size(), 4);
    EXPECT_FALSE(programmeOnFile().join(u',').contains(u"X"_qs));
}

// An item off the programme gets no completed mark: saved before anything is typed, it is not asked
// whether to mark it all the same.
TEST_F(ProgrammeFollowTest, AnItemTakenOffTheProgrammeSavedWithoutResultsIsNotAskedAboutAMark)
{
    openFromTheList(5);
    takeTheSemiFinalOff();
    {
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Yes});
        alt(Qt::Key_S);
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(u"; "_qs).toStdString();
        EXPECT_TRUE(
            answers.texts[1].startsWith(u"Item 5 S-14 100m S-Fin is nie meer op die program van Kvd00.mdb nie"_qs))
            << answers.texts[1].toStdString();
    }
    backFromTheQuestion();
    EXPECT_FALSE(programmeOnFile().join(u',').contains(u"X"_qs));
}

// "Herbou" of the item the programme program took off reads nothing and says why, not that none is loaded.
TEST_F(ProgrammeFollowTest, ARebuildOfAnItemTakenOffTheProgrammeReadsNothingAndSaysSo)
{
    openFromTheList(5);
    takeTheSemiFinalOff();
    {
        test::MessageAnswers answers;
        alt(Qt::Key_U);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"5 S-14 100m S-Fin: nie meer op die program nie"_qs))
            << answers.texts[0].toStdString();
    }
    backFromTheQuestion();
    EXPECT_EQ(m_form->statusText(), u"Herbou: die item is nie meer op die program nie; niks is gelees nie");
    EXPECT_EQ(m_form->session().currentLevel, Level::SemiFinal) << "the semi-final stays on screen";
    m_form->switchLanguage();
    EXPECT_EQ(m_form->statusText(), u"Rebuild: the event is no longer on the programme; nothing was read");
}

TEST_F(ProgrammeFollowTest, TheDrawPageNamesTheNextRoundByItsNumberOnFile)
{
    openFromTheList(5); // the semi-final; its next round, the final, is item 1
    auto *next = find<QLabel>(m_form.get(), "lblVolg");
    moveToTheEndAndRenumber(0);
    {
        test::MessageAnswers answers;
        find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(2);
        QApplication::processEvents();
        ASSERT_EQ(answers.texts.size(), 1);
    }
    EXPECT_TRUE(next->text().endsWith(u"(item 5)"_qs)) << next->text().toStdString();
    // Every page names the semi-final loaded by its new number, and its document takes that number too.
    for (const char *heading : {"lblHitem0", "lblHitem1", "lblHitem3"})
        EXPECT_EQ(find<QLabel>(m_form.get(), heading)->text(), u"4 S-14 100m S-Fin") << heading;
    EXPECT_EQ(find<QLineEdit>(m_form.get(), "txtItm")->text(), u"4-S14-100m-S-Fin");
}

TEST_F(ProgrammeFollowTest, AnItemPutOnAnotherDayIsToldWithTheDayItIsNowOn)
{
    openFromTheList(5); // the semi-final
    moveToDay(1, 2); // the long jump, still item 2
    test::MessageAnswers answers;
    alt(Qt::Key_U); // "Herbou"
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts.front().contains(u"2 S-14 Verspring Finaal: nou item 2 op dag 2"_qs))
        << answers.texts.front().toStdString();
    // Another program that gives an item a new number on another day: the day and the new number.
    m_meeting->exec(u"UPDATE AtlD40 SET Nommer = 9, Draws = 2 WHERE Nommer = 4"_qs);
    backFromTheQuestion();
    alt(Qt::Key_U);
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts.back().contains(u"4 S-14 Gewigstoot 4kg Finaal: nou item 9 op dag 2"_qs))
        << answers.texts.back().toStdString();
    // A change that renumbers and moves nothing, a new time, is read into the list without a word.
    m_meeting->exec(u"UPDATE AtlD40 SET Tyd = '15:45' WHERE Nommer = 9"_qs);
    backFromTheQuestion();
    alt(Qt::Key_U);
    EXPECT_EQ(answers.texts.size(), 2) << answers.texts.join(u"; "_qs).toStdString();
    auto *list = find<ui::Grid>(m_form.get(), "flxILys");
    ASSERT_EQ(list->textMatrix(list->rows() - 1, 1), u"9");
    EXPECT_EQ(list->textMatrix(list->rows() - 1, 2), u"15:45");
}

TEST_F(ProgrammeFollowTest, RebuildAndCompleteFollowTheProgrammeOnFile)
{
    openFromTheList(5); // the semi-final
    moveToTheEndAndRenumber(0);
    {
        test::MessageAnswers answers;
        alt(Qt::Key_U); // "Herbou"
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.front().contains(u"5 S-14 100m S-Fin: nou item 4"_qs))
            << answers.texts.front().toStdString();
        EXPECT_FALSE(answers.texts.front().contains(u"Die item op die skerm"_qs))
            << "the item on screen is still on the programme: " << answers.texts.front().toStdString();
    }
    backFromTheQuestion();
    EXPECT_EQ(m_form->session().currentItem()->number, u"4");
    EXPECT_EQ(m_form->statusText(), u"Herbou: item 4 weer van lêer gelees: 0 in die uitslae, 4 beskikbaar");

    // The list shown still names the semi-final 4 when the programme program moves it again (the long
    // jump, now 1, to the end: 1 relay, 2 shot put, 3 the semi-final, 4 the final, 5 the long jump).
    moveToTheEndAndRenumber(0);
    find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(0);
    QApplication::processEvents();
    {
        test::MessageAnswers answers;
        find<QPushButton>(m_form.get(), "cmdVoltooi")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.front().contains(u"4 S-14 100m S-Fin: nou item 3"_qs))
            << answers.texts.front().toStdString();
    }
    EXPECT_EQ(m_form->statusText(), u"Item 3 as voltooi gemerk");
    const QStringList programme = programmeOnFile();
    EXPECT_EQ(programme.at(2), programmeRow(3, m_100m, kSemi, "X")) << programme.join(u", ").toStdString();
    EXPECT_EQ(programme.at(3), programmeRow(4, m_100m, 0, ""));
    m_form->switchLanguage();
    EXPECT_EQ(m_form->statusText(), u"Event 3 marked as completed");
}

// The final and the semi-final are marked completed, then the programme program puts the final last:
// "Herstel" on the semi-final's row of the list shown takes the semi-final's mark, the final keeps its own.
TEST_F(ProgrammeFollowTest, ResetOnTheListShownTakesTheMarkOfTheItemChosenWhereverItIsNow)
{
    openFromTheList(5); // the semi-final
    find<QTabWidget>(m_form.get(), "TabHoof")->setCurrentIndex(0);
    QApplication::processEvents();
    auto *list = find<ui::Grid>(m_form.get(), "flxILys");
    for (const int row : {1, 5}) {
        list->setCurrentDataRow(row, 1);
        find<QPushButton>(m_form.get(), "cmdVoltooi")->click();
    }
    moveToTheEndAndRenumber(0); // 1 long jump, 2 relay, 3 shot put, 4 the semi-final, 5 the final
    QStringList programme = programmeOnFile();
    ASSERT_EQ(programme.at(3), programmeRow(4, m_100m, kSemi, "X")) << programme.join(u", ").toStdString();
    ASSERT_EQ(programme.at(4), programmeRow(5, m_100m, 0, "X")) << programme.join(u", ").toStdString();

    list->setCurrentDataRow(5, 1); // the semi-final, as the list still shows it
    find<QPushButton>(m_form.get(), "cmdHerstel")->click();
    {
        test::MessageAnswers answers;
        find<QPushButton>(m_form.get(), "cmdHerHierdie")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.front().contains(u"5 S-14 100m S-Fin: nou item 4"_qs))
            << answers.texts.front().toStdString();
    }
    programme = programmeOnFile();
    EXPECT_EQ(programme.at(3), programmeRow(4, m_100m, kSemi, "")) << programme.join(u", ").toStdString();
    EXPECT_EQ(programme.at(4), programmeRow(5, m_100m, 0, "X")) << programme.join(u", ").toStdString();
    EXPECT_EQ(list->textMatrix(4, 7).trimmed(), u"");
    EXPECT_EQ(list->textMatrix(5, 7), u"X");
}

// The list on screen still shows the old numbers when the official picks the final there: the final
// is loaded, at the row the renumbered programme gives it, not what now stands on its old row.
TEST_F(ProgrammeFollowTest, AnItemPickedOnTheListShownIsLoadedWhereTheProgrammeOnFileHasItNow)
{
    openFromTheList(5); // the semi-final
    moveToTheEndAndRenumber(0); // 1 long jump, 2 relay, 3 shot put, 4 the semi-final, 5 the final
    {
        test::MessageAnswers answers;
        openFromTheList(1); // the final, as the list still shows it
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.front().contains(u"1 S-14 100m Finaal: nou item 5"_qs))
            << answers.texts.front().toStdString();
    }
    backFromTheQuestion();
    const CaptureSession &s = m_form->session();
    ASSERT_NE(s.currentItem(), nullptr);
    EXPECT_EQ(s.currentItem()->number, u"5");
    EXPECT_EQ(s.currentEvent, m_100m);
    EXPECT_EQ(s.currentLevel, Level::Final);
    EXPECT_EQ(s.currentItemRow, 5);
    EXPECT_EQ(s.entrants.size() + s.available.size(), 2u) << "the final's two athletes";
}

} // namespace
} // namespace dovrin::meeting::testing
