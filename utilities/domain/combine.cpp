/*
 * Merges a second meeting file into a main one. Teams are paired first and the mapping is handed
 * back in for the merge, which checks it again, then adds teams, athletes and entries in that
 * order, because each stage needs the number translations made by the one before. Optional passes
 * over the main file follow, and their order matters too: best performances and the selection read
 * results that a later pass clears, and the athlete clean-up looks at the entries that are left.
 * The main file is written in one transaction; the second is only read.
 */
#include "utilities/domain/combine.h"

#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/meet/entryrow.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace dovrin::utilities {

namespace {

// Number, name and abbreviation are left out, since the merge takes them from the mapping row.
const QStringList kTeamFields = {db::col::SM,     db::col::Kleure,     db::col::Vrgee, db::col::Plek,
                                 db::col::Adres1, db::col::Adres2,     db::col::Pkode, db::col::Tel,
                                 db::col::Self,   db::col::Bestuurder, db::col::Epos,  db::col::Fax};
// The team and running numbers are left out because they may differ in the main file and are set
// separately.
const QStringList kAthleteFields = {db::col::Bnom,  db::col::Naam, db::col::SM,   db::col::Oud, db::col::Noud,
                                    db::col::GJaar, db::col::Van,  db::col::Span, db::col::ID};
// These fields are both copied from the second file and cleared by the results pass, so a field
// added here is affected in both places. The athlete, event and level that identify an entry must
// stay out, or clearing would wipe them.
const QStringList kResultFields = {db::col::Pres, db::col::Plek, db::col::Pnt, db::col::Tpnt, db::col::Been,
                                   db::col::Baan, db::col::Wind, db::col::Rk,  db::col::Tvw};
const QStringList kItemFields = {db::col::TabVerw, db::col::UFvlak, db::col::HE,   db::col::Invoer, db::col::Punt,
                                 db::col::Sub,     db::col::Nommer, db::col::Tyd,  db::col::Tracks, db::col::Athletes,
                                 db::col::Places,  db::col::Times,  db::col::Draws};

// Rounds down, so 12.7 gives 12, and keeps a missing number apart from 0. Callers rely on that to
// skip rows without a usable key.
std::optional<long long> whole(const QVariant &v)
{
    const auto d = storedNumber(v);
    return d ? std::optional<long long>((long long)std::floor(*d)) : std::nullopt;
}

// Unlike whole, this makes missing and unreadable values 0, which suits tests where no value and
// zero mean the same.
double numberOf(const QVariant &v) { return v.isValid() ? v.toString().trimmed().toDouble() : 0.0; }

// A field that either table lacks is skipped, so files with different columns can still be merged.
// The target must already be in addNew or edit, and the caller has to call update.
void copyFields(const db::Recordset &from, db::Recordset &to, const QStringList &fields)
{
    for (const QString &f : fields)
        if (from.hasField(f) && to.hasField(f))
            to.setValue(f, from.value(f));
}

/// The row of the six kinds of the selection table an event kind falls into, or -1.
int selectionKind(EventKind kind)
{
    switch (kind) {
    case EventKind::Sprint: return 0;
    case EventKind::Distance: return 1;
    case EventKind::Hurdles: return 2;
    case EventKind::Steeplechase: return 3;
    // Both kinds share one row of the table, so seven kinds map to six rows.
    case EventKind::Jumps:
    case EventKind::VaultAndThrows: return 4;
    case EventKind::Walk: return 5;
    case EventKind::RelaySeconds:
    case EventKind::RelayMinutes:
    case EventKind::WalkHours: return -1;
    }
    return -1; // a kind outside the list
}

/// The kind of the entry's event; an event the catalogue lacks has kind 0, which answers no predicate.
EventKind kindOf(const EventTables &events, const QVariant &tnom)
{
    const auto n = whole(tnom);
    const EventDefinition *d = n ? events.definition(*n) : nullptr;
    return d ? d->kind() : EventKind{};
}

} // namespace

