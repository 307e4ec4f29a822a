/*
 * Works a page that splits one meeting file into two as a user would: choose a file, mark teams,
 * pick a method, press the button, answer the message boxes. The fixture fills a small meeting in
 * m_other; open() then builds the form on the program folder m_folder and points the chooser at
 * m_other. Results are read from the widgets, from the texts of the boxes and from the tables of
 * both files. A MessageAnswers object must exist before the click or activation that brings up a
 * box.
 */
#include "utilities/tests/fixture.h"

#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "utilities/ui/meetingchooser.h"
#include "utilities/ui/utilitiesform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

/// The file to split is the second meeting: teams 1 and 2 with a boy and a girl each.
class SplitPageTest : public TwoMeetingsTest {
protected:
    // The application comes first because Qt allows no widget without it. An athlete's number is
    // made of team and place, so athlete(2, 1) is 2001, and the entries below refer to the
    // athletes that way.
    void SetUp() override
    {
        test::app();
        second().team(1, u"Een"_qs, u"E"_qs).team(2, u"Twee"_qs, u"T"_qs);
        second().athlete(1, 1, u"Jan"_qs, u"A"_qs, u"S"_qs, 14);
        second().athlete(1, 2, u"Sara"_qs, u"B"_qs, u"M"_qs, 16);
        second().athlete(2, 1, u"Piet"_qs, u"C"_qs, u"S"_qs, 16);
        second().athlete(2, 2, u"Anna"_qs, u"D"_qs, u"M"_qs, 14);
        // One entry in event 100 per athlete, so the entry numbers left in a file tell whose rows
        // it kept.
        for (long long a : {1001, 1002, 2001, 2002})
            second().entry(a, 100, 0);
        // Lets go of the fixture's hold on the second meeting before the tests open, copy and
        // delete that file on their own.
        m_second.reset();
        chosen = otherFile(u"Kvd00.mdb"_qs);
        // The name the page proposes in Afrikaans; a form opened in English proposes Split.mdb,
        // and this path does not fit there.
        copy = otherFile(u"Verdeel.mdb"_qs);
    }
    // Can be called again within a test: the new form is built first, then the old one is
    // destroyed, and with it the widgets found through the old page. The ASSERT needs a function
    // that returns void, which is why the page is handed over in a member.
    void open(Language l = Language::Afrikaans)
    {
        form = std::make_unique<UtilitiesForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        ASSERT_TRUE(form->activate());
        page = form->splitPage();
        page->chooser()->showFolder(m_other.path());
    }
    // True says that the chooser took the name, not that the file is a meeting: a plain text file
    // gives true as well and shows up as invalid in the info table.
    bool choose(const QString &name = u"Kvd00.mdb"_qs) { return page->chooser()->chooseFile(name); }
    // Searches below the page only; the tab widgets around it have to be looked up from the form.
    template <typename T> T *find(const char *name) const { return test::child<T>(page, QLatin1String(name)); }
    // The number in the object name equals the SplitMethod value, so option(2) selects Gender and
    // a method can be cast to int to find its button.
    QRadioButton *option(int i) const
    {
        // The Latin-1 bytes are a temporary that lives until the end of the full expression, long
        // enough for find() to read the name.
        return find<QRadioButton>(QString(u"optVMetode_%1"_qs).arg(i).toLatin1().constData());
    }
    /// The second team marked and split off by teams, the question answered Yes: what was said.
    QStringList splitTheSecondTeamOff()
    {
        // This toggles, so the caller must have chosen the file just before: on a fresh list it
        // sets the mark, on a marked team it would clear it.
        page->toggleMark(2);
        option(1)->setChecked(true);
        // Two boxes are expected in this order: the question, answered Yes, and the report at the
        // end, answered Ok.
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
        find<QPushButton>("cmdDeel")->click();
        return answers.texts;
    }
    // One string per team in the form abbreviation|mark|number, for example "T|x|2" for the marked
    // second team. Row 0 is the header, so counting starts at 1.
    QStringList teamRows() const
    {
        QStringList out;
        for (int r = 1; r < page->teams()->rows(); ++r)
            out << page->teams()->textMatrix(r, 1) + u'|' + page->teams()->textMatrix(r, 2) + u'|'
                    + page->teams()->textMatrix(r, 3);
        return out;
    }
    // The second column of the info table's three rows: details of the chosen meeting, the word
    // for invalid, or empty texts when nothing is chosen.
    QStringList values() const
    {
        QStringList out;
        for (int r = 0; r < 3; ++r)
            out << page->chooser()->info()->item(r, 1)->text();
        return out;
    }
    // The athlete numbers in the entry table AtlD37, one string per entry, so an athlete with two
    // entries appears twice.
    QStringList entries(const QString &file) const { return test::dumpTable(file, u"AtlD37"_qs, {u"Nommer"_qs}); }

