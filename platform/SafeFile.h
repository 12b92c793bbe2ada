#pragma once
// Every file the program writes goes through this wrapper, so a failed or interrupted save leaves
// the old file whole. It writes a temporary file beside the target with QSaveFile and renames it
// over the target only when every byte reached the disk.
//
// QSaveFile alone is not enough: with its default buffering, commit() has been seen to report
// success after the last buffered bytes failed to fit on a full disk. So the file is opened
// unbuffered, every write() count is compared, flush() is checked before commit(), and any short
// write cancels the save. The direct-write fallback is never enabled: it gives up atomicity.

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace oq {

// Writes bytes to path: either the whole new file is in place afterwards, or the old file (or no
// file, if there was none) is left as it was. The folder must exist; it is not created.
Result WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The same in steps, for writers that produce a file piece by piece. Nothing replaces the target
// until Commit() succeeds; a writer destroyed without Commit() throws its temporary file away.
class SafeFileWriter {
public:
    explicit SafeFileWriter(QString path);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    // Creates the temporary file. False (and Error() set) when it cannot be created.
    bool Open();
    // Appends bytes. False (and the save cancelled) when not all of them could be written.
    bool Write(QByteArrayView bytes);
    // Puts the new file in place. Fails when an earlier step failed.
    Result Commit();
    // Throws the temporary file away; the target stays as it was.
    void Cancel();

    const QString &Error() const { return m_error; }
    const QString &Path() const { return m_path; }

private:
    void Fail(const QString &error);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    bool m_open = false;
};

// The error texts, shared with the tests.
QString CannotCreateFileText(const QString &path);
QString CannotWriteFileText(const QString &path, const QString &reason);

} // namespace oq
