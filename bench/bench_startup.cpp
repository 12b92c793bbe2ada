// Start-up cost: from starting the program's process to its main window being shown, on the
// offscreen platform and without the splash's four seconds: with no card, with the 200-object
// card on the command line, and an empty Qt main window as the yardstick.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#ifndef OQ_PROGRAM
#error "OQ_PROGRAM must name the oqcards executable"
#endif

namespace {
void RunUntilShown(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0 ||
            !process.readAllStandardOutput().contains("shown")) {
            state.SkipWithError("the program did not start and show its window");
            break;
        }
    }
}

// The 200-object card: the shared benchmark input when it is there, else the sample card.
QString BenchCard()
{
    const QString shared = QStringLiteral(OQ_SHARED_BENCH "/card200.oqc");
    return QFileInfo::exists(shared) ? shared : QStringLiteral(OQ_SAMPLE_CARD);
}
} // namespace

static void BM_EmptyQtWindowShown(benchmark::State &state)
{
    RunUntilShown(state, QStringLiteral(OQ_EMPTY_WINDOW), {});
}
BENCHMARK(BM_EmptyQtWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

static void BM_StartToMainWindowShown(benchmark::State &state)
{
    RunUntilShown(state, QStringLiteral(OQ_PROGRAM), {QStringLiteral("--startup-probe")});
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The window painted with the large card named: the card comes after the first paint.
static void BM_StartWithTheLargeCardWindowShown(benchmark::State &state)
{
    RunUntilShown(state, QStringLiteral(OQ_PROGRAM), {QStringLiteral("--startup-probe"), BenchCard()});
}
BENCHMARK(BM_StartWithTheLargeCardWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Until the large card is on the window.
static void BM_StartUntilTheLargeCardIsShown(benchmark::State &state)
{
    RunUntilShown(state, QStringLiteral(OQ_PROGRAM), {QStringLiteral("--startup-probe-card"), BenchCard()});
}
BENCHMARK(BM_StartUntilTheLargeCardIsShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
