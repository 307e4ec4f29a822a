/*
 * Splits a meeting file in two: a copy is made and stripped of one half, then the chosen file is
 * stripped of the other half by the same pass with its test reversed. The copy is built under a
 * hidden name beside the target, and for every method but a full copy a JSON plan records the
 * request before the target or the chosen file changes. Recovery judges how far a split came by
 * which of these files exist, so the order of writes, renames and removals matters. A new split
 * settles the folder's earlier leftovers before it starts.
 */
#include "utilities/domain/split.h"

#include "common/core/athlete.h"
#include "common/db/schema/names.h"
#include "utilities/domain/combine.h"
#include "common/db/backuptarget.h"
#include "common/db/filecopy.h"
#include "common/db/recordset.h"
#include "common/db/stores/tablerows.h"

#include "common/core/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace dovrin::utilities {

namespace {

/// Removes what does not belong to this file, inside the caller's transaction; `chosen` is true in
/// the chosen file.
int splitPass(db::Database &db, const SplitRequest &r, bool chosen, const EventTables &events, const Progress &progress,
              int offset, int total)
{
    // Each rule below compares its test with `chosen`, so the two passes drop opposite halves.
    // Rows a rule cannot judge, such as an athlete with no team number or of a team not in the
    // list, match neither side and stay in both files.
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
        // Entries are matched through the number that athleteNumber makes of team and running
        // number; -1 stands for an athlete without a running number.
        const long long number = running ? athleteNumber(t, (long long)*running) : -1;
        switch (r.method) {
        case SplitMethod::Teams:
            // The chosen file keeps the unmarked teams, the copy the marked ones.
            if (r.marked.contains(t) == chosen) {
                // With teams 3 and 5 listed and 3 marked, the chosen pass drops team 3 (true ==
                // true) and the copy's pass drops team 5 (false == false). The athlete's own row
                // goes too, unlike in the methods below.
                dropAthletes.insert(athletes.rowId());
                dropEntriesOf.insert(number);
            }
            break;
        case SplitMethod::Gender:
            // Only entries go; the athlete rows stay in both files. The chosen file loses the
            // entries of M and the copy those of S, while any other value keeps its entries in
            // both.
            if (athletes.text(db::col::SM) == (chosen ? u"M"_qs : u"S"_qs))
                dropEntriesOf.insert(number);
            break;
        case SplitMethod::Age:
            // With a limit of 12, an athlete of 11 loses the entries in the chosen file and one of
            // exactly 12 loses them in the copy.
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
            // With a limit of 40, the entries of item 41 leave the chosen file and those of item
            // 40 leave the copy. Entries are found by event and level; the programme row itself
            // stays unless empty items are removed.
            if (n && e && l && ((*n > r.limit) == chosen))
                dropItems.insert({(long long)*e, (long long)*l});
        }
    }

