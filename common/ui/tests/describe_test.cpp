/*
 * Checks what the user is told in both languages: database errors, message boxes, workbook
 * refusals and the folder browser that picks a workbook. The error and workbook texts are compared
 * as plain strings. The box tests put a MessageAnswers in place first, which answers the boxes in
 * turn from its list and records their titles, texts and buttons; its `seen` hook looks at a box
 * while it is still open. One test leaves it out and has boxes answered through an environment
 * variable instead. The browser tests work on real folders in a temporary directory.
 */
#include "common/db/error.h"
#include "common/db/requiredtables.h"
#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/messagebox.h"
#include "common/ui/messages.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/workbooklists.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace dovrin;

// One error kind can read differently by file: NotMeetingData speaks of the program's databases
// for Kvd07 and of meeting data for Kvd00.
TEST(DescribeError, NamesWhatTheFileIsAndWhetherAnythingWasSaved)
{
    using db::Error;
    using db::ErrorKind;
    const QString options = u"/data/Kvd07.mdb"_qs, meeting = u"/data/Kvd00.mdb"_qs;
    EXPECT_TRUE(
        ui::describe(Error(ErrorKind::NotMeetingData, options, {}, {}), Language::English)
            .startsWith(u"The file is damaged or is not one of the program's databases.\n\nFile: /data/Kvd07.mdb"_qs));
    // The name is given in capitals here, so the choice of sentence may not hang on the case of
    // the file name.
    EXPECT_TRUE(ui::describe(Error(ErrorKind::NotMeetingData, u"/data/KVD03.MDB"_qs, {}, {}), Language::Afrikaans)
                    .startsWith(u"Die lêer is beskadig of is nie een van die program se databasisse nie."_qs));
    EXPECT_TRUE(ui::describe(Error(ErrorKind::NotMeetingData, meeting, {}, {}), Language::English)
                    .startsWith(u"The file is not readable meeting data."_qs));

    // The same error is described before and after markNothingSaved: the closing sentence turns
    // from "Nothing was changed." into "Nothing was saved.".
    Error failed(ErrorKind::Locked, meeting, u"AtlD30"_qs, u"COMMIT: database is locked"_qs);
    EXPECT_FALSE(ui::describe(failed, Language::English).contains(u"Nothing was saved."_qs));
    EXPECT_TRUE(ui::describe(failed, Language::English).contains(u"Nothing was changed."_qs));
    EXPECT_FALSE(ui::describe(failed, Language::English).contains(u"COMMIT"_qs)); // the statement is for the details
    failed.markNothingSaved();
    EXPECT_TRUE(ui::describe(failed, Language::Afrikaans).contains(u"Tabel: AtlD30\n\nNiks is gestoor nie."_qs));

    // Tables a file lacks are named together, in one message.
    const Error gone = db::tablesMissing(meeting, {u"AtlD30"_qs, u"AtlD37"_qs});
    EXPECT_EQ(
        ui::describe(gone, Language::Afrikaans),
        u"Tabelle ontbreek in die lêer.\n\nLêer: /data/Kvd00.mdb\nTabelle: AtlD30, AtlD37\n\nNiks is verander nie."_qs);
    EXPECT_TRUE(ui::describe(db::tablesMissing(meeting, {u"AtlD37"_qs}), Language::English)
                    .startsWith(u"A table is missing in the file.\n\nFile: /data/Kvd00.mdb\nTable: AtlD37\n"_qs));

    // A missing field is named with its table.
    const Error field =
        Error(ErrorKind::FieldMissing, meeting, u"AtlD30"_qs, u"Missing fields: AtlD30.Van"_qs).withField(u"Van"_qs);
    EXPECT_EQ(
        ui::describe(field, Language::Afrikaans),
        u"'n Veld ontbreek in die tabel.\n\nLêer: /data/Kvd00.mdb\nTabel: AtlD30\nVeld: Van\n\nNiks is verander nie."_qs);
    // Two names in the one field string, parted by a comma, turn the label from "Field" into
    // "Fields".
    const Error fields = Error(ErrorKind::FieldMissing, meeting, u"AtlD30"_qs, {}).withField(u"Van, Bnom"_qs);
    EXPECT_TRUE(ui::describe(fields, Language::English).contains(u"Table: AtlD30\nFields: Van, Bnom\n"_qs));
}

