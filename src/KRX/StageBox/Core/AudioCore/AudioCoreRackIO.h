#pragma once
// The rack's expander and option-card side as the audio core builds and drives
// it: the option card manager, the rack microphone preamps, the expander link
// with its device manager and its analogue and digital I/O drivers. These
// objects come with the expander layer; the audio core creates them through
// this interface at their places in its construction order (which is also the
// layout of the storage image), hands them recall filters and expander status
// changes, and destroys them at their places in its destruction order. With no
// rack I/O given, the core builds the rest of the engine without them.
#include "Common/Qt/QZTypes.h"

#include <string>
#include <vector>

class cAudioCoreSeld;
class cChannelMapper;
class cNonVolatileStorageManager;
class cUSBManager;

class cAudioCoreRackIO
{
public:
    virtual ~cAudioCoreRackIO() = default;

    // Construction, in the core's order.
    // The option card manager; returns the mask byte for the high-speed link status.
    virtual UBYTE CreateOptionCardManager(cUSBManager* usb) = 0;
    virtual void CreateMicPreDriver(cUSBManager* usb, cNonVolatileStorageManager& storage, cChannelMapper* mapper) = 0;
    // The expander link driver named "Stagebox Corvex NetObject", its device
    // manager and the expander analogue input, digital input and digital output
    // drivers; `expanderFlag` goes to the link driver unchanged.
    virtual void CreateExpanderLink(cUSBManager* usb, cNonVolatileStorageManager& storage, cChannelMapper* mapper,
                                    cAudioCoreSeld* core, bool expanderFlag) = 0;
    // The option card manager's own net objects, made once after the engine.
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage) = 0;

    // Destruction, in the core's order.
    virtual void DestroyOptionCardManager() = 0;
    virtual void DestroyMicPreDriver() = 0;
    // The digital output, digital input and analogue input drivers, the device
    // manager and last the link driver.
    virtual void DestroyExpanderLink() = 0;

    // Recall filters.
    virtual void SetMicPreRecallFilter(UBYTE socket, bool filter) = 0;
    virtual void SetExpanderInputRecallFilter(UBYTE socket, bool filter) = 0;
    virtual void SetExpanderDigitalInputRecallFilter(UBYTE input, bool filter) = 0;
    virtual void SetOptionCardRecallFilter(UBYTE slot, bool filter) = 0;
    virtual void SetExpanderNetObjectRecallFilter(bool filter) = 0;
    virtual void SetExpanderDigitalOutputRecallFilter(UBYTE output, bool filter) = 0;

    virtual void ExpanderInputsStatusChanged() = 0;
    // Marks an expander port for publishing from the offline system's settings.
    virtual void LoadOfflineCorvexDevice(UBYTE port) = 0;
    // The option cards' net objects in slot order, slots without one left out.
    virtual std::vector<std::string> GetOptionCardObjectNames() const = 0;
};
