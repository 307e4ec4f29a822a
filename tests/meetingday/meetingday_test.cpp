// A small meeting run through the programs' own forms, started from the launcher's buttons, in the
// order officials work on a meeting day: settings, teams and athletes typed, the programme made by the
// generator with heats, a semi-final and a relay added after it, the batch draw, capture, the next
// rounds, and so on. After each step the file is read with plain SQL and checked against what was typed.

#include "tests/meetingday/meetingday.h"

using namespace dovrin;

namespace dovrin::meetingday {

// Types the meeting's settings, saves them with Ctrl+S and reads them back. It has to run before
// the other steps, because it looks up the three catalogue numbers in m_100m, m_relay and
// m_longJump from which their queries and grid searches are built. An ASSERT that fails in here
// returns from this function alone, so a caller has to look at HasFatalFailure() before it goes
// on.
void MeetingDay::settingsStep()
{
    SCOPED_TRACE("settings");
    m_100m = definition(k100m);
    m_relay = definition(kRelay);
    m_longJump = definition(kLongJump);
    ASSERT_GT(m_100m, 0);
    ASSERT_GT(m_relay, 0);
    ASSERT_GT(m_longJump, 0);
    auto *form = start<setup::SettingsForm>(1);
    ASSERT_TRUE(form);
    // The old text is selected first, so that the typed text replaces it. Without the selection
    // the keys would be added to whatever the box already holds.
    const auto retype = [](QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    retype(child<QLineEdit>(form, u"txtOpm"_qs), u"Interskole"_qs);
    retype(child<QLineEdit>(form, u"txtPlek"_qs), u"Noordpark"_qs);
    child<QRadioButton>(form, u"optPlek(2)"_qs)->click(); // three scoring places
    // The points 5, 3 and 1 are counted on later: roundsStep and longJumpStep add them by hand to
    // m_placePoints, and the shared points of the tie come from 3 and 1. A change here has to be
    // carried through to both.
    retype(child<QLineEdit>(form, u"txtPunt(0)"_qs), u"5"_qs);
    retype(child<QLineEdit>(form, u"txtPunt(1)"_qs), u"3"_qs);
    retype(child<QLineEdit>(form, u"txtPunt(2)"_qs), u"1"_qs);
    retype(child<QLineEdit>(form, u"txtB100"_qs), u"6"_qs); // six lanes: twelve runners need heats
    test::MessageAnswers answers;
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(value(u"SELECT Opm || '|' || Plek FROM AtlD00"_qs), u"Interskole|Noordpark"_qs);
    // The query reads no place number, so the order of the rows is what ties each value to its
    // place. The points are stored as real numbers, which SQLite turns into text with a decimal: 5
    // reads back as "5.0".
    EXPECT_EQ(rows(u"SELECT Punt FROM AtlD15 ORDER BY rowid"_qs), (QStringList{u"5.0"_qs, u"3.0"_qs, u"1.0"_qs}));
    EXPECT_EQ(value(u"SELECT Aantplk FROM AtlD00"_qs), u"3"_qs);
    EXPECT_EQ(value(u"SELECT B100 FROM AtlD95"_qs), u"6"_qs);
    endModule();
    // The launcher shows the meeting just saved once the settings program has ended.
    EXPECT_EQ(child<QLabel>(launcher.get(), u"lblInfo(2)"_qs)->text(), u"Interskole"_qs);
    EXPECT_EQ(child<QLabel>(launcher.get(), u"lblInfo(3)"_qs)->text(), u"Noordpark"_qs);
}

// Enters two teams and then the athletes of kAthletes by keyboard, so the focus decides where each
// key lands. The numbers expected afterwards follow from the order of typing: the teams become 1
// and 2, and an athlete is known in the entries as team * 1000 + place within the team. It needs
// the catalogue numbers that settingsStep looks up.
void MeetingDay::teamsAndAthletesStep()
{
    SCOPED_TRACE("teams and athletes");
    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    test::MessageAnswers none;
    auto *tabs = child<QTabWidget>(form, u"tabVoor"_qs);
    // The order of this list matters: Noord has to become team 1 and Suid team 2, since the team
    // numbers in kAthletes and the athlete numbers in later steps are built on that.
    for (const auto &[name, abbreviation] : {std::pair{u"Noord"_qs, u"NRD"_qs}, std::pair{u"Suid"_qs, u"SDL"_qs}}) {
        alt(Qt::Key_N); // Nuut: a new team, its name being typed
        type(name);
        key(Qt::Key_Tab);
        type(abbreviation);
        key(Qt::Key_Return);
        // The team runs the 4x100m: Space ticks it in the relay list.
        auto *relays = child<entries::EntryGrid>(form, u"flxItems1"_qs);
        // Column 12 of an entry grid holds the event's catalogue number, so the line is found by
        // number and not by its name. Row 0 is the heading, which is why a usable row has to be
        // greater than 0.
        const int relayRow = rowWith(relays, 12, QString::number(m_relay));
        ASSERT_GT(relayRow, 0) << "no 4x100m in the relay list";
        test::pressSpaceOn(relays, relayRow, 1);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Naam || '|' || Afkort FROM AtlD20 ORDER BY Nommer"_qs),
              (QStringList{u"1|Noord|NRD"_qs, u"2|Suid|SDL"_qs}))
        << none.texts.join(u" / "_qs).toStdString();
    // In AtlD28 the entrant is the team itself, so Nommer is a team number here, where AtlD37 has
    // an athlete number. Level 0 is the final.
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Tnom || '|' || Uvlak FROM AtlD28 ORDER BY Nommer"_qs),
              (QStringList{u"1|%1|0"_qs.arg(m_relay), u"2|%1|0"_qs.arg(m_relay)}));

    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier); // to Atlete
    // Everything below is typed blind into the athletes' page. If the tab had not changed, the
    // keys would land among the teams, so the step stops here.
    ASSERT_EQ(tabs->currentIndex(), 1);
    auto *teams = child<ui::Grid>(form, u"flxSpan0"_qs);
    auto *events = child<entries::EntryGrid>(form, u"flxItems0"_qs);
    // The number of Down presses from the first line of the events to the 100m and to the long
    // jump; -1 means not read yet. They are read for the first athlete and used again for the
    // others, which holds as long as all of them are offered the same lines, and all are typed as
    // boys of 14.
    int downTo100m = -1, downToLongJump = -1;
    int team = 0;
    for (const Athlete &a : kAthletes) {
        // A team is chosen when it differs from that of the athlete before. The variable starts at
        // 0, which is no team's number, so the first athlete also chooses one. The team number
        // serves as the grid row, and the check on currentTeam() catches a list in another order.
        if (a.team != team) {
            team = a.team;
            teams->setFocus();
            teams->setCurrentDataRow(team, 0);
            settle();
            ASSERT_EQ(form->currentTeam(), team);
        }
        alt(Qt::Key_N); // Nuut: a new athlete, its first name being typed
        type(a.name);
        key(Qt::Key_Tab);
        type(a.surname);
        key(Qt::Key_Tab); // the gender
        type(u"S"_qs);
        key(Qt::Key_Tab); // the age
        type(u"14"_qs);
        for (int i = 0; i < 3; ++i) // vest number, ID, then on to the events
            key(Qt::Key_Tab);
        // The Down and Space keys that follow act on whatever has the focus. Were it still in one
        // of the text boxes, no event would be ticked and the athlete would be saved without
        // entries.
        ASSERT_EQ(focus(), events) << a.name.toStdString();
        if (downTo100m < 0) { // the lines offered to a boy of 14, read once
            // The grid's first event is row 1 and needs no Down at all, hence the - 1. An event on
            // row 4, for example, is reached with three presses. The long jump has to lie below
            // the 100m, because the keys move in one direction.
            downTo100m = rowWith(events, 12, QString::number(m_100m)) - 1;
            downToLongJump = rowWith(events, 12, QString::number(m_longJump)) - 1;
            ASSERT_GE(downTo100m, 0) << "no 100m offered";
            ASSERT_GT(downToLongJump, downTo100m) << "no long jump offered after the 100m";
        }
        for (int i = 0; i < downTo100m; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Space);
        // The current line is still the 100m after its tick, so only the distance between the two
        // events is left to go. With the 100m two lines down and the long jump seven, that is five
        // more presses.
        if (a.longJump) {
            for (int i = downTo100m; i < downToLongJump; ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Space);
        }
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    // The expected rows are rebuilt from kAthletes. The athletes' list is compared without sorting
    // against a query ordered by team and number, so kAthletes has to list its teams in rising
    // order.
    QStringList athletes, entries;
    // Counts the athletes of each team, with the team number as index; element 0 is unused. A
    // third team in kAthletes would need a longer array. The second athlete of team 2 gets number
    // 2 and so becomes entry 2002.
    int running[3] = {0, 0, 0};
    for (const Athlete &a : kAthletes) {
        const int number = ++running[a.team];
        athletes << u"%1|%2|%3|%4|S|14"_qs.arg(a.team).arg(number).arg(a.name, a.surname);
        const long long entryNumber = a.team * 1000 + number;
        entries << u"%1|%2|0"_qs.arg(entryNumber).arg(m_100m);
        if (a.longJump)
            entries << u"%1|%2|0"_qs.arg(entryNumber).arg(m_longJump);
    }
    // The query orders by the joined text and not by the numbers, so the expected lines are sorted
    // as text too.
    entries.sort();
    EXPECT_EQ(
        rows(u"SELECT SpanNo || '|' || Nommer || '|' || Naam || '|' || Van || '|' || SM || '|' || Oud FROM AtlD30 "
             u"ORDER BY SpanNo, Nommer"_qs),
        athletes);
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Tnom || '|' || Uvlak FROM AtlD37 ORDER BY 1"_qs), entries);
    endModule();
}

// Writes a workbook for a third team, Oos, with the program's own export function and reads it in
// through the import tab. It has to follow the typed teams, because Oos is expected to become team
// 3.
void MeetingDay::workbookStep()
{
    SCOPED_TRACE("workbook");
    const QString folder = home.path() + u"Werkboeke"_qs;
    ASSERT_TRUE(QDir().mkpath(folder));
    meet::ExportTeam team;
    team.Naam = u"Oos"_qs;
    team.Afkort = u"OOS"_qs;
    // Each imported boy has a mark in the long jump column alone. This keeps the 100m at twelve
    // runners, the number the draw checks count on, while the long jump grows to six entrants.
    for (const Athlete &a : kImported)
        team.boys.push_back({QString(), 14, a.name, a.surname, QString(), {{kLongJumpColumn, u"x"_qs}}});
    QString error;
    ASSERT_TRUE(meet::writeTeamWorkbook(folder + u"/Oos.xlsx"_qs, {}, Language::Afrikaans, &team, &error))
        << error.toStdString();

    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    entries::ImportTab *tab = form->importTab();
    child<QTabWidget>(form, u"tabVoor"_qs)->setCurrentWidget(tab);
    tab->showFolder(folder);
    settle();
    auto *files = child<QListWidget>(tab, u"filGids"_qs);
    // MatchFixedString compares the whole name without regard to case. One hit is required before
    // listed[0] is used for the click.
    const QList<QListWidgetItem *> listed = files->findItems(u"Oos.xlsx"_qs, Qt::MatchFixedString);
    ASSERT_EQ(listed.size(), 1) << "the workbook is not listed";
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(listed[0]).center());
    settle();
    {
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(tab, u"cmdIn"_qs), Qt::LeftButton);
        EXPECT_EQ(answers.texts.size(), 1) << answers.texts.join(u" / "_qs).toStdString();
    }
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Naam || '|' || Afkort FROM AtlD20 WHERE Nommer = 3"_qs),
              QStringList{u"3|Oos|OOS"_qs});
    EXPECT_EQ(
        rows(u"SELECT Nommer || '|' || Naam || '|' || Van || '|' || SM || '|' || Oud FROM AtlD30 WHERE SpanNo = 3 "
             u"ORDER BY Nommer"_qs),
        (QStringList{u"1|Mias|Venter|S|14"_qs, u"2|Nico|Venter|S|14"_qs}));
    // Athlete numbers are team * 1000 + number, so those above 3000 belong to the imported team.
    // The two long jump rows also show that the import entered them for nothing else.
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Tnom || '|' || Uvlak FROM AtlD37 WHERE Nommer > 3000 ORDER BY Nommer"_qs),
              (QStringList{u"3001|%1|0"_qs.arg(m_longJump), u"3002|%1|0"_qs.arg(m_longJump)}));
    endModule();
}

