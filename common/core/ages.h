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

} // namespace dovrin
