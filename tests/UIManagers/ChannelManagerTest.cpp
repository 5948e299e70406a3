// The channel manager: lookups by strip, lists for the forms, stepping
// between channels, and configuration changes passed to the channels.
#include "PatchModelFixture.h"

namespace {

using ChannelManagerTest = PatchModelTest;

TEST_F(ChannelManagerTest, Lookups)
{
    const sMixerConfigurationSettings mixer = Mixer();
    EXPECT_EQ(mChannels->GetChannel(eDCAChannelStrip, 24), mChannels->GetMuteGroupChannels()[0]);
    EXPECT_EQ(mChannels->GetChannel(eDCAChannelStrip, 23), mChannels->GetDCAChannels()[23]);
    EXPECT_EQ(mChannels->GetChannel(eFXReturnChannelStrip, 3), mChannels->GetAllFXReturnChannels()[6]);
    EXPECT_EQ(mChannels->GetChannel(eInputChannelStrip, 127), Input(127));
    EXPECT_EQ(mChannels->GetChannel(eStereoIEMChannelStrip, 9), mChannels->GetMonitorChannels()[1]);
    EXPECT_EQ(mChannels->GetChannel(eMonoWedgeChannelStrip, 3), mChannels->GetMonitorChannels()[0]);
    EXPECT_EQ(mChannels->GetChannel(eMonoAuxChannelStrip, 1),
              mChannels->GetAllMixOutputChannels()[mixer.GetNumberOfMixChannel(eMonoAuxChannelStrip, 1)]);
    // A bus the configuration does not have.
    EXPECT_EQ(mChannels->GetChannel(eMonoAuxChannelStrip, 2), nullptr);
    for (int n : {0, 5, 255})
        EXPECT_EQ(mChannels->GetChannel(eNoChannelStrip, UBYTE(n)), nullptr);

    struct sBad {
        eChannelStripType mType;
        int mNumber;
        const char* mTrace;
    };
    const sBad bad[] = {
        {eChannelStripType(9), 0, "Asking for unknown channel type - 9"},
        {eChannelStripType(17), 0, "Asking for unknown channel type - 17"},
        {eInputChannelStrip, 128, "Channel number out of range: type 1, number 128"},
        {eFXReturnChannelStrip, 16, "Channel number out of range: type 12, number 16"},
        {eDCAChannelStrip, 32, "Channel number out of range: type 13, number 32"},
        {eMIDIChannelStrip, 40, "Channel number out of range: type 16, number 40"},
    };
    for (const sBad& b : bad) {
        ExpectError(b.mTrace);
        EXPECT_EQ(mChannels->GetChannel(b.mType, UBYTE(b.mNumber)), nullptr) << b.mTrace;
    }
    VerifyAndClearErrors();
    ExpectError("Asking for unknown channel type - 9");
    EXPECT_TRUE(mChannels->GetChannels(eChannelStripType(9)).isEmpty());

    const QList<cChannel*> keyed = mChannels->GetChannels(
        QList<sChannelStripKey>{{eInputChannelStrip, 3}, {eNoChannelStrip, 0}, {eDCAChannelStrip, 2}});
    EXPECT_EQ(keyed, (QList<cChannel*>{Input(3), nullptr, mChannels->GetDCAChannels()[2]}));
}

TEST_F(ChannelManagerTest, ListsForTheForms)
{
    const sMixerConfigurationSettings mixer = Mixer();
    // Inputs 0 and 1 are a stereo pair: only the left is listed.
    const QList<cChannel*> inputs = mChannels->GetChannels(eInputChannelStrip);
    EXPECT_EQ(inputs.size(), 127);
    EXPECT_EQ(inputs[0], Input(0));
    EXPECT_EQ(inputs[1], Input(2));
    const QList<cChannel*> stereoGroups = mChannels->GetChannels(eStereoGroupChannelStrip);
    ASSERT_EQ(stereoGroups.size(), mixer.mNumberOfStereoGroups);
    for (cChannel* channel : stereoGroups)
        EXPECT_TRUE(channel->IsLeftHandSide());
    EXPECT_EQ(mChannels->GetChannels(eMonoAuxChannelStrip).size(), mixer.mNumberOfMonoAuxes);
    EXPECT_EQ(mChannels->GetChannels(eDCAChannelStrip).size(), 24);
    EXPECT_EQ(mChannels->GetChannels(eStereoIEMChannelStrip).size(), 2);
    EXPECT_EQ(mChannels->GetChannels(eFXReturnChannelStrip).size(), 16);
    EXPECT_EQ(mChannels->GetChannels(eMainChannelStrip).size(), mixer.GetNumberOfActiveMainMixChannels());

    const QList<cChannel*> fxSends = mChannels->GetAllFXSendChannels();
    ASSERT_EQ(fxSends.size(), mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends);
    EXPECT_EQ(fxSends.last()->GetChannelStripKey().mType, eStereoFXSendChannelStrip);
    EXPECT_EQ(mChannels->GetVisibleFXSendChannels(), fxSends);
    EXPECT_EQ(mChannels->GetVisibleMonitorChannels().size(), 2);

    QList<cChannel*> mixes = mChannels->GetVisibleMixOutputChannels();
    const int before = mixes.size();
    mChannels->FilterChannelsByType(mixes, eMonoGroupChannelStrip);
    EXPECT_EQ(mixes.size(), before - mixer.mNumberOfMonoGroups);
    for (cChannel* channel : mixes)
        EXPECT_NE(channel->GetChannelStripKey().mType, eMonoGroupChannelStrip);
}

TEST_F(ChannelManagerTest, SteppingBetweenChannels)
{
    const QList<cChannel*> monitors = mChannels->GetMonitorChannels();
    struct sStep {
        cChannel* mFrom;
        cChannel* mNext;
        cChannel* mPrevious;
    };
    const sStep steps[] = {
        {Input(0), Input(2), Input(0)},
        {Input(127), Input(127), Input(126)},
        {Input(1), Input(0), Input(1)},    // not listed: next is the first
        {monitors[0], monitors[1], monitors[0]},
        {monitors[1], monitors[2], monitors[0]},
        {monitors[2], monitors[2], monitors[1]},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mFrom->ShortName().toStdString());
        EXPECT_EQ(mChannels->GetNextChannel(step.mFrom), step.mNext);
        EXPECT_EQ(mChannels->GetPreviousChannel(step.mFrom), step.mPrevious);
    }
}

