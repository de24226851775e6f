/*
 * Solves the relation between mass, volume, molarity and molecular weight for one unknown. Each
 * regola_ function fills a fresh RuleResult with all its base-unit inputs before testing them, so
 * a failed result still carries what was entered. any_zero runs before all_finite, so 0 beside an
 * infinity is reported as ingresso_nullo. Inputs that pass go through the formula and, except in
 * regola_mw, to_display; finish then sets not_finite or copies both numbers from arrotonda.
 */
#include "rules.h"

#include <cmath>

#include "rounding.h"

namespace calc {

namespace {

// NaN fails both comparisons and so counts as zero, like 0 and -0.
bool counts_as_zero(double v) { return !(v < 0 || v > 0); }

bool any_zero(double a, double b, double c) {
    return counts_as_zero(a) || counts_as_zero(b) || counts_as_zero(c);
}

// By the time a rule calls this, any_zero has already caught a NaN, so what fails here is an
// infinity. Without the test, a finite mass over an infinite volume would give 0 and pass for a
// result.
bool all_finite(double a, double b, double c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Steps after the formula: the rounded display value, or the failure of a
// result that is not finite.
void finish(RuleResult& r, double display_value) {
    // Tested on the display value, so an overflow in the formula and one in the unit conversion
    // are both caught. Returning here leaves esponente and risultato at 0.
    if (!std::isfinite(display_value)) {
        r.not_finite = true;
        return;
    }
    const Rounded rounded = arrotonda(display_value);
    r.esponente = rounded.esponente;
    r.risultato = rounded.risultato;
}

}  // namespace

RuleResult regola_molarita(double peso, double volume, double mw, MassUnit mass_unit,
                           VolumeUnit volume_unit, ConcentrationUnit display_unit) {
    RuleResult r;
    r.peso = to_base(peso, mass_unit);
    r.volume = to_base(volume, volume_unit);
    r.mw = mw;
    if (any_zero(r.peso, r.volume, r.mw)) {
        r.ingresso_nullo = true;
        return r;
    }
    if (!all_finite(r.peso, r.volume, r.mw)) {
        r.not_finite = true;
        return r;
    }
    const double molarita = r.peso * 1000.0 / r.volume / r.mw;
    finish(r, to_display(molarita, display_unit));
    return r;
}

RuleResult regola_volume(double molarita, double peso, double mw,
                         ConcentrationUnit concentration_unit, MassUnit mass_unit,
                         VolumeUnit display_unit) {
    RuleResult r;
    r.molarita = to_base(molarita, concentration_unit);
    r.peso = to_base(peso, mass_unit);
    r.mw = mw;
    if (any_zero(r.molarita, r.peso, r.mw)) {
        r.ingresso_nullo = true;
        return r;
    }
    if (!all_finite(r.molarita, r.peso, r.mw)) {
        r.not_finite = true;
        return r;
    }
    // The same operations as in regola_molarita with molarity and volume exchanged, so 8.01, 12.5
    // and 6.4 give 100.12 in both.
    const double volume = r.peso * 1000.0 / r.molarita / r.mw;
    finish(r, to_display(volume, display_unit));
    return r;
}

RuleResult regola_mw(double molarita, double peso, double volume,
                     ConcentrationUnit concentration_unit, MassUnit mass_unit,
                     VolumeUnit volume_unit) {
    RuleResult r;
    r.molarita = to_base(molarita, concentration_unit);
    r.peso = to_base(peso, mass_unit);
    r.volume = to_base(volume, volume_unit);
    if (any_zero(r.molarita, r.peso, r.volume)) {
        r.ingresso_nullo = true;
        return r;
    }
    if (!all_finite(r.molarita, r.peso, r.volume)) {
        r.not_finite = true;
        return r;
    }
    // g/mol is both base and display unit, so the quotient needs no to_display.
    finish(r, r.peso * 1000.0 / r.molarita / r.volume);
    return r;
}

RuleResult regola_peso(double molarita, double volume, double mw,
                       ConcentrationUnit concentration_unit, VolumeUnit volume_unit,
                       MassUnit display_unit) {
    RuleResult r;
    r.molarita = to_base(molarita, concentration_unit);
    r.volume = to_base(volume, volume_unit);
    r.mw = mw;
    if (any_zero(r.molarita, r.volume, r.mw)) {
        r.ingresso_nullo = true;
        return r;
    }
    if (!all_finite(r.molarita, r.volume, r.mw)) {
        r.not_finite = true;
        return r;
    }
    // Multiply first and divide by 1000 last: the order decides shown digits.
    const double peso = r.volume * r.molarita * r.mw / 1000.0;
    finish(r, to_display(peso, display_unit));
    return r;
}

}  // namespace calc
