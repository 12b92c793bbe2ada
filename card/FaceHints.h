#pragma once
// The faces earlier runs were matched to: a small file in the user's cache folder that lets a
// short-lived process (the thumbnailer, an export) skip the costliest part of Qt's matching for
// each face of a card. A card names faces the machine mostly does not have (Arial, Tahoma), and
// for each such name Qt has fontconfig sort every installed font into a fallback list before it
// takes the first family of it that matches; asked for that family by name, Qt matches the same
// face at once. So the file holds, for each face the font cache met (name, pitch, bold and
// italic), the family and style Qt's match gave and the hash of the face's own header. It is only
// a hint: the face matched for the family is used when it is that family, style and header, and
// the entry is forgotten otherwise. The whole file is stale, and ignored, when the installed
// fonts or the font configuration change (fontconfig's folders, files and version, Qt's version,
// the platform). A file that is too large or damaged is ignored and written anew. Needs a
// QGuiApplication.

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <cstddef>
#include <map>

namespace oq {

class FaceHints {
public:
    // More than this many bytes, or entries, and the file is not read (nor are more kept).
    static constexpr qint64 FileLimit = 256 * 1024;
    static constexpr std::size_t EntryLimit = 1024;

    // file: the hint file; empty for none.
    explicit FaceHints(QString file);

    // What an earlier run's match gave for a key, if anything.
    struct Match {
        QString Family;
        QString Style;
        QByteArray Head;
    };
    const Match *Find(const QByteArray &key);
    // Whether a face matched through a hint is the face the hint was made from.
    static bool Confirms(const Match &hint, const QRawFont &face);
    // Qt's match for the key; Forget drops a hint that did not hold.
    void Remember(const QByteArray &key, const QRawFont &matched);
    void Forget(const QByteArray &key);
    // Writes the file if anything changed; quietly does nothing when it cannot (a read-only or
    // missing home, as a sandboxed thumbnailer has).
    void Save();

    // What the stamp of the font setup is made of, hashed (for tests).
    static QByteArray SetupStamp();
    // The hint file of the user's cache folder.
    static QString DefaultFile();
    std::size_t Count() const { return Entries.size(); }
    // How many look-ups found a hint (for tests).
    int Hits() const { return HitCount; }

private:
    void Load();

    QString File;
    bool Loaded = false;
    bool Changed = false;
    int HitCount = 0;
    QByteArray Stamp;
    std::map<QByteArray, Match> Entries;
};

} // namespace oq
