// The maintenance column and the backup frame of the race form's control tab.
#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/racecells.h"

#include "common/core/paths.h"
#include "crosscountry/domain/racemaintenance.h"
#include "common/db/backuptarget.h"
#include "common/db/error.h"
#include "common/ui/backuprefusal.h"
#include "common/ui/messages.h"
#include "common/ui/unsavedwork.h"

#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrin::crosscountry {

QWidget *RaceForm::buildMaintenance(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *stack = new QVBoxLayout(holder);
    m_maintenanceFrame = new QWidget(holder);
    auto *column = new QVBoxLayout(m_maintenanceFrame);
    const struct {
        Maintenance what;
        int number; ///< of the button's object name
        const char16_t *af, *en;
    } buttons[] = {
        {Maintenance::Results, 1, u"Verwyder &uitslae", u"Remove &results"},
        {Maintenance::Athletes, 2, u"Verwyder at&lete", u"Remove Athlet&es"},
        {Maintenance::Teams, 3, u"Verwyder spa&nne", u"Remove tea&ms"},
        {Maintenance::Duplicates, 8, u"Skraap &duplikate", u"Delete dupl&icates"},
        {Maintenance::Backup, 0, u"Maak 'n &rugsteun", u"Make &backup"},
        {Maintenance::Restore, 4, u"&Terugplaas", u"Restore &data"},
    };
    for (const auto &b : buttons) {
        auto *button = this->button(m_maintenanceFrame, b.af, b.en);
        button->setObjectName(u"cmdDataOpsie%1"_qs.arg(b.number));
        button->setMinimumSize(133, 33);
        const Maintenance what = b.what;
        connect(button, &QPushButton::clicked, this, [this, what] { clearRaceData(what); });
        column->addWidget(button);
    }
    column->addStretch();
    m_backupFrame = new BackupFrame(language(), m_state->programFolder, holder);
    m_backupFrame->setMaximumWidth(420); // the group table keeps most of the tab
    connect(m_backupFrame, &BackupFrame::continued, this, &RaceForm::backupRaceDatabase);
    connect(m_backupFrame, &BackupFrame::cancelled, m_maintenanceFrame, &QWidget::show);
    stack->addWidget(m_maintenanceFrame);
    stack->addWidget(m_backupFrame);
    return holder;
}

void RaceForm::clearRaceData(Maintenance what)
{
    if (what == Maintenance::Backup || what == Maintenance::Restore) {
        // Opened before the buttons go, so that it keeps the one pressed to give the focus back to.
        m_backupFrame->openFor(
            what == Maintenance::Backup ? BackupFrame::Backup : BackupFrame::Restore,
            suggestedBackupName(racecells::cell(m_headerGrid, racecells::HeaderBaan, racecells::HeaderValue)));
        m_maintenanceFrame->hide();
        return;
    }
    if (what == Maintenance::Duplicates) {
        // Without a question, but never without a word.
        int removed = 0;
        if (!guard([&] { removed = deleteDuplicates(*m_state->file); }))
            return;
        emptyClearedGrids(what);
        tellSaved(removed, {u"1 dubbele atleet is uit %2 geskraap.", u"1 duplicate athlete was deleted from %2."},
                  {u"%1 dubbele atlete is uit %2 geskraap.", u"%1 duplicate athletes were deleted from %2."},
                  {u"Geen atleet is twee keer met dieselfde nommer vir een span ingeskryf nie: niks is uit %2 "
                   u"geskraap nie.",
                   u"No athlete is entered twice with the same number for one team: nothing was deleted from %2."});
        return;
    }
    // What each clearing asks first and what it writes.
    static const struct Clearing {
        Maintenance what;
        const char16_t *af, *en;
        void (*write)(RaceFile &);
    } clearings[] = {
        {Maintenance::Results, u"Moet alle bestaande uitslae verwyder word?", u"Must all current results be removed?",
         removeResults},
        {Maintenance::Athletes, u"Moet alle atlete verwyder word? (Spanne word behou.)",
         u"Must all athletes be deleted? (Team names will remain.)", removeAthletes},
        {Maintenance::Teams, u"Moet alle spanne en atlete verwyder word?", u"Must all teams and athletes be removed?",
         removeTeams},
    };
    const auto *clearing = std::ranges::find(clearings, what, &Clearing::what);
    if (clearing == std::end(clearings))
        return;
    if (!ui::askYesNo(this, language(), t(clearing->af, clearing->en), windowTitle(), false))
        return;
    if (!guard([&] { clearing->write(*m_state->file); }))
        return;
    if (what == Maintenance::Results)
        m_state->clocks.stopAll();
    emptyClearedGrids(what);
}

