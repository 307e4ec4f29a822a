/*
 * Drives the launcher's splash form, main form and data-set frame with clicks and keys, then
 * compares what they show with what the database files hold. Most tests share the FormTest
 * fixture: a test first shapes the files in a temporary program folder, then builds the form with
 * open(), acts through click() or choose(), and reads the result back through text(), enabled(),
 * shown() and pointer(). A change made to the files behind the form is followed by an activation,
 * which reads them again. Message boxes go to a MessageAnswers object, which has to exist before
 * the click that raises the message; one made inside a test takes over from the fixture's own, and
 * whatever reaches the fixture's own fails the test. Starting a program is replaced by a recorder,
 * except where a test builds the form itself or sets another starter.
 */
#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "launcher/domain/datasets.h"
#include "launcher/tests/formsupport.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "launcher/tests/support.h"
#include "common/testing/fixtures.h"
#include "launcher/ui/datasetframe.h"
#include "launcher/ui/helpwindow.h"
#include "launcher/ui/look.h"
#include "launcher/ui/mainform.h"
#include "launcher/ui/pictures.h"
#include "launcher/ui/splashform.h"
#include "common/ui/formkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dovrin;
using namespace dovrin::launcher;
namespace lui = dovrin::launcher::ui;
using namespace dovrin::launcher::test;
using dovrin::launcher::ui::MainForm;

namespace {

using dovrin::test::child;

// Looks for a label first, then a button, then a line edit, so one helper reads the different
// kinds of control by object name. An unknown name fails the test but returns an empty text, so
// the test runs on to its other checks.
QString text(const QWidget *form, const QString &name)
{
    if (auto *l = form->findChild<QLabel *>(name))
        return l->text();
    // A doubled ampersand is a real one in a Qt caption, so it is parked as U+0001 while the
    // single marks are removed: "&A && B" becomes "&A \x01 B", then "A \x01 B", then "A & B".
    if (auto *b = form->findChild<QAbstractButton *>(name)) // the caption as read, without its mnemonic mark
        return QString(b->text()).replace(u"&&"_qs, u"\x01"_qs).remove(u'&').replace(u'\x01', u'&');
    if (auto *e = form->findChild<QLineEdit *>(name))
        return e->text();
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
}

// In Qt a control inside a disabled parent counts as disabled too, so this tells whether the user
// can use the control, not just how its own flag stands.
bool enabled(const QWidget *form, const QString &name) { return child(form, name)->isEnabled(); }
bool shown(const QWidget *form, const QString &name)
{
    // Asks about the chain of parents between the control and the form, not about the form itself,
    // so the answer holds even when the form's own window is not on the screen.
    return child(form, name)->isVisibleTo(const_cast<QWidget *>(form));
}

// Writes straight into the base meeting file, as another program would. The UPDATE has no WHERE,
// so it sets the row or rows already there and adds none. A form that is open shows the new values
// after its next activation.
void setSettings(const dovrin::test::TempProgramFolder &home, const QString &date, const QString &meeting,
                 const QString &venue)
{
    home.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Datum = ?, Opm = ?, Plek = ?"_qs, {date, meeting, venue});
}

// Returns the row of Prog that names the active meeting file, as one text "name|folder", for
// example "Kvd00.mdb|" followed by the program folder.
QStringList pointer(const dovrin::test::TempProgramFolder &home)
{
    // Index 12 is the thirteenth row, the one a test below writes with Orde = 13. With fewer rows
    // mid() gives an empty list, so a comparison fails instead of reading past the end.
    return dovrin::test::dumpTable(home.file(u"Kvd03.mdb"_qs), u"Prog"_qs, {u"Afr"_qs, u"AfrT"_qs}).mid(12, 1);
}

// Holds the folders, the form and the recorders of one test. Members are destroyed in reverse
// order, so the form goes before the folders it works in.
class FormTest : public ::testing::Test {
protected:
    // The program folder given to the form; its files can be changed at any moment behind the
    // form's back.
    dovrin::test::TempProgramFolder home;
    // A folder outside the program folder, for backups and meeting files that must count as being
    // elsewhere.
    QTemporaryDir elsewhere;
    std::unique_ptr<MainForm> form;
    // Paths of the programs the form asked to start, in order; nothing really runs.
    QStringList started;
    // The options as they stood in the program folder at the moment of each start, one entry for
    // each path in started.
    std::vector<db::Options> handedOver;

    // Any message box a test does not expect is answered and reported.
    std::unique_ptr<MessageAnswers> stray;

    void SetUp() override
    {
        // Qt needs its application object before the first widget is built, so this comes before
        // everything else.
        app();
        stray = std::make_unique<MessageAnswers>();
        // Known settings let the tests expect exact texts: meeting "Interhuis" at "Noordpark" on
        // 09/03/2024.
        setSettings(home, u"09/03/2024"_qs, u"Interhuis"_qs, u"Noordpark"_qs);
    }
    // Runs while the form and stray still exist, so it sees each message of the test body that no
    // MessageAnswers of the test itself took.
    void TearDown() override { EXPECT_EQ(stray->texts, QStringList()); }
    // The closing separator is part of the result, so a file name can be put straight behind it.
    QString other() const { return withClosingSeparator(elsewhere.path()); }

    // Builds, shows and activates a form over the program folder. A second call replaces the first
    // form but keeps the folder and what the recorders hold, which the tests that loop over the
    // languages rely on.
    MainForm &open(Language l = Language::Afrikaans, const QString &owner = u"Hoërskool Noord"_qs)
    {
        form = std::make_unique<MainForm>(home.path(), l, owner);
        // Set before the form is shown, so no click can reach a real process.
        form->setProcessStarter([this](const QString &program, const QString &, const ProgramEnded &) {
            started << program;
            // Read here and not after the click, because the form has to have written the options
            // before the program starts; a later start overwrites them.
            handedOver.push_back(db::readOptions(home.path()));
            // Reports a successful start. The callback for the program's end is not kept, so with
            // this starter no refresh follows from a program ending.
            return true;
        });
        form->show();
        // Activated by hand, so the first reading of the files does not depend on the window
        // system sending an activation.
        form->activate();
        return *form;
    }
    // Needs a form, so open() has to come first.
    lui::DataSetFrame &frame() { return *form->dataSetFrame(); }
    QLineEdit *nameBox() { return child<QLineEdit>(form.get(), u"txtFile"_qs); }
    /// Opens the data-set frame and types `name` with `folder` shown, as a user chooses a file.
    void choose(const QString &folder, const QString &name)
    {
        form->openDataSetFrame();
        frame().showChosen(folder, QString());
        // setText() emits textChanged, so the frame checks the name just as if it had been typed;
        // the folder is set first because the check looks for the name in it.
        nameBox()->setText(name);
    }
    // A disabled button ignores the click, so a button that is wrongly off shows up as an effect
    // that does not come.
    void click(const QString &button) { QTest::mouseClick(child<QPushButton>(form.get(), button), Qt::LeftButton); }
    /// Clicks `button`, answering its one message with `answer`, and checks the message's text and title.
    void clickAndExpect(const QString &button, const QString &text, const QString &title,
                        std::deque<QMessageBox::StandardButton> answer = {})
    {
        // Made before the click, since the message box appears while the click is still being
        // handled.
        MessageAnswers answers(std::move(answer));
        click(button);
        // Comparing whole lists also catches a second message, not just a wrong text.
        EXPECT_EQ(answers.texts, QStringList{text});
        EXPECT_EQ(answers.titles, QStringList{title});
    }
    // Makes a meeting file in the folder elsewhere and fills it with sample data told apart by
    // variant: 3 gives the meeting "Byeenkoms 3" at "Baan 3" on 03/03/2024. A name may hold a
    // subfolder, which the test makes first.
    QString meetingFileElsewhere(const QString &name, int variant)
    {
        const QString path = other() + name;
        makeMeetingFile(path);
        // The database object is a temporary that goes at the end of this statement, so the file
        // is closed before a form opens it.
        fillSampleMeeting(*db::Database::open(path), variant);
        return path;
    }
};

} // namespace

// The splash form stores its language in F1 of AtlD03, 0 for Afrikaans and 3 for English. The
// language button carries the name of the other language, the one a press switches to.
TEST(Splash, LanguageIsStoredAtOnceAndChoosesTheMainForm)
{
    app();
    dovrin::test::TempProgramFolder home;
    // Reads the file afresh at each call, so it proves that a press was stored at once and not
    // when the splash form closed.
    auto f1 = [&] { return dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"F1"_qs}); };
    lui::SplashForm splash(home.path(), Language::Afrikaans, u"Eienaar"_qs);
    EXPECT_EQ(text(&splash, u"lblHoof"_qs), u"Vizedevu Administrasie"_qs);
    EXPECT_EQ(text(&splash, u"cmdStart"_qs), u"Gaan Voort"_qs);
    EXPECT_EQ(text(&splash, u"cmdEinde"_qs), u"Kanselleer"_qs);
    EXPECT_EQ(text(&splash, u"cmdAE"_qs), u"English"_qs);
    EXPECT_EQ(text(&splash, u"lblBegin"_qs), u"Weergawe 14 - Augustus 2023"_qs);
    // Just the two ends of this text are checked; what stands between them is left open.
    EXPECT_TRUE(text(&splash, u"Label1"_qs).startsWith(u"2024 "_qs));
    EXPECT_TRUE(text(&splash, u"Label1"_qs).endsWith(u" (TVW) Tabelle"_qs));

    QTest::mouseClick(child<QPushButton>(&splash, u"cmdAE"_qs), Qt::LeftButton);
    EXPECT_EQ(f1(), QStringList{u"3"_qs});
    EXPECT_EQ(text(&splash, u"lblHoof"_qs), u"Athletics Administration"_qs);
    EXPECT_EQ(text(&splash, u"cmdStart"_qs), u"Continue"_qs);
    EXPECT_EQ(text(&splash, u"cmdEinde"_qs), u"Cancel"_qs);
    EXPECT_EQ(text(&splash, u"cmdAE"_qs), u"Afrikaans"_qs);
    EXPECT_TRUE(text(&splash, u"Label1"_qs).endsWith(u" (TVW) Tables"_qs));
    QTest::mouseClick(child<QPushButton>(&splash, u"cmdAE"_qs), Qt::LeftButton);
    EXPECT_EQ(f1(), QStringList{u"0"_qs});
    // The third press leaves the form in English, so the main form made below has to come up in
    // English.
    QTest::mouseClick(child<QPushButton>(&splash, u"cmdAE"_qs), Qt::LeftButton);

    // Shown first, so that finding it hidden afterwards really means that the start button hid it.
    splash.show();
    QTest::mouseClick(child<QPushButton>(&splash, u"cmdStart"_qs), Qt::LeftButton);
    // Fatal on failure, because the lines below read through this pointer.
    ASSERT_NE(splash.mainForm(), nullptr);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(enabled(&splash, u"cmdStart"_qs));
    EXPECT_EQ(splash.mainForm()->objectName(), u"frmEng0"_qs);
    EXPECT_EQ(splash.mainForm()->windowTitle(), u"Dovrin Sport - Main Options"_qs);
    EXPECT_EQ(text(splash.mainForm(), u"lblOwner"_qs), u"Eienaar"_qs);
    // This test wrote no meeting settings, so the meeting line falls back to "None", the English
    // word.
    EXPECT_EQ(text(splash.mainForm(), u"lblInfo(2)"_qs), u"None"_qs);
}

