#pragma once

#include "entries/domain/workbook.h"

#include "common/sheets/reader.h"

#include <memory>

namespace dovrin::entries {

/// The cells of a team workbook file (.xlsx or .xls, told apart by their content) that the summary,
/// the entry test and the import read. None, with the reader's reason for a message's details, when
/// the file is no workbook, is damaged or too large; `code` says which.
std::unique_ptr<WorkbookCells> readWorkbookFile(const QString &path, QString *error = nullptr,
                                                sheets::Reader::Error *code = nullptr);

} // namespace dovrin::entries
