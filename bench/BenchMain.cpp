// Benchmark entry: a Qt application object exists for the whole run, so that
// baselines using Qt's queued signals have an event loop to deliver them, and
// painting and widgets have their application. Without a display the
// offscreen platform draws. Each run keeps its files (the engine's storage
// images, homes, settings) in a temporary folder of its own: two benchmark
// processes at once would otherwise write the same storage image under one
// name and change each other's values in the middle of a timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runFolder;
    if (!runFolder.isValid()) {
        std::fprintf(stderr, "ERROR: no temporary folder for the run: %s\n", qPrintable(runFolder.errorString()));
        return 1;
    }
    // QDir::tempPath() reads TMPDIR on every call.
    qputenv("TMPDIR", QFile::encodeName(runFolder.path()));
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
