#include "common/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keno {
namespace {

namespace fs = std::filesystem;

// A descriptor closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a chain of symbolic links leads to, so that the replacement
// lands in that file and the links stay as the player made them. nullopt
// for a chain that cannot be read or loops.
std::optional<fs::path> followLinks(fs::path path) {
    constexpr int kMaxHops = 40;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
        if (!fs::is_symlink(status)) return path;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return std::nullopt;
}

// Whether the existing file may be written over, as opening it for output
// would find, asked without opening it: a watcher sees no write to the
// target before its replacement. A file without any write permission counts
// as read-only even for a user the system would let write it anyway (the
// superuser): the player marked it so.
bool mayOverwrite(const fs::path& target, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

constexpr std::size_t kSuffixDigits = 16;

// ".<name>.<16 hex digits>": the hidden files that replace `name`.
bool isTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 2 + kSuffixDigits) return false;
    if (entry.front() != '.' || entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') return false;
    for (char ch : entry.substr(name.size() + 2))
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    return true;
}

// A writer holds a lock on its hidden file until the rename, and writes it
// within moments: one that is unlocked and a minute old was left by a
// writer that was killed.
constexpr std::time_t kStaleAfterSeconds = 60;

void removeStaleTemporaries(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec) return;
    const std::time_t now = std::time(nullptr);
    for (const fs::directory_entry& entry : entries) {
        if (!isTemporaryOf(entry.path().filename().native(), name)) continue;
        FileHandle left(::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info{};
        if (left.get() < 0 || ::fstat(left.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime < kStaleAfterSeconds) continue;
        if (::flock(left.get(), LOCK_EX | LOCK_NB) != 0) continue;
        ::unlink(entry.path().c_str());
    }
}

// A new file in `folder` under a name that no file had: made with O_EXCL,
// so whatever the player keeps beside the target is never touched.
int createFresh(const fs::path& folder, const std::string& name, fs::path& made) {
    std::random_device entropy;
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x%08x", entropy(), entropy());
        made = folder / ("." + name + suffix);
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is kept over a crash only once the folder itself is on disk.
void syncFolder(const fs::path& folder) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

FileContents readRegularFile(const std::string& path, std::size_t limit) {
    FileContents file;
    struct stat info{};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        file.exists = !path.empty() && errno != ENOENT && errno != ENOTDIR;
        return file;
    }
    file.exists = true;
    // Only a regular file is opened, and without waiting, should a pipe
    // have taken its place in between.
    if (!S_ISREG(info.st_mode)) return file;
    FileHandle in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return file;
    std::string bytes;
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    char buffer[64 * 1024];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(in.get(), buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return file;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    file.bytes = std::move(bytes);
    return file;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::optional<fs::path> resolved = followLinks(fs::path(path));
    if (!resolved || !resolved->has_filename()) return false;
    const fs::path& target = *resolved;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    struct stat existing{};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !mayOverwrite(target, existing)) return false;

    const std::string name = target.filename().native();
    removeStaleTemporaries(folder, name);
    fs::path temp;
    FileHandle out(createFresh(folder, name, temp));
    if (out.get() < 0) return false;
    // Held until the file is closed, so that no sweep takes it meanwhile.
    ::flock(out.get(), LOCK_EX | LOCK_NB);
    const auto fail = [&] {
        out.close();
        ::unlink(temp.c_str());
        return false;
    };
    if (exists) {
        // The replaced file keeps its permissions and, where allowed, its owner.
        ::fchmod(out.get(), existing.st_mode & 07777);
        const bool otherOwner = existing.st_uid != ::geteuid() || existing.st_gid != ::getegid();
        if (otherOwner && ::fchown(out.get(), existing.st_uid, existing.st_gid) != 0) {
            // Not ours to give away: the new file stays the writer's.
        }
    }
    if (!writeWhole(out.get(), bytes) || ::fsync(out.get()) != 0 || !out.close()) return fail();
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail();
    syncFolder(folder);
    return true;
}

}  // namespace keno