    std::unique_ptr<UtilitiesForm> form;
    // Borrowed from the form, which owns it; it is valid only as long as that form lives.
    SplitPage *page = nullptr;
    QString chosen, copy;
};

} // namespace

TEST_F(SplitPageTest, ChoosingListsTheTeamsAndMarksToggle)
{
    open();
    auto *split = find<QPushButton>("cmdDeel");
    // The button is enabled by a readable choice alone; no team has to be marked for it.
    EXPECT_FALSE(split->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(find<QWidget>("pbarDeel")->isVisibleTo(page)) << "no bar before a split";
    ASSERT_TRUE(choose());
    EXPECT_EQ(teamRows(), (QStringList{u"E||1"_qs, u"T||2"_qs}));
    EXPECT_TRUE(split->isEnabled());

    // Two toggles cancel out on team 1, and row 0 must be left alone. The capital X put in by hand
    // does not count as a mark, so the toggle on row 2 sets "x" instead of clearing the cell.
    page->toggleMark(1);
    page->toggleMark(1);
    page->toggleMark(0); // the header row
    page->teams()->setTextMatrix(2, 2, u"X"_qs);
    page->toggleMark(2);
    EXPECT_EQ(teamRows(), (QStringList{u"E||1"_qs, u"T|x|2"_qs}));
    // Space ticks the current row as a click does.
    page->teams()->setCurrentDataRow(1, 0);
    // The signal is emitted directly, so this checks the page's connection to it and not the key
    // handling of the grid.
    emit page->teams()->tickRequested(1, 0);
    EXPECT_EQ(teamRows(), (QStringList{u"E|x|1"_qs, u"T|x|2"_qs}));

    // The same file again: its teams afresh, without marks.
    ASSERT_TRUE(choose());
    EXPECT_EQ(teamRows(), (QStringList{u"E||1"_qs, u"T||2"_qs}));

    // A file that is no meeting: "Ongeldig", the list stays, nothing to split.
    page->toggleMark(1);
    test::writeFile(otherFile(u"nota.txt"_qs), "not a database");
    // The folder is shown again so that the list takes in the file just written.
    page->chooser()->showFolder(m_other.path());
    ASSERT_TRUE(choose(u"nota.txt"_qs));
    EXPECT_EQ(values(), (QStringList{u"Ongeldig"_qs, u"Ongeldig"_qs, u"Ongeldig"_qs}));
    // The mark on team 1 is still there, which shows that the failed choice did not reload or
    // clear the list.
    EXPECT_EQ(teamRows(), (QStringList{u"E|x|1"_qs, u"T||2"_qs}));
    EXPECT_FALSE(split->isEnabled());
    EXPECT_TRUE(page->chosenFile().isEmpty());

    // Meeting settings without a team table is no meeting to split either.
    {
        // The inner block drops the handle before the page opens the same file. Renaming the table
        // leaves the settings readable, so it is the missing team table alone that makes the file
        // invalid.
        auto db = db::Database::open(chosen);
        db->exec(u"ALTER TABLE AtlD20 RENAME TO Ander"_qs);
    }
    ASSERT_TRUE(choose());
    EXPECT_EQ(values(), (QStringList{u"Ongeldig"_qs, u"Ongeldig"_qs, u"Ongeldig"_qs}));
    EXPECT_FALSE(split->isEnabled());
    // The word for invalid has to be translated in place, without the file being chosen again.
    form->switchLanguage();
    EXPECT_EQ(values(), (QStringList{u"Invalid"_qs, u"Invalid"_qs, u"Invalid"_qs}));

    // Readable again, the choice shows its meeting in either language.
    {
        auto db = db::Database::open(chosen);
        db->exec(u"ALTER TABLE Ander RENAME TO AtlD20"_qs);
    }
    ASSERT_TRUE(choose());
    const QStringList shown = values();
    // The form is in English at this point, so the English word is the one to rule out. After the
    // switch back the values must be equal, because they come from the meeting and not from the
    // translations.
    EXPECT_NE(shown.value(1), u"Invalid"_qs);
    form->switchLanguage();
    EXPECT_EQ(values(), shown);
}

TEST_F(SplitPageTest, MethodsShowTheirFramesAndActivationPresets)
{
    open();
    auto *teamFrame = find<QWidget>("fraVSpan");
    auto *lists = page->chooser()->lists();
    auto *age = find<QLineEdit>("txtVOud");
    // (6 + 25) / 2 is 15.5, and the box shows the whole part.
    EXPECT_EQ(age->text(), u"15"_qs) << "the mean of the default limits 6 and 25";
    EXPECT_EQ(find<QLineEdit>("txtNom")->text(), u"10"_qs);
    EXPECT_EQ(find<QLineEdit>("txtStoor")->text(), u"Verdeel.mdb"_qs);
    ASSERT_TRUE(choose());
    // Marked while another method is selected, to see below that the mark outlasts the changes of
    // method.
    page->toggleMark(2);

    // The teams method puts the team frame in the place of the file lists, while the info table
    // stays. isVisibleTo(page) works here although the form has not been shown.
    option(1)->setChecked(true);
    EXPECT_TRUE(teamFrame->isVisibleTo(page));
    EXPECT_FALSE(lists->isVisibleTo(page));
    EXPECT_TRUE(page->chooser()->info()->isVisibleTo(page));
    option(2)->setChecked(true);
    EXPECT_FALSE(teamFrame->isVisibleTo(page));
    EXPECT_TRUE(lists->isVisibleTo(page));
    EXPECT_EQ(teamRows(), (QStringList{u"E||1"_qs, u"T|x|2"_qs}));
    EXPECT_EQ(page->method(), SplitMethod::Gender);

    // A typed age must outlast a visit to another method; only the activation below sets it anew.
    option(3)->setChecked(true);
    age->setText(u"12"_qs);
    EXPECT_TRUE(find<QWidget>("fraVOud")->isVisibleTo(page));
    option(4)->setChecked(true);
    EXPECT_FALSE(find<QWidget>("fraVOud")->isVisibleTo(page));
    EXPECT_TRUE(find<QWidget>("fraVItem")->isVisibleTo(page));
    option(3)->setChecked(true);
    EXPECT_EQ(age->text(), u"12"_qs);

    // The activation goes back to the full copy and shows it.
    {
        // The limits come from the active meeting in the program folder, not from the chosen file
        // of the same name in the other folder.
        auto db = db::Database::open(m_folder.file(u"Kvd00.mdb"_qs));
        db->exec(u"UPDATE AtlD00 SET MinGrens = 8, MaxGrens = 19"_qs);
    }
    ASSERT_TRUE(form->activate());
    EXPECT_EQ(page->method(), SplitMethod::FullCopy);
    EXPECT_FALSE(find<QWidget>("fraVOud")->isVisibleTo(page));
    // 13.5 becomes 13, and the typed 12 is replaced.
    EXPECT_EQ(age->text(), u"13"_qs) << "the whole part of (8 + 19) / 2";
}

// The options stand in the box one under the other: none lies over another, so each can be read and
// clicked.
TEST_F(SplitPageTest, TheOptionsStandOneUnderTheOtherWithoutCoveringEachOther)
{
    open();
    // The page sits two tab levels deep, in tabKombi inside tabNuts, and both must be brought to
    // the front before it is really visible.
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    tabs->setCurrentIndex(tabs->indexOf(form->findChild<QTabWidget *>(u"tabKombi"_qs)));
    form->findChild<QTabWidget *>(u"tabKombi"_qs)->setCurrentWidget(page);
    form->resize(1000, 700);
    form->show();
    // The layout gives the widgets their final geometry when the window is shown, so the
    // rectangles are compared only after it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(choose());
    auto *empty = find<QCheckBox>("chkVProg");
    ASSERT_TRUE(empty->isVisible());
    QStringList covered;
    // Direct children of one parent share its coordinates, so their geometry() can be compared
    // without mapping. The names are collected so that a failure tells which widget overlaps.
    for (QWidget *w : empty->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != empty && w->isVisible() && w->geometry().intersects(empty->geometry()))
            covered << w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className());
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u", "_qs).toStdString();
}