// Makes the finals with the generator, adds heats, semi-final and relay by hand, and types a
// school record for the 100m. It fills m_final, m_jumpItem, m_heats, m_semi and m_relayItem, by
// which the later steps find their items. The athletes have to be entered first, since the
// generator works from the entered events.
void MeetingDay::programmeStep()
{
    SCOPED_TRACE("programme");
    auto *form = start<programme::ProgrammeForm>(2);
    ASSERT_TRUE(form);
    auto *tabs = child<QTabWidget>(form, u"tabVoor"_qs);
    tabs->setCurrentIndex(5); // Skep: the generator
    {
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
        QTest::mouseClick(child<QPushButton>(form, u"cmdNProg0"_qs), Qt::LeftButton); // the entered events
        QTest::mouseClick(child<QPushButton>(form, u"cmdNProg2"_qs), Qt::LeftButton); // scheduled
        QTest::mouseClick(child<QPushButton>(form, u"cmdNProg3"_qs), Qt::LeftButton); // carried over
    }
    // The generator makes the finals of the entered individual events.
    const QStringList finals = rows(u"SELECT TabVerw || '|' || UFvlak FROM AtlD40 ORDER BY Nommer"_qs);
    // Both teams entered the relay, yet two items are expected, the 100m and the long jump. That
    // is why the relay is added by hand below.
    ASSERT_EQ(finals.size(), 2) << finals.join(u", "_qs).toStdString();
    EXPECT_TRUE(finals.contains(u"%1|0"_qs.arg(m_100m)));
    EXPECT_TRUE(finals.contains(u"%1|0"_qs.arg(m_longJump)));
    // The item numbers have to be read now, while each event has a single item. Once the heats and
    // the semi-final are added, three items carry the 100m's number in TabVerw and this query
    // would no longer name the final.
    m_final = value(u"SELECT Nommer FROM AtlD40 WHERE TabVerw = %1"_qs.arg(m_100m)).toInt();
    m_jumpItem = value(u"SELECT Nommer FROM AtlD40 WHERE TabVerw = %1"_qs.arg(m_longJump)).toInt();

    // Heats, a semi-final and the relay added after them with "New Event".
    tabs->setCurrentIndex(0);
    // Adds one event for boys of 14 on the "New Event" page. The level is passed as the index in
    // cmbLevel, and the check on UFvlak below shows that the stored level is the same number: 4
    // for heats, 2 for a semi-final, 0 for a final.
    const auto addEvent = [&](const QString &name, int level) {
        auto *items = child<QComboBox>(form, u"cmbItem"_qs);
        child<QRadioButton>(form, u"optGen0"_qs)->setChecked(true);
        auto *age = child<QComboBox>(form, u"cmbAge"_qs);
        // findText compares the whole text by default, so the blank before 14 is part of what has
        // to match.
        age->setCurrentIndex(age->findText(u" 14"_qs));
        int index = -1;
        // Running from the last entry to the first leaves the lowest matching index. The name has
        // to match in full or be followed by " - ", so "100m" finds neither "4x100m" nor a longer
        // name that merely begins with the same letters.
        for (int i = items->count() - 1; i >= 0; --i)
            if (items->itemText(i) == name || items->itemText(i).startsWith(name + u" - "_qs))
                index = i;
        ASSERT_GE(index, 0) << name.toStdString() << " is not offered";
        items->setCurrentIndex(index);
        child<QComboBox>(form, u"cmbLevel"_qs)->setCurrentIndex(level);
        QTest::mouseClick(child<QPushButton>(form, u"cmdUpdate"_qs), Qt::LeftButton);
    };
    QTest::mouseClick(child<QPushButton>(form, u"cmdAdd"_qs), Qt::LeftButton);
    // The order of these calls decides the item numbers, and the rows read back below are taken in
    // that order as heats, semi-final and relay.
    addEvent(u"100m"_qs, 4);
    addEvent(u"100m"_qs, 2);
    addEvent(u"4x100m"_qs, 0);
    QTest::mouseClick(child<QPushButton>(form, u"cmdCancel"_qs), Qt::LeftButton);
    {
        test::MessageAnswers answers;
        // The save is a key press, so the form has to be the active window before Ctrl+S is sent.
        form->activateWindow(); // a message box had it
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(answers.texts.size(), 1) << answers.texts.join(u" / "_qs).toStdString();
    }
    // The added items are those numbered above both of the generator's finals. This works because
    // new items are numbered after the existing ones; an item put in between would be missed and
    // the count of three would fail.
    const QStringList added = rows(u"SELECT Nommer || '|' || TabVerw || '|' || UFvlak FROM AtlD40 WHERE Nommer > %1 "
                                   u"ORDER BY Nommer"_qs.arg(std::max(m_final, m_jumpItem)));
    ASSERT_EQ(added.size(), 3) << added.join(u", "_qs).toStdString();
    m_heats = added[0].section(u'|', 0, 0).toInt();
    m_semi = added[1].section(u'|', 0, 0).toInt();
    m_relayItem = added[2].section(u'|', 0, 0).toInt();
    EXPECT_EQ(added,
              (QStringList{u"%1|%2|4"_qs.arg(m_heats).arg(m_100m), u"%1|%2|2"_qs.arg(m_semi).arg(m_100m),
                           u"%1|%2|0"_qs.arg(m_relayItem).arg(m_relay)}));
    // This order is wanted: with the heats numbered after the final, neither the draw nor the
    // lists can pass by taking the item with the lowest number as the first round.
    EXPECT_GT(m_heats, m_final) << "the heats come after the generator's final";

    // The school's record set with its 100m record, typed on the records page.
    tabs->setCurrentWidget(child<QWidget>(form, u"tabRekords"_qs));
    settle();
    QTest::mouseClick(child<QPushButton>(form, u"cmdSNuut"_qs), Qt::LeftButton);
    auto *sets = child<ui::Grid>(form, u"flxRekords"_qs);
    // The heading and the one empty row that the new set gets. The cells typed next are all in row
    // 1.
    ASSERT_EQ(sets->rows(), 2);
    ASSERT_TRUE(test::typeIntoCell(sets, 1, 0, u"Skool"_qs));
    ASSERT_TRUE(test::typeIntoCell(sets, 1, 1, u"S"_qs));
    ASSERT_TRUE(test::typeIntoCell(sets, 1, 3, u"A"_qs)); // active at this meeting
    test::MessageAnswers saved; // each save says what it stored
    QTest::mouseClick(child<QPushButton>(form, u"cmdRSave"_qs), Qt::LeftButton);
    // The set is made the current row before its records are opened with cmdSLys.
    sets->setCurrentDataRow(1);
    QTest::mouseClick(child<QPushButton>(form, u"cmdSLys"_qs), Qt::LeftButton);
    auto *records = child<ui::Grid>(form, u"flxRek"_qs);
    // In the record list the catalogue number is in column 9, not in column 12 as in the entry
    // grids.
    const int sprint = rowWith(records, 9, QString::number(m_100m));
    ASSERT_GT(sprint, 0) << "no 100m for boys of 14 in the record list";
    // 11.80 lies between the winner's 11.00 and the 12.20 of the next runners in the final that
    // roundsStep types, so exactly one finalist breaks the record. It is stored as a number and
    // reads back as 11.8.
    ASSERT_TRUE(test::typeIntoCell(records, sprint, 4, u"11.80"_qs));
    ASSERT_TRUE(test::typeIntoCell(records, sprint, 3, u"Oudstudent"_qs));
    QTest::mouseClick(child<QPushButton>(form, u"cmdRStoor"_qs), Qt::LeftButton);
    EXPECT_EQ(rows(u"SELECT Naam || '|' || Simb || '|' || Aktief FROM AtlD61"_qs), QStringList{u"Skool|S|1"_qs});
    EXPECT_EQ(rows(u"SELECT Tnom || '|' || Rek || '|' || Naam FROM AtlD60"_qs),
              QStringList{u"%1|11.8|Oudstudent"_qs.arg(m_100m)});
    endModule();
}

