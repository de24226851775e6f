// The four rules: conversions, zero test, formula order, display unit and
// rounding. Several inputs are chosen so that the formula sits on a half of
// the last shown digit: another grouping of the same operations (multiplying
// the divisors first, dividing before the × 1000, swapping the divisors)
// changes the shown result, so only the stated order passes.

#include "test_support.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace calc {
namespace {

using testing_support::row_name;
using testing_support::SameDouble;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The base-unit fields; the rule's own quantity is 0.
struct Fields {
    // Rows name just the three inputs in their designated initializers. The quantity left out
    // keeps this 0, which makes the row also check that the rule did not write its own field.
    // Designators must follow the declaration order: molarita, peso, volume, mw.
    double molarita = 0;
    double peso = 0;
    double volume = 0;
    double mw = 0;
};

void expect_fields(const RuleResult& r, const Fields& f) {
    EXPECT_PRED_FORMAT2(SameDouble, r.molarita, f.molarita);
    EXPECT_PRED_FORMAT2(SameDouble, r.peso, f.peso);
    EXPECT_PRED_FORMAT2(SameDouble, r.volume, f.volume);
    EXPECT_PRED_FORMAT2(SameDouble, r.mw, f.mw);
}

// One successful call and what it must give. The fields are in base units, while esponente and
// risultato belong to the display unit: 45.8 g shown in milligrammi expects 45800 with exponent 4,
// not 1.
struct ResultRow {
    std::string_view name;
    std::function<RuleResult()> rule;
    Fields fields;
    double esponente;
    double risultato;

    // GoogleTest finds this by argument-dependent lookup when it describes a parameter. Without it
    // the row would be printed as raw bytes.
    friend void PrintTo(const ResultRow& row, std::ostream* os) { *os << row.name; }
};

class RuleResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(RuleResultTest, FieldsAndRoundedResult) {
    const ResultRow& row = GetParam();
    const RuleResult r = row.rule();
    // A failed rule returns zeros in esponente and risultato, so the flags tell a failure from a
    // wrong number. EXPECT rather than ASSERT lets a failing row report flags, fields and result
    // together.
    EXPECT_FALSE(r.ingresso_nullo);
    EXPECT_FALSE(r.not_finite);
    expect_fields(r, row.fields);
    EXPECT_PRED_FORMAT2(SameDouble, r.esponente, row.esponente);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, row.risultato);
}

// A rule call kept for later, so that a table row reads like the call.
template <typename... Args>
std::function<RuleResult()> call(RuleResult (*rule)(Args...),
                                 std::type_identity_t<Args>... args) {
    // Captures by copy, because the lambda runs in the test body, long after the arguments of call
    // are gone. Args is deduced from the function pointer alone: type_identity_t keeps the values
    // out of deduction, so a literal such as 1 converts to double instead of conflicting with it.
    return [=] { return rule(args...); };
}

using CU = ConcentrationUnit;
using MU = MassUnit;
using VU = VolumeUnit;

// The 105.99 row traced: 1000 × 0.15 is 150, × 105.99 is 15898.5, / 1000 is 15.8985. With exponent
// 1 three decimals are kept, so the half goes up to 15.899. In the last row 0.25 mL × 1 mol/L ×
// 45.8 / 1000 is 0.01145 g, shown as 11.45 mg.
INSTANTIATE_TEST_SUITE_P(
    Peso, RuleResultTest,
    testing::Values(
        ResultRow{"start_values_in_grammi",
                  call(regola_peso, 1, 1000, 45.8, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = 1, .volume = 1000, .mw = 45.8}, 1, 45.8},
        ResultRow{"start_values_in_milligrammi",
                  call(regola_peso, 1, 1000, 45.8, CU::molare, VU::millilitri, MU::milligrammi),
                  {.molarita = 1, .volume = 1000, .mw = 45.8}, 4, 45800},
        // molarity × mw first, or volume / 1000 first, gives 15.898.
        ResultRow{"order_0_15_M_105_99",
                  call(regola_peso, 0.15, 1000, 105.99, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = 0.15, .volume = 1000, .mw = 105.99}, 1, 15.899},
        // The same wrong orders give 4.2468.
        ResultRow{"order_0_025_M_169_87",
                  call(regola_peso, 0.025, 1000, 169.87, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = 0.025, .volume = 1000, .mw = 169.87}, 0, 4.2467},
        ResultRow{"millimolare_microlitri_milligrammi",
                  call(regola_peso, 1000, 250, 45.8, CU::millimolare, VU::microlitri,
                       MU::milligrammi),
                  {.molarita = 1, .volume = 0.25, .mw = 45.8}, 1, 11.45}),
    row_name<ResultRow>);

