// Number texts: the meters' plain text, the digit patterns of the statistics
// and autoplay windows, the return percentage, and whole numbers typed in.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "fake/fake_platform.h"

namespace keno {
namespace {

using fake::kEnglish;
using fake::kFrench;
using fake::kGerman;

// One value and the exact text it must produce; the plain-text, pattern and percent suites all
// share it.
struct TextCase {
    double value;
    const char* expected;
};

// Lets gtest name a failing case by its input and expected text instead of dumping the struct's
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.value << " -> \"" << c.expected << '"'; }

// --- plain text

class NumbersPlainText : public ::testing::TestWithParam<TextCase> {};

// plainText must match exactly: no grouping and no exponent even at 1e20, negative zero writes
// "0", and fractions keep every digit needed (1/3 gives sixteen threes, 1e-7 stays in positional
// form).
TEST_P(NumbersPlainText, MatchesTheMetersText) {
    EXPECT_EQ(plainText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersPlainText,
    ::testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{1, "1"}, TextCase{-3, "-3"},
                      TextCase{50, "50"}, TextCase{8020, "8020"}, TextCase{40000, "40000"},
                      TextCase{100050, "100050"}, TextCase{1234567, "1234567"},
                      TextCase{1e15, "1000000000000000"}, TextCase{2.5e15, "2500000000000000"},
                      TextCase{1e20, "100000000000000000000"}, TextCase{0.5, "0.5"}, TextCase{-0.5, "-0.5"},
                      TextCase{0.1, "0.1"}, TextCase{2.25, "2.25"}, TextCase{1.0 / 3, "0.3333333333333333"},
                      TextCase{1e-7, "0.0000001"}));

// Whatever plainText writes, the whole-number reader gives back unchanged:
// the settings store relies on it for the values it keeps.
TEST(NumbersPlainText, WholeNumbersReadBackExactly) {
    // The values reach the 32-bit limits and 1e15; plainText never groups, so English separators
    // are enough to read each text back to the same double.
    for (double v : {0.0, 1.0, -1.0, 50.0, 600.0, 10001.0, -32768.0, 2147483647.0, 123456789012345.0, 1e15}) {
        const auto back = parseWholeNumber(plainText(v), kEnglish);
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_EQ(*back, v);
    }
}

// --- digit patterns

class NumbersPattern : public ::testing::TestWithParam<TextCase> {};

// With English separators: zero and anything that rounds to zero give an empty text, halves round
// away from zero, and grouping happens after rounding, so 999.5 becomes "1,000".
TEST_P(NumbersPattern, RoundsHalfAwayAndGroupsByThrees) {
    EXPECT_EQ(patternText(GetParam().value, kEnglish), GetParam().expected);
}

// 0.49999999999999994 is the largest double below one half; adding 0.5 and truncating would
// wrongly give 1 in double arithmetic, so it must stay empty.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersPattern,
    ::testing::Values(TextCase{0, ""}, TextCase{0.4, ""}, TextCase{-0.4, ""}, TextCase{0.49999999999999994, ""},
                      TextCase{0.5, "1"}, TextCase{-0.5, "-1"}, TextCase{1.5, "2"}, TextCase{2.5, "3"},
                      TextCase{-2.5, "-3"}, TextCase{12, "12"}, TextCase{999, "999"}, TextCase{999.4, "999"},
                      TextCase{999.5, "1,000"}, TextCase{1000, "1,000"}, TextCase{-1000, "-1,000"},
                      TextCase{12345, "12,345"}, TextCase{123456, "123,456"}, TextCase{1234567, "1,234,567"},
                      TextCase{-1234567, "-1,234,567"}, TextCase{100000, "100,000"},
                      TextCase{1e12, "1,000,000,000,000"}));


// --- percent

class NumbersPercent : public ::testing::TestWithParam<TextCase> {};

// The value is a fraction: it is multiplied by 100 and written with exactly two decimals and a
// trailing percent sign, rounding half away from zero.
TEST_P(NumbersPercent, TwoDecimalsHalfAwayFromZero) {
    EXPECT_EQ(percentText(GetParam().value, kEnglish), GetParam().expected);
}

// Worked halves: 0.01005 is 1.005 percent and gives "1.01%"; 0.99995 is 99.995 and carries to
// "100.00%"; -0.00005 rounds away to "-0.01%"; 1e-300 gives "0.00%", with no sign and no exponent.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersPercent,
    ::testing::Values(TextCase{0.95, "95.00%"}, TextCase{1.0 / 3, "33.33%"}, TextCase{2.0 / 3, "66.67%"},
                      TextCase{2.5, "250.00%"}, TextCase{0, "0.00%"}, TextCase{1, "100.00%"},
                      // Halves of the decimal text round up, whatever the binary value.
                      TextCase{0.125, "12.50%"}, TextCase{0.00125, "0.13%"}, TextCase{0.00005, "0.01%"},
                      TextCase{0.00004, "0.00%"}, TextCase{1.0005, "100.05%"}, TextCase{0.29, "29.00%"},
                      TextCase{0.575, "57.50%"}, TextCase{0.01005, "1.01%"}, TextCase{0.99995, "100.00%"},
                      TextCase{0.999949, "99.99%"}, TextCase{12.3456, "1234.56%"},
                      TextCase{1000, "100000.00%"}, TextCase{40.0 / 12, "333.33%"},
                      TextCase{-0.5, "-50.00%"}, TextCase{-0.00005, "-0.01%"}, TextCase{1e-300, "0.00%"}));

