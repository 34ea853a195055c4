#pragma once
// The state every window of the game shares. One instance is owned by the
// program (or by a test) and handed to the windows through the registry.

#include <array>
#include <cstdint>
#include <string>

namespace keno {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

inline constexpr Single checkon = 1.0f;
inline constexpr Single checkoff = 0.0f;

inline constexpr Integer gamenone = 0;
inline constexpr Integer gamenew = 1;
inline constexpr Integer gamelast = 2;
inline constexpr Integer gameresumed = 3;

inline constexpr Integer soundplay = 0;
inline constexpr Integer soundsilent = 1;

inline constexpr int kSpots = 80;

// The application's title: the settings store's application name and the
// title of every message box shown without one.
inline constexpr const char* kAppTitle = "Corvana Video Keno";

struct Global {
    Double credits = 0;
    Integer coinsin = 0;
    // Index 1 to 80; element 0 is unused so that spot n is checks[n].
    std::array<Single, kSpots + 1> checks{};
    Integer spotsmarked = 0;
    Integer hits = 0;
    Integer drawcount = 0;
    Double totalbet = 0;
    Double coinsout = 0;
    Double totaldeals = 0;
    Double hopper2 = 0;
    Double lastcredits = 0;
    Integer gametype = gamenone;
    Integer gameplayed = 0;
    Integer soundflag = soundplay;
    Long drawdelay = 0;
    Integer fullmode = 0;
    Single screenwidth = 0;
    Single screenheight = 0;
    Integer autoplaying = 0;
    Integer cancelauto = 0;
    Integer morecredits = 0;
    std::string returnpercent;
    std::string playersname;
    Double creditseal1 = 0;
    Double creditseal2 = 0;
};

}  // namespace keno
