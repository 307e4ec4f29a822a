/*
 * Makes the team list: it reads the meeting once into a TeamListData, turns that into rows and
 * medal counts per team, and prints them on landscape pages with logos. readTeamListData fills
 * lookup tables keyed by event, round, team and athlete; gatherTeamList works from them without
 * further queries, and printTeamList calls it for each reported team. Entries not yet drawn are
 * listed under the item the draw would send them to, worked out once at reading. The mail helpers
 * at the end prepare subject and addresses and send nothing.
 */
#include "entries/domain/teamlistdoc.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/programmestore.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/meet/athleterow.h"
#include "entries/domain/draw.h"
#include "common/meet/teamlineorder.h"
#include "common/points/performancetext.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

// Later ticks win: both over female, female over male. With none set the previous filter stays.
// "S" is male, "M" female, and a single blank stands for everyone.
QString teamListGenderFilter(const TeamListOptions &o, const QString &previous)
{
    QString f = previous;
    if (o.male)
        f = u"S"_qs;
    if (o.female)
        f = u"M"_qs;
    if (o.both)
        f = u" "_qs;
    return f;
}

// "S" aged kSeniorAge or more gives "M" in both languages and a younger one "S" or "B"; any other
// gender gives "V" or "W" when senior, else "D" or "G". The "M" here means men, unlike the gender
// filter's "M" for female.
QString genderAgeCode(const QString &sm, int oud, Language l)
{
    const bool male = sm == u"S"_qs, senior = oud >= kSeniorAge;
    if (male)
        return senior ? u"M"_qs : tr(l, u"S", u"B");
    return senior ? tr(l, u"V", u"W") : tr(l, u"D", u"G");
}