TEST(DescribeError, EachKindOfFailureIsSaidInTheFormsLanguage)
{
    using db::ErrorKind;
    const struct {
        ErrorKind kind;
        const char16_t *af, *en;
    } kinds[] = {
        {ErrorKind::FileMissing, u"Die lêer bestaan nie.", u"The file does not exist."},
        {ErrorKind::NotMeetingData, u"Die lêer is nie leesbare byeenkomsdata nie.",
         u"The file is not readable meeting data."},
        {ErrorKind::TableMissing, u"'n Tabel ontbreek in die lêer.", u"A table is missing in the file."},
        {ErrorKind::FieldMissing, u"'n Veld ontbreek in die tabel.", u"A field is missing in the table."},
        {ErrorKind::NoCurrentRecord, u"Die tabel hou nie die rekord wat nodig is nie.",
         u"The table does not hold the record that is needed."},
        {ErrorKind::RowGone, u"'n Ander program het die rekord intussen verwyder.",
         u"Another program has removed the record meanwhile."},
        {ErrorKind::Locked, u"'n Ander program gebruik die lêer. Probeer weer oor 'n rukkie.",
         u"Another program is using the file. Try again in a moment."},
        {ErrorKind::DiskFull, u"Die skyf is vol.", u"The disk is full."},
        {ErrorKind::NoPermission, u"Daar is nie toestemming om die lêer te skryf nie.",
         u"There is no permission to write the file."},
        {ErrorKind::Failed, u"Die data kon nie gelees of geskryf word nie.", u"The data could not be read or written."},
    };
    for (const auto &k : kinds)
        for (const Language l : {Language::Afrikaans, Language::English}) {
            // The file and table are filled in for each kind, so the text has further lines; only
            // the first, the sentence for the kind, is compared.
            const QString said = ui::describe(db::Error(k.kind, u"/data/Kvd00.mdb"_qs, u"AtlD30"_qs, {}), l);
            EXPECT_EQ(said.section(u'\n', 0, 0), QString::fromUtf16(l == Language::Afrikaans ? k.af : k.en))
                << int(k.kind);
        }
    // Fields a table lacks, more than one, are said as fields of the file.
    EXPECT_TRUE(
        ui::describe(
            db::Error(ErrorKind::FieldMissing, u"/data/Kvd00.mdb"_qs, u"AtlD30"_qs, {}).withField(u"Van, Bnom"_qs),
            Language::English)
            .startsWith(u"Fields are missing in the file."_qs));
}

// Qt changes the caption of the details button whenever it is clicked, so a caption translated
// once, before the box opens, would not be enough. The test reads the button before and after a
// click.
TEST(MessageBoxes, EveryButtonSpeaksTheFormsLanguageTheDetailsButtonIncluded)
{
    test::app();
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool afr = l == Language::Afrikaans;
        QStringList detailsCaptions;
        {
            // One answer for each of the three boxes below, in the order they open.
            test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});
            answers.seen = [&](QMessageBox *box) {
                for (QAbstractButton *b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::ActionRole) {
                        detailsCaptions << b->text();
                        b->click(); // the details open and the button is named anew
                        detailsCaptions << b->text();
                    }
            };
            ui::warnWithDetails(nullptr, l, u"text"_qs, u"SQL"_qs);
            ui::showError(nullptr, l, db::Error(db::ErrorKind::Failed, u"/data/Kvd00.mdb"_qs, u"AtlD37"_qs, u"SQL"_qs));
            // A box built by the caller has to get the same treatment through execBox as those the
            // helpers build.
            QMessageBox own(QMessageBox::Question, u"t"_qs, u"q"_qs, QMessageBox::Yes | QMessageBox::No);
            own.setDetailedText(u"SQL"_qs);
            ui::execBox(own, l);
            ASSERT_EQ(answers.buttons.size(), 3);
            EXPECT_TRUE(answers.buttons[2].contains(afr ? u"&Ja"_qs : u"&Yes"_qs)) << answers.buttons[2].toStdString();
        }
        const QString show = afr ? u"Besonderhede..."_qs : u"Show Details..."_qs;
        const QString hide = afr ? u"Versteek besonderhede..."_qs : u"Hide Details..."_qs;
        // Three boxes give two captions each, before and after the click, so six in all.
        EXPECT_EQ(detailsCaptions, (QStringList{show, hide, show, hide, show, hide}));
    }
}