// The microlitre row turns 1000 into 1 mL, so the quotient is a thousand times that of the first
// row. The nanomolar value has exponent 8, which leaves no decimals but never cuts whole digits.
// In the "order" row the decimal result is 100.125, yet the doubles end just below that half and
// 100.12 is shown. The last row goes 630 / 0.009 = 70000, / 64 = 1093.75, and rounds up.
INSTANTIATE_TEST_SUITE_P(
    Molarita, RuleResultTest,
    testing::Values(
        ResultRow{"one_third",
                  call(regola_molarita, 1, 1000, 3, MU::grammi, VU::millilitri, CU::molare),
                  {.peso = 1, .volume = 1000, .mw = 3}, -1, 0.33333},
        ResultRow{"one_third_in_microlitri",
                  call(regola_molarita, 1, 1000, 3, MU::grammi, VU::microlitri, CU::molare),
                  {.peso = 1, .volume = 1, .mw = 3}, 2, 333.33},
        // Converted before rounding: all nine figures are kept.
        ResultRow{"one_third_in_nanomolare",
                  call(regola_molarita, 1, 1000, 3, MU::grammi, VU::millilitri, CU::nanomolare),
                  {.peso = 1, .volume = 1000, .mw = 3}, 8, 333333333},
        // Any other grouping gives 100.13.
        ResultRow{"order",
                  call(regola_molarita, 8.01, 12.5, 6.4, MU::grammi, VU::millilitri, CU::molare),
                  {.peso = 8.01, .volume = 12.5, .mw = 6.4}, 2, 100.12},
        // 9 × 0.001 in place of 9 / 1000 gives 1093.7.
        ResultRow{"volume_divided_by_1000",
                  call(regola_molarita, 0.63, 9, 64, MU::grammi, VU::microlitri, CU::molare),
                  {.peso = 0.63, .volume = 0.009, .mw = 64}, 3, 1093.8}),
    row_name<ResultRow>);

// Exponents 2 for 1000 and 5 for 1000000 are intended: the quotient of logarithms falls just below
// 3 and 6 and is floored. The rounded values are unaffected, because the lower exponent can only
// keep one decimal more.
INSTANTIATE_TEST_SUITE_P(
    Volume, RuleResultTest,
    testing::Values(
        ResultRow{"start_values_in_millilitri",
                  call(regola_volume, 1, 45.8, 45.8, CU::molare, MU::grammi, VU::millilitri),
                  {.molarita = 1, .peso = 45.8, .mw = 45.8}, 2, 1000},
        ResultRow{"start_values_in_microlitri",
                  call(regola_volume, 1, 45.8, 45.8, CU::molare, MU::grammi, VU::microlitri),
                  {.molarita = 1, .peso = 45.8, .mw = 45.8}, 5, 1000000},
        ResultRow{"order",
                  call(regola_volume, 12.5, 8.01, 6.4, CU::molare, MU::grammi, VU::millilitri),
                  {.molarita = 12.5, .peso = 8.01, .mw = 6.4}, 2, 100.12}),
    row_name<ResultRow>);

