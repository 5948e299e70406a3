// A rack-only linking of the editor to the loopback mix rack `vorda_rack_peer`
// against as many frame round trips to the same peer, measured in the same
// run: the editor program (its connect driver) connects, reports how long
// its linking took and how many links it asked for, then sends that many trim
// changes to the peer one after another, each awaited back through the links.
// Both figures come from one connection; the benchmark reports the linking as
// its time and the round trips and their ratio as counters.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#if defined(VORDA_RACK_PEER) && defined(VORDA_CONNECT_DRIVER)

namespace {

struct sPeerLinkingFigures {
    bool mOk = false;
    double mLinkingMs = 0;
    double mRoundTripsMs = 0;
    int mLinks = 0;
};

// Reads lines of `process` until `done` says so, at most `limitMs`.
template <class tLine>
bool ReadLines(QProcess& process, int limitMs, tLine line)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < limitMs) {
        while (process.canReadLine())
            if (line(QString::fromUtf8(process.readLine()).trimmed()))
                return true;
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable())
            return false;
        process.waitForReadyRead(500);
    }
    return false;
}

sPeerLinkingFigures ConnectToPeerOnce()
{
    sPeerLinkingFigures figures;
    QProcess peer;
    peer.setProgram(VORDA_RACK_PEER);
    peer.start();
    quint16 port = 0;
    ReadLines(peer, 30000, [&port](const QString& line) {
        if (!line.startsWith("vorda_rack_peer port "))
            return false;
        port = quint16(line.section(' ', 2).toUInt());
        return true;
    });
    if (port == 0) {
        peer.kill();
        peer.waitForFinished(5000);
        return figures;
    }
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : {"home", "config", "data", "cache", "tmp"})
        QDir(root.path()).mkpath(sub);
    env.insert("HOME", root.path() + "/home");
    env.insert("XDG_CONFIG_HOME", root.path() + "/config");
    env.insert("XDG_DATA_HOME", root.path() + "/data");
    env.insert("XDG_CACHE_HOME", root.path() + "/cache");
    env.insert("TMPDIR", root.path() + "/tmp");
    env.insert("VORDA_PEER_PORT", QString::number(port));
    env.insert("VORDA_CONNECT_ROUNDTRIPS", "1");
    QProcess driver;
    driver.setProcessEnvironment(env);
    driver.setProcessChannelMode(QProcess::MergedChannels);
    driver.start(VORDA_CONNECT_DRIVER, QStringList());
    const QRegularExpression linking("^driver: linking ms=([0-9.]+) links=([0-9]+)");
    const QRegularExpression trips("^driver: roundtrips ms=([0-9.]+) count=([0-9]+)");
    figures.mOk = ReadLines(driver, 240000, [&](const QString& line) {
        const auto l = linking.match(line);
        if (l.hasMatch()) {
            figures.mLinkingMs = l.captured(1).toDouble();
            figures.mLinks = l.captured(2).toInt();
        }
        const auto t = trips.match(line);
        if (t.hasMatch())
            figures.mRoundTripsMs = t.captured(1).toDouble();
        return t.hasMatch();
    });
    if (!driver.waitForFinished(60000)) {
        driver.kill();
        driver.waitForFinished(5000);
    }
    peer.closeWriteChannel();
    if (!peer.waitForFinished(20000)) {
        peer.kill();
        peer.waitForFinished(5000);
    }
    return figures;
}

void BM_RackOnlyLinkingToPeer(benchmark::State& state)
{
    for (auto _ : state) {
        const sPeerLinkingFigures figures = ConnectToPeerOnce();
        if (!figures.mOk || figures.mRoundTripsMs <= 0) {
            state.SkipWithError("the editor did not connect to the peer");
            return;
        }
        state.SetIterationTime(figures.mLinkingMs / 1000.0);
        state.counters["links"] = figures.mLinks;
        state.counters["linking_ms"] = figures.mLinkingMs;
        state.counters["roundtrips_ms"] = figures.mRoundTripsMs;
        // The figure that must stay within 2.
        state.counters["linking_per_roundtrips"] = figures.mLinkingMs / figures.mRoundTripsMs;
    }
}
BENCHMARK(BM_RackOnlyLinkingToPeer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

#endif
