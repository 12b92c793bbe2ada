#include "platform/FileLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace oq {

namespace {

// An open-file-description lock on the whole lock file: held by this FileLock alone (two in one
// process exclude each other too), given back by the kernel when the file is closed or the
// process ends, however it ends.
bool TryWriteLock(int fd)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

} // namespace

FileLock::FileLock(const QString &path) : m_path(path) {}

FileLock::~FileLock()
{
    Unlock();
}

FileLock::FileLock(FileLock &&other) noexcept : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)) {}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        Unlock();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Result FileLock::Lock(int waitMs)
{
    if (IsLocked())
        return Result::Ok();
    const QByteArray name = QFile::encodeName(LockPath(m_path));
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        // See the header: a folder we may not write (or that is not there) holds no file we
        // could replace.
        if (errno == EACCES || errno == EROFS || errno == ENOENT || errno == EPERM)
            return Result::Ok();
        return {false,
                QStringLiteral("Cannot lock file %1: %2")
                    .arg(QDir::toNativeSeparators(m_path), QString::fromLocal8Bit(std::strerror(errno)))};
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (TryWriteLock(fd)) {
            m_fd = fd;
            return Result::Ok();
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            const int error = errno;
            ::close(fd);
            if (error == ENOLCK || error == EINVAL)
                return Result::Ok(); // a file system without locks: nothing better to be had
            return {false,
                    QStringLiteral("Cannot lock file %1: %2")
                        .arg(QDir::toNativeSeparators(m_path), QString::fromLocal8Bit(std::strerror(error)))};
        }
        if (waited.elapsed() >= waitMs)
            break;
        QThread::msleep(2);
    }
    ::close(fd);
    return {false,
            QStringLiteral("File %1 is in use by another program; try again").arg(QDir::toNativeSeparators(m_path))};
}

void FileLock::Unlock()
{
    // Closing the file gives the lock back. The lock file stays: removing it would let a writer
    // that opened it a moment before lock a file nobody else can find any more.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool FileLock::IsLocked() const
{
    return m_fd >= 0;
}

} // namespace oq
