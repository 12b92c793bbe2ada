// A sheet of ten cards against one card's export: the PDF page of one card as export makes it,
// and a page of ten copies of the same card on business-card stock as oqctool sheet makes it.
// A sheet page should cost no more than ten exports. On a card of 150 text objects in 30 fonts
// and 50 pictures of 40 x 30, built here.

#include "card/CardRenderer.h"
#include "card/TextMetrics.h"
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
