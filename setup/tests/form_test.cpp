/*
 * Drives the settings form as a user would, by typing, clicking and choosing, and compares what it
 * shows, says and writes with what is expected. Each test gets its own temporary program folder
 * seeded with a known two-day meeting; a form made on it reads the files when it is activated, and
 * the test reads the tables back afterwards. A further connection to the same file plays another
 * program that changes or locks it. Message boxes are answered by the fixture, which presses OK,
 * until a test makes an answerer of its own for a narrower scope. The path tests extend that
 * fixture with a form opened beforehand and a temporary root for the folders they make. Some
 * messages are queued, so a test has to wait for them before it counts them.
 */
#include "common/db/database.h"
#include "common/db/meetingfile.h"
#include "setup/ui/controlpage.h"
#include "setup/ui/helpform.h"
#include "setup/ui/pathspage.h"
#include "setup/ui/settingsform.h"
#include "common/testing/fixtures.h"
#include "common/testing/accessiblenames.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/printto.h"
#include "common/testing/shots.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace dovrin;
using namespace dovrin::setup;

namespace {

using test::app;

// Evaluated as the base constructor's argument, so it runs before any of MessageAnswers is built.
// The call to app() is there for its effect and has to stay ahead of that construction. The queue
// returned is empty: no answer is prepared in advance, and the boxes get the default one.
std::deque<QMessageBox::StandardButton> okToAll()
{
    app();
    return {};
}

/// Answers every message box that opens with OK and keeps its text; a MessageAnswers made later answers first.
class Messages : public test::MessageAnswers {
public:
    Messages() : MessageAnswers(okToAll()) { }
};

// Chooses an entry the way a user does. In Qt, setCurrentIndex does not emit activated, which is
// kept for user choices, so the signal is sent by hand; it is sent even when the index was already
// the current one. Indexes count from 0: 4 in a day list is day 5, and 2 in a month list is March.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Replaces the text of a box through key events, so that the box's validator, its length limit and
// textEdited all take part; setText would go past the validator and would not count as an edit by
// the user.
void retype(QLineEdit *box, const QString &text)
{
    // The first key accepted replaces the selection, which is what makes this a replacement and
    // not an addition at the end.
    box->selectAll();
    QTest::keyClicks(box, text);
    // An empty text sends no key at all, so the selected old text would stay in the box. Delete
    // removes it.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
}

// The members are built before the constructor's body, so the folder exists when the body seeds
// its meeting file. Each test runs on a new fixture object, and what one test writes is never seen
// by the next.
class SettingsFormTest : public ::testing::Test {
protected:
    SettingsFormTest()
    {
        app();
        auto meeting = folder.open(u"Kvd00.mdb"_qs);
        // The expectations below rest on these values. Counts are stored as they are but shown by
        // index: Dae = 2 is entry 1 of cmbDae, Aantplk = 5 is optPlek(4) with five score boxes,
        // and Agp = 2 is optGroep(1) with two rows of ages.
        meeting->exec(u"UPDATE AtlD00 SET Plek = 'Tuks', Opm = 'Gala', Datum = '15/03/2024', Datum2 = '16/03/2024', "
                      u"Dae = 2, Aantplk = 5, Agp = 2, TabPnt = 'N', HdElek = 'H'"_qs);
        // The age ranges are cleared first, so that exactly two records remain, as many as Agp
        // says.
        meeting->exec(u"DELETE FROM AtlD14"_qs);
        meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (5, 13), (14, 19)"_qs);
    }

    // Gives a form that has already been activated once, so it shows what the files hold at that
    // moment. A test that wants other stored values must write them before this call, or activate
    // the form again after writing.
    std::unique_ptr<SettingsForm> makeForm(Language l = Language::Afrikaans)
    {
        // folder.path() ends in a separator, as its uses below show, where a file or folder name
        // is added to it directly. The root of the path tests has none, and a slash is written
        // there.
        auto form = std::make_unique<SettingsForm>(ui::ModuleStart{folder.path(), l, u"Hoërskool Noord"_qs});
        // The day is fixed before the activation, so the form's idea of today does not depend on
        // the clock of the machine. Its year differs from the stored one, which lets a test tell
        // the two apart.
        form->setToday(QDate(2026, 3, 10));
        form->activate();
        return form;
    }

    // Looks a widget up by its object name. Names such as cmbDag(0) are plain strings with the
    // index as part of the text, and that index counts from 0.
    template <typename T> static T *find(QWidget *form, const QString &name) { return test::child<T>(form, name); }

    // Gives one string for each record, with the fields joined by '|' in the order asked for. A
    // field of real numbers prints with its decimal, so a range reads "5.0|13.0", while a whole
    // number such as Dae reads "2".
    QStringList dump(const char *file, const char *table, const QStringList &fields)
    {
        return test::dumpTable(folder.file(QLatin1String(file)), QLatin1String(table), fields);
    }

    // Declared before the answerer and so destroyed after it. A form made inside a test is gone
    // before both, and a form kept by the derived fixture is too, so no form outlives the files it
    // works on.
    test::TempProgramFolder folder;
    Messages messages;
};

// The order matters: it is the order in which dump joins the values, and the expected records
// below are written in it.
const QStringList kSettingsFields = {u"Plek"_qs,   u"Opm"_qs, u"Datum"_qs, u"Datum2"_qs,
                                     u"Datum3"_qs, u"Dae"_qs, u"TabPnt"_qs};

} // namespace

// Checks each kind of control against the seeded record, and then that a save without edits keeps
// what was stored. Every index shown is one less than the stored count, since the form's arrays
// start at 0.
TEST_F(SettingsFormTest, ShowsTheStoredMeeting)
{
    auto form = makeForm();
    QWidget *f = form.get();
    EXPECT_EQ(find<QLineEdit>(f, u"txtPlek"_qs)->text(), u"Tuks"_qs);
    EXPECT_EQ(find<QComboBox>(f, u"cmbDae"_qs)->currentIndex(), 1);
    // Day frames are numbered from 0, so a meeting of two days shows frames 0 and 1 and hides
    // frame 2. isHidden is asked, not isVisible, because the form has not been shown and nothing
    // in it is visible yet.
    EXPECT_FALSE(find<QWidget>(f, u"fraDag(1)"_qs)->isHidden());
    EXPECT_TRUE(find<QWidget>(f, u"fraDag(2)"_qs)->isHidden());
    EXPECT_EQ(find<QComboBox>(f, u"cmbDag(0)"_qs)->currentText(), u"15"_qs);
    EXPECT_EQ(find<QComboBox>(f, u"cmbMaand(0)"_qs)->currentText(), u"Maart"_qs);
    EXPECT_EQ(find<QComboBox>(f, u"cmbJaar(0)"_qs)->currentText(), u"2024"_qs); // the stored year, not this year
    // The letter 'N' in TabPnt is the last entry of the scoring list, no points at all.
    EXPECT_EQ(find<QComboBox>(f, u"cmbTabPnt"_qs)->currentText(), u"Geen punte nie"_qs);
    EXPECT_TRUE(find<QRadioButton>(f, u"OptHE(1)"_qs)->isChecked());
    EXPECT_TRUE(find<QRadioButton>(f, u"optPlek(4)"_qs)->isChecked());
    // Five places are stored, so the boxes 0 to 4 are offered and box 5 is the first one hidden.
    EXPECT_FALSE(find<QLineEdit>(f, u"txtPunt(4)"_qs)->isHidden());
    EXPECT_TRUE(find<QLineEdit>(f, u"txtPunt(5)"_qs)->isHidden());
    EXPECT_EQ(find<QLineEdit>(f, u"txtPunt(0)"_qs)->text(), u"7"_qs);
    EXPECT_EQ(find<QLineEdit>(f, u"txtGrpMin(1)"_qs)->text(), u"14"_qs);
    // Two groups: each shows both its ages, the rows below neither.
    for (int k = 0; k < 4; ++k)
        for (const QString &box : {u"txtGrpMin(%1)"_qs.arg(k), u"txtGrpMax(%1)"_qs.arg(k)})
            EXPECT_EQ(find<QLineEdit>(f, box)->isHidden(), k > 1) << box.toStdString();
    EXPECT_EQ(find<QLineEdit>(f, u"txtB100"_qs)->text(), u"8"_qs);
    EXPECT_EQ(find<QLabel>(f, u"lblMeet"_qs)->text(), u"Gala, Tuks - 15/03/2024"_qs);
    EXPECT_EQ(find<QLabel>(f, u"lblOwner"_qs)->text(), u"Hoërskool Noord"_qs);
    EXPECT_EQ(find<QTabWidget>(f, u"tabInstel"_qs)->currentIndex(), 1);
    // The caption is tied to its box as a buddy, which gives the box its name for a screen reader
    // and lets the caption's mnemonic move the focus there.
    EXPECT_EQ(find<QLabel>(f, u"lblPlek"_qs)->buddy(), find<QLineEdit>(f, u"txtPlek"_qs));
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Instellings"_qs);
    // Reading a complete meeting must not bring up a message; one here would mean that something
    // in the seeded folder was reported as a failure.
    EXPECT_TRUE(messages.texts.isEmpty());

    // The choices stored either way show as stored, and a save of them unchanged keeps them.
    const struct {
        const char *stored;
        const char16_t *bestPerformances;
        bool recordsUpdated;
        const char16_t *events;
        // The record as dump prints it after the save. Metode comes back as a whole number and the
        // other two as reals, hence "1|1.0|6.0".
        const char *kept;
    } states[] = {
        {"UPDATE AtlD00 SET Metode = 1, Geslag = 1, AtItems = 6", u"Nee", true, u"6", "1|1.0|6.0"},
        {"UPDATE AtlD00 SET Metode = 0, Geslag = 0, AtItems = 0", u"Ja", false, u"0", "0|0.0|0.0"},
    };
    for (const auto &c : states) {
        SCOPED_TRACE(c.stored);
        // Written before the form is made, because the form reads the record on its activation.
        // Metode is the index in cmbBP, whose first entry is "Ja": 0 shows "Ja" and 1 shows "Nee".
        folder.open(u"Kvd00.mdb"_qs)->exec(QString::fromLatin1(c.stored));
        auto again = makeForm();
        EXPECT_EQ(find<QComboBox>(again.get(), u"cmbBP"_qs)->currentText(), QString::fromUtf16(c.bestPerformances));
        EXPECT_EQ(find<QCheckBox>(again.get(), u"chkRUpdate"_qs)->isChecked(), c.recordsUpdated);
        EXPECT_EQ(find<QLineEdit>(again.get(), u"txtAtItems"_qs)->text(), QString::fromUtf16(c.events));
        ASSERT_TRUE(again->saveSettings()); // no events per athlete at all is a number it takes
        EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Metode"_qs, u"Geslag"_qs, u"AtItems"_qs}).first(),
                  QString::fromLatin1(c.kept));
    }
}

// Edits controls of every group and presses the button once, then reads each table back. The
// numbers are picked so that the stored value differs from the typed one in several places, which
// shows the limits the save applies.
TEST_F(SettingsFormTest, SaveWritesAllFourTablesAtOnce)
{
    auto form = makeForm(Language::English);
    QWidget *f = form.get();
    // The venue typed has 23 letters and its field keeps 20, so the record and the meeting label
    // both end in "Stad".
    retype(find<QLineEdit>(f, u"txtPlek"_qs), u"Loftus Versfeld Stadium"_qs);
    choose(find<QComboBox>(f, u"cmbDae"_qs), 0);
    // Entry 4 is day 5. The month is chosen as March, which it already was, so the date changes in
    // its day alone.
    choose(find<QComboBox>(f, u"cmbDag(0)"_qs), 4);
    choose(find<QComboBox>(f, u"cmbMaand(0)"_qs), 2);
    choose(find<QComboBox>(f, u"cmbTabPnt"_qs), 2);
    retype(find<QLineEdit>(f, u"txtB100"_qs), u"20"_qs);
    // An emptied box is no error for the lanes: the record below then holds 4 for it.
    retype(find<QLineEdit>(f, u"txtVeld"_qs), u""_qs);
    find<QRadioButton>(f, u"optGroep(2)"_qs)->click();
    retype(find<QLineEdit>(f, u"txtGrpMin(2)"_qs), u"20"_qs);
    // The upper age is put below the lower one on purpose. The save raises it to the lower age, so
    // 20 and 18 are stored as 20 and 20.
    retype(find<QLineEdit>(f, u"txtGrpMax(2)"_qs), u"18"_qs);
    // Button 2 stands for three places, so three score records remain of the five places the
    // meeting had.
    find<QRadioButton>(f, u"optPlek(2)"_qs)->click();
    find<QPushButton>(f, u"cmdInsStoor"_qs)->click();

    // One message for all the tables together, with the file named in the platform's own
    // separators. The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(messages.texts,
              QStringList{u"The meeting's settings, the lanes for the draws, the groups for the reports and the "
                          u"points per place were saved in "_qs
                          + QDir::toNativeSeparators(folder.file(u"Kvd00.mdb"_qs)) + u"."_qs});
    // The English page stores dates day first like the Afrikaans one.
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", kSettingsFields),
              QStringList{u"Loftus Versfeld Stad|Gala|05/03/2024|05/03/2024|05/03/2024|1|A"_qs});
    // Three different outcomes in one record: the typed 20 is stored as 12, the untouched value
    // stays 8, and the emptied box gives 4.
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD95", {u"B100"_qs, u"B200"_qs, u"Veld"_qs}), QStringList{u"12|8|4"_qs});
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD14", {u"Onder"_qs, u"Bo"_qs}),
              (QStringList{u"5.0|13.0"_qs, u"14.0|19.0"_qs, u"20.0|20.0"_qs}));
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD15", {u"Punt"_qs}), (QStringList{u"7.0"_qs, u"4.0"_qs, u"3.0"_qs}));
    // The label follows what was stored, the shortened venue and the new day, and not what was
    // typed.
    EXPECT_EQ(find<QLabel>(f, u"lblMeet"_qs)->text(), u"Gala, Loftus Versfeld Stad - 05/03/2024"_qs);
    EXPECT_EQ(find<QLineEdit>(f, u"txtB100"_qs)->text(), u"20"_qs); // the page keeps what was typed
}

