#include "drawcards.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "db/recordset.h"
#include "sheets/writer.h"

#include <cmath>

namespace dovrin::entries {

DrawCardKind drawCardKind(int besk, int tipe)
{
    if (besk == 42 || besk == 44)
        return {2, u"Veld2"_qs};
    if (besk == 43 || besk == 45)
        return {3, u"Veld3"_qs};
    if ((besk >= 46 && besk <= 49) || besk == 60 || besk == 61)
        return {1, u"Veld1"_qs};
    return {4, tipe == 1 || tipe == 5 ? u"Baan1"_qs : u"Baan2"_qs};
}

QString cardRoundCode(int level)
{
    static const char16_t *codes[] = {u"Fin", u"Fin", u"SF", u"QF", u"R1", u"B", u"C", u"5K", u"7K", u"8K", u"10K"};
    return level >= 0 && level <= 10 ? QString::fromUtf16(codes[level]) : QString();
}

QString drawCardFileName(const QString &itemNumber, const QString &shortName, const QString &sm, const QString &age,
                         int level)
{
    QString number = itemNumber.trimmed();
    const double value = leadingNumber(number);
    if (value < 10)
        number.prepend(u'0');
    if (value < 100)
        number.prepend(u'0');
    QString name = u"I-"_qs + number + u'-' + shortName.trimmed() + u'-' + (sm == u"S"_qs ? u"M"_qs : u"V"_qs) + u'-' +
                   age.trimmed() + u'-' + cardRoundCode(level);
    for (QChar &c : name)
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = u'_';
    return name + u".xlsx"_qs;
}

QString cardItemText(const std::vector<DrawProgrammeItem> &items, int row)
{
    const DrawProgrammeItem &item = items[size_t(row)];
    QString text = item.number.trimmed();
    if (item.level > 1) {
        QStringList later;
        for (size_t i = size_t(row) + 1; i < items.size(); ++i)
            if (items[i].event == item.event)
                later << items[i].number.trimmed();
        text += u" ("_qs + later.join(u", "_qs) + u')';
    }
    return text;
}

QString cardGenderCaption(const QString &gender, int age)
{
    const bool male = gender == u"S"_qs || gender == u"B"_qs;
    if (male)
        return age < 19 ? u"Seuns / Boys"_qs : u"Mans / Men"_qs;
    return age < 19 ? u"Dogters / Girls"_qs : u"Vroue / Women"_qs;
}

QString cardRecordValue(double value, int tipe)
{
    const bool timed = tipe == 2 || tipe == 4 || tipe == 6 || tipe == 9 || tipe == 10;
    if (timed && value > 60) {
        const long long hundredths = std::llround(value * 100);
        const long long minutes = hundredths / 6000;
        const long long rest = hundredths - minutes * 6000;
        return QString::number(minutes) + u':' + QString::asprintf("%05.2f", double(rest) / 100);
    }
    return QString::number(value, 'f', 2);
}

QString cardRecordsText(const std::vector<CardRecord> &records, int tipe)
{
    QStringList parts;
    for (const CardRecord &r : records) {
        const bool shortRecord = QString::number(r.value).trimmed().size() <= 2;
        parts << cardRecordValue(r.value, tipe) + (shortRecord ? u" ( - "_qs : u" ("_qs) + r.setName + u')';
    }
    return parts.join(u" ; "_qs);
}

std::vector<CardRecord> loadCardRecords(db::Database &meeting, const std::vector<ActiveRecordSet> &sets, int event)
{
    std::vector<CardRecord> out;
    db::Recordset rs(meeting, db::Query(u"AtlD60"_qs).whereEq(u"Tnom"_qs, event).orderedBy(u"Verw"_qs));
    for (const ActiveRecordSet &set : sets)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.integer(u"Verw"_qs) == set.Verw)
                out.push_back({set.Naam.trimmed(), rs.number(u"Rek"_qs)});
    return out;
}

