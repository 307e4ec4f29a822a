#include "db/error.h"
#include "db/requiredtables.h"
#include "testing/messageanswers.h"
#include "testing/widgetapp.h"
#include "ui/messagebox.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace dovrin;

TEST(DescribeError, NamesWhatTheFileIsAndWhetherAnythingWasSaved)
{
    using db::Error;
    using db::ErrorKind;
    const QString options = u"/data/Kvd07.mdb"_qs, meeting = u"/data/Kvd00.mdb"_qs;
    EXPECT_TRUE(ui::describe(Error(ErrorKind::NotMeetingData, options, {}, {}), Language::English)
                    .startsWith(u"The file is damaged or is not one of the program's databases.\n\nFile: /data/Kvd07.mdb"_qs));
    EXPECT_TRUE(ui::describe(Error(ErrorKind::NotMeetingData, u"/data/KVD03.MDB"_qs, {}, {}), Language::Afrikaans)
                    .startsWith(u"Die lêer is beskadig of is nie een van die program se databasisse nie."_qs));
    EXPECT_TRUE(ui::describe(Error(ErrorKind::NotMeetingData, meeting, {}, {}), Language::English)
                    .startsWith(u"The file is not readable meeting data."_qs));

    Error failed(ErrorKind::Locked, meeting, u"AtlD30"_qs, u"COMMIT: database is locked"_qs);
    EXPECT_FALSE(ui::describe(failed, Language::English).contains(u"Nothing was saved."_qs));
    EXPECT_TRUE(ui::describe(failed, Language::English).contains(u"Nothing was changed."_qs));
    EXPECT_FALSE(ui::describe(failed, Language::English).contains(u"COMMIT"_qs)); // the statement is for the details
    failed.markNothingSaved();
    EXPECT_TRUE(ui::describe(failed, Language::Afrikaans).contains(u"Tabel: AtlD30\n\nNiks is gestoor nie."_qs));

    // Tables a file lacks are named together, in one message.
    const Error gone = db::tablesMissing(meeting, {u"AtlD30"_qs, u"AtlD37"_qs});
    EXPECT_EQ(ui::describe(gone, Language::Afrikaans),
              u"Tabelle ontbreek in die lêer.\n\nLêer: /data/Kvd00.mdb\nTabelle: AtlD30, AtlD37\n\nNiks is verander nie."_qs);
    EXPECT_TRUE(ui::describe(db::tablesMissing(meeting, {u"AtlD37"_qs}), Language::English)
                    .startsWith(u"A table is missing in the file.\n\nFile: /data/Kvd00.mdb\nTable: AtlD37\n"_qs));
}

TEST(MessageBoxes, EveryButtonSpeaksTheFormsLanguageTheDetailsButtonIncluded)
{
    test::app();
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool afr = l == Language::Afrikaans;
        QStringList detailsCaptions;
        {
            test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes});
            answers.seen = [&](QMessageBox *box) {
                for (QAbstractButton *b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::ActionRole) {
                        detailsCaptions << b->text();
                        b->click(); // the details open and the button is named anew
                        detailsCaptions << b->text();
                    }
            };
            ui::warnWithDetails(nullptr, l, u"text"_qs, u"SQL"_qs);
            ui::showError(nullptr, l, db::Error(db::ErrorKind::Failed, u"/data/Kvd00.mdb"_qs, u"AtlD37"_qs, u"SQL"_qs));
            QMessageBox own(QMessageBox::Question, u"t"_qs, u"q"_qs, QMessageBox::Yes | QMessageBox::No);
            own.setDetailedText(u"SQL"_qs);
            ui::execBox(own, l);
            ASSERT_EQ(answers.buttons.size(), 3);
            EXPECT_TRUE(answers.buttons[2].contains(afr ? u"&Ja"_qs : u"&Yes"_qs)) << answers.buttons[2].toStdString();
        }
        const QString show = afr ? u"Besonderhede..."_qs : u"Show Details..."_qs;
        const QString hide = afr ? u"Versteek besonderhede..."_qs : u"Hide Details..."_qs;
        EXPECT_EQ(detailsCaptions, (QStringList{show, hide, show, hide, show, hide}));
    }
}
