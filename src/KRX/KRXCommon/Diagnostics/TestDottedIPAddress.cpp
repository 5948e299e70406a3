#include "KRX/KRXCommon/Diagnostics/TestDottedIPAddress.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/QT/TCPConnection.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstring>

cTestDottedIPAddress::cTestDottedIPAddress(const char *address, QObject *parent,
                                           UWORD port)
    : QObject(parent), mPort(port), mSocket(new QTcpSocket(this)),
      mAbortTimer(new QTimer(this)), mFinished(false), mConnected(false) {
  std::memset(mAddress, 0, sizeof(mAddress));
  if (address) {
    // The caller checks the form; a longer text is cut rather than overrun.
    if (std::strlen(address) >= sizeof(mAddress))
      QZ_ERROR("Dotted IP address too long: %.32s", address);
    std::strncpy(mAddress, address, sizeof(mAddress) - 1);
  }
  mAbortTimer->setSingleShot(true);
  mAbortTimer->setInterval(kTimeoutMs);
  connect(mAbortTimer, &QTimer::timeout, this,
          &cTestDottedIPAddress::AbortTcpPing);
  connect(mSocket, &QTcpSocket::connected, this,
          &cTestDottedIPAddress::TcpPingConnected);
  connect(mSocket, &QTcpSocket::disconnected, this,
          &cTestDottedIPAddress::TcpPingDisconnected);
  connect(this, &cTestDottedIPAddress::StartSignal, this,
          &cTestDottedIPAddress::Start, Qt::QueuedConnection);
  // The test runs on the main thread whatever thread asked for it.
  if (!parent && QCoreApplication::instance())
    moveToThread(QCoreApplication::instance()->thread());
  emit StartSignal();
}

cTestDottedIPAddress::~cTestDottedIPAddress() = default;

void cTestDottedIPAddress::Start() {
  if (!mSocket)
    return;
  mSocket->connectToHost(QString::fromLatin1(mAddress), mPort,
                         QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
  mAbortTimer->start();
}

void cTestDottedIPAddress::TcpPingConnected() {
  if (!mSocket)
    return;
  // The goodbye makes the far end drop the connection at once.
  mSocket->write(cTCPConnection::GetByeMessage());
  mConnected = true;
  mSocket->disconnectFromHost();
}

void cTestDottedIPAddress::TcpPingDisconnected() {
  if (!mSocket)
    return;
  mSocket->deleteLater();
  mSocket = nullptr;
  mAbortTimer->stop();
  mFinished = true;
}

void cTestDottedIPAddress::AbortTcpPing() {
  if (!mSocket)
    return;
  // Deleted later: this may run inside one of the socket's own signals.
  mSocket->disconnect(this);
  mSocket->abort();
  mSocket->deleteLater();
  mSocket = nullptr;
  mFinished = true;
}
