#pragma once

#include <QDir>
#include <QString>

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

} // namespace dovrin::test
