#include "programme/tests/fixture.h"

#include "programme/domain/generator.h"
#include "programme/domain/programmesave.h"

namespace dovrin::programme::testing {
namespace {

/// A catalogue of one age: kinds 1 (100m, 200m), 2 (800m, 1500m, 10000m), 5 (80mH), 7 (LJ), 8 (pole
/// vault "PS", English "PV"; shot), 3 (relay), 9 (walk, counted as kind 0), 6 (steeplechases).
Catalogue catalogue()
{
    std::vector<EventType> types;
    std::vector<EventDefinition> defs;
    int n = 0;
    auto add = [&](const char *name, int tipe, const char *english = nullptr) {
        ++n;
        types.push_back({n, {}, QString::fromLatin1(name), {}, QString::fromLatin1(english ? english : name)});
        EventDefinition d;
        d.Nommer = n;
        d.Besk = n;
        d.Tipe = tipe;
        d.SM = u"S"_qs;
        d.Oud = 14;
        defs.push_back(d);
    };
    add("100m", 1); // 1
    add("200m", 1); // 2
    add("800m", 2); // 3
    add("10000m", 2); // 4
    add("80mH", 5); // 5
    add("LJ", 7); // 6
    add("PS", 8, "PV"); // 7
    add("SP", 8); // 8
    add("4x100m", 3); // 9
    add("3000mW", 9); // 10
    add("2000mSC", 6); // 11
    add("3000mSC", 6); // 12
    add("400m", 1); // 13
    add("110mH", 5); // 14
    add("200mH", 5); // 15
    add("400mH", 5); // 16
    return Catalogue(defs, types);
}

std::vector<int> entries(std::initializer_list<std::pair<int, int>> counts)
{
    std::vector<int> out;
    for (const auto &[event, count] : counts)
        for (int i = 0; i < count; ++i)
            out.push_back(event);
    return out;
}

const GeneratorItem &itemOf(const ItemList &list, int tnom)
{
    for (const auto &i : list.items)
        if (i.tnom == tnom)
            return i;
    throw std::runtime_error("no item");
}

TEST(Generator, HeatsAndMinutesPerKindAndDistance)
{
    struct Case {
        int event, entrants, heats;
        double minutes;
    };
    const Case cases[] = {
        {1, 8, 1, 2},   {1, 10, 2, 4},  {2, 8, 2, 4},  {3, 20, 2, 8}, {4, 64, 5, 80}, {5, 12, 2, 5},
        {6, 10, 1, 42}, {7, 10, 1, 84}, {10, 3, 1, 9}, {9, 4, 0, 0},  {11, 8, 1, 6},  {12, 8, 1, 10},
    };
    for (const Case &c : cases) {
        const ItemList list = readEntryItems(entries({{c.event, c.entrants}}), catalogue());
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].entrants, c.entrants) << c.event;
        EXPECT_EQ(list.items[0].heats, c.heats) << c.event;
        EXPECT_DOUBLE_EQ(list.items[0].minutes, c.minutes) << c.event;
    }
}

TEST(Generator, EachDistanceTakesTheHeatSizeOfItsRow)
{
    // Sizes the official set, one of its own per row: 24 entrants make a count of heats per row.
    const HeatSizes sizes = {2, 3, 4, 5, 7, 11, 13};
    const std::pair<int, int> cases[] = {{1, 13}, {2, 9},  {13, 7}, {3, 5},  {11, 5},
                                         {5, 4},  {14, 4}, {15, 3}, {16, 2}, {10, 5}};
    for (const auto &[event, heats] : cases) {
        const ItemList list = readEntryItems(entries({{event, 24}}), catalogue(), sizes);
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].heats, heats) << event;
    }
}

TEST(Generator, TotalsFieldBlockAndSortOrder)
{
    // The pole vault of 10 counts 42 for the longest field time: field block 30.
    const ItemList list = readEntryItems(entries({{7, 10}, {4, 64}, {1, 40}, {6, 5}, {77, 2}, {3, 20}}), catalogue());
    EXPECT_DOUBLE_EQ(list.trackMinutes, 80 + 10 + 8 + 4);
    EXPECT_DOUBLE_EQ(list.fieldBlock, 30);
    EXPECT_EQ(list.blocks, 3);
    QList<int> order;
    for (const auto &i : list.items)
        order << i.tnom;
    // Without a definition first (empty kind), then by kind, type, age and gender.
    EXPECT_EQ(order, (QList<int>{77, 1, 3, 4, 6, 7}));
    EXPECT_EQ(itemOf(list, 77).gender, u"D"_qs);
    EXPECT_EQ(itemOf(list, 77).age, QString());
    EXPECT_DOUBLE_EQ(itemOf(list, 77).minutes, 4);
}

