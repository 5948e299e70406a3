/*
 * Builds the server inside run(), so that the socket and its connections live on this thread, and
 * hands the resulting port and address to other threads under mStateLock.
 */
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"

#include "KRX/StageBox/Core/MIDI/TCPMidiServer.h"

#include <QMutexLocker>

cTCPMidiServerThread::cTCPMidiServerThread(const QHostAddress& address, quint16 port)
    : mAddress(address), mPort(port)
{
}

quint16 cTCPMidiServerThread::WaitForListening(int timeoutMs)
{
    QMutexLocker locker(&mStateLock);
    // Tested under the lock, so a server set up earlier is not waited for; a timeout returns the
    // initial 0.
    if (!mSetUp)
        mStateChanged.wait(&mStateLock, static_cast<unsigned long>(timeoutMs));
    return mListeningPort;
}

QHostAddress cTCPMidiServerThread::ListeningAddress()
{
    QMutexLocker locker(&mStateLock);
    return mListeningAddress;
}

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    cTCPMidiServer* server = new cTCPMidiServer(nullptr, mAddress, mPort);
    {
        QMutexLocker locker(&mStateLock);
        mSetUp = true;
        mListeningPort = server->isListening() ? server->serverPort() : 0;
        if (server->isListening())
            mListeningAddress = server->serverAddress();
        mStateChanged.wakeAll();
    }
    exec();
    delete server;
}
