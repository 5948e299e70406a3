// Event logging throughput: several threads report events through the file
// event logger until every event is in its files, against the same threads
// writing the same lines straight to one file (one write per line, under a
// lock) in the same run. The logger's callers only hand the event over, so
// their own rate ("caller_events_per_s") shows that they never wait on disk.
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/EventLog/FileEventLogger.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kEventsPerThread = 20000;

const char* EventText(int i)
{
    static const char* texts[] = {"Fader 12 moved to -10.0 dB on layer A",
                                  "Connection to 'Rack 1' established :: port 51321",
                                  "Scene 7 recalled & safes applied", "USB drive removed"};
    return texts[i & 3];
}

void BM_EventLoggerToFile(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    double callerSeconds = 0;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        cFileEventLogger* logger = new cFileEventLogger(QDir(dir.path() + "/EventLogs"), "PellanorEventLog.log",
                                                        QDir(dir.path() + "/Export"));
        auto controller = std::make_unique<cEventLoggerController>(logger);
        controller->WaitUntilInitialised();
        cEventLogger::SetInstance(nullptr);
        state.ResumeTiming();

        QElapsedTimer callers;
        callers.start();
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([logger] {
                for (int i = 0; i < kEventsPerThread; ++i)
                    logger->EventLoggerReportEvent(EventText(i));
            });
        for (std::thread& w : workers)
            w.join();
        callerSeconds += callers.nsecsElapsed() / 1e9;
        // Everything reported is written (and the files let go) before this returns.
        logger->PublicReleaseFiles();
        total += static_cast<qint64>(threads) * kEventsPerThread;

        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    state.counters["caller_events_per_s"] = benchmark::Counter(total / callerSeconds);
}

void BM_RawFileWrites(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QFile file(dir.path() + "/raw.log");
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream stream(&file);
        std::mutex lock;
        state.ResumeTiming();

        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (int i = 0; i < kEventsPerThread; ++i) {
                    sTraceEvent event;
                    event.mTime = QDateTime::currentDateTime();
                    event.SetText(EventText(i));
                    event.mLevel = 0;
                    event.mNotificationNumber = -1;
                    std::lock_guard<std::mutex> guard(lock);
                    stream << event; // the line and its break, flushed to the file
                }
            });
        for (std::thread& w : workers)
            w.join();
        file.close();
        total += static_cast<qint64>(threads) * kEventsPerThread;
    }
    state.counters["events_per_s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RawFileWrites)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EventLoggerToFile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
