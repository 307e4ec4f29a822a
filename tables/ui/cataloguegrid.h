#pragma once

#include "common/core/language.h"
#include "tables/domain/pointstable.h"
#include "common/ui/formfwd.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

class QLayout;
class QWidget;

namespace dovrin::tables {

/// Columns of the table grid of the table page.
enum ItemsColumn : int {
    IcMark = 0,
    IcGender = 1,
    IcBesk = 2,
    IcAge = 3,
    IcShortName = 4, ///< Bska on both language forms
    IcNote = 5,
    IcOfficial = 6,
    IcStd = 7,
    IcCrv = 8,
    IcTop = 9,
    IcBot = 10,
    IcT = 11,
    IcB = 12,
    IcHeight0 = 13, ///< H1000m .. H2000m in 13 .. 23
    IcHandReg = 24,
    IcFullName = 25, ///< Ita
    IcKind = 26,
    kItemsColumns = 27,
};

/// Columns of the print-list grid.
enum PrintColumn : int {
    PcMark = 0,
    PcGender = 1,
    PcBesk = 2,
    PcAge = 3,
    PcShortName = 4, ///< Bska / Bske by the form's language
    PcNote = 5,
    PcOfficial = 6,
    PcStd = 7,
    PcCrv = 8,
    PcTop = 9,
    PcBot = 10,
    PcT = 11,
    PcB = 12,
    PcHeight = 13, ///< always empty
    PcHandReg = 14,
    PcFullName = 15, ///< Ita / Ite by the form's language
    PcKind = 16,
    kPrintColumns = 17,
};

/// Writes the texts of catalogue cells as cellText does; a number the rows repeat (heights,
/// coefficients, ages) is written once and its text shared.
class CellTexts {
public:
    QString operator()(const QVariant &value);

private:
    QHash<double, QString> m_numbers;
};

/// The cells of a freshly filled table grid row: a blank mark, then the stored row's fields.
QStringList itemsGridRow(const PointsTableRow &row, CellTexts &texts);
QStringList itemsGridRow(const PointsTableRow &row);

/// The cells of a freshly read print-list row; the short and full names follow the language.
QStringList printGridRow(const PointsTableRow &row, Language language, CellTexts &texts);
QStringList printGridRow(const PointsTableRow &row, Language language);

/// A grid of catalogue rows as both pages have it, on the left of its page: the mark, gender, age,
/// event and note shown, the other columns hidden and carrying the table's data; gender, event type,
/// age and official mark centred. Widths in twips.
ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths);

/// Lays a page out as both pages have it: the grid on the left takes the room, `side` stands to its
/// right at its own width, and `overGrid` (a frame shown over the grid's foot) stays on that foot.
void placeBesideGrid(QWidget *page, ui::Grid *grid, QLayout *side, QWidget *overGrid = nullptr);

/// The catalogue grid's headings: the columns both pages share, then `heights`, then Reg, Vol and Tipe.
QStringList catalogueHeadings(Language language, const QStringList &heights);

} // namespace dovrin::tables
