#pragma once

#include "common/core/language.h"
#include "common/meet/events.h"

#include <QString>

#include <map>
#include <vector>

namespace dovrin::meet {

// The team workbook's sheets by position and its fixed rows.
constexpr int kTeamSheet = 2;
constexpr int kRelaySheet = 3;
constexpr int kBoysSheet = 4;
constexpr int kGirlsSheet = 5;
constexpr int kFirstAthleteRow = 3;
constexpr int kLastAthleteRow = 1000;
constexpr int kFirstRelayRow = 3;
constexpr int kLastRelayRow = 22;

/// One athlete row of an exported workbook.
struct ExportAthlete {
    QString number; ///< column A, left empty when empty
    int Oud = 0;
    QString Naam, Van, ID;
    std::map<int, QString> marks; ///< table column (1..67) -> its mark ("x" or a best performance)
};

/// What an exported workbook holds beyond its template.
struct ExportTeam {
    QString Naam, Afkort, Bestuurder, Tel, Fax;
    std::vector<ExportAthlete> boys, girls;
};

/// Writes a team workbook, the template's labels and headings in the language given ("Span" or
/// "Team"), with the team's cells when one is given. Marks of table columns the import does not read
/// on the athlete sheets are left out. The file is written beside its target under a temporary name
/// and then renamed over it, so a failure leaves an earlier file as it was.
/// False with the reason in `error`, and `diskFull` set when there was no room for it.
bool writeTeamWorkbook(const QString &path, const std::vector<EventType> &types, Language language,
                       const ExportTeam *team, QString *error = nullptr, bool *diskFull = nullptr);

} // namespace dovrin::meet
