#pragma once
// Quantity codes and the three unit choices of the calculator. Every
// factor is a double: input factors multiply an entered number into the
// base unit, display factors multiply a base-unit result into the unit
// shown. The two columns are separate constants on purpose: dividing by
// the other column's factor would change the last bits of a result.

#include <array>
#include <cstdint>
#include <string_view>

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

/// Entered number × input factor = mol/L.
double input_factor(ConcentrationUnit u);
/// mol/L × display factor = number shown.
double display_factor(ConcentrationUnit u);
/// Entered number × input factor = grams.
double input_factor(MassUnit u);
/// grams × display factor = number shown.
double display_factor(MassUnit u);

/// Entered concentration to mol/L.
double to_base(double entered, ConcentrationUnit u);
/// Entered mass to grams.
double to_base(double entered, MassUnit u);
/// Entered volume to millilitres: microlitres are divided by 1000.
double to_base(double entered, VolumeUnit u);

/// Result in mol/L to the number shown.
double to_display(double base, ConcentrationUnit u);
/// Result in grams to the number shown.
double to_display(double base, MassUnit u);
/// Result in millilitres to the number shown: microlitres are multiplied by 1000.
double to_display(double base, VolumeUnit u);

}  // namespace calc
