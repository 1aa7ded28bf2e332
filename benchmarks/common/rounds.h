#pragma once
// Actions and their anchors timed in rounds: each round runs every action
// once, in an order shuffled anew, so that a machine busy for a while slows
// actions and anchors alike. Figures are medians over the rounds, ratios the
// ratio of two medians; beside each goes the machine's load while it was
// timed, so that a figure of a busy machine is read as one.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace zp::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The value a quarter (q 0.25) or three quarters (q 0.75) of the way up.
inline double quartile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}

// Three figures in the unit that suits: "12.3 ms", "456 µs", "7.89 µs", "789 ns".
inline std::string shownTime(double seconds)
{
    const char *unit = "s";
    double value = seconds;
    for (const char *smaller : {"ms", "µs", "ns"}) {
        if (value >= 1)
            break;
        value *= 1000;
        unit = smaller;
    }
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s", value, unit);
    return text;
}

// The load averages over 1, 5 and 15 minutes now (/proc/loadavg); -1 each
// when the system does not say.
inline std::array<double, 3> loadAverages()
{
    std::array<double, 3> avg = {-1, -1, -1};
    if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &avg[0], &avg[1], &avg[2]) != 3)
            avg = {-1, -1, -1};
        std::fclose(f);
    }
    return avg;
}

// "load 3.41 (2.90-4.12)": the median and the range of the 1-minute load
// averages read while a figure was timed, round by round.
inline std::string shownLoad(const std::vector<double> &loads)
{
    if (loads.empty() || *std::min_element(loads.begin(), loads.end()) < 0)
        return "load ?";
    const auto [low, high] = std::minmax_element(loads.begin(), loads.end());
    char text[64];
    std::snprintf(text, sizeof text, "load %.2f (%.2f-%.2f)", median(loads), *low, *high);
    return text;
}

// The rounds asked for: `fallback`, or N of "--rounds N"; 0, after saying
// how to call it, for any other argument.
inline int roundsAsked(int argc, char **argv, int fallback)
{
    if (argc == 1)
        return fallback;
    if (argc == 3 && !std::strcmp(argv[1], "--rounds"))
        return std::max(1, std::atoi(argv[2]));
    std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
    return 0;
}

class Rounds
{
public:
    // `timed` does its untimed preparation itself and returns the seconds of
    // the timed part, or a negative number when the action failed.
    void add(const std::string &name, std::function<double()> timed)
    {
        names_.push_back(name);
        actions_[name] = std::move(timed);
    }

    // False, saying which, when an action failed.
    bool run(int rounds, unsigned seed = 20240601)
    {
        std::mt19937 random(seed);
        std::vector<std::string> order = names_;
        for (int r = 0; r < rounds; ++r) {
            std::shuffle(order.begin(), order.end(), random);
            for (const std::string &name : order) {
                loads_[name].push_back(loadAverages()[0]);
                const double s = actions_[name]();
                if (s < 0) {
                    std::fprintf(stderr, "%s failed in round %d\n", name.c_str(), r + 1);
                    return false;
                }
                samples_[name].push_back(s);
            }
            if (isatty(STDERR_FILENO))
                std::fprintf(stderr, "\rround %d of %d", r + 1, rounds);
        }
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\n");
        rounds_ = rounds;
        return true;
    }

    const std::vector<std::string> &names() const { return names_; }

    double medianOf(const std::string &name) const
    {
        const auto it = samples_.find(name);
        return it == samples_.end() ? 0 : median(it->second);
    }

    // The 1-minute loads read while these actions were timed, round by round
    // (of both sides, for a ratio).
    std::vector<double> loadsOf(std::initializer_list<std::string> names) const
    {
        std::vector<double> all;
        for (const std::string &name : names)
            if (const auto it = loads_.find(name); it != loads_.end())
                all.insert(all.end(), it->second.begin(), it->second.end());
        return all;
    }

    // The load beside the figure of these actions.
    std::string loadOf(std::initializer_list<std::string> names) const { return shownLoad(loadsOf(names)); }

    // Each action's median, with the middle half of its rounds and the load
    // beside it.
    void printTimes() const
    {
        std::printf("%d rounds, medians (the middle half of the rounds in brackets), 1-minute load average while "
                    "timed\n",
                    rounds_);
        for (const std::string &name : names_) {
            const auto it = samples_.find(name);
            if (it == samples_.end())
                continue;
            std::printf("  %-34s %10s   (%s - %s)   %s\n", name.c_str(), shownTime(median(it->second)).c_str(),
                        shownTime(quartile(it->second, 0.25)).c_str(), shownTime(quartile(it->second, 0.75)).c_str(),
                        loadOf({name}).c_str());
        }
    }

    // "label: 1.23x"; the ratio of the two medians, and the load.
    void printRatio(const std::string &label, const std::string &action, const std::string &anchor) const
    {
        const double a = medianOf(action), b = medianOf(anchor);
        std::printf("  %-44s %8.2fx   %s\n", label.c_str(), a > 0 && b > 0 ? a / b : 0.0,
                    loadOf({action, anchor}).c_str());
    }

private:
    std::vector<std::string> names_;
    std::map<std::string, std::function<double()>> actions_;
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, std::vector<double>> loads_; // the 1-minute load before each sample
    int rounds_ = 0;
};

} // namespace zp::bench
