// Kvd01.mdb: the meeting's officials in four groups, and the blank template of that list.
#include "schema.h"

namespace dovrin::schema {

namespace {

std::vector<Field> officialFields()
{
    return {
        {"Pos", Type::Text},     // kind of post
        {"Posisie", Type::Text}, // management: the official's name; other groups: the responsibility
        {"Naam", Type::Text},    // management: a remark; other groups: the official's name
        {"TB", Type::Integer},   // group: 0 management, 1 support, 2 control, 3 meeting
    };
}

} // namespace

const FileDef &officialsFile()
{
    static const FileDef def{
        "Kvd01.mdb",
        {
            {"AtlD80", officialFields()}, // the stored list, in list order
            {"AtlD81", officialFields()}, // the blank template
        },
        {},
    };
    return def;
}

} // namespace dovrin::schema
