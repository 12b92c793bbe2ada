// The first measured read of a card in a process against the same read again: the first pays for
// setting up every font the card's text objects use, the second finds them set up. Prints the two
// times in microseconds, "first second", for the paired whole-process benchmark.
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    oq::InstallFontSubstitutes();
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_read CARD\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "first_read: cannot open %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    oq::CardReadContext context;
    context.DefaultPicture = oq::DefaultImageBitmap();
    context.Measure = oq::MeasureCaption;
    qint64 times[2] = {};
    for (qint64 &t : times) {
        QElapsedTimer timer;
        timer.start();
        const oq::CardReadResult read = oq::ReadCard(bytes, context);
        t = timer.nsecsElapsed() / 1000;
        if (!read.Ok) {
            std::fprintf(stderr, "first_read: %s is no card\n", argv[1]);
            return 1;
        }
    }
    std::printf("%lld %lld\n", static_cast<long long>(times[0]), static_cast<long long>(times[1]));
    return 0;
}
