#include "sound_libraries.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>

namespace keno::qtui {

namespace {

// Looks functions up in one library, remembering whether any was missing.
class Symbols {
public:
    explicit Symbols(void* handle) : m_handle(handle) {}
    template <class Function>
    void find(Function& function, const char* name) {
        function = m_handle != nullptr ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
        m_complete = m_complete && function != nullptr;
    }
    bool complete() const { return m_complete; }

private:
    void* m_handle;
    bool m_complete = true;
};

void find(Symbols& s, AlsaFunctions& f) {
    s.find(f.setErrorHandler, "snd_lib_error_set_handler");
    s.find(f.open, "snd_pcm_open");
    s.find(f.nonblock, "snd_pcm_nonblock");
    s.find(f.setParams, "snd_pcm_set_params");
    s.find(f.prepare, "snd_pcm_prepare");
    s.find(f.writei, "snd_pcm_writei");
    s.find(f.recover, "snd_pcm_recover");
    s.find(f.drain, "snd_pcm_drain");
    s.find(f.close, "snd_pcm_close");
}

void find(Symbols& s, SndfileFunctions& f) {
    s.find(f.open, "sf_open");
    s.find(f.readfShort, "sf_readf_short");
    s.find(f.close, "sf_close");
}

// Once per name: a library found missing stays missing. The handles stay
// open, as the functions may be called until the program ends.
template <class Functions>
const Functions* loaded(const std::string& soname) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<Functions>> libraries;
    const std::lock_guard lock(mutex);
    auto known = libraries.find(soname);
    if (known == libraries.end()) {
        void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        Symbols symbols(handle);
        Functions functions{};
        find(symbols, functions);
        if (symbols.complete()) {
            known = libraries.emplace(soname, functions).first;
        } else {
            if (handle != nullptr) dlclose(handle);
            known = libraries.emplace(soname, std::nullopt).first;
        }
    }
    return known->second ? &*known->second : nullptr;
}

}  // namespace

const AlsaFunctions* alsaFunctions(const std::string& soname) { return loaded<AlsaFunctions>(soname); }
const SndfileFunctions* sndfileFunctions(const std::string& soname) { return loaded<SndfileFunctions>(soname); }

}  // namespace keno::qtui
