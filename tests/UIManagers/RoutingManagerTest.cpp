// The routing manager: which record routes a pair of channels, the offset of
// the pair's parameters, the alternative records of the third main, and which
// types feed or control which.
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "PatchModelFixture.h"

#include <cstring>

namespace {

class RoutingManagerTest : public PatchModelTest
{
protected:
    cRoutingManager* Routing() const { return cUIManagerHolder::Instance()->GetRoutingManager(); }
    cChannel* Strip(eChannelStripType type, int number) const { return mChannels->GetChannel(type, UBYTE(number)); }
    // The parameter the caller links: base + offset, 0 for no such control.
    static int Param(UWORD base, int offset) { return base ? base + offset : 0; }
};

// Each row looks up the record of a pair, asks it for the pair's offset and adds that to the four
// bases. The sums are the parameter numbers a caller would link, so a wrong base and a wrong
// offset both show up here.
TEST_F(RoutingManagerTest, ParametersOfChannelPairs)
{
    cChannel* aux2 = Strip(eMonoAuxChannelStrip, 1);
    ASSERT_NE(aux2, nullptr);
    const int auxBus = aux2->GetBusNumber();
    cChannel* dca3 = mChannels->GetDCAChannels()[3];
    cChannel* group = Strip(eMonoGroupChannelStrip, 0);
    cChannel* matrix = Strip(eMonoMatrixChannelStrip, 1);
    cChannel* iem = mChannels->GetMonitorChannels()[1];
    cChannel* wedge = mChannels->GetMonitorChannels()[0];
    cChannel* fxReturn7 = mChannels->GetAllFXReturnChannels()[7];
    cChannel* stereoFX = Strip(eStereoFXSendChannelStrip, 0);

    struct sRow {
        const char* mWhat;
        cChannel* mA;
        cChannel* mB;
        int mOn, mLevel, mPrePost, mPan;
        const char* mMixer;
    };
    // An input has a block of 64 parameters with one place per bus, so input 5 starts at 5 * 64 =
    // 320 and the aux adds its bus number. On, level, pre/post and pan share this offset and
    // differ in their base.
    const int in5aux = 5 * 64 + auxBus;
    const int groupMix = group->GetMixNumber();
    // The stride depends on the pair. Input 5 to DCA 3 is 5 * 32 + 3 = 163, so 0xDA00 becomes
    // 0xDAA3, while a group to the same DCA counts the other way round, with the DCA times 64 plus
    // the group's mix number. A 0 marks a control the pair does not have, and the last three rows
    // have none at all.
    const sRow rows[] = {
        {"input to aux", Input(5), aux2, 0x5A00 + in5aux, 0x9A00 + in5aux, 0x7A00 + in5aux, 0xBA00 + in5aux,
         "Input Mixer"},
        {"aux from input", aux2, Input(5), 0x5A00 + in5aux, 0x9A00 + in5aux, 0x7A00 + in5aux, 0xBA00 + in5aux,
         "Input Mixer"},
        {"input to main", Input(5), nullptr, 0x3080 + 5, 0x3000 + 5, 0, 0x3200 + 5, "Input Mixer"},
        {"input to DCA", Input(5), dca3, 0xDA00 + 5 * 32 + 3, 0, 0, 0, "Input Mixer"},
        {"group to DCA", group, dca3, 0xA500 + groupMix + 3 * 64, 0, 0, 0, "Mix Mixer"},
        {"group to matrix", group, matrix, 0x6280 + groupMix * 64 + matrix->GetChannelNumber(),
         0x8280 + groupMix * 64 + matrix->GetChannelNumber(), 0x7280 + groupMix * 64 + matrix->GetChannelNumber(),
         0x9280 + groupMix * 64 + matrix->GetChannelNumber(), "Mix Mixer"},
        {"FX return to IEM", fxReturn7, iem, 0x46A0 + 39, 0, 0, 0, "FX Return Mixer"},
        {"input to wedge", Input(5), wedge, 0xEA80 + 5, 0, 0, 0, "Input Mixer"},
        {"stereo FX send to IEM", stereoFX, iem, 0x12D0 + 2 + 16, 0, 0, 0, "FX Send Mixer"},
        {"input to input", Input(5), Input(6), 0, 0, 0, 0, "Input Mixer"},
        {"aux to FX send", aux2, stereoFX, 0, 0, 0, 0, "FX Send Mixer"},
        {"DCA to monitor", dca3, iem, 0, 0, 0, 0, "Monitor Mixer"},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        const sRoutingParams record = Routing()->GetRoutingInfo(row.mA, row.mB);
        cChannel* main = Strip(eMainChannelStrip, 0);
        char mixer[cChannel::kNameBufferSize] = "unset";
        // The main mix is asked for with a null channel, but the offset needs a real one, so the
        // first main strip takes its place here.
        const int offset = record.GetParamOffset(row.mA, row.mB ? row.mB : main, mixer);
        EXPECT_EQ(Param(record.mOnBase, offset), row.mOn);
        EXPECT_EQ(Param(record.mLevelBase, offset), row.mLevel);
        EXPECT_EQ(Param(record.mPrePostBase, offset), row.mPrePost);
        EXPECT_EQ(Param(record.mPanBase, offset), row.mPan);
        // Without an on parameter there is nothing to link, so the mixer name is not compared for
        // such rows.
        if (record.mOnBase) {
            EXPECT_STREQ(mixer, row.mMixer);
        }
        EXPECT_EQ(record.mAlternative, nullptr);
    }
}

// A record whose types lie beyond the known ones says which side is damaged
// and counts that side as index 0.
TEST_F(RoutingManagerTest, ARecordOfUnknownTypesIsReportedAndCountsAsZero)
{
    // One past ROUTING_ANY_MIX, the last type the record knows; ROUTING_ANY_MIX itself is still
    // accepted without an error, as the last case shows.
    const auto unknown = sRoutingParams::eChannelType(sRoutingParams::ROUTING_ANY_MIX + 1);
    cChannel* dca3 = mChannels->GetDCAChannels()[3];
    const struct {
        sRoutingParams::eChannelType mMix, mChannel;
        int mMixErrors, mChannelErrors, mOffset;
    } cases[] = {
        {unknown, sRoutingParams::ROUTING_INPUT, 1, 0, 0},
        {sRoutingParams::ROUTING_DCA, unknown, 0, 1, 3},
        {unknown, unknown, 1, 1, 0},
        {sRoutingParams::ROUTING_NONE, sRoutingParams::ROUTING_ANY_MIX, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mMix << " " << c.mChannel);
        AllowError("Invalid MixChannelType");
        AllowError("Invalid ChannelType");
        const sRoutingParams record(0xDA00, 0, 0, 0, c.mMix, c.mChannel);
        // The channels stay the same, input 5 and DCA 3, and the types alone change the result.
        // With the channel side unknown it counts as 0 and the DCA's 3 remains; with the mix side
        // unknown the offset is 0. The null buffer shows that the mixer name is optional.
        EXPECT_EQ(record.GetParamOffset(Input(5), dca3, nullptr), c.mOffset);
        EXPECT_EQ(ErrorCount("Invalid MixChannelType"), c.mMixErrors);
        EXPECT_EQ(ErrorCount("Invalid ChannelType"), c.mChannelErrors);
        // The errors are cleared at the end of each case, as the counts above would otherwise
        // include those of the cases before.
        VerifyAndClearErrors();
    }
}

// The main mix mode is set to left, right and mono here, which gives the rack a main strip with
// index 2. The tests on that strip depend on it.
class ThirdMainRoutingTest : public RoutingManagerTest
{
protected:
    sMixerConfigurationSettings Mixer() const override
    {
        return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLRM, 1, 2, 1);
    }
};

