#pragma once

#include "common/core/filewrite.h"

#include <QString>

#include <memory>

namespace dovrin::sheets {

/// How a cell's text is shown.
struct CellStyle {
    bool bold = false;
    bool italic = false;
    int colourIndex = 0; ///< the 56-colour palette's index (3 red); 0 the automatic colour
};

/// A workbook written whole from code (.xlsx), one or more worksheets. Rows and columns count from 1,
/// as the cells of the card layouts are given. Nothing reaches the file before save().
class Writer {
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    /// Adds a worksheet; later cells go to it. The first cell written adds one named "Sheet1".
    void addSheet(const QString &name = {});
    void setText(int row, int col, const QString &text, const CellStyle &style = {});
    void setNumber(int row, int col, double value, const CellStyle &style = {});
    /// A number shown through a format code of the spreadsheet programs ("mm:ss.00", "dd/mm/yyyy").
    void setNumber(int row, int col, double value, const QString &numberFormat);
    void setColumnWidth(int col, double characters);
    /// A column whose cells keep what is typed into them as text ("12.30", "1:05.2"), of that width.
    void setTextColumn(int col, double characters);

    /// Writes the file, replacing one of that name once the new one is complete: on a failure the
    /// earlier file stays as it was. False with a reason in error() and failure() when it failed.
    bool save();
    QString error() const { return m_failure.system; }
    const WriteFailure &failure() const { return m_failure; }

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    WriteFailure m_failure;
};

/// "A1", "AD9": the cell name of a row and column counted from 1.
QString cellName(int row, int col);

} // namespace dovrin::sheets
