/*
 * Holds the working state of result capture for a meeting: it reads the programme, loads one round
 * of an item, turns typed or timed performances into numbers and points, places the rows and
 * writes them back. buildItemList fills the definitions, record sets, items and teams, and
 * loadItemForCapture then splits the rows of a round into entrants, which hold a result, and
 * available, which do not. Typing goes through evaluatePerformance, placing through sortForPlacing
 * and then scoreShownRows, and saving through writeShownRows, where m_store compares and stores
 * the rows. Positions in the programme and team lists count from 1 with 0 for none, while
 * positions in entrants and available count from 0. The loaded item is also kept as a copy, so
 * work on it can go on after another program takes it off the programme.
 */
#include "meeting/domain/capture.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/dataversion.h"
#include "common/db/readtransaction.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/programmestore.h"
#include "common/db/stores/teamstore.h"
#include "common/db/writes.h"
#include "common/meet/athleterow.h"
#include "meeting/domain/performance.h"
#include "meeting/domain/placing.h"
#include "common/points/performancetext.h"
#include "common/points/tvwcalc.h"
#include "meeting/domain/gridorder.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace dovrin::meeting {

namespace {

QString num(double v) { return points::plainNumberText(v); }

/// Asks memory for what `p` points at before it is needed, to be written.
inline void prefetchForWriting(const void *p)
{
#if defined(__GNUC__)
    // Copying a QString raises the reference count kept in its shared block, so the names about to
    // be copied into entrants are written to as well as read; the second argument asks for that.
    __builtin_prefetch(p, 1);
#else
    (void)p;
#endif
}

// An invalid value becomes empty text instead of "0"; takeRecordsOfItem relies on this to tell a
// missing record from a number.
QString numVar(const QVariant &v) { return v.isValid() ? num(v.toDouble()) : QString(); }
} // namespace

QString numberText(std::optional<double> value) { return value ? num(*value) : QString(); }

// Blank text, spaces included, gives none rather than zero, so clearing a cell clears the value;
// other text is left to leadingNumber.
std::optional<double> typedNumber(const QString &typed)
{
    return typed.trimmed().isEmpty() ? std::nullopt : std::optional<double>(leadingNumber(typed));
}

// The stored letter and the letter shown are two different alphabets. In English a stored "S"
// shows as "B" below kSeniorAge and "M" from it on, and a stored "M" shows as "G" or "W";
// Afrikaans gives "S", "M", "D" and "V". The tests look at sm and not at letter, so an "M" set by
// the first of them does not trigger the later ones. A stored letter that is neither keeps the
// starting letter at each age.
QString genderLetter(const QString &sm, int oud, Language l)
{
    const bool af = l == Language::Afrikaans;
    QString letter = af ? u"S"_qs : u"B"_qs;
    if (sm == u"S" && oud >= kSeniorAge)
        letter = u"M"_qs;
    if (sm == u"M" && oud >= kSeniorAge)
        letter = af ? u"V"_qs : u"W"_qs;
    if (sm == u"M" && oud < kSeniorAge)
        letter = af ? u"D"_qs : u"G"_qs;
    return letter;
}

QString levelCaption(Level level, Language l)
{
    // The position in the list is the stored level code, so both lists need the same order and
    // length, and a new level has to be added to both.
    static const QStringList af = {u"Finaal"_qs, u"TydP"_qs, u"S-Fin"_qs, u"K-Fin"_qs, u"Uitdun"_qs, u"B-kom"_qs,
                                   u"C-kom"_qs,  u"5 K"_qs,  u"7 K"_qs,   u"8 K"_qs,   u"10 K"_qs};
    static const QStringList en = {u"Final"_qs, u"TimeP"_qs, u"S-Fin"_qs, u"Q-Fin"_qs, u"Heat"_qs, u"B-com"_qs,
                                   u"C-com"_qs, u"Penta"_qs, u"Hepta"_qs, u"Octa"_qs,  u"Deca"_qs};
    const QStringList &names = l == Language::Afrikaans ? af : en;
    const int code = storedLevel(level);
    // A code outside the list is shown as the final instead of reading past the end.
    return code >= 0 && code < names.size() ? names[code] : names[0];
}

QString shownRecord(const ItemRecordSet &set, EventKind itemType, Language l)
{
    // The order of the tests matters: text typed for the set wins over the stored record, and the
    // missing record is dealt with before the pointer-like access below.
    if (!set.typed.isEmpty())
        return set.typed;
    if (!set.record)
        return tr(l, u"Geen", u"None");
    // A stored 0.01 is a marker for an event without a history, not a performance. It is compared
    // with a tolerance because the value is a floating-point number.
    if (std::fabs(*set.record - 0.01) < 1e-9)
        return tr(l, u"Nuwe Item", u"New Event");
    const bool plain = hasHandTimeColumn(itemType) || isFieldKind(itemType);
    return storedPerformanceText(*set.record, plain);
}

QString itemName(const ItemDefinition &d, Language l)
{
    // Trimming removes the joining space when the note is empty.
    return ((l == Language::Afrikaans ? d.Afr : d.Eng) + u' ' + d.Nota).trimmed();
}

bool CaptureSession::open(const QString &programFolder)
{
    // The lists are rebuilt only once a meeting is open; on failure this method leaves the lists
    // of the session as they were.
    data.openMeetData(programFolder);
    if (!data.hasMeeting())
        return false;
    buildItemList();
    return true;
}

// ---------------------------------------------------------------- item list

void CaptureSession::buildItemList()
{
    // The lists are emptied together because they refer to one another by position: an item's
    // Tabel is an index into itemDefinitions, and a set's column is an index into a definition's
    // Rek.
    surnameFirst = false;
    activeRecordSets = 0;
    recordSets.clear();
    itemDefinitions.clear();
    items.clear();
    teams.clear();
    db::Database &db = data.meeting();

    // The first seven active sets in stored order: an item definition holds seven records.
    for (const db::records::RecordSetRow &set : db::records::readRecordSets(db, db::records::SetOrder::Stored)) {
        if (!set.active)
            continue;
        if (activeRecordSets == 7)
            break;
        ItemRecordSet shown;
        static_cast<db::records::RecordSetRow &>(shown) = set;
        // The column counts active sets, not stored ones: if the first and third stored sets are
        // active, they get columns 0 and 1.
        shown.column = activeRecordSets++;
        recordSets.push_back(std::move(shown));
    }

    // Records by event and set, the first in stored order of each pair.
    struct Record {
        QVariant Rek;
        QString holder, Jaar;
    };
    QHash<QPair<int, int>, Record> records;
    // Without an active set no record could be shown, so the table is not read at all.
    if (activeRecordSets > 0) {
        db::Recordset rec(db, db::table::AtlD60);
        for (; !rec.eof(); rec.moveNext()) {
            const QPair<int, int> key(int(rec.integer(db::col::Tnom)), int(rec.integer(db::col::Verw)));
            if (!records.contains(key))
                records.insert(key,
                               {rec.value(db::col::Rek), rec.text(db::col::Naam) + u", "_qs + rec.text(db::col::Van),
                                rec.text(db::col::Jaar)});
        }
    }

    // Both bounds are inclusive, and a missing bound leaves that side open.
    const auto inLimits = [&](int oud) {
        return (!data.ageLimits.lowest || oud >= *data.ageLimits.lowest)
            && (!data.ageLimits.highest || oud <= *data.ageLimits.highest);
    };
    for (const ItemDefinition &definition : data.definitions) {
        if (!inLimits(definition.Oud))
            continue;
        // A copy is filled, so data.definitions keeps its own contents and a later rebuild starts
        // from them again.
        ItemDefinition d = definition;
        for (const ItemRecordSet &set : recordSets) {
            const auto it = records.constFind({d.Nommer, set.Verw});
            if (it == records.cend())
                continue;
            // Each set has its own place for the record, but the definition has one holder and one
            // year. With several sets the last one that has a record for the event supplies those
            // two.
            d.Rek[set.column] = numVar(it->Rek);
            d.Naam = it->holder;
            d.Jaar = it->Jaar;
        }
        itemDefinitions.push_back(std::move(d));
    }

    // The version is taken before the list is read. If another program writes in between,
    // followProgramme sees a newer version and reads again; taken afterwards, the version would
    // hide that change.
    m_programmeVersion = db::dataVersion(db);
    items = readItemList();

    teams = meet::readTeamRows(db, meet::TeamOrder::NameThenAbbreviation);
    // For a team number that occurs twice the first row in list order is indexed, the same rule as
    // for records and definitions.
    m_teamIndex.clear();
    for (int i = 0; i < int(teams.size()); ++i)
        if (!m_teamIndex.contains(teams[size_t(i)].Nommer))
            m_teamIndex.insert(teams[size_t(i)].Nommer, i);

    currentTeam = 1;
    currentItemRow = 0;
    // Loading comes last because it needs the definitions, record sets and teams built above.
    if (!items.empty())
        loadItemForCapture(1);
}

