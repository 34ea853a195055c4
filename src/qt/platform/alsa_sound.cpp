#include "alsa_sound.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "sound_libraries.h"

namespace keno::qtui {

namespace {

constexpr auto kReopenPause = std::chrono::seconds(2);
constexpr unsigned kLatencyUs = 50'000;

// Playback waits in slices this long for the device to play what it holds,
// so that endSounds() is seen.
constexpr auto kDrainSlice = std::chrono::milliseconds(5);

// What endSounds() sets, and what a sound without a device waits on. Never
// destroyed: endSounds() may come from another thread while statics go.
struct Ending {
    std::mutex lock;
    std::condition_variable changed;
    std::atomic<bool> ended{false};
};

Ending& ending() {
    static auto* const e = new Ending;
    return *e;
}

bool soundsEnded() { return ending().ended.load(); }

// Sleeps until `until`, or less once sounds end.
void waitUntil(std::chrono::steady_clock::time_point until) {
    Ending& e = ending();
    std::unique_lock lock(e.lock);
    e.changed.wait_until(lock, until, [&e] { return e.ended.load(); });
}

// ALSA prints its configuration errors to stderr on its own; on a machine
// without a card that is a dozen lines per attempt. The failure itself is
// seen from the return codes.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaSoundPlayer::AlsaSoundPlayer(SoundLibrary library, std::string device, std::string alsaLibrary)
    : m_library(std::move(library)), m_device(std::move(device)), m_alsaLibrary(std::move(alsaLibrary)) {}

AlsaSoundPlayer::~AlsaSoundPlayer() { closeDevice(); }

void AlsaSoundPlayer::closeDevice() {
    if (m_pcm != nullptr) m_alsa->close(m_pcm);
    m_pcm = nullptr;
    m_rate = m_channels = 0;
}

_snd_pcm* AlsaSoundPlayer::deviceFor(const Sound& sound) {
    if (m_pcm == nullptr) {
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextOpenAttempt) return nullptr;
        if (m_alsa == nullptr) {
            m_alsa = alsaFunctions(m_alsaLibrary);
            if (m_alsa == nullptr) return nullptr;
            m_alsa->setErrorHandler(quietAlsa);
        }
        // Opened non-blocking so that a device held by another program fails
        // at once instead of hanging the game; playback itself then blocks.
        if (m_alsa->open(&m_pcm, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0 ||
            m_alsa->nonblock(m_pcm, 0) < 0) {
            if (m_pcm != nullptr) m_alsa->close(m_pcm);
            m_pcm = nullptr;
            m_nextOpenAttempt = now + kReopenPause;
            return nullptr;
        }
    }
    if (sound.sampleRate != m_rate || sound.channels != m_channels) {
        if (m_alsa->setParams(m_pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(sound.channels), static_cast<unsigned>(sound.sampleRate),
                               1, kLatencyUs) < 0) {
            closeDevice();
            m_nextOpenAttempt = std::chrono::steady_clock::now() + kReopenPause;
            return nullptr;
        }
        m_rate = sound.sampleRate;
        m_channels = sound.channels;
    } else if (m_alsa->prepare(m_pcm) < 0) {
        closeDevice();
        return nullptr;
    }
    return m_pcm;
}

bool AlsaSoundPlayer::play(_snd_pcm* pcm, const Sound& sound) {
    const std::int16_t* data = sound.samples.data();
    snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(sound.frames());
    // Each write blocks only until the device's short buffer has room.
    while (left > 0) {
        if (soundsEnded()) {
            m_alsa->drop(pcm);
            return true;
        }
        snd_pcm_sframes_t n = m_alsa->writei(pcm, data, left);
        if (n == -EAGAIN) continue;
        if (n < 0) n = m_alsa->recover(pcm, static_cast<int>(n), 1) < 0 ? n : 0;
        if (n < 0) return false;
        data += static_cast<std::size_t>(n) * static_cast<std::size_t>(sound.channels);
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
    // What the device still holds plays out; snd_pcm_drain would wait for it
    // in a way nothing can cut short.
    snd_pcm_sframes_t held = 0;
    while (!soundsEnded() && m_alsa->delay(pcm, &held) == 0 && held > 0) {
        const auto heldFor = std::chrono::microseconds(held * 1'000'000LL / std::max(m_rate, 1));
        waitUntil(std::chrono::steady_clock::now() + std::min<std::chrono::microseconds>(heldFor, kDrainSlice));
    }
    m_alsa->drop(pcm);
    return true;
}

void AlsaSoundPlayer::endSounds() {
    Ending& e = ending();
    {
        std::lock_guard lock(e.lock);
        e.ended.store(true);
    }
    e.changed.notify_all();
}

void AlsaSoundPlayer::playSync(const std::string& file) {
    if (soundsEnded()) return;
    const auto start = std::chrono::steady_clock::now();
    const Sound sound = m_library.load(file);
    if (_snd_pcm* pcm = deviceFor(sound); pcm != nullptr && !play(pcm, sound)) closeDevice();
    // Without a device, or after one failed half-way, the call still lasts as
    // long as the sound; after a played sound this returns at once.
    waitUntil(start + sound.length());
}

}  // namespace keno::qtui
