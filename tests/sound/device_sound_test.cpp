// The player on a device that behaves as sound cards and dmix do: it starts
// only at alsa-lib's start threshold (the buffer's size) or when told to,
// then plays in real time. Every game sound lasts its own length on it, a
// device that never plays does not hold the game, and endSounds() cuts a
// sound at once.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "qt/platform/alsa_sound.h"
#include "qt/platform/sound_library.h"
#include "timed_plays.h"

namespace {

using keno::qtui::AlsaSoundPlayer;
using keno::qtui::SoundLibrary;
using keno::testing::kGameSounds;
using keno::testing::Micros;
using keno::testing::millis;
using keno::testing::timed;
using keno::testing::timedInChild;
using namespace std::chrono_literals;


SoundLibrary gameSounds() { return SoundLibrary({std::filesystem::path(KENO_SOUND_DIR)}); }

Micros lengthOf(const char* name) { return gameSounds().load(name).length(); }

// What the device was given and what it played, each time it was stopped.
struct Stop {
    long played = 0, written = 0;
};

std::vector<Stop> readStops(const std::filesystem::path& log) {
    std::vector<Stop> stops;
    std::ifstream in(log);
    for (Stop s; in >> s.played >> s.written;) stops.push_back(s);
    return stops;
}

// Each game sound, played twice in a row on one player (the second time the
// device is already open and set up), on the named test device, which logs
// what it played to `log`.
keno::testing::TimedPlays playAll(const std::string& device, const std::filesystem::path& log) {
    return timedInChild(KENO_CLOCK_ALSA_CONFIG, [&](const auto& report) {
        setenv("KENO_CLOCK_LOG", log.c_str(), 1);
        AlsaSoundPlayer player(gameSounds(), device);
        for (int round = 0; round < 2; ++round)
            for (const char* name : kGameSounds) report(timed([&] { player.playSync(name); }));
    });
}

struct DeviceCase {
    const char* device;
    const char* what;
    bool plays;  // false: the device never plays a frame
    friend void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.device; }
};

class ClockDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(ClockDevice, EverySoundLastsItsOwnLength) {
    const DeviceCase& c = GetParam();
    const QTemporaryDir dir;
    const std::filesystem::path log = std::filesystem::path(dir.path().toStdString()) / "stops";
    const auto plays = playAll(c.device, log);
    // What was measured before a hang, too: the play after the last one shown never ended.
    for (std::size_t i = 0; i < plays.lengths.size(); ++i) {
        const char* name = kGameSounds[i % std::size(kGameSounds)];
        const Micros length = lengthOf(name);
        const Micros took = plays.lengths[i];
        std::printf("%s on %s: length %.1f ms, took %.1f ms\n", name, c.what, millis(length), millis(took));
        EXPECT_GE(took, length) << name;
        EXPECT_LE(took, length + 100ms) << name;
    }
    ASSERT_EQ(plays.status, 0) << "a play on " << c.what << " did not end (-1: still playing after 10 s)";
    EXPECT_EQ(plays.lengths.size(), 2 * std::size(kGameSounds));
    // Each sound reached the device whole, and one that plays played it all
    // before it was stopped.
    const auto stops = readStops(log);
    ASSERT_EQ(stops.size(), plays.lengths.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const char* name = kGameSounds[i % std::size(kGameSounds)];
        const long frames = static_cast<long>(gameSounds().load(name).frames());
        EXPECT_EQ(stops[i].written, frames) << name;
        EXPECT_EQ(stops[i].played, c.plays ? frames : 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(StartingAtItsThreshold, ClockDevice,
                         ::testing::Values(DeviceCase{"keno_clock", "a device that starts at its threshold", true},
                                           DeviceCase{"keno_stuck", "a device that never plays", false}),
                         [](const auto& info) { return std::string(info.param.device); });

// A program ending on a signal must not wait for the sound's end; later
// sounds return at once.
TEST(ClockDeviceEnd, EndSoundsCutsAPlayingSoundWithinMilliseconds) {
    const auto plays = timedInChild(KENO_CLOCK_ALSA_CONFIG, [](const auto& report) {
        AlsaSoundPlayer player(gameSounds(), "keno_clock");
        player.playSync("deal.wav");  // the device is open and set up
        std::chrono::steady_clock::time_point ended;
        std::thread signalWatcher([&ended] {
            std::this_thread::sleep_for(60ms);
            ended = std::chrono::steady_clock::now();
            AlsaSoundPlayer::endSounds();
        });
        player.playSync("open.wav");
        const auto returned = std::chrono::steady_clock::now();
        signalWatcher.join();
        report(std::chrono::duration_cast<Micros>(returned - ended));
        report(timed([&] { player.playSync("open.wav"); }));
    });
    ASSERT_EQ(plays.status, 0) << "-1: the play did not end";
    ASSERT_EQ(plays.lengths.size(), 2u);
    ASSERT_GT(lengthOf("open.wav"), 300ms) << "a sound long enough to be cut";
    std::printf("open.wav returned %.1f ms after endSounds(); a later play took %.1f ms\n",
                millis(plays.lengths[0]), millis(plays.lengths[1]));
    EXPECT_LE(plays.lengths[0], 10ms);
    EXPECT_LE(plays.lengths[1], 5ms);
}

}  // namespace