std::vector<ItemListRow> CaptureSession::readItemList() const
{
    // Maps an event number to its first position in itemDefinitions, so each programme row finds
    // its definition without a search through them all.
    QHash<int, int> definitionIndex;
    for (int i = 0; i < int(itemDefinitions.size()); ++i)
        if (!definitionIndex.contains(itemDefinitions[i].Nommer))
            definitionIndex.insert(itemDefinitions[i].Nommer, i);

    std::vector<ItemListRow> list;
    db::Recordset prog(
        data.meeting(),
        db::Query(db::table::AtlD40).orderedBy(db::col::Draws).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
    for (; !prog.eof(); prog.moveNext()) {
        const auto it = definitionIndex.constFind(int(prog.integer(db::col::TabVerw)));
        // A programme row whose event has no definition, or one outside the age limits, is left
        // out of the list. Rows in items are therefore not a count of the rows in the table.
        if (it == definitionIndex.cend())
            continue;
        const ItemDefinition &d = itemDefinitions[*it];
        ItemListRow row;
        row.Draws = int(prog.integer(db::col::Draws));
        // Number and suffix are joined into one text, 12 and "a" giving "12a", which is the form
        // findItemByNumber compares with.
        row.number = numVar(prog.value(db::col::Nommer)) + prog.text(db::col::Sub).trimmed();
        row.Tyd = prog.text(db::col::Tyd);
        row.Oud = d.Oud;
        row.UVlak = int(prog.integer(db::col::UFvlak));
        row.Invoer = prog.text(db::col::Invoer);
        row.Verw = d.Nommer;
        row.Tipe = d.Tipe;
        row.HE = prog.text(db::col::HE);
        // This is a position, not an event number, and it holds for as long as itemDefinitions is
        // not rebuilt.
        row.Tabel = *it;
        row.rowId = prog.rowId();
        row.Ges = d.Ges;
        row.Naam = d.Naam;
        row.Jaar = d.Jaar;
        list.push_back(std::move(row));
    }
    return list;
}

int CaptureSession::itemRowOf(int event, int level) const
{
    // An item is known by its event and round, since its number may change. The result counts from
    // 1, and 0 means that the list has no such item.
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)].Verw == event && items[size_t(i)].UVlak == level)
            return i + 1;
    return 0;
}

ProgrammeFollow CaptureSession::followProgramme()
{
    // Compares the programme on file with the list held and reports which items went or were
    // renumbered. An unchanged file version ends it early, and so does a new version whose rows
    // turn out the same, for instance after results were saved elsewhere. The loaded entries
    // themselves are not touched here.
    ProgrammeFollow follow;
    if (!data.hasMeeting())
        return follow;
    db::Database &db = data.meeting();
    const long long version = db::dataVersion(db);
    if (version == m_programmeVersion)
        return follow;
    std::vector<ItemListRow> now = readItemList();
    m_programmeVersion = version;
    // Compares what comes from the programme row itself. The fields taken from the definition need
    // no test, as the definitions are not read again here and follow from Verw.
    const auto same = [](const ItemListRow &a, const ItemListRow &b) {
        return a.rowId == b.rowId && a.Verw == b.Verw && a.UVlak == b.UVlak && a.number == b.number
            && a.Draws == b.Draws && a.Tyd == b.Tyd && a.Invoer == b.Invoer && a.HE == b.HE;
    };
    if (std::equal(items.begin(), items.end(), now.begin(), now.end(), same))
        return follow;
    follow.changed = true;
    // The position and identity of the loaded item are noted before the list is exchanged, because
    // the old row number means nothing in the new list.
    const int loadedRow = currentItemRow;
    const int event = currentEvent, level = storedLevel(currentLevel);
    std::vector<ItemListRow> before = std::exchange(items, std::move(now));
    // Walks the old items, so items that are new on the programme show only through changed. An
    // item going from number "4" to "6" is listed in moved, while one whose time alone changed is
    // in neither list.
    for (const ItemListRow &was : before) {
        const int row = itemRowOf(was.Verw, was.UVlak);
        if (row == 0) {
            follow.gone.push_back(itemCaption(was, language));
            continue;
        }
        const ItemListRow &is = items[size_t(row - 1)];
        if (is.number != was.number || is.Draws != was.Draws)
            follow.moved.push_back({itemCaption(was, language), was.number, is.number, was.Draws, is.Draws});
    }
    if (loadedRow >= 1) {
        // The row is found again by event and round. When that gives 0, loadedListItem falls back
        // on the copy, so the entries on screen stay usable.
        currentItemRow = itemRowOf(event, level);
        follow.loadedGone = currentItemRow == 0;
    }
    return follow;
}

const ItemListRow *CaptureSession::currentItem() const
{
    // The pointer leads into items and must not be kept across buildItemList or followProgramme,
    // which replace that list.
    return currentItemRow >= 1 && currentItemRow <= int(items.size()) ? &items[currentItemRow - 1] : nullptr;
}

const ItemListRow *CaptureSession::loadedListItem() const
{
    // The listed row is preferred because it follows later changes of the programme; the copy made
    // at loading serves when the item is off the list. A Verw of 0 in the copy means that nothing
    // has been loaded.
    if (const ItemListRow *item = currentItem())
        return item;
    return m_loadedItem.Verw != 0 ? &m_loadedItem : nullptr;
}

const ItemDefinition *CaptureSession::currentDefinition() const
{
    const ItemListRow *item = loadedListItem();
    // Tabel is checked against the list before use, so an item without a usable definition gives
    // null, and callers have to allow for that.
    return item && item->Tabel >= 0 && item->Tabel < int(itemDefinitions.size()) ? &itemDefinitions[item->Tabel]
                                                                                 : nullptr;
}

QString CaptureSession::itemCaption(const ItemListRow &item, Language l) const
{
    const ItemDefinition *d =
        item.Tabel >= 0 && item.Tabel < int(itemDefinitions.size()) ? &itemDefinitions[size_t(item.Tabel)] : nullptr;
    // With number "4", a stored "S" and age 14 the English caption starts "4 B-14 ", followed by
    // the name and the level. Without a definition the name stays empty and the rest is still
    // shown.
    return item.number + u' ' + genderLetter(item.Ges, item.Oud, l) + u'-' + QString::number(item.Oud) + u' '
        + (d ? itemName(*d, l) : QString()) + u' ' + levelCaption(levelOf(item.UVlak), l);
}

std::vector<ItemRecord> CaptureSession::itemRecords(Language l) const
{
    const ItemDefinition *d = currentDefinition();
    // The kind decides how a record is written, and without a definition the kind set at loading
    // is used.
    const EventKind tipe = d ? d->kind() : itemType;
    std::vector<ItemRecord> records;
    records.reserve(recordSets.size());
    for (const ItemRecordSet &set : recordSets)
        records.push_back({set.Naam, set.Simb, shownRecord(set, tipe, l)});
    return records;
}

QString CaptureSession::itemDocumentName(Language l) const
{
    const ItemListRow *item = loadedListItem();
    const ItemDefinition *d = currentDefinition();
    // Empty when nothing is loaded or the item has no definition, as a name without the event
    // would be misleading. An English name that is blank falls back on KortA below.
    if (!item || !d)
        return {};
    // The English name is English throughout: "4-B14-SP-Final", not the Afrikaans short name "GS".
    const QString shortName = l == Language::English && !d->KortE.trimmed().isEmpty() ? d->KortE : d->KortA;
    return item->number.trimmed() + u'-' + genderLetter(item->Ges, item->Oud, l) + QString::number(item->Oud) + u'-'
        + shortName.trimmed() + u'-' + levelCaption(levelOf(item->UVlak), l).trimmed();
}

