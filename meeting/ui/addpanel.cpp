// The panel of the capture page that adds new athletes of a team and enters them for the item.
#include "meeting/ui/meetingform.h"

#include "meeting/ui/controls.h"
#include "meeting/ui/roundpages.h"

#include "common/db/schema/names.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace dovrin::meeting {

// Builds the panel hidden and connects its controls to m_session, which holds the teams, the
// athlete rows and the current choices. Handlers change the session first and then call
// showAddPanel() where the grids must follow. The buttons are, in order, new athlete, save, enter
// for the item and cancel; other methods rely on these indexes.
void MeetingForm::buildAddPanel(QWidget *page)
{
    m_addPanel = ui::named<QGroupBox>(u"fraAdA"_qs, page);
    auto *l = new QGridLayout(m_addPanel);
    m_teamCaption = ui::named<QLabel>(u"lblNSpan"_qs, m_addPanel);
    m_athleteCaption = ui::named<QLabel>(u"lblNAtleet"_qs, m_addPanel);
    m_teams = rowGrid(m_addPanel, u"flxNSpan"_qs, 2);
    m_newAthletes = rowGrid(m_addPanel, u"flxNAtleet"_qs, teamAthleteColumn::Count);
    // These columns are filled by showAddPanel() but not shown, so only the first name and surname
    // are visible and editable.
    for (int c = teamAthleteColumn::GenderLetter; c < teamAthleteColumn::Count; ++c)
        m_newAthletes->setColHidden(c, true);
    m_newAthletes->setColumnEditable(teamAthleteColumn::FirstName, true);
    m_newAthletes->setColumnEditable(teamAthleteColumn::Surname, true);
    m_teams->setMaximumHeight(150);
    m_newAthletes->setMaximumHeight(150);
    l->addWidget(m_teamCaption, 0, 0);
    l->addWidget(m_athleteCaption, 0, 1, 1, 2);
    l->addWidget(m_teams, 1, 0, 2, 1);
    l->addWidget(m_newAthletes, 1, 1, 1, 2);
    auto *buttons = new QGridLayout;
    const char *names[] = {"cmdAddS0", "cmdAddS1", "cmdAddS2", "cmdAddS3"};
    for (int i = 0; i < 4; ++i) {
        m_addButtons[i] = ui::named<QPushButton>(QString::fromLatin1(names[i]), m_addPanel);
        buttons->addWidget(m_addButtons[i], i / 2, i % 2);
    }
    l->addLayout(buttons, 2, 1, 1, 2);
    m_addPanel->hide();
    // There is nothing to save until the new-athlete button has added a row.
    m_addButtons[1]->setEnabled(false);

    // Grid rows count from 0 and the session's teams from 1, so row 0 picks team 1. A negative row
    // means that no cell is current. The refill inside showAddPanel() touches this same grid, and
    // without its guards it would call this handler again.
    connect(m_teams, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (m_filling || row < 0)
            return;
        m_session.pickTeam(row + 1);
        showAddPanel();
    });
    // currentTeamAthlete, unlike currentTeam, counts from 0 and indexes teamAthleteRows directly.
    // It decides which athlete a later save or entry acts on, so a grid row with no matching
    // session row must not reach it.
    connect(m_newAthletes, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (m_filling || row < 0)
            return;
        if (row >= int(m_session.teamAthleteRows.size()))
            return;
        m_session.currentTeamAthlete = row;
        const TeamAthleteRow &a = m_session.teamAthleteRows[size_t(row)];
        m_athleteCaption->setText(a.firstName + u", "_qs + a.surname);
    });
    // Qt sends itemChanged for cells set by code as well as for typing, hence the m_filling test.
    // Typed names go only into the session row; they are written when storeNewAthletes() runs.
    connect(m_newAthletes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling || item->row() >= int(m_session.teamAthleteRows.size()))
            return;
        TeamAthleteRow &a = m_session.teamAthleteRows[size_t(item->row())];
        if (item->column() == teamAthleteColumn::FirstName)
            a.firstName = item->text();
        else if (item->column() == teamAthleteColumn::Surname)
            a.surname = item->text();
    });
    connect(m_addButtons[0], &QPushButton::clicked, this, [this] {
        if (!m_session.newAthlete()) {
            ui::warn(this, language(),
                     t(u"Die span het reeds 999 atlete: daar is geen nommer meer nie.",
                       u"The team already has 999 athletes: no number is left."));
            return;
        }
        // The grid has to be refilled before the cursor moves, because the new row does not exist
        // in it until then. Data rows count from 1, so the zero-based athlete index gets 1 added.
        showAddPanel();
        m_newAthletes->setCurrentDataRow(m_session.currentTeamAthlete + 1, teamAthleteColumn::FirstName);
        m_newAthletes->setFocus();
        // A new athlete must be stored before being entered for an item, so entering is closed and
        // saving is opened. storeNewAthletes() sets both buttons again.
        m_addButtons[2]->setEnabled(false);
        m_addButtons[1]->setEnabled(true);
    });
    connect(m_addButtons[1], &QPushButton::clicked, this, &MeetingForm::storeNewAthletes);
    connect(m_addButtons[2], &QPushButton::clicked, this, &MeetingForm::addToEvent);
    // Cancelling only hides the panel. Names typed but not stored remain in the session rows.
    connect(m_addButtons[3], &QPushButton::clicked, m_addPanel, &QWidget::hide);
}

