#pragma once
// The four rules of a solution, mass (g) × 1000 = molarity (mol/L) ×
// volume (mL) × molecular weight (g/mol), each solved for one quantity.
// A rule converts its inputs to base units, tests them for zero, applies
// its formula strictly left to right, converts the result to its display
// unit and rounds it. The order of the double operations is part of the
// result: another grouping changes shown digits.

#include "units.h"

namespace calc {

/// What a rule gives back. The field of the rule's own quantity stays 0.
struct RuleResult {
    bool ingresso_nullo = false;  ///< an input counts as zero (0, -0 or NaN)
    double molarita = 0;          ///< molarity input in mol/L
    double peso = 0;              ///< mass input in grams
    double volume = 0;            ///< volume input in millilitres
    double mw = 0;                ///< molecular-weight input in g/mol
    double esponente = 0;         ///< decimal exponent of the display value
    double risultato = 0;         ///< display value, rounded
    /// An input is infinite, or the result overflowed or is not a number;
    /// esponente and risultato stay 0 as for a zero input.
    bool not_finite = false;
};

/// Molarity from mass, volume and molecular weight.
RuleResult regola_molarita(double peso, double volume, double mw, MassUnit mass_unit,
                           VolumeUnit volume_unit, ConcentrationUnit display_unit);
/// Volume from molarity, mass and molecular weight.
RuleResult regola_volume(double molarita, double peso, double mw,
                         ConcentrationUnit concentration_unit, MassUnit mass_unit,
                         VolumeUnit display_unit);
/// Molecular weight from molarity, mass and volume; always shown in g/mol.
RuleResult regola_mw(double molarita, double peso, double volume,
                     ConcentrationUnit concentration_unit, MassUnit mass_unit,
                     VolumeUnit volume_unit);
/// Mass from molarity, volume and molecular weight.
RuleResult regola_peso(double molarita, double volume, double mw,
                       ConcentrationUnit concentration_unit, VolumeUnit volume_unit,
                       MassUnit display_unit);

}  // namespace calc
