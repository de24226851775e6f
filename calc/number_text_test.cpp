// Reading and writing the numbers of the boxes. The window reads results
// back from its own boxes, so a written result must read back as the very
// same double; and both directions must ignore the process locale, which Qt
// sets from the environment.

#include "test_support.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rounding.h"

namespace calc {
namespace {

using testing_support::row_name;
using testing_support::SameDouble;

// Only the Range rows use it, with a minus sign for text such as "-1e400".
constexpr double inf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// Text to number.

struct ReadRow {
    std::string_view name;
    // Owns its characters, unlike name: two Range rows build their text at run time from 400
    // zeros, and a view of those temporaries would dangle.
    std::string text;
    // Where no number is found, 0 here means plus zero, even for "-" or "-inf": number_from_text
    // returns before it applies the sign.
    double value;

    // Bytes outside printable ASCII as escapes: many of those here print as nothing.
    friend void PrintTo(const ReadRow& row, std::ostream* os) {
        *os << '"';
        for (const char c : row.text.substr(0, 24)) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F) {
                *os << c;
            } else {
                *os << "\\x" << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 0xF];
            }
        }
        *os << (row.text.size() > 24 ? "...\"" : "\"");
    }
};

// Holds no state. The suites below reuse its one test under their own prefixes, so a row name has
// to be unique only within its suite; gtest accepts letters, digits and underscores in it.
class NumberFromTextTest : public testing::TestWithParam<ReadRow> {};