std::optional<int> CaptureSession::findItemByNumber(const QString &typed) const
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // The whole number has to match apart from case: "12A" finds "12a", but "1" does not find
    // "12". The result is a list row counted from 1.
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].number.compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

// ---------------------------------------------------------------- texts of an entrant

QString CaptureSession::athleteCaption(const Entrant &e) const
{
    // For a relay fillEntrant puts the team's name in firstName and leaves the surname empty, so
    // joining the two would leave a stray comma.
    if (isRelayItem())
        return e.firstName;
    const QString &a = surnameFirst ? e.surname : e.firstName, &b = surnameFirst ? e.firstName : e.surname;
    QString text;
    // The separators and brackets take five characters, which leaves five of the ten for the lane
    // before the text has to grow.
    text.reserve(a.size() + b.size() + 10);
    text += a;
    text += u", ";
    text += b;
    if (e.laneInCaption) {
        text += u" (";
        text += numberText(e.lane);
        text += u')';
    }
    return text;
}

QString CaptureSession::performanceText(const Entrant &e) const
{
    // Three sources in order of precedence: text kept as typed, such as a special code or
    // something unreadable, then a number that was read in this session, written with the
    // separators it was typed with, and last a number from the file.
    if (e.typed)
        return *e.typed;
    if (e.readAs)
        return TypedPerformance{e.performance, *e.readAs}.written();
    return storedPerformanceText(e.performance, plainMarks());
}

QString CaptureSession::entrantText(const Entrant &e, EntrantText what) const
{
    switch (what) {
    case EntrantText::Athlete: return athleteCaption(e);
    case EntrantText::Team: return e.team;
    case EntrantText::Performance: return performanceText(e);
    case EntrantText::Place: return numberText(e.place);
    case EntrantText::TablePoints: return numberText(e.tablePoints);
    case EntrantText::PlacePoints: return numberText(e.placePoints);
    case EntrantText::Wind: return numberText(e.wind);
    case EntrantText::RecordMarks: return e.recordMarks;
    case EntrantText::ItemNumber: return num(currentEvent);
    case EntrantText::FirstName: return e.firstName;
    case EntrantText::Surname: return e.surname;
    case EntrantText::Heat: return num(e.heat);
    case EntrantText::VestNumber: return e.vestNumber;
    case EntrantText::Value: return num(e.performance);
    case EntrantText::Lane: return numberText(e.lane);
    case EntrantText::Number: return num(double(e.number));
    case EntrantText::CurvePoints: return numberText(e.curvePoints);
    case EntrantText::Level: return num(storedLevel(e.level));
    case EntrantText::PersonalBest: return e.personalBest;
    }
    return {};
}

// ---------------------------------------------------------------- loading an item

const std::vector<CaptureSession::Athlete> &CaptureSession::teamAthletes(int team)
{
    // Keeps the athletes of all teams in memory and reads them again when the file version changes
    // or storeAthlete marks them invalid. The reference returned, like the pointers from
    // athleteOfNumber, lasts only until the next such reading.
    db::Database &db = data.meeting();
    const long long version = db::dataVersion(db);
    if (!m_athletes.valid || version != m_athletes.version) {
        m_athletes.byTeam.clear();
        // byRunning holds pointers into the vectors of byTeam, so the two are cleared together.
        m_athletes.byRunning.clear();
        // A blank number stays none; a text that is not wholly a number reads 0.
        const auto whole = [](const db::StoredNumber &n) -> std::optional<int> {
            if (n.isBlank())
                return std::nullopt;
            return int(std::llround(n.strictValue()));
        };
        db::Recordset rs(db, db::Query(db::table::AtlD30));
        for (const meet::AthleteRow &a : meet::readAthleteRows(&rs))
            m_athletes.byTeam[whole(a.SpanNo).value_or(0)].push_back(
                {whole(a.Nommer), a.Naam, a.Van, a.Bnom, a.SM, whole(a.Oud)});
        // Each load finds its rows' athletes here: a team's athletes are not walked for every row.
        for (auto team = m_athletes.byTeam.cbegin(); team != m_athletes.byTeam.cend(); ++team)
            for (const Athlete &a : *team)
                if (a.Nommer) {
                    // The pointers are taken only after all athletes have been added, because a
                    // vector that grows moves its elements. For a running number that occurs twice
                    // in a team the first athlete read is kept.
                    const Athlete *&first = m_athletes.byRunning[AthleteCache::athleteKey(team.key(), *a.Nommer)];
                    if (!first)
                        first = &a;
                }
        m_athletes.version = version;
        m_athletes.valid = true;
    }
    // A team without athletes still needs something for the returned reference to refer to after
    // the call.
    static const std::vector<Athlete> none;
    const auto it = m_athletes.byTeam.constFind(team);
    return it == m_athletes.byTeam.cend() ? none : *it;
}

void CaptureSession::refreshFromItem()
{
    const ItemListRow *item = loadedListItem();
    if (!item)
        return;
    currentEvent = item->Verw;
    currentLevel = levelOf(item->UVlak);
    const ItemDefinition *d = currentDefinition();
    // Sets the event, level and kind that loading, saving and scoring work with. The definition
    // decides the kind where there is one, otherwise the list row does.
    itemType = d ? d->kind() : item->kind();
}

void CaptureSession::loadItemForCapture(int row)
{
    if (items.empty())
        return;
    // A row outside the list is brought to its nearest end: in a list of 40 items row 0 loads the
    // first and row 99 the last.
    currentItemRow = std::clamp(row, 1, int(items.size()));
    // This copy is what loadedListItem returns once the item has left the programme.
    m_loadedItem = items[size_t(currentItemRow - 1)];
    results.clear();
    available.clear();
    entrants.clear();
    // The rows the store remembers belong to the item loaded before; kept, they would be compared
    // with this one's at the next save.
    m_store.forget();
    // Has to come before the steps below: the frames depend on itemType, and loadEntrants reads by
    // currentEvent and currentLevel.
    refreshFromItem();
    const ItemDefinition *def = currentDefinition();
    showFramesOfItem(def);
    takeRecordsOfItem(def);
    // Both are reset before the rows are read, because loadEntrants only raises the heat count and
    // only switches the record flag on.
    heatCount = 0;
    recordUpdateAvailable = false;
    // The guard lives to the end of the method, so the entries, teams and athletes are read within
    // one read transaction.
    const db::ReadTransaction view(data.meeting());
    loadEntrants();
    // Reset before a heat is chosen, since chooseHeat puts the wind of that heat in the box.
    windBox = u"0"_qs;
    if (heatCount > 1)
        chooseHeat(1);
    if (available.size() >= 2)
        sortAvailable();
    listTeamAthletes();
    m_dirty = false;
}

void CaptureSession::showFramesOfItem(const ItemDefinition *def)
{
    m_frames.windColumn = def && takesAthleteWind(itemType, def->names());
    m_frames.timing = hasHandTimeColumn(itemType);
    // The distance is read from the front of the name: "100 m" gives 100 and shows the heat's
    // wind, "400 m" does not. The Afrikaans name is used whatever language is shown, so the answer
    // does not change with the language.
    m_frames.heatWind = m_frames.timing && def && leadingNumber(itemName(*def, Language::Afrikaans)) <= 200;
}

void CaptureSession::takeRecordsOfItem(const ItemDefinition *def)
{
    for (ItemRecordSet &set : recordSets) {
        // Text typed for a record belongs to the item it was typed for and would otherwise hide
        // the record of the next one, as shownRecord prefers it.
        set.typed.clear();
        const QString rek = def ? def->Rek[set.column] : QString();
        if (rek.isEmpty()) {
            set.record.reset();
            continue;
        }
        set.record = leadingNumber(rek);
    }
}

