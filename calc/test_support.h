#pragma once
// Shared by the calc tests: exact comparison of doubles and row names.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>

namespace calc::testing_support {

/// Bit-for-bit equality, so 0 and -0 differ and a last-bit slip fails;
/// use with EXPECT_PRED_FORMAT2.
inline testing::AssertionResult SameDouble(const char* actual_text, const char* expected_text,
                                           double actual, double expected) {
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << std::setprecision(17) << actual_text << " is " << actual << ", expected "
        << expected_text << " = " << expected;
    return testing::AssertionFailure() << out.str();
}

/// Names a parameterized case after its row's `name`.
template <typename Row>
std::string row_name(const testing::TestParamInfo<Row>& info) {
    return std::string(info.param.name);
}

}  // namespace calc::testing_support
