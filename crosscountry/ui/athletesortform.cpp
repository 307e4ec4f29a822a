#include "raceform.h"

#include "crosscountry/domain/athletesort.h"

#include <QTableWidget>

namespace dovrin::crosscountry {

void RaceForm::sortAthletes()
{
    if (m_span->rowCount() == 0 || m_atl->rowCount() == 0)
        return;
    const int rows = m_atl->rowCount(), columns = m_atl->columnCount();
    QVector<QStringList> cells(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c)
            cells[r] << (m_atl->item(r, c) ? m_atl->item(r, c)->text() : QString());
    const QVector<int> order = athleteSortOrder(cells, m_atl->currentColumn());
    // Whole items move, so each row keeps the record it stands for.
    QVector<QVector<QTableWidgetItem *>> taken(rows, QVector<QTableWidgetItem *>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            taken[r][c] = m_atl->takeItem(r, c);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m_atl->setItem(r, c, taken[order[r]][c]);
    m_atl->setCurrentCell(0, 0);
    m_atl->selectAll();
}

} // namespace dovrin::crosscountry
