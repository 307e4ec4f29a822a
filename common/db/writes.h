#pragma once

#include "common/db/recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace dovrin::db {

/// The next free number of `field` among the rows that meet `where`: the file's largest plus one, or
/// `first` when there is none (or the largest is below it). Call it inside a Transaction, so that no other
/// program can take the same number before ours is written; outside one it throws.
long long nextNumber(Database &db, const QString &table, const QString &field, const std::vector<Condition> &where = {},
                     long long first = 1);

/// A field that we changed and that another program changed too since the row was loaded.
struct FieldConflict {
    QString field; ///< as stored
    QVariant loaded; ///< what the form read
    QVariant onFile; ///< what the other program wrote
    QVariant ours; ///< what the user typed
};

/// What to do with fields that another program changed meanwhile.
enum class OnConflict {
    Report, ///< write nothing and hand the conflicts back, so that the user can choose
    KeepTheirs, ///< write our other changes and leave their values
    Overwrite, ///< write all our changes
};

struct RowSave {
    enum class Status {
        Saved, ///< our changed fields are on file (none may have changed)
        Conflicts, ///< nothing was written; see conflicts
        RowGone, ///< the row is no longer there; nothing was written
    };
    Status status = Status::Saved;
    std::vector<FieldConflict> conflicts; ///< in the table's field order
    QStringList written; ///< stored names of the fields written
};

/// Saves one row (by rowid) writing only the fields whose value in `ours` differs from `loaded`, after
/// checking in the same write that the file still holds the loaded values there. Fields missing from either
/// map are left alone; names are matched without regard to case. Runs in its own (possibly nested)
/// Transaction. The usual flow: save with Report; on conflicts ask the user (keep theirs / overwrite /
/// cancel), then save again with the answer, which checks afresh.
RowSave saveChangedFields(Database &db, const QString &table, long long rowId, const QVariantHash &loaded,
                          const QVariantHash &ours, OnConflict onConflict = OnConflict::Report);

/// The saves of many rows of one table that name the same fields, each as saveChangedFields saves
/// one: the names are matched once, and the values come in the order of `fields`, not as maps.
class RowSaver {
public:
    /// Throws Error(TableMissing) or Error(FieldMissing) as saveChangedFields does.
    RowSaver(Database &db, const QString &table, const QStringList &fields);
    RowSave save(long long rowId, std::span<const QVariant> loaded, std::span<const QVariant> ours,
                 OnConflict onConflict = OnConflict::Report);
    /// The position in `fields` of a stored field name (as a conflict names it); -1 for none.
    int indexOf(const QString &storedField) const;

private:
    Database &m_db;
    QString m_table;
    QStringList m_columns;
    std::vector<int> m_columnOf; ///< the table column of each field
    std::vector<int> m_inTableOrder; ///< those columns in table order, each once
    /// The checked UPDATE by its set of changed columns, prepared once for all the rows saved.
    struct Update {
        std::unique_ptr<Statement> statement;
        QStringList names; ///< of the columns it writes, in table order
    };
    std::unordered_map<quint64, Update> m_updates;
    // Each save's values by table column and its changed columns, kept for the next save's.
    std::vector<const QVariant *> m_was, m_now;
    std::vector<int> m_changed;
};

/// The current row of a recordset as a field map, to keep as `loaded`.
QVariantHash rowValues(const Recordset &rs);

} // namespace dovrin::db
