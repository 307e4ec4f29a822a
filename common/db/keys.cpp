/*
 * Maps each rounded key to the lowest rowid that carries it, in one ordered pass that fetches just
 * the rowid and the key field.
 */
#include "common/db/keys.h"

#include <cmath>

namespace dovrin::db {

QHash<long long, long long> firstRowByKey(Database &db, const QString &table, const QString &keyField,
                                          const std::vector<Condition> &where)
{
    const QString stored = storedTable(db, table);
    const QStringList fields = db.columns(stored);
    QVariantList values;
    const QString sql = u"SELECT rowid, "_qs + quoteName(fieldName(db, stored, fields, keyField)) + u" FROM "_qs
        + quoteName(stored) + whereSql(db, stored, fields, where, values) + u" ORDER BY rowid"_qs;
    Statement st(db, sql, stored);
    st.bindAll(values);
    QHash<long long, long long> first;
    while (st.step()) {
        const QVariant key = st.value(1);
        bool ok = false;
        const double d = key.toDouble(&ok);
        // Null, text that is no number and non-finite values share key 0 with real zeros; 2.5
        // becomes 3.
        const long long k = ok && std::isfinite(d) ? std::llround(d) : 0;
        // Rows arrive in rowid order, so the entry already there is the lowest and later
        // duplicates are passed over.
        if (!first.contains(k))
            first.insert(k, st.int64(0));
    }
    return first;
}

} // namespace dovrin::db
