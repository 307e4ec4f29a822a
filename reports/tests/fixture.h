#pragma once

#include "db/database.h"
#include "reports/domain/reportdata.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace dovrin::reports::testing {

/// A program folder with a small catalogue of its own: event types 1 ("100m"), 42 ("Verspring"),
/// 17 ("4x100m") and one own type 61; definitions for boys and girls of 13 and 19 and seniors.
class ReportsTest : public ::testing::Test {
protected:
    ReportsTest();
    void addType(int nom, const QString &bska, const QString &bske, bool own = false);
    void addDefinition(int nommer, int besk, const QString &sm, int oud, bool own = false);
    /// Reads everything as an activation does.
    void load(ReportData &data) const;

    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_catalogue;
    std::unique_ptr<db::Database> m_own;
};

} // namespace dovrin::reports::testing
