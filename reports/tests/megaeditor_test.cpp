// The Mega group editor: the group count, deleting a group, the two checks and which wins, the
// rows a save stores, and a failed write that leaves Kvd04.mdb as it was.
#include "fixture.h"

#include "reports/domain/megaeditor.h"

using namespace dovrin;
using namespace dovrin::reports;
using dovrin::reports::testing::ReportsTest;

namespace {

MegaPage pageWith(std::initializer_list<std::initializer_list<int>> itemsPerGroup)
{
    MegaPage page;
    setMegaGroupCount(page, QString::number(itemsPerGroup.size()));
    size_t g = 0;
    for (const auto &items : itemsPerGroup) {
        page.groups[g][1] = QString::number(g + 1);
        page.groups[g][2] = u"3"_qs;
        for (int item : items)
            page.groups[g][size_t(item + 2)] = u"x"_qs;
        ++g;
    }
    return page;
}

} // namespace

TEST(MegaEditor, GroupCountAndDeleteKeepRowsNumbered)
{
    MegaPage page = pageWith({{1}, {2}, {3}, {4}});
    deleteMegaGroup(page, 2);
    ASSERT_EQ(page.MegaGroupCount, 3);
    EXPECT_EQ(page.groups[1][0], u"2"_qs);
    EXPECT_EQ(page.groups[1][5], u"x"_qs); // the former group 3 with its mark and limits
    EXPECT_EQ(page.groups[1][1], u"3"_qs);
    EXPECT_FALSE(deleteMegaGroup(page, 0)); // the header row
    MegaPage one = pageWith({{1}});
    EXPECT_FALSE(deleteMegaGroup(one, 1));

    setMegaGroupCount(page, u"5"_qs);
    EXPECT_EQ(page.groups.size(), 5u);
    EXPECT_EQ(page.groups[4][0], u"5"_qs);
    EXPECT_TRUE(page.groups[4][3].isEmpty());
    for (const QString &text : {u"0"_qs, u"-3"_qs, u"abc"_qs}) {
        setMegaGroupCount(page, text);
        EXPECT_EQ(page.MegaGroupCount, 1) << text.toStdString();
    }
    EXPECT_EQ(page.groups[0][3], u"x"_qs); // the remaining row keeps its marks
}

TEST(MegaEditor, ChecksNameTheLastEmptyGroupBeforeTheLastSharedItem)
{
    EXPECT_EQ(megaCheckMessage(checkMegaGroups(pageWith({{1}, {}, {3}, {}})), Language::Afrikaans),
              u"Groep nommer  4 is leeg!!!"_qs);
    EXPECT_EQ(megaCheckMessage(checkMegaGroups(pageWith({{7, 2}, {2}, {7}})), Language::English),
              u"Event column  7 is used in more than 1 group!!!"_qs);
    EXPECT_EQ(checkMegaGroups(pageWith({{7}, {}, {7}})).emptyGroup, 2); // both at once: the empty group is named
    MegaPage page = pageWith({{1}, {}});
    page.groups[1][10] = u"X"_qs;
    EXPECT_TRUE(checkMegaGroups(page).ok());
    page.groups[1][10] = u"  "_qs;
    EXPECT_EQ(checkMegaGroups(page).emptyGroup, 2);
}

class MegaSaveTest : public ReportsTest {
protected:
    MegaSaveTest() { m_mega = m_folder.open(u"Kvd04.mdb"_qs); }
    QStringList rows(const QString &table, const QStringList &fields)
    {
        return test::dumpTable(m_folder.path() + u"/Kvd04.mdb"_qs, table, fields);
    }
    std::unique_ptr<db::Database> m_mega;
};

TEST_F(MegaSaveTest, StoresTheGridsGroupsItemsAndLimits)
{
    m_mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (7, 10)"_qs);
    m_mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (9, 9)"_qs);
    m_mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (6, 1)"_qs);
    MegaPage page = pageWith({{1, 10}, {7}});
    page.groups[1][1] = u"abc"_qs; // stored as 0
    const MegaSave s = SaveMegaGroups(m_folder.path(), page, u"8"_qs, Language::Afrikaans);
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(s.message, u"Laaste wysigings is suksesvol gestoor."_qs);
    // Only the first rule row changes, to the grid's count.
    EXPECT_EQ(rows(u"AtlD44"_qs, {u"Groep"_qs, u"Aantal"_qs}), (QStringList{u"2|8"_qs, u"9|9"_qs}));
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), (QStringList{u"1|1"_qs, u"1|10"_qs, u"2|7"_qs}));
    EXPECT_EQ(rows(u"AtlD46"_qs, {u"Groep"_qs, u"Min"_qs, u"Maks"_qs}), (QStringList{u"1|1|3"_qs, u"2|0|3"_qs}));

    // A failed check stores nothing.
    const MegaSave bad = SaveMegaGroups(m_folder.path(), pageWith({{1}, {}}), u"8"_qs, Language::English);
    EXPECT_FALSE(bad.saved);
    EXPECT_EQ(bad.message, u"Group number  2 is empty!!!"_qs);
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}).size(), 3u);
}

TEST_F(MegaSaveTest, AFailedWriteLeavesTheFileUnchanged)
{
    m_mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, 4)"_qs);
    m_mega->exec(u"ALTER TABLE AtlD46 RENAME TO Weg"_qs); // the last step of the write fails
    const MegaSave s = SaveMegaGroups(m_folder.path(), pageWith({{1}, {2}}), u"10"_qs, Language::Afrikaans);
    EXPECT_FALSE(s.saved);
    EXPECT_NE(s.message, u"Laaste wysigings is suksesvol gestoor."_qs);
    EXPECT_TRUE(s.message.contains(u"Kvd04.mdb"_qs));
    EXPECT_FALSE(s.detail.isEmpty());
    EXPECT_TRUE(rows(u"AtlD44"_qs, {u"Groep"_qs}).isEmpty());
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), QStringList{u"1|4"_qs});
}
