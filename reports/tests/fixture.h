#pragma once

#include "common/db/database.h"
#include "common/docs/document.h"
#include "reports/domain/reportdata.h"
#include "reports/domain/reportrun.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/meetingfolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace dovrin::reports::testing {

/// The running text and the tables of a document, in the order written.
struct Written {
    QStringList paragraphs; ///< each line of running text
    std::vector<docs::Table> tables; ///< in order
    QStringList sequence; ///< paragraphs, "<table n>" and "<page>" in order
};
/// `positioned`: whether text placed at a fixed spot counts as running text.
Written written(const docs::Document &doc, bool positioned = false);

/// Runs `report` on a document of its own, from its start to its end.
std::shared_ptr<const docs::Document> printed(void (*report)(ReportContext &), ReportData &data,
                                              const ReportOptions &options, RunState &state,
                                              Language l = Language::Afrikaans);

/// A program folder with a small catalogue of its own: event types 1 ("100m"), 42 ("Verspring"),
/// 17 ("4x100m") and one own type 61; definitions for boys and girls of 13 and 19 and seniors.
class ReportsTest : public ::testing::Test, public test::MeetingFolder {
protected:
    ReportsTest();
    void addType(int nom, const QString &bska, const QString &bske, bool own = false);
    void addDefinition(int nommer, int besk, const QString &sm, int oud, bool own = false);
    /// Reads everything as an activation does.
    void load(ReportData &data) const;
    /// The points a scored result leaves on the stored entry rows of `athlete` in `event` at `level`:
    /// table points (Tpnt), place points (Pnt), team points (Tvw) and the record mark (Rk).
    void score(long long athlete, int event, int level, double tpnt, double pnt, double tvw, const QString &rk = {});

    std::unique_ptr<db::Database> m_own;
};

} // namespace dovrin::reports::testing
