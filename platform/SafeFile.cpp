#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oq {

namespace {
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString Marked(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

// Gives the temporary file its name when nothing holds that name: RENAME_NOREPLACE, or on file
// systems without it a hard link (which refuses an existing name too) and the temporary name
// removed. 0, or the errno.
int PlaceNew(const QByteArray &temporary, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(temporary.constData(), target.constData()) != 0)
        return errno;
    ::unlink(temporary.constData());
    return 0;
}

constexpr qsizetype TemporarySuffixLength = 14; // ".oqsave-XXXXXX"

// The temporary files of killed saves, found by one listing of each folder the first time this
// run saves into it: folder -> target file name -> its left-over temporary files. Listing the
// folder on every save made writing n files into one folder cost n^2.
struct StaleTemporaries {
    QMutex lock;
    QHash<QString, QHash<QString, QStringList>> folders;
};

StaleTemporaries &Stale()
{
    static StaleTemporaries stale;
    return stale;
}

void RemoveStaleTemporaries(const QString &folderPath, const QString &fileName)
{
    StaleTemporaries &stale = Stale();
    QStringList names;
    {
        const QMutexLocker locked(&stale.lock);
        auto folder = stale.folders.find(folderPath);
        if (folder == stale.folders.end()) {
            QHash<QString, QStringList> found;
            const QDir dir(folderPath);
            for (const QString &name :
                 dir.entryList({QStringLiteral(".*.oqsave-??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
                const QString target = name.mid(1, name.size() - 1 - TemporarySuffixLength);
                found[target].append(name);
            }
            folder = stale.folders.insert(folderPath, found);
        }
        names = folder->take(fileName);
    }
    // A temporary file still being written holds a lock: that one belongs to a save under way in
    // another process (two merges into one folder), not to a killed one.
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(folderPath + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}
} // namespace

QString CannotCreateFileText(const QString &path, const QString &reason)
{
    return Marked(QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(path)), reason);
}

QString CannotWriteFileText(const QString &path, const QString &reason)
{
    return Marked(QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path)), reason);
}

QString TemporaryFilePattern(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".oqsave-XXXXXX");
}

SafeFileWriter::SafeFileWriter(QString path, Mode mode) : m_path(std::move(path)), m_mode(mode) {}

SafeFileWriter::~SafeFileWriter()
{
    Cancel();
}

void SafeFileWriter::Fail(const QString &error)
{
    if (m_error.isEmpty())
        m_error = error;
    Cancel();
}

bool SafeFileWriter::Open()
{
    if (m_file)
        return m_open;
    // A symbolic link stays a link: the file it points to is the one replaced. A new file is
    // made where the path says, never through a link.
    const QFileInfo given(m_path);
    m_target = given.isSymLink() && m_mode == Mode::Replace ? given.symLinkTarget() : given.absoluteFilePath();
    const QFileInfo target(m_target);
    const QByteArray targetName = QFile::encodeName(m_target);
    if (!QFileInfo(target.absolutePath()).isDir()) {
        m_error = CannotCreateFileText(m_path, SystemReason(ENOENT));
        return false;
    }
    // The temporary file's name is longer than the target's: say that the name is too long
    // rather than what the failed creation of the temporary file would say.
    if (QFile::encodeName(TemporaryFilePattern(target.fileName())).size() > NAME_MAX) {
        m_error = CannotCreateFileText(m_path, SystemReason(ENAMETOOLONG));
        return false;
    }
    // A file the user may not write is not replaced behind their back, although the folder
    // would allow the rename.
    if (m_mode == Mode::Replace && target.exists() && ::access(targetName.constData(), W_OK) != 0) {
        m_error = CannotCreateFileText(m_path, SystemReason(errno));
        return false;
    }
    m_file = std::make_unique<QTemporaryFile>(target.absolutePath() + QLatin1Char('/') +
                                              TemporaryFilePattern(target.fileName()));
    m_file->setAutoRemove(true);
    if (!m_file->open()) {
        const int error = errno;
        m_error = CannotCreateFileText(m_path, error ? SystemReason(error) : m_file->errorString());
        m_file.reset();
        return false;
    }
    // Held until the file is renamed or thrown away: see RemoveStaleTemporaries.
    (void)::flock(m_file->handle(), LOCK_EX | LOCK_NB);
    m_open = true;
    return true;
}

bool SafeFileWriter::Write(QByteArrayView bytes)
{
    if (!m_open)
        return false;
    // Straight to the descriptor: each count tells the truth about what reached the file, and
    // nothing is left in a buffer to fail unnoticed later.
    const int fd = m_file->handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fail(CannotWriteFileText(m_path, SystemReason(n < 0 ? errno : ENOSPC)));
            return false;
        }
        done += n;
    }
    return true;
}

