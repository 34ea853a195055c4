#pragma once
// A real file system that fills up, for the writes that must see that their
// data did not reach the disk. It is mounted in a child process, so that
// nothing of it outlives the test.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "in_child.h"

namespace keno::testing {

// The exit status of a child that could mount no file system.
constexpr int kCannotMount = 77;

namespace detail {

inline bool writeProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Mounts a tmpfs of `bytes` at `folder`, seen by this process alone: in a
// mount namespace of its own, entered as root, or else inside a user
// namespace where this user is root (as `unshare -Urm` does).
inline bool mountTmpfs(const QString& folder, qint64 bytes) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Nothing mounted here may show in the namespace the test runs in.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string size = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
}

}  // namespace detail

// Runs `body` in a child process that sees a fresh tmpfs of `bytes` at
// `folder`, an existing empty folder. The child's checks are its own: its
// exit status says whether any failed (0 when none), kCannotMount when no
// tmpfs could be mounted, -1 when it hung.
inline int onSmallDisk(const QString& folder, qint64 bytes, const std::function<void()>& body) {
    return inChild([&] {
        if (!detail::mountTmpfs(folder, bytes)) return kCannotMount;
        body();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

// Fills the file system that holds `folder` with one file, "filler", then
// gives back `room` bytes of it: what is left free is `room`. tmpfs counts
// its space in pages, so `room` is best a whole number of them.
inline void fillLeaving(const QString& folder, qint64 room) {
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    ASSERT_GE(filler.size(), room) << "the file system is smaller than the room asked for";
    ASSERT_TRUE(filler.resize(filler.size() - room));
}

}  // namespace keno::testing
