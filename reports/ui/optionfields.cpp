/*
 * Maps control names to pointers into one ReportOptions, so that the form can copy its check
 * boxes, option groups and texts in plain loops. The maps hold addresses and not values, so they
 * are good only while that ReportOptions lives in the same place. The form pairs the entries with
 * its controls by position, which works because each call gives the same names in the same order.
 * Event group boxes, report families and list selections are not mapped; the form copies those
 * itself.
 */
#include "reports/ui/optionfields.h"

namespace dovrin::reports {

namespace {

// Adds one entry for each element, named as a control array: element 1 of chkBasis becomes
// "chkBasis(1)". N comes from the array, so a longer array asks for another control, and
// bindOptionControls throws if the page has none.
template <size_t N> void addTicks(OptionFields &f, const char *name, std::array<bool, N> &ticks)
{
    for (size_t i = 0; i < N; ++i)
        f.checks[QLatin1String(name) + u'(' + QString::number(i) + u')'] = &ticks[i];
}

} // namespace

OptionFields optionFields(ReportOptions &o)
{
    OptionFields f;
    TeamDetailsChoices &d = o.teamDetails;
    ScoreChoices &p = o.scores;
    ParticipationChoices &n = o.participation;
    MedalChoices &m = o.medals;
    ReprintChoices &r = o.reprints;
    StatisticsChoices &s = o.statistics;
    VictorChoices &v = o.victor;
    BestPerformanceChoices &b = o.best;
    // This assignment replaces the whole map, so it must come before the addTicks calls. The
    // chkSIn and chkHIn pairs are written out because their targets are separate fields and not an
    // array.
    f.checks = {
        {u"chkSSpanne"_qs, &d.allTeams},   {u"chkUitdun"_qs, &d.heats},           {u"chkNul"_qs, &d.unplaced},
        {u"chkSPlek"_qs, &d.allPlaces},    {u"chkSpan"_qs, &p.allTeams},          {u"chkGem"_qs, &p.averages},
        {u"chkVoorgee"_qs, &p.ratios},     {u"chkPBkomp"_qs, &p.bCompetition},    {u"chkItem"_qs, &p.chosenEvents},
        {u"chkGroep"_qs, &p.eventGroups},  {u"chkOntleed"_qs, &p.analysis},       {u"chkPres"_qs, &p.allPerformances},
        {u"chkAflos"_qs, &p.relays},       {u"chkAfl2"_qs, &p.relaysInBest},      {u"chkOntSpan"_qs, &n.allTeams},
        {u"chkOntOud"_qs, &n.allAges},     {u"chkMedSpan"_qs, &m.allTeams},       {u"chkMedDeel"_qs, &m.perAthlete},
        {u"chkHplk"_qs, &r.allPlaces},     {u"chkHerVeel"_qs, &r.multiEvents},    {u"chkHoud"_qs, &r.allAges},
        {u"chkSSpan"_qs, &s.allTeams},     {u"chkSItem"_qs, &s.allEvents},        {u"chkSGem"_qs, &s.averages},
        {u"chkSOntl"_qs, &s.teamAnalysis}, {u"chkSAitm"_qs, &s.athletesPerEvent}, {u"chkSPItm"_qs, &s.allPlaces},
        {u"chkVSpan"_qs, &v.allTeams},     {u"chkVItem"_qs, &v.allEvents},        {u"chkBkomp"_qs, &v.bCompetition},
        {u"chkASpan"_qs, &b.allTeams},     {u"chkAItem"_qs, &b.allEvents},        {u"chkBest"_qs, &b.bestOnly},
        {u"chkSIn(0)"_qs, &d.asaPoints},   {u"chkSIn(1)"_qs, &d.iaafPoints},      {u"chkHIn(0)"_qs, &r.asaPoints},
        {u"chkHIn(1)"_qs, &r.iaafPoints},
    };
    addTicks(f, "chkSSges", d.sexes);
    addTicks(f, "chkBasis", p.bases);
    addTicks(f, "chkGes", p.sexes);
    addTicks(f, "chkOud", p.ages);
    addTicks(f, "chkSges", s.sexes);
    addTicks(f, "chkSOud", s.ages);
    addTicks(f, "chkVOud", v.ages);
    addTicks(f, "chkVGes", v.sexes);
    addTicks(f, "chkAGes", b.sexes);
    addTicks(f, "chkAOud", b.ages);
    // Each int takes the id of the checked button, not a position in the group's layout.
    f.options = {
        {u"optSvolg"_qs, &d.order},
        {u"optBK"_qs, &p.bCompetitionShown},
        {u"optPSort"_qs, &p.sortKey},
        {u"optOntSM"_qs, &n.sexes},
        {u"optMedItms"_qs, &m.events},
        {u"optVeelG"_qs, &o.multiEvents.sexes},
        {u"optVKBasis"_qs, &o.multiEvents.basis},
        {u"optHitm"_qs, &r.events},
        {u"optItRec"_qs, &r.recordsShown},
        {u"optHerTipe"_qs, &r.rounds},
        {u"optVVTab"_qs, &v.basis},
        {u"optATabPnt"_qs, &b.limit},
        {u"optTTab"_qs, &b.table},
        {u"optMega"_qs, &o.megaRules},
    };
    // Texts are kept as typed; no number is parsed here.
    f.texts = {
        {u"txtSPlek"_qs, &d.lastPlace},      {u"txtSPres"_qs, &p.bestCountMen}, {u"txtMPres"_qs, &p.bestCountWomen},
        {u"txtGPres"_qs, &p.bestCountTotal}, {u"txtVanaf"_qs, &n.ageFrom},      {u"txtNa"_qs, &n.ageTo},
        {u"txtMedP"_qs, &m.places},          {u"txtRks1"_qs, &r.seriesFrom},    {u"txtRks2"_qs, &r.seriesTo},
        {u"txtPvan"_qs, &r.placeFrom},       {u"txtPtot"_qs, &r.placeTo},       {u"txtOvan"_qs, &r.ageFrom},
        {u"txtOtot"_qs, &r.ageTo},           {u"txtVan"_qs, &s.placeFrom},      {u"txtTot"_qs, &s.placeTo},
        {u"txtBonus"_qs, &v.bonus},          {u"txtItm"_qs, &v.eventCount},     {u"txtVVatl"_qs, &v.listed},
        {u"txtAtl"_qs, &b.limitText},
    };
    // Counts from 0: txtPlek(0) holds the first weight. It follows the assignment above, which
    // would otherwise drop these entries.
    for (size_t i = 0; i < m.placeWeights.size(); ++i)
        f.texts[u"txtPlek(%1)"_qs.arg(i)] = &m.placeWeights[i];
    return f;
}

} // namespace dovrin::reports
