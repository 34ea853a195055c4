#include "alsa_sound.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "sound_libraries.h"

namespace keno::qtui {

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kReopenPause = std::chrono::seconds(2);
// The device's buffer holds every game sound whole, with room to spare (the
// longest is under half a second): a sound is handed over in one write and
// the device starts only when told, right after it. Through ALSA's pulse
// plugin a stream was seen to stall, for tenths of a second up to two
// seconds, when it was fed through a buffer shorter than the sound or when
// the server started it by itself (which it does once it holds three
// quarters of the buffer). A longer file of the player's own is streamed,
// within its time.
constexpr unsigned kBufferUs = 1'000'000;

// A sound may end this much after its own length: a device or a server takes
// a few milliseconds to start and to play out what it holds. One that has not
// played it all by then is cut off.
constexpr auto kPlayOutGrace = std::chrono::milliseconds(50);

// While the device has no room, or holds frames still to play, it is looked
// at again after this long. The device is never waited on itself: it may
// never start, never take a frame, or never report that it has played all.
constexpr auto kDeviceSlice = std::chrono::milliseconds(2);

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
void waitUntil(Clock::time_point until) {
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
        // Non-blocking: a device held by another program fails at once
        // instead of hanging the game, and a write returns at once with what
        // the device had room for.
        if (m_alsa->open(&m_pcm, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            m_pcm = nullptr;
            m_nextOpenAttempt = now + kReopenPause;
            return nullptr;
        }
    }
    if (sound.sampleRate != m_rate || sound.channels != m_channels) {
        if (m_alsa->setParams(m_pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(sound.channels), static_cast<unsigned>(sound.sampleRate),
                               1, kBufferUs) < 0) {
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

bool AlsaSoundPlayer::play(_snd_pcm* pcm, const Sound& sound, Clock::time_point deadline) {
    const std::int16_t* data = sound.samples.data();
    snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(sound.frames());
    while (left > 0) {
        if (soundsEnded() || Clock::now() >= deadline) {
            m_alsa->drop(pcm);
            return true;
        }
        snd_pcm_sframes_t n = m_alsa->writei(pcm, data, left);
        if (n == -EAGAIN) {
            waitUntil(std::min(Clock::now() + kDeviceSlice, deadline));
            continue;
        }
        // An underrun (the game was late) or a suspend: prepared again, the
        // rest is written as new.
        if (n < 0) n = m_alsa->recover(pcm, static_cast<int>(n), 1) < 0 ? n : 0;
        if (n < 0) return false;
        data += static_cast<std::size_t>(n) * static_cast<std::size_t>(sound.channels);
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
    // A device starts by itself only once it holds a whole buffer; a sound
    // shorter than that, or its tail after an underrun, is started here.
    if (m_alsa->state(pcm) == SND_PCM_STATE_PREPARED && m_alsa->start(pcm) < 0) return false;
    // What the device holds plays out while it keeps playing; an underrun
    // means it has taken all. snd_pcm_drain would wait for it in a way
    // nothing can cut short, for as long as the device cares to take.
    snd_pcm_sframes_t held = 0;
    while (!soundsEnded() && Clock::now() < deadline && m_alsa->state(pcm) == SND_PCM_STATE_RUNNING &&
           m_alsa->delay(pcm, &held) == 0 && held > 0)
        waitUntil(std::min(Clock::now() + kDeviceSlice, deadline));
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
    const auto start = Clock::now();
    const Sound sound = m_library.load(file);
    const auto deadline = start + sound.length() + kPlayOutGrace;
    if (_snd_pcm* pcm = deviceFor(sound); pcm != nullptr && !play(pcm, sound, deadline)) closeDevice();
    // Without a device, or after one failed half-way, the call still lasts as
    // long as the sound; after a played sound this returns at once.
    waitUntil(start + sound.length());
}

}  // namespace keno::qtui
