/*
 * Takes each incoming descriptor into a connection object held in one of four slots. A connection
 * is freed only when a later client arrives or the server is destroyed, so a pointer from
 * GetConnection must not be kept across either.
 */
#include "KRX/StageBox/Core/MIDI/TCPMidiServer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/MIDI/SocketMIDISendReceiver.h"

#include <QTcpSocket>

cTCPMidiServer::cTCPMidiServer(QObject* parent, const QHostAddress& address, quint16 port) : QTcpServer(parent)
{
    if (!listen(address, port))
        QZ_ERROR("MIDI over TCP cannot listen on port %d: %s", port, qPrintable(errorString()));
}

cTCPMidiServer::~cTCPMidiServer()
{
    for (cSocketMIDISendReceiver*& connection : mConnections) {
        delete connection;
        connection = nullptr;
    }
}

quint8 cTCPMidiServer::GetNextSpareConnection()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
        if (connection && connection->GetFinished()) {
            delete connection;
            connection = nullptr;
        }
    // Searched after the reaping, so slots freed just now count: with only slot 1 finished among
    // four, the answer is 1.
    for (int slot = 0; slot < kMaxConnections; ++slot)
        if (!mConnections[slot])
            return static_cast<quint8>(slot);
    return kMaxConnections;
}

void cTCPMidiServer::incomingConnection(qintptr descriptor)
{
    const quint8 slot = GetNextSpareConnection();
    if (slot < kMaxConnections) {
        mConnections[slot] = new cSocketMIDISendReceiver(descriptor, slot);
        return;
    }
    // No slot: the client is told at once by the close rather than left hanging.
    QZ_ERROR("MIDI over TCP: all %d connections in use, client refused", kMaxConnections);
    // Qt leaves the descriptor to this override, so a temporary socket adopts it for abort() to
    // close.
    QTcpSocket refused;
    if (refused.setSocketDescriptor(descriptor))
        refused.abort();
}
