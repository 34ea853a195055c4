#include "alsa_sound.h"

#include <cerrno>
#include <thread>

#include "sound_libraries.h"

namespace keno::qtui {

namespace {

constexpr auto kReopenPause = std::chrono::seconds(2);
constexpr unsigned kLatencyUs = 50'000;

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
    while (left > 0) {
        snd_pcm_sframes_t n = m_alsa->writei(pcm, data, left);
        if (n == -EAGAIN) continue;
        if (n < 0) n = m_alsa->recover(pcm, static_cast<int>(n), 1) < 0 ? n : 0;
        if (n < 0) return false;
        data += static_cast<std::size_t>(n) * static_cast<std::size_t>(sound.channels);
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
    return m_alsa->drain(pcm) >= 0;
}

void AlsaSoundPlayer::playSync(const std::string& file) {
    const auto start = std::chrono::steady_clock::now();
    const Sound sound = m_library.load(file);
    if (_snd_pcm* pcm = deviceFor(sound); pcm != nullptr && !play(pcm, sound)) closeDevice();
    // Without a device, or after one failed half-way, the call still lasts as
    // long as the sound; after a drained playback this returns at once.
    std::this_thread::sleep_until(start + sound.length());
}

}  // namespace keno::qtui
