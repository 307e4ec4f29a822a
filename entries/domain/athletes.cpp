/*
 * Reads the athletes of a meeting, turns them into grid cells and writes an edited grid row back
 * together with its entry lines. Each loaded athlete keeps the raw values of its row, and a save
 * that is given this athlete compares against them, so fields changed elsewhere survive. A linked
 * athlete holds the partner's number, and deleting one clears the link on the other side. Saving
 * and deleting each run in a single transaction, so a return before the commit leaves the meeting
 * as it was.
 */
#include "entries/domain/athletes.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "entries/domain/entrywrite.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/fields.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

namespace {

Athlete readAthlete(const db::Recordset &rs)
{
    Athlete a{meet::readAthleteRow(rs), {}};
    a.stored = db::rowValues(rs);
    return a;
}

} // namespace

long long Athlete::number() const { return athleteNumber(team(), running()); }

std::vector<Athlete> readAthletes(db::Database &meeting, const db::Query &query)
{
    db::Recordset rs(meeting, query);
    std::vector<meet::AthleteRow> rows = meet::readAthleteRows(&rs);
    std::vector<Athlete> out;
    out.reserve(rows.size());
    auto row = rows.begin();
    // readAthleteRows has already walked the recordset, so it is rewound. Both walks must cover
    // the same rows in the same order, which is what pairs `row` with the right stored values.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        out.push_back(Athlete{std::move(*row++), {}});
        out.back().stored = db::rowValues(rs);
    }
    return out;
}

std::vector<Athlete> loadTeamAthletes(db::Database &meeting, int team)
{
    return readAthletes(meeting,
                        db::Query(db::table::AtlD30)
                            .whereEq(db::col::SpanNo, team)
                            .orderedBy(db::col::SM)
                            .orderedBy(db::col::Van)
                            .orderedBy(db::col::Naam)
                            .orderedBy(db::col::Oud));
}

// Vests match as text or as numbers, so "7" and "007" clash while "A7" only clashes with "A7".
// `rowId` names the athlete being edited, who must not clash with itself; 0 excludes nobody. An
// empty vest clashes with none.
std::optional<Athlete> otherAthleteWithVest(const std::vector<Athlete> &athletes, const QString &vest, long long rowId)
{
    const QString wanted = vest.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    bool wantedIsNumber = false;
    const double wantedNumber = wanted.toDouble(&wantedIsNumber);
    for (const Athlete &a : athletes) {
        if (rowId > 0 && a.rowId == rowId)
            continue;
        const QString worn = a.Bnom.trimmed();
        bool isNumber = false;
        const double number = worn.toDouble(&isNumber);
        if (worn == wanted || (wantedIsNumber && isNumber && number == wantedNumber))
            return a;
    }
    return std::nullopt;
}

int nextRunningNumber(const std::vector<Athlete> &athletes)
{
    // One above the highest number, so gaps stay open: 1, 2 and 5 give 6, and an empty list gives
    // 1.
    int next = 1;
    for (const Athlete &a : athletes)
        next = std::max(next, a.running() + 1);
    return next;
}

QStringList athleteCells(const Athlete &a, Language l)
{
    // The order must match the Col constants, because saveAthlete() compares these cells with the
    // grid by column. The star marks a linked athlete, and one without a row id gets record -1.
    return {a.Naam,
            a.linked() ? a.Van + u'*' : a.Van,
            genderLetter(a.SM, a.age(), l),
            QString::number(a.age()),
            a.Bnom,
            QString::number(a.team()),
            QString::number(a.running()),
            QString::number(a.rowId > 0 ? a.rowId : -1),
            a.ID};
}

int AthleteGridRow::team() const { return wholeNumber(cell(ColTeam)); }
int AthleteGridRow::running() const { return wholeNumber(cell(ColRunning)); }
long long AthleteGridRow::number() const { return athleteNumber(team(), running()); }

long long AthleteGridRow::rowId() const
{
    const double id = leadingNumber(cell(ColRecord));
    return id > 0 ? static_cast<long long>(id) : 0;
}

QString AthleteGridRow::surname() const
{
    // Takes off the star athleteCells() adds, or it would be stored as part of the name.
    QString van = cell(ColSurname);
    if (van.endsWith(u'*'))
        van.chop(1);
    return van;
}

