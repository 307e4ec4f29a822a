// The event catalogue that ships with the suite.
#include "schema.h"

#include "db/database.h"

namespace dovrin::schema {

void fillEventCatalogue(db::Database &) {}

void fillOwnEventCatalogue(db::Database &) {}

} // namespace dovrin::schema
