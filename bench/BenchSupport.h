#pragma once
// What the card benchmarks share: their bitmaps, the shared benchmark card and their main.

#include "card/TextMetrics.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace oq::bench {

// A 24-bit bitmap file of a pattern that differs with the seed.
inline QByteArray Bitmap24(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor((x * 7 + seed) % 256, (y * 13 + seed) % 256, (x + y) % 256));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

// The independently written 200-object card: the file OQ_BENCH_CARD names, else card200.oqc of
// the shared benchmark inputs beside the project.
inline QString SharedCardPath()
{
    const char *named = std::getenv("OQ_BENCH_CARD");
    return named ? QString::fromLocal8Bit(named) : QStringLiteral(OQ_SHARED_BENCH "/card200.oqc");
}

// Its bytes, read once; empty when it is not there.
inline const QByteArray &SharedCardBytes()
{
    static const QByteArray bytes = [] {
        QFile file(SharedCardPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// A card of 200 objects made here: 150 labels in two faces, many sizes and some bold, and 50
// small pictures, each different (so none is shared with another).
inline const CardModel &MixedBenchCard()
{
    static const CardModel card = [] {
        CardModel c;
        c.Measure = MeasureCaption;
        for (int i = 0; i < 150; ++i) {
            FontSpec font;
            font.Name = i % 2 ? "Arial" : "Times New Roman";
            font.Height = -(9 + i % 15);
            font.Style = std::uint8_t(i % 3 == 0 ? fsBold : 0);
            c.CreateLabel(i * 37 % 350, i * 23 % 210, PanelId::Card, QByteArray("Label ") + QByteArray::number(i),
                          font);
        }
        for (int i = 0; i < 50; ++i)
            c.CreateImage(i * 53 % 360, i * 31 % 200, PanelId::Card, Bitmap24(40, 30, i));
        return c;
    }();
    return card;
}

// The benchmarks' main: fonts and bitmaps need an application object, no display.
template<class Application>
int RunBenchmarks(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace oq::bench
