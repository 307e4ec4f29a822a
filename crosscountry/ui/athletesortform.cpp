/*
 * Sorts the athlete grid by the column the current cell is in: the texts are copied out,
 * athleteSortOrder() gives the new order, and the cells are then moved to match.
 */
#include "crosscountry/ui/raceform.h"

#include "crosscountry/domain/athletesort.h"

#include <QTableWidget>

namespace dovrin::crosscountry {

void RaceForm::sortAthletes()
{
    if (m_teamGrid->rowCount() == 0 || m_athleteGrid->rowCount() == 0)
        return;
    const int rows = m_athleteGrid->rowCount(), columns = m_athleteGrid->columnCount();
    // The grid's first five columns: number, name, surname, age, gender; the others sort nothing.
    static constexpr AthleteSortKey byColumn[] = {AthleteSortKey::Number, AthleteSortKey::Name, AthleteSortKey::Surname,
                                                  AthleteSortKey::Age, AthleteSortKey::Gender};
    const auto cell = [&](int r, int c) {
        return m_athleteGrid->item(r, c) ? m_athleteGrid->item(r, c)->text() : QString();
    };
    QVector<ShownAthlete> athletes(rows);
    for (int r = 0; r < rows; ++r)
        athletes[r] = {cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3), cell(r, 4)};
    // currentColumn() is -1 when no cell is current; that and the columns from 5 on give no key.
    const int column = m_athleteGrid->currentColumn();
    const std::optional<AthleteSortKey> key =
        column >= 0 && column < 5 ? std::optional(byColumn[column]) : std::nullopt;
    const QVector<int> order = athleteSortOrder(athletes, key);
    // Whole items move, so each row keeps the record it stands for.
    QVector<QVector<QTableWidgetItem *>> taken(rows, QVector<QTableWidgetItem *>(columns));
    // The grid is emptied before it is refilled, because setItem() deletes an item still in the
    // cell. takeItem() hands the items over, so each must go back exactly once; with order = {2,
    // 0, 1}, row 0 receives old row 2.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            taken[r][c] = m_athleteGrid->takeItem(r, c);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m_athleteGrid->setItem(r, c, taken[order[r]][c]);
    m_athleteGrid->setCurrentCell(0, 0);
    m_athleteGrid->selectAll();
}

} // namespace dovrin::crosscountry
