#include "entries/domain/athletes.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "entries/domain/entrywrite.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/fields.h"
#include "entries/domain/nextnumber.h"

#include <cmath>

namespace dovrin::entries {

namespace {

Athlete readAthlete(const db::Recordset &rs)
{
    Athlete a;
    a.rowId = rs.rowId();
    a.Nommer = int(rs.integer(u"Nommer"_qs));
    a.SpanNo = int(rs.integer(u"SpanNo"_qs));
    a.Span = rs.text(u"Span"_qs);
    a.Bnom = rs.text(u"Bnom"_qs);
    a.Naam = rs.text(u"Naam"_qs);
    a.Van = rs.text(u"Van"_qs);
    a.SM = rs.text(u"SM"_qs);
    a.Oud = int(rs.integer(u"Oud"_qs));
    a.ID = rs.text(u"ID"_qs);
    a.stored = db::rowValues(rs);
    return a;
}

} // namespace

long long Athlete::number() const { return athleteNumber(SpanNo, Nommer); }

std::vector<Athlete> readAthletes(db::Database &meeting, const db::Query &query)
{
    db::Recordset rs(meeting, query);
    std::vector<Athlete> out;
    out.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(readAthlete(rs));
    return out;
}

std::vector<Athlete> loadTeamAthletes(db::Database &meeting, int team)
{
    return readAthletes(meeting,
                        db::Query(u"AtlD30"_qs)
                            .whereEq(u"SpanNo"_qs, team)
                            .orderedBy(u"SM"_qs)
                            .orderedBy(u"Van"_qs)
                            .orderedBy(u"Naam"_qs)
                            .orderedBy(u"Oud"_qs));
}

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

int nextRunningNumber(const std::vector<Athlete> &athletes) { return nextNumber(athletes); }

QStringList athleteCells(const Athlete &a, Language l)
{
    return {a.Naam,
            a.linked() ? a.Van + u'*' : a.Van,
            genderLetter(a.SM, a.Oud, l),
            QString::number(a.Oud),
            a.Bnom,
            QString::number(a.SpanNo),
            QString::number(a.Nommer),
            QString::number(a.rowId > 0 ? a.rowId : -1),
            a.ID};
}

int AthleteRow::team() const { return wholeNumber(cell(ColTeam)); }
int AthleteRow::running() const { return wholeNumber(cell(ColRunning)); }
long long AthleteRow::number() const { return athleteNumber(team(), running()); }

long long AthleteRow::rowId() const
{
    const double id = leadingNumber(cell(ColRecord));
    return id > 0 ? static_cast<long long>(id) : 0;
}

QString AthleteRow::surname() const
{
    QString van = cell(ColSurname);
    if (van.endsWith(u'*'))
        van.chop(1);
    return van;
}

std::optional<Athlete> storedAthlete(db::Database &meeting, int team, long long rowId)
{
    db::Recordset rs(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, team));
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
        for (const EventDefinition &d : data.definitions()) {
            if (d.Nommer != event)
                continue;
            if (!known)
                known = &d;
            fits = fits || (d.SM == gender && (d.Oud == age || d.Oud == entryAgeGroup(age)));
        }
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
    const char16_t *field;
    int column;
    QVariant value;
};

} // namespace

std::optional<int> typedAge(const QString &text)
{
    bool ok = false;
    const int age = text.trimmed().toInt(&ok);
    if (!ok || age < kLowestAthleteAge || age > kHighestAthleteAge)
        return std::nullopt;
    return age;
}

namespace {

std::vector<AthleteField> athleteFields(const AthleteRow &row, const QString &genderCode)
{
    return {
        {u"Bnom", ColVest, row.cell(ColVest)},
        {u"Naam", ColName, row.cell(ColName)},
        {u"Van", ColSurname, row.surname()},
        {u"ID", ColId, row.cell(ColId)},
        {u"Oud", ColAge, typedAge(row.cell(ColAge)).value_or(0)},
        {u"SM", ColGender, genderCode},
    };
}

} // namespace

