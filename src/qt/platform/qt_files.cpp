#include "qt_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keno::qtui {

namespace {

qint64 millisecondsOf(const timespec& t) { return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

// QSettings keeps what it parsed of a file for the whole process and takes
// the file as unchanged while its size and its time of change, to the
// millisecond, are. The system's clock for that time moves in ticks of
// some milliseconds, so a replacement of the same size written within one
// tick would pass for the file it replaced: it is given a time of its own.
void stampApart(int fd, const QString& replaced) {
    struct stat written{};
    struct stat old{};
    if (::fstat(fd, &written) != 0 || ::stat(QFile::encodeName(replaced).constData(), &old) != 0) return;
    if (written.st_size != old.st_size || millisecondsOf(written.st_mtim) != millisecondsOf(old.st_mtim)) return;
    const qint64 next = millisecondsOf(old.st_mtim) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(next / 1000), static_cast<long>(next % 1000) * 1000000}};
    ::futimens(fd, times);
}

// Qt 6.4's QSaveFile::commit() does not count a write that failed while it
// flushed what it had buffered, and puts the short file in place: every
// byte is flushed and synced here first, and any failure abandons the new
// file.
bool reachedTheDisk(QSaveFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) return false;
    // A file system that cannot sync says so with EINVAL; the data is
    // where the system keeps it.
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
}

}  // namespace

bool markedReadOnly(const QString& file) {
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return (QFileInfo(file).permissions() & write) == 0;
}

bool replaceWholeFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || markedReadOnly(path))) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !reachedTheDisk(file)) {
        file.cancelWriting();
        return false;
    }
    stampApart(file.handle(), path);
    return file.commit();
}

std::optional<std::string> QtFiles::read(const std::string& path, std::size_t limit) {
    // Opened without waiting and looked at before reading, so that a pipe
    // put in the file's place meanwhile is never waited on either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const qint64 most = static_cast<qint64>(std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size)));
    const QByteArray bytes = file.read(most);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool QtFiles::replace(const std::string& path, std::string_view bytes) {
    return replaceWholeFile(QFile::decodeName(path.c_str()), QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace keno::qtui
