#pragma once

namespace dovrin::db {

class Database;

/// A number that changes whenever another connection (another program) has committed a change
/// to the file since it was last asked; the connection's own writes leave it alone. Lets a
/// program keep a table in memory and read it again only when someone else changed the file.
long long dataVersion(const Database &db);

/// Where the file stands for this connection: another program's commits (dataVersion) and the rows
/// this connection changed so far, kept or undone. Rows read under one stamp are still the file's rows
/// under an equal one, unless a write that was open while they were read has been undone since.
struct FileStamp {
    long long others = -1; ///< -1 when it could not be read
    long long ours = -1;
    bool unchangedSince(const FileStamp &earlier) const
    {
        return others >= 0 && others == earlier.others && ours == earlier.ours;
    }
};
FileStamp fileStamp(const Database &db);

} // namespace dovrin::db