// Copies the session into both grids and the two captions. It does not make the panel visible, so
// it can also run as a plain refresh after a pick or a save.
void MeetingForm::showAddPanel()
{
    // Stays set until both grids and captions are done, so that the handlers from buildAddPanel()
    // ignore the refill and do not write half-filled cells back to the session.
    m_filling = true;
    {
        const QSignalBlocker block(m_teams);
        const ui::Grid::Batch batch(m_teams);
        ui::fillRows(m_teams, m_session.teams, [](const auto &team) -> QStringList {
            return {team.Naam, team.Afkort};
        });
        // currentTeam counts from 1, and a value outside the list, such as 0 for no team, sets no
        // cursor.
        if (m_session.currentTeam >= 1 && m_session.currentTeam <= int(m_session.teams.size()))
            m_teams->setCurrentDataRow(m_session.currentTeam, 0);
    }
    {
        const QSignalBlocker block(m_newAthletes);
        const ItemListRow *item = m_session.currentItem();
        // The letter comes from the current item and not from the athlete, so every row shows the
        // same one, or none when no item is chosen. The athlete's own gender goes into the last
        // column.
        const QString letter = item ? genderLetter(item->Ges, item->Oud, language()) : QString();
        ui::fillRows(m_newAthletes, m_session.teamAthleteRows, [&](const TeamAthleteRow &a) -> QStringList {
            // The order of the values must match the teamAthleteColumn constants. An athlete
            // without a running value gets an empty cell, not 0.
            return {a.firstName,  a.surname,
                    letter,       QString::number(a.age),
                    a.vestNumber, a.running ? QString::number(*a.running) : QString(),
                    a.gender};
        });
        m_newAthletes->resizeColumnsToContents();
    }
    if (m_session.currentTeam >= 1 && m_session.currentTeam <= int(m_session.teams.size()))
        m_teamCaption->setText(m_session.teams[m_session.currentTeam - 1].Naam);
    // The caption names the athlete a save or an entry acts on.
    const int current = m_session.currentTeamAthlete;
    // An index outside the list falls back to the first athlete, and an empty list leaves the
    // caption as it was.
    if (current >= 0 && current < int(m_session.teamAthleteRows.size()))
        m_athleteCaption->setText(m_session.teamAthleteRows[size_t(current)].firstName + u", "_qs
                                  + m_session.teamAthleteRows[size_t(current)].surname);
    else if (!m_session.teamAthleteRows.empty())
        m_athleteCaption->setText(m_session.teamAthleteRows.front().firstName + u", "_qs
                                  + m_session.teamAthleteRows.front().surname);
    m_filling = false;
}

