#pragma once
// The touch screen's end of the surface's store of south view lists: linked
// both ways to the store of its screen kind, it receives the stored list when
// the link is made and whenever another screen changes it, and sends the whole
// list back when the user applies an edit.
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QList>
#include <QObject>

#include <mutex>

class cSouthConfigBase;

class cSouthConfigClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kConfigParameter = 0x1000;

    cSouthConfigClient(const char* name, eTouchScreenType type, QObject* parent);
    ~cSouthConfigClient() override;

    // Queues the two-way link (with sync) to the store; an external screen has none.
    void Link();
    // The store's name for the screen kind; empty for an external screen.
    static QByteArray StoreName(eTouchScreenType type);
    void SendConfigMessage(QList<cSouthConfigBase*> configs);
    cQZNetMessage GetConfigMessage();
    void SetConfigMessage(const cQZNetMessage& message);

    void EntrypointMessage(cQZNetMessage& message) override;

signals:
    // A new list message is stored; emitted on the thread that delivered it.
    void NewConfigMessage();

private:
    const eTouchScreenType meType;
    std::mutex mMessageLock;
    cQZNetMessage mConfigMessage;
};
