#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace dovrin::test {

/// The folder DOVRIN_SHOTS names, where tests leave pictures of forms and papers for a person to
/// look at; empty when it is not set, and then nothing is kept.
inline QString shotsFolder() { return qEnvironmentVariable("DOVRIN_SHOTS"); }

/// Where `name` goes in the shots folder; empty when there is none.
inline QString shotPath(const QString &name)
{
    const QString folder = shotsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

/// A picture of `w` kept as `name` (with its extension) in the shots folder, when there is one.
inline void shoot(QWidget *w, const QString &name)
{
    if (const QString path = shotPath(name); !path.isEmpty())
        w->grab().save(path);
}

} // namespace dovrin::test
