/*
 * Sends patch messages to a built channel mapper from one probe object and checks what comes out:
 * the routes in its slots, its calls on the core and the channel selectors, and the messages a
 * linked second probe receives. The path under test runs from the length check over the stored
 * table to the slot routes and then to the listeners. The recorders keep collecting across
 * messages, so a test empties a list or takes the changes before it counts a later step. A derived
 * fixture puts a probe in the place of the fixed 0 dB preamp, to collect the link requests that
 * insert returns cause.
 */
#include "ChannelMapperTestSupport.h"

namespace {

using M = cChannelMapper;

// The selectors are attached after Build, so the routing of the default patch does not show up
// among the selector calls a test compares.
class ChannelMapperPatchTest : public ChannelMapperTest
{
protected:
    void SetUp() override
    {
        ChannelMapperTest::SetUp();
        Build();
        mMapper->SetChannelSelectorManager(&mSelector);
        mUI = Probe("UI", 0);
        mListener = Probe("Patch Listener", 200);
        // 193 is the mapper's own parameter count, so the listener is linked to the whole range.
        // If the mapper gains a parameter, this number has to follow or the new one goes unheard
        // here.
        Listen("Channel Mapper", mListener, 4096, 193);
        // Building may already have called the core and marked slots. Both records are emptied
        // last, so that the counts in the tests cover only what the test itself sends.
        mCore.mCalls.clear();
        TakeChanges();
    }
    std::vector<cQZNetMessage> Received(UWORD method) const { return mListener->ReceivedWithMethod(method); }

    cProbeNetObject* mUI = nullptr;
    cProbeNetObject* mListener = nullptr;
};

TEST_F(ChannelMapperPatchTest, InputSourcesAreRoutedForwardedAndFollowedByTheFXFlags)
{
    // Entry 3 asks for element 9 of I/O port 2, which resolves to port 7, address 9. The entries
    // not listed keep their defaults, which is why exactly one slot changes.
    const tBytes payload = Table(M::eTableInputSources, {{3, {eAudioSourceIOPort2, 9}}});
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, payload);
    ExpectRoute(At(eMapperPortInputProcessor, 3), 7, 9);
    EXPECT_EQ(ChangedSlots(), 1);
    // The selectors drop their preamp link before the change and make it again after.
    EXPECT_EQ(mSelector.mCalls, (std::vector<std::string>{"MicPre 3 1", "MicPre 3 0"}));
    ASSERT_EQ(Received(M_CHANNEL_MAPPER_INPUT_SOURCES).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Received(M_CHANNEL_MAPPER_INPUT_SOURCES)[0]), payload);
    EXPECT_EQ(Params(mListener).size(), 1u + 32u) << "the message and the 32 FX path flags";
    // One call for each FX unit. The 16 units have a short send and a short return flag each,
    // which makes the 32 flags counted above.
    EXPECT_EQ(mCore.Calls("ShortReturn").size(), 16u);

    // The same table again changes no slot and calls no selector, but is still passed on.
    TakeChanges();
    mSelector.mCalls.clear();
    mListener->ClearReceived();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, payload);
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_TRUE(mSelector.mCalls.empty());
    // The flags go out again although none of them changed, so the count is once more 1 + 32.
    EXPECT_EQ(Params(mListener).size(), 33u);
}

