// Kvd05.mdb: the options handed from the launcher to every module.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &optionsFile()
{
    static const FileDef def{
        "Kvd05.mdb",
        {
            {"Opsies",
             {
                 {"Taal", Type::Integer}, // 0 Afrikaans, 3 English
                 {"ProgId", Type::Text, 50}, // the owner's name
             }},
        },
        {
            {"Opsies", {{"Taal", 0}, {"ProgId", QString()}}},
        },
    };
    return def;
}

} // namespace dovrin::schema
