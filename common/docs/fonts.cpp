/*
 * Turns the font names documents use into local faces and measures text with them in twips.
 * Measuring runs from lineMetrics() and textWidth() through metricsFor() to layoutFont(), which
 * first makes sure a QGuiApplication exists. Metrics and text widths stay in function statics for
 * the life of the program. These have no lock, so text must be measured from one thread at a time.
 */
#include "common/docs/fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace dovrin::docs {

namespace {

struct Twin {
    const char16_t *windows;
    const char16_t *local;
};

// Both localFamily() and installFontSubstitutes() read this table, so a new pair here serves
// layout and widgets alike. localFamily() takes the first match.
constexpr Twin Twins[] = {
    {u"Arial", u"Liberation Sans"},
    {u"MS Sans Serif", u"Liberation Sans"},
    {u"Microsoft Sans Serif", u"Liberation Sans"},
    {u"Helvetica", u"Liberation Sans"},
    {u"Calibri", u"Carlito"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Times", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Courier", u"Liberation Mono"},
    {u"Arial Narrow", u"Liberation Sans Narrow"},
    {u"Verdana", u"DejaVu Sans"},
    {u"Tahoma", u"DejaVu Sans"},
};

} // namespace

void ensureFontSupport()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Qt allows one application object per program, so a plain QCoreApplication cannot be joined
    // by a GUI one and the program stops here.
    if (QCoreApplication::instance())
        qFatal("dovrin::docs needs a QGuiApplication to measure fonts");
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication holds on to argc by reference and to the argv array, so both must live as
    // long as it does.
    static int argc = 1;
    static char name[] = "dovrin-docs";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

namespace {

QString cacheKey(const FontSpec &f)
{
    // Arial 10 bold gives "Arial/10/b--".
    return f.name + u'/' + QString::number(f.size) + u'/' + QChar(f.bold ? u'b' : u'-') + QChar(f.italic ? u'i' : u'-')
        + QChar(f.underline ? u'u' : u'-');
}

QFontMetricsF &metricsFor(const FontSpec &font)
{
    // The metrics sit behind a pointer so that `last` stays valid when the hash grows and moves
    // its entries. No entry is ever removed.
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    // Nearly every call asks for the font of the call before: that one needs no key.
    static FontSpec lastFont;
    static QFontMetricsF *last = nullptr;
    // `last` is tested first because lastFont starts out as a default FontSpec: a first call for
    // plain Arial 10 would match it while there are no metrics yet.
    if (last && font == lastFont)
        return *last;
    const QString key = cacheKey(font);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(layoutFont(font)));
    lastFont = font;
    last = it->get();
    return *last;
}

} // namespace

QString localFamily(const QString &windowsName)
{
    const QString name = windowsName.trimmed();
    for (const Twin &t : Twins)
        if (name.compare(QString::fromUtf16(t.windows), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(t.local);
    return name.isEmpty() ? QStringLiteral("Liberation Sans") : name;
}

void installFontSubstitutes()
{
    for (const Twin &t : Twins)
        QFont::insertSubstitution(QString::fromUtf16(t.windows), QString::fromUtf16(t.local));
}

QFont layoutFont(const FontSpec &font)
{
    ensureFontSupport();
    QFont f(localFamily(font.name));
    // 10 points become 200 pixels, 8.25 points 165. The floor of 1 is there because Qt refuses a
    // pixel size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(font.size * 20.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Measured at twip size and drawn scaled: hinting would make widths depend on the size.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

LineMetrics lineMetrics(const FontSpec &font)
{
    const QFontMetricsF &m = metricsFor(font);
    return {m.ascent(), m.descent(), m.lineSpacing()};
}

double textWidth(const FontSpec &font, const QString &text)
{
    // A report measures the same names, codes and numbers again and again; shaping them is costly.
    static std::vector<std::pair<FontSpec, QHash<QString, double>>> widths;
    auto it = std::find_if(widths.begin(), widths.end(), [&](const auto &w) { return w.first == font; });
    if (it == widths.end())
        it = widths.insert(widths.end(), {font, {}});
    QHash<QString, double> &known = it->second;
    if (const auto w = known.constFind(text); w != known.cend())
        return *w;
    // Emptied rather than trimmed, which holds each font to 100001 texts at most.
    if (known.size() > 100000)
        known.clear();
    return *known.insert(text, metricsFor(font).horizontalAdvance(text));
}

} // namespace dovrin::docs