TEST_F(ChannelMapperPatchTest, ShortPayloadsAreRefusedBeforeAnyEntryIsRead)
{
    // Each number is the full payload size, with three bytes to a source entry: 384 is 128 inputs,
    // 1536 is 512 network entries and 18 is 6 entries. The switches take one byte and the
    // headphone choice two.
    const std::vector<std::pair<UWORD, int>> methods = {
        {M_CHANNEL_MAPPER_INPUT_SOURCES, 384},   {M_CHANNEL_MAPPER_LOCAL_OUTPUTS, 96},
        {M_CHANNEL_MAPPER_NETWORK_OUTPUTS, 1536}, {M_CHANNEL_MAPPER_PERSONAL_MONITOR_OUTPUTS, 120},
        {M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + 4, 18}, {M_CHANNEL_MAPPER_MIX_INSERT_RETURNS + 1, 96},
        {M_CHANNEL_MAPPER_FX_RACK_INPUTS, 96},   {M_CHANNEL_MAPPER_TALKBACK_INPUT, 3},
        {M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL, 30}, {M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 5, 1},
        {M_CHANNEL_MAPPER_TALK_1, 1},            {M_CHANNEL_MAPPER_HEADPHONE_PAFL, 2}};
    for (const auto& m : methods) {
        SCOPED_TRACE(m.first);
        ExpectError("Message too short: \"Channel Mapper\" Method: " + std::to_string(m.first));
        // One byte less than required is the nearest length that must be refused; for the one-byte
        // switches that is an empty payload. Read as an entry, the fill would be type 5 with
        // number 0x0505, which is no default, so a table taken by mistake would show in the checks
        // after the loop.
        Send(mUI, mMapper, m.first, tBytes(size_t(m.second - 1), 0x05));
        VerifyAndClearErrors();
    }
    EXPECT_TRUE(Params(mListener).empty());
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 0), sAudioSource(eAudioSourceLocalSocket, 0));
    EXPECT_FALSE(mMapper->GetTalkbackAssign(5));
}

TEST_F(ChannelMapperPatchTest, NetworkEntriesBeyondThePortAreKeptButNeverRouted)
{
    std::vector<std::pair<int, sAudioSource>> set;
    // The network table has 512 entries but its port only 306 slots, 2902 to 3207. Entries 300 to
    // 305 therefore have a slot and 306 to 511 have none: 2902 + 306 = 3208 is already the first
    // slot of the dynamics port.
    for (int i = 300; i < 512; ++i)
        set.push_back({i, sAudioSource(eAudioSourceLocalSocket, UWORD(i % 64))});
    set.push_back({14, sAudioSource(eAudioSourceLocalSocket, 1)}); // owned by the headphone message
    // Copied before the message is sent, from the first slot behind the network port to the end of
    // the map, so that an entry written past the port's end shows as a difference below.
    const std::vector<sChannelMap> before = [this] {
        std::vector<sChannelMap> v;
        for (int s = SlotOf(eMapperPortDynamics, 0); s < M::kChannelMapSize; ++s)
            v.push_back(mMapper->GetChannelMap(UWORD(s)));
        return v;
    }();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_NETWORK_OUTPUTS, Table(M::eTableNetworkOutputs, set));
    // 305 % 64 is 49, so this is socket 49 with its coefficient 2 + 2 * 49 = 100.
    ExpectRoute(At(eMapperPortNetwork, 305), 5, 305 % 64, 2 + 2 * (305 % 64));
    // Entry 14 was sent with a new source too; had it been taken, the count would be 7.
    EXPECT_EQ(ChangedSlots(), 6) << "entries 300 to 305 only";
    for (int s = SlotOf(eMapperPortDynamics, 0), i = 0; s < M::kChannelMapSize; ++s, ++i)
        EXPECT_TRUE(mMapper->GetChannelMap(UWORD(s)).SameRouting(before[size_t(i)])) << "slot " << s;
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableNetworkOutputs, 511), sAudioSource(eAudioSourceLocalSocket, 511 % 64));
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableNetworkOutputs, 14), sAudioSource(eAudioSourcePAFL, 0));
    ExpectRoute(At(eMapperPortNetwork, 14), 15, 2);

    // The surface headphone message is what moves entries 14 and 15.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_HEADPHONE_PAFL, {1, 1});
    // The second byte of the message picks the PAFL pair. Pair 1 is sources 2 and 3 at addresses
    // 10 and 11, where the default pair 0 had addresses 2 and 3.
    ExpectRoute(At(eMapperPortNetwork, 14), 15, 10);
    ExpectRoute(At(eMapperPortNetwork, 15), 15, 11);
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableNetworkOutputs, 15), sAudioSource(eAudioSourcePAFL, 3));
    // Unlike the patch tables, this choice is not passed on to the listener.
    EXPECT_TRUE(Received(M_CHANNEL_MAPPER_HEADPHONE_PAFL).empty());
    // These kinds are logged and change nothing. Kind 7 below has no effect either: all four
    // messages ask for pair 0, yet entry 14 stays on address 10.
    for (UBYTE kind : {2, 3, 4}) {
        ExpectError("NYI - GigaVekConnection " + std::to_string(kind));
        Send(mUI, mMapper, M_CHANNEL_MAPPER_HEADPHONE_PAFL, {kind, 0});
    }
    Send(mUI, mMapper, M_CHANNEL_MAPPER_HEADPHONE_PAFL, {7, 0});
    ExpectRoute(At(eMapperPortNetwork, 14), 15, 10);
}

