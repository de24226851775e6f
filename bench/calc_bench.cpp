// Cost per call of the solving rules and the number/text conversions,
// set against the cheapest library call of the same kind: one std::log for
// a rule or the rounding, std::from_chars and std::to_chars for the texts.
// Inputs rotate through a small table of real solutions so no call can be
// folded into a constant.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "number_text.h"
#include "rounding.h"
#include "rules.h"

using namespace calc;

namespace {

// One solution as typed into the four boxes, with its unit choices.
struct Solution {
    double molarita;
    ConcentrationUnit concentration_unit;
    double volume;
    VolumeUnit volume_unit;
    double mw;
    double peso;
    MassUnit mass_unit;
};

constexpr std::size_t table_size = 16;  // a power of two: the index is masked

// Common buffers and stocks, the mass worked out as a user would type it.
const std::array<Solution, table_size> solutions{{
    {0.15, ConcentrationUnit::molare, 500, VolumeUnit::millilitri, 58.44, 4.383, MassUnit::grammi},
    {1, ConcentrationUnit::molare, 1000, VolumeUnit::millilitri, 45.8, 45.8, MassUnit::grammi},
    {0.5, ConcentrationUnit::molare, 100, VolumeUnit::millilitri, 372.24, 18.612, MassUnit::grammi},
    {20, ConcentrationUnit::millimolare, 250, VolumeUnit::millilitri, 121.14, 605.7, MassUnit::milligrammi},
    {200, ConcentrationUnit::millimolare, 50, VolumeUnit::millilitri, 180.16, 1.8016, MassUnit::grammi},
    {10, ConcentrationUnit::micromolare, 500, VolumeUnit::microlitri, 342.3, 1.71, MassUnit::microgrammi},
    {2.5, ConcentrationUnit::molare, 40, VolumeUnit::millilitri, 74.55, 7.455, MassUnit::grammi},
    {100, ConcentrationUnit::nanomolare, 10, VolumeUnit::millilitri, 66430, 66.43, MassUnit::microgrammi},
    {0.1, ConcentrationUnit::molare, 750, VolumeUnit::millilitri, 147.01, 11.026, MassUnit::grammi},
    {5, ConcentrationUnit::millimolare, 200, VolumeUnit::microlitri, 238.3, 238.3, MassUnit::microgrammi},
    {3, ConcentrationUnit::molare, 1000, VolumeUnit::millilitri, 84.01, 252.03, MassUnit::grammi},
    {50, ConcentrationUnit::micromolare, 2, VolumeUnit::millilitri, 308.3, 30.83, MassUnit::microgrammi},
    {0.25, ConcentrationUnit::molare, 125, VolumeUnit::millilitri, 40, 1.25, MassUnit::grammi},
    {150, ConcentrationUnit::millimolare, 1500, VolumeUnit::millilitri, 58.44, 13.149, MassUnit::grammi},
    {1, ConcentrationUnit::micromolare, 100, VolumeUnit::microlitri, 1200, 120, MassUnit::nanogrammi},
    {0.02, ConcentrationUnit::molare, 300, VolumeUnit::millilitri, 294.1, 1764.6, MassUnit::milligrammi},
}};

// The texts a box holds, in the shapes users type them.
const std::array<std::string_view, table_size> texts{
    "0.15", "500",   "58.44", "4.383", "1000",  "45.8",  "0.5",    "372.24",
    "20",   "121.14", "605.7", "1.8016", "2.5e-3", "66430", "0,125", "1764.6"};

// Unrounded results in their display units, as the rounding receives them.
std::array<double, table_size> display_values{};
// Rounded results, as they are written back into a box.
std::array<double, table_size> shown_values{};

void fill_value_tables() {
    for (std::size_t i = 0; i < table_size; ++i) {
        const Solution& s = solutions[i];
        const double base = to_base(s.volume, s.volume_unit) * to_base(s.molarita, s.concentration_unit) *
                            s.mw / 1000.0;
        display_values[i] = to_display(base, s.mass_unit);
        shown_values[i] = arrotonda(display_values[i]).risultato;
    }
}

// A rule that took its early exit would be timed on the wrong path.
bool every_rule_computes() {
    for (const Solution& s : solutions) {
        const RuleResult results[] = {
            regola_molarita(s.peso, s.volume, s.mw, s.mass_unit, s.volume_unit, s.concentration_unit),
            regola_volume(s.molarita, s.peso, s.mw, s.concentration_unit, s.mass_unit, s.volume_unit),
            regola_mw(s.molarita, s.peso, s.volume, s.concentration_unit, s.mass_unit, s.volume_unit),
            regola_peso(s.molarita, s.volume, s.mw, s.concentration_unit, s.volume_unit, s.mass_unit)};
        for (const RuleResult& r : results) {
            if (r.ingresso_nullo || r.not_finite || !(r.risultato > 0)) return false;
        }
    }
    return true;
}

template <typename T>
const T& item(const std::array<T, table_size>& table, std::size_t i) {
    const T& chosen = table[i & (table_size - 1)];
    benchmark::DoNotOptimize(&chosen);
    return chosen;
}

// Each case is one call on row i of its table, giving back a number that
// depends on the call's whole result.
double call_regola_molarita(std::size_t i) {
    const Solution& s = item(solutions, i);
    return regola_molarita(s.peso, s.volume, s.mw, s.mass_unit, s.volume_unit, s.concentration_unit)
        .risultato;
}

double call_regola_volume(std::size_t i) {
    const Solution& s = item(solutions, i);
    return regola_volume(s.molarita, s.peso, s.mw, s.concentration_unit, s.mass_unit, s.volume_unit)
        .risultato;
}

double call_regola_mw(std::size_t i) {
    const Solution& s = item(solutions, i);
    return regola_mw(s.molarita, s.peso, s.volume, s.concentration_unit, s.mass_unit, s.volume_unit)
        .risultato;
}

double call_regola_peso(std::size_t i) {
    const Solution& s = item(solutions, i);
    return regola_peso(s.molarita, s.volume, s.mw, s.concentration_unit, s.volume_unit, s.mass_unit)
        .risultato;
}

double call_arrotonda(std::size_t i) { return arrotonda(item(display_values, i)).risultato; }

double call_number_from_text(std::size_t i) { return number_from_text(item(texts, i)); }

double call_text_from_number(std::size_t i) {
    const std::string text = text_from_number(item(shown_values, i));
    benchmark::DoNotOptimize(text.data());
    return static_cast<double>(text.size());
}

double call_log(std::size_t i) { return std::log(item(display_values, i)); }

double call_from_chars(std::size_t i) {
    const std::string_view text = item(texts, i);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Shortest round-trip text into a std::string, as text_from_number returns.
double call_to_chars(std::size_t i) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, item(shown_values, i)).ptr;
    const std::string text(buffer, end);
    benchmark::DoNotOptimize(text.data());
    return static_cast<double>(text.size());
}

