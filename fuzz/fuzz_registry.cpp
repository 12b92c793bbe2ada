// Runs the registry file reader over any bytes, writes what it read and reads that again: the
// written file must read without a problem and hold exactly what the first reading held. Then
// writes values steered by the input into it and checks they come back the same way.

#include "platform/RegistryFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool SameKeys(const oq::RegistryFile &a, const oq::RegistryFile &b)
{
    if (a.Keys().size() != b.Keys().size())
        return false;
    for (size_t i = 0; i < a.Keys().size(); ++i)
        if (a.Keys()[i].Path != b.Keys()[i].Path || a.Keys()[i].Values != b.Keys()[i].Values)
            return false;
    return true;
}

// Writes the registry out, reads it back and checks both readings agree.
oq::RegistryFile Reread(const oq::RegistryFile &reg)
{
    const QByteArray written = reg.Serialize();
    oq::RegistryFile back(QStringLiteral("fuzz.reg"));
    Check(back.Parse(written));
    Check(back.UnreadableLines().empty());
    Check(SameKeys(reg, back));
    Check(back.Serialize() == written);
    return back;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    oq::RegistryFile reg(QStringLiteral("fuzz.reg"));
    reg.Parse(file);
    // Every key's parent is there, so all its ancestors are.
    for (const oq::RegistryFile::Key &key : reg.Keys()) {
        const qsizetype slash = key.Path.lastIndexOf(u'\\');
        if (slash > 0)
            Check(reg.KeyExists(key.Path.left(slash)));
    }
    oq::RegistryFile back = Reread(reg);

    // Values made of the input's own bytes, under a key of the file and under new keys.
    const qsizetype cut = qsizetype(size / 3);
    const QString text = QString::fromUtf8(file.left(cut));
    const QString name = QString::fromUtf8(file.mid(cut, cut / 2 + 1));
    const QString key = reg.Keys().empty() ? QStringLiteral("HKEY_FUZZ") : reg.Keys().back().Path;
    const QString newKey = key + u'\\' + QString::fromUtf8(file.right(cut / 3));
    Check(back.WriteString(key, name, text));
    Check(back.WriteBinary(key, name + u'b', file.left(64)));
    Check(back.WriteInt32(key, QStringLiteral("Count"), std::int32_t(size)));
    const bool writable = !newKey.contains(u'\n') && !newKey.contains(u'\r');
    Check(back.WriteString(newKey, name, text) == writable);
    Check(back.KeyExists(newKey) == writable);
    const oq::RegistryFile again = Reread(back);
    Check(again.ReadString(key, name) == text || name.compare(QStringLiteral("Count"), Qt::CaseInsensitive) == 0);
    Check(again.ReadInt32(key, QStringLiteral("count")) == std::int32_t(size));
    if (writable)
        Check(again.ReadString(newKey, name) == text);
    return 0;
}
