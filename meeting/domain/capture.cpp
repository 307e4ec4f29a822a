#include "capture.h"

#include "core/athlete.h"
#include "core/numbers.h"
#include "db/dataversion.h"
#include "db/keys.h"
#include "db/readtransaction.h"
#include "db/recordset.h"
#include "db/writes.h"
#include "performance.h"
#include "points/performancetext.h"
#include "points/tvwcalc.h"
#include "meet/entryrow.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace dovrin::meeting {

namespace {

QString num(double v)
{
    // Places, points, lanes, heats and wind are mostly small whole numbers: each load shows thousands.
    if (v >= 0 && v < 1000 && v == std::trunc(v)) {
        static const std::vector<QString> small = [] {
            std::vector<QString> texts;
            for (int i = 0; i < 1000; ++i)
                texts.push_back(QString::number(i));
            return texts;
        }();
        return small[size_t(v)];
    }
    return points::plainNumberText(v);
}
QString numVar(const QVariant &v) { return v.isValid() ? num(v.toDouble()) : QString(); }
/// A stored number as a recordset reads it: 0 for Null, for text that is no number and for infinity.
double numberOf(const QVariant &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isValid() && ok && std::isfinite(d) ? d : 0;
}
// An entry row without a place shows none, as placing leaves it.
QString placeText(double plek) { return plek > 0 ? num(plek) : QString(); }

} // namespace

QString genderLetter(const QString &sm, int oud, Language l)
{
    const bool af = l == Language::Afrikaans;
    QString letter = af ? u"S"_qs : u"B"_qs;
    if (sm == u"S" && oud > 18)
        letter = u"M"_qs;
    if (sm == u"M" && oud > 18)
        letter = af ? u"V"_qs : u"W"_qs;
    if (sm == u"M" && oud < 19)
        letter = af ? u"D"_qs : u"G"_qs;
    return letter;
}

QString levelCaption(int level, Language l)
{
    static const QStringList af = {u"Finaal"_qs, u"TydP"_qs, u"S-Fin"_qs, u"K-Fin"_qs, u"Utdun"_qs, u"B-kom"_qs,
                                   u"C-kom"_qs, u"5 K"_qs, u"7 K"_qs, u"8 K"_qs, u"10 K"_qs};
    static const QStringList en = {u"Final"_qs, u"TimeP"_qs, u"S-Fin"_qs, u"Q-Fin"_qs, u"Heat"_qs, u"B-com"_qs,
                                   u"C-com"_qs, u"Penta"_qs, u"Hepta"_qs, u"Octa"_qs, u"Deca"_qs};
    const QStringList &names = l == Language::Afrikaans ? af : en;
    return level >= 0 && level < names.size() ? names[level] : names[0];
}

QString shownRecord(const RecordSetRow &set, int itemType, Language l)
{
    if (!set.typed.isEmpty())
        return set.typed;
    if (!set.record)
        return tr(l, u"Geen", u"None");
    if (std::fabs(*set.record - 0.01) < 1e-9)
        return tr(l, u"Nuwe Item", u"New Event");
    const bool plain = itemType == 1 || itemType == 3 || itemType == 5 || itemType == 7 || itemType == 8;
    return storedPerformanceText(*set.record, plain);
}

QString itemName(const ItemDefinition &d, Language l)
{
    return ((l == Language::Afrikaans ? d.Afr : d.Eng) + u' ' + d.Nota).trimmed();
}

bool CaptureSession::open(const QString &programFolder)
{
    data.OpenMeetData(programFolder);
    if (!data.hasMeeting())
        return false;
    BuildItemList();
    return true;
}

// ---------------------------------------------------------------- item list

void CaptureSession::BuildItemList()
{
    NameOrderSwitch = 0;
    ActiveRecordSetCount = 0;
    flxRekords.clear();
    flxTab.clear();
    items.clear();
    teams.clear();
    db::Database &db = data.meeting();

    db::Recordset sets(db, "AtlD61");
    for (; !sets.eof() && ActiveRecordSetCount < 7; sets.moveNext()) {
        if (sets.integer(u"Aktief"_qs) != 1)
            continue;
        flxRekords.push_back({sets.text(u"Naam"_qs), sets.text(u"Simb"_qs), {}, int(sets.integer(u"Verw"_qs)),
                              ActiveRecordSetCount, std::nullopt});
        ++ActiveRecordSetCount;
    }

    // Records by event and set, the first in stored order of each pair.
    struct Record {
        QVariant Rek;
        QString holder, Jaar;
    };
    QHash<QPair<int, int>, Record> records;
    if (ActiveRecordSetCount > 0) {
        db::Recordset rec(db, "AtlD60");
        for (; !rec.eof(); rec.moveNext()) {
            const QPair<int, int> key(int(rec.integer(u"Tnom"_qs)), int(rec.integer(u"Verw"_qs)));
            if (!records.contains(key))
                records.insert(key, {rec.value(u"Rek"_qs), rec.text(u"Naam"_qs) + u", "_qs + rec.text(u"Van"_qs),
                                     rec.text(u"Jaar"_qs)});
        }
    }

    const auto inLimits = [&](int oud) {
        return (!data.settings.MinGrens || oud >= *data.settings.MinGrens)
            && (!data.settings.MaxGrens || oud <= *data.settings.MaxGrens);
    };
    for (const ItemDefinition &definition : data.definitions) {
        if (!inLimits(definition.Oud))
            continue;
        ItemDefinition d = definition;
        for (const RecordSetRow &set : flxRekords) {
            const auto it = records.constFind({d.Nommer, set.Verw});
            if (it == records.cend())
                continue;
            d.Rek[set.column] = numVar(it->Rek);
            d.Naam = it->holder;
            d.Jaar = it->Jaar;
        }
        flxTab.push_back(std::move(d));
    }

    QHash<int, int> definitionIndex;
    for (int i = 0; i < int(flxTab.size()); ++i)
        if (!definitionIndex.contains(flxTab[i].Nommer))
            definitionIndex.insert(flxTab[i].Nommer, i);

    db::Recordset prog(db, db::Query("AtlD40").orderedBy(u"Draws"_qs).orderedBy(u"Nommer"_qs).orderedBy(u"Sub"_qs));
    for (; !prog.eof(); prog.moveNext()) {
        const auto it = definitionIndex.constFind(int(prog.integer(u"TabVerw"_qs)));
        if (it == definitionIndex.cend())
            continue;
        const ItemDefinition &d = flxTab[*it];
        ItemListRow row;
        row.Draws = int(prog.integer(u"Draws"_qs));
        row.number = numVar(prog.value(u"Nommer"_qs)) + prog.text(u"Sub"_qs).trimmed();
        row.Tyd = prog.text(u"Tyd"_qs);
        row.Oud = d.Oud;
        row.UVlak = int(prog.integer(u"UFvlak"_qs));
        row.Invoer = prog.text(u"Invoer"_qs);
        row.Verw = d.Nommer;
        row.Tipe = d.Tipe;
        row.HE = prog.text(u"HE"_qs);
        row.Tabel = *it;
        row.rowId = prog.rowId();
        row.Ges = d.Ges;
        row.Naam = d.Naam;
        row.Jaar = d.Jaar;
        items.push_back(std::move(row));
    }

    db::Recordset t(db, db::Query("AtlD20").orderedBy(u"Naam"_qs).orderedBy(u"Afkort"_qs));
    for (; !t.eof(); t.moveNext())
        teams.push_back({t.text(u"Naam"_qs), t.text(u"Afkort"_qs), int(t.integer(u"Nommer"_qs))});
    m_teamIndex.clear();
    for (int i = 0; i < int(teams.size()); ++i)
        if (!m_teamIndex.contains(teams[size_t(i)].Nommer))
            m_teamIndex.insert(teams[size_t(i)].Nommer, i);

    CurrentTeam = 1;
    CurrentItemRow = 0;
    if (!items.empty())
        LoadItemForCapture(1);
}

