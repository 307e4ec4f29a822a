// The race program's main form opening on a generated large race: 20 groups, 100 teams,
// 5,000 athletes and 3,000 captured places (goal under 0.3 s).
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/raceform.h"
#include "common/testing/benchmain.h"
#include "common/ui/grid.h"
#include "common/testing/fixtures.h"
#include "common/testing/widgetapp.h"

#include <memory>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

const test::TempProgramFolder &largeRace()
{
    static test::TempProgramFolder folder; // removed when the process ends
    static const bool filled = [] {
        test::TempProgramFolder *f = &folder;
        auto race = RaceFile::open(f->path());
        QVector<AgeGroup> groups;
        for (int g = 0; g < 20; ++g)
            groups.push_back({double(8 + g / 2), double(9 + g / 2), g % 2 ? u"V"_qs : u"M"_qs, 50, 0, u"4km"_qs});
        race->saveSetup(u"1/5/2026"_qs, u"Bench"_qs, u"Bloem"_qs, 20, groups);
        QVector<Team> teams;
        for (int t = 1; t <= 100; ++t)
            teams.push_back({-1, u"Team %1"_qs.arg(t, 3, 10, QChar(u'0')), u"T%1"_qs.arg(t), t});
        race->saveTeams(teams);
        QVector<Athlete> athletes;
        for (int a = 0; a < 5000; ++a)
            athletes.push_back({-1,
                                QString::number(1000 + a),
                                u"Name%1"_qs.arg(a),
                                u"Surname"_qs,
                                double(8 + a % 10),
                                a % 2 ? u"V"_qs : u"M"_qs,
                                a % 100 + 1,
                                {},
                                {},
                                0,
                                {}});
        race->saveAthletes(athletes);
        QVector<Place> places;
        for (int p = 1; p <= 3000; ++p)
            places.push_back({double(p), u"00:20:00"_qs, {}, {}, 1200});
        race->savePlaces(places, 0);
        return true;
    }();
    (void)filled;
    return folder;
}

/// The main form in English, loaded on the large race.
std::unique_ptr<RaceForm> openLargeRace()
{
    test::app();
    auto s = std::make_shared<RaceState>();
    s->programFolder = largeRace().path();
    auto form = std::make_unique<RaceForm>(s, Language::English);
    form->load();
    return form;
}

void BM_MainFormOpen(benchmark::State &state)
{
    largeRace();
    for (auto _ : state)
        openLargeRace();
}
BENCHMARK(BM_MainFormOpen)->Unit(benchmark::kMillisecond);

// One click of the link tab on the large race: the group times of all 5,000 athlete rows read from the
// grid, derived and written back (Sort on a column without keys does nothing else).
void BM_LinkTabClick(benchmark::State &state)
{
    const auto form = openLargeRace();
    LinkTab &tab = *form->linkTab();
    for (auto _ : state) {
        tab.athleteGrid()->setCurrentCell(0, 7);
        tab.linkPlaceToAthlete(LinkTab::Sort);
    }
}
BENCHMARK(BM_LinkTabClick)->Unit(benchmark::kMillisecond);

// The language button on the large race: texts and the gender letters of 5,000 link rows, nothing read.
void BM_LanguageSwitch(benchmark::State &state)
{
    const auto form = openLargeRace();
    for (auto _ : state)
        form->switchLanguage();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace

DOVRIN_BENCHMARK_MAIN()