// Conflicts are settled field by field. Only the venue was changed on both sides, so only the
// venue is asked about, while the date, changed on the page alone, is saved whichever answer is
// given.
TEST_F(SettingsFormTest, AFieldAnotherProgramChangedMeanwhileIsKeptOrOverwrittenAsAnswered)
{
    // The venue is changed in the file after the page read it; the page changes it too, and the date.
    const struct {
        // The name of the button to press, as the answerer knows it, independent of the button's
        // caption and language.
        const char *press;
        const char *stored;
        const char *shown;
    } answers[] = {
        {"keepTheirs", "Pilditch|16/03/2024", "Pilditch"}, // the page then shows what the file holds
        {"overwrite", "Loftus|16/03/2024", "Loftus"},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.press);
        // Puts the common starting point back before the form reads the file, since the round
        // before has left its own venue and date there.
        folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Plek = 'Tuks', Datum = '15/03/2024'"_qs);
        auto form = makeForm(Language::English);
        QWidget *f = form.get();
        // This comes after the form has read the record and before it saves. The form still takes
        // "Tuks" for the stored venue, so the save finds a third value on file.
        folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Plek = 'Pilditch'"_qs);
        retype(find<QLineEdit>(f, u"txtPlek"_qs), u"Loftus"_qs);
        choose(find<QComboBox>(f, u"cmbDag(0)"_qs), 15);
        {
            // This answerer was made after the fixture's, so it answers first; at the end of the
            // block the fixture's takes over again. Its texts hold just the boxes opened by this
            // one click.
            test::MessageAnswers asked;
            asked.press = QString::fromLatin1(a.press);
            find<QPushButton>(f, u"cmdInsStoor"_qs)->click();
            ASSERT_FALSE(asked.texts.isEmpty());
            EXPECT_TRUE(asked.texts[0].contains(u"Pilditch"_qs)) << asked.texts[0].toStdString();
        }
        EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Plek"_qs, u"Datum"_qs}), QStringList{QString::fromLatin1(a.stored)});
        EXPECT_EQ(find<QLineEdit>(f, u"txtPlek"_qs)->text(), QString::fromLatin1(a.shown));
        // Entry 15 is day 16. It must still be shown after either answer, for settling the venue
        // may not undo the other edit.
        EXPECT_EQ(find<QComboBox>(f, u"cmbDag(0)"_qs)->currentText(), u"16"_qs);
    }
}

// The meeting's name and venue take what their fields keep: what is typed is what stays.
TEST_F(SettingsFormTest, TextBoxesTakeNoMoreThanTheirFieldsKeep)
{
    auto form = makeForm(Language::English);
    QWidget *f = form.get();
    // Cut at 30 letters this ends in the blank after '&', so the comparison with the record also
    // shows that a blank at the end is stored and not trimmed away.
    const QString name = u"Interskole Atletiek: Relays & Sprints 26"_qs; // 40 letters
    const QString venue = u"Loftus Versfeld Stadium, Pretoria"_qs;
    retype(find<QLineEdit>(f, u"txtOpm"_qs), name);
    retype(find<QLineEdit>(f, u"txtPlek"_qs), venue);
    // The box itself stops taking letters at the length of its field. The user sees the cut while
    // typing, before anything is saved.
    EXPECT_EQ(find<QLineEdit>(f, u"txtOpm"_qs)->text(), name.left(30));
    EXPECT_EQ(find<QLineEdit>(f, u"txtPlek"_qs)->text(), venue.left(20));
    find<QPushButton>(f, u"cmdInsStoor"_qs)->click();
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Opm"_qs, u"Plek"_qs}), QStringList{name.left(30) + u'|' + venue.left(20)});
}

// Overrides the seeded 'N' with 'A' so that the entry expected as current is not the last one. The
// whole list is compared in order, because the position of an entry decides which letter it stands
// for.
TEST_F(SettingsFormTest, EachScoringMethodHasItsOwnName)
{
    folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET TabPnt = 'A'"_qs);
    const struct {
        Language language;
        QStringList entries;
    } cases[] = {
        {Language::Afrikaans, {u"TVW Tabel"_qs, u"Puntestelsel"_qs, u"IAAF Tabel"_qs, u"Geen punte nie"_qs}},
        {Language::English, {u"TVW Table"_qs, u"Point system"_qs, u"IAAF Table"_qs, u"No points"_qs}},
    };
    for (const auto &c : cases) {
        auto form = makeForm(c.language);
        auto *scoring = find<QComboBox>(form.get(), u"cmbTabPnt"_qs);
        QStringList shown;
        for (int i = 0; i < scoring->count(); ++i)
            shown << scoring->itemText(i);
        EXPECT_EQ(shown, c.entries);
        EXPECT_EQ(scoring->currentText(), c.entries[2]); // "A", the second table
    }
}

// Compares each list entry by entry, so a missing, an extra or a misplaced entry fails.
// cmbMaand(3) belongs to the fourth day, which a two-day meeting hides: its list has to be filled
// all the same.
TEST_F(SettingsFormTest, EachChoiceListOffersItsEntriesInTheFormsLanguage)
{
    // Order is part of the expectation. cmbNommers begins with no and cmbBP with yes, and a list
    // in the wrong order would show the opposite of what is stored.
    const struct {
        const char16_t *list;
        QStringList af, en;
    } lists[] = {
        {u"cmbPlaas",
         {u"Geen - Net finale"_qs, u"Standaard ASA"_qs, u"Net Plekke"_qs, u"Net Prestasie"_qs},
         {u"None - All Finals"_qs, u"Standard ASA"_qs, u"Placings Only"_qs, u"Performance"_qs}},
        {u"cmbNommers", {u"Nee"_qs, u"Ja"_qs}, {u"No"_qs, u"Yes"_qs}},
        {u"cmbBP", {u"Ja"_qs, u"Nee"_qs}, {u"Yes"_qs, u"No"_qs}},
        {u"cmbDae", {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}, {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}},
        {u"cmbMaand(3)",
         {u"Januarie"_qs, u"Februarie"_qs, u"Maart"_qs, u"April"_qs, u"Mei"_qs, u"Junie"_qs, u"Julie"_qs,
          u"Augustus"_qs, u"September"_qs, u"Oktober"_qs, u"November"_qs, u"Desember"_qs},
         {u"January"_qs, u"February"_qs, u"March"_qs, u"April"_qs, u"May"_qs, u"June"_qs, u"July"_qs, u"August"_qs,
          u"September"_qs, u"October"_qs, u"November"_qs, u"December"_qs}},
        {u"cmbHoogte",
         {u"Onder 1000m"_qs, u"1000m tot 1099m"_qs, u"1100m tot 1199m"_qs, u"1200m tot 1299m"_qs, u"1300m tot 1399m"_qs,
          u"1400m tot 1499m"_qs, u"1500m tot 1599m"_qs, u"1600m tot 1699m"_qs, u"1700m tot 1799m"_qs,
          u"1800m tot 1899m"_qs, u"1900m tot 1999m"_qs, u"Bokant 2000m"_qs},
         {u"Less than 1000m"_qs, u"1000m to 1099m"_qs, u"1100m to 1199m"_qs, u"1200m to 1299m"_qs, u"1300m to 1399m"_qs,
          u"1400m to 1499m"_qs, u"1500m to 1599m"_qs, u"1600m to 1699m"_qs, u"1700m to 1799m"_qs, u"1800m to 1899m"_qs,
          u"1900m to 1999m"_qs, u"Above 2000m"_qs}},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        auto form = makeForm(l);
        for (const auto &c : lists) {
            auto *list = find<QComboBox>(form.get(), QString::fromUtf16(c.list));
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            // The name of the list is added to the failure, since one loop serves all of them and
            // the texts alone, such as yes and no, would not tell which it was.
            EXPECT_EQ(shown, l == Language::Afrikaans ? c.af : c.en) << QString::fromUtf16(c.list).toStdString();
        }
    }
}

// The rows of ages, the score boxes and the save have to follow the checked state, however it came
// about. Both ways end in the same choice, three groups and four places, so one set of
// expectations serves them.
TEST_F(SettingsFormTest, OptionsChosenWithoutAClickAreStored)
{
    // By the keyboard (arrow keys in the option group, Ctrl+S) and as a screen reader does (a toggle, no click).
    const struct {
        const char *how;
        std::function<void(QWidget *)> choose;
    } ways[] = {
        {"keyboard",
         [](QWidget *f) {
             // Starts on the button that is checked, two groups. In an exclusive group the arrow
             // keys move the choice along with the focus, so Down gives three groups; Up from the
             // fifth place gives four.
             auto *two = find<QRadioButton>(f, u"optGroep(1)"_qs);
             two->setFocus();
             QTest::keyClick(two, Qt::Key_Down);
             auto *five = find<QRadioButton>(f, u"optPlek(4)"_qs);
             five->setFocus();
             QTest::keyClick(five, Qt::Key_Up);
         }},
        {"toggle",
         [](QWidget *f) {
             // toggle() changes the state and emits toggled but no clicked, so a form that
             // listened to clicks alone would leave the rows and the stored counts as they were.
             find<QRadioButton>(f, u"optGroep(2)"_qs)->toggle();
             find<QRadioButton>(f, u"optPlek(3)"_qs)->toggle();
         }},
    };
    for (const auto &way : ways) {
        auto form = makeForm();
        QWidget *f = form.get();
        form->show();
        form->activateWindow();
        // Keys go by the focus, and a widget has the application's focus only while its window is
        // the active one. Without this wait the shortcut further down would have no focus widget
        // to be sent to.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        auto *inner = form->controlPage()->innerTabs();
        // Brings up the inner page that holds the group options, found by ancestry and not by a
        // fixed index. isVisible below is true only if every parent is showing too, and a widget
        // on a hidden page cannot take the focus.
        for (int i = 0; i < inner->count(); ++i)
            if (inner->widget(i)->isAncestorOf(find<QRadioButton>(f, u"optGroep(0)"_qs)))
                inner->setCurrentIndex(i);
        way.choose(f);
        EXPECT_TRUE(find<QRadioButton>(f, u"optGroep(2)"_qs)->isChecked()) << way.how;
        EXPECT_TRUE(find<QLineEdit>(f, u"txtGrpMin(2)"_qs)->isVisible()) << way.how;
        EXPECT_TRUE(find<QLineEdit>(f, u"txtGrpMax(2)"_qs)->isVisible()) << way.how;
        // Four places leave box 3 as the last one shown, so box 4, visible at the start, has to
        // go.
        EXPECT_FALSE(find<QLineEdit>(f, u"txtPunt(4)"_qs)->isVisible()) << way.how;
        auto *from = find<QLineEdit>(f, u"txtGrpMin(2)"_qs);
        // The focus is set here because retype does not move it: it sends its keys straight to the
        // box. Ctrl+S below then comes from inside a text box, where a user would press it.
        from->setFocus();
        retype(from, u"20"_qs);
        retype(find<QLineEdit>(f, u"txtGrpMax(2)"_qs), u"21"_qs);
        // The shortcut has to reach the form from whichever box has the focus, so the key is sent
        // to the focus widget and not to the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // The stored counts are the button indexes plus one: optGroep(2) gives 3 and optPlek(3)
        // gives 4.
        EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Agp"_qs, u"Aantplk"_qs}), QStringList{u"3|4"_qs}) << way.how;
        EXPECT_EQ(dump("Kvd00.mdb", "AtlD14", {u"Onder"_qs, u"Bo"_qs}),
                  (QStringList{u"5.0|13.0"_qs, u"14.0|19.0"_qs, u"20.0|21.0"_qs}))
            << way.how;
        // One score record for each place. The fifth one must be removed, not just hidden on the
        // page.
        EXPECT_EQ(dump("Kvd00.mdb", "AtlD15", {u"Punt"_qs}).size(), 4) << way.how;
        // The fixture seeds the file once for the whole test, so the second way would otherwise
        // start from three groups and four places and prove nothing.
        auto meeting = folder.open(u"Kvd00.mdb"_qs); // back to the stored start for the next way
        meeting->exec(u"UPDATE AtlD00 SET Aantplk = 5, Agp = 2"_qs);
        meeting->exec(u"DELETE FROM AtlD14"_qs);
        meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (5, 13), (14, 19)"_qs);
    }
}

// Goes through the three answers in turn on one form: Cancel keeps the program and the edit, Save
// stores the edit and lets go, and after that no question is left to ask.
TEST_F(SettingsFormTest, EindeAsksAboutUnsavedEdits)
{
    auto form = makeForm();
    QWidget *f = form.get();
    form->show();
    // One group in place of two is the unsaved edit for all that follows. Cancel must leave it in
    // place, or the later Save would have nothing to store.
    find<QRadioButton>(f, u"optGroep(0)"_qs)->toggle();
    {
        // Two answers are queued, one for the Einde button and one for closing the window further
        // down. The count of one after the click shows that the button alone does not ask twice.
        test::MessageAnswers answers({QMessageBox::Cancel, QMessageBox::Cancel});
        find<QPushButton>(f, u"cmdEinde"_qs)->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"nog nie gestoor nie"_qs)) << answers.texts[0].toStdString();
        EXPECT_FALSE(form->close()); // closing the window asks too
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(find<QRadioButton>(f, u"optGroep(0)"_qs)->isChecked());
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Agp"_qs}), QStringList{u"2"_qs});
    {
        test::MessageAnswers answers({QMessageBox::Save});
        // Save here both stores the settings and allows the leaving.
        EXPECT_TRUE(form->mayLeave()); // what Einde asks before it ends the program
        // One text only: when the save is made on leaving, the question is the sole message and no
        // further box reports the success.
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Agp"_qs}), QStringList{u"1"_qs});
    // The second age range is removed along with the group, so the number of records agrees with
    // Agp again.
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD14", {u"Onder"_qs}).size(), 1);
    {
        test::MessageAnswers answers;
        EXPECT_TRUE(form->mayLeave()); // nothing unsaved: no question
        EXPECT_TRUE(answers.texts.isEmpty());
    }
}

// Walks both outer tabs and all inner pages in each language, because the captions, and with them
// the letters, change with the language and the page.
TEST_F(SettingsFormTest, EveryButtonHasItsOwnMnemonicAndEveryInputItsNameInBothLanguages)
{
    auto form = makeForm();
    form->show();
    auto *tabs = find<QTabWidget>(form.get(), u"tabInstel"_qs);
    auto *inner = form->controlPage()->innerTabs();
    // The first round is in Afrikaans. The switch at its end makes the second one English on the
    // same form, which also covers captions set anew on existing widgets.
    for (int round = 0; round < 2; ++round) {
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            for (int page = 0; page < inner->count(); ++page) {
                inner->setCurrentIndex(page);
                // The helper gives a list of complaints. Joined and compared with an empty text, a
                // failure prints the complaints themselves, and the three numbers give language,
                // tab and page.
                EXPECT_EQ(test::mnemonicProblems(form.get()).join(u'\n').toStdString(), "") << round << tab << page;
                EXPECT_EQ(test::unnamedInputs(form.get()).join(u'\n').toStdString(), "") << round << tab << page;
            }
        }
        form->switchLanguage();
    }
}