// Draws all five items in one batch and follows the result through the database, the status line,
// the draw summary and the officials' cards, then draws the heats once more on their own. The
// programme has to be saved beforehand. The argument is the language the form is expected to have,
// and it also selects the wording looked for in the printed text.
void MeetingDay::batchDrawStep(Language l)
{
    SCOPED_TRACE("batch draw");
    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->language(), l) << "the language the launcher handed over";
    auto *tabs = child<QTabWidget>(form, u"tabVoor"_qs);
    tabs->setCurrentWidget(form->drawTab());
    settle();
    entries::DrawTab *tab = form->drawTab();
    // One row is the heading; the five others are the two generated finals, the heats, the
    // semi-final and the relay.
    EXPECT_EQ(tab->itemGrid()->rows() - 1, 5) << "the draw tab lists the programme as saved";
    QTest::mouseClick(child<QPushButton>(tab, u"cmdMerk"_qs), Qt::LeftButton);
    test::MessageAnswers answers;
    QTest::mouseClick(child<QPushButton>(tab, u"cmdAloot"_qs), Qt::LeftButton);
    settle();
    // All twelve runners drawn into the heats, two heats on six lanes; the semi-final and final stay empty.
    const QStringList sprint = rows(u"SELECT Uvlak || '|' || Been FROM AtlD37 WHERE Tnom = %1"_qs.arg(m_100m));
    // The runners were entered at level 0 and are now expected at level 4. The count runs over all
    // levels, so twelve rows mean that the draw moved the entries to the heats and left no copy
    // behind at the final.
    ASSERT_EQ(sprint.size(), 12);
    EXPECT_EQ(sprint.count(u"4|1"_qs), 6) << sprint.join(u", "_qs).toStdString();
    EXPECT_EQ(sprint.count(u"4|2"_qs), 6) << sprint.join(u", "_qs).toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND (Baan < 1 OR Baan > 6)"_qs.arg(m_100m)), u"0"_qs);
    // Two heats of six lanes give twelve places. Twelve distinct pairs of heat and lane for twelve
    // runners mean that no place is used twice and none is left open.
    EXPECT_EQ(value(u"SELECT COUNT(DISTINCT Been || '-' || Baan) FROM AtlD37 WHERE Tnom = %1"_qs.arg(m_100m)),
              u"12"_qs);
    // Kept as a variable because the same count is taken again after the single draw at the end of
    // this step.
    const QString laterRounds = u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND Uvlak IN (0, 2)"_qs.arg(m_100m);
    EXPECT_EQ(value(laterRounds), u"0"_qs) << "the semi-final and final stay empty until their draws";
    // The long jump and the relay at their finals, each entrant on a place of their own.
    EXPECT_EQ(
        value(
            u"SELECT COUNT(DISTINCT Been || '-' || Baan) FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 AND Baan > 0"_qs.arg(
                m_longJump)),
        u"6"_qs);
    EXPECT_EQ(
        value(u"SELECT COUNT(DISTINCT Baan) FROM AtlD28 WHERE Tnom = %1 AND Uvlak = 0 AND Baan > 0"_qs.arg(m_relay)),
        u"2"_qs);
    // The batch says what it drew on the form's status line, and what it left behind its details.
    QString said = answers.texts.join(u'\n');
    if (auto *status = form->findChild<QLabel *>(u"lblStatus"_qs))
        said += u'\n' + status->text();
    if (auto *details = tab->findChild<QPushButton *>(u"cmdBesonderhede"_qs); details && details->isVisible()) {
        test::MessageAnswers detailed;
        QTest::mouseClick(details, Qt::LeftButton);
        said += u'\n' + detailed.details.join(u'\n');
    }
    EXPECT_TRUE(said.contains(QString::number(m_semi)) && said.contains(QString::number(m_final)))
        << said.toStdString();

    // Counts how many of the typed athletes are named in a text. An athlete counts once, however
    // often the name is printed. It looks for the first name anywhere in the text, so the names in
    // kAthletes must differ and none may be part of another.
    const auto runnersOn = [](const QString &text) {
        int found = 0;
        for (const Athlete &a : kAthletes)
            found += text.contains(a.name) ? 1 : 0;
        return found;
    };
    // The draw summary of all items: the heats' two headings list the twelve runners, and no heading
    // of the semi-final or the final lists any of them.
    {
        SCOPED_TRACE("draw summary");
        const QString text = previewedText(form, tab, u"cmdOpsom"_qs);
        const QString word = l == Language::English ? u"Event"_qs : u"Item"_qs;
        std::map<int, QString> underItem;
        std::map<int, int> headings;
        // MultilineOption lets ^ match at the start of each line; without it a heading could be
        // found only at the very start of the document.
        const QRegularExpression heading(u"^%1 (\\d+)  "_qs.arg(word), QRegularExpression::MultilineOption);
        QList<QRegularExpressionMatch> found;
        for (auto it = heading.globalMatch(text); it.hasNext();)
            found << it.next();
        // A heading's part runs up to the next heading, or to the end of the text for the last
        // one, which is why all matches are collected first. Headings at 0, 400 and 900 in a text
        // of 1200 characters give the parts 0 to 400, 400 to 900 and 900 to 1200.
        for (qsizetype i = 0; i < found.size(); ++i) {
            const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : text.size();
            const int number = found[i].captured(1).toInt();
            // The parts are appended and not assigned, because the heats have one heading per heat
            // under the same item number. Assigning would keep the last heat only, and six runners
            // would be found instead of twelve.
            underItem[number] += text.mid(found[i].capturedStart(), end - found[i].capturedStart());
            ++headings[number];
        }
        EXPECT_EQ(runnersOn(underItem[m_heats]), 12) << text.left(3000).toStdString();
        EXPECT_EQ(headings[m_heats], 2) << "one heading per heat";
        EXPECT_TRUE(underItem[m_heats].contains(
            QRegularExpression(l == Language::English ? u"Heat +2 of +2"_qs : u"Lopie +2 van +2"_qs)))
            << underItem[m_heats].toStdString();
        // An item without a heading is fine here: the map then gives an empty text, in which
        // nobody is found.
        EXPECT_EQ(runnersOn(underItem[m_semi]), 0) << underItem[m_semi].toStdString();
        EXPECT_EQ(runnersOn(underItem[m_final]), 0) << underItem[m_final].toStdString();
    }

    // The officials' cards of an item carry its own round's runners only. The semi-final and the final
    // have nobody yet: the status line says so, and neither a new document nor a new file is made.
    {
        SCOPED_TRACE("officials' cards");
        if (!child<QWidget>(tab, u"FraTipe1"_qs)->isVisibleTo(tab)) // the single item's frame
            QTest::mouseClick(child<QPushButton>(tab, u"cmdHuidig"_qs), Qt::LeftButton);
        // Selects an item, asks for its cards and returns the document the preview holds
        // afterwards. If nothing new is made, that is still the document of the call before, and
        // the comparison below relies on this.
        const auto card = [&](int number) {
            tab->itemGrid()->setFocus();
            tab->itemGrid()->setCurrentDataRow(rowWith(tab->itemGrid(), 1, QString::number(number)), 1);
            settle();
            test::MessageAnswers cards;
            QTest::mouseClick(child<QPushButton>(tab, u"cmdVertoon"_qs), Qt::LeftButton);
            return form->preview() ? form->preview()->document() : nullptr;
        };
        // A file that cannot be opened gives an empty result. The heats' file is therefore checked
        // for content first; otherwise two failed readings would pass as an unchanged file.
        const auto fileText = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const auto heats = card(m_heats);
        ASSERT_TRUE(heats);
        EXPECT_EQ(runnersOn(heats->dump()), 12);
        const QByteArray written = fileText(heats->exported.path);
        EXPECT_FALSE(written.isEmpty()) << heats->exported.path.toStdString();
        for (int number : {m_semi, m_final}) {
            // The pointers are compared, not the contents: the same object has to be shown. The
            // variable heats still holds the first document, so a new one cannot turn up at the
            // same address.
            EXPECT_EQ(card(number).get(), heats.get()) << "item " << number << " made a new document";
            EXPECT_TRUE(fileText(heats->exported.path) == written) << "item " << number << " wrote the card file";
            EXPECT_EQ(child<QLabel>(form, u"lblStatus"_qs)->text(),
                      (l == Language::English
                           ? u"Nobody is drawn in event %1 yet: there is no sheet to display."_qs
                           : u"Niemand is nog in item %1 geloot nie: daar is geen kaart om te vertoon nie."_qs)
                          .arg(number));
        }
    }

    // After the batch the heats can be drawn again on their own: the new draw is stored.
    {
        SCOPED_TRACE("single draw after the batch");
        const QString drawn =
            u"SELECT Nommer || '|' || Uvlak || '|' || Been || '|' || Baan FROM AtlD37 WHERE Tnom = %1 "
            u"ORDER BY Nommer"_qs.arg(m_100m);
        // The rows are ordered by athlete, so the two lists differ as soon as a single runner has
        // another heat or lane.
        const QStringList before = rows(drawn);
        tab->itemGrid()->setFocus();
        tab->itemGrid()->setCurrentDataRow(rowWith(tab->itemGrid(), 1, QString::number(m_heats)), 1);
        settle();
        // currentItem() counts from 0 while the grid's rows count from 1 after the heading. The
        // check makes sure that the draw below works on the heats and not on the item of the last
        // card.
        ASSERT_EQ(tab->currentItem() + 1, rowWith(tab->itemGrid(), 1, QString::number(m_heats)));
        test::MessageAnswers single;
        QTest::mouseClick(child<QPushButton>(tab, u"cmdLoot"_qs), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(tab, u"cmdStoor1"_qs), Qt::LeftButton);
        const QStringList after = rows(drawn);
        EXPECT_NE(after, before) << "twelve runners drawn again the same way: the store wrote nothing";
        // Every row has to be at level 4, in heat 1 or 2 and on lanes 1 to 6. Twelve matches show
        // that the second draw lost no runner.
        EXPECT_EQ(after.filter(QRegularExpression(u"^\\d+\\|4\\|[12]\\|[1-6]$"_qs)).size(), 12)
            << after.join(u", "_qs).toStdString();
        EXPECT_EQ(value(laterRounds), u"0"_qs) << "the single draw of the heats drew into a later round";
    }
    endModule();
}