// Steps other than these four give a null string.
QString passText(CombineStep pass, Language l)
{
    // The clean-up passes speak Afrikaans on both forms; the item pass has its English text.
    switch (pass) {
    case CombineStep::Items: return tr(l, u"Toets vir ekstra items", u"Check for extra events.");
    case CombineStep::Selection: return u"Verwyder ekstra uitslae"_qs;
    case CombineStep::Results: return u"Verwyder prestasies"_qs;
    case CombineStep::Athletes2: return u"Verwyder ekstra atlete"_qs;
    default: return {};
    }
}

namespace {

// Runs one stage and labels a database failure with it, so the caller learns where the merge
// stopped.
template <typename F> auto step(CombineStep s, F &&f)
{
    try {
        // A CombineError already names its step and passes through with that label kept.
        return f();
    } catch (const CombineError &) {
        throw;
    } catch (const db::Error &e) {
        throw CombineError(e, s);
    }
}

// Decides whether two athletes with the same number are one person, ignoring case and outer
// spaces. A main row with neither name nor surname accepts anyone and gets filled in; if just one
// of them is blank, it must be blank in the second file as well.
bool namesAgree(const db::Recordset &mainAthlete, const db::Recordset &secondAthlete)
{
    const QString mainName = mainAthlete.text(db::col::Naam).trimmed(),
                  mainSurname = mainAthlete.text(db::col::Van).trimmed();
    if (mainName.isEmpty() && mainSurname.isEmpty())
        return true;
    return mainName.compare(secondAthlete.text(db::col::Naam).trimmed(), Qt::CaseInsensitive) == 0
        && mainSurname.compare(secondAthlete.text(db::col::Van).trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    // The canonical path resolves symbolic links, so two routes to one file compare equal. It is
    // empty for a file that does not exist, and then the absolute paths are compared.
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Pairs teams by exact abbreviation and lists the main teams first, followed by the unpaired
// second teams under new numbers. A secondRowId of 0 or more marks a row that has a team from the
// second file. The merge runs this again and compares the outcome, so the same files must give the
// same rows in the same order.
std::vector<TeamMapRow> mapTeams(db::Database &main, db::Database &second)
{
    std::vector<TeamMapRow> rows;
    long long next = 1;
    db::Recordset mainTeams(main, db::Query(db::table::AtlD20));
    for (mainTeams.moveFirst(); !mainTeams.eof(); mainTeams.moveNext()) {
        TeamMapRow r;
        r.mainName = mainTeams.text(db::col::Naam);
        r.mainAbbreviation = mainTeams.text(db::col::Afkort);
        r.number = whole(mainTeams.value(db::col::Nommer)).value_or(0);
        r.mainRowId = mainTeams.rowId();
        // New numbers start after the highest one in use and gaps are not filled: with teams 1, 2
        // and 5 the first added team gets 6.
        next = std::max(next, r.number + 1);
        rows.push_back(r);
    }
    // The search for a partner stops at this count, so two teams of the second file can never be
    // paired with each other.
    const size_t mainCount = rows.size();
    db::Recordset secondTeams(second, db::Query(db::table::AtlD20));
    for (secondTeams.moveFirst(); !secondTeams.eof(); secondTeams.moveNext()) {
        const QVariant abbreviation = secondTeams.value(db::col::Afkort);
        TeamMapRow *partner = nullptr;
        // A team without an abbreviation is not paired and is added as a new one.
        if (abbreviation.isValid())
            for (size_t i = 0; i < mainCount && !partner; ++i)
                if (rows[i].mainAbbreviation == abbreviation.toString())
                    partner = &rows[i];
        // A main team already paired takes no second partner: the later team is added instead.
        if (partner && partner->secondRowId >= 0)
            partner = nullptr;
        if (!partner) {
            // push_back may move the rows in memory, so partner is taken afresh from the vector
            // afterwards.
            rows.push_back({});
            partner = &rows.back();
            partner->number = next++;
        }
        partner->secondName = secondTeams.text(db::col::Naam);
        partner->secondAbbreviation = abbreviation.toString();
        partner->secondNumber = whole(secondTeams.value(db::col::Nommer));
        partner->secondRowId = secondTeams.rowId();
    }
    return rows;
}

// Gives minutes and seconds for distance races from 60 seconds up, otherwise a plain number with
// two decimals: 125.678 becomes 2:05.68.
QString pbText(double p, EventKind kind)
{
    if (isDistanceRace(kind) && p >= 60) {
        // Rounding comes before the split so that the seconds cannot show as 60.00: 119.999
        // becomes 120.00 and prints as 2:00.00, not 1:60.00.
        const double rounded = std::round(p * 100) / 100;
        const long long minutes = (long long)std::floor(rounded / 60);
        const double seconds = rounded - 60.0 * double(minutes);
        return QString::number(minutes) + u':' + QString::asprintf("%05.2f", seconds);
    }
    return QString::number(p, 'f', 2);
}

CombineSummary combineMeetings(db::Database &main, db::Database &second, const std::vector<TeamMapRow> &mapping,
                               const EventTables &events, const CombineOptions &options, const Progress &progress,
                               const AthleteShown &shown, const PassShown &passShown)
{
    CombineSummary sum;
    // Combining a file into itself would double every row it reads while it writes.
    if (sameFile(main.path(), second.path()))
        throw CombineError(db::Error(db::ErrorKind::Failed, second.path(), {}, u"The second file is the main file"_qs),
                           CombineStep::Teams);
    db::Transaction tx(main);

    // Teams the main file lacks.
    step(CombineStep::Teams, [&] {
        // Another program may have added or removed a team since the mapping was shown: its new
        // numbers would then clash or its pairs point nowhere.
        const std::vector<TeamMapRow> now = mapTeams(main, second);
        // Names are not compared, only the numbers and row ids that the merge relies on. The
        // four-iterator form of equal also fails when the lengths differ.
        const auto same = [](const TeamMapRow &a, const TeamMapRow &b) {
            return a.number == b.number && a.mainRowId == b.mainRowId && a.secondRowId == b.secondRowId
                && a.secondNumber == b.secondNumber;
        };
        if (!std::equal(now.begin(), now.end(), mapping.begin(), mapping.end(), same))
            throw db::Error(db::ErrorKind::Failed, main.path(), db::table::AtlD20,
                            u"The teams changed since the mapping was made"_qs);
        db::Recordset from(second, db::Query(db::table::AtlD20));
        db::Recordset to(main, db::Query(db::table::AtlD20));
        for (const TeamMapRow &r : mapping) {
            // Only rows that come from the second file alone are added; paired teams keep their
            // main row untouched.
            if (r.secondRowId < 0 || r.mainRowId >= 0 || !from.seekRowId(r.secondRowId))
                continue;
            to.addNew();
            to.setValue(db::col::Nommer, r.number);
            to.setValue(db::col::Naam, r.secondName);
            to.setValue(db::col::Afkort, r.secondAbbreviation);
            copyFields(from, to, kTeamFields);
            to.update();
            ++sum.teamsAdded;
        }
    });

    QHash<long long, long long> teamFor; // second team number -> main team number
    QHash<long long, const TeamMapRow *> rowFor;
    // Teams without a number get no translation, so their athletes are not merged. If a number
    // occurs twice, its first mapping row counts. The stored pointers refer into mapping, which
    // must stay unchanged during the call.
    for (const TeamMapRow &r : mapping)
        if (r.secondNumber && r.secondRowId >= 0 && !teamFor.contains(*r.secondNumber)) {
            teamFor.insert(*r.secondNumber, r.number);
            rowFor.insert(*r.secondNumber, &r);
        }

    // Athletes with their entries, looked up in memory.
    QHash<long long, long long> athleteFor; // old athlete number -> new
    std::vector<std::pair<long long, QString>> partnerLinks; // main rowid, second file's Span
    step(CombineStep::Athletes, [&] {
        db::Recordset from(second, db::Query(db::table::AtlD30));
        db::Recordset to(main, db::Query(db::table::AtlD30));
        // Both tables are kept up to date as athletes are added, so that later rows of the second
        // file see the numbers already given out.
        QHash<long long, long long> rowOf; // athlete number -> main rowid
        QHash<long long, long long> highest; // team -> highest running number
        for (to.moveFirst(); !to.eof(); to.moveNext()) {
            const auto team = whole(to.value(db::col::SpanNo)), running = whole(to.value(db::col::Nommer));
            if (!team || !running)
                continue;
            rowOf.insert(athleteNumber(*team, *running), to.rowId());
            highest[*team] = std::max(highest.value(*team), *running);
        }
        const int total = from.recordCount();
        int done = 0;
        for (from.moveFirst(); !from.eof(); from.moveNext()) {
            if (progress)
                progress(done++, total);
            const auto team = whole(from.value(db::col::SpanNo)), running = whole(from.value(db::col::Nommer));
            if (!team || !running || !teamFor.contains(*team))
                continue;
            const long long mapped = teamFor.value(*team);
            if (shown) {
                const TeamMapRow *r = rowFor.value(*team);
                shown(r->secondName, r->secondAbbreviation, from.text(db::col::Naam), from.text(db::col::Van));
            }
            long long number = athleteNumber(mapped, *running);
            long long written = *running; // the running number the main file holds for the athlete
            const auto found = rowOf.constFind(number);
            // The same number is not enough to overwrite an athlete, because both files may have
            // given it to different people. Only when the names agree too is the main row updated.
            if (found != rowOf.cend() && to.seekRowId(*found) && namesAgree(to, from)) {
                to.edit();
                ++sum.athletesUpdated;
            } else {
                long long free = *running;
                if (found != rowOf.cend()) {
                    // A number held by someone else is replaced by the next one after the team's
                    // highest: if 7 is taken and the highest is 12, the athlete gets 13. When that
                    // would reach kAthletesPerTeam, the lowest gap from 1 up is used, and a full
                    // team ends the merge with an error.
                    free = highest.value(mapped) + 1;
                    for (long long n = 1; free >= kAthletesPerTeam && n < kAthletesPerTeam; ++n)
                        if (!rowOf.contains(athleteNumber(mapped, n)))
                            free = n;
                    if (free >= kAthletesPerTeam)
                        throw db::Error(db::ErrorKind::Failed, main.path(), db::table::AtlD30,
                                        u"No free running number in team %1"_qs.arg(mapped));
                }
                number = athleteNumber(mapped, free);
                written = free;
                to.addNew();
                to.setValue(db::col::Nommer, free);
                to.setValue(db::col::SpanNo, mapped);
                ++sum.athletesAdded;
            }
            copyFields(from, to, kAthleteFields);
            to.update();
            // This holds for an added athlete. The row id must be read straight after the update,
            // before another insert into the main file replaces it.
            if (!rowOf.contains(number)) {
                rowOf.insert(number, main.lastInsertRowId());
                highest[mapped] = std::max(highest.value(mapped), written);
            }
            // Entries and partner links still carry the second file's athlete number and are
            // translated through this table.
            athleteFor.insert(athleteNumber(*team, *running), number);
            const QString link = from.text(db::col::Span).trimmed();
            // The links wait until the loop is over, since a partner may come later in the file
            // and has no new number yet.
            if (!link.isEmpty())
                partnerLinks.push_back({rowOf.value(number), link});
        }
        // A partner link follows its athlete, or goes when the partner stayed behind.
        for (const auto &[rowid, link] : partnerLinks) {
            const auto old = whole(link);
            // Links of one or two characters, or without a number, stay as they were copied.
            if (!old || link.size() <= 2 || !to.seekRowId(rowid))
                continue;
            to.edit();
            to.setValue(db::col::Span, athleteFor.contains(*old) ? QString::number(athleteFor.value(*old)) : QString());
            to.update();
        }
    });

    step(CombineStep::Entries, [&] {
        using Key = std::tuple<long long, long long, long long>;
        // An entry is identified by athlete number, event and level. If the main file holds
        // duplicates, the first row stands for them.
        std::map<Key, long long> mainRow;
        db::Recordset to(main, db::Query(db::table::AtlD37));
        const auto key = [](const db::Recordset &rs, long long number) -> std::optional<Key> {
            const auto tnom = whole(rs.value(db::col::Tnom)), level = whole(rs.value(db::col::Uvlak));
            if (!tnom || !level)
                return std::nullopt;
            return Key{number, *tnom, *level};
        };
        for (to.moveFirst(); !to.eof(); to.moveNext())
            if (const auto n = whole(to.value(db::col::Nommer)))
                if (const auto k = key(to, *n))
                    mainRow.emplace(*k, to.rowId());
        db::Recordset from(second, db::Query(db::table::AtlD37));
        for (from.moveFirst(); !from.eof(); from.moveNext()) {
            const auto old = whole(from.value(db::col::Nommer));
            // Entries whose athlete was not taken over are left behind.
            if (!old || !athleteFor.contains(*old))
                continue;
            const long long number = athleteFor.value(*old);
            const auto k = key(from, number);
            // An entry without an event or level has no key, so it matches nothing and is added.
            const auto it = k ? mainRow.find(*k) : mainRow.end();
            if (it != mainRow.end()) {
                // Without replaceExisting the main file's result wins and the second file's entry
                // is dropped.
                if (!options.replaceExisting || !to.seekRowId(it->second))
                    continue;
                to.edit();
                copyFields(from, to, kResultFields);
                to.update();
                ++sum.entriesOverwritten;
                continue;
            }
            meet::addNewEntryRow(to, true);
            to.setValue(db::col::Nommer, number);
            copyFields(from, to, {db::col::Tnom, db::col::Uvlak});
            copyFields(from, to, kResultFields);
            to.update();
            if (k)
                mainRow.emplace(*k, main.lastInsertRowId());
            ++sum.entriesAdded;
        }
    });

    // This must run before the results are removed, as it reads the performances that are cleared
    // there. It covers the entries the main file already had as well as the merged ones.
    if (options.keepAsPB)
        step(CombineStep::BestPerformances, [&] {
            db::Recordset rows(main, db::Query(db::table::AtlD37));
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                const QVariant pres = rows.value(db::col::Pres);
                const double p = numberOf(pres);
                // Status codes and empty performances are no best performance.
                const bool status = p < 0.55 && std::abs(p * 10 - std::round(p * 10)) < 1e-6;
                if (!pres.isValid() || p <= 0 || status)
                    continue;
                rows.edit();
                rows.setValue(db::col::PB2, p);
                rows.setValue(db::col::PB1, pbText(p, kindOf(events, rows.value(db::col::Tnom))));
                rows.update();
            }
        });

    // Announces a pass with a count of 0 before any of its rows are handled.
    const auto passStarts = [&](CombineStep pass) {
        if (passShown)
            passShown(pass, 0);
    };
    if (options.addItems)
        step(CombineStep::Items, [&] {
            passStarts(CombineStep::Items);
            db::Recordset to(main, db::Query(db::table::AtlD40));
            QSet<std::pair<long long, long long>> have;
            for (to.moveFirst(); !to.eof(); to.moveNext()) {
                const auto e = whole(to.value(db::col::TabVerw)), l = whole(to.value(db::col::UFvlak));
                if (e && l)
                    have.insert({*e, *l});
            }
            db::Recordset from(second, db::Query(db::table::AtlD40));
            for (from.moveFirst(); !from.eof(); from.moveNext()) {
                const auto e = whole(from.value(db::col::TabVerw)), l = whole(from.value(db::col::UFvlak));
                // Items are matched by these two fields together. One that lacks either cannot be
                // compared and is added.
                if (e && l && have.contains({*e, *l}))
                    continue;
                to.addNew();
                copyFields(from, to, kItemFields);
                to.update();
                if (e && l)
                    have.insert({*e, *l});
                ++sum.itemsAdded;
                if (passShown)
                    passShown(CombineStep::Items, sum.itemsAdded);
            }
        });

    // The passes gather row ids while reading and delete them here once their loop is done.
    const auto removeRows = [&](const QString &table, const std::vector<long long> &rowids) {
        for (long long id : rowids)
            db::removeRow(main, table, id);
        sum.rowsRemoved += int(rowids.size());
    };

    // The selection has to come before the results pass: that pass sets the place to 0, and an
    // entry with place 0 is removed here.
    if (options.selectByTable)
        step(CombineStep::Selection, [&] {
            passStarts(CombineStep::Selection);
            db::Recordset rows(main, db::Query(db::table::AtlD37));
            std::vector<long long> gone;
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                const bool kind = selectionKind(kindOf(events, rows.value(db::col::Tnom))) >= 0;
                const bool notFinal = isPastFinalCode(whole(rows.value(db::col::Uvlak)).value_or(0));
                // An entry goes if its event kind is in the selection table and its level code is
                // past the final, or if it has no place. Relays, hour walks and unknown events
                // have no row in that table, so only a missing place removes them.
                if ((kind && notFinal) || numberOf(rows.value(db::col::Plek)) == 0)
                    gone.push_back(rows.rowId());
            }
            removeRows(db::table::AtlD37, gone);
        });

    if (options.removeResults)
        step(CombineStep::Results, [&] {
            passStarts(CombineStep::Results);
            db::Recordset rows(main, db::Query(db::table::AtlD37));
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                rows.edit();
                for (const QString &f : kResultFields)
                    if (rows.hasField(f))
                        rows.setValue(f, f == db::col::Rk ? QVariant(QString()) : QVariant(0));
                rows.update();
            }
            // Stored marks go with the results, as the removal of all results does.
            clearCaptureMarks(main);
        });

