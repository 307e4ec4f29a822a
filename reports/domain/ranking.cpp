/*
 * Prepares what the ranking reports share: age sections, result texts, athlete rows and a quick
 * lookup into the event catalogue. ageSections reads its bounds through valueOf, which accepts
 * numbers and texts alike. CatalogueIndex maps numbers to table positions once, in its
 * constructor, and answers later lookups from those maps.
 */
#include "reports/domain/ranking.h"

#include "common/core/eventkinds.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/recordrows.h"
#include "common/db/schema/names.h"
#include "common/points/performancetext.h"

#include <cmath>

namespace dovrin::reports {

namespace {

// Integers and finite doubles are used directly, a blank gives 0, and other values go through the
// leading number of their text.
double valueOf(const QVariant &v)
{
    // A stored number is taken as it is: reading back its text gives the same value.
    const int type = v.typeId();
    if (type == QMetaType::LongLong || type == QMetaType::Int)
        return double(v.toLongLong());
    if (type == QMetaType::Double && std::isfinite(v.toDouble()))
        return v.toDouble();
    return db::isBlank(v) ? 0 : leadingNumber(v.toString());
}

} // namespace

std::vector<AgeSection> ageSections(const ReportData &data, int ageMode)
{
    const ReportSettings &s = data.settings();
    if (ageMode == 2)
        return {{s.MinGrens, s.MaxGrens, 1}};
    std::vector<AgeSection> out;
    db::Recordset *rs = data.rsReportGroups();
    if (!rs)
        return out;
    // Rewinds first, since the record set may stand anywhere after an earlier reader. With Agp 4
    // and three rows the result is three sections, numbered 1 to 3.
    rs->moveFirst();
    for (int i = 1; i <= s.Agp && !rs->eof(); ++i, rs->moveNext())
        out.push_back({int(valueOf(rs->value(db::col::Onder))), int(valueOf(rs->value(db::col::Bo))), i});
    return out;
}

QString rankingResultText(double performance, const EventDefRow &definition)
{
    points::PerformanceFormat f;
    // Presence is tested first, so the kind is not asked of a definition that was not found.
    f.plain = definition.present && isFieldKind(definition.kind());
    return points::formatPerformance(performance, f);
}

std::vector<AthleteRow> readAthletes(const ReportData &data) { return meet::readAthleteRows(data.rsAthletes()); }

// Keeps a reference to the data and positions in its tables, so the data must outlive the index,
// and tables changed later need a new one. Where a number occurs twice, the contains test keeps
// the earlier position.
CatalogueIndex::CatalogueIndex(const ReportData &data) : m_data(data)
{
    const auto &defs = data.eventDefinitions();
    for (int i = 0; i < data.eventDefCount(); ++i)
        if (!m_definitions.contains(defs[size_t(i)].Nommer))
            m_definitions.insert(defs[size_t(i)].Nommer, i);
    const auto &types = data.eventTypes();
    for (int i = 0; i < data.eventTypeCount(); ++i)
        if (!m_types.contains(types[size_t(i)].Nom))
            m_types.insert(types[size_t(i)].Nom, i);
}

const EventDefRow &CatalogueIndex::definition(int nommer) const
{
    const auto &defs = m_data.eventDefinitions();
    // An unknown number falls back to position eventDefCount(), the spare entry behind the last
    // real one, so the table must hold one element more than its count. Callers check present
    // instead of null.
    return defs[size_t(m_definitions.value(nommer, m_data.eventDefCount()))];
}

const meet::EventType *CatalogueIndex::eventType(int nom) const
{
    const auto it = m_types.constFind(nom);
    return it == m_types.constEnd() ? nullptr : &m_data.eventTypes()[size_t(*it)];
}

} // namespace dovrin::reports
