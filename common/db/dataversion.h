#pragma once

namespace dovrin::db {

class Database;

/// A number that changes whenever another connection (another program) has committed a change
/// to the file since it was last asked; the connection's own writes leave it alone. Lets a
/// program keep a table in memory and read it again only when someone else changed the file.
long long dataVersion(const Database &db);

} // namespace dovrin::db
