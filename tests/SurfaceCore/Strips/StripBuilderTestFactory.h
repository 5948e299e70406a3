/*
 * Builds a real cSurfaceChannels from the rack and builder given at construction, hands it to the
 * caller and keeps a plain pointer for the test to reach it.
 */
#pragma once
// The real strip container with a test's own strip builder.
#include "StripTestSurface.h"

#include "KRX/Surface/Core/Strips/SurfaceChannels.h"

class cBuilderTestFactory : public cSurfaceStripsFactory
{
public:
    cBuilderTestFactory(cStripRackContext* rack, cSurfaceStripBuilder* builder) : mRack(rack), mBuilder(builder) {}
    std::unique_ptr<cSurfaceChannelsInterface> CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                     cNonVolatileStorageManager& storage,
                                                                     UBYTE paflNumber) override
    {
        auto channels = std::make_unique<cSurfaceChannels>(manager, mRack, storage, paflNumber, nullptr, mBuilder);
        // Does not own the container: it dangles once the caller destroys it, and a second call
        // overwrites it.
        mChannels = channels.get();
        return channels;
    }
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager*) override
    {
        return nullptr;
    }
    cSurfaceChannels* mChannels = nullptr;

private:
    // The factory deletes neither pointer; both must still be valid when CreateSurfaceChannels
    // passes them on.
    cStripRackContext* mRack;
    cSurfaceStripBuilder* mBuilder;
};