TEST(Generator, ClockArithmetic)
{
    EXPECT_EQ(addMinutes(u"08:00"_qs, 7.5), u"08:08"_qs);
    EXPECT_EQ(addMinutes(u"08:57"_qs, 2.5), u"09:00"_qs);
    EXPECT_EQ(addMinutes(u"08:50"_qs, 80), u"10:10"_qs);
    EXPECT_EQ(addMinutes(u"23:30"_qs, 45), u"24:15"_qs);
    EXPECT_EQ(to24HourTime(u"8:00"_qs), u"08:00"_qs);
    EXPECT_EQ(to24HourTime(u"2:30 PM"_qs), u"14:30"_qs);
    EXPECT_EQ(to24HourTime(u"later"_qs), u"later"_qs);
}

TEST(Generator, AStartTimeIsATimeOfDayTheSaveTakes)
{
    struct Case {
        const char16_t *typed;
        std::optional<QString> start;
    };
    const Case cases[] = {
        {u"08:00", u"08:00"_qs}, {u"8:00", u"08:00"_qs},   {u" 2:30 PM", u"14:30"_qs}, {u"23:59", u"23:59"_qs},
        {u"", u"00:00"_qs},      {u"8:xx", std::nullopt},  {u"24:00", std::nullopt},   {u"8:60", std::nullopt},
        {u"8", std::nullopt},    {u"later", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(meetingStartTime(QString::fromUtf16(c.typed)), c.start) << QString::fromUtf16(c.typed).toStdString();
}

TEST(Generator, AScheduleRunPastMidnightNamesTheItemsWithoutATime)
{
    // 100m for 40 (10 min), 800m for 20 (8 min), 80mH for 12 (5 min), one after another from 23:45.
    ItemList list = readEntryItems(entries({{1, 40}, {3, 20}, {5, 12}}), catalogue());
    scheduleItems(list, u"23:45"_qs);
    QStringList times;
    for (const GeneratorItem &i : list.items)
        times << i.time;
    ASSERT_EQ(times, (QStringList{u"23:45"_qs, u"23:55"_qs, u"24:03"_qs}));
    EXPECT_EQ(itemsWithoutTime(list), std::vector<int>{3});
    scheduleItems(list, u"08:00"_qs);
    EXPECT_TRUE(itemsWithoutTime(list).empty());
}

// Entry rows without an event make a row of the list that the transfer leaves out: a time past
// midnight there refuses nothing.
TEST(Generator, ARowOfEntriesWithoutAnEventIsNoItemWithoutATime)
{
    // Event 99 is not in the catalogue; the blank entry comes after it, as the entry rows are read.
    ItemList list = readEntryItems({99, 0}, catalogue());
    ASSERT_EQ(list.items.size(), 2u);
    ASSERT_EQ(list.items[1].tnom, 0);
    scheduleItems(list, u"23:58"_qs);
    ASSERT_FALSE(programmeTime(list.items[1].time)) << list.items[1].time.toStdString();
    EXPECT_TRUE(itemsWithoutTime(list).empty());
}

TEST(Generator, ScheduleRunsFieldBlocksBesideTheTrack)
{
    // Track: 100m 40 (5 heats, 10 min), 80mH 12 (5 min), 800m 20 (8 min); field: LJ 6 (30 min) and SP 6.
    ItemList list = readEntryItems(entries({{1, 40}, {5, 12}, {3, 20}, {6, 6}, {8, 6}}), catalogue());
    ASSERT_DOUBLE_EQ(list.fieldBlock, 30);
    ASSERT_EQ(list.blocks, 0); // 23 track minutes make no whole block
    list.blocks = 1;
    scheduleItems(list, u"08:00"_qs);
    QStringList plan;
    for (const auto &i : list.items)
        plan << QString::number(i.order) + u":"_qs + i.name + u"@"_qs + i.time;
    // Block 1: both field items, then the track items that fit into 30 minutes; the rest follows.
    EXPECT_EQ(
        plan,
        (QStringList{u"1:LJ@08:00"_qs, u"2:SP@08:00"_qs, u"3:100m@08:00"_qs, u"4:800m@08:10"_qs, u"5:80mH@08:18"_qs}));
    // A second run gives the same plan.
    scheduleItems(list, u"08:00"_qs);
    QStringList again;
    for (const auto &i : list.items)
        again << QString::number(i.order) + u":"_qs + i.name + u"@"_qs + i.time;
    EXPECT_EQ(again, plan);
}

TEST(Generator, WithoutFieldItemsTrackItemsFollowOneAnother)
{
    ItemList list = readEntryItems(entries({{5, 12}, {1, 8}}), catalogue());
    EXPECT_DOUBLE_EQ(list.fieldBlock, 0);
    EXPECT_EQ(list.blocks, 0);
    scheduleItems(list, u"08:00"_qs);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].time, u"08:00"_qs);
    EXPECT_EQ(list.items[1].order, 2);
    EXPECT_EQ(list.items[1].time, u"08:02"_qs);
}

