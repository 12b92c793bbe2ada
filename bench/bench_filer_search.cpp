// Filtering a 500-card group while typing: the index built once from the rows and the card texts
// (the cache read from the files), then one filter per keystroke of a query.

#include "card/CardFile.h"
#include "filer/FilerSearch.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace oq;

namespace {

// Times search over one shared fixture: 500 small card files in a temporary folder, with a row of
// four cells for each. The constructor writes the files and builds Index through Cache, so the
// filter benchmark reuses a finished index. The two build benchmarks make a new index per
// iteration and differ only in whether the cache is already filled.
struct Group {
    QTemporaryDir Dir;
    std::vector<QStringList> Cells;
    std::vector<QString> Files;
    CardTextCache Cache;
    FilerSearchIndex Index;

    Group()
    {
        for (int i = 0; i < 500; ++i) {
            CardModel card;
            // A fixed size for every caption, so making the cards needs no font metrics.
            card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
                w = 40;
                h = 16;
            };
            card.CreateLabel(10, 10, PanelId::Card, "Person " + QByteArray::number(i), FontSpec{});
            card.CreateLabel(10, 30, PanelId::Card, "Senior Consultant, Strategy & Operations", FontSpec{});
            card.CreateLabel(10, 50, PanelId::Card, "Tel. +49 30 1234 " + QByteArray::number(1000 + i), FontSpec{});
            const QString path = Dir.filePath(QStringLiteral("card%1.oqc").arg(i));
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(WriteCard(card, CardNames{}, 0));
            Cells.push_back({QStringLiteral("Müller-%1").arg(i), QStringLiteral("Jürgen"),
                             QStringLiteral("Beratung GmbH %1").arg(i % 37),
                             QStringLiteral("met at the fair in %1").arg(2000 + i % 25)});
            // Cells and Files run in parallel: entry i of both belongs to card i.
            Files.push_back(path);
        }
        // Each QFile has closed at the end of its loop pass, so the cards are fully written before
        // Build.
        Index.Build(Cells, Files, Cache);
    }
};

Group &TheGroup()
{
    // Built on the first call, ahead of the timed loops, and kept when the library calls a
    // benchmark again with more iterations.
    static Group group;
    return group;
}

void BM_FilterPerKeystroke(benchmark::State &state)
{
    const Group &group = TheGroup();
    const QString query = QStringLiteral("jürgen strategy 1234 1");
    int length = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(group.Index.Filter(query.left(length)));
        // Runs through the prefix lengths 1 to 22 and wraps: 21 gives 22, 22 gives 1.
        length = length % query.size() + 1;
    }
}
BENCHMARK(BM_FilterPerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_BuildIndexFromCache(benchmark::State &state)
{
    Group &group = TheGroup();
    for (auto _ : state) {
        FilerSearchIndex index;
        index.Build(group.Cells, group.Files, group.Cache);
        benchmark::DoNotOptimize(index.RowCount());
    }
}
BENCHMARK(BM_BuildIndexFromCache)->Unit(benchmark::kMicrosecond);

void BM_BuildIndexReadingEveryCard(benchmark::State &state)
{
    Group &group = TheGroup();
    for (auto _ : state) {
        // Empty in each iteration, so no card text carries over from the last one.
        CardTextCache cold;
        FilerSearchIndex index;
        index.Build(group.Cells, group.Files, cold);
        benchmark::DoNotOptimize(index.RowCount());
    }
}
BENCHMARK(BM_BuildIndexReadingEveryCard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is constructed, which picks the platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
