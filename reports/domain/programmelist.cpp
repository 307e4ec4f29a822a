#include "programmelist.h"

#include "core/ages.h"
#include "core/levels.h"

#include "db/fields.h"
#include "db/recordrows.h"
#include "numbertext.h"

namespace dovrin::reports {

QString sexAgeWord(const EventDefRow &d, Language l)
{
    if (!d.present)
        return {};
    const double age = db::numberOr(d.Oud, 0);
    const bool male = d.SM == u"S"_qs;
    const bool af = l == Language::Afrikaans;
    if (age == kOpenAgeCode)
        return male ? (af ? u"Mans"_qs : u"Men"_qs) : (af ? u"Vroue"_qs : u"Women"_qs);
    QString letter;
    if (age > kSeniorAge - 1)
        letter = male ? u"M-"_qs : (af ? u"V-"_qs : u"W-"_qs);
    else
        letter = male ? (af ? u"S-"_qs : u"B-"_qs) : (af ? u"D-"_qs : u"G-"_qs);
    return letter + signedText(age);
}

QString levelSuffix(int level, Language l)
{
    const bool af = l == Language::Afrikaans;
    switch (level) {
    case LevelFinalOnTime: return u" TP"_qs;
    case LevelSemiFinal: return u" SF"_qs;
    case LevelQuarterFinal: return af ? u" KF"_qs : u" QF"_qs;
    case LevelHeat: return u" R1"_qs;
    case LevelB: return af ? u" BK"_qs : u" BC"_qs;
    case LevelC: return af ? u" CK"_qs : u" CC"_qs;
    case LevelPentathlon: return af ? u" 5K"_qs : u" 5M"_qs;
    case LevelHeptathlon: return af ? u" 7K"_qs : u" 7M"_qs;
    case LevelOctathlon: return af ? u" 8K"_qs : u" 8M"_qs;
    case LevelDecathlon: return af ? u" 10K"_qs : u" 10M"_qs;
    default: return u" Fin"_qs;
    }
}

QString programmeEntryText(const ReportData &data, int row, Language l)
{
    const ProgrammeRow &p = data.programme()[row];
    const EventDefRow &d = data.definition(p.Tabverw);
    const EventTypeRow &t = data.eventType(d.Besk);
    const QString description = l == Language::Afrikaans ? t.Bska : t.Bske;
    return p.ItemKey + u' ' + description + u' ' + sexAgeWord(d, l) + levelSuffix(p.UFvlak, l);
}

ProgrammeLists buildProgrammeLists(const ReportData &data, Language l)
{
    ProgrammeLists out;
    for (int r = 0; r < data.programmeCount(); ++r) {
        const ProgrammeRow &p = data.programme()[r];
        const EventDefRow &d = data.definition(p.Tabverw);
        out.itemNumbers << (d.present ? plainText(d.Nommer) : QString());
        out.entries << programmeEntryText(data, r, l);
        out.tabverw << plainText(p.Tabverw);
    }
    return out;
}

std::vector<TeamRow> readTeams(const ReportData &data)
{
    return db::recordRows<TeamRow>(data.rsTeams(), [](const db::Recordset &rs) {
        return TeamRow{int(db::numberOr(rs.value(u"Nommer"_qs), 0)), rs.text(u"Naam"_qs), rs.text(u"Afkort"_qs)};
    });
}

} // namespace dovrin::reports
