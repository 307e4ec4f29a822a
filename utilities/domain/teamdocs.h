#pragma once

#include "common/core/language.h"
#include "common/docs/printcontrol.h"
#include "utilities/domain/teamselect.h"

#include <QDateTime>

namespace dovrin::utilities {

/// A file name made from typed text: no separators, "..", control characters or characters file
/// systems refuse, blanks and dots cut at both ends; `fallback` when nothing is left.
QString safeFileBase(const QString &typed, const QString &fallback);

/// The team list's file base: the abbreviation when 4 or more characters were typed (blanks
/// counted), else the xNTeam setting ("NewTeam" when that is empty).
QString teamListFileBase(const QString &typedAbbreviation, const QString &newTeamAbbrDefault);

/// What the team documents need besides the team.
struct TeamDocContext {
    Language language = Language::Afrikaans;
    QString dataFolder;
    QString newTeamAbbrDefault;
    QString logoFile; ///< the own logo; empty or missing: left out
    QString newName; ///< as typed
    QString newAbbreviation;
    QDateTime now;
};

/// The logo header of a page: the own logo at `left`, the suite's at 18 cm, then two empty lines.
void printLogoHeader(docs::PrintControl &printer, const TeamDocContext &c, double leftCm);
/// The date line and an empty line.
void printDateLine(docs::PrintControl &printer, const TeamDocContext &c);
/// One source team's notice from its rows of the source-team order, with continuation pages.
void printSourceTeamNotice(docs::PrintControl &printer, const TeamDocContext &c, const QString &teamName,
                           const QString &abbreviation, const std::vector<TeamRow> &rows);

/// The new team as one list, in event order (order 1) or name order; saved as the list's .doc.
docs::ExportResult printTeamList(docs::PrintControl &printer, const TeamDocContext &c, const TeamSelection &team,
                                 int order);
/// A notice for every source team, each on pages of its own; saved as "Spanlys.doc"/"TeamList.doc".
docs::ExportResult printTeamNotices(docs::PrintControl &printer, const TeamDocContext &c, const TeamSelection &team,
                                    const MeetRows &rows);

/// The source teams of the new team: each abbreviation with its rows, in source-team order.
std::vector<std::pair<QString, std::vector<TeamRow>>> sourceTeamGroups(const TeamSelection &team);

} // namespace dovrin::utilities
