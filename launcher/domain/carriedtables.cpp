/*
 * Copies a fixed list of tables and fields from one meeting file into another. carryAll walks the
 * list: the first table's record is edited in place by carrySettings, and the others are emptied
 * and refilled by carryRows. Both look in Substitutes before the source, so a value set there wins
 * and the source may lack that field.
 */
#include "launcher/domain/carriedtables.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"

namespace dovrin::launcher {

namespace {

// Lower-casing both parts makes lookups ignore case: "AtlD00" with "Dae" and "ATLD00" with "DAE"
// both give "atld00.dae". set and find must build their keys the same way.
QString key(const QString &table, const QString &field) { return table.toLower() + u'.' + field.toLower(); }

// Exactly one space must stand between names, also where two literals join, because split keeps
// empty parts and a double space would list a field with no name.
QStringList split(const char16_t *fields) { return QString::fromUtf16(fields).split(u' '); }

// The stored spelling of each listed field of the target's table; throws when one is missing.
QStringList targetColumns(const db::Database &target, const QString &table, const QStringList &fields)
{
    // The result follows the order of `fields`, not of the stored columns; carryRows relies on
    // this when it binds values by position.
    const QStringList stored = target.columns(table);
    QStringList names;
    for (const QString &f : fields) {
        const auto it = std::find_if(stored.begin(), stored.end(),
                                     [&](const QString &s) { return s.compare(f, Qt::CaseInsensitive) == 0; });
        if (it == stored.end())
            throw db::Error(db::ErrorKind::FieldMissing, target.path(), table,
                            u"The field is missing: "_qs + table + u'.' + f);
        names << *it;
    }
    return names;
}

} // namespace

const std::vector<CarriedTable> &carriedTables()
{
    // Built once, on the first call. The settings table must stay first, since carrySettings takes
    // front() and carryAll starts its row tables at index 1.
    static const std::vector<CarriedTable> tables{
        {db::table::AtlD00,
         split(u"Plek Datum Opm Mingrens Maxgrens Geslag Metode Plaas HDElek TabPnt Hoogte Aantplk Agp "
               u"Aflos Nommers AtItems SItems MItems GItems ResFmt Dae Datum2 Datum3 Tabel")},
        {db::table::AtlD08, split(u"Groep Besk")},
        {db::table::AtlD09, split(u"Min Maks")},
        {db::table::AtlD14, split(u"Onder Bo")},
        {db::table::AtlD15, split(u"Punt")},
        {db::table::AtlD20,
         split(u"Nommer Naam Afkort Kleure SM Vrgee Plek Adres1 Adres2 Pkode Tel Self Bestuurder Epos Fax")},
        {db::table::AtlD28, split(u"Nommer Tnom Pres Plek Pnt Tpnt Rk Been Baan Uvlak Tvw PB1 PB2")},
        {db::table::AtlD30, split(u"Nommer Spanno Bnom Naam SM Oud Noud GJaar Van Span ID")},
        {db::table::AtlD37, split(u"Nommer Tnom Pres Plek Pnt Tpnt Rk Been Baan Uvlak Wind Tvw PB1 PB2")},
        {db::table::AtlD40,
         split(u"TabVerw UFvlak HE Invoer Punt Wind Sub Nommer Tyd Tracks Athletes Places Times Draws")},
        {db::table::AtlD60, split(u"Verw Tnom Rek Naam Jaar Van Opmerking Datum Span Plek")},
        {db::table::AtlD61, split(u"Verw Simb Aktief Naam")},
        {db::table::AtlD80, split(u"Nom Taal Item Pos Aantal")},
        {db::table::AtlD81, split(u"VNommer Naam Titel")},
    };
    return tables;
}

void Substitutes::set(const QString &table, const QString &field, const QVariant &value)
{
    m_values.insert(key(table, field), value);
}

std::optional<QVariant> Substitutes::find(const QString &table, const QString &field) const
{
    const auto it = m_values.constFind(key(table, field));
    // No value means "read the source". A Null that was set is still a substitute and is returned,
    // so it gets written.
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

void carrySettings(db::Database &source, db::Database &target, const Substitutes &substitutes)
{
    const CarriedTable &settings = carriedTables().front();
    db::Recordset from(source, db::Query(settings.table));
    db::Recordset to(target, db::Query(settings.table));
    from.requireRecord();
    to.requireRecord();
    to.edit();
    for (const QString &field : settings.fields) {
        const std::optional<QVariant> own = substitutes.find(settings.table, field);
        // The source is read only when there is no substitute, which lets an old file without Dae
        // pass once Dae has been set.
        to.setValue(field, own ? *own : from.value(field));
    }
    to.update();
}

void carryRows(db::Database &source, db::Database &target, const CarriedTable &table, const Substitutes &substitutes,
               const CarryProgress *progress)
{
    // The source is read first, so a table missing from it stops the carry before the target loses a row.
    db::Recordset from(source, db::Query(table.table));
    const QString targetTable = target.tableName(table.table);
    if (targetTable.isEmpty())
        throw db::Error(db::ErrorKind::TableMissing, target.path(), table.table,
                        u"The table is missing: "_qs + table.table);
    // Resolved before the table is cleared, so a missing target column throws while the old rows
    // are still there.
    const QStringList columns = targetColumns(target, targetTable, table.fields);

    // Looked up once per field rather than once per row. Entry i belongs to table.fields[i] and
    // columns[i]; an empty entry means the value comes from each row.
    std::vector<std::optional<QVariant>> own;
    for (const QString &field : table.fields) {
        own.push_back(substitutes.find(table.table, field));
        // A listed field is read only from a row, so an empty table lacking it carries nothing and fails nothing.
        if (!own.back() && from.recordCount() > 0 && !from.hasField(field))
            throw db::Error(db::ErrorKind::FieldMissing, source.path(), table.table,
                            u"The field is missing: "_qs + table.table + u'.' + field);
    }

    // Cleared before the row count is tested, so an empty source table leaves the target table
    // empty too instead of keeping its old rows. rowCount is then not reported.
    db::clearTable(target, targetTable);
    const int rows = from.recordCount();
    if (rows == 0)
        return;
    if (progress && progress->rowCount)
        progress->rowCount(rows);

    db::RowInserter insert(target, targetTable, columns);
    int position = 0;
    for (from.moveFirst(); !from.eof(); from.moveNext(), ++position) {
        if (progress && progress->rowPosition)
            progress->rowPosition(position);
        for (int i = 0; i < table.fields.size(); ++i)
            insert.bind(i, own[size_t(i)] ? *own[size_t(i)] : from.value(table.fields[i]));
        insert.insert();
    }
}

void carryAll(db::Database &source, db::Database &target, const Substitutes &substitutes, const CarryProgress *progress)
{
    // The counter shows 1 during the settings and 2 during AtlD08, the table at index 1. Index 12,
    // AtlD80, raises it to 14, which stays up while AtlD81 is carried.
    int counter = 1;
    auto showCounter = [&] {
        if (progress && progress->tableCounter)
            progress->tableCounter(counter);
    };
    showCounter();
    carrySettings(source, target, substitutes);
    ++counter;
    showCounter();
    const auto &tables = carriedTables();
    for (size_t i = 1; i < tables.size(); ++i) {
        carryRows(source, target, tables[i], substitutes, progress);
        // The last table adds no step: the counter ends at 14 after AtlD80.
        if (i + 1 < tables.size()) {
            ++counter;
            showCounter();
        }
    }
}

} // namespace dovrin::launcher
