/*
 * Builds the meeting files and program files that launcher tests work on, and reads them back for
 * comparison. A test makes a file from the current schema, optionally thinned to an older layout,
 * fills it with a sample meeting and compares dumps of its carried tables. Filling asks the file
 * which tables and fields it has, so one routine serves full and thinned layouts alike. The dumps
 * follow carriedTables(), so a table added there is compared without a change here.
 */
#include "launcher/tests/support.h"

#include "launcher/domain/carriedtables.h"
#include "common/db/initialiser.h"
#include "common/db/schema/schema.h"
#include "common/testing/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace dovrin::launcher::test {

// Edits its own copy of the schema. Dropped parts are taken out of the definitions and of the
// default rows as well, because a default row naming a missing table or field could not be
// inserted.
void makeMeetingFile(const QString &path, const Dropped &dropped)
{
    schema::FileDef def = schema::meetingFile();
    // A null `field` asks about the whole table, which only a "*" entry drops. {"AtlD20", "Epos"}
    // therefore keeps AtlD20 and removes Epos from its fields and default values.
    auto drops = [&](const char *table, const char *field) {
        for (const auto &[t, f] : dropped)
            if (qstricmp(t, table) == 0 && (qstrcmp(f, "*") == 0 || (field && qstricmp(f, field) == 0)))
                return true;
        return false;
    };
    std::erase_if(def.tables, [&](const schema::Table &t) { return drops(t.name, nullptr); });
    for (schema::Table &t : def.tables)
        std::erase_if(t.fields, [&](const schema::Field &f) { return drops(t.name, f.name); });
    std::erase_if(def.defaultRows, [&](const schema::Row &r) { return drops(r.table, nullptr); });
    for (schema::Row &r : def.defaultRows)
        std::erase_if(r.values, [&](const auto &v) { return drops(r.table, v.first); });
    db::createFile(path, def);
}

namespace {

bool has(db::Database &db, const QString &table, const QString &field)
{
    return db.columns(table).contains(field, Qt::CaseInsensitive);
}

// Inserts the values of the fields the table has; a missing field of an older layout is skipped.
void insert(db::Database &db, const QString &table, const QVariantMap &values)
{
    if (!db.hasTable(table))
        return;
    QStringList names, marks;
    // The three lists grow together, so the nth mark belongs to the nth value. QVariantMap sorts
    // by key, so the columns come in alphabetical order and not as the caller wrote them.
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!has(db, table, it.key()))
            continue;
        names << db::quoteName(it.key());
        marks << u"?"_qs;
        bound << it.value();
    }
    db.exec(u"INSERT INTO "_qs + db::quoteName(table) + u" ("_qs + names.join(u", ") + u") VALUES ("_qs
                + marks.join(u", ") + u')',
            bound);
}

} // namespace

