#pragma once
// The listening socket of MIDI over TCP and its four connection slots. A
// finished connection keeps its slot until the next client arrives and reaps
// it; a client that finds every slot live is closed at once.
#include <QHostAddress>
#include <QTcpServer>

class cSocketMIDISendReceiver;

class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 4;

    cTCPMidiServer(QObject* parent, const QHostAddress& address, quint16 port);
    ~cTCPMidiServer() override;

    // Reaps finished connections; the first free slot, or kMaxConnections when none.
    quint8 GetNextSpareConnection();
    cSocketMIDISendReceiver* GetConnection(int slot) const { return mConnections[slot]; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    cSocketMIDISendReceiver* mConnections[kMaxConnections] = {};
};
