#pragma once

#include "common/core/language.h"
#include "common/sheets/reader.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QListWidget;
class QObject;

namespace dovrin::ui {

/// Fills a drive box: the file system's roots and the volumes mounted for removable media, each
/// shown natively with its root path as item data.
void fillDriveList(QComboBox *drives);

/// The folder a drive entry stands for; `fallback` (the program folder) for a drive without a medium
/// or one that cannot be read.
QString driveFolder(const QComboBox *drives, int index, const QString &fallback);

/// Fills the drive box and makes a drive or folder chosen in it or in `folders` the folder shown, through
/// `show`; `shown` gives the folder shown now, `fallback` the folder that stands for a drive that cannot be
/// read (asked when the drive is chosen: a form may learn its program folder after it is made).
void followFolderChoices(QObject *context, QComboBox *drives, QListWidget *folders, std::function<QString()> shown,
                         std::function<QString()> fallback, std::function<void(const QString &)> show);

/// Shows `folder` (`fallback` when it does not exist) in a workbook browser: ".." and "[name]" for its
/// folders (the name as item data), its files matching `patterns` (.xls and .xlsx unless told) with none
/// chosen, and the drive box on the drive that holds it. Returns the folder shown, cleaned and absolute.
QString showWorkbookFolder(const QString &folder, const QString &fallback, QComboBox *drives, QListWidget *folders,
                           QListWidget *files,
                           const QStringList &patterns = {QStringLiteral("*.xls"), QStringLiteral("*.xlsx")});

/// Why a workbook could not be read, in the form's language: a damaged file or one that is no
/// workbook, one too large, one that cannot be opened.
QString workbookProblem(sheets::Reader::Error error, Language l);

} // namespace dovrin::ui
