#pragma once
// The thread of the MIDI-over-TCP server: its event loop owns the listening
// socket and every client connection. The rack root starts it after the MIDI
// manager; quitting the loop deletes the server and its connections.
#include <QHostAddress>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class cTCPMidiServer;

class cTCPMidiServerThread : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 51325;

    explicit cTCPMidiServerThread(const QHostAddress& address = QHostAddress::AnyIPv4, quint16 port = kDefaultPort);

    // Waits at most timeoutMs for the server to be set up; the port it listens
    // on, or 0 when it could not listen (or is not set up yet).
    quint16 WaitForListening(int timeoutMs);
    // The address the listening socket is bound to, read back from it once set
    // up (null when it could not listen or is not set up yet).
    QHostAddress ListeningAddress();

protected:
    void run() override;

private:
    QHostAddress mAddress;
    quint16 mPort;
    QMutex mStateLock;
    QWaitCondition mStateChanged;
    bool mSetUp = false;
    quint16 mListeningPort = 0;
    QHostAddress mListeningAddress;
};
