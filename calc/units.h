#pragma once
// Quantity codes and the three unit choices of the calculator. Every
// factor is a double: input factors multiply an entered number into the
// base unit, display factors multiply a base-unit result into the unit
// shown. The two columns are separate constants on purpose: dividing by
// the other column's factor would change the last bits of a result.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "double_arithmetic.h"

namespace calc {

/// Code of a quantity, as the window keeps it in `ultimo_calcolo`.
enum class Quantity : std::int16_t {
    nessuna = 0,
    molarita = 1,
    volume = 2,
    mw = 3,
    peso = 4,
};

/// Index of the selected button of the concentration group; base unit mol/L.
enum class ConcentrationUnit : int { molare = 0, millimolare = 1, micromolare = 2, nanomolare = 3 };

/// Index of the selected button of the mass group; base unit grams.
enum class MassUnit : int {
    grammi = 0,
    decigrammi = 1,
    centigrammi = 2,
    milligrammi = 3,
    microgrammi = 4,
    nanogrammi = 5,
};

/// Index of the selected button of the volume group; base unit millilitres.
enum class VolumeUnit : int { millilitri = 0, microlitri = 1 };

inline constexpr int concentration_unit_count = 4;
inline constexpr int mass_unit_count = 6;
inline constexpr int volume_unit_count = 2;

/// Captions of the units, indexed like the enums.
inline constexpr std::array<std::string_view, concentration_unit_count> concentration_captions{
    "molare", "millimolare", "micromolare", "nanomolare"};
inline constexpr std::array<std::string_view, mass_unit_count> mass_captions{
    "grammi", "decigrammi", "centigrammi", "milligrammi", "microgrammi", "nanogrammi"};
inline constexpr std::array<std::string_view, volume_unit_count> volume_captions{"millilitri",
                                                                                 "microlitri"};

namespace detail {
// The input factors are the doubles nearest their decimals (0.1, not 1/10.0).
inline constexpr std::array<double, concentration_unit_count> concentration_in{1, 0.001, 1e-6,
                                                                               1e-9};
inline constexpr std::array<double, concentration_unit_count> concentration_out{1, 1000, 1e6, 1e9};
inline constexpr std::array<double, mass_unit_count> mass_in{1, 0.1, 0.01, 0.001, 1e-6, 1e-9};
inline constexpr std::array<double, mass_unit_count> mass_out{1, 10, 100, 1000, 1e6, 1e9};

template <typename Unit>
constexpr std::size_t index(Unit u) {
    return static_cast<std::size_t>(u);
}
}  // namespace detail

// Defined here so that the rules inline them: they sit on every keystroke.

/// Entered number × input factor = mol/L.
constexpr double input_factor(ConcentrationUnit u) {
    return detail::concentration_in.at(detail::index(u));
}
/// mol/L × display factor = number shown.
constexpr double display_factor(ConcentrationUnit u) {
    return detail::concentration_out.at(detail::index(u));
}
/// Entered number × input factor = grams.
constexpr double input_factor(MassUnit u) { return detail::mass_in.at(detail::index(u)); }
/// grams × display factor = number shown.
constexpr double display_factor(MassUnit u) { return detail::mass_out.at(detail::index(u)); }

/// Entered concentration to mol/L.
constexpr double to_base(double entered, ConcentrationUnit u) { return entered * input_factor(u); }
/// Entered mass to grams.
constexpr double to_base(double entered, MassUnit u) { return entered * input_factor(u); }
/// Entered volume to millilitres: microlitres are divided by 1000.
constexpr double to_base(double entered, VolumeUnit u) {
    return u == VolumeUnit::microlitri ? entered / 1000.0 : entered;
}

/// Result in mol/L to the number shown.
constexpr double to_display(double base, ConcentrationUnit u) { return base * display_factor(u); }
/// Result in grams to the number shown.
constexpr double to_display(double base, MassUnit u) { return base * display_factor(u); }
/// Result in millilitres to the number shown: microlitres are multiplied by 1000.
constexpr double to_display(double base, VolumeUnit u) {
    return u == VolumeUnit::microlitri ? base * 1000.0 : base;
}

}  // namespace calc
