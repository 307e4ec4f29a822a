#include "tables/ui/cataloguegrid.h"

#include "tables/ui/twips.h"
#include "common/ui/grid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>

#include <cmath>

namespace dovrin::tables {

QString CellTexts::operator()(const QVariant &value)
{
    const int type = value.typeId();
    if (value.isNull() || (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int))
        return cellText(value);
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return cellText(value);
    auto known = m_numbers.constFind(number);
    if (known == m_numbers.cend())
        known = m_numbers.insert(number, cellText(value));
    return *known;
}

namespace {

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

QStringList itemsGridRow(const PointsTableRow &row, CellTexts &texts)
{
    return cellsOf(row, texts,
                   {PtSM, PtBesk, PtOud, PtBska, PtNota, PtAmp, PtStd, PtCrv, PtTop, PtBot, PtT, PtB, PtH1000, PtH1000 + 1,
                    PtH1000 + 2, PtH1000 + 3, PtH1000 + 4, PtH1000 + 5, PtH1000 + 6, PtH1000 + 7, PtH1000 + 8, PtH1000 + 9,
                    PtH1000 + 10, PtHandReg, PtIta, PtTipe});
}

QStringList itemsGridRow(const PointsTableRow &row)
{
    CellTexts texts;
    return itemsGridRow(row, texts);
}

QStringList printGridRow(const PointsTableRow &row, Language language, CellTexts &texts)
{
    const bool english = language == Language::English;
    return cellsOf(row, texts,
                   {PtSM, PtBesk, PtOud, english ? PtBske : PtBska, PtNota, PtAmp, PtStd, PtCrv, PtTop, PtBot, PtT, PtB, -1,
                    PtHandReg, english ? PtIte : PtIta, PtTipe});
}

QStringList printGridRow(const PointsTableRow &row, Language language)
{
    CellTexts texts;
    return printGridRow(row, language, texts);
}

QStringList catalogueHeadings(Language l, const QStringList &heights)
{
    return QStringList{QString(), tr(l, u"Ges", u"Gen"), u"Bsk"_qs, tr(l, u"Oud", u"Age"), tr(l, u"Item", u"Event"),
                       tr(l, u"Nota", u"Note"), u"Off"_qs, u"Std"_qs, u"Crv"_qs, u"Top"_qs, u"Bot"_qs, u"T"_qs, u"B"_qs} +
           heights + QStringList{u"Reg"_qs, u"Vol"_qs, u"Tipe"_qs};
}

ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths)
{
    auto *grid = placed<ui::Grid>(parent, name, twips(120, 0, 3255, 7635));
    grid->setCols(int(widths.size()));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    for (int c = 0; c < int(widths.size()); ++c) {
        grid->setColWidth(c, twipsWide(widths[size_t(c)]));
        if (!(c == IcMark || c == IcGender || c == IcAge || c == IcShortName || c == IcNote))
            grid->setDataColumn(c);
    }
    for (int c : {IcGender, IcBesk, IcAge, IcOfficial})
        grid->setColumnAlignment(c, Qt::AlignHCenter);
    return grid;
}

namespace {

/// Keeps a frame on the grid's foot, at the distance it was drawn above it.
class OnGridFoot : public QObject {
public:
    OnGridFoot(QWidget *grid, QWidget *frame)
        : QObject(frame), m_frame(frame), m_left(frame->x() - grid->x()), m_above(grid->geometry().bottom() - frame->y())
    {
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            const QWidget *grid = static_cast<QWidget *>(watched);
            m_frame->move(grid->x() + m_left, grid->geometry().bottom() - m_above);
        }
        return false;
    }

private:
    QWidget *m_frame;
    int m_left;
    int m_above;
};

} // namespace

void growWithGrid(QWidget *page, ui::Grid *grid, QWidget *overGrid)
{
    const QRect drawn = grid->geometry();
    const int beside = drawn.right() + 1;
    auto *panel = new QWidget(page);
    QRect used;
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w == grid || w == overGrid || w == panel || w->isWindow())
            continue;
        const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
        const QRect place = w->geometry().translated(-beside, 0);
        w->setParent(panel);
        w->setGeometry(place);
        w->setVisible(!hidden);
        used |= place;
    }
    panel->setFixedSize(used.right() + 1 + drawn.x(), used.bottom() + 1);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(drawn.x(), drawn.y(), 0, drawn.x());
    row->setSpacing(0);
    row->addWidget(grid, 1);
    row->addWidget(panel, 0, Qt::AlignTop);
    if (overGrid) {
        new OnGridFoot(grid, overGrid);
        overGrid->raise();
    }
}

} // namespace dovrin::tables