const ItemListRow *CaptureSession::currentItem() const
{
    return CurrentItemRow >= 1 && CurrentItemRow <= int(items.size()) ? &items[CurrentItemRow - 1] : nullptr;
}

const ItemDefinition *CaptureSession::currentDefinition() const
{
    const ItemListRow *item = currentItem();
    return item && item->Tabel >= 0 && item->Tabel < int(flxTab.size()) ? &flxTab[item->Tabel] : nullptr;
}

std::vector<ItemRecord> CaptureSession::itemRecords(Language l) const
{
    const ItemDefinition *d = currentDefinition();
    const int tipe = d ? d->Tipe : ItemType;
    std::vector<ItemRecord> records;
    records.reserve(flxRekords.size());
    for (const RecordSetRow &set : flxRekords)
        records.push_back({set.Naam, set.Simb, shownRecord(set, tipe, l)});
    return records;
}

QString CaptureSession::itemDocumentName(Language l) const
{
    const ItemListRow *item = currentItem();
    const ItemDefinition *d = currentDefinition();
    if (!item || !d)
        return {};
    return item->number.trimmed() + u'-' + genderLetter(item->Ges, item->Oud, l) + QString::number(item->Oud) + u'-' +
           d->KortA.trimmed() + u'-' + levelCaption(item->UVlak, l).trimmed();
}

std::optional<int> CaptureSession::findItemByNumber(const QString &typed) const
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].number.compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

// ---------------------------------------------------------------- loading an item

const QStringList &CaptureSession::savedFields(bool relay)
{
    static const QStringList relays{u"Nommer"_qs, u"Tnom"_qs, u"Pres"_qs, u"Plek"_qs, u"Tpnt"_qs, u"Pnt"_qs, u"Been"_qs,
                                    u"Baan"_qs,   u"Uvlak"_qs, u"Rk"_qs,  u"Tvw"_qs,  u"PB1"_qs};
    static const QStringList athletes = relays + QStringList{u"Wind"_qs};
    return relay ? relays : athletes;
}

const std::vector<CaptureSession::Athlete> &CaptureSession::teamAthletes(int team)
{
    db::Database &db = data.meeting();
    const long long version = db::dataVersion(db);
    if (!m_athletes.valid || version != m_athletes.version) {
        m_athletes.byTeam.clear();
        db::Statement st(db, u"SELECT SpanNo, Nommer, Naam, Van, Bnom, SM, Oud FROM AtlD30"_qs, u"AtlD30"_qs);
        const auto whole = [&](int c) -> std::optional<int> {
            const QVariant v = st.value(c);
            if (!v.isValid() || v.toString().trimmed().isEmpty())
                return std::nullopt;
            return int(std::llround(v.toDouble()));
        };
        while (st.step())
            m_athletes.byTeam[whole(0).value_or(0)].push_back({whole(1), st.value(2).toString(), st.value(3).toString(),
                                                               st.value(4).toString(), st.value(5).toString(), whole(6)});
        m_athletes.version = version;
        m_athletes.valid = true;
    }
    static const std::vector<Athlete> none;
    const auto it = m_athletes.byTeam.constFind(team);
    return it == m_athletes.byTeam.cend() ? none : *it;
}

QString CaptureSession::athleteText(const QString &first, const QString &surname, const QString &lane) const
{
    const QString &a = NameOrderSwitch == 0 ? first : surname, &b = NameOrderSwitch == 0 ? surname : first;
    QString text;
    text.reserve(a.size() + b.size() + lane.size() + 5);
    text += a;
    text += u", ";
    text += b;
    text += u" (";
    text += lane;
    text += u')';
    return text;
}

void CaptureSession::refreshFromItem()
{
    const ItemListRow *item = currentItem();
    if (!item)
        return;
    CurrentItemRef = item->Verw;
    CurrentItemLevel = item->UVlak;
    const ItemDefinition *d = currentDefinition();
    ItemType = d ? d->Tipe : item->Tipe;
}

namespace {

/// The stored row of each entrant at the round, by its number: the first in stored order, which is the
/// row a save writes. An older file may hold two rows of one athlete in one item; the item shows one.
QHash<long long, long long> firstRowOfEach(db::Recordset &rs, int level)
{
    QHash<long long, long long> first;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.integer(u"Uvlak"_qs) != level)
            continue;
        const long long id = rs.rowId();
        const long long nommer = rs.integer(u"Nommer"_qs);
        const auto it = first.find(nommer);
        if (it == first.end())
            first.insert(nommer, id);
        else if (id < *it)
            *it = id;
    }
    rs.moveFirst();
    return first;
}

} // namespace

