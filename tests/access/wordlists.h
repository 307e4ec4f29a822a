#pragma once
// The word lists every caption and printed text is checked against.

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <initializer_list>

#include <gtest/gtest.h>

namespace dovrin::test {

/// The words of the lists `names` in `folder`, in lower case; "#" begins a comment line.
inline QSet<QString> readWordLists(const QString &folder, std::initializer_list<const char *> names)
{
    QSet<QString> words;
    for (const char *name : names) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (const QString word = QString::fromUtf8(line).trimmed(); !word.isEmpty() && !word.startsWith(u'#'))
                words.insert(word.toLower());
    }
    return words;
}

/// The words of words-af.txt, words-en.txt and names.txt in `folder`. A text passes when each word
/// is in any of them: pages that speak English on both forms, and forms that name the other
/// language's file, mix the languages.
inline QSet<QString> readWordLists(const QString &folder)
{
    return readWordLists(folder, {"words-af.txt", "words-en.txt", "names.txt"});
}

} // namespace dovrin::test
