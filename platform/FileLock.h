#pragma once
// One writer at a time for a file that two windows and the command-line tool share (the filer
// store, the preferences, the registry file). A writer holds the lock for its whole
// read-change-write: it reads the file fresh once the lock is held and writes it before letting
// go, so a change made by another process meanwhile is never written over by an old copy.
//
// The lock is a file beside the shared one (its name with ".lock" added), locked with an
// open-file-description lock (fcntl F_OFD_SETLK). The kernel gives such a lock back when its
// holder closes the file or dies, so a lock is never left behind and there is no stale lock to
// time out; and, unlike a lock file that must be made and synced to the disk each time, taking
// it costs a system call or two. The lock file itself stays beside the shared file. Readers take
// no lock: every write replaces the file by an atomic rename, so a reader sees the old file or
// the new one, whole.
//
// Where the lock file cannot be made because the folder may not be written (or is not there),
// the shared file cannot be replaced either (a rename needs the folder), so nothing can be lost:
// the writer goes on without the lock and its save reports the real reason. A file system that
// has no locks at all is treated the same way.

#include "platform/Result.h"

#include <QString>

#include <utility>

namespace oq {

class FileLock {
public:
    // How long a writer waits for another to finish before giving up with an error.
    static constexpr int WaitMs = 15000;

    // path: the shared file (not the lock file).
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(FileLock &&) noexcept;
    FileLock &operator=(FileLock &&) noexcept;

    // Waits up to waitMs for the lock. An error names the shared file.
    [[nodiscard]] Result Lock(int waitMs = WaitMs);
    void Unlock();
    bool IsLocked() const;

    static QString LockPath(const QString &path) { return path + QStringLiteral(".lock"); }

private:
    QString m_path;
    int m_fd = -1; // the open lock file while the lock is held
};

} // namespace oq
