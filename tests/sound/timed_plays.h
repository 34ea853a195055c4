#pragma once
// Plays sounds through the real player in a child process, so that a play
// that never returns fails its test instead of hanging the run, and so that
// the ALSA configuration chosen for the play and endSounds() (which is for
// good) touch no other test. The child sends each measured length back.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qt/in_child.h"

namespace keno::testing {

using Micros = std::chrono::microseconds;

// The sounds the game plays, which the build makes.
inline constexpr const char* kGameSounds[] = {"check.wav", "deal.wav", "hit.wav", "money.wav", "open.wav"};

struct TimedPlays {
    // The child's exit status: 0 when it ran to its end, -1 when it hung and was killed.
    int status = 0;
    std::vector<Micros> lengths;
};

// `body` gets a function to report a measured length with. An empty
// `alsaConfig` keeps ALSA's own configuration.
inline TimedPlays timedInChild(const std::string& alsaConfig,
                               const std::function<void(const std::function<void(Micros)>&)>& body) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {-3, {}};
    TimedPlays result;
    result.status = inChild([&] {
        ::close(fds[0]);
        if (!alsaConfig.empty()) setenv("ALSA_CONFIG_PATH", alsaConfig.c_str(), 1);
        body([&](Micros took) {
            const std::int64_t us = took.count();
            if (::write(fds[1], &us, sizeof us) != static_cast<ssize_t>(sizeof us)) _exit(4);
        });
        return 0;
    });
    ::close(fds[1]);
    std::int64_t us = 0;
    while (::read(fds[0], &us, sizeof us) == static_cast<ssize_t>(sizeof us)) result.lengths.emplace_back(us);
    ::close(fds[0]);
    return result;
}

// How long `f` takes.
template <typename F>
Micros timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now() - start);
}

inline double millis(Micros us) { return static_cast<double>(us.count()) / 1000.0; }

}  // namespace keno::testing
