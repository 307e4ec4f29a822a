#include "common/db/database.h"
#include "common/db/storedvalue.h"

#include "common/db/statementcache.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <unordered_map>

namespace dovrin::db {

namespace {

std::function<void(bool)> &busyNotifier()
{
    static std::function<void(bool)> notifier;
    return notifier;
}

/// The system's error behind the last failure of the connection. The engine keeps it with the
/// connection for most failures, but for a failed commit only with the file whose write failed.
int systemErrorOf(sqlite3 *db)
{
    if (!db)
        return 0;
    if (const int e = sqlite3_system_errno(db))
        return e;
    int e = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK && e)
        return e;
    sqlite3_file *journal = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal
        && journal->pMethods && journal->pMethods->xFileControl)
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &e);
    return e;
}

ErrorKind kindOf(sqlite3 *db, int rc) { return errorKindOf(rc, systemErrorOf(db)); }

} // namespace

ErrorKind errorKindOf(int rc, int systemErrno)
{
    // A write the system cut short for want of room shows as an I/O error, not as SQLITE_FULL. The
    // engine keeps the system's error only for I/O and open failures: other codes leave an old one.
    const bool noRoom = systemErrno == ENOSPC || systemErrno == EFBIG
#ifdef EDQUOT
        || systemErrno == EDQUOT
#endif
        ;
    if (noRoom && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN))
        return ErrorKind::DiskFull;
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorKind::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return ErrorKind::NotMeetingData;
    case SQLITE_CANTOPEN:
        // The journal beside the file could not be made: its folder may not be written.
        if (systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS)
            return ErrorKind::NoPermission;
        return ErrorKind::FileMissing;
    case SQLITE_FULL: return ErrorKind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return ErrorKind::NoPermission;
    default: return ErrorKind::Failed;
    }
}

namespace {

// A meeting's recordsets free and take back tens of megabytes again and again. Handing the freed top
// of the heap back to the system each time makes the next read fault every page in again, which cost
// more than the read itself; the memory is kept for the next one instead.
void keepFreedMemory()
{
#ifdef __GLIBC__
    static const bool once = [] { return mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024) == 1; }();
    (void)once;
#endif
}

} // namespace

void setBusyNotifier(std::function<void(bool waiting)> notifier) { busyNotifier() = std::move(notifier); }

QString quoteName(const QString &name)
{
    QString n = name;
    n.replace(u'"', u"\"\""_qs);
    return u'"' + n + u'"';
}

Database::Database(sqlite3 *db, QString path) : m_db(db), m_path(std::move(path)) { }

Database::~Database()
{
    detail::dropStatements(m_db);
    if (m_db)
        sqlite3_close_v2(m_db);
}

std::unique_ptr<Database> Database::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(ErrorKind::FileMissing, path, {}, u"The file does not exist: "_qs + path);
    // A file that is there but cannot be read is not "missing": say what is wrong with it.
    if (!info.isFile())
        throw Error(ErrorKind::Failed, path, {}, u"This is a folder, not a file: "_qs + path);
    if (!info.isReadable())
        throw Error(ErrorKind::Failed, path, {}, u"No permission to read the file: "_qs + path);
    int rc = SQLITE_OK;
    sqlite3 *raw = openHandle(path, SQLITE_OPEN_READWRITE, rc);
    std::unique_ptr<Database> db(new Database(raw, path));
    if (rc != SQLITE_OK) {
        const QString msg = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : u"cannot open"_qs;
        throw Error((rc & 0xff) == SQLITE_CANTOPEN ? ErrorKind::Failed : kindOf(raw, rc), path, {}, msg);
    }
    db->configure();
    // Reading the catalogue makes the engine read the header: an Access or text file fails here.
    try {
        db->readTables();
        db->exec(u"PRAGMA foreign_keys = OFF"_qs);
    } catch (const Error &e) {
        // A file held by another program stays "locked"; anything else that fails here is no database.
        throw Error(e.kind() == ErrorKind::Locked ? ErrorKind::Locked : ErrorKind::NotMeetingData, path, {},
                    e.detail());
    }
    return db;
}

