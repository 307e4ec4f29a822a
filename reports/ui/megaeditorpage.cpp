// The Mega group editor of the Mega page: the grid is typed into, the count box and the delete
// button reshape it, and the save writes Kvd04.mdb.
#include "reports/ui/reportsform.h"

#include "reports/ui/megagrids.h"
#include "common/docs/logo.h"
#include "reports/domain/megaeditor.h"
#include "reports/domain/megareport.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/busycursor.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>

namespace dovrin::reports {

// Rebuilds the group grid from m_mega, so the model and not the grid is the source of the text
// shown. Used after a load and after each change in the number of groups.
void ReportsForm::showMegaGroups()
{
    // Filling cells raises itemChanged, and the handler in wireMegaEditor would take the page's
    // own text as typed and parse it back into m_mega. The signals stay blocked until the last
    // cell is set.
    m_groupGrid->blockSignals(true);
    m_groupGrid->setUpdatesEnabled(false);
    m_groupGrid->setRowCount(int(m_mega.groups.size()));
    for (int g = 0; g < int(m_mega.groups.size()); ++g) {
        const QStringList cells = megaGroupCells(m_mega.groups[size_t(g)], g + 1);
        for (int c = 0; c < kMegaGroupColumns; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == GroupNumberColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable); // the group number is the page's
            // The grid owns the new item and deletes the one it replaces, so no item pointer may
            // be kept across a call.
            m_groupGrid->setItem(g, c, item);
        }
    }
    m_groupGrid->setUpdatesEnabled(true);
    m_groupGrid->blockSignals(false);
}

// Team r goes to row r + 1 and one row more than the teams is asked for: three teams need four
// rows and fill rows 1 to 3.
void ReportsForm::showMegaTeams()
{
    ui::Grid::Batch batch(m_teamGrid);
    m_teamGrid->setRows(int(m_mega.teams.size()) + 1);
    for (int r = 0; r < int(m_mega.teams.size()); ++r)
        m_teamGrid->setRowTexts(r + 1, megaTeamCells(m_mega.teams[size_t(r)]));
}

