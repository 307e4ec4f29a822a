#pragma once

#include "common/docs/document.h"

#include <QStringList>

#include <variant>
#include <vector>

namespace dovrin::test {

/// The texts of a table's row, cell by cell.
inline QStringList tableRow(const docs::Table &t, int row)
{
    QStringList cells;
    for (int c = 0; c < t.columnCount(); ++c)
        cells << t.text(row, c);
    return cells;
}

/// The tables of a document in the order written.
inline std::vector<docs::Table> tablesOf(const docs::Document &doc)
{
    std::vector<docs::Table> out;
    for (const docs::FlowBlock &block : doc.flow)
        if (const auto *t = std::get_if<docs::FlowTable>(&block))
            out.push_back(t->table);
    return out;
}

/// A document as written, for asserting on builders: paragraphs as their text, table rows as
/// "cell|cell", and "<page>" where a page was started.
inline QStringList flowLines(const docs::Document &doc)
{
    QStringList out;
    for (const docs::FlowBlock &block : doc.flow) {
        if (const auto *p = std::get_if<docs::FlowParagraph>(&block)) {
            QString text;
            for (const auto &run : p->runs)
                text += run.text;
            if (!text.trimmed().isEmpty())
                out << text.trimmed();
        } else if (const auto *t = std::get_if<docs::FlowTable>(&block)) {
            for (int r = 0; r < t->table.rowCount(); ++r)
                out << tableRow(t->table, r).join(u'|');
        } else if (std::holds_alternative<docs::FlowPageBreak>(block)) {
            out << QStringLiteral("<page>");
        }
    }
    return out;
}

} // namespace dovrin::test
