#pragma once

#include "crosscountry/domain/racefile.h"
#include "testing/fixtures.h"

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

} // namespace dovrin::crosscountry::testing
