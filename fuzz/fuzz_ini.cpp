// Runs the INI reader over any bytes, then writes into what it read and reads the result again.
// Aborts when parsing alone changes the bytes, or when the written file reads differently from
// what was held in memory.

#include "platform/IniFile.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Snapshot {
    QList<QByteArray> sections;
    QList<QList<QByteArray>> keys;
    QList<QList<QByteArray>> values;
};

Snapshot Take(const oq::IniFile &ini)
{
    Snapshot s;
    s.sections = ini.ReadSectionNames();
    for (const QByteArray &section : s.sections) {
        QList<QByteArray> keys = ini.ReadSectionKeys(section);
        QList<QByteArray> values;
        for (const QByteArray &key : keys) {
            values.append(ini.ReadString(section, key, "\x01missing"));
            int32_t n;
            const bool isInt = oq::IniFile::ParseInteger(values.back(), &n);
            Check(ini.ReadInteger(section, key, 7) == (isInt ? n : 7));
            Check(ini.ReadBool(section, key, true) == (isInt ? n != 0 : true));
            (void)ini.ReadText(section, key);
        }
        s.keys.append(keys);
        s.values.append(values);
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first bytes steer the edits; the rest is the file.
    const uint8_t steer = size > 0 ? data[0] : 0;
    const QByteArray value(reinterpret_cast<const char *>(data) + (size > 0 ? 1 : 0),
                           qsizetype(size > 1 ? (size < 24 ? size - 1 : 23) : 0));
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));

    oq::IniFile ini(QStringLiteral("fuzz.ini"));
    ini.Parse(file);
    Check(ini.Serialize() == file);
    const Snapshot before = Take(ini);

    // A section's values visited straight from the bytes (as a store only read is) are those of
    // the lines built.
    using Pairs = QList<std::pair<QByteArray, QByteArray>>;
    const auto visit = [](const oq::IniFile &from, const QByteArray &section) {
        Pairs pairs;
        from.VisitSectionValues(section, [&](QByteArrayView k, QByteArrayView v) {
            pairs.append({k.toByteArray(), v.toByteArray()});
        });
        return pairs;
    };
    oq::IniFile held(QStringLiteral("fuzz.ini"));
    held.Adopt(file);
    QList<QByteArray> names = before.sections;
    names.append("Cards");
    for (const QByteArray &section : names)
        Check(visit(held, section) == visit(ini, section));
    Check(held.Serialize() == file);

    for (qsizetype i = 0; i < before.sections.size() && i < 4; ++i) {
        const QByteArray &section = before.sections[i];
        const QList<QByteArray> &keys = before.keys[i];
        if (!keys.isEmpty())
            ini.WriteString(section, keys.front(), value);
        if ((steer & 1) && keys.size() > 1)
            ini.DeleteKey(section, keys[1]);
        ini.WriteInteger(section, "FuzzCount", int32_t(size));
        if ((steer & 2) && keys.size() > 2)
            ini.WriteBool(section, keys[2], (steer & 4) != 0);
    }
    if ((steer & 8) && !before.sections.isEmpty())
        ini.EraseSection(before.sections.back());
    ini.WriteString("FuzzSection", "Notes", value + "\r\nsecond line\n");

    const QByteArray written = ini.Serialize();
    oq::IniFile reread(QStringLiteral("fuzz.ini"));
    reread.Parse(written);
    Check(reread.Serialize() == written);
    // A Windows-1252 file can turn into valid UTF-8 when its only other bytes are rewritten;
    // then the texts read in another encoding, and only the raw bytes can be compared.
    if (reread.IsUtf8() == ini.IsUtf8()) {
        const Snapshot inMemory = Take(ini);
        const Snapshot onDisk = Take(reread);
        Check(inMemory.sections == onDisk.sections);
        Check(inMemory.keys == onDisk.keys);
        Check(inMemory.values == onDisk.values);
        Check(reread.ReadString("FuzzSection", "Notes").endsWith("second line"));
    }
    return 0;
}
