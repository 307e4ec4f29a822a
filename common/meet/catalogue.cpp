/*
 * Builds the AtlD10 query; the first orderedBy() call sets the leading sort key.
 */
#include "common/meet/catalogue.h"

#include "common/db/schema/names.h"

namespace dovrin::meet {

db::Query officialDefinitionsInListOrder()
{
    return db::Query(db::table::AtlD10).orderedBy(db::col::Oud).orderedBy(db::col::SM).orderedBy(db::col::Besk);
}

} // namespace dovrin::meet
