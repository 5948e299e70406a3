/*
 * Drives a channel mapper with network messages and direct calls and checks the routes,
 * coefficients, audio-core calls and announcements that follow. The first part covers how an
 * external input switches between its patch, talkback and the signal generator, a change that is
 * spread over five ticks. The rest covers input gains, output polarity, side chains and new stereo
 * or mixer configurations. Routes are read back per slot as a source port and address; audio-core
 * calls are recorded as text, so tests clear the recording before the step they judge.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"

#include "ChannelMapperTestSupport.h"

namespace {

using M = cChannelMapper;

// Starts each test after the start-up switch is over, with one listener on the method range that
// begins at the talkback assignments. The test of the start-up itself therefore uses the base
// fixture.
class ChannelMapperExternalInputTest : public ChannelMapperTest
{
protected:
    void SetUp() override
    {
        ChannelMapperTest::SetUp();
        Build();
        mUI = Probe("UI", 0);
        mListener = Probe("Talkback Listener", 200);
        Listen("Channel Mapper", mListener, M_CHANNEL_MAPPER_TALKBACK_ASSIGN, 0x1060 - 0x101B + 64);
        Tick(6); // the start-up switch of every bus
        mCore.mCalls.clear();
    }
    // The audio-core calls of one more tick about the external inputs.
    std::vector<std::string> TickCalls()
    {
        mCore.mCalls.clear();
        Tick();
        std::vector<std::string> out = mCore.Calls("Mute");
        for (const std::string& c : mCore.Calls("UnMute"))
            out.push_back(c);
        return out;
    }
    // Gives the first data byte of each message the listener got for this method, so a value
    // announced twice shows up as two entries.
    std::vector<UBYTE> Sent(UWORD method) const
    {
        std::vector<UBYTE> out;
        for (const cQZNetMessage& m : mListener->ReceivedWithMethod(method))
            out.push_back(m.GetDataBufferUBYTE(0));
        return out;
    }
    cProbeNetObject* mUI = nullptr;
    cProbeNetObject* mListener = nullptr;
};

TEST_F(ChannelMapperTest, AtStartEveryExternalInputIsMutedSetAndUnmutedOverFiveTicks)
{
    Build();
    Tick();
    EXPECT_EQ(mCore.Calls("Mute").size(), 64u);
    EXPECT_EQ(mCore.Calls("Mute 63").front(), "Mute 63 -16384");
    mCore.mCalls.clear();
    Tick(3);
    EXPECT_TRUE(mCore.mCalls.empty());
    Tick();
    EXPECT_EQ(mCore.Calls("UnMute").size(), 64u);
    // Source port 16 is what a bus with nothing assigned reads, here and in the tests below.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 2), 16, 0, 0, 1);
    mCore.mCalls.clear();
    Tick(3);
    EXPECT_TRUE(mCore.mCalls.empty());
}

TEST_F(ChannelMapperExternalInputTest, ASwitchMutesFirstAndChangesOnTheFifthTick)
{
    mMapper->ResetExternalInput(7);
    EXPECT_EQ(TickCalls(), std::vector<std::string>{"Mute 7 -16384"});
    EXPECT_TRUE(TickCalls().empty());
    // A second request while muting starts again: one change, five ticks after it.
    mMapper->ResetExternalInput(7);
    EXPECT_EQ(TickCalls(), std::vector<std::string>{"Mute 7 -16384"});
    // Tick 1 was the mute above. Had the second request not started the count again, the unmute
    // would come at tick 3, because two ticks had already passed.
    for (int t = 2; t <= 4; ++t)
        EXPECT_TRUE(TickCalls().empty()) << "tick " << t;
    EXPECT_EQ(TickCalls(), std::vector<std::string>{"UnMute 7 0"});
    EXPECT_TRUE(TickCalls().empty());
}

TEST_F(ChannelMapperExternalInputTest, TalkbackOverridesThePatchWhileTalkIsActive)
{
    // Mono group 1 is mix 1, so this entry is the patch the bus falls back to. It appears below as
    // source port 6, address 4.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixMonoGroup, Entries(64, {{1, {eAudioSourceIOPort1, 4}}}));
    // Assigned with talk off: the bus still switches (back to its patch) and talkback is not active.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 1, {1});
    // Talkback counts as active only with both a bus assigned and a talk switch on.
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ACTIVE), std::vector<UBYTE>{0});
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 1), std::vector<UBYTE>{1}) << "forwarded";
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 1), 6, 4);

    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_2, {1});
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ACTIVE), (std::vector<UBYTE>{0, 1}));
    EXPECT_TRUE(mMapper->GetTalkbackActive());
    // Talk 1 on while talk 2 is on changes nothing but is passed on.
    mListener->ClearReceived();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_1, {1});
    EXPECT_TRUE(Sent(M_CHANNEL_MAPPER_TALKBACK_ACTIVE).empty());
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALK_1), std::vector<UBYTE>{1});
    Tick(5);
    // Source port 15 delivers talkback at address 8 and the signal generator at address 9. A bus
    // takes talkback first, then the generator, then its patch.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 1), 15, 8);

    // The signal generator waits behind talkback and takes over when talk stops.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN + 1, {1});
    // Talkback keeps the bus, so the generator's assignment is stored but no switch begins and
    // nothing is muted.
    EXPECT_TRUE(TickCalls().empty());
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_1, {0});
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_2, {0});
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 1), 15, 9);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN + 1, {0});
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 1), 6, 4);
}

TEST_F(ChannelMapperExternalInputTest, StereoBusesTakeTalkbackOnBothLegs)
{
    // Stereo aux 0 is mixes 10 and 11: the left leg assigns both and announces the right.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 10, {1});
    EXPECT_TRUE(mMapper->GetTalkbackAssign(11));
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 11), std::vector<UBYTE>{1});
    // The right leg alone leaves the left leg alone.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 3, {1});
    // Assignment spreads from left to right only: mix 10 took 11 along, but mix 3 does not touch
    // 2. Below, mix 3 therefore carries talkback while 2 stays on the empty route.
    EXPECT_FALSE(mMapper->GetTalkbackAssign(2));
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_1, {1});
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 10), 15, 8);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 11), 15, 8);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 3), 15, 8);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 2), 16, 0, 0, 1);

    // Talkback reset clears every assignment and says so bus by bus.
    mListener->ClearReceived();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_RESET, {});
    EXPECT_FALSE(mMapper->GetTalkbackAssign(10));
    EXPECT_FALSE(mMapper->GetTalkbackAssign(11));
    EXPECT_FALSE(mMapper->GetTalkbackAssign(3));
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 3), std::vector<UBYTE>{0});
    EXPECT_FALSE(Sent(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 11).empty());
    // Talk 1 has not been switched off, yet with no bus left assigned the last announcement is
    // inactive.
    EXPECT_EQ(Sent(M_CHANNEL_MAPPER_TALKBACK_ACTIVE).back(), 0);
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 10), 16, 0, 0, 1);
}

// ---- Input gains, output polarity, side chains ----

TEST_F(ChannelMapperTest, InputGainsAreStoredOnceAsAPairOfCoefficients)
{
    Build();
    TakeChanges();
    const SLONG k = gCoeffLookup.GetCoeffS4d27(-1536, 0, 0);
    mMapper->SetStageBoxInputGain(10, -1536);
    // Stage box input n owns coefficients 2 + 2n and 3 + 2n, the second being the first negated,
    // so a route can invert its signal by using the odd one. Input 10 has 22 and 23.
    EXPECT_EQ(mMapper->GetCoefficient(22), k);
    EXPECT_EQ(mMapper->GetCoefficient(23), -k);
    EXPECT_TRUE(mMapper->IsCoefficientChanged(22) && mMapper->IsCoefficientChanged(23));
    EXPECT_TRUE(mMapper->AreCoefficientsChanged());
    TakeChanges();
    mMapper->SetStageBoxInputGain(10, -1536);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_FALSE(mMapper->IsCoefficientChanged(22));

    // Expander input 40 is device 1, card 1: only an analogue card takes a gain.
    mExpander.mAnalogue[1][1] = false;
    mMapper->SetCorvexInputGain(40, -1536);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    // With 32 inputs to a device and 8 to a card, input 9 is on device 0, card 1. Expander
    // coefficients start at 130, two per input, so it uses 148 and 149.
    mMapper->SetCorvexInputGain(41 - 32, 512);
    EXPECT_EQ(mMapper->GetCoefficient(130 + 18), gCoeffLookup.GetCoeffS4d27(512, 0, 0));

    // A device change resets the inputs of cards that are no longer analogue, and only those.
    for (int x = 0; x < 32; ++x)
        mMapper->SetCorvexInputGain(UBYTE(x), -2560);
    mExpander.mAnalogue[0][2] = false;
    mMapper->CorvexDeviceStatusChanged(0);
    const SLONG unity = gCoeffLookup.GetCoeffS4d27(0, 0, 0);
    const SLONG cut = gCoeffLookup.GetCoeffS4d27(-2560, 0, 0);
    for (int x = 0; x < 32; ++x) {
        // Card 2 of device 0 holds inputs 16 to 23. All others must keep the cut, which shows that
        // the reset goes by card and not by device.
        const bool reset = x >= 16 && x < 24;
        EXPECT_EQ(mMapper->GetCoefficient(UWORD(130 + 2 * x)), reset ? unity : cut) << "input " << x;
        EXPECT_EQ(mMapper->GetCoefficient(UWORD(131 + 2 * x)), reset ? -unity : -cut) << "input " << x;
    }
    ExpectError("Socket number out of range = 64");
    mMapper->SetStageBoxInputGain(64, 0);
}

// One call of SetSideChainSelect and its result. A negative slot names a slot that must stay as it
// was: -195 means slot 195 is compared with its route before the call, and the address is ignored.
// The two slots are judged apart because a stereo call can route the first and fail on the second.
struct sSideChainCase
{
    bool mCompressor;
    eAudioChannelType mChannelType;
    UBYTE mChannel;
    bool mStereo;
    eAudioChannelType mSourceType;
    UBYTE mSource;
    int mPort, mSlotA, mSlotB, mAddressA, mAddressB; // slot -1: left as it was
    const char* mError;
};

TEST_F(ChannelMapperTest, SideChainsRouteAnotherChannelIntoTheDynamics)
{
    // A slot is a base plus the channel. For inputs the gate uses 256 and 384 and the compressor
    // 512 and 640, so the gate of input 5 has 261 and 389; for mixes the compressor uses 128 and
    // 192. Source addresses are 768 plus the input or 512 plus the mix. Mono feeds both slots from
    // one source, stereo gives the second slot the next channel: mix 62 gives 574 and 575, while
    // mix 63 would need mix 64, so only its first slot is routed.
    const sSideChainCase cases[] = {
        {false, eAudioChannelInput, 5, false, eAudioChannelInput, 9, 1, 261, 389, 777, 777, nullptr},
        {true, eAudioChannelInput, 5, true, eAudioChannelInput, 9, 1, 517, 645, 777, 778, nullptr},
        {true, eAudioChannelMix, 3, true, eAudioChannelMix, 62, 2, 131, 195, 574, 575, nullptr},
        {true, eAudioChannelMix, 3, true, eAudioChannelMix, 63, 2, 131, -195, 575, 0,
         "Source number out of range, InputSource.mPortNumber = 2, TargetChannelNumber = 64, "
         "InputSource.mNumberOfElements = 64"},
        {false, eAudioChannelMix, 3, false, eAudioChannelMix, 1, 2, -131, -195, 0, 0,
         "Attempting to set gate sidechain in Mix Channel. Compressor: 0"},
        {true, eAudioChannelFXReturn, 3, false, eAudioChannelMix, 1, 2, -131, -195, 0, 0,
         "SetSideChainSelect called using eAudioChannelType of 1, which has no sidechain-related functionality"},
        {true, eAudioChannelMix, 3, false, eAudioChannelFXReturn, 1, 2, -131, -195, 0, 0,
         "SetSideChainSelect called using target eAudioChannelType of 1, which is unsupported as a sidechain"},
        {false, eAudioChannelInput, 5, false, eAudioChannelInput, 128, 1, -261, -389, 0, 0,
         "TargetChannelNumber = 128, InputSource.mNumberOfElements = 128"},
    };
    for (const sSideChainCase& c : cases) {
        Rebuild();
        SCOPED_TRACE(c.mError ? c.mError : "routed");
        const eChannelMapperPorts port = eChannelMapperPorts(c.mPort);
        // Read after the rebuild and before the call, as the reference for slots that must not
        // change.
        const sChannelMap beforeA = At(port, std::abs(c.mSlotA)), beforeB = At(port, std::abs(c.mSlotB));
        if (c.mError)
            ExpectError(c.mError);
        mMapper->SetSideChainSelect(c.mCompressor, c.mChannelType, c.mChannel, c.mStereo, c.mSourceType, c.mSource);
        // Port 1 delivers inputs and port 2 mixes. FX returns occur only in cases where no slot is
        // routed, so the value chosen for them is not used.
        const int sourcePort = c.mSourceType == eAudioChannelInput ? 1 : 2;
        if (c.mSlotA >= 0)
            ExpectRoute(At(port, c.mSlotA), sourcePort, c.mAddressA);
        else
            EXPECT_TRUE(At(port, -c.mSlotA).SameRouting(beforeA));
        if (c.mSlotB >= 0)
            ExpectRoute(At(port, c.mSlotB), sourcePort, c.mAddressB);
        else
            EXPECT_TRUE(At(port, -c.mSlotB).SameRouting(beforeB));
        // Settles the expected error inside the loop, so that an error missing in one case cannot
        // be made up for by a later one.
        VerifyAndClearErrors();
    }
}

TEST_F(ChannelMapperTest, OutputPolarityReroutesTheOutputWithTheNegatedCoefficient)
{
    Build();
    cOutputPolarity* polarity = mMapper->GetOutputPolarity();
    cProbeNetObject* ui = Probe("Polarity UI", 96);
    cProbeNetObject* other = Probe("Polarity Listener", 96);
    Listen("Output Socket Polarity", ui, 4096, 96);
    Listen("Output Socket Polarity", other, 4096, 96);
    cProbeNetObject* sender = Probe("Local Sender", 0);
    Send(sender, mMapper, M_CHANNEL_MAPPER_LOCAL_OUTPUTS, Entries(32, {{5, {eAudioSourceLocalSocket, 9}}}));
    // In the expander port the outputs of expander 2 follow the 32 of expander 1, so its output 1
    // is slot 33.
    Send(sender, mMapper, M_CHANNEL_MAPPER_EXPANDER_2_OUTPUTS, Entries(32, {{1, {eAudioSourceExpander1, 2}}}));
    // The third number is a coefficient from the source's gain pair: local socket 9 has 2 + 2 * 9
    // = 20 and the negated 21, expander input 2 has 130 + 2 * 2 = 134 and the negated 135.
    // Inverting an output moves it to the second of the pair.
    ExpectRoute(At(eMapperPortLocalSockets, 5), 5, 9, 20);

    // The UI inverts local output 5: stored, rerouted, passed to the others but not back.
    ui->Send(0, polarity->GetHandle(), M_OUTPUT_POLARITY_LOCAL + 5, {1});
    Pump();
    EXPECT_EQ(polarity->GetLocalFlags()[5], 1);
    ExpectRoute(At(eMapperPortLocalSockets, 5), 5, 9, 21, 0, 1);
    EXPECT_EQ(other->ReceivedWithMethod(M_OUTPUT_POLARITY_LOCAL + 5).size(), 1u);
    EXPECT_TRUE(ui->ReceivedWithMethod(M_OUTPUT_POLARITY_LOCAL + 5).empty());
    Send(sender, polarity, M_OUTPUT_POLARITY_EXPANDER_2 + 1, {1});
    ExpectRoute(At(eMapperPortExpander, 33), 14, 2, 135, 0, 1);

    // Status: 97 bytes; another version changes nothing without a word; the same flags send nothing.
    sender->ClearReceived();
    Send(sender, polarity, M_ALL_GET_CURRENT_STORE, {});
    tBytes block = cProbeNetObject::Bytes(sender->ReceivedWithMethod(M_REPLY_OK).at(0));
    // One version byte, then 32 flags each for the local outputs, expander 1 and expander 2,
    // starting at bytes 1, 33 and 65.
    ASSERT_EQ(block.size(), 97u);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1 + 5], 1);
    EXPECT_EQ(block[65 + 1], 1);
    other->ClearReceived();
    Send(sender, polarity, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(other->Received().empty());
    tBytes v0 = block;
    v0[0] = 0;
    // Flag 7 is altered along with the version, as otherwise an accepted block would look the same
    // as an ignored one.
    v0[1 + 7] = 1;
    Send(sender, polarity, M_ALL_SET_CURRENT_STORE, v0);
    EXPECT_EQ(polarity->GetLocalFlags()[7], 0);
    ExpectError("Message too short: \"Output Socket Polarity\" Method: 10");
    Send(sender, polarity, M_ALL_SET_CURRENT_STORE, tBytes(block.begin(), block.end() - 1));
    // The method after expander 2's last output is no output of this object.
    other->ClearReceived();
    ExpectError("Unknown Method: 4192");
    // Methods run from 4096 with 32 to a group, so expander 2 starts at 4160 and this is 4192.
    // Flag 31 is checked below because it is the last valid one.
    Send(sender, polarity, M_OUTPUT_POLARITY_EXPANDER_2 + 32, {1});
    VerifyAndClearErrors();
    EXPECT_TRUE(other->Received().empty());
    EXPECT_EQ(polarity->GetExpander2Flags()[31], 0);

    // A recall under the filter is ignored; without it the changes go out as received.
    tBytes recall = block;
    recall[1 + 5] = 0;
    // Byte 33 + 4 is output 4 of expander 1. The value 2 counts as on: the flag is stored as 1,
    // while the listener gets the 2 that came in.
    recall[33 + 4] = 2;
    polarity->SetRecallFilter(true);
    Send(sender, polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recall);
    EXPECT_EQ(polarity->GetLocalFlags()[5], 1);
    polarity->SetRecallFilter(false);
    Send(sender, polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recall);
    EXPECT_EQ(polarity->GetLocalFlags()[5], 0);
    EXPECT_EQ(polarity->GetExpander1Flags()[4], 1);
    ExpectRoute(At(eMapperPortLocalSockets, 5), 5, 9, 20);
    EXPECT_EQ(cProbeNetObject::Bytes(other->ReceivedWithMethod(M_OUTPUT_POLARITY_EXPANDER_1 + 4).at(0)), tBytes{2});

    // Reset clears what is set and says so; a second reset sends nothing.
    other->ClearReceived();
    Send(sender, polarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // Still set at this point are output 4 of expander 1 and output 1 of expander 2, hence two
    // messages.
    EXPECT_EQ(Params(other).size(), 2u);
    EXPECT_EQ(polarity->GetExpander2Flags()[1], 0);
    ExpectRoute(At(eMapperPortExpander, 33), 14, 2, 134);
    other->ClearReceived();
    Send(sender, polarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(other->Received().empty());

    // The flags survive a restart.
    polarity->NewLocalOutputPolarity(30, true);
    Rebuild();
    // The rebuild replaces the mapper, so the polarity object is fetched again instead of using
    // the earlier pointer.
    EXPECT_EQ(mMapper->GetOutputPolarity()->GetLocalFlags()[30], 1);
}

// ---- Configuration changes ----

TEST_F(ChannelMapperTest, PairingInputsWithMismatchedSourcesUnassignsBoth)
{
    Build();
    mMapper->SetChannelSelectorManager(&mSelector);
    cProbeNetObject* ui = Probe("UI", 0);
    cProbeNetObject* listener = Probe("Listener", 200);
    Listen("Channel Mapper", listener, 4096, 26);
    // Pair 1 (inputs 2, 3) has sockets 2, 3: it stays. Pair 2 (inputs 4, 5) has sockets 4, 9: it goes.
    Send(ui, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, Table(M::eTableInputSources, {{5, {eAudioSourceLocalSocket, 9}}}));
    // Input 4's insert A returns FX unit 1's first output; input 40 its second: input 40 takes the unit over.
    Send(ui, mMapper, M_CHANNEL_MAPPER_INSERT_RETURN_A,
         Entries(128, {{4, {eAudioSourceFXOutput, 2}}, {40, {eAudioSourceFXOutput, 3}}}));
    Send(ui, mMapper, M_CHANNEL_MAPPER_FX_RACK_INPUTS,
         Table(M::eTableRackInputs, {{2, {eAudioSourceInsertSendA, 4}}, {3, {eAudioSourceInsertSendA, 4}}}));
    listener->ClearReceived();
    mSelector.mCalls.clear();
    mCore.mCalls.clear();

    // Index p stands for inputs 2p and 2p + 1. The new pairing is put into the core before the
    // mapper is told, since the call itself carries no data.
    mCore.mStereo.mStereo[1] = 1;
    mCore.mStereo.mStereo[2] = 1;
    mMapper->NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 2), sAudioSource(eAudioSourceLocalSocket, 2));
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 4), sAudioSource());
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 5), sAudioSource());
    ExpectRoute(At(eMapperPortInputProcessor, 5), 16, 0, 0, 1);
    EXPECT_EQ(mSelector.mCalls, (std::vector<std::string>{"MicPre 4 1", "MicPre 5 1"}));
    ASSERT_EQ(listener->ReceivedWithMethod(M_CHANNEL_MAPPER_INPUT_SOURCES).size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(M_CHANNEL_MAPPER_INPUT_SOURCES)[0].GetLength(), 384);

    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInsertReturnA, 4), sAudioSource());
    // Input 40 returned the unit's second output. With input 4 gone it gets the first, and both
    // unit inputs move from input 4's send to its own; without that second step input 40 would
    // return a unit still fed by input 4.
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInsertReturnA, 40), sAudioSource(eAudioSourceFXOutput, 2));
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableRackInputs, 2), sAudioSource(eAudioSourceInsertSendA, 40));
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableRackInputs, 3), sAudioSource(eAudioSourceInsertSendA, 40));
    ExpectRoute(At(eMapperPortFX, 3), 1, 1280 + 40);
    ExpectRoute(At(eMapperPortInputProcessor, 768 + 40), 13, 10);
    // The core is told as well that input 4's insert is out.
    EXPECT_EQ(mCore.Calls("InsertA 4"), std::vector<std::string>{"InsertA 4 0"});
    EXPECT_EQ(listener->ReceivedWithMethod(M_CHANNEL_MAPPER_INSERT_RETURN_A).size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(M_CHANNEL_MAPPER_FX_RACK_INPUTS).size(), 1u);
    EXPECT_TRUE(listener->ReceivedWithMethod(M_CHANNEL_MAPPER_INSERT_RETURN_B).empty());

    // Pairs already stereo are not looked at again.
    listener->ClearReceived();
    mMapper->NewInputStereoConfiguration();
    Pump();
    EXPECT_TRUE(Params(listener).empty());
}

TEST_F(ChannelMapperTest, ANewMixerConfigurationReroutesAndClearsTheAssignments)
{
    Build();
    cProbeNetObject* ui = Probe("UI", 0);
    Send(ui, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixMonoGroup,
         Entries(64, {{2, {eAudioSourceIOPort1, 7}}}));
    mMapper->SetTalkbackAssignState(0, true);
    // Assignments go by mix number, and a mix number can mean another bus once the number of
    // groups changes. Both are expected to be gone after the new configuration, even though mixes
    // 0 and 1 stay mono groups.
    mMapper->SetSignalGeneratorAssignState(1, true);
    Tick(6);
    // Mono group 2 does not exist yet: its entry is stored only, and mix 2 is stereo group 0.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 2), 16, 0, 0, 1);

    // Three mono groups now: mono group 2 is mix 2 and takes its stored external input.
    mCore.mMixer = MakeMixerConfiguration(3, 1, 2, 1, 2, 1, eMainMixLR, 2, 2, 1);
    mCore.mCalls.clear();
    mMapper->NewMixerConfiguration();
    EXPECT_FALSE(mMapper->GetTalkbackAssign(0));
    EXPECT_FALSE(mMapper->GetSignalGeneratorAssign(1));
    // Checked before any tick: a new configuration changes the route at once, while the unmutes
    // counted at the end still need the five ticks.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 2), 6, 7);
    EXPECT_EQ(mCore.Calls("MixInsert").size(), 15u);
    // Two PAFL buses now feed the monitor DSP's first four inputs.
    ExpectRoute(At(eMapperPortMonitorDSP, 4), 0, 17);
    Tick(5);
    EXPECT_EQ(mCore.Calls("UnMute").size(), 64u);
}

} // namespace
