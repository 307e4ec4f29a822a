/*
 * Writes meeting rows through SQL and builds whole meetings whose content follows from counters
 * alone, so equal sizes give equal data. The builder holds a transaction open from its
 * construction on; commit() ends it and starts the next, and the destructor commits what is left.
 * The generators hand a wanted size to generate(), which cuts it for a smoke run and writes
 * everything through one builder. Stored results are a separate step, run on the entry rows
 * afterwards.
 */
#include "common/testing/meetingbuilder.h"

#include "common/core/athlete.h"
#include "common/testing/fixtures.h"
#include "common/testing/scaledmeeting.h"
#include "common/testing/smokerun.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace dovrin::test {

MeetingBuilder::MeetingBuilder(db::Database &db) : m_db(db) { begin(); }

MeetingBuilder::~MeetingBuilder()
{
    if (m_tx)
        m_tx->commit();
}

void MeetingBuilder::begin() { m_tx = std::make_unique<db::Transaction>(m_db); }

void MeetingBuilder::commit()
{
    // Committed before begin(), because the assignment there constructs the new Transaction while
    // the old object still exists.
    m_tx->commit();
    begin();
}

MeetingBuilder &MeetingBuilder::team(int number, const QString &name, const QString &abbreviation, double handicap)
{
    m_db.exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort, Vrgee) VALUES (?, ?, ?, ?)"_qs,
              {number, name, abbreviation, handicap});
    return *this;
}

long long MeetingBuilder::athlete(int team, int running, const QString &name, const QString &surname,
                                  const QString &gender, int age)
{
    m_db.exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Span, Bnom, Naam, Van, SM, Oud, ID) VALUES (?, ?, '', '', ?, ?, ?, ?, '')"_qs,
        {running, team, name, surname, gender, age});
    // The row keeps team and running number apart; the combined number returned here is the one
    // entry() takes, so team 2, running 15 gives 2015.
    return athleteNumber(team, running);
}

MeetingBuilder &MeetingBuilder::entry(long long athleteNumber, int event, int level, double performance, int place)
{
    m_db.exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
              "VALUES (?, ?, ?, 0, 0, ?, ?, 0, 0, '', 0, 0, '0', 0)"_qs,
              {athleteNumber, event, level, performance, place});
    return *this;
}

// Nommer holds the team's number here, where entry() stores an athlete's.
MeetingBuilder &MeetingBuilder::relay(int team, int event, int level, double performance)
{
    m_db.exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
              "VALUES (?, ?, ?, 0, 0, ?, 0, 0, 0, '', 0, '0', 0)"_qs,
              {team, event, level, performance});
    return *this;
}

MeetingBuilder &MeetingBuilder::item(int number, int event, int level, const QString &time, int day)
{
    m_db.exec(u"INSERT INTO AtlD40 (TabVerw, UFvlak, Nommer, Sub, Tyd, HE, Invoer, Punt, Wind, Draws) "
              "VALUES (?, ?, ?, ' ', ?, 'E', '', '', 0, ?)"_qs,
              {event, level, number, time, day});
    return *this;
}

MeetingBuilder &MeetingBuilder::recordSet(int reference, const QString &name, const QString &symbol, bool active)
{
    m_db.exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (?, ?, ?, ?)"_qs,
              {reference, name, symbol, active ? 1 : 0});
    return *this;
}

MeetingBuilder &MeetingBuilder::record(int set, int event, double value, const QString &name)
{
    m_db.exec(
        u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Van, Span, Jaar, Datum, Plek) VALUES (?, ?, ?, ?, '', '', '2020', '01/03/2020', '')"_qs,
        {set, event, value, name});
    return *this;
}

// Without a WHERE the update reaches every row of AtlD00, and it adds none to an empty table.
MeetingBuilder &MeetingBuilder::settings(const QString &field, const QVariant &value)
{
    // Field names come from the test's code, never from users.
    m_db.exec(u"UPDATE AtlD00 SET "_qs + db::quoteName(field) + u" = ?"_qs, {value});
    return *this;
}

