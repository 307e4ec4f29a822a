/*
 * Checks the standard programme in two parts: the caption built from gender, age and language, and
 * the printed pages. For the pages, rows with chosen day numbers are printed to a file, and the
 * document is then read back from the printer object page by page. Row counts, the date line and
 * the column headings are compared with the expected values of each case.
 */
#include "programme/tests/fixture.h"

#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "common/meet/meetsettings.h"
#include "programme/domain/standardprogramme.h"
#include "common/testing/doclines.h"
#include "common/testing/holdsall.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

// The two dates are fixed, so a case can expect 14/03 for day 1 and 15/03 for day 2 while it
// varies the number of days alone.
meet::MeetSettings meetSettings(int days)
{
    meet::MeetSettings m;
    m.Opm = u"Skolebyeenkoms"_qs;
    m.Plek = u"Dovrin"_qs;
    m.Dae = days;
    m.Datum = u"14/03/2026"_qs;
    m.Datum2 = u"15/03/2026"_qs;
    return m;
}

} // namespace

// The ages sit at the edges of the wording: 18 gives Seuns and 19 gives Mans, and 25 drops the age
// from the caption while 35 keeps it.
TEST(StandardProgramme, Captions)
{
    struct Case {
        const char16_t *gender, *age;
        Language l;
        const char16_t *caption;
    };
    const Case cases[] = {
        {u"Manlik", u"25", Language::Afrikaans, u"Mans"},      {u"Manlik", u" 18", Language::Afrikaans, u"Seuns - 18"},
        {u"Manlik", u"19", Language::Afrikaans, u"Mans - 19"}, {u"Vroulik", u"25", Language::Afrikaans, u"Vroue"},
        {u"Male", u"12", Language::English, u"Boys - 12"},     {u"Female", u"35", Language::English, u"Women - 35"},
        {u"Manlik", u"12", Language::English, u"Girls - 12"}, // not the form's male word: female
    };
    for (const Case &c : cases)
        EXPECT_EQ(programmeCaption(QString::fromUtf16(c.gender), QString::fromUtf16(c.age), c.l),
                  QString::fromUtf16(c.caption));
}

TEST_F(ProgrammeTest, StandardProgrammePagesByBudgetAndDay)
{
    struct Case {
        QList<int> days;
        int meetDays;
        std::optional<int> onlyDay;
        QList<int> perPage;
        QStringList firstDayLines; // the day or date line of each page
    };
    // Three rows of day 1, then 2, 2, 1: a page starts at each change of day, so day 1 returns on
    // a third page and is not joined to the first three rows.
    QList<int> fortyOne(41, 1), twoDays(3, 1);
    twoDays << 2 << 2 << 1;
    const Case cases[] = {
        {fortyOne, 1, {}, {41, 0}, {u"Datum: 14/03/2026"_qs, u"Datum: 14/03/2026"_qs}},
        {twoDays, 1, {}, {3, 2, 1}, {u"Datum: 14/03/2026"_qs, u"Dag:  2 - 15/03/2026"_qs, u"Dag:  1 - 14/03/2026"_qs}},
        {twoDays, 2, 2, {2}, {u"Dag:  2 - 15/03/2026"_qs}},
        {{}, 1, {}, {0}, {u"Datum: 14/03/2026"_qs}},
    };
    for (const Case &c : cases) {
        docs::PrintControl printer;
        const QString path = m_folder.path() + u"Program.doc"_qs;
        StandardProgrammeOptions o;
        o.onlyDay = c.onlyDay;
        ASSERT_TRUE(printStandardProgramme(printer, programmeRows(c.days, u"Manlik"_qs), meetSettings(c.meetDays), path,
                                           o, {}, Language::Afrikaans)
                        .ok());
        EXPECT_TRUE(QFile::exists(path));
        const auto doc = printer.document();
        // The page count must match before the loop, which uses the page number as index into
        // perPage and firstDayLines.
        ASSERT_EQ(doc->pageCount(), c.perPage.size()) << c.days.size();
        for (int p = 0; p < doc->pageCount(); ++p) {
            const QString text = doc->pageText(p);
            EXPECT_EQ(text.count(u"x |"_qs), c.perPage[p]) << "page " << p;
            EXPECT_TRUE(test::holdsAll(text,
                                       {c.firstDayLines[p], u"Byeenkoms: Skolebyeenkoms  (Dovrin)",
                                        u"It No | Tyd | Geslag | Item | Plek | vlak"}));
        }
        // The heading row repeats where a page's table breaks.
        for (const docs::Table &t : test::tablesOf(*doc))
            EXPECT_EQ(t.headerRows(), 1);
    }
}