// The language button renames itself under the focus: a screen reader on it is told its new name, and
// of no other button.
TEST(Splash, TheLanguageButtonIsHeardByItsNewName)
{
    app();
    dovrin::test::TempProgramFolder home;
    lui::SplashForm splash(home.path(), Language::Afrikaans, u"Eienaar"_qs);
    splash.show();
    splash.activateWindow();
    // Without an active window the focus is not real and no focus would be announced.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
    // Static, so the listener below can use it without a capture. It outlives the test, hence the
    // clear() before use for when the test is repeated in one run.
    static QStringList heard;
    heard.clear();
    // Installing a listener gives back the one before it, which is put back at the end so that
    // later tests are not heard here.
    const dovrin::ui::StatusListener before = dovrin::ui::listenToStatusLines([](QAccessibleEvent *e) {
        if (auto *b = qobject_cast<QPushButton *>(e->object()))
            heard << b->objectName() + (e->type() == QAccessible::Focus ? u" focus "_qs : u" named "_qs) + b->text();
    });
    auto *language = child<QPushButton>(&splash, u"cmdAE"_qs);
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Space);
    // The order matters: the name has to be changed before the focus is announced, or the reader
    // would speak the old one. The form went from Afrikaans to English, so the button now offers
    // Afrikaans.
    EXPECT_EQ(heard, (QStringList{u"cmdAE named &Afrikaans"_qs, u"cmdAE focus &Afrikaans"_qs}));
    heard.clear();
    QTest::keyClick(language, Qt::Key_Space);
    EXPECT_EQ(heard, (QStringList{u"cmdAE named &English"_qs, u"cmdAE focus &English"_qs}));
    dovrin::ui::listenToStatusLines(before);
}

TEST_F(FormTest, SummaryAndWorkAreaFollowTheActiveData)
{
    open();
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Hoof Opsies"_qs);
    EXPECT_EQ(text(form.get(), u"lblOwner"_qs), u"Hoërskool Noord"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(0)"_qs), u"Huidige aktiewe data: "_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(1)"_qs), u"09/03/2024"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Interhuis"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(3)"_qs), u"Noordpark"_qs);
    EXPECT_EQ(text(form.get(), u"lblWerk"_qs), u"U werk is in die basis area."_qs);
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblWerk"_qs)), lui::kBlue);
    EXPECT_TRUE(shown(form.get(), u"fraHoof"_qs));
    // Asked relative to the frame and not the form, so the answer does not depend on whether the
    // data-set frame itself is open.
    EXPECT_TRUE(child(form.get(), u"fraNormaal"_qs)->isVisibleTo(&frame()));
    EXPECT_EQ(text(form.get(), u"txtFile"_qs), u"Kvd00.mdb"_qs);

    // An empty venue shows "Geen" / "None".
    setSettings(home, u"09/03/2024"_qs, u"Interhuis"_qs, u""_qs);
    form->activate();
    EXPECT_EQ(text(form.get(), u"lblInfo(3)"_qs), u"Geen"_qs);
    form->switchLanguageAndActivate();
    EXPECT_EQ(text(form.get(), u"lblInfo(3)"_qs), u"None"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(0)"_qs), u"Current active data: "_qs);
    EXPECT_EQ(text(form.get(), u"lblWerk"_qs), u"Your data is in the base area."_qs);
    EXPECT_EQ(text(form.get(), u"Label5"_qs), u"Track:"_qs);

    // A file elsewhere is the temporary area.
    meetingFileElsewhere(u"Net.mdb"_qs, 4);
    // Changes the pointer in Kvd03.mdb directly, as if another run had left it there; the form
    // learns of it at the activation.
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), other(), u"Net.mdb"_qs);
    form->activate();
    EXPECT_EQ(text(form.get(), u"lblWerk"_qs), u"You are working on a backup!"_qs);
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblWerk"_qs)), lui::kRed);
    EXPECT_FALSE(child(form.get(), u"fraNormaal"_qs)->isVisibleTo(&frame()));
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Byeenkoms 4"_qs);
    EXPECT_EQ(text(form.get(), u"txtFile"_qs), u"Net.mdb"_qs);
    // The frame follows the pointer as well: it opens on the folder and name of the active file,
    // not on the program folder.
    EXPECT_EQ(frame().chosenFolder(), other());

    // Another file of the program folder is not the base file: still the temporary area.
    QFile::copy(home.file(u"Kvd00.mdb"_qs), home.path() + u"Tweede.mdb"_qs);
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), home.path(), u"Tweede.mdb"_qs);
    form->activate();
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblWerk"_qs)), lui::kRed);

    // The base file named in capitals is the base area.
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), home.path(), u"KVD00.mdb"_qs);
    form->activate();
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblWerk"_qs)), lui::kBlue);
}

TEST_F(FormTest, ActivationGoesOnPastUnreadableFiles)
{
    // With this program file there, cmdTaal(1) can come on, which shows that the buttons are still
    // set after the meeting file failed to open.
    makeProgram(home.path() + u"ZAV1"_qs);
    // A meeting file that is not a database, a missing default logo and a 29th Prog row.
    dovrin::test::writeFile(other() + u"Stukkend.mdb"_qs, "not a database");
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), other(), u"Stukkend.mdb"_qs);
    // The row added beyond the usual ones must not push a caption out of place; cmdASport(11)
    // below still has to read "Athletics".
    home.open(u"Kvd03.mdb"_qs)->exec(u"INSERT INTO Prog (Orde, Afr, Eng) VALUES (29, 'Ekstra', 'Extra')"_qs);
    QFile::remove(home.path() + u"Dummy.bmp"_qs);
    open(Language::English);
    for (const char *info : {"lblInfo(1)", "lblInfo(2)", "lblInfo(3)"})
        EXPECT_EQ(text(form.get(), QLatin1String(info)), u"None"_qs) << info;
    EXPECT_TRUE(enabled(form.get(), u"cmdTaal(1)"_qs));
    EXPECT_EQ(text(form.get(), u"cmdASport(11)"_qs), u"Athletics"_qs);
    // The activation puts the default logo file back in the folder, and the label already shows a
    // picture in that same pass.
    EXPECT_TRUE(QFile::exists(home.path() + u"Dummy.bmp"_qs));
    EXPECT_FALSE(child<QLabel>(form.get(), u"imgOwn"_qs)->pixmap().isNull());

    // An unreadable own logo leaves the logo empty, and the rest is still refreshed.
    dovrin::test::writeFile(home.path() + u"own.bmp"_qs, "not a picture");
    // New settings and a pointer back to the base file give the summary something to change, so
    // "Nuut" below proves that the activation went on past the bad logo.
    setSettings(home, u"01/01/2025"_qs, u"Nuut"_qs, u"Oos"_qs);
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), home.path(), u"Kvd00.mdb"_qs);
    form->activate();
    EXPECT_TRUE(child<QLabel>(form.get(), u"imgOwn"_qs)->pixmap().isNull());
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Nuut"_qs);

    // A readable own logo replaces the default one.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(home.path() + u"own.bmp"_qs, "BMP"));
    form->activate();
    const QImage shownLogo = child<QLabel>(form.get(), u"imgOwn"_qs)->pixmap().toImage();
    ASSERT_FALSE(shownLogo.isNull());
    // The centre is read because scaling the logo can blend colours near its edges.
    EXPECT_EQ(shownLogo.pixelColor(shownLogo.width() / 2, shownLogo.height() / 2), QColor(Qt::red));
}

TEST_F(FormTest, EveryButtonHasItsOwnMnemonicInBothLanguages)
{
    makeProgram(home.path() + u"ZAV8"_qs);
    open();
    // The first round runs in Afrikaans and the second in English; the switch at the end of the
    // body makes the difference.
    for (int round = 0; round < 2; ++round) {
        // Checked anew for each panel, since the set of buttons that compete for a letter changes
        // with the panel in front. The problems are compared as one text, so a failure prints
        // them.
        const auto check = [&](const char *panel) {
            EXPECT_EQ(dovrin::test::mnemonicProblems(form.get()).join(u'\n').toStdString(), "")
                << panel << " " << round;
        };
        check("main");
        click(u"cmdTaal(0)"_qs);
        check("other sports");
        click(u"cmdASport(11)"_qs);
        click(u"cmdHelp"_qs);
        check("own data");
        click(u"cmdKanseleer"_qs);
        click(u"cmdAktiveer"_qs);
        check("data sets");
        // Closes the data-set frame so that the next round begins from the main panel again.
        frame().cancel();
        form->switchLanguageAndActivate();
    }
}