// A picture button, one of two "Stoor" buttons or one box of a numbered row is told apart by its
// name alone, hidden or not.
TEST_F(SettingsFormTest, ControlsWithoutACaptionOfTheirOwnAreNamedForAScreenReader)
{
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = makeForm(l);
        // Looks the control up anew for each name and asks for its accessible name, whether or not
        // the control is showing.
        const auto name = [&](const QString &control) { return find<QWidget>(form.get(), control)->accessibleName(); };
        for (int i = 0; i < 3; ++i) {
            auto *help = find<QAbstractButton>(form.get(), u"cmdHelp(%1)"_qs.arg(i));
            EXPECT_EQ(help->accessibleName(), af ? u"Hulp"_qs : u"Help"_qs) << i;
            // The tip begins with the same word as the accessible name and goes on in brackets, so
            // the two cannot drift apart in one of the languages.
            EXPECT_TRUE(help->toolTip().startsWith(help->accessibleName() + u" ("_qs)) << i;
        }
        EXPECT_EQ(name(u"cmdStoor"_qs), af ? u"Stoor gidse"_qs : u"Save paths"_qs);
        EXPECT_EQ(name(u"cmdDStoor"_qs), af ? u"Stoor verslagname"_qs : u"Save document names"_qs);
        QStringList rows;
        for (int i = 1; i <= 3; ++i)
            rows << name(u"txtVlak%1"_qs.arg(i));
        // The first and the last of each row are taken, which catches a count that starts at 0 or
        // stops too early. Object names count from 0 and spoken names from 1: optPlek(15) is
        // called number 16.
        for (int k : {0, 15})
            rows << name(u"optPlek(%1)"_qs.arg(k));
        // Eight rows of ages exist though two are in use, so row 7 is a hidden one and needs its
        // name as well.
        for (int k : {0, 7})
            rows << name(u"txtGrpMin(%1)"_qs.arg(k)) << name(u"txtGrpMax(%1)"_qs.arg(k));
        EXPECT_EQ(rows.join(u'|').toStdString(),
                  af ? "Vlak 1|Vlak 2|Vlak 3|Aantal puntplekke 1|Aantal puntplekke 16|Minimum Ouderdom 1|"
                       "Maksimum Ouderdom 1|Minimum Ouderdom 8|Maksimum Ouderdom 8"
                     : "Level 1|Level 2|Level 3|Number of scoring positions 1|Number of scoring positions 16|"
                       "Minimum Age 1|Maximum Age 1|Minimum Age 8|Maximum Age 8");
    }
}

// A save is all or nothing: one refused value keeps the valid edits beside it, here the venue, out
// of the file too. The record is compared with the one read before the edits.
TEST_F(SettingsFormTest, RefusedDateWritesNothing)
{
    auto form = makeForm();
    QWidget *f = form.get();
    const QStringList before = dump("Kvd00.mdb", "AtlD00", kSettingsFields);
    retype(find<QLineEdit>(f, u"txtPlek"_qs), u"Elders"_qs);
    // Entry 30 is day 31. Each list holds the day and the month on their own, so an impossible
    // pair can be chosen and is found only at the save.
    choose(find<QComboBox>(f, u"cmbDag(1)"_qs), 30);
    choose(find<QComboBox>(f, u"cmbMaand(1)"_qs), 1); // 31 February
    EXPECT_FALSE(form->saveSettings());
    ASSERT_EQ(messages.texts.size(), 1);
    // The message tells which day is wrong, counted from 1: the controls with index 1 belong to
    // day 2.
    EXPECT_TRUE(messages.texts[0].contains(u"dag 2"_qs)) << messages.texts[0].toStdString();
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", kSettingsFields), before);

    find<QLineEdit>(f, u"txtAtItems"_qs)->setText(u"baie"_qs); // the box takes no such key: as a file might hold it
    // March has 31 days, so the date is now valid and the number box is the only thing left to
    // refuse.
    choose(find<QComboBox>(f, u"cmbMaand(1)"_qs), 2);
    EXPECT_FALSE(form->saveSettings());
    // The fixture's list keeps growing, so two in all means exactly one more message for the
    // second refusal.
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", kSettingsFields), before);
}

// The file keeps three dates: the fourth day of a four-day meeting stays as chosen while the form is open.
TEST_F(SettingsFormTest, TheFourthDayChosenStaysAfterTheSaveAndTheNextActivation)
{
    auto form = makeForm();
    QWidget *f = form.get();
    choose(find<QComboBox>(f, u"cmbDae"_qs), 3);
    choose(find<QComboBox>(f, u"cmbDag(3)"_qs), 19);
    choose(find<QComboBox>(f, u"cmbMaand(3)"_qs), 3); // 20 April
    ASSERT_TRUE(form->saveSettings());
    // Activated twice, so that a value kept for just one reading would show up as lost the second
    // time.
    for (int activation = 1; activation <= 2; ++activation) {
        form->activate();
        EXPECT_EQ(find<QComboBox>(f, u"cmbDae"_qs)->currentText(), u"4"_qs) << activation;
        EXPECT_EQ(find<QComboBox>(f, u"cmbDag(3)"_qs)->currentText(), u"20"_qs) << activation;
        EXPECT_EQ(find<QComboBox>(f, u"cmbMaand(3)"_qs)->currentText(), u"April"_qs) << activation;
    }
}

// One long path through a form's life: edit, switch language, return from elsewhere, a refused
// save, a forced save, and a plain activation. Each step depends on the state left by the one
// before.
TEST_F(SettingsFormTest, LanguageSwitchKeepsEditsAndActivationKeepsThemToo)
{
    auto form = makeForm();
    QWidget *f = form.get();
    auto *plek = find<QLineEdit>(f, u"txtPlek"_qs);
    // Typed without selecting first, so the letters are added to the stored "Tuks". retype would
    // have replaced it.
    QTest::keyClicks(plek, u" Oos"_qs);
    choose(find<QComboBox>(f, u"cmbTabPnt"_qs), 1);
    find<QPushButton>(f, u"cmdAE"_qs)->click();
    EXPECT_EQ(form->language(), Language::English);
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Settings"_qs);
    EXPECT_EQ(find<QPushButton>(f, u"cmdInsStoor"_qs)->text(), u"&Save"_qs);
    EXPECT_EQ(find<QComboBox>(f, u"cmbMaand(0)"_qs)->currentText(), u"March"_qs);
    // The choice is kept by its place in the list. The entries are replaced by those of the new
    // language, and entry 1 is still current, now as "Point system".
    EXPECT_EQ(find<QComboBox>(f, u"cmbTabPnt"_qs)->currentText(), u"Point system"_qs);
    EXPECT_EQ(find<QTabWidget>(f, u"tabInstel"_qs)->tabText(0), u"Paths"_qs);
    EXPECT_EQ(plek->text(), u"Tuks Oos"_qs);
    // Both age lists must be refilled as well, and entry 19 is the last of the juniors.
    for (const char16_t *ages : {u"cmbMinGrens", u"cmbMaxGrens"})
        EXPECT_EQ(find<QComboBox>(f, QString::fromUtf16(ages))->itemText(19), u"Junior 24 Years"_qs);

    // Back from another window: the unsaved venue stays, even when the file changed meanwhile.
    folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Plek = 'Pukke'"_qs);
    form->activate();
    EXPECT_EQ(plek->text(), u"Tuks Oos"_qs);

    // The save asks first, since the venue was changed on both sides; once saved, the next activation
    // shows the stored values again.
    messages.press = u"cancel"_qs;
    EXPECT_FALSE(form->saveSettings());
    // A cancelled question counts as a failed save and leaves the other program's venue in the
    // file.
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd00.mdb"_qs), u"AtlD00"_qs, {u"Plek"_qs}), QStringList{u"Pukke"_qs});
    messages.press = u"overwrite"_qs;
    ASSERT_TRUE(form->saveSettings());
    // Two questions and nothing else: saveSettings called directly is silent when it succeeds. The
    // report of what was stored comes with the button and the shortcut.
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains(u"Plek: on file \"Pukke\", yours \"Tuks Oos\""_qs))
        << messages.texts[1].toStdString();
    // Empties the texts and takes back the named button, so that the rest of the test runs with
    // the default answer.
    messages.texts.clear();
    messages.press.clear();
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd00.mdb"_qs), u"AtlD00"_qs, {u"Plek"_qs}), QStringList{u"Tuks Oos"_qs});
    folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Plek = 'Pukke'"_qs);
    // Since the save nothing is unsaved, so the same change by another program that was held back
    // earlier is now shown.
    form->activate();
    EXPECT_EQ(plek->text(), u"Pukke"_qs);
    find<QPushButton>(f, u"cmdAE"_qs)->click();
    // The button names the language it would switch to. Back on the Afrikaans form it therefore
    // offers English again.
    EXPECT_EQ(find<QPushButton>(f, u"cmdAE"_qs)->text(), u"En&gels"_qs);
}

// The age lists name each class by its school band, in the form's language: 13 is the last of the
// primary school, 18 the last of the youth, and the open class stands between the juniors and the masters.
TEST_F(SettingsFormTest, TheAgeListsNameEachClassInTheFormsLanguage)
{
    const struct {
        int entry;
        const char16_t *af, *en;
    } classes[] = {
        {0, u"VSkool 5 Jaar", u"PSchool 5 Years"},   {1, u"SJeug 6 Jaar", u"SYouth 6 Years"},
        {8, u"SJeug 13 Jaar", u"SYouth 13 Years"},   {9, u"Jeug 14 Jaar", u"Youth 14 Years"},
        {13, u"Jeug 18 Jaar", u"Youth 18 Years"},    {14, u"Junior 19 Jaar", u"Junior 19 Years"},
        {19, u"Junior 24 Jaar", u"Junior 24 Years"}, {20, u"Mans/Vroue", u"Men/Women"},
        {21, u"Meesters 30 Jr", u"Masters 30 Yrs"},  {33, u"Meesters 90 Jr", u"Masters 90 Yrs"},
    };
    auto form = makeForm();
    QWidget *f = form.get();
    for (const bool english : {false, true}) {
        // The second pass switches the same form, so it checks that the lists are renamed in
        // place, in both boxes, without growing: the count must stay at 34.
        if (english)
            find<QPushButton>(f, u"cmdAE"_qs)->click();
        for (const char16_t *box : {u"cmbMinGrens", u"cmbMaxGrens"}) {
            const auto *ages = find<QComboBox>(f, QString::fromUtf16(box));
            EXPECT_EQ(ages->count(), 34);
            for (const auto &c : classes)
                EXPECT_EQ(ages->itemText(c.entry), QString::fromUtf16(english ? c.en : c.af))
                    << QString::fromUtf16(box).toStdString() << ' ' << c.entry;
        }
    }
}

// The meeting file is not fixed when the form is made. Kvd03.mdb holds a pointer to it, which
// another program may move, and each activation has to follow it for reading and for the later
// save.
TEST_F(SettingsFormTest, ActivationFollowsThePointer)
{
    QDir(folder.path()).mkdir(u"gala"_qs);
    // The second meeting starts as a copy of the empty model file, and gets a venue of its own by
    // which the form can be seen to have changed over.
    QFile::copy(folder.file(u"KvdNew.mdb"_qs), folder.path() + u"gala/Gala.mdb"_qs);
    db::Database::open(folder.path() + u"gala/Gala.mdb"_qs)->exec(u"UPDATE AtlD00 SET Plek = 'Elders', Dae = 1"_qs);
    auto form = makeForm();
    // Moved while the form is open on the first meeting. Nothing happens until the activation,
    // which is when the pointer is read.
    db::writeMeetingFilePointer(*folder.open(u"Kvd03.mdb"_qs), folder.path() + u"gala"_qs, u"Gala.mdb"_qs);
    form->activate();
    EXPECT_EQ(find<QLineEdit>(form.get(), u"txtPlek"_qs)->text(), u"Elders"_qs);
    ASSERT_TRUE(form->saveSettings());
    // Read from the file the pointer names now, to show that the save went there.
    EXPECT_EQ(test::dumpTable(folder.path() + u"gala/Gala.mdb"_qs, u"AtlD00"_qs, {u"Aflos"_qs}), QStringList{u"A"_qs});
}

// A failure is told when it appears or changes, not each time the form is activated. The test goes
// from one bad file to two, and then to a file that exists but cannot be read as a database.
TEST_F(SettingsFormTest, AMissingMeetingFileIsReportedOnce)
{
    db::writeMeetingFilePointer(*folder.open(u"Kvd03.mdb"_qs), folder.path() + u"weg"_qs, u"Weg.mdb"_qs);
    auto form = makeForm();
    // The message is not there yet when makeForm returns, so the test waits for it, for five
    // seconds at most, before it counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 5000));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(u"Weg.mdb"_qs)) << messages.texts[0].toStdString();
    // The two pages fail on their own: without a meeting there is nothing to save, but the paths
    // are kept in another file and can still be edited.
    EXPECT_FALSE(find<QPushButton>(form.get(), u"cmdInsStoor"_qs)->isEnabled());
    EXPECT_TRUE(find<QWidget>(form.get(), u"Frame4"_qs)->isEnabled()); // the paths page still works
    form->activate();
    // Lets queued work finish first. Without this the count would pass even if a repeated message
    // were still on its way.
    ASSERT_TRUE(test::queuedWorkDone());
    EXPECT_EQ(messages.texts.size(), 1);
    // Trying to open a missing file must not create it, for an empty file would look like a
    // meeting from then on.
    EXPECT_FALSE(QFile::exists(folder.path() + u"weg/Weg.mdb"_qs));

    // Both files unreadable: each failure is shown once, however often the form is activated.
    QFile::remove(folder.file(u"Kvd07.mdb"_qs));
    // Two activations in a row before any waiting, so a message queued by each of them would make
    // three in all where two are expected.
    form->activate();
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts.size() >= 2; }, 5000));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains(u"Kvd07.mdb"_qs)) << messages.texts[1].toStdString();
    EXPECT_FALSE(find<QWidget>(form.get(), u"Frame4"_qs)->isEnabled());

    // Not a database at all.
    QDir(folder.path()).mkdir(u"weg"_qs);
    // Now the file is there but its content is no database. That is another failure than a missing
    // file, so it is told though the meeting had been reported before.
    test::writeFile(folder.path() + u"weg/Weg.mdb"_qs, "Standard Jet DB\0\0\0garbage");
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts.size() >= 3; }, 5000));
    EXPECT_EQ(messages.texts.size(), 3);
    EXPECT_FALSE(find<QPushButton>(form.get(), u"cmdInsStoor"_qs)->isEnabled());
}

