#pragma once
// A fixture for the mixers: the processing fixture's network, recorder and
// FPGA transport, a storage image big enough for the mixers, the FPGA mixer
// laid out for a configuration, both scene filters, the DCA object, a ganging
// object and a MIDI manager that record what they are asked.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"
#include "support/MixerConfigurations.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

// Gangs set by the test.
class cTestGanging : public cChannelGangingBase
{
public:
    bool IsInputInGang(UBYTE input) const override { return mInputGang.count(input) != 0; }
    UBYTE GetInputGangNumber(UBYTE input) const override
    {
        auto it = mInputGang.find(input);
        return it == mInputGang.end() ? 0 : it->second;
    }
    bool IsMixInGang(UBYTE bus) const override { return mMixGang.count(bus) != 0; }
    UBYTE GetMixGangNumber(UBYTE bus) const override
    {
        auto it = mMixGang.find(bus);
        return it == mMixGang.end() ? 0 : it->second;
    }
    const sChannelGang* GetGang(UBYTE gang) const override { return gang < 16 ? &mGangs[gang] : nullptr; }

    void MakeInputGang(UBYTE gang, std::initializer_list<UBYTE> members, std::initializer_list<int> links)
    {
        sChannelGang& g = mGangs[gang];
        g.mChannelStripType = eInputChannelStrip;
        ClearLinks(g);
        int slot = 0;
        for (UBYTE m : members) {
            g.mMembers[slot++] = m;
            mInputGang[m] = gang;
        }
        for (int l : links)
            g.mAttributes.Set(l, 1);
    }
    void MakeMixGang(UBYTE gang, SLONG stripType, std::initializer_list<UBYTE> members,
                     std::initializer_list<int> links)
    {
        sChannelGang& g = mGangs[gang];
        g.mChannelStripType = static_cast<eChannelStripType>(stripType);
        ClearLinks(g);
        int slot = 0;
        for (UBYTE m : members) {
            g.mMembers[slot++] = m;
            mMixGang[m] = gang;
        }
        for (int l : links)
            g.mAttributes.Set(l, 1);
    }

    // Only the links a test names are on.
    static void ClearLinks(sChannelGang& g)
    {
        for (int i = 0; i < sChannelGang::kAttributeCount; ++i)
            g.mAttributes.Set(i, false);
    }

    sChannelGang mGangs[16];
    std::map<UBYTE, UBYTE> mInputGang;
    std::map<UBYTE, UBYTE> mMixGang;
};

// Every report as one line, in order.
class cTestMIDIReporter : public cMixMIDIReporter
{
public:
    void SendInputMainGain(UBYTE i, UWORD c) override { Log("InputMainGain", i, c); }
    void SendInputMute(UBYTE i, bool m) override { Log("InputMute", i, m); }
    void SendInputMainOn(UBYTE i, bool o) override { Log("InputMainOn", i, o); }
    void SendInputSendGain(UBYTE i, UBYTE b, UWORD c) override { Log("InputSendGain", i, b, c); }
    void SendInputDCAGroupAssign(UBYTE i, UBYTE d, bool a) override { Log("InputDCA", i, d, a); }
    void SendMixMainGain(UBYTE b, UWORD c) override { Log("MixMainGain", b, c); }
    void SendMixMute(UBYTE b, bool m) override { Log("MixMute", b, m); }
    void SendMixMainOn(UBYTE b, bool o) override { Log("MixMainOn", b, o); }
    void SendMixSendGain(UBYTE s, UBYTE d, UWORD c) override { Log("MixSendGain", s, d, c); }
    void SendMixDCAGroupAssign(UBYTE b, UBYTE d, bool a) override { Log("MixDCA", b, d, a); }
    void SendDCAGain(UBYTE d, UWORD c) override { Log("DCAGain", d, c); }
    void SendDCAMute(UBYTE d, bool m) override { Log("DCAMute", d, m); }
    void SendFXSendGain(UBYTE s, UWORD c) override { Log("FXSendGain", s, c); }
    void SendFXSendMute(UBYTE s, bool m) override { Log("FXSendMute", s, m); }
    void SendFXSendDCAGroupAssign(UBYTE s, UBYTE d, bool a) override { Log("FXSendDCA", s, d, a); }
    void SendFXReturnGain(UBYTE f, UWORD c) override { Log("FXReturnGain", f, c); }
    void SendFXReturnMute(UBYTE f, bool m) override { Log("FXReturnMute", f, m); }
    void SendFXReturnMainOn(UBYTE f, bool o) override { Log("FXReturnMainOn", f, o); }
    void SendFXReturnSendGain(UBYTE f, UBYTE b, UWORD c) override { Log("FXReturnSendGain", f, b, c); }
    void SendFXReturnDCAGroupAssign(UBYTE f, UBYTE d, bool a) override { Log("FXReturnDCA", f, d, a); }