SavedAthlete saveAthlete(db::Database &meeting, const AthleteRow &row, const std::vector<EntryLine> *lines, Language l,
                         const std::vector<long long> &dropRows, const Athlete *loaded, db::OnConflict onConflict)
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
    db::Recordset rs(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, row.team()));
    if (row.rowId() <= 0) {
        // Numbered inside the write: another program adding to this team at the same time gets the next.
        saved.running = int(
            db::nextNumber(meeting, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, row.team(), db::Condition::Op::Eq}}));
        if (saved.running > kHighestRunningNumber) {
            saved.status = SavedAthlete::Status::TeamFull;
            return saved;
        }
        rs.addNew();
        rs.setValue(u"Nommer"_qs, saved.running);
        rs.setValue(u"SpanNo"_qs, row.team());
        for (const AthleteField &f : fields)
            rs.setValue(QString::fromUtf16(f.field), f.value);
        rs.update();
        saved.rowId = meeting.lastInsertRowId();
    } else if (loaded) {
        // Only what the user changed in the grid is written, so another program's work stays.
        const QStringList shown = athleteCells(*loaded, l);
        QVariantHash ours = loaded->stored;
        for (const AthleteField &f : fields)
            if (row.cell(f.column) != shown.value(f.column))
                ours.insert(QString::fromUtf16(f.field), f.value);
        const db::RowSave result =
            db::saveChangedFields(meeting, u"AtlD30"_qs, row.rowId(), loaded->stored, ours, onConflict);
        if (result.status != db::RowSave::Status::Saved) {
            saved.status = result.status == db::RowSave::Status::Conflicts ? SavedAthlete::Status::Conflicts
                                                                           : SavedAthlete::Status::Gone;
            saved.conflicts = result.conflicts;
            return saved;
        }
        saved.rowId = row.rowId();
    } else {
        if (!rs.seekRowId(row.rowId()))
            throw db::Error(db::ErrorKind::RowGone, meeting.path(), u"AtlD30"_qs,
                            u"The athlete is no longer in AtlD30"_qs);
        rs.edit();
        rs.setValue(u"Nommer"_qs, row.running());
        rs.setValue(u"SpanNo"_qs, row.team());
        for (const AthleteField &f : fields)
            rs.setValue(QString::fromUtf16(f.field), f.value);
        rs.update();
        saved.rowId = row.rowId();
    }

    const long long number = athleteNumber(row.team(), saved.running);
    if (lines)
        writeEntryLines(meeting, EntryGridKind::Athlete, number, *lines, noBestPerformance(EntryGridKind::Athlete, l));
    if (!dropRows.empty()) {
        db::Recordset entries(meeting, db::Query(u"AtlD37"_qs).whereEq(u"Nommer"_qs, number));
        for (long long id : dropRows)
            if (entries.seekRowId(id) && !hasResult(readEntryRow(entries)))
                entries.remove();
    }
    tx.commit();
    return saved;
}

bool athleteHasResults(db::Database &meeting, long long athleteNumber)
{
    db::Recordset rs(meeting, db::Query(u"AtlD37"_qs).whereEq(u"Nommer"_qs, athleteNumber));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (hasResult(readEntryRow(rs)))
            return true;
    return false;
}

void relinkPartner(db::Database &meeting, const QString &span, long long from, long long to)
{
    const double partner = leadingNumber(span);
    if (span.size() <= 2 || partner <= 0 || !std::isfinite(partner))
        return;
    const long long number = static_cast<long long>(partner);
    db::Recordset rs(meeting,
                     db::Query(u"AtlD30"_qs)
                         .whereEq(u"SpanNo"_qs, teamOfAthlete(number))
                         .whereEq(u"Nommer"_qs, runningOfAthlete(number)));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (static_cast<long long>(leadingNumber(rs.text(u"Span"_qs))) != from)
            continue;
        rs.edit();
        rs.setValue(u"Span"_qs, to > 0 ? QString::number(to) : QString());
        rs.update();
    }
}

DeleteAthleteResult deleteAthlete(db::Database &meeting, long long athleteNumber, long long rowId)
{
    db::Transaction tx(meeting);
    if (athleteHasResults(meeting, athleteNumber))
        return DeleteAthleteResult::HasResults;
    // Field attempts go with the entry rows, or a later athlete with this number inherits them.
    for (const QString &table : {u"AtlD37"_qs, u"AtlD31"_qs}) {
        db::Recordset rs(meeting, db::Query(table).whereEq(u"Nommer"_qs, athleteNumber));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rs.remove();
    }
    if (rowId > 0) {
        db::Recordset rs(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, teamOfAthlete(athleteNumber)));
        if (rs.seekRowId(rowId)) {
            const QString span = rs.text(u"Span"_qs);
            rs.remove();
            relinkPartner(meeting, span, athleteNumber, 0);
        }
    }
    tx.commit();
    return DeleteAthleteResult::Deleted;
}

} // namespace dovrin::entries