void CaptureSession::LoadItemForCapture(int row)
{
    if (items.empty())
        return;
    CurrentItemRow = std::clamp(row, 1, int(items.size()));
    flxUitslag.clear();
    flxBesk.clear();
    flxInvoer.clear();
    m_loadedEntries.clear();
    m_rowsOnFile.valid = false;
    refreshFromItem();
    const ItemListRow &item = items[CurrentItemRow - 1];
    const ItemDefinition *def = currentDefinition();
    const QString shortA = def ? def->KortA : QString();
    const QString shortE = def ? def->KortE : QString();
    windColumnShown = ItemType == 7 && (shortA == u"VS" || shortA == u"DS" || shortE == u"LJ" || shortE == u"TJ");

    for (RecordSetRow &set : flxRekords) {
        set.typed.clear();
        const QString rek = def ? def->Rek[set.column] : QString();
        if (rek.isEmpty()) {
            set.record.reset();
            continue;
        }
        set.record = leadingNumber(rek);
    }

    HeatCount = 0;
    recordUpdateAvailable = false;
    bool recordMark = false;
    bool withoutResult = false; ///< an entry row with a special result or none
    db::Database &db = data.meeting();
    const db::ReadTransaction view(db);

    // Teams missing from the list (added since) are read on demand.
    std::map<int, Team> unlisted;
    const auto teamOf = [&](int number) -> const Team & {
        if (const auto it = m_teamIndex.constFind(number);
            it != m_teamIndex.cend() && size_t(*it) < teams.size() && teams[size_t(*it)].Nommer == number)
            return teams[size_t(*it)];
        if (const auto it = unlisted.find(number); it != unlisted.end())
            return it->second;
        db::Recordset rs(db, db::Query("AtlD20").whereEq(u"Nommer"_qs, number));
        return unlisted.emplace(number, Team{rs.eof() ? QString() : rs.text(u"Naam"_qs),
                                             rs.eof() ? QString() : rs.text(u"Afkort"_qs), number})
            .first->second;
    };

    if (!isRelayItem()) {
        // Only the round's rows and the fields shown and saved; a round left empty counts as 0.
        const QStringList &fields = savedFields(false);
        const QString sql = u"SELECT rowid, "_qs + fields.join(u", "_qs) +
                            u" FROM AtlD37 WHERE Tnom = ? AND "_qs + QLatin1String(kEntryRound) + u" = ? ORDER BY Been COLLATE NOCASE, "
                            "Pres COLLATE NOCASE"_qs + (isFieldItem() ? u" DESC"_qs : QString()) +
                            u", Plek COLLATE NOCASE, Tnom COLLATE NOCASE, rowid"_qs;
        enum { fNommer, fTnom, fPres, fPlek, fTpnt, fPnt, fBeen, fBaan, fUvlak, fRk, fTvw, fPB1, fWind };
        struct Row {
            long long rowId;
            long long nommer;
            std::vector<QVariant> values;
        };
        std::vector<Row> rows;
        QHash<long long, long long> first; // the row a save writes: the first in stored order
        // The rows a save of this round finds by key; a round that is not a plain number has none.
        RowsOnFile onFile{true, db::fileStamp(db), CurrentItemRef, CurrentItemLevel, {}};
        {
            db::Statement st(db, sql, u"AtlD37"_qs);
            st.bind(1, CurrentItemRef);
            st.bind(2, CurrentItemLevel);
            while (st.step()) {
                Row row{st.int64(0), 0, std::vector<QVariant>(size_t(fields.size()))};
                for (int f = 0; f < fields.size(); ++f)
                    row.values[size_t(f)] = st.value(f + 1);
                row.nommer = std::llround(numberOf(row.values[fNommer]));
                const auto it = first.find(row.nommer);
                if (it == first.end())
                    first.insert(row.nommer, row.rowId);
                else if (row.rowId < *it)
                    *it = row.rowId;
                const QVariant &level = row.values[fUvlak];
                if ((level.typeId() == QMetaType::LongLong || level.typeId() == QMetaType::Double) &&
                    level.toDouble() == CurrentItemLevel) {
                    const auto at = onFile.rows.find(row.nommer);
                    if (at == onFile.rows.end())
                        onFile.rows.insert(row.nommer, row.rowId);
                    else if (row.rowId < *at)
                        *at = row.rowId;
                }
                rows.push_back(std::move(row));
            }
        }
        m_rowsOnFile = std::move(onFile);
        m_loadedEntries.reserve(qsizetype(first.size()));
        teamAthletes(0); // read again once here if another program changed the file, not per row
        const auto findAthlete = [&](int team, int running) -> const Athlete * {
            const auto it = m_athletes.byTeam.constFind(team);
            if (it == m_athletes.byTeam.cend())
                return nullptr;
            for (const Athlete &a : *it)
                if (a.Nommer == running)
                    return &a;
            return nullptr;
        };
        const bool plain = ItemType == 1 || ItemType == 3 || ItemType == 5 || isFieldItem();
        // Texts the rows share are made once: the grids hold implicitly shared copies.
        const QString itemRef = num(CurrentItemRef), level = num(CurrentItemLevel);
        for (Row &row : rows) {
            const long long nommer = row.nommer;
            const std::vector<QVariant> &v = row.values;
            if (nommer <= 1000 || first.value(nommer) != row.rowId)
                continue;
            const int heat = int(std::llround(numberOf(v[fBeen])));
            HeatCount = std::max(HeatCount, heat);
            const int teamNo = teamOfAthlete(nommer);
            const Athlete *a = findAthlete(teamNo, runningOfAthlete(nommer));
            if (!a)
                continue;
            const Team &team = teamOf(teamNo);
            const QString lane = numVar(v[fBaan]);
            const QString text = athleteText(a->Naam, a->Van, lane);
            const double pres = numberOf(v[fPres]);
            const double plek = numberOf(v[fPlek]);
            const QString pb = v[fPB1].toString();
            const QString number = num(double(nommer)), heatShown = num(heat);
            if (pres > 0 || plek > 0) {
                withoutResult = withoutResult || !isValidPerformance(pres);
                const QString rk = v[fRk].toString();
                if (!rk.isEmpty())
                    recordMark = true;
                const QString perf = storedPerformanceText(pres, plain);
                const QString tpnt = numVar(v[fTpnt]);
                flxUitslag.addRow({numVar(v[fPlek]), text, team.Afkort, perf, rk, heatShown, a->Naam, a->Van, tpnt});
                flxInvoer.addRow({text, team.Afkort, perf, placeText(plek), tpnt, numVar(v[fPnt]), numVar(v[fWind]), rk,
                                  itemRef, a->Naam, a->Van, heatShown, a->Bnom, num(pres), lane, number, numVar(v[fTvw]),
                                  level, pb});
            } else {
                flxBesk.addRow({text, team.Afkort, a->Bnom, number, a->Naam, a->Van, heatShown, lane, number, level, pb});
            }
            m_loadedEntries.insert(nommer, {std::move(row.values)});
        }
    } else {
        db::Query q("AtlD28");
        q.whereEq(u"Tnom"_qs, CurrentItemRef).orderedBy(u"Been"_qs).orderedBy(u"Pres"_qs).orderedBy(u"Plek"_qs)
            .orderedBy(u"Tnom"_qs);
        db::Recordset rs(db, q);
        const QHash<long long, long long> shown = firstRowOfEach(rs, CurrentItemLevel);
        for (; !rs.eof(); rs.moveNext()) {
            const long long nommer = rs.integer(u"Nommer"_qs);
            if (nommer <= 0 || shown.value(nommer) != rs.rowId())
                continue;
            const int heat = int(rs.integer(u"Been"_qs));
            HeatCount = std::max(HeatCount, heat);
            if (!m_loadedEntries.contains(nommer)) {
                LoadedEntry e;
                for (const QString &f : savedFields(true))
                    e.values.push_back(rs.value(f));
                m_loadedEntries.insert(nommer, std::move(e));
            }
            const Team &team = teamOf(int(nommer));
            const QString lane = numVar(rs.value(u"Baan"_qs));
            const double pres = rs.number(u"Pres"_qs);
            const double plek = rs.number(u"Plek"_qs);
            if (pres > 0 || plek > 0) {
                withoutResult = withoutResult || !isValidPerformance(pres);
                const QString rk = rs.text(u"Rk"_qs);
                if (!rk.isEmpty())
                    recordMark = true;
                const QString perf = storedPerformanceText(pres, ItemType == 3);
                flxUitslag.addRow({numVar(rs.value(u"Plek"_qs)), team.Naam, team.Afkort, perf, rk, num(heat), team.Naam,
                                   QString(), QString()});
                flxInvoer.addRow({team.Naam, team.Afkort, perf, placeText(plek),
                                  numVar(rs.value(u"Tpnt"_qs)), numVar(rs.value(u"Pnt"_qs)), u"0"_qs, rk,
                                  num(CurrentItemRef), team.Naam, QString(), num(heat), num(team.Nommer), num(pres), lane,
                                  num(double(nommer)), numVar(rs.value(u"Tvw"_qs)), num(CurrentItemLevel), QString()});
            } else {
                flxBesk.addRow({team.Naam, team.Afkort, num(team.Nommer), num(double(nommer)), team.Naam, QString(),
                                num(heat), lane, num(double(nommer)), num(CurrentItemLevel)});
            }
        }
    }
    if (recordMark && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    // Stored in order of performance, a special result (0.1 to 0.5) would lead a timed item.
    if (withoutResult)
        resultsFirst();

    timingFrameShown = ItemType == 1 || ItemType == 3 || ItemType == 5;
    windFrameShown = timingFrameShown && def && leadingNumber(itemName(*def, Language::Afrikaans)) <= 200;
    windBox = u"0"_qs;

    if (HeatCount > 1)
        ChooseHeat(1);
    if (flxBesk.dataRows() >= 2)
        SortAvailableAthletes();
    ListTeamAthletes();
    (void)item;
    m_dirty = false;
}

// ---------------------------------------------------------------- evaluation and points

int CaptureSession::TvwPoints(double performance, bool handTimed) const
{
    const ItemDefinition *d = currentDefinition();
    if (!d)
        return 0;
    points::TvwCalc c = d->curve;
    c.kind = d->Tipe;
    c.performance = performance;
    c.handTimed = handTimed ? 1 : 0;
    const double p = points::PointsForPerformance(c);
    return int(std::clamp(p, 0.0, 1300.0));
}

bool CaptureSession::EvaluatePerformance(int row)
{
    if (row < 1 || row >= flxInvoer.rows() || !currentItem())
        return false;
    const QString text = flxInvoer.text(row, ePrestasie).trimmed();
    if (const auto special = specialValue(text)) {
        flxInvoer.setText(row, eVolWrde, num(*special));
        return true;
    }
    ItemType = currentItem()->Tipe;
    const auto typed = readTypedPerformance(text, points::measureOfKind(ItemType));
    m_dirty = true;
    if (!typed) {
        // Unreadable text keeps no number: the save refuses the row until it is corrected.
        flxInvoer.setText(row, eVolWrde, u"0"_qs);
        flxInvoer.setText(row, eTvw, QString());
        flxInvoer.setText(row, eIaaf, QString());
        flxInvoer.setText(row, eRek, QString());
        return false;
    }
    double number = typed->value;
    QString written = typed->written;
    if (timing != Timing::Electronic && ItemType == 1) {
        if (timing == Timing::Hand1)
            number = roundUpToTenth(number);
        written = twoDecimals(number);
    }
    flxInvoer.setText(row, ePrestasie, written);
    flxInvoer.setText(row, eVolWrde, num(number));
    const int points = pointsOf(number);
    const QString pointsText = QString::number(points);
    flxInvoer.setText(row, eTvw, pointsText);
    flxInvoer.setText(row, eIaaf, pointsText);
    CheckRecords(row, 1, number);
    return true;
}

bool CaptureSession::EditEntryCell(int row, int col, const QString &typed)
{
    if (row < 1 || row >= flxInvoer.rows() || col < 0 || col >= kEntryCols)
        return false;
    if (col == ePlek || col == ePunte) {
        // A tie's places and points are set by hand; a time typed here is no place.
        const QString t = typed.trimmed();
        bool ok = t.isEmpty();
        double value = 0;
        if (!ok) {
            value = QString(t).replace(u',', u'.').toDouble(&ok);
            ok = ok && std::isfinite(value) && value >= 0 && value < 1e6 && (col == ePunte || value == std::floor(value));
        }
        if (!ok)
            return false;
        flxInvoer.setText(row, col, t.isEmpty() ? QString() : num(value));
        m_dirty = true;
        return true;
    }
    flxInvoer.setText(row, col, typed);
    m_dirty = true;
    return col != ePrestasie || EvaluatePerformance(row);
}

std::vector<int> CaptureSession::Calculate()
{
    std::vector<int> refused;
    for (int r = 1; r < flxInvoer.rows(); ++r)
        if (!flxInvoer.hidden(r) && !EvaluatePerformance(r))
            refused.push_back(r);
    return refused;
}

int CaptureSession::pointsOf(double number) const
{
    const bool hand = timing != Timing::Electronic;
    // With two decimals kept, a hand time is still scored from the tenth above it.
    const double scored = hand && ItemType == 1 && timing == Timing::Hand2 ? roundUpToTenth(number) : number;
    return TvwPoints(scored, hand);
}

void CaptureSession::CheckRecords(int row, int place, double performance)
{
    QString marks;
    if (isValidPerformance(performance)) {
        for (const RecordSetRow &set : flxRekords) {
            if (!set.record || *set.record <= 0)
                continue;
            const double rec = *set.record;
            bool counts;
            if (isRecordNotSet(rec))
                counts = place == 1; // a new event's first record goes to its winner only
            else
                counts = isFieldItem() ? rec <= performance : rec >= performance;
            if (counts)
                marks += set.Simb;
        }
    }
    if (!marks.isEmpty() && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    flxInvoer.setText(row, eRek, marks);
}

// ---------------------------------------------------------------- placing

void CaptureSession::sortForPlacing()
{
    // A row stored by an older writer may hold a performance without its points; placed by those
    // it would fall behind slower rows.
    for (int r = 1; r < flxInvoer.rows(); ++r) {
        const double performance = flxInvoer.number(r, eVolWrde);
        if (!isValidPerformance(performance) || flxInvoer.number(r, eTvw) > 0)
            continue;
        const QString points = QString::number(pointsOf(performance));
        flxInvoer.setText(r, eTvw, points);
        if (flxInvoer.number(r, eIaaf) <= 0)
            flxInvoer.setText(r, eIaaf, points);
    }
    const bool field = isFieldItem();
    struct Key {
        double performance, points;
    };
    flxInvoer.sortBy([this](int r) { return Key{flxInvoer.number(r, eVolWrde), flxInvoer.number(r, eTvw)}; },
                     [field](const Key &a, const Key &b) {
                         const bool va = isValidPerformance(a.performance), vb = isValidPerformance(b.performance);
                         if (va != vb)
                             return va;
                         if (a.points != b.points)
                             return a.points > b.points;
                         if (a.performance != b.performance)
                             return field ? a.performance > b.performance : a.performance < b.performance;
                         return false;
                     });
}

void CaptureSession::numberRows()
{
    const int scoring = data.settings.Aantplk;
    int place = 1;
    for (int r = 1; r < flxInvoer.rows(); ++r) {
        if (flxInvoer.hidden(r))
            continue;
        const double perf = flxInvoer.number(r, eVolWrde);
        const int given = place;
        if (isValidPerformance(perf)) {
            flxInvoer.setText(r, ePlek, QString::number(place));
            const double pts = place <= scoring && place <= 20 ? data.PlacePoints[place] : 0;
            flxInvoer.setText(r, ePunte, num(pts));
            ++place;
        } else {
            flxInvoer.setText(r, ePlek, QString());
            flxInvoer.setText(r, eTvw, QString());
            flxInvoer.setText(r, ePunte, QString());
        }
        CheckRecords(r, given, perf);
    }
}

void CaptureSession::PlaceEntries()
{
    if (!currentItem() || flxInvoer.dataRows() == 0)
        return;
    ItemType = currentItem()->Tipe;
    sortForPlacing();
    numberRows();
    if (windFrameShown) {
        const QString wind = num(leadingNumber(windBox));
        for (int r = 1; r < flxInvoer.rows(); ++r)
            if (!flxInvoer.hidden(r))
                flxInvoer.setText(r, eWind, wind);
    }
    m_dirty = true;
}

// ---------------------------------------------------------------- saving

bool CaptureSession::hasShownResults() const
{
    for (int r = 1; r < flxInvoer.rows(); ++r)
        if (!flxInvoer.hidden(r) && (flxInvoer.number(r, eVolWrde) > 0 || flxInvoer.number(r, ePlek) > 0 ||
                                     !flxInvoer.text(r, ePrestasie).trimmed().isEmpty()))
            return true;
    return false;
}

WriteResult CaptureSession::SaveItemResults(db::OnConflict onConflict, bool markEmpty)
{
    const ItemListRow *item = currentItem();
    if (!item)
        return {WriteResult::Status::NothingLoaded};
    refreshFromItem();
    const int tnom = CurrentItemRef;

    // A row whose text was changed without being evaluated would store its old number.
    for (int r = 1; r < flxInvoer.rows(); ++r) {
        if (flxInvoer.hidden(r))
            continue;
        const QString text = flxInvoer.text(r, ePrestasie).trimmed();
        if (specialValue(text))
            continue;
        const auto typed = readTypedPerformance(text, points::measureOfKind(item->Tipe));
        if (!typed)
            return {WriteResult::Status::UnreadablePerformance, std::nullopt, r};
        const double stored = flxInvoer.number(r, eVolWrde);
        if (std::fabs(typed->value - stored) > 0.004 && !EvaluatePerformance(r))
            return {WriteResult::Status::UnreadablePerformance, std::nullopt, r};
    }

    // An item without a result is not done: it is marked only when the user says so.
    const bool mark = markEmpty || hasShownResults();
    db::Database &db = data.meeting();
    const bool relay = isRelayItem();
    const QString table = relay ? u"AtlD28"_qs : u"AtlD37"_qs;
    const QStringList &fields = savedFields(relay);
    std::vector<std::pair<long long, std::vector<QVariant>>> written; // in order: a later row of one athlete wins
    written.reserve(size_t(flxInvoer.dataRows()));
    WriteResult result;
    try {
        db::Transaction tx(db);
        db::RowSaver saver(db, table, fields);
        // The entries program rewrites an athlete's rows, so each row is found by its key: the first in
        // stored order, the row the load showed. Unless the file changed since the load or the last
        // save, those are the rows they found.
        const db::FileStamp stamp = db::fileStamp(db);
        bool known = !relay && m_rowsOnFile.valid && m_rowsOnFile.tnom == tnom && m_rowsOnFile.level == CurrentItemLevel &&
                     stamp.unchangedSince(m_rowsOnFile.stamp);
        const auto rowsByKey = [&] {
            return db::firstRowByKey(db, table, u"Nommer"_qs, {{u"Tnom"_qs, tnom}, {u"Uvlak"_qs, CurrentItemLevel}});
        };
        QHash<long long, long long> rowOf = known ? m_rowsOnFile.rows : rowsByKey();
        std::optional<db::Recordset> rows; // only for a row to add, or one stored since the load
        const auto recordset = [&]() -> db::Recordset & {
            if (!rows)
                rows.emplace(db, db::Query(table).whereEq(u"Tnom"_qs, tnom));
            return *rows;
        };
        for (int r = 1; r < flxInvoer.rows(); ++r) {
            if (flxInvoer.hidden(r))
                continue;
            const long long nommer = std::llround(flxInvoer.number(r, eAverw));
            const auto whole = [&](int col) { return std::llround(flxInvoer.number(r, col)); };
            const QString pb = flxInvoer.text(r, ePB).trimmed();
            // In the order of savedFields().
            std::vector<QVariant> ours{nommer,
                                       tnom,
                                       flxInvoer.number(r, eVolWrde),
                                       whole(ePlek),
                                       flxInvoer.number(r, eTvw),
                                       flxInvoer.number(r, ePunte),
                                       whole(eLp),
                                       whole(eBn),
                                       relay ? CurrentItemLevel : whole(eVlak),
                                       flxInvoer.text(r, eRek).trimmed(),
                                       flxInvoer.number(r, eIaaf),
                                       pb.isEmpty() ? u"0"_qs : pb};
            if (!relay)
                ours.push_back(flxInvoer.number(r, eWind));

            const auto at = rowOf.constFind(nommer);
            const auto loaded = m_loadedEntries.constFind(nommer);
            if (at != rowOf.cend() && loaded != m_loadedEntries.cend()) {
                const db::RowSave saved = saver.save(*at, loaded->values, ours, onConflict);
                if (saved.status == db::RowSave::Status::RowGone && known) {
                    // Kept from a write that was undone since: find the rows afresh and save this one again.
                    rowOf = rowsByKey();
                    known = false;
                    --r;
                    continue;
                }
                if (saved.status == db::RowSave::Status::Conflicts)
                    for (const db::FieldConflict &c : saved.conflicts)
                        result.conflicts.push_back({nommer, c});
                if (onConflict == db::OnConflict::KeepTheirs)
                    for (const db::FieldConflict &c : saved.conflicts)
                        if (const int i = saver.indexOf(c.field); i >= 0)
                            ours[size_t(i)] = c.onFile; // theirs stays on file
                written.emplace_back(nommer, std::move(ours));
                continue;
            }
            db::Recordset &rs = recordset();
            const bool stored = at != rowOf.cend();
            if (stored) {
                if (!rs.seekRowId(*at))
                    throw db::Error(db::ErrorKind::RowGone, db.path(), table, u"The row is no longer in "_qs + table);
                rs.edit();
            } else {
                rs.addNew();
            }
            for (int f = 0; f < fields.size(); ++f)
                rs.setValue(fields[f], ours[size_t(f)]);
            rs.update();
            if (!stored) {
                rs.moveLast();
                rowOf.insert(nommer, rs.rowId());
            }
            written.emplace_back(nommer, std::move(ours));
        }
        if (!result.conflicts.empty()) {
            result.status = WriteResult::Status::Conflicts;
            return result; // the transaction rolls back: nothing of this save is on file
        }
        if (mark) {
            db.exec(u"UPDATE AtlD40 SET Invoer = 'X' WHERE rowid = ? AND TabVerw = ?"_qs, {item->rowId, item->Verw});
            if (db.changes() != 1)
                throw db::Error(db::ErrorKind::RowGone, db.path(), u"AtlD40"_qs, u"the programme item is gone"_qs);
        }
        tx.commit();
        if (!relay)
            m_rowsOnFile = {true, db::fileStamp(db), tnom, CurrentItemLevel, std::move(rowOf)};
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // What is on file now is what the next save compares with.
    for (auto &[nommer, values] : written)
        m_loadedEntries[nommer].values = std::move(values);
    if (mark)
        items[CurrentItemRow - 1].Invoer = u"X"_qs;
    m_dirty = false;
    return {};
}

WriteResult CaptureSession::ScratchEntry(int row)
{
    if (row < 1 || row >= flxInvoer.rows() || !currentItem())
        return {WriteResult::Status::NothingLoaded};
    refreshFromItem();
    const bool relay = isRelayItem();
    const long long nommer = std::llround(flxInvoer.number(row, eAverw));
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query(relay ? "AtlD28" : "AtlD37").whereEq(u"Nommer"_qs, nommer));
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.integer(u"Tnom"_qs) != CurrentItemRef || rs.integer(u"Uvlak"_qs) != CurrentItemLevel)
                continue;
            rs.edit();
            rs.setValue(u"Pres"_qs, 0);
            rs.setValue(u"Plek"_qs, 0);
            rs.setValue(u"Tpnt"_qs, 0);
            rs.setValue(u"Pnt"_qs, 0);
            if (!relay)
                rs.setValue(u"Wind"_qs, 0);
            rs.setValue(u"Rk"_qs, QString());
            rs.update();
            break;
        }
        tx.commit();
        if (const auto it = m_loadedEntries.find(nommer); it != m_loadedEntries.end()) {
            const QStringList &fields = savedFields(relay);
            for (int f = 0; f < fields.size() && size_t(f) < it->values.size(); ++f)
                if (fields[f] == u"Rk")
                    it->values[size_t(f)] = QString();
                else if (QStringList{u"Pres"_qs, u"Plek"_qs, u"Tpnt"_qs, u"Pnt"_qs, u"Wind"_qs}.contains(fields[f]))
                    it->values[size_t(f)] = 0;
        }
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    const auto c = [&](int col) { return flxInvoer.text(row, col); };
    flxBesk.addRow({c(eAtleet), c(eSpan), c(eBnom), c(eAverw), c(eNaam), c(eVan), c(eLp), c(eBn), c(eAverw), c(eVlak),
                    c(ePB)});
    flxInvoer.removeRow(row);
    SortAvailableAthletes();
    return {};
}