// Goes through gone, back and gone again. A file that can be read once more must clear the note
// that its failure was told, or the second loss would pass in silence.
TEST_F(SettingsFormTest, APathsFileGoneAgainAfterItCameBackIsToldAgain)
{
    // Each time the file goes the official is told, not only the first time.
    const QString paths = folder.file(u"Kvd07.mdb"_qs);
    // The copy is the means of bringing the same file back later. QFile::copy does not overwrite,
    // and both copies succeed only because the target is absent at that moment.
    const QString kept = folder.path() + u"Kvd07.kept"_qs;
    ASSERT_TRUE(QFile::copy(paths, kept));
    auto form = makeForm();
    auto *pathsPage = find<QWidget>(form.get(), u"Frame4"_qs);
    ASSERT_TRUE(pathsPage->isEnabled());

    QFile::remove(paths);
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 5000));
    EXPECT_TRUE(messages.texts[0].contains(u"Kvd07.mdb"_qs)) << messages.texts[0].toStdString();
    EXPECT_FALSE(pathsPage->isEnabled());

    ASSERT_TRUE(QFile::copy(kept, paths));
    form->activate();
    // Waiting for a message that should not come would cost the full time limit; letting the queue
    // run dry proves the same at once.
    ASSERT_TRUE(test::queuedWorkDone());
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(pathsPage->isEnabled());

    QFile::remove(paths);
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts.size() >= 2; }, 5000));
    // The second notice is the same text word for word, as full as the first and not a shortened
    // reminder.
    EXPECT_EQ(messages.texts[1], messages.texts[0]);
    EXPECT_FALSE(pathsPage->isEnabled());
}

// The help buttons act as a switch: with the window open, a press closes it whichever topic is
// asked for, and only a press with the window closed chooses a topic. Topic 2 is open when button
// 1 is pressed, so the window goes.
TEST_F(SettingsFormTest, HelpButtonsShowAndHideTheHelpWindow)
{
    auto form = makeForm();
    HelpForm *help = form->helpForm();
    find<QToolButton>(form.get(), u"cmdHelp(2)"_qs)->click();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topic(), 2);
    find<QToolButton>(form.get(), u"cmdHelp(1)"_qs)->click();
    EXPECT_FALSE(help->isVisible());
    form->toggleHelp(1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topic(), 1);
    EXPECT_EQ(help->windowTitle(), u"Dovrin Sport - Help"_qs);
    help->hide();
}

// Adds to the fixture a form that is already open and a temporary root for new folders. The
// options 0 to 2 are programs and 3 to 7 are storage folders; each keeps its values in fields of
// the table Paths, the last two in its second record.
class PathsPageTest : public SettingsFormTest {
protected:
    void SetUp() override { open(Language::Afrikaans); }
    // May be called again in a test to go on with a new form in another language. Pointers to
    // widgets of the form before are dead after that, so a caller must look them up again.
    void open(Language l)
    {
        form = makeForm(l);
        page = form->pathsPage();
        // Without this the search could find programs installed on the machine, and the result
        // would differ from one computer to the next.
        page->setSearchFolders({}); // only the PATH each test sets
        auto *drive = find<QComboBox>(form.get(), u"drvGids"_qs);
        // Folders are made below the drive chosen. Adding the temporary root as a drive and
        // selecting it keeps everything the tests create out of the real disk.
        drive->addItem(root.path());
        drive->setCurrentIndex(drive->count() - 1);
    }
    // Gives one field of one record, counted from 0. value() returns an empty text when the record
    // does not exist, so an empty result alone does not tell a blank field from a missing record.
    QString paths(const char *field, int record = 0)
    {
        return dump("Kvd07.mdb", "Paths", {QLatin1String(field)}).value(record);
    }
    // A failed path is marked by the colour of its option's text, so that colour in the palette is
    // what the tests read.
    bool red(int option)
    {
        auto *o = find<QRadioButton>(form.get(), u"optGids(%1)"_qs.arg(option));
        return o->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }
    // Declared before the form, so the form is destroyed first and the folder is removed from the
    // disk only after that.
    QTemporaryDir root;
    std::unique_ptr<SettingsForm> form;
    // Points into the form and does not own the page. open() sets it anew together with the form.
    PathsPage *page = nullptr;
};

// Follows a storage folder from its levels to the disk and into the table: first with two levels,
// then with three, then with a level name that is refused, and at last with the test that marks
// what is still wrong.
TEST_F(PathsPageTest, CreatesAndRecordsStorageFolders)
{
    QWidget *f = form.get();
    find<QRadioButton>(f, u"optGids(3)"_qs)->click();
    EXPECT_FALSE(find<QWidget>(f, u"Frame1"_qs)->isHidden());
    // A storage folder is recorded by the button that makes it, so the save button, meant for
    // programs, is off for these options.
    EXPECT_FALSE(find<QPushButton>(f, u"cmdStoor"_qs)->isEnabled());
    // Choosing the option fills the last level with its own name. With two levels the path is
    // root, "Vizedevu", "Invoer".
    EXPECT_EQ(find<QLineEdit>(f, u"txtVlak2"_qs)->text(), u"Invoer"_qs);
    find<QPushButton>(f, u"cmdGids"_qs)->click();
    const QString import = QDir::toNativeSeparators(root.path() + u"/Vizedevu/Invoer"_qs);
    EXPECT_TRUE(QFileInfo(import).isDir());
    EXPECT_EQ(paths("Import"), import);
    EXPECT_EQ(find<QLineEdit>(f, u"txtGids"_qs)->text(), import);

    // Three levels, then the timing folder in the second record.
    find<QRadioButton>(f, u"optVlak(1)"_qs)->click();
    EXPECT_EQ(find<QLineEdit>(f, u"txtVlak1"_qs)->text(), u"Data"_qs);
    find<QRadioButton>(f, u"optGids(6)"_qs)->click();
    EXPECT_EQ(find<QLineEdit>(f, u"txtVlak3"_qs)->text(), u"Tyd"_qs);
    find<QPushButton>(f, u"cmdGids"_qs)->click();
    EXPECT_EQ(paths("Word", 1), QDir::toNativeSeparators(root.path() + u"/Data/Vizedevu/Tyd"_qs));
    // The field Word has two uses: in the first record it belongs to the word processor, in the
    // second to the timing folder. Only the second may have changed.
    EXPECT_TRUE(paths("Word", 0).isEmpty());

    // A level name the file system cannot take: a message, no folder, nothing recorded.
    find<QRadioButton>(f, u"optGids(4)"_qs)->click();
    retype(find<QLineEdit>(f, u"txtVlak3"_qs), u"..\\Stelsel"_qs);
    find<QPushButton>(f, u"cmdGids"_qs)->click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(u"..\\Stelsel"_qs));
    EXPECT_TRUE(paths("Backup").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.path() + u"/Stelsel"_qs));

    // Options 3 and 6 have just been made and pass, 4 was refused and 0 was never filled in.
    find<QPushButton>(f, u"cmdToets"_qs)->click();
    EXPECT_FALSE(red(3));
    EXPECT_FALSE(red(6));
    EXPECT_TRUE(red(4));
    EXPECT_TRUE(red(0)); // no word processor set
    // Option 4 was chosen before the test. The test moves the choice to the first path in the list
    // that failed.
    EXPECT_TRUE(find<QRadioButton>(f, u"optGids(0)"_qs)->isChecked());
}

// A name left empty is refused, and with it the whole set: the valid new name "Items" is not
// stored either, until all the names will do.
TEST_F(PathsPageTest, DocumentNamesAreCheckedBeforeTheyAreSaved)
{
    QWidget *f = form.get();
    EXPECT_EQ(find<QLineEdit>(f, u"txtNaam(4)"_qs)->text(), u"Summary"_qs);
    retype(find<QLineEdit>(f, u"txtNaam(0)"_qs), u"Items"_qs);
    retype(find<QLineEdit>(f, u"txtNaam(2)"_qs), u""_qs);
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(u"Plakker data"_qs));
    EXPECT_EQ(paths("Prog"), u"Program"_qs);
    // Asked of the form and not of the application: QWidget::focusWidget gives the child that
    // would have the focus even though this form is neither shown nor active.
    EXPECT_EQ(f->focusWidget(), find<QLineEdit>(f, u"txtNaam(2)"_qs)) << "the official is put on the name refused";

    // The typed names survive an activation until they are saved.
    form->activate();
    EXPECT_EQ(find<QLineEdit>(f, u"txtNaam(0)"_qs)->text(), u"Items"_qs);
    retype(find<QLineEdit>(f, u"txtNaam(2)"_qs), u"Plakkers"_qs);
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1],
              u"Die dokumentname is gestoor in "_qs + QDir::toNativeSeparators(folder.file(u"Kvd07.mdb"_qs)) + u"."_qs);
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"Prog"_qs, u"Stick"_qs, u"Sum"_qs}).first(), u"Items|Plakkers|Summary"_qs);
}

// A program typed for one option and left for another is no edit: the next activation shows what
// another program stored for the option now chosen. Only the programs' options offer the search.
TEST_F(PathsPageTest, APathTypedAndLeftForAnotherOptionGivesWayToWhatIsStored)
{
    QWidget *f = form.get();
    auto *search = find<QPushButton>(f, u"cmdAanvaar"_qs);
    find<QRadioButton>(f, u"optGids(1)"_qs)->click();
    EXPECT_TRUE(search->isEnabled());
    retype(find<QLineEdit>(f, u"txtProg"_qs), u"localc"_qs);
    find<QRadioButton>(f, u"optGids(0)"_qs)->click();
    folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET WP = 'lowriter' WHERE rowid = 1"_qs); // another program
    form->activate();
    EXPECT_EQ(find<QLineEdit>(f, u"txtProg"_qs)->text(), u"lowriter"_qs);
    find<QRadioButton>(f, u"optGids(3)"_qs)->click();
    EXPECT_FALSE(search->isEnabled()) << "a storage folder is made, not searched for";
    // Leaving the typed text behind raises no question either, for it is dropped and not saved.
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
}

// The program and its folder are stored as two fields, exactly as typed, and are joined for the
// message alone. Neither has to exist on the disk for the save to succeed.
TEST_F(PathsPageTest, SavingAnOfficeProgramSaysWhatWasStored)
{
    QWidget *f = form.get();
    find<QRadioButton>(f, u"optGids(1)"_qs)->click();
    retype(find<QLineEdit>(f, u"txtProg"_qs), u"localc"_qs);
    retype(find<QLineEdit>(f, u"txtGids"_qs), u"/opt/office/"_qs);
    find<QPushButton>(f, u"cmdStoor"_qs)->click();
    // The slash at the end of the folder is kept in the record. The message below must then join
    // the two parts without doubling it.
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"SH"_qs, u"Excel"_qs}).first(), u"localc|/opt/office/"_qs);
    EXPECT_EQ(messages.texts,
              QStringList{u"Die pad van \"Sigblad program\" is gestoor in "_qs
                          + QDir::toNativeSeparators(folder.file(u"Kvd07.mdb"_qs)) + u":\n"_qs
                          + QDir::toNativeSeparators(u"/opt/office/localc"_qs)});

    // The English form says the same of a path and of the document names, saved or not changed.
    form->switchLanguage();
    messages.texts.clear();
    const QString file = QDir::toNativeSeparators(folder.file(u"Kvd07.mdb"_qs));
    // Four presses give four messages in this order: path unchanged, path saved, names unchanged,
    // names saved.
    find<QPushButton>(f, u"cmdStoor"_qs)->click();
    retype(find<QLineEdit>(f, u"txtProg"_qs), u"soffice"_qs);
    find<QPushButton>(f, u"cmdStoor"_qs)->click();
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    retype(find<QLineEdit>(f, u"txtNaam(5)"_qs), u"Uitslae"_qs);
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    EXPECT_EQ(messages.texts,
              (QStringList{u"Nothing changed: the path of \"Spreadsheet\" in "_qs + file + u" is as it was."_qs,
                           u"The path of \"Spreadsheet\" was saved in "_qs + file + u":\n"_qs
                               + QDir::toNativeSeparators(u"/opt/office/soffice"_qs),
                           u"Nothing changed: the document names in "_qs + file + u" are as they were."_qs,
                           u"The document names were saved in "_qs + file + u"."_qs}));
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"SH"_qs, u"Rep"_qs}).first(), u"soffice|Uitslae"_qs);
}

// A path and a document name typed and not saved are asked about on leaving, as the settings are.
TEST_F(PathsPageTest, LeavingAsksAboutATypedPathAndDocumentNameAndSavesBothOnSave)
{
    QWidget *f = form.get();
    form->show();
    find<QRadioButton>(f, u"optGids(1)"_qs)->click();
    retype(find<QLineEdit>(f, u"txtProg"_qs), u"localc"_qs);
    retype(find<QLineEdit>(f, u"txtGids"_qs), u"/opt/office/"_qs);
    retype(find<QLineEdit>(f, u"txtNaam(5)"_qs), u"Uitslae"_qs);
    const QStringList stored = dump("Kvd07.mdb", "Paths", {u"SH"_qs, u"Excel"_qs, u"Rep"_qs});
    const struct {
        QMessageBox::StandardButton answer;
        bool leaves;
    } answers[] = {{QMessageBox::Cancel, false}, {QMessageBox::Discard, true}};
    // Discard allows the leaving but leaves the typed text in its boxes, which is why the block
    // after this loop can be asked about the same edits again.
    for (const auto &a : answers) {
        test::MessageAnswers answer({a.answer});
        EXPECT_EQ(form->mayLeave(), a.leaves) << a.answer;
        EXPECT_EQ(answer.texts.size(), 1) << a.answer;
        EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"SH"_qs, u"Excel"_qs, u"Rep"_qs}), stored) << a.answer;
    }
    {
        test::MessageAnswers answer({QMessageBox::Save});
        EXPECT_TRUE(form->mayLeave());
        EXPECT_EQ(answer.texts.size(), 1);
    }
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"SH"_qs, u"Excel"_qs, u"Rep"_qs}).first(),
              u"localc|/opt/office/|Uitslae"_qs);
    test::MessageAnswers none;
    EXPECT_TRUE(form->mayLeave()) << "all is saved: no question";
    EXPECT_TRUE(none.texts.isEmpty());
}

