#pragma once

namespace dovrin::test {

/// While alive, the database engine of this process opens its files through a shim of the system's
/// own; while refusing(), it may create no journal beside a database, as in a folder made read-only
/// while a program runs (the open fails with EACCES). Files opened before it was made keep the
/// system's own and are not refused: make it before the program opens its files.
class UnwritableFolder {
public:
    UnwritableFolder();
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    /// From now on (`on`) no journal may be created, or again as usual.
    void refuse(bool on);
};

} // namespace dovrin::test
