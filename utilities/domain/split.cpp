#include "utilities/domain/split.h"

#include "common/core/athlete.h"
#include "common/db/schema/names.h"
#include "utilities/domain/combine.h"
#include "common/db/backuptarget.h"
#include "common/db/filecopy.h"
#include "common/db/recordset.h"
#include "common/db/stores/tablerows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace dovrin::utilities {

namespace {

/// Removes what does not belong to this file, inside the caller's transaction; `chosen` is true in
/// the chosen file.
int splitPass(db::Database &db, const SplitRequest &r, bool chosen, const EventTables &events, const Progress &progress,
              int offset, int total)
{
    int removed = 0;
    const auto listed = QSet<long long>(r.teams.begin(), r.teams.end());

    db::Recordset athletes(db, db::Query(db::table::AtlD30));
    QHash<long long, long long> teamOf; // athlete number -> team
    QSet<long long> dropAthletes, dropEntriesOf;
    for (athletes.moveFirst(); !athletes.eof(); athletes.moveNext()) {
        const auto team = storedNumber(athletes.value(db::col::SpanNo)),
                   running = storedNumber(athletes.value(db::col::Nommer));
        if (!team || !listed.contains((long long)*team))
            continue;
        const long long t = (long long)*team;
        const long long number = running ? athleteNumber(t, (long long)*running) : -1;
        switch (r.method) {
        case SplitMethod::Teams:
            // The chosen file keeps the unmarked teams, the copy the marked ones.
            if (r.marked.contains(t) == chosen) {
                dropAthletes.insert(athletes.rowId());
                dropEntriesOf.insert(number);
            }
            break;
        case SplitMethod::Gender:
            if (athletes.text(db::col::SM) == (chosen ? u"M"_qs : u"S"_qs))
                dropEntriesOf.insert(number);
            break;
        case SplitMethod::Age:
            if (const auto age = storedNumber(athletes.value(db::col::Oud)); age && ((*age < r.limit) == chosen))
                dropEntriesOf.insert(number);
            break;
        default: break;
        }
    }

    if (r.method == SplitMethod::Teams) {
        db::Recordset teams(db, db::Query(db::table::AtlD20));
        QSet<long long> gone;
        for (teams.moveFirst(); !teams.eof(); teams.moveNext()) {
            const auto n = storedNumber(teams.value(db::col::Nommer));
            if (n && listed.contains((long long)*n) && r.marked.contains((long long)*n) == chosen
                && !gone.contains((long long)*n)) {
                gone.insert((long long)*n);
                db::removeRow(db, db::table::AtlD20, teams.rowId());
                ++removed;
            }
        }
        for (long long id : dropAthletes)
            db::removeRow(db, db::table::AtlD30, id);
        removed += int(dropAthletes.size());
    }

    // Programme rows on the other side of the limit: their entries go, per event and level.
    QSet<std::pair<long long, long long>> dropItems;
    if (r.method == SplitMethod::Item) {
        db::Recordset items(db, db::Query(db::table::AtlD40));
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            const auto n = storedNumber(items.value(db::col::Nommer));
            const auto e = storedNumber(items.value(db::col::TabVerw)), l = storedNumber(items.value(db::col::UFvlak));
            if (n && e && l && ((*n > r.limit) == chosen))
                dropItems.insert({(long long)*e, (long long)*l});
        }
    }