// Three fields, three cases: Prog is changed here alone, Stick by the other program alone, and Sum
// by both. Only Sum is a conflict; the other two have one clear value each.
TEST_F(PathsPageTest, SavingDocumentNamesKeepsAnotherProgramsChanges)
{
    QWidget *f = form.get();
    retype(find<QLineEdit>(f, u"txtNaam(0)"_qs), u"Items"_qs);
    retype(find<QLineEdit>(f, u"txtNaam(4)"_qs), u"Opsomming"_qs);
    // Meanwhile another program renames the sticker document and the summary.
    folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET Stick = 'Etikette', Sum = 'Totaal' WHERE rowid = 1"_qs);

    // Cancel stops the save as a whole. Prog keeps its old name though nobody else had touched it.
    messages.press = u"cancel"_qs;
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(u"\"Totaal\""_qs) && messages.texts[0].contains(u"\"Opsomming\""_qs))
        << messages.texts[0].toStdString();
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"Prog"_qs, u"Stick"_qs, u"Sum"_qs}).first(), u"Program|Etikette|Totaal"_qs);

    messages.press = u"keepTheirs"_qs;
    find<QPushButton>(f, u"cmdDStoor"_qs)->click();
    // Now the name typed here goes in, the sticker name of the other program is kept because it
    // was not edited here, and the answer settles the summary.
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"Prog"_qs, u"Stick"_qs, u"Sum"_qs}).first(), u"Items|Etikette|Totaal"_qs);
    EXPECT_EQ(find<QLineEdit>(f, u"txtNaam(4)"_qs)->text(), u"Totaal"_qs);
    // After the save the boxes show the record as it is, with a change the user never typed among
    // them.
    EXPECT_EQ(find<QLineEdit>(f, u"txtNaam(2)"_qs)->text(), u"Etikette"_qs);
    messages.texts.clear();
}

// After a save the form must forget that there was an edit. That is seen in two ways: leaving asks
// nothing, and a later change by another program is shown and not held back as if the typed text
// were still unsaved.
TEST_F(PathsPageTest, WhatWasSavedIsNoLongerAskedAboutAndAnotherProgramsLaterChangeShows)
{
    QWidget *f = form.get();
    const struct {
        const char *how;
        // The cases run one after another on one form, and each save leaves its option chosen. The
        // box checked at the end is the one that option fills.
        std::function<void()> save;
        const char16_t *theirs; ///< another program's change after the save
        const char16_t *box;
        const char16_t *shown;
    } cases[] = {
        {"document names",
         [&] {
             retype(find<QLineEdit>(f, u"txtNaam(0)"_qs), u"Items"_qs);
             find<QPushButton>(f, u"cmdDStoor"_qs)->click();
         },
         u"UPDATE Paths SET Prog = 'Lys' WHERE rowid = 1", u"txtNaam(0)", u"Lys"},
        {"a program's path",
         [&] {
             find<QRadioButton>(f, u"optGids(1)"_qs)->click();
             retype(find<QLineEdit>(f, u"txtProg"_qs), u"localc"_qs);
             retype(find<QLineEdit>(f, u"txtGids"_qs), u"/opt/office/"_qs);
             find<QPushButton>(f, u"cmdStoor"_qs)->click();
         },
         u"UPDATE Paths SET SH = 'soffice' WHERE rowid = 1", u"txtProg", u"soffice"},
        {"a storage folder",
         [&] {
             find<QRadioButton>(f, u"optGids(3)"_qs)->click();
             // Typed and then overruled: the folder made from the levels is what gets recorded,
             // and the typed path may not linger as an unsaved edit.
             retype(find<QLineEdit>(f, u"txtGids"_qs), u"/tmp/invoer"_qs); // then made from the levels instead
             find<QPushButton>(f, u"cmdGids"_qs)->click();
         },
         u"UPDATE Paths SET Import = '/data/invoer' WHERE rowid = 1", u"txtGids", u"/data/invoer"},
    };
    for (const auto &c : cases) {
        c.save();
        {
            test::MessageAnswers answers;
            EXPECT_TRUE(form->mayLeave());
            EXPECT_TRUE(answers.texts.isEmpty()) << c.how << ": " << answers.texts.join(u' ').toStdString();
        }
        folder.open(u"Kvd07.mdb"_qs)->exec(QString::fromUtf16(c.theirs));
        // For the program case the box holds "localc" at this point and the file "soffice". With
        // no edit pending, the file wins.
        form->activate();
        EXPECT_EQ(find<QLineEdit>(f, QString::fromUtf16(c.box))->text(), QString::fromUtf16(c.shown)) << c.how;
    }
}

#ifndef Q_OS_WIN
// Runs outside Windows only, because the programs it makes are files with the execute permission,
// which is not how Windows knows a program. Two of the three programs are put in place and the
// third is left out, so that one option fails.
TEST_F(PathsPageTest, AllInOneFindsProgramsAndMakesEveryFolder)
{
    QTemporaryDir bin;
    for (const char16_t *program : {u"lowriter", u"localc"}) {
        const QString path = bin.path() + u'/' + QString::fromUtf16(program);
        test::writeFile(path, "#!/bin/sh\n");
        // A file just written is not taken for a program by a search of PATH until it has this
        // permission.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    // PATH belongs to the whole process, so it is replaced just for the click and put back before
    // anything is compared; a failed check then cannot leave it changed.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    find<QPushButton>(form.get(), u"cmdAlles"_qs)->click();
    qputenv("PATH", oldPath);

    const QString native = QDir::toNativeSeparators(bin.path());
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"WP"_qs, u"Word"_qs, u"SH"_qs, u"Excel"_qs}).first(),
              u"lowriter|"_qs + native + u"|localc|"_qs + native);
    // No mail program here: nothing is stored for it, least of all the not-found sentence.
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"Outlook"_qs, u"Help"_qs}).first(), u"|"_qs);
    const QString base = root.path() + u"/Vizedevu/"_qs;
    EXPECT_EQ(paths("Import"), QDir::toNativeSeparators(base + u"Invoer"_qs));
    EXPECT_EQ(paths("Backup"), QDir::toNativeSeparators(base + u"Rugsteun"_qs));
    EXPECT_EQ(paths("Data"), QDir::toNativeSeparators(base + u"Verslag"_qs));
    // The timing and the draw folders are in the second record, in the fields that hold the
    // folders of two programs in the first one.
    EXPECT_EQ(paths("Word", 1), QDir::toNativeSeparators(base + u"Tyd"_qs));
    EXPECT_EQ(paths("Excel", 1), QDir::toNativeSeparators(base + u"Loot"_qs));
    // The button also runs the test at its end. Of the eight options only 2, the program that
    // could not be found, may be red.
    for (int option = 0; option < kPathOptions; ++option)
        EXPECT_EQ(red(option), option == 2) << option;
    EXPECT_TRUE(messages.texts.isEmpty());

    // The search alone: the sentence is shown, the folder box keeps its text.
    find<QRadioButton>(form.get(), u"optGids(2)"_qs)->click();
    retype(find<QLineEdit>(form.get(), u"txtGids"_qs), u"/opt/pos"_qs);
    // An empty PATH together with the empty search list leaves nowhere to look, so the search must
    // fail whatever is installed.
    qputenv("PATH", "");
    find<QPushButton>(form.get(), u"cmdAanvaar"_qs)->click();
    qputenv("PATH", oldPath);
    EXPECT_EQ(find<QLabel>(form.get(), u"lblGids"_qs)->text(), u"Die funksie kon nie op u rekenaar gekry word nie."_qs);
    EXPECT_EQ(find<QLineEdit>(form.get(), u"txtGids"_qs)->text(), u"/opt/pos"_qs);
}
#endif

// Makes pictures for a person to look at and compares nothing, so it runs only when a folder for
// them has been given.
TEST_F(SettingsFormTest, Screenshots)
{
    const QString dir = test::shotsFolder();
    if (dir.isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    for (const Language l : {Language::Afrikaans, Language::English}) {
        auto form = makeForm(l);
        form->show();
        // Gives the window time to be laid out and painted before it is grabbed. The folder page
        // gets the same pause, as its tree is filled in the background.
        QTest::qWait(300);
        const QString tag = l == Language::Afrikaans ? u"af"_qs : u"en"_qs;
        auto *outer = find<QTabWidget>(form.get(), u"tabInstel"_qs);
        auto *inner = find<QTabWidget>(form.get(), u"tabIns"_qs);
        form->grab().save(dir + u"/control0_"_qs + tag + u".png"_qs);
        inner->setCurrentIndex(1);
        form->grab().save(dir + u"/control1_"_qs + tag + u".png"_qs);
        outer->setCurrentIndex(0);
        form->pathsPage()->choosePath(3);
        QTest::qWait(300);
        form->grab().save(dir + u"/paths_"_qs + tag + u".png"_qs);
        form->pathsPage()->testPaths();
        QTest::qWait(100);
        form->grab().save(dir + u"/pathstest_"_qs + tag + u".png"_qs);
        // The first call opens the help and the second closes it, so the next language begins with
        // it closed.
        form->toggleHelp(0);
        QTest::qWait(100);
        form->helpForm()->grab().save(dir + u"/help0_"_qs + tag + u".png"_qs);
        form->toggleHelp(0);
    }

    // Another program holds the meeting file while Stoor writes: the message and the question.
    auto form = makeForm();
    form->show();
    find<QRadioButton>(form.get(), u"optGroep(0)"_qs)->toggle();
    auto other = folder.open(u"Kvd00.mdb"_qs);
    // Takes the file's lock for as long as the transaction lasts, so the save cannot write and has
    // to report that.
    other->exec(u"BEGIN EXCLUSIVE"_qs);
    test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Cancel});
    int shots = 0;
    // Called for each box as it opens. The first is the report of the locked file and the second
    // the question on leaving, and the counter names the pictures in that order.
    answers.seen = [&](QMessageBox *box) {
        box->grab().save(dir + (shots++ == 0 ? u"/locked_af.png"_qs : u"/question_af.png"_qs));
    };
    form->saveSettings();
    // The lock is released before the leaving is asked for. The failed save kept the edit, so the
    // question comes up, and Cancel ends it without another attempt to write.
    other->exec(u"ROLLBACK"_qs);
    form->requestEnd();
}

// Each box filters key by key, so a refused key is dropped and the rest is still typed. The second
// half goes round that filter and checks that the save has limits of its own.
TEST_F(SettingsFormTest, NumberBoxesTakeOnlyWhatTheirFieldsHold)
{
    auto form = makeForm();
    QWidget *f = form.get();
    // The last text is what remains of the typed one. In "7.5" for an age the point is dropped and
    // 75 is left, while a score takes two decimals, so "1.234" ends as "1.23", and four whole
    // digits, so "123456" ends as "1234".
    const struct {
        const char16_t *box, *typed, *shown;
    } cases[] = {
        {u"txtAtItems", u"-5", u"5"},     {u"txtAtItems", u"99999999999", u"99"},
        {u"txtAtItems", u"1,5a", u"1,5"}, {u"txtB100", u"-8", u"8"},
        {u"txtB100", u"123", u"12"},      {u"txtGrpMin(0)", u"7.5", u"75"},
        {u"txtPunt(0)", u"2,5", u"2,5"},  {u"txtPunt(0)", u"1.234", u"1.23"},
        {u"txtPunt(0)", u"-1", u"1"},     {u"txtPunt(0)", u"123456", u"1234"},
    };
    for (const auto &c : cases) {
        auto *box = find<QLineEdit>(f, QString::fromUtf16(c.box));
        SCOPED_TRACE(box->objectName().toStdString() + " " + QString::fromUtf16(c.typed).toStdString());
        retype(box, QString::fromUtf16(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf16(c.shown));
    }
    retype(find<QLineEdit>(f, u"txtAtItems"_qs), u"12"_qs);
    // The comma typed as the decimal sign is stored as a number: 7,5 in the box is 7.5 in the
    // table.
    retype(find<QLineEdit>(f, u"txtPunt(0)"_qs), u"7,5"_qs);
    ASSERT_TRUE(form->saveSettings());
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"AtItems"_qs}), QStringList{u"12.0"_qs});
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD15", {u"Punt"_qs}).value(0), u"7.5"_qs);

    // What the box could not have taken is refused at Save too.
    for (const char16_t *held : {u"-5", u"100", u"1e2"}) {
        // setText does not ask the validator, so these get into the box. The first is below the
        // range and the second above it; the third would be read by a number parser as 100.
        find<QLineEdit>(f, u"txtAtItems"_qs)->setText(QString::fromUtf16(held));
        // Counted anew in each round, since the messages add up. Every refusal must give exactly
        // one.
        const qsizetype before = messages.texts.size();
        EXPECT_FALSE(form->saveSettings());
        ASSERT_EQ(messages.texts.size(), before + 1);
        EXPECT_TRUE(messages.texts.last().contains(u"\"Maksimum items per atleet\""_qs));
    }
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"AtItems"_qs}), QStringList{u"12.0"_qs});
}

// A number box is as wide as the few digits it takes, on every page, however wide the window.
TEST_F(SettingsFormTest, NumberBoxesStayNarrowInAWideWindow)
{
    auto form = makeForm();
    form->resize(1600, 900);
    form->show();
    auto *inner = form->controlPage()->innerTabs();
    find<QTabWidget>(form.get(), u"tabInstel"_qs)->setCurrentIndex(1);
    int seen = 0;
    for (int page = 0; page < inner->count(); ++page) {
        inner->setCurrentIndex(page);
        // The page just brought up gets its sizes when its layout is carried out, so events are
        // processed before a width is read.
        QApplication::processEvents();
        for (const char16_t *name :
             {u"txtAtItems", u"txtPunt(0)", u"txtB100", u"txtVeld", u"txtGrpMin(0)", u"txtGrpMax(1)"}) {
            auto *box = find<QLineEdit>(form.get(), QString::fromUtf16(name));
            // A box on the other inner page is skipped here and measured when its own page is up.
            // The count at the end makes sure that none of the six was skipped on every page.
            if (box->isVisible()) {
                EXPECT_LE(box->width(), 56) << QString::fromUtf16(name).toStdString();
                ++seen;
            }
        }
    }
    EXPECT_EQ(seen, 6) << "each box seen on its page";
}

