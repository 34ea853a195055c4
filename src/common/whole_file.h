#pragma once
// Files the game keeps, read and replaced whole: the settings store and the
// saved games. POSIX only, so that the core and the Qt platform share it.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace keno {

struct FileContents {
    // Something, of any kind, is at the path (a link counts by its target).
    bool exists = false;
    // Its bytes, when it is a regular file that could be read; nothing for
    // a pipe, a device or a folder, which are never opened in a way that
    // could wait for a writer.
    std::optional<std::string> bytes;
};

// At most `limit` bytes from the start of the file.
FileContents readRegularFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Replaces the file at `path` with `bytes` in one step, so that a kill at
// any moment leaves the old file or the new one, never a mix: the bytes go
// to a new hidden file beside it (".<name>.<16 hex digits>"), which is
// synced, renamed over the target, and the folder synced after it.
//
// Links are followed to the file they lead to, which is what is replaced;
// the links stay as they were. A target that could not be opened for output
// (read-only, a folder, a pipe) is refused, and the new file takes the
// permissions and, where allowed, the owner of the one it replaces. False
// on any failure, with the target untouched and nothing left beside it.
//
// A writer killed part-way leaves its hidden file behind: the next
// replacement of the same target removes such files once no live writer
// holds them and they have not changed for a while.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace keno