std::vector<CardTeam> loadCardTeams(db::Database &meeting)
{
    std::vector<CardTeam> teams;
    db::Recordset rs(meeting, db::Query(u"AtlD20"_qs).orderedBy(u"Naam"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        teams.push_back({rs.text(u"Afkort"_qs), rs.text(u"Naam"_qs)});
    return teams;
}

namespace {

enum Col { A = 1, D = 4, E = 5, G = 7, H = 8 };

/// Columns of the heading cells and the team list by kind (1 and 4 share a layout).
struct Layout {
    int eventName, time, itemText, round, age, records, teamAbbreviation, teamName;
};
Layout layoutOf(int kind)
{
    switch (kind) {
    case 2: return {19, 11, 17, 23, 11, 19, 31, 32};  // S, K, Q, W, K, S, AE, AF
    case 3: return {30, 12, 26, 39, 12, 30, 48, 49};  // AD, L, Z, AM, L, AD, AV, AW
    default: return {14, 10, 13, 17, 10, 14, 24, 25}; // N, J, M, Q, J, N, X, Y
    }
}

constexpr int kFirstEntrantRow = 13;
constexpr int kMaxTeams = 201;

} // namespace

bool writeDrawCard(const QString &path, const DrawCard &card, QString *error)
{
    sheets::Writer w(path);
    const Layout l = layoutOf(card.kind.kind);
    w.setNumber(1, A, card.kind.kind);
    w.setText(5, D, card.meetingLine);
    w.setText(5, l.eventName, card.eventName);
    w.setText(7, G, card.date.toString(u"dd/MM/yyyy"_qs));
    w.setText(7, l.time, card.time);
    w.setText(7, l.itemText, card.itemText);
    w.setText(7, l.round, card.roundText);
    w.setText(9, G, card.genderCaption);
    w.setText(9, l.age, card.age);
    w.setText(9, l.records, card.records);
    // Labels of the entrant columns, above the first line.
    const sheets::CellStyle bold{true, false, 0};
    w.setText(12, A, u"Nommer / Number"_qs, bold);
    w.setText(12, D, u"Udn / Heat"_qs, bold);
    w.setText(12, E, u"Baan / Lane"_qs, bold);
    w.setText(12, G, u"Naam / Name"_qs, bold);
    w.setText(12, H, u"Span / Team"_qs, bold);
    w.setText(4, l.teamAbbreviation, u"Spanne / Teams"_qs, bold);
    int row = kFirstEntrantRow;
    for (const DrawEntrant &e : card.entrants) {
        w.setNumber(row, A, double(e.nommer));
        w.setNumber(row, D, e.heat);
        w.setNumber(row, E, e.lane);
        w.setText(row, G, card.relay ? e.name + u"  "_qs : e.name + u' ' + e.surname);
        w.setText(row, H, e.team);
        ++row;
    }
    w.setText(row, G, u"Voeg onder by/Add new below"_qs, {false, true, 3});
    w.setNumber(2, A, row + 1);
    for (int i = 0; i < int(card.teams.size()) && i < kMaxTeams; ++i) {
        w.setText(5 + i, l.teamAbbreviation, card.teams[size_t(i)].abbreviation);
        w.setText(5 + i, l.teamName, card.teams[size_t(i)].name);
    }
    w.setColumnWidth(G, 28);
    const bool ok = w.save();
    if (!ok && error)
        *error = w.error();
    return ok;
}

std::vector<PlannedCard> planDrawCards(const MeetData &data, const std::vector<DrawProgrammeItem> &items,
                                       const QString &folder, bool blankCards)
{
    std::vector<PlannedCard> cards;
    const auto teams = loadCardTeams(data.meeting());
    const EntrantNames names = loadEntrantNames(data.meeting());
    const EntrySettings &s = data.settings();
    for (int i = 0; i < int(items.size()); ++i) {
        const DrawProgrammeItem &item = items[size_t(i)];
        if (!item.marked)
            continue;
        const auto def = std::find_if(data.definitions().begin(), data.definitions().end(),
                                      [&](const EventDefinition &d) { return d.Nommer == item.event; });
        if (def == data.definitions().end())
            continue;
        const EventType *type = data.typeOf(*def);
        if (!type)
            continue;
        PlannedCard planned;
        planned.itemRow = i;
        DrawCard &card = planned.card;
        card.entrants = loadItemEntrants(data.meeting(), names, item.event, def->Tipe, item.level, false,
                                         Language::Afrikaans);
        if (card.entrants.empty() && !blankCards)
            continue;
        card.kind = drawCardKind(def->Besk, def->Tipe);
        card.meetingLine = u"Byeenkoms / Meeting: "_qs + s.Opm + u" ("_qs + s.Plek + u')';
        card.eventName = type->Ita.trimmed() + u" / "_qs + type->Ite.trimmed();
        card.date = s.Datum;
        card.time = item.time;
        card.itemText = cardItemText(items, i);
        card.roundText = item.roundCode;
        card.genderCaption = cardGenderCaption(def->SM, def->Oud);
        card.age = QString::number(def->Oud);
        card.records = cardRecordsText(loadCardRecords(data.meeting(), data.activeRecordSets(), item.event), def->Tipe);
        card.teams = teams;
        card.relay = def->isRelay();
        planned.path = joinPath(folder, drawCardFileName(item.number, type->Bska, def->SM, QString::number(def->Oud),
                                                         item.level));
        cards.push_back(std::move(planned));
    }
    return cards;
}

} // namespace dovrin::entries
