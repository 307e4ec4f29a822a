/*
 * Keeps the rows of a query in memory, lets callers walk and read them, and writes changes back by
 * rowid. load fills m_rowIds and m_rowCells, two parallel lists indexed by m_pos; the cells
 * themselves lie in m_blocks. Reads go through cell, which answers from m_buffer while an add or
 * edit is open and from the current row otherwise. A change is addNew or edit, then setValue, then
 * update or cancelUpdate. The free functions ahead of the class turn names and conditions into SQL
 * that uses the file's own spelling.
 */
#include "common/db/recordset.h"

#include "common/db/rowreader.h"
#include "common/db/statementcache.h"
#include "common/db/textpool.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dovrin::db {

namespace {

const char *opText(Condition::Op op)
{
    switch (op) {
    case Condition::Op::Eq: return " = ";
    case Condition::Op::Ne: return " <> ";
    case Condition::Op::Lt: return " < ";
    case Condition::Op::Le: return " <= ";
    case Condition::Op::Gt: return " > ";
    case Condition::Op::Ge: return " >= ";
    }
    return " = ";
}

} // namespace

QString storedTable(const Database &db, const QString &table)
{
    const QString stored = db.tableName(table);
    if (stored.isEmpty())
        throw Error(ErrorKind::TableMissing, db.path(), table, u"The table is missing: "_qs + table);
    return stored;
}

// Returns the spelling found in the file, so the SQL is built from the file's own names and not
// from the caller's text.
QString fieldName(const Database &db, const QString &table, const QStringList &fields, const QString &field)
{
    for (const QString &f : fields)
        if (f.compare(field, Qt::CaseInsensitive) == 0)
            return f;
    throw Error(ErrorKind::FieldMissing, db.path(), table, u"The field is missing: "_qs + table + u'.' + field)
        .withField(field);
}

// Conditions A Eq 1 and B Gt 5 give " WHERE A = ? AND B > ?", apart from quoting, and append 1 and
// 5 to values. Marks and values must stay in the same order; an empty `where` gives an empty
// string.
QString whereSql(const Database &db, const QString &table, const QStringList &fields,
                 const std::vector<Condition> &where, QVariantList &values)
{
    QString sql;
    for (size_t i = 0; i < where.size(); ++i) {
        const Condition &c = where[i];
        sql += (i == 0 ? u" WHERE "_qs : u" AND "_qs) + quoteName(fieldName(db, table, fields, c.field))
            + QLatin1String(opText(c.op)) + u'?';
        values << c.value;
    }
    return sql;
}

// The position of a name in m_fields is also its cell's position in a row. The layout is read once
// here; requery reloads rows, not fields.
Recordset::Recordset(Database &db, Query query) : m_db(&db), m_query(std::move(query))
{
    m_table = storedTable(db, m_query.table);
    m_fields = db.columns(m_table);
    for (int i = 0; i < m_fields.size(); ++i) {
        m_index.insert(m_fields[i].toLower(), i);
        m_exact.insert(m_fields[i], i);
    }
    load();
}

// Tries three lookups, cheapest first: a slot chosen by the address of the name's characters, the
// exact spelling, then the lower-case form. The shift drops four bits, so addresses 0x1000 and
// 0x100F share a slot and the later name replaces the earlier.
int Recordset::column(const QString &field) const
{
    // A recent field's name is compared, not looked up again; a text at a reused place differs.
    Recent &recent = m_recent[(reinterpret_cast<quintptr>(field.constData()) >> 4) % std::size(m_recent)];
    if (recent.name == field.constData() && recent.column >= 0 && m_fields[recent.column] == field)
        return recent.column;
    // Code names fields as stored nearly always; only the rest pays for folding the case.
    if (const auto exact = m_exact.constFind(field); exact != m_exact.constEnd()) {
        // Only exact spellings are remembered: the test above compares case, so a folded name
        // could never match its slot.
        recent = {field.constData(), *exact};
        return *exact;
    }
    const auto it = m_index.constFind(field.toLower());
    if (it == m_index.constEnd())
        throw Error(ErrorKind::FieldMissing, m_db->path(), m_table,
                    u"The field is missing: "_qs + m_table + u'.' + field)
            .withField(field);
    return *it;
}

