/*
 * Turns stored programme rows into rows of text cells and works on those cells from then on.
 * Loading looks up each item's event in the catalogue and writes its words in the chosen language;
 * translating, sorting, moving and renumbering then read and change the cells in place. Numbers
 * are therefore parsed back from text wherever they matter, and the column constants are what ties
 * these functions together.
 */
#include "programme/domain/programmegrid.h"

#include "common/core/ages.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/core/textorder.h"
#include "common/db/fields.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <algorithm>

namespace dovrin::programme {

namespace {

QString numberText(double v) { return QString::number(v, 'g', 15); }

} // namespace

// An item whose event is not in the catalogue still gets a full row: age, item text and type name
// are empty, and the gender cell holds the word for not male.
ProgrammeGridRow buildProgrammeGridRow(const ProgrammeRow &item, const Catalogue &catalogue, Language l)
{
    const EventDefinition *def = catalogue.definition(item.TabVerw);
    const EventType *type = def ? catalogue.typeOf(*def) : nullptr;
    const QString itemText = def ? catalogue.itemText(*def, l) : QString();
    ProgrammeGridRow row;
    row.reserve(kProgCols);
    // Cells are found by position, so this order has to match the column constants. The item text
    // goes in twice, and retranslateRows updates both copies.
    row << QString::number(item.Nommer) << item.Sub << item.Tyd << genderWord(def && def->SM == u"S", l)
        << (def ? QString::number(def->Oud) : QString()) << itemText << levelName(levelOf(item.UFvlak), l) << item.Punt
        << QString::number(item.position) << QString::number(item.TabVerw) << item.Invoer << item.HE << itemText
        << numberText(item.Wind) << (type ? type->Bske : QString()) << QString::number(item.Draws);
    return row;
}

ProgrammeRows loadProgrammeGrid(db::Database &meeting, const Catalogue &catalogue, Language l)
{
    db::Recordset rs(
        meeting,
        db::Query(db::table::AtlD40).orderedBy(db::col::Draws).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
    ProgrammeRows rows;
    rows.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back(buildProgrammeGridRow(meet::readProgrammeRow(rs), catalogue, l));
    return rows;
}

// Accepts a level name in either language, trying the given one first. The position in the name
// list is the level code; a text in neither list gives no level.
std::optional<Level> levelOfCell(const QString &cell, Language l)
{
    int code = int(levelNames(l).indexOf(cell));
    if (code < 0)
        code = int(levelNames(otherLanguage(l)).indexOf(cell));
    return code >= 0 ? std::optional(levelOf(code)) : std::nullopt;
}

// Replaces a cell only when it holds exactly the text of the old language, so wording that was
// changed by hand survives a language switch.
void retranslateRows(ProgrammeRows &rows, const Catalogue &catalogue, Language from, Language to)
{
    const QStringList fromLevels = levelNames(from);
    const QStringList toLevels = levelNames(to);
    for (ProgrammeGridRow &row : rows) {
        if (row[ColGender] == genderWord(true, from))
            row[ColGender] = genderWord(true, to);
        else if (row[ColGender] == genderWord(false, from))
            row[ColGender] = genderWord(false, to);
        // The same index is used in both lists, so the level names must stand in the same order in
        // both languages.
        const int level = int(fromLevels.indexOf(row[ColLevel]));
        if (level >= 0)
            row[ColLevel] = toLevels[level];
        const EventDefinition *def = catalogue.definition(leadingInt(row[ColTabVerw]));
        if (def && row[ColItem] == catalogue.itemText(*def, from))
            row[ColItem] = catalogue.itemText(*def, to);
        if (def && row[ColItem2] == catalogue.itemText(*def, from))
            row[ColItem2] = catalogue.itemText(*def, to);
    }
}

// Both codes are inclusive, and a lowest code above the highest gives an empty list. Each text
// starts with a blank.
QStringList ageList(int minCode, int maxCode)
{
    QStringList ages;
    for (int code = minCode; code <= maxCode; ++code)
        ages << u" "_qs + QString::number(ageForCode(code));
    return ages;
}

std::vector<ItemChoice> fillItemCombo(const Catalogue &catalogue, bool male, int age, bool officialOnly, Language l)
{
    std::vector<ItemChoice> items;
    // Definitions mark the events that are not male with "M", unlike the "D" of the generator's
    // items.
    const QString code = male ? u"S"_qs : u"M"_qs;
    for (const EventDefinition &def : catalogue.definitions()) {
        if (def.SM != code || def.Oud != age || !catalogue.typeOf(def))
            continue;
        if (officialOnly && def.Amp != u"J")
            continue;
        items.push_back({catalogue.itemText(def, l), def.Nommer});
    }
    return items;
}

namespace {

/// The leading numbers of two cells in order.
int compareLeadingNumbers(const QString &a, const QString &b)
{
    const double x = leadingNumber(a), y = leadingNumber(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

struct Key {
    int col;
    bool numeric;
};

} // namespace

// Sorts twice: first by all columns to fix the order of ties, then by the keys of the chosen
// order. The second sort must stay stable, or the tie order from the first is lost.
void sortProgrammeRows(ProgrammeRows &rows, DisplayOrder order)
{
    // A pass over every column from the left settles ties, as the grid's own sort did.
    std::vector<int> allColumns;
    // The day leads the tie pass for the number order, and the loop below skips it so that it is
    // not compared twice.
    if (order == DisplayOrder::Number)
        allColumns.push_back(ColDay);
    for (int c = 0; c < kProgCols; ++c)
        if (!(order == DisplayOrder::Number && c == ColDay))
            allColumns.push_back(c);
    std::stable_sort(rows.begin(), rows.end(), [&](const ProgrammeGridRow &a, const ProgrammeGridRow &b) {
        for (int c : allColumns)
            if (const int r = compareNumbersOrText(a[c], b[c], Qt::CaseSensitive))
                return r < 0;
        return false;
    });
    std::vector<Key> keys;
    switch (order) {
    case DisplayOrder::Number: keys = {{ColDay, true}, {ColNo, true}, {ColSub, false}}; break;
    case DisplayOrder::Event: keys = {{ColItem, false}}; break;
    case DisplayOrder::GenderAge: keys = {{ColGender, false}, {ColAge, true}}; break;
    case DisplayOrder::GenderAgeEvent: keys = {{ColGender, false}, {ColAge, true}, {ColItem, false}}; break;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const ProgrammeGridRow &a, const ProgrammeGridRow &b) {
        for (const Key &k : keys) {
            // Numeric keys compare by value, so event 9 comes before event 10; as text, "10" would
            // come first.
            const int r = k.numeric ? compareLeadingNumbers(a[k.col], b[k.col]) : a[k.col].compare(b[k.col]);
            if (r)
                return r < 0;
        }
        return false;
    });
}

// The row ends up at index `to` of the finished list: moving 0 to 2 in A B C D gives B C A D. An
// index out of range, or equal indexes, changes nothing and returns false.
bool moveProgrammeRow(ProgrammeRows &rows, int from, int to)
{
    const int n = int(rows.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return false;
    ProgrammeGridRow row = std::move(rows[size_t(from)]);
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, std::move(row));
    return true;
}

// Expects rows already in number order, because the range is found by scanning from the top. With
// events 1 to 5, begin 2, end 4 and a new start of 10, the numbers become 1, 10, 11, 12, 5.
void renumberEvents(ProgrammeRows &rows, const RenumberOptions &options)
{
    const int n = int(rows.size());
    int first = 0, last = n - 1;
    int counter = 1;
    if (!options.allEvents) {
        counter = int(roundHalfEven(options.newStart));
        // Stays at n when no row reaches the begin number, so the loop below changes nothing.
        first = n;
        for (int r = 0; r < n; ++r)
            if (leadingNumber(rows[size_t(r)][ColNo]) >= options.begin) {
                first = r;
                break;
            }
        for (int r = first; r < n; ++r)
            if (leadingNumber(rows[size_t(r)][ColNo]) >= options.end) {
                last = r;
                break;
            }
    }
    for (int r = first; r <= last && r < n; ++r) {
        ProgrammeGridRow &row = rows[size_t(r)];
        // Must be read before the cell is overwritten, since the next row still carries its old
        // number and is compared with this one.
        const double oldNumber = leadingNumber(row[ColNo]);
        row[ColNo] = QString::number(counter);
        if (!options.keepSubs) {
            row[ColSub] = u" "_qs;
            ++counter;
            continue;
        }
        // Rows with a sub keep one shared number while the next row had the same old number.
        // Counting from 1, the rows 5a, 5b, 6 become 1a, 1b, 2. A row with a blank sub moves the
        // counter on in any case.
        const bool sharesNext =
            !row[ColSub].trimmed().isEmpty() && r + 1 < n && leadingNumber(rows[size_t(r + 1)][ColNo]) == oldNumber;
        if (!sharesNext)
            ++counter;
    }
}

} // namespace dovrin::programme
