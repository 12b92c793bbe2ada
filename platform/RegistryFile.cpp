#include "platform/RegistryFile.h"

#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace oq {

namespace {

const QByteArray Header = "Windows Registry Editor Version 5.00";

bool SameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray Escape(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\\' || c == '"')
            out.append('\\');
        out.append(c);
    }
    return out;
}

// Reads a quoted string starting at text[pos] == '"'; leaves pos after the closing quote.
std::optional<QByteArray> Unquote(const QByteArray &text, qsizetype &pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    QByteArray out;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\\') {
            if (++pos >= text.size())
                return std::nullopt;
            out.append(text[pos]);
        } else if (c == '"') {
            ++pos;
            return out;
        } else {
            out.append(c);
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> ParseHex(QByteArray text)
{
    QByteArray bytes;
    text = text.trimmed();
    if (text.isEmpty())
        return bytes;
    for (const QByteArray &part : text.split(',')) {
        const QByteArray digits = part.trimmed();
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 2 || value > 0xFF)
            return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

QByteArray Utf8(const QByteArray &windows1252) { return ToQString(windows1252).toUtf8(); }
QByteArray Windows1252(const QByteArray &utf8) { return FromQString(QString::fromUtf8(utf8)); }

} // namespace

RegistryFile::RegistryFile(QString path) : FilePath(std::move(path)) {}

QString RegistryFile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vorn/OQCards.reg");
}

bool RegistryFile::Load()
{
    KeyList.clear();
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return Parse(file.readAll());
}

bool RegistryFile::Parse(const QByteArray &text)
{
    KeyList.clear();
    std::vector<Key> keys;
    QByteArray body = text;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    body.replace("\r\n", "\n");
    body.replace('\r', '\n');
    // Long binary values may continue on the next line after a trailing backslash.
    body.replace("\\\n", "");
    const QList<QByteArray> lines = body.split('\n');
    bool sawHeader = false;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (!sawHeader) {
            if (line != Header)
                return false;
            sawHeader = true;
            continue;
        }
        if (line.startsWith('[')) {
            if (!line.endsWith(']') || line.size() < 3)
                return false;
            keys.push_back(Key{Windows1252(line.mid(1, line.size() - 2)), {}});
            continue;
        }
        if (keys.empty())
            return false;
        Value value;
        qsizetype pos = 0;
        if (line.startsWith('@')) {
            pos = 1;
        } else {
            const auto name = Unquote(line, pos);
            if (!name)
                return false;
            value.Name = Windows1252(*name);
        }
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        if (pos >= line.size() || line[pos] != '=')
            return false;
        ++pos;
        const QByteArray rest = line.mid(pos).trimmed();
        if (rest.startsWith('"')) {
            qsizetype at = 0;
            const auto data = Unquote(rest, at);
            if (!data || at != rest.size())
                return false;
            value.ValueKind = Kind::String;
            value.Data = Windows1252(*data);
        } else if (rest.startsWith("hex:")) {
            const auto data = ParseHex(rest.mid(4));
            if (!data)
                return false;
            value.ValueKind = Kind::Binary;
            value.Data = *data;
        } else if (rest.startsWith("dword:")) {
            bool ok = false;
            const QByteArray digits = rest.mid(6);
            const quint32 v = digits.toUInt(&ok, 16);
            if (!ok || digits.size() > 8)
                return false;
            value.ValueKind = Kind::Binary;
            for (int i = 0; i < 4; ++i)
                value.Data.append(char((v >> (8 * i)) & 0xFF));
        } else {
            return false;
        }
        Key &key = keys.back();
        bool replaced = false;
        for (Value &existing : key.Values)
            if (SameName(existing.Name, value.Name)) {
                existing = value;
                replaced = true;
            }
        if (!replaced)
            key.Values.push_back(std::move(value));
    }
    if (!sawHeader)
        return false;
    // The same key listed twice reads as one.
    for (Key &key : keys) {
        if (Key *existing = Find(key.Path)) {
            for (Value &v : key.Values)
                Write(existing->Path, std::move(v));
        } else {
            KeyList.push_back(std::move(key));
        }
    }
    return true;
}