// Link requests the system builder sent to the fixed 0 dB preamp, as
// (method, preamp, source parameter, destination parameter, send-now).
struct sLinkRequest
{
    UWORD mMethod, mPreamp, mSource, mDestination;
    UBYTE mSync;
    bool operator==(const sLinkRequest& o) const
    {
        return mMethod == o.mMethod && mPreamp == o.mPreamp && mSource == o.mSource &&
               mDestination == o.mDestination && mSync == o.mSync;
    }
};
// GoogleTest finds this operator through the argument's namespace and uses it to print readable
// requests when two lists differ.
std::ostream& operator<<(std::ostream& os, const sLinkRequest& r)
{
    return os << r.mMethod << " to " << r.mPreamp << " " << r.mSource << "->" << r.mDestination;
}

// Records what is sent to the 0 dB preamp. The probe has to exist under that name before a test
// sends an insert return, because the requests are read from what it received.
class ChannelMapperInsertTest : public ChannelMapperPatchTest
{
protected:
    void SetUp() override
    {
        ChannelMapperPatchTest::SetUp();
        mZero = std::make_unique<cProbeNetObject>("Zero dB Mic-Pre", 3, false);
    }
    void DestroyObjects() override
    {
        // Our own probe goes first, while the objects the base fixture destroys still exist.
        mZero.reset();
        ChannelMapperPatchTest::DestroyObjects();
    }
    const cProbeNetObject* Preamp(const char* name) { return Probe(name, 4); }
    // Keeps only the add and remove requests, in their order of arrival. In the message the
    // destination parameter, at byte 4, comes before the source parameter, at byte 6, so the
    // offsets do not follow the order of the struct's fields.
    std::vector<sLinkRequest> Links() const
    {
        std::vector<sLinkRequest> out;
        for (const cQZNetMessage& m : mZero->Received())
            if (m.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || m.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
                out.push_back({m.mMethod, m.GetDataBufferUWORD(2), m.GetDataBufferUWORD(6), m.GetDataBufferUWORD(4),
                               m.GetDataBufferUBYTE(9)});
        return out;
    }
    // Three links are added, 4096 to 4097 up to 4098 to 4099, and only then are the same three
    // removed, so the preamp is not left linked to the fixed one. The order counts, since the
    // lists are compared element by element.
    static std::vector<sLinkRequest> AddThenRemove(UWORD preamp)
    {
        std::vector<sLinkRequest> out;
        for (UWORD method : {UWORD(M_OBJECT_ADD_TO_INFORM_LIST), UWORD(M_OBJECT_REMOVE_FROM_INFORM_LIST)})
            for (UWORD p = 0; p < 3; ++p)
                out.push_back({method, preamp, UWORD(4096 + p), UWORD(4097 + p), 255});
        return out;
    }
    std::unique_ptr<cProbeNetObject> mZero;
};

TEST_F(ChannelMapperInsertTest, AnInsertReturnAssignsTheInsertAndResetsOnlyTheRepatchedPreamp)
{
    // The names count from 1 while sources count from 0: socket 5 is Number 06 and socket 7 is
    // Number 08. The preamps are created before the message, so that their handles can appear in
    // the requests.
    const UWORD socket6 = Preamp("StageBox Analogue Input, Number 06")->GetHandle();
    const UWORD socket8 = Preamp("StageBox Analogue Input, Number 08")->GetHandle();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INSERT_RETURN_A, Entries(128, {{3, {eAudioSourceLocalSocket, 5}}}));
    // The returns of insert A occupy the input processor's slots from 768, one for each input. The
    // coefficient of socket 5 is 2 + 2 * 5 = 12.
    ExpectRoute(At(eMapperPortInputProcessor, 768 + 3), 5, 5, 12);
    EXPECT_EQ(mCore.Calls("InsertA 3").front(), "InsertA 3 1");
    EXPECT_EQ(mCore.Calls("InsertA 4").front(), "InsertA 4 0");
    // Each message sets the switch of all 128 inputs, the unassigned ones included.
    EXPECT_EQ(mCore.Calls("InsertA").size(), 128u);
    EXPECT_EQ(Links(), AddThenRemove(socket6));

