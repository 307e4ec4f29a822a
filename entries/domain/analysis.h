#pragma once

#include "common/core/language.h"
#include "entries/domain/draw.h"
#include "common/db/database.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/teamstore.h"
#include "common/meet/events.h"
#include "common/meet/meetsettings.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// The rows of the meeting the analysis pages read, each table read once.
struct AnalysisData {
    using Entry = db::entries::HeatRow;
    using Athlete = db::teams::ListedAthlete;
    using Team = db::teams::TeamName;
    std::vector<Entry> entries; ///< AtlD37 in the order Nommer, Tnom, Uvlak
    std::vector<Entry> relayEntries; ///< AtlD28
    std::vector<Athlete> athletes; ///< AtlD30 in the order Span, SM, Van, Naam, Oud
    std::vector<Team> teams; ///< AtlD20 in the order Naam
    std::vector<int> programme; ///< Tabverw of AtlD40 in the order Nommer, Sub

    const Athlete *athlete(long long entryNumber) const;
    const Team *team(int number) const;
    void index();

private:
    QHash<long long, int> m_athleteIndex; // SpanNo * 1000 + Nommer -> first row
    QHash<int, int> m_teamIndex;
};

AnalysisData readAnalysisData(db::Database &meeting);
/// The tables readAnalysisData reads.
constexpr int kAnalysisTables = 5;
/// The same, telling `tableRead` the number of tables read after each; false when it said stop.
bool readAnalysisData(db::Database &meeting, AnalysisData &out, const std::function<bool(int)> &tableRead);

/// One row of the entrants-per-item grid.
struct ItemCount {
    QString Item, Tyd, Vlak;
    int Atlete = 0;
    int Bane = 0;
    int Lopies = 0;
    QString Nom;
};

/// Entrants, lanes per heat and the largest drawn heat of every item of the draw tab's item list, in its order.
std::vector<ItemCount> countEntriesPerItem(const std::vector<DrawProgrammeItem> &items, const AnalysisData &data,
                                           const meet::LaneCounts &lanes);

/// How a row of the entrants-per-item grid looks.
struct RowMark {
    bool hidden = false;
    bool filled = false;
};
/// Applies the minimum and the view to the marks: the "marked" view shows only thin rows, unfilled; the
/// other view shows every row and fills the thin ones, other rows keeping their fill.
void markThinItems(std::vector<RowMark> &marks, const std::vector<int> &counts, int minimum, bool onlyMarked);
/// After a change of the minimum: every row filled exactly when thin, then the view applied.
void remarkThinItems(std::vector<RowMark> &marks, const std::vector<int> &counts, int minimum, bool onlyMarked);

/// One row of the rest-period list.
struct RestRow {
    int rest = 0;
    QString athlete, team, item1, time1, item2, time2, genderAge;
};
/// Minutes after midnight of a time written "h:mm" or "hh:mm"; 0 when it has no hours.
int minutesOfTime(const QString &time);
/// Every pair of an athlete's items at most `limit` minutes apart, by rest and then name (Z to A),
/// repeats of one athlete, team and pair of items standing once.
std::vector<RestRow> findShortRestPeriods(const std::vector<DrawProgrammeItem> &items, const AnalysisData &data,
                                          int limit);

/// One row of the entry-count error list: the texts of its cells, the count after the last name.
using EntryCountRow = QStringList;
std::vector<EntryCountRow> findEntryCountErrors(const AnalysisData &data,
                                                const std::vector<meet::EventDefinition> &definitions,
                                                const std::vector<meet::EventType> &types, int expected,
                                                Language language);

/// One listed entry of an event that no item refers to.
struct UnavailableEntry {
    QString item, genderAge, athlete, team;
    long long Nommer = 0;
    int Tnom = 0;
    long long rowid = 0; ///< the entry row itself, so a deletion removes exactly it
};
std::vector<UnavailableEntry> findUnavailableEntries(const std::vector<DrawProgrammeItem> &items,
                                                     const AnalysisData &data,
                                                     const std::vector<meet::EventDefinition> &definitions,
                                                     const std::vector<meet::EventType> &types, Language language);

/// Deletes those entry rows in one write; rows already gone delete nothing. Returns the rows deleted.
/// Throws db::Error with nothing deleted when the write fails.
int deleteUnavailableEntries(db::Database &meeting, const std::vector<long long> &rowids);

/// Where and when a list is printed.
struct ListPrint {
    QString programFolder; ///< for the owner's logo; a missing one is left out
    Language language = Language::Afrikaans;
    QDateTime now;
};

/// The entrants-per-item list, to the preview only: every row, or with `onlyThin` the rows below the
/// minimum, `minimumText` named as typed; 36 rows a page.
void printEntryDistribution(docs::PrintControl &printer, const std::vector<ItemCount> &rows, int minimum,
                            const QString &minimumText, bool onlyThin, const ListPrint &p);
/// The unavailable entries, 36 a page, to the preview only.
void printUnavailableEntries(docs::PrintControl &printer, const std::vector<UnavailableEntry> &rows,
                             const ListPrint &p);
/// The rest-period list in landscape, 26 rows a page, to the preview only.
void printShortRestList(docs::PrintControl &printer, const std::vector<RestRow> &rows, const ListPrint &p);

} // namespace dovrin::entries
