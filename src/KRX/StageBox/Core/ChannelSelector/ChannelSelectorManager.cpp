/*
 * Hands out channel selectors to connecting control surfaces from a fixed set of slots, and passes
 * relinking calls on to the selectors that exist. A selector request takes the first free slot,
 * creates its selector on first use and replies with the slot number; a lost connection frees the
 * slot but keeps the selector. Relinking calls come in pairs around a change, removal before and
 * creation after, and their order is up to the caller.
 */
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorManager.h"

#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"

#include <cstdio>

cChannelSelectorManager::cChannelSelectorManager(cChannelMapper& mapper, const cPreAmpOptionManager* preampOptions,
                                                 const cCorvexDeviceStatus* expanders,
                                                 cNonVolatileStorageManager& storage,
                                                 const cAudioCoreRouting& identity)
    : cNetObject("Channel Selector Manager", 1, false, false),
      mMapper(mapper),
      mPreampOptions(preampOptions),
      mExpanders(expanders),
      mStorage(storage),
      mIdentity(identity)
{
    // Slots must be marked free before any request searches them. The first selector is built at
    // once; the others wait for a surface. The mapper learns of this manager last, when it can
    // already forward calls.
    for (UWORD& connection : mConnections)
        connection = kFreeSlot;
    CreateSelector(0);
    mMapper.SetChannelSelectorManager(this);
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    // Clears the mapper's pointer only if it still refers to this manager, so a successor that has
    // registered itself is left alone.
    if (mMapper.GetChannelSelectorManager() == this)
        mMapper.SetChannelSelectorManager(nullptr);
    Unregister();
    for (auto& selector : mSelectors)
        selector.reset();
}

// The selector gets the configurations in force now, so one created late has missed nothing. Slot
// 0 is named "01".
void cChannelSelectorManager::CreateSelector(int slot)
{
    char name[cNetObject::kMaxNameLength + 1];
    std::snprintf(name, sizeof name, "Control Surface Channel Selector %02d", slot + 1);
    mSelectors[slot] = std::make_unique<cChannelSelector>(name, "", mIdentity.GetMixerConfiguration(),
                                                          mIdentity.GetInputStereoConfiguration(), mMapper,
                                                          mPreampOptions, mExpanders, &mIdentity);
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kSelectorRequest) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE slot = 0;
    while (slot < kSlots && mConnections[slot] != kFreeSlot)
        ++slot;
    // With all slots held, nothing is stored, but the reply below still goes out, so the surface
    // gets an answer.
    if (slot < kSlots) {
        if (!mSelectors[slot])
            CreateSelector(slot);
        mConnections[slot] = connectionId;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetData(&slot, 1); // 4 when every slot is held
    SendSystemMessage();
}

void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId)
{
    // The loop does not stop at the first match, so a connection that made several requests gives
    // back all its slots.
    for (UWORD& connection : mConnections)
        if (connection == connectionId)
            connection = kFreeSlot;
    cNetObject::ConnectionTerminated(connectionId);
}

// Slots that no surface has used yet have no selector and are skipped.
template <typename tCall>
void cChannelSelectorManager::ForEachSelector(tCall call)
{
    for (auto& selector : mSelectors)
        if (selector)
            call(*selector);
}

void cChannelSelectorManager::NewMixerConfigurationPart1()
{
    ForEachSelector([](cChannelSelector& s) { s.NewMixerConfigurationPart1(); });
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    ForEachSelector([](cChannelSelector& s) { s.NewMixerConfigurationPart2(); });
}

void cChannelSelectorManager::NewInputStereoConfiguration()
{
    ForEachSelector([](cChannelSelector& s) { s.NewInputStereoConfiguration(); });
}

void cChannelSelectorManager::CorvexDeviceStatusChanging(UBYTE device)
{
    ForEachSelector([device](cChannelSelector& s) { s.CorvexDeviceStatusChanging(device); });
}

void cChannelSelectorManager::CorvexDeviceStatusChanged(UBYTE device)
{
    ForEachSelector([device](cChannelSelector& s) { s.CorvexDeviceStatusChanged(device); });
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    ForEachSelector([input, remove](cChannelSelector& s) { s.LinkInputMicPre(input, remove); });
}

void cChannelSelectorManager::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    ForEachSelector([mix, remove](cChannelSelector& s) { s.LinkExternalInput(mix, remove); });
}