TEST_F(ThirdMainRoutingTest, TheThirdMainTakesTheAlternative)
{
    EXPECT_EQ(Routing()->GetMainMixMode(), eMainMixLRM);
    cChannel* third = Strip(eMainChannelStrip, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Routing()->GetRoutingInfo(Input(5), third).mOnBase, 0x3100);
    // The order of the pair does not matter: the alternative is taken whichever side the third
    // main is on.
    EXPECT_EQ(Routing()->GetRoutingInfo(third, Input(5)).mOnBase, 0x3100);
    EXPECT_EQ(Routing()->GetRoutingInfo(Input(5), Strip(eMainChannelStrip, 0)).mOnBase, 0x3080);
    // The main mix without a channel takes the record itself.
    EXPECT_EQ(Routing()->GetRoutingInfo(Input(5), nullptr).mOnBase, 0x3080);
    // A group has no level to the third main.
    const sRoutingParams group = Routing()->GetRoutingInfo(Strip(eMonoGroupChannelStrip, 0), third);
    EXPECT_EQ(group.mOnBase, 0x20C0);
    // A base of 0 means no such control, so a caller must test the base before adding an offset to
    // it.
    EXPECT_EQ(group.mLevelBase, 0);
    EXPECT_EQ(Routing()->GetRoutingInfo(mChannels->GetAllFXReturnChannels()[0], third).mOnBase, 0x1840);

    // Back to plain left and right: the same pair takes the record.
    sMixerConfigurationSettings mixer = Mixer();
    mixer.mMainMixMode = eMainMixLR;
    ASSERT_TRUE(SetRackMixer(mixer));
    // The manager has to be told to read the mix configuration again after the rack's mixer has
    // changed. The strip fetched earlier is then looked up once more, and its on base goes from
    // 0x3100 back to 0x3080.
    Routing()->RefreshMixConfig();
    EXPECT_EQ(Routing()->GetRoutingInfo(Input(5), third).mOnBase, 0x3080);
}