TEST_F(FormTest, ButtonsFollowTheProgramFiles)
{
    makeProgram(home.path() + u"ZAV1"_qs);
    makeProgram(home.path() + u"ZAV8"_qs);
    open();
    EXPECT_TRUE(enabled(form.get(), u"cmdTaal(0)"_qs));
    EXPECT_TRUE(enabled(form.get(), u"cmdTaal(1)"_qs));
    // ZAV1 belongs to cmdTaal(1) and ZAV8 to cmdASport(0); the programs of the buttons in between
    // were not made, so those stay off.
    for (int i = 2; i <= 7; ++i)
        EXPECT_FALSE(enabled(form.get(), u"cmdTaal(%1)"_qs.arg(i))) << i;
    EXPECT_TRUE(enabled(form.get(), u"cmdASport(0)"_qs));
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(enabled(form.get(), u"cmdASport(%1)"_qs.arg(i))) << i;
    EXPECT_TRUE(enabled(form.get(), u"cmdASport(11)"_qs));

    // Removed and copied back: the next activation follows.
    QFile::remove(home.path() + u"ZAV1"_qs);
    form->activate();
    EXPECT_FALSE(enabled(form.get(), u"cmdTaal(1)"_qs));
    makeProgram(home.path() + u"ZAV1"_qs);
    form->activate();
    EXPECT_TRUE(enabled(form.get(), u"cmdTaal(1)"_qs));

    // Captions and tool tips of the other-sport rows in the form's language; the panels swap.
    EXPECT_EQ(text(form.get(), u"cmdASport(0)"_qs), u"Padwedlope"_qs);
    EXPECT_EQ(child(form.get(), u"cmdASport(0)"_qs)->toolTip(), u"Landloop en padwedlope"_qs);
    // cmdTaal(0) and cmdASport(11) start nothing: they swap the two panels and say so on the
    // status line.
    click(u"cmdTaal(0)"_qs);
    EXPECT_TRUE(shown(form.get(), u"fraIns2"_qs));
    EXPECT_FALSE(shown(form.get(), u"fraIns1"_qs));
    EXPECT_EQ(text(form.get(), u"lblStatus"_qs),
              u"Die ander sporte se programme word gewys; die laaste knoppie gaan terug na atletiek."_qs);
    click(u"cmdASport(11)"_qs);
    EXPECT_TRUE(shown(form.get(), u"fraIns1"_qs));
    EXPECT_EQ(text(form.get(), u"lblStatus"_qs), u"Die atletiek programme word weer gewys."_qs);
    form->switchLanguageAndActivate();
    EXPECT_EQ(text(form.get(), u"cmdASport(0)"_qs), u"Road Racing"_qs);
    EXPECT_EQ(text(form.get(), u"cmdTaal(1)"_qs), u"Settings"_qs);
    click(u"cmdTaal(0)"_qs);
    EXPECT_EQ(text(form.get(), u"lblStatus"_qs),
              u"The other sports' programs are shown; the last button goes back to athletics."_qs);
    click(u"cmdASport(11)"_qs);
    EXPECT_EQ(text(form.get(), u"lblStatus"_qs), u"The athletics programs are shown again."_qs);
    // Both swap buttons were pressed in both languages, and none of those presses may have reached
    // the starter.
    EXPECT_TRUE(started.isEmpty());
}

// The button pressed to swap the panels is hidden with its panel: the focus goes on to the first
// button shown, so that the next key acts on a button the official can see.
TEST_F(FormTest, SwappingThePanelsPutsTheFocusOnTheFirstButtonShown)
{
    // Makes cmdASport(0) usable; a disabled button could not take the focus.
    makeProgram(home.path() + u"ZAV8"_qs);
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // With no focus at all this gives an empty name, so the check fails with a readable text
    // instead of crashing.
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    child(form.get(), u"cmdTaal(0)"_qs)->setFocus();
    // The key goes to whatever holds the focus, as on a real keyboard, so the press also depends
    // on setFocus() having worked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(shown(form.get(), u"fraIns2"_qs));
    EXPECT_EQ(focused(), u"cmdASport(0)"_qs);
    child(form.get(), u"cmdASport(11)"_qs)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(shown(form.get(), u"fraIns1"_qs));
    EXPECT_EQ(focused(), u"cmdTaal(0)"_qs);
    EXPECT_TRUE(started.isEmpty());
}

// A start writes the language and the owner into the options file and then calls the starter. The
// language is 0 for Afrikaans and 3 for English; the owner is the text on the form's label, not
// what the owner file holds at that moment.
TEST_F(FormTest, ModuleStartHandsOverLanguageAndOwnerLabel)
{
    makeProgram(home.path() + u"ZAV1"_qs);
    makeProgram(home.path() + u"ZAV8"_qs);
    open();
    click(u"cmdTaal(1)"_qs);
    form->switchLanguageAndActivate();
    click(u"cmdTaal(1)"_qs);
    click(u"cmdTaal(0)"_qs);
    click(u"cmdASport(0)"_qs);
    // Four presses but three starts, since cmdTaal(0) just brings up the other sports. The check
    // is fatal because the entries are read by index below.
    ASSERT_EQ(handedOver.size(), 3u);
    EXPECT_EQ(handedOver[0].taal, 0);
    EXPECT_EQ(handedOver[1].taal, 3);
    EXPECT_EQ(handedOver[2].taal, 0); // other sports get 0 from the English form too
    for (const db::Options &o : handedOver)
        EXPECT_EQ(o.owner, u"Hoërskool Noord"_qs);
    EXPECT_EQ(started, (QStringList{home.path() + u"ZAV1"_qs, home.path() + u"ZAV1"_qs, home.path() + u"ZAV8"_qs}));

    // A new owner name reaches the label, and so the modules, at the next activation.
    click(u"cmdASport(11)"_qs);
    // cmdHelp opens the own-data panel, and txtEie(9) in it is the owner's name.
    click(u"cmdHelp"_qs);
    child<QLineEdit>(form.get(), u"txtEie(9)"_qs)->setText(u"Nuwe Eienaar"_qs);
    click(u"cmdStoor"_qs);
    click(u"cmdTaal(1)"_qs);
    // Saving alone does not change what is handed over: the label still has the old name until the
    // form is activated.
    EXPECT_EQ(handedOver.back().owner, u"Hoërskool Noord"_qs);
    form->activate();
    click(u"cmdTaal(1)"_qs);
    EXPECT_EQ(handedOver.back().owner, u"Nuwe Eienaar"_qs);

    // A start that fails says so.
    const auto said = [this] {
        MessageAnswers answers;
        click(u"cmdTaal(1)"_qs);
        return answers.texts;
    };
    const std::size_t startedBefore = started.size();
    const QString program = home.path() + u"ZAV1"_qs;
    const QString options = home.file(u"Kvd05.mdb"_qs);
    const QString kept = home.path() + u"Kvd05.kept"_qs;
    // The options file is spoilt next and has to be put back from this copy.
    ASSERT_TRUE(QFile::copy(options, kept));
    // The record for the program cannot be written: nothing is started.
    dovrin::test::writeFile(options, "damaged");
    const QStringList unwritten = said();
    ASSERT_EQ(unwritten.size(), 1);
    const QString head =
        u"The language and owner could not be written to Kvd05.mdb; the program was not started.\n\n"_qs;
    // The size check asks for something after the fixed sentence, namely the reason.
    EXPECT_TRUE(unwritten[0].startsWith(head) && unwritten[0].size() > head.size()) << unwritten[0].toStdString();
    // QFile::copy() does not overwrite, so the spoilt file has to be removed before the copy goes
    // back.
    ASSERT_TRUE(QFile::remove(options) && QFile::copy(kept, options));
    // The program file gone since the buttons were set.
    QFile::remove(program);
    EXPECT_EQ(said(), QStringList{u"The program file does not exist:\n"_qs + QDir::toNativeSeparators(program)});
    // Neither of the two failures above got as far as the starter.
    EXPECT_EQ(started.size(), startedBefore);
    makeProgram(program);
    // Now the files are in order and the starter itself reports a failure, which has a message of
    // its own.
    form->setProcessStarter([](const QString &, const QString &, const ProgramEnded &) { return false; });
    EXPECT_EQ(said(), QStringList{u"The program could not be started:\n"_qs + QDir::toNativeSeparators(program)});
}

TEST_F(FormTest, OwnDataIsLoadedSavedAndCancelled)
{
    open();
    click(u"cmdHelp"_qs);
    EXPECT_TRUE(shown(form.get(), u"fraEie"_qs));
    EXPECT_EQ(text(form.get(), u"txtEie(9)"_qs), u"Hoërskool Noord"_qs);
    EXPECT_EQ(text(form.get(), u"lblEie(7)"_qs), u"Kode"_qs);
    // The space at the end is deliberate: the dump below shows that the text is stored as typed
    // and not trimmed.
    child<QLineEdit>(form.get(), u"txtEie(0)"_qs)->setText(u"Posbus 12 "_qs);
    child<QLineEdit>(form.get(), u"txtEie(8)"_qs)->setText(u"noord@skool.example"_qs);
    click(u"cmdStoor"_qs);
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    const QStringList stored =
        dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"Eienaar"_qs, u"Adr1"_qs, u"Epos"_qs});
    EXPECT_EQ(stored, QStringList{u"Hoërskool Noord|Posbus 12 |noord@skool.example"_qs});

    click(u"cmdHelp"_qs);
    child<QLineEdit>(form.get(), u"txtEie(0)"_qs)->setText(u"Verander"_qs);
    // Unsaved edits survive an activation (the return from the help window).
    form->activate();
    EXPECT_TRUE(shown(form.get(), u"fraEie"_qs));
    EXPECT_EQ(text(form.get(), u"txtEie(0)"_qs), u"Verander"_qs);
    click(u"cmdKanseleer"_qs);
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    // The cancelled edit did not reach the file, and opening the panel again below reads the
    // stored text back into the box.
    EXPECT_EQ(dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"Adr1"_qs}),
              QStringList{u"Posbus 12 "_qs});
    click(u"cmdHelp"_qs);
    EXPECT_EQ(text(form.get(), u"txtEie(0)"_qs), u"Posbus 12 "_qs);
    // Without edits the activation puts the main panel in front.
    form->activate();
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));

    // The owner's file spoilt while the frame is open: the save says so and the frame keeps the edits;
    // spoilt before it opens, the frame does not open.
    const QString owner = home.file(u"Kvd13.mdb"_qs);
    click(u"cmdHelp"_qs);
    child<QLineEdit>(form.get(), u"txtEie(0)"_qs)->setText(u"Posbus 99"_qs);
    // Spoils the file after the panel has loaded from it, so the fault is met on saving.
    dovrin::test::writeFile(owner, "damaged");
    // Joins the messages with a bar, so more than one would still be seen in the compared text.
    const auto said = [this](const QString &button) {
        MessageAnswers answers;
        click(button);
        return answers.texts.join(u'|');
    };
    const QString named = QDir::toNativeSeparators(owner);
    EXPECT_TRUE(said(u"cmdStoor"_qs).contains(named));
    EXPECT_TRUE(shown(form.get(), u"fraEie"_qs));
    EXPECT_EQ(text(form.get(), u"txtEie(0)"_qs), u"Posbus 99"_qs);
    // The panel has to be closed before cmdHelp can show that it refuses to open on the spoilt
    // file.
    click(u"cmdKanseleer"_qs);
    EXPECT_TRUE(said(u"cmdHelp"_qs).contains(named));
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    // The language for the next start cannot be stored either: said, and the form switches all the same.
    EXPECT_TRUE(said(u"cmdAE"_qs).startsWith(u"Die taal vir die volgende begin kon nie gestoor word nie.\n\n"_qs));
    EXPECT_EQ(form->language(), Language::English);
    // The earlier press did switch the form, so the same failure is now told in English.
    EXPECT_TRUE(said(u"cmdAE"_qs).startsWith(u"The language for the next start could not be saved.\n\n"_qs));
}

