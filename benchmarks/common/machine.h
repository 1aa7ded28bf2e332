#pragma once
// What a benchmark prints beside its figures: the machine's load, and the X
// display its windows ran on. Windows are timed on a real X server, never
// on the offscreen platform, which paints nothing a user would see: the one
// DISPLAY names, or else an Xvfb started for the run, with openbox managing
// its windows when openbox is installed (as a desktop's window manager does).
#include "common/rounds.h"
#include "support/realdisplay.h"

#include <array>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace zp::bench {

using zp::RealDisplay;

// "load average 1.02 0.87 0.55 (1, 5, 15 min) on 8 cores", as /proc/loadavg
// and the online processors give it now.
inline std::string machineLoad()
{
    const std::array<double, 3> avg = loadAverages();
    char three[64];
    std::snprintf(three, sizeof three, "%.2f %.2f %.2f", avg[0], avg[1], avg[2]);
    return "load average " + std::string(avg[0] < 0 ? "?" : three) + " (1, 5, 15 min) on "
        + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores";
}

} // namespace zp::bench
