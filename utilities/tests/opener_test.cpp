/*
 * Checks how the utilities find and open the active meeting and what they read from it. A row of
 * Prog in Kvd03.mdb points to the meeting file; activation follows it, checks that the needed
 * files and tables are there, and then loads the settings and the event catalogues. The tests
 * change the files first and call load afterwards, since the values are read at that moment. The
 * failure cases each work on a program folder of their own and expect a problem that names its
 * kind and, where one applies, the table.
 */
#include "utilities/tests/fixture.h"

#include "common/db/meetingfile.h"

#include <QDir>
#include <QFile>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

using Opener = UtilitiesTest;

TEST_F(Opener, ResolvesThePointerRow)
{
    const QString other = m_folder.path() + u"Meets/"_qs;
    QDir().mkpath(other);
    QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), other + u"Winter.mdb"_qs);
    // The pointer counts only when both halves are filled. With a null name or an empty folder the
    // meeting is Kvd00.mdb in the program folder.
    struct Case {
        QVariant folder, name;
        QString expected;
    } cases[] = {
        {other, u"Winter.mdb"_qs, other + u"Winter.mdb"_qs},
        {other, QVariant(), m_folder.path() + u"Kvd00.mdb"_qs},
        {u""_qs, u"Winter.mdb"_qs, m_folder.path() + u"Kvd00.mdb"_qs},
    };
    for (const Case &c : cases) {
        // Each round rewrites the same row and loads again, so a pointer kept from the round
        // before would show up as a wrong path.
        m_folder.open(u"Kvd03.mdb"_qs)
            ->exec(u"UPDATE Prog SET AfrT = ?, Afr = ? WHERE Orde = 13"_qs, {c.folder, c.name});
        EXPECT_TRUE(load().isOpen());
        EXPECT_EQ(QDir::cleanPath(m_data.activeDataPath()), QDir::cleanPath(c.expected));
    }
}

