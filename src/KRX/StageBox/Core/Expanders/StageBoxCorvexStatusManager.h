#pragma once
// "Stagebox Corvex Status Manager": the rack's expander status manager, which
// also answers the channel mapper's and channel selectors' questions about
// which expanders and cards are there.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/StageBox/Core/ChannelSelector/CorvexDeviceStatus.h"

class cStageBoxCorvexStatusManager : public cCorvexStatusManager, public cCorvexDeviceStatus
{
public:
    static constexpr const char* kName = "Stagebox Corvex Status Manager";
    static constexpr const char* kLinkName = "Stagebox Corvex NetObject";

    explicit cStageBoxCorvexStatusManager(cCorvexStatusApplication* application)
        : cCorvexStatusManager(application, kName)
    {
    }

    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override
    {
        return cCorvexStatusManager::IsAnalogueInputCard(device, card);
    }
    bool IsDeviceConnected(UBYTE device) const override { return cCorvexStatusManager::IsDeviceConnected(device); }
    bool IsDigitalInputCard(UBYTE device, UBYTE card) const override
    {
        return cCorvexStatusManager::IsDigitalInputCard(device, card);
    }
};