    db::Recordset entries(db, db::Query(db::table::AtlD37));
    const int count = entries.recordCount();
    int done = 0;
    for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
        if (progress)
            progress(offset + (count ? done++ * (total / 2) / count : 0), total);
        bool drop = false;
        if (r.method == SplitMethod::Item) {
            const auto e = storedNumber(entries.value(db::col::Tnom)), l = storedNumber(entries.value(db::col::Uvlak));
            drop = e && l && dropItems.contains({(long long)*e, (long long)*l});
        } else if (const auto n = storedNumber(entries.value(db::col::Nommer))) {
            drop = dropEntriesOf.contains((long long)*n);
        }
        if (drop) {
            db::removeRow(db, db::table::AtlD37, entries.rowId());
            ++removed;
        }
    }

    if (r.removeEmptyItems) {
        // Only programme rows without entries go; entry rows are never touched here.
        QHash<long long, int> entryCount, relayCount;
        for (entries.requery(), entries.moveFirst(); !entries.eof(); entries.moveNext())
            if (const auto e = storedNumber(entries.value(db::col::Tnom)))
                ++entryCount[(long long)*e];
        db::Recordset relays(db, db::Query(db::table::AtlD28));
        for (relays.moveFirst(); !relays.eof(); relays.moveNext())
            if (const auto e = storedNumber(relays.value(db::col::Tnom)))
                ++relayCount[(long long)*e];
        db::Recordset items(db, db::Query(db::table::AtlD40));
        for (items.moveFirst(); !items.eof(); items.moveNext()) {
            const auto e = storedNumber(items.value(db::col::TabVerw));
            const long long key = e ? (long long)*e : -1;
            const EventDefinition *d = e ? events.definition(key) : nullptr;
            const int n = (d && d->isRelay()) ? relayCount.value(key) : entryCount.value(key);
            if (n == 0) {
                db::removeRow(db, db::table::AtlD40, items.rowId());
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace

SplitNameProblem splitTargetPath(const QString &source, const QString &name, const QString &activeMeetingFile,
                                 const QString &programFolder, QString &target)
{
    QString n = name.trimmed();
    if (n.isEmpty())
        return SplitNameProblem::Empty;
    if (n.contains(u'/') || n.contains(u'\\') || n.contains(u"..") || n.contains(u':'))
        return SplitNameProblem::NotAName;
    if (!n.endsWith(u".mdb"_qs, Qt::CaseInsensitive))
        n += u".mdb"_qs;
    target = QFileInfo(source).absoluteDir().filePath(n);
    if (sameFile(target, source))
        return SplitNameProblem::ChosenFile;
    if (!activeMeetingFile.isEmpty() && sameFile(target, activeMeetingFile))
        return SplitNameProblem::ActiveFile;
    if (db::isSuiteFile(target, programFolder))
        return SplitNameProblem::SuiteFile;
    const QFileInfo existing(target);
    if (existing.exists() && !(existing.permissions() & QFile::WriteOwner))
        return SplitNameProblem::ReadOnly;
    return SplitNameProblem::None;
}

std::vector<SplitTeam> readSplitTeams(const QString &path)
{
    auto db = db::Database::open(path);
    db::Recordset teams(*db, db::Query(db::table::AtlD20));
    std::vector<SplitTeam> out;
    for (teams.moveFirst(); !teams.eof(); teams.moveNext()) {
        const auto n = storedNumber(teams.value(db::col::Nommer));
        out.push_back({teams.text(db::col::Naam), teams.text(db::col::Afkort), n ? (long long)*n : 0});
    }
    return out;
}

SplitSummary splitMeeting(const SplitRequest &r, const EventTables &events, const Progress &progress)
{
    SplitSummary sum;
    // The copy is built beside the target and put in its place only when both passes have held, so
    // a failure leaves an older file of that name as it was.
    const QString temp = db::temporaryBeside(r.target);
    try {
        auto source = db::Database::open(r.source);
        db::copyDatabase(*source, temp);
    } catch (const db::Error &e) {
        db::removeTemporary(temp);
        throw SplitError(e, true);
    }
    const int total = 200;
    std::unique_ptr<db::Database> source;
    std::optional<db::Transaction> sourcePass;
    bool copying = false;
    try {
        if (r.method != SplitMethod::FullCopy) {
            {
                auto copy = db::Database::open(temp);
                db::Transaction tx(*copy);
                sum.targetRowsRemoved = splitPass(*copy, r, false, events, progress, 0, total);
                tx.commit();
            }
            source = db::Database::open(r.source);
            sourcePass.emplace(*source);
            sum.sourceRowsRemoved = splitPass(*source, r, true, events, progress, total / 2, total);
        }
        copying = true;
        // The older file steps aside until the chosen file's pass is on disk.
        QString previous;
        if (QFileInfo::exists(r.target)) {
            previous = db::temporaryBeside(r.target);
            if (const QString why = db::renameOver(r.target, previous); !why.isEmpty())
                throw db::Error(db::ErrorKind::Failed, r.target, {}, why);
        }
        if (const QString why = db::renameOver(temp, r.target); !why.isEmpty()) {
            if (!previous.isEmpty())
                db::renameOver(previous, r.target);
            throw db::Error(db::ErrorKind::Failed, r.target, {}, why);
        }
        if (sourcePass) {
            try {
                sourcePass->commit();
            } catch (const db::Error &) {
                sourcePass.reset();
                QFile::remove(r.target);
                if (!previous.isEmpty())
                    db::renameOver(previous, r.target);
                copying = false;
                throw;
            }
        }
        if (!previous.isEmpty())
            QFile::remove(previous);
    } catch (const db::Error &e) {
        sourcePass.reset();
        db::removeTemporary(temp);
        throw SplitError(e, copying);
    }
    if (progress && r.method != SplitMethod::FullCopy)
        progress(total, total);
    return sum;
}

} // namespace dovrin::utilities
