#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace dovrin::sheets::biff {

/// One cell of a legacy worksheet as stored: a number (with its number format), a text, a truth
/// value or an error. A formula cell gives the value last computed and stored with it.
struct Cell {
    enum class Kind { Number, Text, Bool, Error };
    int row = 0; ///< from 0
    int col = 0; ///< from 0
    Kind kind = Kind::Number;
    double number = 0;
    QString text; ///< Text, or the error's name ("#DIV/0!")
    int format = 0; ///< number format id of the cell's style, built-in (below 164) or one of formats()
};

enum class Status {
    Ok,
    NotBiff8, ///< an older workbook version, or no workbook stream
    Damaged,
    Encrypted,
    TooLarge,
};

/// A legacy .xls workbook (BIFF8 in a compound file), read from its bytes. Cells are read one
/// worksheet at a time and handed on one by one, so that nothing is held that a limit refuses.
class Workbook {
public:
    Status open(const QByteArray &file);
    /// Names of the worksheets, in the workbook's order.
    QStringList sheetNames() const { return m_names; }
    bool date1904() const { return m_date1904; }
    /// Custom number formats by id.
    const QHash<int, QString> &formats() const { return m_formats; }
    /// Hands each cell of worksheet `index` (from 0) to `put`; stops with TooLarge as soon as `put`
    /// returns false or the sheet states more than `maxCells` cells.
    Status readSheet(int index, qint64 maxCells, const std::function<bool(const Cell &)> &put) const;
    /// What failed, in English.
    QString error() const { return m_error; }

private:
    Status fail(Status s, const QString &why) const;

    QByteArray m_stream; // the workbook stream
    QStringList m_names;
    QList<quint32> m_offsets; // of each worksheet's substream
    QStringList m_strings; // shared strings
    QList<int> m_xfFormats; // number format id by style index
    QHash<int, QString> m_formats;
    bool m_date1904 = false;
    mutable QString m_error;
};

} // namespace dovrin::sheets::biff