namespace {

WriteResult writeInvoer(db::Database &db, std::vector<ItemListRow> &items, const std::vector<int> &rows,
                        const QString &mark)
{
    try {
        db::Transaction tx(db);
        db::Recordset prog(db, "AtlD40");
        for (int r : rows) {
            ItemListRow &item = items[r - 1];
            if (!prog.seekRowId(item.rowId) || prog.integer(u"TabVerw"_qs) != item.Verw)
                throw db::Error(db::ErrorKind::RowGone, db.path(), u"AtlD40"_qs, u"the programme item is gone"_qs);
            prog.edit();
            prog.setValue(u"Invoer"_qs, mark);
            prog.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    for (int r : rows)
        items[r - 1].Invoer = mark;
    return {};
}

} // namespace

WriteResult CaptureSession::MarkItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, u"X"_qs);
}

WriteResult CaptureSession::ResetItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, QString());
}

WriteResult CaptureSession::ResetAllItemsCompleted()
{
    std::vector<int> rows(items.size());
    for (int i = 0; i < int(items.size()); ++i)
        rows[i] = i + 1;
    return writeInvoer(data.meeting(), items, rows, QString());
}

// ---------------------------------------------------------------- specials and heats

void CaptureSession::SetSpecialResult(int row, const QString &code)
{
    const auto value = specialValue(code);
    if (!value || row < 1 || row >= flxInvoer.rows())
        return;
    flxInvoer.setText(row, ePrestasie, code);
    flxInvoer.setText(row, eVolWrde, num(*value));
    for (int c = ePlek; c <= eRek; ++c)
        flxInvoer.setText(row, c, QString());
    m_dirty = true;
}

