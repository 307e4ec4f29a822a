#pragma once
// Makes Qt behave as with a screen reader running, on a platform that has none.

#include "common/testing/widgetapp.h"

#include <QAbstractItemModel>
#include <QAccessible>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace dovrin::test {

/// Switches the platform's accessibility on, as the desktop's bridge does when a reader starts: from
/// then on the views tell the accessibility layer of every change. The offscreen platform has no
/// bridge, so its own (Qt's internal) switch is reached by name.
inline void startScreenReader()
{
    app(); // the platform is the application's
    using Platform = void *(*)(const void *);
    using Switch = void (*)(void *, bool);
    static const auto platform =
        reinterpret_cast<Platform>(dlsym(RTLD_DEFAULT, "_ZNK20QPlatformIntegration13accessibilityEv"));
    static const auto turn = reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, "_ZN22QPlatformAccessibility9setActiveEb"));
    ASSERT_TRUE(platform && turn) << "Qt's platform accessibility switch was not found";
    turn(platform(nullptr), true);
    ASSERT_TRUE(QAccessible::isActive());
}

/// Asks for every child of `iface` and its name, as a reader does that walks a table.
inline int readAllChildren(QAccessibleInterface *iface)
{
    int named = 0;
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i)
        if (QAccessibleInterface *child = iface->child(i); child && !child->text(QAccessible::Name).isNull())
            ++named;
    return named;
}

/// The model indexes a model keeps up to date at every change of its rows: each costs every later
/// change, so thousands of them make a refill crawl.
inline qsizetype trackedIndexes(const QAbstractItemModel *model)
{
    struct Peek : QAbstractItemModel {
        using QAbstractItemModel::persistentIndexList;
    };
    return (model->*(&Peek::persistentIndexList))().size();
}

} // namespace dovrin::test
