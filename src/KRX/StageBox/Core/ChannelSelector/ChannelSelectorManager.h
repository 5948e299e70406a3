#pragma once
// "Channel Selector Manager": owns the mix rack's four channel selectors, hands
// one to each control surface that asks (the request is a link to method 4096
// with an immediate update, answered with the slot 0 to 3, or 4 when all are
// held), frees a surface's slot when its connection ends, and passes
// configuration, patch and expander changes on to every selector.
#include "KRX/StageBox/Core/ChannelMapper/ChannelSelectorPatchLinks.h"
#include "QZNet/Core/NetObject.h"

#include <memory>

class cAudioCoreRouting;
class cChannelMapper;
class cChannelSelector;
class cCorvexDeviceStatus;
class cNonVolatileStorageManager;
class cPreAmpOptionManager;

class cChannelSelectorManager : public cNetObject, public cChannelSelectorPatchLinks
{
public:
    static constexpr int kSlots = 4;
    static constexpr UWORD kFreeSlot = 0xFFFF;
    static constexpr UWORD kSelectorRequest = 0x1000;

    // `identity` gives the configurations in force; the preamp option manager
    // and the expander status may be null.
    cChannelSelectorManager(cChannelMapper& mapper, const cPreAmpOptionManager* preampOptions,
                            const cCorvexDeviceStatus* expanders, cNonVolatileStorageManager& storage,
                            const cAudioCoreRouting& identity);
    ~cChannelSelectorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId) override;

    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    void CorvexDeviceStatusChanging(UBYTE device);
    void CorvexDeviceStatusChanged(UBYTE device);
    void LinkInputMicPre(UBYTE input, UBYTE remove) override;
    void LinkExternalInput(UBYTE mix, UBYTE remove) override;

    cChannelSelector* GetSelector(int slot) const { return slot >= 0 && slot < kSlots ? mSelectors[slot].get() : nullptr; }
    UWORD GetSlotConnection(int slot) const { return slot >= 0 && slot < kSlots ? mConnections[slot] : kFreeSlot; }

private:
    void CreateSelector(int slot);
    template <typename tCall>
    void ForEachSelector(tCall call);

    cChannelMapper& mMapper;
    const cPreAmpOptionManager* mPreampOptions;
    const cCorvexDeviceStatus* mExpanders;
    cNonVolatileStorageManager& mStorage;
    const cAudioCoreRouting& mIdentity;
    std::unique_ptr<cChannelSelector> mSelectors[kSlots];
    UWORD mConnections[kSlots];
};
