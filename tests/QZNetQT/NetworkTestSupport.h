#pragma once
// Shared pieces of the network tests: bounded waits that keep Qt's event loop
// running, and raw byte helpers for peers written in the tests.
#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMessage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <vector>

// Runs the event loop until pred holds or timeoutMs passed; returns pred().
// The bound is only reached by a failing test: on a loaded machine, or under
// the sanitizers, a connection may take seconds to be made or closed.
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

inline QByteArray Raw(const std::vector<UBYTE>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

inline cQZNetMessage TestMessage(UWORD conn, UWORD dest, UWORD method, const std::vector<UBYTE>& data)
{
    cQZNetMessage m;
    m.mConnectionId = conn;
    m.mDestination = dest;
    m.mSource = 0x0042;
    m.mMethod = method;
    m.SetData(data.data(), UWORD(data.size()));
    return m;
}

// Util frame bytes around a payload.
inline QByteArray UtilFrame(const QByteArray& payload)
{
    QByteArray f;
    f.append(char(0xE0));
    f.append(char(payload.size() >> 8));
    f.append(char(payload.size() & 0xFF));
    f.append(payload);
    f.append(char(0xE7));
    return f;
}

// This process's IPv4 sockets of `type` (SOCK_STREAM, SOCK_DGRAM) bound to
// local `port`: their descriptors.
std::vector<int> SocketsOnLocalPort(int type, quint16 port);

// Resident memory of this process in bytes, 0 when it cannot be read.
long ResidentBytes();

// A blocking loopback TCP socket of the test's own, outside Qt, with sends and
// receives bounded to timeoutMs; a receive buffer is set before connecting when
// given. -1 when it cannot connect.
int ConnectLoopbackSocket(quint16 port, int receiveBuffer = 0, int timeoutMs = 5000);
// A listening loopback socket on a free port; -1 on failure.
int ListenLoopbackSocket(quint16& port);
// Accepts one connection within timeoutMs; -1 when none came.
int AcceptWithin(int listener, int timeoutMs);
// Writes all bytes; false on an error or when a send timed out.
bool SendAllBytes(int fd, const QByteArray& bytes);
