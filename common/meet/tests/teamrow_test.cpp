/*
 * Checks how team rows are read from table AtlD20 of Kvd00.mdb: which member each column fills and
 * in which order the rows come. Both tests first delete the stored rows, so only their own are
 * read. The fixture is built anew for each test, with its own folder and database.
 */
#include "common/meet/teamrow.h"

#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using dovrin::meet::TeamOrder;

namespace {

class TeamRowTest : public ::testing::Test {
protected:
    // The folder must be declared before the database: it is then made first and destroyed last,
    // after the database opened in it.
    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting = m_folder.open(u"Kvd00.mdb"_qs);

    void addTeam(int number, const QString &name, const QString &abbreviation)
    {
        m_meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) VALUES (?, ?, ?)"_qs, {number, name, abbreviation});
    }

    std::vector<int> numbersIn(TeamOrder order)
    {
        std::vector<int> numbers;
        for (const meet::TeamRow &t : meet::readTeamRows(*m_meeting, order))
            numbers.push_back(t.Nommer);
        return numbers;
    }
};

// Each field lands in its own member: the row differs in every one.
TEST_F(TeamRowTest, ReadsEveryFieldIntoItsOwnMember)
{
    m_meeting->exec(u"DELETE FROM AtlD20"_qs);
    // The codes and numbers in Pkode, Tel, Self and Fax begin with 0, which would be lost if they
    // were read as numbers.
    m_meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort, Kleure, SM, Vrgee, Plek, Adres1, Adres2, Pkode, Tel, "
                    "Self, Bestuurder, Epos, Fax) VALUES (7, 'Naam', 'Afk', 'Rooi', 'S', 1.25, 'Dorp', 'Straat 1', "
                    "'Bus 2', '0001', '012', '082', 'Bestuurder', 'a@b.c', '013')"_qs);
    const std::vector<meet::TeamRow> rows = meet::readTeamRows(*m_meeting);
    // front() needs at least one row, so a wrong count ends the test here.
    ASSERT_EQ(rows.size(), 1u);
    const meet::TeamRow &t = rows.front();
    EXPECT_EQ(t.Nommer, 7);
    const QStringList texts{t.Naam,  t.Afkort, t.Kleure, t.SM,         t.Plek, t.Adres1, t.Adres2,
                            t.Pkode, t.Tel,    t.Self,   t.Bestuurder, t.Epos, t.Fax};
    EXPECT_EQ(texts,
              (QStringList{u"Naam"_qs, u"Afk"_qs, u"Rooi"_qs, u"S"_qs, u"Dorp"_qs, u"Straat 1"_qs, u"Bus 2"_qs,
                           u"0001"_qs, u"012"_qs, u"082"_qs, u"Bestuurder"_qs, u"a@b.c"_qs, u"013"_qs}));
    EXPECT_DOUBLE_EQ(t.Vrgee, 1.25);
}

// Teams of one name keep their stored order by name alone and are sorted by abbreviation when asked.
TEST_F(TeamRowTest, OrdersByNameThenAbbreviationOnlyWhenAsked)
{
    m_meeting->exec(u"DELETE FROM AtlD20"_qs);
    addTeam(1, u"suid"_qs, u"B"_qs);
    addTeam(2, u"Noord"_qs, u"Z"_qs);
    addTeam(3, u"Noord"_qs, u"a"_qs);
    EXPECT_EQ(numbersIn(TeamOrder::Name), (std::vector<int>{2, 3, 1}));
    // By character code "Z" comes before "a", so team 3 in front also shows that case does not
    // count.
    EXPECT_EQ(numbersIn(TeamOrder::NameThenAbbreviation), (std::vector<int>{3, 2, 1}));
}

} // namespace