// Everything is written in one transaction that is committed at the end. `variant` should be a
// single digit, because the dates are put together as text: 2 gives 02/03/2024 and 12/03/2024, but
// 10 would give 010/03/2024.
void fillSampleMeeting(db::Database &db, int variant)
{
    const QString v = QString::number(variant);
    db::Transaction tx(db);
    QStringList sets;
    QVariantList values;
    const QVariantMap settings{{u"Plek"_qs, u"Baan "_qs + v},
                               {u"Opm"_qs, u"Byeenkoms "_qs + v},
                               {u"Datum"_qs, u"0"_qs + v + u"/03/2024"_qs},
                               {u"MinGrens"_qs, 8 + variant},
                               {u"MaxGrens"_qs, 19},
                               {u"Dae"_qs, 1 + variant},
                               {u"Datum2"_qs, u"1"_qs + v + u"/03/2024"_qs},
                               {u"Datum3"_qs, QVariant()},
                               {u"Tabel"_qs, 2},
                               {u"Geslag"_qs, QVariant()},
                               {u"Aantplk"_qs, 5}};
    // The settings record is expected to exist already, from the template's default rows, so it is
    // updated rather than inserted. Fields an older layout lacks are left out of the statement.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        if (has(db, u"AtlD00"_qs, it.key())) {
            sets << db::quoteName(it.key()) + u" = ?"_qs;
            values << it.value();
        }
    if (!sets.isEmpty())
        db.exec(u"UPDATE AtlD00 SET "_qs + sets.join(u", "), values);

    insert(db, u"AtlD08"_qs, {{u"Groep"_qs, variant}, {u"Besk"_qs, u"Groep "_qs + v}});
    insert(db, u"AtlD09"_qs, {{u"Min"_qs, variant}, {u"Maks"_qs, QVariant()}});
    insert(db, u"AtlD14"_qs, {{u"Onder"_qs, 5 + variant}, {u"Bo"_qs, 12}});
    // The points fall by one for each place: variant 1 gives 8, 7 and 6.
    for (int place = 1; place <= 3; ++place)
        insert(db, u"AtlD15"_qs, {{u"Punt"_qs, 10 - place - variant}});
    // Both teams get an athlete with Nommer 1, told apart only by SpanNo. The AtlD37 rows carry
    // the team in their number instead: 1001 and 2001.
    for (int team = 1; team <= 2; ++team) {
        insert(db, u"AtlD20"_qs,
               {{u"Nommer"_qs, team},
                {u"Naam"_qs, u"Span "_qs + v + QString::number(team)},
                {u"Afkort"_qs, u"S"_qs + v},
                {u"Vrgee"_qs, 1.5},
                {u"Epos"_qs, QVariant()}});
        insert(db, u"AtlD30"_qs,
               {{u"Nommer"_qs, 1},
                {u"SpanNo"_qs, team},
                {u"Naam"_qs, u"Atleet "_qs + v},
                {u"Van"_qs, u"Van"_qs},
                {u"SM"_qs, u"S"_qs},
                {u"Oud"_qs, 12},
                {u"ID"_qs, QVariant()}});
        insert(db, u"AtlD37"_qs,
               {{u"Nommer"_qs, team * 1000 + 1},
                {u"Tnom"_qs, 100 + variant},
                {u"Uvlak"_qs, 0},
                {u"Pres"_qs, 12.34},
                {u"Plek"_qs, team},
                {u"Rk"_qs, QVariant()},
                {u"Wind"_qs, -1.2},
                {u"Tvw"_qs, 456},
                {u"PB1"_qs, u"12.1"_qs},
                {u"PB2"_qs, 12.1}});
        insert(db, u"AtlD28"_qs,
               {{u"Nommer"_qs, team},
                {u"Tnom"_qs, 300},
                {u"Uvlak"_qs, 0},
                {u"Pres"_qs, 50.5},
                {u"Tvw"_qs, 321},
                {u"PB1"_qs, u"51"_qs},
                {u"PB2"_qs, 51}});
    }
    insert(db, u"AtlD40"_qs,
           {{u"TabVerw"_qs, 100 + variant},
            {u"UFvlak"_qs, 0},
            {u"Nommer"_qs, 1},
            {u"Sub"_qs, u" "_qs},
            {u"Tyd"_qs, u"09:00"_qs},
            {u"Invoer"_qs, u"X"_qs},
            {u"Tracks"_qs, 8},
            {u"Athletes"_qs, 7},
            {u"Places"_qs, 6},
            {u"Times"_qs, 5},
            {u"Draws"_qs, 2},
            {u"Wind"_qs, QVariant()}});
    insert(db, u"AtlD61"_qs, {{u"Verw"_qs, 1}, {u"Naam"_qs, u"Skool"_qs}, {u"Simb"_qs, u"*"_qs}, {u"Aktief"_qs, 1}});
    insert(db, u"AtlD60"_qs,
           {{u"Verw"_qs, 1},
            {u"Tnom"_qs, 100},
            {u"Rek"_qs, 11.9 + variant},
            {u"Naam"_qs, u"Rekord"_qs},
            {u"Opmerking"_qs, QVariant()}});
    insert(db, u"AtlD80"_qs, {{u"Nom"_qs, variant}, {u"Taal"_qs, 0}, {u"Pos"_qs, u"Skeidsregter"_qs}});
    insert(db, u"AtlD81"_qs, {{u"VNommer"_qs, variant}, {u"Naam"_qs, u"Beampte"_qs}, {u"Titel"_qs, QVariant()}});
    tx.commit();
}

// A table that is not carried gives an empty list, the same as a table without rows, so a misspelt
// name makes two files look equal.
QStringList dumpCarried(const QString &path, const QString &table)
{
    for (const CarriedTable &t : carriedTables())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            return dovrin::test::dumpTable(path, t.table, t.fields);
    return {};
}

QStringList dumpAllCarried(const QString &path)
{
    QStringList all;
    for (const CarriedTable &t : carriedTables()) {
        // The heading keeps an empty table visible and stops a row that moved to the next table
        // from passing as unchanged.
        all << u"# "_qs + t.table;
        all << dumpCarried(path, t.table);
    }
    return all;
}

// A missing file and an empty file both give an empty array, which suits a caller that polls until
// a file has content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void makeProgram(const QString &path)
{
    QFile f(path);
    // ASSERT_TRUE returns from this function only, so the calling test records the failure but
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No execute permission is set here, so a test that really starts the file has to add it.
    f.write("#!/bin/sh\n");
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace dovrin::launcher::test
