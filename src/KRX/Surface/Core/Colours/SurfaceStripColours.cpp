/*
 * Passes strip colour queries to the colour copy it owns, and passes that copy's change callback
 * on to the bank switcher manager when there is one.
 */
#include "KRX/Surface/Core/Colours/SurfaceStripColours.h"

#include "KRX/Surface/Core/Colours/SurfaceChannelColours.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"

cSurfaceStripColours::cSurfaceStripColours(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* stageBox)
    : mManager(manager), mColours(std::make_unique<cSurfaceChannelColours>(this, stageBox))
{
}

// Defined here, where cSurfaceChannelColours is a complete type, because the unique_ptr member
// must be able to delete it.
cSurfaceStripColours::~cSurfaceStripColours() = default;

UBYTE cSurfaceStripColours::GetChannelColour(eChannelStripType type, UBYTE number)
{
    return UBYTE(mColours->GetChannelColour(type, number));
}

void cSurfaceStripColours::UpdateChannelColours()
{
    if (mManager)
        mManager->UpdateChannelColours();
}
