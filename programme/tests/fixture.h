#pragma once

#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/meetingfolder.h"
#include "common/testing/printto.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace dovrin::programme::testing {

/// A row of `count` empty cells with the given cells filled, as the programme and exchange grids hold it.
QStringList cellRow(int count, std::initializer_list<std::pair<int, QString>> cells);
/// Programme grid rows for the standard programme's print: numbered from 1, items "Event1x",
/// "Event2x" ... for `gender` of 12 on definition 1; row i on day days[i].
ProgrammeRows programmeRows(const QList<int> &days, const QString &gender);

/// A temporary program folder with a fresh meeting file and a small catalogue of our own:
/// types 1 "100m" (Tipe 1), 2 "800m" (Tipe 2), 7 "Verspring"/"Long Jump" (Tipe 7); boys and girls
/// of 12 and 13; definition numbers 1..12 in that order (S12 100m=1, 800m=2, LJ=3, M12 4..6, ...).
class ProgrammeTest : public ::testing::Test, public test::MeetingFolder {
protected:
    ProgrammeTest();

    ProgrammeData &load();

    ProgrammeData m_data;
};

} // namespace dovrin::programme::testing
