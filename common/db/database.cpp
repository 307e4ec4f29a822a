#include "database.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace dovrin::db {

namespace {

constexpr int kBusyTimeoutMs = 5000;

ErrorKind kindOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorKind::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrorKind::NotMeetingData;
    case SQLITE_CANTOPEN:
        return ErrorKind::FileMissing;
    case SQLITE_FULL:
        return ErrorKind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ErrorKind::NoPermission;
    default:
        return ErrorKind::Failed;
    }
}

} // namespace

QString quoteName(const QString &name)
{
    QString n = name;
    n.replace(u'"', u"\"\""_qs);
    return u'"' + n + u'"';
}

Database::Database(sqlite3 *db, QString path) : m_db(db), m_path(std::move(path)) {}

Database::~Database()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

std::unique_ptr<Database> Database::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw Error(ErrorKind::FileMissing, path, {}, u"The file does not exist: "_qs + path);
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<Database> db(new Database(raw, path));
    if (rc != SQLITE_OK) {
        const QString msg = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : u"cannot open"_qs;
        throw Error(kindOf(rc), path, {}, msg);
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);
    // Reading the catalogue makes the engine read the header: an Access or text file fails here.
    try {
        db->readTables();
        db->exec(u"PRAGMA foreign_keys = OFF"_qs);
    } catch (const Error &e) {
        // A file held by another program stays "locked"; anything else that fails here is no database.
        throw Error(e.kind() == ErrorKind::Locked ? ErrorKind::Locked : ErrorKind::NotMeetingData, path, {}, e.detail());
    }
    return db;
}

std::unique_ptr<Database> Database::create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw Error(ErrorKind::Failed, path, {}, u"The file exists already: "_qs + path);
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Database> db(new Database(raw, path));
    if (rc != SQLITE_OK)
        throw Error(kindOf(rc), path, {}, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : u"cannot create"_qs);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

void Database::fail(const QString &table, const QString &what) const
{
    const int rc = sqlite3_extended_errcode(m_db);
    throw Error(kindOf(rc), m_path, table, what + u": "_qs + QString::fromUtf8(sqlite3_errmsg(m_db)));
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
    while (st.step()) {
    }
}

QVariant Database::scalar(const QString &sql, const QVariantList &values)
{
    Statement st(*this, sql);
    st.bindAll(values);
    return st.step() ? st.value(0) : QVariant();
}

long long Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

int Database::changes() const { return sqlite3_changes(m_db); }

// --- Statement

Statement::Statement(const Database &db, const QString &sql, const QString &table) : m_db(db), m_table(table)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db.m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        db.fail(table, sql);
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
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
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(m_stmt, index, static_cast<sqlite3_int64>(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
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

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, column)); }

long long Statement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(m_stmt, column)));
    }
    default:
        return QVariant();
    }
}

// --- Transaction

Transaction::Transaction(Database &db) : m_db(db), m_name(u"t"_qs + QString::number(db.m_depth))
{
    m_db.exec(u"SAVEPOINT "_qs + m_name);
    ++m_db.m_depth;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    --m_db.m_depth;
    // Never throw from here: a failed rollback leaves the engine to roll back on close.
    const QByteArray sql = (u"ROLLBACK TO "_qs + m_name + u"; RELEASE "_qs + m_name).toUtf8();
    sqlite3_exec(m_db.m_db, sql.constData(), nullptr, nullptr, nullptr);
    m_db.forgetLayout();
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_db.exec(u"RELEASE "_qs + m_name);
    m_done = true;
    --m_db.m_depth;
}

} // namespace dovrin::db
