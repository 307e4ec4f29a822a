/*
 * Drives the team import panel through the race form, from a workbook on disk to the rows in the
 * race file. A test writes a workbook to a temporary directory, has the panel read it into a
 * summary row and a preview grid, then imports it and compares the message, the form's grids and
 * the dumped tables. Reading comes before importing, since the import takes what the panel last
 * read. A MessageAnswers object has to be alive wherever a message box is expected: it answers the
 * box and records its texts.
 */
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/teamimportpanel.h"
#include "crosscountry/tests/raceformfixture.h"
#include "crosscountry/tests/teamworkbookfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

// Takes the columns from left to right, so an index into the result is the grid's column number.
QStringList rowTexts(const QTableWidget *g, int r)
{
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c)
        out << cell(g, r, c);
    return out;
}

// One string per row, cut to the first columns and joined with bars. Empty cells keep their bars:
// athlete 202 without names gives "202|F|12||".
QStringList gridTexts(const QTableWidget *g, int columns)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << rowTexts(g, r).mid(0, columns).join(u'|');
    return out;
}

// Adds the workbook directory and an open import panel to the race form fixture. Teams that the
// form must know from the start are saved to the race file before open() is called.
class ImportPanelTest : public RaceFormFixture {
protected:
    // Has to be set before the form is opened. The tests ask isVisibleTo(form), which is false for
    // a widget on a QTabWidget page that isn't the current one.
    ImportPanelTest() { startPage = 1; }
    // Hides the base fixture's open() and shows the import panel as well. A test that needs the
    // form without the panel calls RaceFormFixture::open() by its full name.
    std::unique_ptr<RaceForm> open(Language l)
    {
        auto form = RaceFormFixture::open(l);
        form->showTeamImport();
        return form;
    }
    /// Grey with three boys and two girls, the second girl without names.
    QString grey(const QString &name = u"Grey.xlsx"_qs)
    {
        // The boys' rows come first, then the girls'; the gender follows from the list, as the
        // rows hold number, age, first name and surname only. Calling it again with the same name
        // puts the five athletes back into that file.
        return test::writeTeamWorkbook(dir.filePath(name), u"Grey"_qs, u"GRY"_qs,
                                       {{u"101"_qs, u"12"_qs, u"Jan"_qs, u"Botha"_qs},
                                        {u"102"_qs, u"13"_qs, u"Piet"_qs, u"Nel"_qs},
                                        {u"103"_qs, u"13"_qs, u"Koos"_qs, u"Smit"_qs}},
                                       {{u"201"_qs, u"11"_qs, u"Anna"_qs, u"Nel"_qs}, {u"202"_qs, u"12"_qs}});
    }
    // Holds the workbooks apart from the race file, which lives in the base fixture's folder. The
    // directory is deleted with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImportPanelTest, PreviewThenImportListsTheNewTeamInTheEnglishForm)
{
    // Stored under number 3, so that the imported team has to take the next number, 4, and not
    // simply the first.
    RaceFile::open(folder.path())->saveTeams({{-1, u"Akker"_qs, u"AKK"_qs, 3}});
    auto form = open(Language::English);
    TeamImportPanel *panel = form->importPanel();
    EXPECT_TRUE(panel->isVisibleTo(form.get()));
    EXPECT_FALSE(form->athleteGrid()->isVisibleTo(form.get()));
    EXPECT_FALSE(panel->importButton()->isEnabled());

    panel->readWorkbook(grey());
    // The summary holds the file name, team, abbreviation, number of boys and number of girls.
    EXPECT_EQ(rowTexts(panel->summaryGrid(), 0),
              (QStringList{u"Grey.xlsx"_qs, u"Grey"_qs, u"GRY"_qs, u"3"_qs, u"2"_qs}));
    // The preview shows the girls with the letter of the form's language, here F.
    EXPECT_EQ(gridTexts(panel->previewGrid(), 5),
              (QStringList{u"101|M|12|Jan|Botha"_qs, u"102|M|13|Piet|Nel"_qs, u"103|M|13|Koos|Smit"_qs,
                           u"201|F|11|Anna|Nel"_qs, u"202|F|12||"_qs}));
    EXPECT_TRUE(panel->previewGrid()->isVisibleTo(form.get()));
    ASSERT_TRUE(panel->importButton()->isEnabled());
    // The switch keeps the preview, in the other language's letters.
    form->switchLanguage();
    // value(3) is the first girl. On a preview that is too short it gives an empty string, so the
    // check fails without an index running out of range.
    EXPECT_EQ(gridTexts(panel->previewGrid(), 5).value(3), u"201|V|11|Anna|Nel");
    EXPECT_EQ(panel->importButton()->text(), u"Invoe&r");
    // Read again after the switch, it speaks the form's new language too.
    panel->readWorkbook(grey());
    EXPECT_EQ(gridTexts(panel->previewGrid(), 5).value(3), u"201|V|11|Anna|Nel");
    form->switchLanguage();

    {
        // Must exist before the click, because the import reports its result in a message box
        // before click() returns.
        test::MessageAnswers ok;
        panel->importButton()->click();
        EXPECT_EQ(ok.texts,
                  QStringList{u"5 athletes of Grey (GRY) were imported into "_qs
                              + QDir::toNativeSeparators(folder.file(u"Kvd14.mdb"_qs)) + u'.'});
    }
    EXPECT_FALSE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(form->athleteGrid()->isVisibleTo(form.get()));
    EXPECT_FALSE(panel->importButton()->isEnabled());
    // Akker keeps 3 and Grey gets 4, the number its athletes carry in Span below.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Nommer"_qs}), (QStringList{u"Akker|3"_qs, u"Grey|4"_qs}));
    // The file stores V for the girls although the form is in English and shows F.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Ges"_qs, u"Span"_qs}),
              (QStringList{u"101|M|4"_qs, u"102|M|4"_qs, u"103|M|4"_qs, u"201|V|4"_qs, u"202|V|4"_qs}));
    // The team list shows the new team as the current one, and the athlete grid its athletes.
    EXPECT_EQ(gridTexts(form->teamGrid(), 2), (QStringList{u"Akker|AKK"_qs, u"Grey|GRY"_qs}));
    EXPECT_EQ(form->teamGrid()->currentRow(), 1);
    EXPECT_EQ(gridTexts(form->athleteGrid(), 6),
              (QStringList{u"101|Jan|Botha|12|M|4"_qs, u"102|Piet|Nel|13|M|4"_qs, u"103|Koos|Smit|13|M|4"_qs,
                           u"201|Anna|Nel|11|F|4"_qs, u"202|||12|F|4"_qs}));
    // The link tab lists every athlete again, the imported ones too.
    EXPECT_EQ(form->linkTab()->athleteGrid()->rows(), 6);

