// The lock that makes a writer of a shared file wait for another: held, released, given up by a
// process that died, and what a writer says when it cannot have it.

#include "platform/FileLock.h"
#include "../support/ChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

TEST(FileLockTest, OneHolderAtATimeAndTheWaiterIsTold)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.ini"));
    FileLock first(file);
    ASSERT_TRUE(first.Lock().ok);
    EXPECT_TRUE(QFileInfo::exists(FileLock::LockPath(file)));

    FileLock second(file);
    const Result refused = second.Lock(50);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(file)) << refused.error.toStdString();
    EXPECT_FALSE(second.IsLocked());

    first.Unlock();
    EXPECT_TRUE(second.Lock(50).ok);
    // Moved, the lock stays held by its new owner.
    FileLock moved = std::move(second);
    EXPECT_TRUE(moved.IsLocked());
    EXPECT_FALSE(first.Lock(50).ok);
}

// A writer killed while it held the lock: the next one has it at once.
TEST(FileLockTest, ALockOfADeadProcessIsTakenOver)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.ini"));
    const test::ChildResult child = test::RunInChild([&] {
        static FileLock held(file); // never released: the child leaves with _exit
        return held.Lock();
    });
    ASSERT_TRUE(child.exited && child.ok) << child.error.toStdString();
    FileLock next(file);
    EXPECT_TRUE(next.Lock(0).ok);
}

// A folder nobody may write holds a file nobody can replace: the writer goes on, and its own save
// reports why it failed. A missing folder likewise.
TEST(FileLockTest, NoPlaceForTheLockIsNoReasonToRefuse)
{
    FileLock nowhere(QStringLiteral("/nonexistent-folder-of-the-lock-test/shared.ini"));
    EXPECT_TRUE(nowhere.Lock(50).ok);
    QTemporaryDir dir;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
        QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    const test::ChildResult child = test::RunInChild([&] {
        if (!test::DropRoot())
            return Result{false, QStringLiteral("cannot drop root")};
        FileLock lock(dir.filePath(QStringLiteral("shared.ini")));
        return lock.Lock(50);
    });
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    EXPECT_TRUE(child.exited && child.ok) << child.error.toStdString();
}

} // namespace
