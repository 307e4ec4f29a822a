#pragma once

#include "launcher/domain/carriedtables.h"

#include <QString>

namespace dovrin::launcher {

enum class RestoreOutcome {
    Done,
    BaseFile, ///< the chosen backup is the base meeting file itself
    Failed, ///< nothing was changed: the base file is as it was
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Done;
    QString detail;
};

/// Carries the fourteen tables of a current-format backup into the base meeting file in one
/// transaction: on any failure the base file keeps all of its data. AtlD31 and AtlD95 of the base
/// file are not touched, and the backup is only read.
RestoreResult restoreTablesFromBackup(const QString &programFolder, const QString &backupPath,
                                      const CarryProgress *progress = nullptr);

} // namespace dovrin::launcher
