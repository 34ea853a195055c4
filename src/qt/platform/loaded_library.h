#pragma once
// Libraries loaded when first needed instead of linked into the program:
// every linked library is loaded, with its own dependencies, before the
// first window can appear. A library's functions are looked up into a table
// of function pointers typed from the library's own headers, so every call
// is still checked by the compiler. A table type declares its functions in
//   void findFunctions(LibrarySymbols&, Table&)
// and is then had through loadedFunctions<Table>(soname).

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace keno::qtui {

// Looks functions up in one library, remembering whether any was missing.
class LibrarySymbols {
public:
    explicit LibrarySymbols(void* handle) : m_handle(handle) {}
    template <class Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(symbol(name));
        m_complete = m_complete && function != nullptr;
    }
    bool complete() const { return m_complete; }

private:
    void* symbol(const char* name) const;

    void* m_handle;
    bool m_complete = true;
};

// nullptr when the library cannot be loaded.
void* openLibrary(const std::string& soname);
void closeLibrary(void* handle);

// The functions of the library with that file name (its soname), loaded at
// the first call; nullptr when the library or one of the functions cannot
// be found. Once per name: a library found missing stays missing, and one
// found stays loaded for the program's life, as its functions may be called
// until the program ends.
//
// The tables are never destroyed: an exit handler registered before a
// library was first needed (the display's way back) runs after the statics
// made since, and must still find its functions.
template <class Table>
const Table* loadedFunctions(const std::string& soname) {
    static auto* const mutex = new std::mutex;
    static auto* const libraries = new std::map<std::string, std::optional<Table>>;
    const std::lock_guard lock(*mutex);
    auto known = libraries->find(soname);
    if (known == libraries->end()) {
        void* handle = openLibrary(soname);
        LibrarySymbols symbols(handle);
        Table table{};
        findFunctions(symbols, table);
        if (!symbols.complete()) closeLibrary(handle);
        known = libraries->emplace(soname, symbols.complete() ? std::optional(table) : std::nullopt).first;
    }
    return known->second ? &*known->second : nullptr;
}

}  // namespace keno::qtui
