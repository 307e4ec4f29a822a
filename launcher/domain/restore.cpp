#include "launcher/domain/restore.h"

#include "common/core/paths.h"
#include "common/db/meetingfile.h"

namespace dovrin::launcher {

RestoreResult restoreTablesFromBackup(const QString &programFolder, const QString &backupPath,
                                      const CarryProgress *progress)
{
    const QString base = db::baseMeetingFile(programFolder);
    // The carry empties each base table before filling it: from the base file itself it would lose everything.
    if (sameFile(backupPath, base))
        return {RestoreOutcome::BaseFile, {}};
    try {
        auto source = db::Database::open(backupPath);
        auto target = db::Database::open(base);
        db::Transaction tx(*target);
        carryAll(*source, *target, Substitutes{}, progress);
        tx.commit();
    } catch (const db::Error &e) {
        return {RestoreOutcome::Failed, e.detail()};
    }
    return {};
}

} // namespace dovrin::launcher
