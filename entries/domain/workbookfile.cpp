/*
 * Copies the cells that the team workbook layout uses out of a spreadsheet file into a
 * MemoryWorkbook. The reader works on one selected sheet at a time, so a sheet is selected before
 * its block is copied. A failure to open the file or select a sheet returns null and hands out the
 * reader's error.
 */
#include "entries/domain/workbookfile.h"

#include "common/meet/sheetevents.h"
#include "common/sheets/reader.h"

#include <algorithm>

namespace dovrin::entries {

std::unique_ptr<WorkbookCells> readWorkbookFile(const QString &path, QString *error, sheets::Reader::Error *code)
{
    sheets::Reader reader;
    const auto failed = [&] {
        if (error)
            *error = reader.error();
        if (code)
            *code = reader.errorCode();
        return nullptr;
    };
    if (!reader.open(path))
        return failed();
    auto cells = std::make_unique<MemoryWorkbook>(reader.sheetCount());
    // Only the cells the layout names are kept: a huge sheet costs nothing beyond them.
    const auto copy = [&](int sheet, int firstRow, int lastRow, int firstCol, int lastCol) {
        // Clamped to the selected sheet's own extent, so a short sheet is not probed down to the
        // layout's last row.
        lastRow = std::min(lastRow, reader.lastRow());
        lastCol = std::min(lastCol, reader.lastColumn());
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstCol; c <= lastCol; ++c) {
                const QString text = reader.text(r, c);
                if (!text.isEmpty())
                    cells->set(sheet, r, c, text);
            }
    };
    // A workbook with fewer sheets is no failure: the loop stops at the last one present and the
    // others simply have no cells.
    for (int sheet = kTeamSheet; sheet <= std::min(kGirlsSheet, reader.sheetCount()); ++sheet) {
        if (!reader.selectSheet(sheet))
            return failed();
        if (sheet == kTeamSheet)
            copy(sheet, 5, 15, 3, 3);
        else if (sheet == kRelaySheet)
            copy(sheet, kFirstRelayRow, kLastRelayRow, 3, meet::kLastRelayEventColumn);
        else
            copy(sheet, kFirstAthleteRow, kLastAthleteRow, 1, meet::kLastAthleteEventColumn);
    }
    return cells;
}

} // namespace dovrin::entries
