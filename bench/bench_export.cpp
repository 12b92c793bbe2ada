// The card's picture as export, printing and oqctool export make it: the 404 x 234 picture, the
// 24-bit bitmap file, a page at 600 dpi and a PDF. On a card of 150 text objects in 30 fonts and
// 50 pictures of 40 x 30, built here.

#include "card/CardRenderer.h"
#include "card/TextMetrics.h"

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

void BM_RenderPicture(benchmark::State &state)
{
    const CardModel &card = BenchCard();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderCardPicture(card, CardFrameStyle{}, double(state.range(0))));
}
BENCHMARK(BM_RenderPicture)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_BitmapFile(benchmark::State &state)
{
    const CardModel &card = BenchCard();
    for (auto _ : state)
        benchmark::DoNotOptimize(CardPictureBmp(RenderCardPicture(card, CardFrameStyle{})));
}
BENCHMARK(BM_BitmapFile)->Unit(benchmark::kMillisecond);

void BM_PdfPage(benchmark::State &state)
{
    const CardModel &card = BenchCard();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(int(state.range(0)));
        PaintCardPage(pdf, card, CardFrameStyle{});
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PdfPage)->Arg(600)->Unit(benchmark::kMillisecond);

// What each face of a card costs Qt's PDF writer: one short caption in each of N faces (the
// Liberation families in their four styles). Qt embeds a subset of every face and maps all
// 65,536 code points of it back to characters, whatever the caption holds.
void BM_PdfFaces(benchmark::State &state)
{
    CardModel card;
    card.Measure = MeasureCaption;
    const char *families[] = {"Arial", "Times New Roman", "Courier New"};
    const std::uint8_t styles[] = {0, fsBold, fsItalic, std::uint8_t(fsBold | fsItalic)};
    for (int i = 0; i < int(state.range(0)); ++i) {
        FontSpec font;
        font.Name = families[i % 3];
        font.Style = styles[i / 3 % 4];
        card.CreateLabel(10, 10 + i * 16, PanelId::Card, "Ada", font);
    }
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
BENCHMARK(BM_PdfFaces)->Arg(0)->Arg(1)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