    std::vector<std::string> mReports;

private:
    void Log(const char* what, int a, int b, int c = -1)
    {
        std::string line = std::string(what) + " " + std::to_string(a) + " " + std::to_string(b);
        if (c >= 0)
            line += " " + std::to_string(c);
        mReports.push_back(line);
    }
};

class cMixerTest : public cProcessingTest
{
protected:
    static constexpr GAIN OFF = MINUS_INFINITY;

    void SetUp() override
    {
        cProcessingTest::SetUp();
        OpenBigStorage();
        gCrossFadeTimeInFrames = 0;
        mConfiguration = WorkedExampleMixerConfiguration();
    }

    void TearDown() override
    {
        gCrossFadeTimeInFrames = 0;
        cProcessingTest::TearDown();
    }

    void DestroyObjects() override
    {
        mDriver.reset();
        mDCA.reset();
        mFPGAMixer.reset();
        cProcessingTest::DestroyObjects();
    }

    // Builds the DCA object and the input mixer driver on the image as it was
    // stored (a restart of the unit), or on a cleared one.
    void Build(bool clearImage = false)
    {
        mDriver.reset();
        mDCA.reset();
        mFPGAMixer.reset();
        OpenBigStorage(clearImage);
        mFPGAMixer = std::make_unique<cFPGAMixer>(mFDSP.get(), mConfiguration);
        // What the FPGA mixer writes of its own is not the mixers' business.
        mSink.Clear();
        mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, mConfiguration, mRecall, mUpdate);
        mDriver = std::make_unique<cInputMixerDriver>(*mStorage, mDCA.get(), &mGanging, mRecall, mUpdate,
                                                      mFPGAMixer.get(), mConfiguration, mInputConfiguration);
        mMixer = mDriver->GetInputMixer();
    }

    void OpenBigStorage(bool clear = false)
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x100000, clear, true);
    }

    void MakeStereo(int pair) { mInputConfiguration.mIPStereoConfiguration.mStereo[pair] = 1; }

    // The FPGA word the driver writes for an input, a bus and a gain.
    static ULONG FPGAWord(GAIN gain, eInputMixSendSourceIndex index = eInputSendPostDelay)
    {
        return cInputMixerDriver::GainToCoefficient(gain, 0) * 8 + ULONG(index);
    }
    UWORD Address(UBYTE input, UBYTE bus) const
    {
        return UWORD(((mFPGAMixer->GetMixFrame(bus) * 128 + input) << 3) + mFPGAMixer->GetMixSlot(bus));
    }
    // The words written to the FPGA mixer since the last clear, as (address, word).
    std::vector<std::pair<UWORD, ULONG>> MixerWords() const
    {
        std::vector<std::pair<UWORD, ULONG>> out;
        for (const auto& w : mSink.FDSPWrites(eFPGAMixer))
            for (size_t k = 0; k < w.mData.size(); ++k)
                out.emplace_back(UWORD(w.mAddress + k), w.mData[k]);
        return out;
    }

    // The methods of the parameter messages a probe received, in order.
    static std::vector<UWORD> Methods(const cProbeNetObject* probe)
    {
        std::vector<UWORD> out;
        for (const cQZNetMessage& m : Params(probe))
            out.push_back(m.mMethod);
        return out;
    }

    // A parameter message from a probe.
    void SendParam(cProbeNetObject* from, UWORD method, const tBytes& data) { Send(from, mMixer, method, data); }
    static tBytes Code(GAIN gain) { return Word(GainToUWORD(gain)); }

    sMixerConfigurationSettings mConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    cStageBoxSceneSafesOrRecallFilter mRecall;
    cStageBoxSceneSafesOrRecallFilter mUpdate;
    cTestGanging mGanging;
    cTestMIDIReporter mMIDI;
    // Recalls a block that makes a channel a member of a DCA listened to on
    // PAFL bus 0, then one that takes it out again; after each the engine's
    // own answer (checked by expectEngine) and the PAFL active indication
    // the listener heard must agree.
    static void ExpectPAFLIndicationFollowsRecalledMembership(cProbeNetObject* listener, const tBytes& withMember,
                                                              const tBytes& withoutMember,
                                                              const std::function<void(const tBytes&)>& recall,
                                                              const std::function<void(bool)>& expectEngine)
    {
        const std::pair<const tBytes*, bool> recalls[] = {{&withMember, true}, {&withoutMember, false}};
        for (const auto& entry : recalls) {
            const bool active = entry.second;
            SCOPED_TRACE(active ? "member recalled in" : "member recalled out");
            listener->ClearReceived();
            recall(*entry.first);
            expectEngine(active);
            const auto indication = listener->ReceivedWithMethod(cDCALevelsAndMutes::M_DCA_PAFL_ACTIVE);
            ASSERT_FALSE(indication.empty());
            EXPECT_EQ(indication.back().GetDataBufferUBYTE(0), active ? 1 : 0);
        }
    }

    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cInputMixerDriver> mDriver;
    cInputMixer* mMixer = nullptr;
};
