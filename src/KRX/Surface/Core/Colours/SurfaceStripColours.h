#pragma once
// The channel colours as the bank switcher manager and the strips use them:
// owns "Surface Channel Colours" and tells the manager when a colour changes.
#include "KRX/Surface/Core/Colours/SurfaceChannelColoursListener.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"

class cSurfaceChannelColours;
class cStageBoxDiscoveryObjectBase;

class cSurfaceStripColours : public cSurfaceChannelColoursInterface, public cSurfaceChannelColoursListener
{
public:
    // With no discovery object the rack in this process is linked.
    cSurfaceStripColours(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* stageBox);
    ~cSurfaceStripColours() override;

    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override;
    void UpdateChannelColours() override;
    cSurfaceChannelColours& GetColours() { return *mColours; }

private:
    cBankSwitcherManager* mManager;
    std::unique_ptr<cSurfaceChannelColours> mColours;
};