// The second form has a title but never calls titleBoxesByForm, so its boxes keep the suite's
// title.
TEST(MessageBoxes, ABoxCarriesItsFormsTitleOnlyWhereTheFormAskedForIt)
{
    test::app();
    const struct {
        const char *title;
        bool asked;
        const char *boxes;
    } forms[] = {
        {"Wedloop", true, "Wedloop"},
        {"Dovrin Sport - Instellings", false, "Dovrin Sport"},
        {"", true, "Dovrin Sport"}, // a form without a title of its own leaves the suite's
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.title);
        QWidget form;
        form.setWindowTitle(QString::fromLatin1(f.title));
        if (f.asked)
            ui::titleBoxesByForm(&form);
        auto *page = new QWidget(&form); // boxes are shown from a control on one of its pages
        // Six boxes follow for each form: three that take Ok and three questions, which are
        // cancelled.
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Cancel,
                                      QMessageBox::Cancel, QMessageBox::Cancel});
        ui::warn(page, Language::English, u"warned"_qs);
        ui::warnWithDetails(page, Language::English, u"detailed"_qs, u"SQL"_qs);
        // A title handed to the call wins over the form's, which is why the third title expected
        // is the same for all forms.
        ui::inform(page, Language::English, u"told"_qs, u"Own title"_qs);
        ui::askYesNoCancel(page, Language::English, u"asked"_qs);
        ui::askToSave(page, Language::English);
        ui::askConflicts(page, Language::English, u"Kvd00.mdb"_qs, u"AtlD30"_qs,
                         {{u"Van"_qs, u"Botha"_qs, u"Venter"_qs, u"Smit"_qs}});
        const QString box = QString::fromLatin1(f.boxes);
        // The boxes have the page as parent, not the form, so the form's title has to be found
        // from a widget inside it.
        EXPECT_EQ(answers.titles, (QStringList{box, box, u"Own title"_qs, box, box, box}));
    }
}

// Where Yes would lose work, the form leaves Enter on No; each answer comes back as given.
TEST(MessageBoxes, AQuestionOfThreeAnswersLeavesEnterWhereTheFormSaysAndGivesBackEachAnswer)
{
    test::app();
    for (const QMessageBox::StandardButton given : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        // Both calls get the same answer, once with the usual default button and once with No as
        // the default.
        test::MessageAnswers answers({given, given});
        EXPECT_EQ(ui::askYesNoCancel(nullptr, Language::Afrikaans, u"Skrap?"_qs), given);
        EXPECT_EQ(ui::askYesNoCancel(nullptr, Language::English, u"Delete?"_qs, {}, {}, QMessageBox::No), given);
        // Without a default given, Enter stays on Yes, recorded here by its Afrikaans caption; the
        // second call moves it to No. The answer given does not affect either.
        EXPECT_EQ(answers.defaults, (QStringList{u"&Ja"_qs, u"&No"_qs}));
    }
}

