// The event catalogue that ships with the suite, made by code when the initialiser creates
// Kvd11.mdb (official events) and Kvd06.mdb (own events). The type numbers are fixed by the
// workbooks, report groups and rules that name them (catalogue-numbers.md); the reference
// performances and curves are demonstration data of our own.
#include "common/db/schema/schema.h"

#include "common/core/eventkinds.h"
#include "common/core/numbers.h"
#include "common/db/database.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace dovrin::schema {

namespace {

// Both ends are included: {6, 9} stands for the ages 6, 7, 8 and 9. A span whose end lies before
// its start holds no age.
struct Span {
    int from;
    int to;
};

// Boys and Girls limit the masters bands to one gender; fillEventCatalogue compares the value with
// the gender it is writing.
enum class Masters { None, Both, Boys, Girls };

/// How an event's reference performance moves with age and gender, and how steep its curve is.
enum class Family { Timed, Jump, Vault, Throw };

// The table in eventTypes() fills this by position, so a field added or moved here shifts the
// meaning of the values in its rows. The number nom goes into AtlD11 as Nom and into AtlD10 as
// Besk, which ties a definition to its type.
struct EventType {
    int nom;
    const char16_t *bska, *bske, *ita, *ite;
    int tipe;
    Family family;
    double base; ///< reference performance of an open-age man (seconds or metres)
    double sensitivity; ///< points per one per cent near the reference
    double metres; ///< distance for the altitude adjustments; 0 for none
    std::vector<Span> boys;
    std::vector<Span> girls; ///< empty: the same as the boys
    Masters masters; ///< who also has the masters bands 30 .. 90
};

// Ages 6 .. 25 in years, then the masters bands of five years from 30 to 90 (the age codes 26 .. 38).
constexpr int kMastersFrom = 30;
// Steps of five from 30 to 90 make 13 bands, the same count as the masters factors in level(); a
// change of either bound needs a change of that array too.
constexpr int kMastersTo = 90;

/// Performance level against the open class: 1 from 21 to 25, lower for the young and the old.
double level(int age)
{
    // The first entry belongs to age 6, so the index is the age less 6: age 12 reads entry 6,
    // which is 0.82.
    static const double youth[] = {0.58, 0.62, 0.66, 0.70, 0.74, 0.78, 0.82, 0.86,
                                   0.89, 0.92, 0.95, 0.97, 0.98, 0.99, 0.995}; // 6 .. 20
    // Ages below 6 are raised to 6 before the lookup, which keeps the index from going negative;
    // they share the factor 0.58.
    if (age <= 20)
        return youth[std::max(age, 6) - 6];
    if (age <= 25)
        return 1.0;
    // One factor per five-year band: age 45 gives (45 - 30) / 5 = 3 and so 0.86. Ages past 90 stay
    // on the last factor, 0.45. Ages 26 to 29 divide to 0 and take the factor of band 30.
    static const double masters[] = {0.97, 0.94, 0.90, 0.86, 0.82, 0.78, 0.74, 0.70, 0.65, 0.60, 0.55, 0.50, 0.45};
    return masters[std::min((age - kMastersFrom) / 5, 12)];
}

// A lower level has to give a worse mark. For times that means a larger number, so the base is
// divided by the level; for distances and heights it is multiplied. A girl of 12 in the 100 m gets
// 11.4 / 0.82 * 1.11, about 15.43 seconds.
double referencePerformance(const EventType &e, bool girl, int age)
{
    const double l = level(age);
    switch (e.family) {
    case Family::Timed: return e.base / l * (girl ? 1.11 : 1.0);
    // An exponent above 1 makes the mark fall faster than the level, one below 1 more slowly. A
    // boy of 12 in the long jump gets 6.9 * 0.82^1.3, about 5.33 metres, where the plain level
    // would give 5.66.
    case Family::Jump: return e.base * std::pow(l, 1.3) * (girl ? 0.82 : 1.0);
    case Family::Vault: return e.base * std::pow(l, 1.6) * (girl ? 0.78 : 1.0);
    case Family::Throw: return e.base * std::pow(l, 0.9) * (girl ? 0.85 : 1.0);
    }
    // Reached only by a value outside the four families; the reference then stays unadjusted for
    // age and gender.
    return e.base;
}

QString decimalText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only behind a decimal point; without this test a whole number such as 400
    // printed with no decimals would shrink to 4.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

/// The curve of one definition: shape Crv (KA) above 1, divisor T (Reg) and B (KD) above 1, and
/// constants Top (KB) and Bot (KC) large enough that the curve reaches well past 1200 points.
/// Near the reference one per cent is worth about `sensitivity` points.
struct Curve {
    // These four are kept as text because they are bound to the KA to KD columns in that form,
    // while the divisor t is bound as a number.
    QString crv, top, bot, b;
    double t;
};

// Works backwards from the wanted steepness to the curve's shape, with the same divisor for every
// event. A sensitivity of 30 gives k of about -0.000617 and crv of about 1.0667, with top 400, bot
// 380 and b 4.2. A lower sensitivity makes k more negative and crv larger: 12 gives about 1.171.
Curve curveFor(double sensitivity)
{
    constexpr double divisor = 4.0;
    // d(points)/d(ln R) at the reference is 400 / (54 |k| T); k = log10(1 - log10(Crv)) / 20.
    const double k = -400.0 / 54.0 / (100.0 * sensitivity * divisor);
    // This is the formula for k solved for Crv. As k is negative for a positive sensitivity, the
    // inner power lies below 1, the outer exponent above 0, and crv therefore above 1. A
    // sensitivity of zero would divide by zero in the line for k.
    const double crv = std::pow(10.0, 1.0 - std::pow(10.0, 20.0 * k));
    return {decimalText(crv, 6), decimalText(100 * divisor, 2), decimalText(95 * divisor, 2),
            decimalText(1.05 * divisor, 3), divisor};
}

// Gives the hurdle height by type number. Only types 32, 33 and 37 look at gender or age; the
// others have one height for everybody who runs them.
QString hurdleNote(int nom, bool girl, int age)
{
    switch (nom) {
    case 28: return u"0.68m"_qs;
    case 29:
    case 30:
    case 34:
    case 35:
    case 36: return u"0.76m"_qs;
    case 31: return u"0.84m"_qs;
    case 32: return girl ? (age >= 50 ? u"0.76m"_qs : u"0.84m"_qs) : u"0.91m"_qs;
    // The tests run in order, so the last value is what remains: 0.91m up to 17, 0.99m for 18 and
    // 19, 1.07m from 20 to 49, and 0.91m again from 50.
    case 33: return age <= 17 ? u"0.91m"_qs : age <= 19 ? u"0.99m"_qs : age >= 50 ? u"0.91m"_qs : u"1.07m"_qs;
    case 37: return girl ? u"0.76m"_qs : (age >= 50 ? u"0.84m"_qs : u"0.91m"_qs);
    }
    return {};
}

/// Implement weights of the throws, by the age bands in which they change.
QString throwNote(int nom, bool girl, int age)
{
    // youngest .. 11, 12-13, 14-15, 16-17, 18-19, open (20-49), 50-59, 60-69, 70+
    const int band = age <= 11 ? 0
        : age <= 13            ? 1
        : age <= 15            ? 2
        : age <= 17            ? 3
        : age <= 19            ? 4
        : age < 50             ? 5
        : age < 60             ? 6
        : age < 70             ? 7
                               : 8;
    // The tables below hold nine weights in the order of the bands, so the band number is the
    // index. A boy of 16 falls in band 3 and puts 5kg; a man in the band of 50 falls in band 6 and
    // puts 6kg.
    static const std::array<const char16_t *, 9> shotBoys{u"2kg",    u"3kg", u"4kg", u"5kg", u"6kg",
                                                          u"7.26kg", u"6kg", u"5kg", u"4kg"};
    static const std::array<const char16_t *, 9> shotGirls{u"2kg", u"2kg", u"3kg", u"3kg", u"4kg",
                                                           u"4kg", u"3kg", u"3kg", u"3kg"};
    static const std::array<const char16_t *, 9> discusBoys{u"0.75kg", u"0.75kg", u"1kg", u"1.5kg", u"1.75kg",
                                                            u"2kg",    u"1.5kg",  u"1kg", u"1kg"};
    static const std::array<const char16_t *, 9> discusGirls{u"0.75kg", u"0.75kg", u"0.75kg", u"1kg",   u"1kg",
                                                             u"1kg",    u"1kg",    u"1kg",    u"0.75kg"};
    static const std::array<const char16_t *, 9> javelinBoys{u"400g", u"400g", u"600g", u"700g", u"800g",
                                                             u"800g", u"700g", u"600g", u"500g"};
    static const std::array<const char16_t *, 9> javelinGirls{u"400g", u"400g", u"500g", u"500g", u"600g",
                                                              u"600g", u"500g", u"500g", u"400g"};
    static const std::array<const char16_t *, 9> hammerBoys{u"3kg",    u"3kg", u"4kg", u"5kg", u"6kg",
                                                            u"7.26kg", u"6kg", u"5kg", u"4kg"};
    static const std::array<const char16_t *, 9> hammerGirls{u"3kg", u"3kg", u"3kg", u"3kg", u"4kg",
                                                             u"4kg", u"3kg", u"3kg", u"3kg"};
    // The type number picks the pair of tables, the gender one of the pair, and the band the
    // entry. Numbers without a case, such as 42 for the long jump, leave the note empty.
    switch (nom) {
    case 46: return QString::fromUtf16((girl ? shotGirls : shotBoys)[band]);
    case 47: return QString::fromUtf16((girl ? discusGirls : discusBoys)[band]);
    case 48: return QString::fromUtf16((girl ? javelinGirls : javelinBoys)[band]);
    case 49: return QString::fromUtf16((girl ? hammerGirls : hammerBoys)[band]);
    }
    return {};
}

// Chooses the note by type number, not by kind or family, so renumbering an event in the table
// would also mean changing the numbers here and in the two note functions.
QString noteFor(const EventType &e, bool girl, int age)
{
    if (e.nom == 25)
        return u"4,3,2,1"_qs; // the Swedish medley: 400, 300, 200 and 100 m
    if ((e.nom >= 28 && e.nom <= 37))
        return hurdleNote(e.nom, girl, age);
    return throwNote(e.nom, girl, age);
}

// Lists the ages in the order of the spans, with the masters bands last. The spans {13, 14} and
// {19, 19} give 13, 14, 19. Nothing removes duplicates, so spans that overlap would yield an age
// twice and, with it, two definitions.
std::vector<int> agesOf(const std::vector<Span> &spans, bool masters)
{
    std::vector<int> ages;
    for (const Span &s : spans)
        for (int a = s.from; a <= s.to; ++a)
            ages.push_back(a);
    // Adds 30, 35 and so on up to 90, each band being represented by its first age.
    if (masters)
        for (int a = kMastersFrom; a <= kMastersTo; a += 5)
            ages.push_back(a);
    return ages;
}

// A short name that keeps the rows of the table below on one line where they fit.
constexpr Family T = Family::Timed;
// An empty girls list already means the same ages as the boys, so absence needs a list that is not
// empty yet yields nothing: the loop from 0 to -1 never runs.
const std::vector<Span> kNoAges{{0, -1}}; // an event the girls do not have

/// The official event types, by type number.
const std::vector<EventType> &eventTypes()
{
    // Built once, on the first call. The order of the rows matters as well as their numbers:
    // definitions are numbered in the order they are written, so a row or an age put in the middle
    // shifts the Nommer of the definitions after it. The braces after the metres hold the boys'
    // spans and then the girls'.
    static const std::vector<EventType> types{
        // Sprints: seconds, hand-time column.
        {1, u"60m", u"60m", u"60m", u"60m", 1, T, 7.4, 30, 0, {{6, 9}}, {}, Masters::None},
        {2, u"80m", u"80m", u"80m", u"80m", 1, T, 9.6, 30, 0, {{6, 10}}, {}, Masters::None},
        {3, u"100m", u"100m", u"100m", u"100m", 1, T, 11.4, 30, 0, {{10, 25}}, {}, Masters::Both},
        {4, u"150m", u"150m", u"150m", u"150m", 1, T, 17.4, 30, 0, {{6, 12}}, {}, Masters::None},
        {5, u"200m", u"200m", u"200m", u"200m", 1, T, 23.2, 28, 0, {{10, 25}}, {}, Masters::Both},
        {6, u"300m", u"300m", u"300m", u"300m", 1, T, 37.0, 26, 0, {{12, 15}}, {}, Masters::None},
        {7, u"400m", u"400m", u"400m", u"400m", 1, T, 51.5, 26, 0, {{14, 25}}, {}, Masters::Both},
        // Middle and long distances: minutes and seconds.
        {8, u"600m", u"600m", u"600m", u"600m", 2, T, 86, 24, 600, {{6, 13}}, {}, Masters::None},
        {9, u"800m", u"800m", u"800m", u"800m", 2, T, 120, 24, 800, {{10, 25}}, {}, Masters::Both},
        {10, u"1000m", u"1000m", u"1000m", u"1000m", 2, T, 158, 24, 1000, {{8, 13}}, {}, Masters::None},
        {11, u"1200m", u"1200m", u"1200m", u"1200m", 2, T, 196, 24, 1200, {{6, 12}}, {}, Masters::None},
        {12, u"1500m", u"1500m", u"1500m", u"1500m", 2, T, 248, 22, 1500, {{8, 25}}, {{9, 25}}, Masters::Both},
        {13, u"2000m", u"2000m", u"2000m", u"2000m", 2, T, 340, 20, 2000, {{14, 17}}, {}, Masters::None},
        {14, u"3000m", u"3000m", u"3000m", u"3000m", 2, T, 540, 20, 3000, {{14, 25}}, {}, Masters::Both},
        {15, u"5000m", u"5000m", u"5000m", u"5000m", 2, T, 940, 18, 5000, {{16, 25}}, {}, Masters::Both},
        {16, u"10000m", u"10000m", u"10000m", u"10000m", 2, T, 1960, 18, 10000, {{18, 25}}, {}, Masters::Both},
        // Relays: kinds 3 (seconds) and 4 (minutes and seconds).
        {17, u"4x60m", u"4x60m", u"4x60m Aflos", u"4x60m Relay", 3, T, 29.0, 28, 0, {{8, 9}}, {}, Masters::None},
        {18, u"4x80m", u"4x80m", u"4x80m Aflos", u"4x80m Relay", 3, T, 37.5, 28, 0, {{6, 13}}, {}, Masters::None},
        {19, u"4x100m", u"4x100m", u"4x100m Aflos", u"4x100m Relay", 3, T, 44.0, 28, 0, {{10, 25}}, {}, Masters::Both},
        {20, u"4x200m", u"4x200m", u"4x200m Aflos", u"4x200m Relay", 3, T, 92.0, 26, 0, {{14, 25}}, {}, Masters::None},
        {21,
         u"4x400m",
         u"4x400m",
         u"4x400m Aflos",
         u"4x400m Relay",
         4,
         T,
         208,
         24,
         1600,
         {{14, 25}},
         {},
         Masters::Both},
        {22,
         u"4x800m",
         u"4x800m",
         u"4x800m Aflos",
         u"4x800m Relay",
         4,
         T,
         485,
         22,
         3200,
         {{14, 25}},
         {},
         Masters::None},
        {23,
         u"4x1500m",
         u"4x1500m",
         u"4x1500m Aflos",
         u"4x1500m Relay",
         4,
         T,
         1010,
         20,
         6000,
         {{16, 25}},
         {},
         Masters::None},
        {24, u"4x150m", u"4x150m", u"4x150m Aflos", u"4x150m Relay", 3, T, 69.0, 28, 0, {{8, 13}}, {}, Masters::None},
        {25,
         u"1000mMed",
         u"1000mMed",
         u"1000m Medley Aflos",
         u"1000m Medley Relay",
         4,
         T,
         124,
         24,
         1000,
         {{14, 25}},
         {},
         Masters::None},
        {26,
         u"4x300m",
         u"4x300m",
         u"4x300m Aflos",
         u"4x300m Relay",
         4,
         T,
         152,
         24,
         1200,
         {{14, 19}},
         {},
         Masters::None},
        {27,
         u"3x800m",
         u"3x800m",
         u"3x800m Aflos",
         u"3x800m Relay",
         4,
         T,
         362,
         22,
         2400,
         {{14, 25}},
         {},
         Masters::None},
        // Hurdles: seconds, hand-time column.
        {28, u"70mH", u"70mH", u"70m Hekkies", u"70m Hurdles", 5, T, 10.6, 26, 0, {{10, 11}}, {}, Masters::None},
        {29,
         u"75mH",
         u"75mH",
         u"75m Hekkies",
         u"75m Hurdles",
         5,
         T,
         11.2,
         26,
         0,
         {{12, 12}},
         {{12, 13}},
         Masters::None},
        {30,
         u"80mH",
         u"80mH",
         u"80m Hekkies",
         u"80m Hurdles",
         5,
         T,
         11.8,
         26,
         0,
         {{13, 13}},
         {{14, 14}},
         Masters::None},
        {31,
         u"90mH",
         u"90mH",
         u"90m Hekkies",
         u"90m Hurdles",
         5,
         T,
         12.9,
         26,
         0,
         {{14, 14}},
         {{14, 15}},
         Masters::None},
        {32,
         u"100mH",
         u"100mH",
         u"100m Hekkies",
         u"100m Hurdles",
         5,
         T,
         14.2,
         26,
         0,
         {{14, 15}},
         {{16, 25}},
         Masters::Girls},
        {33,
         u"110mH",
         u"110mH",
         u"110m Hekkies",
         u"110m Hurdles",
         5,
         T,
         15.3,
         26,
         0,
         {{16, 25}},
         kNoAges,
         Masters::Boys},
        {34, u"150mH", u"150mH", u"150m Hekkies", u"150m Hurdles", 5, T, 22.0, 24, 0, {{12, 12}}, {}, Masters::None},
        {35,
         u"200mH",
         u"200mH",
         u"200m Hekkies",
         u"200m Hurdles",
         5,
         T,
         28.0,
         24,
         0,
         {{13, 14}},
         {{13, 14}, {19, 19}},
         Masters::None},
        {36, u"300mH", u"300mH", u"300m Hekkies", u"300m Hurdles", 5, T, 41.5, 24, 0, {{14, 15}}, {}, Masters::None},
        {37, u"400mH", u"400mH", u"400m Hekkies", u"400m Hurdles", 5, T, 57.0, 24, 0, {{16, 25}}, {}, Masters::Both},
        // Steeplechase: minutes and seconds.
        {38,
         u"1000mHind",
         u"1000mSC",
         u"1000m Hindernis",
         u"1000m Steeplechase",
         6,
         T,
         175,
         20,
         1000,
         {{14, 15}},
         {},
         Masters::None},
        {39,
         u"1500mHind",
         u"1500mSC",
         u"1500m Hindernis",
         u"1500m Steeplechase",
         6,
         T,
         275,
         20,
         1500,
         {{14, 17}},
         {},
         Masters::None},
        {40,
         u"2000mHind",
         u"2000mSC",
         u"2000m Hindernis",
         u"2000m Steeplechase",
         6,
         T,
         370,
         20,
         2000,
         {{16, 25}},
         {},
         Masters::Both},
        {41,
         u"3000mHind",
         u"3000mSC",
         u"3000m Hindernis",
         u"3000m Steeplechase",
         6,
         T,
         585,
         20,
         3000,
         {{18, 25}},
         {},
         Masters::Both},
        // Jumps (kind 7) and the vault and throws (kind 8), in metres.
        {42, u"VS", u"LJ", u"Verspring", u"Long Jump", 7, Family::Jump, 6.9, 20, 0, {{8, 25}}, {}, Masters::Both},
        {43, u"HS", u"HJ", u"Hoogspring", u"High Jump", 7, Family::Jump, 1.95, 24, 0, {{8, 25}}, {}, Masters::Both},
        {44, u"DS", u"TJ", u"Driesprong", u"Triple Jump", 7, Family::Jump, 14.2, 20, 0, {{14, 25}}, {}, Masters::Both},
        {45, u"PS", u"PV", u"Paalspring", u"Pole Vault", 8, Family::Vault, 4.3, 16, 0, {{13, 25}}, {}, Masters::Both},
        {46, u"GS", u"SP", u"Gewigstoot", u"Shot Put", 8, Family::Throw, 14.5, 12, 0, {{8, 25}}, {}, Masters::Both},
        {47, u"DG", u"DT", u"Diskusgooi", u"Discus Throw", 8, Family::Throw, 44, 12, 0, {{12, 25}}, {}, Masters::Both},
        {48, u"SG", u"JT", u"Spiesgooi", u"Javelin Throw", 8, Family::Throw, 58, 12, 0, {{12, 25}}, {}, Masters::Both},
        {49, u"HG", u"HT", u"Hammergooi", u"Hammer Throw", 8, Family::Throw, 50, 12, 0, {{14, 25}}, {}, Masters::Both},
        // Walks: minutes and seconds, the longest in hours.
        {50, u"1000mSt", u"1000mW", u"1000m Stap", u"1000m Walk", 9, T, 280, 16, 1000, {{12, 13}}, {}, Masters::None},
        {51, u"2000mSt", u"2000mW", u"2000m Stap", u"2000m Walk", 9, T, 570, 16, 2000, {{12, 15}}, {}, Masters::None},
        {52, u"3000mSt", u"3000mW", u"3000m Stap", u"3000m Walk", 9, T, 870, 16, 3000, {{14, 19}}, {}, Masters::None},
        {53, u"5000mSt", u"5000mW", u"5000m Stap", u"5000m Walk", 9, T, 1470, 16, 5000, {{14, 25}}, {}, Masters::Both},
        {54,
         u"10000mSt",
         u"10000mW",
         u"10000m Stap",
         u"10000m Walk",
         9,
         T,
         3020,
         16,
         10000,
         {{16, 25}},
         {},
         Masters::Both},
        {55,
         u"20kmSt",
         u"20kmW",
         u"20000m Stap",
         u"20000m Walk",
         10,
         T,
         6150,
         14,
         20000,
         {{17, 25}},
         {},
         Masters::Both},
        {56,
         u"50kmSt",
         u"50kmW",
         u"50000m Stap",
         u"50000m Walk",
         10,
         T,
         16500,
         14,
         50000,
         {{20, 25}},
         {{20, 20}},
         Masters::Boys},
        // Further relays.
        {57, u"8x100m", u"8x100m", u"8x100m Aflos", u"8x100m Relay", 3, T, 94.0, 26, 0, {{10, 19}}, {}, Masters::None},
        {58,
         u"800mMed",
         u"800mMed",
         u"800m Medley Aflos",
         u"800m Medley Relay",
         4,
         T,
         98.0,
         24,
         800,
         {{14, 25}},
         {},
         Masters::None},
        {59,
         u"4x1000m",
         u"4x1000m",
         u"4x1000m Aflos",
         u"4x1000m Relay",
         4,
         T,
         650,
         20,
         4000,
         {{16, 25}},
         {},
         Masters::None},
        // Special field events and two further distances.
        {60, u"GG", u"WT", u"Gewiggooi", u"Weight Throw", 8, Family::Throw, 15.0, 12, 0, {{14, 25}}, {}, Masters::Both},
        {61, u"BG", u"BT", u"Balgooi", u"Ball Throw", 8, Family::Throw, 60, 12, 0, {{6, 13}}, {}, Masters::None},
        {62,
         u"SVS",
         u"SLJ",
         u"Staande Verspring",
         u"Standing Long Jump",
         7,
         Family::Jump,
         2.9,
         18,
         0,
         {{6, 11}},
         {},
         Masters::None},
        {63, u"1609m", u"1609m", u"1609m (Myl)", u"1609m (Mile)", 2, T, 267, 22, 1609, {{16, 25}}, {}, Masters::Both},
        {64,
         u"1000m",
         u"1000m",
         u"1000m (Senior)",
         u"1000m (Senior)",
         2,
         T,
         158,
         24,
         1000,
         {{14, 25}},
         {},
         Masters::Both},
    };
    return types;
}

/// Seconds added to a hand-timed performance: the kinds with a hand-time column, by the distance
/// the short name begins with, as the printed tables convert electronic times to hand times.
double handAdjustment(const EventType &e)
{
    // Kinds without a hand-time column get 0, which is then stored in Reg of AtlD11.
    if (!hasHandTimeColumn(eventKind(e.tipe)))

        return 0;
    // The bound itself belongs to the longer distances: 200m takes 0.24, while 300m is not below
    // 300 and takes 0.14.
    return leadingNumber(QString::fromUtf16(e.bska)) < 300 ? 0.24 : 0.14;
}

} // namespace

