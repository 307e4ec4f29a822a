#pragma once

#include <QString>
#include <QStringList>

namespace dovrin {

/// The folder with exactly one closing separator. Stored folders may be written with "\" or "/".
QString withClosingSeparator(const QString &folder);

/// Joins a folder and a name with exactly one separator; the folder may or may not end in one,
/// and may use "\" or "/". An empty folder gives the name alone.
QString joinPath(const QString &folder, const QString &name);

/// The path to an existing entry named `name` in `folder`, matched without regard to case
/// ("KVD00.mdb" finds "Kvd00.mdb"); when none exists, the plain join.
QString findInFolder(const QString &folder, const QString &name);

/// True for an ordinary file (not a folder, not hidden).
bool isOrdinaryFile(const QString &path);

/// The folder of the executables: DOVRIN_HOME when set, else the application's folder;
/// always with its closing separator.
QString programFolder();

/// Canonical comparison of two paths to files, for "is this the same file".
bool sameFile(const QString &a, const QString &b);

/// A plain file or folder name typed by a user: not empty, no separator, no "..", no ':' and
/// none of the characters file systems refuse.
bool isSafeFileName(const QString &name);
/// What makes a typed name no safe file name: each refused character once, in the order typed, and
/// ".." or "." where the name holds them; empty for a safe name, or one that is empty.
QStringList refusedInFileName(const QString &name);

/// A name made from data (an item caption) as a file name: every character a file system refuses
/// becomes "_". Callers still choose a name for one that is empty or dots alone.
QString fileNameFrom(QString name);

} // namespace dovrin
