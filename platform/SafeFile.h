#pragma once
// Every file the program writes goes through this wrapper, so a failed or interrupted save leaves
// the old file whole. It writes a hidden temporary file beside the target, syncs it to the disk and
// renames it over the target only when every byte got there.
//
// Every write's count is checked against what was asked (a full disk comes up short), the data is
// synced before the rename, and a save that cannot finish throws its temporary file away. A
// temporary file left by a save that was killed carries the program's own marker in its name
// (".card.oqc.oqsave-XXXXXX"), so the next successful save of the same file removes it; no other
// file is ever touched. Failures give the system's reason (read-only file or folder, no space).

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QTemporaryFile>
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

    // Creates the temporary file. False (and Error() set) when it cannot be created or the target
    // cannot be replaced (a read-only file).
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

    QString m_path;   // as given, for the messages
    QString m_target; // the file replaced: the path, or what a symbolic link there points to
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_error;
    bool m_open = false;
};

// The error texts, shared with the tests; the reason follows a colon when there is one.
QString CannotCreateFileText(const QString &path, const QString &reason = QString());
QString CannotWriteFileText(const QString &path, const QString &reason);
// The name pattern of this program's temporary files for a target file name.
QString TemporaryFilePattern(const QString &fileName);

} // namespace oq
