// The touch screen's metering repeater: the selected channel's side-chain and
// post-compressor meters, the selection from the channel select switch, and
// what it refuses.
#include "KRX/KRXCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"

#include "support/MeteringRackStandIn.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
using tMessages = std::vector<tBytes>;

// Distinct values per block; the right of a pair is always the louder, so a
// side-chain meter that took the pair's louder value shows.
SWORD InputSideChain(int i) { return SWORD(-5000 + 7 * i); }
SWORD InputPostComp(int i) { return SWORD(-3000 + 11 * i); }
SWORD MixSideChain(int i) { return SWORD(-4000 + 3 * i); }
SWORD MixPostComp(int i) { return SWORD(-2000 + 5 * i); }

class TouchScreenMeteringRepeaterTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        ConnectRackDiscovery();
        // MG 0-57, MFx 58-59, SA 60-61 and 62-63.
        StoreRackMixerConfiguration(MakeMixerConfiguration(58, 0, 2, 0, 0, 2, eMainMixNone, 0, 0, 0));
        StoreRackStereoInputPairs({2, 63});
        mRepeater = std::make_unique<cTouchScreenMeteringRepeater>("Metering Repeater", true);
        mSources = std::make_unique<cProbeNetObject>("Metering Sources Stand-in");
        for (UWORD method : {UWORD(0x1954), UWORD(0x1955), UWORD(0x1858), UWORD(0x185A)}) {
            mProbes.push_back(std::make_unique<cProbeNetObject>(ProbeName(method).c_str()));
            CreateAssignmentsUtility("Metering Repeater", method, ProbeName(method).c_str(), 0x1000, false, 0, 0);
        }
        LinkAll();
    }
    void DestroyObjects() override
    {
        mProbes.clear();
        mSources.reset();
        mRepeater.reset();
        cDiscovery::DeleteInstance();
    }
    static std::string ProbeName(UWORD method) { return "Selected Meter Probe " + std::to_string(method); }
    cProbeNetObject& Probe(UWORD method)
    {
        const int index = method == 0x1954 ? 0 : method == 0x1955 ? 1 : method == 0x1858 ? 2 : 3;
        return *mProbes[index];
    }
    tMessages Got(UWORD method) { return Probe(method).DataReceivedWithMethod(0x1000); }
    void ClearProbes()
    {
        for (auto& probe : mProbes)
            probe->ClearReceived();
    }
    void Send(UWORD method, const tBytes& data)
    {
        mSources->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), method, data);
        Pump();
    }
    void Select(UBYTE type, UBYTE index) { Send(0x1866, {type, 0, index}); }
    // The four blocks the selected-channel compressor meters come from.
    void MeteringCycle()
    {
        Send(0x1003, MeterBlock(128, InputPostComp));
        Send(0x1006, MeterBlock(128, InputSideChain));
        Send(0x100D, MeterBlock(64, MixPostComp));
        Send(0x1010, MeterBlock(64, MixSideChain));
    }

    std::unique_ptr<cTouchScreenMeteringRepeater> mRepeater;
    std::unique_ptr<cProbeNetObject> mSources;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};

