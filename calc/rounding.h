#pragma once
// Rounding of a result for display: five significant figures, no decimals
// from 10000 up, at most eleven decimals, halves upward.

#include "double_arithmetic.h"

namespace calc {

/// The decimal exponent of a result and the result rounded for display.
struct Rounded {
    double esponente = 0;  ///< floor(ln |x| / ln 10), a whole number
    double risultato = 0;  ///< the rounded value, the double nearest N / 10^k
};

/// Rounds x, a result in its display unit. A negative x is rounded by its
/// magnitude and keeps its sign; 0 gives 0. For an infinite or NaN x the
/// result is not finite either: callers report that as a failure.
Rounded arrotonda(double x);

}  // namespace calc
