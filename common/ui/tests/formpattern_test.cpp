/*
 * Tests how a form's record list, details, unsaved edits and messages work together. ListForm
 * joins a grid to an edit through currentRowChanged, so most tests move the row and then read what
 * the details show. UnsavedWork stands between the two and may ask before a row, a tab or the
 * window is left. MessageAnswers supplies the replies and records what was asked, so it must exist
 * before the action that asks. The remaining tests cover batched grid changes, error texts and the
 * mnemonic checker.
 */
#include "common/db/error.h"
#include "common/ui/bilingualform.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"
#include "common/ui/unsavedwork.h"

#include "common/testing/holdsall.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::ui;
using dovrin::test::MessageAnswers;

namespace {

/// A record list and the details it fills, as a form holds them.
struct ListForm {
    // The rows are added before the signal is connected, so filling the list does not touch the
    // details. The last line moves to row 1 with everything in place, and each test starts with
    // Alpha shown.
    ListForm()
    {
        window.resize(400, 400);
        auto *layout = new QVBoxLayout(&window);
        grid = new Grid(&window);
        grid->setCols(2);
        grid->setHeadings({u"Nr"_qs, u"Naam"_qs});
        int n = 0;
        for (const char *name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"}) {
            ++n;
            // The keys run from 101 to 106, so a row number used where a key belongs gives a wrong
            // value.
            grid->addRow({QString::number(n), QString::fromLatin1(name)}, 100 + n);
        }
        details = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(details);
        QObject::connect(grid, &Grid::currentRowChanged, [this](int row, int) {
            // Data rows count from 1; a row of 0 or less means no record and clears both the key
            // and the text.
            shownKey = row > 0 ? grid->rowKey(row) : 0;
            details->setText(row > 0 ? grid->textMatrix(row, 1) : QString());
            ++fills;
        });
        window.show();
        window.activateWindow();
        // Google Test's fatal assertions cannot be used in a constructor, so this check does not
        // stop a failed setup.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        grid->setCurrentDataRow(1);
    }
    // Must stay the first member: members are made in this order, and Qt needs the application
    // before any widget.
    QApplication &app = dovrin::test::app();
    QWidget window;
    Grid *grid;
    QLineEdit *details;
    qint64 shownKey = 0;
    int fills = 0;
};

void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

} // namespace

TEST(FormPattern, EveryWayOfMovingTheRowFillsTheDetails)
{
    ListForm f;
    EXPECT_EQ(f.details->text(), u"Alpha"_qs); // moved by code
    EXPECT_EQ(f.shownKey, 101);

    // The cases run in order and each starts where the last one ended: Down goes from Alpha to
    // Bravo, Ctrl+End to Foxtrot, Up to Echo. A case added in between changes the start of the
    // next.
    const struct {
        const char *how;
        std::function<void()> move;
        const char *shown;
    } cases[] = {
        {"Down", [&] { key(f.grid, Qt::Key_Down); }, "Bravo"},
        {"Ctrl+End", [&] { key(f.grid, Qt::Key_End, Qt::ControlModifier); }, "Foxtrot"},
        {"Up", [&] { key(f.grid, Qt::Key_Up); }, "Echo"},
        {"Ctrl+Home", [&] { key(f.grid, Qt::Key_Home, Qt::ControlModifier); }, "Alpha"},
        {"PageDown", [&] { key(f.grid, Qt::Key_PageDown); }, "Foxtrot"},
        {"type-ahead",
         [&] {
             // Qt searches in the current column, so the name column has to be current before
             // letters are typed.
             f.grid->setCurrentCell(0, 1);
             f.grid->keyboardSearch(u"Ch"_qs);
         },
         "Charlie"},
        {"a screen reader sets the current cell",
         [&] {
             // Model rows count from 0 and data rows from 1: index 3 is data row 4, Delta.
             f.grid->selectionModel()->setCurrentIndex(f.grid->model()->index(3, 1),
                                                       QItemSelectionModel::ClearAndSelect);
         },
         "Delta"},
        {"mouse",
         [&] {
             QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {},
                               f.grid->visualRect(f.grid->model()->index(1, 1)).center());
         },
         "Bravo"},
    };
    for (const auto &c : cases) {
        c.move();
        EXPECT_EQ(f.details->text(), QString::fromLatin1(c.shown)) << c.how;
        EXPECT_EQ(f.shownKey, f.grid->rowKey(f.grid->currentDataRow())) << c.how;
    }
}

