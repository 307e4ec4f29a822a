#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/stores/recordstore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dovrin::meeting {

class CaptureSession;

/// The record sets of "Rekord opdatering", five to a slot row, each with its mark; marks start from Aktief.
class RecordSetGrid {
public:
    static constexpr int kSlots = 5;
    /// Shows the active sets only, or all; keeps the rows it has grown to (at least three).
    void fill(const std::vector<db::records::RecordSetRow> &sets, bool activeOnly);
    int dataRows() const { return m_rows; }
    /// The set in slot `slot` of data row `row` (from 1); none for an empty slot.
    const db::records::RecordSetRow *at(int row, int slot) const;
    bool marked(int row, int slot) const;
    /// A click on a data row: a mark or name column toggles the slot's mark; empty slots stay empty.
    void toggle(int row, int column);
    /// The first marked set in reading order; none when nothing is marked.
    const db::records::RecordSetRow *chosen() const;

private:
    std::vector<db::records::RecordSetRow> m_sets;
    std::vector<bool> m_marks;
    int m_rows = 3;
};

/// One item whose winner equalled or bettered the chosen set's record.
struct ImprovedRecord {
    bool marked = false;
    QString gender; ///< the item list's gender caption
    int age = 0;
    QString item;
    double current = 0; ///< the set's record as stored, 0 without one
    double newRecord = 0; ///< the winner's Pres
    QString Naam, Van;
    int Tnom = 0;
    int Verw = 0;
    QString Datum, Span, Plek, Jaar;
    /// The fourteen columns as shown, column 0 "x" or one blank.
    QStringList cells() const;
};

/// Lists, for the set `setVerw`, every item-list row whose best winner (place 1 of any round)
/// equalled or bettered the set's record; a record of 0 or 0.01 is beaten by any winner. Ordered
/// by gender caption, age group and new performance; all rows unmarked.
std::vector<ImprovedRecord> listImprovedRecords(const CaptureSession &session, int setVerw);

/// Writes the marked rows into AtlD60 in one transaction: an existing row of the item and set is
/// overwritten (Opmerking and Aktief kept), else one is added. Throws db::Error; nothing is written then.
int writeMarkedRecords(db::Database &meeting, const std::vector<ImprovedRecord> &rows);

/// A record cell as typed: its value (to hundredths) and its written form. "Geen"/"None" and
/// empty text are 0, "Nuwe Item"/"New Event" is 0.01; other text is read as a performance.
struct RecordEntry {
    double value = 0;
    QString shown;
};
std::optional<RecordEntry> readRecordEntry(const QString &typed, Language l);
/// The written form of a stored record for an item of type `tipe`: "Geen", "Nuwe Item", a time
/// above 60 s for the timed types, else "##0.00".
QString recordDisplayText(double value, EventKind kind, Language l);

/// "Wysig": stores the typed records of the loaded item's sets (one per active set) in one
/// transaction and uses them for the record marks from now on. Rows whose text cannot be read
/// keep their old value; their indexes are returned. Throws db::Error; nothing changes then.
std::vector<int> editItemRecords(CaptureSession &session, const QStringList &typed);

/// The record-holder frame: the sets of the loaded item that its winner may take over, and the winner's data.
struct RecordHolderPanel {
    struct Row {
        QString Naam, Simb, current;
        int Verw = 0;
        bool marked = false;
    };
    int Tnom = 0; ///< the item the panel belongs to
    std::vector<Row> sets;
    double value = 0; ///< the new record
    /// The holder's details: record as typed, first name, surname, team, date, year, venue.
    QStringList data;
};
/// "Opdateer": the winner of the loaded item (entry-grid row 1); none when the grid has no row.
/// Offered are the item's records that the winner equalled or bettered, or that are 0 or 0.01;
/// a record of a set missing in AtlD61 is not offered.
std::optional<RecordHolderPanel> storeNewRecords(const CaptureSession &session);
/// Writes the winner into the marked sets of the panel's item, in one transaction. Returns the
/// rows written. Throws db::Error; nothing is written then.
int saveRecordHolder(db::Database &meeting, const RecordHolderPanel &panel);

} // namespace dovrin::meeting
