#pragma once
// One writer at a time for a file that two windows and the command-line tool share (the filer
// store, the preferences, the registry file). A writer holds the lock for its whole
// read-change-write: it reads the file fresh once the lock is held and writes it before letting
// go, so a change made by another process meanwhile is never written over by an old copy.
//
// The lock is a file beside the shared one (its name with ".lock" added), made by QLockFile. A
// lock left by a process that died on this machine is taken over at once; one whose owner cannot
// be checked (another machine on a shared folder) counts as stale after StaleLockMs. Readers
// take no lock: every write replaces the file by an atomic rename, so a reader sees the old file
// or the new one, whole.
//
// Where the lock file cannot be made because the folder may not be written, the shared file
// cannot be replaced either (a rename needs the folder), so nothing can be lost: the writer goes
// on without the lock and its save reports the real reason.

#include "platform/Result.h"

#include <QString>

#include <memory>

class QLockFile;

namespace oq {

class FileLock {
public:
    // How long a writer waits for another to finish before giving up with an error.
    static constexpr int WaitMs = 15000;
    static constexpr int StaleLockMs = 30000;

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
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace oq
