#include "writes.h"

#include "fields.h"

namespace dovrin::db {

namespace {

QString storedTable(Database &db, const QString &table)
{
    const QString stored = db.tableName(table);
    if (stored.isEmpty())
        throw Error(ErrorKind::TableMissing, db.path(), table, u"The table is missing: "_qs + table);
    return stored;
}

} // namespace

long long nextNumber(Database &db, const QString &table, const QString &field, const std::vector<Condition> &where,
                     long long first)
{
    const QString stored = storedTable(db, table);
    if (!db.inWrite())
        throw Error(ErrorKind::Failed, db.path(), stored, u"A new number taken outside a write in "_qs + stored);
    const QStringList fields = db.columns(stored);
    QVariantList values;
    // Text such as "12" in an old file counts as its number.
    const QString sql = u"SELECT MAX(CAST("_qs + quoteName(fieldName(db, stored, fields, field)) + u" AS INTEGER)) FROM "_qs +
                        quoteName(stored) + whereSql(db, stored, fields, where, values);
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

RowSave saveChangedFields(Database &db, const QString &table, long long rowId, const QVariantHash &loaded,
                          const QVariantHash &ours, OnConflict onConflict)
{
    const QString stored = storedTable(db, table);
    const QStringList fields = db.columns(stored);
    QHash<QString, QVariant> loadedByName, oursByName;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        loadedByName.insert(fieldName(db, stored, fields, it.key()).toLower(), it.value());
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        oursByName.insert(fieldName(db, stored, fields, it.key()).toLower(), it.value());

    RowSave result;
    Transaction tx(db);
    Statement read(db, u"SELECT * FROM "_qs + quoteName(stored) + u" WHERE rowid = ?"_qs, stored);
    read.bind(1, rowId);
    if (!read.step()) {
        result.status = RowSave::Status::RowGone;
        return result;
    }
    QStringList sets;
    QVariantList values;
    for (int c = 0; c < fields.size(); ++c) {
        const QString key = fields[c].toLower();
        if (!loadedByName.contains(key) || !oursByName.contains(key))
            continue;
        const QVariant was = loadedByName.value(key), now = oursByName.value(key), onFile = read.value(c);
        if (sameValue(was, now) || sameValue(onFile, now))
            continue;
        if (!sameValue(onFile, was)) {
            result.conflicts.push_back({fields[c], was, onFile, now});
            if (onConflict != OnConflict::Overwrite)
                continue;
        }
        sets << quoteName(fields[c]) + u" = ?"_qs;
        values << now;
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
    tx.commit();
    return result;
}

} // namespace dovrin::db
