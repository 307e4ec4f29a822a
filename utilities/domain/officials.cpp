/*
 * Loads, pages, saves and prints the officials list. Rows come out of the table flat, are sorted
 * into four pages by their TB, and go back flat with TB set afresh from the page they stand on.
 * Grouping indexes by TB without a check of its own, so it relies on the range that reading
 * enforces. Printing works on the flat stored rows and repeats the logo header after each page
 * break.
 */
#include "utilities/domain/officials.h"

#include "common/core/paths.h"
#include "common/db/stores/officialsstore.h"
#include "common/docs/logo.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

namespace dovrin::utilities {

std::vector<OfficialRow> readOfficials(db::Database &file, const QString &table)
{
    std::vector<OfficialRow> rows = db::officials::readRows(file, table);
    // officialPages uses TB as an array index, so a stored 7 or -1 has to become 0 here or it
    // would index outside the four pages.
    for (OfficialRow &r : rows)
        if (r.TB < 0 || r.TB >= kOfficialPages)
            r.TB = 0;
    return rows;
}

OfficialPages officialPages(const std::vector<OfficialRow> &rows)
{
    OfficialPages pages;
    for (const OfficialRow &r : rows)
        pages[size_t(r.TB)].push_back(r);
    return pages;
}

void saveOfficials(db::Database &file, const OfficialPages &pages)
{
    std::vector<OfficialRow> rows;
    for (int k = 0; k < kOfficialPages; ++k)
        for (OfficialRow r : pages[size_t(k)]) {
            // The page a row stands on wins over the TB it carries, so a row moved between pages
            // is stored under its new page.
            r.TB = k;
            rows.push_back(r);
        }
    db::Transaction tx(file);
    db::officials::writeOfficials(file, rows);
    tx.commit();
}

void printLogoHeader(docs::PrintControl &printer, const QString &programFolder, Language l, double ownLeftCm,
                     double suiteLeftCm)
{
    const auto box = [](double leftCm) {
        return QRectF(docs::cm(leftCm), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0));
    };
    printer.drawPicture(docs::ownLogoFile(programFolder), box(ownLeftCm));
    printer.drawPicture(docs::suiteLogo(l), box(suiteLeftCm));
    printer.paragraph(u"\n"_qs);
    printer.paragraph(u"\n"_qs);
}

void printOfficials(docs::PrintControl &printer, const std::vector<OfficialRow> &stored, const QString &dataFolder,
                    const QString &programFolder, Language l)
{
    constexpr int kRowsPerPage = 35;
    printer.setExportFile(joinPath(dataFolder, tr(l, u"Beamptes.doc", u"Officials.doc")));
    printer.setOrientation(docs::Orientation::Portrait);
    printer.startDocument();
    printLogoHeader(printer, programFolder, l, 2.0, 12.0);

    const auto columns = docs::Table::parseFormat(u"<4.0cm|<4.0cm|<4.0cm"_qs);
    docs::Table gathered(columns);
    int count = 0;
    for (const OfficialRow &s : stored) {
        // The page's name column decides: on the management page that is the second column.
        const QString &name = s.TB == 0 ? s.Posisie : s.Naam;
        if (name.trimmed().isEmpty())
            continue;
        gathered.addRow({s.Pos, s.Posisie, s.Naam});
        // Only printed rows count: with 40 filled rows among 50, the break comes after the 35th
        // filled one and five go to the next page.
        if (++count % kRowsPerPage == 0) {
            printer.addTable(gathered);
            gathered = docs::Table(columns);
            printer.newPage();
            printLogoHeader(printer, programFolder, l, 4.0, 12.0);
        }
    }
    printer.addTable(gathered);
    printer.endDocument();
    printer.setExportFile({});
}

} // namespace dovrin::utilities