// Finds the athlete number for a row of the capture grid, where the athlete is recognised by name.
// It walks through the lists in the order they were entered and rebuilds the number: the first of
// the imported boys, for instance, is number 1 of team 3 and gives 3001. The first names have to
// be unique across both lists. An unknown name is reported as a failure and gives 0, which is no
// athlete's number.
long long MeetingDay::athleteOf(ui::Grid *entries, int row) const
{
    const QString shown = entries->textMatrix(row, meeting::entryColumn::Athlete);
    int running[4] = {0, 0, 0, 0};
    for (const Athlete &a : kAthletes + kImported) {
        // The count goes up before the name is compared, and for the athletes passed over as well.
        // Otherwise the numbers would fall behind those given when the athletes were typed.
        const int number = ++running[a.team];
        if (shown.contains(a.name))
            return a.team * 1000 + number;
    }
    // ADD_FAILURE records the failure and lets the function return; the fatal macros of GoogleTest
    // cannot be used in a function that returns a value.
    ADD_FAILURE() << "no athlete of the day in row " << row << ": " << shown.toStdString();
    return 0;
}

// Types the given times for one item, places and stores them, heat by heat where the form offers
// heats. The map has to hold exactly the athletes of the item: one missing from it stops the
// capture, and one left over fails the count at the end. The optional beforeStore is called for
// each heat after the placing and before the store, for changes by hand.
void MeetingDay::capture(meeting::MeetingForm *form, int number, const std::map<long long, QString> &times,
                         const std::function<void(ui::Grid *)> &beforeStore)
{
    ui::Grid *entries = openForCapture(form, number);
    ASSERT_TRUE(entries);
    // Heat by heat where the item has heats, as the official has the timekeepers' cards.
    QList<QRadioButton *> heats;
    if (child<QWidget>(form, u"fraLopie"_qs)->isVisibleTo(form))
        for (int h = 1; h <= 10; ++h)
            if (auto *b = form->findChild<QRadioButton *>(u"optGrp%1"_qs.arg(h)); b && b->isVisibleTo(form))
                heats << b;
    // The null entry stands for an item without heats: the loop below then runs once and chooses
    // no heat button.
    if (heats.isEmpty())
        heats << nullptr;
    std::set<long long> typed;
    for (QRadioButton *heat : heats) {
        if (heat) {
            heat->setChecked(true);
            settle();
        }
        QTest::mouseClick(child<QPushButton>(form, u"cmdLeesAlmal"_qs), Qt::LeftButton);
        settle();
        for (int r = 1; r < entries->rows(); ++r) {
            const long long athlete = athleteOf(entries, r);
            // Checked before times.at(), which throws for a missing key. A row whose name was not
            // recognised also ends here, as athleteOf gives 0 for it.
            ASSERT_TRUE(times.count(athlete)) << athlete << " is not in item " << number;
            ASSERT_TRUE(test::typeIntoCell(entries, r, meeting::entryColumn::Performance, times.at(athlete)))
                << "row " << r;
            typed.insert(athlete);
        }
        // The order counts: the placing comes first, then the caller may alter what it produced,
        // and only then is the heat stored. The next heat is read after that.
        QTest::mouseClick(child<QPushButton>(form, u"cmdPlaas"_qs), Qt::LeftButton);
        if (beforeStore)
            beforeStore(entries);
        QTest::mouseClick(child<QPushButton>(form, u"cmdStoor"_qs), Qt::LeftButton);
        settle();
    }
    // Each typed athlete was found in the map, so equal sizes mean that all athletes in it had
    // their turn. The set counts an athlete who appears in two heats once.
    EXPECT_EQ(typed.size(), times.size()) << "item " << number;
}

