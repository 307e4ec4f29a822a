/*
 * Builds and updates the lines of an entry grid in memory, without touching the database.
 * eligibleLines picks the events on offer, then applyStoredRows must run on those lines to tick
 * them and record what was filled in. Clicks and typing go through toggleLine and
 * enterForBestPerformance, which report how the entry counter moves. Later comparison of pb with
 * pbFilled shows whether the user changed a performance, so code that changes the filled text has
 * to keep both in step.
 */
#include "entries/domain/entrylines.h"

#include "entries/domain/eventtext.h"

#include <QHash>

namespace dovrin::entries {

QStringList EntryLine::cells() const
{
    const auto n = [](double v) { return QString::number(v); };
    // The order is the grid's column order, so a new value cannot be put in the middle without
    // shifting the rest. The two fill columns stay empty for a line without a stored row.
    return {pb,
            description,
            onProgramme ? u"P"_qs : QString(),
            n(entries::hasResult(row) ? row.Pres.strictValue() : 0),
            n(row.Plek.strictValue()),
            n(row.Pnt.strictValue()),
            n(row.Tpnt.strictValue()),
            n(row.Been.strictValue()),
            n(row.Baan.strictValue()),
            QString::number(entryLevel(row)),
            row.Rk,
            n(row.Wind.strictValue()),
            QString::number(Tnom),
            QString::number(row.rowId),
            stored() ? pbFilled : QString(),
            stored() ? n(pb2) : QString(),
            ticked ? u"x"_qs : QString()};
}

std::vector<EntryLine> eligibleLines(const MeetData &data, EntryGridKind kind, const EntryFilter &filter, Language l)
{
    std::vector<EntryLine> lines;
    // An age group of 5 gives no lines, 6 does.
    if (kind == EntryGridKind::Athlete && (filter.gender.trimmed().isEmpty() || filter.ageGroup <= 5))
        return lines;
    const EntrySettings &s = data.settings();
    const auto &defs = data.definitions();
    for (size_t i = 0; i < defs.size(); ++i) {
        const EventDefinition &d = defs[i];
        if (filter.programmeOnly && !d.OnProgramme)
            continue;
        if (d.Oud < s.MinGrens || d.Oud > s.MaxGrens)
            continue;
        if (kind == EntryGridKind::Relay) {
            // Relays are offered whatever the filter's gender and age group.
            if (!d.isRelay())
                continue;
        } else if (d.isRelay() || d.SM != filter.gender || d.Oud != filter.ageGroup) {
            continue;
        }
        const EventType *type = data.typeOf(d);
        if (!type)
            continue;
        EntryLine line;
        // The index into the definitions, which differs from the line's own position once events
        // have been skipped.
        line.definition = int(i);
        line.Tnom = d.Nommer;
        line.description = eventDescription(d, *type, l);
        line.onProgramme = d.OnProgramme;
        lines.push_back(std::move(line));
    }
    return lines;
}

QString noBestPerformance(EntryGridKind kind, Language l)
{
    return kind == EntryGridKind::Athlete && l == Language::Afrikaans ? u" "_qs : u"0"_qs;
}

int applyStoredRows(std::vector<EntryLine> &lines, const std::vector<EntryRow> &rows, EntryGridKind kind, Language l)
{
    QHash<int, size_t> firstLine;
    // Runs backwards because insert replaces: when an event has two lines, the first one ends up
    // in the hash and receives the stored rows.
    for (size_t i = lines.size(); i-- > 0;)
        firstLine.insert(lines[i].Tnom, i);
    int matched = 0;
    for (const EntryRow &row : rows) {
        const auto it = firstLine.constFind(entryEvent(row));
        if (it == firstLine.constEnd())
            continue; // not offered: neither shown nor counted, and left as stored
        EntryLine &line = lines[*it];
        // With several rounds stored, each row overwrites the one before, while storedRows and
        // resultMark gather over all of them.
        line.row = row;
        if (kind == EntryGridKind::Relay)
            line.row.Wind = db::StoredNumber(0); // the relay grid shows no wind
        ++line.storedRows;
        if (row.PB2.strictValue() != 0) {
            line.pb = row.PB1;
            line.pb2 = row.PB2.strictValue();
        } else {
            line.pb = noBestPerformance(kind, l);
            line.pb2 = 0;
        }
        // Taken after pb is settled, so a freshly filled line does not count as changed.
        line.pbFilled = line.pb;
        line.mark = MarkStored;
        line.resultMark = line.resultMark || hasResult(row);
        line.ticked = true;
        ++matched;
    }
    return matched;
}

ToggleOutcome toggleLine(EntryLine &line)
{
    if (line.hasResult())
        return {};
    ToggleOutcome out{true, 0};
    if (!line.ticked) {
        line.mark = line.onProgramme ? MarkTicked : MarkNone;
        line.ticked = true;
        // Events off the programme can be ticked but leave the counter alone.
        if (line.onProgramme)
            out.countChange = 1;
    } else {
        line.mark = MarkUnticked;
        line.ticked = false;
        if (line.onProgramme)
            out.countChange = -1;
    }
    line.pb.clear();
    return out;
}

ToggleOutcome enterForBestPerformance(EntryLine &line)
{
    if (line.ticked || line.pb.trimmed().isEmpty())
        return {};
    // Kept aside because toggleLine clears the performance.
    const QString typed = line.pb;
    const ToggleOutcome out = toggleLine(line);
    line.pb = typed;
    return out;
}

QString counterText(int count, double maximum, Language l)
{
    QString text = tr(l, u"Items: ", u"Events: ") + QString::number(count);
    if (counterExceeds(count, maximum))
        text += tr(l, u" - Oorskry die maksimum!", u" - Exceed the maximum!");
    return text;
}

void retranslateLines(std::vector<EntryLine> &lines, const MeetData &data, EntryGridKind kind, Language from,
                      Language to)
{
    const QString noneBefore = noBestPerformance(kind, from), noneAfter = noBestPerformance(kind, to);
    for (EntryLine &line : lines) {
        if (line.definition >= 0 && size_t(line.definition) < data.definitions().size()) {
            const EventDefinition &d = data.definitions()[size_t(line.definition)];
            if (const EventType *type = data.typeOf(d))
                line.description = eventDescription(d, *type, to);
        }
        // Only the text for none is translated, never a real performance. pbFilled follows even if
        // the user has typed something, so that the comparison with pb keeps its meaning.
        if (line.stored() && line.pbFilled == noneBefore) {
            if (line.pb == noneBefore)
                line.pb = noneAfter;
            line.pbFilled = noneAfter;
        }
    }
}

} // namespace dovrin::entries
