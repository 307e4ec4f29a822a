// The Atlete (Athletes) tab's moves: an athlete to another team, two records of one person made
// one, linked and unlinked, entered in a combined event.
#include "entries/ui/entriesform.h"

#include "entries/domain/combinedevent.h"
#include "entries/domain/combining.h"
#include "entries/domain/eventtext.h"
#include "common/core/levels.h"
#include "entries/domain/moving.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace dovrin::entries {

namespace {

/// The event and round of a refused combine: "100m S-12", with the round when it is not a final.
QString clashedEvent(const MeetData &data, const CombineClash &clash, Language l)
{
    // The event number is the fallback, kept when no definition has this number or its definition
    // has no type.
    QString text = QString::number(clash.event);
    for (const EventDefinition &d : data.definitions())
        if (d.Nommer == clash.event) {
            if (const EventType *type = data.typeOf(d))
                text = eventDescription(d, *type, l).simplified();
            break;
        }
    if (const QString round = levelName(clash.level, l); clash.level != Level::Final && !round.isEmpty())
        text += u" ("_qs + round + u')';
    return text;
}

} // namespace

// One button serves both halves of a move, and m_teamMovePending tells them apart. The first click
// asks and remembers the athlete; the second takes whatever team is current by then as the target
// and moves the athlete there.
void EntriesForm::moveAthleteToOtherTeam()
{
    if (!m_teamMovePending) {
        const int r = m_athletes->currentDataRow();
        if (r < 1)
            return;
        m_teamMovePending = true;
        m_teamMove->setText(teamMoveCaption());
        const AthleteGridRow row = athleteRow(r);
        if (!ui::askYesNo(this, language(),
                          t(u"Moet ", u"Must ") + row.cell(ColName).trimmed() + u' ' + row.cell(ColSurname).trimmed()
                              + t(u" geskuif word?", u" be moved?"))) {
            // A refusal has to undo the flag, or the next click would be taken for the second half
            // of a move.
            m_teamMovePending = false;
            m_teamMove->setText(teamMoveCaption());
            return;
        }
        m_moveFrame->adjustSize();
        m_moveFrame->move(m_athletes->mapTo(m_moveFrame->parentWidget(), QPoint(20, 60)));
        m_moveFrame->show();
        m_moveFrame->raise();
        // The cells are copied instead of the row index, because the grid lists one team at a time
        // and the index means nothing once another team is shown.
        m_movedAthleteRow = row.cells;
        m_moveFromTeam = m_currentTeam;
        m_moveFromAthleteNo = row.number();
        return;
    }

    // The pending state ends before anything is checked, so a second click with the old team still
    // current, or with no team, simply cancels the move.
    m_teamMovePending = false;
    m_moveFrame->hide();
    m_teamMove->setText(teamMoveCaption());
    if (m_currentTeam == m_moveFromTeam || m_currentTeam <= 0)
        return;
    const AthleteGridRow moving{m_movedAthleteRow};
    MoveResult result = MoveResult::SameTeam;
    MovedAthlete moved;
    if (!guarded([&] {
            result = moveAthlete(m_data.meeting(), m_moveFromAthleteNo, moving.rowId(), m_currentTeam,
                                 m_nextRunningNumber, &moved);
        }))
        return;
    if (result == MoveResult::TeamFull) {
        tellTeamFull();
        return;
    }
    if (result != MoveResult::Moved)
        return;
    // The target team is listed again from the file, so that its row reaches the moved record.
    fillTeamAthletesGrid();
    // The lookup uses the number the athlete got in the new team; the old number belongs to the
    // team left behind.
    int r = athleteRowOfNumber(moved.number);
    if (r < 0) {
        // Never stored: the row itself moves, to be saved in its new team.
        QStringList cells = m_movedAthleteRow;
        // The record cell is left as it was, so the row still counts as unsaved. m_filling keeps
        // the grid's change handler out while the row is added.
        cells[ColTeam] = QString::number(m_currentTeam);
        cells[ColRunning] = QString::number(moved.running);
        m_filling = true;
        r = m_athletes->addRow(cells);
        m_filling = false;
        // The next free number only goes up: with 12 next and 12 taken by this athlete it becomes
        // 13, with 20 next it stays 20.
        m_nextRunningNumber = std::max(m_nextRunningNumber, moved.running + 1);
    }
    // The refill already made row 1 current with signals blocked, so landing on row 1 again may
    // signal nothing. The direct call below brings the current athlete and the entries into line
    // in that case too.
    m_athletes->setCurrentDataRow(r, 0);
    selectAthleteRow();
}