// Returns where the next row's cells will begin, before they exist. The caller must append exactly
// one cell per field to m_blocks.back() before calling again, or the rows run into each other.
QVariant *Recordset::newRow()
{
    // 64 KiB blocks: below the size the allocator maps from the system for each request.
    constexpr size_t kBlockCells = 2048;
    const size_t n = size_t(m_fields.size());
    // A block is never filled past its reserved capacity, as growing would move its cells and
    // break the pointers in m_rowCells. With ten fields and 2048 cells, 204 rows fit; the 8 cells
    // left are too few, so a new block starts.
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < n) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(kBlockCells, n));
    }
    std::vector<QVariant> &block = m_blocks.back();
    return block.data() + block.size();
}

void Recordset::load()
{
    // Names come from the table's own layout; values are bound.
    QVariantList values;
    const QString sql = selectSql(*m_db, m_table, m_fields, m_query, u"*"_qs, values);

    // Done after selectSql, so that a bad name in the query throws while the old rows are still
    // whole. m_rowCells points into m_blocks, so they must be emptied together.
    m_blocks.clear();
    m_rowCells.clear();
    m_rowIds.clear();
    // Stepped through Statement (waits, errors); the cells are read from the engine directly.
    sqlite3_stmt *raw = detail::keptStatement(m_db->handle(), sql);
    // st does the stepping while the cells are read from raw, so both must stand for the same
    // prepared statement and are given the same SQL text.
    Statement st(*m_db, sql, m_table);
    st.bindAll(values);
    const int n = int(m_fields.size());
    detail::TextPool texts;
    // Each cell is made in place in the rows' blocks: no row of its own to allocate, no value to move.
    while (st.step()) {
        m_rowIds.push_back(sqlite3_column_int64(raw, 0));
        m_rowCells.push_back(newRow());
        std::vector<QVariant> &cells = m_blocks.back();
        // Column 0 is the rowid, so field c - 1 of the table is in result column c.
        for (int c = 1; c <= n; ++c) {
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_INTEGER: cells.emplace_back(qlonglong(sqlite3_column_int64(raw, c))); break;
            case SQLITE_FLOAT: cells.emplace_back(sqlite3_column_double(raw, c)); break;
            case SQLITE_TEXT:
                cells.emplace_back(texts.text(reinterpret_cast<const char *>(sqlite3_column_text(raw, c)),
                                              sqlite3_column_bytes(raw, c)));
                break;
            case SQLITE_NULL: cells.emplace_back(); break;
            // Blobs are the one SQLite type left; they go through Statement.
            default: cells.push_back(st.value(c)); break;
            }
        }
    }
    m_pos = 0;
    m_onDeleted = false;
    // An add or edit still open is dropped along with the old rows.
    m_mode = Mode::None;
}

void Recordset::requery() { load(); }

void Recordset::moveFirst()
{
    m_pos = 0;
    m_onDeleted = false;
}

// On an empty set the count less one would be -1, so the position is set to 0 instead.
void Recordset::moveLast()
{
    m_pos = recordCount() - 1;
    if (m_rowIds.empty())
        m_pos = 0;
    m_onDeleted = false;
}

// After remove the following row has already moved into m_pos, so the first step only clears the
// flag. Deleting index 2 of five rows leaves the old index 3 at 2; advancing as well would skip
// it.
void Recordset::moveNext()
{
    if (m_onDeleted)
        m_onDeleted = false;
    else if (!eof())
        ++m_pos;
}

// Stepping back from a deleted row does need the decrement, as the row before it has not moved.
// The position stops at -1.
void Recordset::movePrevious()
{
    m_onDeleted = false;
    if (m_pos >= 0)
        --m_pos;
}

