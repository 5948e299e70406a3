// The editor connects to a real mix rack on the loopback interface: the
// editor program (run by its connect driver, as a user typing "127.0.0.1")
// against `vorda_rack_peer`. The driver reports each state and value on a
// line of its own; every wait here is bounded and ends at the line awaited
// or at the driver's exit.
#include "KRXEditor/RackPeerProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// One run of the editor's connect driver, with a home of its own.
class cConnectRun
{
public:
    cConnectRun(quint16 port, const QStringList& environment)
    {
        for (const char* sub : {"home", "config", "data", "cache", "tmp"})
            QDir(mRoot.path()).mkpath(sub);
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
        env.insert("VORDA_PEER_PORT", QString::number(port));
        for (const QString& pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        mProcess.setProcessEnvironment(env);
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        mProcess.setWorkingDirectory(mRoot.path() + "/home");
        mProcess.start(VORDA_CONNECT_DRIVER, QStringList());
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
    // comes; false when the driver ends or `limitMs` passes first.
    bool WaitFor(const QString& text, int limitMs = 120000)
    {
        const QString wanted = "driver: " + text;
        QElapsedTimer elapsed;
        elapsed.start();
        while (true) {
            while (mProcess.canReadLine()) {
                const QString line = QString::fromUtf8(mProcess.readLine()).trimmed();
                if (!line.startsWith("driver: "))
                    continue;
                mLines << line.mid(8);
                if (line.startsWith(wanted))
                    return true;
            }
            if (elapsed.elapsed() >= limitMs)
                return false;
            if (mProcess.state() == QProcess::NotRunning) {
                if (!mProcess.bytesAvailable())
                    return false;
                continue;
            }
            mProcess.waitForReadyRead(int(std::min<qint64>(1000, limitMs - elapsed.elapsed())));
        }
    }
    // The driver's exit code, or -1 when it has not ended within `limitMs`.
    int Finish(int limitMs = 60000)
    {
        if (!mProcess.waitForFinished(limitMs) && mProcess.state() != QProcess::NotRunning)
            return -1;
        WaitFor("\x01", 0); // the rest of its lines
        return mProcess.exitStatus() == QProcess::NormalExit ? mProcess.exitCode() : -1;
    }
    // The driver's report lines so far, "driver: " taken off.
    const QStringList& Lines() const { return mLines; }
    QString Report() const { return mLines.join('\n'); }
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
};

class RemoteLoopbackTest : public ::testing::Test
{
protected:
    void StartPeer(const QStringList& arguments = {})
    {
        ASSERT_TRUE(mPeer.Start(arguments)) << mPeer.StandardError().toStdString();
    }
    // The states come in this order, each once at least.
    static void ExpectInOrder(const cConnectRun& run, const QStringList& expected)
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

TEST_F(RemoteLoopbackTest, PullingTakesThePeersValuesAGainCrossesBothWaysAndAKilledPeerEndsIt)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_HOLD=1"});
    ASSERT_TRUE(run.WaitFor("crossed to editor 2800")) << run.Report().toStdString();
    ExpectInOrder(run, kRackOnlySteps);
    // The editor had set its trim to 1234 and its clock status to 0 first.
    EXPECT_GE(run.IndexOf("values peer=8000 editor=8000 pllpeer=1 plleditor=1"), 0) << run.Report().toStdString();
    EXPECT_GE(run.IndexOf("crossed to peer 3000"), 0);
    EXPECT_LT(run.IndexOf("reason Failed"), 0);

    mPeer.Kill();
    ASSERT_TRUE(run.WaitFor("unconnected", 60000)) << run.Report().toStdString();
    ExpectInOrder(run, {"state Connected", "state Cleanup", "unconnected"});
    EXPECT_EQ(run.Finish(), 0);
}

TEST_F(RemoteLoopbackTest, PushingGivesThePeerTheEditorsValuesAndAStoppedPeerIsLostAfterALowKeepAlive)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_MASTER=push", "VORDA_CONNECT_HOLD=1"});
    ASSERT_TRUE(run.WaitFor("crossed to editor 2800")) << run.Report().toStdString();
    ExpectInOrder(run, kRackOnlySteps);
    // The clock status stays the peer's even so.
    EXPECT_GE(run.IndexOf("values peer=1234 editor=1234 pllpeer=1 plleditor=1"), 0) << run.Report().toStdString();

    ::kill(pid_t(mPeer.Process().processId()), SIGSTOP);
    const bool lost = run.WaitFor("unconnected", 60000);
    ::kill(pid_t(mPeer.Process().processId()), SIGCONT);
    ASSERT_TRUE(lost) << run.Report().toStdString();
    ExpectInOrder(run, {"state Connected", "lowttl 1", "state Cleanup", "unconnected"});
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(mPeer.Stop(), 0);
}

TEST_F(RemoteLoopbackTest, AnotherModelRefusedLeavesTheEditorAsItWas)
{
    StartPeer();
    cConnectRun run(mPeer.Port(), {"VORDA_CONNECT_RECONFIGURE=no"});
    ASSERT_TRUE(run.WaitFor("unconnected")) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0);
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
    EXPECT_EQ(run.Finish(), 0);
    ExpectInOrder(run, {"state GettingOptionCards", "asked yes", "state StoringShow", "state ApplicationRestarting",
                        "state ApplicationRestarted", "state RecallingShow", "state DeletingShow",
                        "state CheckingSystemSetup", "state GettingAdminUserProfile", "scenes 0",
                        "connected rack=3"});
    EXPECT_EQ(mPeer.Stop(), 0);
}

TEST_F(RemoteLoopbackTest, AMissingObjectOnThePeerIsReportedAsAHangWhileTheWindowStaysLive)
{
    StartPeer({"--omit", "Digital Attenuator Input Channel 01"});
    cConnectRun run(mPeer.Port(), {});
    ASSERT_TRUE(run.WaitFor("unconnected", 180000)) << run.Report().toStdString();
    EXPECT_EQ(run.Finish(), 0);
    ExpectInOrder(run, {"state CreatingVirtualToRemoteParameterLinks", "gui alive", "gui alive",
                        "reason Remote parameter linking has failed", "state Cleanup", "unconnected"});
    EXPECT_LT(run.IndexOf("state Connected"), 0);
    EXPECT_EQ(mPeer.Stop(), 0);
}

} // namespace