const CaptureSession::Team &CaptureSession::teamOfNumber(int number)
{
    // The index is checked against the list before it is trusted: the position must exist and
    // still hold the team asked for.
    if (const auto it = m_teamIndex.constFind(number);
        it != m_teamIndex.cend() && size_t(*it) < teams.size() && teams[size_t(*it)].Nommer == number)
        return teams[size_t(*it)];
    // Teams missing from the list (added since) are read on demand.
    if (const auto it = m_unlistedTeams.find(number); it != m_unlistedTeams.end())
        return it->second;
    db::Recordset rs(data.meeting(), db::Query(db::table::AtlD20).whereEq(db::col::Nommer, number));
    Team team;
    team.Nommer = number;
    if (!rs.eof()) {
        team.Naam = rs.text(db::col::Naam);
        team.Afkort = rs.text(db::col::Afkort);
    }
    // A number that is not on file is remembered too, as a team with empty names, so it is looked
    // up once and not for each row. loadEntrants clears these before reading a round.
    return m_unlistedTeams.emplace(number, std::move(team)).first->second;
}

const CaptureSession::Athlete *CaptureSession::athleteOfNumber(long long number) const
{
    // Splits the athlete number into team and running number and gives null when no such athlete
    // is held. It does not read the file itself, so teamAthletes must have run first.
    return m_athletes.byRunning.value(AthleteCache::athleteKey(teamOfAthlete(number), runningOfAthlete(number)),
                                      nullptr);
}

bool CaptureSession::fillEntrant(const LoadedEntry &row, Entrant &e)
{
    // In a relay the row's number is a team number. The team's name goes where an athlete's first
    // name would, and the surname and personal best stay empty.
    if (isRelayItem()) {
        const Team &team = teamOfNumber(int(row.number));
        e.firstName = team.Naam;
        e.team = team.Afkort;
        e.vestNumber = num(team.Nommer);
    } else {
        const int teamNo = teamOfAthlete(row.number);
        const Athlete *a = athleteOfNumber(row.number);
        // An entry whose athlete is not on file is reported as not filled, and loadEntrants then
        // leaves the row out of all its lists.
        if (!a)
            return false;
        e.firstName = a->Naam;
        e.surname = a->Van;
        e.team = teamOfNumber(teamNo).Afkort;
        e.vestNumber = a->Bnom;
        e.personalBest = row.personalBest;
    }
    e.number = row.number;
    e.heat = row.heat;
    e.lane = row.lane;
    e.level = currentLevel;
    e.performance = row.performance;
    // A stored place of 0 means no place, so the entrant is left without one and loadEntrants does
    // not mistake it for a result.
    if (row.place > 0)
        e.place = row.place;
    e.tablePoints = row.tablePoints;
    e.placePoints = row.placePoints;
    e.wind = row.wind;
    e.recordMarks = row.recordMarks;
    e.curvePoints = row.curvePoints;
    // Zero stands for a row that is not on file yet; saveItemResults uses that to find the
    // entrants that need their new row.
    e.storedRow = row.rowId;
    return true;
}

