/*
 * Gathers the texts of one widget by trying it against each widget type in turn; child widgets are
 * not visited and empty texts are kept.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

namespace dovrin::test {

/// The texts a user reads on a widget; labels that show data (a name, a path) are data, not captions.
inline QStringList captionsOf(QWidget *w)
{
    QStringList out;
    // An Ignored horizontal policy marks a widget that shows data: its label text and tooltip are
    // left out, its accessible name is not.
    const bool showsData = w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
    if (auto *label = qobject_cast<QLabel *>(w); label && !showsData)
        out << label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        out << button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        out << box->title();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        out << edit->placeholderText();
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->tabText(i) << tabs->tabToolTip(i);
    // A header view is an item view too and shares its table's model, so without the exclusion it
    // would list the same column headers again.
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model() && !qobject_cast<QHeaderView *>(w))
        for (int c = 0; c < view->model()->columnCount(); ++c)
            out << view->model()->headerData(c, Qt::Horizontal).toString();
    if (!showsData)
        out << w->toolTip();
    out << w->accessibleName();
    if (w->isWindow())
        out << w->windowTitle();
    return out;
}

} // namespace dovrin::test
