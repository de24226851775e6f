#include "rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

constexpr std::array<double, 12> powers_of_ten{1,   10,  100, 1e3, 1e4,  1e5,
                                               1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

// floor without a library call where the baseline instruction set has
// none: exact, as every double from 2^52 up is already whole.
double whole_below(double v) {
    if (!(std::fabs(v) < 0x1p52)) return v;  // also inf and NaN
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t > v ? t - 1.0 : t;
}

Rounded round_magnitude(double x) {
    Rounded r;
    // ln x / ln 10 rather than log10: at exact powers of ten the quotient
    // falls just below the whole number (1000 gives 2.9999999999999996).
    r.esponente = whole_below(std::log(x) / std::log(10.0));
    const double decimals = std::clamp(4.0 - r.esponente, 0.0, 11.0);
    const double m = powers_of_ten[static_cast<int>(decimals)];
    // Divide last: N / m is the double nearest the decimal N × 10^-k.
    r.risultato = whole_below(x * m + 0.5) / m;
    return r;
}

}  // namespace

Rounded arrotonda(double x) {
    if (std::isnan(x)) return {x, x};
    if (x < 0) {
        Rounded r = round_magnitude(-x);
        if (r.risultato != 0) r.risultato = -r.risultato;
        return r;
    }
    // 0 keeps esponente -inf (floor of ln 0) and rounds to 0 like any tiny x.
    return round_magnitude(x);
}

}  // namespace calc
