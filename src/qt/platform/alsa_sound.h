#pragma once
// Synchronous sound: the game's pacing (a revealed number, a counted credit)
// is the length of the sound, so playSync() returns when the sound has
// ended, and no window event is handled meanwhile. The call lasts about the
// sound's own length on any device, and never more than its length and 50 ms:
// the device is never waited on, since one may never start, never take a
// frame, or never report its end. The sound is written without blocking, in
// one piece where the device's buffer holds it whole (every game sound
// does), else as the device makes room, within the sound's time; the device
// is started once all is written if it has not started by itself; what it
// holds then plays out until it underruns, holds nothing more, or the time
// is up; then it is stopped.
// On a machine without a sound device the call sleeps for the sound's length
// instead, so the game runs at the same pace with or without speakers, and
// the same when the ALSA library itself cannot be loaded (it is loaded at
// the first sound).
//
// Once the program is ending on a signal, endSounds() cuts the sound that
// plays and every later one short: the game's thread must reach its next
// event loop, where it stores the game, within moments rather than after a
// count of hundreds of coins.

#include <chrono>
#include <string>

#include "common/ports.h"
#include "sound_library.h"

struct _snd_pcm;

namespace keno::qtui {

struct AlsaFunctions;

inline constexpr const char* kAlsaLibrary = "libasound.so.2";

class AlsaSoundPlayer final : public keno::SoundPlayer {
public:
    // `device` is an ALSA PCM name; `alsaLibrary` the file name of the ALSA
    // library to load.
    explicit AlsaSoundPlayer(SoundLibrary library = SoundLibrary::standard(), std::string device = "default",
                             std::string alsaLibrary = kAlsaLibrary);
    ~AlsaSoundPlayer() override;
    AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
    AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

    void playSync(const std::string& file) override;

    // Process-wide and for good, from any thread: the sound that plays ends
    // within a few milliseconds, and later ones return at once.
    static void endSounds();

    const SoundLibrary& library() const { return m_library; }

private:
    // An open PCM set up for the sound's format, or nullptr.
    _snd_pcm* deviceFor(const Sound& sound);
    // False when the device failed; true also when the sound was cut.
    bool play(_snd_pcm* pcm, const Sound& sound, std::chrono::steady_clock::time_point deadline);
    void closeDevice();

    SoundLibrary m_library;
    std::string m_device;
    std::string m_alsaLibrary;
    // Set at the first sound; stays nullptr when the library is missing.
    const AlsaFunctions* m_alsa = nullptr;
    _snd_pcm* m_pcm = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    // After a failed open the device is tried again only after a pause: the
    // failing open itself costs about a millisecond, which a 600-credit count
    // of short sounds would otherwise pay every time.
    std::chrono::steady_clock::time_point m_nextOpenAttempt{};
};

}  // namespace keno::qtui
