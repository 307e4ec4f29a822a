#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

namespace dovrin::test {

/// Whether `text` (a QString, or a QStringList of whole lines) holds each of `parts`. Used as
/// `EXPECT_TRUE(test::holdsAll(page, {u"BAANLOTING", u"Finaal"}))`: a failure is reported at the
/// caller's line, names every part that is missing and shows the text it was looked for in.
template <class Text>::testing::AssertionResult holdsAll(const Text &text, std::initializer_list<QStringView> parts)
{
    QStringList missing;
    for (const QStringView part : parts)
        if (!text.contains(part))
            missing << part.toString();
    if (missing.isEmpty())
        return ::testing::AssertionSuccess();
    QString shown;
    if constexpr (std::is_same_v<Text, QStringList>)
        shown = text.join(u'\n');
    else
        shown = text;
    return ::testing::AssertionFailure() << "missing \"" << missing.join(QStringLiteral("\", \"")).toStdString()
                                         << "\" in:\n"
                                         << shown.toStdString();
}

} // namespace dovrin::test