void CaptureSession::resultsFirst()
{
    struct Key {
        double heat;
        bool result;
    };
    flxInvoer.sortBy([this](int r) { return Key{flxInvoer.number(r, eLp), isValidPerformance(flxInvoer.number(r, eVolWrde))}; },
                     [](const Key &a, const Key &b) { return a.heat != b.heat ? a.heat < b.heat : a.result && !b.result; });
}

void CaptureSession::ChooseHeat(int heat)
{
    if (flxInvoer.dataRows() >= 2) {
        flxInvoer.sort({{eLp}, {eTvw, GridSortKey::Kind::Numeric, true}, {ePlek}});
        resultsFirst(); // a row without a place has none to sort by
    }
    CurrentHeat = heat;
    if (heat >= 1) {
        for (int r = 1; r < flxBesk.rows(); ++r)
            flxBesk.setHidden(r, flxBesk.number(r, bBeen) != heat);
        windBox = u"0"_qs;
        for (int r = 1; r < flxInvoer.rows(); ++r) {
            const bool shown = flxInvoer.number(r, eLp) == heat;
            flxInvoer.setHidden(r, !shown);
            if (shown)
                windBox = flxInvoer.text(r, eWind);
        }
    } else {
        for (int r = 1; r < flxBesk.rows(); ++r)
            flxBesk.setHidden(r, false);
        for (int r = 1; r < flxInvoer.rows(); ++r)
            flxInvoer.setHidden(r, false);
    }
}

