#pragma once

#include "meeting/domain/attempts.h"
#include "meeting/domain/capture.h"

#include <QDateTime>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meeting {

/// The columns of the result table of the result sheet: the column format, the captions and the
/// entrant's text that fills each.
struct ResultTableLayout {
    QString format; ///< ">1.1cm|^0.8cm|..."
    QStringList headings; ///< "Pos", "LP", ...
    std::vector<EntrantText> sources;
};

/// The result table's columns for the kind of item, its short name (KortA in Afrikaans, KortE in
/// English) and the meeting's settings. The Afrikaans sheet carries the heat column; a Tabel
/// outside 0 to 3 counts as 0.
ResultTableLayout resultTableLayout(EventKind itemType, const EventNames &names, const meet::MeetSettings &s,
                                    Language l);

/// Where the group caption puts its boundary: the result sheet counts 19-year-olds as boys and
/// girls in Afrikaans, the English sheet and the official form as men and women.
enum class GroupCaptionStyle { Sheet, Form };
/// "Seuns - 13", "Senior Vroue", "Boys - 13".
QString resultGroupCaption(const QString &gender, int age, Language l, GroupCaptionStyle style);
/// The item's date: Datum on a one-day meeting, else Datum, Datum2 or Datum3 by the day; empty for
/// another day.
QString resultItemDate(const meet::MeetSettings &s, int day);
/// The round caption of the official form ("Finaal, Tydplasing", "Uitdun", "Final").
QString resultFormRoundCaption(int level, Language l);
/// The result sheet's file: the data folder and the item caption with ".doc"; characters a file
/// system refuses become "_", an empty caption gives "Uitslag" / "Result".
QString resultSheetFile(const QString &dataFolder, const QString &itemCaption, Language l);

/// The result table's body: the visible entry rows in grid order, cells as the grid shows them.
std::vector<QStringList> resultTableRows(const CaptureSession &session, const ResultTableLayout &layout);
/// The official form's body (No, Uitslag, Rek, Wind, Pos, Naam, Van, Span, Tabel): the visible rows;
/// a place below 1 prints blank; a heat wind stands on the first row only, the others blank.
std::vector<QStringList> resultFormRows(const CaptureSession &session);

/// What the sheet takes from the capture page besides the session.
struct ResultPrintOptions {
    Language language = Language::Afrikaans;
    bool ownLogo = true; ///< the meeting's own logo, not the suite's
    bool detail = false; ///< the attempts of field items too
    QString itemCaption; ///< the document name of the item
    QString programFolder; ///< where Own.bmp lies
    QString dataFolder; ///< where the sheet is saved
    QDateTime printed; ///< the time of printing
};

/// The result sheet of the loaded item, saved as a .doc while it is drawn. The attempt detail
/// reads the stored attempts beside the attempts panel, which stays as it is; a read failure is
/// returned and the sheet has no detail.
std::optional<db::Error> printItemResult(docs::PrintControl &printer, CaptureSession &session,
                                         const FieldAttempts &attempts, const ResultPrintOptions &o);
/// The official result form of the loaded item (shown and printed, not saved).
void printResultForm(docs::PrintControl &printer, CaptureSession &session, const ResultPrintOptions &o);

} // namespace dovrin::meeting
