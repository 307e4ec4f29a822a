#pragma once

#include "common/db/database.h"
#include "common/testing/printto.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace dovrin::launcher::test {

/// A field (or, with field "*", a whole table) that an older layout of the meeting file lacks.
using Dropped = std::vector<std::pair<const char *, const char *>>;

/// Makes a meeting file of the current layout less what is dropped, with the template's rows.
void makeMeetingFile(const QString &path, const Dropped &dropped = {});

/// Fills a meeting file with a small meeting: one of each carried table's rows, a Null in several
/// fields, and the settings record. `variant` changes the values, so two files differ.
void fillSampleMeeting(db::Database &db, int variant);

/// Rows of a table by the listed fields of the carried table, read with plain SQL.
QStringList dumpCarried(const QString &path, const QString &table);
/// Every carried table of a file, one block after the other.
QStringList dumpAllCarried(const QString &path);

QByteArray fileBytes(const QString &path);

/// A program file for the launcher to find: a shell script that does nothing.
void makeProgram(const QString &path);

/// The names in a folder (hidden ones included), to see that no temporary file is left behind.
QStringList folderEntries(const QString &folder);

} // namespace dovrin::launcher::test
