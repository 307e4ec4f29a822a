// The slot catalogue, the slot table, the event-group filter and the rules that turn page options
// into slots: all plain data, tested without files.
#include "reports/domain/catalogue.h"
#include "reports/domain/eventgroups.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/slotrules.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::reports;

// Names belong to slots 1 to 85. Slot 0 and slots 86 to 100 can still be asked for and give an
// empty string in both languages, so an empty name is the sign of an unused slot.
TEST(Catalogue, NamesEightyFiveSlotsInEachLanguage)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        for (int slot = 1; slot <= 85; ++slot)
            EXPECT_FALSE(slotName(slot, l).isEmpty()) << slot;
        EXPECT_TRUE(slotName(0, l).isEmpty());
        for (int slot = 86; slot <= 100; ++slot)
            EXPECT_TRUE(slotName(slot, l).isEmpty()) << slot;
    }
    // A sample from several families pins the wording. The texts are compared character for
    // character, so respelling a name in either language fails here even when the meaning stays
    // the same.
    const struct {
        int slot;
        const char16_t *af;
        const char16_t *en;
    } cases[] = {
        {3, u"Spanne - Beide geslagte", u"Teams - Both Genders"},
        {5, u"Spanpunte - Manlik, Ouderdomgroepe, Selektiewe items",
         u"Team Scores - Male, Age Groups, Selective events"},
        {14, u"Spanpunte - Beide geslagte, Alle Ouderdomme, Alle items",
         u"Team Scores - Both Genders, All Ages, All events"},
        {16, u"Deelname ontleding", u"Participation analysis"},
        {24, u"Statistiek (Gemiddeldes) - Manlik, Ouderdomsgroepe, Alle items",
         u"Statistiek (Averages) - Male, Age Groups, All events"},
        {47, u"Statistiek (Spanne/Item) - Vroulik, Alle Ouderdomme, Selektiewe items",
         u"Statistiek (Teams/Event) - Female, All Ages, Selective events"},
        {58, u"Statistiek (Atlete/Item) - Beide geslagte, Alle Ouderdomme, Selektiewe items",
         u"Statistiek (Athletes/Event) - Both Genders, All Ages, Selective events"},
        {62, u"Victor en Victrix Ludorum - TVW, Ouderdomgroepe, Alle items",
         u"Victor and Victrix Ludorum - TVW, Age Groups, All events"},
        {69, u"Victor en Victrix Ludorum - IAAF, Alle Ouderdomme, Selektiewe items",
         u"Victor and Victrix Ludorum - IAAF, All Ages, Selective events"},
        {79, u"Beste prestasies - Vroulik, Ouderdomgroepe, Selektiewe items",
         u"Best Performances - Female, Age Groups, Selective events"},
        {23, u"Herdruk uitslae - Verbeterde rekords", u"Reprint results - Improved records"},
        {84, u"Mega reëls - Opsomming", u"Mega rules - Summary"},
        {85, u"Mega reëls - Volle verslag", u"Mega rules - Full report"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(slotName(c.slot, Language::Afrikaans), QString::fromUtf16(c.af)) << c.slot;
        EXPECT_EQ(slotName(c.slot, Language::English), QString::fromUtf16(c.en)) << c.slot;
    }
}

// A second reset in another language has to undo the marks of the first run as well as replace the
// names, because one catalogue object serves both.
TEST(Catalogue, ResetClearsEveryFlagAndRenames)
{
    ReportCatalogue cat;
    cat.reset(Language::English);
    for (int slot : {1, 16, 60, 85})
        cat.mark(slot);
    cat.mark(0); // never flagged
    cat.mark(101); // out of range
    EXPECT_TRUE(cat.flagged(16));
    EXPECT_FALSE(cat.flagged(0));
    cat.reset(Language::Afrikaans);
    // Reads the flag array itself across its whole length, so a mark left in an entry that
    // flagged() would not report, such as slot 0, would still be found.
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(cat.flag[size_t(slot)], 0);
    // Names are indexed by slot number with no offset: entry 16 is slot 16, now in Afrikaans.
    // Entry 90 exists too but holds no name.
    EXPECT_EQ(cat.name[16], u"Deelname ontleding"_qs);
    EXPECT_TRUE(cat.name[90].isEmpty());
}

