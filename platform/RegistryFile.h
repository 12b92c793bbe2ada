#pragma once
// The registry stand-in: one text file in the registry-export layout of Windows,
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Vorn\OQCards\CurrentVersion]
//   "Path"="/opt/oqcards/"
//   "NCardsViewed"=hex:07,00,00,00
//
// String values are "Name"="text" (backslash and double quote escaped with a backslash), binary
// values hex: followed by comma-separated bytes, the unnamed value is @. Key paths match
// ignoring case, value names too. Texts are short strings (Windows-1252) in memory and UTF-8 in
// the file. A file that cannot be parsed is treated as missing.

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace oq {

class RegistryFile {
public:
    enum class Kind { String, Binary };
    struct Value {
        QByteArray Name; // empty for the unnamed value
        Kind ValueKind = Kind::String;
        QByteArray Data; // Windows-1252 text, or the raw bytes
    };
    struct Key {
        QByteArray Path; // as spelt when created, e.g. "HKEY_CLASSES_ROOT\\Oqara"
        std::vector<Value> Values;
    };

    explicit RegistryFile(QString path);

    // The program's registry file: the user's configuration folder, "Vorn/OQCards.reg".
    static QString DefaultPath();

    // Reads the file. A missing or unparsable file leaves the registry empty; returns whether
    // the file was read as it stands.
    bool Load();
    bool Parse(const QByteArray &text);
    QByteArray Serialize() const;
    // Writes the file atomically, creating its folder when needed.
    Result Save() const;

    bool KeyExists(const QByteArray &path) const;
    // Creates the key and its parents when missing.
    void CreateKey(const QByteArray &path);
    std::optional<Value> ReadValue(const QByteArray &key, const QByteArray &name) const;
    std::optional<QByteArray> ReadString(const QByteArray &key, const QByteArray &name) const;
    // A 32-bit signed integer held as exactly four bytes of binary data, lowest byte first.
    std::optional<std::int32_t> ReadInt32(const QByteArray &key, const QByteArray &name) const;
    // Writing creates the key (and its parents) when missing.
    void WriteString(const QByteArray &key, const QByteArray &name, const QByteArray &text);
    void WriteBinary(const QByteArray &key, const QByteArray &name, const QByteArray &bytes);
    void WriteInt32(const QByteArray &key, const QByteArray &name, std::int32_t value);

    const std::vector<Key> &Keys() const { return KeyList; }

private:
    Key *Find(const QByteArray &path);
    const Key *Find(const QByteArray &path) const;
    void Write(const QByteArray &key, Value value);

    QString FilePath;
    std::vector<Key> KeyList;
};

} // namespace oq