namespace {

/// A stored number as the list shows it; empty when missing.
QString storedText(const std::optional<double> &v) { return v ? points::plainNumberText(*v) : QString(); }

std::optional<double> number(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// Steps of 0.1 are not exact in binary: 0.1 * 3 is slightly above 0.3, so an equality test would
// miss that code.
bool near(double a, double b) { return std::abs(a - b) < 1e-9; }

/// The result code of a stored value 0.1 .. 0.5, or empty.
QString resultCode(double pres)
{
    static const char16_t *const codes[] = {u"DNS", u"DNR", u"DNF", u"NR", u"DQ"};
    for (int i = 0; i < 5; ++i)
        if (near(pres, 0.1 * (i + 1)))
            return QString::fromUtf16(codes[i]);
    return {};
}

/// Columns 7 to 9 of a row; false when the row is left out for want of a result.
bool fillResult(TeamListRow &row, const TeamListData::Entry &e, bool fieldEvent, const TeamListOptions &o)
{
    const double pres = e.Pres.value_or(0);
    // Set first, so a row with a code or no result also carries its score when the scores are
    // asked for; a real result gets it in any case.
    row[9] = o.tableScores ? storedText(e.Tpnt) : QString();
    // Values of 0.1 to 0.5 are codes, so 0.3 goes on to become DNF, while 10.52 prints as a
    // performance with its place.
    if (pres > 0.5) {
        row[7] = fieldEvent ? points::fixedText(pres, 2) : points::formatPerformance(pres);
        row[8] = storedText(e.Plek);
        row[9] = storedText(e.Tpnt);
        return true;
    }
    const QString code = e.Pres ? resultCode(pres) : QString();
    if (!code.isEmpty()) {
        row[7] = u" "_qs;
        row[8] = code;
        return true;
    }
    if (!o.unplaced)
        return false;
    row[7] = row[8] = u" "_qs;
    return true;
}

} // namespace

// Looks for the event's item of exactly this round, then for its first item on the programme; null
// when the event has none.
const TeamListData::Item *TeamListData::itemOf(int tnom, Level level) const
{
    auto it = roundItems.constFind(roundKey(tnom, level));
    if (it != roundItems.cend())
        return &*it;
    auto first = items.constFind(tnom);
    return first != items.cend() ? &*first : nullptr;
}

// An entry waits for the draw while it has a round level and Been, Baan, Pres and Plek are all
// missing or 0. A code such as 0.1 in Pres already counts as a result.
bool TeamListData::awaitsDraw(const Entry &e)
{
    return isRoundLevel(levelOf(e.Uvlak)) && e.Been.value_or(0) == 0 && e.Baan.value_or(0) == 0
        && e.Pres.value_or(0) <= 0 && e.Plek.value_or(0) <= 0;
}

// A waiting entry is shown under the item its event would be drawn into; any other, or one whose
// event has no such item, under its own round.
const TeamListData::Item *TeamListData::itemOf(const Entry &e) const
{
    if (awaitsDraw(e)) {
        const auto it = drawnInto.constFind(e.Tnom);
        if (it != drawnInto.cend())
            return &*it;
    }
    return itemOf(e.Tnom, levelOf(e.Uvlak));
}

// Gives the level that decides the star and the heat filter. A waiting entry whose event goes to a
// straight final counts as a final here, though its stored level is a round; a target that is not
// a final leaves the stored level.
Level TeamListData::listedLevel(const Entry &e) const
{
    if (awaitsDraw(e)) {
        const auto it = drawnInto.constFind(e.Tnom);
        if (it != drawnInto.cend() && isFinal(it->level))
            return it->level;
    }
    return levelOf(e.Uvlak);
}

TeamListData readTeamListData(const MeetData &meet)
{
    db::Database &meeting = meet.meeting();
    TeamListData d;
    for (const EventDefinition &def : meet.definitions()) {
        if (d.events.contains(def.Nommer))
            continue;
        const EventType *type = meet.typeOf(def);
        d.events.insert(
            def.Nommer,
            {type ? type->Bska : QString(), type ? type->Bske : QString(), def.SM, def.Oud, isFieldKind(def.kind())});
    }
    d.teams = loadTeams(meeting);
    {
        // Ordered here by SM, Van, Naam, Oud, text without regard to case, as the recordsets order.
        struct Row {
            int team;
            TeamListData::Athlete a;
        };
        std::vector<Row> rows;
        // The numbers cut to whole numbers, a text's leading number kept.
        db::Recordset athletes(meeting, db::Query(db::table::AtlD30));
        for (const meet::AthleteRow &a : meet::readAthleteRows(&athletes))
            rows.push_back(
                {int(a.SpanNo.value()), {int(a.Nommer.value()), a.Van, a.Naam, a.Bnom, a.SM, int(a.Oud.value())}});
        d.anyAthlete = !rows.empty();
        // Stable, so athletes equal in gender, names and age keep the order in which they were
        // read.
        std::stable_sort(rows.begin(), rows.end(), [](const Row &x, const Row &y) {
            for (const auto &[p, q] : {std::pair{&x.a.SM, &y.a.SM}, {&x.a.Van, &y.a.Van}, {&x.a.Naam, &y.a.Naam}}) {
                const int c = QString::compare(*p, *q, Qt::CaseInsensitive);
                if (c != 0)
                    return c < 0;
            }
            return x.a.Oud < y.a.Oud;
        });
        for (Row &r : rows)
            d.athletes[r.team].push_back(std::move(r.a));
    }
    const auto entry = [](const db::entries::TeamListRow &r) {
        return TeamListData::Entry{int(r.Tnom),    int(r.Uvlak),   number(r.Been), number(r.Baan),
                                   number(r.Pres), number(r.Plek), number(r.Tpnt)};
    };
    d.entries.reserve(8192);
    // anyEntry comes from the athletes' entries alone: relay rows have no say in it, and
    // printTeamList refuses to print without it.
    d.anyEntry = db::entries::readTeamListRows(
        meeting, db::entries::EntryTable::Athletes,
        [&](const db::entries::TeamListRow &r) { d.entries[r.Nommer].push_back(entry(r)); });
    db::entries::readTeamListRows(meeting, db::entries::EntryTable::Relays, [&](const db::entries::TeamListRow &r) {
        d.relays[int(r.Nommer)].push_back(entry(r));
    });
    std::vector<std::pair<QString, TeamListData::Item>> programme; // by the item's number and Sub
    db::programme::readListedItems(meeting, [&](const db::programme::ListedItem &row) {
        const int tabverw = int(row.TabVerw);
        const TeamListData::Item item{int(row.Nommer), row.Tyd, levelOf(int(row.UFvlak))};
        // First come, first kept, in both tables: items holds an event's first row of any round,
        // roundItems its first row of each level.
        if (!d.items.contains(tabverw))
            d.items.insert(tabverw, item);
        const long long key = TeamListData::roundKey(tabverw, item.level);
        if (!d.roundItems.contains(key))
            d.roundItems.insert(key, item);
        // Number and Sub joined, as in "12a", to be matched against DrawProgrammeItem::number
        // below.
        programme.emplace_back(QString::number(item.Nommer) + row.Sub.trimmed(), item);
    });
    // The draw chooses where an event's entries go, a straight final too; the list names that item
    // before the draw.
    const std::vector<DrawProgrammeItem> drawItems = loadDrawItems(meet, Language::Afrikaans);
    const meet::LaneCounts lanes = readLaneCounts(meeting);
    std::optional<EntrantNames> names;
    for (int i = 0; i < int(drawItems.size()); ++i) {
        const DrawProgrammeItem &item = drawItems[size_t(i)];
        // One target per event is enough: once a round item has given one, the event's later
        // rounds are skipped.
        if (!isRoundLevel(item.level) || d.drawnInto.contains(item.event))
            continue;
        int target = entryDrawItem(drawItems, i);
        if (lastRoundItem(drawItems, target) >= 0) {
            if (!names)
                names = loadEntrantNames(meeting);
            const DrawProgrammeItem &first = drawItems[size_t(target)];
            target = drawTargetItem(meeting, *names, drawItems, target, meet::laneCount(lanes, first.kind, first.text),
                                    Language::Afrikaans);
        }
        const QString number = drawItems[size_t(target)].number;
        const auto at =
            std::find_if(programme.begin(), programme.end(), [&](const auto &p) { return p.first == number; });
        // Without a programme row of that number nothing is stored, and itemOf and listedLevel
        // fall back to the entry's own level.
        if (at != programme.end())
            d.drawnInto.insert(item.event, at->second);
    }
    return d;
}

// Makes a row for each athlete's entry that passes the filters, sorts these rows, then appends the
// team's relays. A team without athletes can still have relay rows, and one with neither gives an
// empty list.
TeamListTeam gatherTeamList(const TeamListData &data, const Team &team, const TeamListOptions &o,
                            const QString &genderFilter, Language l)
{
    TeamListTeam out;
    out.team = team;
    const auto eventOf = [&](int tnom) {
        const auto it = data.events.constFind(tnom);
        return it == data.events.cend() ? nullptr : &*it;
    };
    const auto nameOf = [l](const TeamListData::Event *e) {
        return e ? (l == Language::Afrikaans ? e->nameAf : e->nameEn) : QString();
    };
    // The item text and age of an event's round, made once per team.
    struct EventText {
        QString item, age;
    };
    QHash<long long, EventText> eventTexts;
    // Gives back a reference into the hash, whose values a later insert may move, so it has to be
    // used up before the next call.
    const auto eventText = [&](const TeamListData::Entry &e, const TeamListData::Event *def) -> const EventText & {
        const Level level = levelOf(e.Uvlak);
        const bool awaitsDraw = TeamListData::awaitsDraw(e);
        // The lowest bit splits waiting from drawn entries: both can share event and level yet
        // belong to different items, so they must not share a cached text.
        const long long key = TeamListData::roundKey(e.Tnom, level) * 2 + (awaitsDraw ? 1 : 0);
        auto it = eventTexts.find(key);
        if (it != eventTexts.end())
            return *it;
        // Item 7 gives "   7 - " and the event name, with a star when the listed level counts as a
        // heat and the time in brackets when asked.
        const TeamListData::Item *item = data.itemOf(e);
        // An event off the programme gets four blanks for its number and no time.
        QString text = (item ? QString::number(item->Nommer).rightJustified(4) : u"    "_qs) + u" - "_qs + nameOf(def)
            + (isPastFinalCode(storedLevel(data.listedLevel(e))) ? u"*"_qs : QString());
        if (o.itemTimes && item)
            text += u" ("_qs + item->Tyd + u')';
        return *eventTexts.insert(key, {text, def ? QString::number(def->Oud) : QString()});
    };
    const double placeLimit = leadingNumber(o.placeLimit);
    const auto athletes = data.athletes.constFind(team.Nommer);
    if (athletes != data.athletes.cend())
        for (const TeamListData::Athlete &a : *athletes) {
            // Only "S" and "M" filter; with any other value all athletes pass. The test comes
            // ahead of the medal count, so a filtered list counts the medals of that gender alone.
            if ((genderFilter == u"S"_qs || genderFilter == u"M"_qs) && a.SM != genderFilter)
                continue;
            const QString code = genderAgeCode(a.SM, a.Oud, l);
            const QString number = QString::number(a.Nommer);
            const auto entries = data.entries.constFind(athleteNumber(team.Nommer, a.Nommer));
            if (entries == data.entries.cend())
                continue;
            for (const TeamListData::Entry &e : *entries) {
                const double plek = e.Plek.value_or(0);
                // Medals count before any filter leaves the row out.
                if (isFinalCode(e.Uvlak)) {
                    if (plek == 1)
                        ++out.medals.gold;
                    else if (plek == 2)
                        ++out.medals.silver;
                    else if (plek == 3)
                        ++out.medals.bronze;
                }
                // With a limit of 8 a place 9 is dropped, while an entry without a place counts as
                // 0 and passes; fillResult decides on that one.
                if (!o.allPlaces && plek > placeLimit)
                    continue;
                if (isPastFinalCode(storedLevel(data.listedLevel(e))) && !o.includeHeats)
                    continue;
                const TeamListData::Event *def = eventOf(e.Tnom);
                const EventText &et = eventText(e, def);
                QString text = et.item;
                if (o.drawInfo)
                    text += u" ("_qs + storedText(e.Been) + u',' + storedText(e.Baan) + u')';
                TeamListRow row;
                row[0] = number;
                row[1] = a.Van;
                row[2] = a.Naam;
                row[3] = a.Bnom;
                row[4] = code;
                row[5] = et.age;
                row[6] = text;
                if (!fillResult(row, e, def && def->field, o))
                    continue;
                out.rows.push_back(std::move(row));
            }
        }
    // Sorted before the relays are added, which keeps these at the end of the list in the order
    // they were read.
    if (!out.rows.empty())
        orderTeamListRows(out.rows, o.order);

    const auto relays = data.relays.constFind(team.Nommer);
    if (relays != data.relays.cend())
        for (const TeamListData::Entry &e : *relays) {
            const TeamListData::Event *def = eventOf(e.Tnom);
            const QString sm = def ? def->SM : QString();
            // Stricter than for athletes: a blank takes every relay, "S" or "M" takes those whose
            // definition has that gender, and an empty filter takes none. A relay without a
            // definition therefore shows under the blank alone.
            if (!(genderFilter == u" "_qs || (!genderFilter.isEmpty() && genderFilter == sm)))
                continue;
            QString name = nameOf(def);
            if (isPastFinalCode(storedLevel(data.listedLevel(e)))) {
                if (!o.includeHeats)
                    continue;
                name += u'*';
            }
            TeamListRow row;
            row[0] = QString::number(team.Nommer);
            row[1] = u" "_qs;
            row[2] = tr(l, u"Aflosse", u"Relays");
            row[3] = u" "_qs;
            row[4] = genderAgeCode(sm, def ? def->Oud : 0, l);
            row[5] = def ? QString::number(def->Oud) : QString();
            row[6] = name;
            if (!fillResult(row, e, false, o))
                continue;
            out.rows.push_back(std::move(row));
        }
    return out;
}

void orderTeamListRows(std::vector<TeamListRow> &rows, int order) { meet::orderTeamLines(rows, order); }

// The teams keep the order of data.teams, whatever the order of the marks; a marked number with no
// team is ignored.
std::vector<Team> reportedTeams(const TeamListData &data, bool allTeams, const std::vector<int> &marked)
{
    std::vector<Team> out;
    for (const Team &t : data.teams)
        if (allTeams || std::find(marked.begin(), marked.end(), t.Nommer) != marked.end())
            out.push_back(t);
    return out;
}

QString teamListDocumentPath(const meet::FolderPaths &paths, Language l)
{
    return paths.documentPath(tr(l, u"Spanlys", u"Teamlist"));
}

namespace {

constexpr int kRowsPerPage = 30;

void pagePictures(docs::PrintControl &printer, const QString &ownLogo, const QImage &suiteLogo)
{
    if (!ownLogo.isEmpty())
        printer.drawPicture(ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(suiteLogo, QRectF(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n\n"_qs);
}

void heading(docs::PrintControl &printer, const QString &text)
{
    printer.setFontSize(14);
    printer.setBold(true);
    printer.text(text + u'\n');
    printer.setBold(false);
    printer.setFontSize(11);
}

/// A number as the old control wrote it after a text: with one leading blank.
QString spaced(int n) { return u' ' + QString::number(n); }

// Naam is printed ahead of Van, so the indices run 3, 2, 1; row[0], the athlete's or team's
// number, is not printed. The ninth column is there only when the scores are asked for.
void writeTable(docs::PrintControl &printer, const QString &format, const QStringList &header,
                const std::vector<const TeamListRow *> &rows, int columns)
{
    docs::Table t(docs::Table::parseFormat(format));
    t.addRow(header);
    t.setHeaderRows(1);
    t.setBold({0, 0, 0, columns - 1}, true);
    // Cell by cell, so a "|" or ";" in a name prints as typed.
    for (const TeamListRow *r : rows) {
        QStringList cells{(*r)[3], (*r)[2], (*r)[1], (*r)[4], (*r)[5], (*r)[6], (*r)[7], (*r)[8]};
        if (columns == 9)
            cells << (*r)[9];
        t.addRow(cells);
    }
    printer.addTable(t);
}

} // namespace

// Returns false before the printer is touched when there is nothing to list. Otherwise each team
// starts on a new page, and the export file is cleared at the end so that a later print does not
// write to it.
bool printTeamList(docs::PrintControl &printer, const TeamListData &data, const std::vector<int> &marked,
                   const TeamListOptions &o, const QString &genderFilter, const QString &programFolder,
                   const QString &exportFile, Language l, const std::function<void(const Team &)> &teamDone)
{
    const std::vector<Team> teams = reportedTeams(data, o.allTeams, marked);
    // A document of logos alone would replace the last team list.
    if (teams.empty() || !data.anyAthlete || !data.anyEntry)
        return false;
    const QString ownLogo = docs::ownLogoFile(programFolder);
    const QImage suiteLogo = docs::suiteLogo(l);

    printer.setExportFile(exportFile);
    printer.setOrientation(docs::Orientation::Landscape);
    // The logos stand 3.1 cm deep above the text; 30 rows of 11 points fill the rest of the page.
    printer.setMargins({docs::cm(1.0), docs::cm(2.2), docs::cm(1.0), docs::cm(0.6)});
    printer.setFont(docs::FontSpec{});
    printer.startDocument();
    pagePictures(printer, ownLogo, suiteLogo);

    QString format = u">1.4cm|<4.5cm|<4.5cm|^1.2cm|^1.2cm|<5.2cm|>2.2cm|^1.4cm"_qs;
    QStringList header = l == Language::Afrikaans
        ? QStringList{u"No"_qs, u"Naam"_qs, u"Van"_qs, u"Ges"_qs, u"Oud"_qs, u"Item"_qs, u"Uitslag"_qs, u"Plek"_qs}
        : QStringList{u"No"_qs,  u"Name"_qs,  u"Surname"_qs, u"Gen"_qs,
                      u"Age"_qs, u"Event"_qs, u"Result"_qs,  u"Place"_qs};
    if (o.tableScores) {
        format += u"|>1.4cm"_qs;
        header << u"TVW"_qs;
    }
    const int columns = int(header.size());

    bool first = true;
    for (const Team &team : teams) {
        if (!first) {
            printer.newPage();
            pagePictures(printer, ownLogo, suiteLogo);
        }
        first = false;
        const QString title =
            tr(l, u"Spanverslag vir:  ", u"Team report for:  ") + team.Naam + u" ("_qs + team.Afkort + u')';
        heading(printer, title);
        if (teamDone)
            teamDone(team);
        const TeamListTeam list = gatherTeamList(data, team, o, genderFilter, l);

        if (!o.allPlaces)
            printer.text(tr(l, u"Slegs plasings tot ", u"Placings up to ") + o.placeLimit
                         + tr(l, u" ingesluit", u" included") + u'\n');
        if (o.includeHeats)
            printer.text(tr(l, u"Items gemerk met * is uitdunne.", u"Events marked with * are heats.") + u'\n');
        if (!o.unplaced)
            printer.text(tr(l, u"Items sonder uitslae is weggelaat.", u"Events without results excluded.") + u'\n');

        // Pointers into list.rows, which must stay unchanged until the team is printed.
        std::vector<const TeamListRow *> body;
        // A team's first page carries no number. 65 rows print as 30, 30 and 5, the last two under
        // headings with page 2 and 3.
        int page = 2;
        for (const TeamListRow &row : list.rows) {
            body.push_back(&row);
            if (int(body.size()) == kRowsPerPage) {
                writeTable(printer, format, header, body, columns);
                printer.newPage();
                pagePictures(printer, ownLogo, suiteLogo);
                heading(printer, title + tr(l, u"  Bladsy ", u"  Page ") + spaced(page++));
                body.clear();
            }
        }
        writeTable(printer, format, header, body, columns);
        printer.text(u"\n"_qs);
        // Relays never reach the medal count, hence the wording; with no medals the line is left
        // out.
        if (list.medals.total() > 0)
            printer.text(tr(l, u"Medaljes (Sonder Aflosse) - Goud: ", u"Medals (Without relays) - Gold: ")
                         + spaced(list.medals.gold) + tr(l, u"   Silwer: ", u"   Silver: ") + spaced(list.medals.silver)
                         + tr(l, u"    Brons: ", u"    Bronze: ") + spaced(list.medals.bronze) + u'\n');
    }
    printer.endDocument();
    printer.setExportFile({});
    return true;
}

// Unticked, just the subject and the tick are filled in. Ticked, a recipient and an enabled send
// need exactly one marked team with an address, and not all teams reported. With several marked
// teams the tick is taken back, though changed stays set.
TeamListMail prepareTeamListMail(const Team &team, bool sendTicked, bool allTeams, int markedCount, Language l)
{
    TeamListMail m;
    m.subject = tr(l, u"Spanlys vir:  ", u"Team list for:  ") + team.Naam + u" ("_qs + team.Afkort + u')';
    m.sendTicked = sendTicked;
    if (!sendTicked)
        return m;
    m.changed = true;
    const QString address = team.Epos.trimmed();
    // One list goes to one manager: never while all teams are reported.
    if (!allTeams && markedCount == 1 && !address.isEmpty()) {
        m.recipient = address;
        m.sendEnabled = true;
    } else {
        m.recipient = u" "_qs;
    }
    if (markedCount > 1)
        m.sendTicked = false;
    return m;
}

// Addresses come in the order of the marks, joined by ";": marks 5 and 2 give team 5's address
// first. Unknown numbers and teams with a blank address are left out, and a number marked twice
// gives its address twice.
QString buildEmailList(const std::vector<Team> &teams, const std::vector<int> &marked)
{
    QStringList list;
    for (int number : marked)
        for (const Team &t : teams)
            if (t.Nommer == number) {
                if (!t.Epos.trimmed().isEmpty())
                    list << t.Epos.trimmed();
                break;
            }
    return list.join(u';');
}

} // namespace dovrin::entries