TEST_F(SplitPageTest, SplitByTeamsAsksNamingBothFilesAndClearsTheChoice)
{
    open();
    ASSERT_TRUE(choose());
    // said[0] is the question before the split, said[1] the report after it.
    const QStringList said = splitTheSecondTeamOff();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(u"Verdeel volgens spanne"_qs));
    EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(chosen)));
    EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(copy)));
    EXPECT_TRUE(said[1].contains(u"5 rye"_qs)) << said[1].toStdString(); // a team, two athletes, two entries

    // The chosen file loses the marked team and the copy keeps nothing else: together they still
    // hold both teams, with no team in both.
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"1"_qs});
    EXPECT_EQ(test::dumpTable(copy, u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"2"_qs});
    EXPECT_EQ(entries(copy), (QStringList{u"2001"_qs, u"2002"_qs}));

    EXPECT_FALSE(find<QWidget>("pbarDeel")->isVisibleTo(page)) << "the bar goes once the split is done";
    // A repeated split needs a fresh choice.
    EXPECT_TRUE(page->chosenFile().isEmpty());
    // One row is the header alone.
    EXPECT_EQ(page->teams()->rows(), 1);
    EXPECT_FALSE(find<QPushButton>("cmdDeel")->isEnabled());
    EXPECT_EQ(values(), (QStringList{QString(), QString(), QString()}));
    EXPECT_TRUE(page->chooser()->lists()->isVisibleTo(page));
    // With no current item left, selecting the same file is a change again and reaches the page.
    EXPECT_EQ(page->chooser()->files()->currentItem(), nullptr) << "a click on the same file chooses it again";
    // Chosen again with the teams method still selected, the team list comes back.
    ASSERT_TRUE(choose());
    EXPECT_TRUE(find<QWidget>("fraVSpan")->isVisibleTo(page));
    EXPECT_EQ(teamRows(), QStringList{u"E||1"_qs});
}