std::optional<Athlete> storedAthlete(db::Database &meeting, int team, long long rowId)
{
    // The search covers only this team's rows, so an athlete since moved to another team is not
    // found.
    db::Recordset rs(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, team));
    if (rowId <= 0 || !rs.seekRowId(rowId))
        return std::nullopt;
    return readAthlete(rs);
}

std::vector<MisfitEntry> entriesNotFitting(db::Database &meeting, const MeetData &data, long long athleteNumber,
                                           const QString &gender, int age, Language l)
{
    std::vector<MisfitEntry> out;
    for (const EntryRow &row : entryRowsOf(meeting, EntryTable::Athletes, athleteNumber)) {
        const int event = entryEvent(row);
        const EventDefinition *known = nullptr;
        bool fits = false;
        // Several definitions can share an event number, and one that fits is enough. The first
        // supplies the description. The age may match exactly or through its age group.
        for (const EventDefinition &d : data.definitions()) {
            if (d.Nommer != event)
                continue;
            if (!known)
                known = &d;
            fits = fits || (d.SM == gender && (d.Oud == age || d.Oud == entryAgeGroup(age)));
        }
        // An event without a definition cannot be judged, so it is not reported.
        if (!known || fits)
            continue;
        const EventType *type = data.typeOf(*known);
        out.push_back(
            {row.rowId, event, type ? eventDescription(*known, *type, l) : QString::number(event), hasResult(row)});
    }
    return out;
}

namespace {

/// The fields of the record a save writes, with the grid column each comes from.
struct AthleteField {
    db::StoredName field;
    int column;
    QVariant value;
};

} // namespace

std::optional<int> typedAge(const QString &text)
{
    bool ok = false;
    // toInt() wants the whole text to be a number, so "12a" is refused like an age out of range.
    const int age = text.trimmed().toInt(&ok);
    if (!ok || age < kLowestAthleteAge || age > kHighestAthleteAge)
        return std::nullopt;
    return age;
}

namespace {

std::vector<AthleteField> athleteFields(const AthleteGridRow &row, const QString &genderCode)
{
    // Team and running number are not in the list, so the save that compares with a loaded athlete
    // does not write them. saveAthlete() has checked the age beforehand, so the 0 is not reached
    // there.
    return {
        {db::col::Bnom, ColVest, row.cell(ColVest)},
        {db::col::Naam, ColName, row.cell(ColName)},
        {db::col::Van, ColSurname, row.surname()},
        {db::col::ID, ColId, row.cell(ColId)},
        {db::col::Oud, ColAge, typedAge(row.cell(ColAge)).value_or(0)},
        {db::col::SM, ColGender, genderCode},
    };
}

} // namespace

