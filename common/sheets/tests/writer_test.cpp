/*
 * Writes real workbooks into temporary folders and reads them back, so that a cell is checked by
 * its name in the saved file and not by the writer's own state. Failed saves are brought about by
 * a path whose folder is a plain file, and by a file size limit standing in for a full disk. Each
 * test makes its own folder, so none depends on what another left.
 */
#include "common/sheets/writer.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/xlsxreadback.h"

#include <QDir>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dovrin::sheets {
namespace {

TEST(SheetsWriter, CellsReadBackByName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sub/Card.xlsx"_qs); // a missing folder is made
    Writer w(file);
    w.setNumber(1, 1, 4);
    w.setText(5, 30, u"Verspring / Long Jump"_qs);
    // Italic without bold, in palette colour 3 (red); row 13, column 7 is G13.
    w.setText(13, 7, u"Voeg onder by/Add new below"_qs, {false, true, 3});
    w.setText(2, 2, u"Hoërskool ; | Sentraal"_qs);
    ASSERT_TRUE(w.save()) << w.error().toStdString();
    const auto cells = test::readCells(file);
    EXPECT_EQ(cells.value(u"A1"_qs), u"4"_qs);
    EXPECT_EQ(cells.value(u"AD5"_qs), u"Verspring / Long Jump"_qs);
    EXPECT_EQ(cells.value(u"B2"_qs), u"Hoërskool ; | Sentraal"_qs);
    EXPECT_TRUE(test::italicRed(file, u"G13"_qs));
    EXPECT_FALSE(test::italicRed(file, u"AD5"_qs));
}

TEST(SheetsWriter, CellNamesAndAFailedSave)
{
    EXPECT_EQ(cellName(1, 1), u"A1"_qs);
    EXPECT_EQ(cellName(9, 30), u"AD9"_qs);
    EXPECT_EQ(cellName(5, 49), u"AW5"_qs);
    // The carry between letters: 52 is the last name beginning with A, 53 the first beginning with
    // B.
    EXPECT_EQ(cellName(3, 52), u"AZ3"_qs);
    EXPECT_EQ(cellName(3, 53), u"BA3"_qs);

    QTemporaryDir dir;
    QFile blocker(dir.filePath(u"file"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Writer w(dir.filePath(u"file/Card.xlsx"_qs)); // its folder is a file
    w.setText(1, 1, u"x"_qs);
    EXPECT_FALSE(w.save());
    EXPECT_FALSE(w.error().isEmpty());
}

// A disk that fills part way never replaces a good workbook with a cut one, leaves nothing
// half-written beside it, and says the disk is full.
TEST(SheetsWriter, AFullDiskKeepsTheEarlierWorkbookAndSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Span.xlsx"_qs);
    {
        Writer w(file);
        w.setText(1, 1, u"Vorige"_qs);
        ASSERT_TRUE(w.save());
    }
    for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
        SCOPED_TRACE(room);
        Writer w(file);
        // The texts all differ, so the workbook does not compress to less than the larger limit.
        for (int row = 1; row <= 400; ++row)
            w.setText(row, 1, u"Atleet "_qs + QString::number(row * 7919));
        {
            const test::FileSizeLimit full(room);
            EXPECT_FALSE(w.save());
        }
        EXPECT_TRUE(w.failure().diskFull) << w.error().toStdString();
        EXPECT_EQ(test::readCells(file).value(u"A1"_qs), u"Vorige"_qs);
        // Hidden files are listed too, so a leftover temporary with a dot name would show.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Span.xlsx"_qs});
    }
}

} // namespace
} // namespace dovrin::sheets