    // Repatching input 4's return leaves the preamp of input 3's socket alone:
    // its user may have set the gain since.
    mZero->ClearReceived();
    mCore.mCalls.clear();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INSERT_RETURN_A,
         Entries(128, {{3, {eAudioSourceLocalSocket, 5}}, {4, {eAudioSourceLocalSocket, 7}}}));
    EXPECT_EQ(Links(), AddThenRemove(socket8));
    // The switch of input 3 is set again even though its preamp is left alone.
    EXPECT_EQ(mCore.Calls("InsertA 3").front(), "InsertA 3 1");

    // Insert B goes to its own slots and switch; a network source has no preamp.
    mZero->ClearReceived();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INSERT_RETURN_B, Entries(128, {{0, {eAudioSourceNetworkPort, 2}}}));
    // Insert B's block follows insert A's 128 slots, at 768 + 128 = 896.
    ExpectRoute(At(eMapperPortInputProcessor, 896), 9, 2);
    EXPECT_EQ(mCore.Calls("InsertB 0").front(), "InsertB 0 1");
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(Received(M_CHANNEL_MAPPER_INSERT_RETURN_B).size(), 1u);
}

TEST_F(ChannelMapperInsertTest, AStereoMixInsertReturnAssignsBothLegsAndResetsBothPreamps)
{
    // Input 4 of the second expander is Number 37. A stereo entry takes the following input for
    // its second leg, so Number 38 is needed as well.
    const UWORD corvex37 = Preamp("StageBox Corvex Analogue Input, Number 37")->GetHandle();
    const UWORD corvex38 = Preamp("StageBox Corvex Analogue Input, Number 38")->GetHandle();
    // Stereo aux 0 is mixes 10 and 11.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_INSERT_RETURNS + M::eMixStereoAux,
         Entries(32, {{0, {eAudioSourceExpander2, 4}}}));
    EXPECT_EQ(mCore.Calls("MixInsert"), (std::vector<std::string>{"MixInsert 10 1", "MixInsert 11 1"}));
    // The six requests for the first leg all come before the six for the second.
    std::vector<sLinkRequest> expected = AddThenRemove(corvex37);
    for (const sLinkRequest& r : AddThenRemove(corvex38))
        expected.push_back(r);
    EXPECT_EQ(Links(), expected);
    // The second expander begins at address 64 of port 14 and at coefficient 194. Input 4 gives 68
    // and 194 + 2 * 4 = 202, and the second leg gives 69 and 204.
    ExpectRoute(At(eMapperPortMixProcessor, 256 + 10), 14, 68, 194 + 8);
    ExpectRoute(At(eMapperPortMixProcessor, 256 + 11), 14, 69, 194 + 10);

    // Unassigning unswitches both legs; an entry beyond the configured auxes is stored only.
    mCore.mCalls.clear();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_INSERT_RETURNS + M::eMixStereoAux,
         Entries(32, {{5, {eAudioSourceLocalSocket, 1}}}));
    EXPECT_EQ(mCore.Calls("MixInsert"), (std::vector<std::string>{"MixInsert 10 0", "MixInsert 11 0"}));
    EXPECT_EQ(mMapper->GetPatchEntry(M::ePatchTable(M::eTableMixInsertReturns + M::eMixStereoAux), 5),
              sAudioSource(eAudioSourceLocalSocket, 1));
    ExpectRoute(At(eMapperPortMixProcessor, 256 + 10), 16, 0, 0, 1);

    mCore.mCalls.clear();
    mMapper->SetInsertAssignments();
    EXPECT_EQ(mCore.Calls("InsertA").size(), 128u);
    // The example layout has 20 mixes. Without the four FX sends (4, 5, 8, 9) and the two PAFL
    // mixes (14, 15), 14 remain.
    EXPECT_EQ(mCore.Calls("MixInsert").size(), 14u) << "every configured bus but the PAFLs and FX sends";
}