// Call after generateMegaScores has filled m_megaRows. The teams are redrawn too, because their
// points column comes from m_mega. No signals are blocked here, since nothing is connected to
// changes of the score grid.
void ReportsForm::showMegaScores()
{
    showMegaTeams();
    m_scoreGrid->setUpdatesEnabled(false);
    m_scoreGrid->setRowCount(int(m_megaRows.size()));
    for (int r = 0; r < int(m_megaRows.size()); ++r) {
        const QStringList cells = megaScoreCells(m_megaRows[size_t(r)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Index 3 is the performance in megaScoreCells, a text, so its alignment has to be set
            // by hand.
            if (c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_scoreGrid->setItem(r, c, item);
        }
    }
    m_scoreGrid->setUpdatesEnabled(true);
}

void ReportsForm::registerMegaReport()
{
    // The generator is kept in the shared program and may outlive this window. The QPointer turns
    // null when the window goes, and the report then prints nothing.
    QPointer<ReportsForm> self(this);
    m_program->generators.set(Generator::MegaResults, [self](ReportContext &ctx) {
        if (self)
            reports::printMegaResults(ctx, {&self->m_mega, &self->m_megaRows}, false);
    });
}

// Prints the Mega results straight to the preview: mode 1 marks slot 84, mode 2 marks slot 85.
// Both checks come first, so an unreadable file or a meeting without entries changes neither the
// catalogue nor m_state.
void ReportsForm::printMegaResults(int mode)
{
    ReportsProgram &p = *m_program;
    if (m_mega.unreadable) {
        ui::showError(this, language(), *m_mega.unreadable);
        return;
    }
    db::Recordset *entries = p.data.rsEntries();
    if (!entries || entries->recordCount() == 0) {
        sayNothingToPrint();
        return;
    }
    m_reportFamilyBoxes[9]->setChecked(true);
    p.catalogue.mark(mode == 2 ? 85 : 84);
    m_state.MegaReportMode = mode;
    // Read after the box is ticked, so that o.families[9] is already true.
    const ReportOptions o = readOptions();
    ui::PreviewForm &preview = p.framePreview();
    ReportContext ctx{p.data, o, m_state, preview.printControl(), language(), docs::suiteLogo(language()), {}};
    {
        // The block ends the busy cursor before the preview opens.
        ui::BusyCursor busy;
        reports::printMegaResults(ctx, {&m_mega, &m_megaRows}, true);
    }
    preview.showPreview();
}

// Needs the frames, their named buttons and the team and group grids to exist already. It makes
// m_scoreGrid itself, so showMegaScores cannot run before it.
void ReportsForm::wireMegaEditor()
{
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdMOpsom"_qs), &QPushButton::clicked, this,
            [this] { printMegaResults(1); });
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdVol"_qs), &QPushButton::clicked, this,
            [this] { printMegaResults(2); });
    QWidget *report = m_frames[u"fraMVerslag"_qs];
    // The eight columns must match the eight entries of megaScoreHeadings and megaScoreCells.
    m_scoreGrid = new ui::PlainGrid(0, 8, report);
    m_scoreGrid->setObjectName(u"flxGen"_qs);
    m_scoreGrid->setAccessibleName(t(u"Punte per span", u"Scores per team"));
    m_scoreGrid->setHorizontalHeaderLabels(megaScoreHeadings(language()));
    m_scoreGrid->verticalHeader()->hide();
    // Tab moves on to the next control; arrows move between the cells.
    m_scoreGrid->setTabKeyNavigation(false);
    m_scoreGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (report->layout())
        report->layout()->addWidget(m_scoreGrid);
    // Only a click on a team or Space on it toggles its mark: focus arriving in the grid (after "Verslag",
    // say) or rows moving by the generation make a row current without the user choosing that team.
    ui::tickOnClick(m_teamGrid, [this](int row, int) {
        // The clicked row counts from 1, so row 4 is teams[3]. Just the mark's cell is rewritten
        // afterwards; the rest of the grid stays.
        const int r = row - 1;
        toggleMegaTeam(m_mega, r);
        if (QTableWidgetItem *item = m_teamGrid->item(r, TeamMarkColumn); item && r < int(m_mega.teams.size()))
            item->setText(megaTeamCells(m_mega.teams[size_t(r)])[TeamMarkColumn]);
    });
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdGenereer"_qs), &QPushButton::clicked, this,
            [this] {
                if (m_mega.unreadable) {
                    ui::showError(this, language(), *m_mega.unreadable);
                    return;
                }
                ui::BusyCursor busy;
                if (!generateMegaScores(m_mega, m_program->data, language(), m_megaRows))
                    return;
                showMegaScores();
            });

    // What is typed lives in the page, so a reload keeps the marks of rows that remain.
    connect(m_groupGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        const int r = item->row(), c = item->column();
        if (r >= 0 && r < int(m_mega.groups.size()))
            takeTypedGroupCell(m_mega.groups[size_t(r)], c, item->text());
    });
    // editingFinished comes on Return or when focus leaves, not at each key, so typing 12 does not
    // first cut the groups down to 1.
    connect(m_groupCountBox, &QLineEdit::editingFinished, this, [this] {
        if (m_mega.unreadable)
            return;
        setMegaGroupCount(m_mega, m_groupCountBox->text());
        showMegaGroups();
        m_megaMessage->setText(t(u"Wysig die groepe en stoor indien nodig", u"Modify the group and save"));
        m_megaMessage->setToolTip({});
    });
    connect(m_frames[u"fraGroep"_qs]->findChild<QPushButton *>(u"cmdSkraap"_qs), &QPushButton::clicked, this, [this] {
        // currentRow is -1 without a current cell, and deleteMegaGroup takes the number shown, so
        // row 2 asks for group 3. If it refuses, the page stays as it is.
        const int row = m_groupGrid->currentRow();
        if (row < 0 || !deleteMegaGroup(m_mega, row + 1))
            return;
        m_groupCountBox->setText(QString::number(m_mega.groupCount));
        showMegaGroups();
        // Keeps the cursor near the deleted group: deleting row 4 of five leaves four rows, and
        // min(4, 3) picks row 3. A current column of -1 becomes 0.
        m_groupGrid->setCurrentCell(std::min(row, m_groupGrid->rowCount() - 1),
                                    std::max(0, m_groupGrid->currentColumn()));
    });
    connect(m_frames[u"fraGroep"_qs]->findChild<QPushButton *>(u"cmdStoor"_qs), &QPushButton::clicked, this, [this] {
        // Declared outside the block so that the result outlives the busy cursor. The groups come
        // from m_mega, which itemChanged keeps up to date, but the results per team are taken from
        // the box as text.
        MegaSave s;
        {
            ui::BusyCursor busy;
            s = saveMegaGroups(m_program->data.programFolder(), m_mega, m_resultsPerTeamBox->text(), language());
        }
        m_megaMessage->setText(s.message);
        m_megaMessage->setToolTip(s.detail);
    });
}

} // namespace dovrin::reports
