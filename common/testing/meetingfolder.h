#pragma once

#include "common/testing/fixtures.h"

#include <memory>

namespace dovrin::test {

/// A temporary program folder with a fresh meeting file (Kvd00.mdb) and empty event catalogues, so
/// that a test states the event types and definitions it needs.
class MeetingFolder {
public:
    MeetingFolder();

    /// An event type of the official catalogue (AtlD11).
    void addType(int nom, const QString &bska, const QString &bske);
    /// An event definition of the official catalogue (AtlD10).
    void addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe = 0, const QString &nota = {},
                       const QString &amp = u"J"_qs);
    struct Event {
        int besk, tipe;
    };
    /// Definitions numbered from `first` on: for each age, boys then girls, each of `events` in turn.
    void addDefinitions(int first, std::initializer_list<int> ages, std::initializer_list<Event> events);

    db::Database &meeting() { return *m_meeting; }
    db::Database &catalogue() { return *m_catalogue; }
    /// Rows of a meeting table read with plain SQL (see dumpTable).
    QStringList dump(const QString &table, const QStringList &fields) const;

    TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_catalogue;
};

} // namespace dovrin::test