// Each box of the own-data frame stands for its own field of the owner record, both ways: what is stored
// shows in its box, and what is typed in each box is saved into its field.
TEST_F(FormTest, EachOwnDataBoxShowsAndSavesItsOwnField)
{
    // Field i of this list belongs to box number boxes[i]: Eienaar at index 0 is txtEie(9), Adr1
    // at index 1 is txtEie(0) and Plek at index 3 is txtEie(2).
    const QStringList fields{u"Eienaar"_qs, u"Adr1"_qs, u"Adr2"_qs,   u"Plek"_qs, u"Pcode"_qs,
                             u"Telw"_qs,    u"Fax"_qs,  u"Kontak"_qs, u"Sel"_qs,  u"Epos"_qs};
    const int boxes[] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}; // the fields' boxes, top to bottom
    // The ten values differ from one another, so two boxes that were swapped could not pass.
    // "0001" also shows that a code keeps its leading zeros.
    const QStringList stored{
        u"Hoërskool Noord"_qs, u"Posbus 1"_qs,     u"Noordweg 2"_qs, u"Pretoria"_qs,     u"0001"_qs,
        u"012 111 1111"_qs,    u"012 222 2222"_qs, u"Mev. Botha"_qs, u"082 333 3333"_qs, u"kantoor@noord.example"_qs};
    {
        // The block closes the owner file again before the form opens it.
        auto owner = home.open(u"Kvd13.mdb"_qs);
        // A column name cannot be bound as a parameter, so it is put into the statement, while the
        // value is bound.
        for (qsizetype i = 0; i < fields.size(); ++i)
            owner->exec(u"UPDATE AtlD03 SET %1 = ?"_qs.arg(fields[i]), {stored[i]});
    }
    open();
    click(u"cmdHelp"_qs);
    // Tab walks the boxes from the name down, then to the buttons.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The first name is the box that has the focus when the panel opens; eleven Tabs after it make
    // twelve names, ten boxes and two buttons.
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(u' ').toStdString(),
              "txtEie(9) txtEie(0) txtEie(1) txtEie(2) txtEie(3) txtEie(4) txtEie(5) "
              "txtEie(6) txtEie(7) txtEie(8) cmdStoor cmdKanseleer");
    const QStringList typed{
        u"Laerskool Suid"_qs, u"Posbus 7"_qs,     u"Suidweg 8"_qs,   u"Kimberley"_qs,    u"8301"_qs,
        u"053 444 4444"_qs,   u"053 555 5555"_qs, u"Mnr. Venter"_qs, u"083 666 6666"_qs, u"kantoor@suid.example"_qs};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *box = child<QLineEdit>(form.get(), u"txtEie(%1)"_qs.arg(boxes[i]));
        EXPECT_EQ(box->text(), stored[i]) << fields[i].toStdString();
        // Selecting the old text first makes the typed keys replace it instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, typed[i]);
    }
    click(u"cmdStoor"_qs);
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    // Read in the order of fields, the order typed was written in, so a value saved into another
    // field breaks the comparison.
    EXPECT_EQ(dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, fields), QStringList{typed.join(u'|')});

    // What the official reads beside each box, in each language; the address's other lines have none.
    const auto besideEachBox = [this] {
        QStringList out;
        for (int box : {9, 0, 3, 4, 5, 6, 7, 8}) {
            QWidget *edit = child(form.get(), u"txtEie(%1)"_qs.arg(box));
            for (const QLabel *label : form->findChildren<QLabel *>())
                if (label->buddy() == edit)
                    out << label->text();
        }
        return out.join(u'|').toStdString();
    };
    EXPECT_EQ(besideEachBox(), "Naam|Adres|Kode|Telefoon|Faks|Kontak persoon|kontak Nommer|E-Pos adres");
    EXPECT_EQ(child<QGroupBox>(form.get(), u"fraEie"_qs)->title(), u"Persoonlike data "_qs);
    // The panel was closed by the save, and its captions still have to follow the switch of
    // language.
    form->switchLanguageAndActivate();
    EXPECT_EQ(besideEachBox(), "Name|Address|Code|Telephone|Fax|Contact person|Contact Number|E-Mail address");
    EXPECT_EQ(child<QGroupBox>(form.get(), u"fraEie"_qs)->title(), u"Personal data "_qs);
}

TEST_F(FormTest, EindeAsksAboutUnsavedOwnDataAndCtrlSSavesIt)
{
    open();
    form->activateWindow();
    // Ctrl+S works through the active window, so the form has to be active before the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click(u"cmdHelp"_qs);
    auto *box = child<QLineEdit>(form.get(), u"txtEie(0)"_qs);
    box->setFocus();
    QTest::keyClicks(box, u"Posbus 9"_qs);
    {
        // Cancel means staying: the panel must remain open with the typed text still in it.
        MessageAnswers answers({QMessageBox::Cancel});
        click(u"cmdEnd(10)"_qs);
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_TRUE(shown(form.get(), u"fraEie"_qs));
    // Checks just the end of the text, since the typing is added to whatever the box held before.
    EXPECT_TRUE(text(form.get(), u"txtEie(0)"_qs).endsWith(u"Posbus 9"_qs));
    form->activateWindow(); // back from the question, as the window manager does
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    EXPECT_TRUE(dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"Adr1"_qs})
                    .value(0)
                    .endsWith(u"Posbus 9"_qs));
    {
        // A MessageAnswers of its own lets the test show that no question came at all.
        MessageAnswers none;
        EXPECT_TRUE(form->mayLeave()); // nothing unsaved: Einde asks nothing
        EXPECT_TRUE(none.texts.isEmpty());
    }
    // Typed again, Save in Einde's question stores it and lets the program end.
    click(u"cmdHelp"_qs);
    box->setFocus();
    // Typed behind the stored address, so the box ends in "Posbus 9 Noord". The box pointer from
    // above still serves, as closing the panel only hides it.
    QTest::keyClicks(box, u" Noord"_qs);
    MessageAnswers save({QMessageBox::Save});
    // Asks mayLeave() directly instead of pressing cmdEnd(10), because a yes there would let the
    // program end.
    EXPECT_TRUE(form->mayLeave());
    EXPECT_EQ(save.texts.size(), 1);
    EXPECT_TRUE(dovrin::test::dumpTable(home.file(u"Kvd13.mdb"_qs), u"AtlD03"_qs, {u"Adr1"_qs})
                    .value(0)
                    .endsWith(u"Posbus 9 Noord"_qs));
}

// The frame checks the name at each key. "Rugsteun" is no meeting file and turns the buttons off;
// with ".mdb" behind it the sample file is found and its date, venue and meeting are shown.
TEST_F(FormTest, TheNameIsCheckedOnEveryChangeWithoutMakingAFile)
{
    meetingFileElsewhere(u"Rugsteun.mdb"_qs, 3);
    open();
    form->openDataSetFrame();
    EXPECT_TRUE(shown(form.get(), u"fraAktief"_qs));
    // The current data's date, meeting and venue, to name a backup by.
    EXPECT_EQ(text(form.get(), u"lblH1"_qs), u"09/03/2024"_qs);
    EXPECT_EQ(text(form.get(), u"lblH2"_qs), u"Interhuis"_qs);
    EXPECT_EQ(text(form.get(), u"lblH3"_qs), u"Noordpark"_qs);
    EXPECT_FALSE(shown(form.get(), u"lblDat"_qs));

    frame().showChosen(other(), QString());
    QTest::keyClicks(nameBox(), u"Rugsteun"_qs);
    EXPECT_FALSE(enabled(form.get(), u"cmdVoort"_qs));
    EXPECT_FALSE(enabled(form.get(), u"cmdATerug"_qs));
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"Hierdie Is nie byeenkoms data nie."_qs);
    QTest::keyClicks(nameBox(), u".mdb"_qs);
    EXPECT_TRUE(enabled(form.get(), u"cmdVoort"_qs));
    EXPECT_TRUE(enabled(form.get(), u"cmdATerug"_qs));
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"03/03/2024, Baan 3, Byeenkoms 3"_qs);
    // Opening a database by name can create it, so the half-typed names such as "Rugsteun.m" must
    // have left no file behind.
    EXPECT_EQ(QDir(other()).entryList(QDir::Files), QStringList{u"Rugsteun.mdb"_qs});

    // A name that leaves the chosen folder is not read, not even while it is being typed; its buttons
    // stay there to say why it is refused.
    QDir().mkpath(other() + u"sub"_qs);
    // From this folder "../Rugsteun.mdb" leads to a real meeting file, so the empty check line
    // comes from the step out of the folder and not from a file that is not there.
    frame().showChosen(other() + u"sub/"_qs, QString());
    QTest::keyClicks(nameBox(), u"../Rugsteun.mdb"_qs);
    EXPECT_FALSE(shown(form.get(), u"lblDat"_qs));
    EXPECT_TRUE(enabled(form.get(), u"cmdVoort"_qs));
    frame().showChosen(other(), QString());

    // Leaving the box adds the extension.
    nameBox()->setText(u"Nuut"_qs);
    // Sent straight to the box, so the test needs no second control and no active window to make
    // it lose the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(nameBox(), &leave);
    EXPECT_EQ(nameBox()->text(), u"Nuut.mdb"_qs);
    click(u"cmdAKans"_qs);
    EXPECT_FALSE(shown(form.get(), u"fraAktief"_qs));
    EXPECT_TRUE(shown(form.get(), u"fraHoof"_qs));
}

TEST_F(FormTest, PickingAFileChecksItAgainAfterItsBackup)
{
    open();
    // Typed without an extension; the message below shows that the backup was written with ".mdb"
    // added.
    choose(other(), u"Interschools2027"_qs);
    clickAndExpect(u"cmdARug"_qs,
                   u"Rugsteun was suksesvol: "_qs + QDir::toNativeSeparators(other() + u"Interschools2027.mdb"_qs),
                   u"Suksesvol"_qs);
    form->openDataSetFrame();
    // The box kept the name from before the backup; opening the frame again checks it, and now the
    // file exists, so the buttons are on.
    EXPECT_TRUE(enabled(form.get(), u"cmdVoort"_qs));
    EXPECT_TRUE(enabled(form.get(), u"cmdATerug"_qs));
    // The check line reads date, venue, meeting, while setSettings() takes date, meeting, venue.
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"09/03/2024, Noordpark, Interhuis"_qs);

    // The backup changes after its check; picking its name again reads it again.
    db::Database::open(other() + u"Interschools2027.mdb"_qs)
        ->exec(u"UPDATE AtlD00 SET Datum = ?, Opm = ?, Plek = ?"_qs,
               {u"12/03/2027"_qs, u"Interschools"_qs, u"Stadium"_qs});
    // The name is already in the box, so picking it again changes no text and emits no
    // textChanged; the check has to come from the pick itself.
    frame().showChosen(other(), nameBox()->text());
    EXPECT_EQ(nameBox()->text(), u"Interschools2027.mdb"_qs);
    auto *files = child<QListWidget>(form.get(), u"filRug"_qs);
    const auto found = files->findItems(u"Interschools2027.mdb"_qs, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // An item view takes its mouse events on the viewport, so the click is aimed at the middle of
    // the item's rectangle there.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"12/03/2027, Stadium, Interschools"_qs);
}

