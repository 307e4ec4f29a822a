/*
 * Builds the texts by which the report pages list programme items, and reads the teams for their
 * lists. buildProgrammeLists walks the programme once and calls programmeEntryText, which joins
 * the item key, event name, sexAgeWord and levelSuffix. Rows stay in programme order, so a
 * position in a list is also a programme row number.
 */
#include "reports/domain/programmelist.h"

#include "common/core/ages.h"
#include "common/core/levels.h"

#include "common/db/fields.h"
#include "common/db/recordrows.h"
#include "common/db/schema/names.h"
#include "reports/domain/numbertext.h"

namespace dovrin::reports {

// An SM other than "S" gets the women's word.
QString sexAgeWord(const EventDefRow &d, Language l)
{
    if (!d.present)
        return {};
    const double age = db::numberOr(d.age(), 0);
    const bool male = d.SM == u"S"_qs;
    const bool af = l == Language::Afrikaans;
    // Tested before the letters are chosen, because the open code stands for a word and is not
    // printed as an age.
    if (age == kOpenAgeCode)
        return male ? (af ? u"Mans"_qs : u"Men"_qs) : (af ? u"Vroue"_qs : u"Women"_qs);
    QString letter;
    // For whole ages this means kSeniorAge and above.
    if (age > kSeniorAge - 1)
        letter = male ? u"M-"_qs : (af ? u"V-"_qs : u"W-"_qs);
    else
        letter = male ? (af ? u"S-"_qs : u"B-"_qs) : (af ? u"D-"_qs : u"G-"_qs);
    // signedText supplies the blank after the hyphen, as in "M- 19".
    return letter + signedText(age);
}

QString levelSuffix(Level level, Language l)
{
    // In level order; a level outside the list reads as a final.
    static const char16_t *const suffixes[kLevelCount][2] = {
        {u" Fin", u" Fin"}, {u" TP", u" TP"}, {u" SF", u" SF"}, {u" KF", u" QF"}, {u" R1", u" R1"},   {u" BK", u" BC"},
        {u" CK", u" CC"},   {u" 5K", u" 5M"}, {u" 7K", u" 7M"}, {u" 8K", u" 8M"}, {u" 10K", u" 10M"},
    };
    const int code = storedLevel(level);
    const int row = code >= 0 && code < kLevelCount ? code : storedLevel(Level::Final);
    return QString::fromUtf16(suffixes[row][l == Language::Afrikaans ? 0 : 1]);
}

// The row must be below programmeCount(). Without a definition the sex and age word is empty, but
// the key and level still appear.
QString programmeEntryText(const ReportData &data, int row, Language l)
{
    const ProgrammeRow &p = data.programme()[row];
    const EventDefRow &d = data.definition(p.TabVerw);
    const QString description = shortName(data.eventType(d.Besk), l);
    return itemKey(p) + u' ' + description + u' ' + sexAgeWord(d, l) + levelSuffix(levelOf(p.UFvlak), l);
}

ProgrammeLists buildProgrammeLists(const ReportData &data, Language l)
{
    ProgrammeLists out;
    for (int r = 0; r < data.programmeCount(); ++r) {
        const ProgrammeRow &p = data.programme()[r];
        const EventDefRow &d = data.definition(p.TabVerw);
        // An empty text is added when the definition is missing, so that later entries keep their
        // positions.
        out.itemNumbers << (d.present ? plainText(d.Nommer) : QString());
        out.entries << programmeEntryText(data, r, l);
        out.tabverw << plainText(p.TabVerw);
    }
    return out;
}

std::vector<TeamRow> readTeams(const ReportData &data)
{
    return db::recordRows<TeamRow>(data.rsTeams(), [](const db::Recordset &rs) {
        // The fraction is cut, so 12.7 becomes 12. Values are assigned by position, and swapping
        // the two texts would still compile.
        return TeamRow{int(db::numberOr(rs.value(db::col::Nommer), 0)), rs.text(db::col::Naam),
                       rs.text(db::col::Afkort)};
    });
}

} // namespace dovrin::reports