TEST_F(ChannelMapperPatchTest, MixExternalInputsFollowTheConfigurationAndYieldToTalkback)
{
    // Mono aux 1 is mix 7; stereo group 0 is mixes 2 and 3.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixMonoAux, Entries(64, {{1, {eAudioSourceIOPort1, 4}}}));
    // External inputs use the mix processor's slots from 320 up, indexed by mix number and not by
    // the entry's place in its table.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 7), 6, 4);
    EXPECT_EQ(mSelector.mCalls, (std::vector<std::string>{"External 7 1", "External 7 0"}));
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixStereoGroup,
         Entries(32, {{0, {eAudioSourceLocalSocket, 10}}}));
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 2), 5, 10, 22);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 3), 5, 11, 24);
    // Mix 3 is the second leg, but the answer is the source stored for the pair, socket 10,
    // without the leg's offset that its route has.
    EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(3), sAudioSource(eAudioSourceLocalSocket, 10));

    // Beyond the configured mono auxes: stored, neither routed nor announced to the selectors.
    mSelector.mCalls.clear();
    TakeChanges();
    // Entry 1 is repeated because a message replaces the whole table; without it mix 7 would lose
    // its source and a slot would change. Counted on from mono aux 0 at mix 6, entry 9 would be
    // mix 15, which belongs to PAFL.
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixMonoAux,
         Entries(64, {{1, {eAudioSourceIOPort1, 4}}, {9, {eAudioSourceIOPort1, 5}}}));
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_TRUE(mSelector.mCalls.empty());

    // While talkback holds mix 7 a new patch is stored, and taken when talkback is released.
    Tick(6);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 7, {1});
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_1, {1});
    Tick(5);
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 7), 15, 8);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_MIX_EXTERNAL_INPUTS + M::eMixMonoAux, Entries(64, {{1, {eAudioSourceIOPort3, 1}}}));
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 7), 15, 8);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_1, {0});
    Tick(5);
    // The release brings in the patch stored meanwhile, I/O port 3 element 1, and not the source
    // that was routed when talkback began.
    ExpectRoute(At(eMapperPortMixProcessor, 320 + 7), 8, 1);
}

TEST_F(ChannelMapperPatchTest, FXPathFlagsFollowTheRackInputsAndTheLongReturns)
{
    // Rack input 4 (unit 2's first) from insert send A; an FX send on rack input 5 alone is no short send.
    tBytes rack = Table(M::eTableRackInputs, {{4, {eAudioSourceInsertSendA, 0}}, {5, {eAudioSourceFXSend, 0}},
                                              {6, {eAudioSourceFXSend, 1}}});
    mListener->ClearReceived();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_FX_RACK_INPUTS, rack);
    // Each unit has two rack inputs: 4 and 5 are unit 2's, 6 and 7 unit 3's. The insert send makes
    // unit 2 inserted and leaves it with neither short flag, while unit 3 keeps both.
    EXPECT_TRUE(mMapper->GetFXInserted(2));
    EXPECT_FALSE(mMapper->GetShortReturn(2));
    EXPECT_FALSE(mMapper->GetShortSend(2));
    EXPECT_TRUE(mMapper->GetShortSend(3));
    EXPECT_TRUE(mMapper->GetShortReturn(3));
    ExpectRoute(At(eMapperPortFX, 4), 1, 1280);
    // Flags are sent with each table, so a method can have several messages in the list; the last
    // one holds the current value.
    auto last = [this](UWORD method) { return Received(method).back().GetDataBufferUBYTE(0); };
    EXPECT_EQ(last(M_CHANNEL_MAPPER_FX_SHORT_RETURN + 2), 0);
    EXPECT_EQ(last(M_CHANNEL_MAPPER_FX_SHORT_SEND + 3), 1);
    EXPECT_EQ(mCore.Calls("Inserted 2").back(), "Inserted 2 1");

    // An FX output patched to an input makes the unit's return long.
    mCore.mCalls.clear();
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, Table(M::eTableInputSources, {{0, {eAudioSourceFXOutput, 7}}}));
    // Output 7 is the second output of unit 3 (7 / 2 = 3), and one patched output is enough to end
    // the short return.
    EXPECT_FALSE(mMapper->GetShortReturn(3));
    EXPECT_EQ(mCore.Calls("ShortReturn 3"), std::vector<std::string>{"ShortReturn 3 0"});
    EXPECT_EQ(last(M_CHANNEL_MAPPER_FX_SHORT_RETURN + 3), 0);
}

