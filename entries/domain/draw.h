#pragma once

#include "common/core/language.h"
#include "common/db/database.h"
#include "common/meet/athleterow.h"
#include "common/meet/meetsettings.h"
#include "common/meet/teamrow.h"
#include "entries/domain/drawstore.h"
#include "entries/domain/meetdata.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::entries {

/// One programme item as the draw tab lists it (AtlD40 in the order Nommer, Sub).
struct DrawProgrammeItem {
    bool marked = false;
    QString number; ///< Nommer followed by Sub
    QString time;
    QString genderAge;
    QString text; ///< the type's name in the form's language, a blank and the definition's note
    Level level = Level::Final;
    int event = 0; ///< event-definition number (Tabverw)
    EventKind kind{};
    QString gender;
    int age = 0;
    QString shortName;
    QString roundCode; ///< itemListRoundCode of the level
    QString punt;
    int day = 1;
    bool isField() const { return isFieldKind(kind); }
};

std::vector<DrawProgrammeItem> loadDrawItems(const MeetData &data, Language l);

/// The short code of a round level on the draw tab; empty for levels without one.
QString drawRoundCode(Level level, Language l);
/// The gender-and-age text of the item list: "S- 13", "M- 19", "Mans" at 25 (English "B- 13", "M- 19", "Men").
QString itemListGenderAge(const QString &gender, int age, Language l);
/// The round code of the item list: the draw's, but "5M", "7M", "8M", "10M" for the English multi-event levels.
QString itemListRoundCode(Level level, Language l);

meet::LaneCounts readLaneCounts(db::Database &meeting);

/// The team numbers in the order of the team names: position p (from 1) of the rotation is entry p-1.
std::vector<int> loadTeamOrder(db::Database &meeting);

/// One entrant of the draw list: an athlete's entry row, or a relay team's.
struct DrawEntrant {
    QString name, surname, team;
    int heat = 0;
    int lane = 0; ///< lane, or order of competing
    Level level = Level::Final;
    long long rowId = 0; ///< the entry row's identity in AtlD37 or AtlD28
    int teamNumber = 0;
    QString vest;
    QString roundCode;
    QString pb1;
    double pb2 = 0;
    long long nommer = 0; ///< athlete number, or the team number of a relay
    bool hasResult = false;
    bool kept = false; ///< held a result at the drawn level: the draw left its heat and lane
};

/// The names of the athletes (by team and running number) and of the teams, read once for many items:
/// only the fields an entrant shows.
struct EntrantNames {
    struct Team {
        QString Naam, Afkort;
    };
    struct Athlete {
        QString Naam, Van, Bnom;
    };
    QHash<int, Team> teams; ///< by Nommer, the first in name order
    QHash<QPair<int, int>, Athlete> athletes; ///< the first in stored order
};
EntrantNames loadEntrantNames(db::Database &meeting);
/// The fields loadEntrantNames reads of a team (AtlD20) and of an athlete (AtlD30).
const QStringList &drawnTeamFields();
const QStringList &drawnAthleteFields();

/// The fields of an entry row the draw reads of each entrant.
const QStringList &drawnEntryFields();

/// The entrants of an item (`event`: its definition number): every level with `allLevels`, otherwise
/// only rows of `level`; in draw order. Relay kinds read AtlD28, all others AtlD37; rows whose athlete
/// or team is missing are left out.
std::vector<DrawEntrant> loadItemEntrants(db::Database &meeting, int event, EventKind kind, Level level, bool allLevels,
                                          Language l);
std::vector<DrawEntrant> loadItemEntrants(db::Database &meeting, const EntrantNames &names, int event, EventKind kind,
                                          Level level, bool allLevels, Language l);

