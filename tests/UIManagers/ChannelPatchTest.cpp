// A channel's patch: the points it claims, patching its input and inserts as
// one task list, the stereo validation that keeps a right side one source
// after its left, inserts on an FX unit, and the socket that gives a preamp.
#include "PatchModelFixture.h"

namespace {

class ChannelPatchTest : public PatchModelTest
{
protected:
    cAudioSendPoint* Send(eAudioSourceType type, int number) const { return mPoints->GetSendPoint(type, UWORD(number)); }
    cAudioReceivePoint* Receive(eAudioTargetType type, int number) const
    {
        return mPoints->GetReceivePoint(type, UWORD(number));
    }
    sAudioSource StartOf(cChannel* channel) const { return SourceOf(channel->GetChannelStart()); }
    // The channel sources' patch as the engine would send it now.
    std::vector<UBYTE> CurrentInputPatch() const
    {
        std::vector<UBYTE> patch;
        for (int i = 0; i < 128; ++i) {
            const cAudioSendPoint* source = Receive(TARGET_INPUT_CHANNEL_SOURCE, i)->GetSendPoint();
            patch.push_back(UBYTE(source->GetAudioSource().meType));
            patch.push_back(UBYTE(source->GetAudioSource().mNumber >> 8));
            patch.push_back(UBYTE(source->GetAudioSource().mNumber));
        }
        return patch;
    }
    // The engine's patch of the channel sources reaching the manager.
    void DeliverInputPatch(const std::vector<UBYTE>& patch)
    {
        cQZNetMessage message(UWORD(patch.size()));
        message.mMethod = cAudioSendReceivePointManager::GetParameterOfTargetType(TARGET_INPUT_CHANNEL_SOURCE);
        message.SetData(patch.data(), UWORD(patch.size()));
        mPoints->EntrypointMessage(message);
    }
};

TEST_F(ChannelPatchTest, ClaimsThePointsOfItsStrip)
{
    EXPECT_EQ(Input(5)->GetReceivePoints(),
              (QList<cAudioReceivePoint*>{Receive(TARGET_INPUT_CHANNEL_SOURCE, 5),
                                          Receive(TARGET_INPUT_INSERT_RETURN_A, 5),
                                          Receive(TARGET_INPUT_INSERT_RETURN_B, 5)}));
    EXPECT_EQ(Input(5)->GetSendPoints(),
              (QList<cAudioSendPoint*>{Send(SOURCE_INPUT_DIRECT_OUTPUT, 5), Send(SOURCE_INPUT_INSERT_A_SEND, 5),
                                       Send(SOURCE_INPUT_INSERT_B_SEND, 5)}));
    cChannel* aux = mChannels->GetChannel(eStereoAuxChannelStrip, 0);
    cChannel* auxRight = aux->GetPairedChannel();
    EXPECT_EQ(auxRight->GetSendPoints(),
              (QList<cAudioSendPoint*>{Send(SOURCE_STEREO_AUX_OUTPUT, 1), Send(SOURCE_STEREO_AUX_INSERT_SEND, 1)}));
    EXPECT_EQ(auxRight->GetReceivePoints(),
              (QList<cAudioReceivePoint*>{Receive(TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT, 0),
                                          Receive(TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 0)}));
    cChannel* stereoFX = mChannels->GetChannel(eStereoFXSendChannelStrip, 0);
    EXPECT_EQ(stereoFX->GetSendPoints(), QList<cAudioSendPoint*>{Send(SOURCE_FX_SEND, 2)});
    EXPECT_TRUE(stereoFX->GetPairedChannel()->GetSendPoints().isEmpty());
    EXPECT_EQ(mChannels->GetMonitorChannels()[2]->GetSendPoints(), QList<cAudioSendPoint*>{Send(SOURCE_IEM, 1)});
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[3]->GetReceivePoints(),
              QList<cAudioReceivePoint*>{Receive(TARGET_FX_RETURN_INPUT, 3)});
    EXPECT_TRUE(mChannels->GetDCAChannels()[0]->GetReceivePoints().isEmpty());

    ExpectError("no channel start found");
    EXPECT_EQ(mChannels->GetDCAChannels()[0]->GetChannelStart(), mPoints->GetInvalidTargetReceivePoint());
    ExpectError("no input source found -- 13:0 -- 3:0");
    EXPECT_EQ(mChannels->GetDCAChannels()[0]->GetInputSource(), mPoints->GetMutedChannelSendPoint());
    // Whether a channel without a start has an input is asked of any selected
    // channel: plainly no, without an error.
    EXPECT_FALSE(mChannels->GetDCAChannels()[0]->HasInputAssigned());
    EXPECT_FALSE(mChannels->GetChannel(eMonoFXSendChannelStrip, 0)->HasInputAssigned());
    Input(5)->SetInputSource(Send(SOURCE_MIXRACK_LOCAL_INPUT, 2), mPoints->GetMutedChannelSendPoint());
    EXPECT_TRUE(Input(5)->HasInputAssigned());
    Input(5)->SetInputSource(mPoints->GetMutedChannelSendPoint(), mPoints->GetMutedChannelSendPoint());
    EXPECT_FALSE(Input(5)->HasInputAssigned());
}

