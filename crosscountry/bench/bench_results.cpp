// A link-tab click (group times over 2,000 athletes, goal under 10 ms), the group ranking with the team
// standings over 2,000 finishers, and the group report with the point system laid out for 2,000 finishers
// (goal under 2 s), beside the bare read of the athletes table.
#include "crosscountry/domain/linkdata.h"
#include "crosscountry/domain/racereport.h"
#include "crosscountry/domain/results.h"
#include "common/db/schema/schema.h"
#include "common/testing/bareread.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

// Athlete numbers run from 1000 to 2999, all of four digits, so they sort alike as text and as
// numbers.
constexpr int kAthletes = 2000;

// Two groups for each age from 8 to 17, one "M" and one "V". Lower and upper age are equal, which
// works because matchGroup includes both bounds.
QVector<AgeGroup> benchGroups()
{
    QVector<AgeGroup> groups;
    for (int g = 0; g < 20; ++g)
        groups.push_back({double(8 + g / 2), double(8 + g / 2), g % 2 ? u"V"_qs : u"M"_qs, 50, g + 1, u"4km"_qs});
    return groups;
}

// One start a minute, from "09:01:00" for group 1 to "09:20:00" for group 20.
GroupStarts benchStarts()
{
    QStringList starts;
    for (int g = 1; g <= 20; ++g)
        starts << u"09:%1:00"_qs.arg(g, 2, 10, QChar(u'0'));
    return GroupStarts(starts);
}

// Age and gender both follow from the index: an even one gives "M" with an even age, an odd one
// "V" with an odd age. The athletes thus fall into ten of the twenty groups, 200 in each.
QVector<Athlete> benchAthletes()
{
    QVector<Athlete> athletes;
    for (int a = 0; a < kAthletes; ++a) {
        Athlete x;
        x.nommer = QString::number(1000 + a);
        x.naam = u"Name%1"_qs.arg(a);
        x.van = u"Surname"_qs;
        x.oud = 8 + a % 10;
        x.ges = a % 2 ? u"V"_qs : u"M"_qs;
        x.span = a % 100 + 1;
        // Times run from "00:20:00" to "00:49:59" and repeat every 60 athletes, so the ranking
        // meets many equal times.
        x.klaar = u"00:%1:%2"_qs.arg(20 + a % 30).arg(a % 60, 2, 10, QChar(u'0'));
        athletes.push_back(x);
    }
    return athletes;
}

void BM_LinkTabGroupTimes(benchmark::State &state)
{
    const auto groups = benchGroups();
    const auto starts = benchStarts();
    // The rows are built once and reused. Deriving reads the finish, age and gender but writes
    // other fields, so every pass does the same work.
    auto rows = linkAthleteRows(benchAthletes(), Language::Afrikaans);
    for (auto _ : state) {
        // 32400 seconds is 9 x 3600, a master start at 09:00:00; group 1 therefore starts 60
        // seconds after it.
        deriveGroupTimes(rows, groups, starts, 32400, Language::Afrikaans);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_LinkTabGroupTimes)->Unit(benchmark::kMillisecond);

void BM_GroupRankingAndStandings(benchmark::State &state)
{
    const auto groups = benchGroups();
    const auto starts = benchStarts();
    const auto athletes = benchAthletes();
    for (auto _ : state) {
        // Finishers are read anew on each pass, so the ranking never starts from an already ranked
        // list, and the time includes this read.
        FinisherData d = readFinishers(athletes, groups, starts, 32400, Language::Afrikaans);
        rankFinishers(d, Ranking::Group, groups);
        for (Standing s : {Standing::ByGroup, Standing::ByGender, Standing::Total})
            benchmark::DoNotOptimize(sumTeamPoints(d.rows, s));
    }
}
BENCHMARK(BM_GroupRankingAndStandings)->Unit(benchmark::kMillisecond);

void BM_GroupReportWithPointSystem(benchmark::State &state)
{
    test::TempProgramFolder folder;
    const auto groups = benchGroups();
    RaceReportContext c;
    c.title = {u"2026/05/04"_qs, u"Skole Landloop"_qs, u"Bloem"_qs};
    for (const AgeGroup &g : groups)
        c.groupLabels << groupLabel(g, Language::Afrikaans);
    c.groups = groups;
    // Team numbers 1 to 100 match the `a % 100 + 1` given to the athletes, 20 to a team.
    for (int t = 1; t <= 100; ++t)
        c.teams.push_back({t, u"Team %1"_qs.arg(t), u"T%1"_qs.arg(t), t});
    c.logo = QImage(120, 120, QImage::Format_RGB32);
    c.folder = folder.path();
    c.today = QDate(2026, 5, 4);
    // Reading and ranking happen before the loop, so only the report itself is timed.
    FinisherData d = readFinishers(benchAthletes(), groups, benchStarts(), 32400, Language::Afrikaans);
    rankFinishers(d, Ranking::Group, groups);
    docs::PrintControl printer;
    for (auto _ : state)
        benchmark::DoNotOptimize(printRaceReport(printer, d, Ranking::Group, true, c));
}
BENCHMARK(BM_GroupReportWithPointSystem)->Unit(benchmark::kMillisecond);

// The athletes table read straight through SQLite, with the fields and order of the race program's read.
void BM_BareAthleteRead(benchmark::State &state)
{
    test::TempProgramFolder folder;
    QVector<Athlete> athletes = benchAthletes();
    // The table is written once, outside the timing.
    RaceFile::open(folder.path())->saveAthletes(athletes);
    const QByteArray file = QFile::encodeName(folder.file(QString::fromLatin1(schema::raceFile().fileName)));
    test::BareRead read;
    for (auto _ : state)
        read = test::readFile(
            file.constData(),
            {"SELECT rowid, Nommer, Naam, Van, Oud, Ges, Span, Klaar, Tyd, Groep, Begin FROM ZAV03 ORDER BY Nommer, rowid"});
    // Compares the rows of the last pass with the number saved; `read` is declared outside the
    // loop for this.
    test::checkFloorRows(state, read.rows, athletes.size());
}
BENCHMARK(BM_BareAthleteRead)->Unit(benchmark::kMillisecond);

} // namespace
