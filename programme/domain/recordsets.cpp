/*
 * Keeps the list of record sets in AtlD61 and, when sets are removed, clears their records from
 * AtlD60. A new set is written to the file at once, whereas edits, marks and removals stay in the
 * caller's list until saveRecordSets rewrites the table from it. Verw ties a set to its records.
 */
#include "programme/domain/recordsets.h"

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/tablerewrite.h"
#include "common/db/writes.h"

#include <algorithm>

namespace dovrin::programme {

std::vector<RecordSetRow> fillRecordSetList(db::Database &meeting)
{
    return db::records::readRecordSets(meeting, db::records::SetOrder::ByKey);
}

QString activeMark(const RecordSetRow &set) { return set.active ? u"A"_qs : u" "_qs; }

bool marksActive(const QString &mark) { return !mark.trimmed().isEmpty(); }

int newRecordSet(db::Database &meeting, Language l)
{
    db::Transaction tx(meeting);
    // Taken inside the transaction, so that finding the number and using it form one step.
    const int next = int(db::nextNumber(meeting, db::table::AtlD61, db::col::Verw, {}, 0));
    db::Recordset rs(meeting, db::Query(db::table::AtlD61));
    rs.addNew();
    rs.setValue(db::col::Verw, next);
    rs.setValue(db::col::Naam, tr(l, u"(Nuut)", u"(New)"));
    rs.setValue(db::col::Simb, u"R"_qs);
    rs.setValue(db::col::Aktief, 0);
    rs.update();
    tx.commit();
    return next;
}

// Only an exact "A" is cleared; the empty mark returned counts as not active in marksActive, just
// like the blank from activeMark.
QString toggledActiveMark(const QString &mark) { return mark == u"A" ? QString() : u"A"_qs; }

void saveRecordSets(db::Database &meeting, const std::vector<RecordSetRow> &rows, const std::vector<int> &removed)
{
    db::Transaction tx(meeting);
    db::Recordset sets(meeting, db::Query(db::table::AtlD61));
    // The table is emptied first, so `rows` must be the complete list. A set missing from it
    // disappears even if it is not in `removed`, and its records then stay behind in AtlD60.
    db::removeAll(sets);
    for (const RecordSetRow &row : rows) {
        sets.addNew();
        sets.setValue(db::col::Verw, row.Verw);
        sets.setValue(db::col::Naam, row.Naam);
        sets.setValue(db::col::Simb, row.Simb);
        sets.setValue(db::col::Aktief, row.active ? 1 : 0);
        sets.update();
    }
    for (int verw : removed) {
        // A set still listed under that reference keeps its records.
        if (std::any_of(rows.begin(), rows.end(), [verw](const RecordSetRow &r) { return r.Verw == verw; }))
            continue;
        db::Recordset records(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Verw, verw));
        db::removeAll(records);
    }
    tx.commit();
}

} // namespace dovrin::programme
