#pragma once
// Finding and decoding the game's sounds. A name is looked up in a list of
// directories, the current one first and then the one the executable lies
// in, so that the game finds the sounds built beside it when started from
// anywhere, and a player's own file in the working directory wins.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace keno::qtui {

// The file name of the library that decodes the sounds, loaded at the first
// sound.
inline constexpr const char* kSndfileLibrary = "libsndfile.so.1";

// Decoded PCM, 16-bit interleaved.
struct Sound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    // True for the built-in sound played in place of a missing or broken file.
    bool isDefault = false;

    std::int64_t frames() const;
    std::chrono::microseconds length() const;
};

class SoundLibrary {
public:
    // Relative directories are taken from the current directory at each lookup.
    explicit SoundLibrary(std::vector<std::filesystem::path> directories, std::string decoder = kSndfileLibrary);
    // The current directory, then the running executable's directory.
    static SoundLibrary standard();

    // The first existing regular file of that name; an absolute name is taken as it is.
    std::optional<std::filesystem::path> find(const std::string& name) const;
    // The decoded file, or the default sound when it is missing or cannot be decoded.
    Sound load(const std::string& name) const;

    // A short chime, the same on every call.
    static const Sound& defaultSound();
    // nullopt when the file cannot be opened or holds no playable audio, or
    // when the `decoder` library cannot be loaded.
    static std::optional<Sound> decode(const std::filesystem::path& file, const std::string& decoder = kSndfileLibrary);

    const std::vector<std::filesystem::path>& directories() const { return m_directories; }

private:
    std::vector<std::filesystem::path> m_directories;
    std::string m_decoder;
};

// Directory of the running executable (from /proc/self/exe); empty when unknown.
std::filesystem::path executableDirectory();

}  // namespace keno::qtui
