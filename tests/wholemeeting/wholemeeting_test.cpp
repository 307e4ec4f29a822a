// One small meeting run through the programs' domain layers in the order of a meeting day. Every
// step opens the meeting file afresh and reads only what the steps before it wrote there, so a value
// one program writes in a form another does not expect shows here.
#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/db/database.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/athletes.h"
#include "entries/domain/draw.h"
#include "entries/domain/entrylines.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teams.h"
#include "entries/domain/workbook.h"
#include "entries/domain/workbookimport.h"
#include "common/meet/sheetevents.h"
#include "meeting/domain/attempts.h"
#include "meeting/domain/capture.h"
#include "meeting/domain/drawsheet.h"
#include "meeting/domain/nextround.h"
#include "meeting/domain/records.h"
#include "meeting/domain/resultsheet.h"
#include "meeting/domain/standings.h"
#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/programmesave.h"
#include "programme/domain/records.h"
#include "programme/domain/recordsets.h"
#include "reports/domain/catalogue.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"
#include "reports/domain/reportrun.h"
#include "common/testing/doclines.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/printto.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/utilitydata.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

namespace dovrin {
namespace {

constexpr Language Af = Language::Afrikaans;

/// The place points of the first three places and the lanes of a 100m heat, as the settings store them.
constexpr double kPlacePoints[] = {5.0, 3.0, 1.0};
constexpr int kLanes = 6;

/// A stored or expected result: the place and its place points.
struct Placed {
    int place = 0;
    double points = 0;
    bool operator==(const Placed &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const Placed &p) { return os << p.place << "/" << p.points; }
};

/// The results a round must store, worked out from its performances: places in order of the
/// performance (the fixtures hold no tie), the scoring places with their place points.
std::map<long long, Placed> placedBy(const std::map<long long, double> &performance, bool higherIsBetter)
{
    std::vector<std::pair<double, long long>> order;
    for (const auto &[who, value] : performance)
        order.push_back({higherIsBetter ? -value : value, who});
    std::sort(order.begin(), order.end());
    std::map<long long, Placed> out;
    for (size_t i = 0; i < order.size(); ++i)
        out[order[i].second] = {int(i) + 1, i < std::size(kPlacePoints) ? kPlacePoints[i] : 0.0};
    return out;
}

/// Performances as typed, by athlete or team number.
std::map<long long, QString> typed(const std::map<long long, double> &performance)
{
    std::map<long long, QString> out;
    for (const auto &[who, value] : performance)
        out[who] = QString::number(value, 'f', 2);
    return out;
}

/// A meeting of boys of 14 and girls of 16 from two teams: Alpha typed in on the entries screen,
/// Beta imported from its workbook. The boys run 100m in two heats and a final and a 4x100m relay
/// and long jump; the girls run a 100m final. Two record sets hold records the final breaks.
class WholeMeeting : public ::testing::Test {
protected:
    WholeMeeting()
    {
        auto cat = m_folder.open(u"Kvd11.mdb"_qs);
        const auto definition = [&](int type, const char *sm, int age) {
            return cat
                ->scalar(u"SELECT Nommer FROM AtlD10 WHERE Besk = ? AND SM = ? AND Oud = ?"_qs,
                         {QString::number(type), QString::fromLatin1(sm), age})
                .toInt();
        };
        m_boys100 = definition(3, "S", 14);
        m_girls100 = definition(3, "M", 16);
        m_longJump = definition(42, "S", 14);
        m_relay = definition(20, "S", 14); // the first relay the workbook's relay sheet carries
    }

    std::unique_ptr<db::Database> meeting() const { return m_folder.open(u"Kvd00.mdb"_qs); }
    QStringList dump(const QString &table, const QStringList &fields) const
    {
        return test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
    }
    /// The stored rows of an event at a level as "athlete|heat|lane|place".
    QStringList entriesAt(int event, Level level) const
    {
        QStringList out;
        for (const QString &row :
             dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Uvlak"_qs, u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Plek"_qs})) {
            const QStringList f = row.split(u'|');
            if (f[0].toInt() == event && f[1].toInt() == storedLevel(level))
                out << f.mid(2).join(u'|');
        }
        out.sort();
        return out;
    }

    // ------------------------------------------------------------ the steps of the day

