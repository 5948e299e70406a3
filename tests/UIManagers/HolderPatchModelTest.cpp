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

} // namespace
