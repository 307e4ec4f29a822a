#pragma once

#include "common/core/language.h"
#include "common/db/database.h"
#include "entries/domain/meetdata.h"
#include "common/meet/teamworkbook.h"

#include <QString>

#include <set>
#include <vector>

namespace dovrin::entries {

/// The name a team workbook is saved under: empty gives "NuweSpan.xlsx" ("NewTeam.xlsx" in English);
/// otherwise the text before its first "." with ".xlsx" after it.
QString normaliseWorkbookName(const QString &typed, Language language);

using meet::ExportAthlete;
using meet::ExportTeam;
using meet::writeTeamWorkbook;

/// The team's athletes in the order Span, SM, Van, Naam, Oud, each with the columns of its entries:
/// the first column of the athlete's age row (banded above 25) that holds the entry's event type. An
/// entry whose event definition is unknown, or whose type has no column at that age, is left out.
ExportTeam loadExportTeam(db::Database &meeting, const std::vector<EventDefinition> &definitions, int team,
                          const QString &name, const QString &abbreviation);

} // namespace dovrin::entries