    /// The settings of the meeting (the setup program's part).
    void settings()
    {
        auto db = meeting();
        test::MeetingBuilder b(*db);
        b.settings(u"Opm"_qs, u"Interskole"_qs)
            .settings(u"Plek"_qs, u"Tuks"_qs)
            .settings(u"Datum"_qs, u"14/03/2025"_qs);
        b.settings(u"MinGrens"_qs, 6).settings(u"MaxGrens"_qs, 25).settings(u"Aantplk"_qs, 3).settings(u"Geslag"_qs, 1);
        b.settings(u"TabPnt"_qs, u"P"_qs).settings(u"ResFmt"_qs, 1);
        b.commit();
        db->exec(u"DELETE FROM AtlD15"_qs);
        for (double p : kPlacePoints)
            db->exec(u"INSERT INTO AtlD15 (Punt) VALUES (?)"_qs, {p});
        db->exec(u"UPDATE AtlD95 SET B100 = ?, B400 = 6, Veld = 8"_qs, {kLanes});
    }

    /// Two record sets with the boys' 100m and long jump records (the programme program).
    void recordSets()
    {
        auto db = meeting();
        const int school = programme::newRecordSet(*db, Af);
        const int province = programme::newRecordSet(*db, Af);
        m_sets = {school, province};
        std::vector<programme::RecordSetRow> sets = programme::fillRecordSetList(*db);
        ASSERT_EQ(sets.size(), 2u);
        for (programme::RecordSetRow &s : sets) {
            const bool first = s.Verw == school;
            s.Naam = first ? u"Skool"_qs : u"Provinsie"_qs;
            s.Simb = first ? u"S"_qs : u"P"_qs;
            s.active = true;
        }
        programme::saveRecordSets(*db, sets, {});
        auto cat = m_folder.open(u"Kvd11.mdb"_qs);
        const std::map<int, std::map<int, QString>> records{
            {school, {{m_boys100, u"12.20"_qs}, {m_longJump, u"5.10"_qs}}},
            {province, {{m_boys100, u"11.80"_qs}, {m_longJump, u"6.50"_qs}}}};
        for (const auto &[set, byEvent] : records) {
            const auto shown = programme::showRecordSet(*db, *cat, set, 6, 25, u"14/03/2025"_qs);
            auto rows = shown;
            int typed = 0;
            for (programme::RecordGridRow &r : rows)
                if (const auto it = byEvent.find(r.Tnom); it != byEvent.end()) {
                    r.recordText = it->second;
                    r.Naam = set == school ? u"Oud"_qs : u"Ouer"_qs;
                    ++typed;
                }
            ASSERT_EQ(typed, 2);
            ASSERT_TRUE(programme::saveSetRecords(*db, shown, rows).saved);
        }
    }

    /// Alpha on the teams and athletes screens: four boys and two girls, and the boys' relay.
    void typedTeam()
    {
        entries::MeetData data;
        load(data);
        db::Database &db = data.meeting();
        entries::TeamInput team;
        team.name = u"Alpha Hoër"_qs;
        team.abbreviation = u"ALP"_qs;
        team.handicap = u"1"_qs;
        auto relays = entries::eligibleLines(data, entries::EntryGridKind::Relay, {}, Af);
        for (entries::EntryLine &l : relays)
            if (l.Tnom == m_relay)
                entries::toggleLine(l);
        const entries::TeamSave saved = entries::saveTeam(db, team, &relays);
        ASSERT_EQ(saved.result, entries::TeamSaveResult::Saved);
        m_alpha = saved.Nommer;

        struct Typed {
            const char16_t *name, *surname;
            const char *sm;
            int age;
            bool longJump;
        } athletes[] = {{u"Adam", u"Albertyn", "S", 14, true}, {u"Bert", u"Bosman", "S", 14, false},
                        {u"Chris", u"Coetzee", "S", 14, true}, {u"Dawid", u"Dreyer", "S", 14, false},
                        {u"Elna", u"Els", "M", 16, false},     {u"Fransie", u"Fourie", "M", 16, false}};
        for (const Typed &t : athletes) {
            entries::Athlete a;
            a.Naam = QString::fromUtf16(t.name);
            a.Van = QString::fromUtf16(t.surname);
            a.SM = QString::fromLatin1(t.sm);
            a.Oud = db::StoredNumber(t.age);
            a.SpanNo = db::StoredNumber(m_alpha);
            entries::AthleteGridRow row{entries::athleteCells(a, Af)};
            row.cells[entries::ColRecord] = u"-1"_qs;
            row.cells[entries::ColRunning] =
                QString::number(entries::nextRunningNumber(entries::loadTeamAthletes(db, m_alpha)));
            auto lines = entries::eligibleLines(data, entries::EntryGridKind::Athlete,
                                                {a.SM, entries::entryAgeGroup(t.age), false}, Af);
            for (entries::EntryLine &l : lines)
                if (l.Tnom == (a.SM == u"S" ? m_boys100 : m_girls100) || (t.longJump && l.Tnom == m_longJump))
                    entries::toggleLine(l);
            ASSERT_EQ(entries::saveAthlete(db, row, &lines, Af).status, entries::SavedAthlete::Status::Saved);
        }
    }