    db::Recordset entries(db, db::Query(db::table::AtlD37));
    const int count = entries.recordCount();
    int done = 0;
    for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
        // Each pass fills half the bar: with a total of 200 and 50 entries, the tenth entry
        // reports offset + 9 * 100 / 50, that is offset + 18.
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
        // The requery makes the counts reflect the removals just done. They are per event, not per
        // level, so a programme row stays while its event has an entry at any level.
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
            // A row without an event number looks up -1, which normally has no count, and so goes
            // as empty.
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
    // Only a plain name passes, since the copy has to land in the source's folder; even "a..b" is
    // refused.
    if (n.contains(u'/') || n.contains(u'\\') || n.contains(u"..") || n.contains(u':'))
        return SplitNameProblem::NotAName;
    if (!n.endsWith(u".mdb"_qs, Qt::CaseInsensitive))
        n += u".mdb"_qs;
    // Beside /m/Meet.mdb the name Day1 gives /m/Day1.mdb. The target is filled before the
    // remaining checks, so a caller must go by the returned problem and not by a non-empty target.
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

namespace {

// The hidden files of a split into `target`: the copy being made, an older file of its name set
// aside, and the plan. None of them has the ".tmp" form that other programs clear at start.
QString hiddenBeside(const QString &target, const char16_t *suffix)
{
    // /m/Day1.mdb with ".split-new" becomes /m/.Day1.mdb.split-new, so every rename of a split
    // stays within one folder. The patterns in finishInterruptedSplits depend on these forms and
    // must change with them.
    const QFileInfo info(target);
    return info.absolutePath() + u"/."_qs + info.fileName() + QString::fromUtf16(suffix);
}
QString freshCopyOf(const QString &target) { return hiddenBeside(target, u".split-new"); }
QString olderFileOf(const QString &target) { return hiddenBeside(target, u".split-old"); }
QString planOf(const QString &target) { return hiddenBeside(target, u".split"); }

QByteArray planText(const SplitRequest &r)
{
    // The paths are made absolute because a later run may read the plan from another working
    // directory. The method goes in as its number, so renumbering SplitMethod would change the
    // meaning of plans left on disk.
    QJsonArray teams, marked;
    for (long long t : r.teams)
        teams.append(double(t));
    for (long long t : r.marked)
        marked.append(double(t));
    QJsonObject o;
    o[u"source"_qs] = QFileInfo(r.source).absoluteFilePath();
    o[u"target"_qs] = QFileInfo(r.target).absoluteFilePath();
    o[u"method"_qs] = int(r.method);
    o[u"teams"_qs] = teams;
    o[u"marked"_qs] = marked;
    o[u"limit"_qs] = r.limit;
    o[u"removeEmptyItems"_qs] = r.removeEmptyItems;
    return QJsonDocument(o).toJson();
}

std::optional<SplitRequest> readPlan(const QString &plan)
{
    QFile f(plan);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    SplitRequest r;
    r.source = o[u"source"_qs].toString();
    r.target = o[u"target"_qs].toString();
    const int method = o[u"method"_qs].toInt(-1);
    // A missing method reads as -1 and is refused. FullCopy is refused too, because it never
    // changes the chosen file and writes no plan.
    if (r.source.isEmpty() || r.target.isEmpty() || method < int(SplitMethod::Teams) || method > int(SplitMethod::Item))
        return std::nullopt;
    // A plan names the copy beside it; one that names another place is no plan of ours.
    if (QFileInfo(planOf(r.target)).absoluteFilePath() != QFileInfo(plan).absoluteFilePath())
        return std::nullopt;
    r.method = SplitMethod(method);
    for (const QJsonValue v : o[u"teams"_qs].toArray())
        r.teams.push_back((long long)v.toDouble());
    for (const QJsonValue v : o[u"marked"_qs].toArray())
        r.marked.insert((long long)v.toDouble());
    r.limit = o[u"limit"_qs].toDouble();
    r.removeEmptyItems = o[u"removeEmptyItems"_qs].toBool();
    return r;
}

void writePlan(const SplitRequest &r, const QString &plan)
{
    // The error carries the copy's path, not the hidden plan's, and tells a full disk from other
    // failures.
    if (const WriteFailure f = writeWholeFile(plan, planText(r)); f.failed())
        throw db::Error(f.diskFull ? db::ErrorKind::DiskFull : db::ErrorKind::Failed, r.target, {}, f.system);
}

// The chosen file's pass as one transaction.
int runChosenPass(const SplitRequest &r, const EventTables &events, const Progress &progress, int total)
{
    auto source = db::Database::open(r.source);
    db::Transaction tx(*source);
    const int removed = splitPass(*source, r, true, events, progress, total / 2, total);
    // Called before the commit, so a stop here leaves the chosen file unchanged and the plan makes
    // recovery run the pass again.
    if (r.afterStep)
        r.afterStep(SplitStep::ChosenPassRun);
    tx.commit();
    return removed;
}

// Puts back what a split that stopped before its copy was in place had moved.
void undoSplit(const QString &target)
{
    db::removeTemporary(freshCopyOf(target));
    const QString older = olderFileOf(target);
    // An existing target means the older file was never moved away, so nothing is renamed over it.
    // A caller whose new copy already stands there has to remove it first.
    if (QFileInfo::exists(older) && !QFileInfo::exists(target))
        db::renameOver(older, target);
}

} // namespace

SplitSummary splitMeeting(const SplitRequest &r, const EventTables &events, const Progress &progress)
{
    // An earlier split into the same target may still owe its pass over the chosen file, and
    // writing a new plan would overwrite the only record of it.
    finishInterruptedSplits(QFileInfo(r.target).absolutePath(), events, QDateTime::currentDateTime());
    const auto step = [&r](SplitStep s) {
        if (r.afterStep)
            r.afterStep(s);
    };
    SplitSummary sum;
    const QString fresh = freshCopyOf(r.target), plan = planOf(r.target), older = olderFileOf(r.target);
    const int total = 200;
    try {
        db::removeTemporary(fresh);
        {
            auto source = db::Database::open(r.source);
            db::copyDatabase(*source, fresh);
        }
        if (r.method != SplitMethod::FullCopy) {
            auto copy = db::Database::open(fresh);
            db::Transaction tx(*copy);
            sum.targetRowsRemoved = splitPass(*copy, r, false, events, progress, 0, total);
            tx.commit();
        }
        step(SplitStep::CopyMade);
    } catch (const db::Error &e) {
        // Only the hidden copy exists so far, so removing it undoes the attempt. This handler and
        // the one below catch db::Error alone: an exception of another type from afterStep leaves
        // the files as a kill would.
        db::removeTemporary(fresh);
        throw SplitError(e, true);
    }
    if (r.method == SplitMethod::FullCopy) {
        // One rename puts the whole copy in place over an older file.
        if (const QString why = db::renameOver(fresh, r.target); !why.isEmpty()) {
            db::removeTemporary(fresh);
            throw SplitError(db::Error(db::ErrorKind::Failed, r.target, {}, why), true);
        }
        return sum;
    }

    // From the plan on, the rename of the copy into place decides: before it the split is undone,
    // after it the chosen file's pass is finished, here or at the next start.
    bool inPlace = false;
    try {
        writePlan(r, plan);
        step(SplitStep::PlanWritten);
        // A leftover under this name has to go first. If there is no target to set aside,
        // undoSplit would otherwise take the leftover for the older file and put it back.
        QFile::remove(older);
        if (QFileInfo::exists(r.target)) {
            if (const QString why = db::renameOver(r.target, older); !why.isEmpty())
                throw db::Error(db::ErrorKind::Failed, r.target, {}, why);
            step(SplitStep::OlderSetAside);
        }
        if (const QString why = db::renameOver(fresh, r.target); !why.isEmpty())
            throw db::Error(db::ErrorKind::Failed, r.target, {}, why);
        // From here on the target is the new copy, so a failure has to remove it as well.
        inPlace = true;
        step(SplitStep::CopyInPlace);
        sum.sourceRowsRemoved = runChosenPass(r, events, progress, total);
        step(SplitStep::ChosenPassCommitted);
    } catch (const db::Error &e) {
        // A failure that the program saw (not a kill): nothing of the split stays.
        if (inPlace)
            QFile::remove(r.target);
        // This puts the older file back only if the target is gone, which is why the new copy is
        // removed just before.
        undoSplit(r.target);
        QFile::remove(plan);
        throw SplitError(e, !inPlace);
    }
    // The older file goes before the plan, because without the plan recovery would no longer find
    // it. A stop between the two makes recovery run the chosen file's pass again, which finds its
    // rows already gone.
    QFile::remove(older);
    QFile::remove(plan);
    if (progress)
        progress(total, total);
    return sum;
}

SplitRecovery finishInterruptedSplits(const QString &folder, const EventTables &events, const QDateTime &before)
{
    SplitRecovery out;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return out;
    // The pattern ends at ".split", so it lists plans but neither ".split-new" nor ".split-old".
    // QDir::Hidden is needed where names starting with a dot are hidden.
    const QFileInfoList plans = dir.entryInfoList({u".*.split"_qs}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &p : plans) {
        if (p.lastModified() >= before)
            continue;
        const std::optional<SplitRequest> r = readPlan(p.absoluteFilePath());
        if (!r)
            continue;
        // The rename into place takes the hidden copy's name away, so finding that name proves the
        // copy is not in place. A missing target also covers a stop during cleanup, after the new
        // copy was deleted. After OlderSetAside both signs hold; after CopyInPlace neither does,
        // and the split is finished instead.
        if (QFileInfo::exists(freshCopyOf(r->target)) || !QFileInfo::exists(r->target)) {
            undoSplit(r->target);
            QFile::remove(p.absoluteFilePath());
            out.undone << r->target;
            continue;
        }
        try {
            // If the chosen file is gone there is nothing left to strip, and the split counts as
            // finished.
            if (QFileInfo::exists(r->source))
                runChosenPass(*r, events, {}, 200);
        } catch (const db::Error &) {
            out.failed << r->target;
            continue;
        }
        QFile::remove(olderFileOf(r->target));
        QFile::remove(p.absoluteFilePath());
        out.finished << r->target;
    }
    // Copies of splits stopped before their plan was written, and their engine's own temporaries.
    const QFileInfoList stale = dir.entryInfoList(
        {u".*.split-new"_qs, u".*.split-new-journal"_qs, u"..*.split-new.*.tmp*"_qs}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : stale) {
        if (f.lastModified() >= before)
            continue;
        // From "..Day1.mdb.split-new.x.tmp" the cut leaves "..Day1.mdb", and dropping the dots
        // gives "Day1.mdb", whose plan is then looked for. While that plan remains, the file is
        // not stale and stays.
        QString target = f.fileName();
        target = target.left(target.indexOf(u".split-new"_qs));
        while (target.startsWith(u'.'))
            target.remove(0, 1);
        if (QFileInfo::exists(planOf(dir.filePath(target))))
            continue;
        if (QFile::remove(f.absoluteFilePath()))
            ++out.staleRemoved;
    }
    return out;
}

} // namespace dovrin::utilities