void CaptureSession::loadEntrants()
{
    db::Database &db = data.meeting();
    const bool relay = isRelayItem();
    const std::vector<LoadedEntry> rows = relay
        ? m_store.loadRelayRound(db, currentEvent, currentLevel)
        : m_store.loadAthleteRound(db, currentEvent, currentLevel, isFieldItem());
    m_unlistedTeams.clear();
    entrants.reserve(rows.size());
    available.reserve(rows.size());
    if (!relay)
        teamAthletes(0); // read again once here if another program changed the file, not per row
    // The rows' athletes lie all over the athletes kept; their names are asked of memory all at once, as
    // taking them row by row waits for each in turn. Measured, every item in one write at 1x / 4x the
    // meeting: 1.41x / 1.39x its floor without, 1.30x / 1.32x with (medians of 12 paired runs).
    if (!relay)
        for (const LoadedEntry &row : rows)
            if (const Athlete *a = athleteOfNumber(row.number))
                for (const QString *name : {&a->Naam, &a->Van, &a->Bnom})
                    prefetchForWriting(name->constData());
    bool recordMark = false;
    bool withoutResult = false; ///< an entry row with a special result or none
    for (const LoadedEntry &row : rows) {
        Entrant e;
        if (!fillEntrant(row, e))
            continue;
        // The store keeps the row as it was read, so that a later save can tell a change made here
        // from one made by another program.
        if (!relay)
            m_store.keep(row);
        heatCount = std::max(heatCount, e.heat);
        // A loaded row goes to the entries when it holds a result, else to the available athletes.
        if (e.performance > 0 || e.place) {
            // Two facts are gathered on the way: whether a row lacks a valid performance, which
            // calls for resultsFirst below, and whether a record mark is already stored.
            withoutResult = withoutResult || !isValidPerformance(e.performance);
            recordMark = recordMark || !e.recordMarks.isEmpty();
            // The overview in results shows the place as stored, while the grid's row has the
            // place the store worked out for editing, so the two copies may differ.
            Entrant overview = e;
            overview.place = row.storedPlace;
            results.push_back(std::move(overview));
            entrants.push_back(std::move(e));
        } else {
            e.place.reset();
            available.push_back(std::move(e));
        }
    }
    // The same setting guards the flag in checkRecords and scoreShownRows, so stored marks and
    // fresh ones offer the update under one condition.
    if (recordMark && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    // Stored in order of performance, a special result (0.1 to 0.5) would lead a timed item.
    if (withoutResult)
        resultsFirst();
}

// ---------------------------------------------------------------- evaluation and points

int CaptureSession::curvePointsOf(double performance, bool handTimed) const
{
    const ItemDefinition *d = currentDefinition();
    if (!d)
        return 0;
    // The curve is copied because the kind and the way of timing are set on it; the definition
    // itself stays unchanged.
    points::TvwCalc c = d->curve;
    c.kind = d->kind();
    c.handTimed = handTimed;
    const double p = points::pointsForPerformance(c, performance);
    // Held between 0 and kMostTablePoints before the conversion, which drops the fraction: 812.9
    // becomes 812.
    return int(std::clamp(p, 0.0, double(kMostTablePoints)));
}

bool CaptureSession::evaluatePerformance(int index)
{
    // Reads the text the row shows and sets its number, points and record marks from it. There are
    // three outcomes: a special code is taken as it is, unreadable text gives false and is kept
    // for correction, and a measured performance is scored. Placing is not done here.
    if (index < 0 || index >= int(entrants.size()) || !loadedListItem())
        return false;
    Entrant &e = entrants[size_t(index)];
    e.awaitingReading = false;
    const QString text = performanceText(e).trimmed();
    // Special codes are tried first, as they are not numbers and would otherwise be refused as
    // unreadable.
    if (const auto special = specialValue(text)) {
        e.typed = text;
        e.readAs.reset();
        e.performance = *special;
        e.unreadable = false;
        return true;
    }
    itemType = loadedListItem()->kind();
    const auto typed = readTypedPerformance(text, points::measureOfKind(itemType));
    m_dirty = true;
    if (!typed) {
        // Unreadable text keeps no number: the save refuses the row until it is corrected.
        e.typed = performanceText(e);
        e.readAs.reset();
        e.unreadable = true;
        e.performance = 0;
        e.tablePoints.reset();
        e.curvePoints.reset();
        e.recordMarks.clear();
        return false;
    }
    double number = typed->value;
    int separators = typed->separators;
    // A sprint timed by hand to one decimal is rounded up here, so 10.12 is kept and stored as
    // 10.2. With two decimals 10.12 stays, and pointsOf does the rounding for the points alone.
    if (timing != Timing::Electronic && itemType == EventKind::Sprint) {
        if (timing == Timing::Hand1)
            number = roundUpToTenth(number);
        separators = 0; // a hand time shows as seconds with two decimals
    }
    e.typed.reset(); // shown as read: "12,3" as "12.30"
    e.readAs = separators;
    e.unreadable = false;
    e.performance = number;
    const double points = pointsOf(number);
    e.tablePoints = points;
    e.curvePoints = points;
    // The row's own place is not used: the check is made as though it were first.
    checkRecords(index, 1, number);
    return true;
}

bool CaptureSession::typePerformance(int index, const QString &typed)
{
    if (index < 0 || index >= int(entrants.size()))
        return false;
    // Both fields have to be set before the evaluation, which reads the row back through
    // performanceText; the typed text takes precedence there.
    entrants[size_t(index)].typed = typed;
    entrants[size_t(index)].readAs.reset();
    m_dirty = true;
    return evaluatePerformance(index);
}

bool CaptureSession::editEntrant(int index, TypedField field, const QString &typed)
{
    if (index < 0 || index >= int(entrants.size()))
        return false;
    Entrant &e = entrants[size_t(index)];
    // Cleared for each edit, so a value other than 0 can only come from place points given in this
    // one.
    lastPointsShared = 0;
    switch (field) {
    // Returns the outcome of the reading directly: false means the text could not be read, yet the
    // row keeps it.
    case TypedField::Performance: return typePerformance(index, typed);
    case TypedField::Place:
    case TypedField::PlacePoints: {
        // A tie's places and points are set by hand; a time typed here is no place.
        const QString t = typed.trimmed();
        bool ok = t.isEmpty();
        double value = 0;
        if (!ok) {
            // A comma counts as a decimal point. "1,5" is accepted as place points but refused as
            // a place, which must be a whole number; "10:23", negative numbers and values from a
            // million up are refused for both. Blank text is valid and clears the cell.
            value = QString(t).replace(u',', u'.').toDouble(&ok);
            ok = ok && std::isfinite(value) && value >= 0 && value < 1e6
                && (field == TypedField::PlacePoints || value == std::floor(value));
        }
        if (!ok)
            return false;
        const std::optional<double> given = t.isEmpty() ? std::nullopt : std::optional<double>(value);
        if (field == TypedField::PlacePoints) {
            lastPointsShared = givePlacePoints(entrants, data, index, given);
            break;
        }
        // The old place is kept because two groups may change: the rows that still share it and
        // those that share the new one. Moving a row from 2 to 3 scores place 2 again first, then
        // place 3.
        const std::optional<double> left = std::exchange(e.place, given);
        if (left == given)
            break;
        // Points that followed from the place go with it, but points typed by hand stay.
        if (!given && !e.placePointsTyped)
            e.placePoints.reset();
        if (left)
            scorePlace(entrants, data, *left);
        if (given)
            scorePlace(entrants, data, *given, index);
        break;
    }
    case TypedField::Wind: e.wind = typedNumber(typed); break;
    case TypedField::Heat: e.heat = int(std::llround(leadingNumber(typed))); break;
    }
    m_dirty = true;
    return true;
}

std::vector<int> CaptureSession::calculate()
{
    std::vector<int> refused;
    // The indices returned are positions in entrants, not among the shown rows, since hidden rows
    // are skipped but still counted.
    for (int i = 0; i < int(entrants.size()); ++i)
        if (!entrants[size_t(i)].hidden && !evaluatePerformance(i))
            refused.push_back(i);
    return refused;
}

int CaptureSession::pointsOf(double number) const
{
    const bool hand = timing != Timing::Electronic;
    // With two decimals kept, a hand time is still scored from the tenth above it.
    const double scored =
        hand && itemType == EventKind::Sprint && timing == Timing::Hand2 ? roundUpToTenth(number) : number;

    return curvePointsOf(scored, hand);
}

void CaptureSession::checkRecords(int index, int place, double performance)
{
    QString marks = recordMarksOf(recordSets, isFieldItem(), place, performance);
    if (!marks.isEmpty() && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    // The marks are moved away here, so the test for empty marks has to come before this line.
    // That test only switches the update flag on; loading an item switches it off.
    entrants[size_t(index)].recordMarks = std::move(marks);
}

// ---------------------------------------------------------------- placing

void CaptureSession::sortForPlacing()
{
    // A row stored by an older writer may hold a performance without its points; placed by those
    // it would fall behind slower rows.
    for (Entrant &e : entrants) {
        if (!isValidPerformance(e.performance) || e.tablePoints.value_or(0) > 0)
            continue;
        const double points = pointsOf(e.performance);
        e.tablePoints = points;
        // Curve points that are present are kept, even where the table points had to be worked out
        // again.
        if (e.curvePoints.value_or(0) <= 0)
            e.curvePoints = points;
    }
    // The attempts are read from the file only when two performances are equal, as nothing else
    // needs them for the order.
    const AttemptMarks attempts = hasEqualPerformances(entrants) ? countBackMarks() : AttemptMarks{};
    // The qualifier is needed: inside the class the plain name means this method, which takes no
    // arguments.
    undecidedTies = meeting::sortForPlacing(entrants, isFieldItem(), attempts);
}

bool CaptureSession::tiesGoByAttempts() const
{
    // A vertical jump's equal heights are not decided by the later attempts.
    const ItemDefinition *d = currentDefinition();
    return loadedListItem() && isFieldItem() && !(d && isVerticalJump(itemType, d->names()));
}

QHash<long long, std::vector<double>> CaptureSession::countBackMarks() const
{
    return tiesGoByAttempts() ? attemptMarks() : QHash<long long, std::vector<double>>{};
}

QHash<long long, std::vector<double>> CaptureSession::attemptMarks() const
{
    // Marks such as "X" or "-" read as 0: a failed attempt ranks below every measured one.
    QHash<long long, std::vector<double>> marks;
    try {
        // Collects the marks of the round for each athlete and sorts them from best to worst, so
        // that ties can be compared best against best, then second best. Attempts of "5.12", "X"
        // and "5.30" become 5.30, 5.12, 0.
        for (const auto &[nommer, pres] :
             db::entries::attempts(data.meeting(), currentEvent, storedLevel(currentLevel)))
            marks[nommer].push_back(leadingNumber(pres));
    } catch (const db::Error &) {
        return {}; // without attempts the ties stay for the official to decide
    }
    for (std::vector<double> &m : marks)
        std::sort(m.begin(), m.end(), std::greater<>());
    return marks;
}

void CaptureSession::scoreShownRows(bool placesGiven)
{
    if (meeting::scoreShownRows(entrants, data, recordSets, isFieldItem(), placesGiven) && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
}

std::vector<int> CaptureSession::rowsBeyondTable() const
{
    return meeting::rowsBeyondTable(
        entrants, [this](double p) { return pointsOf(p); }, kMostTablePoints);
}

void CaptureSession::placeEntrants()
{
    if (!loadedListItem() || entrants.empty())
        return;
    // Sorting comes before scoring, because the places are given in the order of the rows.
    itemType = loadedListItem()->kind();
    sortForPlacing();
    scoreShownRows(false);
    // The wind box stands for the whole heat, so its value goes to each shown row; rows of hidden
    // heats keep the wind they had.
    if (showsHeatWind()) {
        const double wind = leadingNumber(windBox);
        for (Entrant &e : entrants)
            if (!e.hidden)
                e.wind = wind;
    }
    m_dirty = true;
}

// ---------------------------------------------------------------- saving

bool CaptureSession::hasShownResults() const
{
    // A row counts with a performance, a place or any text at all. saveItemResults uses this to
    // decide whether the item may be marked as done.
    for (const Entrant &e : entrants)
        if (!e.hidden && (e.performance > 0 || e.place.value_or(0) > 0 || !performanceText(e).trimmed().isEmpty()))
            return true;
    return false;
}

int CaptureSession::shownEntrants() const
{
    return int(std::count_if(entrants.begin(), entrants.end(), [](const Entrant &e) { return !e.hidden; }));
}

std::optional<int> CaptureSession::firstUnreadableRow()
{
    for (int i = 0; i < int(entrants.size()); ++i) {
        const Entrant &e = entrants[size_t(i)];
        // A time dropped from the timing file has not been read yet, so it is evaluated now, which
        // is why this method changes rows. The others were read when typed and only their flag is
        // checked.
        if (!e.hidden && (e.awaitingReading ? !evaluatePerformance(i) : e.unreadable))
            return i;
    }
    return std::nullopt;
}

RoundSave CaptureSession::writeShownRows(const ItemListRow &item, db::OnConflict onConflict, bool mark)
{
    db::Database &db = data.meeting();
    const bool relay = isRelayItem();
    db::Transaction tx(db);
    RoundSave saved = m_store.save(db, relay, currentEvent, currentLevel, entrants, onConflict);
    if (!saved.conflicts.empty())
        return saved; // the write rolls back: nothing of this save is on file
    // The mark is part of the same transaction: if the programme row is gone, the exception undoes
    // the results written above as well.
    if (mark && !db::programme::markCaptured(db, item.Verw, item.UVlak))
        throw db::Error(db::ErrorKind::RowGone, db.path(), db::table::AtlD40, u"the programme item is gone"_qs);
    tx.commit();
    // Only after the commit may the store take the written rows as the state of the file; done
    // earlier, a failed commit would leave it wrong.
    m_store.commitSave(db, relay, currentEvent, currentLevel);
    return saved;
}

WriteResult CaptureSession::saveItemResults(db::OnConflict onConflict, bool markEmpty)
{
    // An item taken off the programme since its load keeps its entry rows: what was typed is stored
    // there, and nothing is marked.
    const ItemListRow *item = currentItem();
    const bool onProgramme = item != nullptr;
    if (!item && !m_loadedItem.Verw)
        return {WriteResult::Status::NothingLoaded};
    if (!item)
        item = &m_loadedItem;
    // Sets the event and level to those of the item about to be written, since the store saves
    // under these two fields.
    refreshFromItem();
    if (const std::optional<int> row = firstUnreadableRow())
        return {WriteResult::Status::UnreadablePerformance, std::nullopt, *row};
    // An item without a result is not done: it is marked only when the user says so.
    const bool mark = onProgramme && (markEmpty || hasShownResults());
    RoundSave saved;
    try {
        saved = writeShownRows(*item, onConflict, mark);
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    WriteResult done;
    done.unsaved = std::move(saved.unsaved);
    done.sentBack = std::move(saved.sentBack);
    if (!saved.conflicts.empty()) {
        done.status = WriteResult::Status::Conflicts;
        done.conflicts = std::move(saved.conflicts);
        return done;
    }
    // Rows stored for the first time learn their row on file, so they no longer count as new.
    for (Entrant &e : entrants)
        if (!e.hidden && e.storedRow == 0)
            e.storedRow = m_store.rowOf(e.number);
    if (mark)
        for (ItemListRow &listed : items)
            if (listed.Verw == item->Verw && listed.UVlak == item->UVlak)
                listed.Invoer = u"X"_qs;
    m_dirty = false;
    // Counts the shown rows with a performance, less those the store reports as unsaved.
    done.stored = int(std::count_if(entrants.begin(), entrants.end(), [&done](const Entrant &e) {
        return !e.hidden && e.performance > 0
            && std::find(done.unsaved.begin(), done.unsaved.end(), e.number) == done.unsaved.end();
    }));
    return done;
}

bool CaptureSession::followFile()
{
    if (!currentItem())
        return false; // off the programme: what shows stays, as nothing on the list is to be read
    const bool relay = isRelayItem();
    for (const Entrant &e : entrants)
        if (e.hidden && !m_store.holdsLoaded(e, currentEvent, currentLevel, relay))
            return false; // typed and not saved: a later save compares them with the file and asks
    // The heat is noted first because loading goes back to heat 1. Heat 0, which shows all heats,
    // is restored in the same way.
    const int heat = currentHeat;
    loadItemForCapture(currentItemRow);
    if (heatCount > 1 && heat != 1)
        chooseHeat(heat);
    return true;
}

WriteResult CaptureSession::scratchEntrant(int index)
{
    if (index < 0 || index >= int(entrants.size()) || !loadedListItem())
        return {WriteResult::Status::NothingLoaded};
    refreshFromItem();
    const bool relay = isRelayItem();
    const long long nommer = entrants[size_t(index)].number;
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        m_store.scratch(db, relay, nommer, currentEvent, currentLevel);
        tx.commit();
        // The store and the lists below change only after the commit, so a failure leaves the grid
        // as it was.
        m_store.scratched(nommer, relay);
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // Back among the available athletes with what the grid held of it but its result.
    Entrant back = std::move(entrants[size_t(index)]);
    entrants.erase(entrants.begin() + index);
    // Starts from a fresh entrant and copies the identity, heat and lane. Performance, place,
    // points, wind and marks are left out on purpose of the move, so the athlete returns without a
    // result.
    Entrant a;
    a.number = back.number;
    a.firstName = back.firstName;
    a.surname = back.surname;
    a.team = back.team;
    a.vestNumber = back.vestNumber;
    a.heat = back.heat;
    a.lane = back.lane;
    a.level = back.level;
    a.personalBest = back.personalBest;
    a.storedRow = back.storedRow;
    a.laneInCaption = back.laneInCaption;
    available.push_back(std::move(a));
    sortAvailable();
    return {};
}

namespace {

WriteResult writeInvoer(db::Database &db, std::vector<ItemListRow> &items, const std::vector<int> &rows,
                        const QString &mark)
{
    // An item is its event and round: the programme row of another number, after another program
    // renumbered the programme, is still that item.
    try {
        // Writes the mark for all the given rows or for none: one missing item throws before the
        // commit and undoes the rest. The rows count from 1, and the callers check them. The list
        // in memory is changed only after the commit.
        db::Transaction tx(db);
        for (int r : rows) {
            const ItemListRow &item = items[size_t(r - 1)];
            db.exec(u"UPDATE AtlD40 SET Invoer = ? WHERE TabVerw = ? AND UFvlak = ?"_qs, {mark, item.Verw, item.UVlak});
            if (db.changes() == 0)
                throw db::Error(db::ErrorKind::RowGone, db.path(), db::table::AtlD40, u"the programme item is gone"_qs);
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    for (int r : rows) {
        const ItemListRow written = items[size_t(r - 1)];
        for (ItemListRow &listed : items)
            if (listed.Verw == written.Verw && listed.UVlak == written.UVlak)
                listed.Invoer = mark;
    }
    return {};
}

} // namespace

WriteResult CaptureSession::markItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, u"X"_qs);
}

WriteResult CaptureSession::resetItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, QString());
}

WriteResult CaptureSession::resetAllItemsCompleted()
{
    std::vector<int> rows(items.size());
    // List rows count from 1, so three items give 1, 2 and 3. As they share one transaction, a
    // single item gone from the programme leaves all the marks in place.
    for (int i = 0; i < int(items.size()); ++i)
        rows[i] = i + 1;
    return writeInvoer(data.meeting(), items, rows, QString());
}

// ---------------------------------------------------------------- specials and heats

void CaptureSession::setSpecialResult(int index, const QString &code)
{
    // Text that is not a special code is ignored without a message and leaves the row as it was. A
    // known code replaces the result, and the place, table points, place points, wind and record
    // marks go with it.
    const auto value = specialValue(code);
    if (!value || index < 0 || index >= int(entrants.size()))
        return;
    Entrant &e = entrants[size_t(index)];
    e.typed = code;
    e.readAs.reset();
    e.unreadable = false;
    e.performance = *value;
    e.place.reset();
    e.tablePoints.reset();
    e.placePoints.reset();
    e.wind.reset();
    e.recordMarks.clear();
    m_dirty = true;
}

void CaptureSession::resultsFirst()
{
    // Within a heat this moves valid performances to the front and says nothing about their order
    // among themselves. Both callers count on sortRows to leave rows that compare equal in the
    // order they had.
    sortRows(entrants, [](const Entrant &a, const Entrant &b) {
        if (a.heat != b.heat)
            return a.heat < b.heat;
        return isValidPerformance(a.performance) && !isValidPerformance(b.performance);
    });
}

void CaptureSession::chooseHeat(int heat)
{
    if (entrants.size() >= 2) {
        // Orders all heats, not only the chosen one: by heat, then points from high to low, then
        // place. A row without points counts as 0 and so falls behind the scored ones.
        sortRows(entrants, [](const Entrant &a, const Entrant &b) {
            if (a.heat != b.heat)
                return a.heat < b.heat;
            const double pa = a.tablePoints.value_or(0), pb = b.tablePoints.value_or(0);
            if (pa != pb)
                return pa > pb;
            return a.place.value_or(0) < b.place.value_or(0);
        });
        resultsFirst(); // a row without a place has none to sort by
    }
    currentHeat = heat;
    // Rows are hidden, not removed, so indices into entrants stay valid while the filter changes.
    // Heat 0 shows everything and leaves the wind box alone.
    if (heat >= 1) {
        for (Entrant &a : available)
            a.hidden = a.heat != heat;
        windBox = u"0"_qs;
        for (Entrant &e : entrants) {
            e.hidden = e.heat != heat;
            // The box ends up with the wind of the last shown row, and stays at "0" when the heat
            // has no entrants.
            if (!e.hidden)
                windBox = numberText(e.wind);
        }
    } else {
        for (Entrant &a : available)
            a.hidden = false;
        for (Entrant &e : entrants)
            e.hidden = false;
    }
}

void CaptureSession::sameHeat()
{
    if (entrants.size() < 2)
        return;
    // The first row decides, and rows hidden by the heat filter are changed too.
    for (Entrant &e : entrants)
        e.heat = entrants.front().heat;
    m_dirty = true;
}

// ---------------------------------------------------------------- available athletes and entrants

void CaptureSession::takeIntoEntries(Entrant &&e, const QString &performance)
{
    e.hidden = false;
    e.typed = performance;
    e.readAs.reset();
    e.performance = 0;
    // The row has to be in the list before it is evaluated, because evaluatePerformance works by
    // position. Blank text is not evaluated, so an athlete moved without a performance is not
    // flagged as unreadable.
    entrants.push_back(std::move(e));
    if (!performance.trimmed().isEmpty())
        evaluatePerformance(int(entrants.size()) - 1);
    m_dirty = true;
}

void CaptureSession::enterAvailable(int index, const QString &performance)
{
    if (index < 0 || index >= int(available.size()) || !loadedListItem())
        return;
    // Moved out before the erase, which shifts the following athletes down by one; an index held
    // by the caller then means another athlete.
    Entrant e = std::move(available[size_t(index)]);
    available.erase(available.begin() + index);
    takeIntoEntries(std::move(e), performance);
}

bool CaptureSession::moveHeatMatches(int heatOfRow) const
{
    return !heatFilterShown() || currentHeat == 0 || heatOfRow == currentHeat;
}

void CaptureSession::enterAllAvailable()
{
    if (!loadedListItem())
        return;
    // The athletes left stay in order where they were, in the list's own room.
    size_t left = 0;
    // Closes the gaps while walking. With heats 1, 2, 1, 2, 1 and heat 1 shown, positions 0, 2 and
    // 4 move to the entries, those at 1 and 3 go to 0 and 1, and left ends at 2, where the erase
    // begins. The comparison with i avoids moving an element onto itself.
    for (size_t i = 0; i < available.size(); ++i)
        if (moveHeatMatches(available[i].heat))
            takeIntoEntries(std::move(available[i]), {});
        else if (left++ != i)
            available[left - 1] = std::move(available[i]);
    available.erase(available.begin() + qsizetype(left), available.end());
    if (entrants.size() < 2)
        return;
    // Sorted by lane for typing in lane order; an entrant without a lane counts as 0 and comes
    // first.
    sortRows(entrants, [](const Entrant &a, const Entrant &b) { return a.lane.value_or(0) < b.lane.value_or(0); });
}

namespace {

/// An athlete's caption, "Naam, Van (lane)", kept as its parts.
struct CaptionParts {
    // These are views, so the names must outlive them. Six is the full caption: two names, the
    // comma, the opening bracket, the lane and the closing bracket.
    std::array<QStringView, 6> parts;
    size_t count = 0;
    QString lane;
};

/// The case-blind comparison of two captions, a character at a time as the grids' order compares
/// texts, without the captions being made.
int compareCaseBlind(const CaptionParts &x, const CaptionParts &y)
{
    struct Cursor {
        const CaptionParts &caption;
        size_t part = 0;
        qsizetype at = 0;
        int next() // the folded character, -1 at the end
        {
            // A loop and not a single test, since an empty name gives a part without characters
            // that has to be passed over.
            while (part < caption.count && at >= caption.parts[part].size()) {
                ++part;
                at = 0;
            }
            if (part >= caption.count)
                return -1;
            const QChar c = caption.parts[part][at++];
            // Half of a surrogate pair is no character by itself, so it is compared unfolded.
            return c.isSurrogate() ? c.unicode() : int(QChar::toCaseFolded(char32_t(c.unicode())));
        }
    } cx{x}, cy{y};
    for (;;) {
        const int a = cx.next(), b = cy.next();
        // The end counts as -1 and so sorts before any character. "Jan, B" comes before "Jana, B"
        // because the comma is lower than the "a" at the same position.
        if (a != b)
            return a < b ? -1 : 1;
        if (a < 0)
            return 0;
    }
}

} // namespace

void CaptureSession::sortAvailable()
{
    // By the caption as the grid shows it, in the grids' generic order. A team's caption is its name,
    // which may be a number; an athlete's holds ", " and is never one, so it is compared by its parts.
    if (isRelayItem()) {
        // The keys are made once per team instead of at each comparison.
        std::vector<GenericOrderKey> names;
        names.reserve(available.size());
        for (const Entrant &a : available)
            names.emplace_back(a.firstName);
        arrangeRows(available, [&names](size_t a, size_t b) { return names[a].compare(names[b]) < 0; });
        return;
    }
    std::vector<CaptionParts> captions(available.size());
    for (size_t i = 0; i < available.size(); ++i) {
        const Entrant &e = available[i];
        CaptionParts &c = captions[i];
        // Both arms name a member of the entrant, so the view refers to text that stays alive; an
        // expression that makes a new string here would leave it dangling.
        c.parts[c.count++] = surnameFirst ? e.surname : e.firstName;
        c.parts[c.count++] = u", ";
        c.parts[c.count++] = surnameFirst ? e.firstName : e.surname;
        if (e.laneInCaption) {
            // The lane's text is made here, so it is stored in the parts before a view of it is
            // taken.
            c.lane = numberText(e.lane);
            c.parts[c.count++] = u" (";
            c.parts[c.count++] = c.lane;
            c.parts[c.count++] = u")";
        }
    }
    arrangeRows(available, [&captions](size_t a, size_t b) { return compareCaseBlind(captions[a], captions[b]) < 0; });
}

void CaptureSession::swapNameOrder()
{
    // The captions of every list then name no lane.
    for (std::vector<Entrant> *list : {&results, &entrants, &available})
        for (Entrant &e : *list)
            e.laneInCaption = false;
    // Switched before sorting, because sortAvailable builds its captions from this flag.
    surnameFirst = !surnameFirst;
    if (available.size() >= 2)
        sortAvailable();
}

void CaptureSession::dropTimingTime(int index, int timingRow)
{
    if (index < 0 || index >= int(entrants.size()))
        return;
    // The timing row counts from 1 and the entrant from 0. The time is only put down as text;
    // awaitingReading makes the save read it if nothing has done so before.
    if (timingRow >= 1 && timingRow <= int(timingFile.rows.size())) {
        Entrant &e = entrants[size_t(index)];
        e.typed = timingFile.rows[timingRow - 1].time;
        e.readAs.reset();
        e.awaitingReading = true;
        m_dirty = true;
    }
}

void CaptureSession::setTiming(Timing t)
{
    timing = t;
    // Both kinds of hand timing are noted as "H", and only in the list in memory. Without a listed
    // item just the session's setting changes.
    if (currentItemRow >= 1 && currentItemRow <= int(items.size()))
        items[currentItemRow - 1].HE = t == Timing::Electronic ? u"E"_qs : u"H"_qs;
}

// ---------------------------------------------------------------- timing files

bool CaptureSession::takeTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem)
{
    // Read into a local first, so a file that cannot be read leaves the earlier one in use.
    auto file = readTimingFile(path, format, problem);
    if (!file)
        return false;
    timingFile = std::move(*file);
    return true;
}

void CaptureSession::placeTimingTimes()
{
    if (!loadedListItem())
        return;
    for (const meeting::TimingRow &t : timingFile.rows) {
        // Lines without a place above 0 are passed over. Written as a negation, the test also
        // rejects a value that is not a number.
        if (!(leadingNumber(t.place) > 0))
            continue;
        const double lane = leadingNumber(t.lane);
        for (int i = 0; i < int(available.size()); ++i) {
            const Entrant &a = available[size_t(i)];
            const bool heatOk = !heatFilterShown() || a.heat == currentHeat;
            if (heatOk && a.lane.value_or(0) == lane) {
                // Entering the athlete erases from available, which ends the life of the reference
                // a and shifts the positions, so the loop has to stop here. It also gives each
                // time to one athlete at most.
                enterAvailable(i, t.time);
                break;
            }
        }
    }
    // All entrants are read again, including those that were there before and those of hidden
    // heats, so that the placing below works from current numbers.
    for (int i = 0; i < int(entrants.size()); ++i)
        evaluatePerformance(i);
    itemType = loadedListItem()->kind();
    sortForPlacing();
    scoreShownRows(false);
    m_dirty = true;
}

// ---------------------------------------------------------------- athletes added on the day

void CaptureSession::listTeamAthletes()
{
    // Replaces the rows for the chosen team, dropping new ones that were not stored;
    // hasUnstoredAthletes tells beforehand whether there are such rows.
    teamAthleteRows.clear();
    currentTeamAthlete = -1;
    const ItemListRow *item = loadedListItem();
    if (!item || currentTeam < 1 || currentTeam > int(teams.size()))
        return;
    currentGender = item->Ges;
    int next = 1;
    for (const Athlete &a : teamAthletes(teams[currentTeam - 1].Nommer)) {
        // Looks at all athletes of the team, before the filter on age and gender, to get one more
        // than the highest number: 1, 2 and 7 give 8, and gaps are not filled.
        if (a.Nommer && *a.Nommer >= next)
            next = *a.Nommer + 1;
        if (!a.Oud || a.SM.isEmpty())
            continue;
        const int oud = *a.Oud;
        // The athlete's own age is turned into its class for the comparison, while the row keeps
        // the age itself.
        const int ageClass = ageBand(oud);
        if (ageClass == item->Oud && a.SM == currentGender)
            teamAthleteRows.push_back({a.Naam, a.Van, a.Bnom, oud, a.Nommer, currentGender, false});
    }
    nextRunningNumber = next;
    if (!teamAthleteRows.empty())
        currentTeamAthlete = 0;
}

void CaptureSession::pickTeam(int row)
{
    if (row < 1 || row > int(teams.size()))
        return;
    currentTeam = row;
    listTeamAthletes();
}

bool CaptureSession::newAthlete()
{
    const ItemListRow *item = loadedListItem();
    // The running number must stay below kAthletesPerTeam, as it is combined with the team's
    // number into one athlete number.
    if (!item || nextRunningNumber >= kAthletesPerTeam)
        return false;
    // The number is provisional: storeAthlete takes a fresh one from the file when the row is
    // written.
    teamAthleteRows.push_back({QString(), QString(), QString(), item->Oud, nextRunningNumber, item->Ges, true});
    currentTeamAthlete = int(teamAthleteRows.size()) - 1;
    ++nextRunningNumber;
    return true;
}

std::vector<std::pair<int, WriteResult>> CaptureSession::storeAthletes()
{
    std::vector<std::pair<int, WriteResult>> notStored;
    for (int r = 0; r < int(teamAthleteRows.size()); ++r) {
        // Stores the selected row, which may have been edited, and each new one. Every row has its
        // own transaction, so one that fails does not hold back the others.
        if (r != currentTeamAthlete && !teamAthleteRows[size_t(r)].isNew)
            continue;
        WriteResult result = storeAthlete(r);
        if (!result.ok())
            notStored.emplace_back(r, std::move(result));
    }
    return notStored;
}

bool CaptureSession::hasUnstoredAthletes() const
{
    return std::any_of(teamAthleteRows.begin(), teamAthleteRows.end(), [](const TeamAthleteRow &a) { return a.isNew; });
}

WriteResult CaptureSession::storeAthlete(int r)
{
    if (r < 0 || r >= int(teamAthleteRows.size()) || currentTeam < 1 || currentTeam > int(teams.size()))
        return {WriteResult::Status::NothingLoaded};
    TeamAthleteRow &athlete = teamAthleteRows[size_t(r)];
    const int team = teams[currentTeam - 1].Nommer;
    const bool isNew = athlete.isNew;
    int running = athlete.running.value_or(0);
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, team));
        bool found = false;
        // A new athlete is not searched for, since its provisional number may by now belong to
        // someone else. A known one no longer on file is added again under its old number.
        for (; !isNew && !rs.eof(); rs.moveNext()) {
            if (rs.integer(db::col::Nommer) == running) {
                found = true;
                break;
            }
        }
        if (found) {
            rs.edit();
        } else {
            if (isNew) // taken inside the write: another program may have added one since the list was read
                running = int(db::nextNumber(db, db::table::AtlD30, db::col::Nommer, {{db::col::SpanNo, team}}));
            // Leaves before anything is written, and the transaction ends without a commit.
            if (running >= kAthletesPerTeam)
                return {WriteResult::Status::Refused};
            rs.addNew();
            rs.setValue(db::col::Nommer, running);
            rs.setValue(db::col::SpanNo, team);
            rs.setValue(db::col::Noud, QString());
            rs.setValue(db::col::GJaar, 0);
            rs.setValue(db::col::Span, QString());
            rs.setValue(db::col::ID, QString());
        }
        rs.setValue(db::col::Bnom, athlete.vestNumber);
        rs.setValue(db::col::Naam, athlete.firstName);
        rs.setValue(db::col::SM, athlete.gender);
        rs.setValue(db::col::Oud, athlete.age);
        rs.setValue(db::col::Van, athlete.surname);
        rs.update();
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // The change was made here, so the kept athletes are marked as outdated and teamAthletes reads
    // them again.
    m_athletes.valid = false;
    athlete.running = running;
    athlete.isNew = false;
    nextRunningNumber = std::max(nextRunningNumber, running + 1);
    return {};
}