void CaptureSession::SameHeat()
{
    if (flxInvoer.dataRows() < 2)
        return;
    const QString heat = flxInvoer.text(1, eLp);
    for (int r = 2; r < flxInvoer.rows(); ++r)
        flxInvoer.setText(r, eLp, heat);
    m_dirty = true;
}

// ---------------------------------------------------------------- available and entry grids

void CaptureSession::MoveAvailableToEntry(int row, const QString &performance)
{
    if (row < 1 || row >= flxBesk.rows() || !currentItem())
        return;
    const auto b = [&](int col) { return flxBesk.text(row, col); };
    flxInvoer.addRow({b(bAtleet), b(bSpan), performance, {}, {}, {}, {}, {}, num(currentItem()->Verw), b(bNaam),
                      b(bVan), b(bBeen), b(bNom), u"0"_qs, b(bBaan), b(bAverw), {}, b(bUvlk), b(bPB)});
    flxBesk.removeRow(row);
    m_dirty = true;
}

bool CaptureSession::moveHeatMatches(int heatOfRow) const
{
    return !heatFilterShown() || CurrentHeat == 0 || heatOfRow == CurrentHeat;
}

void CaptureSession::MoveAllAvailableToEntry()
{
    for (int r = 1; r < flxBesk.rows();) {
        if (moveHeatMatches(int(flxBesk.number(r, bBeen))))
            MoveAvailableToEntry(r);
        else
            ++r;
    }
    if (flxInvoer.dataRows() < 2)
        return;
    flxInvoer.sort({{eBn}});
}

