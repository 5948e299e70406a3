#pragma once
// A fixture that builds the whole engine: a rack-sized storage image, the USB
// and DSP managers, the rack identity holding the configurations, and the
// audio core on top, linked until the system builder is idle.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The expander and option-card side in the tests: the rack's 64 preamps are
// probes under the preamp driver's names (the channel selectors link to
// them), and every call the core makes is recorded.
class cRecordingRackIO : public cAudioCoreRackIO
{
public:
    static constexpr int kPreamps = 64;

    UBYTE CreateOptionCardManager(cUSBManager*) override
    {
        mCalls.push_back("option cards");
        return 0x5A;
    }
    void CreateMicPreDriver(cUSBManager*, cNonVolatileStorageManager&, cChannelMapper* mapper) override
    {
        mCalls.push_back(mapper ? "preamps" : "preamps without mapper");
        char name[64];
        for (int i = 0; i < kPreamps; ++i) {
            std::snprintf(name, sizeof name, "StageBox Analogue Input, Number %02d", i + 1);
            mPreamps.push_back(std::make_unique<cProbeNetObject>(name, 0x10));
            // Gain, pad and phantom power, answered when a selector links.
            for (UWORD m = 0x1001; m <= 0x1003; ++m)
                mPreamps.back()->SetParameter(m, {0, 0}, false);
        }
    }
    void CreateExpanderLink(cUSBManager*, cNonVolatileStorageManager&, cChannelMapper*, cAudioCoreSeld* core,
                            bool flag) override
    {
        mCalls.push_back(std::string("expanders ") + (core ? "with core " : "") + (flag ? "flagged" : "plain"));
    }
    void CreateNetObjects(cNonVolatileStorageManager&) override { mCalls.push_back("net objects"); }
    void DestroyOptionCardManager() override { mCalls.push_back("~option cards"); }
    void DestroyMicPreDriver() override
    {
        mCalls.push_back("~preamps");
        mPreamps.clear();
    }
    void DestroyExpanderLink() override { mCalls.push_back("~expanders"); }
    void SetMicPreRecallFilter(UBYTE socket, bool filter) override { mMicPre[socket] = filter; }
    void SetExpanderInputRecallFilter(UBYTE socket, bool filter) override { mExpanderInput[socket] = filter; }
    void SetExpanderDigitalInputRecallFilter(UBYTE input, bool filter) override { mDigitalInput[input] = filter; }
    void SetOptionCardRecallFilter(UBYTE slot, bool filter) override { mOptionCard[slot] = filter; }
    void SetExpanderNetObjectRecallFilter(bool filter) override { mNetObject = filter; }
    void SetExpanderDigitalOutputRecallFilter(UBYTE output, bool filter) override { mDigitalOutput[output] = filter; }
    void ExpanderInputsStatusChanged() override { mCalls.push_back("status"); }
    void LoadOfflineCorvexDevice(UBYTE port) override { mCalls.push_back("offline " + std::to_string(port)); }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {"Option Card Slot 1"}; }

    std::vector<std::string> mCalls;
    std::vector<std::unique_ptr<cProbeNetObject>> mPreamps;
    bool mMicPre[64] = {};
    bool mExpanderInput[64] = {};
    bool mDigitalInput[32] = {};
    bool mOptionCard[3] = {};
    bool mNetObject = false;
    bool mDigitalOutput[32] = {};
};

class cAudioCoreTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cUSBManager>("Rack");
        mManager->SetWriteRecorder(&mSink);
        OpenStorage();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mStorage.reset();
        mManager.reset();
    }
    void DestroyObjects() override { Destroy(); }

    void OpenStorage()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM",
                                                                cNonVolatileStorageManager::kAudioCoreSRAMSize, false,
                                                                true);
    }

    // Builds the identity with these configurations stored, then the engine,
    // and links everything.
    void Build(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs = {},
               cAudioCoreSeld::tIPCtlrHolderFactory holders = nullptr)
    {
        std::unique_ptr<cAudioCoreRackIO> rackIO;
        if (mRealRackIO) {
            rackIO = std::make_unique<cStageBoxRackIO>(nullptr);
        } else {
            auto recording = std::make_unique<cRecordingRackIO>();
            mRackIO = recording.get();
            rackIO = std::move(recording);
        }
        mDSPManager = std::make_unique<cDSPManager>(mManager.get());
        mIdentity = std::make_unique<cNolbaIdentification>(nullptr, *mStorage);
        mIdentity->SetMixerConfiguration(mixer);
        if (!stereoPairs.empty())
            StoreInputPairs(stereoPairs, false);
        mCore = std::make_unique<cAudioCoreSeld>(mManager.get(), mDSPManager.get(), *mStorage, mSafes, nullptr, false,
                                                 std::move(rackIO), std::move(holders));
        mIdentity->SetACDM(mCore.get());
        Link();
    }

    // Sends a new input configuration to the identity (which tells the core when it exists).
    void StoreInputPairs(const std::vector<int>& stereoPairs, bool pump = true)
    {
        cQZNetMessage message(InputConfigurationCodec::kMessageSize);
        FillInputPairsMessage(message, stereoPairs);
        mIdentity->SetInputConfiguration(message, false);
        if (pump)
            Link();
    }

    // Sends a new mixer configuration to the identity as its parameter.
    void StoreMixerConfiguration(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message(MixerConfigurationCodec::kMessageSize);
        MixerConfigurationCodec::ToMessage(mixer, message, 0);
        mIdentity->SetMixerConfiguration(message, true);
        Link();
    }

    // The whole engine's links bring far more messages than one test's usual pump.
    void Link()
    {
        Pump(kPumpLimit);
        LinkAll(kLinkTicks);
    }

    void Destroy()
    {
        mCore.reset();
        mIdentity.reset();
        mDSPManager.reset();
    }

    static bool Exists(const char* name) { return gRegistryRouter->FindObjectByName(name) != nullptr; }

public:
    static constexpr int kLinkTicks = 5000;
    static constexpr int kPumpLimit = 20000000;

protected:

    cUSBRecordingSink mSink;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cNolbaIdentification> mIdentity;
    cStageBoxSceneSafesOrRecallFilter mSafes;
    cRecordingRackIO* mRackIO = nullptr;
    // Build with the rack's own expander and option-card side instead of the recorder.
    bool mRealRackIO = false;
    std::unique_ptr<cAudioCoreSeld> mCore;
};
