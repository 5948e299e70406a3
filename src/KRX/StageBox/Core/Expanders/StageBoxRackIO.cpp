#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"

#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDeviceManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDigitalDrivers.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMacAddressManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMicPreDriver.h"

cStageBoxRackIO::cStageBoxRackIO(const cStageBoxMacAddressManager* macAddresses) : mMacAddresses(macAddresses) {}

cStageBoxRackIO::~cStageBoxRackIO()
{
    // The core destroys everything at its places; this only covers a core
    // that stopped before it got there.
    DestroyOptionCardManager();
    DestroyMicPreDriver();
    DestroyExpanderLink();
}

UBYTE cStageBoxRackIO::CreateOptionCardManager(cUSBManager* usb)
{
    // Three slots from 0; the pins and serial addresses of the rack's card bus.
    mOptionCards =
        std::make_unique<cPortBPlusManager>(usb, 3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56, kDiscoveryName);
    return mOptionCards->GetMaskByte();
}

void cStageBoxRackIO::CreateMicPreDriver(cUSBManager* usb, cNonVolatileStorageManager& storage,
                                         cChannelMapper* mapper)
{
    mMicPre = std::make_unique<cStageBoxMicPreDriver>(usb, storage, mapper);
}

void cStageBoxRackIO::CreateExpanderLink(cUSBManager* usb, cNonVolatileStorageManager& storage,
                                         cChannelMapper* mapper, cAudioCoreSeld* core, bool expanderFlag)
{
    const cMacAddress macBase = mMacAddresses ? mMacAddresses->GetCorvexMacAddressBase() : cMacAddress();
    mLink = std::make_unique<cCorvexDriver>(usb, kLinkName, storage, macBase, kLinkId, false, expanderFlag);
    // Without a core the device manager has no names to send and follows the
    // default configuration.
    static const sMixerConfigurationSettings defaultConfiguration{};
    mDeviceManager = std::make_unique<cStageBoxCorvexDeviceManager>(
        mLink.get(), core, core ? core->GetMixerConfiguration() : defaultConfiguration);
    mLink->SetDeviceManager(mDeviceManager.get());
    mAnalogueInputs = std::make_unique<cStageBoxCorvexAnalogueInputDriver>(mLink.get(), storage, mapper);
    mDigitalInputs = std::make_unique<cStageBoxCorvexDigitalInputDriver>(mLink.get(), storage);
    mDigitalOutputs = std::make_unique<cStageBoxCorvexDigitalOutputDriver>(mLink.get(), storage);
    mLink->Initialised();
}

void cStageBoxRackIO::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    if (mOptionCards)
        mOptionCards->CreateNetObjects(storage);
}

void cStageBoxRackIO::DestroyOptionCardManager() { mOptionCards.reset(); }

void cStageBoxRackIO::DestroyMicPreDriver() { mMicPre.reset(); }

void cStageBoxRackIO::DestroyExpanderLink()
{
    // The I/O drivers and the device manager reach the link while they go.
    mDigitalOutputs.reset();
    mDigitalInputs.reset();
    mAnalogueInputs.reset();
    if (mLink)
        mLink->SetDeviceManager(nullptr);
    mDeviceManager.reset();
    mLink.reset();
}

void cStageBoxRackIO::SetMicPreRecallFilter(UBYTE socket, bool filter)
{
    if (mMicPre)
        mMicPre->SetRecallFilter(socket, filter);
}

void cStageBoxRackIO::SetExpanderInputRecallFilter(UBYTE socket, bool filter)
{
    if (mAnalogueInputs)
        mAnalogueInputs->SetRecallFilter(socket, filter);
}

void cStageBoxRackIO::SetExpanderDigitalInputRecallFilter(UBYTE input, bool filter)
{
    if (mDigitalInputs)
        mDigitalInputs->SetRecallFilter(input, filter);
}

void cStageBoxRackIO::SetOptionCardRecallFilter(UBYTE slot, bool filter)
{
    if (mOptionCards)
        mOptionCards->SetRecallFilter(slot, filter);
}

void cStageBoxRackIO::SetExpanderNetObjectRecallFilter(bool filter)
{
    if (mLink && mLink->GetNetObject())
        mLink->GetNetObject()->SetRecallFilter(filter);
}

void cStageBoxRackIO::SetExpanderDigitalOutputRecallFilter(UBYTE output, bool filter)
{
    if (mDigitalOutputs)
        mDigitalOutputs->SetRecallFilter(output, filter);
}

void cStageBoxRackIO::ExpanderInputsStatusChanged()
{
    if (mAnalogueInputs)
        mAnalogueInputs->CorvexDeviceStatusChanged();
}

void cStageBoxRackIO::LoadOfflineCorvexDevice(UBYTE port)
{
    if (mDeviceManager)
        mDeviceManager->LoadOfflineCorvexDevice(port);
}

std::vector<std::string> cStageBoxRackIO::GetOptionCardObjectNames() const
{
    return mOptionCards ? mOptionCards->GetNetObjectNames() : std::vector<std::string>();
}
