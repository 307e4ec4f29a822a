/*
 * Walks the team rows and then the individual entry rows of an open meeting file, mending or
 * deleting them in place through the recordsets that ReportData owns. Both passes share one
 * transaction, so they stand or fall together. A recordset that was not opened is passed over.
 */
#include "reports/domain/repairs.h"

#include "common/core/numbers.h"
#include "common/db/schema/names.h"

namespace dovrin::reports {

namespace {

bool emptyText(const QVariant &v) { return !v.isValid() || v.toString().isEmpty(); }

} // namespace

RepairResult repairMeetingData(ReportData &data)
{
    RepairResult out;
    db::Recordset *teams = data.rsTeams();
    db::Recordset *entries = data.rsEntries();
    if (!data.meeting())
        return out;
    try {
        // Declared inside the try block, so an exception destroys it before the handler runs and
        // the requery there reads after the transaction has ended.
        db::Transaction tx(*data.meeting());
        if (teams) {
            int n = 0;
            for (teams->moveFirst(); !teams->eof(); teams->moveNext(), ++n) {
                // A name of blanks only has a length and is left alone.
                if (emptyText(teams->value(db::col::Naam))) {
                    teams->edit();
                    teams->setValue(db::col::Naam, u"XXXX"_qs);
                    teams->update();
                    ++out.namesRepaired;
                }
                if (emptyText(teams->value(db::col::Afkort))) {
                    teams->edit();
                    // n counts from 0 over all teams, mended or not: an empty Afkort on the third
                    // row becomes XX2.
                    teams->setValue(db::col::Afkort, u"XX"_qs + QString::number(n));
                    teams->update();
                    ++out.abbreviationsRepaired;
                }
            }
        }
        if (entries) {
            entries->moveFirst();
            while (!entries->eof()) {
                const QVariant v = entries->value(db::col::Nommer);
                // 999 goes and 1000 stays; an invalid value is deleted without being converted.
                if (!v.isValid() || leadingNumber(v.toString()) < 1000) {
                    entries->remove();
                    ++out.entriesDeleted;
                }
                // After a deletion this lands on the row that followed it.
                entries->moveNext();
            }
        }
        tx.commit();
        out.written = true;
    } catch (const db::Error &) {
        // Nothing of the repair stays; the lists show what the file holds.
        out = {};
        if (teams)
            teams->requery();
        if (entries)
            entries->requery();
    }
    // Later readers find both recordsets on their first row, whether the repair was committed or
    // undone.
    if (teams)
        teams->moveFirst();
    if (entries)
        entries->moveFirst();
    return out;
}

} // namespace dovrin::reports