// Draws the round after fromLevel for the 100m: reads the results, places the qualifiers, compares
// their table points with the database and stores the draw. The next level is not passed in; the
// form finds it. The results of fromLevel have to be stored already.
void MeetingDay::drawNextRound(meeting::MeetingForm *form, int fromLevel)
{
    auto *tabs = child<QTabWidget>(form, u"TabHoof"_qs);
    tabs->setCurrentIndex(2);
    settle();
    test::MessageAnswers answers;
    QTest::mouseClick(child<QPushButton>(form, u"cmdLLees"_qs), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, u"cmdLPlaas"_qs), Qt::LeftButton);
    // Every qualifier, by place or as one of the next best, carries the table points of the round
    // it ran in.
    auto *drawn = child<ui::Grid>(form, u"flxLUit"_qs);
    int qualifiers = 0;
    for (int r = 1; r < drawn->rows(); ++r) {
        const QString athlete = drawn->textMatrix(r, meeting::drawAthleteNumber).trimmed();
        // Lines without an athlete number hold no qualifier and are not counted.
        if (athlete.isEmpty())
            continue;
        ++qualifiers;
        const QString stored = value(
            u"SELECT Tvw FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 AND Nommer = %3"_qs.arg(m_100m).arg(fromLevel).arg(
                athlete));
        EXPECT_FALSE(drawn->textMatrix(r, meeting::drawTablePoints).trimmed().isEmpty())
            << "no table points for " << athlete.toStdString();
        EXPECT_EQ(drawn->textMatrix(r, meeting::drawTablePoints).toDouble(), stored.toDouble())
            << athlete.toStdString();
    }
    // Keeps the loop from passing with nothing compared when the grid stays empty.
    EXPECT_GE(qualifiers, 2);
    QTest::mouseClick(child<QPushButton>(form, u"cmdLStoor"_qs), Qt::LeftButton);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
}

// Makes a time for each runner drawn at this level, so it can be called only after that round's
// draw is stored. Within a heat the times rise by 0.2, and each further heat is 0.1 slower: heat 1
// runs 11.50, 11.70, 11.90 and heat 2 runs 11.60, 11.80, 12.00. With two heats all times differ
// and the heats alternate in the overall order.
std::map<long long, QString> MeetingDay::interleavedTimes(int level) const
{
    std::map<long long, QString> times;
    std::map<int, int> inHeat;
    for (const QString &row : rows(
             u"SELECT Nommer, Been FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 ORDER BY Been, Nommer"_qs.arg(m_100m).arg(
                 level))) {
        const int heat = row.section(u'|', 1, 1).toInt();
        // The runner's position within the heat, from 0, by athlete number. The sixth runner of
        // heat 2 has k = 5 and gets 11.5 + 1.0 + 0.1 = 12.60.
        const int k = inHeat[heat]++;
        times[row.section(u'|', 0, 0).toLongLong()] = QString::number(11.5 + 0.2 * k + 0.1 * (heat - 1), 'f', 2);
    }
    return times;
}

/// The athletes of `times` ordered fastest first.
QList<long long> fastestFirst(const std::map<long long, QString> &times)
{
    QList<long long> order;
    for (const auto &[athlete, time] : times)
        order << athlete;
    // The times are compared as numbers, since as text "9.90" would come after "11.50". Equal
    // times keep the order of the map, the lower athlete number first.
    std::stable_sort(order.begin(), order.end(),
                     [&](long long a, long long b) { return times.at(a).toDouble() < times.at(b).toDouble(); });
    return order;
}

