/*
 * Draws fractions in [0, 1) from a 64-bit Mersenne Twister; reseed mixes the seed's bit pattern,
 * the start-up entropy and a reseed count into one seed sequence.
 */
#include "random.h"

#include <bit>

namespace keno {

SeededRandom::SeededRandom() : SeededRandom([] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}()) {}

SeededRandom::SeededRandom(std::uint64_t entropy) : entropy_(entropy), engine_(entropy) {}

void SeededRandom::reseed(double seed) {
    // Counted before mixing, so reseeding twice with the same seed still seeds the engine from
    // different input.
    ++reseeds_;
    const auto bits = std::bit_cast<std::uint64_t>(seed);
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                      static_cast<std::uint32_t>(entropy_), static_cast<std::uint32_t>(entropy_ >> 32),
                      static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seq);
}

double SeededRandom::next() {
    // 53 random bits give every representable fraction in [0, 1) evenly.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace keno