    /// Beta from its team workbook: four boys and two girls, and the boys' relay.
    void importedTeam()
    {
        entries::MeetData data;
        load(data);
        const auto column = [](const meet::SheetEvents &sheet, int age, int type, bool relay) {
            const int row = sheet.rowForAge(age);
            for (int c = 1; c < meet::SheetEvents::kCols; ++c)
                if (sheet.at(row, c) == type) {
                    const int col = relay ? meet::relaySheetColumn(c) : meet::athleteSheetColumn(c);
                    if (col > 0)
                        return col;
                }
            return 0;
        };
        const int boys100 = column(meet::sheetEventsBoys(), 14, 3, false);
        const int girls100 = column(meet::sheetEventsGirls(), 16, 3, false);
        const int longJump = column(meet::sheetEventsBoys(), 14, 42, false);
        const int relay = column(meet::sheetEventsBoys(), 14, 20, true);
        ASSERT_GT(boys100 * girls100 * longJump * relay, 0);

        entries::MemoryWorkbook w;
        w.set(2, 5, 3, u"Beta Kollege"_qs);
        w.set(2, 6, 3, u"BET"_qs);
        struct Row {
            int sheet;
            const char16_t *name, *surname;
            std::vector<int> events;
        } rows[] = {{entries::kBoysSheet, u"Gert", u"Grobler", {boys100, longJump}},
                    {entries::kBoysSheet, u"Hennie", u"Heyns", {boys100, longJump}},
                    {entries::kBoysSheet, u"Ivan", u"Immelman", {boys100}},
                    {entries::kBoysSheet, u"Jaco", u"Jordaan", {boys100}},
                    {entries::kGirlsSheet, u"Karin", u"Kruger", {girls100}},
                    {entries::kGirlsSheet, u"Lize", u"Louw", {girls100}}};
        std::map<int, int> next{{entries::kBoysSheet, entries::kFirstAthleteRow},
                                {entries::kGirlsSheet, entries::kFirstAthleteRow}};
        for (const Row &r : rows) {
            const int row = next[r.sheet]++;
            w.set(r.sheet, row, 2, r.sheet == entries::kBoysSheet ? u"14"_qs : u"16"_qs);
            w.set(r.sheet, row, 3, QString::fromUtf16(r.name));
            w.set(r.sheet, row, 4, QString::fromUtf16(r.surname));
            for (int col : r.events)
                w.set(r.sheet, row, col, u"x"_qs);
        }
        w.set(entries::kRelaySheet, entries::kFirstRelayRow, 3, u"14"_qs);
        w.set(entries::kRelaySheet, entries::kFirstRelayRow, 4, u"x"_qs);
        w.set(entries::kRelaySheet, entries::kFirstRelayRow, relay, u"x"_qs);

        const auto book = entries::readTeamWorkbook(w);
        ASSERT_TRUE(book);
        const entries::WorkbookEvents events(data.definitions(), data.programme());
        const entries::ImportResult r =
            entries::importTeamWorkbook(data.meeting(), events, *book, entries::ImportMethod::Add);
        ASSERT_EQ(r.status, entries::ImportResult::Status::Done);
        EXPECT_TRUE(r.teamAdded);
        EXPECT_EQ(r.athletes, 6);
        EXPECT_EQ(r.entries, 8);
        EXPECT_EQ(r.relays, 1);
        m_beta = r.team;
    }

