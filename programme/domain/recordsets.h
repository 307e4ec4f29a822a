#pragma once

#include "common/core/language.h"
#include "common/db/stores/recordstore.h"

#include <QString>

#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

using db::records::RecordSetRow;

/// The record-set list's mark of a set: "A" when active, " " otherwise.
QString activeMark(const RecordSetRow &set);
/// Any non-blank mark makes a set active.
bool marksActive(const QString &mark);

/// AtlD61 in the order Verw, Naam.
std::vector<RecordSetRow> fillRecordSetList(db::Database &meeting);

/// Adds a set named "(Nuut)"/"(New)" with symbol "R", not active; its reference (the highest + 1,
/// 0 for the first) is taken inside the write. Returns the reference.
int newRecordSet(db::Database &meeting, Language l);

/// The double click on a set: "A" becomes empty, anything else "A".
QString toggledActiveMark(const QString &mark);

/// Rewrites AtlD61 from the list and deletes the records of the removed sets, in one transaction.
void saveRecordSets(db::Database &meeting, const std::vector<RecordSetRow> &rows, const std::vector<int> &removed);

} // namespace dovrin::programme
