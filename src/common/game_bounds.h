#pragma once
// The bounds of play, held once: the spots a ticket is played with, the
// coins a deal is bet with, and the largest amount the game keeps. Every
// check against them (Start, Play 4, GO, a click on a spot, the paytable,
// the settings store and the saved-game reader) reads them from here, so
// that no road to a deal can drift from the others.

namespace keno {

// A ticket is played with 2 to 10 marks: the paytable pays nothing below 2
// and has no row beyond 10.
inline constexpr int kMinSpots = 2;
inline constexpr int kMaxSpots = 10;

// A deal is bet with 1 to 4 coins, one credit each; Play 4 bets the most.
inline constexpr int kMinCoins = 1;
inline constexpr int kMaxCoins = 4;

// Whether a ticket of this many marks can be dealt.
constexpr bool playableTicket(int spots) { return spots >= kMinSpots && spots <= kMaxSpots; }

// The largest stored amount (credits or a running total) that the game
// takes. Up to it, one credit more or less changes every whole amount (it
// lies far below 2^53), and a saved game's 15 significant digits write it
// exactly; a larger stored amount reads as damaged.
inline constexpr double kLargestAmount = 999'999'999'999'999.0;

}  // namespace keno
