#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace calc {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix that has the shape of a decimal number
// (digits, one point, digits, then an exponent only if it has digits).
// 0 when there is no digit before the exponent.
std::size_t number_shape(std::string_view s) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Decimal exponent of the leading significant digit of a number whose
// conversion was out of range: positive means overflow, else underflow.
std::int64_t leading_exponent(std::string_view number) {
    std::int64_t position = 0;  // of the first non-zero digit, relative to the point
    bool found = false;
    bool after_point = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            after_point = true;
        } else if (!found && c == '0') {
            if (after_point) --position;
        } else if (!found) {
            found = true;
            if (after_point) --position;
        } else if (!after_point) {
            ++position;
        }
    }
    std::int64_t exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
        for (; i < number.size(); ++i) {
            // Saturate: only the sign of the sum matters.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
        }
    }
    return position + (negative ? -exponent : exponent);
}

}  // namespace

double number_from_text(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Checking the shape ourselves keeps "inf" and "nan" out, which
    // std::from_chars would accept.
    const std::string_view rest = text.substr(i);
    const std::size_t length = number_shape(rest);
    if (length == 0) return 0.0;

    std::string number(rest.substr(0, length));
    for (char& c : number) {
        if (c == ',') c = '.';
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = leading_exponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{}) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::string text_from_number(double x) {
    const double magnitude = std::fabs(x);
    const bool plain = x == 0 || (magnitude >= 1e-11 && magnitude < 1e15);
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (error != std::errc{}) return {};
    return std::string(buffer.data(), end);
}

}  // namespace calc
