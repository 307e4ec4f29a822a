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

/// From this age athletes are men and women, below it boys and girls.
constexpr int kSeniorAge = 19;

} // namespace dovrin
