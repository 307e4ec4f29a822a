/*
 * Carries cards between the capture session and Excel workbooks in both directions. On the way in,
 * readExcelCard turns a filled-in workbook into an ExcelCard. importExcelRows then enters its
 * drawn athletes into the grid, and registerNewFromExcel stores the athletes written below the
 * line in the meeting file before adding them to the same grid. Both finish in placeImportedRows,
 * which evaluates, sorts and scores the grid. On the way out, writeExcelDrawCard finds the next
 * round of the loaded item and hands its heading, drawn athletes and teams to the sheet writer,
 * reporting the outcome as a status.
 */
#include "meeting/domain/excelcard.h"

#include "common/core/athlete.h"
#include "common/core/dates.h"
#include "common/core/paths.h"
#include "common/db/schema/names.h"
#include "common/meet/folderpaths.h"
#include "meeting/domain/nextround.h"
#include "common/sheets/drawcard.h"

#include <QFileInfo>
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/writes.h"
#include "meeting/domain/performance.h"
#include "common/meet/entryrow.h"

namespace dovrin::meeting {

namespace {

/// The cells that differ by card kind (column numbers from 1; wind 0: the card has none).
struct CardCells {
    // Whole cell addresses, since the caption parts stand in fixed cells; place, performance and
    // wind are bare columns because they are combined with each athlete's row.
    const char16_t *item, *name, *group, *age;
    int place, performance, wind;
};

/// The cells of a kind from cardKindOf.
const CardCells &cellsOfKind(int kind)
{
    // Indexed by kind less one, so the order of the lines matters. Kind 2, for example, reads the
    // place from column 24 (X), the performance from 22 (V) and the wind from 23 (W).
    static const CardCells cells[] = {
        {u"M7", u"N5", u"G9", u"J9", 17, 16, 0}, // 1: Veld1
        {u"Q7", u"S5", u"G9", u"K9", 24, 22, 23}, // 2: Veld2
        {u"Z7", u"AD5", u"G9", u"L9", 40, 39, 0}, // 3: Veld3
        {u"M7", u"N5", u"G9", u"J9", 10, 9, 11}, // 4 and any other: Baan1, Baan2
    };
    // There is no range check here: the kind must be 1 to 4, which cardKindOf ensures by turning
    // every other number into the track card's 4.
    return cells[kind - 1];
}

constexpr int kFirstEntrantRow = 13;
constexpr int kColA = 1, kColD = 4, kColE = 5, kColG = 7, kColH = 8;

} // namespace

// Everything is collected in a local card that replaces the caller's at the very end, so a
// workbook that won't open leaves the previous card untouched.
sheets::Reader::Error readExcelCard(const QString &path, ExcelCard &card, QString *detail)
{
    sheets::Reader book;
    if (!book.open(path)) {
        if (detail)
            *detail = book.error();
        return book.errorCode();
    }
    const CardCells &c = cellsOfKind(cardKindOf(leadingNumber(book.text(u"A1"_qs))));
    // Serves drawn and added rows alike, as both use the same columns. The values are given by
    // position and must follow the field order of CardRow.
    const auto row = [&](int r) {
        CardRow read{leadingInt(book.text(r, c.place)),
                     book.text(r, kColG),
                     book.text(r, kColH),
                     book.text(r, c.performance),
                     leadingInt(book.text(r, kColD)),
                     leadingInt(book.text(r, kColE)),
                     std::llround(leadingNumber(book.text(r, kColA))),
                     0.0};
        // A kind without a wind column keeps the 0.0 set above, while a blank cell in an existing
        // wind column becomes no wind at all. The two cases stay distinct in the grid.
        if (c.wind) {
            const QString wind = book.text(r, c.wind);
            read.wind = wind.trimmed().isEmpty() ? std::nullopt : std::optional(leadingNumber(wind));
        }
        return read;
    };

    ExcelCard read;
    read.itemCaption =
        QStringList{book.text(QString::fromUtf16(c.item)).trimmed(), book.text(QString::fromUtf16(c.name)).trimmed(),
                    book.text(QString::fromUtf16(c.group)).trimmed(), book.text(QString::fromUtf16(c.age)).trimmed()}
            .join(u' ');
    // A2 holds the row where the added athletes begin. With 20, drawn rows are 13 to 18, row 19 is
    // the dividing line and added rows start at 20. With 14 there are no drawn rows. One past the
    // last used row is still accepted and means nobody was added. Any other value gives 0, which
    // leaves both lists empty; the bounds are tested before the conversion to int.
    const double a2 = leadingNumber(book.text(u"A2"_qs));
    const int addNew = a2 >= kFirstEntrantRow + 1 && a2 <= book.lastRow() + 1 ? int(a2) : 0;
    // The drawn rows end above the line "Voeg onder by"; a gap in them is passed over, not an end.
    for (int r = kFirstEntrantRow; addNew > kFirstEntrantRow + 1 && r <= addNew - 2; ++r)
        if (leadingNumber(book.text(r, kColA)) > 0)
            read.drawn.push_back(row(r));
    for (int r = addNew; addNew > 0 && r <= book.lastRow() && !book.text(r, kColG).trimmed().isEmpty(); ++r)
        read.added.push_back(row(r));
    // Kept parallel to the added rows, so that a later registration can tell which ones are done.
    read.registered.assign(read.added.size(), false);
    read.addedShown = !read.added.empty();
    card = std::move(read);
    return sheets::Reader::Error::None;
}

// Card rows without a place, or whose athlete is not among the available ones, are passed over
// without a report.
void importExcelRows(CaptureSession &session, const ExcelCard &card)
{
    if (card.drawn.empty() || session.available.empty() || !session.currentItem())
        return;
    for (const CardRow &row : card.drawn) {
        if (row.place <= 0)
            continue;
        for (int r = 0; r < int(session.available.size()); ++r) {
            if (session.available[size_t(r)].number != row.athlete)
                continue;
            // The new entrant is expected at the end of the grid, which is why back() is read
            // straight after. The search then stops, because the entered athlete leaves the
            // available list and r no longer stands for it.
            session.enterAvailable(r, row.performance);
            Entrant &added = session.entrants.back();
            added.place = row.place;
            added.wind = row.wind;
            break;
        }
    }
    placeImportedRows(session);
}

// The order matters: evaluation supplies the points and performances the sort compares, and the
// scoring follows the sorted order. Hidden rows are not evaluated here.
void placeImportedRows(CaptureSession &session)
{
    std::vector<Entrant> &entrants = session.entrants;
    for (int r = 0; r < int(entrants.size()); ++r)
        if (!entrants[size_t(r)].hidden)
            session.evaluatePerformance(r);
    if (entrants.empty() || !session.currentItem())
        return;
    session.sortForPlacing();
    session.scoreShownRows(true); // the card's places stay; the points follow the order of the results
    // Taken after the sort, so the box shows the wind of the row that now stands first.
    if (session.showsHeatWind())
        session.windBox = numberText(entrants.front().wind);
}

// Can be called again on the same card: rows marked as registered are skipped and those that
// failed are tried anew. Without a current item nothing is registered, but the grid is still
// placed.
std::vector<RegisterProblem> registerNewFromExcel(CaptureSession &session, ExcelCard &card)
{
    std::vector<RegisterProblem> problems;
    const ItemListRow *item = session.currentItem();
    card.registered.resize(card.added.size(), false);
    bool any = false;
    // Gives the team's position counted from 1, as session.currentTeam takes it, so that 0 can
    // mean not found.
    const auto teamRow = [&](const QString &abbreviation) -> int {
        for (int t = 0; t < int(session.teams.size()); ++t)
            if (session.teams[size_t(t)].Afkort.trimmed() == abbreviation)
                return t + 1;
        return 0;
    };
    for (int i = 1; item && i <= int(card.added.size()); ++i) {
        if (card.registered[size_t(i - 1)])
            continue;
        const CardRow &added = card.added[size_t(i - 1)];
        QString abbreviation = added.team.trimmed();
        int team = teamRow(abbreviation);
        if (!team) {
            abbreviation = u"TEMP"_qs;
            team = teamRow(abbreviation);
        }
        if (!team) {
            problems.push_back({RegisterProblem::Kind::NoTeam, i, added.team.trimmed(), std::nullopt});
            continue;
        }
        const int teamNumber = session.teams[size_t(team - 1)].Nommer;
        const QString name = added.name.trimmed();
        // The search starts at the second character. "Anna van Wyk" splits at the first blank into
        // "Anna" and "van Wyk"; the surname is cut to 100 characters.
        const qsizetype blank = name.indexOf(u' ', 1);
        // One word is taken as the surname.
        const QString first = blank < 0 ? QString() : name.left(blank);
        const QString surname = (blank < 0 ? name : name.mid(blank + 1).trimmed()).left(100);
        const int heat = session.heatFilterShown() ? session.currentHeat : 1;
        long long athlete = 0;
        db::Database &db = session.data.meeting();
        try {
            // The athlete and the entry are committed together, so an athlete is not left on file
            // without the entry when the second write fails.
            db::Transaction tx(db);
            // Running numbers are counted within the team. Number 7 in team 12 makes athlete
            // 12007, so a number at the limit has to be refused before anything is added.
            const long long running =
                db::nextNumber(db, db::table::AtlD30, db::col::Nommer, {{db::col::SpanNo, teamNumber}});
            if (running >= kAthletesPerTeam) {
                problems.push_back({RegisterProblem::Kind::TeamFull, i, abbreviation, std::nullopt});
                continue;
            }
            db::Recordset people(db, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, teamNumber));
            people.addNew();
            people.setValue(db::col::Nommer, running);
            people.setValue(db::col::SpanNo, teamNumber);
            people.setValue(db::col::Bnom, QString());
            people.setValue(db::col::Naam, first);
            people.setValue(db::col::SM, item->Ges);
            people.setValue(db::col::Oud, item->Oud);
            people.setValue(db::col::Noud, QString());
            people.setValue(db::col::GJaar, 0);
            people.setValue(db::col::Van, surname);
            people.setValue(db::col::Span, QString());
            people.setValue(db::col::ID, QString());
            people.update();
            athlete = athleteNumber(teamNumber, int(running));
            db::Recordset entries(db, db::Query(db::table::AtlD37).whereEq(db::col::Tnom, item->Verw));
            meet::addNewEntryRow(entries, true);
            entries.setValue(db::col::Nommer, athlete);
            entries.setValue(db::col::Tnom, item->Verw);
            entries.setValue(db::col::Been, heat);
            entries.setValue(db::col::Uvlak, item->UVlak);
            entries.update();
            tx.commit();
        } catch (const db::Error &e) {
            problems.push_back({RegisterProblem::Kind::Failed, i, abbreviation, e});
            continue;
        }
        // Marked after the commit only, so a row that threw stays open for another attempt.
        card.registered[size_t(i - 1)] = true;
        any = true;
        session.currentTeam = team;
        Entrant e;
        e.number = athlete;
        e.firstName = first;
        e.surname = surname;
        e.team = abbreviation;
        // Kept as typed text; placeImportedRows below evaluates it together with the rest of the
        // grid.
        e.typed = added.performance;
        if (added.place > 0)
            e.place = added.place;
        e.wind = added.wind;
        e.heat = added.heat;
        if (added.lane > 0)
            e.lane = added.lane;
        e.level = levelOf(item->UVlak);
        e.laneInCaption = false;
        session.entrants.push_back(std::move(e));
    }
    if (any) {
        // Runs once after the loop, not per athlete; currentTeam by then holds the team of the
        // last successful row.
        session.athletesChanged();
        // The add-athletes panel shows the team of the last athlete registered, with its new athletes.
        session.listTeamAthletes();
    }
    placeImportedRows(session);
    return problems;
}

