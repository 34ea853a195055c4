/*
 * Maps each field of the ALSA and libsndfile function tables to its C symbol name, so that a table
 * is filled from a library opened at run time rather than at link time.
 */
#include "sound_libraries.h"

#include "loaded_library.h"

namespace keno::qtui {

void findFunctions(LibrarySymbols& s, AlsaFunctions& f) {
    s.find(f.setErrorHandler, "snd_lib_error_set_handler");
    s.find(f.open, "snd_pcm_open");
    s.find(f.setParams, "snd_pcm_set_params");
    s.find(f.prepare, "snd_pcm_prepare");
    s.find(f.writei, "snd_pcm_writei");
    s.find(f.start, "snd_pcm_start");
    s.find(f.state, "snd_pcm_state");
    s.find(f.recover, "snd_pcm_recover");
    s.find(f.delay, "snd_pcm_delay");
    s.find(f.drop, "snd_pcm_drop");
    s.find(f.close, "snd_pcm_close");
}

void findFunctions(LibrarySymbols& s, SndfileFunctions& f) {
    s.find(f.open, "sf_open");
    s.find(f.readfShort, "sf_readf_short");
    s.find(f.close, "sf_close");
}

// Each accessor names its table type to loadedFunctions, together with the soname. The null result
// for a missing library or symbol is whatever loadedFunctions returns.
const AlsaFunctions* alsaFunctions(const std::string& soname) { return loadedFunctions<AlsaFunctions>(soname); }
const SndfileFunctions* sndfileFunctions(const std::string& soname) { return loadedFunctions<SndfileFunctions>(soname); }

}  // namespace keno::qtui