// Takes the 100m from the heats to the final, starting with results that have to be refused. It
// needs the heats as batchDrawStep left them. It leaves the final's points in m_placePoints and
// the fastest runner in m_winner, which the standings, the record update and the team reports are
// checked against.
void MeetingDay::roundsStep()
{
    SCOPED_TRACE("rounds");
    auto *form = start<meeting::MeetingForm>(4);
    ASSERT_TRUE(form);
    const QString sprintRows = u"SELECT Nommer FROM AtlD37 WHERE Tnom = %1 AND Uvlak = %2 ORDER BY Nommer"_qs;
    // Brings a list in order of speed into order of athlete number, so that it can be compared
    // with a query. The comparison is about who qualified, not in what order.
    const auto numbers = [](QList<long long> list) {
        std::sort(list.begin(), list.end());
        QStringList out;
        for (long long n : list)
            out << QString::number(n);
        return out;
    };
    // The heats: typed, placed, stored, then the semi-final drawn from them.
    const std::map<long long, QString> heats = interleavedTimes(4);
    ASSERT_EQ(heats.size(), 12u);
    {
        SCOPED_TRACE("absurd results");
        const bool english = launcher->language() == Language::English;
        ui::Grid *entries = openForCapture(form, m_heats);
        ASSERT_TRUE(entries);
        QTest::mouseClick(child<QPushButton>(form, u"cmdLeesAlmal"_qs), Qt::LeftButton);
        settle();
        ASSERT_GT(entries->rows(), 2);
        // Two sorts of bad input: an ordinary number far too large for a time, and 41 digits, more
        // than a 64-bit integer can hold. Both have to be refused with the same message.
        const QString tooLong = u"12345678901234567890123456789012345678901"_qs;
        for (const QString &typed : {u"99999"_qs, tooLong}) {
            test::MessageAnswers answers;
            // The cell's text is read before the typing, because the message has to begin with the
            // athlete just as the grid shows him.
            const QString athlete = entries->textMatrix(2, meeting::entryColumn::Athlete);
            ASSERT_TRUE(test::typeIntoCell(entries, 2, meeting::entryColumn::Performance, typed));
            EXPECT_EQ(answers.texts.size(), 1) << typed.toStdString() << " was not refused";
            const QString said = answers.texts.value(0);
            EXPECT_TRUE(said.startsWith(athlete)) << said.toStdString();
            EXPECT_TRUE(said.contains(english ? u"too large"_qs : u"te groot"_qs)) << said.toStdString();
            EXPECT_FALSE(entries->textMatrix(2, meeting::entryColumn::Place).toInt() > 0)
                << "a refused result was placed";
        }
        {
            // Placing and storing are clicked in spite of the refusal, to show that no trace of
            // the refused value reaches the file by that way.
            test::MessageAnswers answers;
            QTest::mouseClick(child<QPushButton>(form, u"cmdPlaas"_qs), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(form, u"cmdStoor"_qs), Qt::LeftButton);
            settle();
        }
        // COALESCE lets an empty field count as 0, so rows nobody has touched pass whether they
        // hold NULL or 0. The count covers all levels of the 100m.
        EXPECT_EQ(
            value(u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND (COALESCE(Pres, 0) <> 0 OR COALESCE(Tvw, 0) <> 0 "
                  u"OR COALESCE(Plek, 0) <> 0)"_qs.arg(m_100m)),
            u"0"_qs)
            << "nothing of a refused result is stored";
    }
    {
        SCOPED_TRACE("heats");
        test::MessageAnswers answers;
        capture(form, m_heats, heats);
        QStringList stored;
        for (const auto &[athlete, time] : heats)
            stored << u"%1|%2"_qs.arg(athlete).arg(time);
        // The stored time is a number, and 11.50 would read back as 11.5. printf gives it the two
        // decimals in which it was typed. The map runs by athlete number, as the query does.
        EXPECT_EQ(rows(u"SELECT Nommer || '|' || printf('%.2f', Pres) FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 4 "
                       u"ORDER BY Nommer"_qs.arg(m_100m)),
                  stored);
        EXPECT_TRUE(rows(sprintRows.arg(m_100m).arg(0)).isEmpty()) << "the final stays empty until its draw";
    }
    drawNextRound(form, 4);
    const QStringList semi = rows(sprintRows.arg(m_100m).arg(2));
    ASSERT_GE(semi.size(), 2);
    // How many qualify is taken from the file; who qualifies is checked. Because the times of the
    // two heats alternate, the qualifiers by place and the next best together are simply the
    // fastest runners overall.
    EXPECT_EQ(semi, numbers(fastestFirst(heats).mid(0, semi.size())));
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 2 AND (Been < 1 OR Baan < 1)"_qs.arg(m_100m)),
        u"0"_qs);
    EXPECT_TRUE(rows(sprintRows.arg(m_100m).arg(0)).isEmpty()) << "the final stays empty until its draw";

    // The semi-final, then the final drawn from it.
    const std::map<long long, QString> semiTimes = interleavedTimes(2);
    {
        SCOPED_TRACE("semi-final");
        test::MessageAnswers answers;
        capture(form, m_semi, semiTimes);
        EXPECT_TRUE(rows(sprintRows.arg(m_100m).arg(0)).isEmpty()) << "the final stays empty until its draw";
    }
    drawNextRound(form, 2);
    const QStringList finalists = rows(sprintRows.arg(m_100m).arg(0));
    // The six times below are handed out by index, so the step has to stop here if there are fewer
    // finalists.
    ASSERT_EQ(finalists.size(), 6) << "six lanes";
    EXPECT_EQ(finalists, numbers(fastestFirst(semiTimes).mid(0, 6)));

    // The final: a runner faster than the points curve reaches and a tie on 12.20.
    const QStringList finalTimes{u"11.00"_qs, u"12.20"_qs, u"12.20"_qs, u"12.30"_qs, u"12.40"_qs, u"12.60"_qs};
    std::map<long long, QString> final;
    // The finalists are in order of athlete number and the times in rising order, so finalists[0]
    // wins, [1] and [2] tie, and the other three come in as fourth to sixth.
    for (int i = 0; i < 6; ++i)
        final[finalists[i].toLongLong()] = finalTimes[i];
    test::MessageAnswers answers;
    // The tie shares the points of places 2 and 3, typed by hand in the points cell before the save.
    capture(form, m_final, final, [&](ui::Grid *entries) {
        for (int r = 1; r < entries->rows(); ++r) {
            if (final.at(athleteOf(entries, r)) != u"12.20"_qs)
                continue;
            // The view's model has no heading row, so grid row r is model row r - 1. The cell is
            // scrolled into view before its rectangle is taken, because a click outside the
            // viewport would not reach it.
            entries->scrollTo(entries->model()->index(r - 1, meeting::entryColumn::PlacePoints));
            const QRect cell = entries->visualRect(entries->model()->index(r - 1, meeting::entryColumn::PlacePoints));
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, cell.center());
            ASSERT_EQ(entries->currentColumn(), meeting::entryColumn::PlacePoints) << "the click chose another cell";
            // Places 2 and 3 are worth 3 and 1 points, so each of the two runners gets (3 + 1) / 2
            // = 2.
            QTest::keyClick(entries, Qt::Key_2); // typing opens the cell's editor
            QLineEdit *editor = test::shownCellEditor(entries);
            ASSERT_TRUE(editor) << "no editor on the points cell";
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
        }
    });
    const QString first = finalists[0], tie1 = finalists[1], tie2 = finalists[2];
    // The points are added and not assigned, as an athlete may score in the long jump too.
    m_placePoints[first.toLongLong()] += 5;
    m_placePoints[tie1.toLongLong()] += 2;
    m_placePoints[tie2.toLongLong()] += 2;
    m_winner = first.toLongLong();
    const auto stored = [&](const QString &athlete) {
        return value(
            u"SELECT printf('%.2f', Pres) || '|' || Plek || '|' || Pnt FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 "
            u"AND Nommer = %2"_qs.arg(m_100m)
                .arg(athlete));
    };
    EXPECT_EQ(stored(first), u"11.00|1|5.0"_qs) << "the fastest runner is placed first with the first place's points";
    EXPECT_EQ(stored(tie1).section(u'|', 0, 0), u"12.20"_qs) << "the tie's time stays as it was";
    EXPECT_EQ(stored(tie2).section(u'|', 0, 0), u"12.20"_qs) << "the tie's time stays as it was";
    // Which of the two tied runners is stored as second is left open, so the places are sorted
    // before they are compared.
    QStringList tiePlaces{stored(tie1).section(u'|', 1, 1), stored(tie2).section(u'|', 1, 1)};
    tiePlaces.sort();
    EXPECT_EQ(tiePlaces, (QStringList{u"2"_qs, u"3"_qs}));
    EXPECT_EQ(stored(tie1).section(u'|', 2, 2), u"2.0"_qs) << "the points typed by hand are stored";
    EXPECT_EQ(stored(tie2).section(u'|', 2, 2), u"2.0"_qs) << "the points typed by hand are stored";
    // Only three places score. For i = 3 the expected row is "12.30|4|0.0".
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(stored(finalists[i]), u"%1|%2|0.0"_qs.arg(finalTimes[i]).arg(i + 1));
    // 11.00 breaks the school's 11.80; no other time comes near it.
    EXPECT_TRUE(value(u"SELECT Rk FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 AND Nommer = %2"_qs.arg(m_100m).arg(first))
                    .contains(u'S'));
    // A NULL in Rk makes the condition NULL, so such a row is not counted, the same as one with
    // blanks only.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 AND Nommer <> %2 AND TRIM(Rk) <> ''"_qs
                        .arg(m_100m)
                        .arg(first)),
              u"0"_qs);
    // Beyond the curve a runner keeps the highest points the table gives: never fewer than a slower one.
    const auto tableScore = [&](const QString &athlete) {
        return value(
                   u"SELECT Tvw FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 0 AND Nommer = %2"_qs.arg(m_100m).arg(athlete))
            .toDouble();
    };
    // This comes first because the two comparisons below would also hold if all the scores were 0.
    EXPECT_GT(tableScore(tie1), 0);
    EXPECT_GE(tableScore(first), tableScore(tie1));
    EXPECT_EQ(tableScore(tie1), tableScore(tie2));
    endModule();
}

