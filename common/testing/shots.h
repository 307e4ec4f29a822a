#pragma once

#include "common/testing/shotpaths.h"

#include <QWidget>

namespace dovrin::test {

/// A picture of `w` kept as `name` (with its extension) in the shots folder, when there is one.
inline void shoot(QWidget *w, const QString &name)
{
    if (const QString path = shotPath(name); !path.isEmpty())
        w->grab().save(path);
}

} // namespace dovrin::test
