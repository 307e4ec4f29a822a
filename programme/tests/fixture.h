#pragma once

#include "programme/domain/programmedata.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"

#include <gtest/gtest.h>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(u", ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace dovrin::programme::testing {

/// A temporary program folder with a fresh meeting file and a small catalogue of our own:
/// types 1 "100m" (Tipe 1), 2 "800m" (Tipe 2), 7 "Verspring"/"Long Jump" (Tipe 7); boys and girls
/// of 12 and 13; definition numbers 1..12 in that order (S12 100m=1, 800m=2, LJ=3, M12 4..6, ...).
class ProgrammeTest : public ::testing::Test {
protected:
    ProgrammeTest();

    void addType(int nom, const QString &bska, const QString &bske);
    void addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe, const QString &nota = {},
                       const QString &amp = u"J"_qs);
    ProgrammeData &load();

    db::Database &meeting() { return *m_meeting; }
    db::Database &catalogue() { return *m_catalogue; }
    QStringList dump(const QString &table, const QStringList &fields) const;

    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_catalogue;
    ProgrammeData m_data;
};

} // namespace dovrin::programme::testing
