#include "platform/RegistryFile.h"

#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace oq {

namespace {

const QByteArrayView Header = "Windows Registry Editor Version 5.00";
const char HexDigits[] = "0123456789abcdef";

// The form names are compared in. Most names are ASCII, which needs no Unicode tables.
QString Folded(const QString &name)
{
    QString folded = name;
    char16_t *p = reinterpret_cast<char16_t *>(folded.data());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (p[i] >= 0x80)
            return name.toCaseFolded();
        if (p[i] >= u'A' && p[i] <= u'Z')
            p[i] = char16_t(p[i] + (u'a' - u'A'));
    }
    return folded;
}

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The file's text is UTF-8; a text that is not (a file edited in a Windows-1252 editor) is read
// in that code page rather than turned into replacement characters.
QString Decode(QByteArrayView bytes)
{
    bool ascii = true;
    for (char c : bytes)
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    // A byte-order mark inside a text is a character of it, not a mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError() && text.toUtf8() == bytes)
        return text;
    return ToQString(bytes.toByteArray());
}

// A quoted text for the file: backslash and double quote escaped with a backslash, control
// characters as \xHH so no line break or other invisible byte ends up in the file.
void AppendQuoted(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto b = uchar(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += HexDigits[b >> 4];
            out += HexDigits[b & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Reads a quoted text starting at text[pos] == '"'; leaves pos after the closing quote. A
// backslash takes the next character as it is, except \xHH, which is the byte HH.
std::optional<QString> Unquote(QByteArrayView text, qsizetype &pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    // Most texts hold no escape: they are their bytes up to the closing quote.
    qsizetype end = pos + 1;
    while (end < text.size() && text[end] != '"' && text[end] != '\\')
        ++end;
    if (end < text.size() && text[end] == '"') {
        const QByteArrayView plain = text.sliced(pos + 1, end - pos - 1);
        pos = end + 1;
        return Decode(plain);
    }
    QByteArray out;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\\') {
            if (++pos >= text.size())
                return std::nullopt;
            if (text[pos] == 'x' && pos + 2 < text.size() && HexValue(text[pos + 1]) >= 0 &&
                HexValue(text[pos + 2]) >= 0) {
                out += char(HexValue(text[pos + 1]) * 16 + HexValue(text[pos + 2]));
                pos += 2;
            } else {
                out += text[pos];
            }
        } else if (c == '"') {
            ++pos;
            return Decode(out);
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> ParseHex(QByteArrayView text)
{
    QByteArray bytes;
    text = text.trimmed();
    if (text.isEmpty())
        return bytes;
    bytes.reserve(text.size() / 3 + 1);
    qsizetype start = 0;
    while (true) {
        qsizetype comma = text.indexOf(',', start);
        const QByteArrayView part = text.sliced(start, (comma < 0 ? text.size() : comma) - start).trimmed();
        if (part.isEmpty() || part.size() > 2)
            return std::nullopt;
        int value = 0;
        for (char c : part) {
            const int digit = HexValue(c);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        bytes += char(value);
        if (comma < 0)
            return bytes;
        start = comma + 1;
    }
}

std::optional<QByteArray> ParseDword(QByteArrayView digits)
{
    digits = digits.trimmed();
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 v = 0;
    for (char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0)
            return std::nullopt;
        v = v * 16 + quint32(digit);
    }
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char((v >> (8 * i)) & 0xFF);
    return bytes;
}

// One value line: @ or a quoted name, =, then a quoted text, hex: bytes or dword: digits.
std::optional<RegistryFile::Value> ParseValue(QByteArrayView line)
{
    RegistryFile::Value value;
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        pos = 1;
    } else {
        auto name = Unquote(line, pos);
        if (!name)
            return std::nullopt;
        value.Name = std::move(*name);
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    const QByteArrayView rest = line.sliced(pos + 1).trimmed();
    if (rest.startsWith('"')) {
        qsizetype at = 0;
        auto text = Unquote(rest, at);
        if (!text || at != rest.size())
            return std::nullopt;
        value.ValueKind = RegistryFile::Kind::String;
        value.Text = std::move(*text);
        return value;
    }
    std::optional<QByteArray> bytes;
    if (rest.startsWith("hex:"))
        bytes = ParseHex(rest.sliced(4));
    else if (rest.startsWith("dword:"))
        bytes = ParseDword(rest.sliced(6));
    if (!bytes)
        return std::nullopt;
    value.ValueKind = RegistryFile::Kind::Binary;
    value.Bytes = std::move(*bytes);
    return value;
}

// Cuts the text into lines, each ending at \n, \r\n or \r. A line whose last character is a
// backslash goes on in the next one, as long binary values are wrapped by other writers.
class LineReader {
public:
    explicit LineReader(QByteArrayView text) : Text(text) {}

    // The next line and the number of its first physical line; false at the end.
    bool Next(QByteArrayView &line, int &number)
    {
        if (Pos >= Text.size())
            return false;
        number = Number + 1;
        QByteArrayView part = Physical();
        if (!part.endsWith('\\') || Pos >= Text.size()) {
            line = part;
            return true;
        }
        Joined.clear();
        while (part.endsWith('\\') && Pos < Text.size()) {
            Joined += part.chopped(1);
            part = Physical();
        }
        Joined += part;
        line = Joined;
        return true;
    }

private:
    QByteArrayView Physical()
    {
        const qsizetype start = Pos;
        while (Pos < Text.size() && !IsLineBreak(Text[Pos]))
            ++Pos;
        const QByteArrayView part = Text.sliced(start, Pos - start);
        if (Pos < Text.size()) {
            if (Text[Pos] == '\r' && Pos + 1 < Text.size() && Text[Pos + 1] == '\n')
                ++Pos;
            ++Pos;
        }
        ++Number;
        return part;
    }

    QByteArrayView Text;
    qsizetype Pos = 0;
    int Number = 0;
    QByteArray Joined;
};

QString NativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

RegistryFile::RegistryFile(QString path) : FilePath(std::move(path)) {}

QString RegistryFile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/Vorn/OQCards.reg");
}

void RegistryFile::Clear()
{
    KeyList.clear();
    KeyIndex.clear();
    Unreadable.clear();
    Changed = false;
}

Result RegistryFile::Load()
{
    Clear();
    Original.clear();
    ProblemText.clear();
    QFile file(FilePath);
    if (!file.exists()) {
        State = FileState::Missing;
        return Result::Ok();
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        State = FileState::CannotRead;
        ProblemText = QStringLiteral("Cannot read file %1: %2; it is left as it is")
                          .arg(NativePath(FilePath), file.errorString());
        return Result::Failed(ProblemText);
    }
    State = FileState::Read;
    if (Parse(bytes))
        return Result::Ok();
    Original = std::move(bytes);
    QStringList numbers;
    for (size_t i = 0; i < Unreadable.size() && i < 10; ++i)
        numbers += QString::number(Unreadable[i]);
    if (Unreadable.size() > 10)
        numbers += QStringLiteral("...");
    ProblemText = QStringLiteral("Cannot read line %1 of file %2; the rest of it is used, and the file is "
                                 "kept as %3 before it is next written")
                      .arg(numbers.join(QStringLiteral(", ")), NativePath(FilePath), NativePath(BackupPath()));
    return Result::Failed(ProblemText);
}

bool RegistryFile::Parse(const QByteArray &text)
{
    Clear();
    QByteArrayView body(text);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    LineReader reader(body);
    QByteArrayView raw;
    int number = 0;
    // The key the following values belong to; none before the first key and after a key line
    // that cannot be read, so their values are not filed under the wrong key.
    qsizetype current = -1;
    while (reader.Next(raw, number)) {
        const QByteArrayView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line == Header)
            continue;
        if (line.startsWith('[')) {
            current = line.size() >= 2 && line.endsWith(']') ? Touch(Decode(line.sliced(1, line.size() - 2))) : -1;
            if (current < 0)
                Unreadable.push_back(number);
            continue;
        }
        std::optional<Value> value;
        if (current >= 0)
            value = ParseValue(line);
        if (!value) {
            Unreadable.push_back(number);
            continue;
        }
        // The later line of a name wins.
        Write(current, std::move(*value));
    }
    Changed = false;
    return Unreadable.empty();
}

QByteArray RegistryFile::Serialize() const
{
    QByteArray out;
    out += Header;
    out += '\n';
    for (const Key &key : KeyList) {
        out += "\n[";
        out += key.Path.toUtf8();
        out += "]\n";
        for (const Value &value : key.Values) {
            if (value.Name.isEmpty())
                out += '@';
            else
                AppendQuoted(out, value.Name);
            out += '=';
            if (value.ValueKind == Kind::String) {
                AppendQuoted(out, value.Text);
            } else {
                out += "hex:";
                for (qsizetype i = 0; i < value.Bytes.size(); ++i) {
                    if (i)
                        out += ',';
                    const auto b = uchar(value.Bytes[i]);
                    out += HexDigits[b >> 4];
                    out += HexDigits[b & 0xF];
                }
            }
            out += '\n';
        }
    }
    return out;
}

QString RegistryFile::BackupPath() const
{
    QString path = FilePath + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = FilePath + QStringLiteral(".bak") + QString::number(n);
    return path;
}

Result RegistryFile::Save()
{
    if (State == FileState::CannotRead)
        return {false, ProblemText};
    if (State != FileState::NotLoaded && !Changed)
        return {true, {}};
    QDir().mkpath(QFileInfo(FilePath).absolutePath());
    if (!Original.isEmpty()) {
        const QString backup = BackupPath();
        const Result kept = WriteFileAtomically(backup, Original);
        if (!kept.ok) {
            ProblemText = kept.error + QStringLiteral("; %1 is left as it is").arg(NativePath(FilePath));
            return {false, ProblemText};
        }
        Original.clear();
    }
    Result result = WriteFileAtomically(FilePath, Serialize());
    if (result.ok) {
        State = FileState::Read;
        Changed = false;
        ProblemText.clear();
    } else {
        ProblemText = result.error;
    }
    return result;
}

const RegistryFile::Key *RegistryFile::Find(const QString &path) const
{
    const auto it = KeyIndex.constFind(Folded(path));
    return it == KeyIndex.cend() ? nullptr : &KeyList[*it];
}

RegistryFile::Key *RegistryFile::Find(const QString &path)
{
    return const_cast<Key *>(std::as_const(*this).Find(path));
}

bool RegistryFile::KeyExists(const QString &path) const
{
    return Find(path) != nullptr;
}

qsizetype RegistryFile::Touch(const QString &path)
{
    QString folded = Folded(path);
    if (const auto it = KeyIndex.constFind(folded); it != KeyIndex.cend())
        return *it;
    // The missing parents, deepest first: every key's parents are in the list before it, so
    // the search stops at the first parent that is there. Case folding maps each character on
    // its own to one of the same length, so a parent's folded path is a prefix of the folded path.
    std::vector<qsizetype> missing;
    for (qsizetype slash = path.lastIndexOf(u'\\'); slash > 0; slash = path.lastIndexOf(u'\\', slash - 1)) {
        if (KeyIndex.contains(QStringView(folded).left(slash).toString()))
            break;
        missing.push_back(slash);
    }
    // Parents first, so the file lists them in the order the registry would show them.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        KeyIndex.insert(folded.left(*it), qsizetype(KeyList.size()));
        KeyList.push_back(Key{path.left(*it), {}, {}, {}});
    }
    KeyIndex.insert(std::move(folded), qsizetype(KeyList.size()));
    KeyList.push_back(Key{path, {}, {}, {}});
    Changed = true;
    return qsizetype(KeyList.size()) - 1;
}

bool RegistryFile::CreateKey(const QString &path)
{
    if (path.contains(u'\n') || path.contains(u'\r'))
        return false;
    Touch(path);
    return true;
}

qsizetype RegistryFile::Key::Position(const QString &folded) const
{
    if (!ValueIndex.isEmpty())
        return ValueIndex.value(folded, -1);
    for (size_t i = 0; i < FoldedNames.size(); ++i)
        if (FoldedNames[i] == folded)
            return qsizetype(i);
    return -1;
}

void RegistryFile::Key::Append(QString folded, Value value)
{
    // A key with many values looks its names up in a table; the few of an ordinary key are
    // searched one by one.
    constexpr size_t SearchedOneByOne = 16;
    if (!ValueIndex.isEmpty())
        ValueIndex.insert(folded, qsizetype(Values.size()));
    FoldedNames.push_back(std::move(folded));
    Values.push_back(std::move(value));
    if (ValueIndex.isEmpty() && Values.size() > SearchedOneByOne)
        for (size_t i = 0; i < FoldedNames.size(); ++i)
            ValueIndex.insert(FoldedNames[i], qsizetype(i));
}

const RegistryFile::Value *RegistryFile::ReadValue(const QString &key, const QString &name) const
{
    const Key *k = Find(key);
    if (!k)
        return nullptr;
    const qsizetype at = k->Position(Folded(name));
    return at < 0 ? nullptr : &k->Values[size_t(at)];
}

std::optional<QString> RegistryFile::ReadString(const QString &key, const QString &name) const
{
    const Value *v = ReadValue(key, name);
    if (!v || v->ValueKind != Kind::String)
        return std::nullopt;
    return v->Text;
}

std::optional<std::int32_t> RegistryFile::ReadInt32(const QString &key, const QString &name) const
{
    const Value *v = ReadValue(key, name);
    if (!v || v->ValueKind != Kind::Binary || v->Bytes.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(uchar(v->Bytes[i])) << (8 * i);
    return std::int32_t(value);
}

void RegistryFile::Write(qsizetype keyIndex, Value value)
{
    Key &key = KeyList[size_t(keyIndex)];
    QString folded = Folded(value.Name);
    if (const qsizetype at = key.Position(folded); at >= 0) {
        // The name keeps its first spelling and its place.
        Value &existing = key.Values[size_t(at)];
        if (existing.ValueKind != value.ValueKind || existing.Text != value.Text || existing.Bytes != value.Bytes) {
            existing.ValueKind = value.ValueKind;
            existing.Text = std::move(value.Text);
            existing.Bytes = std::move(value.Bytes);
            Changed = true;
        }
        return;
    }
    key.Append(std::move(folded), std::move(value));
    Changed = true;
}

bool RegistryFile::WriteString(const QString &key, const QString &name, const QString &text)
{
    if (!CreateKey(key))
        return false;
    Write(Touch(key), Value{name, Kind::String, text, {}});
    return true;
}

bool RegistryFile::WriteBinary(const QString &key, const QString &name, const QByteArray &bytes)
{
    if (!CreateKey(key))
        return false;
    Write(Touch(key), Value{name, Kind::Binary, {}, bytes});
    return true;
}

bool RegistryFile::WriteInt32(const QString &key, const QString &name, std::int32_t value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char((quint32(value) >> (8 * i)) & 0xFF);
    return WriteBinary(key, name, bytes);
}

} // namespace oq
