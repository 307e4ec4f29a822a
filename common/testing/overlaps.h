#pragma once

#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include "common/testing/namedchild.h"

namespace dovrin::test {

/// The controls of one laid-out container on `form` that lie over each other as it stands now: one
/// hides the other or takes its clicks. Empty when all is well. Hidden ones (other tabs, closed
/// panels) are not looked at.
inline QStringList overlappingControls(QWidget *form)
{
    QStringList out;
    QList<QWidget *> parents = form->findChildren<QWidget *>();
    parents.prepend(form);
    for (const QWidget *parent : parents) {
        // A stacked widget's pages lie over each other by design, one shown at a time.
        if (!parent->layout() || !parent->isVisibleTo(form) || qobject_cast<const QStackedWidget *>(parent))
            continue;
        QList<const QWidget *> shown;
        for (const QWidget *w : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && w->isVisibleTo(form) && !w->geometry().isEmpty())
                shown << w;
        const auto name = [](const QWidget *w) {
            const QString text = w->property("text").toString();
            return widgetPath(w) + (text.isEmpty() ? QString() : u" \""_qs + text + u'"');
        };
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    out << name(shown[j]) + u" lies over "_qs + name(shown[i]);
    }
    return out;
}

} // namespace dovrin::test
