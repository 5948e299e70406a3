#pragma once
// The connection state as the editor window's QML sees it: the window shows
// its "System" tab while a connection is being made, and the system page
// marks the tab while a unit is connected.
#include <QObject>

class cRemoteConnectionManagerInterface : public QObject
{
    Q_OBJECT
public:
    enum eConnectionState { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(eConnectionState)
    Q_PROPERTY(eConnectionState connectionState READ GetConnectionState WRITE setConnectionState NOTIFY connectionStateChanged)

    explicit cRemoteConnectionManagerInterface(QObject* parent = nullptr);

    eConnectionState GetConnectionState() const { return mConnectionState; }

public slots:
    void setConnectionState(cRemoteConnectionManagerInterface::eConnectionState state);

signals:
    void connectionStateChanged(cRemoteConnectionManagerInterface::eConnectionState connectionState);

private:
    eConnectionState mConnectionState = Disconnected;
};
