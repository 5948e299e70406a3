#pragma once
// The rack's expander and option-card side, built by the audio core at its
// places in the construction order (which is also the storage image's
// layout): the option card slot manager with "Stagebox Option Card Discovery",
// the rack's microphone preamps, and the expander link "Stagebox Corvex
// NetObject" with its device manager and its analogue input, digital input and
// digital output drivers. Scene recall filters and expander status changes
// that the core hands out are passed on to them.
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"

#include <memory>

class cCorvexDriver;
class cPortBPlusManager;
class cStageBoxCorvexAnalogueInputDriver;
class cStageBoxCorvexDeviceManager;
class cStageBoxCorvexDigitalInputDriver;
class cStageBoxCorvexDigitalOutputDriver;
class cStageBoxMacAddressManager;
class cStageBoxMicPreDriver;

class cStageBoxRackIO : public cAudioCoreRackIO
{
public:
    static constexpr const char* kLinkName = "Stagebox Corvex NetObject";
    static constexpr const char* kDiscoveryName = "Stagebox Option Card Discovery";
    // The expander link's id on the rack's USB device.
    static constexpr UBYTE kLinkId = 33;

    // The MAC address manager belongs to the rack root; without one the link
    // takes an all-zero address base.
    explicit cStageBoxRackIO(const cStageBoxMacAddressManager* macAddresses);
    ~cStageBoxRackIO() override;

    UBYTE CreateOptionCardManager(cUSBManager* usb) override;
    void CreateMicPreDriver(cUSBManager* usb, cNonVolatileStorageManager& storage, cChannelMapper* mapper) override;
    void CreateExpanderLink(cUSBManager* usb, cNonVolatileStorageManager& storage, cChannelMapper* mapper,
                            cAudioCoreSeld* core, bool expanderFlag) override;
    void CreateNetObjects(cNonVolatileStorageManager& storage) override;

    void DestroyOptionCardManager() override;
    void DestroyMicPreDriver() override;
    void DestroyExpanderLink() override;

    void SetMicPreRecallFilter(UBYTE socket, bool filter) override;
    void SetExpanderInputRecallFilter(UBYTE socket, bool filter) override;
    void SetExpanderDigitalInputRecallFilter(UBYTE input, bool filter) override;
    void SetOptionCardRecallFilter(UBYTE slot, bool filter) override;
    void SetExpanderNetObjectRecallFilter(bool filter) override;
    void SetExpanderDigitalOutputRecallFilter(UBYTE output, bool filter) override;

    void ExpanderInputsStatusChanged() override;
    void LoadOfflineCorvexDevice(UBYTE port) override;
    std::vector<std::string> GetOptionCardObjectNames() const override;

    cPortBPlusManager* GetOptionCardManager() const { return mOptionCards.get(); }
    cStageBoxMicPreDriver* GetMicPreDriver() const { return mMicPre.get(); }
    cCorvexDriver* GetLinkDriver() const { return mLink.get(); }
    cStageBoxCorvexDeviceManager* GetDeviceManager() const { return mDeviceManager.get(); }
    cStageBoxCorvexAnalogueInputDriver* GetAnalogueInputDriver() const { return mAnalogueInputs.get(); }
    cStageBoxCorvexDigitalInputDriver* GetDigitalInputDriver() const { return mDigitalInputs.get(); }
    cStageBoxCorvexDigitalOutputDriver* GetDigitalOutputDriver() const { return mDigitalOutputs.get(); }

private:
    const cStageBoxMacAddressManager* mMacAddresses;
    std::unique_ptr<cPortBPlusManager> mOptionCards;
    std::unique_ptr<cStageBoxMicPreDriver> mMicPre;
    std::unique_ptr<cCorvexDriver> mLink;
    std::unique_ptr<cStageBoxCorvexDeviceManager> mDeviceManager;
    std::unique_ptr<cStageBoxCorvexAnalogueInputDriver> mAnalogueInputs;
    std::unique_ptr<cStageBoxCorvexDigitalInputDriver> mDigitalInputs;
    std::unique_ptr<cStageBoxCorvexDigitalOutputDriver> mDigitalOutputs;
};
