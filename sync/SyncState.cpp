/*
 * Turns a sync state into lines of text and back: a header, then a tag and its percent-encoded
 * values, separated by tabs. Write and Read have to agree on tags and field order, because Read
 * refuses the whole text at the first line it does not know. Load puts a size limit in front of
 * Read, Save hands Write's text to the file writer, and PathFor gives each group its own file in
 * the directory of the filer's store.
 */
#include "sync/SyncState.h"

#include "filer/FilerStore.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace oq {

namespace {

// Compared with the whole first line, so a changed text makes Read refuse the files written
// before.
const QByteArray Header = "OQCards address book sync 1";
// A state far beyond any group the filer can hold is not read.
constexpr qint64 MaxStateBytes = 64 * 1024 * 1024;
// One record more is refused as an unreadable line, not silently dropped.
constexpr int MaxRecords = 200000;

// Encoding keeps tabs and newlines out of the values, so they can only be separators: a tab inside
// a value becomes %09.
QByteArray Enc(const QByteArray &value)
{
    return value.toPercentEncoding();
}

QByteArray Enc(const QString &value)
{
    return value.toUtf8().toPercentEncoding();
}

QString Dec(const QByteArray &value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

} // namespace

QByteArray SyncStateFile::Write(const SyncState &state)
{
    QByteArray out = Header + '\n';
    out += "url\t" + Enc(state.Url) + '\n';
    out += "user\t" + Enc(state.User) + '\n';
    out += "template\t" + Enc(state.Template) + '\n';
    out += "folder\t" + Enc(state.Folder) + '\n';
    // Empty values keep their place: a record without ETag and Hash ends in two tabs and still
    // splits into six fields.
    for (const SyncRecord &r : state.Records)
        out += "card\t" + Enc(r.Card) + '\t' + Enc(r.Uid) + '\t' + Enc(r.Href) + '\t' + Enc(r.ETag) + '\t' +
            Enc(r.Hash) + '\n';
    return out;
}

std::optional<SyncState> SyncStateFile::Read(const QByteArray &text, const QString &path, QString *error)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != Header) {
        if (error)
            *error = tr("%1 is not an address book sync file.").arg(path);
        return std::nullopt;
    }
    SyncState state;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // The newline that ends the last line leaves an empty piece after the split.
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        if (f.first() == "url" && f.size() == 2) {
            state.Url = Dec(f.at(1));
        } else if (f.first() == "user" && f.size() == 2) {
            state.User = Dec(f.at(1));
        } else if (f.first() == "template" && f.size() == 2) {
            state.Template = Dec(f.at(1));
        } else if (f.first() == "folder" && f.size() == 2) {
            state.Folder = Dec(f.at(1));
        } else if (f.first() == "card" && f.size() == 6 && int(state.Records.size()) < MaxRecords) {
            // ETag and Hash stay raw bytes and skip the UTF-8 decoding, so they compare equal to
            // what was saved.
            state.Records.push_back({Dec(f.at(1)), Dec(f.at(2)), Dec(f.at(3)), QByteArray::fromPercentEncoding(f.at(4)),
                                     QByteArray::fromPercentEncoding(f.at(5))});
        } else {
            if (error)
                *error = tr("%1, line %2, cannot be read.").arg(path).arg(i + 1);
            // No partial state is returned: the sync would take the records left out for new cards
            // and new contacts.
            return std::nullopt;
        }
    }
    return state;
}

QString SyncStateFile::PathFor(const QString &programPath, const QByteArray &group)
{
    const QFileInfo store(FilerStore::StorePath(programPath));
    // Letters and digits as they are, the rest encoded: any group name gives a plain file name.
    QByteArray name;
    for (const char c : group) {
        // Unsigned, so that bytes above 127 give two hex digits and not a negative number: "a é"
        // becomes "a%20%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            name += c;
        else
            name += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
    }
    return store.dir().filePath(store.completeBaseName() + QStringLiteral(".sync-") + QString::fromLatin1(name));
}

std::optional<SyncState> SyncStateFile::Load(const QString &path, QString *error)
{
    QFile file(path);
    // No file yet means a group never synced, which is an empty state and not an error.
    if (!file.exists())
        return SyncState();
    if (file.size() > MaxStateBytes) {
        if (error)
            *error = tr("%1 is too large to be an address book sync file.").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The read is bounded as well, in case the file grows after the size check.
    return Read(file.read(MaxStateBytes), path, error);
}

Result SyncStateFile::Save(const QString &path, const SyncState &state)
{
    return WriteFileAtomically(path, Write(state));
}

} // namespace oq
