// The yardstick of the tool's whole-process benchmarks: a process that makes the same
// QGuiApplication oqctool makes for a picture (on the offscreen platform unless told otherwise)
// and ends. What the tool takes beyond this is its own work.
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return 0;
}
