// libFuzzer target over what the window hands to calc/: the text of its four
// boxes read as numbers, the four rules under every unit choice, and the
// rounding. Any finding aborts with the values that broke the property.
//
// Input: three bytes of unit choices (concentration, mass, volume), a mode
// byte, then either the four boxes' texts separated by '|' (molarity,
// volume, MW, mass, as the window numbers them) or, with bit 0 of the mode
// set, four raw 8-byte doubles (NaN, infinities, subnormals, which no text
// reads as).

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "number_text.h"
#include "rounding.h"
#include "rules.h"
#include "units.h"

namespace {

using namespace calc;

bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// `context` is the text being read or written, or the rule's name.
[[noreturn]] void fail(const char* what, std::string_view context, double a, double b) {
    std::fprintf(stderr, "property broken: %s\n  in: \"%.*s\"\n  values: %.17g, %.17g\n", what,
                 static_cast<int>(context.size() > 200 ? 200 : context.size()), context.data(), a,
                 b);
    std::abort();
}

void require(bool ok, const char* what, std::string_view context = {}, double a = 0, double b = 0) {
    if (!ok) fail(what, context, a, b);
}

// Reading by the C library, on the part of the text that both readers must
// agree on: signs, digits, points, exponents and blanks only, so that the C
// reader's hexadecimal, "inf" and "nan" forms cannot arise. The C reader
// skips leading blanks, which calc leaves to the window: there is no number.
double reference_reading(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (std::strchr("0123456789.,eE+- \t", c) == nullptr || c == '\0') break;
        plain.push_back(c == ',' ? '.' : c);
    }
    if (!plain.empty() && (plain[0] == ' ' || plain[0] == '\t')) return 0;
    return std::strtod(plain.c_str(), nullptr);
}

void check_reading(std::string_view text) {
    const double x = number_from_text(text);
    require(!std::isnan(x), "a text reads as NaN", text, x, x);
    require(same(x, reference_reading(text)), "reading differs from strtod", text, x,
            reference_reading(text));
    // Whatever follows the number is ignored.
    require(same(x, number_from_text(std::string(text) + "x")), "trailing text changed the reading",
            text, x, number_from_text(std::string(text) + "x"));
}

// A finite number written into a box reads back as exactly itself.
void check_written(double x, std::string_view context) {
    if (!std::isfinite(x)) return;
    const std::string t = text_from_number(x);
    require(!t.empty(), "no text for a number", context, x, x);
    require(t.find("inf") == std::string::npos && t.find("nan") == std::string::npos,
            "a finite number written as inf or nan", t, x, x);
    require(same(number_from_text(t), x), "written text does not read back", t, x,
            number_from_text(t));
}

// What a rounded result may look like: finite, its own rounding, readable
// back from its text and, below 10^15 where it is written plain, five
// significant figures at most after a point and eleven decimals.
void check_rounded(double r, double esponente, std::string_view context) {
    require(std::isfinite(r), "rounded result not finite", context, r, esponente);
    require(
        std::isfinite(esponente) ? esponente == std::floor(esponente) : (r == 0 && esponente < 0),
        "exponent not a whole number", context, r, esponente);
    require(same(arrotonda(r).risultato, r), "rounding is not idempotent", context, r,
            arrotonda(r).risultato);
    check_written(r, context);
    const std::string t = text_from_number(r);
    const std::size_t point = t.find('.');
    if (point != std::string::npos && t.find('e') == std::string::npos) {
        require(t.size() - point - 1 <= 11, "more than eleven decimals", t, r, esponente);
        std::size_t significant = 0;
        bool leading = true;
        for (char c : t) {
            if (c < '0' || c > '9') continue;
            if (c != '0') leading = false;
            if (!leading) ++significant;
        }
        require(significant <= 5, "more than five significant figures", t, r, esponente);
    }
}

void check_rule(const RuleResult& r, double a, double b, double c, const char* rule) {
    require(!(r.ingresso_nullo && r.not_finite), "both failures at once", rule, a, b);
    auto zero = [](double v) { return v == 0 || std::isnan(v); };
    if (zero(a) || zero(b) || zero(c))
        require(r.ingresso_nullo, "zero input not reported", rule, a, b);
    if (std::isinf(a) || std::isinf(b) || std::isinf(c))
        require(r.ingresso_nullo || r.not_finite, "infinite input not reported", rule, a, b);
    if (r.ingresso_nullo || r.not_finite) {
        require(r.risultato == 0 && r.esponente == 0, "failure left a result", rule, r.risultato,
                r.esponente);
        return;
    }
    check_rounded(r.risultato, r.esponente, rule);
    // Odd count of negative inputs, negative result (or a zero).
    const bool negative = std::signbit(a) != (std::signbit(b) != std::signbit(c));
    require(r.risultato == 0 || std::signbit(r.risultato) == negative, "sign lost", rule,
            r.risultato, a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const auto conc = static_cast<ConcentrationUnit>(data[0] % concentration_unit_count);
    const auto mass = static_cast<MassUnit>(data[1] % mass_unit_count);
    const auto vol = static_cast<VolumeUnit>(data[2] % volume_unit_count);
    const bool raw = (data[3] & 1) != 0;
    data += 4;
    size -= 4;

    // Boxes by quantity code, [0] unused.
    std::array<double, 5> box{};
    if (raw) {
        std::array<std::uint8_t, 32> bytes{};
        std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
        for (std::size_t i = 0; i < 4; ++i) {
            std::memcpy(&box[i + 1], bytes.data() + 8 * i, 8);
            check_written(box[i + 1], "raw double");
        }
    } else {
        std::string_view rest(reinterpret_cast<const char*>(data), size);
        for (std::size_t i = 1; i <= 4; ++i) {
            const std::size_t bar = i < 4 ? rest.find('|') : std::string_view::npos;
            const std::string_view text = rest.substr(0, bar);
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
            check_reading(text);
            box[i] = number_from_text(text);
        }
    }

    for (std::size_t i = 1; i <= 4; ++i) {
        const Rounded r = arrotonda(box[i]);
        if (std::isfinite(box[i])) {
            check_rounded(r.risultato, r.esponente, "arrotonda");
            require(r.risultato == 0 || std::signbit(r.risultato) == std::signbit(box[i]),
                    "arrotonda lost the sign", {}, box[i], r.risultato);
        } else {
            require(!std::isfinite(r.risultato), "arrotonda made a non-finite input finite", {},
                    box[i], r.risultato);
        }
    }

    const double molarita = box[1], volume = box[2], mw = box[3], peso = box[4];
    check_rule(regola_molarita(peso, volume, mw, mass, vol, conc), peso, volume, mw,
               "regola_molarita");
    check_rule(regola_volume(molarita, peso, mw, conc, mass, vol), molarita, peso, mw,
               "regola_volume");
    check_rule(regola_mw(molarita, peso, volume, conc, mass, vol), molarita, peso, volume,
               "regola_mw");
    check_rule(regola_peso(molarita, volume, mw, conc, vol, mass), molarita, volume, mw,
               "regola_peso");
    return 0;
}
