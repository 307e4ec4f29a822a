#include "tables/domain/pointstable.h"

#include "common/db/rowreader.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/meet/catalogue.h"
#include "common/points/coefficient.h"

#include <QHash>

#include <algorithm>

namespace dovrin::tables {

using points::descrambleCoefficient;

QStringList altitudeFieldNames()
{
    QStringList names;
    for (int h = 1000; h <= 2000; h += 100)
        names << u"H%1m"_qs.arg(h);
    return names;
}

namespace {

// The fields of a definition as read, in this order; official definitions add Reg.
enum DefinitionField : int {
    DfNommer,
    DfTipe,
    DfSM,
    DfOud,
    DfBesk,
    DfNota,
    DfAmp,
    DfStd,
    DfKA,
    DfKB,
    DfKC,
    DfKD,
    DfReg
};

QStringList definitionFields(bool official)
{
    QStringList fields{db::col::Nommer, db::col::Tipe, db::col::SM, db::col::Oud, db::col::Besk, db::col::Nota,
                       db::col::Amp,    db::col::Std,  db::col::KA, db::col::KB,  db::col::KC,   db::col::KD};
    if (official)
        fields << db::col::Reg;
    return fields;
}

/// The cell as a Recordset holds it; repeated texts share one string.
QVariant cell(const db::RowReader &row, int field)
{
    return row.kind(field) == db::RowReader::Kind::Text ? QVariant(row.text(field)) : row.value(field);
}

bool numbered(const db::RowReader &row)
{
    switch (row.kind(DfNommer)) {
    case db::RowReader::Kind::Null: return false;
    case db::RowReader::Kind::Integer: return row.integer(DfNommer) != 0;
    case db::RowReader::Kind::Real: return row.real(DfNommer) != 0;
    default: return cell(row, DfNommer).toDouble() != 0;
    }
}

/// Columns 0 to 11, shared by official and own definitions.
PointsTableRow definitionRow(const db::RowReader &row)
{
    PointsTableRow out;
    out.col[PtNommer] = cell(row, DfNommer);
    out.col[PtTipe] = cell(row, DfTipe);
    out.col[PtSM] = cell(row, DfSM);
    out.col[PtOud] = cell(row, DfOud);
    out.col[PtBesk] = cell(row, DfBesk);
    out.col[PtNota] = cell(row, DfNota);
    out.col[PtAmp] = cell(row, DfAmp);
    out.col[PtStd] = descrambleCoefficient(row.text(DfStd));
    // A stored shape of fewer than two characters means the definition has no points table.
    const bool hasTable = row.text(DfKA).size() > 1;
    for (int i = 0; i < 4; ++i)
        out.col[size_t(PtCrv + i)] = hasTable ? descrambleCoefficient(row.text(DfKA + i)) : QVariant(0);
    return out;
}

/// What a definition takes from its event type: Ite, Ita, Bske, Bska, Reg and the heights.
constexpr int kTypeColumns = kPointsColumns - PtIte;
using TypeCells = std::array<QVariant, kTypeColumns>;

} // namespace

PointsTable loadTableRows(db::Database &events, db::Database &ownEvents)
{
    // The first type of each name in stored order is the one joined; names compare exactly.
    QStringList typeFields{db::col::Nom, db::col::Ite, db::col::Ita, db::col::Bske, db::col::Bska, db::col::Reg};
    typeFields << altitudeFieldNames();
    std::vector<TypeCells> types;
    QHash<QString, size_t> typeAt;
    for (db::RowReader type(events, db::Query(db::table::AtlD11), typeFields); type.next();) {
        if (type.kind(0) == db::RowReader::Kind::Null || typeAt.contains(type.text(0)))
            continue;
        typeAt.insert(type.text(0), types.size());
        TypeCells cells;
        for (int i = 0; i < kTypeColumns; ++i)
            cells[size_t(i)] = cell(type, i + 1);
        types.push_back(std::move(cells));
    }

    PointsTable table;
    table.reserve(size_t(db::rowCount(events, db::table::AtlD10) + db::rowCount(ownEvents, db::table::AtlD19)));
    for (db::RowReader defs(events, meet::officialDefinitionsInListOrder(), definitionFields(true)); defs.next();) {
        if (!numbered(defs))
            continue;
        PointsTableRow row = definitionRow(defs);
        row.col[PtT] = cell(defs, DfReg);
        if (defs.kind(DfBesk) != db::RowReader::Kind::Null) {
            if (const auto type = typeAt.constFind(defs.text(DfBesk)); type != typeAt.cend())
                std::copy(types[*type].begin(), types[*type].end(), row.col.begin() + PtIte);
        }
        table.push_back(std::move(row));
    }

    for (db::RowReader own(ownEvents, db::Query(db::table::AtlD19), definitionFields(false)); own.next();)
        if (numbered(own))
            table.push_back(definitionRow(own));
    return table;
}

} // namespace dovrin::tables