// Every bus with inserts finds its own insert send and return, the right
// side of a stereo bus included: a miss would patch an insert onto nothing.
TEST_F(ChannelPatchTest, EveryMixWithInsertsFindsItsOwnInsertPoints)
{
    struct sRow {
        eChannelStripType mType;
        int mNumber;
        bool mRight;
        eAudioTargetType mReturn;
        int mReturnNumber;
        eAudioSourceType mSend;
        int mSendNumber;
    };
    const sRow rows[] = {
        {eMonoGroupChannelStrip, 1, false, TARGET_MONO_GROUP_INSERT_RETURN, 1, SOURCE_MONO_GROUP_INSERT_SEND, 1},
        {eStereoGroupChannelStrip, 0, false, TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, 0,
         SOURCE_STEREO_GROUP_INSERT_SEND, 0},
        {eMonoAuxChannelStrip, 0, false, TARGET_MONO_AUX_INSERT_RETURN, 0, SOURCE_MONO_AUX_INSERT_SEND, 0},
        {eStereoAuxChannelStrip, 0, true, TARGET_STEREO_AUX_INSERT_RETURN_RIGHT, 0, SOURCE_STEREO_AUX_INSERT_SEND,
         1},
        {eMonoMatrixChannelStrip, 1, false, TARGET_MONO_MATRIX_INSERT_RETURN, 1, SOURCE_MONO_MATRIX_INSERT_SEND, 1},
        {eStereoMatrixChannelStrip, 0, false, TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, 0,
         SOURCE_STEREO_MATRIX_INSERT_SEND, 0},
        {eStereoMatrixChannelStrip, 0, true, TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT, 0,
         SOURCE_STEREO_MATRIX_INSERT_SEND, 1},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.mType) << ":" << row.mNumber << (row.mRight ? " right" : ""));
        cChannel* channel = mChannels->GetChannel(row.mType, UBYTE(row.mNumber));
        ASSERT_NE(channel, nullptr);
        if (row.mRight)
            channel = channel->GetPairedChannel();
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->GetInsertReturnPoint(cChannel::eInsertA), Receive(row.mReturn, row.mReturnNumber));
        EXPECT_EQ(channel->GetInsertSendPoint(cChannel::eInsertA), Send(row.mSend, row.mSendNumber));
    }
}

TEST_F(ChannelPatchTest, StereoInputRightSideFollowsTheLeft)
{
    struct sRow {
        const char* mWhat;
        sAudioSource mLeft;
        sAudioSource mExpectedRight;
    };
    const sRow rows[] = {
        {"next socket", {SOURCE_MIXRACK_LOCAL_INPUT, 6}, {SOURCE_MIXRACK_LOCAL_INPUT, 7}},
        {"muted", {SOURCE_MUTED_CHANNEL, 0}, {SOURCE_MUTED_CHANNEL, 0}},
        {"signal generator", {SOURCE_MONITOR_DSP, 9}, {SOURCE_MONITOR_DSP, 9}},
        {"other monitor output", {SOURCE_MONITOR_DSP, 3}, {SOURCE_MONITOR_DSP, 4}},
        // Past the last point the manager's fallback, the muted point.
        {"last socket", {SOURCE_MIXRACK_LOCAL_INPUT, 63}, {SOURCE_MUTED_CHANNEL, 0}},
    };
    AllowError("SourceType out of range: Type 0, Num: 64");
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        Input(0)->SetInputSource(mPoints->GetSendPoint(row.mLeft), mPoints->GetMutedChannelSendPoint());
        EXPECT_EQ(StartOf(Input(0)), row.mLeft);
        EXPECT_EQ(StartOf(Input(1)), row.mExpectedRight);
    }
    // A change of the right side alone is undone.
    Input(0)->SetInputSource(Send(SOURCE_MIXRACK_LOCAL_INPUT, 6), Send(SOURCE_MIXRACK_LOCAL_INPUT, 7));
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 1, SOURCE_MIXRACK_LOCAL_INPUT, 20);
    EXPECT_EQ(StartOf(Input(1)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 7));

    // Insert returns follow without the signal generator exception.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 0, SOURCE_MONITOR_DSP, 9);
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 1)), sAudioSource(SOURCE_MONITOR_DSP, 10));
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_B, 1, SOURCE_MIXRACK_LOCAL_INPUT, 3);
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 1)), SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 0)));

    // A mono input is left as patched.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 5, SOURCE_MIXRACK_LOCAL_INPUT, 20);
    EXPECT_EQ(StartOf(Input(5)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 20));
    EXPECT_EQ(StartOf(Input(4)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 4));
}

