/*
 * Checks printAthleteList by the text of the laid-out page and by the List.doc it leaves in a
 * temporary folder, once with two rows and once with an empty grid.
 */
#include "crosscountry/domain/athletelist.h"
#include "common/testing/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

// The second athlete carries ";" and "|" inside his cells, the characters that part rows and cells
// in a table's text format. Both must reach the page as typed, and the empty team must keep its
// cell.
TEST(AthleteList, RowsInGridOrderSeparatorsStayInTheirCellsAndTheFileIsWritten)
{
    test::TempProgramFolder folder;
    docs::PrintControl printer;
    docs::ExportResult exported;
    printAthleteList(printer,
                     {{u"F"_qs, u"12"_qs, u"Botha"_qs, u"Anna"_qs, u"GHS"_qs},
                      {u"M"_qs, u"13"_qs, u"de Wet;Smit"_qs, u"Jan|Piet"_qs, u""_qs}},
                     folder.path(), QDate(2026, 5, 1), &exported);
    ASSERT_TRUE(printer.document());
    const QString text = printer.document()->pageText(0);
    EXPECT_TRUE(text.contains(u"Gen | Age | Surname | Name | Team\nF | 12 | Botha | Anna | GHS\n"
                              "M | 13 | de Wet;Smit | Jan|Piet | \n"_qs))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"\nDovrin Sport - 2026-05-01"_qs)) << text.toStdString();
    EXPECT_TRUE(exported.ok());
    EXPECT_TRUE(QFile::exists(folder.file(u"List.doc"_qs)));
    // An empty export file shows that the control was left writing nowhere, so a next document
    // cannot overwrite this one.
    EXPECT_TRUE(printer.exportFile().isEmpty());
}

TEST(AthleteList, AnEmptyGridStillGivesTheHeaderAndTheFile)
{
    test::TempProgramFolder folder;
    docs::PrintControl printer;
    printAthleteList(printer, {}, folder.path(), QDate(2026, 5, 1));
    ASSERT_TRUE(printer.document());
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Gen | Age | Surname | Name | Team"_qs));
    EXPECT_TRUE(QFile::exists(folder.file(u"List.doc"_qs)));
}
