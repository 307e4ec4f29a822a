// Kvd06.mdb: the own event catalogue beside the official one; rows by fillOwnEventCatalogue.
#include "common/db/schema/eventtables.h"

namespace dovrin::schema {

const FileDef &ownCatalogueFile()
{
    static const FileDef def{
        "Kvd06.mdb",
        {
            {"AtlD18", eventTypeFields(false)},
            {"AtlD19", eventDefinitionFields()},
        },
        {},
    };
    return def;
}

} // namespace dovrin::schema
