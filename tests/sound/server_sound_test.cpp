// The player through a real sound server (see sound_server.sh, which starts
// one for these tests and makes it ALSA's default device): every game sound
// lasts its own length, however the server reports its stream's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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


TEST(SoundServer, EverySoundLastsItsOwnLength) {
    ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "run through with_sound_server.sh";
    const SoundLibrary library({std::filesystem::path(KENO_SOUND_DIR)});
    // Twice in a row on one player, as a deal plays them: the first play
    // also connects to the server.
    const auto plays = timedInChild("", [&library](const auto& report) {
        AlsaSoundPlayer player(library, "default");
        for (int round = 0; round < 2; ++round)
            for (const char* name : kGameSounds) report(timed([&] { player.playSync(name); }));
    });
    // What was measured before a hang, too: the play after the last one shown never ended.
    for (std::size_t i = 0; i < plays.lengths.size(); ++i) {
        const char* name = kGameSounds[i % std::size(kGameSounds)];
        const Micros length = library.load(name).length();
        const Micros took = plays.lengths[i];
        std::printf("%s through the sound server: length %.1f ms, took %.1f ms\n", name, millis(length), millis(took));
        EXPECT_GE(took, length) << name;
        EXPECT_LE(took, length + 100ms) << name;
    }
    ASSERT_EQ(plays.status, 0) << "a play did not end (-1: still playing after 10 s)";
    EXPECT_EQ(plays.lengths.size(), 2 * std::size(kGameSounds));
}

}  // namespace
