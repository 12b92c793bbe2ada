// Start-up cost: from starting the program's process to its main window being shown, on the
// offscreen platform and without the splash's four seconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#ifndef OQ_PROGRAM
#error "OQ_PROGRAM must name the oqcards executable"
#endif

static void BM_StartToMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(OQ_PROGRAM), {QStringLiteral("--startup-probe")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0
            || !process.readAllStandardOutput().contains("shown")) {
            state.SkipWithError("the program did not start and show its window");
            break;
        }
    }
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