TEST_F(FormTest, TheSummaryIsReadAgainWhenAStartedProgramEnds)
{
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the stand-in program is a shell script";
#endif
    // A real, very short program: it exits at once, so its end comes back to the form like that of
    // any started program.
    QFile program(home.path() + u"ZAV1"_qs);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    // Without the execute permission the system would refuse to start the script.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    setSettings(home, QString(), QString(), QString());
    // Built by hand and not through open(), which would put the recorder in place of the real
    // start.
    form = std::make_unique<MainForm>(home.path(), Language::English, u"Eienaar"_qs);
    form->show();
    form->activate();
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"None"_qs);

    // The settings program saves the meeting while it runs.
    setSettings(home, u"12/03/2027"_qs, u"Interschools"_qs, u"Stadium"_qs);
    click(u"cmdTaal(1)"_qs);
    // Keeps the event loop running while it waits, since the end of the process is reported as an
    // event; it gives up after ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(form.get(), u"lblInfo(2)"_qs) == u"Interschools"_qs; }, 10000));
    EXPECT_EQ(text(form.get(), u"lblInfo(1)"_qs), u"12/03/2027"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(3)"_qs), u"Stadium"_qs);
}

TEST_F(FormTest, ActivateAndReturnToTheBaseData)
{
    const QString net = meetingFileElsewhere(u"Net.mdb"_qs, 5);
    open();
    // Typed in capitals while the file is called Net.mdb; the pointer below has to hold the file's
    // own spelling.
    choose(other(), u"NET.mdb"_qs);
    click(u"cmdVoort"_qs);
    EXPECT_EQ(pointer(home), QStringList{u"Net.mdb|"_qs + other()});
    EXPECT_FALSE(shown(form.get(), u"fraAktief"_qs));
    EXPECT_EQ(text(form.get(), u"lblInfo(4)"_qs), QDir::toNativeSeparators(net));
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Byeenkoms 5"_qs);
    EXPECT_EQ(text(form.get(), u"lblWerk"_qs), u"U werk tans op 'n rugsteun!"_qs);
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblWerk"_qs)), lui::kRed);
    EXPECT_TRUE(child(form.get(), u"lblTydelik"_qs)->isVisibleTo(&frame()));
    EXPECT_FALSE(child(form.get(), u"fraNormaal"_qs)->isVisibleTo(&frame()));
    // Compares the files and not the path texts, as one file can be written in more than one way.
    EXPECT_TRUE(sameFile(db::resolveMeetingFile(home.path()), net));

    form->openDataSetFrame();
    // cmdBasis turns the pointer back to the base file. The data of the temporary file is not
    // copied; the summary reads the base file's meeting again.
    click(u"cmdBasis"_qs);
    EXPECT_EQ(pointer(home), QStringList{u"Kvd00.mdb|"_qs + home.path()});
    EXPECT_EQ(text(form.get(), u"lblInfo(4)"_qs), QString());
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Interhuis"_qs);
    EXPECT_EQ(text(form.get(), u"lblWerk"_qs), u"U werk is in die basis area."_qs);
    EXPECT_FALSE(child(form.get(), u"lblTydelik"_qs)->isVisibleTo(&frame()));
    EXPECT_TRUE(child(form.get(), u"fraNormaal"_qs)->isVisibleTo(&frame()));
}

// The second summary line shows the backup a start finds active; once a data-set function wrote it,
// the activations after it leave what that function wrote.
TEST_F(FormTest, TheTemporaryPathLineShowsTheActiveBackupUntilADataSetFunctionWritesIt)
{
    const QString net = meetingFileElsewhere(u"Net.mdb"_qs, 5);
    // Row 13 is the row pointer() reads. It is written before the form exists, so the form finds
    // the backup active at its start.
    home.open(u"Kvd03.mdb"_qs)->exec(u"UPDATE Prog SET Afr = 'Net.mdb', AfrT = ? WHERE Orde = 13"_qs, {other()});
    open();
    EXPECT_EQ(text(form.get(), u"lblInfo(4)"_qs), QDir::toNativeSeparators(net));
    form->openDataSetFrame();
    click(u"cmdBasis"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(4)"_qs), QString());
    form->activate();
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Interhuis"_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(4)"_qs), QString()) << "the base data written by \"Basis data\" stays";
}

TEST_F(FormTest, OldFilesAreOfferedForConversionAndOthersRefused)
{
    const QString old = other() + u"Ou.mdb"_qs;
    // The pair names what the file is made without, here one field of AtlD00, which makes it count
    // as the old format.
    makeMeetingFile(old, {{"AtlD00", "Dae"}});
    fillSampleMeeting(*db::Database::open(old), 2);
    // The length is given because the bytes contain zeros, at which a plain text would end: 4
    // bytes, 15 letters and a closing zero make 20.
    dovrin::test::writeFile(other() + u"Access.mdb"_qs, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
    open();
    const QStringList before = pointer(home);

    // An Access file is not meeting data: the check disables the actions, and an action reached
    // before any check says that the file is not readable meeting data.
    choose(other(), u"Access.mdb"_qs);
    EXPECT_FALSE(enabled(form.get(), u"cmdVoort"_qs));
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"Hierdie Is nie byeenkoms data nie."_qs);
    // The buttons are off at this point, so the two actions are called directly, to see that each
    // refuses such a file by itself.
    for (auto action : {&lui::DataSetFrame::activateDataSet, &lui::DataSetFrame::restoreBackup}) {
        MessageAnswers answers;
        (frame().*action)();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"Die lêer is nie leesbare byeenkomsdata nie."_qs));
    }
    EXPECT_EQ(pointer(home), before);

    choose(other(), u"Ou.mdb"_qs);
    {
        // No leaves the file unconverted, yet the note about repeating the action still comes, and
        // the state below is still the old one.
        MessageAnswers answers({QMessageBox::No});
        click(u"cmdVoort"_qs);
        EXPECT_EQ(answers.texts,
                  (QStringList{u"Die data is ou formaat. Moet dit omgeskakel word?"_qs,
                               u"Die aktivering moet nou herhaal word."_qs}));
    }
    EXPECT_EQ(checkDataSetFormat(old).state, kMeetingData);

    form->switchLanguageAndActivate();
    choose(other(), u"Ou.mdb"_qs);
    {
        // Yes converts the file in place, under its own name, but does not activate it: the
        // pointer below is unchanged and the action has to be repeated.
        MessageAnswers answers({QMessageBox::Yes});
        click(u"cmdVoort"_qs);
        EXPECT_EQ(answers.texts,
                  (QStringList{u"The data is old format. Must it be converted?"_qs,
                               u"Conversion completed and saved as "_qs + QDir::toNativeSeparators(old) + u'.',
                               u"The activation must be repeated with the new format."_qs}));
    }
    EXPECT_EQ(checkDataSetFormat(old).state, kCurrentFormat);
    EXPECT_EQ(pointer(home), before);

    // The second press activates the converted file.
    choose(other(), u"Ou.mdb"_qs);
    click(u"cmdVoort"_qs);
    EXPECT_EQ(pointer(home), QStringList{u"Ou.mdb|"_qs + other()});

    // An old file that lacks a table cannot be converted: said for the action asked, the file kept.
    const QString noTeams = other() + u"Spanloos.mdb"_qs;
    // "*" leaves out the whole table AtlD20, not just one field, so the conversion starts and
    // cannot be completed.
    makeMeetingFile(noTeams, {{"AtlD00", "Dae"}, {"AtlD20", "*"}});
    const QByteArray noTeamsBefore = fileBytes(noTeams);
    // A failed conversion is told in the words of the action that was asked, so each button has
    // its own sentences in English. In Afrikaans both actions close with the same line.
    const struct {
        const char *button;
        Language language;
        const char16_t *failed, *again;
    } failures[] = {
        {"cmdVoort", Language::English, u"Conversion terminated due to an error.",
         u"The activation must be repeated with the new format."},
        {"cmdATerug", Language::English, u"An error prevented the conversion.",
         u"The activation action must now be repeated."},
        {"cmdATerug", Language::Afrikaans, u"Daar was 'n probleem en geen opgradering is gedoen nie.",
         u"Die aktivering moet nou herhaal word."},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.button);
        // The call toggles the language, so it is made just when the form is in the other one.
        if (form->language() != f.language)
            form->switchLanguageAndActivate();
        choose(other(), u"Spanloos.mdb"_qs);
        MessageAnswers answers({QMessageBox::Yes});
        click(QLatin1String(f.button));
        ASSERT_EQ(answers.texts.size(), 3);
        // The reason for the failure follows after an empty line and is left open here.
        EXPECT_TRUE(answers.texts[1].startsWith(QString::fromUtf16(f.failed) + u"\n\n"_qs))
            << answers.texts[1].toStdString();
        EXPECT_EQ(answers.texts[2], QString::fromUtf16(f.again));
    }
    // Compared byte by byte: a conversion that fails must not leave even part of its work in the
    // file.
    EXPECT_EQ(fileBytes(noTeams), noTeamsBefore);
    EXPECT_EQ(pointer(home), QStringList{u"Ou.mdb|"_qs + other()});
}

