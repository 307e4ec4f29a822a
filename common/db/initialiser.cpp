/*
 * Builds the suite's data files from their schema definitions and checks existing files against
 * them. ensureDataFiles makes absent files through createFile, then copies the meeting file from
 * the template once openChecked has accepted that. Checking runs from coarse to fine: openChecked
 * refuses a file with none of the tables, and requireLayout then looks for missing tables, missing
 * fields and, last, unreadable pages. missingTables and missingLayout report what is absent, while
 * the require functions throw. ensureKeyIndexes adds indexes to files already in use and treats a
 * failed write as a result, not an error.
 */
#include "common/db/initialiser.h"
#include "common/db/requiredtables.h"

#include "common/core/paths.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dovrin::db {

namespace {

// The last return is reached only by a value outside the three cases, which is then declared TEXT.
QString typeName(schema::Type t)
{
    switch (t) {
    case schema::Type::Integer: return u"INTEGER"_qs;
    case schema::Type::Real: return u"REAL"_qs;
    case schema::Type::Text: return u"TEXT"_qs;
    }
    return u"TEXT"_qs;
}

// Table "Prog" gives "Prog_key". Creation and the existence test in ensureKeyIndexes share this
// name, so changing it would give files already made a second index on the same fields.
QString keyIndexName(const schema::Table &t) { return QLatin1String(t.name) + u"_key"_qs; }

// The index is not UNIQUE, so rows with equal keys are still accepted. The fields keep the order
// of t.key, which decides the lookups the index can serve.
QString keyIndexSql(const schema::Table &t)
{
    QStringList key;
    for (const char *f : t.key)
        key << quoteName(QLatin1String(f));
    return u"CREATE INDEX IF NOT EXISTS "_qs + quoteName(keyIndexName(t)) + u" ON "_qs
        + quoteName(QLatin1String(t.name)) + u" ("_qs + key.join(u", ") + u')';
}

// Needs an empty file and an open transaction from the caller: CREATE TABLE has no IF NOT EXISTS,
// and a failure part way must undo the tables already made.
void createTables(Database &db, const schema::FileDef &def)
{
    for (const schema::Table &t : def.tables) {
        QStringList cols;
        for (const schema::Field &f : t.fields)
            cols << quoteName(QLatin1String(f.name)) + u' ' + typeName(f.type);
        db.exec(u"CREATE TABLE "_qs + quoteName(QLatin1String(t.name)) + u" ("_qs + cols.join(u", ") + u')');
        if (!t.key.empty())
            db.exec(keyIndexSql(t));
    }
    // Tables have just been added, so a layout remembered from before no longer holds; the filler
    // below works on the same connection.
    db.forgetLayout();
    for (const schema::Row &row : def.defaultRows) {
        QStringList names, marks;
        QVariantList values;
        // The three lists grow in step, so the nth mark receives the nth value. A field the row
        // does not name becomes Null, because the tables above declare no defaults.
        for (const auto &[name, value] : row.values) {
            names << quoteName(QLatin1String(name));
            marks << u"?"_qs;
            values << value;
        }
        db.exec(u"INSERT INTO "_qs + quoteName(QLatin1String(row.table)) + u" ("_qs + names.join(u", ")
                    + u") VALUES ("_qs + marks.join(u", ") + u')',
                values);
    }
    // The filler is found by the definition's file name, not by the path being written, and a null
    // one means the default rows are all there is. It runs inside the caller's transaction, so its
    // failure also undoes the tables.
    if (const schema::Filler fill = schema::filler(QLatin1String(def.fileName)))
        fill(db);
}

} // namespace

void createFile(const QString &path, const schema::FileDef &def)
{
    // Build beside the target and rename into place, so no half-made file is ever found.
    const QString temp = path + u".new"_qs;
    // Discards what an interrupted run left under this name, so that the build starts from
    // nothing.
    QFile::remove(temp);
    try {
        // Both objects live only inside the try block, tx ending before db. They are gone before
        // the file is removed or renamed, which Windows commonly refuses for a file still open.
        auto db = Database::create(temp);
        Transaction tx(*db);
        createTables(*db, def);
        tx.commit();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // QFile::rename does not overwrite, so a file that appeared at path in the meantime is kept
    // and this call fails instead.
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw Error(ErrorKind::Failed, path, {}, u"Cannot create "_qs + path);
    }
}

