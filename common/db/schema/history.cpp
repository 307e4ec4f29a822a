// Kvd02.mdb: the athlete history register kept across meetings.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &historyFile()
{
    static const FileDef def{
        "Kvd02.mdb",
        {
            {"AtlD65", // athletes
             {
                 {"Verw", Type::Integer}, // the athlete's reference
                 {"Van", Type::Text},
                 {"Naam", Type::Text},
                 {"GDatum", Type::Text}, // date of birth "DD/MM/YYYY"
             }},
            {"AtlD66", // results
             {
                 {"aVerw", Type::Integer}, // AtlD65.Verw
                 {"ItVerw", Type::Integer}, // event definition (Nommer of the catalogue)
                 {"Datum", Type::Text}, // meeting date "DD/MM/YYYY"
                 {"Plek", Type::Integer},
                 {"Pres", Type::Real}, // seconds or metres
                 {"Baan", Type::Text}, // name of the meeting
                 {"Span", Type::Text}, // team abbreviation at that meeting
                 {"Tabel", Type::Real}, // table points
             }},
        },
        {},
    };
    return def;
}

} // namespace dovrin::schema
