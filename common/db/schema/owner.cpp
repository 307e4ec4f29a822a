// Kvd13.mdb: the owner of the installation and the launcher's own language.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &ownerFile()
{
    static const FileDef def{
        "Kvd13.mdb",
        {
            {"AtlD03",
             {
                 {"Eienaar", Type::Text}, // display name shown on every main form
                 {"Adr1", Type::Text},
                 {"Adr2", Type::Text},
                 {"Plek", Type::Text},
                 {"Pcode", Type::Text},
                 {"Telw", Type::Text},
                 {"Fax", Type::Text},
                 {"Kontak", Type::Text}, // contact person
                 {"Sel", Type::Text}, // the contact person's number
                 {"Epos", Type::Text},
                 {"F1", Type::Integer}, // the launcher's language: 0 Afrikaans, 3 English
             }},
        },
        {
            {"AtlD03",
             {{"Eienaar", QString()},
              {"Adr1", QString()},
              {"Adr2", QString()},
              {"Plek", QString()},
              {"Pcode", QString()},
              {"Telw", QString()},
              {"Fax", QString()},
              {"Kontak", QString()},
              {"Sel", QString()},
              {"Epos", QString()},
              {"F1", 0}}},
        },
    };
    return def;
}

} // namespace dovrin::schema