TEST_F(ChannelPatchTest, AValidationFromTheEngineIsSentOnce)
{
    // The engine patches only the left input; the right follows, and only
    // the channel source patch goes back, once, on the next tick.
    cProbeNetObject* probe = Listen(cAudioSendReceivePointManager::GetParameterOfTargetType(TARGET_INPUT_CHANNEL_SOURCE));
    std::vector<UBYTE> patch = CurrentInputPatch();
    patch[2] = 40;    // input 1 (the left) from local input 41
    DeliverInputPatch(patch);
    EXPECT_EQ(StartOf(Input(1)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 41));
    // The incoming patch itself is passed on to other listeners at once.
    Pump();
    probe->ClearReceived();
    Tick();
    Tick();
    const auto sent = probe->DataReceivedWithMethod(4096);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][5], 41);
}

TEST_F(ChannelPatchTest, ASocketMadeAfterTheEnginesPatchGivesTheChannelItFeedsItsPreamp)
{
    // The program makes the sockets after the channels, and the engine's patch
    // can arrive in between: rack socket 41 has not claimed its point yet when
    // the engine feeds input 5 from it.
    cSocket* socket = RackInput(40);
    socket->ReleaseAllSendPoints();
    cProbeNetObject* probe = Listen(cAudioSendReceivePointManager::GetParameterOfTargetType(TARGET_INPUT_CHANNEL_SOURCE));
    std::vector<UBYTE> patch = CurrentInputPatch();
    patch[3 * 4 + 2] = 40;
    DeliverInputPatch(patch);
    Pump();
    Tick(2);
    ASSERT_EQ(StartOf(Input(4)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 40));
    ASSERT_EQ(Input(4)->GetPreampSocket(), nullptr);
    ASSERT_FALSE(Input(4)->HasPreamp());
    probe->ClearReceived();

    auto preamp = Count(Input(4), &cChannel::HasPreampChanged);
    auto start = Count(Input(4), &cChannel::ChannelStartReceivePointUpdated);
    auto feed = Count(Receive(TARGET_INPUT_CHANNEL_SOURCE, 4), &cAudioReceivePoint::SendPointHasChanged);
    socket->ClaimAudioParentage();
    EXPECT_EQ(Input(4)->GetPreampSocket(), socket);
    EXPECT_TRUE(Input(4)->HasPreamp());
    EXPECT_EQ(*preamp, 1);
    // Told as of a patch change: the forms that follow the channel's start read it again.
    EXPECT_EQ(*start, 1);
    EXPECT_EQ(*feed, 1);
    // The socket's preamp changes reach the channel from now on.
    socket->setExists(false);
    EXPECT_FALSE(Input(4)->HasPreamp());
    EXPECT_EQ(*preamp, 2);
    // The patch is the one the engine sent: nothing goes back.
    Tick(2);
    EXPECT_TRUE(probe->DataReceivedWithMethod(4096).empty());
    // The phantom power link the socket undid and made again.
    LinkAll();
}

