#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace dovrin::test {

/// The child of `parent` of type T named `name`. A missing one fails the test and names the
/// control, so a renamed or retyped control is reported as such rather than as a crash later on.
template <class T = QWidget> T *child(const QObject *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

/// Where a control stands in its window, by the object names on the way ("tabs/page2/grid"); an
/// unnamed control by its class, so a report of a fault finds it.
inline QString widgetPath(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() || p == w)
            path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                   : p->objectName());
    return path.join(u'/');
}

} // namespace dovrin::test