// The order matters: the template is made before the meeting file that is copied from it. An error
// part way leaves the files already made in place, and the next call goes on with the rest.
QStringList ensureDataFiles(const QString &programFolder)
{
    QDir().mkpath(programFolder);
    QStringList made;
    auto ensure = [&](const QString &name, const schema::FileDef &def) {
        const QString path = findInFolder(programFolder, name);
        if (QFileInfo::exists(path))
            return;
        createFile(path, def);
        made << name;
    };
    for (const schema::FileDef *def : schema::referenceFiles())
        ensure(QLatin1String(def->fileName), *def);
    // The template is the meeting definition under another file name, so createFile picks the
    // filler registered for the meeting definition.
    ensure(QLatin1String(schema::kTemplateFileName), schema::meetingFile());
    const QString base = findInFolder(programFolder, QLatin1String(schema::kMeetingFileName));
    if (!QFileInfo::exists(base)) {
        const QString templ = findInFolder(programFolder, QLatin1String(schema::kTemplateFileName));
        // A damaged template would become a damaged meeting file: refuse it, naming the template.
        try {
            // The opened database is dropped at once: only the check counts, and the connection
            // should be closed before the copy below.
            openChecked(templ, schema::meetingFile());
        } catch (const Error &e) {
            // Locked is kept apart so that a caller can tell a busy template from a bad one; every
            // other kind becomes NotMeetingData.
            throw Error(e.kind() == ErrorKind::Locked ? ErrorKind::Locked : ErrorKind::NotMeetingData, templ, {},
                        u"The empty meeting template cannot make "_qs + QLatin1String(schema::kMeetingFileName)
                            + u": "_qs + e.detail());
        }
        if (!QFile::copy(templ, base))
            throw Error(ErrorKind::Failed, base, {}, u"Cannot create "_qs + base);
        // QFile::copy carries the permissions over, so a read-only template would otherwise give a
        // meeting file nobody can write.
        QFile::setPermissions(base, QFile::permissions(base) | QFileDevice::WriteOwner);
        made << QLatin1String(schema::kMeetingFileName);
    }
    return made;
}

// An absent table T is listed once, as "T", without its fields; a present T without field A gives
// "T.A".
QStringList missingLayout(const Database &db, const schema::FileDef &def)
{
    QStringList missing;
    for (const schema::Table &t : def.tables) {
        const QString table = QLatin1String(t.name);
        if (!db.hasTable(table)) {
            missing << table;
            continue;
        }
        const QStringList cols = db.columns(table);
        for (const schema::Field &f : t.fields)
            if (!cols.contains(QLatin1String(f.name), Qt::CaseInsensitive))
                missing << table + u'.' + QLatin1String(f.name);
    }
    return missing;
}

