#pragma once

#include "entries/domain/meetdata.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"

#include <gtest/gtest.h>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(u", ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace dovrin::entries::testing {

/// A temporary program folder with a fresh meeting file and a small event catalogue of our own.
class EntriesTest : public ::testing::Test {
protected:
    EntriesTest();

    /// Event types and definitions of the official catalogue (Kvd11.mdb).
    void addType(int nom, const QString &bska, const QString &bske);
    void addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe = 0, const QString &nota = {});
    /// A catalogue for boys and girls of 12 and 13: 100m (type 1), long jump (type 7), 4x100m relay.
    void addSmallCatalogue();
    /// Teams 1 "Alfa" (ALF) and 2 "Beta" (BET), each with `perTeam` boys of 12: A1, A2 ... and B1, B2 ...
    static void addTwoTeamsOfBoys(test::MeetingBuilder &b, int perTeam);

    /// Opens and loads the data as the program does.
    MeetData &load();

    db::Database &meeting() { return *m_meeting; }
    QStringList dump(const QString &table, const QStringList &fields) const;

    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_catalogue;
    MeetData m_data;
};

} // namespace dovrin::entries::testing
