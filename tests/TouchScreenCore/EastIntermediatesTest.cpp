// The East panel's In switch and peak objects: what they pass on, when the
// peak state turns on and off, and what a new subscriber is told.
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "KRX/TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
constexpr const char* kPeakName = "East Page 2 Top Peak LED";
constexpr const char* kSwitchName = "East Page 2 Top In Switch";

class EastIntermediatesTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMeter = std::make_unique<cProbeNetObject>("Meter", 2);
        mLED = std::make_unique<cProbeNetObject>("Peak LED", 1);
        mEngine = std::make_unique<cProbeNetObject>("Engine In", 1);
        mKey = std::make_unique<cProbeNetObject>("In Key", 2);
        mPeak = std::make_unique<cEastPeakIntermediate>(kPeakName);
        mSwitch = std::make_unique<cEastSwitchIntermediate>(kSwitchName);
        mEngine->SetParameter(4096, {1}, false);
        CreateAssignmentsUtility(kPeakName, 4098, "Peak LED", 4096, false, 0, 1);
        CreateAssignmentsUtility("Engine In", 4096, kSwitchName, 4096, true, 0, 1);
        CreateAssignmentsUtility(kSwitchName, 4096, "In Key", 4097, false, 0, 1);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mPeak.reset();
        mSwitch.reset();
        mMeter.reset();
        mLED.reset();
        mEngine.reset();
        mKey.reset();
    }
    void Level(UWORD method, SWORD level)
    {
        mMeter->Send(0, mPeak->GetHandle(), method, Word(UWORD(level)));
        Pump();
    }
    std::unique_ptr<cProbeNetObject> mMeter, mLED, mEngine, mKey;
    std::unique_ptr<cEastPeakIntermediate> mPeak;
    std::unique_ptr<cEastSwitchIntermediate> mSwitch;
};

TEST_F(EastIntermediatesTest, PeakGoesOnAtTheThresholdAndOffAfterNineteenLevelsBelow)
{
    // The new link was told the state at once.
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096), std::vector<tBytes>{{0}});
    mLED->ClearReceived();

    Level(4096, -768);
    EXPECT_TRUE(mLED->DataReceivedWithMethod(4096).empty());
    Level(4096, -767);
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096), std::vector<tBytes>{{1}});
    // Eighteen quiet levels, then a loud one restarts the hold without a message.
    for (int i = 0; i < 18; ++i)
        Level(4096, -20000);
    Level(4096, 0);
    for (int i = 0; i < 18; ++i)
        Level(4096, -20000);
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096).size(), 1u);
    EXPECT_TRUE(mPeak->GetPeak());
    Level(4096, -20000);
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096), (std::vector<tBytes>{{1}, {0}}));

    // A later subscriber hears the current state.
    Level(4096, 100);
    auto late = std::make_unique<cProbeNetObject>("Late LED", 1);
    CreateAssignmentsUtility(kPeakName, 4098, "Late LED", 4096, false, 0, 1);
    LinkAll();
    EXPECT_EQ(late->DataReceivedWithMethod(4096), std::vector<tBytes>{{1}});
    late.reset();
}

TEST_F(EastIntermediatesTest, StereoTakesTheHigherSideAndStatesArePassedOn)
{
    mLED->ClearReceived();
    // Mono ignores the stored right side.
    Level(4097, 0);
    Level(4096, -20000);
    EXPECT_TRUE(mLED->DataReceivedWithMethod(4096).empty());
    mPeak->SetStereo(true);
    Level(4096, -20000);
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096), std::vector<tBytes>{{1}});

    // A ready-made state on 4098 goes straight on.
    mMeter->Send(0, mPeak->GetHandle(), 4098, {0});
    Pump();
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096), (std::vector<tBytes>{{1}, {0}}));

    // Short messages are refused, logged.
    ExpectError(kPeakName);
    mMeter->Send(0, mPeak->GetHandle(), 4096, {1});
    Pump();
    EXPECT_EQ(mLED->DataReceivedWithMethod(4096).size(), 2u);
}

TEST_F(EastIntermediatesTest, AShortRightLevelIsRefusedAndKeepsTheStoredOne)
{
    mPeak->SetStereo(true);
    mLED->ClearReceived();
    Level(4097, -20000);
    ExpectError("\"East Page 2 Top Peak LED\" Method: 4097, Length: 1, Needed: 2");
    mMeter->Send(0, mPeak->GetHandle(), 4097, {0x00});
    Pump();
    Level(4096, -20000);
    EXPECT_TRUE(mLED->DataReceivedWithMethod(4096).empty());
}

TEST_F(EastIntermediatesTest, InKeyTogglesAndTheEngineStateReachesTheLEDOnly)
{
    // The sync brought the engine's state, passed on to the key's LED side.
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_EQ(mKey->DataReceivedWithMethod(4097).back(), tBytes{1});
    mEngine->ClearReceived();
    mKey->ClearReceived();

    mKey->Send(0, mSwitch->GetHandle(), 4097, {0});
    Pump();
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_TRUE(Params(mEngine.get()).empty());

    mKey->Send(0, mSwitch->GetHandle(), 4097, {1});
    Pump();
    EXPECT_EQ(mSwitch->GetState(), 0);
    EXPECT_EQ(mEngine->DataReceivedWithMethod(4096), std::vector<tBytes>{{0}});
    EXPECT_EQ(mKey->DataReceivedWithMethod(4097), std::vector<tBytes>{{0}});

    // The engine's own change is not echoed back to it.
    mEngine->ClearReceived();
    mEngine->SetParameter(4096, {1}, true);
    Pump();
    EXPECT_TRUE(mEngine->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(mKey->DataReceivedWithMethod(4097).back(), tBytes{1});

    ExpectError("Method undefined at this level: 4097");
    CreateAssignmentsUtility(kSwitchName, 4097, "In Key", 4096, false, 0, 1);
    LinkAll();
}

} // namespace