TEST_F(RoutingManagerTest, TypesThatFeedAndControl)
{
    using P = sRoutingParams;
    // The lists are compared with their order, so moving a type within one fails the test just as
    // leaving it out does.
    EXPECT_EQ(Routing()->GetRelevantChannelTypesOut(P::ROUTING_GROUP),
              (QList<eChannelStripType>{eMonoMatrixChannelStrip, eStereoMatrixChannelStrip, eMainChannelStrip,
                                        eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eMonoAuxChannelStrip,
                                        eStereoAuxChannelStrip}));
    EXPECT_EQ(Routing()->GetRelevantChannelTypesIn(P::ROUTING_MATRIX),
              (QList<eChannelStripType>{eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                        eStereoAuxChannelStrip, eMainChannelStrip}));
    EXPECT_EQ(Routing()->GetRelevantChannelTypesDCA(P::ROUTING_MONITOR).size(), 11);
    EXPECT_TRUE(Routing()->GetRelevantChannelTypesDCA(P::ROUTING_INPUT).isEmpty());
    const auto row = Routing()->GetRelevantChannels(P::ROUTING_INPUT);
    // One row of the matrix, with an entry for each of its nine types. It is copied into a vector
    // so that a failure prints the values.
    EXPECT_EQ((std::vector<int>(row.begin(), row.end())), (std::vector<int>{0, 0, 1, 2, 3, 22, 0, 18, 25}));
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b) {
            // The record number is the same from both sides, which is why a pair may be given in
            // either order. A new route has to be entered in both cells.
            EXPECT_EQ(cRoutingManager::RoutingMatrix[a][b], cRoutingManager::RoutingMatrix[b][a]);
            // The second matrix holds the direction: a 1 in one cell goes with a -1 in the
            // mirrored one, so these two cells must also be changed together.
            EXPECT_EQ(cRoutingManager::RoutingMatrix2[a][b] == 1, cRoutingManager::RoutingMatrix2[b][a] == -1);
        }
    EXPECT_EQ(P::Translate(eStereoIEMChannelStrip), P::ROUTING_MONITOR);
    EXPECT_EQ(P::Translate(eMIDIChannelStrip), P::ROUTING_NONE);
    // Translating is not one to one. In-ear and wedge strips both become ROUTING_MONITOR, so the
    // way back gives a list of two.
    EXPECT_EQ(P::ChannelTypeToStripType(P::ROUTING_MONITOR),
              (QList<eChannelStripType>{eStereoIEMChannelStrip, eMonoWedgeChannelStrip}));

    // A strip without a routing type routes nowhere, on either side, and
    // says nothing: the surface's highlights ask it of every strip of a layer
    // (a MIDI strip beside the inputs) against the current mix.
    cChannel* midi = mChannels->GetMIDIStripChannels()[0];
    for (const auto& pair : {std::make_pair(midi, Input(2)), std::make_pair(Input(2), midi)}) {
        const sRoutingParams none = Routing()->GetRoutingInfo(pair.first, pair.second);
        EXPECT_EQ(none.mOnBase, 0);
        EXPECT_EQ(none.mLevelBase, 0);
        EXPECT_EQ(none.mMixType, P::ROUTING_NONE);
    }
}

} // namespace