Result SafeFileWriter::Commit()
{
    if (!m_open) {
        if (m_error.isEmpty())
            m_error = CannotWriteFileText(m_path, QString());
        return Result::Failed(m_error);
    }
    const int fd = m_file->handle();
    if (::fsync(fd) != 0) {
        Fail(CannotWriteFileText(m_path, SystemReason(errno)));
        return Result::Failed(m_error);
    }
    // The new file keeps the old one's permissions; a new one gets what the user's umask gives.
    struct stat old {};
    const QByteArray targetName = QFile::encodeName(m_target);
    mode_t mode = 0;
    if (::stat(targetName.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        Fail(CannotWriteFileText(m_path, SystemReason(errno)));
        return Result::Failed(m_error);
    }
    const QByteArray temporary = QFile::encodeName(m_file->fileName());
    if (m_mode == Mode::New) {
        // The name is taken in one step that fails when anything holds it, so two writers never
        // both get it. File systems without the exclusive rename get a hard link, which refuses
        // an existing name too, and the temporary name goes.
        const int error = PlaceNew(temporary, targetName);
        if (error != 0) {
            m_taken = error == EEXIST;
            Fail(CannotCreateFileText(m_path, SystemReason(error)));
            return Result::Failed(m_error);
        }
    } else if (::rename(temporary.constData(), targetName.constData()) != 0) {
        Fail(CannotWriteFileText(m_path, SystemReason(errno)));
        return Result::Failed(m_error);
    }
    m_file->setAutoRemove(false); // it is the target now
    m_file.reset();
    m_open = false;

    // Temporary files of earlier saves of this file that were killed before their rename.
    const QFileInfo target(m_target);
    RemoveStaleTemporaries(target.absolutePath(), target.fileName());
    return Result::Ok();
}

void SafeFileWriter::Cancel()
{
    m_file.reset(); // the temporary file goes with it
    m_open = false;
}

Result WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    SafeFileWriter writer(path);
    if (!writer.Open())
        return Result::Failed(writer.Error());
    if (!writer.Write(bytes))
        return Result::Failed(writer.Error());
    return writer.Commit();
}

NewFileBatch::~NewFileBatch()
{
    Discard();
}

void NewFileBatch::Discard()
{
    for (const Pending &pending : m_pending) {
        ::unlink(pending.Temporary.constData());
        ::close(pending.Descriptor);
    }
    m_pending.clear();
}

bool NewFileBatch::Add(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    QByteArray temporary =
        QFile::encodeName(target.absolutePath() + QLatin1Char('/') + TemporaryFilePattern(target.fileName()));
    if (QFileInfo(QFile::decodeName(temporary)).fileName().toUtf8().size() > NAME_MAX) {
        *error = CannotCreateFileText(path, SystemReason(ENAMETOOLONG));
        return false;
    }
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = CannotCreateFileText(path, SystemReason(errno));
        return false;
    }
    // Held until the file has its name: see RemoveStaleTemporaries.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int failed = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    for (qsizetype done = 0; failed == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failed = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    if (failed != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        *error = CannotWriteFileText(path, SystemReason(failed));
        return false;
    }
    m_pending.push_back({path, temporary, fd});
    return true;
}

std::vector<NewFileBatch::Named> NewFileBatch::Commit(const std::function<QString(qsizetype)> &another)
{
    std::vector<Named> named(m_pending.size());
    if (m_pending.empty())
        return named;
    // One sync for the whole batch, before any file has its name: a name never shows a file whose
    // bytes are not on the disk yet.
    QList<QString> folders;
    int failed = 0;
    for (const Pending &pending : m_pending) {
        const QString folder = QFileInfo(pending.Path).absolutePath();
        if (folders.contains(folder))
            continue;
        folders.append(folder);
        const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0 || ::syncfs(dir) != 0)
            failed = errno;
        if (dir >= 0)
            ::close(dir);
    }
    for (size_t i = 0; i < m_pending.size(); ++i) {
        const Pending &pending = m_pending[i];
        if (failed != 0) {
            named[i].Error = CannotWriteFileText(pending.Path, SystemReason(failed));
            ::unlink(pending.Temporary.constData());
            ::close(pending.Descriptor);
            continue;
        }
        QString path = pending.Path;
        int error = 0;
        while (!path.isEmpty()) {
            error = PlaceNew(pending.Temporary, QFile::encodeName(path));
            if (error != EEXIST)
                break;
            path = another ? another(qsizetype(i)) : QString();
        }
        if (error == 0 && !path.isEmpty()) {
            named[i].Path = path;
            const QFileInfo target(path);
            RemoveStaleTemporaries(target.absolutePath(), target.fileName());
        } else {
            named[i].Error =
                CannotCreateFileText(path.isEmpty() ? pending.Path : path, SystemReason(error ? error : EEXIST));
            ::unlink(pending.Temporary.constData());
        }
        // A failed close cannot lose data now: the bytes were synced before the name was given.
        ::close(pending.Descriptor);
    }
    m_pending.clear();
    return named;
}

Result WriteNewFile(const QString &path, const QByteArray &bytes, bool *taken)
{
    if (taken)
        *taken = false;
    // Something already there is not looked at further: it is not this file.
    struct stat there {};
    if (::lstat(QFile::encodeName(path).constData(), &there) == 0) {
        if (taken)
            *taken = true;
        return Result::Failed(CannotCreateFileText(path, SystemReason(EEXIST)));
    }
    SafeFileWriter writer(path, SafeFileWriter::Mode::New);
    if (!writer.Open())
        return Result::Failed(writer.Error());
    if (!writer.Write(bytes))
        return Result::Failed(writer.Error());
    Result committed = writer.Commit();
    if (taken)
        *taken = writer.TargetTaken();
    return committed;
}

} // namespace oq
