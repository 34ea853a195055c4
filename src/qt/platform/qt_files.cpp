#include "qt_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keno::qtui {

bool markedReadOnly(const QString& file) {
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return (QFileInfo(file).permissions() & write) == 0;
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
    const QString name = QFile::decodeName(path.c_str());
    const QFileInfo existing(name);
    if (existing.exists() && (!existing.isFile() || markedReadOnly(name))) return false;
    // QSaveFile writes a file of its own beside the target (unnamed until
    // it is complete, where the system allows) and renames it over the
    // target; a link is followed to the file it leads to.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) return false;
    return file.commit();
}

}  // namespace keno::qtui
