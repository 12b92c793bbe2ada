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
            for (const QString &name : dir.entryList({QStringLiteral(".*.oqsave-??????")},
                                                     QDir::Files | QDir::Hidden | QDir::System)) {
                const QString target = name.mid(1, name.size() - 1 - TemporarySuffixLength);
                found[target].append(name);
            }
            folder = stale.folders.insert(folderPath, found);
        }
        names = folder->take(fileName);
    }
    QDir dir(folderPath);
    for (const QString &name : names)
        dir.remove(name);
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

SafeFileWriter::SafeFileWriter(QString path, Mode mode)
    : m_path(std::move(path))
    , m_mode(mode)
{
}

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
    m_file = std::make_unique<QTemporaryFile>(target.absolutePath() + QLatin1Char('/')
                                              + TemporaryFilePattern(target.fileName()));
    m_file->setAutoRemove(true);
    if (!m_file->open()) {
        const int error = errno;
        m_error = CannotCreateFileText(m_path, error ? SystemReason(error) : m_file->errorString());
        m_file.reset();
        return false;
    }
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
        int moved = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            moved = ::link(temporary.constData(), targetName.constData());
            if (moved == 0) {
                m_file.reset(); // removes the temporary name; the data stays under the target
                m_open = false;
                RemoveStaleTemporaries(QFileInfo(m_target).absolutePath(), QFileInfo(m_target).fileName());
                return Result::Ok();
            }
        }
        if (moved != 0) {
            const int error = errno;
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