// Writes one AtlD11 row per event type, followed by its AtlD10 rows, one for each gender and age
// it is held for. The two inserts are prepared once and reused. Both tables must already exist.
// Numbering starts at 1 on each call, so the function is meant for tables that are still empty.
void fillEventCatalogue(db::Database &db)
{
    // The order of these names is the order in which the values are bound further down; a column
    // added here needs its value at the same place in the list named type.
    QStringList typeFields{u"Nom"_qs, u"Bska"_qs, u"Bske"_qs, u"Ita"_qs, u"Ite"_qs, u"Reg"_qs, u"Tipe"_qs};
    QStringList altitudeFields;
    // Makes eleven columns, H1000m to H2000m, which the eleven altitude steps below fill in the
    // same order.
    for (int h = 1000; h <= 2000; h += 100)
        altitudeFields << u"H%1m"_qs.arg(h);
    typeFields += altitudeFields;
    QStringList marks;
    // One placeholder per column, taken from the list's length, so the statement follows when
    // columns are added: seven fixed ones and eleven altitudes make 18.
    for (int i = 0; i < typeFields.size(); ++i)
        marks << u"?"_qs;
    db::Statement addType(
        db, u"INSERT INTO AtlD11 ("_qs + typeFields.join(u", ") + u") VALUES ("_qs + marks.join(u", ") + u')',
        u"AtlD11"_qs);
    // Thirteen columns but twelve placeholders, as Amp is written as the constant 'J'. The value
    // list in the loop skips Amp and goes from the note straight to the curve's shape.
    db::Statement addDefinition(
        db,
        u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Std, Reg, Tipe, Nota, Amp, KA, KB, KC, KD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'J', ?, ?, ?, ?)"_qs,
        u"AtlD10"_qs);

    int number = 0;
    for (const EventType &e : eventTypes()) {
        // The altitude values appended after these seven are rounded to hundredths. For 800 m the
        // first step, 1000 m up, gives 0.8 * 0.3 * 1 = 0.24 seconds and the eleventh, 2000 m up,
        // gives 2.64. Events with metres 0 get eleven zeros, so the number of values still matches
        // the columns.
        QVariantList type{QString::number(e.nom),
                          QString::fromUtf16(e.bska),
                          QString::fromUtf16(e.bske),
                          QString::fromUtf16(e.ita),
                          QString::fromUtf16(e.ite),
                          handAdjustment(e),
                          e.tipe};
        // Distance events lose time at altitude: about 0.3 s per kilometre for every 100 m above 900 m.
        for (int step = 1; step <= 11; ++step)
            type << (e.metres > 0 ? std::round(e.metres / 1000.0 * 0.3 * step * 100) / 100 : 0.0);
        addType.bindAll(type);
        addType.step();
        // SQLite takes new values only on a statement that was reset after its last step, so this
        // has to come before the next round binds again.
        addType.reset();

        // Worked out once per type, since the sensitivity does not depend on gender or age.
        const Curve curve = curveFor(e.sensitivity);
        // Boys are written before girls, which settles the numbering: type 1 has the ages 6 to 9,
        // so its boys get the numbers 1 to 4 and its girls 5 to 8, and type 2 starts at 9.
        for (const bool girl : {false, true}) {
            // The girls' own spans win when there are some; kNoAges counts as such a list and so
            // keeps the boys' ages from being used.
            const std::vector<Span> &spans = girl && !e.girls.empty() ? e.girls : e.boys;
            // True for Both or for the gender being written. Type 33 is marked Boys, so with
            // kNoAges its girls end up with no row at all.
            const bool masters = e.masters == Masters::Both || e.masters == (girl ? Masters::Girls : Masters::Boys);
            // The 100 m has 16 ages from 10 to 25 and 13 masters bands, so 29 rows per gender.
            for (const int age : agesOf(spans, masters)) {
                // Reg here takes the curve's divisor, whereas Reg in AtlD11 takes the hand-time
                // adjustment. Std holds the reference as text with at most two decimals, in
                // seconds even for events shown in minutes. The gender is stored as M for girls
                // and S for boys.
                addDefinition.bindAll({++number, QString::number(e.nom), age, girl ? u"M"_qs : u"S"_qs,
                                       decimalText(referencePerformance(e, girl, age), 2), curve.t, e.tipe,
                                       noteFor(e, girl, age), curve.crv, curve.top, curve.bot, curve.b});
                addDefinition.step();
                addDefinition.reset();
            }
        }
    }
}

