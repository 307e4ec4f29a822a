/*
 * Checks the label layout on its way from typed texts to the Measure table and back. One test runs
 * the corrections on texts alone; the other two open Kvd10.mdb in a temporary folder and empty
 * Measure before they read, add or change its record. The texts travel as one array indexed by row
 * constants such as Wydte, and the table dumps list their columns in the same order.
 */
#include "common/db/database.h"
#include "common/meet/stickerlayout.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::meet;

namespace {

// Values are placed by position from index 0, so each list must follow the order of kAll: the
// second value is Links, the third Wydte.
LayoutTexts texts(std::initializer_list<const char16_t *> values)
{
    LayoutTexts t;
    int i = 0;
    for (const char16_t *v : values)
        t[size_t(i++)] = QString::fromUtf16(v);
    return t;
}

const QStringList kAll = {u"Aantal"_qs, u"Links"_qs, u"Wydte"_qs,  u"Regs"_qs, u"Bo"_qs,
                          u"Hoog"_qs,   u"Onder"_qs, u"Bladsy"_qs, u"Font"_qs};

} // namespace

TEST(StickerLayout, CorrectionsBringEachRowIntoItsRange)
{
    struct Case {
        int row;
        const char16_t *typed;
        const char16_t *corrected;
    };
    // A text within its range stays as typed, and one outside becomes the limit it broke: Hoog 20
    // gives 15 and Hoog 2 gives 5.
    const Case cases[] = {
        {Aantal, u"0", u"1"},  {Aantal, u"5", u"3"},    {Aantal, u"2", u"2"},    {Aantal, u"twee", u"1"},
        {Links, u"-1", u"0"},  {Links, u"abc", u"abc"}, // reads as 0 and has no lower bound to break
        {Wydte, u"2", u"3"},   {Wydte, u"2,5", u"3"},   {Wydte, u"6.5", u"6.5"}, {Regs, u"-0.5", u"0"},
        {Bo, u"-2", u"0"},     {Hoog, u"20", u"15"},    {Hoog, u"2", u"5"},      {Onder, u"16", u"15"},
        {Onder, u"-2", u"-2"}, {Bladsy, u"0", u"1"},    {Font, u"4", u"5"},      {Font, u"7", u"7"},
    };
    const LayoutTexts base = texts({u"2", u"1", u"6", u"0.5", u"0", u"6", u"1", u"24", u"9"});
    for (const Case &c : cases) {
        LayoutTexts in = base;
        in[size_t(c.row)] = QString::fromUtf16(c.typed);
        const LayoutTexts out = correctLayout(in);
        EXPECT_EQ(out[size_t(c.row)], QString::fromUtf16(c.corrected))
            << layoutField(c.row).toStdString() << " " << in[size_t(c.row)].toStdString();
        // The base lies within all its ranges, so a correction that spilled over into another row
        // would show here as a difference.
        for (int r = 0; r < LayoutRowCount; ++r) {
            if (r != c.row) {
                EXPECT_EQ(out[size_t(r)], base[size_t(r)]);
            }
        }
    }
}

TEST(StickerLayout, AMissingRecordIsAddedAndAChangedFieldSavedAlone)
{
    test::TempProgramFolder folder;
    const QString file = folder.file(u"Kvd10.mdb"_qs);
    auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
    kvd10->exec(u"DELETE FROM Measure"_qs);
    StoredLayout stored = readLabelLayout(*kvd10);
    // A rowId of 0 stands for a table without a record; the added record below gets an id above 0.
    EXPECT_EQ(stored.rowId, 0);

    // Four of these texts are out of range: Aantal 0 becomes 1, Wydte 2 becomes 3, Hoog 20 becomes
    // 15 and Bladsy 0 becomes 1.
    const LabelLayout layout =
        layoutValues(correctLayout(texts({u"0", u"1", u"2", u"0.5", u"1", u"20", u"1", u"0", u"9"})));
    const long long id = addLabelLayout(*kvd10, layout);
    EXPECT_GT(id, 0);
    EXPECT_EQ(test::dumpTable(file, u"Measure"_qs, kAll), QStringList{u"1.0|1.0|3.0|0.5|1.0|15.0|1.0|1.0|9.0"_qs});
    // A second add finds the record and adds none.
    EXPECT_EQ(addLabelLayout(*kvd10, layout), id);

    stored = readLabelLayout(*kvd10);
    EXPECT_EQ(stored.texts, texts({u"1", u"1", u"3", u"0.5", u"1", u"15", u"1", u"1", u"9"}));
    // Another program changes the font meanwhile: our save of the width keeps it.
    kvd10->exec(u"UPDATE Measure SET Font = 11"_qs);
    LayoutTexts typed = stored.texts;
    typed[Wydte] = u"6.5"_qs;
    // stored was read before the UPDATE and still holds Font 9. Only Wydte differs from what was
    // loaded, so only it may be written; saving all the fields would put 9 back over 11.
    const db::RowSave saved =
        db::saveChangedFields(*kvd10, u"Measure"_qs, stored.rowId, stored.loaded, layoutFields(layoutValues(typed)));
    EXPECT_EQ(saved.status, db::RowSave::Status::Saved);
    EXPECT_EQ(test::dumpTable(file, u"Measure"_qs, kAll), QStringList{u"1.0|1.0|6.5|0.5|1.0|15.0|1.0|1.0|11.0"_qs});
}

TEST(StickerLayout, ABlankStoredFieldReadsBlankBesideAStoredNought)
{
    test::TempProgramFolder folder;
    auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
    kvd10->exec(u"DELETE FROM Measure"_qs);
    // Links, Bo and Font are NULL while Regs and Onder are 0, so one record shows both: NULL must
    // come back as an empty text and 0 as "0".
    kvd10->exec(u"INSERT INTO Measure (Aantal, Links, Wydte, Regs, Bo, Hoog, Onder, Bladsy, Font) "
                u"VALUES (2, NULL, 6.5, 0, NULL, 7, 0, 24, NULL)"_qs);
    const StoredLayout stored = readLabelLayout(*kvd10);
    EXPECT_GT(stored.rowId, 0);
    EXPECT_EQ(stored.texts, texts({u"2", u"", u"6.5", u"0", u"", u"7", u"0", u"24", u""}));
}