namespace {

// Events are numbered 1..events; an even count keeps each round's items and entries apart.
void generate(db::Database &db, const LargeMeeting &asked, int events)
{
    const LargeMeeting size = generatedSize(asked);
    static const QStringList names = {u"Piet"_qs,   u"Anna"_qs, u"Sipho"_qs, u"Thandi"_qs, u"Johan"_qs,
                                      u"Lerato"_qs, u"Koos"_qs, u"Marie"_qs, u"Themba"_qs, u"Elsa"_qs};
    static const QStringList surnames = {u"van der Merwe"_qs, u"Botha"_qs, u"Nkosi"_qs,  u"Pretorius"_qs,
                                         u"Dlamini"_qs,       u"Smit"_qs,  u"Naidoo"_qs, u"Venter"_qs};
    MeetingBuilder b(db);
    for (int t = 1; t <= size.teams; ++t)
        b.team(t, u"Skool "_qs + QString::number(t), u"S"_qs + QString::number(t));
    std::vector<long long> numbers;
    numbers.reserve(size_t(size.athletes));
    for (int i = 0; i < size.athletes; ++i) {
        // Athletes are dealt to the teams in turn and the running number rises after each full
        // round: with 60 teams, i = 61 gives team 2, running 2, so no pair repeats.
        const int team = 1 + i % size.teams;
        const int running = 1 + i / size.teams;
        numbers.push_back(b.athlete(team, running, names[i % names.size()], surnames[(i / 7) % surnames.size()],
                                    i % 2 ? u"S"_qs : u"M"_qs, 8 + i % 12));
    }
    // One row per athlete, event and round, as the programs write them.
    QSet<qint64> taken;
    for (int e = 0; e < size.entries; ++e) {
        const long long athlete = numbers[size_t(e) % numbers.size()];
        const int level = (e / 3) % 2 ? 0 : 4;
        // The key below packs athlete, event and round into one number; an event number under 4096
        // cannot run into the athlete's part.
        int event = 1 + (e * 7) % events;
        // Two on: the event keeps the odd or even number that the items of its round have.
        const auto key = [&] { return (athlete * 4096 + event) * 2 + level / 4; };
        // With 60 events, 59 moves on to 1 and 60 to 2, so events / 2 = 30 steps pass through each
        // event of the same parity, which bounds the search.
        for (int tries = 0; tries < events / 2 && taken.contains(key()); ++tries)
            event = 1 + (event + 1) % events;
        taken.insert(key());
        b.entry(athlete, event, level);
    }
    // Item 57 gets event 58, level 4 and 09:15 (hour 8 + 57 / 40, 57 % 4 quarters) on day 1; day 2
    // starts at item 200.
    for (int i = 1; i <= size.items; ++i)
        b.item(i, 1 + i % events, i % 2 ? 4 : 0,
               QStringLiteral("%1:%2").arg(8 + i / 40, 2, 10, QChar(u'0')).arg((i % 4) * 15, 2, 10, QChar(u'0')),
               1 + i / 200);
    b.recordSet(1, u"Skoolrekords"_qs, u"S"_qs);
    for (int r = 0; r < size.records; ++r)
        b.record(1, 1 + r % events, 10 + r % 50, names[r % names.size()]);
}

} // namespace

void generateMeeting(db::Database &db, const LargeMeeting &size) { generate(db, size, 60); }

LargeMeeting generatedSize(const LargeMeeting &asked)
{
    // In a smoke run 5000 athletes become 500, but 400 items become 60 and not 40, as no reduced
    // count may fall below the number of teams.
    LargeMeeting size = asked;
    // Every team stays: fixtures name athletes by team.
    if (smokeRun())
        for (int *n : {&size.athletes, &size.entries, &size.items, &size.records})
            *n = std::max(size.teams, *n / 10);
    return size;
}

namespace {

// Gives the size before any smoke-run cut, since generate() and scaledSize() each apply it once;
// cutting 5000 athletes twice would leave 60. Records keep their default for every factor.
LargeMeeting askedAt(int factor)
{
    LargeMeeting size;
    size.teams *= factor;
    size.athletes *= factor;
    size.entries *= factor;
    size.items *= factor;
    return size;
}

} // namespace

LargeMeeting scaledSize(int factor) { return generatedSize(askedAt(factor)); }

void generateScaledMeeting(db::Database &db, int factor) { generate(db, askedAt(factor), 60 * factor); }

TempProgramFolder &largeMeetingFolder()
{
    static TempProgramFolder folder; // removed when the process ends
    // The initialiser runs on the first call only; the rows are committed and the temporary
    // database object is gone before the folder is handed out.
    static const bool generated = [] {
        generateMeeting(*folder.open(u"Kvd00.mdb"_qs));
        return true;
    }();
    (void)generated;
    return folder;
}

void addMeetingResults(db::Database &db)
{
    // Row 8 gets 9 + 296 / 100.0 = 11.96, place 1 and 5 points. Place and points both follow rowid
    // % 8, so they agree, and 100.0 keeps the fraction that integer division would drop.
    db.exec(u"UPDATE AtlD37 SET Pres = 9 + (rowid * 37 % 1000) / 100.0, Plek = 1 + rowid % 8, "
            "Pnt = CASE rowid % 8 WHEN 0 THEN 5 WHEN 1 THEN 3 WHEN 2 THEN 1 ELSE 0 END, "
            "Tpnt = rowid * 13 % 1000, Tvw = rowid * 17 % 1000"_qs);
}

} // namespace dovrin::test
