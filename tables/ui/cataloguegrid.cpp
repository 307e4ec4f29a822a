/*
 * Turns stored points-table rows into the cell texts of the items and print grids, and builds and
 * places the grid widget that shows them. Both row builders pass a list of stored columns to one
 * helper, which formats each value through a CellTexts cache. Rows, headings and widths are
 * matched by position alone, so a change to the column order must be made in all of them.
 */
#include "tables/ui/cataloguegrid.h"

#include "common/ui/namedwidgets.h"
#include "common/ui/grid.h"

#include <QGridLayout>
#include <QHeaderView>

#include <cmath>

namespace dovrin::tables {

// Keeps the text of each number already formatted, so repeated values across rows are formatted
// once.
QString CellTexts::operator()(const QVariant &value)
{
    const int type = value.typeId();
    // Text and null values bypass the cache, which is keyed by number.
    if (value.isNull() || (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int))
        return cellText(value);
    const double number = value.toDouble();
    // NaN never equals itself, so a stored one could not be found again.
    if (!std::isfinite(number))
        return cellText(value);
    auto known = m_numbers.constFind(number);
    if (known == m_numbers.cend())
        known = m_numbers.insert(number, cellText(value));
    return *known;
}

namespace {

// A negative column number gives an empty cell, and the extra place reserved is for the mark cell
// in front.
QStringList cellsOf(const PointsTableRow &row, CellTexts &texts, std::initializer_list<int> columns)
{
    QStringList cells;
    cells.reserve(qsizetype(columns.size()) + 1);
    cells << u" "_qs;
    for (int c : columns)
        cells << (c < 0 ? QString() : texts(row.col[size_t(c)]));
    return cells;
}

} // namespace

// Gives 27 cells: the mark, twelve fields, eleven heights, then adjustment, full name and kind.
QStringList itemsGridRow(const PointsTableRow &row, CellTexts &texts)
{
    return cellsOf(row, texts,
                   {PtSM,        PtBesk,       PtOud,       PtBska,      PtNota,      PtAmp,       PtStd,
                    PtCrv,       PtTop,        PtBot,       PtT,         PtB,         PtH1000,     PtH1000 + 1,
                    PtH1000 + 2, PtH1000 + 3,  PtH1000 + 4, PtH1000 + 5, PtH1000 + 6, PtH1000 + 7, PtH1000 + 8,
                    PtH1000 + 9, PtH1000 + 10, PtHandReg,   PtIta,       PtTipe});
}

// The cache lasts for this one row; pass a shared CellTexts when filling many.
QStringList itemsGridRow(const PointsTableRow &row)
{
    CellTexts texts;
    return itemsGridRow(row, texts);
}

QStringList printGridRow(const PointsTableRow &row, Language language, CellTexts &texts)
{
    const bool english = language == Language::English;
    // One blank cell (-1) replaces the eleven heights, which makes 17 cells.
    return cellsOf(row, texts,
                   {PtSM, PtBesk, PtOud, english ? PtBske : PtBska, PtNota, PtAmp, PtStd, PtCrv, PtTop, PtBot, PtT, PtB,
                    -1, PtHandReg, english ? PtIte : PtIta, PtTipe});
}

QStringList printGridRow(const PointsTableRow &row, Language language)
{
    CellTexts texts;
    return printGridRow(row, language, texts);
}

// The caller's heights decide the length: eleven give 27 headings, one gives 17.
QStringList catalogueHeadings(Language l, const QStringList &heights)
{
    return QStringList{QString(),
                       tr(l, u"Ges", u"Gen"),
                       u"Bsk"_qs,
                       tr(l, u"Oud", u"Age"),
                       tr(l, u"Item", u"Event"),
                       tr(l, u"Nota", u"Note"),
                       u"Off"_qs,
                       u"Std"_qs,
                       u"Crv"_qs,
                       u"Top"_qs,
                       u"Bot"_qs,
                       u"T"_qs,
                       u"B"_qs}
    + heights + QStringList{u"Reg"_qs, u"Vol"_qs, u"Tipe"_qs};
}

// widths sets both the number of columns and their sizes, given in twips: 120 becomes 8 pixels,
// and a remainder is dropped.
ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths)
{
    auto *grid = ui::named<ui::Grid>(name, parent);
    grid->setMinimumWidth(217);
    grid->setCols(int(widths.size()));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    for (int c = 0; c < int(widths.size()); ++c) {
        grid->setColWidth(c, widths[size_t(c)] / 15); // 15 twips make a pixel
        if (!(c == IcMark || c == IcGender || c == IcAge || c == IcShortName || c == IcNote))
            grid->setDataColumn(c);
    }
    // These column numbers suit both grids, because their first thirteen columns are the same.
    for (int c : {IcGender, IcBesk, IcAge, IcOfficial})
        grid->setColumnAlignment(c, Qt::AlignHCenter);
    return grid;
}

// page must not have a layout yet. overGrid may be null.
void placeBesideGrid(QWidget *page, ui::Grid *grid, QLayout *side, QWidget *overGrid)
{
    auto *cells = new QGridLayout(page);
    cells->setContentsMargins(8, 0, 8, 8);
    cells->addWidget(grid, 0, 0);
    // A frame over the grid shares its cell and stands on its foot.
    if (overGrid)
        cells->addWidget(overGrid, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    cells->addLayout(side, 0, 1);
    // Spare width goes to the grid, not to the side layout.
    cells->setColumnStretch(0, 1);
}

} // namespace dovrin::tables
