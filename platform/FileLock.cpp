#include "platform/FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace oq {

FileLock::FileLock(const QString &path) : m_path(path) {}

FileLock::~FileLock() = default;
FileLock::FileLock(FileLock &&) noexcept = default;
FileLock &FileLock::operator=(FileLock &&) noexcept = default;

Result FileLock::Lock(int waitMs)
{
    if (IsLocked())
        return Result::Ok();
    auto lock = std::make_unique<QLockFile>(LockPath(m_path));
    lock->setStaleLockTime(StaleLockMs);
    if (lock->tryLock(waitMs)) {
        m_lock = std::move(lock);
        return Result::Ok();
    }
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        return {false, QStringLiteral("File %1 is in use by another program (%2 is held); try again")
                           .arg(QDir::toNativeSeparators(m_path),
                                QDir::toNativeSeparators(LockPath(m_path)))};
    case QLockFile::PermissionError:
        // See the header: a folder we may not write holds a file we cannot replace.
        return Result::Ok();
    default:
        if (!QFileInfo(QFileInfo(m_path).absolutePath()).isDir())
            return Result::Ok(); // no folder yet: no file to share either
        return {false, QStringLiteral("Cannot lock file %1").arg(QDir::toNativeSeparators(m_path))};
    }
}

void FileLock::Unlock()
{
    m_lock.reset();
}

bool FileLock::IsLocked() const
{
    return m_lock && m_lock->isLocked();
}

} // namespace oq