TEST_F(FormTest, BackupAndRestoreFromTheFrame)
{
    open();
    choose(other(), u"Kopie"_qs);
    const QString copy = other() + u"Kopie.mdb"_qs;
    clickAndExpect(u"cmdARug"_qs, u"Rugsteun was suksesvol: "_qs + QDir::toNativeSeparators(copy), u"Suksesvol"_qs);
    // Compares the data and not the bytes, since two database files can hold the same rows and
    // still differ as files.
    EXPECT_EQ(dumpAllCarried(copy), dumpAllCarried(home.file(u"Kvd00.mdb"_qs)));
    EXPECT_FALSE(shown(form.get(), u"fraAktief"_qs));

    // A backup onto an existing name asks first; No keeps the file and closes the frame.
    fillSampleMeeting(*db::Database::open(copy), 6);
    const QByteArray changed = fileBytes(copy);
    choose(other(), u"Kopie.mdb"_qs);
    clickAndExpect(u"cmdARug"_qs, u"Die rugsteun bestaan reeds, moet dit vervang word?"_qs, u"Bestaande data"_qs,
                   {QMessageBox::No});
    EXPECT_EQ(fileBytes(copy), changed);
    EXPECT_FALSE(shown(form.get(), u"fraAktief"_qs));

    // The base file itself is refused and stays intact.
    const QByteArray base = fileBytes(home.file(u"Kvd00.mdb"_qs));
    choose(home.path(), u"Kvd00.mdb"_qs);
    {
        // Both directions are refused without a question: the base file can be neither the target
        // of a backup nor the source of a restore.
        MessageAnswers answers({QMessageBox::Yes});
        click(u"cmdARug"_qs);
        click(u"cmdATerug"_qs);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[0].startsWith(u"Die rugsteun kan nie oor die basis data self geskryf word nie."_qs));
        EXPECT_TRUE(answers.texts[1].startsWith(u"Die basis data kan nie op homself teruggeplaas word nie."_qs));
    }
    EXPECT_EQ(fileBytes(home.file(u"Kvd00.mdb"_qs)), base);

    // Restore: the base file takes the backup's data, the pointer names the base file.
    form->switchLanguageAndActivate();
    choose(other(), u"Kopie.mdb"_qs);
    {
        // Asked first, naming both files and their meeting dates; No leaves the base file as it was.
        MessageAnswers answers({QMessageBox::No});
        click(u"cmdATerug"_qs);
        // Each file is named with the date read from it: 09/03/2024 was set in the base file by
        // SetUp(), and 06/03/2024 comes from sample 6 in the backup.
        EXPECT_EQ(answers.texts,
                  QStringList{u"The base data is overwritten and lost:\n"_qs + home.file(u"Kvd00.mdb"_qs)
                              + u" (meeting of 09/03/2024)\n\nIt is replaced with the backup:\n"_qs + copy
                              + u" (meeting of 06/03/2024)\n\nMust the backup be restored?"_qs});
        EXPECT_EQ(fileBytes(home.file(u"Kvd00.mdb"_qs)), base);
    }
    {
        MessageAnswers answers({QMessageBox::Yes});
        // Pressed again without choosing anew, so after No the file is still chosen.
        click(u"cmdATerug"_qs);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_EQ(answers.texts[1], u"Restore completed."_qs);
    }
    EXPECT_EQ(dumpAllCarried(home.file(u"Kvd00.mdb"_qs)), dumpAllCarried(copy));
    EXPECT_EQ(pointer(home), QStringList{u"Kvd00.mdb|"_qs + home.path()});
    EXPECT_EQ(text(form.get(), u"lblInfo(0)"_qs), u"Current active data: "_qs);
    EXPECT_EQ(text(form.get(), u"lblInfo(2)"_qs), u"Byeenkoms 6"_qs);
    EXPECT_FALSE(child(form.get(), u"PbarUpg1"_qs)->isVisibleTo(&frame()));

    // A restore that fails rolls back and never reports success.
    const QString broken = other() + u"Stukkend.mdb"_qs;
    // Lacks a field of AtlD60. The file still gets as far as the question, and the restore fails
    // after the Yes, when the base data is at stake.
    makeMeetingFile(broken, {{"AtlD60", "Opmerking"}});
    fillSampleMeeting(*db::Database::open(broken), 8);
    const QStringList beforeBroken = dumpAllCarried(home.file(u"Kvd00.mdb"_qs));
    choose(other(), u"Stukkend.mdb"_qs);
    {
        MessageAnswers answers({QMessageBox::Yes});
        click(u"cmdATerug"_qs);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[1].startsWith(u"The restore failed. The base data is unchanged."_qs));
    }
    // The dump covers the carried tables, so a restore that stopped halfway would show here.
    EXPECT_EQ(dumpAllCarried(home.file(u"Kvd00.mdb"_qs)), beforeBroken);
}

TEST_F(FormTest, ReplacingABackupLeavesEnterOnNoAndANameTooLongIsRefusedAsSuch)
{
    open();
    const QString copy = other() + u"Kopie.mdb"_qs;
    choose(other(), u"Kopie"_qs);
    clickAndExpect(u"cmdARug"_qs, u"Rugsteun was suksesvol: "_qs + QDir::toNativeSeparators(copy), u"Suksesvol"_qs);
    fillSampleMeeting(*db::Database::open(copy), 6);
    const QByteArray changed = fileBytes(copy);
    choose(other(), u"Kopie.mdb"_qs);
    {
        MessageAnswers answers({QMessageBox::No});
        click(u"cmdARug"_qs);
        // Holds the caption of the default button as it stands, mnemonic mark included.
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs}) << "Enter keeps the backup that is there";
    }
    EXPECT_EQ(fileBytes(copy), changed);

    // A name too long for a file name is told as too long, not as one with folders in it.
    const QString longName = QString(230, u'a');
    choose(other(), longName);
    {
        MessageAnswers answers;
        click(u"cmdARug"_qs);
        EXPECT_EQ(answers.texts,
                  QStringList{u"Die naam van die rugsteun is te lank vir 'n lêernaam: hoogstens 225 "
                              u"letters, minder met letters soos ë. Tik 'n korter naam."_qs});
    }
    EXPECT_FALSE(QFileInfo::exists(other() + longName + u".mdb"_qs));
}

TEST_F(FormTest, ReturningFromTheHelpWindowActivatesTheForm)
{
    open();
    auto *help = form->helpWindow();
    // The picture button has no caption: Alt+H and F1 open the help, as its tool tip says.
    EXPECT_EQ(child(form.get(), u"cmdHlp"_qs)->toolTip(),
              u"Hulp inligting ("_qs + QKeySequence(Qt::ALT | Qt::Key_H).toString(QKeySequence::NativeText)
                  + u", F1)"_qs);
    // Makes Qt take the form as the active window without help from a window manager, so that the
    // key works as it would for the user.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    help->hide();
    // The activation is sent by hand as well. This first one after the help window closes uses up
    // the return from help, so the next one below counts as an ordinary activation.
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activated); // the return from the help window

    click(u"cmdHelp"_qs);
    // Other windows coming and going (message boxes, other programs) do not refresh the form.
    QApplication::sendEvent(form.get(), &activated);
    EXPECT_TRUE(shown(form.get(), u"fraEie"_qs));

    // cmdHlp opens the help window, while cmdHelp, with nearly the same name, opens the own data.
    click(u"cmdHlp"_qs);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), u"Help Afrikaans"_qs);
    EXPECT_EQ(text(help, u"cmdSluit"_qs), u"Sluit"_qs);
    QTest::mouseClick(child<QPushButton>(help, u"cmdSluit"_qs), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    // This activation does come after the help window was closed, so it refreshes the form and
    // brings the main panel back.
    QApplication::sendEvent(form.get(), &activated);
    EXPECT_FALSE(shown(form.get(), u"fraEie"_qs));
    EXPECT_TRUE(shown(form.get(), u"fraHoof"_qs));

    MessageAnswers answers;
    QTest::mouseClick(child(form.get(), u"imgOwn"_qs), Qt::LeftButton);
    EXPECT_EQ(answers.texts,
              QStringList{u"U kan hierdie logo vervang met u eie logo. Sien hoe in die help inligting."_qs});
    EXPECT_EQ(answers.titles, QStringList{u"Eie logo"_qs});
}

TEST_F(FormTest, TheTemplateAndNamesOutsideTheFolderCannotBeActivatedOrRestored)
{
    // A real meeting file, so "../Ander.mdb" below is refused for leading out of the folder and
    // not for being unreadable.
    meetingFileElsewhere(u"Ander.mdb"_qs, 3);
    QDir().mkpath(other() + u"sub"_qs);
    open();
    const QStringList before = pointer(home);
    const QByteArray baseBefore = fileBytes(home.file(u"Kvd00.mdb"_qs));
    const struct {
        QString folder;
        QString name;
        QString message;
    } cases[] = {
        {home.path(), u"KvdNew.mdb"_qs, u"Een van die program se eie lêers kan nie "_qs},
        {home.path(), u"KvdWerk.mdb"_qs, u"Een van die program se eie lêers kan nie "_qs},
        {other() + u"sub/"_qs, u"../Ander.mdb"_qs, u"Tik die naam van 'n lêer in die gekose gids"_qs},
    };
    // Three names times two actions gives six refusals, each from a freshly opened frame.
    for (const auto &c : cases)
        for (auto action : {&lui::DataSetFrame::activateDataSet, &lui::DataSetFrame::restoreBackup}) {
            // Done before the MessageAnswers is made, so a message raised by the choosing itself
            // would go to stray and fail the test.
            choose(c.folder, c.name);
            MessageAnswers answers;
            (frame().*action)();
            ASSERT_EQ(answers.texts.size(), 1) << c.name.toStdString();
            EXPECT_TRUE(answers.texts[0].startsWith(c.message)) << answers.texts[0].toStdString();
            EXPECT_TRUE(answers.texts[0].contains(c.name)) << answers.texts[0].toStdString();
        }
    EXPECT_EQ(pointer(home), before);
    EXPECT_EQ(fileBytes(home.file(u"Kvd00.mdb"_qs)), baseBefore);
}

TEST_F(FormTest, AMeetingFileThatCannotBeOpenedIsNamedInRedWithTheReason)
{
    const QString net = meetingFileElsewhere(u"Net.mdb"_qs, 5);
    db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), other(), u"Net.mdb"_qs);
    // Removed after the pointer was written, so the pointer names a file that is gone, as when a
    // stick has been pulled out.
    QFile::remove(net);
    open();
    EXPECT_EQ(text(form.get(), u"lblInfo(1)"_qs), u"Geen"_qs);
    EXPECT_TRUE(shown(form.get(), u"lblFout"_qs));
    // The fault line takes the place of the path line; the two are not shown together.
    EXPECT_FALSE(shown(form.get(), u"lblInfo(4)"_qs));
    EXPECT_EQ(text(form.get(), u"lblFout"_qs),
              u"Kan nie oopmaak nie: "_qs + QDir::toNativeSeparators(net) + u" \u2013 die lêer bestaan nie"_qs);
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblFout"_qs)), lui::kRed);
    // A picture of the form is saved just when this variable names a folder, so an ordinary run
    // writes none.
    if (const QString dir = qEnvironmentVariable("DOVRIN_SCREENSHOT_DIR"); !dir.isEmpty())
        form->grab().save(dir + u"/launcher_fault.png"_qs);
    form->switchLanguageAndActivate();
    EXPECT_TRUE(text(form.get(), u"lblFout"_qs).endsWith(u"the file does not exist"_qs));

    // The file is there again but is no database, so the line has to give another reason than
    // before.
    dovrin::test::writeFile(net, "not a database");
    form->activate();
    EXPECT_TRUE(text(form.get(), u"lblFout"_qs).endsWith(u"it is not readable meeting data"_qs));
}

