/*
 * Checks joining folders and names, finding files whatever their case, and judging names typed by
 * a user. Only the case test touches the disk, in a temporary folder of its own; the others work
 * on texts alone.
 */
#include "common/core/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;

TEST(Paths, JoinsWithExactlyOneSeparator)
{
    EXPECT_EQ(joinPath(u"/data/meet/"_qs, u"Gala.mdb"_qs), u"/data/meet/Gala.mdb"_qs);
    // A folder stored without its closing separator is still joined soundly.
    EXPECT_EQ(joinPath(u"/data/meet"_qs, u"Gala.mdb"_qs), u"/data/meet/Gala.mdb"_qs);
    EXPECT_EQ(joinPath(u"/data/meet//"_qs, u"/Gala.mdb"_qs), u"/data/meet/Gala.mdb"_qs);
    // The root folder is itself a separator: it must neither vanish nor be doubled.
    EXPECT_EQ(joinPath(u"/"_qs, u"Kvd00.mdb"_qs), u"/Kvd00.mdb"_qs);
    EXPECT_EQ(joinPath(QString(), u"a.mdb"_qs), u"a.mdb"_qs);
#ifndef Q_OS_WIN
    // Outside Windows the system takes a backslash as part of a name, so it has to be turned into
    // "/" for the path to work.
    EXPECT_EQ(joinPath(u"/data\\meet\\"_qs, u"Gala.mdb"_qs), u"/data/meet/Gala.mdb"_qs);
#endif
    EXPECT_EQ(withClosingSeparator(u" /x "_qs), u"/x/"_qs);
}

TEST(Paths, FindsNamesWithoutRegardToCase)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"Kvd00.mdb"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result carries the spelling on disk, not the one asked for.
    EXPECT_EQ(findInFolder(dir.path(), u"KVD00.MDB"_qs), joinPath(dir.path(), u"Kvd00.mdb"_qs));
    EXPECT_EQ(findInFolder(dir.path(), u"none.mdb"_qs), joinPath(dir.path(), u"none.mdb"_qs));
    EXPECT_TRUE(isOrdinaryFile(dir.filePath(u"Kvd00.mdb"_qs)));
    EXPECT_FALSE(isOrdinaryFile(dir.path()));
}

TEST(Paths, SafeFileNames)
{
    for (const char16_t *ok : {u"Gala.mdb", u"Backup 2026", u"a.b"})
        EXPECT_TRUE(isSafeFileName(QString::fromUtf16(ok)));
    // Names of blanks, or a dot among blanks, are refused as well, so blanks cannot hide an empty
    // name.
    for (const char16_t *bad : {u"", u"  ", u".", u" . ", u"..", u"a/b", u"a\\b", u"c:x", u"x?", u"../up"})
        EXPECT_FALSE(isSafeFileName(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
}

// What a refused name is told it may not hold: each thing once, in the order typed.
TEST(Paths, WhatANameMayNotHold)
{
    // An empty list does not prove a name safe: the empty name gives one too. A ".." is reported
    // whole, with no extra ".", and blanks are not reported.
    const struct {
        const char16_t *name;
        QStringList refused;
    } cases[] = {
        {u"Gala 2026", {}},
        {u"", {}},
        {u" . ", {u"."_qs}},
        {u"..", {u".."_qs}},
        {u"a..b", {u".."_qs}},
        {u"x*y*z", {u"*"_qs}},
        {u"a/b:c/d", {u"/"_qs, u":"_qs}},
        {u"../up?", {u".."_qs, u"/"_qs, u"?"_qs}},
        {u"x\tb\x01<", {u"\t"_qs, u"\x01"_qs, u"<"_qs}},
        {u"\"a|b\"", {u"\""_qs, u"|"_qs}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(refusedInFileName(QString::fromUtf16(c.name)), c.refused) << QString::fromUtf16(c.name).toStdString();
}
