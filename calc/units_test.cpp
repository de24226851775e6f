// Unit tables and conversions. Every sample value is one where the wrong
// operation (dividing by the other column's factor, or multiplying a volume
// by 0.001) gives a different last bit, so a swapped operation fails here.

#include "test_support.h"
#include "units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace calc {
namespace {

using testing_support::row_name;
using testing_support::SameDouble;

// One row per button: caption, both factors, and one value through each
// conversion.
template <typename Unit>
struct FactorRow {
    std::string_view name;
    Unit unit;
    double input;
    double display;
    double entered;
    double base;  // entered × input factor
    double result;
    double shown;  // result × display factor

    friend void PrintTo(const FactorRow& row, std::ostream* os) { *os << row.name; }
};

using ConcentrationRow = FactorRow<ConcentrationUnit>;
using MassRow = FactorRow<MassUnit>;

class ConcentrationUnitTest : public testing::TestWithParam<ConcentrationRow> {};

TEST_P(ConcentrationUnitTest, FactorsAndConversions) {
    const ConcentrationRow& row = GetParam();
    EXPECT_EQ(concentration_captions.at(static_cast<std::size_t>(row.unit)), row.name);
    EXPECT_PRED_FORMAT2(SameDouble, input_factor(row.unit), row.input);
    EXPECT_PRED_FORMAT2(SameDouble, display_factor(row.unit), row.display);
    EXPECT_PRED_FORMAT2(SameDouble, to_base(row.entered, row.unit), row.base);
    EXPECT_PRED_FORMAT2(SameDouble, to_display(row.result, row.unit), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ConcentrationUnitTest,
    testing::Values(
        ConcentrationRow{"molare", ConcentrationUnit::molare, 1, 1, 45.8, 45.8, 0.5, 0.5},
        // 9 / 1000 would be 0.009; 0.7 / 0.001 would be 699.9999999999999.
        ConcentrationRow{"millimolare", ConcentrationUnit::millimolare, 0.001, 1000, 9,
                         0.009000000000000001, 0.7, 700},
        // 19 / 1e6 would be 1.9e-05; 0.9 / 1e-6 would be 900000.0000000001.
        ConcentrationRow{"micromolare", ConcentrationUnit::micromolare, 1e-6, 1e6, 19,
                         1.8999999999999998e-05, 0.9, 900000},
        // 3 / 1e9 would be 3e-09; 17 / 1e-9 would be 16999999999.999998.
        ConcentrationRow{"nanomolare", ConcentrationUnit::nanomolare, 1e-9, 1e9, 3,
                         3.0000000000000004e-09, 17, 17000000000}),
    row_name<ConcentrationRow>);

class MassUnitTest : public testing::TestWithParam<MassRow> {};

TEST_P(MassUnitTest, FactorsAndConversions) {
    const MassRow& row = GetParam();
    EXPECT_EQ(mass_captions.at(static_cast<std::size_t>(row.unit)), row.name);
    EXPECT_PRED_FORMAT2(SameDouble, input_factor(row.unit), row.input);
    EXPECT_PRED_FORMAT2(SameDouble, display_factor(row.unit), row.display);
    EXPECT_PRED_FORMAT2(SameDouble, to_base(row.entered, row.unit), row.base);
    EXPECT_PRED_FORMAT2(SameDouble, to_display(row.result, row.unit), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MassUnitTest,
    testing::Values(
        MassRow{"grammi", MassUnit::grammi, 1, 1, 45.8, 45.8, 45.8, 45.8},
        // 3 / 10 would be 0.3; 0.3 / 0.1 would be 2.9999999999999996.
        MassRow{"decigrammi", MassUnit::decigrammi, 0.1, 10, 3, 0.30000000000000004, 0.3, 3},
        // 41 / 100 would be 0.41; 1.1 / 0.01 would be 110.
        MassRow{"centigrammi", MassUnit::centigrammi, 0.01, 100, 41, 0.41000000000000003, 1.1,
                110.00000000000001},
        // 13 / 1000 would be 0.013; 45.8 / 0.001 would be 45799.99999999999.
        MassRow{"milligrammi", MassUnit::milligrammi, 0.001, 1000, 13, 0.013000000000000001,
                45.8, 45800},
        // 33 / 1e6 would be 3.3e-05; 1.1 / 1e-6 would be 1100000.0000000002.
        MassRow{"microgrammi", MassUnit::microgrammi, 1e-6, 1e6, 33, 3.2999999999999996e-05, 1.1,
                1100000},
        // 9 / 1e9 would be 9e-09; 45.8 / 1e-9 would be 45799999999.99999.
        MassRow{"nanogrammi", MassUnit::nanogrammi, 1e-9, 1e9, 9, 9.000000000000001e-09, 45.8,
                45800000000}),
    row_name<MassRow>);

struct VolumeRow {
    std::string_view name;
    VolumeUnit unit;
    double entered;
    double base;
    double result;
    double shown;

    friend void PrintTo(const VolumeRow& row, std::ostream* os) { *os << row.name; }
};

class VolumeUnitTest : public testing::TestWithParam<VolumeRow> {};

TEST_P(VolumeUnitTest, Conversions) {
    const VolumeRow& row = GetParam();
    EXPECT_EQ(volume_captions.at(static_cast<std::size_t>(row.unit)),
              row.name.substr(0, row.name.find('_')));
    EXPECT_PRED_FORMAT2(SameDouble, to_base(row.entered, row.unit), row.base);
    EXPECT_PRED_FORMAT2(SameDouble, to_display(row.result, row.unit), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, VolumeUnitTest,
    testing::Values(VolumeRow{"millilitri", VolumeUnit::millilitri, 250, 250, 0.25, 0.25},
                    VolumeRow{"microlitri", VolumeUnit::microlitri, 250, 0.25, 0.25, 250},
                    // Divided by 1000: 9 × 0.001 would be 0.009000000000000001.
                    // Multiplied by 1000: 0.7 / 0.001 would be 699.9999999999999.
                    VolumeRow{"microlitri_divided_and_multiplied", VolumeUnit::microlitri, 9,
                              0.009, 0.7, 700}),
    row_name<VolumeRow>);

}  // namespace
}  // namespace calc