// The teams differ in size, so each file's count of removed rows is its own: the chosen file loses
// the marked team (a team, three athletes, three entries), the copy the other one (a team, two and two).
TEST_F(SplitPageTest, TheSummaryCountsTheRowsEachFileLost)
{
    {
        // Added before the page reads the file. With equal teams both counts would be 5, and a
        // summary that mixed the two up would still pass.
        auto db = db::Database::open(chosen);
        test::MeetingBuilder b(*db);
        b.athlete(2, 3, u"Koos"_qs, u"E"_qs, u"S"_qs, 15);
        b.entry(2003, 100, 0);
    }
    open();
    ASSERT_TRUE(choose());
    const QStringList said = splitTheSecondTeamOff();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[1],
              u"Die verdeling is klaar.\n\n"_qs + QDir::toNativeSeparators(chosen) + u"\n7 rye verwyder.\n\n"_qs
                  + QDir::toNativeSeparators(copy) + u"\n5 rye verwyder."_qs);
    EXPECT_EQ(entries(copy), (QStringList{u"2001"_qs, u"2002"_qs, u"2003"_qs}));
}

TEST_F(SplitPageTest, TheSummaryNamesAFolderHoldingAPercentSignAsItIs)
{
    // The folder name looks like a placeholder. If the paths were put into the text by chained
    // arg() calls, the second call would replace the %2 inside the first path.
    const QString folder = QDir::cleanPath(m_other.path() + u"/Uitslae %2"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(chosen, folder + u"/Kvd00.mdb"_qs));
    open();
    // open() has pointed the chooser at the folder above, so it is moved here before choosing.
    page->chooser()->showFolder(folder);
    ASSERT_TRUE(choose());
    // The gender method needs no marked teams or limits, which keeps the paths the only thing in
    // question.
    option(2)->setChecked(true);
    test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    find<QPushButton>("cmdDeel")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(QDir::toNativeSeparators(folder + u"/Kvd00.mdb"_qs)))
        << answers.texts[1].toStdString();
    EXPECT_TRUE(answers.texts[1].contains(QDir::toNativeSeparators(folder + u"/Verdeel.mdb"_qs)))
        << answers.texts[1].toStdString();
}