QString EntriesForm::teamMoveCaption() const
{
    return m_teamMovePending ? t(u"->S&pan", u"->&Team") : t(u"S&pan->", u"&Team->");
}

void EntriesForm::startAthleteCombine()
{
    // This first pick may be no row at all; onCombineAthletes checks it together with the second.
    m_combineFirstRow = m_athletes->currentDataRow();
    m_combineFrame->adjustSize();
    m_combineFrame->move(m_athletes->mapTo(m_combineFrame->parentWidget(), QPoint(40, 80)));
    m_combineFrame->show();
    m_combineFrame->raise();
}

void EntriesForm::hideCombineFrame()
{
    // Hidden with the focus on its button, Qt would hand the focus to the next control of the form.
    if (m_combineFrame->isAncestorOf(QApplication::focusWidget()) || m_combineFrame->isAncestorOf(focusWidget()))
        m_athletes->setFocus(Qt::OtherFocusReason);
    m_combineFrame->hide();
}

// Equal letter and age merge the two records into one. Equal letter with different ages can link
// them as one person in two age groups. Different letters end after the notice.
void EntriesForm::onCombineAthletes()
{
    hideCombineFrame();
    const int secondRow = m_athletes->currentDataRow();
    const int firstRow = m_combineFirstRow;
    // rows() counts the heading row, so the last athlete is at rows() - 1. The remembered row is
    // checked against it because the grid may have become shorter since the first pick.
    if (secondRow == firstRow || secondRow < 1 || firstRow < 1 || firstRow >= m_athletes->rows())
        return;
    const AthleteGridRow first = athleteRow(firstRow), second = athleteRow(secondRow);
    const AthleteRef firstRef{first.number(), first.rowId()}, secondRef{second.number(), second.rowId()};
    const bool sameLetter = first.cell(ColGender) == second.cell(ColGender);

    if (sameLetter && first.cell(ColAge) == second.cell(ColAge)) {
        CombineResult result = CombineResult::SameAthlete;
        CombineClash clash;
        if (!guarded([&] { result = combineAthletes(m_data.meeting(), firstRef, secondRef, &clash); }))
            return;
        if (result == CombineResult::FirstNotStored) {
            ui::inform(this, language(),
                       t(u"Stoor eers die nuwe data en kombineer dan weer.",
                         u"First save the new data and then combine again."));
            return;
        }
        if (result == CombineResult::BothHaveResults) {
            const auto nameOf = [](const AthleteGridRow &a) {
                return a.cell(ColName).trimmed() + u' ' + a.surname().trimmed();
            };
            ui::inform(this, language(),
                       t(u"%1 en %2 het albei 'n uitslag in %3. Niks is gekombineer nie.",
                         u"%1 and %2 both have a result in %3. Nothing was combined.")
                           .arg(nameOf(first), nameOf(second), clashedEvent(m_data, clash, language())));
            return;
        }
        // After the refill row 1 is current, so the entry grid has to be filled again for that
        // athlete.
        fillTeamAthletesGrid();
        m_athleteEntriesKey.clear();
        fillAthleteEntries();
        return;
    }

    ui::inform(this, language(), t(u"Verkeerde geslag of ouderdom.", u"Wrong gender or age."));
    // The notice above covers both mismatches; a mere difference in age goes on to the offer to
    // link.
    if (!sameLetter)
        return;
    if (!ui::askYesNo(
            this, language(),
            t(u"Is dit dieselfde atleet in twee ouderdomme?", u"Is this the same athlete in two age groups?")))
        return;
    // A new row carries record id -1 until it is saved, and a link needs two stored records.
    if (first.rowId() <= 0 || second.rowId() <= 0) {
        ui::inform(this, language(),
                   t(u"Stoor eers die nuwe data en koppel dan weer.", u"First save the new data and then link again."));
        return;
    }
    // surname() leaves out the trailing star of a linked athlete, so an earlier link does not make
    // equal names look different.
    if (first.surname() != second.surname() || first.cell(ColName) != second.cell(ColName)) {
        if (!ui::askYesNo(this, language(),
                          t(u"Die name verskil en die eerste naam sal gebruik word.",
                            u"The names differ and the first name will be used."))) {
            ui::inform(this, language(), t(u"Geen koppeling is gedoen nie.", u"No linking was done."));
            return;
        }
    }
    LinkResult result = LinkResult::NotStored;
    if (!guarded([&] { result = linkAthletes(m_data.meeting(), firstRef, secondRef); }) || result != LinkResult::Linked)
        return;
    // The rows show what was written, so that saving either row keeps the link's names.
    QStringList a = first.cells, b = second.cells;
    // The star marks a linked athlete. With first "Botha" and second "Botes", both rows end up
    // showing "Botha*", and the second also takes the first one's name.
    a[ColSurname] = first.surname() + u'*';
    b[ColName] = first.cell(ColName);
    b[ColSurname] = first.surname() + u'*';
    setAthleteRow(firstRow, a);
    setAthleteRow(secondRow, b);
    // The stored copies must follow the rows just rewritten, or athleteDirty would report the new
    // names as unsaved edits.
    rememberLoadedAthletes();
    ui::inform(this, language(), t(u"Koppeling is gedoen.", u"Linking was done."));
}