std::unique_ptr<Database> Database::create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw Error(ErrorKind::Failed, path, {}, u"The file exists already: "_qs + path);
    int rc = SQLITE_OK;
    sqlite3 *raw = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    std::unique_ptr<Database> db(new Database(raw, path));
    if (rc != SQLITE_OK)
        throw Error(kindOf(raw, rc), path, {}, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : u"cannot create"_qs);
    db->configure();
    return db;
}

sqlite3 *Database::openHandle(const QString &path, int flags, int &rc)
{
    keepFreedMemory();
    sqlite3 *raw = nullptr;
    // A connection is used by one thread at a time, so the engine need not lock it for every call.
    rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    return raw;
}

void Database::configure()
{
    sqlite3_busy_handler(m_db, &Database::busyWait, this);
    sqlite3_extended_result_codes(m_db, 1);
}

void Database::setBusyTimeout(int ms) { m_busyTimeoutMs = std::max(ms, 0); }

int Database::busyWait(void *self, int count)
{
    auto *db = static_cast<Database *>(self);
    if (count == 0) {
        db->m_waitClock.start();
        if (!db->m_waiting && busyNotifier())
            busyNotifier()(true);
        db->m_waiting = true;
    }
    const qint64 left = db->m_busyTimeoutMs - db->m_waitClock.elapsed();
    if (left <= 0)
        return 0;
    // Short first naps: most locks are a reader finishing one statement.
    static constexpr int naps[] = {1, 2, 5, 10, 15, 20, 25};
    const int nap = count < int(std::size(naps)) ? naps[count] : 25;
    sqlite3_sleep(int(std::min<qint64>(nap, left)));
    return 1;
}

void Database::endWait() const
{
    if (!m_waiting)
        return;
    m_waiting = false;
    if (busyNotifier())
        busyNotifier()(false);
}

