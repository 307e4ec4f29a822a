#pragma once

#include "core/language.h"
#include "crosscountry/domain/linkdata.h"
#include "docs/printcontrol.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace dovrin::crosscountry {

/// The race's header texts that make the title of its documents.
struct RaceTitle {
    QString datum, naam, plek;
    QString text() const;
};

/// The line that ends every document of the race program.
QString supplierLine(const QDate &today);

struct TimesRange {
    double from = 1, to = 0;
};

/// Lays out the times list of places `from` to `to` (1-based rows of `places`), written to "Tyd.doc"
/// ("Time.doc") in `folder`. Nothing happens when `to` lies before `from`. Returns the next range: the
/// places taken after this list.
TimesRange printTimesList(docs::PrintControl &vsp, const QVector<LinkPlaceRow> &places, TimesRange range,
                          const RaceTitle &title, const QString &folder, const QDate &today, Language language,
                          docs::ExportResult *exported = nullptr);

} // namespace dovrin::crosscountry
