// The race form driven with the keys an official uses: a header, a team and an athlete typed and
// saved, with the file read back with plain SQL after each save.
#include "crosscountry/ui/raceform.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

class RaceKeysTest : public RaceFormFixture {
protected:
    RaceKeysTest() { saveThreeGroups(*RaceFile::open(folder.path())); }

    std::unique_ptr<RaceForm> shown(Language l = Language::Afrikaans)
    {
        auto form = open(l);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static QWidget *focus() { return QApplication::focusWidget(); }
    static void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(key), mods);
        if (mods & Qt::AltModifier)
            QTest::qWait(150); // a mnemonic clicks its button once the press is shown
        QCoreApplication::processEvents();
    }
    /// F2 on the current cell, the text, Enter: as a cell is typed over.
    static void typeCell(const QString &text)
    {
        press(Qt::Key_F2);
        if (auto *editor = qobject_cast<QLineEdit *>(focus()))
            editor->selectAll();
        QTest::keyClicks(focus(), text);
        press(Qt::Key_Return);
    }
    /// The form's window is active again once a message box closes.
    static void backFromBox(QWidget *form)
    {
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(RaceKeysTest, HeaderTypedSavedAndTypedOnAfterTheSaveMessage)
{
    auto form = shown();
    QTableWidget *header = form->headerGrid();
    header->setFocus(Qt::TabFocusReason);
    typeCell(u"12/03/2026"_qs);
    typeCell(u"Noordpark"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Kvd14.mdb")) << ok.texts[0].toStdString();
        EXPECT_FALSE(ok.texts[0].contains(u"ZAV0")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Datum"_qs, u"Baan"_qs, u"Plek"_qs}), QStringList{u"12/03/2026|Noordpark|Bloem"_qs});
    ASSERT_EQ(focus(), header) << "the typing goes on in the header";

    press(Qt::Key_Up);
    typeCell(u"Noordpark 2026"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), header);
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Baan"_qs, u"Groepe"_qs}), QStringList{u"Noordpark 2026|3"_qs});
    EXPECT_EQ(dump(u"ZAV01"_qs, {u"Nom"_qs}).size(), 3);
    EXPECT_EQ(form->groupCount()->text(), u"3"_qs);

    // Saving again with nothing typed says so; a click on the button gives the focus back too.
    press(Qt::Key_Down);
    {
        test::MessageAnswers ok;
        auto *save = form->groupGrid()->parentWidget()->findChild<QPushButton *>();
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Niks is verander nie")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), header);
    press(Qt::Key_Up);
    typeCell(u"Bloemfontein"_qs);
    EXPECT_EQ(cell(header, 1, 1), u"Bloemfontein"_qs);
}

TEST_F(RaceKeysTest, GroupCountTakesOnlyAWholeNumberOfGroups)
{
    auto form = shown();
    QLineEdit *count = form->groupCount();
    count->setFocus(Qt::TabFocusReason);
    count->selectAll();
    QTest::keyClicks(count, u"-drie2,."_qs);
    EXPECT_EQ(count->text(), u"2"_qs) << "letters, signs and fractions are not taken";
    EXPECT_EQ(form->groupGrid()->rowCount(), 2);

    // A count that came in some other way is refused at Save, and nothing is written.
    count->setText(u"drie"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Aantal groepe")) << ok.texts[0].toStdString();
    }
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Groepe"_qs}), QStringList{u"3"_qs});
    EXPECT_EQ(dump(u"ZAV01"_qs, {u"Nom"_qs}).size(), 3);
}

TEST_F(RaceKeysTest, TeamAndAthleteTypedInTheirOwnGrids)
{
    auto form = shown();
    press(Qt::Key_2, Qt::ControlModifier);
    QTableWidget *teams = form->teamGrid();
    QTableWidget *athletes = form->athleteGrid();
    teams->setFocus(Qt::TabFocusReason);

    press(Qt::Key_N, Qt::AltModifier); // "&Nuut": a new team
    ASSERT_EQ(focus(), teams);
    EXPECT_EQ(teams->currentRow(), 0);
    typeCell(u"Grey Kollege"_qs);
    press(Qt::Key_Right);
    typeCell(u"GRY"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_O, Qt::AltModifier); // "St&oor": the teams
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"1 span")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}), QStringList{u"Grey Kollege|GRY|1"_qs});
    EXPECT_EQ(focus(), teams);

    press(Qt::Key_U, Qt::AltModifier); // "N&uut": a new athlete of the team
    ASSERT_EQ(focus(), athletes) << "the athlete is typed in the athlete grid";
    EXPECT_EQ(athletes->currentRow(), 0);
    typeCell(u"Jan"_qs);
    press(Qt::Key_Right);
    typeCell(u"Smit"_qs);
    press(Qt::Key_Right);
    typeCell(u"12"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_T, Qt::AltModifier); // "Stoor a&tlete"
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"1 atleet")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}), QStringList{u"Grey Kollege"_qs});
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs, u"Van"_qs, u"Oud"_qs, u"Span"_qs}), QStringList{u"Jan|Smit|12|1"_qs});
    EXPECT_EQ(focus(), athletes);
}

TEST_F(RaceKeysTest, AltSIsNoSortOnTheAthletesTab)
{
    // Alt+S saves on the Control tab: on the Athletes tab it must not sort the grid instead.
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        form->tabs()->setCurrentIndex(1);
        for (QAbstractButton *b : form->tabs()->currentWidget()->findChildren<QAbstractButton *>()) {
            if (b->isVisible()) {
                EXPECT_NE(QKeySequence::mnemonic(b->text()), QKeySequence(Qt::ALT | Qt::Key_S))
                    << b->text().toStdString();
            }
        }
    }
}