TEST(FormPattern, CancelKeepsTheRowAndItsUnsavedEdits)
{
    ListForm f;
    UnsavedWork work(&f.window, [] { return Language::Afrikaans; });
    work.watch(f.details);
    work.guard(f.grid);
    QStringList saved;
    bool saveWorks = true;
    // The returned value decides whether the move goes ahead: false leaves the row and the edits
    // as they were. The key is noted with the text to show which record was saved.
    work.setSave([&] {
        if (saveWorks)
            saved << QString::number(f.shownKey) + u':' + f.details->text();
        return saveWorks;
    });

    QTest::keyClicks(f.details, u"X"_qs);
    ASSERT_TRUE(work.isDirty());
    {
        MessageAnswers answers({QMessageBox::Cancel});
        f.grid->setFocus();
        key(f.grid, Qt::Key_Down);
        // The order of the buttons in a message box differs by platform, so the captions are
        // sorted before they are compared.
        QStringList captions = answers.buttons.value(0).split(u'|');
        captions.sort();
        EXPECT_EQ(captions, (QStringList{u"&Kanselleer"_qs, u"&Moenie stoor nie"_qs, u"&Stoor"_qs}));
    }
    EXPECT_EQ(f.grid->currentDataRow(), 1);
    // Model row 0 is data row 1. The highlight is checked apart from the current row, since the
    // two can differ.
    EXPECT_TRUE(f.grid->selectionModel()->isSelected(f.grid->model()->index(0, 0)));
    EXPECT_EQ(f.details->text(), u"AlphaX"_qs);
    EXPECT_TRUE(work.isDirty());

    { // a mouse click that is cancelled leaves the old row highlighted too
        MessageAnswers answers({QMessageBox::Cancel});
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {},
                          f.grid->visualRect(f.grid->model()->index(3, 1)).center());
    }
    EXPECT_EQ(f.grid->currentDataRow(), 1);
    EXPECT_FALSE(f.grid->selectionModel()->isSelected(f.grid->model()->index(3, 1)));
    EXPECT_EQ(f.details->text(), u"AlphaX"_qs);

    saveWorks = false; // a failed save keeps the form as it is
    {
        MessageAnswers answers({QMessageBox::Save});
        key(f.grid, Qt::Key_Down);
    }
    EXPECT_EQ(f.grid->currentDataRow(), 1);
    EXPECT_TRUE(work.isDirty());

    saveWorks = true;
    {
        MessageAnswers answers({QMessageBox::Save});
        key(f.grid, Qt::Key_Down);
    }
    EXPECT_EQ(saved, QStringList{u"101:AlphaX"_qs}); // the row the details came from, not the highlighted one
    EXPECT_EQ(f.details->text(), u"Bravo"_qs);
    EXPECT_FALSE(work.isDirty());

    QTest::keyClicks(f.details, u"Y"_qs);
    bool discarded = false;
    work.setDiscard([&] { discarded = true; });
    {
        MessageAnswers answers({QMessageBox::Discard});
        key(f.grid, Qt::Key_Down);
    }
    EXPECT_TRUE(discarded);
    EXPECT_EQ(f.details->text(), u"Charlie"_qs);
    EXPECT_EQ(saved.size(), 1);

    key(f.grid, Qt::Key_Down); // nothing unsaved: no question
    EXPECT_EQ(f.details->text(), u"Delta"_qs);
}

TEST(FormPattern, TicksByCodeAreNotEditsButTogglesAre)
{
    dovrin::test::app();
    QWidget w;
    auto *box = new QCheckBox(&w);
    UnsavedWork work(&w, [] { return Language::English; });
    work.watchAll(&w);
    {
        // Changes made while this object lives are not counted as edits. It ends with the block,
        // so the toggle below counts again.
        UnsavedWork::Quiet quiet(work);
        box->setChecked(true);
    }
    EXPECT_FALSE(work.isDirty());
    box->toggle(); // what an accessibility toggle action does; no click
    EXPECT_TRUE(work.isDirty());
}

