#include "crosscountry/domain/timeslist.h"

#include "common/docs/table.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace dovrin::crosscountry {

QString RaceTitle::text() const
{
    QStringList parts;
    for (const QString &p : {naam, plek, datum})
        if (!p.isEmpty())
            parts << p;
    return parts.join(u" - "_qs);
}

void closeRaceText(docs::PrintControl &printer, const QDate &today)
{
    printer.paragraph({});
    printer.paragraph(u"Dovrin Sport - "_qs + today.toString(u"yyyy-MM-dd"_qs) + u"\n"_qs);
}

docs::ExportResult endRaceDocument(docs::PrintControl &printer)
{
    const docs::ExportResult result = printer.endDocument();
    printer.setExportFile({});
    return result;
}

void setRaceMargins(docs::PrintControl &printer) { printer.setMargins({600, 720, 720, 720}); }

void drawRaceLogo(docs::PrintControl &printer, const QImage &logo)
{
    printer.drawPicture(logo, QRectF(docs::cm(10.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
}

namespace {

// A number as the old number-to-text conversion wrote it: a blank stands for the sign of a positive number.
QString signedText(double v) { return (v < 0 ? QString() : u" "_qs) + QString::number(v, 'g', 15); }

} // namespace

TimesRange printTimesList(docs::PrintControl &printer, const QVector<LinkPlaceRow> &places, TimesRange range,
                          const RaceTitle &title, const QString &folder, const QDate &today, Language language,
                          const QImage &logo, docs::ExportResult *exported)
{
    // A batch of one place is a list too.
    if (range.to < range.from)
        return range;
    const bool afr = language == Language::Afrikaans;
    printer.setExportFile(QDir(folder).filePath(afr ? u"Tyd.doc"_qs : u"Time.doc"_qs));
    setRaceMargins(printer);
    printer.startDocument();
    drawRaceLogo(printer, logo);
    printer.text(u"\n"_qs);
    const QString t = title.text();
    if (!t.isEmpty())
        printer.paragraph(t + u"\n\n"_qs);
    else
        printer.paragraph({});
    // The sign blank comes on top of the word's own: "Vanaf  21 tot  40".
    printer.paragraph((afr ? u"Tye reeds in: Vanaf "_qs : u"Times registered: From "_qs) + signedText(range.from)
                      + (afr ? u" tot "_qs : u" to "_qs) + signedText(range.to) + u"\n\n"_qs);
    QStringList rows;
    // Rows outside the places are left out rather than read; the steps before place 1 and after the
    // last place are skipped, so a typed range of any size lists at once.
    double first = range.from;
    if (first < 1)
        first += std::ceil(1 - first);
    const double end = double(places.size()) + 1; // steps from here on truncate past the last place
    for (double i = first; i <= range.to && i < end; i += 1) {
        const long long r = static_cast<long long>(i);
        rows << places[r - 1].plek + u'|' + places[r - 1].tyd;
    }
    printer.addTable(
        docs::Table::fromFormat(u"^1.5cm|^2.0cm"_qs, afr ? u"Pos|Tyd"_qs : u"Pos|Time"_qs, rows.join(u';')));
    closeRaceText(printer, today);
    const docs::ExportResult result = endRaceDocument(printer);
    if (exported)
        *exported = result;
    // The next list starts after the last place this one held, so no place is left off every list.
    const double last = std::min(range.to, double(places.size()));
    return {last >= range.from ? std::floor(last) + 1 : range.from, double(places.size())};
}

} // namespace dovrin::crosscountry