    // The rows carry their records: a change saved afterwards reaches the imported athlete.
    form->athleteGrid()->item(4, 1)->setText(u"Sara"_qs);
    // Row 4 is athlete 202, who came without names. The save has to find her stored record through
    // the grid row.
    form->saveAthletes();
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs}).last(), u"Sara");
    // Still five records: the change updated the imported athlete and didn't insert a sixth.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs}).size(), 5);
}

// A good workbook is read first, so that there is a preview and an enabled button for the failed
// read to take away.
TEST_F(ImportPanelTest, AFailedReadClearsThePreviewDisablesImportAndSaysWhy)
{
    auto form = open(Language::Afrikaans);
    TeamImportPanel *panel = form->importPanel();
    panel->readWorkbook(grey());
    ASSERT_TRUE(panel->importButton()->isEnabled());

    QFile bad(dir.filePath(u"Stukkend.xls"_qs));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The space after \xE0 also ends the escape: a hex escape takes in whatever hex digits follow
    // it. The rest is plain text, so the file has a workbook's extension without being one.
    bad.write("\xD0\xCF\x11\xE0 nie 'n werkboek nie");
    // Closing flushes the bytes to disk before the panel opens the file by name.
    bad.close();
    test::MessageAnswers answers;
    panel->readWorkbook(bad.fileName());
    // Stops the test here if no box came, since texts[0] and details[0] below index the lists
    // directly.
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(u"Die sigblad "_qs)) << answers.texts[0].toStdString();
    EXPECT_TRUE(answers.texts[0].contains(u"Stukkend.xls"_qs));
    EXPECT_FALSE(answers.details[0].isEmpty());
    // The failed file still gets its name in the summary, with the words for "none" and "not
    // applicable" in the form's language.
    EXPECT_EQ(rowTexts(panel->summaryGrid(), 0),
              (QStringList{u"Stukkend.xls"_qs, u"Geen"_qs, u"NVT"_qs, u"NVT"_qs, u"NVT"_qs}));
    EXPECT_EQ(panel->previewGrid()->rowCount(), 0);
    EXPECT_FALSE(panel->previewGrid()->isVisibleTo(form.get()));
    EXPECT_FALSE(panel->importButton()->isEnabled());
    // Called directly, past the disabled button, the import itself also refuses and returns false.
    EXPECT_FALSE(panel->importTeam());
    EXPECT_TRUE(dump(u"ZAV02"_qs, {u"Naam"_qs}).isEmpty());
}