// Any position out of range lands past the last row: with five rows, both -1 and 5 give 5.
void Recordset::setAbsolutePosition(int position)
{
    m_onDeleted = false;
    m_pos = (position < 0 || position >= recordCount()) ? recordCount() : position;
}

// Searches the loaded rows one by one. A miss does not keep the old position but moves past the
// end.
bool Recordset::seekRowId(long long rowId)
{
    m_onDeleted = false;
    for (size_t i = 0; i < m_rowIds.size(); ++i)
        if (m_rowIds[i] == rowId) {
            m_pos = int(i);
            return true;
        }
    m_pos = recordCount();
    return false;
}

// Asks whether any row is loaded, whatever the position; requireCurrent is the test for the row
// stood on.
void Recordset::requireRecord() const
{
    if (m_rowIds.empty())
        throw Error(ErrorKind::NoCurrentRecord, m_db->path(), m_table, m_table + u" holds no record"_qs);
}

void Recordset::requireCurrent() const
{
    if (bof() || eof() || m_onDeleted)
        throw Error(ErrorKind::NoCurrentRecord, m_db->path(), m_table, u"No current record in "_qs + m_table);
}

// A row being added has no rowid until update has inserted it, hence 0.
long long Recordset::rowId() const
{
    if (m_mode == Mode::Add)
        return 0;
    requireCurrent();
    return m_rowIds[size_t(m_pos)];
}

// The buffer comes first, so reads during an edit see the values already set. The reference should
// not be held across a later change or requery.
const QVariant &Recordset::cell(int c) const
{
    if (m_mode != Mode::None)
        return m_buffer[size_t(c)];
    requireCurrent();
    return m_rowCells[size_t(m_pos)][c];
}

QVariant Recordset::value(const QString &field) const { return cell(column(field)); }

// load yields qlonglong, double, text or an invalid value for Null, but a buffer may hold other
// types after setValue; those take the default branch. "2.5" reads as 2.5, and "abc", Null,
// infinity and NaN read as 0, which keeps the rounding in integer defined for them.
double Recordset::number(const QString &field) const
{
    const QVariant &v = cell(column(field));
    // Numbers as stored are taken as they are; only text is read.
    switch (v.typeId()) {
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(v.constData()));
    case QMetaType::Double: {
        const double d = *static_cast<const double *>(v.constData());
        return std::isfinite(d) ? d : 0;
    }
    case QMetaType::UnknownType: return 0;
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0;
    }
    }
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
long long Recordset::integer(const QString &field) const { return static_cast<long long>(std::llround(number(field))); }

// Needs no current row, so it works on an empty set. Fields left unset read as Null here but are
// left out of the INSERT, so the file applies its own defaults.
void Recordset::addNew()
{
    m_mode = Mode::Add;
    m_buffer.assign(m_fields.size(), QVariant());
    m_dirty.assign(m_fields.size(), false);
}

// Works on a copy, so cancelUpdate has nothing to restore. update writes to the row at m_pos, so
// the position must not change in between.
void Recordset::edit()
{
    requireCurrent();
    m_mode = Mode::Edit;
    const QVariant *row = m_rowCells[size_t(m_pos)];
    m_buffer.assign(row, row + m_fields.size());
    m_dirty.assign(m_fields.size(), false);
}

// The field is marked even when the value equals the old one. No conversion happens here; update
// reads back the form the file stores.
void Recordset::setValue(const QString &field, const QVariant &v)
{
    if (m_mode == Mode::None)
        throw Error(ErrorKind::Failed, m_db->path(), m_table, u"Write outside edit or add in "_qs + m_table);
    const int c = column(field);
    m_buffer[size_t(c)] = v;
    m_dirty[size_t(c)] = true;
}

