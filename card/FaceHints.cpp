/*
 * Remembers between runs which font face each key was matched to, in a small text file. The first
 * Find or Remember loads the file, and its entries count only if its stamp equals the one computed
 * from the present font setup. Confirms checks a remembered match against a real face, Forget
 * drops one, and Save writes the entries back if anything changed.
 */
#include "card/FaceHints.h"

#include "platform/SafeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>

#include <utility>

namespace oq {

namespace {

// The file's first line; Load ignores a file that begins otherwise, so a change of format needs a
// new text here.
constexpr char Magic[] = "OQCards face matches 1";

// Gives 40 hex digits, the length Load insists on, or nothing for a face without a "head" table.
QByteArray HeadHash(const QRawFont &raw)
{
    const QByteArray head = raw.fontTable("head");
    return head.isEmpty() ? QByteArray() : QCryptographicHash::hash(head, QCryptographicHash::Sha1).toHex();
}

// The files of the font set up that this run's matches follow from, each with its size and time.
void AddStatted(QCryptographicHash &hash, FcStrList *list)
{
    if (!list)
        return;
    while (FcChar8 *path = FcStrListNext(list)) {
        const char *name = reinterpret_cast<const char *>(path);
        hash.addData(QByteArrayView(name));
        struct stat st {};
        // A path that cannot be read still adds its name, so the stamp changes when the file
        // appears.
        if (::stat(name, &st) == 0) {
            const qint64 facts[] = {qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                                    qint64(st.st_ino)};
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(facts), sizeof facts));
        }
        hash.addData("\n");
    }
    FcStrListDone(list);
}

} // namespace

FaceHints::FaceHints(QString file) : File(std::move(file)) {}

// An empty name turns the store off: Load reads nothing, Remember keeps nothing and Save writes
// nothing.
QString FaceHints::DefaultFile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/OQCards/faces");
}

QByteArray FaceHints::SetupStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(qVersion()));
    hash.addData(QByteArray::number(FcGetVersion()));
    // The platform (which can change the faces Qt's font database offers) as the environment
    // chooses it.
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "XDG_CURRENT_DESKTOP",
                                 "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        hash.addData(qgetenv(variable) + '\n');
    // The font folders (with those below them: a font added or taken away changes its folder's
    // time), the configuration files and their folders.
    FcConfig *config = FcConfigGetCurrent();
    if (config) {
        AddStatted(hash, FcConfigGetConfigFiles(config));
        AddStatted(hash, FcConfigGetConfigDirs(config));
        AddStatted(hash, FcConfigGetFontDirs(config));
    }
    return hash.result().toHex();
}

void FaceHints::Load()
{
    // Set before any early return, so that a missing or damaged file is not tried again at each
    // lookup.
    Loaded = true;
    if (File.isEmpty())
        return;
    // Needed even when no file exists yet, since Save writes this stamp.
    Stamp = SetupStamp();
    QFile file(File);
    if (!file.exists())
        return;
    Changed = true; // unless it reads whole and current, it is written anew
    if (file.size() > FileLimit || !file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.read(FileLimit).split('\n');
    if (lines.size() < 2 || lines[0] != Magic || lines[1] != Stamp)
        return;
    // Filled apart from Entries, so that a damaged line further down leaves no half-read set
    // behind.
    std::map<QByteArray, Match> read;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split('\t');
        // Only the style may be empty. Percent-encoding keeps tabs and line breaks out of the
        // fields, which makes splitting on them reliable.
        if (f.size() != 4 || f[0].isEmpty() || f[1].isEmpty() || f[3].size() != 40 || read.size() >= EntryLimit)
            return; // damaged: nothing of it is used
        read[QByteArray::fromPercentEncoding(f[0])] =
            Match{QString::fromUtf8(QByteArray::fromPercentEncoding(f[1])),
                  QString::fromUtf8(QByteArray::fromPercentEncoding(f[2])), f[3]};
    }
    Entries = std::move(read);
    Changed = false;
}

// The pointer leads into Entries; after Forget on the same key it must not be used.
const FaceHints::Match *FaceHints::Find(const QByteArray &key)
{
    if (!Loaded)
        Load();
    const auto found = Entries.find(key);
    if (found == Entries.end())
        return nullptr;
    ++HitCount;
    return &found->second;
}

// Names alone could stay the same when a font file is replaced, so the "head" hash must agree too.
bool FaceHints::Confirms(const Match &hint, const QRawFont &face)
{
    return face.isValid() && face.familyName() == hint.Family && face.styleName() == hint.Style &&
        HeadHash(face) == hint.Head;
}

void FaceHints::Remember(const QByteArray &key, const QRawFont &matched)
{
    if (!Loaded)
        Load();
    // An entry already there is not overwritten; to replace one, call Forget first.
    if (File.isEmpty() || !matched.isValid() || Entries.count(key) || Entries.size() >= EntryLimit)
        return;
    const QByteArray head = HeadHash(matched);
    // Load rejects the whole file over one line with an empty family or hash, so such a face is
    // not stored.
    if (head.isEmpty() || matched.familyName().isEmpty())
        return;
    Entries[key] = Match{matched.familyName(), matched.styleName(), head};
    Changed = true;
}

void FaceHints::Forget(const QByteArray &key)
{
    if (Entries.erase(key))
        Changed = true;
}

void FaceHints::Save()
{
    if (!Changed || File.isEmpty())
        return;
    QByteArray text = QByteArray(Magic) + '\n' + Stamp + '\n';
    for (const auto &[key, match] : Entries)
        text += key.toPercentEncoding() + '\t' + match.Family.toUtf8().toPercentEncoding() + '\t' +
            match.Style.toUtf8().toPercentEncoding() + '\t' + match.Head + '\n';
    // Load would refuse a file above this limit, so the old one is left in place.
    if (text.size() > FileLimit)
        return;
    if (!QDir().mkpath(QFileInfo(File).path()))
        return;
    // After a failed write Changed stays set, and the next Save tries again.
    if (WriteFileAtomically(File, text).ok)
        Changed = false;
}

} // namespace oq
