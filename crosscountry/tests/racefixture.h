#pragma once

#include "crosscountry/domain/racefile.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace dovrin::crosscountry::testing {

/// A program folder of its own for the race file (Kvd14.mdb).
class RaceFolderTest : public ::testing::Test {
protected:
    /// Rows of a race table read with plain SQL (see dumpTable).
    QStringList dump(const QString &table, const QStringList &fields) const
    {
        return test::dumpTable(folder.file(u"Kvd14.mdb"_qs), table, fields);
    }

    test::TempProgramFolder folder;
};

/// The race file open in a program folder of its own.
class RaceFileTest : public RaceFolderTest {
protected:
    std::unique_ptr<RaceFile> race = RaceFile::open(folder.path());
};

/// The race "Interskole" at "Bloem" on "1/5" with three groups: boys of 10-11, girls of 10-11 and of 12-13.
inline void saveThreeGroups(RaceFile &race)
{
    race.saveSetup(u"1/5"_qs, u"Interskole"_qs, u"Bloem"_qs, 3,
                   {{10, 11, u"M"_qs, 20, 1, {}}, {10, 11, u"V"_qs, 20, 2, {}}, {12, 13, u"V"_qs, 20, 3, {}}});
}

} // namespace dovrin::crosscountry::testing