AddResult CaptureSession::addToItem(std::optional<db::Error> *error)
{
    const ItemListRow *item = loadedListItem();
    if (!item)
        return AddResult::NoItem;
    refreshFromItem();
    if (isRelayItem())
        return AddResult::RelayItem;
    const int r = currentTeamAthlete;
    // A new row has to be stored first, because its running number, and with it the athlete
    // number, is not final until then.
    if (r < 0 || r >= int(teamAthleteRows.size()) || teamAthleteRows[size_t(r)].isNew || currentTeam < 1
        || currentTeam > int(teams.size()))
        return AddResult::NoAthlete;
    const TeamAthleteRow &athlete = teamAthleteRows[size_t(r)];
    const Team &team = teams[currentTeam - 1];
    const int running = athlete.running.value_or(0);
    const long long nommer = athleteNumber(team.Nommer, running);
    const int heat = heatFilterShown() ? currentHeat : 1;
    bool exists = false;
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        // The store returns false when the athlete already has an entry in this round; that is
        // reported to the caller and not treated as a failure.
        exists = !m_store.enterAthlete(db, nommer, currentEvent, currentLevel, heat);
        tx.commit();
    } catch (const db::Error &e) {
        if (error)
            *error = e;
        return AddResult::Failed;
    }
    const auto isThem = [nommer](const Entrant &e) { return e.number == nommer; };
    // Both lists are searched, so an athlete is not shown twice. Someone already entered on file
    // but missing from the screen is still added below, though the answer is AlreadyEntered.
    const bool shown = std::any_of(available.begin(), available.end(), isThem)
        || std::any_of(entrants.begin(), entrants.end(), isThem);
    if (!shown) {
        Entrant e;
        e.number = nommer;
        e.firstName = athlete.firstName;
        e.surname = athlete.surname;
        e.team = team.Afkort;
        e.vestNumber = athlete.vestNumber;
        e.heat = heat;
        e.lane = 0;
        e.level = currentLevel;
        e.laneInCaption = false;
        available.push_back(std::move(e));
    }
    return exists ? AddResult::AlreadyEntered : AddResult::Added;
}

} // namespace dovrin::meeting
