/*
 * Loads the entries data from database files in a test folder and checks what the loader makes of
 * them. The usual pattern is to write rows through MeetingBuilder or plain SQL, call load(), and
 * then read m_data: its settings, programme, definitions and problems. Changes to the files show
 * up after the next load(), so each step that alters them is followed by one. The folder holds the
 * meeting file, the programs file with the pointer to it, and the own catalogue in Kvd06.mdb.
 */
#include "entries/tests/fixture.h"

#include "common/db/meetingfile.h"
#include "common/db/recordset.h"

#include <QDir>
#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

using Opener = EntriesTest;

// Takes the loader through three states in turn: the meeting file at its starting place, a copy in
// another folder, and a pointer to a file that does not exist. The last one must also leave no
// programme behind from the meeting loaded before.
TEST_F(Opener, FollowsTheMeetingFilePointer)
{
    test::MeetingBuilder(meeting()).team(1, u"Base"_qs, u"B"_qs);
    EXPECT_TRUE(load().hasMeeting());
    EXPECT_TRUE(m_data.meetingFile().endsWith(u"Kvd00.mdb"_qs));

    // Another meeting file in another folder, named by the pointer row.
    const QString other = m_folder.path() + u"other/"_qs;
    QDir().mkpath(other);
    QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), other + u"Meet2.mdb"_qs);
    {
        // The inner block lets go of the programs file before load() reads the pointer again.
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        db::writeMeetingFilePointer(*programs, other, u"Meet2.mdb"_qs);
    }
    EXPECT_TRUE(load().hasMeeting());
    EXPECT_EQ(m_data.meetingFile(), other + u"Meet2.mdb"_qs);

    // A pointer to a missing file: no meeting, and the failure is named instead of an empty run.
    {
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        db::writeMeetingFilePointer(*programs, other, u"Gone.mdb"_qs);
    }
    load();
    EXPECT_FALSE(m_data.hasMeeting());
    // Asserted, since front() on an empty list is undefined.
    ASSERT_FALSE(m_data.problems().empty());
    EXPECT_EQ(m_data.problems().front().file, DataFile::Meeting);
    EXPECT_EQ(m_data.problems().front().error.kind(), db::ErrorKind::FileMissing);
    EXPECT_TRUE(m_data.programme().empty());
}

// Two dropped tables give one problem, not two, with both names in its table text.
TEST_F(Opener, AMeetingFileWithoutSomeTablesIsRefusedNamingThemAll)
{
    meeting().exec(u"DROP TABLE AtlD30"_qs);
    meeting().exec(u"DROP TABLE AtlD37"_qs);
    load();
    EXPECT_FALSE(m_data.hasMeeting());
    ASSERT_EQ(m_data.problems().size(), 1u);
    EXPECT_EQ(m_data.problems().front().error.kind(), db::ErrorKind::TableMissing);
    EXPECT_EQ(m_data.problems().front().error.table(), u"AtlD30, AtlD37");
}

// Numbers, nulls and blank texts go in, and the decoded settings come out. A lower limit of 26
// becomes 30 and an upper limit of 38 becomes 90, which fits steps of five years: 30 + 12 x 5 =
// 90. Limits up to 25 stay as they are, and missing ones become 6 and 25.
TEST_F(Opener, DecodesTheAgeLimitsAndFillsBlanksWithDefaults)
{
    struct Case {
        QVariant min, max, items, opm, datum;
        int minAge, maxAge;
        double atItems;
        QString line;
    } cases[] = {
        {26, 38, 6, u"Interhoër"_qs, u"02/04/2024"_qs, 30, 90, 6, u"Interhoër, Bloemfontein - 02/04/2024"_qs},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 6, 25, 4, u", Bloemfontein - 15/03/2024"_qs},
        {u"  "_qs, 25, u""_qs, u""_qs, u" "_qs, 6, 25, 4, u", Bloemfontein - 15/03/2024"_qs},
        {8, 14, 4, u"Sport"_qs, u"01/02/2024"_qs, 8, 14, 4, u"Sport, Bloemfontein - 01/02/2024"_qs},
    };
    for (const Case &c : cases) {
        // Each case writes the same six columns, so nothing is left over from the case before.
        // Plek has blanks around it to show that they are trimmed in the meeting line.
        test::MeetingBuilder(meeting())
            .settings(u"MinGrens"_qs, c.min)
            .settings(u"MaxGrens"_qs, c.max)
            .settings(u"AtItems"_qs, c.items)
            .settings(u"Opm"_qs, c.opm)
            .settings(u"Plek"_qs, u" Bloemfontein "_qs)
            .settings(u"Datum"_qs, c.datum);
        const EntrySettings &s = load().settings();
        EXPECT_EQ(s.MinGrens, c.minAge) << c.min.toString().toStdString();
        EXPECT_EQ(s.MaxGrens, c.maxAge);
        EXPECT_EQ(s.AtItems, c.atItems);
        EXPECT_EQ(s.meetingLine(), c.line);
    }
}

