#include "pointstable.h"

#include "db/recordset.h"
#include "meet/catalogue.h"
#include "points/coefficient.h"

#include <QHash>

namespace dovrin::tables {

using points::DescrambleCoefficient;

QStringList altitudeFieldNames()
{
    QStringList names;
    for (int h = 1000; h <= 2000; h += 100)
        names << u"H%1m"_qs.arg(h);
    return names;
}

namespace {

QVariant descrambled(const db::Recordset &rs, const QString &field) { return DescrambleCoefficient(rs.text(field)); }

bool numbered(const db::Recordset &rs)
{
    const QVariant n = rs.value(u"Nommer"_qs);
    return n.isValid() && n.toDouble() != 0;
}

/// Columns 0 to 11, shared by official and own definitions.
PointsTableRow definitionRow(const db::Recordset &rs)
{
    PointsTableRow row;
    row.col[PtNommer] = rs.value(u"Nommer"_qs);
    row.col[PtTipe] = rs.value(u"Tipe"_qs);
    row.col[PtSM] = rs.value(u"SM"_qs);
    row.col[PtOud] = rs.value(u"Oud"_qs);
    row.col[PtBesk] = rs.value(u"Besk"_qs);
    row.col[PtNota] = rs.value(u"Nota"_qs);
    row.col[PtAmp] = rs.value(u"Amp"_qs);
    row.col[PtStd] = descrambled(rs, u"Std"_qs);
    // A stored shape of fewer than two characters means the definition has no points table.
    const bool hasTable = rs.text(u"KA"_qs).size() > 1;
    const char16_t *coefficients[] = {u"KA", u"KB", u"KC", u"KD"};
    for (int i = 0; i < 4; ++i)
        row.col[size_t(PtCrv + i)] = hasTable ? descrambled(rs, QString::fromUtf16(coefficients[i])) : QVariant(0);
    return row;
}

} // namespace

PointsTable loadTableRows(db::Database &events, db::Database &ownEvents)
{
    // The first type of each name in stored order is the one joined; names compare exactly.
    db::Recordset types(events, db::Query(u"AtlD11"_qs));
    QHash<QString, int> typeAt;
    for (types.moveFirst(); !types.eof(); types.moveNext())
        if (!types.isNull(u"Nom"_qs) && !typeAt.contains(types.text(u"Nom"_qs)))
            typeAt.insert(types.text(u"Nom"_qs), types.absolutePosition());
    const QStringList heights = altitudeFieldNames();

    PointsTable table;
    db::Recordset defs(events, meet::officialDefinitionsInListOrder());
    table.reserve(size_t(defs.recordCount()));
    for (defs.moveFirst(); !defs.eof(); defs.moveNext()) {
        if (!numbered(defs))
            continue;
        PointsTableRow row = definitionRow(defs);
        row.col[PtT] = defs.value(u"Reg"_qs);
        const auto type = typeAt.constFind(defs.text(u"Besk"_qs));
        if (!defs.isNull(u"Besk"_qs) && type != typeAt.cend()) {
            types.setAbsolutePosition(*type);
            row.col[PtIte] = types.value(u"Ite"_qs);
            row.col[PtIta] = types.value(u"Ita"_qs);
            row.col[PtBske] = types.value(u"Bske"_qs);
            row.col[PtBska] = types.value(u"Bska"_qs);
            row.col[PtHandReg] = types.value(u"Reg"_qs);
            for (int i = 0; i < heights.size(); ++i)
                row.col[size_t(PtH1000 + i)] = types.value(heights[i]);
        }
        table.push_back(std::move(row));
    }

    db::Recordset own(ownEvents, db::Query(u"AtlD19"_qs));
    for (own.moveFirst(); !own.eof(); own.moveNext())
        if (numbered(own))
            table.push_back(definitionRow(own));
    return table;
}

} // namespace dovrin::tables
