#pragma once

namespace dovrin {

/// Age codes of AtlD00.MinGrens/MaxGrens: 5..25 are years (25 the open class);
/// 26..38 are masters classes, code c standing for 25 + 5 * (c - 25) years.
constexpr int kLowestAgeCode = 5;
constexpr int kOpenAgeCode = 25;
constexpr int kHighestAgeCode = 38;

constexpr int ageForCode(int code) { return code > kOpenAgeCode ? kOpenAgeCode + 5 * (code - kOpenAgeCode) : code; }
/// The code of an age in years; a masters age maps to its five-year class code.
constexpr int codeForAge(int age) { return age > kOpenAgeCode ? kOpenAgeCode + (age - kOpenAgeCode) / 5 : age; }
/// The age group of an age in years: a masters age falls in its five-year band (43 in 40).
constexpr int ageBand(int age) { return age > kOpenAgeCode ? 5 * (age / 5) : age; }

/// From this age athletes are men and women, below it boys and girls: the rule of the printouts and
/// their captions (draw cards, record lists, programme lists, the reports, the points tables' groups).
constexpr int kSeniorAge = 19;

/// The primary-school ages, 6 to 13: the "SJeug" classes of the settings' age lists (after "VSkool 5"),
/// the programme template's band "6-13" and the points tables' "LS Ouderdom" list.
constexpr int kFirstPrimaryAge = 6;
constexpr int kLastPrimaryAge = 13;
/// The last of the "Jeug" classes of the settings' age lists (14 to 18); "Junior" follows.
constexpr int kLastYouthAge = 18;
/// The last high-school age (14 to 19): the programme template's band "14-19" and the points tables'
/// "HS Ouderdom" list.
constexpr int kLastHighSchoolAge = 19;

/// From this age the athletes grid of the entries program takes the letters of men and women (M, V / W),
/// below it those of boys and girls.
constexpr int kAdultLetterAge = 20;
/// From this age the Afrikaans result sheet of an item names men and women; the English one keeps kSeniorAge.
constexpr int kAfrikaansSheetSeniorAge = 20;
/// From this age the officials' cards name boys "Mans" (girls turn "Vroue" at kSeniorAge).
constexpr int kCardMenAge = 21;

} // namespace dovrin
