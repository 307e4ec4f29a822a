#include "meeting/domain/gridorder.h"

#include <QStringView>

namespace dovrin::meeting {

namespace {

// A case-blind comparison of two ASCII texts is a plain comparison of their lower-case forms, code
// unit by code unit, as the general one folds them; made once per cell, it spares the general
// comparison at every step of the sort. Other texts keep the general comparison.
bool asciiFolded(const QString &text, std::string &folded)
{
    folded.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80)
            return false;
        folded[size_t(i)] = char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    }
    return true;
}

} // namespace

GenericOrderKey::GenericOrderKey(const QString &t) : text(t)
{
    const QString trimmed = t.trimmed();
    // Names make up most sorted texts; parsing them as numbers is the costly part.
    const QChar first = trimmed.isEmpty() ? QChar() : trimmed.front();
    const bool mayBeNumber = !first.isLetter() || QStringView(u"iInN").contains(first);
    if (mayBeNumber)
        number = trimmed.toDouble(&isNumber);
    ascii = asciiFolded(t, folded);
}

int GenericOrderKey::compare(const GenericOrderKey &y) const
{
    if (isNumber && y.isNumber)
        return number < y.number ? -1 : (number > y.number ? 1 : 0);
    if (isNumber != y.isNumber)
        return isNumber ? -1 : 1;
    if (ascii && y.ascii)
        return folded.compare(y.folded);
    return QString::compare(text, y.text, Qt::CaseInsensitive);
}

} // namespace dovrin::meeting