// In the first row 0.0458 × 1000 / 0.001 / 1000 gives 45.8. In the second the result lies at
// 1.03825, a half of the fourth decimal, so the last bit of the converted mass decides between
// 1.0382 and 1.0383. Negative inputs are not rejected: two of them cancel, as 45800 / -1 / -1000
// is 45.8.
INSTANTIATE_TEST_SUITE_P(
    Mw, RuleResultTest,
    testing::Values(
        ResultRow{"millimolare_milligrammi",
                  call(regola_mw, 1, 45.8, 1000, CU::millimolare, MU::milligrammi, VU::millilitri),
                  {.molarita = 0.001, .peso = 0.0458, .volume = 1000}, 1, 45.8},
        // The mass is 1038.25 × 0.001; 1038.25 / 1000 would give 1.0382.
        ResultRow{"mass_multiplied_by_factor",
                  call(regola_mw, 1, 1038.25, 1000, CU::molare, MU::milligrammi, VU::millilitri),
                  {.molarita = 1, .peso = 1.0382500000000001, .volume = 1000}, 0, 1.0383},
        ResultRow{"order",
                  call(regola_mw, 12.5, 8.01, 6.4, CU::molare, MU::grammi, VU::millilitri),
                  {.molarita = 12.5, .peso = 8.01, .volume = 6.4}, 2, 100.12},
        ResultRow{"two_negative_inputs",
                  call(regola_mw, -1, 45.8, -1000, CU::molare, MU::grammi, VU::millilitri),
                  {.molarita = -1, .peso = 45.8, .volume = -1000}, 1, 45.8}),
    row_name<ResultRow>);

// A negative result is rounded by its magnitude and keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    NegativeResult, RuleResultTest,
    testing::Values(
        ResultRow{"peso_one_negative",
                  call(regola_peso, -1, 1000, 45.8, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = -1, .volume = 1000, .mw = 45.8}, 1, -45.8},
        ResultRow{"peso_three_negatives",
                  call(regola_peso, -1, -1000, -45.8, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = -1, .volume = -1000, .mw = -45.8}, 1, -45.8},
        // -12344.5 exactly: a half goes away from zero.
        ResultRow{"peso_negative_half",
                  call(regola_peso, -1, 1000, 12344.5, CU::molare, VU::millilitri, MU::grammi),
                  {.molarita = -1, .volume = 1000, .mw = 12344.5}, 4, -12345},
        ResultRow{"molarita_one_negative",
                  call(regola_molarita, 1, -1000, 3, MU::grammi, VU::millilitri, CU::molare),
                  {.peso = 1, .volume = -1000, .mw = 3}, -1, -0.33333},
        ResultRow{"volume_three_negatives",
                  call(regola_volume, -12.5, -8.01, -6.4, CU::molare, MU::grammi, VU::millilitri),
                  {.molarita = -12.5, .peso = -8.01, .mw = -6.4}, 2, -100.12}),
    row_name<ResultRow>);

// ---------------------------------------------------------------------------
// Zero test: each rule, each input position, each value that counts as zero.

using Field = double RuleResult::*;

// One rule reduced to a form that the zero test can drive by position. Index i means the same
// input in entered, converted, inputs and input_names, and follows the order of the rule's
// parameters; a swapped entry would check the wrong field.
struct RuleUnderTest {
    std::string_view name;
    // The units are fixed inside the stored lambda, which gives all four rules the same signature
    // of three doubles.
    std::function<RuleResult(double, double, double)> rule;
    // Non-zero entered values, in units whose conversion shows in the fields.
    std::array<double, 3> entered;
    // Exact doubles, not tidy decimals: 3 × 0.1 is 0.30000000000000004 and 9 × 0.001 is
    // 0.009000000000000001, whereas 250 / 1000 is exactly 0.25.
    std::array<double, 3> converted;
    // Pointers to members, so that one loop can read a different set of RuleResult fields for each
    // rule.
    std::array<Field, 3> inputs;
    // Used in failure messages and in the test names, so they may hold letters, digits and
    // underscores but no spaces.
    std::array<std::string_view, 3> input_names;
    // The field of the quantity solved for, which has to stay 0.
    Field own;
};

