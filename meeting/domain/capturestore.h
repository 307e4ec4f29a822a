#pragma once

#include "common/db/database.h"
#include "common/db/dataversion.h"
#include "common/db/storedvalue.h"
#include "common/db/writes.h"
#include "meeting/domain/entrant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dovrin::meeting {

/// One stored entry row of the loaded round, typed: the row an entrant shows.
struct LoadedEntry {
    long long rowId = 0;
    long long number = 0; ///< Nommer
    int heat = 0; ///< Been
    std::optional<double> lane; ///< Baan
    double performance = 0; ///< Pres
    double place = 0; ///< Plek read as a number: 0 for none
    std::optional<double> storedPlace; ///< Plek as stored, for the result overview
    std::optional<double> tablePoints, placePoints, wind, curvePoints; ///< Tpnt, Pnt, Wind, Tvw
    QString recordMarks, personalBest; ///< Rk, PB1
    size_t offset = 0; ///< where its loaded values start (an athletes' round)
};

/// An athlete of the round, not of the rows saved, whom an overwrite sends back where the load showed
/// him because he holds a lane one of those rows goes back to (or one sent back before him).
struct SentBack {
    long long number = 0; ///< Nommer
    QVariant heatOnFile, laneOnFile; ///< where the other program put him
    QVariant heat, lane; ///< where he goes back to
};

/// What a save of the shown rows came to: the conflicts that wrote nothing, or the rows left unsaved.
struct RoundSave {
    /// Results another program changed since the load, and rows it moved, by athlete number.
    std::vector<std::pair<long long, db::FieldConflict>> conflicts;
    std::vector<long long> unsaved; ///< kept theirs: rows another program moved, not written
    /// With conflicts: whom an overwrite would send back; after an overwrite, whom it sent back.
    std::vector<SentBack> sentBack;
};

/// The entry rows of the round being captured (AtlD37, AtlD28 for a relay) as loaded, and their save:
/// what the load read, which row of each entrant a save writes, and the check against what another
/// program changed since.
class CaptureStore {
public:
    CaptureStore();
    ~CaptureStore();

    /// The fields an item's save writes, in the order of the loaded values.
    static const QStringList &savedFields(bool relay);

    /// Reads an athletes' round: the first stored row of each athlete, in order of heat, performance (the
    /// longest first in a field item), place and row. Nothing is kept of them until keep().
    std::vector<LoadedEntry> loadAthleteRound(db::Database &db, int event, int level, bool longestFirst);
    /// Reads a relay round, the first stored row of each team in the same order, and keeps them all.
    std::vector<LoadedEntry> loadRelayRound(db::Database &db, int event, int level);
    /// The loaded values of an athlete's row are what the next save compares with.
    void keep(const LoadedEntry &entry) { m_loaded.keep(entry.number, entry.offset); }

    /// Writes the shown entrants in a write of the caller's: each stored row's changed fields, after checking
    /// that no other program changed them since the load, nor the row's heat or lane; rows not on file are
    /// added. With conflicts the caller rolls its write back; after its commit, commitSave().
    RoundSave save(db::Database &db, bool relay, int event, int level, const std::vector<Entrant> &entrants,
                   db::OnConflict onConflict);
    /// After the save's write committed: its rows become what the next save compares with.
    void commitSave(db::Database &db, bool relay, int event, int level);
    /// The stored row a save found or added for the entrant; 0 for none known.
    long long rowOf(long long number) const { return m_rowsOnFile.valid ? m_rowsOnFile.rows.value(number) : 0; }

    /// Enters an athlete for the round in the heat, in the caller's write; false when already entered.
    bool enterAthlete(db::Database &db, long long number, int event, int level, int heat);
    /// Clears the entrant's result in the round on file, in the caller's write.
    void scratch(db::Database &db, bool relay, long long number, int event, int level);
    /// After the scratch's write committed: the loaded values hold no result either.
    void scratched(long long number, bool relay);
    /// The loaded values undone: an item loads anew.
    void forget();
    /// Whether the entrant's saved fields hold what the load read (or the last save wrote) of him.
    bool holdsLoaded(const Entrant &e, int event, int level, bool relay) const;

private:
    /// The saved fields of the item's stored rows as loaded, or as this program last saved them, by
    /// Nommer: a run of the fields per row, all in one array.
    class LoadedValues {
    public:
        /// Takes the runs of `values` (whose fields come `fields` to a row) of no athlete yet.
        void reset(int fields, std::vector<db::StoredValue> &&values = {});
        /// The values given to the last reset, emptied, to be filled for the next: their room is kept.
        std::vector<db::StoredValue> takeRoom();
        /// The run at `offset` of the values given to reset.
        const db::StoredValue *run(size_t offset) const { return m_values.data() + offset; }
        /// Makes the run at `offset` that of the athlete.
        void keep(long long nommer, size_t offset) { m_at.insert(nommer, offset); }
        /// The athlete's run of values; null for none.
        const db::StoredValue *find(long long nommer) const;
        db::StoredValue *find(long long nommer)
        {
            return const_cast<db::StoredValue *>(std::as_const(*this).find(nommer));
        }
        /// Sets the athlete's run, adding it when there is none.
        void set(long long nommer, const std::vector<QVariant> &values);

    private:
        size_t m_fields = 0;
        std::vector<db::StoredValue> m_values;
        QHash<long long, size_t> m_at;
    } m_loaded;
    /// The stored row of each entrant of the loaded round (by Nommer), as the save finds it, and where
    /// the file stood when it was read or last saved.
    struct RowsOnFile {
        bool valid = false;
        bool loadedHolds = true; ///< the loaded values of every row not saved since are what the file held

        db::FileStamp stamp;
        int tnom = 0, level = 0;
        QHash<long long, long long> rows;
    } m_rowsOnFile;
    struct Pending;
    std::unique_ptr<Pending> m_pending; ///< what a save wrote, held until its write commits
};

} // namespace dovrin::meeting