    // Running last lets this pass also catch athletes whose only entries the selection has just
    // removed. It looks at the main file's own athletes too, not just the merged ones.
    if (options.removeAthletesWithoutEntries)
        step(CombineStep::Athletes2, [&] {
            passStarts(CombineStep::Athletes2);
            QSet<long long> entered;
            db::Recordset rows(main, db::Query(db::table::AtlD37));
            for (rows.moveFirst(); !rows.eof(); rows.moveNext())
                if (const auto n = whole(rows.value(db::col::Nommer)))
                    entered.insert(*n);
            db::Recordset athletes(main, db::Query(db::table::AtlD30));
            std::vector<long long> gone;
            for (athletes.moveFirst(); !athletes.eof(); athletes.moveNext()) {
                const auto team = whole(athletes.value(db::col::SpanNo)),
                           running = whole(athletes.value(db::col::Nommer));
                // Without a team or running number no athlete number can be formed to look for
                // entries, so such a row is removed as well.
                if (!team || !running || !entered.contains(athleteNumber(*team, *running)))
                    gone.push_back(athletes.rowId());
            }
            removeRows(db::table::AtlD30, gone);
        });

    // The commit is wrapped so that its failure also reaches the caller as a CombineError, under
    // the Results step. An error in an earlier step never gets this far, so nothing of the merge
    // is committed.
    step(CombineStep::Results, [&] { tx.commit(); });
    return sum;
}

} // namespace dovrin::utilities
