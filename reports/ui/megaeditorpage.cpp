// The Mega group editor of the Mega page: the grid is typed into, the count box and the delete
// button reshape it, and the save writes Kvd04.mdb.
#include "reportsform.h"

#include "docs/logo.h"
#include "reports/domain/megaeditor.h"
#include "reports/domain/megareport.h"
#include "ui/preview/frmpp.h"
#include "ui/busycursor.h"
#include "ui/grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>

namespace dovrin::reports {

void ReportsForm::showMegaGroups()
{
    m_flxGroep->blockSignals(true);
    m_flxGroep->setUpdatesEnabled(false);
    m_flxGroep->setRowCount(int(m_mega.groups.size()));
    for (int g = 0; g < int(m_mega.groups.size()); ++g)
        for (int c = 0; c < kMegaGridColumns; ++c) {
            auto *item = new QTableWidgetItem(m_mega.groups[size_t(g)][size_t(c)]);
            if (c == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable); // the group number is the page's
            m_flxGroep->setItem(g, c, item);
        }
    m_flxGroep->setUpdatesEnabled(true);
    m_flxGroep->blockSignals(false);
}

void ReportsForm::showMegaTeams()
{
    ui::Grid::Batch batch(m_flxSpan);
    m_flxSpan->setRows(int(m_mega.teams.size()) + 1);
    for (int r = 0; r < int(m_mega.teams.size()); ++r)
        for (int c = 0; c < 5; ++c)
            m_flxSpan->setTextMatrix(r + 1, c, m_mega.teams[size_t(r)].value(c));
}

void ReportsForm::showMegaScores()
{
    showMegaTeams();
    m_flxGen->setUpdatesEnabled(false);
    m_flxGen->setRowCount(int(m_megaRows.size()));
    for (int r = 0; r < int(m_megaRows.size()); ++r) {
        const MegaScoreRow &s = m_megaRows[size_t(r)];
        const QStringList cells{s.teamKey,
                                QString::number(s.group),
                                QString::number(s.points),
                                s.performance,
                                QString::number(s.eventType),
                                s.typeName,
                                QString::number(s.rank),
                                QString::number(s.rowid)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_flxGen->setItem(r, c, item);
        }
    }
    m_flxGen->setUpdatesEnabled(true);
}

void ReportsForm::registerMegaReport()
{
    QPointer<ReportsForm> self(this);
    m_program->generators.set(Generator::MegaResults, [self](ReportContext &ctx) {
        if (self)
            PrintMegaResults(ctx, {&self->m_mega, &self->m_megaRows}, false);
    });
}

void ReportsForm::printMegaResults(int mode)
{
    ReportsProgram &p = *m_program;
    db::Recordset *entries = p.data.rsEntries();
    if (!entries || entries->recordCount() == 0) {
        sayNothingToPrint();
        return;
    }
    m_chkVerslag[9]->setChecked(true);
    p.catalogue.mark(mode == 2 ? 85 : 84);
    m_state.MegaReportMode = mode;
    const ReportOptions o = readOptions();
    ui::FrmPP &preview = p.framePreview();
    ReportContext ctx{p.data, o, m_state, preview.printControl(), language(), docs::suiteLogo(language()), {}};
    {
        ui::BusyCursor busy;
        PrintMegaResults(ctx, {&m_mega, &m_megaRows}, true);
    }
    preview.showPreview();
}

void ReportsForm::wireMegaEditor()
{
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdMOpsom"_qs), &QPushButton::clicked, this, [this] { printMegaResults(1); });
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdVol"_qs), &QPushButton::clicked, this, [this] { printMegaResults(2); });
    QWidget *report = m_frames[u"fraMVerslag"_qs];
    m_flxGen = new QTableWidget(0, 8, report);
    m_flxGen->setObjectName(u"flxGen"_qs);
    m_flxGen->setAccessibleName(t(u"Punte per span", u"Scores per team"));
    m_flxGen->setHorizontalHeaderLabels(language() == Language::Afrikaans
                                            ? QStringList{u"Span"_qs, u"Groep"_qs, u"Tabel"_qs, u"Prestasie"_qs, u"Besk"_qs,
                                                          u"Item"_qs, QString(), u"Averw"_qs}
                                            : QStringList{u"Team"_qs, u"Group"_qs, u"Table"_qs, u"Result"_qs, u"Desc"_qs,
                                                          u"Event"_qs, QString(), u"Averw"_qs});
    m_flxGen->verticalHeader()->hide();
    m_flxGen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (report->layout())
        report->layout()->addWidget(m_flxGen);
    // Only a click on a team or Space on it toggles its mark: focus arriving in the grid (after "Verslag",
    // say) or rows moving by the generation make a row current without the user choosing that team.
    ui::tickOnClick(m_flxSpan, [this](int row, int) {
        const int r = row - 1;
        toggleMegaTeam(m_mega, r);
        if (QTableWidgetItem *item = m_flxSpan->item(r, 1); item && r < int(m_mega.teams.size()))
            item->setText(m_mega.teams[size_t(r)][1]);
    });
    connect(m_frames[u"fraMVerslag"_qs]->findChild<QPushButton *>(u"cmdGenereer"_qs), &QPushButton::clicked, this, [this] {
        ui::BusyCursor busy;
        if (!GenerateMegaScores(m_mega, m_program->data, language(), m_megaRows))
            return;
        showMegaScores();
    });

    // What is typed lives in the page, so a reload keeps the marks of rows that remain.
    connect(m_flxGroep, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        const int r = item->row(), c = item->column();
        if (r >= 0 && r < int(m_mega.groups.size()) && c > 0 && c < kMegaGridColumns)
            m_mega.groups[size_t(r)][size_t(c)] = item->text();
    });
    connect(m_txtGroep, &QLineEdit::editingFinished, this, [this] {
        setMegaGroupCount(m_mega, m_txtGroep->text());
        showMegaGroups();
        m_lblMes->setText(t(u"Wysig die groepe en stoor indien nodig", u"Modify the group and save"));
        m_lblMes->setToolTip({});
    });
    connect(m_frames[u"fraGroep"_qs]->findChild<QPushButton *>(u"cmdSkraap"_qs), &QPushButton::clicked, this, [this] {
        const int row = m_flxGroep->currentRow();
        if (row < 0 || !deleteMegaGroup(m_mega, row + 1))
            return;
        m_txtGroep->setText(QString::number(m_mega.MegaGroupCount));
        showMegaGroups();
        m_flxGroep->setCurrentCell(std::min(row, m_flxGroep->rowCount() - 1), std::max(0, m_flxGroep->currentColumn()));
    });
    connect(m_frames[u"fraGroep"_qs]->findChild<QPushButton *>(u"cmdStoor"_qs), &QPushButton::clicked, this, [this] {
        MegaSave s;
        {
            ui::BusyCursor busy;
            s = SaveMegaGroups(m_program->data.programFolder(), m_mega, m_txtAantal->text(), language());
        }
        m_lblMes->setText(s.message);
        m_lblMes->setToolTip(s.detail);
    });
}

} // namespace dovrin::reports
