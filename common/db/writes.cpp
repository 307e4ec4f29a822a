#include "common/db/writes.h"

#include "common/db/fields.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace dovrin::db {

long long nextNumber(Database &db, const QString &table, const QString &field, const std::vector<Condition> &where,
                     long long first)
{
    const QString stored = storedTable(db, table);
    if (!db.inWrite())
        throw Error(ErrorKind::Failed, db.path(), stored, u"A new number taken outside a write in "_qs + stored);
    const QStringList fields = db.columns(stored);
    QVariantList values;
    // Text such as "12" in an old file counts as its number.
    const QString sql = u"SELECT MAX(CAST("_qs + quoteName(fieldName(db, stored, fields, field))
        + u" AS INTEGER)) FROM "_qs + quoteName(stored) + whereSql(db, stored, fields, where, values);
    const QVariant largest = db.scalar(sql, values);
    if (!largest.isValid())
        return first;
    return std::max(largest.toLongLong() + 1, first);
}

QVariantHash rowValues(const Recordset &rs)
{
    QVariantHash row;
    for (const QString &f : rs.fieldNames())
        row.insert(f, rs.value(f));
    return row;
}

namespace {

/// The column of `field` among the table's fields: the stored spelling first, as code nearly always
/// names it, then without regard to case; throws Error(FieldMissing) when there is none.
int columnOf(const Database &db, const QString &table, const QStringList &fields, const QString &field)
{
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c] == field)
            return c;
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(field, Qt::CaseInsensitive) == 0)
            return c;
    fieldName(db, table, fields, field); // throws
    return -1;
}

/// The values of a field map by column; null where the map does not name the column.
std::vector<const QVariant *> byColumn(const Database &db, const QString &table, const QStringList &fields,
                                       const QVariantHash &values)
{
    std::vector<const QVariant *> out(size_t(fields.size()), nullptr);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out[size_t(columnOf(db, table, fields, it.key()))] = &it.value();
    return out;
}

/// The UPDATE of the changed columns that also checks that the file still holds the loaded values
/// there: their new values, the rowid, then their loaded values are bound.
QString checkedUpdate(const QString &table, const QStringList &fields, const std::vector<int> &changed)
{
    QString sets, checks;
    for (int c : changed) {
        const QString name = quoteName(fields[c]);
        sets += (sets.isEmpty() ? QString() : u", "_qs) + name + u" = ?"_qs;
        // Binary: a change of case only is a change.
        checks += u" AND "_qs + name + u" IS ? COLLATE BINARY"_qs;
    }
    return u"UPDATE "_qs + quoteName(table) + u" SET "_qs + sets + u" WHERE rowid = ?"_qs + checks;
}

/// Writes the changed columns with the checked UPDATE; false (nothing written) when the row is gone
/// or any of them differs, so that the caller sorts out which.
bool writeIfUnchanged(Database &db, Statement &st, long long rowId, const std::vector<int> &changed,
                      const std::vector<const QVariant *> &was, const std::vector<const QVariant *> &now)
{
    // A kept statement may have been left by a step that failed; every value is bound afresh.
    st.rewind();
    // The usual numbers straight to the engine, as Statement::bind binds them.
    const auto bind = [&st](int at, const QVariant &v) {
        switch (v.typeId()) {
        case QMetaType::Double: st.bindNumber(at, *static_cast<const double *>(v.constData())); break;
        case QMetaType::LongLong: st.bindWhole(at, *static_cast<const qlonglong *>(v.constData())); break;
        case QMetaType::Int: st.bindWhole(at, *static_cast<const int *>(v.constData())); break;
        default: st.bind(at, v);
        }
    };
    int i = 1;
    for (int c : changed)
        bind(i++, *now[size_t(c)]);
    st.bindWhole(i++, rowId);
    for (int c : changed)
        bind(i++, *was[size_t(c)]);
    st.step();
    const bool written = db.changes() == 1;
    st.rewind();
    return written;
}

/// The save of one row once its changed columns are known, in table order; `was` and `now` hold the
/// loaded and typed values by column. `update` gives the checked UPDATE of those columns and, when
/// known, the names of those columns (shared by every row saved with them).
RowSave saveColumns(Database &db, const QString &stored, const QStringList &fields, long long rowId,
                    const std::vector<int> &changed, const std::vector<const QVariant *> &was,
                    const std::vector<const QVariant *> &now,
                    const std::function<Statement &(const QStringList **names)> &update, OnConflict onConflict)
{
    RowSave result;
    // Nearly always the file still holds what was loaded: one statement checks and writes. Inside a
    // write a single statement needs no savepoint of its own; a failure undoes the whole write.
    std::optional<Transaction> tx;
    if (!db.inWrite())
        tx.emplace(db);
    if (changed.empty()) {
        Statement exists(db, u"SELECT 1 FROM "_qs + quoteName(stored) + u" WHERE rowid = ?"_qs, stored);
        exists.bind(1, rowId);
        if (!exists.step())
            result.status = RowSave::Status::RowGone;
        exists.reset();
        if (tx)
            tx->commit();
        return result;
    }
    const QStringList *names = nullptr;
    if (writeIfUnchanged(db, update(&names), rowId, changed, was, now)) {
        if (names)
            result.written = *names;
        else
            for (int c : changed)
                result.written << fields[c];
        if (tx)
            tx->commit();
        return result;
    }

    // Another program changed the row: compare field by field.
    std::optional<Transaction> nested;
    if (!tx)
        nested.emplace(db);
    Statement read(db, u"SELECT * FROM "_qs + quoteName(stored) + u" WHERE rowid = ?"_qs, stored);
    read.bind(1, rowId);
    if (!read.step()) {
        result.status = RowSave::Status::RowGone;
        return result;
    }
    QStringList sets;
    QVariantList values;
    for (int c : changed) {
        const QVariant &before = *was[size_t(c)], &typed = *now[size_t(c)];
        const QVariant onFile = read.value(c);
        if (sameValue(onFile, typed))
            continue;
        if (!sameValue(onFile, before)) {
            result.conflicts.push_back({fields[c], before, onFile, typed});
            if (onConflict != OnConflict::Overwrite)
                continue;
        }
        sets << quoteName(fields[c]) + u" = ?"_qs;
        values << typed;
        result.written << fields[c];
    }
    read.reset();
    if (!result.conflicts.empty() && onConflict == OnConflict::Report) {
        result.status = RowSave::Status::Conflicts;
        result.written.clear();
        return result;
    }
    if (!sets.isEmpty()) {
        values << rowId;
        db.exec(u"UPDATE "_qs + quoteName(stored) + u" SET "_qs + sets.join(u", "_qs) + u" WHERE rowid = ?"_qs, values);
    }
    if (nested)
        nested->commit();
    if (tx)
        tx->commit();
    return result;
}

} // namespace