// Saves through the session, then reports successes in the status line and failures in a message
// box, since one save can have both. Success is worked out by elimination: a row that was due to
// be written and is not in the returned list counts as stored.
void MeetingForm::storeNewAthletes()
{
    // What the save writes: the current row and every new one.
    std::vector<int> toStore;
    // Collected before the save, because isNew tells afterwards whether a row is still unstored.
    // The indexes are used again after the save, so storeAthletes() must leave the rows in the
    // same order.
    for (int r = 0; r < int(m_session.teamAthleteRows.size()); ++r)
        if (r == m_session.currentTeamAthlete || m_session.teamAthleteRows[size_t(r)].isNew)
            toStore.push_back(r);
    // The lambda runs at once and limits the busy cursor to the save itself, so it is gone before
    // the message box opens.
    const auto notStored = [this] {
        ui::BusyCursor busy;
        return m_session.storeAthletes();
    }();
    showAddPanel();
    QStringList storedAf, storedEn;
    // If rows 2 and 5 were due and the list returns only 5, row 2 alone is named as stored.
    for (int r : toStore)
        if (std::none_of(notStored.begin(), notStored.end(), [r](const auto &n) { return n.first == r; })) {
            const TeamAthleteRow &a = m_session.teamAthleteRows[size_t(r)];
            const QString name = (a.firstName + u' ' + a.surname).trimmed();
            // Names are collected in both languages because showStatus() takes both texts; only
            // the placeholder for an empty name differs.
            storedAf << (name.isEmpty() ? u"(geen naam)"_qs : name);
            storedEn << (name.isEmpty() ? u"(no name)"_qs : name);
        }
    if (!storedAf.isEmpty()) {
        const QString file = QDir::toNativeSeparators(m_session.data.activeDataPath());
        const auto count = storedAf.size();
        // In the plural the count fills %1 first, then the file and the names fill %2 and %3 in a
        // single pass, so a percent sign inside a path or name is not taken for a place marker.
        showStatus(
            {count == 1
                 ? u"1 atleet by die atlete van %1 gestoor: %2"_qs.arg(file, storedAf.join(u", "_qs))
                 : u"%1 atlete by die atlete van %2 gestoor: %3"_qs.arg(count).arg(file, storedAf.join(u", "_qs)),
             count == 1
                 ? u"1 athlete stored with the athletes of %1: %2"_qs.arg(file, storedEn.join(u", "_qs))
                 : u"%1 athletes stored with the athletes of %2: %3"_qs.arg(count).arg(file, storedEn.join(u", "_qs))});
    }
    if (!notStored.empty()) {
        QStringList lines, details;
        // Each failed row gets its own reason: Refused means the team has no number left, and any
        // other status is reported as a failed write. Database details are added only where an
        // error came along.
        for (const auto &[row, r] : notStored) {
            const TeamAthleteRow &a = m_session.teamAthleteRows[size_t(row)];
            const QString name = (a.firstName + u' ' + a.surname).trimmed();
            lines << u"%1: %2"_qs.arg(name.isEmpty() ? t(u"(geen naam)", u"(no name)") : name,
                                      r.status == WriteResult::Status::Refused
                                          ? t(u"die span het reeds 999 atlete", u"the team already has 999 athletes")
                                          : t(u"die lêer het die skryf geweier", u"the file refused the write"));
            if (r.error)
                details << r.error->detail();
        }
        QMessageBox box(QMessageBox::Warning, ui::suiteTitle(),
                        t(u"Hierdie atlete is nie by die atlete van %1 gestoor nie:\n%2",
                          u"These athletes were not stored with the athletes of %1:\n%2")
                            .arg(m_session.data.activeDataPath(), lines.join(u'\n')),
                        QMessageBox::Ok, this);
        // The table name goes in front, so the details are never empty even when no row carried an
        // error.
        details.prepend(t(u"Tabel: %1", u"Table: %1").arg(db::table::AtlD30));
        box.setDetailedText(details.join(u'\n'));
        box.exec();
    }
    // "Stoor" stays for what is still unstored; "Voeg by" enters only a stored athlete.
    const int current = m_session.currentTeamAthlete;
    // After a partial failure saving stays enabled, so the remaining rows can be tried again
    // without adding another athlete.
    m_addButtons[1]->setEnabled(m_session.hasUnstoredAthletes());
    m_addButtons[2]->setEnabled(current >= 0 && current < int(m_session.teamAthleteRows.size())
                                && !m_session.teamAthleteRows[size_t(current)].isNew);
}

