#include "excelcard.h"

#include "core/athlete.h"
#include "core/paths.h"
#include "meet/folderpaths.h"
#include "nextround.h"
#include "sheets/drawcard.h"

#include <QFileInfo>
#include "core/numbers.h"
#include "db/database.h"
#include "db/writes.h"
#include "performance.h"
#include "points/performancetext.h"
#include "meet/entryrow.h"

namespace dovrin::meeting {

namespace {

/// The cells that differ by card kind (column numbers from 1; wind 0: the card has none).
struct CardCells {
    const char16_t *item, *name, *group, *age;
    int place, performance, wind;
};

const CardCells &cellsOfKind(int kind)
{
    static const CardCells cells[] = {
        {u"M7", u"N5", u"G9", u"J9", 17, 16, 0},  // 1: Veld1
        {u"Q7", u"S5", u"G9", u"K9", 24, 22, 23}, // 2: Veld2
        {u"Z7", u"AD5", u"G9", u"L9", 40, 39, 0}, // 3: Veld3
        {u"M7", u"N5", u"G9", u"J9", 10, 9, 11},  // 4 and any other: Baan1, Baan2
    };
    return cells[kind >= 1 && kind <= 3 ? kind - 1 : 3];
}

constexpr int kFirstEntrantRow = 13;
constexpr int kColA = 1, kColD = 4, kColE = 5, kColG = 7, kColH = 8;

} // namespace

QStringList cardHeadings(Language l)
{
    return {u"Pos"_qs, tr(l, u"Naam", u"Name"), tr(l, u"Span", u"Team"), tr(l, u"Prestasie", u"Result"), u"BN"_qs,
            u"LP"_qs, u"Nommer"_qs, u"Wind"_qs};
}

sheets::Reader::Error ReadExcelCard(const QString &path, ExcelCard &card, QString *detail)
{
    sheets::Reader book;
    if (!book.open(path)) {
        if (detail)
            *detail = book.error();
        return book.errorCode();
    }
    const int kind = int(leadingNumber(book.text(u"A1"_qs)));
    const CardCells &c = cellsOfKind(kind);
    const auto row = [&](int r) {
        return QStringList{book.text(r, c.place),       book.text(r, kColG), book.text(r, kColH),
                           book.text(r, c.performance), book.text(r, kColD), book.text(r, kColE),
                           book.text(r, kColA),         c.wind ? book.text(r, c.wind) : u"0"_qs};
    };

    ExcelCard read;
    read.lblItem = QStringList{book.text(QString::fromUtf16(c.item)).trimmed(), book.text(QString::fromUtf16(c.name)).trimmed(),
                               book.text(QString::fromUtf16(c.group)).trimmed(), book.text(QString::fromUtf16(c.age)).trimmed()}
                       .join(u' ');
    const double a2 = leadingNumber(book.text(u"A2"_qs));
    const int addNew = a2 >= kFirstEntrantRow + 1 && a2 <= book.lastRow() + 1 ? int(a2) : 0;
    // The drawn rows end above the line "Voeg onder by"; a gap in them is passed over, not an end.
    for (int r = kFirstEntrantRow; addNew > kFirstEntrantRow + 1 && r <= addNew - 2; ++r)
        if (leadingNumber(book.text(r, kColA)) > 0)
            read.flxExcLoot.addRow(row(r));
    for (int r = addNew; addNew > 0 && r <= book.lastRow() && !book.text(r, kColG).trimmed().isEmpty(); ++r)
        read.flxExcByvoeg.addRow(row(r));
    read.registered.assign(size_t(read.flxExcByvoeg.dataRows()), false);
    read.addedShown = read.flxExcByvoeg.dataRows() > 0;
    card = std::move(read);
    return sheets::Reader::Error::None;
}

void ImportExcelRows(CaptureSession &session, const ExcelCard &card)
{
    const WorkGrid &rows = card.flxExcLoot;
    if (rows.dataRows() == 0 || session.available.empty() || !session.currentItem())
        return;
    for (int i = 1; i < rows.rows(); ++i) {
        const double athlete = rows.number(i, cNommer);
        if (rows.number(i, cPos) <= 0)
            continue;
        for (int r = 0; r < int(session.available.size()); ++r) {
            if (double(session.available[size_t(r)].number) != athlete)
                continue;
            session.enterAvailable(r, rows.text(i, cPrestasie));
            Entrant &added = session.entrants.back();
            added.place = typedNumber(rows.text(i, cPos));
            added.wind = typedNumber(rows.text(i, cWind));
            break;
        }
    }
    PlaceImportedRows(session);
}

void PlaceImportedRows(CaptureSession &session)
{
    std::vector<Entrant> &g = session.entrants;
    for (int r = 0; r < int(g.size()); ++r)
        if (!g[size_t(r)].hidden)
            session.evaluatePerformance(r);
    if (g.empty() || !session.currentItem())
        return;
    session.sortForPlacing();
    const int scoring = session.data.settings.Aantplk;
    int counter = 1;
    for (int r = 0; r < int(g.size()); ++r) {
        Entrant &e = g[size_t(r)];
        if (e.hidden)
            continue;
        const int given = counter;
        const double performance = e.performance;
        if (isValidPerformance(performance)) {
            // The card's place stays; the points follow the order of the results.
            e.placePoints = counter <= scoring && counter <= 20 ? session.data.PlacePoints[counter] : 0;
            ++counter;
        } else {
            e.place.reset();
            e.tablePoints.reset();
            e.placePoints.reset();
        }
        session.checkRecords(r, given, performance);
    }
    if (session.windFrameShown)
        session.windBox = numberText(g.front().wind);
}

std::vector<RegisterProblem> RegisterNewFromExcel(CaptureSession &session, ExcelCard &card)
{
    std::vector<RegisterProblem> problems;
    const ItemListRow *item = session.currentItem();
    WorkGrid &added = card.flxExcByvoeg;
    card.registered.resize(size_t(added.dataRows()), false);
    bool any = false;
    const auto teamRow = [&](const QString &abbreviation) -> int {
        for (int t = 0; t < int(session.teams.size()); ++t)
            if (session.teams[size_t(t)].Afkort.trimmed() == abbreviation)
                return t + 1;
        return 0;
    };
    for (int i = 1; item && i < added.rows(); ++i) {
        if (card.registered[size_t(i - 1)])
            continue;
        QString abbreviation = added.text(i, cSpan).trimmed();
        int team = teamRow(abbreviation);
        if (!team) {
            abbreviation = u"TEMP"_qs;
            team = teamRow(abbreviation);
        }
        if (!team) {
            problems.push_back({RegisterProblem::Kind::NoTeam, i, added.text(i, cSpan).trimmed(), std::nullopt});
            continue;
        }
        const int teamNumber = session.teams[size_t(team - 1)].Nommer;
        const QString name = added.text(i, cNaam).trimmed();
        const qsizetype blank = name.indexOf(u' ', 1);
        // One word is taken as the surname.
        const QString first = blank < 0 ? QString() : name.left(blank);
        const QString surname = (blank < 0 ? name : name.mid(blank + 1).trimmed()).left(100);
        const int heat = session.heatFilterShown() ? session.CurrentHeat : 1;
        long long athlete = 0;
        db::Database &db = session.data.meeting();
        try {
            db::Transaction tx(db);
            const long long running = db::nextNumber(db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, teamNumber}});
            if (running >= kAthletesPerTeam) {
                problems.push_back({RegisterProblem::Kind::TeamFull, i, abbreviation, std::nullopt});
                continue;
            }
            db::Recordset people(db, db::Query("AtlD30").whereEq(u"SpanNo"_qs, teamNumber));
            people.addNew();
            people.setValue(u"Nommer"_qs, running);
            people.setValue(u"SpanNo"_qs, teamNumber);
            people.setValue(u"Bnom"_qs, QString());
            people.setValue(u"Naam"_qs, first);
            people.setValue(u"SM"_qs, item->Ges);
            people.setValue(u"Oud"_qs, item->Oud);
            people.setValue(u"Noud"_qs, QString());
            people.setValue(u"GJaar"_qs, 0);
            people.setValue(u"Van"_qs, surname);
            people.setValue(u"Span"_qs, QString());
            people.setValue(u"ID"_qs, QString());
            people.update();
            athlete = athleteNumber(teamNumber, int(running));
            db::Recordset entries(db, db::Query("AtlD37").whereEq(u"Tnom"_qs, item->Verw));
            meet::addNewEntryRow(entries, true);
            entries.setValue(u"Nommer"_qs, athlete);
            entries.setValue(u"Tnom"_qs, item->Verw);
            entries.setValue(u"Been"_qs, heat);
            entries.setValue(u"Uvlak"_qs, item->UVlak);
            entries.update();
            tx.commit();
        } catch (const db::Error &e) {
            problems.push_back({RegisterProblem::Kind::Failed, i, abbreviation, e});
            continue;
        }
        card.registered[size_t(i - 1)] = true;
        any = true;
        session.CurrentTeam = team;
        Entrant e;
        e.number = athlete;
        e.firstName = first;
        e.surname = surname;
        e.team = abbreviation;
        e.typed = added.text(i, cPrestasie);
        e.place = typedNumber(added.text(i, cPos));
        e.wind = typedNumber(added.text(i, cWind));
        e.heat = int(std::llround(leadingNumber(added.text(i, cBN))));
        e.lane = typedNumber(added.text(i, cLP));
        e.level = item->UVlak;
        e.laneInCaption = false;
        session.entrants.push_back(std::move(e));
    }
    if (any) {
        session.athletesChanged();
        // The add-athletes panel shows the team of the last athlete registered, with its new athletes.
        session.listTeamAthletes();
    }
    PlaceImportedRows(session);
    return problems;
}