TEST(Generator, SameTypeFieldItemsDoNotFollowEachOther)
{
    std::vector<EventType> types = {{1, {}, u"LJ"_qs, {}, u"LJ"_qs}, {2, {}, u"SP"_qs, {}, u"SP"_qs}};
    std::vector<EventDefinition> defs;
    for (int n = 1; n <= 4; ++n) {
        EventDefinition d;
        d.Nommer = n;
        d.Besk = n == 4 ? 2 : 1;
        d.Tipe = 7;
        d.SM = u"S"_qs;
        d.Oud = 12 + n;
        defs.push_back(d);
    }
    ItemList list = readEntryItems(entries({{1, 6}, {2, 6}, {3, 6}, {4, 6}}), Catalogue(defs, types));
    list.blocks = 1;
    list.fieldBlock = 30;
    scheduleItems(list, u"08:00"_qs);
    QList<int> order;
    for (const auto &i : list.items)
        order << i.tnom;
    // The second long jump is followed at once by the shot; the third waits.
    EXPECT_EQ(order, (QList<int>{1, 2, 4, 3}));
}

// The track items that fit a block run in it, before a field item left for the next block.
TEST(Generator, TrackItemsOfABlockComeBeforeTheFieldItemsOfTheNext)
{
    std::vector<EventType> types = {
        {1, {}, u"LJ"_qs, {}, u"LJ"_qs}, {2, {}, u"SP"_qs, {}, u"SP"_qs}, {3, {}, u"100m"_qs, {}, u"100m"_qs}};
    std::vector<EventDefinition> defs;
    for (int n = 1; n <= 5; ++n) {
        EventDefinition d;
        d.Nommer = n;
        d.Besk = n == 5 ? 3 : n == 4 ? 2 : 1;
        d.Tipe = n == 5 ? 1 : 7;
        d.SM = u"S"_qs;
        d.Oud = 12 + n;
        defs.push_back(d);
    }
    ItemList list = readEntryItems(entries({{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 8}}), Catalogue(defs, types));
    list.blocks = 2;
    list.fieldBlock = 30;
    scheduleItems(list, u"08:00"_qs);
    QList<int> order;
    for (const auto &i : list.items)
        order << i.tnom;
    EXPECT_EQ(order, (QList<int>{1, 2, 4, 5, 3}));
}

TEST(Generator, TemplateBands)
{
    const auto band = fillAgeTemplate(AgeBand::NineteenPlus);
    EXPECT_EQ(band.size(), 26u);
    EXPECT_EQ(band.front().age, 6);
    EXPECT_EQ(band[12].age, 19);
    EXPECT_EQ(band[13].gender, u"D"_qs);
    EXPECT_EQ(fillAgeTemplate(AgeBand::SixToNineteen).size(), 26u);
    EXPECT_EQ(fillAgeTemplate(AgeBand::SixToThirteen).size(), 16u);
    EXPECT_EQ(fillAgeTemplate(AgeBand::FourteenToNineteen).size(), 10u);
}

TEST(Generator, DeleteItemKeepsTheTotals)
{
    ItemList list = readEntryItems(entries({{1, 8}, {6, 10}}), catalogue());
    deleteItem(list, 0);
    deleteItem(list, 5);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_DOUBLE_EQ(list.trackMinutes, 2);
    EXPECT_DOUBLE_EQ(list.fieldBlock, 30);
}

class Transfer : public ProgrammeTest { };

TEST_F(Transfer, ReadsEntriesAndStoresFinalsOnDayOne)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long a = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        const long long c = b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(a, 1).entry(a, 1, 4).entry(c, 1).entry(c, 3).relay(1, 2).item(1, 9).commit();
    }
    meeting().exec(u"UPDATE AtlD40 SET Invoer = 'X'"_qs);
    load();
    const std::vector<int> events = readEntryEvents(meeting());
    EXPECT_EQ(events.size(), 4u); // every level counts; relays are not read
    ItemList list = readEntryItems(events, m_data.catalogue());
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(itemOf(list, 1).entrants, 3);
    EXPECT_EQ(programmeResultCount(meeting()), 1);

    transferToProgramme(meeting(), list); // before scheduling: number 1 and no time
    const QStringList fields = {u"TabVerw"_qs, u"UFvlak"_qs, u"Nommer"_qs, u"Tyd"_qs,  u"Punt"_qs,
                                u"Sub"_qs,     u"Invoer"_qs, u"HE"_qs,     u"Wind"_qs, u"Draws"_qs};
    EXPECT_EQ(dump(u"AtlD40"_qs, fields),
              (QStringList{u"1|0|1|00:00| | |0|E|0.0|1"_qs, u"3|0|1|00:00| | |0|E|0.0|1"_qs}));
    scheduleItems(list, u"09:00"_qs);
    transferToProgramme(meeting(), list);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs}),
              (QStringList{u"1|1|09:00"_qs, u"3|2|09:00"_qs}));
    transferToProgramme(meeting(), {});
    EXPECT_EQ(storedProgrammeCount(meeting()), 0);
}

} // namespace
} // namespace dovrin::programme::testing
