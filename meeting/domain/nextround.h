#pragma once

#include "capture.h"
#include "workgrid.h"

#include <array>
#include <vector>

namespace dovrin::meeting {

/// Columns of the results grid of the draw page (flxLIn).
enum RoundResultCol { lAtleet = 0, lSpan, lPrestasie, lPlek, lVerw, lNaam, lVan, lLp, lBnom, lVolWrde, lBn, lAverw, lTabel, kRoundResultCols };
/// Columns of the draw grid of the draw page (flxLUit).
enum DrawCol { dAtleet = 0, dSpan, dVerw, dNaam, dVan, dLopie, dBnom, dVolWrde, dBn, dAverw, dTabel, kDrawCols };

/// optMetode: how qualifiers are chosen.
enum class DrawMethod { Standard = 0, Results = 1, Placings = 2 };

/// One qualifier of the last placing: "K"/"k" ("Q"/"q" in English) and the display text.
struct QualifierMark {
    QString mark;
    QString athlete;
};

/// The draw of the next level of the loaded item ("Lotingskaart"): the round's placed athletes,
/// the qualifying methods, the draw grid and storing it as entries of the next level.
/// The next round of `item` on the programme: of the items of the same event whose round comes
/// later, the nearest one, the first in the list where two are equally near; null when none.
const ItemListRow *nextRoundOf(const std::vector<ItemListRow> &items, const ItemListRow &item);
/// The name of a round as the draw page and the cards give it ("Finaal", "S-Finaal", "Uitdun").
QString roundName(int level, Language l);

class NextRound {
public:
    explicit NextRound(CaptureSession &session) : m_session(session) {}

    static constexpr int kMaxHeats = 10; ///< quota boxes, as many as the heat buttons

    WorkGrid flxLIn{kRoundResultCols};
    WorkGrid flxLUit{kDrawCols};
    int ItemLaneCount = 0;
    int CardItemType = 0;
    int NextHeatCount = 0;
    std::vector<QualifierMark> QualifierMarks;
    std::array<QString, 4> txtLopies;          ///< lanes, heats, places per heat, next best
    std::array<QString, kMaxHeats> txtLLp;     ///< quota per heat of the round
    int quotaBoxesShown = 0;
    DrawMethod method = DrawMethod::Standard;

    /// The next round of the loaded item: the nearest later round of its event on the programme;
    /// none when the programme has none.
    const ItemListRow *nextRoundItem() const;
    /// The lane-count field (AtlD95) of an item type and distance; empty when the type has none.
    static QString laneCountField(int itemType, double distance);
    /// Whether the loaded item is a round with a follow-on draw (fraLoot shown, else FraNiks).
    bool available() const;
    /// The item was loaded: empties both grids.
    void PrepareForItem();

    /// "Lees Data": the placed athletes of the round and the default counts.
    void ReadRoundResults();
    void ChooseCardType();
    /// A change of txtLopies(index); only the lanes (0) and heats (1) recompute.
    void UpdateNextRoundCounts(int index);

    /// "Plaas Atlete". Returns how many qualifiers found no slot (they stay in the results grid).
    int QualifyAndDraw();

    enum class ReplaceResult { Done, NoneSelected, AlreadyPlaced, NoRoom };
    /// "----->": the results-grid row takes the first draw row whose lane is below 1.
    ReplaceResult ReplaceLaneZero(int resultRow);
    /// "Sorteer": heat, then lane.
    void SortDrawGrid();

    /// Whether any entry row of the event at the next level holds a performance or place.
    bool NextLevelHasResults() const;
    /// "Stoor": replaces the event's entries at the next round's level by the draw, skipping empty
    /// slots. Captured results there are replaced only with replaceResults; otherwise Refused.
    /// NothingLoaded without a next round on the programme.
    WriteResult SaveNextRound(bool replaceResults = false);

private:
    static int box(const QString &text);
    void readResults();
    void place(const WorkGrid &from, int row, int slot, int heat, int lane, const QString &mark, bool withTable);
    QString mark(bool byPlace) const;
    bool relay() const;
    CaptureSession &m_session;
};

} // namespace dovrin::meeting
