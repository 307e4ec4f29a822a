#include "db/error.h"
#include "ui/messages.h"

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
}