/// The numbers of one draw: N entrants, L lanes, H heats, Q = N / H, P places per heat, S first lane.
struct DrawNumbers {
    int N = 0, L = 0, H = 0;
    double Q = 0;
    int P = 0, S = 1;
};
/// Refused (L of 0 or less) with `ok` false.
struct DrawPlan {
    bool ok = false;
    DrawNumbers numbers;
};
DrawPlan drawNumbers(int entrants, int lanes, EventKind kind);

enum class DrawMethod { Random = 0, TeamRotation = 1, BestPerformance = 2 };
enum class DrawResult { Drawn, NoEntrants, NoLanes };

/// A source of numbers uniform in [0, 1).
using RandomSource = std::function<double()>;
RandomSource systemRandom();

struct DrawRequest {
    DrawMethod method = DrawMethod::Random;
    EventKind kind{};
    Level level = Level::Final;
    int lanes = 0; ///< lanes per heat: the item's own, or the forced number
    int itemRow = 1; ///< the item's row in the item list (from 1): where team rotation starts
    std::vector<int> teamOrder;
    Language language = Language::Afrikaans;
    /// A later round of its event (isLaterRound): only the `qualified` athletes' rows of its own level
    /// are drawn, and no row moves in from another level.
    bool laterRound = false;
    QSet<long long> qualified;
    /// The event's entrants fit in one heat and are drawn into this item, its final: a row of another
    /// round of the event without a result moves in, drawn or not.
    bool straightFinal = false;
};

/// B and C competitions and multi-events are competitions of their own, not rounds of their event:
/// their entry rows never move to or from a round's level.
bool isOwnCompetition(Level level);

/// The athletes (relay teams) with a row of `event` in a round before `level`'s.
QSet<long long> earlierRoundEntrants(db::Database &meeting, EventKind kind, int event, Level level);

/// Draws the entrants into heats and lanes and leaves them in draw order; `heats` receives H and
/// `placed` the entrants in the item's heats.
/// Each athlete (or relay team) is drawn once, into the item's level: its row of that level, or else
/// its one row without a result that is not drawn yet or is drawn into a later round, which moves into
/// the level. Rows of other levels stay as they are. A row of the level that holds a result keeps its heat and lane,
/// and the others are drawn around it; a second row of one athlete at the level is left without heat and lane.
DrawResult drawItem(std::vector<DrawEntrant> &entrants, const DrawRequest &request, const RandomSource &random,
                    int *heats = nullptr, int *placed = nullptr);

/// Level descending, then heat and lane ascending.
void sortDrawOrder(std::vector<DrawEntrant> &entrants);

struct DrawStoreOutcome {
    int written = 0;
    int keptWithResult = 0; ///< rows holding a result (Pres or Plek above 0), left as they were
};

/// Writes heat, lane and level into the entrants' entry rows that differ from them, in one write. A
/// row that holds a result keeps its heat, lane and level. A row that is gone or no longer belongs to
/// the entrant fails the whole store (db::Error RowGone), and so does a row that would share its heat
/// and lane with another row of its level (SlotClashError); either way nothing is written.
DrawStoreOutcome storeDraw(db::Database &meeting, EventKind kind, int event, const std::vector<DrawEntrant> &entrants);

/// The item (from 0) into which the entries of `row`'s event are drawn: the first in the list of the
/// items of the event's first round on the programme; for a competition of its own, the first item of
/// its event at its level.
int entryDrawItem(const std::vector<DrawProgrammeItem> &items, int row);
/// Whether an item of `row`'s event in an earlier round stands on the programme: the entries are
/// drawn there, and this round takes only the athletes of the earlier rounds.
bool isLaterRound(const std::vector<DrawProgrammeItem> &items, int row);

/// The item (from 0) of the last round of `row`'s event when `row` is one of the event's rounds and the
/// programme holds more than one of them; -1 otherwise.
int lastRoundItem(const std::vector<DrawProgrammeItem> &items, int row);
/// The final (from 0) into which `row`'s event is drawn straight, its first rounds left empty: the
/// athletes of its rounds (`entrants`, loaded with every level) fit in one heat of `lanes` and none
/// holds a result of a round before the final; -1 when the event is drawn into its first round.
int straightFinalItem(const std::vector<DrawProgrammeItem> &items, int row, const std::vector<DrawEntrant> &entrants,
                      int lanes);
