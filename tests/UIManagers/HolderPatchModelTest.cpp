// The holder makes the whole patch model once, each owner claiming its
// points, and keeps it until it is deleted.
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "PatchModelFixture.h"

namespace {

using HolderPatchModelTest = PatchModelTest;

TEST_F(HolderPatchModelTest, TheHolderMakesThePatchModelOnce)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ASSERT_EQ(holder->GetAudioSendReceivePointManager(), mPoints);
    ASSERT_NE(holder->GetPAFLManager(), nullptr);
    ASSERT_NE(holder->GetRoutingManager(), nullptr);
    EXPECT_EQ(holder->GetPAFLManager()->GetPAFLObject(0)->GetSendPoints().first(),
              mPoints->GetSendPoint(SOURCE_PAFL, 0));
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 31)->GetParent(), mFX->GetFXUnit(15));
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 127)->GetParent(), Input(127));
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MIXRACK_ZV_1_2_INPUT, 31)->GetParent(),
              mSockets->GetInputSockets(cSocket::LOC_MIXRACK_CORVEX_12)[31]);

    ExpectError("The patch model was already created");
    holder->CreatePatchModel();
    EXPECT_EQ(holder->GetAudioSendReceivePointManager(), mPoints);
    EXPECT_EQ(holder->GetChannelManager(), mChannels);
    EXPECT_EQ(holder->GetSocketManager(), mSockets);

    // Taking the model down asks nothing of a holder that is going away.
    cUIManagerHolder::DeleteInstance();
    EXPECT_FALSE(cUIManagerHolder::HasInstance());
}

// A configuration change from the rack reaches every part of the model the
// holder made: the points' keys and texts, the channels and the PAFL buses.
TEST_F(HolderPatchModelTest, AConfigurationChangeReachesEveryPartOfTheModel)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cPAFLObject* thirdPAFL = holder->GetPAFLManager()->GetPAFLObject(2);
    ASSERT_NE(thirdPAFL, nullptr);
    EXPECT_FALSE(thirdPAFL->IsValid());
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_FX_SEND, 2)->GetChannelStripKey(),
              sChannelStripKey(eStereoFXSendChannelStrip, 0));

    sMixerConfigurationSettings mixer = Mixer();
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfPAFLs = 2;
    ASSERT_TRUE(SetRackMixer(mixer));
    holder->NewMixerConfiguration(false);
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_FX_SEND, 2)->GetChannelStripKey(),
              sChannelStripKey(eMonoFXSendChannelStrip, 2));
    cChannel* thirdFX = mChannels->GetChannel(eMonoFXSendChannelStrip, 2);
    ASSERT_NE(thirdFX, nullptr);
    EXPECT_EQ(thirdFX->GetChannelStripKey(), sChannelStripKey(eMonoFXSendChannelStrip, 2));
    EXPECT_EQ(thirdFX->GetSendPoints(), QList<cAudioSendPoint*>{mPoints->GetSendPoint(SOURCE_FX_SEND, 2)});
    EXPECT_TRUE(thirdPAFL->IsValid());

    // Inputs 3 and 4 become a pair.
    cAudioSendPoint* direct = mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 3);
    const QString monoDescription = direct->GetDescription();
    cQZNetMessage pairs(64);
    std::vector<UBYTE> flags(64, 0);
    flags[0] = flags[1] = 1;
    pairs.SetData(flags.data(), 64);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs);
    holder->NewInputConfiguration();
    EXPECT_TRUE(Input(3)->IsStereo());
    EXPECT_FALSE(Input(3)->IsLeftHandSide());
    EXPECT_NE(direct->GetDescription(), monoDescription);
}

} // namespace
