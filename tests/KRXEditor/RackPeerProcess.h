#pragma once
// Starts the loopback mix rack `vorda_rack_peer` for a test and stops it
// again. The peer prints "vorda_rack_peer port <port>" once it listens; every
// wait here is bounded and driven by the process's own output and exit.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class cRackPeerProcess
{
public:
    ~cRackPeerProcess() { Kill(); }

    // Starts the peer and reads its port within `limitMs`; false (peer
    // killed) when it does not report one.
    bool Start(const QStringList& arguments = {}, int limitMs = 30000)
    {
        mProcess.setProgram(VORDA_RACK_PEER);
        mProcess.setArguments(arguments);
        mProcess.setProcessChannelMode(QProcess::SeparateChannels);
        // Its traces go to a file: a pipe nobody reads while the test waits on
        // the editor would stop the peer once full.
        mProcess.setStandardErrorFile(mFolder.filePath("peer-stderr.txt"));
        mProcess.start();
        if (!mProcess.waitForStarted(limitMs))
            return false;
        QElapsedTimer elapsed;
        elapsed.start();
        QByteArray output;
        while (elapsed.elapsed() < limitMs && mProcess.state() == QProcess::Running) {
            if (!mProcess.canReadLine())
                mProcess.waitForReadyRead(int(std::max<qint64>(1, limitMs - elapsed.elapsed())));
            while (mProcess.canReadLine()) {
                const QByteArray line = mProcess.readLine().trimmed();
                const QByteArray prefix = "vorda_rack_peer port ";
                if (line.startsWith(prefix)) {
                    bool ok = false;
                    mPort = quint16(line.mid(prefix.size()).toUInt(&ok));
                    if (ok && mPort != 0)
                        return true;
                }
            }
        }
        Kill();
        return false;
    }

    quint16 Port() const { return mPort; }
    bool IsRunning() const { return mProcess.state() == QProcess::Running; }
    QProcess& Process() { return mProcess; }

    // Closes its stdin, as a test that ends does; its exit code, or -1 when it
    // had to be killed after `limitMs`.
    int Stop(int limitMs = 20000)
    {
        if (mProcess.state() == QProcess::NotRunning)
            return mProcess.exitCode();
        mProcess.closeWriteChannel();
        if (mProcess.waitForFinished(limitMs) && mProcess.exitStatus() == QProcess::NormalExit)
            return mProcess.exitCode();
        Kill();
        return -1;
    }
    // SIGTERM; its exit code, or -1.
    int Terminate(int limitMs = 20000)
    {
        if (mProcess.state() == QProcess::NotRunning)
            return mProcess.exitCode();
        mProcess.terminate();
        if (mProcess.waitForFinished(limitMs) && mProcess.exitStatus() == QProcess::NormalExit)
            return mProcess.exitCode();
        Kill();
        return -1;
    }
    void Kill()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        mProcess.kill();
        mProcess.waitForFinished(5000);
    }
    QByteArray StandardError()
    {
        QFile file(mFolder.filePath("peer-stderr.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir mFolder;
    QProcess mProcess;
    quint16 mPort = 0;
};
