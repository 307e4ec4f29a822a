#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace dovrin::test {

/// The child of `parent` of type T named `name`. A missing one fails the test and names the
/// control, so a renamed or retyped control is reported as such rather than as a crash later on.
template <class T = QWidget>
T *child(const QObject *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

} // namespace dovrin::test
