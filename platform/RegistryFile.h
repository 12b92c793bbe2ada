#pragma once
// The registry stand-in: one UTF-8 text file in the registry-export layout of Windows,
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Vorn\OQCards\CurrentVersion]
//   "Path"="/opt/oqcards/"
//   "NCardsViewed"=hex:07,00,00,00
//
// String values are "Name"="text": backslash and double quote are escaped with a backslash, and
// control characters (line breaks among them) are written \xHH, so every text reads back as it
// was written. Binary values are hex: followed by comma-separated bytes, the unnamed value is @.
// Key paths and value names match ignoring case. Texts are Unicode in memory and UTF-8 in the
// file; a text that is not valid UTF-8 is read as Windows-1252, which a hand-edited file may be.
//
// The file is read once, and the object answers from memory until it is saved. A line that cannot
// be read is reported and skipped; everything else is kept. Such a file is left as it is until a
// save changes something, and that save first keeps the file's old bytes beside it (see Save), so
// a damaged file never costs the user what could not be read. A save that changes nothing does
// not touch the file.

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace oq {

class RegistryFile {
public:
    enum class Kind { String, Binary };
    struct Value {
        QString Name; // empty for the unnamed value
        Kind ValueKind = Kind::String;
        QString Text;     // a string value
        QByteArray Bytes; // a binary value
        bool operator==(const Value &) const = default;
    };
    struct Key {
        QString Path; // as spelt when first created, e.g. "HKEY_CLASSES_ROOT\\Oqara"
        std::vector<Value> Values;

        // The names as they are compared (case-folded), beside Values; a table of them once
        // the key has many.
        std::vector<QString> FoldedNames;
        QHash<QString, qsizetype> ValueIndex;
        qsizetype Position(const QString &folded) const;
        void Append(QString folded, Value value);
    };

    explicit RegistryFile(QString path);

    // The program's registry file: the user's configuration folder, "Vorn/OQCards.reg".
    static QString DefaultPath();

    // Reads the file. A missing file leaves the registry empty and is no problem. Returns false,
    // with Problem() naming the file, when it exists but cannot be read (then Save refuses to
    // replace it) or when some of its lines cannot be read (the rest is kept).
    Result Load();
    // Reads registry text; returns whether every line could be read. Unreadable lines are
    // skipped and listed in UnreadableLines().
    bool Parse(const QByteArray &text);
    QByteArray Serialize() const;
    // Writes the file atomically, creating its folder when needed. Nothing is written when the
    // registry was loaded and has not changed since. When the loaded file had unreadable lines,
    // its old bytes are first kept as BackupPath(); when that fails, or the file could not be read
    // at all, the file is left as it is and the result names it.
    Result Save();

    bool KeyExists(const QString &path) const;
    // Creates the key and its parents when missing. A key path holding a line break cannot be
    // written to the file: false, and nothing is created.
    bool CreateKey(const QString &path);
    const Value *ReadValue(const QString &key, const QString &name) const;
    // The whole text of a string value.
    std::optional<QString> ReadString(const QString &key, const QString &name) const;
    // A 32-bit signed integer held as exactly four bytes of binary data, lowest byte first.
    std::optional<std::int32_t> ReadInt32(const QString &key, const QString &name) const;
    // Writing creates the key (and its parents) when missing; false when the key path cannot be
    // written (see CreateKey).
    bool WriteString(const QString &key, const QString &name, const QString &text);
    bool WriteBinary(const QString &key, const QString &name, const QByteArray &bytes);
    bool WriteInt32(const QString &key, const QString &name, std::int32_t value);

    // The keys in file order; every key's parents come before it.
    const std::vector<Key> &Keys() const { return KeyList; }
    // The 1-based line numbers of the last Parse or Load that could not be read.
    const std::vector<int> &UnreadableLines() const { return Unreadable; }
    // Why the last Load or Save did not go as it should, naming the file; empty when it did.
    const QString &Problem() const { return ProblemText; }
    // Where Save keeps the old bytes of a file with unreadable lines: the file's name with
    // ".bak", or ".bak2", ".bak3" ... when that is taken.
    QString BackupPath() const;

private:
    enum class FileState { NotLoaded, Missing, Read, CannotRead };

    Key *Find(const QString &path);
    const Key *Find(const QString &path) const;
    // The key's position, created with its parents when missing.
    qsizetype Touch(const QString &path);
    void Write(qsizetype key, Value value);
    void Clear();

    QString FilePath;
    std::vector<Key> KeyList;
    QHash<QString, qsizetype> KeyIndex; // case-folded path -> position in KeyList
    std::vector<int> Unreadable;
    FileState State = FileState::NotLoaded;
    QByteArray Original; // the loaded bytes, kept only while they hold unreadable lines
    QString ProblemText;
    bool Changed = false;
};

} // namespace oq
