#pragma once

#include "common/core/language.h"
#include "common/meet/folderpaths.h"
#include "common/ui/formfwd.h"

namespace dovrin::entries {

/// Opens a saved document in the word processor of Paths, or with the desktop's opener when Paths
/// names none; `missingProgram` is the message when the named program is not there. A document
/// not written yet, or one that cannot be opened, is reported.
void editSavedDocument(QWidget *parent, Language l, const meet::FolderPaths &paths, const QString &document,
                       const QString &missingProgram);

/// At start: says which office program that Paths names is not there, the word processor and the
/// spreadsheet program each in its own message. A program Paths leaves to the desktop is not missing.
void warnOfMissingOfficePrograms(QWidget *parent, Language l, const meet::FolderPaths &paths);

} // namespace dovrin::entries
