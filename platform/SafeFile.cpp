#include "platform/SafeFile.h"

#include <QDir>

namespace oq {

QString CannotCreateFileText(const QString &path)
{
    return QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(path));
}

QString CannotWriteFileText(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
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
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: every write() goes to the file descriptor, so its count tells the truth about
    // what reached the file and nothing is left for commit() to fail on quietly.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = CannotCreateFileText(m_path);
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
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            Fail(CannotWriteFileText(m_path, m_file->errorString()));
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
        return {false, m_error};
    }
    if (!m_file->flush()) {
        Fail(CannotWriteFileText(m_path, m_file->errorString()));
        return {false, m_error};
    }
    // commit() syncs the temporary file to disk before renaming it over the target.
    if (!m_file->commit()) {
        const QString reason = m_file->errorString();
        m_open = false;
        m_file.reset();
        m_error = CannotWriteFileText(m_path, reason);
        return {false, m_error};
    }
    m_open = false;
    m_file.reset();
    return {true, QString()};
}

void SafeFileWriter::Cancel()
{
    if (m_file) {
        if (m_open)
            m_file->cancelWriting();
        m_file.reset(); // a QSaveFile closed without commit() removes its temporary file
    }
    m_open = false;
}

Result WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    SafeFileWriter writer(path);
    if (!writer.Open())
        return {false, writer.Error()};
    if (!writer.Write(bytes))
        return {false, writer.Error()};
    return writer.Commit();
}

} // namespace oq
