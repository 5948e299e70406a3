// The FX unit's patch rules on the holder's whole patch model: half-made
// inserts are completed, dual-mono inserts recognised, the FX return follows
// the outputs, and the stereo rules answer from the rack's configurations.
#include "PatchModelFixture.h"

class FXUnitPatchRulesTest : public PatchModelTest
{
protected:
    // Inputs 4 and 5 (0-based) are one stereo pair; every other input is mono.
    std::vector<int> StereoPairs() const override { return {2}; }

    using tTask = cAudioSendReceivePointManager::sASRPMTask;
    cAudioSendPoint* Send(int type, int number) const
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    cAudioReceivePoint* Receive(int type, int number) const
    {
        return mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
    }
    // Feeds both inputs of the unit in one change.
    void FeedInputs(cFXUnit* unit, cAudioSendPoint* first, cAudioSendPoint* second)
    {
        mPoints->PerformTasks({tTask::SetTargetToHaveSource(unit->GetAudioReceivePoint(0), first),
                               tTask::SetTargetToHaveSource(unit->GetAudioReceivePoint(1), second)});
    }
    static sAudioSource SourceOf(cAudioReceivePoint* point) { return point->GetSendPoint()->GetAudioSource(); }
    QList<cAudioReceivePoint*> Targets(cFXUnit* unit, int output) const
    {
        return unit->GetAudioSendPoint(UBYTE(output))->GetReceivePoints();
    }
};

TEST_F(FXUnitPatchRulesTest, AnInsertSendOnOneInputBecomesTheChannelsWholeInsert)
{
    cFXUnit* unit = mFX->GetFXUnit(2);
    // Fed from an FX send, input 2 keeps a half insert on input 1 as it is.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 4, SOURCE_INPUT_INSERT_A_SEND, 8);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)).meType, SOURCE_FX_SEND);
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 8)).meType, SOURCE_MUTED_CHANNEL);
    mPoints->PerformTaskUnassignReceivePoint(TARGET_FX_UNIT_INPUT, 4);
    mPoints->PerformTaskUnassignReceivePoint(TARGET_FX_UNIT_INPUT, 5);
    // Mono input 8: its insert A send on input 1 alone.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 4, SOURCE_INPUT_INSERT_A_SEND, 8);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 8));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 8));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 8)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 4));
    // Output 2 serves no insert of a mono channel; the outputs now feed an
    // insert return, so the FX return is let go.
    EXPECT_EQ(Targets(unit, 1), QList<cAudioReceivePoint*>{mPoints->GetInvalidTargetReceivePoint()});
    EXPECT_EQ(SourceOf(Receive(TARGET_FX_RETURN_INPUT, 4)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_TRUE(unit->IsFXInserted());
    EXPECT_FALSE(unit->IsFXReturnShort());
    EXPECT_FALSE(unit->IsFXDualMonoInsert());

    // The right side of stereo pair 4/5 on input 2 alone makes the pair's
    // insert B.
    mPoints->PerformTasks(unit->CreateFullyUnassignTasks());
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 8)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_TRUE(unit->IsFXReturnShort());
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 5, SOURCE_INPUT_INSERT_B_SEND, 5);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 4));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 5));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 4)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 4));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 5)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 5));

    // Made another channel's insert, the unit frees the returns it fed.
    mPoints->PerformTasks(unit->CreateStandardChannelInsertTasks(Input(8), cChannel::eInsertA));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 4)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_B, 5)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 8));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 8)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 4));

    // The right insert send of the stereo matrix, the last kind of insert
    // send, on input 2 alone makes the matrix's insert.
    mPoints->PerformTasks(unit->CreateFullyUnassignTasks());
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 5, SOURCE_STEREO_MATRIX_INSERT_SEND, 1);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_STEREO_MATRIX_INSERT_SEND, 0));
    EXPECT_EQ(SourceOf(Receive(TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT, 0)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 5));
}

// A stereo channel's insert moved onto the unit takes both its sends away
// from what they fed before, so neither side feeds two places.
TEST_F(FXUnitPatchRulesTest, AStereoInsertTakesBothItsSendsFromWhereTheyWent)
{
    cFXUnit* unit = mFX->GetFXUnit(2);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 0, SOURCE_INPUT_INSERT_A_SEND, 4);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 1, SOURCE_INPUT_INSERT_A_SEND, 5);
    mPoints->PerformTasks(unit->CreateStandardChannelInsertTasks(Input(4), cChannel::eInsertA));
    EXPECT_EQ(SourceOf(Receive(TARGET_MIXRACK_LOCAL_OUTPUT, 0)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(SourceOf(Receive(TARGET_MIXRACK_LOCAL_OUTPUT, 1)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 5));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 5)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 5));
}

TEST_F(FXUnitPatchRulesTest, PatchingAnOutputToAnInsertReturnAloneMakesThatInsert)
{
    cFXUnit* unit = mFX->GetFXUnit(1);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_A, 10, SOURCE_FX_UNIT_OUTPUT, 3);
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 10));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 10));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 10)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2));
}

