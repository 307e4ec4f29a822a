#include "pageoptions.h"

#include "core/numbers.h"
#include "numbertext.h"

namespace dovrin::reports {

bool ReportOptions::check(const QString &name) const
{
    const auto it = checks.find(name);
    return it != checks.end() && it->second;
}

int ReportOptions::option(const QString &name) const
{
    const auto it = options.find(name);
    return it == options.end() ? 0 : it->second;
}

QString ReportOptions::text(const QString &name) const
{
    const auto it = texts.find(name);
    return it == texts.end() ? QString() : it->second;
}

std::array<bool, kEventGroups> ReportOptions::block(int base) const
{
    std::array<bool, kEventGroups> b{};
    for (int k = 0; k < kEventGroups; ++k)
        b[size_t(k)] = chkitm[size_t(base + k)];
    return b;
}

ReportOptions startOptions(Language l)
{
    ReportOptions o;
    const bool af = l == Language::Afrikaans;
    auto set = [&](std::initializer_list<std::pair<const char *, bool>> values) {
        for (const auto &[name, value] : values)
            o.checks[QLatin1String(name)] = value;
    };
    // Page 1
    set({{"chkSSpanne", true}, {"chkUitdun", false}, {"chkNul", false}, {"chkSPlek", true}, {"chkSSges(0)", false},
         {"chkSSges(1)", false}, {"chkSSges(2)", true}, {"chkSIn(0)", false}, {"chkSIn(1)", false}});
    o.options[u"optSvolg"_qs] = 1;
    // Page 2
    set({{"chkSpan", af}, {"chkGem", false}, {"chkVoorgee", false}, {"chkPBkomp", false}, {"chkItem", false},
         {"chkGroep", false}, {"chkOntleed", false}, {"chkBasis(0)", true}, {"chkBasis(1)", false},
         {"chkBasis(2)", true}, {"chkGes(0)", true}, {"chkGes(1)", true}, {"chkGes(2)", false}, {"chkOud(0)", true},
         {"chkOud(1)", false}, {"chkPres", true}, {"chkAflos", false}, {"chkAfl2", false}});
    o.options[u"optBK"_qs] = 0;
    o.options[u"optPSort"_qs] = 0;
    o.texts[u"txtMPres"_qs] = u" "_qs;
    o.texts[u"txtGPres"_qs] = u" "_qs;
    // Page 3
    set({{"chkOntSpan", true}, {"chkOntOud", true}});
    o.options[u"optOntSM"_qs] = 3;
    // Page 4
    set({{"chkMedSpan", true}, {"chkMedDeel", false}});
    o.options[u"optMedItms"_qs] = 0;
    // Page 5
    o.options[u"optVeelG"_qs] = 2;
    o.options[u"optVKBasis"_qs] = 0;
    // Page 6
    o.options[u"optHitm"_qs] = 0;
    o.options[u"optItRec"_qs] = 1;
    o.options[u"optHerTipe"_qs] = 0;
    o.texts[u"txtRks1"_qs] = u"1"_qs;
    o.texts[u"txtRks2"_qs] = u"3"_qs;
    o.texts[u"txtPvan"_qs] = u"1"_qs;
    o.texts[u"txtPtot"_qs] = u"3"_qs;
    set({{"chkHplk", false}, {"chkHerVeel", false}, {"chkHoud", true}, {"chkHIn(0)", false}, {"chkHIn(1)", false}});
    // Page 7
    set({{"chkSSpan", true}, {"chkSItem", true}, {"chkSges(0)", true}, {"chkSges(1)", true}, {"chkSges(2)", false},
         {"chkSOud(0)", true}, {"chkSOud(1)", false}, {"chkSGem", true}, {"chkSOntl", false}, {"chkSAitm", false},
         {"chkSPItm", false}});
    o.texts[u"txtVan"_qs] = u"1"_qs;
    o.texts[u"txtTot"_qs] = u"3"_qs;
    // Page 8
    set({{"chkVSpan", true}, {"chkVItem", true}, {"chkBkomp", false}, {"chkVOud(0)", true}, {"chkVOud(1)", false},
         {"chkVGes(0)", true}, {"chkVGes(1)", true}});
    o.options[u"optVVTab"_qs] = 0;
    // Page 9
    set({{"chkASpan", true}, {"chkAItem", true}, {"chkBest", !af}, {"chkAGes(0)", true}, {"chkAGes(1)", true},
         {"chkAGes(2)", false}, {"chkAOud(0)", true}, {"chkAOud(1)", false}});
    o.options[u"optATabPnt"_qs] = 0;
    o.options[u"optTTab"_qs] = 0;
    // Page 10
    o.options[u"optMega"_qs] = 0;

    if (af) {
        for (int k = 0; k < 18; ++k) {
            o.chkitm[size_t(20 + k)] = true;
            o.chkitm[size_t(60 + k)] = true;
        }
        for (int k = 0; k < kEventGroups; ++k)
            o.chkitm[size_t(80 + k)] = true;
    }
    return o;
}

void applyActivationValues(ReportOptions &o, const ReportSettings &s, int teamCount, int programmeCount)
{
    o.options[u"optVeelG"_qs] = 0;
    o.checks[u"chkSpan"_qs] = true;
    o.checks[u"chkItem"_qs] = false;
    o.checks[u"chkASpan"_qs] = true;
    o.checks[u"chkAItem"_qs] = true;
    o.checks[u"chkSSpan"_qs] = true;
    o.checks[u"chkSItem"_qs] = true;
    o.checks[u"chkGem"_qs] = false;
    o.checks[u"chkGroep"_qs] = false;
    o.checks[u"chkVoorgee"_qs] = false;
    o.checks[u"chkAfl2"_qs] = false;
    o.checks[u"chkPres"_qs] = true;
    if (s.GItems > 0 || s.MItems > 0 || s.SItems > 0) {
        o.checks[u"chkPres"_qs] = false;
        o.texts[u"txtSPres"_qs] = signedText(s.SItems);
        o.texts[u"txtMPres"_qs] = signedText(s.MItems);
        o.texts[u"txtGPres"_qs] = signedText(s.GItems);
    } else {
        o.texts[u"txtSPres"_qs] = u"10"_qs;
        o.texts[u"txtMPres"_qs] = u"10"_qs;
        o.texts[u"txtGPres"_qs] = u"10"_qs;
    }
    // The default of the chosen method, so a threshold run after the preview is not read as a count.
    o.texts[u"txtAtl"_qs] = o.option(u"optATabPnt"_qs) != 1 ? u"20"_qs : o.option(u"optTTab"_qs) == 1 ? u"750"_qs : u"900"_qs;
    o.texts[u"txtItm"_qs] = u"4"_qs;
    o.texts[u"txtVan"_qs] = u"1"_qs;
    o.texts[u"txtTot"_qs] = u"20"_qs;
    o.texts[u"txtBonus"_qs] = u"0"_qs;
    o.texts[u"txtVVatl"_qs] = u"5"_qs;
    o.texts[u"txtSPlek"_qs] = u"3"_qs;
    o.texts[u"txtOvan"_qs] = signedText(s.MinGrens);
    o.texts[u"txtOtot"_qs] = signedText(s.MaxGrens);
    o.texts[u"txtVanaf"_qs] = plainText(s.MinGrens);
    o.texts[u"txtNa"_qs] = plainText(s.MaxGrens);
    o.checks[u"chkHplk"_qs] = true;
    o.checks[u"chkSPItm"_qs] = true;
    o.checks[u"chkMedSpan"_qs] = true;
    o.options[u"optMedItms"_qs] = 0;
    o.texts[u"txtMedP"_qs] = u"3"_qs;
    for (auto &list : o.teamSelection)
        list.assign(size_t(std::max(0, teamCount)), true);
    for (auto &list : o.programmeSelection)
        list.assign(size_t(std::max(0, programmeCount)), true);
    for (int i = 0; i < 10; ++i)
        o.texts[u"txtPlek(%1)"_qs.arg(i)] = u"1"_qs;
}

QString clampMedalPlaces(const QString &text)
{
    QString t = text;
    if (leadingNumber(t) < 1)
        t = u"1"_qs;
    if (leadingNumber(t) > 10)
        t = u"10"_qs;
    return t;
}

} // namespace dovrin::reports
