#pragma once
// The sound libraries' functions, looked up when the first sound is played
// rather than linked into the program (see loaded_library.h): libsndfile
// brings half a dozen codec libraries with it, and loading them and ALSA at
// start-up delays the first window by milliseconds for sounds that come only
// later. Only the sound layer's sources include this, to keep ALSA's large
// headers out of the rest of the program.

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <string>

namespace keno::qtui {

struct AlsaFunctions {
    decltype(&snd_lib_error_set_handler) setErrorHandler;
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_prepare) prepare;
    decltype(&snd_pcm_writei) writei;
    decltype(&snd_pcm_start) start;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_drop) drop;
    decltype(&snd_pcm_close) close;
};

struct SndfileFunctions {
    decltype(&sf_open) open;
    decltype(&sf_readf_short) readfShort;
    decltype(&sf_close) close;
};

// The functions of the library with that file name (its soname), loaded at
// the first call; nullptr when the library or one of them cannot be found.
const AlsaFunctions* alsaFunctions(const std::string& soname);
const SndfileFunctions* sndfileFunctions(const std::string& soname);

}  // namespace keno::qtui