// Takes one of three ways: a row without a record id is added, one with `loaded` saves just the
// changed fields, and any other has its number, team and fields overwritten. Entry lines and
// dropped entries follow in the same transaction, so they are not touched when the athlete is
// refused.
SavedAthlete saveAthlete(db::Database &meeting, const AthleteGridRow &row, const std::vector<EntryLine> *lines,
                         Language l, const std::vector<long long> &dropRows, const Athlete *loaded,
                         db::OnConflict onConflict)
{
    SavedAthlete saved;
    if (!typedAge(row.cell(ColAge))) {
        saved.status = SavedAthlete::Status::AgeRefused;
        return saved;
    }
    saved.genderCode = genderCodeOfLetter(row.cell(ColGender), l);
    saved.running = row.running();
    const std::vector<AthleteField> fields = athleteFields(row, saved.genderCode);

    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, row.team()));
    if (row.rowId() <= 0) {
        // Numbered inside the write: another program adding to this team at the same time gets the next.
        saved.running = int(db::nextNumber(meeting, db::table::AtlD30, db::col::Nommer,
                                           {{db::col::SpanNo, row.team(), db::Condition::Op::Eq}}));
        // An athlete's number is team * 1000 + running, so a running number of 1000 in team 12
        // would be 13000 and fall in team 13's range.
        if (saved.running > kHighestRunningNumber) {
            saved.status = SavedAthlete::Status::TeamFull;
            return saved;
        }
        rs.addNew();
        rs.setValue(db::col::Nommer, saved.running);
        rs.setValue(db::col::SpanNo, row.team());
        for (const AthleteField &f : fields)
            rs.setValue(QString(f.field), f.value);
        rs.update();
        // Read before the entry lines are written, since an insert there would change the last row
        // id.
        saved.rowId = meeting.lastInsertRowId();
    } else if (loaded) {
        // Only what the user changed in the grid is written, so another program's work stays.
        const QStringList shown = athleteCells(*loaded, l);
        // `ours` starts as the stored row, so an untouched field equals its base. The cells must
        // be in the grid's language, or the gender letter could look changed.
        QVariantHash ours = loaded->stored;
        for (const AthleteField &f : fields)
            if (row.cell(f.column) != shown.value(f.column))
                ours.insert(QString(f.field), f.value);
        const db::RowSave result =
            db::saveChangedFields(meeting, db::table::AtlD30, row.rowId(), loaded->stored, ours, onConflict);
        if (result.status != db::RowSave::Status::Saved) {
            saved.status = result.status == db::RowSave::Status::Conflicts ? SavedAthlete::Status::Conflicts
                                                                           : SavedAthlete::Status::Gone;
            saved.conflicts = result.conflicts;
            return saved;
        }
        saved.rowId = row.rowId();
    } else {
        if (!rs.seekRowId(row.rowId()))
            throw db::Error(db::ErrorKind::RowGone, meeting.path(), db::table::AtlD30,
                            u"The athlete is no longer in AtlD30"_qs);
        rs.edit();
        rs.setValue(db::col::Nommer, row.running());
        rs.setValue(db::col::SpanNo, row.team());
        for (const AthleteField &f : fields)
            rs.setValue(QString(f.field), f.value);
        rs.update();
        saved.rowId = row.rowId();
    }

    const long long number = athleteNumber(row.team(), saved.running);
    if (lines)
        writeEntryLines(meeting, EntryGridKind::Athlete, number, *lines, noBestPerformance(EntryGridKind::Athlete, l));
    if (!dropRows.empty()) {
        // The query limits the ids to this athlete's own entries, and a row that has a result
        // stays even when it was named.
        db::Recordset entries(meeting, db::Query(db::table::AtlD37).whereEq(db::col::Nommer, number));
        for (long long id : dropRows)
            if (entries.seekRowId(id) && !hasResult(readEntryRow(entries)))
                entries.remove();
    }
    tx.commit();
    return saved;
}

bool athleteHasResults(db::Database &meeting, long long athleteNumber)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD37).whereEq(db::col::Nommer, athleteNumber));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (hasResult(readEntryRow(rs)))
            return true;
    return false;
}

void relinkPartner(db::Database &meeting, const QString &span, long long from, long long to)
{
    // Span holds the partner's number as text. The checks come before the cast, because converting
    // NaN or infinity to an integer is undefined.
    const double partner = leadingNumber(span);
    if (span.size() <= 2 || partner <= 0 || !std::isfinite(partner))
        return;
    const long long number = static_cast<long long>(partner);
    db::Recordset rs(meeting,
                     db::Query(db::table::AtlD30)
                         .whereEq(db::col::SpanNo, teamOfAthlete(number))
                         .whereEq(db::col::Nommer, runningOfAthlete(number)));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Only a partner that still points back at `from` is changed, so a link to someone else
        // stays.
        if (static_cast<long long>(leadingNumber(rs.text(db::col::Span))) != from)
            continue;
        rs.edit();
        rs.setValue(db::col::Span, to > 0 ? QString::number(to) : QString());
        rs.update();
    }
}

DeleteAthleteResult deleteAthlete(db::Database &meeting, long long athleteNumber, long long rowId)
{
    db::Transaction tx(meeting);
    if (athleteHasResults(meeting, athleteNumber))
        return DeleteAthleteResult::HasResults;
    // Field attempts go with the entry rows, or a later athlete with this number inherits them.
    for (const QString table : {db::table::AtlD37, db::table::AtlD31}) {
        db::Recordset rs(meeting, db::Query(table).whereEq(db::col::Nommer, athleteNumber));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rs.remove();
    }
    if (rowId > 0) {
        db::Recordset rs(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, teamOfAthlete(athleteNumber)));
        if (rs.seekRowId(rowId)) {
            // The link is read first, because the row that holds it is about to go.
            const QString span = rs.text(db::col::Span);
            rs.remove();
            relinkPartner(meeting, span, athleteNumber, 0);
        }
    }
    tx.commit();
    return DeleteAthleteResult::Deleted;
}

} // namespace dovrin::entries
