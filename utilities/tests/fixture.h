#pragma once

#include "common/testing/meetingbuilder.h"
#include "common/testing/meetingfolder.h"
#include "common/testing/printto.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/teamdocs.h"
#include "utilities/domain/utilitydata.h"

#include <gtest/gtest.h>

#include <memory>

namespace dovrin::utilities::testing {

/// The new team "Distrik" (DIST) written into `dataFolder` on 15/03/2024 at 09:05, in Afrikaans.
inline TeamDocContext districtTeamContext(const QString &dataFolder)
{
    TeamDocContext c;
    c.dataFolder = dataFolder;
    c.newName = u"Distrik"_qs;
    c.newAbbreviation = u"DIST"_qs;
    c.now = QDateTime(QDate(2024, 3, 15), QTime(9, 5));
    return c;
}

/// A temporary program folder with a fresh meeting file and a small catalogue of our own.
class UtilitiesTest : public ::testing::Test, public test::MeetingFolder {
protected:
    /// A definition of kind 0.
    void addDefinition(int nommer, int besk, const QString &sm, int oud, const QString &nota = {})
    {
        MeetingFolder::addDefinition(nommer, besk, sm, oud, 0, nota);
    }
    /// 100m (type 1, numbers 1..) and long jump (type 7) for boys and girls of 12 to 15:
    /// definition = 100 + age * 10 + (girl ? 5 : 0) + (long jump ? 1 : 0).
    void addSmallCatalogue();
    static int event(int age, bool girl, bool longJump = false)
    {
        return 100 + age * 10 + (girl ? 5 : 0) + (longJump ? 1 : 0);
    }

    /// Activates the data as the main form does.
    UtilityData &load();
    DataTest test() { return DataTest(*m_meeting, load().events()); }
    test::MeetingBuilder build() { return test::MeetingBuilder(*m_meeting); }
    void exec(const QString &sql, const QVariantList &values = {}) { m_meeting->exec(sql, values); }

    UtilityData m_data;
};

/// The fixture's meeting beside a second meeting file in a program folder of its own.
class TwoMeetingsTest : public UtilitiesTest {
protected:
    TwoMeetingsTest() : m_second(m_other.open(u"Kvd00.mdb"_qs)) { }

    test::MeetingBuilder second() { return test::MeetingBuilder(*m_second); }
    QString otherFile(const QString &name) const { return m_other.file(name); }

    test::TempProgramFolder m_other;
    std::unique_ptr<db::Database> m_second;
};

} // namespace dovrin::utilities::testing