// Saves first by the keyboard and then by the mouse. Both must leave the focus in the box where
// the user was typing, and the second, with nothing new to store, must say so.
TEST_F(SettingsFormTest, SaveSaysWhatItStoredOrThatNothingChangedAndTheTypingGoesOn)
{
    auto form = makeForm();
    QWidget *f = form.get();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QString file = QDir::toNativeSeparators(folder.file(u"Kvd00.mdb"_qs));
    auto *venue = find<QLineEdit>(f, u"txtPlek"_qs);
    venue->setFocus();
    retype(venue, u"Pukke"_qs);
    QTest::keyClick(venue, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], u"Die byeenkoms se instellings is gestoor in "_qs + file + u'.');
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Plek"_qs}), QStringList{u"Pukke"_qs});
    // The message box took the activation from the form. It is given back by hand and the events
    // are processed, since only the active window's widget is the application's focus widget.
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), venue) << "the typing goes on in the box, not on Stoor";

    // A real mouse press and not click(), because only a press can take the focus away from the
    // box, and that is what must not happen.
    QTest::mouseClick(find<QPushButton>(f, u"cmdInsStoor"_qs), Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1], u"Niks is verander nie: die instellings in "_qs + file + u" is soos hulle was."_qs);
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), venue);
}

// Here the file opens well but its settings record is gone. The page is switched off and the save
// refuses, so that no half-filled record can be written.
TEST_F(SettingsFormTest, AFileWithoutMeetingSettingsSaysSoWhenItOpens)
{
    folder.open(u"Kvd00.mdb"_qs)->exec(u"DELETE FROM AtlD00"_qs);
    auto form = makeForm();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(u"Die lêer "_qs + QDir::toNativeSeparators(folder.file(u"Kvd00.mdb"_qs))
                                             + u" hou geen byeenkoms se instellings nie"_qs))
        << messages.texts[0].toStdString();
    EXPECT_FALSE(messages.texts[0].contains(u"AtlD00"_qs)) << "the table is for the details, not the official";
    // The technical name goes into the details of the box, where someone helping the official can
    // find it.
    EXPECT_TRUE(messages.details.value(0).contains(u"AtlD00"_qs));
    EXPECT_FALSE(form->controlPage()->isEnabled());
    // Refused without a message of its own: the count below is still one after this call and the
    // activation.
    EXPECT_FALSE(form->saveSettings());
    form->activate(); // said once, not at every activation
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.texts.size(), 1);
    // Neither the reading nor the refused save may put a new record in place of the missing one.
    EXPECT_TRUE(dump("Kvd00.mdb", "AtlD00", {u"Plek"_qs}).isEmpty());
}

// Goes from a good meeting to an empty one, back, and to the empty one again. As with a missing
// file, reading a good meeting must clear the note that the failure was told.
TEST_F(SettingsFormTest, AMeetingWithoutSettingsIsToldAgainWhenItIsChosenAfterAnother)
{
    // The meeting program switches between a gala just made empty and the school's meeting.
    QDir(folder.path()).mkdir(u"gala"_qs);
    const QString gala = folder.path() + u"gala/Gala.mdb"_qs;
    QFile::copy(folder.file(u"KvdNew.mdb"_qs), gala);
    db::Database::open(gala)->exec(u"DELETE FROM AtlD00"_qs);
    // Within this test the name choose means this lambda, which moves the pointer to another
    // meeting file. It hides the function of that name that works on lists.
    const auto choose = [&](const QString &dir, const QString &file) {
        db::writeMeetingFilePointer(*folder.open(u"Kvd03.mdb"_qs), dir, file);
    };
    auto form = makeForm();
    auto *venue = find<QLineEdit>(form.get(), u"txtPlek"_qs);
    auto *meeting = find<QLabel>(form.get(), u"lblMeet"_qs);
    const QString school = u"Gala, Tuks - 15/03/2024"_qs;
    ASSERT_EQ(venue->text(), u"Tuks"_qs);
    EXPECT_EQ(meeting->text(), school);

    choose(folder.path() + u"gala"_qs, u"Gala.mdb"_qs);
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 5000));
    EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(gala))) << messages.texts[0].toStdString();
    EXPECT_FALSE(form->controlPage()->isEnabled());
    // The label has to be emptied too. With the old name left there, the official would take the
    // switched-off page for the school's meeting.
    EXPECT_EQ(meeting->text(), QString()) << "the school's meeting is no longer the one open";

    choose(folder.path(), u"Kvd00.mdb"_qs);
    form->activate();
    ASSERT_TRUE(test::queuedWorkDone());
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(form->controlPage()->isEnabled());
    EXPECT_EQ(venue->text(), u"Tuks"_qs);
    EXPECT_EQ(meeting->text(), school);

    choose(folder.path() + u"gala"_qs, u"Gala.mdb"_qs);
    form->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.texts.size() >= 2; }, 5000));
    EXPECT_EQ(messages.texts[1], messages.texts[0]);
    EXPECT_FALSE(form->controlPage()->isEnabled());
}

// Building a model of the disk takes time, so it is put off until the page is first seen. Code
// that uses the tree must have shown its page before, as there is no model until then.
TEST_F(SettingsFormTest, TheFolderTreeIsBuiltWhenItsPageIsFirstShown)
{
    auto form = makeForm();
    form->show();
    auto *tree = find<QTreeView>(form.get(), u"dirGids"_qs);
    EXPECT_EQ(tree->model(), nullptr) << "the program starts on its control page: no tree of the disk yet";
    find<QTabWidget>(form.get(), u"tabInstel"_qs)->setCurrentIndex(0);
    ASSERT_NE(tree->model(), nullptr);
}

// Each place button stands next to its score box, so without the grouping Tab would stop at every
// place on the way down. Only the checked one may be a stop.
TEST_F(SettingsFormTest, TheScoringPlacesAreOneTabStopEnteredOnTheCheckedPlace)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = makeForm(l);
        form->show();
        // The focus is followed through the application here, so the form must be the active
        // window; otherwise there would be no focus widget to press a key on.
        QApplication::setActiveWindow(form.get());
        form->controlPage()->innerTabs()->setCurrentIndex(1);
        QApplication::processEvents();
        const auto focused = [] { return QApplication::focusWidget()->objectName(); };
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, m);
        };
        // Five places are stored: Tab down the boxes passes no other place and enters on the fifth.
        find<QLineEdit>(form.get(), u"txtPunt(0)"_qs)->setFocus(Qt::TabFocusReason);
        QStringList walked;
        // Five steps from box 0: the boxes 1, 2 and 3, then the checked place 4, then box 4. The
        // places 1 to 3 are passed over.
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            walked << focused();
        }
        EXPECT_EQ(walked.join(u' ').toStdString(), "txtPunt(1) txtPunt(2) txtPunt(3) optPlek(4) txtPunt(4)");
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // Going backwards enters the group on the checked place as well, not on its last button.
        EXPECT_EQ(focused(), u"optPlek(4)"_qs);
        // The arrows choose among the places; Tab then enters the group on the new choice.
        press(Qt::Key_Down);
        EXPECT_EQ(focused(), u"optPlek(5)"_qs);
        EXPECT_TRUE(find<QRadioButton>(form.get(), u"optPlek(5)"_qs)->isChecked());
        // The sixth place is now the checked one. From box 4 the next stop must be that button,
        // which shows that the stop moves with the choice.
        find<QLineEdit>(form.get(), u"txtPunt(4)"_qs)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), u"optPlek(5)"_qs);
    }
}

// Runs the test and the search twice on one form, once in each language. Nothing is saved in
// between, so both rounds start from the same stored paths.
TEST_F(PathsPageTest, TestAndSearchSayWhatTheyFoundOrWhyNothing)
{
    QWidget *f = form.get();
    auto *status = find<QLabel>(f, u"lblStatus"_qs);
    // Stored: no word processor, a spreadsheet in a folder that is not there.
    {
        // The block ends this handle before the form is activated and reads the same file.
        auto paths = db::Database::open(folder.file(u"Kvd07.mdb"_qs));
        paths->exec(u"UPDATE Paths SET WP = '', SH = 'localc', Excel = '/nowhere/office/'"_qs);
    }
    form->activate();
    QTemporaryDir bin;
    const QString program = bin.path() + u"/lowriter"_qs;
    test::writeFile(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    for (int round = 0; round < 2; ++round) {
        const bool af = round == 0;
        SCOPED_TRACE(af ? "af" : "en");
        // The test judges what is stored. In the second round the first search has already found a
        // word processor, but it was not saved, and the verdict is the same.
        find<QPushButton>(f, u"cmdToets"_qs)->click();
        EXPECT_TRUE(status->text().contains(af ? u"Woordverwerker (geen program ingevul nie)"_qs
                                               : u"Word Processor (no program filled in)"_qs))
            << status->text().toStdString();
        EXPECT_TRUE(status->text().contains(af ? u"Sigblad program"_qs : u"Spreadsheet"_qs));
        EXPECT_TRUE(red(0) && red(1));

        // "Soek" says that it found nothing, or names what it found.
        find<QRadioButton>(f, u"optGids(0)"_qs)->click();
        const QByteArray oldPath = qgetenv("PATH");
        // An existing folder with nothing in it, so the search runs as usual and comes back
        // empty-handed.
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        // With the name emptied as well, the answer has two parts: that nothing was found, and
        // what the user should type.
        retype(find<QLineEdit>(f, u"txtProg"_qs), QString());
        find<QPushButton>(f, u"cmdAanvaar"_qs)->click();
        EXPECT_EQ(
            status->text(),
            af ? u"Die funksie kon nie op u rekenaar gekry word nie. Geen program is ingevul nie: tik sy lêernaam in (soos Word.exe)."_qs
               : u"This function could not be found on this PC. No program is filled in: type its file name (such as Word.exe)."_qs);
        qputenv("PATH", QFile::encodeName(bin.path()));
        retype(find<QLineEdit>(f, u"txtProg"_qs), u"lowriter"_qs);
        find<QPushButton>(f, u"cmdAanvaar"_qs)->click();
        // Put back before the checks of the last search and before the next round saves it again
        // as the old value.
        qputenv("PATH", oldPath);
        EXPECT_TRUE(status->text().startsWith(af ? u"Gevind: "_qs : u"Found: "_qs)) << status->text().toStdString();
        EXPECT_TRUE(status->text().contains(QDir::toNativeSeparators(program)));
        form->switchLanguage();
    }
}

#ifndef Q_OS_WIN
// Which boxes follow a click in the tree depends on the option: the import folder follows the
// folder itself, a program waits for a file to be picked, and the timing folder follows neither.
// The steps build on each other.
TEST_F(PathsPageTest, TheFolderBrowserFillsTheBoxesOfTheOptionsItServes)
{
    QWidget *f = form.get();
    form->show();
    // The page has to be shown first, since the tree gets its model only then and the helpers
    // below ask it for one.
    find<QTabWidget>(f, u"tabInstel"_qs)->setCurrentIndex(0);
    const QString office = root.path() + u"/kantoor"_qs;
    const QString other = root.path() + u"/ander"_qs;
    QDir(root.path()).mkdir(u"kantoor"_qs);
    QDir(root.path()).mkdir(u"ander"_qs);
    for (const char16_t *file : {u"lowriter", u"localc"}) {
        const QString path = office + u'/' + QString::fromUtf16(file);
        test::writeFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    // A file without the execute permission, which the list of programs has to leave out.
    test::writeFile(office + u"/lees.txt"_qs, "no program");
    auto *tree = find<QTreeView>(f, u"dirGids"_qs);
    auto *files = find<QListWidget>(f, u"filGids"_qs);
    auto *folderBox = find<QLineEdit>(f, u"txtGids"_qs);
    auto *programBox = find<QLineEdit>(f, u"txtProg"_qs);
    const auto model = [tree] { return static_cast<QFileSystemModel *>(tree->model()); };
    // Moves the tree's current entry to a folder, as a click on it would, with its path turned
    // into an index of the model.
    const auto browse = [&](const QString &folder) { tree->setCurrentIndex(model()->index(folder)); };
    const auto shownFolder = [&] { return model()->filePath(tree->currentIndex()); };
    const auto listed = [files] {
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    };

    // The import folder follows the folder list, and the official's browse outlasts an activation.
    find<QRadioButton>(f, u"optGids(3)"_qs)->click();
    browse(office);
    EXPECT_EQ(listed(), (QStringList{u"localc"_qs, u"lowriter"_qs})) << "programs only, in name order";
    EXPECT_EQ(folderBox->text(), QDir::toNativeSeparators(office));
    form->activate();
    EXPECT_EQ(folderBox->text(), QDir::toNativeSeparators(office));

    // The timing folder does not: its box stays, and "Skep" records what the levels give.
    find<QRadioButton>(f, u"optGids(6)"_qs)->click();
    // The box shows something from before the browse, and must show exactly that afterwards, since
    // the folder chosen in the tree is not the one that will be recorded.
    const QString before = folderBox->text();
    browse(other);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(folderBox->text(), before);
    find<QPushButton>(f, u"cmdGids"_qs)->click();
    // Made from the root and the levels. Nothing of "ander", the folder now open in the tree, gets
    // into it.
    EXPECT_EQ(paths("Word", 1), QDir::toNativeSeparators(root.path() + u"/Vizedevu/Tyd"_qs));

    // A program is picked by its file: both boxes take it, and "Stoor" keeps it.
    find<QRadioButton>(f, u"optGids(0)"_qs)->click();
    browse(office);
    EXPECT_EQ(programBox->text(), QString()) << "a program's boxes follow no folder until a file is clicked";
    QListWidgetItem *writer = files->findItems(u"lowriter"_qs, Qt::MatchExactly).value(0);
    ASSERT_NE(writer, nullptr);
    // The click below goes to a point on the screen, so the entry has to be scrolled into view
    // first, or the point would lie outside the list.
    files->scrollToItem(writer);
    // A list receives its mouse events through its viewport, and the rectangle of an item is given
    // in the viewport's coordinates.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(writer).center());
    form->activate(); // the click is an edit like typing: it stays
    EXPECT_EQ(programBox->text(), u"lowriter"_qs);
    EXPECT_EQ(folderBox->text(), QDir::toNativeSeparators(office));
    find<QPushButton>(f, u"cmdStoor"_qs)->click();
    EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"WP"_qs, u"Word"_qs}).first(),
              u"lowriter|"_qs + QDir::toNativeSeparators(office));

    // Choosing an option shows its stored folder in the list.
    browse(other);
    find<QRadioButton>(f, u"optGids(1)"_qs)->click();
    EXPECT_EQ(shownFolder(), QDir::cleanPath(root.path()) + u"/ander"_qs) << "nothing stored: the list stays";
    find<QRadioButton>(f, u"optGids(0)"_qs)->click();
    EXPECT_EQ(shownFolder(), QDir::cleanPath(office));

    // A drive moves the folder list to its root; one that cannot be read, to the program folder.
    auto *drive = find<QComboBox>(f, u"drvGids"_qs);
    // This drive is already the current one, so its index does not change. It is the activated
    // signal sent by choose that brings the tree back to the root.
    choose(drive, drive->count() - 1);
    EXPECT_EQ(shownFolder(), QDir::cleanPath(root.path()));
    // No such folder exists, so it stands for a drive that cannot be read. The tree must land
    // somewhere real and not keep the folder of the drive before.
    drive->addItem(root.path() + u"/geen skyf"_qs);
    choose(drive, drive->count() - 1);
    EXPECT_EQ(shownFolder(), QDir::cleanPath(folder.path()));
}
#endif