// 9 millimolare, 3 decigrammi, 250 microlitri and mw 45.8 throughout.
const std::array<RuleUnderTest, 4> rules{{
    {"regola_molarita",
     [](double p, double v, double m) {
         return regola_molarita(p, v, m, MU::decigrammi, VU::microlitri, CU::molare);
     },
     {3, 250, 45.8},
     {0.30000000000000004, 0.25, 45.8},
     {&RuleResult::peso, &RuleResult::volume, &RuleResult::mw},
     {"peso", "volume", "mw"},
     &RuleResult::molarita},
    {"regola_volume",
     [](double c, double p, double m) {
         // The last unit is the display unit. It has no influence here, since a zero input ends
         // the rule before the formula.
         return regola_volume(c, p, m, CU::millimolare, MU::decigrammi, VU::millilitri);
     },
     {9, 3, 45.8},
     {0.009000000000000001, 0.30000000000000004, 45.8},
     {&RuleResult::molarita, &RuleResult::peso, &RuleResult::mw},
     {"molarita", "peso", "mw"},
     &RuleResult::volume},
    {"regola_mw",
     [](double c, double p, double v) {
         // Here the last unit belongs to the volume input: regola_mw takes no display unit.
         return regola_mw(c, p, v, CU::millimolare, MU::decigrammi, VU::microlitri);
     },
     {9, 3, 250},
     {0.009000000000000001, 0.30000000000000004, 0.25},
     {&RuleResult::molarita, &RuleResult::peso, &RuleResult::volume},
     {"molarita", "peso", "volume"},
     &RuleResult::mw},
    {"regola_peso",
     [](double c, double v, double m) {
         return regola_peso(c, v, m, CU::millimolare, VU::microlitri, MU::grammi);
     },
     {9, 250, 45.8},
     {0.009000000000000001, 0.25, 45.8},
     {&RuleResult::molarita, &RuleResult::volume, &RuleResult::mw},
     {"molarita", "volume", "mw"},
     &RuleResult::peso},
}};

struct ZeroKind {
    std::string_view name;
    double value;
};

// NaN belongs here and not among the NonFiniteTest rows: the rules test for zero before they test
// for infinity, so a NaN sets ingresso_nullo and leaves not_finite false.
const std::array<ZeroKind, 3> zeros{{{"zero", 0.0}, {"minus_zero", -0.0}, {"nan", nan}}};

// The parameter is a rule, the position of the input to spoil, and the value to put there.
class ZeroInputTest
    : public testing::TestWithParam<std::tuple<RuleUnderTest, int, ZeroKind>> {};

TEST_P(ZeroInputTest, FailsWithAllThreeInputsConverted) {
    const auto& [rule, slot, zero] = GetParam();
    std::array<double, 3> args = rule.entered;
    // The other two inputs stay valid, so the flag can come from this position alone.
    args[slot] = zero.value;

    const RuleResult r = rule.rule(args[0], args[1], args[2]);

    EXPECT_TRUE(r.ingresso_nullo);
    EXPECT_FALSE(r.not_finite);
    EXPECT_PRED_FORMAT2(SameDouble, r.esponente, 0.0);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, 0.0);
    EXPECT_PRED_FORMAT2(SameDouble, r.*rule.own, 0.0);
    // The inputs beside the zero must be converted too, even those after it: a rule that returned
    // at the first zero would leave later fields at 0 and fail here.
    for (int i = 0; i < 3; ++i) {
        const double field = r.*rule.inputs[i];
        if (i != slot) {
            EXPECT_PRED_FORMAT2(SameDouble, field, rule.converted[i]) << rule.input_names[i];
        } else if (std::isnan(zero.value)) {
            // NaN needs its own check because it compares unequal even to itself, and its bit
            // pattern is not part of what the rule promises.
            EXPECT_TRUE(std::isnan(field)) << rule.input_names[i] << " is " << field;
        } else {
            // A zero keeps its sign through the conversion, so -0 entered is expected as -0 in the
            // field.
            EXPECT_PRED_FORMAT2(SameDouble, field, zero.value) << rule.input_names[i];
        }
    }
}

// Builds names such as regola_peso_with_mw_minus_zero. Each combination needs a different name,
// which holds because the rule, the input within a rule and the kind of zero all appear in it.
std::string zero_input_name(const testing::TestParamInfo<ZeroInputTest::ParamType>& info) {
    const auto& [rule, slot, zero] = info.param;
    return std::string(rule.name) + "_with_" +
           std::string(rule.input_names.at(static_cast<std::size_t>(slot))) + "_" +
           std::string(zero.name);
}

