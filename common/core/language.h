#pragma once

#include <QString>

namespace dovrin {

/// The two languages of the suite, with the codes stored in Opsies.Taal.
enum class Language { Afrikaans = 0, English = 3 };

/// The module programs read 0 as Afrikaans and any other stored value as English.
inline Language languageFromStored(int stored) { return stored == 0 ? Language::Afrikaans : Language::English; }
inline int storedLanguage(Language l) { return static_cast<int>(l); }
inline Language otherLanguage(Language l) { return l == Language::Afrikaans ? Language::English : Language::Afrikaans; }

/// A text in both languages, chosen by the current one.
struct BiText {
    QString af;
    QString en;
    BiText() = default;
    BiText(const char16_t *a, const char16_t *e) : af(QString::fromUtf16(a)), en(QString::fromUtf16(e)) { }
    BiText(QString a, QString e) : af(std::move(a)), en(std::move(e)) { }
    const QString &in(Language l) const { return l == Language::Afrikaans ? af : en; }
};

/// Short form for code that holds a language: tr(l, u"Stoor", u"Save").
inline QString tr(Language l, const char16_t *af, const char16_t *en)
{
    return QString::fromUtf16(l == Language::Afrikaans ? af : en);
}

} // namespace dovrin