// The age and the item split each read their own box, whatever the other one holds: the age parts
// the athletes (the chosen file keeps those of the limit and older), the item number the programme
// (the chosen file keeps the items up to the limit).
TEST_F(SplitPageTest, SplitByAgeOrByItemReadsItsOwnLimit)
{
    {
        auto db = db::Database::open(chosen);
        // Sara and Piet, the two aged 16, get a second entry, in event 200, so that the item split
        // has rows to part.
        test::MeetingBuilder(*db).item(5, 100).item(12, 200).entry(1002, 200).entry(2001, 200);
    }
    // A split changes the chosen file itself, so each case starts from this untouched copy.
    const QString pristine = otherFile(u"Kvd00.bak"_qs);
    ASSERT_TRUE(QFile::copy(chosen, pristine));
    // Gives "athlete|event" strings, sorted so that the order of the rows in the table does not
    // matter.
    const auto rows = [](const QString &file) {
        QStringList out = test::dumpTable(file, u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs});
        out.sort();
        return out;
    };
    const struct {
        SplitMethod method;
        QStringList kept, copied;
    } cases[] = {
        // Jan (1001) and Anna (2002) are 14, Sara (1002) and Piet (2001) 16.
        {SplitMethod::Age,
         {u"1002|100"_qs, u"1002|200"_qs, u"2001|100"_qs, u"2001|200"_qs},
         {u"1001|100"_qs, u"2002|100"_qs}},
        // Item 5 is event 100, item 12 event 200.
        {SplitMethod::Item,
         {u"1001|100"_qs, u"1002|100"_qs, u"2001|100"_qs, u"2002|100"_qs},
         {u"1002|200"_qs, u"2001|200"_qs}},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.method));
        // QFile::copy does not overwrite, so the chosen file must go first. The copy left by the
        // case before goes too, or the page would meet an older file of that name.
        QFile::remove(chosen);
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(pristine, chosen));
        // Needed in each round, because a finished split clears the choice.
        ASSERT_TRUE(choose());
        option(int(c.method))->setChecked(true);
        // Both boxes are filled with limits that would show a mix-up: an age limit of 10 would
        // keep all four athletes in the chosen file, and an item limit of 15 would keep item 12
        // there too.
        find<QLineEdit>("txtVOud")->setText(u"15"_qs);
        find<QLineEdit>("txtNom")->setText(u"10"_qs);
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
        find<QPushButton>("cmdDeel")->click();
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_EQ(rows(chosen), c.kept);
        EXPECT_EQ(rows(copy), c.copied);
    }
}