// Range(0, 3) leaves out its upper end and gives positions 0, 1 and 2. With four rules and three
// kinds of zero that makes 36 tests.
INSTANTIATE_TEST_SUITE_P(EveryInput, ZeroInputTest,
                         testing::Combine(testing::ValuesIn(rules), testing::Range(0, 3),
                                          testing::ValuesIn(zeros)),
                         zero_input_name);

TEST(ZeroInputTest, TestedAfterConversion) {
    // 1e-320 × 1e-9 underflows to 0.
    const RuleResult mass =
        regola_molarita(1e-320, 1000, 45.8, MU::nanogrammi, VU::millilitri, CU::molare);
    // The entered mass is not zero, but the exact product 1e-329 is far below half the smallest
    // double, about 4.9e-324. A zero test on the entered number would miss it.
    EXPECT_TRUE(mass.ingresso_nullo);
    EXPECT_PRED_FORMAT2(SameDouble, mass.peso, 0.0);
    EXPECT_PRED_FORMAT2(SameDouble, mass.volume, 1000.0);

    const RuleResult molarity =
        regola_peso(1e-320, 1000, 45.8, CU::nanomolare, VU::millilitri, MU::grammi);
    EXPECT_TRUE(molarity.ingresso_nullo);
    EXPECT_PRED_FORMAT2(SameDouble, molarity.molarita, 0.0);

    // The same number in grams is tiny but not zero, so it passes.
    const RuleResult grams =
        regola_molarita(1e-320, 1000, 45.8, MU::grammi, VU::millilitri, CU::molare);
    // The formula then gives about 2e-322, which rounds to 0 as an ordinary result without a flag.
    EXPECT_FALSE(grams.ingresso_nullo);
    EXPECT_PRED_FORMAT2(SameDouble, grams.peso, 1e-320);
}

// ---------------------------------------------------------------------------
// Results the rounding has no digits for.

TEST(UnderflowTest, ResultThatUnderflowsRoundsToZero) {
    // Every input passes the zero test; the quotient falls below the
    // smallest double.
    const RuleResult r =
        regola_molarita(1e-300, 1e300, 1e300, MU::grammi, VU::millilitri, CU::molare);
    // 1e-297 / 1e300 is already 0 after the first division. A zero result is finite, so finish
    // accepts it. esponente is not compared: for a display value of 0 it is minus infinity, from
    // ln 0, and not the 0 of a failed rule.
    EXPECT_FALSE(r.ingresso_nullo);
    EXPECT_FALSE(r.not_finite);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, 0.0);

    // The smallest double passes the test; the final / 1000 underflows.
    const RuleResult smallest = regola_peso(4.9406564584124654e-324, 1, 1, CU::molare,
                                            VU::millilitri, MU::grammi);
    EXPECT_FALSE(smallest.ingresso_nullo);
    EXPECT_FALSE(smallest.not_finite);
    EXPECT_PRED_FORMAT2(SameDouble, smallest.risultato, 0.0);
}

TEST(UnderflowTest, NegativeUnderflowShowsPlainZero) {
    // The formula gives -0; the box must not show "-0".
    const RuleResult r =
        regola_molarita(-1e-300, 1e300, 1e300, MU::grammi, VU::millilitri, CU::molare);
    // -0 is not below 0, so arrotonda takes the path for positive numbers, where -0 × 1e11 + 0.5
    // is 0.5 and its floor is +0.
    EXPECT_FALSE(r.ingresso_nullo);
    EXPECT_FALSE(r.not_finite);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, 0.0);
}

// A call that must end in not_finite. The row holds no expected exponent or result, since both
// have to stay 0 in every such case.
struct NonFiniteRow {
    std::string_view name;
    std::function<RuleResult()> rule;
    Fields fields;

    friend void PrintTo(const NonFiniteRow& row, std::ostream* os) { *os << row.name; }
};

class NonFiniteTest : public testing::TestWithParam<NonFiniteRow> {};