RowSave saveChangedFields(Database &db, const QString &table, long long rowId, const QVariantHash &loaded,
                          const QVariantHash &ours, OnConflict onConflict)
{
    const QString stored = storedTable(db, table);
    const QStringList fields = db.columns(stored);
    const std::vector<const QVariant *> was = byColumn(db, stored, fields, loaded);
    const std::vector<const QVariant *> now = byColumn(db, stored, fields, ours);
    std::vector<int> changed;
    for (int c = 0; c < fields.size(); ++c)
        if (was[size_t(c)] && now[size_t(c)] && !sameValue(*was[size_t(c)], *now[size_t(c)]))
            changed.push_back(c);
    std::optional<Statement> update;
    return saveColumns(
        db, stored, fields, rowId, changed, was, now,
        [&](const QStringList **) -> Statement & {
            if (!update)
                update.emplace(db, checkedUpdate(stored, fields, changed), stored);
            return *update;
        },
        onConflict);
}

RowSaver::RowSaver(Database &db, const QString &table, const QStringList &fields)
    : m_db(db), m_table(storedTable(db, table)), m_columns(db.columns(m_table))
{
    for (const QString &f : fields)
        m_columnOf.push_back(columnOf(db, m_table, m_columns, f));
    m_inTableOrder = m_columnOf;
    std::sort(m_inTableOrder.begin(), m_inTableOrder.end());
    m_inTableOrder.erase(std::unique(m_inTableOrder.begin(), m_inTableOrder.end()), m_inTableOrder.end());
    m_was.assign(size_t(m_columns.size()), nullptr);
    m_now.assign(size_t(m_columns.size()), nullptr);
}

int RowSaver::indexOf(const QString &storedField) const
{
    for (size_t i = 0; i < m_columnOf.size(); ++i)
        if (m_columns[m_columnOf[i]] == storedField)
            return int(i);
    return -1;
}

RowSave RowSaver::save(long long rowId, std::span<const QVariant> loaded, std::span<const QVariant> ours,
                       OnConflict onConflict)
{
    std::vector<const QVariant *> &was = m_was, &now = m_now;
    // Only this saver's columns are ever set; the others stay null from the constructor on.
    for (size_t i = 0; i < m_columnOf.size(); ++i) {
        const bool given = i < loaded.size() && i < ours.size();
        was[size_t(m_columnOf[i])] = given ? &loaded[i] : nullptr;
        now[size_t(m_columnOf[i])] = given ? &ours[i] : nullptr;
    }
    std::vector<int> &changed = m_changed;
    changed.clear();
    quint64 mask = 0;
    for (int c : m_inTableOrder)
        if (was[size_t(c)] && !sameStoredValue(*was[size_t(c)], *now[size_t(c)])) {
            changed.push_back(c);
            mask |= c < 64 ? quint64(1) << c : 0;
        }
    // The usual save inside a larger write, the file still holding what was loaded: the kept update
    // checks and writes at once, with nothing to set up around it.
    if (!changed.empty() && m_columns.size() <= 64 && m_db.inWrite()) {
        if (const auto kept = m_updates.find(mask);
            kept != m_updates.end() && writeIfUnchanged(m_db, *kept->second.statement, rowId, changed, was, now)) {
            RowSave saved;
            saved.written = kept->second.names;
            return saved;
        }
    }
    std::optional<Statement> wide;
    const auto update = [&](const QStringList **names) -> Statement & {
        if (m_columns.size() > 64) {
            if (!wide)
                wide.emplace(m_db, checkedUpdate(m_table, m_columns, changed), m_table);
            return *wide;
        }
        Update &kept = m_updates[mask];
        if (!kept.statement) {
            kept.statement = std::make_unique<Statement>(m_db, checkedUpdate(m_table, m_columns, changed), m_table);
            for (int c : changed)
                kept.names << m_columns[c];
        }
        *names = &kept.names;
        return *kept.statement;
    };
    return saveColumns(m_db, m_table, m_columns, rowId, changed, was, now, update, onConflict);
}

} // namespace dovrin::db
