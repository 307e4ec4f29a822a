#pragma once

// The race program's plain grids: their cells read and written as text.
#include "crosscountry/domain/timeslist.h"
#include "common/ui/grid.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace dovrin::crosscountry::racecells {

// The race form's grids by column, the header grid by row too. Hidden columns hold stored numbers.
enum HeaderRow { HeaderDatum, HeaderBaan, HeaderPlek, HeaderRows }; ///< Baan holds the meeting's name
enum HeaderColumn { HeaderCaption, HeaderValue };
enum GroupColumn { GroupMin, GroupMaks, GroupGes, GroupPunte, GroupNom, GroupAfstand };
enum ClockColumn { ClockGroup, ClockBegin, ClockElapsed, ClockBeginSecs, ClockElapsedSecs, ClockNom };
enum PlaceColumn { PlacePlek, PlaceTyd, PlaceOpm, PlaceSecs };
enum TeamColumn { TeamNaam, TeamAfkort, TeamNommer };
enum AthleteColumn {
    AthleteNommer,
    AthleteNaam,
    AthleteVan,
    AthleteOud,
    AthleteGes,
    AthleteSpan,
    AthleteTeam,
    AthleteAbr
};

/// The stored row a grid row was read from, kept with its first cell; -1 for a row not stored yet.
inline long long storedId(const QTableWidget *g, int row)
{
    const QTableWidgetItem *it = g->item(row, 0);
    return it ? it->data(Qt::UserRole).toLongLong() : -1;
}
inline void setStoredId(QTableWidget *g, int row, long long id)
{
    if (!g->item(row, 0))
        g->setItem(row, 0, new QTableWidgetItem);
    g->item(row, 0)->setData(Qt::UserRole, id);
}

/// Space on an editable cell opens its editor on the text as it stands, the cursor at its end: a
/// name is never blanked by the key that, in a list, moves through it.
class SpaceKeepsCellText : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *grid = qobject_cast<QTableWidget *>(watched);
        if (!grid || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QModelIndex current = grid->currentIndex();
        if (!current.isValid() || grid->editTriggers() == QAbstractItemView::NoEditTriggers
            || !(current.flags() & Qt::ItemIsEditable))
            return false; // part of a name typed to find a row
        grid->edit(current);
        if (auto *line = qobject_cast<QLineEdit *>(grid->indexWidget(current))) {
            line->deselect();
            line->end(false);
        }
        return true;
    }
};

inline QTableWidget *makeGrid(QWidget *parent, const QStringList &headers, const QList<int> &hidden = {})
{
    auto *g = new ui::PlainGrid(0, int(headers.size()), parent);
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->setVisible(false);
    // Tab moves on to the next control; arrows move between the cells.
    g->setTabKeyNavigation(false);
    g->installEventFilter(new SpaceKeepsCellText(g));
    for (int c : hidden)
        g->setColumnHidden(c, true);
    return g;
}

inline QString cell(const QTableWidget *g, int row, int col)
{
    const QTableWidgetItem *it = g->item(row, col);
    return it ? it->text() : QString();
}

inline void setCell(QTableWidget *g, int row, int col, const QString &text)
{
    if (QTableWidgetItem *it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

/// The race's date, meeting and place as the header grid shows them, saved or not.
inline RaceTitle titleOf(const QTableWidget *header)
{
    return {cell(header, HeaderDatum, HeaderValue), cell(header, HeaderBaan, HeaderValue),
            cell(header, HeaderPlek, HeaderValue)};
}

inline int appendRow(QTableWidget *g, const QStringList &cells)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(cells[c]));
    return r;
}

inline QString num(double v) { return QString::number(v); }

inline QFont bold(double points)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace dovrin::crosscountry::racecells