TEST_P(NumberFromTextTest, Reads) {
    const ReadRow& row = GetParam();
    EXPECT_PRED_FORMAT2(SameDouble, number_from_text(row.text), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Decimals, NumberFromTextTest,
    testing::Values(ReadRow{"start_molarity", "1", 1},
                    ReadRow{"start_volume", "1000", 1000},
                    ReadRow{"start_mw", "45.8", 45.8},
                    // What the box holds while "45.8" is being typed.
                    ReadRow{"trailing_point", "45.", 45},
                    ReadRow{"comma", "0,5", 0.5},
                    ReadRow{"leading_point", ".5", 0.5},
                    ReadRow{"leading_zeros", "00045.8", 45.8},
                    ReadRow{"negative", "-45.8", -45.8},
                    ReadRow{"plus_sign", "+2", 2},
                    ReadRow{"written_result", "0.00000000002", 2e-11},
                    ReadRow{"nearest_double", "0.30000000000000004", 0.30000000000000004}),
    row_name<ReadRow>);

// number_shape looks ahead past the mark and the sign, and takes them in only once a digit
// follows. So "1e-" has a shape of length 1 and reads 1, while "2.5e+2" is taken whole.
INSTANTIATE_TEST_SUITE_P(
    Exponents, NumberFromTextTest,
    testing::Values(ReadRow{"lower_e", "1e5", 100000},
                    ReadRow{"upper_e_negative", "1E-3", 0.001},
                    ReadRow{"plus_exponent", "2.5e+2", 250},
                    ReadRow{"comma_and_exponent", "1,5e2", 150},
                    // An exponent needs digits; without them the mark is trailing text.
                    ReadRow{"e_without_digits", "1e", 1},
                    ReadRow{"e_sign_without_digits", "1e-", 1},
                    ReadRow{"written_large", "4.503599627370498e+15", 4503599627370498.0}),
    row_name<ReadRow>);

INSTANTIATE_TEST_SUITE_P(
    NoNumber, NumberFromTextTest,
    testing::Values(ReadRow{"empty", "", 0},
                    ReadRow{"errore", "errore", 0},
                    ReadRow{"lone_minus", "-", 0},
                    ReadRow{"lone_point", ".", 0},
                    ReadRow{"minus_point", "-.", 0},
                    ReadRow{"exponent_only", "e5", 0},
                    ReadRow{"double_sign", "--1", 0},
                    ReadRow{"blank_after_sign", "- 1", 0},
                    // The window skips what comes before a box's number.
                    ReadRow{"leading_blank", " 7.25", 0},
                    ReadRow{"leading_no_break_space", "\xC2\xA0" "7.25", 0},
                    ReadRow{"inf", "inf", 0},
                    ReadRow{"minus_inf", "-inf", 0},
                    ReadRow{"infinity", "infinity", 0},
                    ReadRow{"nan", "nan", 0},
                    ReadRow{"upper_nan", "NaN", 0},
                    ReadRow{"hex", "0x10", 0}),
    row_name<ReadRow>);

INSTANTIATE_TEST_SUITE_P(
    TrailingText, NumberFromTextTest,
    testing::Values(ReadRow{"letters", "12abc", 12},
                    ReadRow{"unit", "45.8 g", 45.8},
                    ReadRow{"second_point", "1.2.3", 1.2},
                    ReadRow{"second_comma", "1,2,3", 1.2},
                    ReadRow{"after_exponent", "1.5e3x", 1500},
                    // Each escape ends its string: "\xA0" "0" is not "\xA00".
                    ReadRow{"no_break_space_after", "12.5" "\xC2\xA0", 12.5},
                    ReadRow{"thin_space_as_thousands_separator", "1" "\xE2\x80\x89" "000", 1}),
    row_name<ReadRow>);

// Beyond the range of a double: infinity of the sign above, 0 below, and
// subnormals kept. Which way it goes depends on the leading digit's place,
// not on the exponent alone.
INSTANTIATE_TEST_SUITE_P(
    Range, NumberFromTextTest,
    testing::Values(
        ReadRow{"overflow", "1e400", inf},
        ReadRow{"negative_overflow", "-1e400", -inf},
        ReadRow{"underflow", "1e-400", 0},
        ReadRow{"subnormal", "1e-320", 1e-320},
        ReadRow{"smallest_subnormal", "4.9e-324", 4.9406564584124654e-324},
        ReadRow{"below_half_the_smallest", "2e-324", 0},
        ReadRow{"largest", "1.7976931348623157e308", 1.7976931348623157e308},
        ReadRow{"just_beyond_largest", "1.8e308", inf},
        ReadRow{"digits_carry_into_range", "123e306", 1.23e308},
        ReadRow{"digits_carry_out_of_range", "1234e306", inf},
        ReadRow{"fraction_out_of_range", "0.1e310", inf},
        ReadRow{"fraction_in_range", "0.0001e310", 1e306},
        ReadRow{"fraction_underflow", "0.01e-322", 0},
        ReadRow{"zero_with_huge_exponent", "0e400", 0},
        // Exponents past the range of a 64-bit integer.
        ReadRow{"huge_exponent", "1e9999999999999999999", inf},
        ReadRow{"huge_negative_exponent", "1e-9999999999999999999", 0},
        ReadRow{"four_hundred_digits", "1" + std::string(400, '0'), inf},
        ReadRow{"four_hundred_decimals", "0." + std::string(400, '0') + "1", 0}),
    row_name<ReadRow>);

// ---------------------------------------------------------------------------
// Number to text.

struct WriteRow {
    std::string_view name;
    double value;
    // The exact characters expected. A view is enough because the rows are all string literals.
    std::string_view text;

    friend void PrintTo(const WriteRow& row, std::ostream* os) { *os << row.name; }
};

class TextFromNumberTest : public testing::TestWithParam<WriteRow> {};

// Compares characters, not values, so a trailing zero or an exponent would fail even if it read
// back as the same double.
TEST_P(TextFromNumberTest, WritesPlainDecimals) {
    const WriteRow& row = GetParam();
    EXPECT_EQ(text_from_number(row.value), row.text);
}

// 1e-11 is the inclusive lower end of the plain range, and 999999999999999 is the last whole
// number below its exclusive upper end. 0.30000000000000004 keeps its 17 digits because
// text_from_number never rounds for display; that is the work of arrotonda.
INSTANTIATE_TEST_SUITE_P(
    Plain, TextFromNumberTest,
    testing::Values(WriteRow{"zero", 0, "0"},
                    WriteRow{"one", 1, "1"},
                    WriteRow{"start_mw", 45.8, "45.8"},
                    WriteRow{"negative", -45.8, "-45.8"},
                    WriteRow{"fraction", 0.916, "0.916"},
                    WriteRow{"five_figures", 0.33333, "0.33333"},
                    WriteRow{"whole", 123457, "123457"},
                    WriteRow{"nanomolar", 45800000000, "45800000000"},
                    WriteRow{"eleven_decimals", 1.2346e-7, "0.00000012346"},
                    WriteRow{"smallest_rounded", 1e-11, "0.00000000001"},
                    WriteRow{"two_e_minus_11", 2e-11, "0.00000000002"},
                    WriteRow{"largest_plain", 999999999999999, "999999999999999"},
                    WriteRow{"not_rounded", 0.30000000000000004, "0.30000000000000004"}),
    row_name<WriteRow>);

// Shares its name with the fixture above but is a plain TEST, so it takes no rows and is reported
// without the "Plain/" prefix.
TEST(TextFromNumberTest, ExponentOutsidePlainRange) {
    // From 1e15 up and below 1e-11, the double just below it included.
    const std::array<double, 8> values{
        1e15, -1e15, 4503599627370498.0, 1e300, 1.7976931348623157e308,
        9.999999999999998e-12, -5e-12, 4.9406564584124654e-324};
    // Only the presence of an exponent and the exact reading back are checked; the digits
    // themselves are left open.
    for (const double x : values) {
        const std::string text = text_from_number(x);
        EXPECT_NE(text.find('e'), std::string::npos) << text;
        EXPECT_PRED_FORMAT2(SameDouble, number_from_text(text), x) << text;
    }
}

// ---------------------------------------------------------------------------
// Every result arrotonda can give survives being written and read back.

std::vector<double> rounded_results() {
    std::vector<double> xs;
    // Several sit at a half of the fifth figure, such as 1.00005, which is 10000.5 after × 10^4.
    // 9.99996 carries into the next decade and gives 10.
    constexpr std::array<double, 10> mantissas{1,       1.00005, 1.23456789, 2.5,    3.3333333,
                                               4.99995, 5,       6.02214,    9.99995, 9.99996};
    // Starts low enough for results to vanish: 1e-12 rounds to 0, while 5e-12 gives 1e-11. At the
    // top, 9.99996e300 is still far from overflow.
    for (int k = -12; k <= 300; ++k) {
        const std::string power = "1e" + std::to_string(k);
        double scale = 0;
        // Parsing gives the double nearest 10^k, which std::pow does not promise. The error code
        // can be ignored because these powers are all in range.
        std::from_chars(power.data(), power.data() + power.size(), scale);
        for (const double m : mantissas) xs.push_back(m * scale);
    }
    // Log-uniform magnitudes with arbitrary last bits; a fixed seed so that
    // a failure repeats.
    std::mt19937_64 engine(20240501);
    // The exponent is drawn, not the value; a uniform draw of values would land almost wholly in
    // the top decades. The standard fixes the engine's sequence but not the distribution's, so
    // another standard library may give other values.
    std::uniform_real_distribution<double> decade(-12.0, 300.0);
    for (int i = 0; i < 20000; ++i) xs.push_back(std::pow(10.0, decade(engine)));
    for (const double x : {0.0, 12344.5, 99999.5, 9999.95, 0.000123455, 0.10002, 5e-12,
                           4503599627370497.0, 4503599627370498.0, 999999999999999.0}) {
        xs.push_back(x);
    }

    std::vector<double> results;
    // Both signs are rounded. arrotonda turns a vanished negative into plus zero, so -0 does not
    // occur among the results.
    for (const double x : xs) {
        const double r = arrotonda(x).risultato;
        results.push_back(r);
        results.push_back(arrotonda(-x).risultato);
    }
    return results;
}

TEST(RoundTripTest, RoundedResultsReadBackBitForBit) {
    for (const double r : rounded_results()) {
        const std::string text = text_from_number(r);
        EXPECT_PRED_FORMAT2(SameDouble, number_from_text(text), r) << '"' << text << '"';
        const double magnitude = std::fabs(r);
        // Repeats the condition in text_from_number, so a change of either bound has to be made in
        // both places. The smallest non-zero result is 1 / 1e11, exactly on the inclusive lower
        // bound, so here an exponent appears only from 1e15 up.
        const bool plain = r == 0 || (magnitude >= 1e-11 && magnitude < 1e15);
        EXPECT_EQ(text.find('e') == std::string::npos, plain) << '"' << text << '"';
    }
}

// ---------------------------------------------------------------------------
// A comma locale must change neither direction. The test command generates
// one and names it in MIREVANTA_COMMA_LOCALE: then it must be there, so that
// the case cannot quietly skip itself where it is meant to run.

class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        const char* required = std::getenv("MIREVANTA_COMMA_LOCALE");
        if (required != nullptr && *required != '\0') {
            ASSERT_NE(std::setlocale(LC_ALL, required), nullptr)
                << "MIREVANTA_COMMA_LOCALE names " << required << ", which is not installed";
            return;
        }
        for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) return;
        }
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, PointStaysTheSeparator) {
    // Without a comma in force the checks below would prove nothing, so the test stops here.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_PRED_FORMAT2(SameDouble, number_from_text("45.8"), 45.8);
    // The comma is accepted because number_from_text replaces it, not because of the locale.
    EXPECT_PRED_FORMAT2(SameDouble, number_from_text("0,5"), 0.5);
    EXPECT_EQ(text_from_number(45.8), "45.8");
    EXPECT_EQ(text_from_number(2e-11), "0.00000000002");
}

}  // namespace
}  // namespace calc
