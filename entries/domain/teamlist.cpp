/*
 * Prints the list of participating teams as one document: logos, date line and heading first, then
 * a single table that is filled completely before it is handed to the printer. The export file is
 * set before the document starts and cleared after it ends, so the caller's printer does not keep
 * it for a later print.
 */
#include "entries/domain/teamlist.h"

#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"

namespace dovrin::entries {

QString teamAbbreviationsFileName(Language l) { return tr(l, u"Afkortings.doc", u"Participants.doc"); }

void printTeamAbbreviations(docs::PrintControl &printer, const std::vector<Team> &teams, const QString &programFolder,
                            const QString &exportFile, Language l, const QDateTime &now,
                            const std::function<void(int)> &progress)
{
    printer.setExportFile(exportFile);
    printer.startDocument();
    printer.drawPicture(docs::ownLogoFile(programFolder),
                        QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(15.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n"_qs);
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ")
                 + now.toString(u"dd/MM/yyyy   HH:mm"_qs) + u'\n');
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"Deelnemende spanne.", u"Participating teams."));
    printer.text(u"\n"_qs);

    docs::Table table(docs::Table::parseFormat(u"<4.0cm|<2.5cm|<4.0cm|<4.0cm"_qs));
    table.addRow(l == Language::Afrikaans ? QStringList{u"Naam"_qs, u"Afkort"_qs, u"Kleure"_qs, u"Bestuurder"_qs}
                                          : QStringList{u"Name"_qs, u"Abr"_qs, u"Colours"_qs, u"Manager"_qs});
    table.setHeaderRows(1);
    int done = 0;
    // Cell by cell: a "|" or ";" in a name prints as typed.
    for (const Team &t : teams) {
        table.addRow({t.Naam, t.Afkort, t.Kleure, t.Bestuurder});
        // Counts from 1 and is heard as rows are added, before the table is printed.
        if (progress)
            progress(++done);
    }
    // Row 0, columns 0 to 3: the heading cells alone are bold.
    table.setBold({0, 0, 0, 3}, true);
    printer.addTable(table);
    printer.endDocument();
    printer.setExportFile({});
}

} // namespace dovrin::entries