TEST_F(SplitPageTest, RefusedNamesAndUnansweredQuestionsTouchNothing)
{
    open();
    ASSERT_TRUE(choose());
    option(2)->setChecked(true);
    auto *name = find<QLineEdit>("txtStoor");
    const QStringList before = entries(chosen);
    struct Case {
        // "Kvd00" is refused as the chosen file itself because the missing extension is supplied
        // before the comparison.
        QString name;
        const char16_t *says;
    } refused[] = {
        {u"Kvd00"_qs, u"gekose lêer self"}, {u"../Ander.mdb"_qs, u"nie 'n lêernaam nie"}, {u" "_qs, u"Tik die naam"}};
    for (const Case &c : refused) {
        name->setText(c.name);
        // No answers are queued, and exactly one text must come: a refusal is not followed by the
        // question whether to split.
        test::MessageAnswers answers;
        find<QPushButton>("cmdDeel")->click();
        ASSERT_EQ(answers.texts.size(), 1) << c.name.toStdString();
        EXPECT_TRUE(answers.texts[0].contains(QString::fromUtf16(c.says))) << answers.texts[0].toStdString();
    }

    // An older file of the copy's name: the question says that a failure keeps it; No keeps it now.
    name->setText(u"Ouer"_qs);
    // The content need not be a meeting; that a file of this name exists is enough to change the
    // question. Its text lets the end of the test see that it was not touched.
    test::writeFile(otherFile(u"Ouer.mdb"_qs), "older");
    {
        test::MessageAnswers answers({QMessageBox::No});
        find<QPushButton>("cmdDeel")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"bly die ou lêer soos dit is"_qs));
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs}) << "Enter keeps the older file";
    }
    // The confirmation answered No.
    name->setText(u"Nuut"_qs);
    {
        test::MessageAnswers answers({QMessageBox::No});
        find<QPushButton>("cmdDeel")->click();
        EXPECT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs}) << "Enter splits nothing";
    }
    // Checked once for all the attempts above, since none of them may have changed the chosen
    // file.
    EXPECT_EQ(entries(chosen), before);
    EXPECT_FALSE(QFile::exists(otherFile(u"Nuut.mdb"_qs)));
    QFile older(otherFile(u"Ouer.mdb"_qs));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older"));
    EXPECT_EQ(page->chosenFile(), chosen) << "nothing split, the choice stays";
}