// Captures the long jump with its six attempts for each jumper, then checks standings and records
// on the same form. It needs the imported jumpers and the draw, and roundsStep has to come before
// it, since the standings add the points of both events and the record update needs m_winner.
void MeetingDay::longJumpStep()
{
    SCOPED_TRACE("long jump");
    auto *form = start<meeting::MeetingForm>(4);
    ASSERT_TRUE(form);
    ui::Grid *entries = openForCapture(form, m_jumpItem);
    ASSERT_TRUE(entries);
    QTest::mouseClick(child<QPushButton>(form, u"cmdLeesAlmal"_qs), Qt::LeftButton);
    settle();
    ASSERT_EQ(entries->rows() - 1, 6);
    // Each jumper's six attempts; the best valid one is the result.
    const std::map<long long, QStringList> attempts = {
        {1001, {u"5.10"_qs, u"X"_qs, u"5.32"_qs, u"-"_qs, u"5.20"_qs, u"X"_qs}},
        {1002, {u"X"_qs, u"X"_qs, u"4.98"_qs, u"5.01"_qs, u"X"_qs, u"4.90"_qs}},
        {2001, {u"5.40"_qs, u"5.55"_qs, u"X"_qs, u"X"_qs, u"5.12"_qs, u"5.47"_qs}},
        {2002, {u"4.80"_qs, u"-"_qs, u"-"_qs, u"X"_qs, u"4.85"_qs, u"4.70"_qs}},
        {3001, {u"4.50"_qs, u"X"_qs, u"4.20"_qs, u"X"_qs, u"X"_qs, u"X"_qs}},
        {3002, {u"X"_qs, u"4.40"_qs, u"X"_qs, u"4.10"_qs, u"-"_qs, u"-"_qs}},
    };
    // The results are written out here and typed as such, so they have to agree with the attempts
    // above. For 2001 the valid marks 5.40, 5.55, 5.12 and 5.47 give 5.55. A change in one table
    // has to be made in the other.
    const std::map<long long, QString> best = {{1001, u"5.32"_qs}, {1002, u"5.01"_qs}, {2001, u"5.55"_qs},
                                               {2002, u"4.85"_qs}, {3001, u"4.50"_qs}, {3002, u"4.40"_qs}};
    child<QCheckBox>(form, u"chkDet"_qs)->setChecked(true);
    test::MessageAnswers answers;
    for (int r = 1; r < entries->rows(); ++r) {
        const long long athlete = athleteOf(entries, r);
        ASSERT_TRUE(attempts.count(athlete)) << athlete;
        // The attempts sheet is opened for the current row, so the athlete's row is chosen before
        // cmdDet is clicked.
        entries->setCurrentDataRow(r, 0);
        QTest::mouseClick(child<QPushButton>(form, u"cmdDet"_qs), Qt::LeftButton);
        auto *sheet = child<ui::Grid>(form, u"flxDet"_qs);
        // The sheet's rows run from 1 to 6 below the heading, the list from 0 to 5.
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(test::typeIntoCell(sheet, i, 1, attempts.at(athlete)[i - 1])) << "attempt " << i;
        QTest::mouseClick(child<QPushButton>(form, u"cmdDStoor"_qs), Qt::LeftButton);
        ASSERT_TRUE(test::typeIntoCell(entries, r, meeting::entryColumn::Performance, best.at(athlete)));
    }
    QTest::mouseClick(child<QPushButton>(form, u"cmdPlaas"_qs), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, u"cmdStoor"_qs), Qt::LeftButton);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    QStringList stored;
    // Six jumpers with six attempts give 36 rows, in the order of the query. The X and - marks are
    // stored as typed, so they are expected like the distances.
    for (const auto &[athlete, marks] : attempts)
        for (int i = 0; i < 6; ++i)
            stored << u"%1|%2|%3"_qs.arg(athlete).arg(i + 1).arg(marks[i]);
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Poging || '|' || Pres FROM AtlD31 ORDER BY Nommer, Poging"_qs), stored);
    // Field events are placed highest first: 5.55, 5.32, 5.01, 4.85, 4.50, 4.40.
    EXPECT_EQ(
        rows(u"SELECT Nommer || '|' || printf('%.2f', Pres) || '|' || Plek || '|' || Pnt FROM AtlD37 WHERE Tnom = %1 "
             u"ORDER BY Plek"_qs.arg(m_longJump)),
        (QStringList{u"2001|5.55|1|5.0"_qs, u"1001|5.32|2|3.0"_qs, u"1002|5.01|3|1.0"_qs, u"2002|4.85|4|0.0"_qs,
                     u"3001|4.50|5|0.0"_qs, u"3002|4.40|6|0.0"_qs}));
    // The points of the first three places, as set in settingsStep, are added to those of the 100m
    // final.
    m_placePoints[2001] += 5;
    m_placePoints[1001] += 3;
    m_placePoints[1002] += 1;

    standingsAndRecords(form);
    endModule();
}

// Compares the standings page with m_placePoints and then lets the form replace the broken 100m
// record. It has to run after both events have added their points, because the totals are worked
// out from that map and not from the file.
void MeetingDay::standingsAndRecords(meeting::MeetingForm *form)
{
    auto *tabs = child<QTabWidget>(form, u"TabHoof"_qs);
    {
        SCOPED_TRACE("standings");
        tabs->setCurrentIndex(3);
        settle();
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(form, u"cmdPLees"_qs), Qt::LeftButton);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
        // The place points of the finals summed per team, highest first.
        double noord = 0, suid = 0;
        // Whole-number division gives the team: 1002 / 1000 is 1. All others are added to Suid,
        // which is right as long as no athlete of Oos scores; its two jumpers come fifth and
        // sixth.
        for (const auto &[athlete, points] : m_placePoints)
            (athlete / 1000 == 1 ? noord : suid) += points; // Oos scores nothing
        // The two finals give out 5 + 2 + 2 and 5 + 3 + 1, together 18 points. At 9 each there
        // would be no leader to expect, so the step stops.
        ASSERT_NE(noord, suid) << "the fixture should tell the teams apart";
        auto *standings = child<ui::Grid>(form, u"flxPunte"_qs);
        // The heading and three teams. Oos is listed although it has no points.
        ASSERT_EQ(standings->rows(), 4);
        const QString leader = noord > suid ? u"Noord (NRD)"_qs : u"Suid (SDL)"_qs;
        const QString second = noord > suid ? u"Suid (SDL)"_qs : u"Noord (NRD)"_qs;
        EXPECT_EQ(standings->textMatrix(1, 0), leader);
        EXPECT_EQ(standings->textMatrix(2, 0), second);
        EXPECT_EQ(standings->textMatrix(1, 1).toDouble(), std::max(noord, suid));
        EXPECT_EQ(standings->textMatrix(2, 1).toDouble(), std::min(noord, suid));
        EXPECT_EQ(standings->textMatrix(3, 0), u"Oos (OOS)"_qs);
        EXPECT_EQ(standings->textMatrix(3, 1).toDouble(), 0.0);
        // The relay was entered but scores nothing here: the page says so.
        auto *note = child<QLabel>(form, u"lblRelaysLeftOut"_qs);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().startsWith(launcher->language() == Language::English ? u"Relays are not counted"_qs
                                                                                      : u"Aflosse tel nie"_qs))
            << note->text().toStdString();
    }
    {
        SCOPED_TRACE("records update");
        tabs->setCurrentIndex(4);
        settle();
        QTest::mouseClick(child<QPushButton>(form, u"cmdRekLees"_qs), Qt::LeftButton);
        auto *improved = child<ui::Grid>(form, u"flxRekNuut"_qs);
        ASSERT_GE(improved->rows(), 2) << "the 100m record is not listed as improved";
        QTest::mouseClick(child<QPushButton>(form, u"cmdRekMerk"_qs), Qt::LeftButton);
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(form, u"cmdRekWysig"_qs), Qt::LeftButton);
        EXPECT_EQ(answers.texts.size(), 1) << answers.texts.join(u" / "_qs).toStdString();
        // The school's 100m record is now the winner's 11.00.
        QString winner;
        int running[3] = {0, 0, 0};
        // The reverse of athleteOf: it counts through the typed athletes until the rebuilt number
        // is that of the winner. The counter goes up inside the condition, so it moves on for each
        // athlete.
        for (const Athlete &a : kAthletes)
            if (a.team * 1000 + ++running[a.team] == m_winner)
                winner = a.name;
        // One row is expected, so the new record has taken the place of the typed 11.8 and its
        // holder and was not added beside it.
        EXPECT_EQ(rows(u"SELECT Rek || '|' || Naam FROM AtlD60 WHERE Tnom = %1"_qs.arg(m_100m)),
                  QStringList{u"11.0|"_qs + winner});
    }
}

// Prints the list of all teams with the earlier rounds and counts the 100m rows under each item.
// It needs the rounds to be drawn and stored.
void MeetingDay::teamListStep()
{
    SCOPED_TRACE("team list");
    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    QTest::mouseClick(child<QPushButton>(form, u"cmdSpanlys"_qs), Qt::LeftButton);
    child<QCheckBox>(form, u"chkSSpanne"_qs)->setChecked(true); // all teams
    child<QCheckBox>(form, u"chkUitdun"_qs)->setChecked(true); // with the heats and the semi-final
    const QString text = previewedText(form, form, u"cmdSlys1"_qs);
    // Each round's row names the item of that round: twelve runners in the heats, the semi-finalists
    // in the semi-final, six in the final.
    const auto rowsOf = [&](int item) {
        // The item number has to stand at the start of a line or after a blank or a bar, so that
        // item 3 is not found inside 13. The relay is not counted, as its name begins with 4x.
        return int(
            text.count(QRegularExpression(u"(^|[ |])%1 - 100m"_qs.arg(item), QRegularExpression::MultilineOption)));
    };
    EXPECT_EQ(rowsOf(m_heats), 12) << text.left(3000).toStdString();
    // The size of the semi-final comes from the file, since nothing in this test fixes how many
    // runners qualify for it.
    EXPECT_EQ(rowsOf(m_semi), rows(u"SELECT Nommer FROM AtlD37 WHERE Tnom = %1 AND Uvlak = 2"_qs.arg(m_100m)).size());
    EXPECT_EQ(rowsOf(m_final), 6);
    endModule();
}