void RaceForm::emptyClearedGrids(Maintenance cleared)
{
    switch (cleared) {
    case Maintenance::Results:
        m_placeGrid->setRowCount(0);
        m_state->savedUpTo = 0;
        m_placesChangedFrom = kNoChange;
        showCounters();
        fillGroups(m_state->file->groups());
        m_masterClockBox->setText(u"00:00:00"_qs);
        m_link->emptyPlaces();
        // The athletes' finish cells were cleared in the file; the grid must not store them back.
        m_link->relistAthletes(false);
        break;
    case Maintenance::Athletes:
        m_athleteGrid->setRowCount(0);
        m_athletesWork->clear();
        m_link->emptyAthletes();
        break;
    case Maintenance::Teams:
        // Cleared first: the team row going would otherwise ask about athletes already removed.
        m_athletesWork->clear();
        m_teamsWork->clear();
        m_athleteGrid->setRowCount(0);
        m_teamGrid->setRowCount(0);
        m_link->emptyAthletes();
        break;
    case Maintenance::Duplicates:
        // The athletes of the current team, listed again without the deleted rows.
        // (the load lists the first team's athletes without making its row current)
        fillAthletesOfTeam(m_teamGrid->currentRow() >= 0 ? m_teamGrid->currentRow()
                                                         : (m_teamGrid->rowCount() ? 0 : -1));
        break;
    case Maintenance::Backup:
    case Maintenance::Restore: break; // they clear nothing
    }
}

void RaceForm::backupRaceDatabase()
{
    const QString name = m_backupFrame->nameBox()->text().trimmed();
    const QString folder = m_backupFrame->folder();
    const QString live = m_state->file->database().path();
    const auto done = qScopeGuard([this] { m_maintenanceFrame->show(); });

    if (m_backupFrame->mode() == BackupFrame::Restore) {
        if (!isSafeFileName(name)) {
            ui::warn(this, language(),
                     t(u"Kies die rugsteun wat teruggeplaas moet word.", u"Choose the backup to restore."));
            return;
        }
        // Every tab is read again from the restored file: what was typed is asked about first.
        if (!resolveUnsavedWork())
            return;
        m_state->file.reset();
        bool restored = false;
        try {
            restoreRace(findInFolder(folder, name), live);
            restored = true;
        } catch (const db::Error &e) {
            ui::showError(this, language(), e,
                          t(u"Die data is nie teruggeplaas nie; die wedloop se data is soos dit was.",
                            u"The data was not restored; the race data is as it was."));
        }
        // The race file was closed for the copy, so every tab is read again either way.
        if (!guard([this] { load(); }))
            return;
        if (restored)
            ui::inform(this, language(), t(u"Terugplasing was suksesvol.", u"Data was restored."));
        return;
    }

    const db::BackupTarget target = db::checkBackupTarget(m_state->programFolder, folder, name, live);
    if (ui::refuseBackupTarget(this, language(), target, folder))
        return;
    if (target.exists
        && !ui::askYesNo(
            this, language(),
            t(u"Die rugsteun bestaan reeds, moet dit vervang word?", u"The backup exists, must it be replaced?"), {},
            false))
        return;
    if (guard([&] { backupRace(*m_state->file, target.path); }))
        ui::inform(
            this, language(),
            t(u"Rugsteun was suksesvol: %1", u"Backup completed: %1").arg(QDir::toNativeSeparators(target.path)));
}

} // namespace dovrin::crosscountry
