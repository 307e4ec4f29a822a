/*
 * Drives a meeting chooser over two folders and checks what it shows, what it signals and what it
 * leaves alone. Choosing a file fills the info rows and emits the path with a flag that tells
 * whether it is a meeting. The texts follow a language that the chooser asks for through a
 * function, so a test changes m_language and then calls retranslate. The second folder also holds
 * a text file and a meeting without settings, the two kinds of bad choice.
 */
#include "utilities/tests/fixture.h"

#include "common/testing/widgetapp.h"
#include "utilities/ui/meetingchooser.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

class Chooser : public TwoMeetingsTest {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is made.
        test::app();
        build()
            .settings(u"Datum"_qs, u"5/3/2026"_qs)
            .settings(u"Opm"_qs, u"Interhoër"_qs)
            .settings(u"Plek"_qs, u"Pretoria"_qs);
        test::writeFile(otherFile(u"notes.txt"_qs), "no meeting here");
        // Leeg.mdb is still a database and lacks only its row in AtlD00, so it is a different bad
        // choice from the text file. The copy keeps Kvd00.mdb itself whole.
        QFile::copy(otherFile(u"Kvd00.mdb"_qs), otherFile(u"Leeg.mdb"_qs));
        m_other.open(u"Leeg.mdb"_qs)->exec(u"DELETE FROM AtlD00"_qs);
    }
    std::unique_ptr<MeetingChooser> chooser(MeetingChooser::Options options = {})
    {
        // The function reads m_language at each call, so a change needs no new chooser. It holds
        // this, so the chooser must not outlive the test.
        return std::make_unique<MeetingChooser>([this] { return m_language; }, m_folder.path(), options);
    }
    // Rows 0 to 2 are date, meeting and track. The tests that read row 3, the file name, build the
    // chooser with its second option true.
    static QStringList values(const MeetingChooser &c, int rows = 3)
    {
        QStringList v;
        for (int r = 0; r < rows; ++r)
            v << c.value(r);
        return v;
    }
    Language m_language = Language::Afrikaans;
};

} // namespace

TEST_F(Chooser, ShowsAMeetingOrInvalidAndAValidChoiceReplacesAll)
{
    auto c = chooser({QStringList{u"*"_qs}, true});
    QStringList seen;
    QObject::connect(c.get(), &MeetingChooser::chosen, [&](const QString &path, bool valid) {
        seen << QDir::fromNativeSeparators(path) + (valid ? u" ok"_qs : u" bad"_qs);
    });
    c->showFolder(m_folder.path());
    ASSERT_TRUE(c->chooseFile(u"Kvd00.mdb"_qs));
    // The stored 5/3/2026 is shown day first with two digits for day and month.
    EXPECT_EQ(values(*c, 4), (QStringList{u"05/03/2026"_qs, u"Interhoër"_qs, u"Pretoria"_qs, u"Kvd00.mdb"_qs}));
    EXPECT_EQ(c->chosenName(), u"Kvd00.mdb"_qs);

    c->showFolder(m_other.path());
    // A text file, and a database whose settings table has no row, are no meeting files.
    for (const QString &name : {u"notes.txt"_qs, u"Leeg.mdb"_qs}) {
        // chooseFile answers true for a bad file too; that it is no meeting shows in the rows, the
        // empty path and the signal's flag.
        ASSERT_TRUE(c->chooseFile(name));
        EXPECT_EQ(values(*c, 4), (QStringList{u"Ongeldig"_qs, u"Ongeldig"_qs, u"Ongeldig"_qs, QString()}))
            << name.toStdString();
        EXPECT_TRUE(c->chosenPath().isEmpty());
    }
    m_language = Language::English;
    c->retranslate();
    EXPECT_EQ(values(*c), (QStringList{u"Invalid"_qs, u"Invalid"_qs, u"Invalid"_qs}));

    ASSERT_TRUE(c->chooseFile(u"Kvd00.mdb"_qs));
    EXPECT_EQ(c->value(3), u"Kvd00.mdb"_qs);
    EXPECT_EQ(c->chosenPath(), otherFile(u"Kvd00.mdb"_qs));
    // One signal for each choice: the first meeting, the two bad files and this one. Changing the
    // folder or the language adds none.
    EXPECT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen.last().endsWith(u"Kvd00.mdb ok"_qs));
    EXPECT_TRUE(seen[1].endsWith(u"notes.txt bad"_qs));
    // The current file chosen again is chosen again: another page may have moved on since.
    ASSERT_TRUE(c->chooseFile(u"Kvd00.mdb"_qs));
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(Chooser, TheInfoRowsAreLabelledInEachLanguageAndClearedValuesStayClear)
{
    auto c = chooser({QStringList{u"*"_qs}, true});
    const auto labels = [&c] {
        QStringList l;
        for (int r = 0; r < c->info()->rowCount(); ++r)
            l << c->info()->item(r, 0)->text();
        return l;
    };
    EXPECT_EQ(labels(), (QStringList{u"Datum"_qs, u"Byeenkoms"_qs, u"Baan"_qs, u"Lêer"_qs}));
    // The pair is Afrikaans, then English; the lists add their own word to it, as in "Bron: lêers"
    // and later "Source: folder".
    c->setSpokenTitle({u"Bron", u"Source"});
    EXPECT_EQ(c->files()->accessibleName(), u"Bron: lêers"_qs);
    EXPECT_EQ(c->info()->accessibleName(), u"Bron"_qs);

    c->showFolder(m_other.path());
    ASSERT_TRUE(c->chooseFile(u"notes.txt"_qs));
    // Clearing has to drop the invalid state and not just its text, or the retranslation below
    // would write "Invalid" into the rows again.
    c->clearValues();
    m_language = Language::English;
    c->retranslate();
    EXPECT_EQ(labels(), (QStringList{u"Date"_qs, u"Meeting"_qs, u"Track"_qs, u"File"_qs}));
    EXPECT_EQ(c->folders()->accessibleName(), u"Source: folder"_qs);
    EXPECT_EQ(values(*c, 4), (QStringList{QString(), QString(), QString(), QString()})) << "no Invalid comes back";
}

TEST_F(Chooser, PatternAndFolderFallback)
{
    auto every = chooser();
    every->showFolder(m_other.path());
    EXPECT_EQ(every->files()->findItems(u"notes.txt"_qs, Qt::MatchExactly).size(), 1);

    auto mdb = chooser({QStringList{u"*.mdb"_qs}});
    mdb->showFolder(m_other.path());
    EXPECT_TRUE(mdb->files()->findItems(u"notes.txt"_qs, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(mdb->files()->findItems(u"Leeg.mdb"_qs, Qt::MatchExactly).size(), 1);
    // A folder that is gone leaves the lists at the program folder.
    mdb->showFolder(m_other.path() + u"weg/"_qs);
    EXPECT_EQ(QDir(mdb->folder()), QDir(m_folder.path()));
}

TEST_F(Chooser, ShowMeetingLeavesTheListsAlone)
{
    auto c = chooser();
    c->showFolder(m_other.path());
    EXPECT_TRUE(c->showMeeting(m_folder.file(u"Kvd00.mdb"_qs)));
    EXPECT_EQ(c->value(1), u"Interhoër"_qs);
    EXPECT_EQ(QDir(c->folder()), QDir(m_other.path()));
    // Row -1 means that the list has no current item: the meeting was shown by its path, not
    // picked from the list.
    EXPECT_EQ(c->files()->currentRow(), -1);
    c->clearValues();
    EXPECT_EQ(values(*c), (QStringList{QString(), QString(), QString()}));
}
