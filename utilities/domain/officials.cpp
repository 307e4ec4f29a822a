#include "officials.h"

#include "core/paths.h"
#include "docs/logo.h"
#include "docs/table.h"
#include "docs/units.h"

namespace dovrin::utilities {

std::vector<StoredOfficial> readOfficials(db::Database &file, const QString &table)
{
    std::vector<StoredOfficial> out;
    db::Statement st(file, u"SELECT Pos, Posisie, Naam, TB FROM "_qs + db::quoteName(table) + u" ORDER BY rowid"_qs, table);
    while (st.step()) {
        const long long tb = st.value(3).toLongLong();
        out.push_back({{st.value(0).toString(), st.value(1).toString(), st.value(2).toString()},
                       tb >= 0 && tb < kOfficialPages ? int(tb) : 0});
    }
    return out;
}

OfficialPages officialPages(const std::vector<StoredOfficial> &rows)
{
    OfficialPages pages;
    for (const StoredOfficial &r : rows)
        pages[size_t(r.TB)].push_back(r.row);
    return pages;
}

void saveOfficials(db::Database &file, const OfficialPages &pages)
{
    db::Transaction tx(file);
    file.exec(u"DELETE FROM AtlD80"_qs);
    for (int k = 0; k < kOfficialPages; ++k)
        for (const OfficialRow &r : pages[size_t(k)])
            file.exec(u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES (?, ?, ?, ?)"_qs, {r.Pos, r.Posisie, r.Naam, k});
    tx.commit();
}

void printLogoHeader(docs::PrintControl &printer, const QString &programFolder, Language l, double ownLeftCm, double suiteLeftCm)
{
    const auto box = [](double leftCm) { return QRectF(docs::cm(leftCm), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)); };
    printer.drawPicture(docs::ownLogoFile(programFolder), box(ownLeftCm));
    printer.drawPicture(docs::suiteLogo(l), box(suiteLeftCm));
    printer.paragraph(u"\n"_qs);
    printer.paragraph(u"\n"_qs);
}

void printOfficials(docs::PrintControl &printer, const std::vector<StoredOfficial> &stored, const QString &dataFolder,
                    const QString &programFolder, Language l)
{
    constexpr int kRowsPerPage = 35;
    printer.setExportFile(joinPath(dataFolder, tr(l, u"Beamptes.doc", u"Oficials.doc")));
    printer.setOrientation(docs::Orientation::Portrait);
    printer.startDocument();
    printLogoHeader(printer, programFolder, l, 2.0, 12.0);

    const auto columns = docs::Table::parseFormat(u"<4.0cm|<4.0cm|<4.0cm"_qs);
    docs::Table gathered(columns);
    int count = 0;
    for (const StoredOfficial &s : stored) {
        // The page's name column decides: on the management page that is the second column.
        const QString &name = s.TB == 0 ? s.row.Posisie : s.row.Naam;
        if (name.trimmed().isEmpty())
            continue;
        gathered.addRow({s.row.Pos, s.row.Posisie, s.row.Naam});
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