TEST_F(FormTest, TheStatusLineSaysWhatStartFoundAndWhyButtonsAreOff)
{
    makeProgram(home.path() + u"ZAV1"_qs); // off only for the list that cannot be read
    // Named like a leftover of a backup that was broken off; with its "-journal" companion it
    // makes the two files the status line counts.
    const QString stale = home.path() + u".Ou.mdb.abc123.tmp"_qs;
    for (const QString &f : {stale, stale + u"-journal"_qs}) {
        dovrin::test::writeFile(f, "x");
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Makes the files a day old, so they do not look as if they were being written now. Qt
        // sets a file time only on an open file, hence the open() before it.
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    const QString kept = home.path() + u"Kvd03.kept"_qs;
    ASSERT_TRUE(QFile::copy(home.file(u"Kvd03.mdb"_qs), kept));
    // Prog in this file lists the programs, so with it damaged cmdTaal(1) stays off although its
    // program file exists.
    dovrin::test::writeFile(home.file(u"Kvd03.mdb"_qs), "damaged");
    open();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(stale + u"-journal"_qs));
    EXPECT_FALSE(enabled(form.get(), u"cmdTaal(1)"_qs));
    const QString status = text(form.get(), u"lblStatus"_qs);
    // Looks for parts of the line, since one status line carries both the warning and the count of
    // removed files.
    EXPECT_TRUE(status.contains(u"Kvd03.mdb kan nie gelees word nie (die lêer is beskadig)"_qs))
        << status.toStdString();
    EXPECT_TRUE(status.contains(u"Ou tydelike rugsteunlêers verwyder: 2"_qs)) << status.toStdString();
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblStatus"_qs)), lui::kRed);
    if (const QString dir = qEnvironmentVariable("DOVRIN_SCREENSHOT_DIR"); !dir.isEmpty())
        form->grab().save(dir + u"/launcher_status.png"_qs);

    // The file put back: the next activation reads it, and the warning and its red go.
    ASSERT_TRUE(QFile::remove(home.file(u"Kvd03.mdb"_qs)) && QFile::copy(kept, home.file(u"Kvd03.mdb"_qs)));
    form->activate();
    // Asks just that the warning about this file is gone; other words may stay on the line.
    EXPECT_FALSE(text(form.get(), u"lblStatus"_qs).contains(u"Kvd03.mdb"_qs))
        << text(form.get(), u"lblStatus"_qs).toStdString();
    EXPECT_EQ(lui::textColour(child(form.get(), u"lblStatus"_qs)), lui::kBlue);
    EXPECT_TRUE(enabled(form.get(), u"cmdTaal(1)"_qs));
}

TEST_F(FormTest, TheStatusAndFaultLinesNameEachReasonInBothLanguages)
{
    open();
    const QString programs = home.file(u"Kvd03.mdb"_qs);
    const QString kept = home.path() + u"Kvd03.kept"_qs;
    ASSERT_TRUE(QFile::copy(programs, kept));
    std::unique_ptr<db::Database> holder; // another program in the middle of a write
    // Undoes whichever fault was made. The holder goes first, as its lock would still be on the
    // file. remove() takes away a file and removeRecursively() the folder of the last case; then
    // the kept copy goes back.
    const auto restore = [&] {
        holder.reset();
        QFile::remove(programs);
        QDir(programs).removeRecursively();
        QFile::copy(kept, programs);
    };
    // Each case has the way to make one fault and the reason expected for it in both languages.
    const struct {
        const char *what;
        std::function<void()> spoil;
        const char16_t *af, *en;
    } lists[] = {
        {"gone", [&] { QFile::remove(programs); }, u"die lêer bestaan nie", u"the file does not exist"},
        {"no field", [&] { home.open(u"Kvd03.mdb"_qs)->exec(u"ALTER TABLE Prog DROP COLUMN EngT"_qs); },
         u"'n tabel of veld ontbreek", u"a table or field is missing"},
        {"held",
         [&] {
             holder = home.open(u"Kvd03.mdb"_qs);
             // A second connection with an exclusive transaction acts as another program would;
             // the lock lasts as long as holder keeps the database open.
             holder->exec(u"BEGIN EXCLUSIVE"_qs);
         },
         u"'n ander program hou dit besig", u"another program holds it"},
        {"a folder",
         [&] {
             QFile::remove(programs);
             QDir().mkpath(programs);
         },
         u"dit kan nie gelees word nie", u"it cannot be read"},
    };
    for (const auto &c : lists) {
        SCOPED_TRACE(c.what);
        // The fault stays through both languages, since the switch activates the form and reads
        // the file again. It is undone before the switch back, so the next case starts in
        // Afrikaans with a good file.
        c.spoil();
        form->activate();
        EXPECT_EQ(text(form.get(), u"lblStatus"_qs),
                  u"Kvd03.mdb kan nie gelees word nie ("_qs + QString::fromUtf16(c.af)
                      + u"): die programme kan nie begin word nie."_qs);
        form->switchLanguageAndActivate();
        EXPECT_EQ(text(form.get(), u"lblStatus"_qs),
                  u"Kvd03.mdb cannot be read ("_qs + QString::fromUtf16(c.en)
                      + u"): the programs cannot be started."_qs);
        restore();
        form->switchLanguageAndActivate();
    }

    const QString gala = meetingFileElsewhere(u"Gala.mdb"_qs, 2);
    QDir().mkpath(other() + u"Gids.mdb"_qs);
    // The last two cases use the same file, so their order matters: the held case needs its rows,
    // and the last one deletes them.
    const struct {
        const char *what;
        QString folder, file;
        std::function<void()> spoil;
        const char16_t *af, *en;
    } meetings[] = {
        {"no folder", other() + u"weg/"_qs, u"Ou.mdb"_qs, [] {}, u"die gids bestaan nie", u"the folder does not exist"},
        {"a folder", other(), u"Gids.mdb"_qs, [] {}, u"die lêer kan nie gelees word nie", u"the file cannot be read"},
        {"held", other(), u"Gala.mdb"_qs,
         [&] {
             holder = db::Database::open(gala);
             holder->exec(u"BEGIN EXCLUSIVE"_qs);
         },
         u"'n ander program hou dit besig", u"another program holds it"},
        {"no settings", other(), u"Gala.mdb"_qs, [&] { db::Database::open(gala)->exec(u"DELETE FROM AtlD00"_qs); },
         u"dit het geen byeenkomsinstellings nie", u"it holds no meeting settings"},
    };
    for (const auto &c : meetings) {
        SCOPED_TRACE(c.what);
        db::writeMeetingFilePointer(*home.open(u"Kvd03.mdb"_qs), c.folder, c.file);
        c.spoil();
        const QString shownPath = QDir::toNativeSeparators(c.folder + c.file);
        form->activate();
        EXPECT_EQ(text(form.get(), u"lblFout"_qs),
                  u"Kan nie oopmaak nie: "_qs + shownPath + u" \u2013 "_qs + QString::fromUtf16(c.af));
        form->switchLanguageAndActivate();
        EXPECT_EQ(text(form.get(), u"lblFout"_qs),
                  u"Cannot open: "_qs + shownPath + u" \u2013 "_qs + QString::fromUtf16(c.en));
        // Lets go of the file before the next case, whose DELETE would otherwise meet the lock.
        holder.reset();
        form->switchLanguageAndActivate();
    }
}

TEST_F(FormTest, ABackupSaysWhyItWasNotMadeAndReplacesOnYes)
{
    const QString gone = other() + u"weg/"_qs;
    const QString copy = other() + u"Kopie.mdb"_qs;
    const QString inTheWay = other() + u"Gids.mdb"_qs; // a folder where the backup would go
    const struct {
        Language language;
        const char16_t *folders, *suiteFile, *noFolder, *notMade, *made;
    } rounds[] = {
        {Language::Afrikaans, u"Tik 'n naam vir die rugsteun sonder gidse daarin.",
         u"Die rugsteun kan nie oor een van die program se eie lêers geskryf word nie. Kies 'n ander naam.",
         u"Die gids bestaan nie:\n", u"Die rugsteun kon nie gemaak word nie; 'n bestaande rugsteun is onveranderd.\n",
         u"Rugsteun was suksesvol: "},
        {Language::English, u"Type a name for the backup without folders in it.",
         u"The backup cannot be written over one of the program's own files. Choose another name.",
         u"The folder does not exist:\n", u"The backup could not be made; an existing backup is unchanged.\n",
         u"Backup completed: "},
    };
    // Both languages run over the same folders, so each round has to clear away the backup it
    // made.
    for (const auto &r : rounds) {
        SCOPED_TRACE(int(r.language));
        open(r.language);
        const QByteArray programs = fileBytes(home.file(u"Kvd07.mdb"_qs));
        // Chooses first and sets up the answers afterwards, so that just the messages of the
        // backup are returned.
        const auto said = [&](const QString &folder, const QString &name, std::deque<QMessageBox::StandardButton> a) {
            choose(folder, name);
            MessageAnswers answers(std::move(a));
            click(u"cmdARug"_qs);
            return answers.texts;
        };
        EXPECT_EQ(said(other(), u"sub/Kopie"_qs, {}), QStringList{QString::fromUtf16(r.folders)});
        EXPECT_FALSE(QFileInfo::exists(other() + u"sub"_qs));
        // Typed in small letters while the file is Kvd07.mdb, so the program's own files are known
        // whatever the case.
        EXPECT_EQ(said(home.path(), u"kvd07.mdb"_qs, {}), QStringList{QString::fromUtf16(r.suiteFile)});
        EXPECT_EQ(fileBytes(home.file(u"Kvd07.mdb"_qs)), programs);

        // The folder has to exist while it is chosen and be gone when the button is pressed.
        QDir().mkpath(gone);
        choose(gone, u"Kopie"_qs);
        QDir(gone).removeRecursively(); // the stick pulled out after the folder was chosen
        {
            MessageAnswers answers;
            click(u"cmdARug"_qs);
            EXPECT_EQ(answers.texts, QStringList{QString::fromUtf16(r.noFolder) + gone});
        }

        QDir().mkpath(inTheWay);
        // The folder in the way counts as an existing backup, so the question comes first; Yes
        // then leads to the failure, which is the second message.
        const QStringList notMade = said(other(), u"Gids.mdb"_qs, {QMessageBox::Yes, QMessageBox::Ok});
        ASSERT_EQ(notMade.size(), 2);
        const QString head = QString::fromUtf16(r.notMade) + inTheWay + u"\n\n"_qs;
        EXPECT_TRUE(notMade[1].startsWith(head) && notMade[1].size() > head.size()) // and what went wrong
            << notMade[1].toStdString();
        EXPECT_TRUE(QFileInfo(inTheWay).isDir());

        // Yes to the question replaces the backup there with the base data.
        makeMeetingFile(copy);
        // Sample 4 differs from the base data, so the equal dumps below prove that the backup was
        // really replaced.
        fillSampleMeeting(*db::Database::open(copy), 4);
        const QStringList replaced = said(other(), u"Kopie.mdb"_qs, {QMessageBox::Yes, QMessageBox::Ok});
        ASSERT_EQ(replaced.size(), 2);
        EXPECT_EQ(replaced[1], QString::fromUtf16(r.made) + QDir::toNativeSeparators(copy));
        EXPECT_EQ(dumpAllCarried(copy), dumpAllCarried(home.file(u"Kvd00.mdb"_qs)));
        // Without this the next round would make its meeting file over the one from this round.
        QFile::remove(copy);
    }
}

