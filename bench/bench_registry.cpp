// The registry stand-in on a file of 20,000 keys (each with a string and a binary value), far
// more than the program writes itself: the parse has to stay linear in the size of the file.
// The start-up sequence of the registry store runs on the same file.

#include "platform/RegistryFile.h"
#include "settings/TOQCreg.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Keys = 20000;

QByteArray RegistryBytes()
{
    QByteArray out = "Windows Registry Editor Version 5.00\n\n"
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion]\n"
                     "\"CurrentVersion\"=\"1.0.3\"\n\"NCardsViewed\"=hex:07,00,00,00\n";
    for (int i = 0; i < Keys; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Extra\\Key" + n + "]\n";
        out += "\"Text\"=\"Value number " + n + " with a \\\"quote\\\" and a \\\\ backslash\"\n";
        out += "\"Count\"=hex:" + QByteArray::number(i & 0xFF, 16).rightJustified(2, '0') + ",00,00,00\n";
    }
    return out;
}

void BM_RegistryParse(benchmark::State &state)
{
    const QByteArray bytes = RegistryBytes();
    for (auto _ : state) {
        oq::RegistryFile reg(QStringLiteral("OQCards.reg"));
        benchmark::DoNotOptimize(reg.Parse(bytes));
        benchmark::DoNotOptimize(reg.Keys().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_RegistryParse)->Unit(benchmark::kMillisecond);

void BM_RegistrySerialize(benchmark::State &state)
{
    const QByteArray bytes = RegistryBytes();
    oq::RegistryFile reg(QStringLiteral("OQCards.reg"));
    reg.Parse(bytes);
    for (auto _ : state) {
        const QByteArray out = reg.Serialize();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_RegistrySerialize)->Unit(benchmark::kMillisecond);

// What the main window does with the registry from its creation to its first showing: the
// store's constructor, the counter, the settings written once, the placement.
void BM_RegistryStartUp(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OQCards.reg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(RegistryBytes()) < 0) {
            state.SkipWithError("cannot write the registry file");
            return;
        }
    }
    const QString program = dir.filePath(QStringLiteral("OQCards/oqcards"));
    for (auto _ : state) {
        oq::TOQCreg settings(program, path);
        settings.ReadCardsViewed();
        if (!settings.SaveSettings().ok) {
            state.SkipWithError("the registry file could not be written");
            break;
        }
        benchmark::DoNotOptimize(settings.RestoreWindow(1280, 1024));
    }
}
BENCHMARK(BM_RegistryStartUp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
