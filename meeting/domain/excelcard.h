#pragma once

#include "meeting/domain/capture.h"
#include "meeting/domain/nextround.h"
#include "common/sheets/drawcard.h"
#include "common/sheets/reader.h"

namespace dovrin::meeting {

/// One athlete as the officials wrote it on a card.
struct CardRow {
    int place = 0; ///< 0: none written
    QString name, team;
    QString performance; ///< as written: a mark or a special result
    int heat = 0, lane = 0;
    long long athlete = 0; ///< 0 for an athlete added below the line
    std::optional<double> wind; ///< none where the cell is blank
};

/// A filled-in Excel card as read for the import panel.
struct ExcelCard {
    QString itemCaption; ///< item number, name, group and age
    std::vector<CardRow> drawn; ///< the drawn entrants
    std::vector<CardRow> added; ///< the athletes written below the line
    std::vector<bool> registered; ///< per added athlete: registered by "Lees Nuut" already
    bool addedShown = false;
};

/// The card kind of the number in A1: a field card's 1, 2 or 3 (a fraction read down), the track card's
/// 4 for any other number, however large.
constexpr int cardKindOf(double a1)
{
    return a1 >= sheets::kThrowsCard && a1 < sheets::kVerticalJumpsCard + 1 ? int(a1) : sheets::kTrackCard;
}

/// Reads the first worksheet of a card (.xlsx or .xls, by content). The drawn entrants stand in
/// rows 13 to A2 - 2 (a row without an athlete number is passed over); the added athletes from
/// row A2 down to the first blank name. On failure the card is left as it was and the reader's
/// error is returned with its text in `detail`.
sheets::Reader::Error readExcelCard(const QString &path, ExcelCard &card, QString *detail = nullptr);

/// "Lees in": moves each card athlete with a place from the available athletes into the entry
/// grid with the card's place, performance and wind, then places the grid (placeImportedRows).
void importExcelRows(CaptureSession &session, const ExcelCard &card);
/// Evaluates the shown rows, sorts every row (table points, then performance; rows without a
/// performance last) and gives place points in that order up to the scoring places. The places
/// stay as the card has them.
void placeImportedRows(CaptureSession &session);

/// Why "Lees Nuut" passed over a row.
struct RegisterProblem {
    enum class Kind { NoTeam, TeamFull, Failed } kind;
    int row = 0; ///< the added athlete, from 1
    QString team; ///< the abbreviation written on the card
    std::optional<db::Error> error;
};
/// "Lees Nuut": registers each added athlete not registered before as a new athlete of its team
/// (or of the team "TEMP") with an entry of the item, each in one write, and adds it to the entry
/// grid; then places the grid. Rows that cannot be registered are returned and left unmarked.
std::vector<RegisterProblem> registerNewFromExcel(CaptureSession &session, ExcelCard &card);

/// What "Excel kaart" did.
struct CardWriteResult {
    enum class Status { Written, TooFewRows, NoNextItem, Exists, FolderNotWritable, Failed } status = Status::Written;
    QString path; ///< the card's file
    QString detail; ///< the writer's reason on failure
    bool diskFull = false;
};
/// The card's file name: "I-007-<item>-M-14-<round>.xlsx"; characters a file system refuses become "_".
QString drawCardFileNameOf(const ItemListRow &item, const QString &description, const QString &round);
/// "Excel kaart": writes the drawn next round as an Excel card for the officials, headed with
/// the next-round item of the loaded item's event. An existing card is replaced only with `replace`
/// (it may hold the officials' results); empty draw slots get no row.
CardWriteResult writeExcelDrawCard(const CaptureSession &session, const std::vector<DrawSlot> &draw, Language l,
                                   bool replace);

} // namespace dovrin::meeting
