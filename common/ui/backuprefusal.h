#pragma once

#include "common/core/language.h"

#include <optional>

class QString;
class QWidget;

namespace dovrin::db {
struct BackupTarget;
}

namespace dovrin::ui {

/// What the form says of a backup name longer than a file name can be.
QString backupNameTooLong(Language l);

/// Where a backup may not go, says why in `l` over `parent` and returns true; false when it may go
/// there. `overLive` is what the form says of the file being backed up; without it that file is one of
/// the program's own files to the user.
bool refuseBackupTarget(QWidget *parent, Language l, const db::BackupTarget &target, const QString &folder,
                        const std::optional<BiText> &overLive = std::nullopt);

} // namespace dovrin::ui
