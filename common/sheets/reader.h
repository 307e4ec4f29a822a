#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QXmlStreamReader;

namespace dovrin::sheets {

/// Reads the cells of a workbook: .xlsx (Office Open XML) or legacy .xls (BIFF), told apart by the
/// file's first bytes, never by its name. Worksheets are taken by position and cells by row and column,
/// all counted from 1. A cell reads as the text a person typed: numbers with "." and the fewest digits
/// ("12.5", "3", never "3.0" or "1e+05"), time-formatted cells as "m:ss.xx" or "h:mm:ss.xx",
/// date-formatted cells as "DD/MM/YYYY", text as stored. The file is never written.
class Reader {
public:
    enum class Error {
        None,
        CannotOpen, ///< missing, unreadable
        NotAWorkbook, ///< neither kind of workbook, or a zip without a workbook in it
        Damaged, ///< a workbook whose parts cannot be read
        TooLarge, ///< more rows or cells than a card or team workbook can hold
        TooManyStrings, ///< more shared strings than MaxSharedStrings
        NoSuchSheet,
        OlderFormat, ///< an .xls older than Excel 97 (BIFF2 to BIFF5), not read: it is to be saved as .xlsx
        FileTooLarge, ///< the file, or a part of an .xlsx unpacked, has more bytes than a workbook may
        TextTooLong, ///< a cell longer than MaxCellCharacters, or more text than MaxStringCharacters
        TagTooLarge, ///< an element whose tag (its attributes) is too large to read
        TooDeep, ///< elements inside one another deeper than MaxNesting
        Encrypted, ///< protected by a password
    };

    /// Opens the workbook and reads its first worksheet. False with error() set when it fails; the
    /// reader then holds no cells.
    bool open(const QString &path);
    /// Reads worksheet `position` (from 1) of the open workbook in place of the current one.
    bool selectSheet(int position);

    int sheetCount() const { return int(m_sheets.size()); }
    QStringList sheetNames() const { return m_sheets; }
    /// The cell's text; empty for an empty cell or one outside the sheet.
    QString text(int row, int col) const { return m_cells.value(key(row, col)); }
    /// The text of a cell by name, "A1", "AD5".
    QString text(const QString &cellName) const;
    /// The last row and column that hold a cell (0 for an empty sheet).
    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }

    Error errorCode() const { return m_error; }
    /// True for the refusals of a file that passes one of the limits below, whichever it passed.
    static bool isOverLimit(Error e)
    {
        return e == Error::TooLarge || e == Error::TooManyStrings || e == Error::FileTooLarge || e == Error::TextTooLong
            || e == Error::TagTooLarge || e == Error::TooDeep;
    }
    /// What failed, in English, for a message's details.
    QString error() const { return m_errorText; }

    /// Limits that keep a hostile or runaway file from taking the machine's memory and time: far
    /// beyond any card, team, race or programme workbook. A sheet is read as a stream and refused
    /// as soon as it passes one, before the cells beyond it are held.
    static constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
    static constexpr qint64 MaxPartBytes = 256LL * 1024 * 1024; ///< unpacked bytes of one part of an .xlsx
    static constexpr int MaxRows = 65'536; ///< as many as a legacy .xls can hold
    static constexpr qint64 MaxCells = 250'000;
    /// Distinct texts of a workbook's cells, kept apart from them: no more than a sheet has cells.
    static constexpr qint64 MaxSharedStrings = MaxCells;
    /// Characters of all the shared strings, and of all the cells of a sheet.
    static constexpr qint64 MaxStringCharacters = 4LL * 1024 * 1024;
    /// Characters of one cell or shared string: the most a spreadsheet program lets a cell hold.
    static constexpr qint64 MaxCellCharacters = 32'767;
    /// Elements inside one another in a part; a worksheet needs about ten.
    static constexpr int MaxNesting = 24;

    Reader();
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

private:
    struct Impl;
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool fail(Error e, const QString &text);
    void put(int row, int col, const QString &text);
    void close();
    bool openXlsx();
    bool openXls();
    bool openOlderXls();
    bool streamPart(const QString &name, const std::function<bool(QXmlStreamReader &)> &token, bool *found);
    bool readSharedStrings(const QString &part);
    bool loadXlsxSheet(int position);
    bool putXlsxCell(int row, int col, const QString &type, const QString &value, int style, const QString &where);
    bool loadXlsSheet(int position);

    std::unique_ptr<Impl> m;
    QStringList m_sheets;
    QHash<quint64, QString> m_cells;
    int m_lastRow = 0;
    int m_lastColumn = 0;
    Error m_error = Error::None;
    QString m_errorText;
};

/// A stored number as a person would have typed it: "." and the fewest digits, 15 significant at most.
QString numberText(double value);
/// A time held as a fraction of a day: "m:ss.xx", or "h:mm:ss.xx" from one hour.
QString timeText(double days);
/// Row and column (from 1) of a cell name such as "AD5"; {0, 0} when it is not one.
std::pair<int, int> cellPosition(const QString &name);

} // namespace dovrin::sheets