void CaptureSession::SortAvailableAthletes() { flxBesk.sort({{bAtleet, GridSortKey::Kind::Generic}}); }

void CaptureSession::SwapNameOrder()
{
    const auto swap = [this](WorkGrid &g, int text, int first, int surname) {
        for (int r = 1; r < g.rows(); ++r)
            g.setText(r, text,
                      NameOrderSwitch == 0 ? g.text(r, surname) + u", "_qs + g.text(r, first)
                                           : g.text(r, first) + u", "_qs + g.text(r, surname));
    };
    swap(flxUitslag, uAtleet, uNaam, uVan);
    swap(flxInvoer, eAtleet, eNaam, eVan);
    swap(flxBesk, bAtleet, bNaam, bVan);
    if (flxBesk.dataRows() >= 2)
        SortAvailableAthletes();
    NameOrderSwitch = NameOrderSwitch == 0 ? 1 : 0;
}

void CaptureSession::EntryClicked(int row)
{
    if (row < 1 || row >= flxInvoer.rows())
        return;
    if (TimingPanelOpen && TimingRow >= 1 && TimingRow <= int(timingFile.rows.size())) {
        flxInvoer.setText(row, ePrestasie, timingFile.rows[TimingRow - 1].time);
        m_dirty = true;
    }
}

void CaptureSession::setTiming(Timing t)
{
    timing = t;
    if (CurrentItemRow >= 1 && CurrentItemRow <= int(items.size()))
        items[CurrentItemRow - 1].HE = t == Timing::Electronic ? u"E"_qs : u"H"_qs;
}

// ---------------------------------------------------------------- timing files

bool CaptureSession::ReadTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem)
{
    auto file = readTimingFile(path, format, problem);
    if (!file)
        return false;
    timingFile = std::move(*file);
    return true;
}

void CaptureSession::ReadAndPlaceTimes()
{
    if (!currentItem())
        return;
    for (const meeting::TimingRow &t : timingFile.rows) {
        if (!(leadingNumber(t.place) > 0))
            continue;
        const double lane = leadingNumber(t.lane);
        for (int r = 1; r < flxBesk.rows(); ++r) {
            const bool heatOk = !heatFilterShown() || flxBesk.number(r, bBeen) == CurrentHeat;
            if (heatOk && flxBesk.number(r, bBaan) == lane) {
                MoveAvailableToEntry(r, t.time);
                break;
            }
        }
    }
    for (int r = 1; r < flxInvoer.rows(); ++r)
        EvaluatePerformance(r);
    ItemType = currentItem()->Tipe;
    sortForPlacing();
    numberRows();
    m_dirty = true;
}

// ---------------------------------------------------------------- athletes added on the day

