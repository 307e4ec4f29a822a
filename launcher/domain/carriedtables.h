#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::launcher {

/// One table that restore and conversion carry from one meeting file into another, with its
/// fields in the order they are written.
struct CarriedTable {
    QString table;
    QStringList fields;
};

/// The fourteen carried tables in their fixed order: AtlD00 first, AtlD81 last. AtlD31 and AtlD95
/// are never carried; the target keeps its own rows of them.
const std::vector<CarriedTable> &carriedTables();

/// Values written in place of the source's (the conversion's own values); the source field is
/// then not read at all.
class Substitutes {
public:
    void set(const QString &table, const QString &field, const QVariant &value);
    std::optional<QVariant> find(const QString &table, const QString &field) const;

private:
    QHash<QString, QVariant> m_values;
};

/// Progress of a carry: the table counter (1 before the first table, 14 after AtlD80), the number
/// of rows of a row table about to be carried, and each row's zero-based position before it is written.
struct CarryProgress {
    std::function<void(int)> tableCounter;
    std::function<void(int)> rowCount;
    std::function<void(int)> rowPosition;
};

/// Carries the single AtlD00 record into the target's record (never adding or deleting one).
void carrySettings(db::Database &source, db::Database &target, const Substitutes &substitutes);

/// Empties the target table and adds the source's rows in stored order, the listed fields only;
/// a value is written as it was read, Null staying Null. A missing table or listed field throws
/// db::Error before the target table is touched.
void carryRows(db::Database &source, db::Database &target, const CarriedTable &table, const Substitutes &substitutes,
               const CarryProgress *progress = nullptr);

/// Carries all fourteen tables in list order. It opens no transaction: the caller holds one on the
/// target, so that a failure leaves the target as it was.
void carryAll(db::Database &source, db::Database &target, const Substitutes &substitutes,
              const CarryProgress *progress = nullptr);

} // namespace dovrin::launcher