// A program started by a test answers each box as Enter would, else as Escape would, else with its
// only kind of answer.
TEST(MessageBoxes, ABoxOfAProgramStartedByATestIsAnsweredByItsDefaultButton)
{
    test::app();
    // No MessageAnswers is in place in this test; the variable alone gets the boxes answered, so
    // without it the first one would wait for a user.
    qputenv("DOVRIN_REPORT_MESSAGES", "1");
    // Cleared however the test ends, so that later tests in this process do not have their boxes
    // answered this way.
    const auto unset = qScopeGuard([] { qunsetenv("DOVRIN_REPORT_MESSAGES"); });
    EXPECT_TRUE(ui::askYesNo(nullptr, Language::English, u"Save?"_qs));
    // The last argument takes the default off Yes, and the answer follows it: false here, true in
    // the line before.
    EXPECT_FALSE(ui::askYesNo(nullptr, Language::English, u"Delete?"_qs, {}, false));
    EXPECT_EQ(ui::askYesNoCancel(nullptr, Language::Afrikaans, u"Skrap?"_qs, {}, {}, QMessageBox::No), QMessageBox::No);
    EXPECT_EQ(ui::askYesNoCancel(nullptr, Language::Afrikaans, u"Stoor?"_qs), QMessageBox::Yes);
    QMessageBox noDefault(QMessageBox::Question, u"t"_qs, u"Which?"_qs, QMessageBox::Save | QMessageBox::Cancel);
    // With the default button cleared, the escape button is the next choice, so Cancel comes back
    // and not Save.
    noDefault.setDefaultButton(static_cast<QPushButton *>(nullptr));
    noDefault.setEscapeButton(QMessageBox::Cancel);
    EXPECT_EQ(ui::execBox(noDefault, Language::English), QMessageBox::Cancel);
}

// Eight rows at most are named. Of 200 rows the text counts 192 more, and of nine it counts one;
// the details then hold the full list. With eight or fewer there are no details.
TEST(MessageBoxes, AQuestionAboutManyRowsNamesAFewCountsTheRestAndFitsALaptopScreen)
{
    test::app();
    QStringList athletes;
    for (int i = 1; i <= 200; ++i)
        athletes << u"Atleet %1 van Span %2: 99.99"_qs.arg(i).arg(i % 7);
    // 300 characters are cut to 117 and three dots, 120 in all. A cut row is no longer named
    // whole, so the details carry it even though it is the only row.
    const QString longRow(300, u'x');
    struct Case {
        Language language;
        QStringList rows;
        QString named; ///< the rows as the text names them
        QString details; ///< empty where every row is named whole
    };
    const QStringList few = athletes.mid(0, 3);
    const Case cases[] = {
        {Language::Afrikaans, athletes, athletes.mid(0, 8).join(u'\n') + u"\n... en nog 192 (sien Besonderhede)"_qs,
         athletes.join(u'\n')},
        {Language::English, athletes.mid(0, 9), athletes.mid(0, 8).join(u'\n') + u"\n... and 1 more (see Details)"_qs,
         athletes.mid(0, 9).join(u'\n')},
        // As many as are named: every row is named, none counted.
        {Language::Afrikaans, athletes.mid(0, 8), athletes.mid(0, 8).join(u'\n'), QString()},
        {Language::English, few, few.join(u'\n'), QString()},
        {Language::Afrikaans, {longRow}, longRow.left(117) + u"..."_qs, longRow},
    };
    for (const Case &c : cases) {
        test::MessageAnswers answers({QMessageBox::Yes});
        int height = 0;
        bool yes = false;
        // Size and buttons are read while the box is open; after the call returns there is no box
        // left to ask.
        answers.seen = [&](QMessageBox *box) {
            box->adjustSize();
            height = box->sizeHint().height();
            yes = box->button(QMessageBox::Yes) && box->button(QMessageBox::Yes)->isEnabled();
        };
        // The question is asked with No as its default, yet returns true, because the answer given
        // is Yes and not Enter.
        EXPECT_TRUE(ui::askYesNoAbout(nullptr, c.language, u"Lead"_qs, c.rows, u"Question?"_qs, false));
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Lead\n\n"_qs + c.named + u"\n\nQuestion?"_qs);
        EXPECT_EQ(answers.details[0], c.details);
        // The height must hold for 200 rows as much as for three, or the buttons could fall below
        // the edge of a small screen.
        EXPECT_LE(height, 728) << c.rows.size();
        EXPECT_TRUE(yes);
    }
    // Without a lead the rows open the message; a warning about rows is a warning.
    QList<QMessageBox::Icon> icons;
    test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
    answers.seen = [&](QMessageBox *box) { icons << box->icon(); };
    ui::informAbout(nullptr, Language::English, {}, few, {});
    ui::warnAbout(nullptr, Language::English, {}, few, u"Fix them."_qs);
    // An empty lead or closing text leaves no blank lines behind: the first message is just its
    // rows.
    EXPECT_EQ(answers.texts, (QStringList{few.join(u'\n'), few.join(u'\n') + u"\n\nFix them."_qs}));
    EXPECT_EQ(icons, (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Warning}));
}

