/*
 * Holds the constants for table and column names against the schema, and shows that they serve
 * wherever the program needs a name as text. The first test gathers the names from the schema's
 * files and from the constant lists into sets and compares them in both directions. The second
 * puts constants through a small database of its own, so it does not depend on the schema.
 */
#include "common/db/schema/names.h"
#include "common/db/recordset.h"
#include "common/db/schema/schema.h"
#include "common/testing/fixtures.h"

#include <QHash>
#include <QTemporaryDir>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

// The meeting file is added by hand in front of the reference files. A table or field met twice
// does no harm, as the caller gathers names into sets.
std::vector<const schema::FileDef *> allFiles()
{
    std::vector<const schema::FileDef *> files{&schema::meetingFile()};
    for (const schema::FileDef *f : schema::referenceFiles())
        files.push_back(f);
    return files;
}

// The list macro applies its argument to each name it holds, so a constant added there enters this
// test by itself. The comma after the last entry is allowed inside braces.
#define DOVRIN_LIST_NAME(name) QString(db::col::name),
const QStringList kColumns{DOVRIN_STORED_COLUMNS(DOVRIN_LIST_NAME)};
#undef DOVRIN_LIST_NAME
// The helper is undefined and defined anew because the same name now has to look in db::table
// instead of db::col.
#define DOVRIN_LIST_NAME(name) QString(db::table::name),
const QStringList kTables{DOVRIN_STORED_TABLES(DOVRIN_LIST_NAME)};
#undef DOVRIN_LIST_NAME

} // namespace

// Both ways, with the stored spelling: a field the schema gains needs its constant, a constant
// with no field behind it (or spelt with other case) is a name no file holds.
TEST(StoredNames, TheConstantsAreTheSchemasNames)
{
    // Sets are needed because a field such as Nommer belongs to several tables. QString compares
    // with regard to case, so "Spanno" and "SpanNo" would count as two names.
    QSet<QString> fields, tables;
    for (const schema::FileDef *file : allFiles())
        for (const schema::Table &t : file->tables) {
            tables.insert(QString::fromLatin1(t.name));
            for (const schema::Field &f : t.fields)
                fields.insert(QString::fromLatin1(f.name));
        }
    const QSet<QString> columnConstants(kColumns.begin(), kColumns.end());
    const QSet<QString> tableConstants(kTables.begin(), kTables.end());
    // The list keeps repeats and the set drops them, so a smaller set means that two entries have
    // the same text.
    EXPECT_EQ(columnConstants.size(), kColumns.size()) << "a column constant twice";
    EXPECT_EQ(tableConstants.size(), kTables.size()) << "a table constant twice";
    for (const QString &f : fields)
        EXPECT_TRUE(columnConstants.contains(f)) << "no constant for field " << f.toStdString();
    for (const QString &c : columnConstants)
        EXPECT_TRUE(fields.contains(c)) << "no field for constant " << c.toStdString();
    for (const QString &t : tables)
        EXPECT_TRUE(tableConstants.contains(t)) << "no constant for table " << t.toStdString();
    for (const QString &c : tableConstants)
        EXPECT_TRUE(tables.contains(c)) << "no table for constant " << c.toStdString();
}

// Where the names are taken today: a query, a recordset's fields by name, a hash key, SQL text.
TEST(StoredNames, ServeAsTheTextTheyName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.mdb"_qs);
    auto db = db::Database::create(path);
    db->exec(u"CREATE TABLE AtlD20 (Nommer INTEGER, Naam TEXT)"_qs);
    // The table was made by plain SQL, so the layout is read anew before the Recordset relies on
    // it.
    db->forgetLayout();
    {
        db::Recordset rs(*db, db::table::AtlD20);
        rs.addNew();
        rs.setValue(db::col::Nommer, 7);
        rs.setValue(db::col::Naam, u"Noord"_qs);
        rs.update();
    }
    // Read back by path with the names written out as literals, so a wrong constant cannot hide by
    // being wrong in both the writing and the reading. The columns come joined by a bar.
    EXPECT_EQ(test::queryRows(path, u"SELECT Nommer, Naam FROM AtlD20"_qs), QStringList{u"7|Noord"_qs});
    db::Recordset rs(*db, db::Query(db::table::AtlD20).whereEq(db::col::Nommer, 7).orderedBy(db::col::Naam));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(db::col::Naam), u"Noord"_qs);
    EXPECT_EQ(rs.integer(db::col::Nommer), 7);

    EXPECT_EQ(db::col::SpanNo.view(), u"SpanNo");
    // The constant turns into a QString key, and a lookup with the plain text must find it.
    const QHash<QString, int> byName{{db::col::Tnom, 1}};
    EXPECT_EQ(byName.value(u"Tnom"_qs), 1);
    EXPECT_EQ(u"SELECT * FROM "_qs + db::table::AtlD37, u"SELECT * FROM AtlD37"_qs);
}