// A copy may not replace the active meeting, a file of the suite or a write-protected file.
TEST_F(SplitPageTest, ACopyOverAFileItMayNotReplaceIsRefusedInTheFormsLanguage)
{
    // A meeting under another name in the program folder. With it chosen, typing Kvd00 meets the
    // rule for the active meeting and not the one against the chosen file itself.
    const QString inProgram = m_folder.file(u"Ander.mdb"_qs);
    ASSERT_TRUE(QFile::copy(chosen, inProgram));
    test::writeFile(otherFile(u"Vas.mdb"_qs), "x");
    QFile::setPermissions(otherFile(u"Vas.mdb"_qs), QFile::ReadOwner);
    // The messages show paths with the platform's separators, so the expected texts are built the
    // same way.
    const QString active = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs)),
                  suite = QDir::toNativeSeparators(m_folder.file(u"Kvd11.mdb"_qs)),
                  locked = QDir::toNativeSeparators(otherFile(u"Vas.mdb"_qs));
    struct Case {
        // Tells which folder the chooser shows, and the typed name is taken as a file of that
        // folder: Kvd00 is the active meeting in one and the chosen file in the other.
        bool programFolder;
        QString name, afrikaans, english;
    } cases[] = {
        {true, u"Kvd00"_qs, u"Die kopie kan nie die aktiewe byeenkomslêer vervang nie:\n"_qs + active,
         u"The copy cannot replace the active meeting file:\n"_qs + active},
        {true, u"Kvd11.mdb"_qs, suite + u" is 'n lêer van die program self; kies 'n ander naam."_qs,
         suite + u" is one of the program's own files; choose another name."_qs},
        {false, u"Vas"_qs, locked + u" bestaan en is teen skryf beskerm; kies 'n ander naam."_qs,
         locked + u" exists and is write-protected; choose another name."_qs},
    };
    for (Language l : {Language::Afrikaans, Language::English}) {
        // A new form for each language, so the messages are seen in the language the form started
        // in.
        open(l);
        for (const Case &c : cases) {
            page->chooser()->showFolder(c.programFolder ? m_folder.path() : m_other.path());
            ASSERT_TRUE(choose(c.programFolder ? u"Ander.mdb"_qs : u"Kvd00.mdb"_qs));
            option(2)->setChecked(true);
            find<QLineEdit>("txtStoor")->setText(c.name);
            test::MessageAnswers answers;
            find<QPushButton>("cmdDeel")->click();
            ASSERT_EQ(answers.texts.size(), 1) << c.name.toStdString();
            EXPECT_EQ(answers.texts[0], l == Language::Afrikaans ? c.afrikaans : c.english);
        }
    }
    // The active meeting has no entries of its own, so a row here could only come from a copy
    // written over it.
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{});
    // Makes the file writable again, since Windows does not delete a read-only file when the
    // folder is cleared.
    QFile::setPermissions(otherFile(u"Vas.mdb"_qs), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(SplitPageTest, AFailedSplitSaysSoAndKeepsTheChoice)
{
    {
        auto db = db::Database::open(chosen);
        // The trigger lets the deletion of Sara's entry fail, so the gender split breaks off in
        // the middle of its work and not at an early check.
        db->exec(u"CREATE TRIGGER stop BEFORE DELETE ON AtlD37 WHEN old.Nommer = 1002 "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    }
    open(Language::English);
    ASSERT_TRUE(choose());
    option(2)->setChecked(true);
    EXPECT_EQ(find<QLineEdit>("txtStoor")->text(), u"Split.mdb"_qs);
    const QStringList before = entries(chosen);
    test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    find<QPushButton>("cmdDeel")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(u"The split failed"_qs)) << answers.texts[1].toStdString();
    // The copy is built under a temporary name, which must not reach the user.
    EXPECT_FALSE(answers.texts[1].contains(u".tmp"_qs)) << "names the file the user knows";
    EXPECT_EQ(entries(chosen), before);
    EXPECT_FALSE(QFile::exists(otherFile(u"Split.mdb"_qs)));
    // Unlike a finished split, a failed one leaves the file chosen, so that the user can try again
    // at once.
    EXPECT_EQ(page->chosenFile(), chosen);
    EXPECT_FALSE(find<QWidget>("pbarDeel")->isVisibleTo(page));
}

TEST_F(SplitPageTest, MnemonicsAreUniqueInBothLanguages)
{
    open();
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    tabs->setCurrentIndex(tabs->indexOf(form->findChild<QTabWidget *>(u"tabKombi"_qs)));
    form->findChild<QTabWidget *>(u"tabKombi"_qs)->setCurrentWidget(page);
    // Guards the checks below: they skip widgets that are not visible in the form, so with the
    // page on a hidden tab the texts would pass unread.
    ASSERT_TRUE(find<QPushButton>("cmdDeel")->isVisibleTo(form.get()));
    for (Language l : {Language::Afrikaans, Language::English}) {
        // The form opens in Afrikaans, so the first round does not switch and the second does.
        if (form->language() != l)
            form->switchLanguage();
        // Methods 3 and 4 bring up frames of their own, so the letters in use differ from one
        // method to the next.
        for (int m : {0, 3, 4}) {
            option(m)->setChecked(true);
            EXPECT_EQ(test::mnemonicProblems(form.get()), QStringList()) << int(l) << " method " << m;
            // Every option the page shows says what it does.
            QList<QAbstractButton *> options;
            for (QCheckBox *b : page->findChildren<QCheckBox *>())
                options << b;
            for (QRadioButton *b : page->findChildren<QRadioButton *>())
                options << b;
            for (QAbstractButton *b : options) {
                if (b->isVisibleTo(form.get())) {
                    EXPECT_FALSE(b->text().trimmed().isEmpty()) << b->objectName().toStdString() << " method " << m;
                }
            }
        }
        EXPECT_EQ(find<QLineEdit>("txtStoor")->text(), l == Language::Afrikaans ? u"Verdeel.mdb"_qs : u"Split.mdb"_qs);
    }
    // A name the user typed is theirs: only the default follows the language.
    find<QLineEdit>("txtStoor")->setText(u"Noord.mdb"_qs);
    // This goes from English back to Afrikaans, where an untouched box would turn into
    // Verdeel.mdb.
    form->switchLanguage();
    EXPECT_EQ(find<QLineEdit>("txtStoor")->text(), u"Noord.mdb"_qs);
}

TEST_F(SplitPageTest, Screenshots)
{
    // Pictures are made on request only; without a folder the test is reported as skipped, not as
    // passed.
    const QString folder = test::shotsFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    {
        auto db = db::Database::open(chosen);
        db->exec(u"UPDATE AtlD00 SET Datum = '14/03/2026', Opm = 'Interhoër', Plek = 'Pretoria'"_qs);
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
        tabs->setCurrentIndex(tabs->indexOf(form->findChild<QTabWidget *>(u"tabKombi"_qs)));
        form->findChild<QTabWidget *>(u"tabKombi"_qs)->setCurrentWidget(page);
        form->show();
        ASSERT_TRUE(choose());
        // Marked before the first picture, so that the teams picture shows a mark.
        page->toggleMark(2);
        const QString suffix = l == Language::Afrikaans ? u"af"_qs : u"en"_qs;
        form->grab().save(folder + u"/split-files-"_qs + suffix + u".png"_qs);
        option(1)->setChecked(true);
        // Lets the pending layout work run, so that the picture shows the frame of the new method
        // in its place.
        QApplication::processEvents();
        form->grab().save(folder + u"/split-teams-"_qs + suffix + u".png"_qs);
        option(3)->setChecked(true);
        QApplication::processEvents();
        form->grab().save(folder + u"/split-age-"_qs + suffix + u".png"_qs);
    }
}

TEST_F(SplitPageTest, AMeetingWithoutTeamsCanStillBeCopied)
{
    {
        auto db = db::Database::open(chosen);
        // The table stays and is merely empty. That still counts as a meeting, unlike the file
        // whose team table was renamed.
        db->exec(u"DELETE FROM AtlD20"_qs);
    }
    open();
    ASSERT_TRUE(choose());
    EXPECT_EQ(page->teams()->rows(), 1) << "the header only";
    ASSERT_TRUE(find<QPushButton>("cmdDeel")->isEnabled());
    test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    find<QPushButton>("cmdDeel")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(u"Die kopie is gemaak"_qs));
    EXPECT_EQ(entries(copy), entries(chosen));
    // Comparing the two files alone would also pass if both had lost their entries.
    EXPECT_EQ(entries(copy).size(), 4);
}

