#pragma once
// One MIDI-over-TCP client: the socket (on the server thread) and its bridge,
// a plain MIDI manager "TCP MIDI Manager %02d" linked both ways with the
// rack's "MIDI Manager". Bytes cross between the server thread and the
// dispatch thread through two buffers, each under its own lock and each capped:
// a client that sends faster than the rack parses, or does not read what the
// rack sends, is dropped rather than allowed to grow memory without end.
#include "KRX/KRXCommon/MIDI/AbstractMIDISendReceiver.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

class QTcpSocket;
class cMIDIManager;

class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT
public:
    static constexpr int kMaxBufferedBytes = 64 * 1024;

    cSocketMIDISendReceiver(qint64 descriptor, quint8 slot);
    ~cSocketMIDISendReceiver() override;

    UWORD GetData(UBYTE* buffer) override;
    void SendData(const UBYTE* data, UWORD length) override;

    void Disconnect();
    bool GetFinished();
    const cMIDIManager* GetBridge() const { return mBridge; }

signals:
    void MIDIDataToSend();

public slots:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    void CreateMIDIManager();
    void Drop(const char* why);

    qint64 mDescriptor;
    QTcpSocket* mSocket;
    cMIDIManager* mBridge = nullptr;
    quint8 mSlot;
    bool mFinished = false;
    QMutex mReceiveLock;
    QByteArray mReceived;
    std::atomic<bool> mDataReady{false};
    QMutex mSendLock;
    QByteArray mToSend;
    bool mSendOverflow = false;
};
