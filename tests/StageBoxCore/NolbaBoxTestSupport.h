#pragma once
// The whole mix rack built by its root on a host whose board, USB, DSP and
// MIDI server a test sets, with the editor's option cards and one expander.
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/NolbaBox.h"

#include "AudioCoreTestSupport.h"

#include <QHostAddress>
#include <QSettings>

#include <memory>

class cTestMixRackHost : public cMixRackHost
{
public:
    void ReadBoardPins(ciMX6GPIO& pins) const override { pins.mCleanStart = mCleanStart ? 1 : 0; }
    UWORD GetMIDIServerPort() const override { return 0; }
    QHostAddress GetMIDIServerAddress() const override
    {
        return mLoopbackMIDI ? QHostAddress(QHostAddress::LocalHost) : cMixRackHost::GetMIDIServerAddress();
    }
    bool USBManagerFailed(const cUSBManager& usb) const override
    {
        return mUSBFails || cMixRackHost::USBManagerFailed(usb);
    }
    ULONG DSPBootErrorCode(const cDSPManager& dsp) const override
    {
        return mDSPBootError != 0 ? mDSPBootError : cMixRackHost::DSPBootErrorCode(dsp);
    }
    bool mCleanStart = false;
    bool mUSBFails = false;
    ULONG mDSPBootError = 0;
    bool mLoopbackMIDI = false;
};

class cNolbaBoxFixture : public cQZNetTest
{
protected:
    // By default two option cards (MADI, Vek) and one expander with a preamp
    // card, as the editor's settings give them.
    void Build(const QStringList& optionCards = QStringList{"4", "3"})
    {
        QSettings settings;
        settings.setValue("Setup/MixRackOptionCards", optionCards);
        settings.setValue("Zv32 0 Connected", true);
        settings.setValue("Zv32 0/Slot 0 CardId", 1);
        mBox = std::make_unique<cNolbaBox>(&mHost);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
    }
    void DestroyObjects() override { mBox.reset(); }
    // A new mixer configuration sent to the rack's identity, the rebuilt
    // engine linked.
    void StoreMixerConfiguration(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage configuration(MixerConfigurationCodec::kMessageSize);
        MixerConfigurationCodec::ToMessage(mixer, configuration, 0);
        mBox->GetIdentification()->SetMixerConfiguration(configuration, true);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
    }
    static UWORD Handle(const char* name)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetHandle() : 0;
    }

    cTestMixRackHost mHost;
    std::unique_ptr<cNolbaBox> mBox;
};
