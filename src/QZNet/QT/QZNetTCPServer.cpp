/*
 * Listens from construction on and gives each accepted socket descriptor to the connection table.
 */
#include "QZNet/QT/QZNetTCPServer.h"

#include "QZNet/QT/NetworkConnection.h"

#include <unistd.h>

cQZNetTCPServer::cQZNetTCPServer(QObject* parent, quint16 port, const QHostAddress& address)
    : QTcpServer(parent)
{
    listen(address, port);
}

void cQZNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    // The override owns the raw descriptor, so without a table it must close it or leak it.
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        table->IncomingRemoteConnection(socketDescriptor);
    else
        ::close(int(socketDescriptor));
}