// slotRule() derives everything a report needs from the slot number alone. This table fixes the
// results at the family edges and at points inside, where the sex, age or basis changes.
TEST(SlotTable, SetsSexAgeModeBasisAndBlock)
{
    // An empty optional means the rule leaves that setting unset, which differs from a set value
    // such as basis 0 or the blank sex character.
    struct Case {
        int slot;
        Generator generator;
        int filterBase;
        std::optional<QChar> sex;
        std::optional<int> ageMode;
        std::optional<int> basis;
        std::optional<int> mega;
    };
    // Sex 'S' goes with the male slots and a blank with both genders: slot 24 is named male, slot
    // 3 both. The age order differs by family: standings begin with mode 1 (slot 4) and reach mode
    // 2 at slot 7, while best performances begin with mode 2 (slot 72) and have mode 1 at slot 74.
    // The basis fits (slot - 60) / 4 in whole numbers, so 66 gives 1 and 71 gives 2.
    const Case cases[] = {
        {2, Generator::TeamReport, 80, QChar(u'M'), {}, {}, {}},
        {4, Generator::TeamStandings, 80, QChar(u'S'), 1, {}, {}},
        {7, Generator::TeamStandings, 80, QChar(u'S'), 2, {}, {}},
        {13, Generator::TeamStandings, 80, QChar(u' '), 1, {}, {}},
        {16, Generator::Participation, 80, {}, {}, {}, {}},
        {17, Generator::MedalStandings, 0, {}, {}, {}, {}},
        {22, Generator::ReprintGroups, 20, {}, {}, {}, {}},
        {24, Generator::EventAverages, 20, QChar(u'S'), {}, {}, {}},
        {37, Generator::AthletesPerEvent, 20, QChar(u'M'), {}, {}, {}},
        {59, Generator::TeamsPerEvent, 20, QChar(u' '), {}, {}, {}},
        {61, Generator::VictorLudorum, 40, {}, 2, 0, {}},
        {66, Generator::VictorLudorum, 40, {}, 1, 1, {}},
        {71, Generator::VictorLudorum, 40, {}, 1, 2, {}},
        {74, Generator::BestPerformances, 60, QChar(u'S'), 1, {}, {}},
        {81, Generator::BestPerformances, 60, QChar(u' '), 2, {}, {}},
        {85, Generator::MegaResults, 60, {}, {}, {}, 2},
        {90, Generator::None, 60, {}, {}, {}, {}},
        // Each family's first and last slot.
        {0, Generator::None, 60, {}, {}, {}, {}},
        {1, Generator::TeamReport, 80, QChar(u'S'), {}, {}, {}},
        {3, Generator::TeamReport, 80, QChar(u' '), {}, {}, {}},
        {15, Generator::TeamStandings, 80, QChar(u' '), 2, {}, {}},
        {18, Generator::MultiEvent, 80, {}, {}, {}, {}},
        {19, Generator::ReprintList, 20, {}, {}, {}, {}},
        {21, Generator::ReprintList, 20, {}, {}, {}, {}},
        {23, Generator::ReprintImprovedRecords, 20, {}, {}, {}, {}},
        {60, Generator::VictorLudorum, 40, {}, 2, 0, {}},
        {72, Generator::BestPerformances, 60, QChar(u'S'), 2, {}, {}},
        {83, Generator::BestPerformances, 60, QChar(u' '), 1, {}, {}},
        {84, Generator::MegaResults, 60, {}, {}, {}, 1},
        {86, Generator::None, 60, {}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        // Slots without a report, such as 0, 86 and 90, still return a rule: generator None with
        // filter base 60. Callers therefore have to test the generator, not the base.
        const SlotRule r = slotRule(c.slot);
        EXPECT_EQ(r.generator, c.generator) << c.slot;
        EXPECT_EQ(r.filterBase, c.filterBase) << c.slot;
        EXPECT_EQ(r.reportSex, c.sex) << c.slot;
        EXPECT_EQ(r.ageMode, c.ageMode) << c.slot;
        EXPECT_EQ(r.victorBasis, c.basis) << c.slot;
        EXPECT_EQ(r.megaReportMode, c.mega) << c.slot;
    }
    // Family numbers do not follow slot order: slots 24 to 59 are family 8, yet slots 60 to 71 are
    // family 6. Anything outside 1 to 100 gives -1, while the unnamed slots up to 100 still count
    // as family 9.
    EXPECT_EQ(familyOf(60), 6);
    EXPECT_EQ(familyOf(30), 8);
    EXPECT_EQ(familyOf(99), 9);
    EXPECT_EQ(familyOf(0), -1);
    // The first and last slot of every family.
    const std::pair<int, int> bounds[] = {{1, 0},  {3, 0},  {4, 1},  {15, 1}, {16, 2},  {17, 3},
                                          {18, 4}, {19, 5}, {23, 5}, {24, 8}, {59, 8},  {60, 6},
                                          {71, 6}, {72, 7}, {83, 7}, {84, 9}, {100, 9}, {101, -1}};
    for (const auto &[slot, family] : bounds)
        EXPECT_EQ(familyOf(slot), family) << slot;
}

namespace {

// Builds the captions of one block in group order. The filter pairs caption k with tick k, so the
// order and the full length of this list matter.
QStringList captions(int base, Language l)
{
    QStringList c;
    for (int k = 0; k < kEventGroups; ++k)
        c << eventGroupCaption(base, k, l);
    return c;
}

} // namespace

TEST(EventGroupFilter, JoinsCaptionsIntoLinesOfSixtyCharacters)
{
    std::array<bool, kEventGroups> all;
    all.fill(true);
    EventGroupFilter af;
    applyEventGroupFilter(af, all, captions(20, Language::Afrikaans));
    // EventGroupLineLast is the index of the last line in use, not a count: 3 means four lines,
    // and -1 means none.
    ASSERT_EQ(af.EventGroupLineLast, 3);
    EXPECT_EQ(af.EventGroupLines[0], u"60 tot 100m, 150/200m, 300/400m, 600 tot 1000m, 1200/1500m, 2000m +"_qs);
    EXPECT_EQ(af.EventGroupLines[0].size(), 67);
    EXPECT_TRUE(af.EventGroupLines[1].startsWith(u"70 tot 110mH"_qs));
    EXPECT_TRUE(af.EventGroupLines[1].endsWith(u"Verspring"_qs));
    EXPECT_TRUE(af.EventGroupLines[2].endsWith(u"Paalspring"_qs));
    EXPECT_EQ(af.EventGroupLines[3], u"Spesiale veld, Aflosse"_qs);

    EventGroupFilter en;
    applyEventGroupFilter(en, all, captions(20, Language::English));
    ASSERT_EQ(en.EventGroupLineLast, 3);
    EXPECT_TRUE(en.EventGroupLines[1].endsWith(u"Long Jump"_qs));
    EXPECT_TRUE(en.EventGroupLines[2].endsWith(u"Hammer Throw"_qs));
    // English captions have other lengths, so the breaks fall elsewhere: Pole Vault opens the
    // fourth line here, while Paalspring still closes the third in Afrikaans.
    EXPECT_EQ(en.EventGroupLines[3], u"Pole Vault, Special Field, Relays"_qs);
    // Even with every group ticked, types 0, 57 to 60, 65 and 66 are refused, because no group
    // covers them.
    for (int t = 0; t < kEventTypeFilterSize; ++t)
        EXPECT_EQ(en.passes(t), !(t == 0 || (t >= 57 && t <= 60) || t == 65 || t == 66)) << t;
}

// Sixty characters of captions still fit a line; only a caption that would pass sixty starts the next.
TEST(EventGroupFilter, ACaptionThatFillsTheLineToSixtyStaysOnIt)
{
    std::array<bool, kEventGroups> ticked{};
    for (int k : {0, 1, 2, 3, 4, 10, 11}) // 11 + 8 + 8 + 13 + 10 + 10 characters, then 9
        ticked[size_t(k)] = true;
    EventGroupFilter f;
    applyEventGroupFilter(f, ticked, captions(20, Language::Afrikaans));
    ASSERT_EQ(f.EventGroupLineLast, 1);
    EXPECT_EQ(f.EventGroupLines[0], u"60 tot 100m, 150/200m, 300/400m, 600 tot 1000m, 1200/1500m, Hoogspring"_qs);
    EXPECT_EQ(f.EventGroupLines[1], u"Verspring"_qs);
}

// One filter object is used twice on purpose, to show what a second call replaces and what it
// leaves behind.
TEST(EventGroupFilter, FlagsOnlyTheTickedGroupsAndKeepsOldLines)
{
    EventGroupFilter f;
    std::array<bool, kEventGroups> relays{};
    // Group 19 is the relays, the last in a block, and it alone opens types 17 to 27.
    relays[19] = true;
    applyEventGroupFilter(f, relays, captions(80, Language::Afrikaans));
    EXPECT_EQ(f.EventGroupLineLast, 0);
    EXPECT_EQ(f.EventGroupLines[0], u"Aflosse"_qs);
    for (int t = 0; t < kEventTypeFilterSize; ++t)
        EXPECT_EQ(f.passes(t), t >= 17 && t <= 27) << t;
    // Types outside the table never pass, whatever is ticked.
    EXPECT_FALSE(f.passes(-1));
    EXPECT_FALSE(f.passes(67));
    EXPECT_FALSE(f.passes(1000));

    applyEventGroupFilter(f, {}, captions(80, Language::Afrikaans));
    EXPECT_EQ(f.EventGroupLineLast, -1);
    EXPECT_EQ(f.EventGroupLines[0], u"Aflosse"_qs);
    EXPECT_FALSE(f.passes(17));
}

// The first argument is the block's base, the same number as filterBase in the slot rules.
// Captions are compared exactly, including the space that ends "Hammer " in block 0.
TEST(EventGroupFilter, BlocksSpellSomeCaptionsOtherwise)
{
    EXPECT_EQ(eventGroupCaption(0, 9, Language::English), u"Steeple Chs"_qs);
    EXPECT_EQ(eventGroupCaption(20, 9, Language::English), u"Steeple Chase"_qs);
    EXPECT_EQ(eventGroupCaption(60, 13, Language::English), u"Discus Throw"_qs);
    EXPECT_EQ(eventGroupCaption(0, 16, Language::English), u"Hammer "_qs);
    EXPECT_EQ(eventGroupCaption(0, 18, Language::Afrikaans), u"Spes veld"_qs);
    EXPECT_EQ(eventGroupCaption(40, 18, Language::Afrikaans), u"Spesiale veld"_qs);
}

// Page numbers count from 0 here, so page 1 is the second page. Each section starts from a fresh
// copy of the start values, because the options set for one page would otherwise leak into the
// next check.
TEST(SlotRules, PagesBecomeSlots)
{
    const ReportOptions start = startOptions(Language::Afrikaans);
    // Page 2 with its start values: men and women, all ages.
    EXPECT_EQ(slotsForPage(1, start), (std::vector<int>{6, 10}));
    ReportOptions o = start;
    o.scores.chosenEvents = true;
    EXPECT_EQ(slotsForPage(1, o), (std::vector<int>{7, 11}));
    o.scores.ages[1] = true;
    o.scores.sexes[2] = true;
    // The slot is 4 + 4 per sex + 2 for all ages + 1 for chosen events. Men, age groups, chosen
    // gives 4 + 0 + 0 + 1 = 5; both genders, all ages, chosen gives 4 + 8 + 2 + 1 = 15. On this
    // page ages[1] adds the age-group slots to the all-ages ones.
    EXPECT_EQ(slotsForPage(1, o), (std::vector<int>{5, 7, 9, 11, 13, 15}));

    // Rule B: all athletes combined, all items, averages.
    EXPECT_EQ(slotsForPage(6, start), (std::vector<int>{30, 42}));
    o = start;
    o.statistics.ages[1] = true;
    o.statistics.allEvents = false;
    o.statistics.athletesPerEvent = true;
    o.statistics.teamAnalysis = true;
    o.statistics.sexes[1] = false;
    // The slot is 24 + 12 per sex + 6 for all ages + 3 for selective events, then 0 for averages,
    // 1 for athletes per event and 2 for teams per event. Men, groups, selective gives 27, 28 and
    // 29. Here ages[1] replaces the all-ages slots instead of adding to them.
    EXPECT_EQ(slotsForPage(6, o), (std::vector<int>{27, 28, 29}));
    // The other two corners of the groups/all-items choice.
    o.statistics.allEvents = true;
    EXPECT_EQ(slotsForPage(6, o), (std::vector<int>{24, 25, 26}));
    o.statistics.ages[1] = false;
    o.statistics.allEvents = false;
    o.statistics.sexes = {false, true, false};
    // Women only, all ages, selective: 24 + 12 + 6 + 3 = 45, followed by the two other analyses.
    EXPECT_EQ(slotsForPage(6, o), (std::vector<int>{45, 46, 47}));

    // Rule C: "Punte", both age boxes, not all items.
    o = start;
    o.victor.basis = 1;
    o.victor.ages[1] = true;
    o.victor.allEvents = false;
    // The slot is 60 + 4 per basis + 2 for age groups + 1 for selective events: 60 + 4 + 1 = 65
    // for all ages and 67 for groups. All ages comes first here, the reverse of page 1.
    EXPECT_EQ(slotsForPage(7, o), (std::vector<int>{65, 67}));
    EXPECT_EQ(slotsForPage(7, start), (std::vector<int>{60}));

    // Rule D.
    EXPECT_EQ(slotsForPage(8, start), (std::vector<int>{72, 76}));
    o = start;
    o.best.allEvents = false;
    o.best.ages[1] = true;
    o.best.sexes[0] = false;
    // The slot is 72 + 4 per sex + 2 for age groups + 1 for selective events. With men off, women
    // give 72 + 4 + 1 = 77 and, for groups, 79.
    EXPECT_EQ(slotsForPage(8, o), (std::vector<int>{77, 79}));

    // The single-slot pages and the reprint choice.
    EXPECT_EQ(slotsForPage(0, start), (std::vector<int>{3}));
    EXPECT_EQ(slotsForPage(2, start), (std::vector<int>{16}));
    o = start;
    o.reprints.events = 1;
    EXPECT_EQ(slotsForPage(5, o), (std::vector<int>{20}));
    o.reprints.events = 4;
    EXPECT_EQ(slotsForPage(5, o), (std::vector<int>{23}));
    // The choice is added to 19, so 1 gives 20 and 4 gives 23. A value beyond the last choice,
    // such as 7, stays at 23 and does not run into the statistics slots from 24.
    o.reprints.events = 7;
    EXPECT_EQ(slotsForPage(5, o), (std::vector<int>{23}));
    // A page whose options ask for nothing only ticks its family.
    o = start;
    o.scores.sexes[0] = false;
    o.scores.sexes[1] = false;
    EXPECT_TRUE(slotsForPage(1, o).empty());
    // Page buttons and families are numbered differently: button 6 leads to the statistics slots,
    // family 8, and button 7 to the Ludorum slots, family 6.
    EXPECT_EQ(familyOfPageButton(6), 8);
    EXPECT_EQ(familyOfPageButton(7), 6);
}

TEST(PageOptions, StartValuesDifferByLanguage)
{
    const ReportOptions af = startOptions(Language::Afrikaans);
    const ReportOptions en = startOptions(Language::English);
    EXPECT_FALSE(af.best.bestOnly);
    EXPECT_TRUE(en.best.bestOnly);
    EXPECT_TRUE(af.scores.allTeams);
    EXPECT_FALSE(en.scores.allTeams);
    // eventGroups is one flat array cut into blocks, and a slot's filterBase is the index where
    // its block starts. In Afrikaans, blocks 20 and 60 start without groups 18 and 19, special
    // field and relays; block 80 starts full, and blocks 0 and 40 start empty.
    for (int k = 0; k < kEventGroups; ++k) {
        EXPECT_EQ(af.eventGroups[size_t(20 + k)], k < 18);
        EXPECT_EQ(af.eventGroups[size_t(60 + k)], k < 18);
        EXPECT_TRUE(af.eventGroups[size_t(80 + k)]);
        EXPECT_FALSE(af.eventGroups[size_t(k)]);
        EXPECT_FALSE(af.eventGroups[size_t(40 + k)]);
    }
    for (bool b : en.eventGroups)
        EXPECT_FALSE(b);
}

TEST(PageOptions, ActivationValuesFromTheSettings)
{
    ReportSettings s;
    ReportOptions o = startOptions(Language::English);
    // The last two arguments are the numbers of teams and of programme entries. They size the
    // selection lists, and each entry starts selected.
    applyActivationValues(o, s, 2, 3);
    EXPECT_TRUE(o.scores.allPerformances);
    EXPECT_EQ(o.scores.bestCountMen, u"10"_qs);
    // The reprint ages carry a leading space whatever their width, while the participation ages
    // have none. The best counts are instead padded to two characters, so "10" has no space and "
    // 5" has one.
    EXPECT_EQ(o.reprints.ageFrom, u" 6"_qs);
    EXPECT_EQ(o.reprints.ageTo, u" 25"_qs);
    EXPECT_EQ(o.participation.ageFrom, u"6"_qs);
    EXPECT_EQ(o.participation.ageTo, u"25"_qs);
    // The English start value was false, so activation overrides what startOptions() set.
    EXPECT_TRUE(o.scores.allTeams);
    EXPECT_EQ(o.teamSelection[6], std::vector<bool>(2, true));
    EXPECT_EQ(o.programmeSelection[4], std::vector<bool>(3, true));

    // The same options go through a second activation, so allPerformances has to be switched back
    // off and not merely left alone when a count is set.
    s.SItems = 5;
    applyActivationValues(o, s, 0, 0);
    EXPECT_FALSE(o.scores.allPerformances);
    EXPECT_EQ(o.scores.bestCountMen, u" 5"_qs);
    EXPECT_EQ(o.scores.bestCountWomen, u" 0"_qs);
    EXPECT_EQ(o.scores.bestCountTotal, u" 0"_qs);
}

// The value is text going in and coming out. Empty text, "abc" and "0" become "1", and numbers
// above ten become "10". Text that starts with a number in range, such as "3.5" or "7x", comes
// back unchanged, so a caller can't take the result to be a plain whole number.
TEST(PageOptions, MedalPlacesStayWithinOneToTen)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"", u"1"}, {u"0", u"1"}, {u"abc", u"1"}, {u"11", u"10"}, {u"25", u"10"}, {u"3.5", u"3.5"}, {u"7x", u"7x"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(clampMedalPlaces(QString::fromUtf16(in)), QString::fromUtf16(out))
            << QString::fromUtf16(in).toStdString();
}
