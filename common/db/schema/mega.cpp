// Kvd04.mdb: the Mega rules of the reports program. With no AtlD44 row the page works with one
// group and ten items, and its first save adds the row.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &megaFile()
{
    static const FileDef def{
        "Kvd04.mdb",
        {
            {"AtlD44", // one row
             {
                 {"Groep", Type::Integer}, // number of groups
                 {"Aantal", Type::Integer}, // items that count for a team in all
             }},
            {"AtlD45", // the item columns of each group
             {
                 {"Groep", Type::Integer}, {"Item", Type::Integer}, // 1..17
             }},
            {"AtlD46", // limits of each group
             {
                 {"Groep", Type::Integer},
                 {"Min", Type::Integer}, // least items of the group that count
                 {"Maks", Type::Integer}, // most items of the group that count
             }},
        },
        {},
    };
    return def;
}

} // namespace dovrin::schema
