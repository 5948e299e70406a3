// The editor connects to a real mix rack on the loopback interface: the
// editor program (run by its connect driver, as a user typing "127.0.0.1")
// against `vorda_rack_peer`. The driver reports each state and value on a
// line of its own; every wait here is bounded and ends at the line awaited
// or at the driver's exit.
#include "KRXEditor/RackPeerProcess.h"
#include "support/FaultProxy.h"
#include "support/LeakCheckerCrash.h"

#include <QDir>
#include <QNetworkDatagram>
#include <QSettings>
#include <QUdpSocket>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

// One run of the editor's connect driver, with a home of its own.
class cConnectRun
{
public:
    cConnectRun(quint16 port, const QStringList& environment, const char* program = VORDA_CONNECT_DRIVER)
    {
        for (const char* sub : {"home", "config", "data", "cache", "tmp"})
            QDir(mRoot.path()).mkpath(sub);
        // A user who has made the first-run choice: no dialog before the system.
        QDir(mRoot.path()).mkpath("config/Tavro & Vesko");
        QSettings(mRoot.path() + "/config/Tavro & Vesko/Vorda Pellanor 1.30.conf", QSettings::IniFormat)
            .setValue("Setup/ShowInitialSetup", false);
        QDir(mRoot.path() + "/tmp").removeRecursively();
        QDir().mkdir(mRoot.path() + "/tmp");
        QFile::setPermissions(mRoot.path() + "/tmp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", mRoot.path() + "/home");
        env.insert("XDG_CONFIG_HOME", mRoot.path() + "/config");
        env.insert("XDG_DATA_HOME", mRoot.path() + "/data");
        env.insert("XDG_CACHE_HOME", mRoot.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", mRoot.path() + "/tmp");
        env.insert("TMPDIR", mRoot.path() + "/tmp");
        // Without a port the program keeps its own, a real unit's.
        if (port != 0)
            env.insert("VORDA_PEER_PORT", QString::number(port));
        for (const QString& pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        mProcess.setProcessEnvironment(env);
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        mProcess.setWorkingDirectory(mRoot.path() + "/home");
        mProcess.start(program, QStringList());
        mProcess.waitForStarted(10000);
    }
    ~cConnectRun()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }

    // Reads the driver's lines until one that begins with "driver: <text>"
    // comes; false when the driver ends first, says nothing for `limitMs`, or
    // goes on talking for three times that without the line. The limit runs
    // from the driver's last line, not from the start: on a loaded machine,
    // or under the sanitizers, the same steps take several times as long,
    // and the driver reports as it goes (and ends itself after 150 s without
    // progress).
    bool WaitFor(const QString& text, int limitMs = 120000)
    {
        const QString wanted = "driver: " + text;
        QElapsedTimer elapsed;
        elapsed.start();
        QElapsedTimer overall;
        overall.start();
        while (true) {
            while (mProcess.canReadLine()) {
                elapsed.restart();
                const QString line = QString::fromUtf8(mProcess.readLine()).trimmed();
                mOutput << line;
                if (mOutput.size() > 400)
                    mOutput.removeFirst();
                if (!line.startsWith("driver: "))
                    continue;
                mLines << line.mid(8);
                if (line.startsWith(wanted))
                    return true;
            }
            if (elapsed.elapsed() >= limitMs || overall.elapsed() >= 3 * qint64(limitMs))
                return false;
            if (mProcess.state() == QProcess::NotRunning) {
                if (!mProcess.bytesAvailable())
                    return false;
                continue;
            }
            mProcess.waitForReadyRead(int(std::min<qint64>(1000, limitMs - elapsed.elapsed())));
        }
    }
    // A line on the driver's stdin, and the end of it.
    void Command(const QByteArray& line)
    {
        mProcess.write(line + "\n");
        mProcess.waitForBytesWritten(5000);
    }
    void CloseInput() { mProcess.closeWriteChannel(); }
    // The driver's processor time so far in seconds and its resident memory
    // in bytes, from /proc; -1 when they cannot be read.
    double ProcessorSeconds() const
    {
        QFile file(QString("/proc/%1/stat").arg(mProcess.processId()));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = file.readAll().split(')').value(1).trimmed().split(' ');
        if (fields.size() < 13)
            return -1;
        return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    long ResidentBytes() const
    {
        QFile file(QString("/proc/%1/statm").arg(mProcess.processId()));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return file.readAll().split(' ').value(1).toLong() * sysconf(_SC_PAGESIZE);
    }
    // The driver's exit code, or -1 when it has not ended within `limitMs`.
    int Finish(int limitMs = 120000)
    {
        if (!mProcess.waitForFinished(limitMs) && mProcess.state() != QProcess::NotRunning)
            return -1;
        WaitFor("\x01", 0); // the rest of its lines
        const QByteArray unfinished = mProcess.readAll();
        if (!unfinished.isEmpty())
            mOutput << QString::fromUtf8(unfinished).trimmed();
        if (mProcess.exitStatus() != QProcess::NormalExit)
            return -1;
        if (IsLeakCheckerOwnCrash(mProcess.exitCode(), mOutput.join('\n'))) {
            std::cerr << "note: the driver's run passed; the leak checker's own tracer crashed at its exit\n";
            return 0;
        }
        return mProcess.exitCode();
    }
    // The driver's report lines so far, "driver: " taken off.
    const QStringList& Lines() const { return mLines; }
    QString Report()
    {
        // Read what is left first: a driver that ended early says why there.
        while (mProcess.canReadLine())
            mOutput << QString::fromUtf8(mProcess.readLine()).trimmed();
        QString report = mLines.join('\n');
        if (mProcess.state() == QProcess::NotRunning)
            report += QString("\n(driver ended: %1, code %2; %3)")
                          .arg(mProcess.exitStatus() == QProcess::NormalExit ? "exit" : "crash")
                          .arg(mProcess.exitCode())
                          .arg(mProcess.error() == QProcess::UnknownError ? QString("no process error")
                                                                           : mProcess.errorString());
        return report + "\n--- its last output ---\n" + QString::fromStdString(OutputTail());
    }
    // The driver's last lines of any kind: what it traced before an exit
    // that its report lines do not explain.
    std::string OutputTail() const { return mOutput.mid(std::max(0, mOutput.size() - 80)).join('\n').toStdString(); }
    // The position of the first line that begins with `text`, or -1.
    int IndexOf(const QString& text) const
    {
        for (int i = 0; i < mLines.size(); ++i)
            if (mLines[i].startsWith(text))
                return i;
        return -1;
    }

private:
    QTemporaryDir mRoot;
    QProcess mProcess;
    QStringList mLines;
    QStringList mOutput;
};

class RemoteLoopbackTest : public ::testing::Test
{
protected:
    void StartPeer(const QStringList& arguments = {}, int limitMs = 30000)
    {
        ASSERT_TRUE(mPeer.Start(arguments, limitMs)) << mPeer.StandardError().toStdString();
    }
    // The states come in this order, each once at least.
    static void ExpectInOrder(cConnectRun& run, const QStringList& expected)
    {
        int from = 0;
        for (const QString& text : expected) {
            int at = -1;
            for (int i = from; i < run.Lines().size() && at < 0; ++i)
                if (run.Lines()[i].startsWith(text))
                    at = i;
            ASSERT_GE(at, 0) << "missing or out of order: " << text.toStdString() << "\n"
                             << run.Report().toStdString();
            from = at + 1;
        }
    }

    cRackPeerProcess mPeer;
};

const QStringList kRackOnlySteps = {
    "connecting",
    "state ConnectToHost",
    "state ConnnectToUnknown",
    "state UnknownSurfConnectionTimeout",
    "state ConnectoToStageBoxOnly",
    "state StageBoxOnlyOk",
    "state GettingOptionCards",
    "state CheckingSystemSetup",
    "state GettingAdminUserProfile",
    "state CheckingPassword",
    "state SyncingSystemBusy",
    "state SyncingScenes",
    "scenes 0",
    "state SyncingMixerConfig",
    "state SyncingInputConfig",
    "state CreatingVirtualToRemoteParameterLinks",
    "connected rack=3",
    "state Connected",
};

// Through the fault proxy, as over a real network: the connection is made
// (on a clean link: the scenes are synchronised one round trip each, 500 of
// them, which the sync figures measure), a gain crosses both ways over
// 50 +/- 20 ms, 250 ms and 20 ms with
// 2 % of the datagrams lost; a 5 s partition is warned of and ridden out; a
// partition past the time to live is reported once it has passed, with the
// program's memory and processor time flat meanwhile, and a new connection
// follows without a restart; last, a killed peer ends it. The editor's time
// to live runs down twice a second: thirty steps are 15 s.
TEST_F(RemoteLoopbackTest, PullingTakesThePeersValuesAGainCrossesBothWaysAndAKilledPeerEndsIt)
{
    StartPeer();
    cFaultProxy proxy(mPeer.Port(), 11);
    ASSERT_NE(proxy.Port(), 0);
    auto settings = [&proxy](int delayMs, int jitterMs, double loss) {
        cFaultProxy::sSettings settings;
        settings.delayMs = delayMs;
        settings.jitterMs = jitterMs;
        settings.datagramLoss = loss;
        proxy.SetSettings(settings);
    };
    QElapsedTimer clock;
    clock.start();
    // Each step's time, for whoever reads the test's output.
    auto mark = [&clock](const char* step) { std::cout << "step " << step << " at " << clock.elapsed() << " ms\n"; };
    cConnectRun run(proxy.Port(),
                    {"VORDA_CONNECT_HOLD=1", "VORDA_CONNECT_COMMANDS=1", "VORDA_CONNECT_KEEPALIVE_AGE_MS=500"});
    ASSERT_TRUE(run.WaitFor("crossed to editor 2800")) << run.Report().toStdString();
    mark("connected and crossed");
    ExpectInOrder(run, kRackOnlySteps);
    // The editor had set its trim to 1234 and its clock status to 0 first.
    EXPECT_GE(run.IndexOf("values peer=8000 editor=8000 pllpeer=1 plleditor=1"), 0) << run.Report().toStdString();
    EXPECT_GE(run.IndexOf("crossed to peer 3000"), 0);
    EXPECT_LT(run.IndexOf("reason Failed"), 0);
    // The rack's network page reads the rack; the address tried first as a
    // surface's is no surface.
    EXPECT_GE(run.IndexOf("network rack=192.168.1.70 surface=-"), 0) << run.Report().toStdString();
    const int connections = proxy.Connections();
    EXPECT_GE(connections, 1);
    // The datagrams pass the proxy too, or its losses and partitions would
    // not reach the keep-alives.
    EXPECT_GT(proxy.DatagramsRelayed(), 0);

    struct sLink {
        int mDelayMs;
        int mJitterMs;
        double mLoss;
    };
    for (const sLink& link : {sLink{50, 20, 0.0}, sLink{250, 0, 0.0}, sLink{20, 0, 0.02}}) {
        SCOPED_TRACE(link.mDelayMs);
        settings(link.mDelayMs, link.mJitterMs, link.mLoss);
        run.Command("cross");
        ASSERT_TRUE(run.WaitFor("crossing again")) << run.Report().toStdString();
        ASSERT_TRUE(run.WaitFor("crossed to editor 28")) << run.Report().toStdString();
        mark("crossed again");
    }
    EXPECT_LT(run.IndexOf("lowttl 1"), 0) << run.Report().toStdString();

    // Five seconds with nothing passing: warned of, then cleared.
    settings(0, 0, 0);
    const int beforeProblem = run.Lines().size();
    // What the keep-alive supervision and the proxy saw, for a warning that
    // does not come.
    auto supervision = [&run, &proxy] {
        run.Command("ttl");
        run.WaitFor("ttl ", 10000);
        return QString("proxy relayed %1 dropped %2 datagrams\n%3")
            .arg(proxy.DatagramsRelayed())
            .arg(proxy.DatagramsDropped())
            .arg(run.Report())
            .toStdString();
    };
    const long droppedBefore = proxy.DatagramsDropped();
    proxy.Partition(5000);
    ASSERT_TRUE(run.WaitFor("lowttl 1", 30000)) << supervision();
    ASSERT_TRUE(run.WaitFor("lowttl 0", 30000)) << supervision();
    EXPECT_GT(proxy.DatagramsDropped(), droppedBefore) << supervision();
    for (int i = beforeProblem; i < run.Lines().size(); ++i)
        EXPECT_FALSE(run.Lines()[i].startsWith("unconnected")) << run.Report().toStdString();
    mark("short partition ridden out");
    run.Command("cross");
    ASSERT_TRUE(run.WaitFor("crossed to editor 2804")) << run.Report().toStdString();

    // Past the time to live: lost after its thirty steps, not before.
    const double processorBefore = run.ProcessorSeconds();
    const long residentBefore = run.ResidentBytes();
    QElapsedTimer partition;
    partition.start();
    proxy.Partition(60000);
    ASSERT_TRUE(run.WaitFor("unconnected", 60000)) << run.Report().toStdString();
    const qint64 lostAfterMs = partition.elapsed();
    const double processor = run.ProcessorSeconds() - processorBefore;
    const long grown = run.ResidentBytes() - residentBefore;
    std::cout << "partition: lost after " << lostAfterMs << " ms; processor " << processor << " s, resident "
              << (grown >> 10) << " KiB more\n";
    // The unit's keep-alives come each second: the last may have come up to
    // a second before the partition.
    EXPECT_GE(lostAfterMs, 13500) << run.Report().toStdString();
    EXPECT_LT(lostAfterMs, 30000) << run.Report().toStdString();
    ExpectInOrder(run, {"lowttl 1", "state Cleanup", "unconnected"});
    // Under the address sanitizer freed memory waits in its quarantine (up
    // to 256 MiB) before it is used again: resident memory grows by what the
    // program frees meanwhile, 50 MiB in a run; without it, by kilobytes.
#ifdef __SANITIZE_ADDRESS__
    constexpr long kPartitionGrowthBound = 320L << 20;
#else
    constexpr long kPartitionGrowthBound = 64L << 20;
#endif
    EXPECT_LT(grown, kPartitionGrowthBound);
    EXPECT_LT(processor, 0.5 * double(lostAfterMs) / 1000) << "half a core while nothing passes";

    // Healed: connected again, without a restart.
    proxy.Partition(0);
    run.Command("reconnect");
    ASSERT_TRUE(run.WaitFor("connecting again")) << run.Report().toStdString();
    ASSERT_TRUE(run.WaitFor("crossed to editor 2805")) << run.Report().toStdString();
    EXPECT_GT(proxy.Connections(), connections);
    mark("connected again and crossed");

    mPeer.Kill();
    ASSERT_TRUE(run.WaitFor("unconnected", 60000)) << run.Report().toStdString();
    ExpectInOrder(run, {"connecting again", "state Connected", "state Cleanup", "unconnected"});
    run.CloseInput();
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
}

TEST_F(RemoteLoopbackTest, PushingGivesThePeerTheEditorsValuesAndAStoppedPeerIsLostAfterALowKeepAlive)
{
    StartPeer();
    // The editor's keep-alive time to live runs down twice a second, not
    // once: the stopped peer is lost after the same thirty steps in 15 s.
    cConnectRun run(mPeer.Port(),
                    {"VORDA_CONNECT_MASTER=push", "VORDA_CONNECT_HOLD=1", "VORDA_CONNECT_KEEPALIVE_AGE_MS=500"});
    ASSERT_TRUE(run.WaitFor("crossed to editor 2800")) << run.Report().toStdString();
    ExpectInOrder(run, kRackOnlySteps);
    // The clock status stays the peer's even so.
    EXPECT_GE(run.IndexOf("values peer=1234 editor=1234 pllpeer=1 plleditor=1"), 0) << run.Report().toStdString();

    ::kill(pid_t(mPeer.Process().processId()), SIGSTOP);
    const bool lost = run.WaitFor("unconnected", 60000);
    ::kill(pid_t(mPeer.Process().processId()), SIGCONT);
    ASSERT_TRUE(lost) << run.Report().toStdString();
    ExpectInOrder(run, {"state Connected", "lowttl 1", "state Cleanup", "unconnected"});
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
    EXPECT_EQ(mPeer.Stop(), 0);
}

TEST_F(RemoteLoopbackTest, AnotherModelRefusedLeavesTheEditorAsItWas)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_RECONFIGURE=no"});
    ASSERT_TRUE(run.WaitFor("unconnected")) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
    // A state's line follows what its entry did.
    ExpectInOrder(run, {"state GettingOptionCards", "asked no", "state CheckingSystemSetup",
                        "state RequestingPermissionToReconfigure", "state Cleanup", "unconnected rack=1"});
    EXPECT_LT(run.IndexOf("state StoringShow"), 0);
}

TEST_F(RemoteLoopbackTest, AnotherModelAcceptedReconfiguresRestartsAndConnects)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_RECONFIGURE=yes"});
    ASSERT_TRUE(run.WaitFor("crossed to editor 2800", 240000)) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
    ExpectInOrder(run, {"state GettingOptionCards", "asked yes", "state StoringShow", "state ApplicationRestarting",
                        "state ApplicationRestarted", "state RecallingShow", "state DeletingShow",
                        "state CheckingSystemSetup", "state GettingAdminUserProfile", "scenes 0",
                        "connected rack=3"});
    EXPECT_EQ(mPeer.Stop(), 0);
}

