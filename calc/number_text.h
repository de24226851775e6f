#pragma once
// Number ↔ text as the window reads and writes its boxes. Both directions
// are exact: a written result reads back as the same double.

#include <string>
#include <string_view>

#include "double_arithmetic.h"

namespace calc {

/// Reads the number at the start of a box's text (UTF-8); never fails.
/// Leading spaces, tabs and invisible characters are skipped (no-break and
/// narrow no-break space, thin space, zero-width space, byte-order mark,
/// direction marks U+200E, U+200F and embeddings U+202A to U+202E, as copied
/// text carries them), then an optional sign, a decimal number with a point
/// (or a comma) as separator and an optional exponent; the rest is ignored.
/// Text with no number ("", "errore", "-", ".") reads 0, and so do "inf" and
/// "nan". A number beyond the range of a double reads as infinity of its
/// sign, one below the smallest double as 0.
double number_from_text(std::string_view text);

/// The shortest text that reads back as exactly x: plain decimals from 1e-11
/// up to below 1e15 (and for 0), an exponent beyond that.
std::string text_from_number(double x);

}  // namespace calc