// Fills AtlD18 with the types and AtlD19 with their definitions, the counterparts of AtlD11 and
// AtlD10. The points fields stay empty, Reg is 0 and Amp is 'N' where the official definitions
// have 'J'.
void fillOwnEventCatalogue(db::Database &db)
{
    // School fun events without points tables, numbered clear of the official definitions.
    struct OwnType {
        int nom;
        const char16_t *bska, *bske, *ita, *ite;
    };
    // The numbers go on from 64, the last official type, so a type number belongs to one catalogue
    // only.
    const OwnType types[] = {
        {65, u"50m Sak", u"50m Sack", u"50m Sakresies", u"50m Sack Race"},
        {66, u"50m Eier", u"50m Egg", u"50m Eier-en-lepel", u"50m Egg and Spoon"},
    };
    // Raised before use, so the first definition is 2901. Two types with two genders and eight
    // ages make 32 rows, the last being 2932. The official numbering must stay below 2901 for the
    // two ranges to remain apart.
    int number = 2900;
    for (const OwnType &t : types) {
        db.exec(u"INSERT INTO AtlD18 (Nom, Bska, Bske, Ita, Ite, Reg) VALUES (?, ?, ?, ?, ?, 0)"_qs,
                {QString::number(t.nom), QString::fromUtf16(t.bska), QString::fromUtf16(t.bske),
                 QString::fromUtf16(t.ita), QString::fromUtf16(t.ite)});
        // S comes before M, the same order as boys and girls above, so type 65 takes 2901 to 2908
        // for S and 2909 to 2916 for M.
        for (const char16_t *gender : {u"S", u"M"})
            for (int age = 6; age <= 13; ++age)
                db.exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Std, Reg, Tipe, Nota, Amp, KA, KB, KC, KD) "
                        "VALUES (?, ?, ?, ?, '', 0, 1, '', 'N', '', '', '', '')"_qs,
                        {++number, QString::number(t.nom), age, QString::fromUtf16(gender)});
    }
}

} // namespace dovrin::schema