TEST_F(ImportPanelTest, WorkbooksWithoutATeamOrAthletesCannotBeImported)
{
    auto form = open(Language::English);
    TeamImportPanel *panel = form->importPanel();
    // One workbook that can't be imported, with the summary row it should give. An empty naam
    // writes a workbook without a team name.
    struct Case {
        QString file, naam;
        QStringList summary;
    };
    // Without a team name the other columns show NA too, even the abbreviation that was written.
    // With a team but no athletes, the team is shown and both counts are 0.
    for (const Case &c :
         {Case{u"None.xlsx"_qs, {}, {u"None.xlsx"_qs, u"None"_qs, u"NA"_qs, u"NA"_qs, u"NA"_qs}},
          Case{u"Empty.xlsx"_qs, u"Grey"_qs, {u"Empty.xlsx"_qs, u"Grey"_qs, u"GRY"_qs, u"0"_qs, u"0"_qs}}}) {
        // Fills the preview before each case, so that an empty preview afterwards was cleared by
        // the second read.
        panel->readWorkbook(grey(u"Prev.xlsx"_qs));
        test::writeTeamWorkbook(dir.filePath(c.file), c.naam, u"GRY"_qs, {}, {});
        panel->readWorkbook(dir.filePath(c.file));
        EXPECT_EQ(rowTexts(panel->summaryGrid(), 0), c.summary);
        EXPECT_EQ(panel->previewGrid()->rowCount(), 0);
        EXPECT_FALSE(panel->previewGrid()->isVisibleTo(form.get()));
        EXPECT_FALSE(panel->importButton()->isEnabled());
    }
}

// A team typed in before its workbook came has no athletes to lose: it is filled without a question.
TEST_F(ImportPanelTest, ATeamStoredWithoutAthletesIsFilledWithoutAQuestion)
{
    RaceFile::open(folder.path())->saveTeams({{-1, u"Grey"_qs, u"GRY"_qs, 2}});
    auto form = open(Language::English);
    TeamImportPanel *panel = form->importPanel();
    panel->readWorkbook(grey());
    // No would stop the import if a question were asked, so the true result below shows that none
    // came. The one box that does appear is the report.
    test::MessageAnswers ok({QMessageBox::No});
    EXPECT_TRUE(panel->importTeam());
    EXPECT_EQ(ok.texts,
              QStringList{u"5 athletes of Grey (GRY) were imported into "_qs
                          + QDir::toNativeSeparators(folder.file(u"Kvd14.mdb"_qs)) + u'.'});
    // The stored team is reused with its number 2: no second Grey is added, and the five athletes
    // point to 2.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Nommer"_qs}), QStringList{u"Grey|2"_qs});
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Span"_qs}), QStringList(5, u"2"_qs));
}