TEST_P(NonFiniteTest, ReportedWithoutAResult) {
    const NonFiniteRow& row = GetParam();
    const RuleResult r = row.rule();
    // Two paths lead here: an infinite input stops the rule before the formula, while finite
    // inputs that overflow are stopped in finish, before the rounding.
    EXPECT_TRUE(r.not_finite);
    EXPECT_FALSE(r.ingresso_nullo);
    EXPECT_PRED_FORMAT2(SameDouble, r.esponente, 0.0);
    EXPECT_PRED_FORMAT2(SameDouble, r.risultato, 0.0);
    // The converted inputs survive the failure, an infinite one included.
    expect_fields(r, row.fields);
}

// All inputs are finite here, so the flag has to come from finish. In "peso_product" 1e10 × 1e300
// passes the largest double, about 1.8e308, and the later / 1000 cannot bring an infinity back. In
// "volume_display_microlitri" the formula still gives a finite 1e308 mL, and only the step to
// microlitres overflows.
INSTANTIATE_TEST_SUITE_P(
    Overflow, NonFiniteTest,
    testing::Values(
        NonFiniteRow{"peso_product",
                     call(regola_peso, 1e300, 1e10, 1, CU::molare, VU::millilitri, MU::grammi),
                     {.molarita = 1e300, .volume = 1e10, .mw = 1}},
        NonFiniteRow{"peso_product_negative",
                     call(regola_peso, -1e300, 1e10, 1, CU::molare, VU::millilitri, MU::grammi),
                     {.molarita = -1e300, .volume = 1e10, .mw = 1}},
        NonFiniteRow{"mw_times_1000",
                     call(regola_mw, 1, 1e306, 1, CU::molare, MU::grammi, VU::millilitri),
                     {.molarita = 1, .peso = 1e306, .volume = 1}},
        NonFiniteRow{"molarita_quotient",
                     call(regola_molarita, 1e300, 1e-300, 1, MU::grammi, VU::millilitri,
                          CU::molare),
                     {.peso = 1e300, .volume = 1e-300, .mw = 1}},
        // Finite in mol/L, beyond the range once × 1e9.
        NonFiniteRow{"molarita_display_nanomolare",
                     call(regola_molarita, 1e300, 1, 1, MU::grammi, VU::millilitri, CU::nanomolare),
                     {.peso = 1e300, .volume = 1, .mw = 1}},
        NonFiniteRow{"volume_display_microlitri",
                     call(regola_volume, 1, 1e305, 1, CU::molare, MU::grammi, VU::microlitri),
                     {.molarita = 1, .peso = 1e305, .mw = 1}},
        NonFiniteRow{"peso_display_nanogrammi",
                     call(regola_peso, 1e300, 1000, 1, CU::molare, VU::millilitri, MU::nanogrammi),
                     {.molarita = 1e300, .volume = 1000, .mw = 1}}),
    row_name<NonFiniteRow>);

// An infinite input is what a box reading "1e400" gives.
INSTANTIATE_TEST_SUITE_P(
    InfiniteInput, NonFiniteTest,
    testing::Values(
        NonFiniteRow{"peso_infinite_molarity",
                     call(regola_peso, inf, 1000, 45.8, CU::molare, VU::millilitri, MU::grammi),
                     {.molarita = inf, .volume = 1000, .mw = 45.8}},
        NonFiniteRow{"mw_infinite_mass",
                     call(regola_mw, 1, -inf, 1000, CU::molare, MU::grammi, VU::millilitri),
                     {.molarita = 1, .peso = -inf, .volume = 1000}},
        // Dividing by it would give 0, which is no result of the inputs.
        NonFiniteRow{"molarita_infinite_volume",
                     call(regola_molarita, 45.8, inf, 45.8, MU::grammi, VU::millilitri, CU::molare),
                     {.peso = 45.8, .volume = inf, .mw = 45.8}},
        NonFiniteRow{"volume_infinite_mw",
                     call(regola_volume, 1, 45.8, -inf, CU::molare, MU::grammi, VU::millilitri),
                     {.molarita = 1, .peso = 45.8, .mw = -inf}},
        // inf / inf is not a number.
        NonFiniteRow{"molarita_infinite_mass_and_volume",
                     call(regola_molarita, inf, inf, 45.8, MU::grammi, VU::millilitri, CU::molare),
                     {.peso = inf, .volume = inf, .mw = 45.8}}),
    row_name<NonFiniteRow>);

}  // namespace
}  // namespace calc