TEST_F(ChannelMapperPatchTest, StatusBlockRoundTripsAndRefusesWhatItCannotTake)
{
    Send(mUI, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, Table(M::eTableInputSources, {{127, {eAudioSourceDelayUnit, 9}}}));
    Send(mUI, mMapper, M_CHANNEL_MAPPER_PERSONAL_MONITOR_OUTPUTS, Entries(40, {{39, {eAudioSourceIOPort2, 1}}}));
    mUI->ClearReceived();
    Send(mUI, mMapper, M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mUI->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    tBytes block = cProbeNetObject::Bytes(replies[0]);
    // One version byte and 2047 entries of three bytes.
    ASSERT_EQ(block.size(), 6142u);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(tBytes(block.begin() + 1, block.begin() + 4), (tBytes{0, 0, 0}));          // input 0: socket 0
    // Entry n of the first table starts at byte 1 + 3 * n, so input 127 is at 382. An entry is the
    // type followed by the number, high byte first. The offsets are fixed, so resizing a table
    // would move everything behind it.
    EXPECT_EQ(tBytes(block.begin() + 382, block.begin() + 385), (tBytes{36, 0, 9}));      // input 127
    EXPECT_EQ(tBytes(block.begin() + 1153 + 42, block.begin() + 1153 + 45), (tBytes{19, 0, 0})); // network 14
    EXPECT_EQ(tBytes(block.begin() + 4552, block.begin() + 4555), (tBytes{29, 0, 0}));    // rack input 0
    EXPECT_EQ(tBytes(block.begin() + 6139, block.begin() + 6142), (tBytes{3, 0, 1}));     // personal monitor 39

    // Applying it back changes nothing and informs only the FX flags.
    mListener->ClearReceived();
    TakeChanges();
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_EQ(Params(mListener).size(), 32u);

    // A changed block: the changed tables are sent whole; entries 14, 15 of the network port are skipped.
    block[382] = 35;                     // input 127 from the mixer outputs
    block[1153 + 42] = 0;                // network 14: ignored
    // Only the type and the low byte of the number are set. Socket 3 then has coefficient 2 + 2 *
    // 3 = 8.
    block[4678] = 0; block[4680] = 3;    // I/O port 1 output 0 from socket 3
    mListener->ClearReceived();
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE, block);
    ExpectRoute(At(eMapperPortInputProcessor, 127), 0, 9);
    ExpectRoute(At(eMapperPortIOModule1, 0), 5, 3, 8);
    ExpectRoute(At(eMapperPortNetwork, 14), 15, 2);
    ASSERT_EQ(Received(M_CHANNEL_MAPPER_INPUT_SOURCES).size(), 1u);
    // One changed entry sends all 128 * 3 bytes. The network table stays unsent, as its only
    // difference was in a skipped entry.
    EXPECT_EQ(Received(M_CHANNEL_MAPPER_INPUT_SOURCES)[0].GetLength(), 384);
    EXPECT_EQ(Received(M_CHANNEL_MAPPER_IO_MODULE_1_OUTPUTS).size(), 1u);
    EXPECT_TRUE(Received(M_CHANNEL_MAPPER_NETWORK_OUTPUTS).empty());

    // Another version, a short block and a recall while recall-safe change nothing.
    tBytes other = block;
    // Type 7 would move input 127 to port 1, address 1024 + 9, so a block taken wrongly would be
    // seen. Each refusal has a single cause, and the last send shows that the same block is
    // accepted once none of them applies.
    other[382] = 7;
    other[0] = 2;
    ExpectError("Version number mismatch");
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE, other);
    other[0] = 1;
    ExpectError("Message too short: \"Channel Mapper\" Method: 10");
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE, tBytes(other.begin(), other.end() - 1));
    mMapper->SetRecallSafe(true);
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    ExpectRoute(At(eMapperPortInputProcessor, 127), 0, 9);
    mMapper->SetRecallSafe(false);
    Send(mUI, mMapper, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    ExpectRoute(At(eMapperPortInputProcessor, 127), 1, 1024 + 9);
}

