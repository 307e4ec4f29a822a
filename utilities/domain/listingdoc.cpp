/*
 * Turns a listing into a finished one-table document with a bold heading row and grid borders; the
 * headings alone set the number of columns.
 */
#include "utilities/domain/listingdoc.h"

#include "common/docs/printcontrol.h"
#include "common/docs/table.h"

namespace dovrin::utilities {

std::shared_ptr<const docs::Document> listingDocument(const Listing &listing)
{
    docs::PrintControl printer;
    printer.startDocument();
    QList<docs::Column> columns;
    // A heading without a width gets 1000, so three headings with two widths still make three
    // columns.
    for (size_t c = 0; c < size_t(listing.headings.size()); ++c)
        columns.push_back({double(c < listing.widths.size() ? listing.widths[c] : 1000)});
    docs::Table table(columns);
    table.addRow(listing.headings);
    table.setHeaderRows(1);
    table.setBold({0, 0, 0, int(columns.size()) - 1}, true);
    // Cell by cell, so any "|" or ";" in a name prints as typed.
    for (const QStringList &row : listing.rows) {
        const int r = table.addRow();
        // Cells beyond the last heading are dropped.
        for (int c = 0; c < row.size() && c < table.columnCount(); ++c)
            table.setText(r, c, row[c]);
    }
    table.setBorders(docs::TableBorders::Grid);
    printer.addTable(table);
    printer.endDocument();
    return printer.document();
}

} // namespace dovrin::utilities