// The last pair of a group is partnered as the first is: the right side of
// input pair 64 and of the last FX return takes its texts from its left.
TEST_F(ChannelManagerTest, TheLastPairsArePartnersToo)
{
    cQZNetMessage pairs(64);
    std::vector<UBYTE> flags(64, 0);
    flags[63] = 1;
    pairs.SetData(flags.data(), 64);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs);
    mChannels->NewInputConfiguration();
    EXPECT_EQ(Input(127)->GetPairedChannel(), Input(126));
    EXPECT_EQ(Input(126)->GetPairedChannel(), Input(127));
    EXPECT_EQ(Input(127)->ShortName(), "StIp127/128");
    const QList<cChannel*> returns = mChannels->GetAllFXReturnChannels();
    EXPECT_EQ(returns[31]->GetPairedChannel(), returns[30]);
    EXPECT_EQ(returns[31]->reallyShortName(), "FXR16");
}

// A stereo bus that a new configuration brings in takes its right insert
// return from the left one the engine patched while no channel owned it.
TEST_F(ChannelManagerTest, ANewStereoBusDerivesItsRightReturnFromItsLeft)
{
    const eAudioTargetType left = TARGET_STEREO_AUX_INSERT_RETURN_LEFT;
    const UWORD entries = cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[left];
    std::vector<UBYTE> patch;
    for (UWORD i = 0; i < entries; ++i) {
        const sAudioSource source = SourceOf(mPoints->GetReceivePoint(left, i));
        patch.push_back(UBYTE(source.meType));
        patch.push_back(UBYTE(source.mNumber >> 8));
        patch.push_back(UBYTE(source.mNumber));
    }
    patch[3] = UBYTE(SOURCE_FX_UNIT_OUTPUT); // stereo aux 2 returns from FX unit 2's first output
    patch[4] = 0;
    patch[5] = 2;
    cQZNetMessage message(UWORD(patch.size()));
    message.mMethod = cAudioSendReceivePointManager::GetParameterOfTargetType(left);
    message.SetData(patch.data(), UWORD(patch.size()));
    mPoints->EntrypointMessage(message);
    ASSERT_EQ(mPoints->GetReceivePoint(left, 1)->GetParent(), nullptr);

    sMixerConfigurationSettings mixer = Mixer();
    mixer.mNumberOfStereoAuxes = 2;
    ASSERT_TRUE(SetRackMixer(mixer));
    mChannels->NewMixerConfiguration(false);
    cAudioReceivePoint* right = mPoints->GetReceivePoint(TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 1);
    ASSERT_EQ(right->GetParent(), mChannels->GetChannel(eStereoAuxChannelStrip, 1)->GetPairedChannel());
    EXPECT_EQ(SourceOf(right), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 3));
}