    /// The generator makes a final of every event with entrants; then the boys' 100m gets heats early
    /// in the day, numbered after the generator's items as the programme adds them, and the relay is
    /// added by hand.
    void programme()
    {
        programme::ProgrammeData pd;
        pd.openMeetData(m_folder.path());
        pd.loadMeetSettings(QDate(2025, 3, 14));
        programme::ItemList list = programme::readEntryItems(programme::readEntryEvents(pd.meeting()), pd.catalogue());
        ASSERT_EQ(list.items.size(), 3u) << "the relay is not in the generator's list";
        programme::scheduleItems(list, u"09:00"_qs);
        programme::transferToProgramme(pd.meeting(), list);

        programme::ProgrammeRows rows = programme::loadProgrammeGrid(pd.meeting(), pd.catalogue(), Af);
        ASSERT_EQ(rows.size(), 3u);
        int highest = 0;
        for (const programme::ProgrammeGridRow &r : rows)
            highest = std::max(highest, r[programme::ColNo].toInt());
        const auto item = [&](int event, Level level, const QString &time) {
            programme::ProgrammeRow i;
            i.TabVerw = event;
            i.UFvlak = storedLevel(level);
            i.Nommer = ++highest;
            i.Tyd = time;
            return programme::buildProgrammeGridRow(i, pd.catalogue(), Af);
        };
        for (const programme::ProgrammeGridRow &r : rows)
            if (r[programme::ColTabVerw].toInt() == m_boys100)
                m_boysFinal = r[programme::ColNo].trimmed();
        ASSERT_FALSE(m_boysFinal.isEmpty());
        rows.push_back(item(m_boys100, Level::Heat, u"08:30"_qs));
        rows.push_back(item(m_relay, Level::Final, u"12:30"_qs));
        const programme::ProgrammeSaveCheck check = programme::checkProgramme(rows, Af);
        ASSERT_TRUE(check.canSave());
        ASSERT_TRUE(check.withoutEvent.empty());
        programme::writeProgramme(pd.meeting(), check.rows);
    }

    /// "Merk alle items", "Loot en Stoor items" on the draw page of the entries program.
    void drawAll()
    {
        entries::MeetData data;
        load(data);
        db::Database &db = data.meeting();
        auto items = entries::loadDrawItems(data, Af);
        entries::markAllItems(items, true);
        unsigned seed = 7;
        const entries::RandomSource random = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return double((seed >> 8) % 10000) / 10000.0;
        };
        const auto outcomes = entries::drawAndStoreMarkedItems(db, items, entries::readLaneCounts(db),
                                                               entries::loadTeamOrder(db), {}, random);
        for (const entries::BatchItemOutcome &o : outcomes)
            EXPECT_EQ(o.result, entries::DrawResult::Drawn) << items[size_t(o.itemRow)].number.toStdString();
    }

    // ------------------------------------------------------------ capture

    /// The meeting program opened afresh on the programme item of an event and level.
    meeting::CaptureSession &capture(int event, Level level)
    {
        m_session = std::make_unique<meeting::CaptureSession>();
        EXPECT_TRUE(m_session->open(m_folder.path()));
        int row = 0;
        for (size_t i = 0; i < m_session->items.size(); ++i)
            if (m_session->items[i].Verw == event && levelOf(m_session->items[i].UVlak) == level)
                row = int(i) + 1;
        EXPECT_GT(row, 0) << event << " " << storedLevel(level);
        m_session->loadItemForCapture(std::max(row, 1));
        return *m_session;
    }
    /// Types every entrant's performance (by athlete or team number), places and saves, with "Almal".
    void typeAndSave(meeting::CaptureSession &s, const std::map<long long, QString> &marks)
    {
        s.chooseHeat(0);
        s.enterAllAvailable();
        ASSERT_EQ(int(s.entrants.size()), int(marks.size()));
        for (int r = 1; r <= int(s.entrants.size()); ++r) {
            const auto mark = marks.find(s.entrants[size_t(r - 1)].number);
            ASSERT_NE(mark, marks.end()) << s.athleteCaption(s.entrants[size_t(r - 1)]).toStdString();
            ASSERT_TRUE(s.typePerformance(r - 1, mark->second));
        }
        s.placeEntrants();
        ASSERT_TRUE(s.saveItemResults().ok());
    }
    /// The stored place and place points of every entrant of an event at a level, by athlete number
    /// (team number in the relay table AtlD28).
    std::map<long long, Placed> stored(int event, Level level, const QString &table = u"AtlD37"_qs) const
    {
        std::map<long long, Placed> out;
        for (const QString &row : dump(table, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Plek"_qs, u"Pnt"_qs})) {
            const QStringList f = row.split(u'|');
            if (f[1].toInt() == event && f[2].toInt() == storedLevel(level))
                out[f[0].toLongLong()] = {f[3].toInt(), f[4].toDouble()};
        }
        return out;
    }
    /// The athletes entered for an event at a level.
    std::vector<long long> entrants(int event, Level level) const
    {
        std::vector<long long> out;
        for (const QString &row : entriesAt(event, level))
            out.push_back(row.section(u'|', 0, 0).toLongLong());
        std::sort(out.begin(), out.end());
        return out;
    }

    void load(entries::MeetData &data) const
    {
        data.openMeetData(m_folder.path());
        data.loadEventDefinitions();
        data.loadEventTypes();
        data.loadProgrammeItems();
        data.loadMeetSettings(QDate(2025, 3, 14));
        ASSERT_TRUE(data.problems().empty());
    }

    test::TempProgramFolder m_folder;
    std::unique_ptr<meeting::CaptureSession> m_session;
    int m_boys100 = 0, m_girls100 = 0, m_longJump = 0, m_relay = 0;
    int m_alpha = 0, m_beta = 0;
    std::vector<int> m_sets;
    QString m_boysFinal;
};

