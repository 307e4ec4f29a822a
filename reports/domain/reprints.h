#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "reports/domain/pageoptions.h"
#include "common/points/valuetext.h"
#include "reports/domain/reportdata.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// One programme row (AtlD40) as the reprints read it, fields as stored (invalid when empty).
struct ProgrammeItem {
    QVariant Nommer, Sub, Tabverw, UFvlak, Wind;
};
/// `rsProgramme` in stored order; empty when it is not open.
std::vector<ProgrammeItem> readProgrammeItems(const ReportData &data);

/// One row of the reprint grid as the result sheets use it: cells 0 to 12 and the sort keys.
struct ResultRow {
    std::array<QString, 13> cells;
    double points = 0; ///< tPnt, 0 when empty
    double place = 0; ///< Plek, 0 when empty
    double heat = 0; ///< Been, 0 when empty
};

/// The entry rows of the meeting grouped by event definition and level, and the athletes and
/// teams by number: read once per report, so collecting an item does not walk the tables.
class ResultIndex {
public:
    explicit ResultIndex(const ReportData &data);
    /// `CollectEventResults`: the item's rows with a performance above 0 whose athlete (the first
    /// athlete row of that team and running number) and team are found, in table order.
    std::vector<ResultRow> collect(const ProgrammeItem &item, EventKind kind) const;

private:
    std::vector<ResultRow> build(double tabverw, double level, EventKind kind) const;
    struct Athlete {
        QString Naam, Van;
        QVariant Bnom;
    };
    // Not the shared team row: teams are found by Nommer as stored, fraction and all, and a team
    // without a number is none.
    struct Team {
        QString Naam, Afkort;
    };
    using Key = std::pair<double, double>;
    // Positions of the rows in `rsEntries` and `rsRelayEntries`.
    std::map<Key, std::vector<int>> m_entries, m_relays;
    db::Recordset *m_rsEntries = nullptr, *m_rsRelays = nullptr;
    std::map<std::pair<double, double>, Athlete> m_athletes;
    std::map<double, Team> m_teams;
    // Items of one definition and level share their rows: each is built once.
    mutable std::map<std::tuple<double, double, EventKind>, std::vector<ResultRow>> m_collected;
};

using points::cellText;

/// The performance text of a stored value: the special results in capture's order, hours and
/// minutes for timed events (a blank before them, none before a relay's minutes), "##0.00" else.
QString resultPerformanceText(double value, EventKind kind);

/// `roundCaption` of a level; an empty or unknown level is the final.
QString roundCaption(const QVariant &level, Language l);
/// `sexCaption`: "Seuns  13Jaar", "Mans", ... ; empty for a definition that was not found.
QString sexCaption(const EventDefRow &definition, Language l);
/// `eventHeading`: "Uitslag Item  12A - 100m Seuns  13Jaar  (Finaal)\n"; the first-place list
/// uses the short word "Item " / "Event ".
QString eventHeading(const ProgrammeItem &item, const QString &eventName, const QString &sexCaption,
                     const QString &roundCaption, Language l, bool shortWord = false);

/// The rounds of the reprint page: 0 finals, 1 heats, 2 all; multi events add
/// the levels after the heats (B, C and the multi-events). An empty level passes only "all".
bool levelChosen(const QVariant &level, int rounds, bool multiEvents);

/// Which items a list reprint prints.
enum class ItemChoice { All, Range, Selected, None };
/// Slots 19, 20 and 21 print what their names say; 0 (no slot) follows `eventsOption`.
ItemChoice itemChoiceForSlot(int slot, int eventsOption);
/// The programme rows a list reprint prints, in programme order.
std::vector<int> chosenItems(const std::vector<ProgrammeItem> &items, ItemChoice choice, const ReportOptions &o);

/// Table points high to low, placed rows before unplaced, place low to high; ties keep their order.
void sortResults(std::vector<ResultRow> &rows);
/// `HeatCount`: the largest heat, 0 when none.
int heatCount(const std::vector<ResultRow> &rows);
/// With "Alle plekke" clear, only rows whose stored place lies in "Van" to "tot".
bool inPlaceRange(const ResultRow &row, const ReportOptions &o);

/// The columns of a result table: format, header words and the reprint grid column of each.
struct TableLayout {
    QString format;
    QStringList header;
    std::vector<int> columns;
};
struct TableChoice {
    bool relay = false;
    bool numbers = false; ///< `Nommers` is not "N"
    bool placePoints = false; ///< `TabPnt` is "P"
    bool asa = false;
    bool iaaf = false;
    bool wind = false; ///< an event of a kind that may carry wind
    bool perHeat = false;
};
TableLayout resultTableLayout(const TableChoice &c, Language l);

/// `RecordsBlock`: the meeting and item cells and one row per active record set, at least five rows.
std::vector<std::array<QString, 5>> recordsBlock(const ReportData &data, const ProgrammeItem &item, EventKind kind,
                                                 const QString &eventName, const QString &sexCaption,
                                                 const QString &roundCaption, Language l);
/// The record text of a stored record: "##0.00" for field events, " m:ss.hh", " h:mm:ss.hh" or
/// "#0.00" for the others; empty for an empty record.
QString recordText(const QVariant &record, EventKind kind);

/// The reports of slots 19 to 21, 22 and 23.
void reprintEventList(ReportContext &ctx);
void reprintEventGroups(ReportContext &ctx);
void reprintImprovedRecords(ReportContext &ctx);

} // namespace dovrin::reports
