#pragma once

#include "meeting/domain/capture.h"
#include "meeting/domain/placing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dovrin::meeting {

/// How qualifiers are chosen.
enum class DrawMethod { Standard = 0, Results = 1, Placings = 2 };

/// One qualifier of the last placing: "K"/"k" ("Q"/"q" in English) and the athlete as shown.
struct QualifierMark {
    QString mark;
    QString athlete;
};

/// A placed athlete of the round just run, as the draw takes it from the entrants.
struct RoundResult {
    QString athlete; ///< the name as the entrants show it
    QString team;
    QString performance; ///< as typed
    double performanceValue = 0;
    int place = 0;
    int event = 0; ///< the item definition (Tabverw)
    QString firstName, surname;
    int heat = 0;
    std::optional<int> lane;
    QString vest;
    long long athleteNumber = 0; ///< the team's number for a relay
    std::optional<double> tablePoints;
};

/// A slot of the next round's draw; a slot nobody took has no athlete number.
struct DrawSlot {
    QString athlete;
    QString team;
    int event = 0;
    QString firstName, surname;
    std::optional<int> heat, lane; ///< none where nothing was placed or typed
    QString vest;
    double performanceValue = 0;
    long long athleteNumber = 0;
    std::optional<double> tablePoints;
    bool empty() const { return athleteNumber <= 0; }
    bool operator==(const DrawSlot &) const = default;
};

/// The counts of the next round as typed on the draw page.
struct DrawCounts {
    int lanes = 0;
    int heats = 0;
    int placesPerHeat = 0; ///< the standard method: places of each heat that qualify
    int nextBest = 0; ///< the standard method: further qualifiers on their table points
};

/// Athletes equal in table points and performance at the last qualifying place(s) of the next round,
/// and in a horizontal jump or a throw equal in their attempts too (or without attempts on file).
struct QualifyingTie {
    std::vector<size_t> athletes; ///< indexes into NextRound::results, in the order the draw took them
    int places = 0; ///< how many of them go through
    /// The item's equal marks go by the attempts; `attempts` then holds, per athlete, the attempt marks
    /// compared (best first), empty where none are on file.
    bool byAttempts = false;
    std::vector<std::vector<double>> attempts;
};

/// The next round of `item` on the programme: of the items of the same event whose round comes
/// later, the nearest one, the first in the list where two are equally near; null when none.
const ItemListRow *nextRoundOf(const std::vector<ItemListRow> &items, const ItemListRow &item);
/// The name of a round as the draw page and the cards give it ("Finaal", "S-Finaal", "Uitdun").
QString roundName(Level level, Language l);
/// A heat, lane or count as typed: the leading whole number, none for a blank.
std::optional<int> typedWholeNumber(const QString &text);

/// The draw of the next level of the loaded item ("Lotingskaart"): the round's placed athletes,
/// the qualifying methods, the draw and storing it as entries of the next level.
class NextRound {
public:
    explicit NextRound(CaptureSession &session) : m_session(session) { }

    static constexpr int kMaxHeats = 10; ///< quota boxes, as many as the heat buttons

    std::vector<RoundResult> results; ///< the round's placed athletes, in the entrants' order
    std::vector<DrawSlot> draw; ///< heat by heat, each heat's lanes in order until sorted
    int laneCount = 0; ///< lanes of the item's kind (AtlD95), or as typed
    EventKind cardItemType{};
    int nextHeatCount = 0; ///< heats of the last draw
    std::vector<QualifierMark> qualifiers;
    DrawCounts counts;
    std::array<int, kMaxHeats> heatQuotas{}; ///< the placings method: places that qualify per heat
    int quotasShown = 0;
    DrawMethod method = DrawMethod::Standard;
    /// The lanes, or the heats, were typed since the item was loaded: reading the round keeps them.
    bool lanesTyped = false, heatsTyped = false;
    /// The last draw met a tie for the last qualifying place(s) that tieChoice does not settle; the draw
    /// took the tied athletes in the order of the results until the official chooses.
    std::optional<QualifyingTie> tie;
    /// The athletes (numbers) the official chose to go through at a tie; the next draw takes them first.
    std::vector<long long> tieChoice;

    /// The next round of the loaded item: the nearest later round of its event on the programme;
    /// none when the programme has none.
    const ItemListRow *nextRoundItem() const;

    /// Whether the loaded item is a round with a follow-on draw.
    bool available() const;
    /// The item was loaded: empties the results and the draw.
    void prepareForItem();

    /// "Lees Data": the placed athletes of the round and the default counts; lanes and heats typed
    /// before (lanesTyped, heatsTyped) are kept and the other counts follow them.
    void readRoundResults();
    void chooseCardType();
    /// The lanes or heats were typed: the lane count follows, the other counts are worked out again.
    void countsChanged();

    /// "Plaas Atlete". Returns how many qualifiers found no slot (they stay in the results). Equal
    /// table points go by the better performance, equal marks of a horizontal jump or a throw by the
    /// attempts on file as in the placing; a tie left at the last place(s) is set in `tie`.
    int qualifyAndDraw();

    enum class ReplaceResult { Done, NoneSelected, AlreadyPlaced, NoRoom };
    /// "----->": the result at `resultIndex` (from 0) takes the first slot whose lane is below 1.
    ReplaceResult replaceLaneZero(int resultIndex);
    /// "Sorteer": heat, then lane.
    void sortDraw();

    /// Whether any slot of the draw holds an athlete.
    bool hasPlacedAthletes() const
    {
        return std::any_of(draw.begin(), draw.end(), [](const DrawSlot &s) { return !s.empty(); });
    }
    /// Whether any entry row of the event at the next level holds a performance or place.
    bool nextLevelHasResults() const;
    /// "Stoor": replaces the event's entries at the next round's level by the draw, skipping empty
    /// slots. Captured results there are replaced only with replaceResults; otherwise Refused.
    /// NothingLoaded without a next round on the programme.
    WriteResult saveNextRound(bool replaceResults = false);

private:
    void readPlacedRows();
    /// `order` ranked by `better`, of which the first `through` qualify: a tie across that cut is put in the
    /// order tieChoice gives, or reported in `tie`.
    void settleCut(std::vector<size_t> &order, int through, const std::function<bool(size_t, size_t)> &better,
                   const AttemptMarks &attempts);
    void place(const RoundResult &from, DrawSlot &slot, int heat, int lane, const QString &mark, bool withTable);
    QString mark(bool byPlace) const;
    bool relay() const;
    CaptureSession &m_session;
};

} // namespace dovrin::meeting