void CaptureSession::ListTeamAthletes()
{
    flxNAtleet.clear();
    newAthleteIsNew.clear();
    currentAthleteRow = 0;
    const ItemListRow *item = currentItem();
    if (!item || CurrentTeam < 1 || CurrentTeam > int(teams.size()))
        return;
    CurrentItemGender = item->Ges;
    const QString caption = genderLetter(item->Ges, item->Oud, language);
    int next = 1;
    for (const Athlete &a : teamAthletes(teams[CurrentTeam - 1].Nommer)) {
        if (a.Nommer && *a.Nommer >= next)
            next = *a.Nommer + 1;
        if (!a.Oud || a.SM.isEmpty())
            continue;
        const int oud = *a.Oud;
        const int ageClass = oud <= 25 ? oud : 5 * (oud / 5);
        if (ageClass == item->Oud && a.SM == CurrentItemGender) {
            flxNAtleet.addRow({a.Naam, a.Van, caption, QString::number(oud), a.Bnom,
                               a.Nommer ? QString::number(*a.Nommer) : QString(), CurrentItemGender});
            newAthleteIsNew.push_back(false);
        }
    }
    nextRunningNumber = next;
    if (flxNAtleet.dataRows() > 0)
        currentAthleteRow = 1;
}

void CaptureSession::PickTeam(int row)
{
    if (row < 1 || row > int(teams.size()))
        return;
    CurrentTeam = row;
    ListTeamAthletes();
}

bool CaptureSession::NewAthlete()
{
    const ItemListRow *item = currentItem();
    if (!item || nextRunningNumber >= kAthletesPerTeam)
        return false;
    currentAthleteRow = flxNAtleet.addRow({QString(), QString(), genderLetter(item->Ges, item->Oud, language),
                                           QString::number(item->Oud), QString(), QString::number(nextRunningNumber),
                                           item->Ges});
    newAthleteIsNew.push_back(true);
    ++nextRunningNumber;
    return true;
}

std::vector<std::pair<int, WriteResult>> CaptureSession::StoreAthletes()
{
    std::vector<std::pair<int, WriteResult>> notStored;
    for (int r = 1; r < flxNAtleet.rows(); ++r) {
        if (r != currentAthleteRow && !newAthleteIsNew[size_t(r - 1)])
            continue;
        WriteResult result = StoreAthlete(r);
        if (!result.ok())
            notStored.emplace_back(r, std::move(result));
    }
    return notStored;
}

bool CaptureSession::hasUnstoredAthletes() const
{
    return std::find(newAthleteIsNew.begin(), newAthleteIsNew.end(), true) != newAthleteIsNew.end();
}

WriteResult CaptureSession::StoreAthlete(int r)
{
    if (r < 1 || r >= flxNAtleet.rows() || CurrentTeam < 1 || CurrentTeam > int(teams.size()))
        return {WriteResult::Status::NothingLoaded};
    const int team = teams[CurrentTeam - 1].Nommer;
    const bool isNew = newAthleteIsNew[r - 1];
    int running = int(flxNAtleet.number(r, nNommer));
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query("AtlD30").whereEq(u"SpanNo"_qs, team));
        bool found = false;
        for (; !isNew && !rs.eof(); rs.moveNext()) {
            if (rs.integer(u"Nommer"_qs) == running) {
                found = true;
                break;
            }
        }
        if (found) {
            rs.edit();
        } else {
            if (isNew) // taken inside the write: another program may have added one since the list was read
                running = int(db::nextNumber(db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, team}}));
            if (running >= kAthletesPerTeam)
                return {WriteResult::Status::Refused};
            rs.addNew();
            rs.setValue(u"Nommer"_qs, running);
            rs.setValue(u"SpanNo"_qs, team);
            rs.setValue(u"Noud"_qs, QString());
            rs.setValue(u"GJaar"_qs, 0);
            rs.setValue(u"Span"_qs, QString());
            rs.setValue(u"ID"_qs, QString());
        }
        rs.setValue(u"Bnom"_qs, flxNAtleet.text(r, nBnom));
        rs.setValue(u"Naam"_qs, flxNAtleet.text(r, nNaam));
        rs.setValue(u"SM"_qs, flxNAtleet.text(r, nGes));
        rs.setValue(u"Oud"_qs, int(flxNAtleet.number(r, nOud)));
        rs.setValue(u"Van"_qs, flxNAtleet.text(r, nVan));
        rs.update();
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    m_athletes.valid = false;
    flxNAtleet.setText(r, nNommer, QString::number(running));
    newAthleteIsNew[r - 1] = false;
    nextRunningNumber = std::max(nextRunningNumber, running + 1);
    return {};
}

AddResult CaptureSession::AddToEvent(std::optional<db::Error> *error)
{
    const ItemListRow *item = currentItem();
    if (!item)
        return AddResult::NoItem;
    refreshFromItem();
    if (isRelayItem())
        return AddResult::RelayItem;
    const int r = currentAthleteRow;
    if (r < 1 || r >= flxNAtleet.rows() || newAthleteIsNew[r - 1] || CurrentTeam < 1 || CurrentTeam > int(teams.size()))
        return AddResult::NoAthlete;
    const Team &team = teams[CurrentTeam - 1];
    const int running = int(flxNAtleet.number(r, nNommer));
    const long long nommer = athleteNumber(team.Nommer, running);
    const int heat = heatFilterShown() ? CurrentHeat : 1;
    bool exists = false;
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query("AtlD37").whereEq(u"Tnom"_qs, CurrentItemRef));
        for (; !rs.eof() && !exists; rs.moveNext())
            exists = rs.integer(u"Nommer"_qs) == nommer && rs.integer(u"Uvlak"_qs) == CurrentItemLevel;
        if (!exists) {
            meet::addNewEntryRow(rs, true);
            rs.setValue(u"Nommer"_qs, nommer);
            rs.setValue(u"Tnom"_qs, CurrentItemRef);
            rs.setValue(u"Been"_qs, heat);
            rs.setValue(u"Uvlak"_qs, CurrentItemLevel);
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        if (error)
            *error = e;
        return AddResult::Failed;
    }
    const QString number = num(double(nommer));
    bool shown = false;
    for (int i = 1; i < flxBesk.rows() && !shown; ++i)
        shown = flxBesk.text(i, bAverw) == number;
    for (int i = 1; i < flxInvoer.rows() && !shown; ++i)
        shown = flxInvoer.text(i, eAverw) == number;
    if (!shown) {
        const QString first = flxNAtleet.text(r, nNaam), surname = flxNAtleet.text(r, nVan);
        flxBesk.addRow({first + u", "_qs + surname, team.Afkort, flxNAtleet.text(r, nBnom), QString::number(running), first,
                        surname, QString::number(heat), u"0"_qs, number, num(CurrentItemLevel), QString()});
    }
    return exists ? AddResult::AlreadyEntered : AddResult::Added;
}

} // namespace dovrin::meeting
