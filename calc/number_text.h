#pragma once
// Number ↔ text as the window reads and writes its boxes. Both directions
// are exact: a written result reads back as the same double.

#include <string>
#include <string_view>

#include "double_arithmetic.h"

namespace calc {

/// Reads the number that text (UTF-8) starts with; never fails. The window
/// skips the blanks and invisible marks before a box's number itself
/// (window/runtime.h). An optional sign, a decimal number with a point (or
/// a comma) as separator and an optional exponent; the rest is ignored.
/// Text that starts with anything else ("", "errore", "-", ".", " 5") reads
/// 0, and so do "inf" and "nan". A number beyond the range of a double
/// reads as infinity of its sign, one below the smallest double as 0.
double number_from_text(std::string_view text);

/// The shortest text that reads back as exactly x: plain decimals from 1e-11
/// up to below 1e15 (and for 0), an exponent beyond that.
std::string text_from_number(double x);

}  // namespace calc
