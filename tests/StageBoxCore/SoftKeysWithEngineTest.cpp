// The soft keys against the real mixers: the parameters the assignment
// helpers name must be the ones "Input Mixer" and "DCA Levels and Mutes" act on.
#include "MixerTestSupport.h"

#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "support/ChannelMapperProbe.h"

#include <memory>
#include <vector>

namespace {

class cSoftKeyLEDs : public cSoftLEDCallback
{
public:
    // Each key reports under the index it was created with, so a test reads a key's colour at its
    // creation position. The array has four places, so a test may create at most four keys.
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mColours[index] = colour; }
    eRGBLEDColours mColours[4] = {};
};

class SoftKeysWithEngineTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        // Pair 2 covers inputs 2 * 2 = 4 and 2 * 2 + 1 = 5, counted from zero.
        MakeStereo(2); // inputs 4 and 5
        Build();
        mMapper = MakeChannelMapperProbe();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "StageBox Metering Repeater",
                                                                   "MIDI Manager", "StageBox Scene Manager",
                                                                   mConfiguration, mInputConfiguration);
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The keys were given a raw pointer to the helpers, so they go first. The base fixture's
        // mixers go last.
        mKeys.clear();
        mHelpers.reset();
        mMapper.reset();
        cMixerTest::DestroyObjects();
    }
    // The index is the number of keys made so far, so the first key drives LED 0 and the second
    // LED 1. mKeys owns the key; the returned pointer stays good when the vector grows, because
    // only the unique_ptr moves. Linking runs again for each new key.
    cSoftControl* Key(const cSoftSetting& setting)
    {
        const UWORD index = static_cast<UWORD>(mKeys.size());
        mKeys.emplace_back(mFactory.FromSoftSetting(&setting, index, false, &mLEDs, "StageBox", mHelpers.get()));
        LinkAll();
        return mKeys.back().get();
    }
    void Press(cSoftControl* key)
    {
        // A press is both edges of the switch. The messages it causes are delivered by Pump, so
        // the tests can check mixer and LED state as soon as this returns.
        key->SwitchStateChanged(true);
        key->SwitchStateChanged(false);
        Pump();
    }

    cSoftKeyLEDs mLEDs;
    cSoftControlFactoryBase mFactory;
    std::unique_ptr<cProbeNetObject> mMapper;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::vector<std::unique_ptr<cSoftControl>> mKeys;
};

} // namespace

TEST_F(SoftKeysWithEngineTest, MuteKeyOnTheRightOfAPairMutesTheStereoInput)
{
    cSoftControl* key = Key(cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 5}, eRGBLEDRed));
    EXPECT_FALSE(key->GetLEDState());
    Press(key);
    // The key names input 5, but the mute is read on input 4, the left side of the pair.
    EXPECT_TRUE(mMixer->GetInputMute(4));
    EXPECT_EQ(mLEDs.mColours[0], eRGBLEDRed); // the mixer's answer lights it
    Press(key);
    EXPECT_FALSE(mMixer->GetInputMute(4));
    EXPECT_EQ(mLEDs.mColours[0], eRGBLEDOff);
}

TEST_F(SoftKeysWithEngineTest, MuteGroupKeyMutesItsDCA)
{
    cSoftControl* key = Key(cChannelBasedSoftSetting(eSoftFunctionMuteGroup, {eDCAChannelStrip, 25}, eRGBLEDRed));
    Press(key);
    EXPECT_EQ(mDCA->GetDCA(25).mMute, 1);
    EXPECT_TRUE(key->GetLEDState());
}

TEST_F(SoftKeysWithEngineTest, PAFLKeyAndPAFLClearKeyWorkTheSamePAFL)
{
    cSoftControl* pafl = Key(cPAFLSoftSetting({eInputChannelStrip, 3}, eRGBLEDYellow, 0, false));
    cSoftControl* clear = Key(cPAFLClearSoftSetting(0, false, eRGBLEDYellow));
    Press(pafl);
    EXPECT_TRUE(mMixer->IsPAFLActive(3, 0));
    EXPECT_TRUE(pafl->GetLEDState());
    // The clear key has not been pressed yet: it lights because a PAFL is active.
    EXPECT_TRUE(clear->GetLEDState());
    Press(clear);
    EXPECT_FALSE(mMixer->IsPAFLActive(3, 0));
    EXPECT_FALSE(pafl->GetLEDState());
    EXPECT_FALSE(clear->GetLEDState());
}