// Enters the current athlete for the current item. Added and AlreadyEntered go on to refresh the
// grids; the other results return early and leave the page as it is.
void MeetingForm::addToEvent()
{
    std::optional<db::Error> error;
    // The name and item number are read before addToItem() runs, so the message names the choice
    // the user made even if the call changes the session. A missing athlete or item gives empty
    // text here, and the result code deals with it below.
    const int row = m_session.currentTeamAthlete;
    const QString name = row >= 0 && row < int(m_session.teamAthleteRows.size())
        ? (m_session.teamAthleteRows[size_t(row)].firstName + u' ' + m_session.teamAthleteRows[size_t(row)].surname)
              .trimmed()
        : QString();
    const QString number = m_session.currentItem() ? m_session.currentItem()->number : QString();
    switch (m_session.addToItem(&error)) {
    case AddResult::Added:
        showStatus({u"1 atleet by item %1 ingeskryf: %2"_qs.arg(number, name),
                    u"1 athlete entered for event %1: %2"_qs.arg(number, name)});
        break;
    case AddResult::AlreadyEntered:
        ui::inform(
            this, language(),
            t(u"Die atleet is reeds vir hierdie item ingeskryf.", u"The athlete is already entered for this event."));
        break;
    case AddResult::RelayItem:
        ui::warn(this, language(),
                 t(u"Atlete kan nie by 'n aflos gevoeg word nie.", u"Athletes cannot be added to a relay."));
        return;
    case AddResult::NoAthlete:
        ui::warn(this, language(), t(u"Kies 'n gestoorde atleet eerste.", u"Choose a saved athlete first."));
        return;
    // Ends without any message, unlike the other refusals.
    case AddResult::NoItem: return;
    case AddResult::Failed:
        // The error is optional, so a failure that set none passes without a message.
        if (error)
            ui::showError(this, language(), *error);
        return;
    }
    showGrids();
}

void MeetingForm::retranslateAddPanel()
{
    m_addPanel->setTitle(QString());
    m_teams->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abbreviation")});
    // Only the two visible columns get headings.
    m_newAthletes->setHeadings({t(u"Naam", u"Name"), t(u"Van", u"Surname")});
    m_teams->setAccessibleName(t(u"Spanne", u"Teams"));
    m_newAthletes->setAccessibleName(t(u"Nuwe atlete", u"New athletes"));
    // The capture page's own Stoor and Nuwe Atleet stand beside the panel's.
    m_addButtons[0]->setAccessibleName(t(u"Nuwe atleet vir die span", u"New athlete for the team"));
    m_addButtons[1]->setAccessibleName(t(u"Stoor nuwe atlete", u"Save new athletes"));
    // The ampersand marks the Alt shortcut letter. Within each language the four letters must
    // differ: N, R, E, A in Afrikaans and N, V, O, E in English.
    ui::setCaptions(language(),
                    {
                        {m_addButtons[0], u"&Nuwe Atleet", u"&New Athlete"},
                        {m_addButtons[1], u"Stoo&r", u"Sa&ve"},
                        {m_addButtons[2], u"Vo&eg by", u"Add t&o Event"},
                        {m_addButtons[3], u"K&anselleer", u"Canc&el"},
                    });
}

} // namespace dovrin::meeting
