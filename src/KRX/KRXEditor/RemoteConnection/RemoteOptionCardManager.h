#pragma once
// "Editor Option Card Manager": collects which option card sits in each I/O
// port of the unit (ports 0 to 2 on the mix rack, 3 and 4 on the surface), so
// the connection can compare them with the offline setup.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <map>
#include <mutex>
#include <string>

#define EDITOR_OPTION_CARD_MANAGER_NAME "Editor Option Card Manager"

class cRemoteOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kCardsParameter = 0x1000;
    static constexpr UBYTE kNumberOfPorts = 5;

    cRemoteOptionCardManager(bool MixRackOnly, QObject* parent);
    ~cRemoteOptionCardManager() override;

    // Links the unit's option card discovery object (`HostPrefix` + `ObjectName`) to this one.
    void CreateConnection(std::string HostPrefix, std::string ObjectName, UBYTE Remove);
    // The card reported for the port; 0 when none was.
    UBYTE OptionCardId(UBYTE Port) const;
    void EntrypointMessage(cQZNetMessage& message) override;

signals:
    void OptionCardsReceived();

private:
    void OptionCardsMessage(const cQZNetMessage& message);

    const bool mMixRackOnly;
    mutable std::mutex mLock;
    std::map<UBYTE, UBYTE> mOptionCards;
};
