/*
 * Resolves a sound name to a file in an ordered directory list and decodes it through libsndfile
 * into 16-bit interleaved samples. load() ties the steps together: find() picks the first regular
 * file, decode() reads it, and any miss along the way yields defaultSound(), which is built once
 * and then shared.
 */
#include "sound_library.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>

#include "sound_libraries.h"

namespace keno::qtui {

namespace {

// Longer files are cut: a sound blocks the game for its whole length, and a
// stray multi-gigabyte file must not exhaust memory first.
constexpr std::int64_t kMaxSeconds = 600;

Sound makeDefaultSound() {
    // Two decaying partials, like a small bell: clearly a sound, clearly not
    // one of the game's own.
    Sound s;
    s.sampleRate = 44100;
    s.channels = 1;
    s.isDefault = true;
    // 300 ms at 44100 Hz is 44100 * 300 / 1000 = 13230 frames, one sample each since the sound is
    // mono.
    const int frames = s.sampleRate * 300 / 1000;
    s.samples.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / s.sampleRate;
        // Rises linearly over the first 2.5 ms (t * 400 reaches 1 at t = 0.0025), then decays as
        // e^(-12t), down to about 0.027 by the end at 0.3 s.
        const double envelope = std::exp(-t * 12.0) * std::min(1.0, t * 400.0);
        const double v = 0.6 * std::sin(2 * std::numbers::pi * 880.0 * t) + 0.25 * std::sin(2 * std::numbers::pi * 1760.0 * t);
        // v is at most 0.85 in size, so the peak of 0.85 * 20000 = 17000 stays inside the int16
        // range.
        s.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(v * envelope * 20000.0));
    }
    return s;
}

}  // namespace

std::int64_t Sound::frames() const {
    // With zero channels the division is skipped, and the sound has no frames.
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
}

std::chrono::microseconds Sound::length() const {
    if (sampleRate <= 0) return std::chrono::microseconds{0};
    // Multiplying by a million before the division keeps sub-second precision; 13230 frames at
    // 44100 Hz give 300000 µs.
    return std::chrono::microseconds{frames() * 1'000'000 / sampleRate};
}

std::filesystem::path executableDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Any failure to read the link yields an empty path, which standard() leaves out of the list.
    return ec ? std::filesystem::path{} : exe.parent_path();
}

SoundLibrary::SoundLibrary(std::vector<std::filesystem::path> directories, std::string decoder)
    : m_directories(std::move(directories)), m_decoder(std::move(decoder)) {}

SoundLibrary SoundLibrary::standard() {
    std::vector<std::filesystem::path> dirs{"."};
    if (auto exeDir = executableDirectory(); !exeDir.empty()) dirs.push_back(std::move(exeDir));
    return SoundLibrary(std::move(dirs));
}

std::optional<std::filesystem::path> SoundLibrary::find(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    const std::filesystem::path file(name);
    std::error_code ec;
    if (file.is_absolute()) {
        if (std::filesystem::is_regular_file(file, ec)) return file;
        return std::nullopt;
    }
    for (const auto& dir : m_directories) {
        auto candidate = dir / file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

Sound SoundLibrary::load(const std::string& name) const {
    if (const auto path = find(name)) {
        if (auto sound = decode(*path, m_decoder)) return std::move(*sound);
    }
    return defaultSound();
}

const Sound& SoundLibrary::defaultSound() {
    static const Sound sound = makeDefaultSound();
    return sound;
}

std::optional<Sound> SoundLibrary::decode(const std::filesystem::path& file, const std::string& decoder) {
    const SndfileFunctions* sndfile = sndfileFunctions(decoder);
    if (sndfile == nullptr) return std::nullopt;
    SF_INFO info{};
    SNDFILE* sf = sndfile->open(file.c_str(), SFM_READ, &info);
    if (sf == nullptr) return std::nullopt;
    std::optional<Sound> result;
    // Headers with a channel count, rate or frame count outside these bounds are rejected before
    // anything is allocated.
    if (info.channels >= 1 && info.channels <= 8 && info.samplerate >= 1000 && info.samplerate <= 384000 &&
        info.frames >= 0) {
        // Caps the read at kMaxSeconds. At 48000 Hz that is 28.8 million frames, so a stereo file
        // allocates at most 57.6 million samples.
        const std::int64_t wanted = std::min<std::int64_t>(info.frames, kMaxSeconds * info.samplerate);
        Sound s;
        s.sampleRate = info.samplerate;
        s.channels = info.channels;
        s.samples.resize(static_cast<std::size_t>(wanted * info.channels));
        const sf_count_t got = wanted > 0 ? sndfile->readfShort(sf, s.samples.data(), wanted) : 0;
        // A header that promises frames the body cannot deliver is a broken file.
        if (got > 0 || wanted == 0) {
            // Shrinks the buffer to what was actually read, so a short body gives a shorter sound.
            s.samples.resize(static_cast<std::size_t>(got * info.channels));
            result = std::move(s);
        }
    }
    // Reached on every path after a successful open, whether the result was kept or not.
    sndfile->close(sf);
    return result;
}

}  // namespace keno::qtui