// Writes just the marked fields. The mode is reset at the very end, so a throw leaves the buffer
// in place until the caller tries again or cancels.
void Recordset::update()
{
    if (m_mode == Mode::None)
        throw Error(ErrorKind::Failed, m_db->path(), m_table, u"Update without edit or add in "_qs + m_table);
    const size_t fieldCount = size_t(m_fields.size());
    QStringList names;
    QVariantList values;
    for (size_t c = 0; c < fieldCount; ++c)
        if (m_dirty[c]) {
            names << quoteName(m_fields[int(c)]);
            values << m_buffer[c];
        }
    if (m_mode == Mode::Add) {
        QString sql;
        if (names.isEmpty())
            sql = u"INSERT INTO "_qs + quoteName(m_table) + u" DEFAULT VALUES"_qs;
        else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << u"?"_qs;
            sql = u"INSERT INTO "_qs + quoteName(m_table) + u" ("_qs + names.join(u", ") + u") VALUES ("_qs
                + marks.join(u", ") + u')';
        }
        Statement st(*m_db, sql, m_table);
        st.bindAll(values);
        st.step();
        // Taken straight after the insert, before another one on this connection can replace it.
        const long long id = m_db->lastInsertRowId();
        // Read the row back so that the copy holds what the file holds (affinity, defaults).
        Statement back(*m_db, u"SELECT * FROM "_qs + quoteName(m_table) + u" WHERE rowid = ?"_qs, m_table);
        back.bind(1, id);
        const bool found = back.step();
        m_rowCells.push_back(newRow());
        // SELECT * has no rowid in front, so the columns match the fields without the shift used
        // in load. Nulls stand in when the row is not found, because newRow counts on a full row.
        for (size_t c = 0; c < fieldCount; ++c)
            m_blocks.back().push_back(found ? back.value(int(c)) : QVariant());
        // The new row goes to the end of the loaded rows, whatever the query's order or
        // conditions; requery puts it in its place.
        m_rowIds.push_back(id);
        // Adding leaves the current record where it was.
    } else {
        // With no field set no statement runs, so a row deleted elsewhere goes unnoticed here.
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : names)
                sets << n + u" = ?"_qs;
            Statement st(*m_db,
                         u"UPDATE "_qs + quoteName(m_table) + u" SET "_qs + sets.join(u", ") + u" WHERE rowid = ?"_qs,
                         m_table);
            // The rowid goes last because its mark follows those of SET: for fields A and B the
            // values are a, b, rowid.
            values << m_rowIds[size_t(m_pos)];
            st.bindAll(values);
            st.step();
            // The rowid matches at most one row, so any other count means the row was deleted
            // since it was loaded.
            if (m_db->changes() != 1)
                throw Error(ErrorKind::RowGone, m_db->path(), m_table, u"The row is no longer in "_qs + m_table);
            Statement back(*m_db, u"SELECT * FROM "_qs + quoteName(m_table) + u" WHERE rowid = ?"_qs, m_table);
            back.bind(1, m_rowIds[size_t(m_pos)]);
            if (back.step()) {
                // The cells already exist, so they are assigned in place and the row's pointer
                // stays valid.
                QVariant *row = m_rowCells[size_t(m_pos)];
                for (size_t c = 0; c < fieldCount; ++c)
                    row[c] = back.value(int(c));
            }
        }
    }
    m_mode = Mode::None;
}

void Recordset::cancelUpdate() { m_mode = Mode::None; }

void Recordset::remove()
{
    requireCurrent();
    Statement st(*m_db, u"DELETE FROM "_qs + quoteName(m_table) + u" WHERE rowid = ?"_qs, m_table);
    st.bind(1, m_rowIds[size_t(m_pos)]);
    st.step();
    if (m_db->changes() != 1)
        throw Error(ErrorKind::RowGone, m_db->path(), m_table, u"The row is no longer in "_qs + m_table);
    // Only the pointer and the rowid go; the cells stay in their block until the next load. m_pos
    // is kept, and m_onDeleted makes requireCurrent refuse until the caller moves.
    m_rowIds.erase(m_rowIds.begin() + m_pos);
    m_rowCells.erase(m_rowCells.begin() + m_pos);
    m_onDeleted = true;
    m_mode = Mode::None;
}

} // namespace dovrin::db
