// An ALSA playback device for the tests that behaves as a sound card does:
// it holds what is written in a buffer, starts only when told to or when
// alsa-lib's start threshold is reached, then plays in real time by the
// clock, and underruns once it has played all it was given. Configured as
//   pcm.name { type keno_clock  stuck true }
// where `stuck` makes a device that starts but never plays a frame.

#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct ClockPcm {
    snd_pcm_ioplug_t io{};
    bool stuck = false;
    std::string log;
    bool running = false;
    // Prepared since it was last stopped: a stop at the device's close
    // comes after the player's own and is not logged again.
    bool prepared = false;
    Clock::time_point startedAt{};
    // Frames played before the last start.
    snd_pcm_uframes_t playedBefore = 0;
    // A pipe whose write end is always ready: the device never makes a
    // poller wait, the position itself tells how much room there is.
    int pipeFds[2] = {-1, -1};
};

ClockPcm* self(snd_pcm_ioplug_t* io) { return static_cast<ClockPcm*>(io->private_data); }

snd_pcm_uframes_t played(const ClockPcm& p) {
    if (!p.running || p.stuck) return p.playedBefore;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - p.startedAt).count();
    return p.playedBefore + static_cast<snd_pcm_uframes_t>(us * static_cast<long long>(p.io.rate) / 1'000'000);
}

int start(snd_pcm_ioplug_t* io) {
    ClockPcm& p = *self(io);
    p.running = true;
    p.startedAt = Clock::now();
    return 0;
}

int stop(snd_pcm_ioplug_t* io) {
    ClockPcm& p = *self(io);
    p.playedBefore = std::min(played(p), static_cast<snd_pcm_uframes_t>(io->appl_ptr));
    p.running = false;
    if (p.prepared && !p.log.empty()) {
        if (std::FILE* f = std::fopen(p.log.c_str(), "a")) {
            std::fprintf(f, "%lu %lu\n", static_cast<unsigned long>(p.playedBefore),
                         static_cast<unsigned long>(io->appl_ptr));
            std::fclose(f);
        }
    }
    p.prepared = false;
    return 0;
}

// The position counts every frame played, as BOUNDARY_WA asks; a device that
// has played beyond what it was given has underrun.
snd_pcm_sframes_t pointer(snd_pcm_ioplug_t* io) {
    ClockPcm& p = *self(io);
    const snd_pcm_uframes_t now = played(p);
    if (now > io->appl_ptr) {
        p.playedBefore = io->appl_ptr;
        p.running = false;
        return -EPIPE;
    }
    return static_cast<snd_pcm_sframes_t>(now);
}

snd_pcm_sframes_t transfer(snd_pcm_ioplug_t*, const snd_pcm_channel_area_t*, snd_pcm_uframes_t,
                           snd_pcm_uframes_t size) {
    return static_cast<snd_pcm_sframes_t>(size);
}

int prepare(snd_pcm_ioplug_t* io) {
    ClockPcm& p = *self(io);
    p.running = false;
    p.playedBefore = io->appl_ptr;
    p.prepared = true;
    return 0;
}

int close(snd_pcm_ioplug_t* io) {
    ClockPcm* p = self(io);
    ::close(p->pipeFds[0]);
    ::close(p->pipeFds[1]);
    delete p;
    return 0;
}

const snd_pcm_ioplug_callback_t kCallbacks = [] {
    snd_pcm_ioplug_callback_t c{};
    c.start = start;
    c.stop = stop;
    c.pointer = pointer;
    c.transfer = transfer;
    c.prepare = prepare;
    c.close = close;
    return c;
}();

int constrain(snd_pcm_ioplug_t* io) {
    const unsigned access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    const unsigned formats[] = {SND_PCM_FORMAT_S16};
    int err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access);
    if (err >= 0) err = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, formats);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 2);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, 8000, 48000);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64, 64 * 1024);
    if (err >= 0) err = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
    return err;
}

}  // namespace

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(keno_clock) {
    (void)root;
    bool stuck = false;
    std::string log;
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf) {
        snd_config_t* n = snd_config_iterator_entry(i);
        const char* id = nullptr;
        if (snd_config_get_id(n, &id) < 0) continue;
        if (std::strcmp(id, "comment") == 0 || std::strcmp(id, "type") == 0 || std::strcmp(id, "hint") == 0) continue;
        if (std::strcmp(id, "stuck") == 0) {
            const int v = snd_config_get_bool(n);
            if (v < 0) return v;
            stuck = v != 0;
            continue;
        }
        if (std::strcmp(id, "log") == 0) {
            const char* path = nullptr;
            if (snd_config_get_string(n, &path) < 0) return -EINVAL;
            log = path;
            continue;
        }
        SNDERR("Unknown field %s", id);
        return -EINVAL;
    }
    if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;

    auto* p = new ClockPcm;
    p->stuck = stuck;
    p->log = log;
    if (pipe2(p->pipeFds, O_CLOEXEC | O_NONBLOCK) < 0) {
        delete p;
        return -errno;
    }
    p->io.version = SND_PCM_IOPLUG_VERSION;
    p->io.name = "keno clock device";
    p->io.flags = SND_PCM_IOPLUG_FLAG_BOUNDARY_WA;
    p->io.mmap_rw = 0;
    p->io.poll_fd = p->pipeFds[1];
    p->io.poll_events = POLLOUT;
    p->io.callback = &kCallbacks;
    p->io.private_data = p;
    int err = snd_pcm_ioplug_create(&p->io, name, stream, mode);
    if (err < 0) {
        ::close(p->pipeFds[0]);
        ::close(p->pipeFds[1]);
        delete p;
        return err;
    }
    if ((err = constrain(&p->io)) < 0) {
        snd_pcm_ioplug_delete(&p->io);
        return err;
    }
    *pcmp = p->io.pcm;
    return 0;
}

extern "C" {
SND_PCM_PLUGIN_SYMBOL(keno_clock)
}
