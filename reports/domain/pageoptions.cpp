/*
 * Supplies the values of the report page options in layers. startOptions builds the first set for
 * a language; applyActivationValues then overwrites part of it from the meeting settings, and
 * whatever it leaves alone, such as the best-only tick and the event-group boxes, carries over.
 * tickEveryBox raises flags and leaves numeric choices and texts as they were. Nothing is kept
 * between calls: the state lives in the ReportOptions passed in.
 */
#include "reports/domain/pageoptions.h"

#include "common/core/numbers.h"
#include "reports/domain/numbertext.h"

namespace dovrin::reports {

// Base is the number of the block's first box, so 80 gives boxes 80 to 99. It must lie between 0
// and kEventGroupBoxes - kEventGroups, because the index is used as given.
std::array<bool, kEventGroups> ReportOptions::block(int base) const
{
    std::array<bool, kEventGroups> b{};
    for (int k = 0; k < kEventGroups; ++k)
        b[size_t(k)] = eventGroups[size_t(base + k)];
    return b;
}

// Fields not set here keep the defaults of their structs: false, 0 or an empty text.
ReportOptions startOptions(Language l)
{
    ReportOptions o;
    const bool af = l == Language::Afrikaans;
    TeamDetailsChoices &d = o.teamDetails;
    d.allTeams = true;
    d.allPlaces = true;
    d.sexes = {false, false, true};
    d.order = 1;
    ScoreChoices &p = o.scores;
    p.allTeams = af;
    p.bases = {true, false, true};
    p.sexes = {true, true, false};
    p.ages = {true, false};
    p.allPerformances = true;
    p.bestCountWomen = u" "_qs;
    p.bestCountTotal = u" "_qs;
    o.participation.allTeams = true;
    o.participation.allAges = true;
    o.participation.sexes = 3;
    o.medals.allTeams = true;
    o.multiEvents.sexes = 2;
    ReprintChoices &r = o.reprints;
    r.recordsShown = 1;
    r.seriesFrom = u"1"_qs;
    r.seriesTo = u"3"_qs;
    r.placeFrom = u"1"_qs;
    r.placeTo = u"3"_qs;
    r.allAges = true;
    StatisticsChoices &s = o.statistics;
    s.allTeams = true;
    s.allEvents = true;
    s.sexes = {true, true, false};
    s.ages = {true, false};
    s.averages = true;
    s.placeFrom = u"1"_qs;
    s.placeTo = u"3"_qs;
    VictorChoices &v = o.victor;
    v.allTeams = true;
    v.allEvents = true;
    v.ages = {true, false};
    v.sexes = {true, true};
    BestPerformanceChoices &b = o.best;
    b.allTeams = true;
    b.allEvents = true;
    b.bestOnly = !af;
    b.sexes = {true, true, false};
    b.ages = {true, false};

    // The Afrikaans start ticks boxes 20 to 37 and 60 to 77, leaving the last two of those blocks
    // clear, and then the whole block from 80 to 99.
    if (af) {
        for (int k = 0; k < 18; ++k) {
            o.eventGroups[size_t(20 + k)] = true;
            o.eventGroups[size_t(60 + k)] = true;
        }
        for (int k = 0; k < kEventGroups; ++k)
            o.eventGroups[size_t(80 + k)] = true;
    }
    return o;
}

// The limit and table of the best performances page are read here but not reset, so they must hold
// the wanted choice before the call: limit 1 with table 1 gives "750", limit 0 gives "20".
void applyActivationValues(ReportOptions &o, const ReportSettings &s, int teamCount, int programmeCount)
{
    o.multiEvents.sexes = 0;
    ScoreChoices &p = o.scores;
    p.allTeams = true;
    p.chosenEvents = false;
    o.best.allTeams = true;
    o.best.allEvents = true;
    o.statistics.allTeams = true;
    o.statistics.allEvents = true;
    p.averages = false;
    p.eventGroups = false;
    p.ratios = false;
    p.relaysInBest = false;
    p.allPerformances = true;
    // One positive setting is enough to switch to best-n counting, and all three counts are then
    // taken over. With GItems 6 and the others 0, the total becomes " 6" while men and women
    // become " 0".
    if (s.GItems > 0 || s.MItems > 0 || s.SItems > 0) {
        p.allPerformances = false;
        p.bestCountMen = signedText(s.SItems);
        p.bestCountWomen = signedText(s.MItems);
        p.bestCountTotal = signedText(s.GItems);
    } else {
        p.bestCountMen = u"10"_qs;
        p.bestCountWomen = u"10"_qs;
        p.bestCountTotal = u"10"_qs;
    }
    // The default of the chosen method, so a threshold run after the preview is not read as a count.
    o.best.limitText = o.best.limit != 1 ? u"20"_qs : o.best.table == 1 ? u"750"_qs : u"900"_qs;
    o.victor.eventCount = u"4"_qs;
    o.statistics.placeFrom = u"1"_qs;
    o.statistics.placeTo = u"20"_qs;
    o.victor.bonus = u"0"_qs;
    o.victor.listed = u"5"_qs;
    o.teamDetails.lastPlace = u"3"_qs;
    // The same bounds are written in two forms: a MinGrens of 6 becomes " 6" on the reprint page
    // and "6" on the participation page.
    o.reprints.ageFrom = signedText(s.MinGrens);
    o.reprints.ageTo = signedText(s.MaxGrens);
    o.participation.ageFrom = plainText(s.MinGrens);
    o.participation.ageTo = plainText(s.MaxGrens);
    o.reprints.allPlaces = true;
    o.statistics.allPlaces = true;
    o.medals.allTeams = true;
    o.medals.events = 0;
    o.medals.places = u"3"_qs;
    // Earlier selections are replaced by one ticked entry per team. A negative count is raised to
    // 0 first, since converted to size_t it would ask for an enormous list.
    for (auto &list : o.teamSelection)
        list.assign(size_t(std::max(0, teamCount)), true);
    for (auto &list : o.programmeSelection)
        list.assign(size_t(std::max(0, programmeCount)), true);
    o.medals.placeWeights.fill(u"1"_qs);
}

void tickEveryBox(ReportOptions &o)
{
    TeamDetailsChoices &d = o.teamDetails;
    d.allTeams = d.heats = d.unplaced = d.allPlaces = d.asaPoints = d.iaafPoints = true;
    d.sexes.fill(true);
    ScoreChoices &p = o.scores;
    // chosenEvents narrows the scores to programme list 1, whose entries are not ticked here; they
    // keep the selection they had.
    p.allTeams = p.averages = p.ratios = p.bCompetition = p.chosenEvents = p.eventGroups = p.analysis = true;
    p.allPerformances = p.relays = p.relaysInBest = true;
    p.bases.fill(true);
    p.sexes.fill(true);
    p.ages.fill(true);
    o.participation.allTeams = o.participation.allAges = true;
    o.medals.allTeams = o.medals.perAthlete = true;
    ReprintChoices &r = o.reprints;
    r.allPlaces = r.multiEvents = r.allAges = r.asaPoints = r.iaafPoints = true;
    StatisticsChoices &s = o.statistics;
    s.allTeams = s.allEvents = s.averages = s.teamAnalysis = s.athletesPerEvent = s.allPlaces = true;
    s.sexes.fill(true);
    s.ages.fill(true);
    VictorChoices &v = o.victor;
    v.allTeams = v.allEvents = v.bCompetition = true;
    v.ages.fill(true);
    v.sexes.fill(true);
    BestPerformanceChoices &b = o.best;
    b.allTeams = b.allEvents = b.bestOnly = true;
    b.sexes.fill(true);
    b.ages.fill(true);
}

// The comparison is numeric but the result is text: "0" becomes "1", "12" becomes "10", and "7"
// comes back exactly as typed.
QString clampMedalPlaces(const QString &text)
{
    QString t = text;
    if (leadingNumber(t) < 1)
        t = u"1"_qs;
    if (leadingNumber(t) > 10)
        t = u"10"_qs;
    return t;
}

} // namespace dovrin::reports
