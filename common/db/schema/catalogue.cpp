// Kvd11.mdb: the official event catalogue. Its rows are made by fillEventCatalogue (cataloguecontent.cpp).
#include "common/db/schema/eventtables.h"

namespace dovrin::schema {

const FileDef &catalogueFile()
{
    static const FileDef def{
        "Kvd11.mdb",
        {
            {"AtlD10", eventDefinitionFields()},
            {"AtlD11", eventTypeFields(true)},
        },
        {},
    };
    return def;
}

} // namespace dovrin::schema