// --- reading whole numbers

struct ParseCase {
    // The text as typed, before trimming.
    const char* text;
    // Empty means the reader must reject the text.
    std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" -> ";
    // Prints "nothing" for an expected rejection, so the failure message says which kind of case
    // failed.
    if (c.expected) *os << *c.expected; else *os << "nothing";
}

class NumbersParse : public ::testing::TestWithParam<ParseCase> {};

// Checks both the accept/reject decision and the value, and asserts on the decision first, so a
// wrong rejection never dereferences an empty result.
TEST_P(NumbersParse, ReadsAsTheGameExpects) {
    const auto got = parseWholeNumber(GetParam().text, kEnglish);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (got) {
        EXPECT_EQ(*got, *GetParam().expected) << GetParam().text;
        // "-0", "-0.5" and ".5" all round to zero, and each must come back as positive zero.
        if (*got == 0) {
            EXPECT_FALSE(std::signbit(*got)) << "a negative zero for \"" << GetParam().text << '"';
        }
    }
}

// Fractions round half to even (2.5 gives 2, 3.5 gives 4), but any digit past the half tips it
// ("2.500001" gives 3). English commas group at any spacing ("1,00" is 100), but a leading,
// trailing or doubled comma fails, and so does a comma after the point. Only one leading sign is
// allowed, with no blank after it, and exponents and hex are refused.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersParse,
    ::testing::Values(
        ParseCase{"0", 0}, ParseCase{"42", 42}, ParseCase{"  42 ", 42}, ParseCase{"\t7\t", 7},
        ParseCase{"1,000", 1000}, ParseCase{"1,234,567", 1234567}, ParseCase{" 12,000 ", 12000},
        ParseCase{"-3", -3}, ParseCase{"+3", 3}, ParseCase{" -1,000 ", -1000},
        // Fractions: half to even.
        ParseCase{"2.5", 2}, ParseCase{"3.5", 4}, ParseCase{"-2.5", -2}, ParseCase{"-3.5", -4},
        ParseCase{"0.5", 0}, ParseCase{"-0.5", 0}, ParseCase{"1.5", 2}, ParseCase{"2.51", 3},
        ParseCase{"2.50000", 2}, ParseCase{"2.500001", 3}, ParseCase{"2.4999", 2}, ParseCase{"9.5", 10},
        ParseCase{"99.5", 100}, ParseCase{"1,999.5", 2000}, ParseCase{".5", 0}, ParseCase{"5.", 5},
        ParseCase{"-0", 0}, ParseCase{"007", 7}, ParseCase{"1,00", 100}, ParseCase{"12,3,4", 1234}, ParseCase{"2147483647", 2147483647.0},
        // Not numbers.
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"abc", std::nullopt},
        ParseCase{"12abc", std::nullopt}, ParseCase{"1..2", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
        ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{".", std::nullopt},
        ParseCase{"1 2", std::nullopt}, ParseCase{"- 5", std::nullopt}, ParseCase{"--5", std::nullopt},
        ParseCase{",100", std::nullopt}, ParseCase{"100,", std::nullopt}, ParseCase{"1,,000", std::nullopt},
        ParseCase{"1.5,0", std::nullopt}, ParseCase{"1e3", std::nullopt}, ParseCase{"0x10", std::nullopt},
        ParseCase{"5-", std::nullopt}));

// --- reading the plain decimal text of the store and the saved-game file

class NumbersParseText : public ::testing::TestWithParam<ParseCase> {};

// parseNumberText takes no separators: it reads the store's and the file's fixed form, exponent
// included, and its result is never negative zero.
TEST_P(NumbersParseText, ReadsThePlainAndTheExponentForm) {
    const auto got = parseNumberText(GetParam().text);
    ASSERT_EQ(got.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (got) {
        EXPECT_EQ(*got, *GetParam().expected) << GetParam().text;
        EXPECT_FALSE(*got == 0 && std::signbit(*got)) << "a negative zero for \"" << GetParam().text << '"';
    }
}

// "1e999" overflows a double and is refused, as are "inf" and "nan", so a stored value always
// reads back finite.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersParseText,
    ::testing::Values(
        ParseCase{"50", 50}, ParseCase{" -3\t", -3}, ParseCase{"+7", 7}, ParseCase{"0.5", 0.5},
        ParseCase{"2.5E+15", 2.5e15}, ParseCase{"1e3", 1000}, ParseCase{"-0", 0},
        // Whatever the region, a comma is no decimal point and no grouping.
        ParseCase{"1,5", std::nullopt}, ParseCase{"1,000", std::nullopt},
        ParseCase{"", std::nullopt}, ParseCase{"  ", std::nullopt}, ParseCase{"+-5", std::nullopt},
        ParseCase{"+", std::nullopt}, ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
        ParseCase{"1e999", std::nullopt}, ParseCase{"0x10", std::nullopt}, ParseCase{"5 5", std::nullopt}));