// Each refusal of a workbook gives its own reason: only too many rows or cells speaks of rows and cells.
TEST(WorkbookProblem, EachRefusalNamesItsOwnReason)
{
    using E = sheets::Reader::Error;
    // Just a telling part of each English text is listed; for Afrikaans the loop asks that a text
    // exists and differs from the English.
    const struct {
        E error;
        const char16_t *en;
    } cases[] = {
        {E::TooLarge, u"more than 65536 rows or 250000 cells"},
        {E::TooManyStrings, u"more than 250000 distinct texts"},
        {E::TextTooLong, u"too long a text (more than 32767 characters)"},
        {E::TagTooLarge, u"attributes are too large"},
        {E::TooDeep, u"more than 24 levels"},
        {E::FileTooLarge, u"file is too large"},
        {E::Encrypted, u"protected by a password"},
        {E::OlderFormat, u"save it as .xlsx"},
        {E::CannotOpen, u"The file cannot be opened."},
        {E::NotAWorkbook, u"not a workbook (.xlsx or .xls)"},
        {E::Damaged, u"damaged and cannot be read"},
        {E::NoSuchSheet, u"lacks the expected worksheets"},
    };
    for (const auto &c : cases) {
        const QString en = ui::workbookProblem(c.error, Language::English),
                      af = ui::workbookProblem(c.error, Language::Afrikaans);
        EXPECT_TRUE(en.contains(QString::fromUtf16(c.en))) << en.toStdString();
        // Compares two truths, so it fails both when TooLarge does not mention rows and when
        // another refusal does.
        EXPECT_EQ(en.contains(u"rows"_qs), c.error == E::TooLarge) << en.toStdString();
        EXPECT_FALSE(af.isEmpty());
        EXPECT_NE(af, en);
    }
}