TEST_F(ChannelMapperPatchTest, NewlyLinkedObjectsReceiveTheCurrentValues)
{
    cProbeNetObject* late = Probe("Late", 200);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 9, {1});
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALK_2, {1});
    // Both ends of a link use the same number, so each value can be looked up under the mapper's
    // own method.
    for (UWORD m : {UWORD(M_CHANNEL_MAPPER_INPUT_SOURCES), UWORD(M_CHANNEL_MAPPER_NETWORK_OUTPUTS),
                    UWORD(M_CHANNEL_MAPPER_TALKBACK_INPUT), UWORD(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 9),
                    UWORD(M_CHANNEL_MAPPER_TALK_2), UWORD(M_CHANNEL_MAPPER_TALKBACK_ACTIVE),
                    UWORD(M_CHANNEL_MAPPER_FX_SHORT_SEND + 0), UWORD(M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL)})
        CreateAssignmentsUtility("Channel Mapper", m, "Late", m, false, 0, 1);
    Pump();
    // at(0) throws if a link delivered nothing, so a missing value fails the test instead of being
    // read past the end.
    auto value = [late](UWORD m) { return cProbeNetObject::Bytes(late->ReceivedWithMethod(m).at(0)); };
    EXPECT_EQ(value(M_CHANNEL_MAPPER_INPUT_SOURCES), Table(M::eTableInputSources));
    EXPECT_EQ(value(M_CHANNEL_MAPPER_NETWORK_OUTPUTS).size(), 1536u);
    EXPECT_EQ(value(M_CHANNEL_MAPPER_TALKBACK_INPUT), (tBytes{20, 0, 0}));
    EXPECT_EQ(value(M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 9), tBytes{1});
    EXPECT_EQ(value(M_CHANNEL_MAPPER_TALK_2), tBytes{1});
    EXPECT_EQ(value(M_CHANNEL_MAPPER_TALKBACK_ACTIVE), tBytes{1});
    // The default patch feeds unit 0 from an FX send, so this flag is set without any message.
    EXPECT_EQ(value(M_CHANNEL_MAPPER_FX_SHORT_SEND + 0), tBytes{1});
    EXPECT_EQ(value(M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL).size(), 30u);
}

TEST_F(ChannelMapperPatchTest, TalkbackAndTalkToPAFLInputsFeedTheMonitorDSP)
{
    Send(mUI, mMapper, M_CHANNEL_MAPPER_TALKBACK_INPUT, Entries(1, {{0, {eAudioSourceLocalSocket, 63}}}));
    // Socket 63 has coefficient 2 + 2 * 63 = 128.
    ExpectRoute(At(eMapperPortMonitorDSP, 8), 5, 63, 128);
    Send(mUI, mMapper, M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL,
         Entries(10, {{0, {eAudioSourceIOPort1, 1}}, {1, {eAudioSourceIOPort1, 2}}, {2, {eAudioSourceIOPort1, 3}}}));
    // A talk source is mono and feeds both inputs of a pair: entry 0 goes to inputs 2 and 3, entry
    // 1 to 6 and 7. The port ends at input 8.
    ExpectRoute(At(eMapperPortMonitorDSP, 2), 6, 1);
    ExpectRoute(At(eMapperPortMonitorDSP, 3), 6, 1);
    ExpectRoute(At(eMapperPortMonitorDSP, 6), 6, 2);
    ExpectRoute(At(eMapperPortMonitorDSP, 7), 6, 2);
    EXPECT_EQ(Received(M_CHANNEL_MAPPER_EXTERNAL_TALK_TO_PAFL).size(), 1u);
}

} // namespace
