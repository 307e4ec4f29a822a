#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/linkdata.h"
#include "common/docs/printcontrol.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QVector>

namespace dovrin::crosscountry {

/// The race's header texts that make the title of its documents.
struct RaceTitle {
    QString datum, naam, plek;
    QString text() const;
};

/// Closes the text of a race document or of one of its sections: a blank line and the supplier line
/// with today's date.
void closeRaceText(docs::PrintControl &printer, const QDate &today);

/// Ends a race document, its file written, and leaves the control writing no file, so that the next
/// document cannot overwrite this one.
docs::ExportResult endRaceDocument(docs::PrintControl &printer);

/// The margins of the race documents: 600 twips left, 720 the others; set before the document starts,
/// so that its first page and its word-processor file have them too.
void setRaceMargins(docs::PrintControl &printer);

/// The logo in its 3 cm box at the top of the page; a null picture draws nothing.
void drawRaceLogo(docs::PrintControl &printer, const QImage &logo);

struct TimesRange {
    double from = 1, to = 0;
};

/// Lays out the times list of places `from` to `to` (1-based rows of `places`) under the logo (null: none),
/// written to "Tyd.doc" ("Time.doc") in `folder`. Nothing happens when `to` lies before `from`. Returns the next range:
/// from the place after the last one listed to the last place in.
TimesRange printTimesList(docs::PrintControl &printer, const QVector<LinkPlaceRow> &places, TimesRange range,
                          const RaceTitle &title, const QString &folder, const QDate &today, Language language,
                          const QImage &logo = {}, docs::ExportResult *exported = nullptr);

} // namespace dovrin::crosscountry
