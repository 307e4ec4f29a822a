#pragma once

#include <QString>

#include <stdexcept>

namespace dovrin::db {

/// What went wrong, so that a form can pick its two texts.
enum class ErrorKind {
    FileMissing, ///< no file at the path
    NotMeetingData, ///< not a SQLite file, or not of the expected layout
    TableMissing,
    FieldMissing,
    NoCurrentRecord,
    RowGone, ///< the row a write means is no longer there
    Locked, ///< another program holds the file
    DiskFull, ///< the disk has no room for the write
    NoPermission, ///< the file or its folder may not be written
    Failed, ///< any other engine failure
};

/// A failure of the data layer. It names the file and, where known, the table and field.
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, QString file, QString table, QString detail)
        : std::runtime_error(detail.toStdString()), m_kind(kind), m_file(std::move(file)), m_table(std::move(table)),
          m_detail(std::move(detail))
    { }
    ErrorKind kind() const { return m_kind; }
    const QString &file() const { return m_file; }
    const QString &table() const { return m_table; }
    const QString &detail() const { return m_detail; }
    /// The missing field(s) of a FieldMissing failure, "Van" or "Van, Bnom"; "AtlD30.Van, AtlD37.Hnom"
    /// when several tables lack fields. Empty when unknown.
    const QString &field() const { return m_field; }
    Error &withField(QString field)
    {
        m_field = std::move(field);
        return *this;
    }
    /// True when a write failed and was rolled back whole: the file holds none of it.
    bool nothingSaved() const { return m_nothingSaved; }
    Error &markNothingSaved()
    {
        m_nothingSaved = true;
        return *this;
    }

private:
    ErrorKind m_kind;
    QString m_file;
    QString m_table;
    QString m_detail;
    QString m_field;
    bool m_nothingSaved = false;
};

} // namespace dovrin::db
