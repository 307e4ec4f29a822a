#pragma once

#include "core/language.h"
#include "db/database.h"
#include "meetdata.h"

#include <QString>

#include <set>
#include <vector>

namespace dovrin::entries {

/// The name a team workbook is saved under: empty gives "NuweSpan.xlsx" ("NewTeam.xlsx" in English);
/// otherwise the text before its first "." with ".xlsx" after it.
QString normaliseWorkbookName(const QString &typed, Language language);

/// One athlete row of an exported workbook.
struct ExportAthlete {
    int Oud = 0;
    QString Naam, Van, ID;
    std::set<int> marks; ///< table columns (1..67) marked "x"
};

/// What an exported workbook holds beyond its template.
struct ExportTeam {
    QString Naam, Afkort;
    std::vector<ExportAthlete> boys, girls;
};

/// The team's athletes in the order Span, SM, Van, Naam, Oud, each with the columns of its entries:
/// the first column of the athlete's age row (banded above 25) that holds the entry's event type. An
/// entry whose event definition is unknown, or whose type has no column at that age, is left out.
ExportTeam loadExportTeam(db::Database &meeting, const std::vector<EventDefinition> &definitions, int team,
                          const QString &name, const QString &abbreviation);

/// Writes a team workbook, the template's labels and headings in the language given ("Span" or
/// "Team"), with the team's cells when one is given. The file is written beside its target under a
/// temporary name and then renamed over it, so a failure leaves an earlier file as it was.
/// False with the reason in `error`.
bool writeTeamWorkbook(const QString &path, const std::vector<EventType> &types, Language language,
                       const ExportTeam *team, QString *error = nullptr);

} // namespace dovrin::entries