TEST_F(SplitPageTest, AtStartASplitStoppedByAKillIsFinishedAndSaidSo)
{
    // A split in the program folder, killed just before the chosen file's removal was committed.
    const QString source = m_folder.file(u"Bron.mdb"_qs), target = m_folder.file(u"Verdeel.mdb"_qs);
    ASSERT_TRUE(QFile::copy(chosen, source));
    // The file's teams are 1 and 2, and team 2 is to move to the target.
    SplitRequest r{source, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
    // The exception thrown from the step hook stands for the kill: the removal has run in the
    // chosen file but is not committed, so the source still shows both teams afterwards.
    r.afterStep = [](SplitStep s) {
        if (s == SplitStep::ChosenPassRun)
            throw std::runtime_error("killed");
    };
    EXPECT_THROW(splitMeeting(r, load().events()), std::runtime_error);
    ASSERT_EQ(test::dumpTable(source, u"AtlD20"_qs, {u"Nommer"_qs}).size(), 2); // team 2 in both files

    // And a hidden copy that an earlier split left when it was stopped during its copy.
    const QString stale = m_folder.file(u".Verdeel.mdb.0123abcd.tmp"_qs);
    test::writeFile(stale, "half a copy");
    QFile f(stale);
    // setFileTime needs an open file, and ReadWrite keeps the content where WriteOnly would
    // truncate it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Dated an hour back, as the leftover of a split long over and not of one still at work.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();

    // Must stand before open(), because the activation inside it finishes the split and shows the
    // message.
    test::MessageAnswers answers({QMessageBox::Ok});
    open(Language::English);
    EXPECT_FALSE(QFileInfo::exists(stale));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(u"A split was interrupted before it was done."_qs));
    EXPECT_TRUE(answers.texts[0].contains(u"Finished: "_qs + QDir::toNativeSeparators(target)))
        << answers.texts[0].toStdString();
    // The removal that was cut off has been made up for: each team is now in one file only.
    EXPECT_EQ(test::dumpTable(source, u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"1"_qs});
    EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"2"_qs});
    // Settled once: the next activation says nothing.
    ASSERT_TRUE(form->activate());
    // The same object is still listening, so a second message would have raised the count.
    EXPECT_EQ(answers.texts.size(), 1);
}
