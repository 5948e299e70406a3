// A whole rack-only connection of the editor to the loopback mix rack
// `vorda_rack_peer`, pulled or pushed, over the fault proxy of the tests at a
// delay each way (50 ms, 250 ms) against the same connection straight to the
// peer on a clean loopback, each in the same run. Each phase of the
// connection is timed from the driver's state lines as they come:
//   connect   from the start to the system busy status (probe, option cards,
//             system check, user profile and password)
//   busy      the system busy status
//   scenes    the 500 scenes of the rack's scene manager, each sent or fetched
//             once the answer to the last one is in
//   configs   the mixer and input configurations
//   links     every settings area linked to its twin, each value taken from
//             its source as the link is made, by the system builder one
//             command at a time
// The time reported is the whole connection; the phases are counters, in
// seconds. A delayed connection takes minutes (at 250 ms, about half an hour
// each way), so ask for the cases wanted:
//   vorda_bench --benchmark_filter='RemoteSyncOverDelay/push:0/delay_ms:(0|50)/'
// The editor program runs on the display it is given (under
// tests/support/run-under-xvfb, say).
#include "EditorBenchHome.h"

#include <benchmark/benchmark.h>

#if defined(VORDA_RACK_PEER) && defined(VORDA_CONNECT_DRIVER)

#include "KRXEditor/RackPeerProcess.h"
#include "support/FaultProxy.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>

namespace {

// The driver's state lines that open each phase, in their order, and the
// line that ends the last.
struct sRemoteSyncBenchPhase {
    const char* mName;
    const char* mOpenedBy;
};
constexpr sRemoteSyncBenchPhase kRemoteSyncBenchPhases[] = {
    {"connect_s", "connecting "},
    {"busy_s", "state SyncingSystemBusy"},
    {"scenes_s", "state SyncingScenes"},
    {"configs_s", "state SyncingMixerConfig"},
    {"links_s", "state CreatingVirtualToRemoteParameterLinks"},
};
constexpr const char* kRemoteSyncBenchEnd = "state Connected";
// A delayed connection's phases are minutes long, but each reports as it
// goes: the driver ends itself after 150 s without a line, this after 200 s.
constexpr int kRemoteSyncBenchSilenceMs = 200000;

struct sRemoteSyncBenchRun {
    bool mOk = false;
    QString mFailure;
    // Milliseconds since the start at which each line above came.
    QHash<QString, qint64> mAt;
    qint64 mTotalMs = 0;
};

sRemoteSyncBenchRun RemoteSyncBenchConnectOnce(bool push, int delayMs)
{
    sRemoteSyncBenchRun run;
    cRackPeerProcess peer;
    if (!peer.Start({}, 60000)) {
        run.mFailure = "the peer did not start";
        return run;
    }
    // The clean baseline goes straight to the peer.
    std::unique_ptr<cFaultProxy> proxy;
    quint16 port = peer.Port();
    if (delayMs > 0) {
        proxy = std::make_unique<cFaultProxy>(peer.Port(), 7);
        cFaultProxy::sSettings settings;
        settings.delayMs = delayMs;
        proxy->SetSettings(settings);
        port = proxy->Port();
        if (port == 0) {
            run.mFailure = "the proxy did not listen";
            return run;
        }
    }
    sEditorBenchHome home;
    QProcessEnvironment env = home.Environment();
    // The display the benchmark was given, not the home's default.
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "xcb"));
    env.insert("VORDA_PEER_PORT", QString::number(port));
    if (push)
        env.insert("VORDA_CONNECT_MASTER", "push");
    QProcess driver;
    driver.setProcessEnvironment(env);
    driver.setProcessChannelMode(QProcess::MergedChannels);
    driver.setWorkingDirectory(home.mFolder.path() + "/home");
    driver.start(VORDA_CONNECT_DRIVER, QStringList());
    if (!driver.waitForStarted(20000)) {
        run.mFailure = "the driver did not start";
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer silence;
    silence.start();
    qint64 started = -1;
    while (!run.mOk && silence.elapsed() < kRemoteSyncBenchSilenceMs) {
        while (driver.canReadLine() && !run.mOk) {
            silence.restart();
            const QString line = QString::fromUtf8(driver.readLine()).trimmed();
            if (!line.startsWith("driver: "))
                continue;
            const QString text = line.mid(8);
            if (text.startsWith("reason ")) {
                run.mFailure = text;
                continue;
            }
            for (const sRemoteSyncBenchPhase& phase : kRemoteSyncBenchPhases)
                if (text.startsWith(phase.mOpenedBy) && !run.mAt.contains(phase.mName))
                    run.mAt.insert(phase.mName, clock.elapsed());
            if (text.startsWith("connecting "))
                started = clock.elapsed();
            if (text.startsWith(kRemoteSyncBenchEnd) && started >= 0) {
                run.mTotalMs = clock.elapsed() - started;
                run.mAt.insert(kRemoteSyncBenchEnd, clock.elapsed());
                run.mOk = true;
            }
        }
        if (run.mOk)
            break;
        if (driver.state() == QProcess::NotRunning && !driver.bytesAvailable()) {
            if (run.mFailure.isEmpty())
                run.mFailure = QString("the driver ended with %1 before it connected").arg(driver.exitCode());
            break;
        }
        driver.waitForReadyRead(500);
    }
    if (!run.mOk && run.mFailure.isEmpty())
        run.mFailure = "no progress for 200 s";
    driver.kill();
    driver.waitForFinished(10000);
    peer.Stop();
    return run;
}

// Arguments: 0 pull, 1 push; the delay each way in milliseconds (0: no proxy).
void BM_RemoteSyncOverDelay(benchmark::State& state)
{
    const bool push = state.range(0) == 1;
    const int delayMs = int(state.range(1));
    for (auto _ : state) {
        const sRemoteSyncBenchRun run = RemoteSyncBenchConnectOnce(push, delayMs);
        if (!run.mOk) {
            state.SkipWithError(run.mFailure.toStdString().c_str());
            return;
        }
        state.SetIterationTime(double(run.mTotalMs) / 1000.0);
        // Each phase lasts until the next one opens, the last until connected.
        const size_t count = sizeof(kRemoteSyncBenchPhases) / sizeof(kRemoteSyncBenchPhases[0]);
        for (size_t i = 0; i < count; ++i) {
            const QString name = kRemoteSyncBenchPhases[i].mName;
            const QString next = i + 1 < count ? QString(kRemoteSyncBenchPhases[i + 1].mName) : kRemoteSyncBenchEnd;
            if (run.mAt.contains(name) && run.mAt.contains(next))
                state.counters[name.toStdString()] = double(run.mAt.value(next) - run.mAt.value(name)) / 1000.0;
        }
    }
}
BENCHMARK(BM_RemoteSyncOverDelay)
    ->ArgNames({"push", "delay_ms"})
    ->ArgsProduct({{0, 1}, {0, 50, 250}})
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

#endif
