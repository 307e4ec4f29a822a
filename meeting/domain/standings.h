#pragma once

#include "common/core/language.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace dovrin::db {
class Database;
}
namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meeting {

/// The ticks and boxes of the standings page.
struct StandingsOptions {
    bool placePoints = true; ///< "Puntewaardes"
    bool tablePoints = true; ///< "Tabel Punte"
    bool topOnly = false; ///< "Slegs Top Items"
    bool handicap = false; ///< "Gebruik Voorgee"
    bool medals = false; ///< "Medalje stand"
    bool iaaf = false; ///< table points from Tvw instead of Tpnt
    QString topCount; ///< how many top items count, as typed
};

/// One team of the standings, columns 0 to 9 as shown.
struct StandingsRow {
    QString team; ///< "Naam (Afkort)"
    QString points; ///< place points, "#0.0" after the handicap
    double pointsValue = 0;
    double table = 0; ///< the chosen table points of the counted rows
    int athletes = 0;
    int events = 0; ///< entry rows of the team, every round
    int completed = 0;
    QString average; ///< "#0.0"
    int gold = 0, silver = 0, bronze = 0;
    QStringList cells() const;
};

/// The team standings on the results stored so far (finals with a place). Ordered by place points,
/// else table points, else team text; ties by team text. Clearing the place points clears the
/// handicap in `options`, as the page does.
std::vector<StandingsRow> computeTeamStandings(db::Database &meeting, StandingsOptions &options);

/// What the standings leave out, said on the page and the printout: relay results are not counted.
QString relaysLeftOutNote(Language l);

/// The standings' moment: "hh:mm op dd/MM/yyyy" ("on" in English).
QString standingsMoment(const QDateTime &at, Language l);

/// "Vertoon huidige stand": the standings as the grid shows them (`shownRows`: the cells of the
/// columns not hidden), headed after the ticks in `ticks` at print time; written to Punte.doc
/// (Points.doc) in the data folder.
void printStandings(docs::PrintControl &printer, const StandingsOptions &ticks,
                    const std::vector<QStringList> &shownRows, const QString &asAt, const QString &dataFolder,
                    const QString &programFolder, Language l);

} // namespace dovrin::meeting