QString drawCardFileNameOf(const ItemListRow &item, const QString &description, const QString &round)
{
    QString number = item.number.trimmed();
    const double value = leadingNumber(number);
    if (value < 10)
        number.prepend(u'0');
    if (value < 100)
        number.prepend(u'0');
    QString name = u"I-"_qs + number + u'-' + description.trimmed() + u'-' + (item.Ges.trimmed() == u"S" ? u"M"_qs : u"V"_qs) +
                   u'-' + QString::number(item.Oud) + u'-' + round.trimmed();
    return fileNameFrom(name) + u".xlsx"_qs;
}

CardWriteResult WriteExcelDrawCard(const CaptureSession &session, const WorkGrid &flxLUit, Language l, bool replace)
{
    using Status = CardWriteResult::Status;
    if (flxLUit.rows() < 3)
        return {Status::TooFewRows, {}, {}};
    const int current = session.CurrentItemRow;
    if (current < 1 || current > int(session.items.size()))
        return {Status::NoNextItem, {}, {}};
    const ItemListRow &loaded = session.items[size_t(current - 1)];
    // The round the draw is stored to; else the next item of the event below the loaded one.
    const ItemListRow *next = nextRoundOf(session.items, loaded);
    for (size_t i = size_t(current); i < session.items.size() && !next; ++i)
        if (session.items[i].Verw == loaded.Verw)
            next = &session.items[i];
    if (!next || next->Tabel < 0 || next->Tabel >= int(session.itemDefinitions.size()))
        return {Status::NoNextItem, {}, {}};
    const ItemDefinition &def = session.itemDefinitions[size_t(next->Tabel)];
    const QString description = itemName(def, l).trimmed();
    const QString round = levelCaption(next->UVlak, l).trimmed();

    const meet::FolderPaths &paths = session.data.FolderPaths;
    const QString folder = paths.drawCardFolder();
    CardWriteResult result{Status::Written, joinPath(folder, drawCardFileNameOf(*next, description, round)), {}};
    if (!meet::ensureFolder(folder))
        return {Status::FolderNotWritable, result.path, {}};
    if (QFileInfo::exists(result.path) && !replace)
        return {Status::Exists, result.path, {}};

    // Only the official catalogue gives the card its kind; an own event has a track card.
    const int eventType = def.official ? int(leadingNumber(def.Besk)) : 0;
    sheets::DrawCardSheet card;
    card.kind = sheets::drawCardKind(eventType, next->Tipe).kind;
    const MeetSettings &s = session.data.settings;
    sheets::DrawCardHeading &h = card.heading;
    h.meetingLine = (card.kind == 1 && (eventType == 60 || eventType == 61) ? u"Byeenkoms / Meeting: "_qs
                                                                              : u"Byeenkoms / Meeting:   "_qs) +
                    s.Opm + u" ("_qs + s.Plek + u')';
    h.eventName = description;
    h.date = s.Datum;
    h.time = next->Tyd;
    h.itemText = next->number;
    h.roundText = round;
    h.genderCaption = sheets::cardGenderCaption(next->Ges, next->Oud);
    h.age = QString::number(next->Oud);
    QStringList records;
    for (const ItemRecord &r : session.itemRecords(l))
        records << r.Naam + u" - "_qs + r.shown;
    h.records = records.join(u" ; "_qs);
    for (int r = 1; r < flxLUit.rows(); ++r) {
        const double athlete = flxLUit.number(r, dAverw);
        if (athlete <= 0)
            continue; // an empty draw slot: the reader reads the rows without gaps
        card.rows.push_back({athlete, int(flxLUit.number(r, dLopie)), int(flxLUit.number(r, dBn)), flxLUit.text(r, dBnom),
                             flxLUit.text(r, dNaam) + u' ' + flxLUit.text(r, dVan), flxLUit.text(r, dSpan)});
    }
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
