#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

SafeFileWriter::SafeFileWriter(QString path)
    : m_path(std::move(path))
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
    // A symbolic link stays a link: the file it points to is the one replaced.
    const QFileInfo given(m_path);
    m_target = given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
    const QFileInfo target(m_target);
    const QByteArray targetName = QFile::encodeName(m_target);
    if (!QFileInfo(target.absolutePath()).isDir()) {
        m_error = CannotCreateFileText(m_path, SystemReason(ENOENT));
        return false;
    }
    // A file the user may not write is not replaced behind their back, although the folder
    // would allow the rename.
    if (target.exists() && ::access(targetName.constData(), W_OK) != 0) {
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
    const QString temporary = m_file->fileName();
    if (::rename(QFile::encodeName(temporary).constData(), targetName.constData()) != 0) {
        Fail(CannotWriteFileText(m_path, SystemReason(errno)));
        return Result::Failed(m_error);
    }
    m_file->setAutoRemove(false); // it is the target now
    m_file.reset();
    m_open = false;

    // Temporary files of earlier saves of this file that were killed before their rename.
    const QFileInfo target(m_target);
    QDir folder(target.absolutePath());
    const QString pattern = TemporaryFilePattern(target.fileName()).replace(QStringLiteral("XXXXXX"), QStringLiteral("??????"));
    for (const QString &stale : folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(stale);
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

} // namespace oq
