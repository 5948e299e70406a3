// A storm of malformed messages from a peer over the whole mix rack: a few
// objects of every class the rack root builds are sent every method they
// might handle, cut short, padded and filled with noise and edge values.
// Whatever a surface or another rack sends must be refused or clamped with a
// logged error: never a crash, a hang or a lost configuration.
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"

#include "NolbaBoxTestSupport.h"
#include "support/PeerMessageStorm.h"

namespace {

class PeerMessageStormTest : public tPeerMessageStormTest<cNolbaBoxFixture>
{
};

TEST_F(PeerMessageStormTest, EveryClassOfTheMixRackSurvivesEveryMethodAtEveryLength)
{
    Build();
    ASSERT_EQ(mBox->GetBootStatusCode(), 0u);
    // A configuration of the user's, not the first start's.
    const sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    StoreMixerConfiguration(mixer);
    ASSERT_TRUE(mBox->GetIdentification()->GetMixerConfiguration() == mixer);

    const UWORD identity = mBox->GetIdentification()->GetHandle();
    const auto leftOut = [&](const sTarget& target, UWORD method) {
        if (target.mHandle != identity)
            return false;
        switch (method) {
        // A new configuration rebuilds the whole engine (and deletes the
        // objects still to be stormed): a request to do just that.
        case cNolbaIdentification::eSetMixerConfigurationRequest:
        case cNolbaIdentification::eSetInputConfigurationRequest:
        case cNolbaIdentification::eMixerConfiguration:
        case cNolbaIdentification::eInputConfiguration:
        // Flushes every disk of the machine, whatever the data.
        case cNolbaIdentification::eSyncFileSystems:
            return true;
        default:
            return false;
        }
    };
    // About 6,200 objects of 77 classes: four of each keep the storm within
    // its time under the sanitizers.
    const sStormed stormed = StormEveryClass(4, leftOut, cAudioCoreTest::kPumpLimit);
    EXPECT_GT(stormed.mTargets, 150u);
    EXPECT_GT(stormed.mSent, 500000);
    EXPECT_EQ(mBox->GetBootStatusCode(), 0u);
    EXPECT_TRUE(mBox->GetIdentification()->GetMixerConfiguration() == mixer);
    VerifyAndClearErrors();

    // A restart reads the same configuration from the rack's image. What the
    // storm stored is read back too and logged again where the engine keeps
    // it but cannot use it (a patch source of an unsupported type is routed
    // silent, a side-chain band of a type without a design is reset).
    AllowError("");
    mBox.reset();
    Pump();
    Build();
    EXPECT_TRUE(mBox->GetIdentification()->GetMixerConfiguration() == mixer);
}

} // namespace