void EntriesForm::unlinkAthletes()
{
    const int r = m_athletes->currentDataRow();
    if (r < 1)
        return;
    const AthleteGridRow row = athleteRow(r);
    UnlinkResult result = UnlinkResult::NotStored;
    if (!guarded([&] {
            result = unlinkAthlete(m_data.meeting(), {row.number(), row.rowId()});
        })
        || result != UnlinkResult::Unlinked)
        return;
    // Both rows lose their mark where they are listed.
    QSet<long long> linked;
    guarded([&] {
        for (const Athlete &a : loadTeamAthletes(m_data.meeting(), m_currentTeam))
            if (a.linked())
                linked.insert(a.rowId);
    });
    for (int i = 1; i < m_athletes->rows(); ++i) {
        const AthleteGridRow shown = athleteRow(i);
        // A row loses its star when the file no longer counts it as linked; other linked pairs in
        // the team keep theirs.
        if (shown.cell(ColSurname).endsWith(u'*') && !linked.contains(shown.rowId())) {
            QStringList cells = shown.cells;
            cells[ColSurname] = shown.surname();
            setAthleteRow(i, cells);
        }
    }
    rememberLoadedAthletes();
    m_unlink->setEnabled(false);
    ui::inform(this, language(), t(u"Ontkoppeling is gedoen.", u"Delinking was done."));
}

void EntriesForm::enterCombinedEvent()
{
    const int r = m_athletes->currentDataRow();
    if (r < 1)
        return;
    if (!ui::askYesNo(this, language(),
                      t(u"Nie-veelkamp-items sal vir hierdie atleet geskraap word.",
                        u"Non-multi events for this athlete will be removed."),
                      {}, false))
        return;
    AthleteGridRow row = athleteRow(r);
    // afterAthleteSaved finds the stored athlete through this cell, so it must hold the current
    // team before the row is passed on.
    row.cells[ColTeam] = QString::number(m_currentTeam);
    SavedAthlete saved;
    if (!guarded([&] { saved = entries::enterCombinedEvent(m_data.meeting(), m_data, row, language()); }))
        return;
    if (saved.status == SavedAthlete::Status::TeamFull) {
        tellTeamFull();
        return;
    }
    m_filling = true;
    m_athletes->setTextMatrix(r, ColTeam, row.cell(ColTeam));
    m_filling = false;
    // From here the path is that of an ordinary save: number and record id go into the row, and
    // the entries are read again.
    afterAthleteSaved(r, row, saved);
}

} // namespace dovrin::entries
