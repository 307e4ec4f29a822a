#pragma once

namespace dovrin::test {

/// Makes connections opened from now on reach their files through a thin layer over the system's,
/// so that a RefusedJournal can refuse their rollback journals. Call it before the program under
/// test opens its files; the layer stays for the rest of the run.
void installJournalSeam();

/// While alive, a connection opened after installJournalSeam() cannot make its rollback journal:
/// the system refuses it (EACCES) as in a folder that was made read-only while the program runs,
/// without root or a read-only mount. Reads go on; the first write fails.
class RefusedJournal {
public:
    RefusedJournal();
    ~RefusedJournal();
    RefusedJournal(const RefusedJournal &) = delete;
    RefusedJournal &operator=(const RefusedJournal &) = delete;
};

} // namespace dovrin::test
