/*
 * Builds the draw cards of the marked programme items in two steps. planDrawCards reads the
 * meeting database and its settings and returns, for each card, the target path and the complete
 * content, without writing a file. writeDrawCard then turns one such content into the sheet layout
 * and writes it, needing no database. The small text functions between them shape the file name,
 * the item text and the records line that planning puts together.
 */
#include "entries/domain/drawcards.h"

#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/sheets/drawcard.h"

#include <cmath>

namespace dovrin::entries {

QString cardRoundCode(Level level)
{
    // In level order.
    static const char16_t *codes[kLevelCount] = {u"Fin", u"Fin", u"SF", u"QF", u"R1", u"B",
                                                 u"C",   u"5K",  u"7K", u"8K", u"10K"};
    // The table is indexed by the stored level number, so its order must follow that numbering. A
    // number outside it gives an empty code.
    const int code = storedLevel(level);
    return code >= 0 && code < kLevelCount ? QString::fromUtf16(codes[code]) : QString();
}

QString drawCardFileName(const QString &itemNumber, const QString &shortName, const QString &sm, const QString &age,
                         Level level)
{
    QString number = itemNumber.trimmed();
    // The value is taken once, before padding, so a one-digit number passes both tests below: "7"
    // becomes "07", then "007", while "12" becomes "012" and "100" stays.
    const double value = leadingNumber(number);
    if (value < 10)
        number.prepend(u'0');
    if (value < 100)
        number.prepend(u'0');
    QString name = u"I-"_qs + number + u'-' + shortName.trimmed() + u'-' + (sm == u"S"_qs ? u"M"_qs : u"V"_qs) + u'-'
        + age.trimmed() + u'-' + cardRoundCode(level);
    return fileNameFrom(name) + u".xlsx"_qs;
}

QString cardItemText(const std::vector<DrawProgrammeItem> &items, int row)
{
    const DrawProgrammeItem &item = items[size_t(row)];
    QString text = item.number.trimmed();
    if (isPastFinalCode(storedLevel(item.level))) {
        // Only items further down the list count, whatever their level, so the text depends on the
        // list's order. `row` is not checked and must be a valid index.
        QStringList later;
        for (size_t i = size_t(row) + 1; i < items.size(); ++i)
            if (items[i].event == item.event)
                later << items[i].number.trimmed();
        text += u" ("_qs + later.join(u", "_qs) + u')';
    }
    return text;
}

QString cardRecordValue(double value, EventKind kind)
{
    const bool timed = isTimedInMinutes(kind);

    // Exactly 60 still shows as "60.00"; the minutes form starts above it.
    if (timed && value > 60) {
        // Rounding to whole hundredths before splitting keeps the seconds below 60: 119.999
        // becomes 12000 and shows "2:00.00", not "1:60.00". 125.5 gives 2 minutes and 550
        // hundredths, shown as "2:05.50".
        const long long hundredths = std::llround(value * 100);
        const long long minutes = hundredths / 6000;
        const long long rest = hundredths - minutes * 6000;
        return QString::number(minutes) + u':' + QString::asprintf("%05.2f", double(rest) / 100);
    }
    return QString::number(value, 'f', 2);
}

QString cardRecordsText(const std::vector<CardRecord> &records, EventKind kind)
{
    QStringList parts;
    for (const CardRecord &r : records) {
        // The length is that of the plain number, not of the formatted text: 12 counts as short
        // and shows "12.00 ( - ", while 9.5 has three characters and does not.
        const bool shortRecord = QString::number(r.value).trimmed().size() <= 2;
        parts << cardRecordValue(r.value, kind) + (shortRecord ? u" ( - "_qs : u" ("_qs) + r.setName + u')';
    }
    return parts.join(u" ; "_qs);
}

std::vector<CardRecord> loadCardRecords(db::Database &meeting, const std::vector<RecordSetRow> &sets, int event)
{
    std::vector<CardRecord> out;
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Tnom, event).orderedBy(db::col::Verw));
    // The rows are scanned again for each set, so the result follows the order of `sets` rather
    // than that of the query. A set without a record adds nothing.
    for (const RecordSetRow &set : sets)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs.integer(db::col::Verw) == set.Verw)
                out.push_back({set.Naam.trimmed(), rs.number(db::col::Rek)});
    return out;
}

std::vector<CardTeam> loadCardTeams(db::Database &meeting)
{
    std::vector<CardTeam> teams;
    db::Recordset rs(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        teams.push_back({rs.text(db::col::Afkort), rs.text(db::col::Naam)});
    return teams;
}

bool writeDrawCard(const QString &path, const DrawCard &card, QString *error, WriteFailure *failure)
{
    sheets::DrawCardSheet sheet;
    sheet.kind = card.kind.kind;
    sheet.heading = card.heading;
    // A relay row carries the name followed by two blanks in place of a surname.
    for (const DrawEntrant &e : card.entrants)
        sheet.rows.push_back(
            {double(e.nommer), e.heat, e.lane, {}, card.relay ? e.name + u"  "_qs : e.name + u' ' + e.surname, e.team});
    for (const CardTeam &t : card.teams)
        sheet.teams.emplace_back(t.abbreviation, t.name);
    return sheets::writeDrawCardSheet(path, sheet, error, failure);
}

std::vector<PlannedCard> planDrawCards(const MeetData &data, const std::vector<DrawProgrammeItem> &items,
                                       const QString &folder, bool blankCards)
{
    std::vector<PlannedCard> cards;
    // Teams and names are read once here and shared by all the cards, instead of once per item.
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
        // This is the position in the whole list, not among the cards, so it still points to its
        // item when others were passed over.
        planned.itemRow = i;
        DrawCard &card = planned.card;
        // With allLevels false, only rows of the item's own level come back, already in draw
        // order.
        card.entrants =
            loadItemEntrants(data.meeting(), names, item.event, def->kind(), item.level, false, Language::Afrikaans);
        if (card.entrants.empty() && !blankCards)
            continue;
        card.kind = drawCardKind(def->Besk, def->kind());
        sheets::DrawCardHeading &h = card.heading;
        h.meetingLine = u"Byeenkoms / Meeting: "_qs + s.Opm + u" ("_qs + s.Plek + u')';
        h.eventName = type->Ita.trimmed() + u" / "_qs + type->Ite.trimmed();
        h.date = s.dayDate(item.day);
        h.time = item.time;
        h.itemText = cardItemText(items, i);
        h.roundText = item.roundCode;
        h.genderCaption = cardGenderCaption(def->SM, def->Oud);
        h.age = QString::number(def->Oud);
        h.records = cardRecordsText(loadCardRecords(data.meeting(), data.activeRecordSets(), item.event), def->kind());
        card.teams = teams;
        card.relay = def->isRelay();
        planned.path =
            joinPath(folder, drawCardFileName(item.number, type->Bska, def->SM, QString::number(def->Oud), item.level));
        cards.push_back(std::move(planned));
    }
    return cards;
}

} // namespace dovrin::entries
