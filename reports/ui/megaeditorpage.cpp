// The Mega group editor of the Mega page: the grid is typed into, the count box and the delete
// button reshape it, and the save writes Kvd04.mdb.
#include "reportsform.h"

#include "reports/domain/megaeditor.h"
#include "ui/busycursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

void ReportsForm::wireMegaEditor()
{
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
    connect(findChild<QPushButton *>(u"cmdSkraap"_qs), &QPushButton::clicked, this, [this] {
        const int row = m_flxGroep->currentRow();
        if (row < 0 || !deleteMegaGroup(m_mega, row + 1))
            return;
        m_txtGroep->setText(QString::number(m_mega.MegaGroupCount));
        showMegaGroups();
        m_flxGroep->setCurrentCell(std::min(row, m_flxGroep->rowCount() - 1), std::max(0, m_flxGroep->currentColumn()));
    });
    connect(findChild<QPushButton *>(u"cmdStoor"_qs), &QPushButton::clicked, this, [this] {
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
