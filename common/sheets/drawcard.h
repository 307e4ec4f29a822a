#pragma once

#include "common/core/eventkinds.h"
#include "common/core/filewrite.h"

#include <QString>

#include <vector>

namespace dovrin::sheets {

/// The kinds of card as cell A1 holds them: three field cards and the track card.
constexpr int kThrowsCard = 1, kHorizontalJumpsCard = 2, kVerticalJumpsCard = 3, kTrackCard = 4;
/// The official catalogue's event-type numbers that choose a field card.
constexpr int kLongJumpType = 42, kHighJumpType = 43, kTripleJumpType = 44, kPoleVaultType = 45;
constexpr int kShotPutType = 46, kHammerThrowType = 49, kWeightThrowType = 60, kBallThrowType = 61;

/// The kind of an Excel draw card (cell A1), by which the card reader knows its cells, and the old
/// template's base name it stands for.
struct DrawCardKind {
    int kind = kTrackCard;
    QString template_; ///< "Veld1", "Veld2", "Veld3", "Baan1", "Baan2"
};
/// The card of an event-type number: 42, 44 Veld2; 43, 45 Veld3; 46 to 49, 60, 61 Veld1; any other a
/// track card, Baan1 for sprints and hurdles, Baan2 for the rest.
DrawCardKind drawCardKind(int eventTypeNumber, EventKind kind);
/// "Seuns / Boys", "Mans / Men", "Dogters / Girls" or "Vroue / Women"; "S" and "B" are male.
QString cardGenderCaption(const QString &gender, int age);

/// One drawn entrant of a card.
struct DrawCardRow {
    double nommer = 0; ///< athlete number, or the team number of a relay
    int heat = 0;
    int lane = 0;
    QString vest; ///< written to F when not empty
    QString name; ///< "first name surname" as column G shows it
    QString team;
};

/// The cells above a card's entrants, as the card shows them.
struct DrawCardHeading {
    QString meetingLine; ///< D5
    QString eventName;
    QString date; ///< dd/MM/yyyy
    QString time, itemText, roundText, genderCaption, age, records;
};

/// Everything one card shows.
struct DrawCardSheet {
    int kind = kTrackCard;
    DrawCardHeading heading;
    std::vector<DrawCardRow> rows; ///< from row 13, one a row, no gaps
    std::vector<std::pair<QString, QString>> teams; ///< abbreviation and name, listed beside the card
};

/// Writes a card with the cells the card reader takes: A1 the kind, the heading cells of the kind,
/// the entrants from row 13, "Voeg onder by/Add new below" below them and A2 the row after it.
/// False with a reason in `error` and `failure` when the file could not be written.
bool writeDrawCardSheet(const QString &path, const DrawCardSheet &card, QString *error = nullptr,
                        WriteFailure *failure = nullptr);

} // namespace dovrin::sheets
