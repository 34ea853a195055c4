#pragma once
// The failures the game expects and answers: a store that cannot be written,
// a lookup outside the paytable, a number box holding no number. Handlers
// that answer a failure catch GameError and nothing wider, so that a
// programming error (a control name the window lacks, a window registered
// under another's name) is never shown to the player as a bad setting.
//
// GameError marks an exception type alongside its standard base, so that a
// failure stays, say, an out_of_range for whoever asks for one.

#include <stdexcept>

namespace keno {

class GameError {
public:
    virtual ~GameError() = default;
    virtual const char* what() const noexcept = 0;

protected:
    GameError() = default;
    GameError(const GameError&) = default;
    GameError& operator=(const GameError&) = default;
};

// An expected failure with no type of its own.
struct GameFailure : std::runtime_error, GameError {
    using std::runtime_error::runtime_error;
    const char* what() const noexcept override { return std::runtime_error::what(); }
};

}  // namespace keno