TEST_F(ChannelManagerTest, AMixerConfigurationChangeResyncsTheMixes)
{
    // Two more mono auxes: the mix numbers move, and every mix gives back
    // its points before any claims again.
    sMixerConfigurationSettings mixer = Mixer();
    mixer.mNumberOfMonoAuxes = 4;
    ASSERT_TRUE(SetRackMixer(mixer));
    cChannel* fourthAux = mChannels->GetAllMixOutputChannels()[mixer.GetNumberOfMixChannel(eMonoAuxChannelStrip, 3)];
    auto keyChanged = Count(fourthAux, &cChannel::ChannelStripKeyChanged);
    mChannels->NewMixerConfiguration(false);
    EXPECT_EQ(mChannels->GetChannel(eMonoAuxChannelStrip, 3), fourthAux);
    EXPECT_EQ(fourthAux->GetChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 3));
    EXPECT_EQ(*keyChanged, 1);
    for (int type = 1; type < cAudioSendReceivePointManager::kNumberOfSourceTypes; ++type)
        for (UWORD n = 0; n < cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(type)); ++n) {
            cAudioSendPoint* point = mPoints->GetSendPoint(eAudioSourceType(type), n);
            if (point->GetParentType() == PARENT_CHANNEL) {
                auto* owner = dynamic_cast<cChannel*>(point->GetParent());
                ASSERT_TRUE(owner->GetSendPoints().contains(point)) << type << " " << n;
            }
        }
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MONO_AUX_OUTPUT, 3)->GetParent(), fourthAux);

    // An input configuration change makes inputs 2 and 3 a pair.
    cQZNetMessage pairs(64);
    std::vector<UBYTE> flags(64, 0);
    flags[0] = flags[1] = 1;
    pairs.SetData(flags.data(), 64);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs);
    auto stereo = Count(Input(3), &cChannel::StereoChanged);
    mChannels->NewInputConfiguration();
    EXPECT_TRUE(Input(3)->IsStereo());
    EXPECT_FALSE(Input(3)->IsLeftHandSide());
    EXPECT_EQ(*stereo, 1);
    EXPECT_EQ(Input(2)->ShortName(), "StIp3/4");
}

} // namespace

namespace {

// The holder makes the point manager first and the channels later, outside
// the poll lock, so the engine's patch can reach the points before any
// channel owns them.
class ChannelsMadeAfterThePatchTest : public PointManagerTest
{
protected:
    std::vector<int> StereoPairs() const override { return {0}; }
    cAudioSendReceivePointManager* CreatePoints() override
    {
        EXPECT_TRUE(SetRackMixer(WorkedExampleMixerConfiguration()));
        return PointManagerTest::CreatePoints();
    }
    void DestroyObjects() override
    {
        mChannels.reset();
        PointManagerTest::DestroyObjects();
    }
    std::unique_ptr<cChannelManager> mChannels;
};

// A stereo mix's right insert return is not in the engine's patch: each
// channel derives it from its left side once it owns its points, also when
// the left side's patch came first.
TEST_F(ChannelsMadeAfterThePatchTest, AStereoMixsRightReturnFollowsALeftPatchedBeforeTheChannelWasMade)
{
    const eAudioTargetType left = TARGET_STEREO_AUX_INSERT_RETURN_LEFT;
    const UWORD entries = cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[left];
    std::vector<UBYTE> patch(size_t(entries) * 3, 0);
    patch[0] = UBYTE(SOURCE_FX_UNIT_OUTPUT); // stereo aux 1 returns from FX unit 2's first output
    patch[2] = 2;
    cQZNetMessage message(UWORD(patch.size()));
    message.mMethod = cAudioSendReceivePointManager::GetParameterOfTargetType(left);
    message.SetData(patch.data(), UWORD(patch.size()));
    mPoints->EntrypointMessage(message);
    ASSERT_EQ(SourceOf(mPoints->GetReceivePoint(left, 0)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2));
    ASSERT_EQ(mPoints->GetReceivePoint(left, 0)->GetParent(), nullptr);

    mChannels = std::make_unique<cChannelManager>(mPoints);
    cAudioReceivePoint* right = mPoints->GetReceivePoint(TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 0);
    ASSERT_NE(right->GetParent(), nullptr);
    EXPECT_EQ(SourceOf(right), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 3));
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 3)->GetFirstReceivePoint(), right);
}

} // namespace