TEST(FormPattern, TabSwitchAndClosingAsk)
{
    dovrin::test::app();
    struct Form : BilingualForm {
        Form() : BilingualForm(Language::English) { }
        void retranslate() override { }
    } form;
    auto *tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget, u"A"_qs);
    tabs->addTab(new QWidget, u"B"_qs);
    tabs->addTab(new QWidget, u"C"_qs);
    UnsavedWork work(&form, [&] { return form.language(); });
    work.guard(tabs);
    work.setSubject([] { return u"Team Alpha"_qs; });
    form.setUnsavedWork(&work);
    form.show();
    work.setDirty();
    {
        // The replies are used in turn, the first for the tab switch and the second for closing
        // the window.
        MessageAnswers answers({QMessageBox::Cancel, QMessageBox::Cancel});
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_FALSE(form.close());
        QStringList captions = answers.buttons.value(1).split(u'|');
        captions.sort();
        EXPECT_EQ(captions, (QStringList{u"&Cancel"_qs, u"&Don't Save"_qs, u"&Save"_qs}));
        EXPECT_EQ(answers.texts.size(), 2);
        // What is unsaved first, then the question; Enter saves.
        EXPECT_TRUE(answers.texts.value(0).startsWith(u"Team Alpha\nThe changes have not been saved."_qs))
            << answers.texts.value(0).toStdString();
        EXPECT_EQ(answers.defaults, (QStringList{u"&Save"_qs, u"&Save"_qs}));
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(work.isDirty());
    // A switch refused goes back to the page it came from, not to the first the form showed.
    work.setDirty(false);
    tabs->setCurrentIndex(1);
    // Marked dirty only after the move to page 1, so that move asks nothing and page 1 is the one
    // to return to.
    work.setDirty();
    {
        MessageAnswers answers({QMessageBox::Cancel});
        tabs->setCurrentIndex(2);
        // One text shows that going back to page 1 does not ask a second time.
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST(FormPattern, SpaceTicksAndEnterGoesDown)
{
    ListForm f;
    f.grid->setColumnEditable(0, true);
    // Column 0 is editable as well, so Space has two possible meanings here, and the tick must win
    // over opening the editor.
    f.grid->setSpaceTicks(true);
    QSignalSpy ticks(f.grid, &Grid::tickRequested);
    f.grid->setCurrentDataRow(2, 0);
    key(f.grid, Qt::Key_Space);
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_EQ(ticks[0][0].toInt(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.grid); // no editor, no blank written
    EXPECT_EQ(f.grid->textMatrix(2, 0), u"2"_qs);

    key(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->currentDataRow(), 3);
    // This key both opens the editor and becomes its first character. The 2 is then sent to the
    // editor itself, and the result 42 shows that typing replaces the old 3.
    QTest::keyClicks(f.grid, u"4"_qs); // typing opens the editor
    auto *editor = f.grid->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"2"_qs);
    key(editor, Qt::Key_Return);
    // Lets events posted while the editor closes run before the text and the row are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grid->textMatrix(3, 0), u"42"_qs);
    EXPECT_EQ(f.grid->currentDataRow(), 4);

    f.grid->setCurrentDataRow(2, 1); // a read-only column: Enter does not move
    key(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->currentDataRow(), 2);
}

TEST(FormPattern, CtrlSSavesWhatIsBeingTyped)
{
    ListForm f;
    f.grid->setColumnEditable(1, true);
    auto *save = new QPushButton(u"&Stoor"_qs, &f.window);
    // A child added to a window that is already visible stays hidden until it is shown.
    save->show();
    BilingualForm::addSaveShortcut(&f.window, save);
    QString seen;
    // The cell is read at the moment of the click. Seeing Z there proves that the open editor's
    // text was written to the grid before the button was pressed.
    QObject::connect(save, &QPushButton::clicked, [&] { seen = f.grid->textMatrix(1, 1); });
    f.grid->setCurrentDataRow(1, 1);
    f.grid->setFocus();
    QTest::keyClicks(f.grid, u"Z"_qs);
    key(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seen, u"Z"_qs);

    seen.clear();
    save->setEnabled(false);
    key(f.grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(seen.isEmpty());
}

TEST(FormPattern, ABatchReachesTheViewOnce)
{
    ListForm f;
    QSignalSpy changes(f.grid->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy moves(f.grid, &Grid::currentRowChanged);
    {
        Grid::Batch batch(f.grid);
        // Both batches end at the closing brace, the inner one first. The single signal expected
        // below shows that the inner end sends nothing of its own.
        Grid::Batch nested(f.grid);
        // The count includes the heading row: 2001 rows hold data rows 1 to 2000. The row added
        // next makes 2002, and is data row 2001 but model row 2000.
        f.grid->setRows(2001);
        for (int r = 1; r <= 2000; ++r)
            f.grid->setRowTexts(r, {QString::number(r), u"n"_qs + QString::number(r)});
        f.grid->addRow({u"x"_qs, u"last"_qs}, 7);
        f.grid->setCurrentDataRow(5);
        EXPECT_EQ(moves.size(), 0);
    }
    EXPECT_EQ(changes.size(), 1);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0][0].toInt(), 5);
    EXPECT_EQ(f.details->text(), u"n5"_qs);
    EXPECT_EQ(f.grid->rows(), 2002);
    EXPECT_EQ(f.grid->model()->data(f.grid->model()->index(2000, 1)).toString(), u"last"_qs);
    EXPECT_EQ(f.grid->findRowByKey(7), 2001);

    f.grid->setTextMatrix(1, 1, u"after"_qs); // signals are back after the batch
    EXPECT_EQ(changes.size(), 2);
}

TEST(Messages, SayWhatHappenedInTheFormsLanguageAndKeepTheEngineInTheDetails)
{
    dovrin::test::app();
    const db::Error locked(db::ErrorKind::Locked, u"/data/Kvd00.mdb"_qs, u"AtlD00"_qs,
                           u"SELECT rowid, * FROM \"AtlD00\" ORDER BY rowid: database is locked"_qs);
    MessageAnswers answers;
    showError(nullptr, Language::Afrikaans, locked);
    ASSERT_EQ(answers.texts.size(), 1);
    const QString text = answers.texts[0];
    EXPECT_TRUE(test::holdsAll(
        text, {u"'n Ander program gebruik die lêer", u"/data/Kvd00.mdb", u"Tabel: AtlD00", u"Niks is verander nie."}));
    EXPECT_FALSE(text.contains(u"SELECT"_qs));
    EXPECT_FALSE(text.contains(u"locked"_qs));
    EXPECT_EQ(answers.details[0], locked.detail());

    const db::Error missing(db::ErrorKind::TableMissing, u"Kvd00.mdb"_qs, u"AtlD60"_qs,
                            u"The table is missing: AtlD60"_qs);
    // The error's own text is English, so its words must not turn up in the Afrikaans description.
    EXPECT_FALSE(describe(missing, Language::Afrikaans).contains(u"The table"_qs));
    EXPECT_TRUE(describe(missing, Language::English).contains(u"Nothing was changed."_qs));
}

TEST(Mnemonics, FindsClashesAndButtonsWithout)
{
    dovrin::test::app();
    QWidget w;
    auto *save = new QPushButton(u"&Stoor"_qs, &w);
    save->setObjectName(u"cmdStoor"_qs);
    auto *caption = new QLabel(u"&Span"_qs, &w);
    caption->setObjectName(u"lblSpan"_qs);
    // In Qt a label's letter works only through its buddy; with one, Alt+S clashes with the save
    // button.
    caption->setBuddy(new QLineEdit(&w));
    auto *exit = new QPushButton(u"Einde"_qs, &w);
    exit->setObjectName(u"cmdEinde"_qs);
    auto *hidden = new QPushButton(u"&Nuut"_qs, &w);
    auto *other = new QPushButton(u"&Nog"_qs, &w);
    // The window is never shown, so none of its children is visible. Only the button hidden
    // explicitly may be left out, which is why its N does not clash with that of the next button.
    hidden->hide();
    const QStringList problems = dovrin::test::mnemonicProblems(&w);
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.join(u'\n').contains(u"no mnemonic: cmdEinde"_qs));
    EXPECT_TRUE(problems.join(u'\n').contains(u"Alt+s twice"_qs));
    // A doubled && is a literal ampersand and marks no letter, so the J after the single one is
    // found.
    EXPECT_EQ(dovrin::test::mnemonicOf(u"Tom && &Jerry"_qs), u"j"_qs);
    (void)other;
}

// With DOVRIN_SHOTS set, pictures of the question and of a locked-file message to look at.
TEST(Messages, Screenshots)
{
    if (dovrin::test::shotsFolder().isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    dovrin::test::app();
    QWidget form;
    form.resize(500, 300);
    form.show();
    // Must be called before the message is opened, because that call blocks until the box closes.
    // The timer fires inside the box's own event loop, takes the picture and closes the box, which
    // lets the test go on.
    const auto grabNext = [&](const QString &name) {
        // The name is copied, since grabNext has returned by the time the timer fires.
        QTimer::singleShot(50, [=] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                dovrin::test::shoot(box, name);
                box->close();
            }
        });
    };
    grabNext(u"save-question-af.png"_qs);
    askToSave(&form, Language::Afrikaans, u"Span Alpha"_qs);
    grabNext(u"locked-af.png"_qs);
    showError(&form, Language::Afrikaans,
              db::Error(db::ErrorKind::Locked, u"/home/baan/Dovrin/Kvd00.mdb"_qs, u"AtlD20"_qs,
                        u"BEGIN IMMEDIATE: database is locked"_qs));
}
