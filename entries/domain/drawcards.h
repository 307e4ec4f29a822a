#pragma once

#include "entries/domain/draw.h"
#include "entries/domain/meetdata.h"
#include "common/sheets/drawcard.h"

#include <QString>

#include <vector>

namespace dovrin::entries {

using sheets::cardGenderCaption;
using sheets::DrawCardKind;
using sheets::drawCardKind;

/// "Fin", "SF", "QF", "R1", ...: the round in a card's file name.
QString cardRoundCode(Level level);
/// "I-007-100m-M-12-Fin.xlsx"; characters a file system refuses become "_".
QString drawCardFileName(const QString &itemNumber, const QString &shortName, const QString &sm, const QString &age,
                         Level level);
/// The item number, and for rounds before a final the later items of the same event: "12 (25)".
QString cardItemText(const std::vector<DrawProgrammeItem> &items, int row);
/// A record as the card shows it: m:ss.cc for timed events above a minute, otherwise two decimals.
QString cardRecordValue(double value, EventKind kind);

struct CardRecord {
    QString setName;
    double value = 0;
};
/// The records of the active sets joined by " ; ", each with its set's name; a record of two
/// characters or fewer shows " - " before the set's name and keeps the others.
QString cardRecordsText(const std::vector<CardRecord> &records, EventKind kind);
/// The records of an event in every active record set, the sets in their order.
std::vector<CardRecord> loadCardRecords(db::Database &meeting, const std::vector<RecordSetRow> &sets, int event);

struct CardTeam {
    QString abbreviation, name;
};
std::vector<CardTeam> loadCardTeams(db::Database &meeting);

/// Everything one card shows.
struct DrawCard {
    DrawCardKind kind;
    /// Meeting line "Byeenkoms / Meeting: Opm (Plek)", event name "Ita / Ite".
    sheets::DrawCardHeading heading;
    std::vector<DrawEntrant> entrants;
    std::vector<CardTeam> teams;
    bool relay = false;
};

/// Writes one card with the cells result capture reads. False with `error` and `failure` when the file failed.
bool writeDrawCard(const QString &path, const DrawCard &card, QString *error = nullptr,
                   WriteFailure *failure = nullptr);

/// One card per marked item whose file is to be written.
struct PlannedCard {
    int itemRow = 0;
    QString path;
    DrawCard card;
};
/// The cards of the marked items (each item's own round), blank ones too when `blankCards`; items
/// whose definition or type is unknown are passed over.
std::vector<PlannedCard> planDrawCards(const MeetData &data, const std::vector<DrawProgrammeItem> &items,
                                       const QString &folder, bool blankCards);

} // namespace dovrin::entries
