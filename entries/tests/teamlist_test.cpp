/*
 * Prints the list of team abbreviations for two teams and checks the page text, the progress calls
 * and the saved file. The date and time are passed in, which keeps the heading line fixed.
 */
#include "entries/tests/fixture.h"

#include "common/core/paths.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/teamlist.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

using TeamList = EntriesTest;

TEST_F(TeamList, ListsEveryTeamInNameOrderAndSavesItsOwnFile)
{
    {
        test::MeetingBuilder b(meeting());
        // Stored by number, Oos; Wes comes first, so only sorting by name can put Alpha on top.
        b.team(1, u"Oos; Wes"_qs, u"OW"_qs).team(2, u"Alpha"_qs, u"A"_qs);
    }
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Groen|Wit', Bestuurder = 'Mnr. Dube' WHERE Nommer = 1"_qs);
    const QString file = joinPath(m_folder.path(), teamAbbreviationsFileName(Language::English));
    docs::PrintControl printer;
    int progress = 0;
    printTeamAbbreviations(printer, loadTeams(meeting()), m_folder.path(), file, Language::English,
                           QDateTime(QDate(2024, 3, 15), QTime(9, 5)), [&](int done) { progress = done; });
    const QString page = printer.document()->pageText(0);
    EXPECT_TRUE(page.contains(u"RA Varodudir                  Date: 15/03/2024   09:05"_qs)) << page.toStdString();
    const QStringList lines = page.split(u'\n');
    // The rows are found relative to the header line; indexOf gives -1 when it is missing, so that
    // is checked before the neighbouring lines are read.
    const int header = int(lines.indexOf(u"Name | Abr | Colours | Manager"_qs));
    ASSERT_GE(header, 0) << page.toStdString();
    EXPECT_EQ(lines.value(header - 1), u"Participating teams."_qs);
    // An empty cell leaves nothing but its separator; "|" and ";" print as typed.
    EXPECT_TRUE(lines.value(header + 1).startsWith(u"Alpha | A"_qs));
    EXPECT_EQ(lines.value(header + 2), u"Oos; Wes | OW | Groen|Wit | Mnr. Dube"_qs);
    EXPECT_EQ(progress, 2);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(printer.exportFile().isEmpty()); // the next document does not overwrite this one
    EXPECT_EQ(printer.pageCount(), 1); // no empty first page
}
