#pragma once

#include "common/core/language.h"

#include <QByteArray>
#include <QString>

namespace dovrin {

/// Why a file could not be written, for a form to say in its language.
struct WriteFailure {
    bool diskFull = false; ///< no room left: the disk, a quota or a file-size limit
    QString system; ///< the system's own words, for the details
    bool failed() const { return diskFull || !system.isEmpty(); }
    /// "The disk is full.", or the system's words.
    QString reason(Language l) const;
};

/// "The disk is full." in the language.
QString diskFullText(Language l);

/// The failure a system error number names; `system` stands when the number says nothing.
WriteFailure writeFailureOf(int error, const QString &system = {});

/// A free hidden name ".<target name>.<hex>.tmp" in the target's folder, where a file is made whole
/// before it is renamed over the target.
QString temporaryBeside(const QString &target);
/// Renames `from` to `to`, replacing `to` in one step; the system's reason on failure, else empty.
QString renameOver(const QString &from, const QString &to);

/// Writes `bytes` as the whole file `path`: into a temporary file beside it, every write checked
/// and the file flushed to the disk, then put in the file's place in one step. On failure the
/// earlier file stays as it was and nothing half-written is left under either name. An empty
/// failure on success.
WriteFailure writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace dovrin
