#pragma once

#include "common/cards/cardlayout.h"
#include "meeting/domain/nextround.h"

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meeting {

/// The options of the draw page that shape the draw sheet and its cards.
struct DrawSheetOptions {
    Language language = Language::Afrikaans;
    QString ownLogo; ///< picture file of the own logo ("Logo"); empty: none
    double fontSize = 8; ///< "Font"
    bool results = true; ///< "Voeg uitslae by": the round's results after the cards
    bool resultArea = true; ///< "Uitslag area"
    bool certify = true; ///< "Sertifisering"
    bool lapCounter = false; ///< "Rondte teller kaart"
    bool wind = false; ///< "Windkaart"
};

/// "Rondte", "Semi-Finaal", "5 Kamp" ...: the round on the next round's cards, by the level of the
/// round just run.
QString nextRoundText(Level currentLevel, Language l);
/// "Seuns -  13", "Mans", "Vroue -  19" ...: "S" is male, any other code female.
QString nextRoundGenderAgeText(const QString &gender, int age, Language l);
/// The caption of the round the next round's cards are drawn for ("21 S-14 1500m Finaal"): its
/// programme item when the programme holds it, else the item loaded; empty without an item.
QString drawSheetCaption(const CaptureSession &session, Language l);
/// The draw sheet's file: the item caption as the name, characters a file system refuses made "_",
/// "Loting" ("Draw") when nothing is left; always in the data folder.
QString drawSheetPath(const meet::FolderPaths &paths, const QString &caption, Language l);

/// The next round's cards, one per heat by the item's kind, then (as asked) the round's results
/// with the qualifiers marked. Saved as `exportFile` when one is given.
void printDrawSheet(docs::PrintControl &printer, const CaptureSession &session, const NextRound &next,
                    const DrawSheetOptions &options, const QString &exportFile);

} // namespace dovrin::meeting
