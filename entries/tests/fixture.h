#pragma once

#include "entries/domain/draw.h"
#include "entries/domain/meetdata.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/meetingfolder.h"
#include "common/testing/printto.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace dovrin::entries::testing {

/// A temporary program folder with a fresh meeting file and a small event catalogue of our own.
class EntriesTest : public ::testing::Test, public test::MeetingFolder {
protected:
    /// A catalogue for boys and girls of 12 and 13: 100m (type 1), long jump (type 7), 4x100m relay.
    void addSmallCatalogue();
    /// Teams 1 "Alfa" (ALF) and 2 "Beta" (BET), each with `perTeam` boys of 12: A1, A2 ... and B1, B2 ...
    static void addTwoTeamsOfBoys(test::MeetingBuilder &b, int perTeam);
    /// Ten boys in each team, all twenty fresh in the 100m (event 1); A1 and B1 in the long jump too.
    static void addTwentySprinters(test::MeetingBuilder &b);
    /// Level -> the entry rows of `event` there and the highest heat among them.
    std::map<int, std::pair<int, int>> levelsOf(int event) const;

    /// Opens and loads the data as the program does.
    MeetData &load();

    MeetData m_data;
};

/// An entrant drawn into `heat` and `lane`: surname "V" + name, team "T", vest "7".
DrawEntrant entrant(const QString &name, int heat, int lane, Level level = Level::Final);

} // namespace dovrin::entries::testing
