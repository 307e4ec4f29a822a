/*
 * Checks what happens when two programs change the same row: which fields are written after each
 * answer, and how the question is worded. The fixture opens one database file twice and lets the
 * second connection change a field after the first has its loaded values. answerWith is called
 * before the save, because the save does not return until its box is answered. The wording is also
 * checked directly through conflictText, without a box.
 */
#include "common/testing/fixtures.h"
#include "common/testing/widgetapp.h"
#include "common/ui/conflictquestion.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

/// Presses the named button of the conflict question once it shows; records its text.
void answerWith(const QString &button, QString *text)
{
    // The zero timer fires once an event loop runs, which here is the box's own; `text` must
    // therefore outlive the save that follows.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Leaves the lambda when no box is up, before the pointer is used.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        if (const QString dir = qEnvironmentVariable("DOVRIN_SCREENSHOT_DIR"); !dir.isEmpty())
            box->grab().save(dir + u"/conflict_question.png"_qs);
        box->findChild<QPushButton *>(button)->click();
    });
}

// `ours` is the connection that saves and `theirs` plays the other program. `dir` is declared
// first and so destroyed last, after both connections to the file in it are gone.
class ConflictQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::app();
        path = dir.filePath(u"Kvd00.mdb"_qs);
        ours = db::Database::create(path);
        ours->exec(u"CREATE TABLE AtlD30 (Naam TEXT, Van TEXT)"_qs);
        ours->exec(u"INSERT INTO AtlD30 VALUES ('Piet', 'Smit')"_qs);
        theirs = db::Database::open(path);
        loaded = {{u"Naam"_qs, u"Piet"_qs}, {u"Van"_qs, u"Smit"_qs}};
        edited = {{u"Naam"_qs, u"Petrus"_qs}, {u"Van"_qs, u"Smuts"_qs}};
        // Naam now differs from both `loaded` and `edited`, which makes it a conflict; Van is
        // changed by `edited` alone and is not one.
        theirs->exec(u"UPDATE AtlD30 SET Naam = 'Pieter'"_qs);
    }
    QString stored() { return test::dumpTable(path, u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs}).join(u';'); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> ours, theirs;
    QVariantHash loaded, edited;
};

} // namespace

TEST_F(ConflictQuestionTest, TheAnswerDecidesWhatIsWritten)
{
    const struct {
        const char16_t *button;
        bool saved;
        const char16_t *onFile;
    } cases[] = {
        {u"cancel", false, u"Pieter|Smit"},
        {u"keepTheirs", true, u"Pieter|Smuts"},
        {u"overwrite", true, u"Petrus|Smuts"},
    };
    for (const auto &c : cases) {
        // Puts the row back, since the case before may have written to it.
        theirs->exec(u"UPDATE AtlD30 SET Naam = 'Pieter', Van = 'Smit'"_qs);
        QString text;
        answerWith(QString::fromUtf16(c.button), &text);
        const auto result =
            ui::saveRowAsking(nullptr, Language::English, *ours, u"atld30"_qs, 1, loaded, edited,
                              [](const QString &f) { return f == u"Naam"_qs ? u"Name"_qs : QString(); });
        EXPECT_EQ(result.has_value(), c.saved);
        // Keeping theirs still writes Van, which only our side changed: "Pieter|Smuts". Cancel
        // writes neither field.
        EXPECT_EQ(stored(), QString::fromUtf16(c.onFile));
        EXPECT_TRUE(text.contains(u"Name: on file \"Pieter\", yours \"Petrus\""_qs)) << text.toStdString();
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Table: AtlD30"_qs));
    }
}

TEST_F(ConflictQuestionTest, NoQuestionWithoutAConflictAndAfrikaansText)
{
    // With Naam back at its loaded value nothing conflicts, so no answer is prepared; a box here
    // would wait for one.
    theirs->exec(u"UPDATE AtlD30 SET Naam = 'Piet'"_qs);
    const auto result = ui::saveRowAsking(nullptr, Language::Afrikaans, *ours, u"AtlD30"_qs, 1, loaded, edited);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(stored(), u"Petrus|Smuts"_qs);

    const QString text =
        ui::conflictText(Language::Afrikaans, path, u"AtlD30"_qs, {{u"Van"_qs, u"Smit"_qs, QVariant(), u"Smuts"_qs}});
    EXPECT_TRUE(text.contains(u"Van: op lêer (leeg), u s'n \"Smuts\""_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Tabel: AtlD30"_qs));
}

// A question about several rows names each field with its own row, by caption where it has one.
TEST(ConflictText, EachConflictIsNamedWithItsOwnRowAndAFormsOwnLeadReplacesTheUsualOne)
{
    const std::vector<db::FieldConflict> conflicts = {
        {u"Prestasie"_qs, u"12.5"_qs, u"12.4"_qs, u"12.6"_qs},
        {u"Plek"_qs, 2, 3, QVariant()},
        {u"Baan"_qs, 4, 5, 6},
    };
    const auto caption = [](const QString &f) { return f == u"Plek"_qs ? u"Place"_qs : QString(); };
    const QString text = ui::conflictText(Language::English, u"Kvd00.mdb"_qs, u"AtlD37"_qs, conflicts, caption,
                                          {u"Heat 1, lane 3"_qs, u"Heat 2, lane 4"_qs}, u"Their heats differ."_qs);
    // Two row names serve three conflicts, so Baan stands without one. Plek shows as "Place" by
    // the caption function, Prestasie keeps its field name, and the null value reads "(empty)".
    // The first value of each conflict, such as 12.5, is not shown.
    EXPECT_EQ(text,
              u"Their heats differ.\nKvd00.mdb\nTable: AtlD37\n"
              u"\nHeat 1, lane 3, Prestasie: on file \"12.4\", yours \"12.6\""
              u"\nHeat 2, lane 4, Place: on file \"3\", yours (empty)"
              u"\nBaan: on file \"5\", yours \"6\""
              u"\n\nKeep their values, overwrite them with yours, or cancel the save?"_qs);
    EXPECT_TRUE(ui::conflictText(Language::English, u"Kvd00.mdb"_qs, u"AtlD37"_qs, conflicts)
                    .startsWith(u"Another program has meanwhile changed these fields, which you changed too:\n"_qs));
}
