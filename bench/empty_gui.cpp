// The yardstick of the tool's whole-process benchmarks: a process that makes the same
// QGuiApplication oqctool makes for a picture (on the offscreen platform unless told otherwise)
// and ends. What the tool takes beyond this is its own work. With --text it also draws one line
// of text in the default font into an image: the fixed cost of setting up the font database
// (fontconfig's configuration and font list) that any process drawing text pays once.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawText(QRect(0, 0, 200, 40), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Ann Smith"));
    }
    return 0;
}