#ifndef Q_OS_WIN
// Each press runs into a different reason for storing nothing, and the texts are compared as one
// list at the end, so their order is the order of the presses.
TEST_F(PathsPageTest, SaveAndCreateSayWhyTheyStoredNothing)
{
    const QString file = QDir::toNativeSeparators(folder.file(u"Kvd07.mdb"_qs));
    const QString blocked = QDir::toNativeSeparators(root.path() + u"/Vizedevu"_qs);
    // A plain file under the name of the first level. No folder can be made below it, which makes
    // every attempt fail on any machine.
    test::writeFile(root.path() + u"/Vizedevu"_qs, "a file where a folder should go");
    const QStringList stored = dump("Kvd07.mdb", "Paths", {u"WP"_qs, u"Import"_qs, u"Backup"_qs, u"Word"_qs});
    const struct {
        Language language;
        QStringList said;
    } rounds[] = {
        {Language::Afrikaans,
         {u"Kies eers die program (woordverwerker, sigblad of e-pos program) wie se pad gestoor moet word."_qs,
          u"Niks is verander nie: die pad van \"Sigblad program\" in "_qs + file + u" is soos dit was."_qs,
          u"Tik die naam van ten minste een vlak in."_qs,
          u"Die gids \""_qs + blocked + u"/Rugsteun\" kon nie geskep word nie. Niks is gestoor nie."_qs,
          u"Die gids \""_qs + blocked + u"/Invoer\" kon nie geskep word nie. Niks is gestoor nie."_qs}},
        {Language::English,
         {u"Choose first the program (word processor, spreadsheet or e-mail program) whose path is to be saved."_qs,
          u"Nothing changed: the path of \"Spreadsheet\" in "_qs + file + u" is as it was."_qs,
          u"Type the name of at least one level."_qs,
          u"The folder \""_qs + blocked + u"/Backup\" could not be created. Nothing was saved."_qs,
          u"The folder \""_qs + blocked + u"/Import\" could not be created. Nothing was saved."_qs}},
    };
    for (const auto &r : rounds) {
        SCOPED_TRACE(int(r.language));
        open(r.language);
        // Emptied for each round, so the list holds just this language's five messages when it is
        // compared.
        messages.texts.clear();
        QWidget *f = form.get();
        find<QPushButton>(f, u"cmdStoor"_qs)->click(); // no option chosen yet
        find<QRadioButton>(f, u"optGids(1)"_qs)->click();
        find<QPushButton>(f, u"cmdStoor"_qs)->click();
        find<QRadioButton>(f, u"optGids(3)"_qs)->click();
        // A blank is no name. With the second level empty too there is nothing to make a path
        // from.
        retype(find<QLineEdit>(f, u"txtVlak1"_qs), u" "_qs);
        retype(find<QLineEdit>(f, u"txtVlak2"_qs), QString());
        find<QPushButton>(f, u"cmdGids"_qs)->click();
        find<QRadioButton>(f, u"optGids(4)"_qs)->click();
        // Only the first level is typed again. Choosing option 4 has filled the second one with
        // its own name, as the path shown below confirms.
        retype(find<QLineEdit>(f, u"txtVlak1"_qs), u"Vizedevu"_qs);
        find<QPushButton>(f, u"cmdGids"_qs)->click();
        EXPECT_EQ(find<QLineEdit>(f, u"txtGids"_qs)->text(),
                  blocked + QDir::separator() + (r.language == Language::Afrikaans ? u"Rugsteun"_qs : u"Backup"_qs));
        // "Alles" from three levels goes back to two and stops at the first folder it cannot make.
        find<QRadioButton>(f, u"optVlak(1)"_qs)->click();
        const QByteArray oldPath = qgetenv("PATH");
        QTemporaryDir empty;
        // No program can be found, so the search stores nothing and the one message from this
        // button is about the folder.
        qputenv("PATH", QFile::encodeName(empty.path()));
        find<QPushButton>(f, u"cmdAlles"_qs)->click();
        qputenv("PATH", oldPath);
        EXPECT_EQ(messages.texts, r.said);
        for (int option = 0; option < kPathOptions; ++option)
            EXPECT_FALSE(red(option)) << "no test after a folder that failed: " << option;
        // Compared with the record as it was before the first round: five failed attempts, and
        // nothing has changed.
        EXPECT_EQ(dump("Kvd07.mdb", "Paths", {u"WP"_qs, u"Import"_qs, u"Backup"_qs, u"Word"_qs}), stored);
    }
}
#endif

// A failed save may lose nothing. It is tried with two causes, a locked file and a refused date,
// and each time the file must hold the old venue and the box the new one.
TEST_F(SettingsFormTest, ASaveThatFailsKeepsTheEditsAndTheProgramOpen)
{
    auto form = makeForm();
    QWidget *f = form.get();
    form->show();
    retype(find<QLineEdit>(f, u"txtPlek"_qs), u"Pukke"_qs);
    {
        // Another program is writing the meeting file all the while.
        auto other = folder.open(u"Kvd00.mdb"_qs);
        // Held across the whole attempt and rolled back right after it, so the later checks can
        // read the file.
        other->exec(u"BEGIN EXCLUSIVE"_qs);
        EXPECT_FALSE(form->saveSettings());
        other->exec(u"ROLLBACK"_qs);
    }
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(folder.file(u"Kvd00.mdb"_qs))))
        << messages.texts[0].toStdString();
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Plek"_qs}), QStringList{u"Tuks"_qs});
    EXPECT_EQ(find<QLineEdit>(f, u"txtPlek"_qs)->text(), u"Pukke"_qs);

    // Einde, "Save", and a date the save refuses: the program stays, with the edits.
    choose(find<QComboBox>(f, u"cmbDag(1)"_qs), 30);
    choose(find<QComboBox>(f, u"cmbMaand(1)"_qs), 1); // 31 February
    {
        // The first answer is for the question and the second for the refusal that follows from
        // it. Save was the answer, but the save failed, so the leaving must be refused as well.
        test::MessageAnswers answers({QMessageBox::Save, QMessageBox::Ok});
        EXPECT_FALSE(form->mayLeave());
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[1].contains(u"dag 2"_qs)) << answers.texts[1].toStdString();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dump("Kvd00.mdb", "AtlD00", {u"Plek"_qs}), QStringList{u"Tuks"_qs});
    EXPECT_EQ(find<QLineEdit>(f, u"txtPlek"_qs)->text(), u"Pukke"_qs);
}

// The form read the names while the record was still there, and it is deleted behind its back. The
// save must report that and not make a new record, even when no name was edited and it might have
// said that nothing changed.
TEST_F(PathsPageTest, DocumentNamesWhoseRecordAnotherProgramRemovedAreRefused)
{
    QWidget *f = form.get();
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        folder.open(u"Kvd07.mdb"_qs)->exec(u"DELETE FROM Paths"_qs);
        // The second pass differs only in this edit, which must still be in its box after the
        // refusal.
        if (edited)
            retype(find<QLineEdit>(f, u"txtNaam(0)"_qs), u"Items"_qs);
        messages.texts.clear();
        find<QPushButton>(f, u"cmdDStoor"_qs)->click();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(u"Die tabel hou nie die rekord wat nodig is nie."_qs)
                    && messages.texts[0].endsWith(u"Niks is verander nie."_qs))
            << messages.texts[0].toStdString();
        EXPECT_TRUE(dump("Kvd07.mdb", "Paths", {u"Prog"_qs}).isEmpty());
    }
    EXPECT_EQ(find<QLineEdit>(f, u"txtNaam(0)"_qs)->text(), u"Items"_qs) << "the typed name stays";
}

// What an official reads beside each setting, and its tip, in each language, as the form has always had them.
TEST_F(SettingsFormTest, EachSettingIsCaptionedAndTippedInTheFormsLanguage)
{
    // Each control with its caption and tip in both languages. Blanks at the end of a caption are
    // part of the text compared, and an empty tip means that the control must have none.
    const struct {
        const char16_t *control, *labelAf, *labelEn, *tipAf, *tipEn;
    } settings[] = {
        {u"txtPlek", u"Baan", u"Track", u"Baan waarop die byeenkoms plaasvind", u"Track used for the meeting"},
        {u"txtOpm", u"Byeenkoms", u"Meeting", u"Naam van die byeenkoms of Borg data",
         u"Name of the meeting or sponsor"},
        {u"cmbDae", u"Aantal Dae:", u"Number of days", u"", u""},
        {u"optResult(0)", u"Uitslag formaat", u"Result format", u"Eers uitslag dan name", u""},
        {u"cmbMinGrens", u"Minimum Ouderdom", u"Minimum Age", u"Laagste ouderdom van atlete in die byeenkoms",
         u"Minimum age of athletes"},
        {u"cmbMaxGrens", u"Maksimum Ouderdom", u"Maximum Age", u"Hoogste ouderdom van atlete in die byeenkoms",
         u"Maximum age of athletes"},
        {u"cmbPlaas", u"Plasing metode van atlete van uitdunne na volgende rondte",
         u"Placement method for heats to final", u"Kan tydens die byeenkoms verander word",
         u"This can be changed during the meeting"},
        {u"cmbHoogte", u"Hoogte bo seevlak", u"Height above sea level", u"Nodig vir korrekte tabelpunte (baan items)",
         u"For correct table values (Track events)"},
        {u"cmbTabPnt", u"Puntehouding", u"Scoring method",
         u"As u nie seker is nie, gebruik PUNTE. Tabel is altyd beskikbaar.",
         u"If in doubt, use POINTS as Tables are always available"},
        {u"cmbNommers", u"Word atleetnommers gebruik", u"Are athlete numbers used",
         u"Geborgde byeenkoms met deelname nommers op die klere.", u"Large meetings with vest numbers"},
        {u"cmbBP", u"Gebruik Beste Prestasies (BP)", u"Use Best Performance (BP)",
         u"Net van toepassing op loting en registrasie van atlete.", u"Only used during seedings and registration"},
        {u"txtAtItems", u"Maksimum items per atleet", u"Maximum events per athlete", u"Slegs vir toets doeleindes",
         u"Only a warning during athlete registration"},
        {u"OptHE(0)", u"Metode van tydhouding", u"Timing method", u"", u""},
        {u"txtB100", u"Tot op 100m", u"Up to 100m", u"", u""},
        {u"txtB200", u"120m tot 200m", u"120m to 200m", u"", u""},
        {u"txtB300", u"300m", u"300m", u"", u""},
        {u"txtH110", u"tot 110m", u"to 110m", u"", u""},
        {u"txtH200", u"120m tot 200m", u"120m to 200m", u"", u""},
        {u"txtBmid", u"Middel afstande, Stap en Hindernis ", u"Middle distances, Walk and Steeple Chase ", u"", u""},
        {u"txtVeld", u"Veld Items", u"Field events", u"", u""},
    };
    // These widgets carry their text themselves and are not captions of another control, so they
    // are read directly and not through a buddy.
    const struct {
        const char16_t *widget, *af, *en;
    } texts[] = {
        {u"chkRUpdate", u"Dateer rekords op tydens byeenkoms ", u"Updating records during the meeting"},
        {u"optResult(1)", u"Standaard", u"Standard"},
        {u"OptHE(0)", u"Elektronies", u"Electronic"},
        {u"lblAtNote", u"(Word net as waarskuwing gebruik)", u"(Used as a warning only)"},
        {u"lblDatum", u"Datum(s)", u"Date(s)"},
        {u"lblBaanItems", u"Baan Items", u"Track events"},
        {u"lblHekkies", u"Hekkies", u"Hurdles"},
        {u"lblGroepe", u"Aantal groepe", u"Number of Groups"},
        {u"lblGrpMin", u"Minimum Ouderdom", u"Minimum Age"},
        {u"lblGrpMax", u"Maksimum Ouderdom", u"Maximum Age"},
        {u"lblPlekke", u"Aantal puntplekke", u"Number of scoring positions"},
        {u"lblPunte", u"Puntwaardes", u"Score values"},
        {u"lblBaanNota", u"Onafhanklik van hierdie waardes is die maksimum atlete per bladsy 24.  ",
         u"If these values are set above 16, the maximum number of names per sheet will be 24.  "},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = makeForm(l);
        // Deviations are gathered and compared once for each language, so a single run lists all
        // of them and does not stop at the first.
        QStringList wrong;
        for (const auto &s : settings) {
            QWidget *control = find<QWidget>(form.get(), QString::fromUtf16(s.control));
            QString label;
            // The caption is found by what it is attached to. That also proves the attachment: a
            // label with the right text but no buddy leaves this empty and counts as wrong.
            for (QLabel *candidate : form->findChildren<QLabel *>())
                if (candidate->buddy() == control)
                    label = candidate->text();
            const QString wantLabel = QString::fromUtf16(af ? s.labelAf : s.labelEn);
            const QString wantTip = QString::fromUtf16(af ? s.tipAf : s.tipEn);
            if (label != wantLabel || control->toolTip() != wantTip)
                wrong << QString::fromUtf16(s.control) + u": \""_qs + label + u"\" / \""_qs + control->toolTip() + u'"';
        }
        for (const auto &t : texts) {
            QWidget *w = find<QWidget>(form.get(), QString::fromUtf16(t.widget));
            // The table mixes labels with check boxes and radio buttons, which have no common
            // text() in their base class, hence the two casts.
            const QString shown = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                            : static_cast<QAbstractButton *>(w)->text();
            if (shown != QString::fromUtf16(af ? t.af : t.en))
                wrong << QString::fromUtf16(t.widget) + u": \""_qs + shown + u'"';
        }
        EXPECT_EQ(wrong.join(u'\n').toStdString(), "");
        // The second result format has a tip of its own, on the Afrikaans form only.
        EXPECT_EQ(find<QWidget>(form.get(), u"optResult(1)"_qs)->toolTip(),
                  af ? u"Eers name dan uitslag"_qs : QString());
        // The pages, their frames and the save button.
        QStringList pages;
        // The outer pages come first and then the inner ones, the order of the expected list. The
        // '&' is taken out because it only marks the mnemonic.
        for (const char16_t *tabs : {u"tabInstel", u"tabIns"}) {
            auto *tabWidget = find<QTabWidget>(form.get(), QString::fromUtf16(tabs));
            for (int i = 0; i < tabWidget->count(); ++i)
                pages << tabWidget->tabText(i).remove(u'&');
        }
        const QStringList pagesWanted = af
            ? QStringList{u"Gidse"_qs, u"Programbeheer"_qs, u"Datum en Beheer"_qs, u"Byeenkoms Inligting"_qs}
            : QStringList{u"Paths"_qs, u"Program Control"_qs, u"Date and Control"_qs, u"Meeting information"_qs};
        EXPECT_EQ(pages, pagesWanted);
        QStringList frames;
        for (const QGroupBox *box : form->controlPage()->findChildren<QGroupBox *>())
            frames << box->title();
        // findChildren gives them in the order of the object tree, which need not be that of the
        // page, so both lists are sorted and only their content counts.
        frames.sort();
        QStringList framesWanted = af
            ? QStringList{u" Datum en Plek "_qs, u" Beheer inligting "_qs, u" Punte toekenning "_qs,
                          u" Aantal Bane vir Loting "_qs, u" Groepe vir Verslae "_qs}
            : QStringList{u" Date and Track "_qs, u" Control Information "_qs, u" Point system values "_qs,
                          u" Tracks used for Draw sheets "_qs, u" Groups used in Final Reports "_qs};
        framesWanted.sort();
        EXPECT_EQ(frames, framesWanted);
        // A screen reader names each date row's month and year by the day they belong to.
        QStringList dateNames;
        // All four days are checked, though the meeting uses two. Index 0 is spoken as day 1, with
        // the month before the year.
        for (int k = 0; k < 4; ++k)
            for (const char16_t *box : {u"cmbMaand(%1)", u"cmbJaar(%1)"})
                dateNames << find<QWidget>(form.get(), QString::fromUtf16(box).arg(k))->accessibleName();
        EXPECT_EQ(
            dateNames.join(u'|').toStdString(),
            af ? "Dag 1 - Maand|Dag 1 - Jaar|Dag 2 - Maand|Dag 2 - Jaar|Dag 3 - Maand|Dag 3 - Jaar|Dag 4 - Maand|Dag 4 - Jaar"
               : "Day 1 - Month|Day 1 - Year|Day 2 - Month|Day 2 - Year|Day 3 - Month|Day 3 - Year|Day 4 - Month|Day 4 - Year");
        auto *save = find<QPushButton>(form.get(), u"cmdInsStoor"_qs);
        EXPECT_EQ(save->text(), af ? u"&Stoor"_qs : u"&Save"_qs);
        EXPECT_EQ(save->toolTip(), af ? u"Stoor alle instelling wysigings"_qs : u"Save all changes"_qs);
    }
}