// The summary of a file without a team speaks the form's language after a switch, though a team was
// read before it.
TEST_F(ImportPanelTest, ANoTeamSummaryFollowsTheLanguage)
{
    auto form = open(Language::English);
    TeamImportPanel *panel = form->importPanel();
    // Leaves a real team behind in the panel, which the summary of the next file must not fall
    // back on when the language changes.
    panel->readWorkbook(grey());
    test::writeTeamWorkbook(dir.filePath(u"None.xlsx"_qs), {}, u"GRY"_qs, {}, {});
    panel->readWorkbook(dir.filePath(u"None.xlsx"_qs));
    form->switchLanguage();
    EXPECT_EQ(rowTexts(panel->summaryGrid(), 0),
              (QStringList{u"None.xlsx"_qs, u"Geen"_qs, u"NVT"_qs, u"NVT"_qs, u"NVT"_qs}));
    // A team's summary is its file's: the switch leaves it.
    panel->readWorkbook(grey());
    form->switchLanguage();
    EXPECT_EQ(rowTexts(panel->summaryGrid(), 0),
              (QStringList{u"Grey.xlsx"_qs, u"Grey"_qs, u"GRY"_qs, u"3"_qs, u"2"_qs}));
}

TEST_F(ImportPanelTest, CancelKeepsThePreviewForTheNextShowing)
{
    auto form = open(Language::Afrikaans);
    TeamImportPanel *panel = form->importPanel();
    panel->readWorkbook(grey());
    // Found by object name, which doesn't depend on the language of the caption.
    panel->findChild<QPushButton *>(u"cmdInKans"_qs)->click();
    EXPECT_FALSE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(form->athleteGrid()->isVisibleTo(form.get()));
    EXPECT_TRUE(dump(u"ZAV02"_qs, {u"Naam"_qs}).isEmpty());
    form->showTeamImport();
    EXPECT_EQ(panel->previewGrid()->rowCount(), 5);
    EXPECT_EQ(rowTexts(panel->previewGrid(), 3)[1], u"V");
    EXPECT_TRUE(panel->importButton()->isEnabled());
}

TEST_F(ImportPanelTest, ATeamTypedButNotSavedIsAskedAboutBeforeTheImportOpens)
{
    RaceFile::open(folder.path())->saveTeams({{-1, u"Akker"_qs, u"AKK"_qs, 3}});
    // The base open() leaves the panel closed, so the question can be tested at the moment the
    // panel is asked for.
    auto form = RaceFormFixture::open(Language::Afrikaans);
    form->teamGrid()->item(0, 0)->setText(u"Akkerboom"_qs);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // Cancel stops the opening; the typed name stays in the grid, still unsaved.
        form->showTeamImport();
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    EXPECT_FALSE(form->importPanel()->isVisibleTo(form.get()));
    EXPECT_EQ(cell(form->teamGrid(), 0, 0), u"Akkerboom");
    {
        test::MessageAnswers save({QMessageBox::Save});
        form->showTeamImport();
    }
    EXPECT_TRUE(form->importPanel()->isVisibleTo(form.get()));
    // Save stores the typed name before the panel appears, as the file shows.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}), QStringList{u"Akkerboom"_qs});
}

