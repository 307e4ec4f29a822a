#pragma once

#include "utilities/domain/datatest.h"
#include "common/core/eventkinds.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "utilities/domain/utilitydata.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::utilities {

/// One row of the team mapping: a main team, a second team, or a main team paired with a second team.
struct TeamMapRow {
    QString mainName, mainAbbreviation;
    long long number = 0; ///< the team's number in the main file after the combination
    QString secondName, secondAbbreviation;
    std::optional<long long> secondNumber;
    long long mainRowId = -1; ///< -1: the combination adds the team
    long long secondRowId = -1; ///< -1: the second file does not touch the main team
};

/// Pairs each second team with the first unpaired main team of the same abbreviation (exact); the
/// others get new numbers after the main file's highest, starting at 1 at least.
std::vector<TeamMapRow> mapTeams(db::Database &main, db::Database &second);

/// True when both paths name one file.
bool sameFile(const QString &a, const QString &b);

struct CombineOptions {
    bool replaceExisting = true; ///< an entry both files hold takes the second file's results
    bool keepAsPB = false;
    bool addItems = true;
    bool selectByTable = false; ///< keep only placed entries, finals only for the six kinds
    bool removeResults = false;
    bool removeAthletesWithoutEntries = false;
};

struct CombineSummary {
    int teamsAdded = 0;
    int athletesAdded = 0;
    int athletesUpdated = 0;
    int entriesAdded = 0;
    int entriesOverwritten = 0;
    int itemsAdded = 0;
    int rowsRemoved = 0;
};

enum class CombineStep { Teams, Athletes, Entries, BestPerformances, Items, Selection, Results, Athletes2 };

/// A failure of one step of a combination; nothing of it is on file.
class CombineError : public db::Error {
public:
    CombineError(const db::Error &e, CombineStep step) : db::Error(e), m_step(step) { }
    CombineStep step() const { return m_step; }

private:
    CombineStep m_step;
};

/// The best-performance text of a performance: minutes and seconds for the kinds that run past a
/// minute, else seconds or metres with two decimals.
QString pbText(double performance, EventKind kind);

/// The athlete being carried: its second team's name and abbreviation, its first name and surname.
using AthleteShown =
    std::function<void(const QString &team, const QString &abbreviation, const QString &name, const QString &surname)>;

/// A clean-up pass starting (Items, Selection, Results, Athletes2), and again for Items after each
/// item it adds, with the number added so far.
using PassShown = std::function<void(CombineStep pass, int itemsAdded)>;

/// What the progress label shows while a clean-up pass runs; empty for the other steps.
QString passText(CombineStep pass, Language l);

/// Writes the second meeting file into the main one along the mapping, in one transaction on the
/// main file: any failure throws CombineError and leaves the main file as it was. Relay entries and
/// field attempts of the second file are not carried.
CombineSummary combineMeetings(db::Database &main, db::Database &second, const std::vector<TeamMapRow> &mapping,
                               const EventTables &events, const CombineOptions &options, const Progress &progress = {},
                               const AthleteShown &shown = {}, const PassShown &passShown = {});

} // namespace dovrin::utilities
