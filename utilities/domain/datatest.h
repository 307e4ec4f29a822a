#pragma once

#include "common/core/language.h"
#include "common/db/recordset.h"
#include "utilities/domain/utilitydata.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace dovrin::utilities {

/// What a check's test found. Counts stop at 32767, as the grid's counter did.
struct CheckResult {
    enum class Kind {
        Count, ///< `count` faulty records
        NotApplicable, ///< the check's main table is empty ("NVT" / "NA")
        Ok, ///< "Reg" / "OK" of checks 11, 13 and 15
        Old, ///< "Oud" / "Old": the meeting file is of the old format (check 15)
        Failed, ///< the test could not run
    };
    Kind kind = Kind::Count;
    int count = 0;

    /// What the check grid shows in its count column.
    QString text(Language l) const;
    /// What the row adds to the total.
    int total() const { return kind == Kind::Old ? 1 : count; }
};

/// The faulty records of one check, as the detail grid shows them.
struct Listing {
    QStringList headings;
    std::vector<int> widths; ///< twips
    std::vector<QStringList> rows;
};

/// A programme item a repair added: its number and event (TabVerw).
struct AddedItem {
    double Nommer = 0;
    double TabVerw = 0;
};

/// The rows a repair deletes from one table.
struct Deletion {
    QString table;
    int rows = 0;
    bool operator==(const Deletion &) const = default;
};

/// What a repair did, and what it could not do (athletes of check 14 left without a free number).
struct RepairReport {
    QStringList notRepaired;
    int rows = 0; ///< rows deleted, added or changed
    std::vector<AddedItem> added; ///< final items added to the programme (check 12)
    std::vector<Deletion> deleted; ///< the rows deleted, table by table
};

struct DataTestCache;

/// Reports progress inside one check: rows done of rows in all.
using Progress = std::function<void(int done, int total)>;

/// The fifteen checks of the meeting data, each with a test, a listing and (1 to 14) a repair. Tests and
/// listings read; a repair is one transaction that rolls back whole when it fails.
class DataTest {
public:
    static constexpr int kChecks = 15;
    static constexpr int kRepairable = 14;
    static constexpr int kRecordSets = 11;
    static constexpr int kFormat = 15;

    DataTest(db::Database &meeting, const EventTables &events) : m_db(meeting), m_events(events) { }

    /// Runs the test of a check (1..15); a failure gives Kind::Failed.
    CheckResult test(int check, const Progress &progress = {}) const;
    /// The listing of a check (1..14); throws db::Error.
    Listing list(int check, Language l) const;
    /// The repair of a check (1..14) in one transaction; throws db::Error after the rollback.
    RepairReport repair(int check, const Progress &progress = {});
    /// What the repair of a check would delete as the file stands now: the check's own rows first, then
    /// the rows that would be left pointing at them (an athlete's entries, an entry's attempts); empty
    /// for a repair that deletes nothing. Throws db::Error.
    std::vector<Deletion> deletions(int check) const;

    /// Names of the checks in the grid, with their effect and repair texts, rows 1..17.
    struct RowTexts {
        const char16_t *check[2];
        const char16_t *effect[2];
        const char16_t *repair[2];
        bool markAf, markEn;
    };
    static const RowTexts &rowTexts(int row);

private:
    DataTestCache &cache() const;
    /// True when the rows the check walks are none ("NVT" / "NA").
    bool walksNothing(int check) const;
    /// Gives the rows checks 1 to 10 find faulty, in the table their repair deletes from.
    void faultyRows(int check, const Progress &progress, const std::function<void(long long rowid)> &take) const;
    struct DeletePlan;
    /// Every row the repair of a check deletes, table by table.
    DeletePlan deletePlan(int check, const Progress &progress) const;

    db::Database &m_db;
    const EventTables &m_events;
    mutable std::shared_ptr<DataTestCache> m_cache; ///< the tables read during one pass
};

/// Writes 0 into the result fields of the entry row the recordset stands on and one blank into Rk.
void clearResultFields(db::Recordset &rs, bool wind);
/// Clears the results of every relay row and the results-stored mark of every programme item; gives
/// the number of relay rows.
int clearRelayResultsAndMarks(db::Database &meeting);
/// Clears the results-stored mark (Invoer) of every programme item.
void clearCaptureMarks(db::Database &meeting);

/// Clears every result of the meeting in one transaction: AtlD37 and AtlD28 result fields and the
/// results-stored mark of every programme item; gives the number of entry rows cleared. Throws
/// db::Error after the rollback.
int removeAllResults(db::Database &meeting, const Progress &progress = {});

} // namespace dovrin::utilities