TEST_F(FXUnitPatchRulesTest, DualMonoInsertsAreTwoDifferentMonoChannelsOfOneKind)
{
    struct sCase {
        const char* what;
        int firstType, firstNumber, secondType, secondNumber;
        bool dualMono;
    };
    const sCase cases[] = {
        {"inputs 3 and 8, insert A", 8, 3, 8, 8, true},
        {"inputs 3 and 8, insert B", 9, 3, 9, 8, true},
        {"input 3 twice", 8, 3, 8, 3, false},
        {"insert A of 3 with insert B of 8", 8, 3, 9, 8, false},
        {"a stereo input pair", 8, 4, 8, 5, false},
        {"a mono with a stereo input", 8, 3, 8, 5, false},
        {"two stereo group insert sends", 22, 0, 22, 1, false},
        {"two mono group insert sends", 21, 0, 21, 1, true},
        {"a direct output and an insert send", 7, 3, 8, 8, false},
    };
    cFXUnit* unit = mFX->GetFXUnit(7);
    for (const sCase& c : cases) {
        FeedInputs(unit, Send(c.firstType, c.firstNumber), Send(c.secondType, c.secondNumber));
        EXPECT_EQ(unit->IsFXDualMonoInsert(), c.dualMono) << c.what;
        EXPECT_EQ(unit->CheckIfFXIsDualMonoInsert(), c.dualMono) << c.what;
        mPoints->PerformTasks(unit->CreateFullyUnassignTasks());
        EXPECT_FALSE(unit->IsFXDualMonoInsert()) << c.what;
    }

    // The back panel's dual-mono insert: each channel's send and return on
    // its own side; a stereo channel falls back to the standard insert.
    auto dual = std::make_shared<std::vector<bool>>();
    QObject::connect(unit, &cFXUnit::FXIsDualMonoInsert, [dual](bool on) { dual->push_back(on); });
    mPoints->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(3), Input(8), cChannel::eInsertA));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 8));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 3)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 14));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 8)), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 15));
    EXPECT_EQ(*dual, std::vector<bool>{true});
    mPoints->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(5), Input(8), cChannel::eInsertA));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(0)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4));
    EXPECT_EQ(SourceOf(unit->GetAudioReceivePoint(1)), sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 5));
    EXPECT_EQ(SourceOf(Receive(TARGET_INPUT_INSERT_RETURN_A, 3)).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(*dual, (std::vector<bool>{true, false}));
}

TEST_F(FXUnitPatchRulesTest, TheFXReturnIsFedFromTheOutputsUntilOneFeedsAChannel)
{
    cFXUnit* unit = mFX->GetFXUnit(3);
    cAudioReceivePoint* left = Receive(TARGET_FX_RETURN_INPUT, 6);
    cAudioReceivePoint* right = Receive(TARGET_FX_RETURN_INPUT, 7);
    EXPECT_EQ(left->GetSendPoint(), unit->GetAudioSendPoint(0));
    EXPECT_EQ(right->GetSendPoint(), unit->GetAudioSendPoint(1));
    // Socket and personal-monitoring outputs keep it; the return stays short.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 2, SOURCE_FX_UNIT_OUTPUT, 7);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_XQ_OUTPUT, 0, SOURCE_FX_UNIT_OUTPUT, 6);
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_ZV_3_4_OUTPUT, 0, SOURCE_FX_UNIT_OUTPUT, 6);
    EXPECT_EQ(right->GetSendPoint(), unit->GetAudioSendPoint(1));
    EXPECT_TRUE(unit->IsFXReturnShort());
    EXPECT_TRUE(unit->CheckIfMultipleTargets());
    // An input channel's input takes both sides of it away.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 12, SOURCE_FX_UNIT_OUTPUT, 7);
    EXPECT_EQ(SourceOf(left).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(SourceOf(right).meType, SOURCE_MUTED_CHANNEL);
    EXPECT_FALSE(unit->IsFXReturnShort());
    // Unpatched again, the outputs feed it once more.
    mPoints->PerformTaskUnassignReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 12);
    EXPECT_EQ(left->GetSendPoint(), unit->GetAudioSendPoint(0));
    EXPECT_EQ(right->GetSendPoint(), unit->GetAudioSendPoint(1));
    EXPECT_TRUE(unit->IsFXReturnShort());

    // An expanded-I/O program never keeps it, whatever the outputs feed.
    unit->UpdateProgramType(IFX_PROG_SPKR_MATRIX);
    EXPECT_EQ(SourceOf(left).meType, SOURCE_MUTED_CHANNEL);
    mPoints->PerformTaskUnassignReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 2);
    EXPECT_EQ(SourceOf(right).meType, SOURCE_MUTED_CHANNEL);
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    EXPECT_EQ(left->GetSendPoint(), unit->GetAudioSendPoint(0));
}