// Each selection's side-chain and post-compressor meters over one cycle, and
// the gain-reduction reset every selection sends, whatever it selects.
TEST_F(TouchScreenMeteringRepeaterTest, SelectedCompressorMetersBySelection)
{
    struct sCase {
        const char* mWhat;
        UBYTE mType;
        UBYTE mIndex;
        tMessages mSideChain;
        tMessages mPostComp;
        bool mMix, mInput, mFxReturn, mStereo;
    };
    const tMessages none;
    const std::vector<sCase> cases = {
        {"stereo input 4", 1, 4, {MeterAndFlag(InputSideChain(4), 1)}, {MeterAndFlag(InputPostComp(5), 1)},
         false, true, false, true},
        {"mono input 7", 1, 7, {MeterAndFlag(InputSideChain(7), 1)}, {MeterAndFlag(InputPostComp(7), 1)},
         false, true, false, false},
        {"stereo input 127: its pair would leave the block", 1, 127, {MeterAndFlag(InputSideChain(127), 1)}, none,
         false, true, false, true},
        {"mono group 1", 2, 1, {MeterAndFlag(MixSideChain(1), 1)}, {MeterAndFlag(MixPostComp(1), 1)},
         true, false, false, false},
        {"stereo aux 60", 5, 60, {MeterAndFlag(MixSideChain(60), 1)}, {MeterAndFlag(MixPostComp(61), 1)},
         true, false, false, true},
        {"stereo mix 63", 5, 63, none, none, true, false, false, true},
        {"mono FX send", 6, 58, none, none, false, false, false, false},
        {"wedge", 14, 3, none, none, true, false, false, false},
        {"IEM", 15, 3, none, none, true, false, false, false},
        {"FX return", 12, 2, none, none, false, false, true, true},
        {"DCA", 13, 2, none, none, false, false, false, false},
        {"past the strip types", 16, 2, none, none, false, false, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ClearProbes();
        Select(c.mType, c.mIndex);
        EXPECT_EQ(c.mType, mRepeater->GetSelectedType());
        EXPECT_EQ(c.mMix, mRepeater->IsMixSelected());
        EXPECT_EQ(c.mInput, mRepeater->IsInputSelected());
        EXPECT_EQ(c.mFxReturn, mRepeater->IsFixedStereoSelected());
        EXPECT_EQ(c.mStereo, mRepeater->IsSelectedStereo());
        EXPECT_EQ(Got(0x1858), (tMessages{{0, 0, 1}}));
        EXPECT_EQ(Got(0x185A), (tMessages{{0, 0, 1}}));
        MeteringCycle();
        EXPECT_EQ(Got(0x1954), c.mSideChain);
        EXPECT_EQ(Got(0x1955), c.mPostComp);
    }
}

// A selection restarts each meter once: the first value after it carries 1,
// the following ones 0, until the next selection.
TEST_F(TouchScreenMeteringRepeaterTest, RestartOncePerSelection)
{
    EXPECT_TRUE(mRepeater->IsSideChainRestartPending());
    EXPECT_TRUE(mRepeater->IsPostCompressorRestartPending());
    Select(1, 4);
    MeteringCycle();
    MeteringCycle();
    EXPECT_EQ(Got(0x1954), (tMessages{MeterAndFlag(InputSideChain(4), 1), MeterAndFlag(InputSideChain(4), 0)}));
    EXPECT_EQ(Got(0x1955), (tMessages{MeterAndFlag(InputPostComp(5), 1), MeterAndFlag(InputPostComp(5), 0)}));
    ClearProbes();
    // The same channel selected again restarts again; a mix takes the mix blocks.
    Select(3, 20);
    MeteringCycle();
    Select(3, 20);
    MeteringCycle();
    MeteringCycle();
    EXPECT_EQ(Got(0x1954), (tMessages{MeterAndFlag(MixSideChain(20), 1), MeterAndFlag(MixSideChain(20), 1),
                                      MeterAndFlag(MixSideChain(20), 0)}));
    EXPECT_EQ(Got(0x1955).size(), 3u);
    EXPECT_EQ(Got(0x1955)[1], MeterAndFlag(MixPostComp(20), 1));
}

// A short select message or metering block is refused with a log: the
// selection stays and nothing is read past the message's end.
TEST_F(TouchScreenMeteringRepeaterTest, ShortMessagesAreRefused)
{
    Select(1, 4);
    ClearProbes();
    ExpectError("Metering Repeater");
    Send(0x1866, {5, 0});
    EXPECT_TRUE(mRepeater->IsInputSelected());
    EXPECT_EQ(4, mRepeater->GetSelectedNumber());
    EXPECT_TRUE(Got(0x1858).empty());
    // Blocks that end before the selected input's values.
    Send(0x1006, MeterBlock(4, InputSideChain));
    Send(0x1003, MeterBlock(127, InputPostComp));
    Select(5, 60);
    ClearProbes();
    Send(0x1010, MeterBlock(60, MixSideChain));
    Send(0x100D, MeterBlock(63, MixPostComp));
    EXPECT_TRUE(Got(0x1954).empty());
    EXPECT_TRUE(Got(0x1955).empty());
    VerifyAndClearErrors();
    // The restart is still owed to the first whole block.
    MeteringCycle();
    EXPECT_EQ(Got(0x1954), (tMessages{MeterAndFlag(MixSideChain(60), 1)}));
}

// Under a flooded message queue the selected meters are dropped with the block.
TEST_F(TouchScreenMeteringRepeaterTest, FloodedQueueDropsSelectedMeters)
{
    Select(1, 4);
    for (int i = 0; i < 25001; ++i)
        mSources->Send(LOCAL_CONNECTION, mSources->GetHandle(), 0x0FFF);
    cQZNetMessage block;
    block.mMethod = 0x1006;
    block.mSource = mSources->GetHandle();
    block.mConnectionId = LOCAL_CONNECTION;
    const tBytes data = MeterBlock(128, InputSideChain);
    block.SetData(data.data(), static_cast<UWORD>(data.size()));
    mRepeater->EntrypointMessage(block);
    Pump(30000);
    EXPECT_TRUE(Got(0x1954).empty());
    EXPECT_EQ(1u, mRepeater->GetSkippedBlocks());
    Send(0x1006, data);
    EXPECT_EQ(Got(0x1954), (tMessages{MeterAndFlag(InputSideChain(4), 1)}));
}

// A mirror takes the source repeater's blocks and, at once, its ballistics.
TEST_F(TouchScreenMeteringRepeaterTest, MirrorFollowsAnotherRepeater)
{
    cProbeNetObject source("Mirrored Repeater", cTouchScreenMeteringRepeater::kNumberOfParameters);
    source.SetParameter(0x194F, Word(0x8000 + 512), false);
    source.SetParameter(0x1950, Word(0x8000 - 256), false);
    source.SetParameter(0x1951, Word(9), false);
    mRepeater->CreateMirrorAssignments("Mirrored Repeater", 0, false);
    LinkAll();
    EXPECT_EQ(512, mRepeater->GetRise());
    EXPECT_EQ(-256, mRepeater->GetFall());
    EXPECT_EQ(9, mRepeater->GetHold());
    Select(1, 4);
    source.SetParameter(0x1006, MeterBlock(128, InputSideChain), true);
    Pump();
    EXPECT_EQ(Got(0x1954), (tMessages{MeterAndFlag(InputSideChain(4), 1)}));
}

} // namespace