TEST_F(ChannelPatchTest, MonoInsertOnAnFXUnitFeedsBothInputsAndFreesItsOldInsert)
{
    cFXUnit* unit = mFX->GetFXUnit(3);
    // The unit serves input 7's insert A first.
    cChannel::sChannelInsertTargetAndSourcePoints seven;
    seven.mInsertSendTargetLHS = unit->GetAudioReceivePoint(0);
    seven.mInsertSendTargetRHS = unit->GetAudioReceivePoint(1);
    seven.mInsertReturnSourceLHS = unit->GetAudioSendPoint(0);
    seven.mInsertReturnSourceRHS = unit->GetAudioSendPoint(1);
    Input(7)->SetInserts(seven, cChannel::eInsertA);
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 7)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 6));

    // Then input 9's insert B: one send feeds both inputs, 7 is freed.
    int sendUpdates = 0;
    QObject::connect(Input(9), &cChannel::InsertSendPointUpdated, [&] { ++sendUpdates; });
    Input(9)->SetInserts(seven, cChannel::eInsertB);
    EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetSendPoint(), Send(SOURCE_INPUT_INSERT_B_SEND, 9));
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), Send(SOURCE_INPUT_INSERT_B_SEND, 9));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 9)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 6));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 7)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(Send(SOURCE_INPUT_INSERT_A_SEND, 7)->GetFirstReceivePoint(), mPoints->GetInvalidTargetReceivePoint());
    EXPECT_EQ(sendUpdates, 1);
    // Its outputs feed an insert return, so the FX return is no longer fed.
    EXPECT_EQ(SourceOf(Receive(TARGET_FX_RETURN_INPUT, 6)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_FALSE(unit->IsFXReturnShort());
    EXPECT_TRUE(mChannels->GetAllFXReturnChannels()[6]->isHiddenFX());
}

TEST_F(ChannelPatchTest, TheFeedingSocketGivesThePreamp)
{
    // The engine's first patch feeds input 4 from rack socket 5.
    ASSERT_EQ(StartOf(Input(4)), sAudioSource(SOURCE_MIXRACK_LOCAL_INPUT, 4));
    EXPECT_EQ(Input(4)->GetPreampSocket(), RackInput(4));
    EXPECT_TRUE(Input(4)->HasPreamp());
    EXPECT_STREQ(Input(4)->GetPreampName(), "StageBox Analogue Input, Number 05");

    auto preamp = Count(Input(4), &cChannel::HasPreampChanged);
    int assigned = 0;
    QObject::connect(Input(4), &cChannel::HasInputAssignedChanged, [&](bool on) { assigned += on ? 1 : 100; });
    Input(4)->SetInputSource(Send(SOURCE_FX_UNIT_OUTPUT, 2), nullptr);
    EXPECT_EQ(Input(4)->GetPreampSocket(), nullptr);
    EXPECT_FALSE(Input(4)->HasPreamp());
    EXPECT_EQ(*preamp, 1);
    EXPECT_EQ(assigned, 1);
    Input(4)->SetInputSource(Send(SOURCE_FX_UNIT_OUTPUT, 3), nullptr);
    EXPECT_EQ(*preamp, 1);
    EXPECT_EQ(assigned, 2);
}

TEST_F(ChannelPatchTest, ShortFXSendAndReturnShowTheFXChannels)
{
    cChannel* send = mChannels->GetChannel(eMonoFXSendChannelStrip, 0);
    cChannel* ret = mChannels->GetAllFXReturnChannels()[0];
    // At start each unit's outputs feed only its FX return: short returns.
    EXPECT_TRUE(ret->IsShortFXReturn());
    EXPECT_FALSE(ret->isHiddenFX());

    std::vector<bool> hidden;
    QObject::connect(send, &cChannel::isHiddenFXChanged, [&](bool on) { hidden.push_back(on); });
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_MIXRACK_LOCAL_INPUT, 1);
    EXPECT_FALSE(send->IsShortFXSend());
    EXPECT_TRUE(send->isHiddenFX());
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    EXPECT_TRUE(send->IsShortFXSend());
    EXPECT_FALSE(send->isHiddenFX());
    ASSERT_FALSE(hidden.empty());
    EXPECT_FALSE(hidden.back());

    // Feeding a channel input from the unit makes the return hidden.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 30, SOURCE_FX_UNIT_OUTPUT, 0);
    EXPECT_TRUE(ret->isHiddenFX());
    EXPECT_EQ(SourceOf(Receive(TARGET_FX_RETURN_INPUT, 0)).meType, SOURCE_MUTED_CHANNEL);
}

TEST_F(ChannelPatchTest, OnlyThePreampSocketsChangesReachTheChannel)
{
    ASSERT_EQ(Input(4)->GetPreampSocket(), RackInput(4));
    auto preamp = Count(Input(4), &cChannel::HasPreampChanged);
    RackInput(4)->setExists(false);
    EXPECT_EQ(*preamp, 1);
    EXPECT_FALSE(Input(4)->HasPreamp());
    // Re-patched to socket 6, which has a preamp.
    Input(4)->SetInputSource(Send(SOURCE_MIXRACK_LOCAL_INPUT, 5), nullptr);
    EXPECT_EQ(Input(4)->GetPreampSocket(), RackInput(5));
    EXPECT_EQ(*preamp, 2);
    // The former socket is no longer heard; the present one is.
    RackInput(4)->setExists(true);
    EXPECT_EQ(*preamp, 2);
    RackInput(5)->setExists(false);
    EXPECT_EQ(*preamp, 3);
    // Back on the first socket: heard again, once per change.
    Input(4)->SetInputSource(Send(SOURCE_MIXRACK_LOCAL_INPUT, 4), nullptr);
    EXPECT_EQ(*preamp, 4);
    RackInput(4)->setExists(false);
    EXPECT_EQ(*preamp, 5);
    // The phantom power links the sockets undid and made again.
    LinkAll();
}

} // namespace
