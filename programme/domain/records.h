#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/stores/recordstore.h"
#include "common/db/writes.h"

#include <QString>

#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

/// One row of the records grid: a catalogue event and the set's record of it, if any.
struct RecordGridRow {
    QString item; ///< event description with the English short name (Bske)
    QString itemAf; ///< the same with the Afrikaans one (Bska)
    const QString &itemIn(Language l) const { return l == Language::Afrikaans ? itemAf : item; }
    QString SM; ///< gender and age of the event, shown by genderAgeText
    int Oud = 0;
    QString Van, Naam;
    QString recordText; ///< column 4 as shown and typed
    QString Jaar, Datum, Span, Plek;
    int Tnom = 0;
    long long rowId = -1; ///< the AtlD60 row shown; -1 when the event has none
    double Rek = 0; ///< the record as read
    int programmeNumber = 0;
    int Tipe = 0;
    int Verw = 0;
    EventKind kind() const { return eventKind(Tipe); }
};

/// The gender and age text of the records grid.
QString genderAgeText(const QString &sm, int oud, Language l);

/// The record text of the grid: times " 1:23.45" / " 1:02:03.50" for the timed types, "##0.00" otherwise.
QString recordGridText(double value, EventKind kind);

/// The text of the record box: "2:5.5" for timed records of a minute or more, else plain.
QString recordBoxText(double value, EventKind kind);

/// The rows of a set for every official catalogue event (AtlD10 in list order) of the age codes
/// minCode..maxCode whose type is known; `meetingDate` fills the date of events without a record.
std::vector<RecordGridRow> showRecordSet(db::Database &meeting, db::Database &catalogue, int verw, int minCode,
                                         int maxCode, const QString &meetingDate);

/// Rows whose record text cannot be read (1-based), checked before anything is written.
std::vector<int> checkSetRecords(const std::vector<RecordGridRow> &rows);

/// What a save of the records grid did.
struct SetRecordsSave {
    bool saved = true;
    std::vector<int> conflictRows; ///< rows (1-based) another program changed meanwhile; nothing was written
    std::vector<int> goneRows; ///< rows whose record another program removed; not written
};
/// Writes the grid (`rows`, as edited from `shown`): an emptied text deletes the row's record, a new
/// text adds one, and of a shown record only the fields the user changed are written, after checking
/// that the file still holds what was shown. One transaction: with conflicts under Report nothing is
/// written. Throws when a row cannot be read.
SetRecordsSave saveSetRecords(db::Database &meeting, const std::vector<RecordGridRow> &shown,
                              const std::vector<RecordGridRow> &rows,
                              db::OnConflict onConflict = db::OnConflict::Report);

using db::records::RecordRow;
/// The first AtlD60 row of the set and event, in stored order.
std::optional<RecordRow> readEventRecord(db::Database &meeting, int verw, int tnom);
/// The record as the file holds it now; none when it is gone.
std::optional<RecordRow> readEventRecordById(db::Database &meeting, long long rowId);
/// Writes the fields of the box the user changed from `loaded` into the record found, after checking
/// that another program did not change them meanwhile; Span, Datum, Verw and Tnom stay.
db::RowSave storeEventRecord(db::Database &meeting, const RecordRow &loaded, const RecordRow &ours,
                             db::OnConflict onConflict = db::OnConflict::Report);

} // namespace dovrin::programme