TEST_F(FormTest, TheFrameBrowsesFoldersAndDrivesAsTheOfficialWalksThem)
{
    // Made first, because the sample file Gala.mdb goes into it.
    QDir().mkpath(other() + u"Seisoen"_qs);
    meetingFileElsewhere(u"Ander.mdb"_qs, 4);
    meetingFileElsewhere(u"Seisoen/Gala.mdb"_qs, 5);
    open();
    form->openDataSetFrame();
    frame().showChosen(other(), QString());
    auto *folders = child<QListWidget>(form.get(), u"dirRug"_qs);
    auto *files = child<QListWidget>(form.get(), u"filRug"_qs);
    auto *drive = child<QComboBox>(form.get(), u"drvRug"_qs);
    const auto listed = [files] {
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    };
    // Finds a folder by the full path stored with its row, not by the text shown, and enters it
    // with Return as the keyboard user does. cleanPath() drops the closing separator that other()
    // puts on, so both sides compare alike.
    const auto walkTo = [folders](const QString &folder) {
        for (int i = 0; i < folders->count(); ++i)
            if (folders->item(i)->data(Qt::UserRole).toString() == QDir::toNativeSeparators(QDir::cleanPath(folder))) {
                folders->setCurrentRow(i);
                QTest::keyClick(folders, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "no folder " << folder.toStdString();
    };
    // The subfolder is not among the files, and neither is the file inside it.
    EXPECT_EQ(listed(), QStringList{u"Ander.mdb"_qs});

    // Into the season's folder: its file is listed, picked and activated from there.
    walkTo(other() + u"Seisoen"_qs);
    EXPECT_EQ(frame().chosenFolder(), withClosingSeparator(QDir::toNativeSeparators(other() + u"Seisoen"_qs)));
    ASSERT_EQ(listed(), QStringList{u"Gala.mdb"_qs});
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(nameBox()->text(), u"Gala.mdb"_qs);
    EXPECT_EQ(text(form.get(), u"lblDat"_qs), u"05/03/2024, Baan 5, Byeenkoms 5"_qs);

    // Back up the chain of folders above it.
    walkTo(other());
    EXPECT_EQ(listed(), QStringList{u"Ander.mdb"_qs});
    walkTo(other() + u"Seisoen"_qs);
    // Gala.mdb is not picked a second time: its name stayed in the box through the walk up and
    // back, and is joined to the folder chosen now.
    click(u"cmdVoort"_qs);
    EXPECT_EQ(pointer(home), QStringList{u"Gala.mdb|"_qs + other() + u"Seisoen/"_qs});

    // A drive puts the folder list at its root; one that cannot be read, at the program folder.
    form->openDataSetFrame();
    // Adds the root when the list lacks it, so the test does not depend on the drives of the
    // machine.
    const auto chooseDrive = [drive](const QString &root) {
        int index = drive->findText(root);
        if (index < 0) {
            drive->addItem(root);
            index = drive->count() - 1;
        }
        drive->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so
        // it is emitted here.
        emit drive->activated(index);
    };
    chooseDrive(QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(frame().chosenFolder(), QDir::toNativeSeparators(QDir::rootPath()));
    // No folder has this name, so it acts as a drive that cannot be read.
    chooseDrive(other() + u"geen skyf"_qs);
    EXPECT_EQ(frame().chosenFolder(), QDir::toNativeSeparators(home.path()));
    EXPECT_TRUE(listed().contains(u"Kvd00.mdb"_qs));
}

// The main form's buttons and captions, and the data-set frame's, as the official reads them in each language.
TEST_F(FormTest, TheButtonsAndCaptionsReadInTheFormsLanguage)
{
    // Captions by control name, written without mnemonic marks because text() removes them.
    const struct {
        const char16_t *name, *af, *en;
    } captions[] = {
        {u"cmdTaal(0)", u"Ander Sport", u"Other Sport"},
        {u"cmdTaal(1)", u"Instel", u"Settings"},
        {u"cmdTaal(2)", u"Program", u"Program"},
        {u"cmdTaal(3)", u"Spanne", u"Teams"},
        {u"cmdTaal(4)", u"Byeenkoms", u"Meeting"},
        {u"cmdTaal(5)", u"Verslae", u"Reports"},
        {u"cmdTaal(6)", u"Nuts", u"Utilities"},
        {u"cmdTaal(7)", u"Tabel", u"Table"},
        {u"cmdHelp", u"Eie Data", u"Own Data"},
        {u"cmdAE", u"Engels", u"Afrikaans"},
        {u"cmdAktiveer", u"Aktiveer", u"Activate"},
        {u"cmdEnd(10)", u"Einde", u"Exit"},
        {u"Label3", u"Datum:", u"Date:"},
        {u"Label4", u"Byeenkoms:", u"Meeting:"},
        {u"Label5", u"Baan:", u"Track:"},
        {u"lblInfo(0)", u"Huidige aktiewe data: ", u"Current active data: "},
        {u"lblWerk", u"U werk is in die basis area.", u"Your data is in the base area."},
        {u"cmdVoort", u"Aktiveer", u"Activate"},
        {u"cmdBasis", u"Basis data", u"Base data"},
        {u"cmdARug", u"Rugsteun", u"Backup"},
        {u"cmdATerug", u"Terugplaas", u"Restore"},
        {u"cmdAKans", u"Kanselleer", u"Cancel"},
    };
    // These labels are looked for by their text among the labels of the frame, so it does not
    // matter which of them carries it.
    const struct {
        const char16_t *af, *en;
    } frameTexts[] = {
        {u"Begin tydelike gebruik van data", u"Start using shared data"},
        {u"Eindig en keer terug na hoof data", u"Return to normal data usage"},
        {u"Maak 'n kopie van die data", u"Make a copy of the current data"},
        {u"Plaas 'n kopie terug. Huidige gaan verlore", u"Restore previous. Current data is lost"},
        {u"Huidige data:", u"Current data:"},
        {u"Naam van die rugsteun wat die byeenkoms identifiseer moet hier wys of getik word.",
         u"Name of the backup to identify the meeting must be typed here."},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        // A new form for each language, so the texts come from building the form and not from
        // switching it.
        open(l);
        // Collects what is wrong instead of stopping, so one run lists each caption that differs,
        // with the text it shows.
        QStringList wrong;
        for (const auto &c : captions) {
            const QString shown = text(form.get(), QString::fromUtf16(c.name));
            if (shown != QString::fromUtf16(af ? c.af : c.en))
                wrong << QString::fromUtf16(c.name) + u": \""_qs + shown + u'"';
        }
        QStringList labels;
        for (const QLabel *label : frame().findChildren<QLabel *>())
            labels << label->text();
        for (const auto &t : frameTexts)
            if (!labels.contains(QString::fromUtf16(af ? t.af : t.en)))
                wrong << u"no \""_qs + QString::fromUtf16(af ? t.af : t.en) + u'"';
        EXPECT_EQ(wrong.join(u'\n').toStdString(), "");
        EXPECT_EQ(form->windowTitle(), af ? u"Dovrin Sport - Hoof Opsies"_qs : u"Dovrin Sport - Main Options"_qs);
        EXPECT_EQ(child<QGroupBox>(form.get(), u"Frame2"_qs)->title(),
                  af ? u" Slegs Netwerk of gedeelde data gebruik"_qs : u" Only Network or shared data use"_qs);
        EXPECT_EQ(child<QGroupBox>(form.get(), u"fraNormaal"_qs)->title(),
                  af ? u" Normale gebruik"_qs : u" Normal use"_qs);
    }
}

// The main form's podium: the winner's step in the middle and highest in gold, the second's on the
// left in silver, the third's on the right and lowest in bronze, each a solid step down to its foot.
TEST(LauncherPictures, ThePodiumStandsTheWinnerHighestInTheMiddle)
{
    // This test does not use the fixture, so it has to see to the application object itself.
    dovrin::test::app();
    const QImage podium = lui::drawPicture(lui::Picture::Podium, QSize(340, 200));
    const struct {
        double across;
        // Where to look, as a share of the width, and the colour expected there: in a picture 340
        // wide the columns lie at about 68, 170 and 272.
        QColor colour;
    } steps[] = {{0.2, QColor(192, 192, 200)}, {0.5, QColor(232, 190, 40)}, {0.8, QColor(200, 130, 70)}};
    std::vector<int> tops;
    for (const auto &s : steps) {
        const int x = int(podium.width() * s.across);
        int top = 0;
        // Goes down the column past the fully transparent pixels to the first painted one, which
        // is the top of the step. An empty column would end at the picture's height.
        while (top < podium.height() && qAlpha(podium.pixel(x, top)) == 0)
            ++top;
        tops.push_back(top);
        // Fifteen pixels above the lower edge, row 185 of 200, the step has to show its plain
        // colour.
        EXPECT_EQ(podium.pixelColor(x, podium.height() - 15), s.colour) << s.across;
    }
    // Rows count downwards, so the smaller number is the higher step: the middle above the left,
    // and the left above the right.
    EXPECT_LT(tops[1], tops[0]);
    EXPECT_LT(tops[0], tops[2]);
}