// The browser lists folders before files, each by name whatever its case, and picks no file; the drive
// box follows to the root nearest the folder shown, not merely to one that holds it.
TEST(WorkbookBrowser, ListsTheFoldersAndWorkbooksShownAndFollowsTheDrive)
{
    test::app();
    QTemporaryDir dir;
    // The expected paths are built from `top`, so it is cleaned first to compare equal with the
    // cleaned paths the browser gives back.
    const QString top = QDir::cleanPath(dir.path());
    // Plain character order would put "Beta" before "alpha", as capitals come first; the names are
    // chosen to show that case is ignored.
    QDir(top).mkpath(u"meet/Beta"_qs);
    QDir(top).mkpath(u"meet/alpha"_qs);
    for (const char *name : {"meet/Uitslae.xlsx", "meet/inskrywings.xls", "meet/notes.txt"}) {
        QFile f(top + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QComboBox drives;
    // For the folder meet, both "/" and `top` hold it and `top` is the nearer. The third entry
    // lies below meet, so it must not be picked although its path is the longest.
    drives.addItem(u"/"_qs, u"/"_qs);
    drives.addItem(top, top);
    drives.addItem(u"other"_qs, top + u"/meet/Beta"_qs);
    QListWidget folders, files;
    // A selected leftover shows that the list is emptied and its selection dropped, not added to.
    files.addItem(u"old.xlsx"_qs);
    files.setCurrentRow(0);
    const auto texts = [](const QListWidget &list) {
        QStringList t;
        for (int i = 0; i < list.count(); ++i)
            t << list.item(i)->text() + u'=' + list.item(i)->data(Qt::UserRole).toString();
        return t;
    };

    // The folder is asked for with a slash at the end and comes back without it.
    EXPECT_EQ(ui::showWorkbookFolder(top + u"/meet/"_qs, u"/"_qs, &drives, &folders, &files), top + u"/meet"_qs);
    EXPECT_EQ(drives.currentIndex(), 1);
    // A folder shows in brackets but keeps its bare name in the user role, which is the part that
    // can be joined to a path; ".." is the same in both.
    EXPECT_EQ(texts(folders), (QStringList{u"..=.."_qs, u"[alpha]=alpha"_qs, u"[Beta]=Beta"_qs}));
    QStringList shownFiles;
    for (int i = 0; i < files.count(); ++i)
        shownFiles << files.item(i)->text();
    // notes.txt is left out as it is no workbook, and the lower-case name comes first because case
    // is ignored.
    EXPECT_EQ(shownFiles, (QStringList{u"inskrywings.xls"_qs, u"Uitslae.xlsx"_qs}));
    EXPECT_EQ(files.currentRow(), -1);

    // A folder gone shows the fallback; the root has nothing above it.
    EXPECT_EQ(ui::showWorkbookFolder(top + u"/gone"_qs, u"/"_qs, &drives, &folders, &files), u"/"_qs);
    EXPECT_EQ(drives.currentIndex(), 0);
    // Stops the test on an empty list, where item(0) would be null.
    ASSERT_GT(folders.count(), 0);
    EXPECT_NE(folders.item(0)->text(), u".."_qs);
}

// Enter on a folder of the list opens it, Enter on ".." goes back up, and a drive chosen that is gone
// shows the fallback folder.
TEST(WorkbookBrowser, EnterOnAFolderOpensItAndADriveThatIsGoneShowsTheFallback)
{
    test::app();
    QTemporaryDir dir;
    const QString top = QDir::cleanPath(dir.path());
    QDir(top).mkpath(u"meet/alpha"_qs);
    QFile f(top + u"/meet/alpha/Span.xlsx"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QWidget form;
    QComboBox drives;
    QListWidget folders, files;
    QString current = top + u"/meet"_qs;
    QStringList asked;
    // The callbacks give the folder shown now, give the fallback and show a chosen folder. The
    // last one records each request in `asked` and updates `current`, so later choices start from
    // the new folder.
    ui::followFolderChoices(
        &form, &drives, &folders, [&] { return current; }, [&] { return top + u"/meet"_qs; },
        [&](const QString &folder) {
            asked << folder;
            current = ui::showWorkbookFolder(folder, top, &drives, &folders, &files);
        });
    drives.clear();
    drives.addItem(top, top);
    // The folder weg is never made, so this entry stands for a drive that has gone.
    drives.addItem(u"gone"_qs, top + u"/weg"_qs);
    current = ui::showWorkbookFolder(current, top, &drives, &folders, &files);

    // Row 0 is "..", so the first real folder is in row 1.
    folders.setCurrentRow(1); // [alpha]
    QTest::keyClick(&folders, Qt::Key_Return);
    EXPECT_EQ(current, top + u"/meet/alpha"_qs);
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.item(0)->text(), u"Span.xlsx"_qs);
    folders.setCurrentRow(0); // ..
    QTest::keyClick(&folders, Qt::Key_Return);
    EXPECT_EQ(current, top + u"/meet"_qs);

    drives.setCurrentIndex(0);
    // Down moves the box to the entry that is gone. The fallback, meet, is shown instead, and
    // since it lies under `top` the box goes back to entry 0.
    QTest::keyClick(&drives, Qt::Key_Down);
    EXPECT_EQ(asked.last(), top + u"/meet"_qs) << "the drive that is gone shows the fallback";
    EXPECT_EQ(drives.currentIndex(), 0) << "the box follows the folder shown";
    // Set from code, this must not count as a choice: if it did, the fallback would put the box
    // back on entry 0, and Up would have nowhere to go. The key press alone asks for `top`.
    drives.setCurrentIndex(1);
    QTest::keyClick(&drives, Qt::Key_Up);
    EXPECT_EQ(asked.last(), top);
    EXPECT_EQ(current, top);
}
