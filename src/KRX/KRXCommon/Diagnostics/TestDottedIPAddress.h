#pragma once
// A one-shot test whether a unit answers on the object network's TCP port at a
// dotted IPv4 address. It runs on the main thread whatever thread made it; the
// owner polls Finished() and then reads Connected().
#include "Common/Qt/QZTypes.h"

#include <QObject>

#include <atomic>

class QTcpSocket;
class QTimer;

class cTestDottedIPAddress : public QObject {
  Q_OBJECT
public:
  static constexpr UWORD kPort = 51321;
  static constexpr int kTimeoutMs = 4000;
  static constexpr int kAddressSize =
      16; // 15 characters and the terminating zero

  // `port` is the object network's port but for tests.
  cTestDottedIPAddress(const char *address, QObject *parent = nullptr,
                       UWORD port = kPort);
  ~cTestDottedIPAddress() override;

  bool Finished() const { return mFinished.load(); }
  bool Connected() const { return mConnected.load(); }
  const char *GetAddress() const { return mAddress; }
  QTimer *GetAbortTimer() const { return mAbortTimer; }

signals:
  void StartSignal();

public slots:
  void Start();
  void TcpPingConnected();
  void TcpPingDisconnected();
  void AbortTcpPing();

private:
  char mAddress[kAddressSize];
  UWORD mPort;
  QTcpSocket *mSocket;
  QTimer *mAbortTimer;
  // Written on the GUI thread, read by the owner on another: atomic, and
  // mConnected is set before mFinished.
  std::atomic<bool> mFinished;
  std::atomic<bool> mConnected;
};
