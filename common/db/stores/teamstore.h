#pragma once

// The teams (AtlD20) and athletes (AtlD30) of a meeting file, read in the orders their lists use.

#include "db/database.h"

#include <optional>

namespace dovrin::db::teams {

struct Names {
    QString Naam, Van;
};

/// Finds athletes' names by team and running number through one prepared statement.
class AthleteNames {
public:
    explicit AthleteNames(Database &meeting);
    /// The first athlete of that SpanNo and Nommer; none when there is none.
    std::optional<Names> find(long long team, long long number);

private:
    Statement m_find;
};

} // namespace dovrin::db::teams