// Gathers the statements first and runs them afterwards. The result turns false only when a write
// fails; a table passed over does not count.
bool ensureKeyIndexes(Database &db, const schema::FileDef &def, int waitMs, std::span<const LookupIndex> extra)
{
    const auto has = [&](const QString &index) {
        return db.scalar(u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"_qs, {index}).isValid();
    };
    QStringList missing; // the statements that make them
    for (const schema::Table &t : def.tables) {
        if (t.key.empty() || !db.hasTable(QLatin1String(t.name)))
            continue;
        const QStringList cols = db.columns(QLatin1String(t.name));
        // CREATE INDEX on an absent field would fail and, as the key indexes share one
        // transaction, would take the others down with it.
        if (!std::all_of(t.key.begin(), t.key.end(),
                         [&](const char *f) { return cols.contains(QLatin1String(f), Qt::CaseInsensitive); }))
            continue;
        if (!has(keyIndexName(t)))
            missing << keyIndexSql(t);
    }
    // Each extra index in a write of its own: one the file cannot take leaves the others made.
    std::vector<QStringList> writes{missing};
    // The first entry of writes holds the key indexes and may be empty, which the loop below
    // skips. Two key indexes and one extra lacking give two transactions, of two statements and of
    // one. The text of x.on goes in unquoted because it may be an expression.
    for (const LookupIndex &x : extra)
        if (db.hasTable(x.table) && !has(QLatin1String(x.name)))
            writes.push_back({u"CREATE INDEX IF NOT EXISTS "_qs + quoteName(QLatin1String(x.name)) + u" ON "_qs
                              + quoteName(x.table) + u" ("_qs + QLatin1String(x.on) + u')'});
    bool made = true;
    // The timeout belongs to the connection, so it must be put back before returning. Errors from
    // the writes are caught inside the loop, so they do not skip that.
    db.setBusyTimeout(waitMs);
    for (const QStringList &statements : writes) {
        if (statements.empty())
            continue;
        try {
            Transaction tx(db);
            for (const QString &sql : statements)
                db.exec(sql);
            tx.commit();
        } catch (const Error &) {
            made = false;
        }
    }
    db.setBusyTimeout(kWriteWaitMs);
    return made;
}

// Keeps the order and any duplicates of `tables`; openChecked relies on this when it compares the
// two sizes.
QStringList missingTables(const Database &db, const QStringList &tables)
{
    QStringList missing;
    for (const QString &t : tables)
        if (!db.hasTable(t))
            missing << t;
    return missing;
}

Error tablesMissing(const QString &file, const QStringList &missing)
{
    return Error(ErrorKind::TableMissing, file, missing.join(u", "), u"Missing tables: "_qs + missing.join(u", "));
}

void requireTables(const Database &db, const QStringList &tables)
{
    const QStringList missing = missingTables(db, tables);
    if (!missing.isEmpty())
        throw tablesMissing(db.path(), missing);
}

void requireReadable(const Database &db, const QStringList &tables)
{
    // A half-copied stick or a bad sector can leave the table list whole and a table's pages not: meet
    // that here, once, rather than in the middle of a save. The quick check reads every page of the
    // table and its indexes without comparing them: some 15 ms for a meeting of 20,000 entries.
    QStringList damaged, findings;
    for (const QString &table : tables) {
        QStringList found;
        try {
            Statement check(db, u"PRAGMA quick_check("_qs + quoteName(db.tableName(table)) + u')', table);
            while (check.step())
                if (const QString line = check.value(0).toString(); line != u"ok")
                    found << line;
        } catch (const Error &e) {
            // A lock says nothing about damage, so it goes to the caller. Any other error counts
            // as a finding, and the remaining tables are still checked.
            if (e.kind() == ErrorKind::Locked)
                throw;
            found << e.detail();
        }
        if (found.isEmpty())
            continue;
        damaged << table;
        findings << table + u": "_qs + found.join(u"; ");
    }
    if (!damaged.isEmpty())
        throw Error(ErrorKind::NotMeetingData, db.path(), damaged.join(u", "),
                    u"Damaged pages: "_qs + findings.join(u'\n'));
}

// An empty `tables` stands for every table of def. A name that def does not know is checked for
// presence and readable pages, but not for fields.
void requireLayout(const Database &db, const schema::FileDef &def, const QStringList &tables)
{
    QStringList names = tables;
    if (names.isEmpty())
        for (const schema::Table &t : def.tables)
            names << QLatin1String(t.name);
    requireTables(db, names);
    QStringList lacking; // tables that lack fields
    QStringList fields; // "Field" of each
    for (const QString &name : names) {
        const schema::Table *t = def.table(name);
        if (!t)
            continue;
        const QStringList cols = db.columns(name);
        for (const schema::Field &f : t->fields)
            if (!cols.contains(QLatin1String(f.name), Qt::CaseInsensitive)) {
                if (!lacking.contains(name))
                    lacking << name;
                fields << name + u'.' + QLatin1String(f.name);
            }
    }
    // The page check reads whole tables, so it waits until the layout is known to be complete.
    if (fields.isEmpty()) {
        requireReadable(db, names);
        return;
    }
    // With only T lacking A and B, "T.A, T.B" becomes "A, B". With two tables the prefixes stay,
    // since the fields would be ambiguous without them.
    QString named = fields.join(u", ");
    if (lacking.size() == 1)
        named.remove(lacking.front() + u'.');
    throw Error(ErrorKind::FieldMissing, db.path(), lacking.join(u", "), u"Missing fields: "_qs + fields.join(u", "))
        .withField(named);
}

// Of three defined tables, three missing gives NotMeetingData, while one or two missing gives
// TableMissing from requireLayout. On a throw the unique_ptr releases the database.
std::unique_ptr<Database> openChecked(const QString &path, const schema::FileDef &def)
{
    auto db = Database::open(path);
    QStringList tables;
    for (const schema::Table &t : def.tables)
        tables << QLatin1String(t.name);
    // A file without any of the tables is another kind of file altogether.
    if (missingTables(*db, tables).size() == tables.size())
        throw Error(ErrorKind::NotMeetingData, path, {}, u"Missing: "_qs + tables.join(u", "));
    requireLayout(*db, def, tables);
    return db;
}

} // namespace dovrin::db