TEST_F(FXUnitPatchRulesTest, StereoRulesFollowTheRacksConfigurations)
{
    struct sCase {
        const char* what;
        int monoFXSends, stereoFXSends;
        sAudioSource source;
        bool stereo;
    };
    const sCase sources[] = {
        {"FX send 2 of 2 mono and 4 stereo", 2, 4, {SOURCE_FX_SEND, 2}, true},
        {"FX send 2 of 3 mono and 4 stereo", 3, 4, {SOURCE_FX_SEND, 2}, false},
        {"FX send 6 of 2 mono and 4 stereo", 2, 4, {SOURCE_FX_SEND, 6}, false},
        {"insert A of stereo input 5", 2, 1, {SOURCE_INPUT_INSERT_A_SEND, 5}, true},
        {"direct output of mono input 7", 2, 1, {eAudioSourceType(7), 7}, false},
        {"an FX unit output", 2, 1, {SOURCE_FX_UNIT_OUTPUT, 0}, true},
        {"a socket input", 2, 1, {SOURCE_MIXRACK_LOCAL_INPUT, 0}, false},
    };
    for (const sCase& c : sources) {
        sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
        mixer.mNumberOfMonoFXSends = UBYTE(c.monoFXSends);
        mixer.mNumberOfStereoFXSends = UBYTE(c.stereoFXSends);
        // False when the rack has that configuration already.
        SetRackMixer(mixer);
        EXPECT_EQ(cFXUnit::TreatSourceAsStereo(c.source), c.stereo) << c.what;
    }
    EXPECT_TRUE(cFXUnit::IsAudioSourceStereoMixSend({eAudioSourceType(22), 0}));
    EXPECT_FALSE(cFXUnit::IsAudioSourceStereoMixSend({eAudioSourceType(21), 0}));
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({TARGET_INPUT_INSERT_RETURN_B, 4}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({TARGET_INPUT_INSERT_RETURN_B, 8}));
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({TARGET_FX_UNIT_INPUT, 0}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({TARGET_MONO_AUX_INSERT_RETURN, 0}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({TARGET_MIXRACK_LOCAL_OUTPUT, 0}));
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioSourceType(9), cChannel::eInsertB);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioSourceType(24), cChannel::eInsertA);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioTargetType(TARGET_INPUT_INSERT_RETURN_B), cChannel::eInsertB);

    // Points outside the unit's two inputs and outputs are refused.
    cFXUnit* unit = mFX->GetFXUnit(0);
    ExpectError("GetAudioReceivePoint(FXInputNumber:2) out of range");
    ExpectError("GecAudioSendPoint(FXOutputNumber:2) out of range");
    EXPECT_EQ(unit->GetAudioReceivePoint(2), nullptr);
    EXPECT_EQ(unit->GetAudioSendPoint(2), nullptr);
}

// A start on a rack whose FX unit 3 is inserted on mono input 9: the rack
// already holds the insert (both unit inputs fed by the input's insert A
// send, the input's insert return fed by the unit's left output) and every
// other unit fed by its FX send, as a previous session stored them. The
// model is made and linked; the rack's patches reach it one target type at a
// time, the input insert returns before the FX unit inputs.
class FXUnitPatchRulesAtStartTest : public FXUnitPatchRulesTest
{
protected:
    static constexpr int kUnit = 2;
    static constexpr int kInput = 8;
    void NameChannelsBeforePoints() override
    {
        cProbeNetObject* rack = Probe("Stored Patch", 1);
        const sAudioSource send(SOURCE_INPUT_INSERT_A_SEND, kInput);
        rack->Send(0, mMapper->GetHandle(), M_CHANNEL_MAPPER_FX_RACK_INPUTS,
                   Table(cChannelMapper::eTableRackInputs, {{2 * kUnit, send}, {2 * kUnit + 1, send}}));
        rack->Send(0, mMapper->GetHandle(), M_CHANNEL_MAPPER_INSERT_RETURN_A,
                   Table(cChannelMapper::eTableInsertReturnA,
                         {{kInput, sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * kUnit)}}));
        Pump();
        mStored = Table(cChannelMapper::eTableRackInputs);
    }
    tBytes mStored;
};

// The insert-return patch alone looks like half an insert to the unit: its
// rules must not complete it over FX unit inputs the rack has not told yet,
// or the unknown entries reach the rack as unassigned and every other unit
// loses its feed for good.
TEST_F(FXUnitPatchRulesAtStartTest, TheRackKeepsEveryUnitsFeedOverAStart)
{
    Tick(2);
    EXPECT_EQ(Table(cChannelMapper::eTableRackInputs), mStored);
    for (int j = 0; j < 32; ++j) {
        const sAudioSource expected = j / 2 == kUnit ? sAudioSource(SOURCE_INPUT_INSERT_A_SEND, kInput)
                                                     : sAudioSource(SOURCE_FX_SEND, UWORD(j / 2));
        EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableRackInputs, j), expected) << j;
        EXPECT_EQ(SourceOf(Receive(TARGET_FX_UNIT_INPUT, j)), expected) << j;
    }
    EXPECT_EQ(mMapper->GetPatchEntry(cChannelMapper::eTableInsertReturnA, kInput),
              sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * kUnit));
    cFXUnit* unit = mFX->GetFXUnit(kUnit);
    EXPECT_TRUE(unit->IsFXInserted());
    EXPECT_FALSE(mFX->GetFXUnit(kUnit + 1)->IsFXInserted());
}
