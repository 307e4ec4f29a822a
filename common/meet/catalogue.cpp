#include "common/meet/catalogue.h"

namespace dovrin::meet {

db::Query officialDefinitionsInListOrder()
{
    return db::Query(u"AtlD10"_qs).orderedBy(u"Oud"_qs).orderedBy(u"SM"_qs).orderedBy(u"Besk"_qs);
}

} // namespace dovrin::meet