// --- the same numbers in three regions

struct RegionCase {
    // Used as the test's name.
    const char* name;
    NumberSeparators separators;
    // The text of 1234567 grouped by this region.
    const char* million;   // 1234567 with "#,###,###"
    const char* twoThirds;  // the return percentage of 2/3
    // The expected results of reading each text under this region; empty means the reader must
    // reject it.
    std::optional<double> dotted, spaced, commaHalf;  // "1.000", "1 000", "2,5" read back
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class NumbersRegion : public ::testing::TestWithParam<RegionCase> {};

// 999 needs no group, so it reads the same in every region.
TEST_P(NumbersRegion, GroupsTheDigitsWithItsSeparator) {
    EXPECT_EQ(patternText(1234567, GetParam().separators), GetParam().million);
    EXPECT_EQ(patternText(999, GetParam().separators), "999");
}

TEST_P(NumbersRegion, WritesThePercentageWithItsDecimalSeparator) {
    EXPECT_EQ(percentText(2.0 / 3, GetParam().separators), GetParam().twoThirds);
}

// The same three texts mean different things by region: in English "1.000" is one and "2,5" is 25;
// in German they are 1000 and 2 (half to even); in French a period is refused and a blank groups.
TEST_P(NumbersRegion, ReadsTypedNumbersInItsForms) {
    const RegionCase& c = GetParam();
    EXPECT_EQ(parseWholeNumber("1.000", c.separators), c.dotted);
    EXPECT_EQ(parseWholeNumber("1 000", c.separators), c.spaced);
    EXPECT_EQ(parseWholeNumber("2,5", c.separators), c.commaHalf);
    EXPECT_EQ(parseWholeNumber(c.million, c.separators), 1234567.0);
}

// Every text written with a pattern reads back as the number it shows, and
// so does the plain text of the store and the meters.
TEST_P(NumbersRegion, ItsOwnTextsReadBack) {
    // -4321 checks that the sign stays in front of a grouped number. The plain text has neither
    // separator, so it reads back under any region.
    for (double v : {1.0, 12.0, 999.0, 1000.0, 12345.0, 999999.0, 1234567.0, -4321.0}) {
        const auto grouped = parseWholeNumber(patternText(v, GetParam().separators), GetParam().separators);
        ASSERT_TRUE(grouped.has_value()) << v;
        EXPECT_EQ(*grouped, v);
        EXPECT_EQ(parseWholeNumber(plainText(v), GetParam().separators), v);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumbersRegion,
    ::testing::Values(
        // In English the comma groups, whatever the size of the group.
        RegionCase{"English", kEnglish, "1,234,567", "66.67%", 1, std::nullopt, 25},
        RegionCase{"German", kGerman, "1.234.567", "66,67%", 1000, std::nullopt, 2},
        // Where a no-break space groups, the blank a keyboard types groups too;
        // the period is neither separator there.
        RegionCase{"French", kFrench, "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567", "66,67%", std::nullopt, 1000, 2}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

TEST(NumbersRegion, EdgesOfTheDecimalCommaAndTheSpaces) {
    // The decimal comma keeps half to even: 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(parseWholeNumber("3,5", kGerman), 4.0);
    EXPECT_EQ(parseWholeNumber("-2,5", kGerman), -2.0);
    // Grouping periods, a decimal comma and outer blanks together: 1999.5 rounds to the even 2000.
    EXPECT_EQ(parseWholeNumber(" 1.999,5 ", kGerman), 2000.0);
    EXPECT_EQ(parseWholeNumber("1.5", kGerman), 15.0);  // grouping, whatever the group's size
    // A grouping period after the decimal comma is refused, as a comma after the point is in
    // English.
    EXPECT_EQ(parseWholeNumber("1,5.0", kGerman), std::nullopt);
    EXPECT_EQ(parseWholeNumber("1\xC2\xA0" "000", kFrench), 1000.0);  // the wider no-break space
    EXPECT_EQ(parseWholeNumber("1\xE2\x80\xAF" "000 000", kFrench), 1000000.0);  // spaces mixed
    // Two blanks in a row make no single separator, so the text is refused.
    EXPECT_EQ(parseWholeNumber("1  000", kFrench), std::nullopt);
    EXPECT_EQ(parseWholeNumber("1\xE2\x80", kFrench), std::nullopt);  // a separator cut short
}

}  // namespace
}  // namespace keno
