#pragma once

#include "crosscountry/domain/racefile.h"
#include "common/sheets/reader.h"

#include <QString>
#include <QVector>

#include <optional>

namespace dovrin::crosscountry {

/// One athlete row of a team workbook, the cells as typed; `ges` is "M" for the male sheet, "V" for the female.
struct WorkbookAthlete {
    QString nommer, ges, oud, naam, van;
};

/// What a team workbook holds for a race: the team (C5 name, C6 abbreviation of sheet 1) and its
/// athletes, the males of sheet 2 first, then the females of sheet 3.
struct TeamWorkbook {
    bool hasTeam = false; ///< false when C5 is empty: nothing else is read
    QString naam, afkort;
    int males = 0, females = 0;
    QVector<WorkbookAthlete> athletes;
};

// Sheets by position and the rows of the athlete sheets.
constexpr int kRaceTeamSheet = 1;
constexpr int kRaceMaleSheet = 2;
constexpr int kRaceFemaleSheet = 3;
constexpr int kRaceFirstAthleteRow = 3;
constexpr int kRaceLastAthleteRow = 1000;

/// Reads a team workbook (.xlsx or .xls, told apart by content). None, with the reader's reason in
/// `error` and its kind in `code`, when the file cannot be opened, is no workbook, is damaged or lacks an athlete
/// sheet.
std::optional<TeamWorkbook> readTeamWorkbook(const QString &path, QString *error = nullptr,
                                             sheets::Reader::Error *code = nullptr);

struct TeamImport {
    int team = 0; ///< the team number the athletes were stored under
    bool added = false; ///< a new team was made
    int athletes = 0;
};

/// The stored team an import of `afkort` would take (the same one importTeamAthletes finds), and how
/// many athletes it holds now; `found` false when the import would add a team.
struct StoredTeam {
    bool found = false;
    QString naam;
    int athletes = 0;
};
StoredTeam storedTeamFor(RaceFile &file, const QString &afkort);

/// Stores the workbook's team and athletes in one write, rolled back whole on failure (db::Error).
/// A stored team with exactly the same abbreviation (the last in name order) takes the athletes in
/// place of its own, keeping its name; otherwise a team is added with the next number.
TeamImport importTeamAthletes(RaceFile &file, const TeamWorkbook &book);

} // namespace dovrin::crosscountry
