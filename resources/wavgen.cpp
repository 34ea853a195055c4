// Writes the game's five sounds as 16-bit mono WAV files into the directory
// given as the only argument. The sounds are synthesized, so the build makes
// the same files every time and nothing binary lives in the repository.
//
// Each sound paces the game: a deal reveals 20 numbers with a sound each, and
// a win counts up one "money.wav" per credit (600 of them for a jackpot), so
// all of them are short, "money.wav" shortest of all.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// A fixed-seed generator so that the noise in the sounds is the same on every build.
class Noise {
public:
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t m_state = 0x6b656e6fULL;
};

Samples render(double ms, const std::function<double(double)>& f) {
    const int n = static_cast<int>(kRate * ms / 1000.0);
    Samples s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = f(static_cast<double>(i) / kRate);
    // A few samples of fade at both ends keep the speaker from clicking.
    const int fade = std::min(n / 4, kRate / 1000 * 2);
    for (int i = 0; i < fade; ++i) {
        const double g = static_cast<double>(i) / fade;
        s[static_cast<std::size_t>(i)] *= g;
        s[static_cast<std::size_t>(n - 1 - i)] *= g;
    }
    return s;
}

double decay(double t, double rate) { return std::exp(-t * rate); }

// A soft falling blip for a number that lands on an unmarked spot.
Samples deal() {
    return render(90, [](double t) {
        const double f = 1100.0 - 3000.0 * t;
        return 0.5 * std::sin(kTau * f * t) * decay(t, 30);
    });
}

// A bright two-note chime for a hit, rising a fifth.
Samples hit() {
    return render(220, [](double t) {
        const double f = t < 0.08 ? 988.0 : 1480.0;
        const double local = t < 0.08 ? t : t - 0.08;
        return 0.45 * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t)) * decay(local, 18);
    });
}

// A dry tick for marking a spot.
Samples check() {
    Noise noise;
    return render(35, [&noise](double t) {
        return (0.5 * std::sin(kTau * 2200.0 * t) + 0.25 * noise.next()) * decay(t, 120);
    });
}

// A coin dropping into the tray: metallic partials with a fast decay.
Samples money() {
    return render(50, [](double t) {
        const std::array<double, 3> partials{2637.0, 3951.0, 5274.0};
        double v = 0;
        for (std::size_t i = 0; i < partials.size(); ++i) v += std::sin(kTau * partials[i] * t) / static_cast<double>(i + 1);
        return 0.4 * v * decay(t, 60);
    });
}

// The hopper opening: a low motor whirr winding up under rattling coins.
Samples hopperOpen() {
    Noise noise;
    return render(450, [&noise](double t) {
        const double motor = std::sin(kTau * (90.0 + 160.0 * t) * t);
        const double rattle = noise.next() * (0.5 + 0.5 * std::sin(kTau * 23.0 * t));
        const double envelope = std::min(1.0, t * 20.0) * std::min(1.0, (0.45 - t) * 10.0);
        return (0.45 * motor + 0.25 * rattle) * envelope;
    });
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const double v : samples) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32000.0))));
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::array<std::pair<const char*, Samples>, 5> sounds{{
        {"deal.wav", deal()},
        {"hit.wav", hit()},
        {"check.wav", check()},
        {"money.wav", money()},
        {"open.wav", hopperOpen()},
    }};
    for (const auto& [name, samples] : sounds) {
        if (!writeWav(dir + "/" + name, samples)) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), name);
            return 1;
        }
    }
    return 0;
}