TEST_F(RemoteLoopbackTest, AMissingObjectOnThePeerIsReportedAsAHangWhileTheWindowStaysLive)
{
    StartPeer({"--omit", "Digital Attenuator Input Channel 01"});
    // Linking's progress is checked every 50 ms, not 200: the same 175
    // checks without a new link are a hang after 8.75 s, not 35 s.
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_LINK_CHECK_MS=50"});
    ASSERT_TRUE(run.WaitFor("unconnected", 180000)) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
    ExpectInOrder(run, {"state CreatingVirtualToRemoteParameterLinks", "gui alive", "gui alive",
                        "reason Remote parameter linking has failed", "state Cleanup", "unconnected"});
    EXPECT_LT(run.IndexOf("state Connected"), 0);
    EXPECT_EQ(mPeer.Stop(), 0);
}

// A control surface with its mix rack, as the peer serves them: the surface
// on the address typed, its rack on the address the surface names. The typed
// address is found to be a surface's, the rack is reached through it, the
// areas a surface adds are linked with the rest, and a level of the surface's
// "LED Brightness" crosses both ways as the rack's trim does.
TEST_F(RemoteLoopbackTest, ASurfaceWithItsRackIsLinkedAreaByAreaAndItsValuesCrossBothWays)
{
    // The surface answers once it has found its rack and built its strips.
    StartPeer({"--surface", "127.0.0.2"}, 90000);
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_SURFACE=1"});
    ASSERT_TRUE(run.WaitFor("surface crossed to editor 00aa")) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0) << run.OutputTail();
    ExpectInOrder(run, {"connecting", "state ConnectToHost", "state ConnnectToUnknown", "state ConnectToStageBox",
                        "state SurfaceAndStageBoxOk", "state GettingOptionCards", "state CheckingSystemSetup",
                        "state GettingAdminUserProfile", "state SyncingScenes", "state SyncingInputConfig",
                        "state CreatingVirtualToRemoteParameterLinks", "hosts surface=127.0.0.1 rack=127.0.0.2",
                        "surface areas ", "connected rack=3", "state Connected", "crossed to peer 3000",
                        "crossed to editor 2800", "surface levels ", "surface crossed to peer 0155"});
    // Both units' network pages read their own unit.
    EXPECT_GE(run.IndexOf("network rack=192.168.1.70 surface=192.168.1.71"), 0) << run.Report().toStdString();
    // Never tried as a rack alone, never asked to reconfigure.
    EXPECT_LT(run.IndexOf("state UnknownSurfConnectionTimeout"), 0) << run.Report().toStdString();
    EXPECT_LT(run.IndexOf("state RequestingPermissionToReconfigure"), 0);
    EXPECT_LT(run.IndexOf("reason "), 0) << run.Report().toStdString();
    // Pulled: the editor's level is the surface's once linked.
    const QStringList levels = run.Lines().value(run.IndexOf("surface levels ")).split(' ');
    ASSERT_EQ(levels.size(), 4) << run.Report().toStdString();
    EXPECT_EQ(levels[2].section('=', 1), levels[3].section('=', 1)) << run.Report().toStdString();
    EXPECT_EQ(run.Lines().value(run.IndexOf("surface areas ")).toStdString(),
              "surface areas Surface Lumo8 Manager 16, Channel Left Bank Switcher, Bank Switcher Manager, "
              "Surface Soft Controls, Surface Corvex NetObject, Surface Corvex Status Manager, "
              "Soft Rotaries Control Manager, Surface Strip, MIDI 32, Custom Metering Manager Name, "
              "LED Brightness, South Settings Config Manager, Library File Manager, "
              "Surface Processing Event Log Echo");
    EXPECT_EQ(mPeer.Stop(), 0) << mPeer.StandardError().toStdString();
}

