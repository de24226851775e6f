// Rounding for display. Results are compared bit for bit: the cases sit on
// halves and decade boundaries, where a product taken in another order, a
// multiplication by 10^-k in place of the division, or log10 in place of
// ln x / ln 10 moves the last bit or a shown digit.

#include "test_support.h"
#include "rounding.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace calc {
namespace {

using testing_support::row_name;
using testing_support::SameDouble;

// The double nearest 10^k, read from its decimal text.
double power_of_ten(int k) {
    const std::string text = "1e" + std::to_string(k);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct RoundingRow {
    std::string_view name;
    double x;
    double esponente;
    double risultato;

    friend void PrintTo(const RoundingRow& row, std::ostream* os) { *os << row.name; }
};

class ArrotondaTableTest : public testing::TestWithParam<RoundingRow> {};

TEST_P(ArrotondaTableTest, ExponentAndRoundedValue) {
    const RoundingRow& row = GetParam();
    const Rounded r = arrotonda(row.x);
    EXPECT_PRED_FORMAT2(SameDouble, r.esponente, row.esponente);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, row.risultato);
}

// One row per decade: five figures from 1e-7 up to 1e5, whole numbers from
// 1e4 up, fewer figures below 1e-7 and nothing left below 5e-12.
INSTANTIATE_TEST_SUITE_P(
    Decades, ArrotondaTableTest,
    testing::Values(RoundingRow{"e5_123456_7", 123456.7, 5, 123457},
                    RoundingRow{"e4_12345_6", 12345.6, 4, 12346},
                    RoundingRow{"e3_1234_567", 1234.567, 3, 1234.6},
                    RoundingRow{"e2_123_4567", 123.4567, 2, 123.46},
                    RoundingRow{"e1_12_34567", 12.34567, 1, 12.346},
                    RoundingRow{"e0_1_234567", 1.234567, 0, 1.2346},
                    RoundingRow{"em1_0_1234567", 0.1234567, -1, 0.12346},
                    RoundingRow{"em2_0_01234567", 0.01234567, -2, 0.012346},
                    RoundingRow{"em3_0_001234567", 0.001234567, -3, 0.0012346},
                    RoundingRow{"em4_0_000123456", 0.000123456, -4, 0.00012346},
                    RoundingRow{"em5_1_234567e_5", 1.234567e-5, -5, 1.2346e-5},
                    RoundingRow{"em6_1_234567e_6", 1.234567e-6, -6, 1.2346e-6},
                    RoundingRow{"em7_1_234567e_7", 1.234567e-7, -7, 1.2346e-7},
                    RoundingRow{"em8_four_figures", 1.23456e-8, -8, 1.235e-8},
                    RoundingRow{"em9_three_figures", 1.23456e-9, -9, 1.23e-9},
                    RoundingRow{"em10_two_figures", 1.23456e-10, -10, 1.2e-10},
                    RoundingRow{"em11_one_figure", 1.23456e-11, -11, 1e-11},
                    RoundingRow{"em12_nothing_left", 1.234567e-12, -12, 0},
                    RoundingRow{"subnormal", 1e-310, -310, 0},
                    RoundingRow{"e299", 1e300, 299, 1e300},
                    RoundingRow{"largest_double", 1.7976931348623157e308, 308,
                                1.7976931348623157e308}),
    row_name<RoundingRow>);

INSTANTIATE_TEST_SUITE_P(
    Values, ArrotondaTableTest,
    testing::Values(RoundingRow{"one_third", 0.3333333333333333, -1, 0.33333},
                    RoundingRow{"start_mw", 45.8, 1, 45.8},
                    RoundingRow{"thousand_over_45_8", 21.83406113537118, 1, 21.834},
                    // ln 1000 / ln 10 is 2.9999999999999996.
                    RoundingRow{"thousand", 1000, 2, 1000},
                    RoundingRow{"hundred", 100, 2, 100},
                    RoundingRow{"ten_thousand", 10000, 4, 10000},
                    // Last step a division: 10002 × 1e-5 is 0.10002000000000001.
                    RoundingRow{"divided_last", 0.10002, -1, 0.10002},
                    RoundingRow{"divided_last_0_3", 0.3, -1, 0.3}),
    row_name<RoundingRow>);

// Halves go up, decided on the double product x × 10^k, and a carry may
// reach the next decade.
INSTANTIATE_TEST_SUITE_P(
    Halves, ArrotondaTableTest,
    testing::Values(RoundingRow{"half_up_not_even", 12344.5, 4, 12345},
                    RoundingRow{"half_up_odd", 12345.5, 4, 12346},
                    RoundingRow{"carry_99999_5", 99999.5, 4, 100000},
                    RoundingRow{"just_below_half", 99999.49999999999, 4, 99999},
                    // × 10 gives exactly 99999.5.
                    RoundingRow{"carry_9999_95", 9999.95, 3, 10000},
                    RoundingRow{"below_half_9999_949999999999", 9999.949999999999, 3, 9999.9},
                    RoundingRow{"carry_9_99996", 9.99996, 0, 10},
                    RoundingRow{"carry_0_999995", 0.999995, -1, 1},
                    RoundingRow{"no_carry_0_99999", 0.99999, -1, 0.99999},
                    // × 1e4 gives 10000.500000000002.
                    RoundingRow{"product_above_half", 1.00005, 0, 1.0001},
                    // × 1e8 gives 12345.499999999998.
                    RoundingRow{"product_below_half", 0.000123455, -4, 0.00012345},
                    // × 1e11 gives 0.49999999999999994, and + 0.5 gives exactly 1.
                    RoundingRow{"tie_5e_12", 5e-12, -12, 1e-11},
                    RoundingRow{"below_tie_4_999999999999999e_12", 4.999999999999999e-12, -12, 0},
                    RoundingRow{"half_1_5e_11", 1.5e-11, -11, 2e-11},
                    // x + 0.5 lies between two doubles and goes to the even one.
                    RoundingRow{"two_pow_52_plus_1", 4503599627370497.0, 15, 4503599627370498.0}),
    row_name<RoundingRow>);

// A negative x is rounded by its magnitude: floor(x + 0.5) on the negative
// value itself would send -12344.5 to -12344.
INSTANTIATE_TEST_SUITE_P(
    Negatives, ArrotondaTableTest,
    testing::Values(RoundingRow{"minus_start_mw", -45.8, 1, -45.8},
                    RoundingRow{"minus_half", -12344.5, 4, -12345},
                    RoundingRow{"minus_carry", -9.99996, 0, -10},
                    RoundingRow{"minus_product_below_half", -0.000123455, -4, -0.00012345},
                    RoundingRow{"minus_tie_5e_12", -5e-12, -12, -1e-11},
                    // Positive zero, so the box shows 0 and not -0.
                    RoundingRow{"minus_tiny_gives_plus_zero", -1e-13, -13, 0}),
    row_name<RoundingRow>);

TEST(ArrotondaTest, ZeroRoundsToPlusZero) {
    EXPECT_PRED_FORMAT2(SameDouble, arrotonda(0.0).risultato, 0.0);
    EXPECT_PRED_FORMAT2(SameDouble, arrotonda(-0.0).risultato, 0.0);
}

TEST(ArrotondaTest, NonFiniteStaysNonFinite) {
    // The rules turn this into their own failure; it must not pass as a number.
    EXPECT_EQ(arrotonda(std::numeric_limits<double>::infinity()).risultato,
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(arrotonda(-std::numeric_limits<double>::infinity()).risultato,
              -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(arrotonda(std::numeric_limits<double>::quiet_NaN()).risultato));
}

TEST(ArrotondaTest, EveryPowerOfTenFromOneHundredBillionthUpGivesItself) {
    for (int k = -11; k <= 308; ++k) {
        const double x = power_of_ten(k);
        const Rounded r = arrotonda(x);
        EXPECT_PRED_FORMAT2(SameDouble, r.risultato, x) << "10^" << k;
        // The quotient of logarithms may fall just below k.
        EXPECT_TRUE(r.esponente == k || r.esponente == k - 1)
            << "10^" << k << " has esponente " << r.esponente;
    }
}

// Inputs spread over every decade that a result can have, with mantissas
// on and next to halves, in both signs.
std::vector<double> sweep() {
    constexpr std::array<double, 12> mantissas{1,       1.00005,  1.23456789, 1.5,
                                               2.5,     3.333333, 4.99995,    5,
                                               6.02214, 9.99995,  9.9999499,  9.99996};
    std::vector<double> values;
    for (int k = -13; k <= 300; ++k) {
        const double scale = power_of_ten(k);
        for (const double m : mantissas) {
            values.push_back(m * scale);
            values.push_back(-m * scale);
        }
    }
    return values;
}

TEST(ArrotondaTest, RoundingItsOwnResultGivesItBack) {
    for (const double x : sweep()) {
        const double once = arrotonda(x).risultato;
        EXPECT_PRED_FORMAT2(SameDouble, arrotonda(once).risultato, once)
            << std::setprecision(17) << "from " << x;
    }
}

TEST(ArrotondaTest, SignDoesNotChangeTheDigits) {
    for (const double x : sweep()) {
        if (x < 0) continue;
        const Rounded plus = arrotonda(x);
        const Rounded minus = arrotonda(-x);
        EXPECT_PRED_FORMAT2(SameDouble, minus.esponente, plus.esponente)
            << std::setprecision(17) << "x = " << x;
        EXPECT_PRED_FORMAT2(SameDouble, minus.risultato,
                            plus.risultato == 0 ? 0.0 : -plus.risultato)
            << std::setprecision(17) << "x = " << x;
    }
}

}  // namespace
}  // namespace calc
