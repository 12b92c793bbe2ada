// A sheet of ten cards against one card's export: the PDF page of one card as export makes it,
// and a page of ten copies of the same card on business-card stock as oqctool sheet makes it.
// A sheet page should cost no more than ten exports. On a card of 150 text objects in 30 fonts
// and 50 pictures of 40 x 30, built here.

#include "card/CardRenderer.h"
#include "card/TextMetrics.h"
#include "sheet/PrintShop.h"
#include "sheet/SheetPrint.h"

#include "BenchSupport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace oq;

const CardModel &BenchCard()
{
    return bench::MixedBenchCard();
}

// One card's face as a one-page PDF, as oqctool export --card-only writes it.
void BM_OneCardExport(benchmark::State &state)
{
    const CardModel &card = BenchCard();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        PaintCardPage(pdf, card, CardFrameStyle{}, 1.0, true);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_OneCardExport)->Unit(benchmark::kMillisecond);

// Ten copies on one page of avery-5371, with crop marks.
void BM_TenCardSheet(benchmark::State &state)
{
    SheetJob job;
    job.Layout = *FindSheetProduct(QStringLiteral("avery-5371"));
    job.Cards = {&BenchCard()};
    job.CropMarks = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetPdf(job));
}
BENCHMARK(BM_TenCardSheet)->Unit(benchmark::kMillisecond);

// Fifty pages of one card (500 copies): what repeats is drawn once, so a page beyond the first
// should cost no more than twice one card's export, and the file stay within twice one page's.
void BM_FiftyPageSheet(benchmark::State &state)
{
    SheetJob job;
    job.Layout = *FindSheetProduct(QStringLiteral("avery-5371"));
    job.Cards = {&BenchCard()};
    job.Copies = int(state.range(0));
    job.CropMarks = true;
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray pdf = SheetPdf(job);
        size = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_FiftyPageSheet)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);

// A print shop's page of the same card: the card, its edges sampled for the bleed, the boxes.
void BM_PrintShopPage(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintShopPdf::Make({&BenchCard()}, {}));
}
BENCHMARK(BM_PrintShopPage)->Unit(benchmark::kMillisecond);

// The dialog's preview of the same page, redrawn on every change of an option.
void BM_SheetPreview(benchmark::State &state)
{
    SheetJob job;
    job.Layout = *FindSheetProduct(QStringLiteral("avery-5371"));
    job.Cards = {&BenchCard()};
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetPreview(job, 0, 300));
}
BENCHMARK(BM_SheetPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