TEST_F(ImportPanelTest, TheCurrentFileIsReadFromTheListAndAReimportReplacesTheTeamsAthletes)
{
    auto form = open(Language::Afrikaans);
    TeamImportPanel *panel = form->importPanel();
    // Called for the file it writes; the path it returns isn't needed, because the panel finds the
    // workbook through the folder.
    grey();
    panel->showFolder(dir.path());
    ASSERT_EQ(panel->fileList()->count(), 1);
    panel->fileList()->setCurrentRow(0); // keys and screen readers move the current row as a click does
    EXPECT_EQ(panel->previewGrid()->rowCount(), 5);
    // Enter reads the file again, as it stands now.
    test::writeTeamWorkbook(dir.filePath(u"Grey.xlsx"_qs), u"Grey"_qs, u"GRY"_qs, {{u"101"_qs, u"12"_qs}}, {});
    // The current row hasn't changed, so only the key can cause this read: the preview drops from
    // five rows to the one now in the file.
    QTest::keyClick(panel->fileList(), Qt::Key_Return);
    EXPECT_EQ(panel->previewGrid()->rowCount(), 1);
    grey();
    QTest::keyClick(panel->fileList(), Qt::Key_Return);
    ASSERT_EQ(panel->previewGrid()->rowCount(), 5);
    {
        test::MessageAnswers ok;
        ASSERT_TRUE(panel->importTeam());
        EXPECT_TRUE(ok.texts.value(0).startsWith(u"5 atlete van Grey (GRY) is ingevoer in"_qs));
    }

    form->showTeamImport();
    // Another team name with the same abbreviation GRY. The question below names the stored
    // "Grey", so the abbreviation is what matches the two.
    test::writeTeamWorkbook(dir.filePath(u"Grey2.xlsx"_qs), u"Grey Kollege"_qs, u"GRY"_qs,
                            {{u"109"_qs, u"14"_qs, u"Nuwe"_qs, u"Seun"_qs}}, {});
    panel->readWorkbook(dir.filePath(u"Grey2.xlsx"_qs));
    {
        // The team's five athletes, with their times, go: asked first, and No keeps them.
        test::MessageAnswers no({QMessageBox::No});
        EXPECT_FALSE(panel->importTeam());
        // One box only: after No there is no report.
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].contains(u"\"Grey\" het reeds 5 atlete"_qs)) << no.texts[0].toStdString();
        EXPECT_TRUE(no.texts[0].contains(u"die 1 atleet van die werkboek"_qs)) << no.texts[0].toStdString();
        EXPECT_EQ(no.defaults, QStringList{u"&Nee"_qs}) << "Enter keeps the team's athletes";
    }
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs}).size(), 5);
    test::MessageAnswers yes({QMessageBox::Yes});
    ASSERT_TRUE(panel->importTeam());
    // Two boxes, the question and then the report. Only the first needs the Yes.
    ASSERT_EQ(yes.texts.size(), 2);
    EXPECT_TRUE(yes.texts[1].startsWith(u"1 atleet van Grey Kollege (GRY) is ingevoer in"_qs))
        << yes.texts[1].toStdString();
    // The stored team keeps its name and number; the report alone uses the workbook's name.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}), QStringList{u"Grey|GRY|1"_qs});
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Van"_qs}), QStringList{u"109|Seun"_qs});
    EXPECT_EQ(gridTexts(form->athleteGrid(), 3), QStringList{u"109|Nuwe|Seun"_qs});
}

TEST_F(ImportPanelTest, AFailedImportSaysSoAndKeepsThePreview)
{
    auto form = open(Language::English);
    TeamImportPanel *panel = form->importPanel();
    panel->readWorkbook(grey());
    // Makes the insert of athlete 201 fail, the fourth in the preview. RAISE(ABORT) undoes just
    // the failing statement in SQLite, so the empty tables checked below need the whole import to
    // be rolled back.
    state->file->database().exec(
        u"CREATE TRIGGER stop BEFORE INSERT ON ZAV03 WHEN new.Nommer = 201 BEGIN SELECT RAISE(ABORT, 'no'); END"_qs);
    test::MessageAnswers answers;
    EXPECT_FALSE(panel->importTeam());
    EXPECT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(dump(u"ZAV02"_qs, {u"Naam"_qs}).isEmpty());
    EXPECT_TRUE(dump(u"ZAV03"_qs, {u"Naam"_qs}).isEmpty());
    // The panel stays open with its button enabled, so the import can be tried again without
    // reading the workbook anew.
    EXPECT_TRUE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(panel->importButton()->isEnabled());
}

TEST_F(ImportPanelTest, AthletesTabMnemonicsAreUniqueWithThePanelOpenAndClosed)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        // With a workbook read, the preview is showing and the import button is enabled during the
        // first check.
        form->importPanel()->readWorkbook(grey());
        EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
            << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();
        form->importPanel()->findChild<QPushButton *>(u"cmdInKans"_qs)->click();
        EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
            << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();
    }
}