// Prints the reports of all teams and checks that a result stands under the team that achieved it.
// It relies on m_winner and on both finals being stored.
void MeetingDay::reportStep()
{
    SCOPED_TRACE("report");
    auto *form = start<reports::ReportsForm>(5);
    ASSERT_TRUE(form);
    test::MessageAnswers answers;
    // The team reports of all teams: each lists its own athletes' results.
    child<QTabWidget>(form, u"tabVerslag"_qs)->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(form, u"cmdVertoon(0)"_qs), Qt::LeftButton);
    const auto document = form->program().framePreview().document();
    ASSERT_TRUE(document);
    const QString text = document->dump();
    form->program().framePreview().hide();
    const qsizetype noord = text.indexOf(u"Spanverslag Noord (NRD)"_qs),
                    suid = text.indexOf(u"Spanverslag Suid (SDL)"_qs);
    ASSERT_GE(noord, 0) << text.left(2000).toStdString();
    ASSERT_GT(suid, noord);
    // The text is cut at the headings of the teams, so that 11.00 counts only in the winner's own
    // part. Noord's part ends where Suid's begins, which is why their order is checked first.
    const QString winnersReport = m_winner / 1000 == 1 ? text.mid(noord, suid - noord) : text.mid(suid);
    EXPECT_TRUE(winnersReport.contains(u"11.00"_qs)) << winnersReport.left(2000).toStdString();
    EXPECT_TRUE(text.mid(suid).contains(u"5.55"_qs)) << "Gert Smit's long jump";
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    endModule();
}

void MeetingDay::dataTestStep()
{
    SCOPED_TRACE("data test");
    auto *form = start<utilities::UtilitiesForm>(6);
    ASSERT_TRUE(form);
    test::MessageAnswers answers;
    QTest::mouseClick(child<QPushButton>(form, u"cmdToets"_qs), Qt::LeftButton);
    settle();
    // A meeting built by the programs has nothing to repair: no check finds a fault (the semi-final's
    // final is on the programme before it), and the total says none.
    ui::Grid *checks = child<ui::Grid>(form, u"flxFout"_qs);
    // Guards against a run that listed nothing, which would let the loop below pass: at least 17
    // checks have to be there beside the heading.
    ASSERT_GT(checks->rows(), 17);
    for (int r = 1; r < checks->rows(); ++r) {
        const QString found = checks->textMatrix(r, 1);
        // toInt() gives 0 for a text that is not a number, so a check with an empty cell or a word
        // as its result counts as one without faults.
        EXPECT_FALSE(found.toInt() > 0) << "check " << r << " \"" << checks->textMatrix(r, 0).toStdString()
                                        << "\" found " << found.toStdString();
    }
    endModule();
}

// Makes a backup in the launcher, compares it with the live file and activates it. It works on the
// launcher itself, so no module is started or ended. It belongs at the end of the day, because
// afterwards the stored data set is the backup.
void MeetingDay::backupStep()
{
    SCOPED_TRACE("backup");
    // "Aktiveer" opens the data sets at the backup folder; the backup is named and made there.
    QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdAktiveer"_qs), Qt::LeftButton);
    settle();
    const QString folder = withClosingSeparator(launcher->dataSetFrame()->chosenFolder());
    auto *name = child<QLineEdit>(launcher.get(), u"txtFile"_qs);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Interskole2027.mdb"_qs);
    {
        test::MessageAnswers answers;
        QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdARug"_qs), Qt::LeftButton);
        EXPECT_EQ(answers.texts.size(), 1) << answers.texts.join(u" / "_qs).toStdString();
    }
    const QString backup = folder + u"Interskole2027.mdb"_qs;
    ASSERT_TRUE(QFile::exists(backup)) << backup.toStdString();
    EXPECT_EQ(test::queryRows(backup, u"SELECT Opm FROM AtlD00"_qs), QStringList{u"Interskole"_qs});
    // The same count taken in both files shows that the captured results went into the backup, not
    // only the settings.
    EXPECT_EQ(test::queryRows(backup, u"SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0"_qs),
              rows(u"SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0"_qs));

    // Picked from the list, the backup is checked as meeting data and can be activated at once.
    QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdAktiveer"_qs), Qt::LeftButton);
    settle();
    auto *files = child<QListWidget>(launcher.get(), u"filRug"_qs);
    const QList<QListWidgetItem *> listed = files->findItems(u"Interskole2027.mdb"_qs, Qt::MatchFixedString);
    ASSERT_EQ(listed.size(), 1) << "the backup is not in the file list";
    test::MessageAnswers answers;
    // The list may hold more files than fit on the screen. The item is scrolled into view first,
    // as the click goes to its position in the viewport.
    files->scrollToItem(listed[0]);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(listed[0]).center());
    settle();
    auto *activate = child<QPushButton>(launcher.get(), u"cmdVoort"_qs);
    // Checked before the click, because a disabled button ignores it and the failure would then
    // show up only in the stored path.
    EXPECT_TRUE(activate->isEnabled()) << "Aktiveer stays off for a picked backup";
    QTest::mouseClick(activate, Qt::LeftButton);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    // The chosen data set is kept in the Prog row with Orde 13: the file name in Afr and its
    // folder, with the closing separator, in AfrT.
    const QStringList pointer =
        test::queryRows(home.file(u"Kvd03.mdb"_qs), u"SELECT Afr || '|' || AfrT FROM Prog WHERE Orde = 13"_qs);
    EXPECT_EQ(pointer, QStringList{u"Interskole2027.mdb|"_qs + folder});
}

// The whole day in Afrikaans, each program started from the launcher.
TEST_F(MeetingDay, InAfrikaans)
{
    // The order is fixed, since each step works on what the one before has stored. A failed ASSERT
    // ends only the step it is in, so the check after each step keeps the next from running on an
    // incomplete meeting.
    openLauncher(Language::Afrikaans);
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    batchDrawStep(Language::Afrikaans);
    ASSERT_FALSE(HasFatalFailure());
    roundsStep();
    ASSERT_FALSE(HasFatalFailure());
    longJumpStep();
    ASSERT_FALSE(HasFatalFailure());
    teamListStep();
    ASSERT_FALSE(HasFatalFailure());
    reportStep();
    ASSERT_FALSE(HasFatalFailure());
    dataTestStep();
    ASSERT_FALSE(HasFatalFailure());
    backupStep();
}

// The same meeting prepared in Afrikaans, then drawn and captured on the English forms.
TEST_F(MeetingDay, DrawAndCaptureInEnglish)
{
    openLauncher(Language::Afrikaans);
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    // The language is changed after the preparation, so the English forms work on a file made in
    // Afrikaans. roundsStep asks the launcher for the language to know which refusal to expect.
    QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdAE"_qs), Qt::LeftButton);
    ASSERT_EQ(launcher->language(), Language::English);
    batchDrawStep(Language::English);
    ASSERT_FALSE(HasFatalFailure());
    roundsStep();
}

// The entries program stays open while the programme is made: its draw tab shows the programme as
// saved when the official turns to it.
TEST_F(MeetingDay, AnOpenEntriesProgramDrawsTheProgrammeSavedMeanwhile)
{
    openLauncher(Language::Afrikaans);
    settingsStep();
    ASSERT_FALSE(HasFatalFailure());
    teamsAndAthletesStep();
    ASSERT_FALSE(HasFatalFailure());
    auto *entries = start<entries::EntriesForm>(3);
    ASSERT_TRUE(entries);
    // The window is moved out of module, which programmeStep needs for the program it starts
    // itself. stillOpen now owns the form and keeps the pointer in entries valid until the test
    // ends.
    std::unique_ptr<QWidget> stillOpen = std::move(module);
    programmeStep();
    ASSERT_FALSE(HasFatalFailure());
    // The window is made active again before its draw tab is opened, as it is when an official
    // comes back to it.
    entries->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entries));
    child<QTabWidget>(entries, u"tabVoor"_qs)->setCurrentWidget(entries->drawTab());
    settle();
    ui::Grid *items = entries->drawTab()->itemGrid();
    ASSERT_EQ(items->rows() - 1, 5);
    for (int number : {m_final, m_jumpItem, m_heats, m_semi, m_relayItem})
        EXPECT_GT(rowWith(items, 1, QString::number(number)), 0) << "item " << number;
}

// A new athlete's events open on their first line: Down x n + Space ticks the n-th line, also for
// the first athlete typed after another team was chosen.
TEST_F(MeetingDay, ANewAthletesEventsOpenOnTheirFirstLine)
{
    // The check lies in teamsAndAthletesStep: it counts its Down presses from the first line for
    // each athlete, so a list opened on another line would tick other events and the comparison
    // with AtlD37 would fail.
    openLauncher(Language::Afrikaans);
    settingsStep();
    ASSERT_FALSE(HasFatalFailure());
    teamsAndAthletesStep();
}

} // namespace dovrin::meetingday
