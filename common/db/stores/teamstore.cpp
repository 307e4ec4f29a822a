#include "teamstore.h"

namespace dovrin::db::teams {

AthleteNames::AthleteNames(Database &meeting)
    : m_find(meeting, u"SELECT Naam, Van FROM AtlD30 WHERE SpanNo = ? AND Nommer = ? LIMIT 1"_qs, u"AtlD30"_qs)
{
}

std::optional<Names> AthleteNames::find(long long team, long long number)
{
    m_find.reset();
    m_find.bind(1, team);
    m_find.bind(2, number);
    if (!m_find.step())
        return std::nullopt;
    return Names{m_find.value(0).toString(), m_find.value(1).toString()};
}

} // namespace dovrin::db::teams