QByteArray RegistryFile::Serialize() const
{
    QByteArray out = Header + "\n";
    for (const Key &key : KeyList) {
        out += "\n[" + Utf8(key.Path) + "]\n";
        for (const Value &value : key.Values) {
            out += value.Name.isEmpty() ? QByteArray("@") : "\"" + Escape(Utf8(value.Name)) + "\"";
            out += '=';
            if (value.ValueKind == Kind::String) {
                out += "\"" + Escape(Utf8(value.Data)) + "\"";
            } else {
                out += "hex:";
                for (qsizetype i = 0; i < value.Data.size(); ++i) {
                    if (i)
                        out += ',';
                    out += QByteArray::number(uchar(value.Data[i]), 16).rightJustified(2, '0');
                }
            }
            out += '\n';
        }
    }
    return out;
}

Result RegistryFile::Save() const
{
    QDir().mkpath(QFileInfo(FilePath).absolutePath());
    return WriteFileAtomically(FilePath, Serialize());
}

const RegistryFile::Key *RegistryFile::Find(const QByteArray &path) const
{
    for (const Key &key : KeyList)
        if (SameName(key.Path, path))
            return &key;
    return nullptr;
}

RegistryFile::Key *RegistryFile::Find(const QByteArray &path)
{
    return const_cast<Key *>(std::as_const(*this).Find(path));
}

bool RegistryFile::KeyExists(const QByteArray &path) const
{
    return Find(path) != nullptr;
}

void RegistryFile::CreateKey(const QByteArray &path)
{
    // Parents first, so the file lists them in the order the registry would show them.
    qsizetype slash = path.indexOf('\\');
    while (slash > 0) {
        const QByteArray parent = path.left(slash);
        if (!Find(parent))
            KeyList.push_back(Key{parent, {}});
        slash = path.indexOf('\\', slash + 1);
    }
    if (!Find(path))
        KeyList.push_back(Key{path, {}});
}

std::optional<RegistryFile::Value> RegistryFile::ReadValue(const QByteArray &key, const QByteArray &name) const
{
    if (const Key *k = Find(key))
        for (const Value &v : k->Values)
            if (SameName(v.Name, name))
                return v;
    return std::nullopt;
}

std::optional<QByteArray> RegistryFile::ReadString(const QByteArray &key, const QByteArray &name) const
{
    const auto v = ReadValue(key, name);
    if (!v || v->ValueKind != Kind::String)
        return std::nullopt;
    return CutShort(v->Data);
}

std::optional<std::int32_t> RegistryFile::ReadInt32(const QByteArray &key, const QByteArray &name) const
{
    const auto v = ReadValue(key, name);
    if (!v || v->ValueKind != Kind::Binary || v->Data.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(uchar(v->Data[i])) << (8 * i);
    return std::int32_t(value);
}

void RegistryFile::Write(const QByteArray &key, Value value)
{
    CreateKey(key);
    Key *k = Find(key);
    for (Value &existing : k->Values)
        if (SameName(existing.Name, value.Name)) {
            existing.ValueKind = value.ValueKind;
            existing.Data = std::move(value.Data);
            return;
        }
    k->Values.push_back(std::move(value));
}

void RegistryFile::WriteString(const QByteArray &key, const QByteArray &name, const QByteArray &text)
{
    Write(key, Value{name, Kind::String, CutShort(text)});
}

void RegistryFile::WriteBinary(const QByteArray &key, const QByteArray &name, const QByteArray &bytes)
{
    Write(key, Value{name, Kind::Binary, bytes});
}

void RegistryFile::WriteInt32(const QByteArray &key, const QByteArray &name, std::int32_t value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((quint32(value) >> (8 * i)) & 0xFF));
    WriteBinary(key, name, bytes);
}

} // namespace oq
