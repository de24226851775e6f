/*
 * Converts masses and concentrations by multiplying with a factor looked up by the unit's enum
 * value, one table for entered numbers and another for shown results, while volumes pick between
 * two formulas directly.
 */
#include "units.h"

#include <cstddef>

namespace calc {

namespace {

// The input factors are the doubles nearest their decimals (0.1, not 1/10.0).
constexpr std::array<double, concentration_unit_count> concentration_in{1, 0.001, 1e-6, 1e-9};
constexpr std::array<double, concentration_unit_count> concentration_out{1, 1000, 1e6, 1e9};
constexpr std::array<double, mass_unit_count> mass_in{1, 0.1, 0.01, 0.001, 1e-6, 1e-9};
constexpr std::array<double, mass_unit_count> mass_out{1, 10, 100, 1000, 1e6, 1e9};

template <typename Unit>
constexpr std::size_t index(Unit u) {
    // Works as a table position because the enumerators count up from 0.
    return static_cast<std::size_t>(u);
}

}  // namespace

// at() throws std::out_of_range for a value beyond the table.
double input_factor(ConcentrationUnit u) { return concentration_in.at(index(u)); }
double display_factor(ConcentrationUnit u) { return concentration_out.at(index(u)); }
double input_factor(MassUnit u) { return mass_in.at(index(u)); }
double display_factor(MassUnit u) { return mass_out.at(index(u)); }

double to_base(double entered, ConcentrationUnit u) { return entered * input_factor(u); }
double to_base(double entered, MassUnit u) { return entered * input_factor(u); }
double to_base(double entered, VolumeUnit u) {
    // Divided, since 9 / 1000 gives 0.009 but 9 × 0.001 gives 0.009000000000000001.
    return u == VolumeUnit::microlitri ? entered / 1000.0 : entered;
}

double to_display(double base, ConcentrationUnit u) { return base * display_factor(u); }
double to_display(double base, MassUnit u) { return base * display_factor(u); }
double to_display(double base, VolumeUnit u) {
    return u == VolumeUnit::microlitri ? base * 1000.0 : base;
}

}  // namespace calc
