#pragma once
// Actions and their anchors timed in rounds: each round runs every action
// once, in an order shuffled anew, so that a machine busy for a while slows
// actions and anchors alike. Figures are medians over the rounds, ratios the
// ratio of two medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

    // Each action's median, with the middle half of its rounds beside it.
    void printTimes() const
    {
        std::printf("%d rounds, medians (the middle half of the rounds in brackets)\n", rounds_);
        for (const std::string &name : names_) {
            const auto it = samples_.find(name);
            if (it == samples_.end())
                continue;
            std::printf("  %-34s %10s   (%s - %s)\n", name.c_str(), shownTime(median(it->second)).c_str(),
                        shownTime(quartile(it->second, 0.25)).c_str(), shownTime(quartile(it->second, 0.75)).c_str());
        }
    }

    // "label: 1.23x"; the ratio of the two medians.
    void printRatio(const std::string &label, const std::string &action, const std::string &anchor) const
    {
        const double a = medianOf(action), b = medianOf(anchor);
        std::printf("  %-44s %8.2fx\n", label.c_str(), a > 0 && b > 0 ? a / b : 0.0);
    }

private:
    std::vector<std::string> names_;
    std::map<std::string, std::function<double()>> actions_;
    std::map<std::string, std::vector<double>> samples_;
    int rounds_ = 0;
};

} // namespace zp::bench