TEST(OpenerFailures, NameWhatIsMissingAndCreateNothing)
{
    using Folder = test::TempProgramFolder;
    // Every case breaks one thing in a fresh folder, so no damage carries over. Where two tables
    // are gone, both are expected in one text, "AtlD30, AtlD37": the check goes on after the
    // first.
    struct Case {
        const char *what;
        std::function<void(Folder &)> damage;
        db::ErrorKind kind;
        QString table;
    } cases[] = {
        {"meeting file",
         [](Folder &f) {
             f.open(u"Kvd03.mdb"_qs)
                 ->exec(u"UPDATE Prog SET AfrT = ?, Afr = 'Gone.mdb' WHERE Orde = 13"_qs, {f.path()});
         },
         db::ErrorKind::FileMissing, QString()},
        {"pointer row", [](Folder &f) { f.open(u"Kvd03.mdb"_qs)->exec(u"DELETE FROM Prog WHERE Orde = 13"_qs); },
         db::ErrorKind::NoCurrentRecord, u"Prog"_qs},
        {"meeting table", [](Folder &f) { f.open(u"Kvd00.mdb"_qs)->exec(u"DROP TABLE AtlD61"_qs); },
         db::ErrorKind::TableMissing, u"AtlD61"_qs},
        {"meeting tables",
         [](Folder &f) {
             auto m = f.open(u"Kvd00.mdb"_qs);
             m->exec(u"DROP TABLE AtlD30"_qs);
             m->exec(u"DROP TABLE AtlD37"_qs);
         },
         db::ErrorKind::TableMissing, u"AtlD30, AtlD37"_qs},
        {"history file", [](Folder &f) { QFile::remove(f.file(u"Kvd02.mdb"_qs)); }, db::ErrorKind::FileMissing,
         QString()},
        {"officials table", [](Folder &f) { f.open(u"Kvd01.mdb"_qs)->exec(u"DROP TABLE AtlD81"_qs); },
         db::ErrorKind::TableMissing, u"AtlD81"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        c.damage(folder);
        UtilityData data;
        EXPECT_FALSE(data.activate(folder.path()));
        EXPECT_FALSE(data.isOpen());
        ASSERT_TRUE(data.problem().has_value());
        EXPECT_EQ(data.problem()->kind(), c.kind);
        // A missing file has no table to name, so those cases leave the table empty and skip this
        // comparison.
        if (!c.table.isEmpty()) {
            EXPECT_EQ(data.problem()->table(), c.table);
        }
        // Looking for a file must not create it: Gone.mdb stays absent, and Kvd02.mdb is absent
        // only in the case that removed it.
        EXPECT_FALSE(QFile::exists(folder.path() + u"Gone.mdb"_qs));
        EXPECT_EQ(QFile::exists(folder.file(u"Kvd02.mdb"_qs)), QString::fromLatin1(c.what) != u"history file"_qs);
    }
}

TEST_F(Opener, ReadsTheSettingsWithTheirDefaults)
{
    // The first case shows that Plek is trimmed. In the second, a null and a blank limit fall back
    // to 6 and 25, a null Datum to 15/03/2024, and the empty Opm still leaves its comma.
    struct Case {
        QVariant opm, plek, datum, min, max;
        int minAge, maxAge;
        QString caption;
    } cases[] = {
        {u"Interschools"_qs, u"  Stadium  "_qs, u"14/03/2024"_qs, 8, 19, 8, 19,
         u"Interschools, Stadium - 14/03/2024"_qs},
        {u""_qs, u"Stadium"_qs, QVariant(), QVariant(), u" "_qs, 6, 25, u", Stadium - 15/03/2024"_qs},
        // Day first whatever the locale: 03/04 is the third of April.
        {u"A"_qs, u"B"_qs, u"03/04/2024"_qs, 6, 25, 6, 25, u"A, B - 03/04/2024"_qs},
    };
    for (const Case &c : cases) {
        build()
            .settings(u"Opm"_qs, c.opm)
            .settings(u"Plek"_qs, c.plek)
            .settings(u"Datum"_qs, c.datum)
            .settings(u"MinGrens"_qs, c.min)
            .settings(u"MaxGrens"_qs, c.max);
        const UtilitySettings &s = load().settings();
        EXPECT_EQ(s.MinGrens, c.minAge);
        EXPECT_EQ(s.MaxGrens, c.maxAge);
        EXPECT_EQ(s.caption(), c.caption);
    }
    // With no settings row at all, the same defaults hold as for empty values.
    exec(u"DELETE FROM AtlD00"_qs);
    const UtilitySettings &s = load().settings();
    EXPECT_EQ(s.MinGrens, 6);
    EXPECT_EQ(s.MaxGrens, 25);
    EXPECT_EQ(s.Datum, QDate(2024, 3, 15));
}

TEST_F(Opener, HoldsTheCataloguesInLookupOrderAndDefaultsEmptyFolders)
{
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    addType(1, u"100m"_qs, u"100m"_qs);
    // The arguments are number, type, gender and age. The rows go in as 5, 6, 7 and must come out
    // as 6, 7, 5: both of age 12 first, M before S, then age 14.
    addDefinition(5, 1, u"S"_qs, 14);
    addDefinition(6, 1, u"M"_qs, 12);
    addDefinition(7, 7, u"S"_qs, 12);
    {
        auto own = m_folder.open(u"Kvd06.mdb"_qs);
        // Besk '90' refers to the AtlD18 row below with Nom '90', which is how event 9 gets the
        // text "Own" in front of its note "own".
        own->exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Tipe, Nota) VALUES (9, '90', 12, 'S', 0, 'own')"_qs);
        own->exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Tipe, Nota) VALUES (5, '90', 12, 'S', 0, 'own')"_qs);
        own->exec(u"INSERT INTO AtlD18 (Nom, Ita, Ite) VALUES ('90', 'Eie', 'Own')"_qs);
    }
    m_folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET Import = '', Data = ''"_qs);
    const UtilityData &d = load();
    QStringList order;
    for (const EventDefinition &def : d.events().definitions())
        order << QString::number(def.Nommer);
    // AtlD10 by age, gender and type, then AtlD19 as stored.
    EXPECT_EQ(order, (QStringList{u"6"_qs, u"7"_qs, u"5"_qs, u"9"_qs, u"5"_qs}));
    // Number 5 is in both tables, with age 14 in AtlD10 and 12 in AtlD19. The lookup gives the one
    // that comes first in the order, from AtlD10.
    EXPECT_EQ(d.events().definition(5)->Oud, 14);
    ASSERT_EQ(d.events().types().size(), 3u);
    EXPECT_EQ(d.events().types()[0].Nom, 7); // stored order
    EXPECT_EQ(d.events().eventText(9, true), u"Own own"_qs);
    EXPECT_FALSE(d.importFolder().isEmpty());
    EXPECT_TRUE(d.dataFolder().endsWith(u"Data/"_qs));
}