// The same connection made through the connection page: the user's clicks
// reach the peer and the page shows each step in its status line, with the
// name the unit reports for itself once it has answered.
TEST_F(RemoteLoopbackTest, TheConnectionPageConnectsToThePeerAndDisconnects)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {}, VORDA_CONNECT_PAGE_DRIVER);
    ASSERT_TRUE(run.WaitFor("status Connected to ")) << run.Report().toStdString();
    ExpectInOrder(run, {"status Disconnected", "clicked connect", "status Connecting to Custom 127.0.0.1",
                        "status Connected to "});
    const QString connected = run.Lines()[run.IndexOf("status Connected to ")];
    const QString name = connected.mid(QString("status Connected to ").size()).chopped(QString(" 127.0.0.1").size());
    EXPECT_TRUE(connected.endsWith(" 127.0.0.1")) << connected.toStdString();
    EXPECT_FALSE(name.isEmpty());
    // "Custom" until the unit has said who it is.
    if (name != "Custom") {
        EXPECT_GE(run.IndexOf("status Connecting to " + name + " 127.0.0.1"), 0) << run.Report().toStdString();
    }
    ASSERT_TRUE(run.WaitFor("network notice", 60000)) << run.Report().toStdString();
    ExpectInOrder(run, {"status Connected to " + name + " 127.0.0.1", "clicked disconnect", "status Disconnecting...",
                        "status Disconnected"});
    // Connected, the network page shows the rack's own settings and name, as
    // its identity reports them, and an address applied there is sent on;
    // disconnected, it shows the offline notice again.
    ExpectInOrder(run, {"status Connected to ", "network ip=192.168.1.70 mask=255.255.255.0 gateway=192.168.1.254 name=",
                        "applied ip=192.168.1.80 sent=192.168.1.80", "clicked disconnect", "network notice 1"});
    const QString shownName = run.Lines()[run.IndexOf("network ip=")].section("name=", 1);
    EXPECT_FALSE(shownName.isEmpty());
    if (name != "Custom") {
        EXPECT_EQ(shownName, name) << run.Report().toStdString();
    }
    EXPECT_EQ(run.Finish(), 0) << run.Report().toStdString();
    EXPECT_TRUE(mPeer.IsRunning());
}

