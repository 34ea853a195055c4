#pragma once
// The game's pseudo-random generator: re-seeded from the clock at every deal.
// Each seed is folded together with entropy taken at start-up and a running
// count of seeds, so two deals never share a stream, even within one tick.

#include <cstdint>
#include <random>

#include "ports.h"

namespace keno {

class SeededRandom final : public RandomSource {
public:
    SeededRandom();                              // start-up entropy from the system
    explicit SeededRandom(std::uint64_t entropy);  // fixed, for reproducible runs
    void reseed(double seed) override;
    double next() override;

private:
    std::uint64_t entropy_;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace keno
