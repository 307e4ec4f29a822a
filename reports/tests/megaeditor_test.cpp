// The Mega group editor: the group count, deleting a group, the two checks and which wins, the
// rows a save stores, and a failed write that leaves Kvd04.mdb as it was.
#include "reports/tests/fixture.h"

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
        page.groups[g].min = double(g + 1);
        page.groups[g].max = 3;
        for (int item : items)
            page.groups[g].events[size_t(item - 1)] = true;
        ++g;
    }
    return page;
}

} // namespace

TEST(MegaEditor, GroupCountAndDeleteKeepTheGroupsInOrder)
{
    MegaPage page = pageWith({{1}, {2}, {3}, {4}});
    deleteMegaGroup(page, 2);
    ASSERT_EQ(page.groupCount, 3);
    EXPECT_TRUE(page.groups[1].events[2]); // the former group 3 with its mark and limits
    EXPECT_EQ(page.groups[1].min, 3);
    EXPECT_FALSE(deleteMegaGroup(page, 0)); // the header row
    MegaPage one = pageWith({{1}});
    EXPECT_FALSE(deleteMegaGroup(one, 1));

    setMegaGroupCount(page, u"5"_qs);
    EXPECT_EQ(page.groups.size(), 5u);
    EXPECT_FALSE(page.groups[4].events[0]);
    EXPECT_FALSE(page.groups[4].min); // blank until given
    for (const QString &text : {u"0"_qs, u"-3"_qs, u"abc"_qs}) {
        setMegaGroupCount(page, text);
        EXPECT_EQ(page.groupCount, 1) << text.toStdString();
    }
    EXPECT_TRUE(page.groups[0].events[0]); // the remaining group keeps its marks
}

TEST(MegaEditor, ChecksNameTheLastEmptyGroupBeforeTheLastSharedItem)
{
    EXPECT_EQ(megaCheckMessage(checkMegaGroups(pageWith({{1}, {}, {3}, {}})), Language::Afrikaans),
              u"Groep nommer  4 is leeg!!!"_qs);
    EXPECT_EQ(megaCheckMessage(checkMegaGroups(pageWith({{7, 2}, {2}, {7}})), Language::English),
              u"Event column  7 is used in more than 1 group!!!"_qs);
    EXPECT_EQ(checkMegaGroups(pageWith({{7}, {}, {7}})).emptyGroup, 2); // both at once: the empty group is named
    MegaPage page = pageWith({{1}, {}});
    page.groups[1].events[7] = true;
    EXPECT_TRUE(checkMegaGroups(page).ok());
    page.groups[1].events[7] = false;
    EXPECT_EQ(checkMegaGroups(page).emptyGroup, 2);
    // Any typed text but blanks marks.
    for (const auto &[text, mark] : {std::pair{u"X"_qs, true}, std::pair{u"x"_qs, true}, std::pair{u" 1 "_qs, true},
                                     std::pair{u"  "_qs, false}, std::pair{QString(), false}})
        EXPECT_EQ(isMegaMark(text), mark) << text.toStdString();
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
    page.groups[1].min.reset(); // blank: stored as 0
    const MegaSave s = saveMegaGroups(m_folder.path(), page, u"8"_qs, Language::Afrikaans);
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(s.message, u"Laaste wysigings is suksesvol gestoor."_qs);
    // Only the first rule row changes, to the grid's count.
    EXPECT_EQ(rows(u"AtlD44"_qs, {u"Groep"_qs, u"Aantal"_qs}), (QStringList{u"2|8"_qs, u"9|9"_qs}));
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), (QStringList{u"1|1"_qs, u"1|10"_qs, u"2|7"_qs}));
    EXPECT_EQ(rows(u"AtlD46"_qs, {u"Groep"_qs, u"Min"_qs, u"Maks"_qs}), (QStringList{u"1|1|3"_qs, u"2|0|3"_qs}));

    // A failed check stores nothing.
    const MegaSave bad = saveMegaGroups(m_folder.path(), pageWith({{1}, {}}), u"8"_qs, Language::English);
    EXPECT_FALSE(bad.saved);
    EXPECT_EQ(bad.message, u"Group number  2 is empty!!!"_qs);
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}).size(), 3u);
}

TEST_F(MegaSaveTest, AFailedWriteLeavesTheFileUnchanged)
{
    m_mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, 4)"_qs);
    m_mega->exec(u"ALTER TABLE AtlD46 RENAME TO Weg"_qs); // the last step of the write fails
    const MegaSave s = saveMegaGroups(m_folder.path(), pageWith({{1}, {2}}), u"10"_qs, Language::Afrikaans);
    EXPECT_FALSE(s.saved);
    EXPECT_NE(s.message, u"Laaste wysigings is suksesvol gestoor."_qs);
    EXPECT_TRUE(s.message.contains(u"Kvd04.mdb"_qs));
    // The official reads what was meant; the tables stand in the details.
    EXPECT_FALSE(s.message.contains(u"AtlD"_qs, Qt::CaseInsensitive)) << s.message.toStdString();
    EXPECT_TRUE(s.message.contains(u"Mega-groepe"_qs)) << s.message.toStdString();
    EXPECT_TRUE(s.detail.contains(u"AtlD46"_qs)) << s.detail.toStdString();
    EXPECT_TRUE(rows(u"AtlD44"_qs, {u"Groep"_qs}).isEmpty());
    EXPECT_EQ(rows(u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), QStringList{u"1|4"_qs});
}