// Zeros are added by value, not by length: 7 passes both tests and becomes "007", 42 passes the
// second and becomes "042", and 123 stays as it is. A suffix after the digits is kept.
QString drawCardFileNameOf(const ItemListRow &item, const QString &description, const QString &round)
{
    QString number = item.number.trimmed();
    const double value = leadingNumber(number);
    if (value < 10)
        number.prepend(u'0');
    if (value < 100)
        number.prepend(u'0');
    QString name = u"I-"_qs + number + u'-' + description.trimmed() + u'-'
        + (item.Ges.trimmed() == u"S" ? u"M"_qs : u"V"_qs) + u'-' + QString::number(item.Oud) + u'-' + round.trimmed();
    return fileNameFrom(name) + u".xlsx"_qs;
}

// The checks run from the draw to the item, the folder and the existing file, so nothing is
// written until all of them pass. Exists carries the path, which lets the caller ask before
// calling again with `replace`.
CardWriteResult writeExcelDrawCard(const CaptureSession &session, const std::vector<DrawSlot> &draw, Language l,
                                   bool replace)
{
    using Status = CardWriteResult::Status;
    // Counts slots, including empty ones.
    if (draw.size() < 2)
        return {Status::TooFewRows, {}, {}};
    const int current = session.currentItemRow;
    if (current < 1 || current > int(session.items.size()))
        return {Status::NoNextItem, {}, {}};
    const ItemListRow &loaded = session.items[size_t(current - 1)];
    // The round the draw is stored to; else the next item of the event below the loaded one.
    const ItemListRow *next = nextRoundOf(session.items, loaded);
    // currentItemRow counts from 1, so used as an index it already points at the item after the
    // loaded one.
    for (size_t i = size_t(current); i < session.items.size() && !next; ++i)
        if (session.items[i].Verw == loaded.Verw)
            next = &session.items[i];
    if (!next || next->Tabel < 0 || next->Tabel >= int(session.itemDefinitions.size()))
        return {Status::NoNextItem, {}, {}};
    const ItemDefinition &def = session.itemDefinitions[size_t(next->Tabel)];
    const QString description = itemName(def, l).trimmed();
    const QString round = levelCaption(levelOf(next->UVlak), l).trimmed();

    const meet::FolderPaths &paths = session.data.FolderPaths;
    const QString folder = paths.drawCardFolder();
    // Starts out as Written and is changed only if the writer fails at the end.
    CardWriteResult result{Status::Written, joinPath(folder, drawCardFileNameOf(*next, description, round)), {}};
    if (!meet::ensureFolder(folder))
        return {Status::FolderNotWritable, result.path, {}};
    if (QFileInfo::exists(result.path) && !replace)
        return {Status::Exists, result.path, {}};

    // Only the official catalogue gives the card its kind; an own event has a track card.
    const int eventType = def.official ? int(leadingNumber(def.Besk)) : 0;
    sheets::DrawCardSheet card;
    card.kind = sheets::drawCardKind(eventType, next->kind()).kind;
    const meet::MeetSettings &s = session.data.settings;
    sheets::DrawCardHeading &h = card.heading;
    h.meetingLine = (card.kind == sheets::kThrowsCard
                             && (eventType == sheets::kWeightThrowType || eventType == sheets::kBallThrowType)
                         ? u"Byeenkoms / Meeting: "_qs
                         : u"Byeenkoms / Meeting:   "_qs)
        + s.Opm + u" ("_qs + s.Plek + u')';
    h.eventName = description;
    h.date = itemDayDate(s.Dae, next->Draws, s.Datum, s.Datum2, s.Datum3);
    h.time = next->Tyd;
    h.itemText = next->number;
    h.roundText = round;
    h.genderCaption = sheets::cardGenderCaption(next->Ges, next->Oud);
    h.age = QString::number(next->Oud);
    QStringList records;
    for (const ItemRecord &r : session.itemRecords(l))
        records << r.Naam + u" - "_qs + r.shown;
    h.records = records.join(u" ; "_qs);
    for (const DrawSlot &slot : draw) {
        if (slot.empty())
            continue; // an empty draw slot: the reader reads the rows without gaps
        // A slot without a heat or lane is passed on with 0.
        card.rows.push_back({double(slot.athleteNumber), slot.heat.value_or(0), slot.lane.value_or(0), slot.vest,
                             slot.firstName + u' ' + slot.surname, slot.team});
    }
    // Every team of the session goes along, not just those in the draw.
    for (const CaptureSession::Team &t : session.teams)
        card.teams.emplace_back(t.Afkort, t.Naam);
    WriteFailure failure;
    if (!sheets::writeDrawCardSheet(result.path, card, &result.detail, &failure)) {
        result.status = Status::Failed;
        result.diskFull = failure.diskFull;
    }
    return result;
}

} // namespace dovrin::meeting
