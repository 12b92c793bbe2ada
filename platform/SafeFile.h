#pragma once
// Every file the program writes goes through this wrapper, so a failed or interrupted save leaves
// the old file whole. It writes a hidden temporary file beside the target, syncs it to the disk and
// renames it over the target only when every byte got there.
//
// Every write's count is checked against what was asked (a full disk comes up short), the data is
// synced before the rename, and a save that cannot finish throws its temporary file away. A
// temporary file left by a save that was killed carries the program's own marker in its name
// (".card.oqc.oqsave-XXXXXX"), so a later successful save of the same file removes it; no other
// file is ever touched. A folder is looked through for such files once per run, at the first save
// into it, so that writing many files into one folder costs each save the same. Failures give the
// system's reason (read-only file or folder, no space, a name too long).

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QTemporaryFile>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace oq {

// Writes bytes to path: either the whole new file is in place afterwards, or the old file (or no
// file, if there was none) is left as it was. The folder must exist; it is not created.
Result WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Writes bytes as a new file at path, never in place of anything already there: a file, a folder
// or a symbolic link (dangling or not) of that name is left alone, nothing is written through a
// link, and two processes never both get the same name. When the name is taken, *taken is set
// (when given) and the caller can try another one.
Result WriteNewFile(const QString &path, const QByteArray &bytes, bool *taken = nullptr);

// The same in steps, for writers that produce a file piece by piece. Nothing replaces the target
// until Commit() succeeds; a writer destroyed without Commit() throws its temporary file away.
class SafeFileWriter {
public:
    enum class Mode {
        Replace, // the file at the path (or the file a link there names) is replaced
        New,     // the path must name nothing yet; see WriteNewFile
    };
    explicit SafeFileWriter(QString path, Mode mode = Mode::Replace);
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
    // After a failed Commit() in Mode::New: the name was taken by something else.
    bool TargetTaken() const { return m_taken; }

private:
    void Fail(const QString &error);

    QString m_path;   // as given, for the messages
    QString m_target; // the file replaced: the path, or what a symbolic link there points to
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_error;
    Mode m_mode = Mode::Replace;
    bool m_open = false;
    bool m_taken = false;
};

// Many new files written together, as WriteNewFile writes one, for a run that makes hundreds of
// small files: syncing each one alone cost far more than writing it. Add() writes a hidden
// temporary file beside the name; Commit() makes every file added durable with one sync of the
// file system, and only then gives each its name, never in place of anything already there. A
// batch dropped without Commit() throws its temporary files away; a process killed before it
// leaves hidden temporary files that a later save of the same name removes.
class NewFileBatch {
public:
    NewFileBatch() = default;
    ~NewFileBatch();
    NewFileBatch(const NewFileBatch &) = delete;
    NewFileBatch &operator=(const NewFileBatch &) = delete;

    // False (and why in *error) when the temporary file cannot be made or written.
    bool Add(const QString &path, const QByteArray &bytes, QString *error);
    qsizetype Size() const { return qsizetype(m_pending.size()); }

    struct Named {
        QString Path; // where the file is now; empty when it could not be put in place
        QString Error;
    };
    // One outcome per file, in the order they were added. When another writer took a file's name
    // in the meantime, another(i) offers the next name to try (empty: give up).
    std::vector<Named> Commit(const std::function<QString(qsizetype index)> &another);

private:
    struct Pending {
        QString Path;
        QByteArray Temporary;
        int Descriptor = -1; // open, and locked, until the file has its name
    };
    void Discard();
    std::vector<Pending> m_pending;
};

// The error texts, shared with the tests; the reason follows a colon when there is one.
QString CannotCreateFileText(const QString &path, const QString &reason = QString());
QString CannotWriteFileText(const QString &path, const QString &reason);
// The name pattern of this program's temporary files for a target file name.
QString TemporaryFilePattern(const QString &fileName);

} // namespace oq
