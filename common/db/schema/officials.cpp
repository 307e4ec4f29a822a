// Kvd01.mdb: the meeting's officials in four groups, and the blank template of that list.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

namespace {

std::vector<Field> officialFields()
{
    return {
        {"Pos", Type::Text}, // kind of post
        {"Posisie", Type::Text}, // management: the official's name; other groups: the responsibility
        {"Naam", Type::Text}, // management: a remark; other groups: the official's name
        {"TB", Type::Integer}, // group: 0 management, 1 support, 2 control, 3 meeting
    };
}

/// A neutral blank list: the usual posts of each group, names left open.
std::vector<Row> templateRows()
{
    const char *posts[4][4] = {
        {"Voorsitter", "Sekretaris", "Tesourier", "Skeidsregter"},
        {"Eerstehulp", "Omroeper", "Verversings", "Terreine"},
        {"Beginner", "Tydhouer", "Baanbeampte", "Veldbeampte"},
        {"Byeenkomsbestuurder", "Rekenaar", "Uitslae", "Pryse"},
    };
    std::vector<Row> rows;
    for (int tb = 0; tb < 4; ++tb)
        for (const char *post : posts[tb])
            rows.push_back(
                {"AtlD81",
                 {{"Pos", QString::fromLatin1(post)}, {"Posisie", QString()}, {"Naam", QString()}, {"TB", tb}}});
    return rows;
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
        templateRows(),
    };
    return def;
}

} // namespace dovrin::schema