// Each path option and document name as the official reads it, with its tip and its help, in each language.
TEST_F(PathsPageTest, EachPathAndDocumentNameIsCaptionedInTheFormsLanguage)
{
    const struct {
        const char16_t *af, *en, *tip, *helpAf, *helpEn;
    } options[] = {
        {u"Woordverwerker", u"Word Processor", u"Benodig vir alle redigeer opsies.", u"Die woordverwerker word gebruik",
         u"The word processor is used"},
        {u"Sigblad program", u"Spreadsheet", u"Benodig vir invoer en uitvoer aksies.", u"Die Sigblad (spreadsheet)",
         u"The spreadsheet is used"},
        {u"E-Pos program", u"E-Mail program", u"", u"Die E-Pos word gebruik", u"E-Mail can be used"},
        {u"Invoer", u"Import", u"Waar sigblaaie gestoor gaan word", u"Hierdie area sal eerste gesoek word vir invoer",
         u"This is the default area for imports"},
        {u"Rugsteun", u"Backup", u"Waar rugsteun data geplaas moet word",
         u"Hierdie area sal eerste gebruik word vir rugsteun", u"This is the default backup and restore area"},
        {u"Uitvoer", u"Export", u"Waar afskrifte van verslae gestoor moet word",
         u"Hierdie area sal eerste gebruik word vir uitvoer", u"This is the default area where output documents"},
        {u"Elektr. Tyd", u"Electr. Time", u"Waar afskrifte van verslae gestoor moet word",
         u"Hierdie area sal eerste gebruik word vir elektroniese tyd",
         u"This is the default area where Electronic time"},
        {u"Loting", u"Draw Sheets", u"Waar afskrifte van verslae gestoor moet word",
         u"Hierdie area sal eerste gebruik word vir lotingskaarte", u"This is the default area where draw sheets"},
    };
    // The name boxes carry their tips on the Afrikaans form only.
    const struct {
        const char16_t *af, *en, *extension, *tip;
    } names[] = {
        {u"Itemlys data", u"Item list data", u".doc", u"Naam wat gebruik word om Itemlys te stoor"},
        {u"Spanlys data", u"Team list Data", u".doc", u"Naam wat gebruik word om spanlys te stoor"},
        {u"Plakker data", u"Sticker data", u".doc", u"Naam wat gebruik word om plakker data te stoor"},
        {u"Lotingskaarte", u"Draw Sheets", u".doc", u"Naam wat gebruik word om lotingskaarte te stoor"},
        {u"Loting opsomming", u"Draw Summary", u".doc", u"Naam wat gebruik word om loting opsomming te stoor"},
        {u"Rapport data", u"Report Data", u".doc", u"Naam wat gebruik word om verslae te stoor"},
        {u"Sigblad data", u"Spreadsheet Data", u".xls",
         u"Naam wat gebruik word om u sigblad vir in/uitvoer te stoor (.xls)"},
        {u"Nuwe span data", u"New team data", u".xls", u"Naam wat gebruik word om u nuwe span te stoor (.xls)"},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        // Makes a new form for the language, so the pointer to it is taken after this call.
        open(l);
        QWidget *f = form.get();
        QStringList wrong;
        for (int i = 0; i < kPathOptions; ++i) {
            auto *option = find<QRadioButton>(f, u"optGids(%1)"_qs.arg(i));
            // The English form carries the Afrikaans tips of the last two options only.
            const QString tip = af || i >= 6 ? QString::fromUtf16(options[i].tip) : QString();
            // The click is needed for the next line: the help label shows the text of the option
            // chosen last.
            option->click();
            const QString help = find<QLabel>(f, u"lblGids"_qs)->text();
            if (option->text() != QString::fromUtf16(af ? options[i].af : options[i].en) || option->toolTip() != tip
                || !help.startsWith(QString::fromUtf16(af ? options[i].helpAf : options[i].helpEn)))
                wrong << u"%1: \"%2\" / \"%3\" / \"%4\""_qs.arg(i).arg(option->text(), option->toolTip(), help);
        }
        // The caption, the extension and the tip of a name sit on three widgets with the same
        // index, and a row counts as wrong if any one of them differs.
        for (int i = 0; i < 8; ++i) {
            const QString label = find<QLabel>(f, u"lblNaam(%1)"_qs.arg(i))->text();
            const QString extension = find<QLabel>(f, u"lblExt(%1)"_qs.arg(i))->text();
            const QString tip = find<QLineEdit>(f, u"txtNaam(%1)"_qs.arg(i))->toolTip();
            if (label != QString::fromUtf16(af ? names[i].af : names[i].en)
                || extension != QString::fromUtf16(names[i].extension)
                || tip != (af ? QString::fromUtf16(names[i].tip) : QString()))
                wrong << u"name %1: \"%2\" %3 \"%4\""_qs.arg(i).arg(label, extension, tip);
        }
        EXPECT_EQ(wrong.join(u'\n').toStdString(), "");
    }
}

#ifndef Q_OS_WIN
// Sets up three kinds of wrong path at once and then mends them. An empty value gets its reason in
// brackets, while a path that is filled in but leads nowhere is only named.
TEST_F(PathsPageTest, TheTestCountsThePathsThatAreNotRightAndNamesThem)
{
    QWidget *f = form.get();
    QTemporaryDir bin;
    const QString writer = bin.path() + u"/lowriter"_qs;
    test::writeFile(writer, "#!/bin/sh\n");
    const QString there = root.path();
    // Writes both records and activates the form, so that the test works on the new values. The
    // question marks take their values in order: the folder of the word processor, import, backup
    // and then the export folder under trial.
    const auto store = [&](const QString &data) {
        auto paths = folder.open(u"Kvd07.mdb"_qs);
        paths->exec(u"UPDATE Paths SET WP = 'lowriter', Word = ?, SH = 'localc', Excel = '/nowhere/office', "
                    u"Outlook = '', Help = '/usr/bin', Import = ?, Backup = ?, Data = ? WHERE rowid = 1"_qs,
                    {bin.path(), there, there, data});
        paths->exec(u"UPDATE Paths SET Word = ?, Excel = ? WHERE rowid = 2"_qs, {there, there});
        form->activate();
    };
    // Wrong here are option 1, whose folder does not exist, option 2, which has a folder but no
    // program, and option 5 with its blanks. That makes three of eight.
    store(u"   "_qs); // blanks are no folder
    auto *status = find<QLabel>(f, u"lblStatus"_qs);
    find<QPushButton>(f, u"cmdToets"_qs)->click();
    EXPECT_EQ(status->text(),
              u"Toets: 3 van die 8 gidse is nie reg nie (in rooi): Sigblad program, E-Pos program "
              u"(geen program ingevul nie), Uitvoer (geen gids ingevul nie)."_qs);
    form->switchLanguage();
    // The test is run again after the switch, so the status is checked as written in the new
    // language.
    find<QPushButton>(f, u"cmdToets"_qs)->click();
    EXPECT_EQ(status->text(),
              u"Test: 3 of the 8 paths are not right (in red): Spreadsheet, E-Mail program (no "
              u"program filled in), Export (no folder filled in)."_qs);
    for (int option = 0; option < kPathOptions; ++option)
        EXPECT_EQ(red(option), option == 1 || option == 2 || option == 5) << option;

    // Every path put right: the test says so, and the red goes.
    for (const char16_t *program : {u"localc", u"thunderbird"})
        test::writeFile(bin.path() + u'/' + QString::fromUtf16(program), "#!/bin/sh\n");
    // This also puts back the bad values of the spreadsheet and the mail program, so the update
    // that mends them has to come after it, with an activation of its own.
    store(there);
    folder.open(u"Kvd07.mdb"_qs)
        ->exec(u"UPDATE Paths SET Excel = ?, Outlook = 'thunderbird', Help = ? WHERE rowid = 1"_qs,
               {bin.path(), bin.path()});
    form->activate();
    find<QPushButton>(f, u"cmdToets"_qs)->click();
    EXPECT_EQ(status->text(), u"Test: all 8 paths are right."_qs);
    form->switchLanguage();
    find<QPushButton>(f, u"cmdToets"_qs)->click();
    EXPECT_EQ(status->text(), u"Toets: al 8 gidse is reg."_qs);
    for (int option = 0; option < kPathOptions; ++option)
        EXPECT_FALSE(red(option)) << option;
}
#endif

// Opens and closes each topic in both languages. The labels hold rich text, so the expected
// sentences are escaped and wrapped in the paragraph marks before they are compared.
TEST_F(SettingsFormTest, EachHelpTopicIsShownInTheFormsLanguage)
{
    const struct {
        // The last two are null for a topic where no indented paragraph is checked.
        const char16_t *titleAf, *titleEn, *firstAf, *firstEn, *indentedAf, *indentedEn;
    } topics[] = {
        {u" Gids instellings ", u" Path settings", u"Klik op 'Toets' om te bepaal watter gidse aandag nodig het.",
         u"Click on 'Test' to determine which paths require adjustments.",
         u"Merk hul afsonderlik en herhaal vir elkeen.", u"Mark a RED one and repeat for any other RED's."},
        {u" Datum en Beheer ", u" Date and Control ",
         u"Vul die baan en byeenkoms se naam in, kies die datum(s) van die byeenkoms.",
         u"Type the track and meeting names. Select the date(s) of the meeting.", nullptr, nullptr},
        {u" Byeenkoms Inligting ", u" Meeting Settings ", u"Punte toekenning - Hierdie is die wat u self toeken.",
         u"Point scores - These are you own scoring system.",
         u"Merk die aantal plekke wat u gaan gebruik. Tik die punte in vir elkeen van die plekke.",
         u"Mark the number of places you will use. Type the score value for each of the used places."},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = makeForm(l);
        HelpForm *help = form->helpForm();
        EXPECT_EQ(help->windowTitle(), af ? u"Dovrin Sport - Help"_qs : u"Dovrin Sport -Help"_qs);
        for (int topic = 0; topic < 3; ++topic) {
            SCOPED_TRACE(topic);
            // Opens the window on this topic, which works only because it is closed at this point:
            // the call at the end of the round closes it again.
            form->toggleHelp(topic);
            ASSERT_TRUE(help->isVisible());
            auto *frame = find<QGroupBox>(help, u"fraHelp(%1)"_qs.arg(topic));
            EXPECT_TRUE(frame->isVisible());
            EXPECT_EQ(frame->title(), QString::fromUtf16(af ? topics[topic].titleAf : topics[topic].titleEn));
            // The first label found inside the frame carries the whole help text, so its
            // paragraphs are looked for within one string.
            const QString text = frame->findChild<QLabel *>()->text();
            const QString first = QString::fromUtf16(af ? topics[topic].firstAf : topics[topic].firstEn);
            // Checks the opening of the text together with its paragraph mark, so the sentence
            // must be the first one and not merely occur somewhere.
            EXPECT_TRUE(text.startsWith(u"<p>"_qs + first.toHtmlEscaped())) << text.toStdString();
            if (const char16_t *indented = af ? topics[topic].indentedAf : topics[topic].indentedEn) {
                EXPECT_TRUE(text.contains(u"<p style=\"margin-left:24px\">"_qs
                                          + QString::fromUtf16(indented).toHtmlEscaped() + u"</p>"_qs))
                    << text.toStdString();
            }
            form->toggleHelp(topic);
            EXPECT_FALSE(help->isVisible());
        }
    }
}