// The peer serves where a real unit does, on an address of this machine the
// test picks (one of 127.0.0.0/8, by the test's process, so that copies run
// side by side do not meet): the object network on the unit's port and
// discovery beside it. The program, keeping its own port, connects to the
// address typed on its Online page, and the page names the unit as discovery
// does.
TEST_F(RemoteLoopbackTest, TheProgramReachesAPeerServingWhereAUnitDoesByTheAddressTypedOnItsPage)
{
    QString address;
    for (int attempt = 0; attempt < 4 && address.isEmpty(); ++attempt) {
        const quint32 pick = quint32(::getpid()) * 4u + quint32(attempt);
        const QString candidate =
            QString("127.%1.%2.%3").arg((pick >> 16) % 254 + 1).arg((pick >> 8) % 256).arg(pick % 254 + 1);
        if (mPeer.Start({"--address", candidate}))
            address = candidate;
    }
    ASSERT_FALSE(address.isEmpty()) << mPeer.StandardError().toStdString();
    EXPECT_EQ(mPeer.Port(), 51321);

    // Discovery, as a finder asks it of that address.
    QUdpSocket finder;
    ASSERT_TRUE(finder.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QByteArray answer;
    QHostAddress answeredBy;
    QElapsedTimer elapsed;
    elapsed.start();
    while (answer.isEmpty() && elapsed.elapsed() < 10000) {
        finder.writeDatagram(QByteArray("KRX Find"), QHostAddress(address), 51320);
        if (finder.waitForReadyRead(500) && finder.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = finder.receiveDatagram();
            answer = datagram.data();
            answeredBy = datagram.senderAddress();
        }
    }
    ASSERT_FALSE(answer.isEmpty()) << "no answer to discovery";
    EXPECT_EQ(answeredBy.toString(), address);
    ASSERT_TRUE(answer.endsWith('\0'));
    const QString discovered = QString::fromLatin1(answer.chopped(1));
    EXPECT_FALSE(discovered.isEmpty());

    cConnectRun run(0, {"VORDA_PEER_ADDRESS=" + address}, VORDA_CONNECT_PAGE_DRIVER);
    ASSERT_TRUE(run.WaitFor("status Connected to ")) << run.Report().toStdString();
    ExpectInOrder(run, {"status Disconnected", "clicked connect", "status Connecting to Custom " + address,
                        "status Connected to "});
    const QString connected = run.Lines()[run.IndexOf("status Connected to ")];
    EXPECT_TRUE(connected.endsWith(" " + address)) << connected.toStdString();
    const QString name = connected.mid(QString("status Connected to ").size()).chopped(address.size() + 1);
    if (name != "Custom") {
        EXPECT_EQ(name, discovered);
    }
    ASSERT_TRUE(run.WaitFor("status Disconnected", 60000)) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0) << run.Report().toStdString();
    EXPECT_EQ(mPeer.Stop(), 0);
}

} // namespace