// Items 1 and 2 both name event 1, item 3 names event 2, and event 999 has no definition. That
// leaves two marked definitions for four programme rows.
TEST_F(Opener, MarksDefinitionsOnTheProgrammeAndTheCombinedEvents)
{
    addSmallCatalogue();
    // Number 1 also in the own catalogue: only the official row is marked.
    {
        auto own = m_folder.open(u"Kvd06.mdb"_qs);
        own->exec(u"INSERT INTO AtlD18 (Nom, Bska, Bske) VALUES ('90', 'Eie', 'Own')"_qs);
        own->exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Tipe) VALUES (1, '90', 12, 'S', 0)"_qs);
    }
    test::MeetingBuilder(meeting()).item(1, 1, 4).item(2, 1, 0).item(3, 2, 3).item(4, 999, 0);
    load();
    ASSERT_EQ(m_data.definitions().size(), 13u);
    int marked = 0;
    for (const EventDefinition &d : m_data.definitions())
        marked += d.OnProgramme;
    EXPECT_EQ(marked, 2);
    // The own catalogue's row comes last in the definitions, so back() is the one that shares
    // number 1 and must stay unmarked.
    EXPECT_TRUE(m_data.definitions().back().Nommer == 1 && !m_data.definitions().back().OnProgramme);
    EXPECT_EQ(m_data.programme().size(), 4u);
    EXPECT_FALSE(m_data.hasCombinedEvents());
    EXPECT_EQ(m_data.lookupEventKind(2), EventKind::Jumps);
    // An unknown event has no kind, though its row stays in the programme.
    EXPECT_FALSE(m_data.lookupEventKind(999).has_value());

    // The earlier items went up to 4 in the third argument; a 5 there is what makes the meeting
    // count as having combined events.
    test::MeetingBuilder(meeting()).item(5, 1, 5);
    EXPECT_TRUE(load().hasCombinedEvents());
}

// The own catalogue may reuse a type number of the official one: the official type names the official
// events, and the own catalogue's other types still name its own.
TEST_F(Opener, ATypeNumberInBothCataloguesNamesTheOfficialEvents)
{
    addSmallCatalogue();
    {
        auto own = m_folder.open(u"Kvd06.mdb"_qs);
        // Type 1 clashes with the official catalogue and type 90 does not, so both outcomes are
        // seen in one load.
        own->exec(u"INSERT INTO AtlD18 (Nom, Bska, Bske) VALUES ('1', 'Sakresies', 'Sack Race'), "
                  "('90', 'Eie', 'Own')"_qs);
        own->exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Tipe) VALUES (2901, '90', 12, 'S', 0)"_qs);
    }
    load();
    // The names each type number's events take, once each.
    QMap<int, QStringList> named;
    for (const EventDefinition &d : m_data.definitions()) {
        const EventType *type = m_data.typeOf(d);
        QStringList &names = named[d.Besk];
        // A definition without a type is noted as "-", so a lost type would show up in the lists
        // compared below.
        if (const QString name = type ? type->Bska + u'/' + type->Bske : u"-"_qs; !names.contains(name))
            names << name;
    }
    EXPECT_EQ(named.value(1), QStringList{u"100m/100m"_qs});
    EXPECT_EQ(named.value(90), QStringList{u"Eie/Own"_qs});
}

// Reads the row without load(). A null number becomes 1 and a blank time 00:00, while the other
// nulls become zero or an empty text.
TEST_F(Opener, ReadsBlankProgrammeFieldsAsTheirDefaults)
{
    meeting().exec(u"INSERT INTO AtlD40 (TabVerw, UFvlak, Nommer, Sub, Tyd) VALUES (NULL, NULL, NULL, NULL, '  ')"_qs);
    db::Recordset rs(meeting(), db::Query(u"AtlD40"_qs));
    const ProgrammeRow row = meet::readProgrammeRow(rs);
    EXPECT_EQ(row.Nommer, 1);
    EXPECT_EQ(row.TabVerw, 0);
    EXPECT_EQ(row.Tyd, u"00:00"_qs);
    EXPECT_EQ(row.Sub, QString());
    EXPECT_EQ(row.position, 0);
}