// Calls one after another with nothing between them: the processor may
// overlap consecutive calls, as it does in any loop over data.
template <double (*call)(std::size_t)>
void independent(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        double r = call(i++);
        benchmark::DoNotOptimize(r);
    }
}

// Each call's row depends on the previous result, so no call starts before
// the one before it has finished: the time of one call on its own, as a
// keystroke makes it. The sign bit (0 here) is a data dependency that the
// compiler cannot turn into a predicted branch.
template <double (*call)(std::size_t)>
void chained(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const double r = call(i);
        i += 1 + static_cast<std::size_t>(std::bit_cast<std::uint64_t>(r) >> 63);
    }
}

struct Case {
    const char* name;
    void (*independent)(benchmark::State&);
    void (*chained)(benchmark::State&);
    const char* floor;  // the case it is set against; nullptr for a floor
};

template <double (*call)(std::size_t)>
constexpr Case make_case(const char* name, const char* floor) {
    return {name, independent<call>, chained<call>, floor};
}

const Case cases[] = {
    make_case<call_log>("floor/std::log", nullptr),
    make_case<call_from_chars>("floor/std::from_chars", nullptr),
    make_case<call_to_chars>("floor/std::to_chars", nullptr),
    make_case<call_regola_molarita>("regola_molarita", "floor/std::log"),
    make_case<call_regola_volume>("regola_volume", "floor/std::log"),
    make_case<call_regola_mw>("regola_mw", "floor/std::log"),
    make_case<call_regola_peso>("regola_peso", "floor/std::log"),
    make_case<call_arrotonda>("arrotonda", "floor/std::log"),
    make_case<call_number_from_text>("number_from_text", "floor/std::from_chars"),
    make_case<call_text_from_number>("text_from_number", "floor/std::to_chars"),
};

const char* const modes[] = {"independent", "chained"};

// Keeps, per case, the time of each repetition; prints only the
// aggregates when there are several repetitions.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> ns_per_call;

    void ReportRuns(const std::vector<Run>& report) override {
        std::vector<Run> shown;
        for (const Run& run : report) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate || run.repetitions <= 1) shown.push_back(run);
            if (aggregate || run.error_occurred || run.iterations == 0) continue;
            ns_per_call[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(shown);
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string case_name(const char* name, const char* mode) { return std::string(name) + "/" + mode; }

// The table of figures; false when a case gave no usable time.
bool print_summary(const CollectingReporter& reporter) {
    bool complete = true;
    std::map<std::string, double> medians;
    double widest_spread = 0;
    std::size_t repetitions = 0;
    for (const Case& c : cases) {
        for (const char* mode : modes) {
            const std::string name = case_name(c.name, mode);
            const auto found = reporter.ns_per_call.find(name);
            if (found == reporter.ns_per_call.end() || found->second.empty()) {
                std::fprintf(stderr, "calc_bench: no time for %s\n", name.c_str());
                complete = false;
                continue;
            }
            const std::vector<double>& times = found->second;
            for (double t : times) {
                if (!std::isfinite(t) || !(t > 0)) {
                    std::fprintf(stderr, "calc_bench: %s gave a time of %g ns\n", name.c_str(), t);
                    complete = false;
                }
            }
            medians[name] = median(times);
            const auto [lo, hi] = std::minmax_element(times.begin(), times.end());
            widest_spread = std::max(widest_spread, (*hi - *lo) / medians[name]);
            repetitions = times.size();
        }
    }
    if (!complete) return false;

    std::printf("\n%-20s %12s %7s %12s %7s   %s\n", "calc, ns per call", "independent", "ratio",
                "chained", "ratio", "floor");
    for (const Case& c : cases) {
        std::printf("%-20s", c.name);
        for (const char* mode : modes) {
            const double ns = medians[case_name(c.name, mode)];
            std::printf(" %12.2f", ns);
            if (c.floor) {
                std::printf(" %6.2fx", ns / medians[case_name(c.floor, mode)]);
            } else {
                std::printf(" %7s", "");
            }
        }
        std::printf("   %s\n", c.floor ? c.floor : "");
    }
    std::printf("medians of %zu repetitions; widest spread (max - min) / median: %.1f%%\n", repetitions,
                100 * widest_spread);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fill_value_tables();
    if (!every_rule_computes()) {
        std::fprintf(stderr, "calc_bench: a table row takes a rule's zero-input exit\n");
        return 1;
    }
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(case_name(c.name, modes[0]).c_str(), c.independent)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(case_name(c.name, modes[1]).c_str(), c.chained)
            ->Unit(benchmark::kNanosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return print_summary(reporter) ? 0 : 1;
}
