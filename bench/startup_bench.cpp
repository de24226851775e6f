// Start-up time and peak memory of the product's first window against the
// floor window: whole process runs, alternated so that drift in the
// machine's state falls on both alike, under the offscreen platform.
// Start-up is from just before the spawn to the moment the child reports
// its first paint; the whole run also counts tearing down and exiting.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// Runs two executables in alternation as child processes and prints a table of times and memory,
// with the first program set against the second. Each child run goes through run_once, which turns
// the child's output and exit accounting into one Run; main collects these per Program, and the
// printing code reduces each column to medians and extremes. A child must print "shown_ns N" at
// the very start of its standard output, N being CLOCK_MONOTONIC nanoseconds. A failed run ends
// the whole benchmark through fail, so the figures come only from complete sets of runs.
extern char** environ;

namespace {

struct Run {
    double shown_ms = 0;
    double whole_ms = 0;
    double cpu_ms = 0;  // user + system: less swayed by other load than wall time
    double peak_rss_mib = 0;
};

struct Program {
    const char* label;
    const char* path;
    std::vector<Run> runs;
};

// CLOCK_MONOTONIC counts from the same origin in every process, which is what allows a child's
// timestamp to be subtracted from a start taken here.
long long now_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

Run run_once(const char* path) {
    int out[2];
    if (pipe(out) != 0) fail(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order added: standard output must become the pipe's write end before
    // the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(path), nullptr};

    const long long start = now_ns();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see end of
    // file.
    close(out[1]);
    // posix_spawn returns its error number, so strerror takes that and not errno.
    if (spawned != 0) fail(std::string("cannot start ") + path + ": " + std::strerror(spawned));

    std::string text;
    char buffer[256];
    // Reads to end of file before waiting, so a child with much to print cannot block on a full
    // pipe while the parent waits for its exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(std::string("read: ") + std::strerror(errno));
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child; RUSAGE_CHILDREN would mix in the earlier runs.
    if (wait4(pid, &status, 0, &usage) != pid) fail(std::string("wait4: ") + std::strerror(errno));
    const long long end = now_ns();

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(std::string(path) + " did not exit cleanly (status " + std::to_string(status) + ")");
    }
    long long shown = 0;
    // A timestamp outside start..end cannot come from this run on the same clock, so it is refused
    // along with missing text.
    if (std::sscanf(text.c_str(), "shown_ns %lld", &shown) != 1 || shown < start || shown > end) {
        fail(std::string(path) + " reported no first paint: \"" + text + "\"");
    }
    if (usage.ru_maxrss <= 0) fail(std::string(path) + ": no peak memory reported");
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    // Nanoseconds become milliseconds; ru_maxrss is taken as KiB, as Linux gives it, so 51200
    // becomes 50 MiB.
    return {static_cast<double>(shown - start) / 1e6, static_cast<double>(end - start) / 1e6,
            ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Sorts its own copy and needs at least one value. An even count averages the middle two: 1, 2, 3,
// 10 gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

template <typename Field>
std::vector<double> column(const Program& p, Field field) {
    std::vector<double> values;
    for (const Run& r : p.runs) values.push_back(r.*field);
    return values;
}

void print_row(const Program& p) {
    const auto shown = column(p, &Run::shown_ms);
    const auto whole = column(p, &Run::whole_ms);
    const auto cpu = column(p, &Run::cpu_ms);
    const auto rss = column(p, &Run::peak_rss_mib);
    std::printf("%-14s %9.2f %9.2f %9.2f %12.2f %9.2f %12.2f %10.2f\n", p.label, median(shown),
                percentile(shown, 0.9), *std::min_element(shown.begin(), shown.end()),
                median(whole), median(cpu), median(rss), *std::max_element(rss.begin(), rss.end()));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 100;
    int warmup = 5;
    std::vector<const char*> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc) {
            warmup = std::atoi(argv[++i]);
        } else {
            paths.push_back(argv[i]);
        }
    }
    if (paths.size() != 2 || runs < 1 || warmup < 0) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--warmup N] PRODUCT FLOOR\n");
        return 2;
    }
    // Set before the first spawn, since the children receive this process's environ; the 1
    // replaces a value already there.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Program product{"product", paths[0], {}};
    Program floor{"floor window", paths[1], {}};

    for (int n = 0; n < warmup + runs; ++n) {
        // Swap the order every pair: neither always runs right after the other.
        Program& first = n % 2 ? floor : product;
        Program& second = n % 2 ? product : floor;
        const Run a = run_once(first.path);
        const Run b = run_once(second.path);
        // Warm-up pairs run in full but are dropped. Each kept pair adds one Run to both programs,
        // so their counts stay equal.
        if (n >= warmup) {
            first.runs.push_back(a);
            second.runs.push_back(b);
        }
    }

    std::printf("\nstart-up (offscreen), %d runs each, alternating\n", runs);
    std::printf("%-14s %9s %9s %9s %12s %9s %12s %10s\n", "", "shown ms", "p90", "min", "whole run ms",
                "CPU ms", "peak RSS MiB", "max RSS");
    print_row(floor);
    print_row(product);
    // A ratio of the two medians, not a median of per-pair ratios.
    const double shown_ratio =
        median(column(product, &Run::shown_ms)) / median(column(floor, &Run::shown_ms));
    const double whole_ratio =
        median(column(product, &Run::whole_ms)) / median(column(floor, &Run::whole_ms));
    const double cpu_ratio =
        median(column(product, &Run::cpu_ms)) / median(column(floor, &Run::cpu_ms));
    const double rss_extra =
        median(column(product, &Run::peak_rss_mib)) - median(column(floor, &Run::peak_rss_mib));
    std::printf("product / floor: start-up %.3fx, whole run %.3fx, CPU %.3fx, peak RSS %+.2f MiB\n",
                shown_ratio, whole_ratio, cpu_ratio, rss_extra);
    return 0;
}
