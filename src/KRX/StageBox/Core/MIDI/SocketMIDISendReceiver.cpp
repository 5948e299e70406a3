/*
 * Carries MIDI bytes between one TCP client and its bridge manager. Received bytes are appended to
 * a buffer by the socket's slot and collected by the bridge through GetData; bytes to send take
 * the opposite way through SendData and a queued signal. Disconnect ends both directions once and
 * for all, and GetFinished reports this to the owner.
 */
#include "KRX/StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/MIDI/MIDIManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QMutexLocker>
#include <QTcpSocket>

#include <cstdio>
#include <cstring>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qint64 descriptor, quint8 slot)
    : mDescriptor(descriptor), mSocket(new QTcpSocket(this)), mSlot(slot)
{
    mSocket->setSocketDescriptor(static_cast<qintptr>(descriptor), QAbstractSocket::ConnectedState,
                                 QIODevice::ReadWrite);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    // Queued, so that SendData can be called on another thread while the socket is written only on
    // the thread this object lives in.
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
    CreateMIDIManager();
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    // The bridge holds a pointer to this object, so it is removed under the poll lock before the
    // buffers and locks it uses are destroyed.
    cSyscallPollLocker lock;
    delete mBridge;
    mBridge = nullptr;
}

void cSocketMIDISendReceiver::CreateMIDIManager()
{
    char name[32];
    snprintf(name, sizeof(name), "TCP MIDI Manager %02d", mSlot);
    {
        cSyscallPollLocker lock;
        mBridge = new cMIDIManager(name, this, 3);
    }
    CreateAssignmentsUtility("MIDI Manager", cMIDIManager::M_MIDI_PASS_ON, name, cMIDIManager::M_MIDI_PASS_ON, true,
                             0, 0);
    CreateAssignmentsUtility("MIDI Manager", cMIDIManager::M_MIDI_BASE_PARSE_ONLY, name,
                             cMIDIManager::M_MIDI_BASE_PARSE_ONLY, true, 0, 0);
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished)
        return;
    const qint64 available = mSocket->bytesAvailable();
    if (available < 0) {
        Disconnect();
        return;
    }
    bool overflow = false;
    {
        QMutexLocker locker(&mReceiveLock);
        // Counts what is buffered plus what is waiting: 65000 and 600 bytes exceed the 65536
        // allowed, and nothing is read.
        if (mReceived.size() + available > kMaxBufferedBytes)
            overflow = true;
        else {
            mReceived.append(mSocket->readAll());
            mDataReady = !mReceived.isEmpty();
        }
    }
    // Called after the lock is released, because Disconnect takes mReceiveLock itself and a QMutex
    // of this kind cannot be locked twice by one thread.
    if (overflow)
        Drop("receive");
}

UWORD cSocketMIDISendReceiver::GetData(UBYTE* buffer)
{
    // A cheap look without the lock, since the flag is atomic. If Disconnect empties the buffer
    // right after it, the count below is simply 0.
    if (!mDataReady)
        return 0;
    // Bytes parsed before the link to "MIDI Manager" exists would be lost:
    // they wait until the link is made.
    if (!mBridge || mBridge->GetNumberOfInformListItems(cMIDIManager::M_MIDI_PASS_ON) == 0)
        return 0;
    QMutexLocker locker(&mReceiveLock);
    // The buffer must have room for kMaxReceiveBytes. A longer backlog is handed out over several
    // calls, and mDataReady stays set until the last of it.
    const int count = mReceived.size() < kMaxReceiveBytes ? mReceived.size() : kMaxReceiveBytes;
    memcpy(buffer, mReceived.constData(), static_cast<size_t>(count));
    mReceived.remove(0, count);
    mDataReady = !mReceived.isEmpty();
    return static_cast<UWORD>(count);
}

void cSocketMIDISendReceiver::SendData(const UBYTE* data, UWORD length)
{
    {
        QMutexLocker locker(&mSendLock);
        // After an overflow nothing more is accepted; the client is about to be dropped.
        if (mSendOverflow)
            return;
        if (mToSend.size() + length > kMaxBufferedBytes) {
            // Dropped on the server thread, which owns the socket.
            mSendOverflow = true;
            mToSend.clear();
        } else {
            mToSend.append(reinterpret_cast<const char*>(data), length);
        }
    }
    // Also emitted after an overflow, as TCPSendReady has to run to see the flag.
    emit MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    if (mFinished)
        return;
    QByteArray bytes;
    bool overflow = false;
    {
        QMutexLocker locker(&mSendLock);
        overflow = mSendOverflow;
        // The swap takes all the waiting bytes at once and keeps the lock short, so SendData does
        // not wait for the socket. Later queued signals may then find nothing to send.
        bytes.swap(mToSend);
    }
    if (overflow) {
        Drop("send");
        return;
    }
    if (bytes.isEmpty())
        return;
    const qint64 written = mSocket->write(bytes);
    if (written != bytes.size()) {
        Disconnect();
        return;
    }
    // A client that does not read: what waits in the socket is capped too.
    if (mSocket->bytesToWrite() > kMaxBufferedBytes) {
        Drop("send");
        return;
    }
    mSocket->flush();
}

void cSocketMIDISendReceiver::Drop(const char* why)
{
    QZ_ERROR("MIDI over TCP client %d dropped: %s buffer over %d bytes", mSlot, why, kMaxBufferedBytes);
    Disconnect();
    // The state change caused by abort leads back to Disconnect, which returns at once because
    // mFinished is already set.
    mSocket->abort();
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Disconnect();
}

void cSocketMIDISendReceiver::Disconnect()
{
    if (mFinished)
        return;
    // Set first, so that repeated calls and the slots return early from here on.
    mFinished = true;
    {
        // The bridge runs on the dispatch thread.
        cSyscallPollLocker lock;
        if (mBridge)
            mBridge->SetSuspended(true);
    }
    QMutexLocker locker(&mReceiveLock);
    mReceived.clear();
    mDataReady = false;
}

bool cSocketMIDISendReceiver::GetFinished()
{
    if (mFinished)
        return true;
    // Writing zero bytes transmits nothing, but returns -1 when the socket is no longer open for
    // writing.
    return mSocket->write("", 0) < 0;
}
