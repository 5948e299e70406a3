#pragma once
// Accepts the object network's incoming TCP connections and hands each to the
// connection table. The editor never listens; the class is for units that do.
#include <QHostAddress>
#include <QTcpServer>

class cQZNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    // Listens on all IPv4 interfaces, port 51321, unless told otherwise.
    explicit cQZNetTCPServer(QObject* parent = nullptr, quint16 port = 51321,
                             const QHostAddress& address = QHostAddress::AnyIPv4);

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
