#pragma once

#include "common/core/language.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teams.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// The options of the team list; they live while the program runs.
struct TeamListOptions {
    int order = 4; ///< 0 performance ... 5 programme order
    bool male = false, female = false, both = true;
    bool allTeams = false;
    bool allPlaces = true;
    QString placeLimit{}; ///< as typed
    bool includeHeats = false;
    bool unplaced = true;
    bool tableScores = false;
    bool itemTimes = true;
    bool drawInfo = false;
};

/// The gender filter of a run: "S", "M" or " ", from the boxes Manlik, Vroulik, Beide in that order,
/// a later ticked box overriding an earlier one; none ticked keeps the filter of the run before.
QString teamListGenderFilter(const TeamListOptions &o, const QString &previous);

/// "S", "M", "D", "V" ("B", "M", "G", "W" in English) of a gender and an age.
QString genderAgeCode(const QString &sm, int oud, Language l);

/// One row of the work table: AtlD30 Nommer, Van, Naam, Bnom, gender-age code, event age, item
/// text, result, place or result code, table points.
using TeamListRow = std::array<QString, 10>;

struct Medals {
    int gold = 0, silver = 0, bronze = 0;
    int total() const { return gold + silver + bronze; }
};

/// One team's part of the list.
struct TeamListTeam {
    Team team;
    std::vector<TeamListRow> rows; ///< ordered athlete rows, then the relays
    Medals medals;
};

/// What the team list reads of the meeting, in one read per table: athletes and their entries
/// grouped by athlete, relays by team, and the first programme item of every event and round.
struct TeamListData {
    struct Athlete {
        int Nommer = 0;
        QString Van, Naam, Bnom, SM;
        int Oud = 0;
    };
    /// Missing values stay missing: they print as empty cells.
    struct Entry {
        int Tnom = 0, Uvlak = 0;
        std::optional<double> Been, Baan, Pres, Plek, Tpnt;
    };
    struct Item {
        int Nommer = 0;
        QString Tyd;
        Level level = Level::Final; ///< UFvlak
    };
    /// A definition joined with its event type's names, built from the shared definition row.
    struct Event {
        QString nameAf, nameEn; ///< the event type's Bska and Bske
        QString SM;
        int Oud = 0;
        bool field = false; ///< Tipe 7 or 8
    };
    std::vector<Team> teams; ///< by name
    QHash<int, std::vector<Athlete>> athletes; ///< by team, ordered by SM, Van, Naam, Oud
    QHash<long long, std::vector<Entry>> entries; ///< by athlete number, in stored order
    QHash<int, std::vector<Entry>> relays; ///< by team, ordered by Tnom
    QHash<int, Item> items; ///< the first item of each event in programme order
    QHash<long long, Item> roundItems; ///< the same per event and round: roundKey()
    QHash<int, Item> drawnInto; ///< per event, the item its undrawn entries go into, by the draw's own rule
    static long long roundKey(int tnom, Level level) { return tnom * 100LL + storedLevel(level); }
    /// The item of an entry's event and round; the event's first item when that round has none.
    const Item *itemOf(int tnom, Level level) const;
    /// The item an entry is listed under: an entry not drawn yet (no heat, lane or result) of a round
    /// goes under the item the draw will put it in; any other under its own round's item.
    const Item *itemOf(const Entry &e) const;
    static bool awaitsDraw(const Entry &e);
    /// The level an entry is listed at: an entry the draw will put straight into a final is a
    /// final's entry, whatever round it was entered at; any other keeps its own.
    Level listedLevel(const Entry &e) const;
    QHash<int, Event> events; ///< the first definition of each number
    bool anyAthlete = false, anyEntry = false;
};

/// Reads what the team list needs from the meeting file and the event tables. Throws db::Error.
TeamListData readTeamListData(const MeetData &meet);

/// The rows of one team with its medal count, ordered as the options say, relays after them.
TeamListTeam gatherTeamList(const TeamListData &data, const Team &team, const TeamListOptions &o,
                            const QString &genderFilter, Language l);

/// Sorts athlete rows by one of the six orders; rows equal on every key keep their order.
void orderTeamListRows(std::vector<TeamListRow> &rows, int order);

/// The teams a run reports: every team with "Alle spanne", else the marked ones, in name order.
std::vector<Team> reportedTeams(const TeamListData &data, bool allTeams, const std::vector<int> &marked);

/// The team list's saved document: the data folder and "Spanlys.doc" ("Teamlist.doc").
QString teamListDocumentPath(const meet::FolderPaths &paths, Language l);

/// Builds the team list document of all reported teams on `printer` and saves it as `exportFile`.
/// False (and nothing built) when the meeting holds no team, athlete or entry row, or no team is reported.
/// `teamDone` hears each team as it is written, for the e-mail preparation and progress.
bool printTeamList(docs::PrintControl &printer, const TeamListData &data, const std::vector<int> &marked,
                   const TeamListOptions &o, const QString &genderFilter, const QString &programFolder,
                   const QString &exportFile, Language l, const std::function<void(const Team &)> &teamDone = {});

/// The e-mail part of the options after a team was reported.
struct TeamListMail {
    QString subject; ///< "Spanlys vir:  Naam (Afkort)"
    QString recipient; ///< the team's address, or " "
    bool sendEnabled = false;
    bool sendTicked = false; ///< "Stuur E-Pos" after this team
    bool changed = false; ///< recipient and Stuur were set (the option was ticked)
};

/// Prepares the e-mail after `team` is reported. Stuur is enabled only when the run reports this
/// one team (not all teams, exactly one marked) and it has an address; with several marked teams
/// the option is cleared.
TeamListMail prepareTeamListMail(const Team &team, bool sendTicked, bool allTeams, int markedCount, Language l);

/// The addresses of the marked teams (by number, in grid order), trimmed and joined by ";";
/// teams without an address are skipped.
QString buildEmailList(const std::vector<Team> &teams, const std::vector<int> &marked);

} // namespace dovrin::entries