void Database::reopen()
{
    int rc = SQLITE_OK;
    sqlite3 *fresh = openHandle(m_path, SQLITE_OPEN_READWRITE, rc);
    if (rc != SQLITE_OK) {
        // Keep the old connection: a broken one still reports errors, a null one would crash.
        sqlite3_close_v2(fresh);
        return;
    }
    detail::dropStatements(m_db);
    sqlite3_close_v2(m_db);
    m_db = fresh;
    configure();
    forgetLayout();
    sqlite3_exec(m_db, "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr);
}

void Database::fail(const QString &table, const QString &what) const
{
    const int rc = sqlite3_extended_errcode(m_db);
    Error e(kindOf(m_db, rc), m_path, table, what + u": "_qs + QString::fromUtf8(sqlite3_errmsg(m_db)));
    // Inside a write the failure unwinds through the outermost Transaction, which undoes all of it.
    if (m_depth > 0) {
        e.markNothingSaved();
        if (sqlite3_get_autocommit(m_db) && !m_undoneBy)
            m_undoneBy = e;
    }
    throw e;
}

void Database::readTables() const
{
    m_tableNames.clear();
    Statement st(*this, u"SELECT name FROM sqlite_master WHERE type = 'table'"_qs);
    while (st.step()) {
        const QString name = st.value(0).toString();
        m_tableNames.insert(name.toLower(), name);
    }
    m_tablesRead = true;
}

void Database::forgetLayout()
{
    m_columns.clear();
    m_tablesRead = false;
}

QString Database::tableName(const QString &table) const
{
    if (!m_tablesRead)
        readTables();
    return m_tableNames.value(table.toLower());
}

bool Database::hasTable(const QString &table) const { return !tableName(table).isEmpty(); }

QStringList Database::columns(const QString &table) const
{
    const QString key = table.toLower();
    auto it = m_columns.constFind(key);
    if (it != m_columns.constEnd())
        return *it;
    QStringList cols;
    const QString stored = tableName(table);
    if (!stored.isEmpty()) {
        Statement st(*this, u"PRAGMA table_info("_qs + quoteName(stored) + u')');
        while (st.step())
            cols << st.value(1).toString();
    }
    m_columns.insert(key, cols);
    return cols;
}

void Database::exec(const QString &sql, const QVariantList &values)
{
    Statement st(*this, sql);
    st.bindAll(values);
    while (st.step()) { }
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    Statement st(*this, sql);
    st.bindAll(values);
    return st.step() ? st.value(0) : QVariant();
}

long long Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

int Database::changes() const { return sqlite3_changes(m_db); }

// --- Statement cache

namespace detail {

namespace {

constexpr int kKeptStatements = 256;

// Idle statements by connection and text: a statement run again (a row of an item's save, a row read
// back, an item's load) is not compiled again.
struct Kept {
    std::mutex guard;
    std::unordered_map<sqlite3 *, QHash<QString, sqlite3_stmt *>> idle;
};

Kept &kept()
{
    static Kept k;
    return k;
}

} // namespace

sqlite3_stmt *takeStatement(sqlite3 *connection, const QString &sql)
{
    {
        Kept &k = kept();
        const std::lock_guard lock(k.guard);
        if (const auto c = k.idle.find(connection); c != k.idle.end())
            if (const auto it = c->second.find(sql); it != c->second.end()) {
                sqlite3_stmt *stmt = *it;
                c->second.erase(it);
                return stmt;
            }
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v3(connection, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

void giveBack(sqlite3_stmt *stmt)
{
    if (!stmt)
        return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt));
    Kept &k = kept();
    const std::lock_guard lock(k.guard);
    auto &idle = k.idle[sqlite3_db_handle(stmt)];
    // One idle statement per text: a second one used at the same time is not kept.
    if (idle.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    // Texts made from varying parts (a list of fields) could fill it without end: start afresh.
    if (idle.size() >= kKeptStatements) {
        for (sqlite3_stmt *old : std::as_const(idle))
            sqlite3_finalize(old);
        idle.clear();
    }
    idle.insert(sql, stmt);
}

sqlite3_stmt *keptStatement(sqlite3 *connection, const QString &sql)
{
    sqlite3_stmt *stmt = takeStatement(connection, sql);
    giveBack(stmt);
    return stmt;
}

void dropStatements(sqlite3 *connection)
{
    Kept &k = kept();
    const std::lock_guard lock(k.guard);
    const auto c = k.idle.find(connection);
    if (c == k.idle.end())
        return;
    for (sqlite3_stmt *stmt : std::as_const(c->second))
        sqlite3_finalize(stmt);
    k.idle.erase(c);
}

int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    // The numbers a save binds by the thousand, without the general look at the type.
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<double>())
        return sqlite3_bind_double(stmt, index, *static_cast<const double *>(value.constData()));
    if (type == QMetaType::fromType<qlonglong>())
        return sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong *>(value.constData()));
    if (type == QMetaType::fromType<int>())
        return sqlite3_bind_int64(stmt, index, *static_cast<const int *>(value.constData()));
    if (!value.isValid())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong: return sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace detail

// --- Statement

Statement::Statement(const Database &db, const QString &sql, const QString &table) : m_db(db), m_table(table)
{
    m_stmt = detail::takeStatement(db.m_db, sql);
    if (!m_stmt)
        db.fail(table, sql);
}

Statement::~Statement() { detail::giveBack(m_stmt); }

void Statement::bind(int index, const QVariant &value)
{
    if (detail::bindValue(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(m_table, u"bind"_qs);
}

void Statement::bindWhole(int index, long long value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(m_table, u"bind"_qs);
}

void Statement::bindNumber(int index, double value)
{
    if (sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(m_table, u"bind"_qs);
}

void Statement::bindText(int index, const QString &value)
{
    const QByteArray t = value.toUtf8();
    if (sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        m_db.fail(m_table, u"bind"_qs);
}

void Statement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    m_db.endWait();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db.fail(m_table, QString::fromUtf8(sqlite3_sql(m_stmt)));
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void Statement::rewind() { sqlite3_reset(m_stmt); }

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, column)); }

long long Statement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(m_stmt, column)));
    }
    default: return QVariant();
    }
}

