#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QTableView;

namespace dovrin::ui {

/// Sizes a table's columns to their headings and contents, and again when the contents or the font
/// change. The columns share the width the view has: when they need more, the widest are narrowed
/// (their texts elided, the whole text in a tooltip) so that every column stays in view without a
/// sideways scroll, down to its heading's width; when they need less, the widest column takes the
/// rest. A long text never widens the view or its window. A column the user drags keeps its width.
class ColumnFit : public QObject {
    Q_OBJECT
public:
    /// The fit of `view`, made on first use; it lives as long as the view.
    static ColumnFit *of(QTableView *view);

    /// Measures the columns again and spreads them over the view's width now.
    void refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ColumnFit(QTableView *view);
    void watchModel();
    void schedule();
    void measure();
    void spread();
    bool showWholeText(QEvent *event);

    QTableView *m_view;
    QPointer<QAbstractItemModel> m_model;
    QVector<int> m_natural, m_floor;
    QVector<bool> m_manual, m_measured;
    QList<int> m_stretch;
    bool m_pending = false;
    bool m_spreading = false;
    int m_spreadWidth = -1;
};

/// Columns that must stay in view without a sideways scroll (names, numbers, heats, lanes, times,
/// places, marks); by default every column. Others may lie to the right, behind the scroll bar, and
/// where the room is short they are narrowed first, the key columns only after them.
void setKeyColumns(QTableView *view, const QList<int> &columns);
QList<int> keyColumns(const QTableView *view);

/// Texts of a typical row, used to size the columns of an empty grid so that they do not jump at the
/// first load; a layout test fills an empty grid with them.
void setSampleRow(QTableView *view, const QStringList &texts);
QStringList sampleRow(const QTableView *view);

} // namespace dovrin::ui
