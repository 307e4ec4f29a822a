#pragma once

#include "common/cards/cardlayout.h"
#include "common/core/language.h"
#include "entries/domain/draw.h"
#include "entries/domain/meetdata.h"

#include <QDateTime>
#include <QHash>
#include <QPair>

#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// One item to print cards for, with its entrants in draw-list order.
struct CardItem {
    DrawProgrammeItem item;
    std::vector<DrawEntrant> entrants;
    int heatCount = 0;
    int laneLines = 0; ///< lanes of the lane cards ("Bane per uitdun")
    int positions = 0; ///< rows of the field cards: the forced lanes, or the item's own lane count
    bool marked = false; ///< printed as one of the marked items: a blank card is then its only card
};

/// The card options of the draw tab.
struct OfficialCardOptions {
    Language language = Language::Afrikaans;
    bool blank = false; ///< "Druk blanko kaarte": the first nine entrants only
    bool combine = false; ///< "Kombineer lopies"
    bool certify = true; ///< "Sertifiseer"
    bool lapCounter = true; ///< "Rondeteller"
    bool resultArea = true; ///< "Uitslag area"
    bool wind = true; ///< "Windmeter"
    bool namesFirst = false; ///< "Alternatief"
    double fontSize = 8;
    QString ownLogo; ///< empty: none
};

/// The records of every event in every set: (set Verw, event) to the first record in the order Tnom, Verw.
using RecordTable = QHash<QPair<int, int>, double>;
RecordTable loadRecordTable(db::Database &meeting);

/// What every card heading shows of the meeting.
struct CardMeeting {
    EntrySettings settings;
    std::vector<RecordSetRow> sets;
    RecordTable records;
};

/// "Finaal", "Rondte  4", "5 Kamp" ...: the round on a card heading; unknown levels are finals.
QString cardRoundText(Level level, Language l);
/// "Seuns -  14", "Mans", "Vroue -  19" ...: any gender but "S" is female.
QString cardGenderAgeText(const QString &gender, int age, Language l);

/// Whether the item gets any card: an item whose round has nobody in it gets none, unless blank
/// cards (of a marked item) or combined heats (of a track item) ask for one.
bool hasOfficialCards(const CardItem &item, const OfficialCardOptions &options);

/// The officials' cards of the items: per heat the card of the item's kind (track, relay, vertical
/// jump, field), with lap counter and wind gauge cards as asked, each card on its own page.
/// Saved as `exportFile` when one is given. `progress` hears the index of each item as its cards start.
void printOfficialCards(docs::PrintControl &printer, const std::vector<CardItem> &items, const CardMeeting &meeting,
                        const OfficialCardOptions &options, const QString &exportFile,
                        const std::function<void(int)> &progress = {});

/// The options of the timekeeper sheet.
struct TimekeeperOptions {
    Language language = Language::Afrikaans;
    QString places = u"10"_qs; ///< "Plekke tydgehou"
    QString lines = u"40"_qs; ///< "Lynne / bladsy"
    double fontSize = 8;
    QString ownLogo;
};
/// The sheet of the hand timekeepers: one line per heat of every item that is not a field item, in
/// list order; `items` are all programme items with their entrants.
void printTimekeeperSheet(docs::PrintControl &printer, const std::vector<CardItem> &items, const CardMeeting &meeting,
                          const TimekeeperOptions &options, const QString &exportFile, const QDateTime &now);
/// The record of the timekeeper sheet: times as "h:mm:ss.00", "mm:ss.00" or "ss.00".
QString timekeeperRecordText(double value, EventKind kind);

} // namespace dovrin::entries