/// The item (from 0) into which a draw at `row`, an item into which its event's entries are drawn
/// (entryDrawItem), puts them: the final when straightFinalItem finds its athletes of every level fit
/// in one heat of `lanes`, else `row` itself.
int drawTargetItem(db::Database &meeting, const EntrantNames &names, const std::vector<DrawProgrammeItem> &items,
                   int row, int lanes, Language l);
/// The items of the rounds before `finalRow`'s in its event, in list order: a straight final leaves them empty.
std::vector<int> roundsBefore(const std::vector<DrawProgrammeItem> &items, int finalRow);

/// Item rows (from 0) the batch draws: marked ones into which their event's entries are drawn.
std::vector<int> itemsToDraw(const std::vector<DrawProgrammeItem> &items);

enum class BatchSkip { LaterRound, SameRound };
/// A marked item the batch leaves alone, and the item (from 0) where its event's entries are drawn.
struct SkippedItem {
    int itemRow = 0;
    BatchSkip why = BatchSkip::LaterRound;
    int drawnAt = 0;
};
std::vector<SkippedItem> itemsSkipped(const std::vector<DrawProgrammeItem> &items);

void markAllItems(std::vector<DrawProgrammeItem> &items, bool mark);
void markTrackItems(std::vector<DrawProgrammeItem> &items);
void markFieldItems(std::vector<DrawProgrammeItem> &items);

struct BatchOptions {
    DrawMethod method = DrawMethod::Random;
    bool allLevels = true;
    int forcedLanes = 0; ///< above 0: the lanes of every item
    Language language = Language::Afrikaans;
};
struct BatchItemOutcome {
    int itemRow = 0; ///< from 0
    DrawResult result = DrawResult::NoEntrants;
    DrawStoreOutcome store;
    std::optional<SlotClash> clash; ///< the store refused this item; the batch went on
    int placed = 0; ///< entrants in the item's heats
    int heats = 0;
    /// The item is a straight final: the items of the rounds before it, drawn into it and left empty.
    std::vector<int> leftEmpty;
};

/// The batch failed at an item: that item is undone, and the items drawn and stored before it stay
/// stored unless nothingSaved() (the write itself was lost, or none was stored yet).
class BatchDrawError : public db::Error {
public:
    BatchDrawError(const db::Error &e, int itemRow, bool earlierKept)
        : db::Error(e.kind(), e.file(), e.table(), e.detail()), m_itemRow(itemRow), m_earlierKept(earlierKept)
    {
        if (!earlierKept)
            markNothingSaved();
    }
    /// The item row (from 0) it failed at; -1 when it failed before the first item or at the commit.
    int itemRow() const { return m_itemRow; }
    /// Whether the items drawn before the failing one are stored.
    bool earlierKept() const { return m_earlierKept; }

private:
    int m_itemRow;
    bool m_earlierKept;
};

/// Draws and stores every item that itemsToDraw names (an event that fits in one heat into its final),
/// each stored before the next is loaded, all in one
/// write. An item the store refuses (SlotClashError) is undone alone and named in its outcome; any
/// other failure undoes the failing item and keeps the items before it (BatchDrawError), unless the
/// write itself is lost, when nothing is stored.
std::vector<BatchItemOutcome> drawAndStoreMarkedItems(db::Database &meeting,
                                                      const std::vector<DrawProgrammeItem> &items,
                                                      const meet::LaneCounts &lanes, const std::vector<int> &teamOrder,
                                                      const BatchOptions &options, const RandomSource &random,
                                                      const std::function<void(int)> &progress = {});

} // namespace dovrin::entries