StoredValue Statement::stored(int column) const
{
    StoredValue v;
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        v.kind = StoredValue::Kind::Integer;
        v.integer = sqlite3_column_int64(m_stmt, column);
        break;
    case SQLITE_FLOAT:
        v.kind = StoredValue::Kind::Real;
        v.real = sqlite3_column_double(m_stmt, column);
        break;
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        const int size = sqlite3_column_bytes(m_stmt, column);
        v.kind = StoredValue::Kind::Text;
        // A text of one plain character ("0", "X") is shared, not made again for every row.
        static const std::array<QString, 128> single = [] {
            std::array<QString, 128> made;
            for (size_t c = 0; c < made.size(); ++c)
                made[c] = QString(QChar(char16_t(c)));
            return made;
        }();
        v.text = size == 1 && uchar(text[0]) < single.size() ? single[uchar(text[0])] : QString::fromUtf8(text, size);
        break;
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        v.kind = StoredValue::Kind::Blob;
        v.text = QString::fromLatin1(blob, sqlite3_column_bytes(m_stmt, column));
        break;
    }
    default: break;
    }
    return v;
}

QVariant StoredValue::variant() const
{
    switch (kind) {
    case Kind::Integer: return QVariant(static_cast<qlonglong>(integer));
    case Kind::Real: return QVariant(real);
    case Kind::Text: return QVariant(text);
    case Kind::Blob: return QVariant(text.toLatin1());
    case Kind::Null: break;
    }
    return QVariant();
}

StoredValue StoredValue::of(const QVariant &v)
{
    StoredValue s;
    if (!v.isValid() || v.isNull())
        return s;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        s.kind = Kind::Integer;
        s.integer = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        s.kind = Kind::Real;
        s.real = v.toDouble();
        break;
    case QMetaType::QByteArray:
        s.kind = Kind::Blob;
        s.text = QString::fromLatin1(v.toByteArray());
        break;
    default: s.kind = Kind::Text; s.text = v.toString();
    }
    return s;
}

// --- Transaction

namespace {

int run(sqlite3 *db, const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

} // namespace

Transaction::Transaction(Database &db) : m_db(db), m_name(u"t"_qs + QString::number(db.m_depth))
{
    if (m_db.m_depth == 0)
        m_db.m_undoneBy.reset();
    try {
        m_db.exec(m_db.m_depth == 0 ? u"BEGIN IMMEDIATE"_qs : u"SAVEPOINT "_qs + m_name);
    } catch (Error &e) {
        throw e.markNothingSaved();
    }
    ++m_db.m_depth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    --m_db.m_depth;
    m_db.forgetLayout();
    if (m_db.m_depth == 0) {
        rollBackWhole();
        return;
    }
    // Never throw from here; a savepoint that cannot be undone is undone with the outermost.
    const QByteArray sql = (u"ROLLBACK TO "_qs + m_name + u"; RELEASE "_qs + m_name).toUtf8();
    run(m_db.m_db, sql.constData());
}

void Transaction::rollBackWhole()
{
    run(m_db.m_db, "ROLLBACK");
    m_db.endWait();
    if (!sqlite3_get_autocommit(m_db.m_db))
        m_db.reopen();
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_db.m_undoneBy && sqlite3_get_autocommit(m_db.m_db)) {
        // Nothing is left to commit: say what undid the write.
        m_done = true;
        if (--m_db.m_depth == 0) {
            m_db.endWait();
            m_db.forgetLayout();
        }
        Error e = *m_db.m_undoneBy;
        throw e.markNothingSaved();
    }
    if (m_db.m_depth > 1) {
        m_db.exec(u"RELEASE "_qs + m_name);
        m_done = true;
        --m_db.m_depth;
        return;
    }
    const int rc = run(m_db.m_db, "COMMIT");
    m_db.endWait();
    m_done = true;
    --m_db.m_depth;
    if (rc == SQLITE_OK)
        return;
    // A commit that failed (another program still reading, a full disk) leaves the transaction open.
    const ErrorKind kind = kindOf(m_db.m_db, sqlite3_extended_errcode(m_db.m_db));
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db.m_db));
    rollBackWhole();
    m_db.forgetLayout();
    throw Error(kind, m_db.m_path, {}, u"COMMIT: "_qs + message).markNothingSaved();
}

} // namespace dovrin::db