TEST_F(WholeMeeting, FromEntriesToReportsAndADataTestWithNothingToRepair)
{
    ASSERT_GT(m_boys100 * m_girls100 * m_longJump * m_relay, 0);
    ASSERT_NO_FATAL_FAILURE(settings());
    ASSERT_NO_FATAL_FAILURE(recordSets());
    ASSERT_NO_FATAL_FAILURE(typedTeam());
    ASSERT_NO_FATAL_FAILURE(importedTeam());
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}),
              (QStringList{u"%1|%2"_qs.arg(m_alpha).arg(m_relay), u"%1|%2"_qs.arg(m_beta).arg(m_relay)}));
    ASSERT_NO_FATAL_FAILURE(programme());
    ASSERT_NO_FATAL_FAILURE(drawAll());

    // The draw put the eight boys into two heats of the 100m.
    const QStringList heats = entriesAt(m_boys100, Level::Heat);
    ASSERT_EQ(heats.size(), 8) << dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs}).join(u"; ").toStdString();
    EXPECT_EQ(heats.filter(QRegularExpression(u"^\\d+\\|1\\|"_qs)).size(), 4);
    EXPECT_TRUE(entriesAt(m_boys100, Level::Final).isEmpty());

    // Heats, captured together under "Almal", so places run 1-8 across both heats. The times follow
    // neither the athlete numbers nor the teams.
    std::map<long long, int> heatOf;
    for (const QString &row : heats) {
        const QStringList f = row.split(u'|');
        heatOf[f[0].toLongLong()] = f[1].toInt();
    }
    std::map<long long, double> heatTimes;
    {
        const double seconds[] = {12.62, 12.18, 12.95, 12.40, 12.05, 12.71, 12.33, 12.88};
        size_t i = 0;
        for (const auto &[athlete, heat] : heatOf)
            heatTimes[athlete] = seconds[i++];
    }
    {
        meeting::CaptureSession &s = capture(m_boys100, Level::Heat);
        EXPECT_EQ(s.heatCount, 2);
        ASSERT_NO_FATAL_FAILURE(typeAndSave(s, typed(heatTimes)));

        // The next round from the heats: the first three of each heat, into the programme's final.
        meeting::NextRound next(s);
        ASSERT_TRUE(next.available());
        ASSERT_TRUE(next.nextRoundItem());
        EXPECT_EQ(next.nextRoundItem()->number, m_boysFinal);
        next.readRoundResults();
        EXPECT_EQ(next.counts.placesPerHeat, 3);
        next.qualifyAndDraw();
        ASSERT_TRUE(next.saveNextRound().ok());

        docs::PrintControl printer;
        meeting::DrawSheetOptions o;
        o.results = o.resultArea = o.certify = false;
        meeting::printDrawSheet(printer, s, next, o, {});
        const QStringList sheet = test::flowLines(*printer.document());
        EXPECT_TRUE(sheet.contains(u"ITEM NO:  |%1|||"_qs.arg(m_boysFinal))) << sheet.join(u"\n").toStdString();
        EXPECT_TRUE(sheet.contains(u"Finaal  | 1 van  1|||"_qs)) << sheet.join(u"\n").toStdString();
        EXPECT_EQ(sheet.filter(QRegularExpression(u"^\\d\\|.*\\|(ALP|BET)\\|"_qs)).size(), 6)
            << sheet.join(u"\n").toStdString();
    }
    EXPECT_EQ(stored(m_boys100, Level::Heat), placedBy(heatTimes, false));

    // Two heats send their first three each to the final, and the six lanes leave no place for a
    // next-best time. The heat winners go first, the faster of them first, then the seconds, then
    // the thirds, into the lanes from the middle outwards.
    QStringList expectedFinal;
    {
        const int byPlace = 3;
        ASSERT_EQ(kLanes - 2 * byPlace, 0);
        std::map<int, std::vector<std::pair<double, long long>>> byHeat;
        for (const auto &[athlete, heat] : heatOf)
            byHeat[heat].push_back({heatTimes[athlete], athlete});
        for (auto &[heat, runners] : byHeat)
            std::sort(runners.begin(), runners.end());
        const int laneOrder[kLanes] = {3, 4, 2, 5, 1, 6};
        int slot = 0;
        for (int p = 0; p < byPlace; ++p) {
            std::vector<std::pair<double, long long>> atPlace;
            for (const auto &[heat, runners] : byHeat)
                atPlace.push_back(runners[size_t(p)]);
            std::sort(atPlace.begin(), atPlace.end());
            for (const auto &[time, athlete] : atPlace)
                expectedFinal << u"%1|1|%2"_qs.arg(athlete).arg(laneOrder[slot++]);
        }
        expectedFinal.sort();
    }
    QStringList finalDraw;
    for (const QString &row : entriesAt(m_boys100, Level::Final))
        finalDraw << row.section(u'|', 0, 2);
    EXPECT_EQ(finalDraw, expectedFinal);
    EXPECT_TRUE(entriesAt(m_boys100, Level::QuarterFinal).isEmpty());

    // The final: the second finalist by number wins in 11.60 and breaks both records.
    std::map<long long, double> finalTimes;
    {
        const double seconds[] = {11.95, 11.60, 12.30, 11.75, 12.10, 12.45};
        size_t i = 0;
        for (long long athlete : entrants(m_boys100, Level::Final))
            if (i < std::size(seconds))
                finalTimes[athlete] = seconds[i++];
        ASSERT_EQ(finalTimes.size(), std::size(seconds));

        meeting::CaptureSession &s = capture(m_boys100, Level::Final);
        ASSERT_NO_FATAL_FAILURE(typeAndSave(s, typed(finalTimes)));
        EXPECT_EQ(s.entrants.at(0).recordMarks, u"SP");

        docs::PrintControl printer;
        meeting::FieldAttempts attempts(s);
        meeting::ResultPrintOptions o;
        o.ownLogo = false;
        o.itemCaption = s.itemDocumentName(Af);
        o.programFolder = m_folder.path();
        EXPECT_FALSE(meeting::printItemResult(printer, s, attempts, o));
        const QString sheet = test::flowLines(*printer.document()).join(u'\n');
        EXPECT_TRUE(sheet.contains(u"11.60"_qs)) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(u"Skool"_qs)) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(u"Provinsie"_qs)) << sheet.toStdString();
    }
    const std::map<long long, Placed> boysFinal = placedBy(finalTimes, false);
    EXPECT_EQ(stored(m_boys100, Level::Final), boysFinal);

    // The girls' 100m final and the relay, each a plain final: the last girl by number wins, and
    // Beta wins the relay.
    std::map<long long, double> girlsTimes;
    {
        const double seconds[] = {13.40, 13.10, 13.25, 12.95};
        size_t i = 0;
        for (long long athlete : entrants(m_girls100, Level::Final))
            if (i < std::size(seconds))
                girlsTimes[athlete] = seconds[i++];
        ASSERT_EQ(girlsTimes.size(), std::size(seconds));
        ASSERT_NO_FATAL_FAILURE(typeAndSave(capture(m_girls100, Level::Final), typed(girlsTimes)));
        ASSERT_NO_FATAL_FAILURE(
            typeAndSave(capture(m_relay, Level::Final), {{m_alpha, u"1:41.20"_qs}, {m_beta, u"1:40.80"_qs}}));
    }
    const std::map<long long, Placed> girlsFinal = placedBy(girlsTimes, false);
    EXPECT_EQ(stored(m_girls100, Level::Final), girlsFinal);
    EXPECT_EQ(stored(m_relay, Level::Final, u"AtlD28"_qs), placedBy({{m_alpha, 101.20}, {m_beta, 100.80}}, false));

    // The long jump: each jumper's attempts, the best of them typed as the result.
    std::map<long long, double> jumps;
    {
        const QStringList attemptsOf[] = {{u"5.02"_qs, u"X"_qs, u"4.95"_qs},
                                          {u"4.70"_qs, u"X"_qs, u"4.88"_qs},
                                          {u"5.10"_qs, u"X"_qs, u"5.21"_qs},
                                          {u"4.60"_qs, u"X"_qs, u"4.81"_qs}};
        std::map<long long, QStringList> marks;
        size_t i = 0;
        for (long long athlete : entrants(m_longJump, Level::Final))
            if (i < std::size(attemptsOf)) {
                marks[athlete] = attemptsOf[i++];
                for (const QString &m : marks[athlete])
                    jumps[athlete] = std::max(jumps[athlete], m.toDouble());
            }
        ASSERT_EQ(marks.size(), std::size(attemptsOf));

        meeting::CaptureSession &s = capture(m_longJump, Level::Final);
        s.enterAllAvailable();
        ASSERT_EQ(int(s.entrants.size()), 4);
        meeting::FieldAttempts attempts(s);
        for (int r = 1; r <= int(s.entrants.size()); ++r) {
            const long long athlete = s.entrants[size_t(r - 1)].number;
            ASSERT_TRUE(marks.count(athlete)) << athlete;
            ASSERT_FALSE(attempts.loadAttempts(r));
            for (int a = 1; a <= 3; ++a)
                attempts.attempts[size_t(a - 1)].mark = marks[athlete][a - 1];
            ASSERT_TRUE(attempts.saveAttempts().ok());
            ASSERT_TRUE(s.typePerformance(r - 1, QString::number(jumps[athlete], 'f', 2)));
        }
        s.placeEntrants();
        ASSERT_TRUE(s.saveItemResults().ok());
        EXPECT_EQ(dump(u"AtlD31"_qs, {u"Poging"_qs}).size(), 4 * 6);
    }
    const std::map<long long, Placed> longJump = placedBy(jumps, true);
    EXPECT_EQ(stored(m_longJump, Level::Final), longJump);

    // What each team should stand at, from the finals' expected places: heats count for nothing,
    // and relays take no part in either standings.
    struct TeamTotal {
        QString name, abbreviation;
        double points = 0, boysPoints = 0;
        int events = 0, completed = 0;
        int medals[3] = {};
    };
    std::map<int, TeamTotal> teams{{m_alpha, {u"Alpha Hoër"_qs, u"ALP"_qs}}, {m_beta, {u"Beta Kollege"_qs, u"BET"_qs}}};
    for (const auto &[athlete, heat] : heatOf)
        ++teams[int(athlete / 1000)].events;
    for (const std::map<long long, Placed> *final : {&boysFinal, &girlsFinal, &longJump})
        for (const auto &[athlete, placed] : *final) {
            TeamTotal &t = teams[int(athlete / 1000)];
            ++t.events;
            ++t.completed;
            t.points += placed.points;
            if (final != &girlsFinal)
                t.boysPoints += placed.points;
            if (placed.place <= 3)
                ++t.medals[placed.place - 1];
        }
    ASSERT_EQ(teams.size(), 2u);
    std::vector<const TeamTotal *> ranked;
    for (const auto &[number, t] : teams)
        ranked.push_back(&t);
    const auto rankBy = [&ranked](double TeamTotal::*points) {
        std::stable_sort(ranked.begin(), ranked.end(), [points](const TeamTotal *a, const TeamTotal *b) {
            return a->*points != b->*points ? a->*points > b->*points : a->name < b->name;
        });
    };

    // Team standings on the meeting program.
    {
        auto db = meeting();
        meeting::StandingsOptions o;
        o.tablePoints = false;
        const auto standings = meeting::computeTeamStandings(*db, o);
        rankBy(&TeamTotal::points);
        QStringList expected, got, expectedPaper;
        std::vector<QStringList> shown;
        for (const TeamTotal *t : ranked) {
            expected << u"%1 (%2)|%3|6|%4|%5|%6|%7|%8"_qs.arg(t->name, t->abbreviation, QString::number(t->points))
                            .arg(t->events)
                            .arg(t->completed)
                            .arg(t->medals[0])
                            .arg(t->medals[1])
                            .arg(t->medals[2]);
            expectedPaper << u"%1|%2 (%3)|%4|6|%5|%6"_qs.arg(expectedPaper.size() + 1)
                                 .arg(t->name, t->abbreviation, QString::number(t->points))
                                 .arg(t->events)
                                 .arg(t->completed);
        }
        for (const meeting::StandingsRow &r : standings) {
            got << u"%1|%2|%3|%4|%5|%6|%7|%8"_qs.arg(r.team, r.points)
                       .arg(r.athletes)
                       .arg(r.events)
                       .arg(r.completed)
                       .arg(r.gold)
                       .arg(r.silver)
                       .arg(r.bronze);
            const QStringList cells = r.cells();
            shown.push_back({cells[0], cells[1], cells[3], cells[4], cells[5]}); // table points hidden
        }
        EXPECT_EQ(got, expected);
        docs::PrintControl printer;
        meeting::printStandings(printer, o, shown, u"12:00 op 14/03/2025"_qs, m_folder.path(), m_folder.path(), Af);
        const QStringList paper = test::flowLines(*printer.document());
        EXPECT_EQ(paper.filter(QRegularExpression(u"^\\d+\\|"_qs)), expectedPaper) << paper.join(u'\n').toStdString();
    }

    // The records of both sets are updated with the final's winner.
    {
        meeting::CaptureSession &s = capture(m_boys100, Level::Final);
        for (int verw : m_sets) {
            auto improved = meeting::listImprovedRecords(s, verw);
            for (meeting::ImprovedRecord &r : improved)
                r.marked = r.Tnom == m_boys100;
            EXPECT_GT(meeting::writeMarkedRecords(s.data.meeting(), improved), 0);
        }
        QStringList records = dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs}).filter(u"|%1|"_qs.arg(m_boys100));
        EXPECT_EQ(records,
                  (QStringList{u"%1|%2|11.6"_qs.arg(m_sets[0]).arg(m_boys100),
                               u"%1|%2|11.6"_qs.arg(m_sets[1]).arg(m_boys100)}));
    }

    // The reports program runs the boys' team standings by age group into its document, ranked on
    // the place points.
    {
        reports::ReportData data;
        data.loadAll(m_folder.path(), QDate(2025, 3, 14));
        reports::ReportCatalogue catalogue;
        catalogue.reset(Af);
        catalogue.mark(4);
        reports::ReportOptions options = reports::startOptions(Af);
        options.families[size_t(reports::familyOf(4))] = true;
        options.scores.sortKey = 1;
        options.scores.bases[0] = false;
        reports::RunState state;
        docs::PrintControl printer;
        reports::ReportContext ctx{data, options, state, printer, Af, QImage(), {}};
        const reports::RunResult run = reports::runSelectedReports(ctx, catalogue, reports::GeneratorTable::builtIn());
        EXPECT_TRUE(run.failures.empty());
        EXPECT_EQ(run.ran, std::vector<int>{4});
        const QStringList report = test::flowLines(*printer.document());
        rankBy(&TeamTotal::boysPoints);
        QStringList expected;
        int place = 0;
        for (size_t i = 0; i < ranked.size(); ++i) {
            const TeamTotal &t = *ranked[i];
            if (t.boysPoints <= 0)
                continue; // a team without points is left out
            if (i == 0 || t.boysPoints != ranked[i - 1]->boysPoints)
                place = int(i) + 1; // equal totals share a place
            expected << u" %1|%2|%3|%4|%4"_qs.arg(place).arg(t.name, t.abbreviation, QString::number(t.boysPoints));
        }
        const QStringList got = report.filter(QRegularExpression(u"^ \\d+\\|"_qs));
        EXPECT_EQ(got, expected) << report.join(u'\n').toStdString();
    }

    // The data test of the utilities program finds nothing to repair.
    {
        utilities::UtilityData data;
        ASSERT_TRUE(data.activate(m_folder.path(), QDate(2025, 3, 14)));
        const utilities::DataTest test(data.meeting(), data.events());
        for (int check = 1; check <= utilities::DataTest::kChecks; ++check) {
            const utilities::CheckResult r = test.test(check);
            EXPECT_NE(r.kind, utilities::CheckResult::Kind::Failed) << check;
            EXPECT_EQ(r.total(), 0) << "check " << check << ": " << r.text(Af).toStdString();
        }
    }
}

} // namespace
} // namespace dovrin
