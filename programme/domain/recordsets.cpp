#include "programme/domain/recordsets.h"

#include "common/db/database.h"
#include "common/db/recordset.h"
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
    const int next = int(db::nextNumber(meeting, u"AtlD61"_qs, u"Verw"_qs, {}, 0));
    db::Recordset rs(meeting, db::Query(u"AtlD61"_qs));
    rs.addNew();
    rs.setValue(u"Verw"_qs, next);
    rs.setValue(u"Naam"_qs, tr(l, u"(Nuut)", u"(New)"));
    rs.setValue(u"Simb"_qs, u"R"_qs);
    rs.setValue(u"Aktief"_qs, 0);
    rs.update();
    tx.commit();
    return next;
}

QString toggledActiveMark(const QString &mark) { return mark == u"A" ? QString() : u"A"_qs; }

void saveRecordSets(db::Database &meeting, const std::vector<RecordSetRow> &rows, const std::vector<int> &removed)
{
    db::Transaction tx(meeting);
    db::Recordset sets(meeting, db::Query(u"AtlD61"_qs));
    db::removeAll(sets);
    for (const RecordSetRow &row : rows) {
        sets.addNew();
        sets.setValue(u"Verw"_qs, row.Verw);
        sets.setValue(u"Naam"_qs, row.Naam);
        sets.setValue(u"Simb"_qs, row.Simb);
        sets.setValue(u"Aktief"_qs, row.active ? 1 : 0);
        sets.update();
    }
    for (int verw : removed) {
        // A set still listed under that reference keeps its records.
        if (std::any_of(rows.begin(), rows.end(), [verw](const RecordSetRow &r) { return r.Verw == verw; }))
            continue;
        db::Recordset records(meeting, db::Query(u"AtlD60"_qs).whereEq(u"Verw"_qs, verw));
        db::removeAll(records);
    }
    tx.commit();
}

} // namespace dovrin::programme
