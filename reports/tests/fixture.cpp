/*
 * Builds the small meeting folder that the report tests run on and turns a report's output into
 * plain lists a test can compare. The constructor puts event types and definitions into the
 * catalogue or the folder's own database; a derived test then adds its meeting rows, and load()
 * reads the lot with a fixed date, so ages and printed dates do not depend on the day of the run.
 * printed() runs one report into a fresh document, and written() flattens that document's flow.
 */
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"

#include <variant>

namespace dovrin::reports::testing {

std::shared_ptr<const docs::Document> printed(void (*report)(ReportContext &), ReportData &data,
                                              const ReportOptions &options, RunState &state, Language l)
{
    docs::PrintControl printer;
    printer.startDocument();
    ReportContext ctx{data, options, state, printer, l, QImage(), {}};
    report(ctx);
    printer.endDocument();
    return printer.document();
}

// m_folder belongs to a base class, so it exists before m_own opens its database there.
ReportsTest::ReportsTest() : m_own(m_folder.open(u"Kvd06.mdb"_qs))
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(42, u"Verspring"_qs, u"Long Jump"_qs);
    addType(17, u"4x100m"_qs, u"4x100m"_qs);
    addType(61, u"Gewig"_qs, u"Weight"_qs, true);
    addDefinition(101, 1, u"S"_qs, 13);
    addDefinition(102, 1, u"M"_qs, 13);
    addDefinition(103, 42, u"S"_qs, 19);
    addDefinition(104, 42, u"M"_qs, 19);
    addDefinition(105, 1, u"S"_qs, 25);
    addDefinition(106, 1, u"M"_qs, 25);
    addDefinition(107, 42, u"S"_qs, 18);
    addDefinition(201, 61, u"M"_qs, 13, true);
}

// The names fill Ita and Ite as well as Bska and Bske, so both pairs read the same.
void ReportsTest::addType(int nom, const QString &bska, const QString &bske, bool own)
{
    (own ? m_own : m_catalogue)
        ->exec(u"INSERT INTO "_qs + (own ? u"AtlD18"_qs : u"AtlD11"_qs)
                   + u" (Nom, Bska, Bske, Ita, Ite) VALUES (?, ?, ?, ?, ?)"_qs,
               {QString::number(nom), bska, bske, bska, bske});
}

void ReportsTest::addDefinition(int nommer, int besk, const QString &sm, int oud, bool own)
{
    (own ? m_own : m_catalogue)
        ->exec(u"INSERT INTO "_qs + (own ? u"AtlD19"_qs : u"AtlD10"_qs)
                   + u" (Nommer, Besk, Oud, SM, Tipe, Nota) VALUES (?, ?, ?, ?, 1, '')"_qs,
               {nommer, QString::number(besk), oud, sm});
}

Written written(const docs::Document &doc, bool positioned)
{
    Written w;
    for (const docs::FlowBlock &b : doc.flow) {
        if (const auto *p = std::get_if<docs::FlowParagraph>(&b)) {
            if (p->positioned && !positioned)
                continue;
            QString text;
            for (const docs::FlowRun &r : p->runs)
                text += r.text;
            w.paragraphs << text;
            w.sequence << text;
        } else if (const auto *t = std::get_if<docs::FlowTable>(&b)) {
            // The number is taken before the push and so is the index in w.tables: the first table
            // reads "<table 0>".
            w.sequence << u"<table %1>"_qs.arg(w.tables.size());
            w.tables.push_back(t->table);
        } else if (std::holds_alternative<docs::FlowPageBreak>(b)) {
            w.sequence << u"<page>"_qs;
        }
    }
    return w;
}

void ReportsTest::load(ReportData &data) const { data.loadAll(m_folder.path(), QDate(2026, 3, 14)); }

// Changes only rows that exist: add the entry first, or the UPDATE matches nothing.
void ReportsTest::score(long long athlete, int event, int level, double tpnt, double pnt, double tvw, const QString &rk)
{
    m_meeting->exec(
        u"UPDATE AtlD37 SET Tpnt = ?, Pnt = ?, Tvw = ?, Rk = ? WHERE Nommer = ? AND Tnom = ? AND Uvlak = ?"_qs,
        {tpnt, pnt, tvw, rk, athlete, event, level});
}

} // namespace dovrin::reports::testing
