#pragma once

#include "common/core/language.h"
#include "common/db/error.h"
#include "reports/domain/mega.h"

#include <QString>

namespace dovrin::reports {

/// "Wysig die groepe en stoor indien nodig" in the form's language.
QString megaEditPrompt(Language l);

/// What the Mega page says of a rules file it could not read, naming the file and table.
QString megaUnreadableMessage(const db::Error &e, Language l);

/// Leaving the group count box: the count from the text (1 when below 1 or no number); groups
/// beyond are dropped, new groups come empty.
void setMegaGroupCount(MegaPage &page, const QString &text);

/// Delete on group `row` (from 1; 0 is the grid's header): removes that group, the groups below
/// move up. Does nothing with one group or none, or on the header. Returns whether a group went.
bool deleteMegaGroup(MegaPage &page, int row);

/// What stops a save: the last group with no marked item, the last item marked in more than one
/// group (0: none).
struct MegaCheck {
    int emptyGroup = 0;
    int sharedItem = 0;
    bool ok() const { return emptyGroup == 0 && sharedItem == 0; }
};
MegaCheck checkMegaGroups(const MegaPage &page);

/// The message of a failed check; the empty group wins.
QString megaCheckMessage(const MegaCheck &check, Language l);

/// The outcome of a save of the groups, as the page's message line says it.
struct MegaSave {
    bool saved = false;
    QString message;
    QString detail; ///< the engine's text of a failed write, for the details only
};

/// Refuses a page whose rules file could not be read (`unreadable`); else checks the groups, then rewrites AtlD44 (the
/// page's group count and the numeric value of the typed results per team), AtlD45 and AtlD46 of Kvd04.mdb in the
/// program folder in one write; a failure leaves the file as it was.
MegaSave saveMegaGroups(const QString &programFolder, const MegaPage &page, const QString &itemsPerTeamText,
                        Language l);

} // namespace dovrin::reports
