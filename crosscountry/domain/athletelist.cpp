#include "crosscountry/domain/athletelist.h"

#include "crosscountry/domain/timeslist.h"
#include "common/docs/table.h"

#include <QDir>

namespace dovrin::crosscountry {

void printAthleteList(docs::PrintControl &printer, const QVector<AthleteListRow> &rows, const QString &folder,
                      const QDate &today, docs::ExportResult *exported)
{
    printer.setExportFile(QDir(folder).filePath(u"List.doc"_qs));
    printer.startDocument();
    printer.setLeftMargin(600);
    printer.paragraph({});
    printer.paragraph({});
    docs::Table table = docs::Table::fromFormat(u"^1.2cm|^1.2cm|3.5cm|3.5cm|2.5cm"_qs, u"Gen|Age|Surname|Name|Team"_qs);
    // Cells go in one by one, so a "|" or ";" typed in a name stays in its cell instead of
    // splitting the row.
    for (AthleteListRow r : rows) {
        while (r.size() < 5)
            r << QString();
        table.addRow(r.mid(0, 5));
    }
    printer.addTable(table);
    closeRaceText(printer, today);
    const docs::ExportResult result = endRaceDocument(printer);
    if (exported)
        *exported = result;
}

} // namespace dovrin::crosscountry
