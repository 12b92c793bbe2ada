// The INI stand-in on a filer store of the full size: 20 groups and 500 card references of six
// keys each. The parse is measured against merely splitting the same bytes into lines, which is
// the floor any reader has to pay.

#include "platform/IniFile.h"
#include "LineSplit.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Builds the text of a store in memory and times four kinds of work on it: splitting it into
// lines, parsing it, reading every value back, and the same through a real file. StoreBytes makes
// the text before the timed loops, and ReadAll looks the values up again under names put together
// by Key, so the two must agree on sections, prefixes and numbering. The in-memory benchmarks end
// in SetBytes, which makes their throughputs comparable; the two on a file report time per pass.
constexpr int Groups = 20;
constexpr int References = 500;
const char *const CardKeys[] = {"LName", "FName", "Affil", "Notes", "Files", "Group"};

QByteArray Key(const char *name, int i)
{
    return QByteArray(name) + QByteArray::number(i);
}

QByteArray StoreBytes()
{
    QByteArray out = "[Groups]\nTotal=" + QByteArray::number(Groups) + "\n";
    // Keys count from 0 but group names from 1: the first line is "Group0=Group 1", the last
    // "Group19=Group 20".
    for (int g = 0; g < Groups; ++g)
        out += Key("Group", g) + "=Group " + QByteArray::number(g + 1) + "\n";
    out += "[Cards]\nTotal=" + QByteArray::number(References) + "\n";
    for (int i = 0; i < References; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "LName" + n + "=Lastname" + n + "\n";
        out += "FName" + n + "=Firstname" + n + "\n";
        out += "Affil" + n + "=Affiliation of card " + n + "\n";
        out += "Notes" + n + "=Met at the fair, call back in spring about order " + n + "\n";
        out += "Files" + n + "=/home/user/OQCards/Cards/Card" + n + ".oqc\n";
        // Each card is in two different groups, since 7 is no multiple of 20. Card 15 gives 15 %
        // 20 + 1 = 16 and 22 % 20 + 1 = 3, so "Group15=Group 16,Group 3".
        out += "Group" + n + "=Group " + QByteArray::number(i % Groups + 1) + ",Group " +
            QByteArray::number((i + 7) % Groups + 1) + "\n";
    }
    return out;
}

void SetBytes(benchmark::State &state, const QByteArray &bytes)
{
    // Called after the loop, when the iteration count is final.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_SplitLinesViews(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    // The views own no bytes, so the store they were split from has to outlive them.
    std::vector<QByteArrayView> lines;
    for (auto _ : state) {
        oq::bench::SplitLines(bytes, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    SetBytes(state, bytes);
}
BENCHMARK(BM_SplitLinesViews);

void BM_SplitLinesQByteArray(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    for (auto _ : state) {
        // Unlike the views, each line is a QByteArray of its own, and freeing the list is timed
        // too.
        QList<QByteArray> lines = bytes.split('\n');
        benchmark::DoNotOptimize(lines.data());
    }
    SetBytes(state, bytes);
}
BENCHMARK(BM_SplitLinesQByteArray);

void BM_IniParse(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    for (auto _ : state) {
        oq::IniFile ini(QStringLiteral("OQCFiler.ini"));
        ini.Parse(bytes);
        benchmark::DoNotOptimize(&ini);
    }
    SetBytes(state, bytes);
}
BENCHMARK(BM_IniParse);

// Takes both counts from the store, so a missing Total reads as 0 and skips its loop. The summed
// sizes give callers a result to hand to DoNotOptimize, which keeps the lookups from being
// dropped. Building the key names is part of the time.
int ReadAll(const oq::IniFile &ini)
{
    const int groups = ini.ReadInteger("Groups", "Total", 0);
    int total = 0;
    for (int g = 0; g < groups; ++g)
        total += int(ini.ReadString("Groups", Key("Group", g)).size());
    const int refs = ini.ReadInteger("Cards", "Total", 0);
    for (int i = 0; i < refs; ++i)
        for (const char *k : CardKeys)
            total += int(ini.ReadString("Cards", Key(k, i)).size());
    return total;
}

void BM_IniParseAndReadAll(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    for (auto _ : state) {
        oq::IniFile ini(QStringLiteral("OQCFiler.ini"));
        ini.Parse(bytes);
        benchmark::DoNotOptimize(ReadAll(ini));
    }
    SetBytes(state, bytes);
}
BENCHMARK(BM_IniParseAndReadAll);

// The whole of a filer operation: open the store, read every reference, change one key, close.
void BM_IniLoadReadWriteSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("OQCFiler.ini");
    {
        // The inner block ends the life of f, which flushes and closes the file before the first
        // Load.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(StoreBytes()) < 0) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    int n = 0;
    for (auto _ : state) {
        oq::IniFile ini(path);
        if (!ini.Load().ok) {
            state.SkipWithError("cannot read the store");
            return;
        }
        benchmark::DoNotOptimize(ReadAll(ini));
        // The counter makes the value differ in each pass, and 250 lies within 0 to 499, so an
        // existing key is replaced and the store does not grow by a key per pass.
        ini.WriteString("Cards", "Notes250", "edited " + QByteArray::number(++n));
        if (!ini.Save().ok) {
            state.SkipWithError("cannot save the store");
            return;
        }
    }
}
BENCHMARK(BM_IniLoadReadWriteSave)->Unit(benchmark::kMillisecond);

// The same without the save, to show what the atomic write itself costs.
void BM_IniLoadReadAll(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("OQCFiler.ini");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(StoreBytes()) < 0) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    // Nothing is written back, so each pass loads the same bytes.
    for (auto _ : state) {
        oq::IniFile ini(path);
        if (!ini.Load().ok) {
            state.SkipWithError("the store could not be read");
            break;
        }
        benchmark::DoNotOptimize(ReadAll(ini));
    }
}
BENCHMARK(BM_IniLoadReadAll)->Unit(benchmark::kMicrosecond);

} // namespace

// The generated main creates no Qt application object, so benchmarks here must keep to Qt classes
// that work without one.
BENCHMARK_MAIN();
