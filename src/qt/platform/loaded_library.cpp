/*
 * The dlfcn calls behind the function tables of loadedFunctions.
 */
#include "loaded_library.h"

#include <dlfcn.h>

namespace keno::qtui {

void* LibrarySymbols::symbol(const char* name) const { return m_handle != nullptr ? dlsym(m_handle, name) : nullptr; }

// RTLD_NOW binds every symbol at load; RTLD_LOCAL hides them from libraries loaded later.
void* openLibrary(const std::string& soname) { return dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL); }

void closeLibrary(void* handle) {
    if (handle != nullptr) dlclose(handle);
}

}  // namespace keno::qtui
