#pragma once

#include "crosscountry/domain/racefile.h"

#include <QString>

namespace dovrin::crosscountry {

/// Empties the captured places and the stored clock starts and blanks every athlete's finish data,
/// in one write; the athletes themselves stay.
void removeResults(RaceFile &race);
/// Deletes every athlete; the teams stay.
void removeAthletes(RaceFile &race);
/// Deletes every team and every athlete.
void removeTeams(RaceFile &race);
/// Of the athletes with the same team and number, keeps the first by number and then by entry and
/// deletes the others; a row without a team or a number is never a duplicate. Returns the rows deleted.
int deleteDuplicates(RaceFile &race);

/// The backup name offered for a meeting: its first eight characters, trimmed, with every character a
/// file name may not hold replaced by "_", and ".mdb".
QString suggestedBackupName(const QString &meeting);

/// Copies the open race file to `target` (a consistent copy renamed into place). Throws db::Error.
void backupRace(RaceFile &race, const QString &target);

/// Replaces the race file `liveFile` by `source`, which must be a race file (tables ZAV00 to ZAV05):
/// the copy is made beside the live file and renamed over it only when complete, so a refused or
/// failed restore leaves the live file as it was. The live file must be closed by the caller.
/// Throws db::Error saying why.
void restoreRace(const QString &source, const QString &liveFile);

} // namespace dovrin::crosscountry
