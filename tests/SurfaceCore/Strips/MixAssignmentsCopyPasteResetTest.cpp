/*
 * Drives a mix assignments manager through network messages and checks copy, paste and reset for
 * the strip types it handles. A probe object sends a type and number. A copy request is answered
 * with a byte block, a paste sends such a block back under another strip's address, and a reset
 * asks for defaults. Results are read from the reply block and from the strips themselves, so both
 * the byte layout and the effect on the strips are pinned. Expected log texts are registered
 * before the message that should cause them.
 */
#include "SurfaceChannelsTestSupport.h"

#include "KRX/Surface/Core/CopyPaste/MixAssignmentsCopyPasteResetManager.h"
#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "KRX/Surface/Core/Strips/StripInputChannel.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <gtest/gtest.h>

namespace {
using tMABytes = std::vector<UBYTE>;
// Reads a big-endian word, so bytes 0x12, 0x34 give 0x1234. The at() calls throw when the word
// runs past the block's end, which stops a short block from being read out of range.
UWORD MAWordAt(const tMABytes& b, size_t offset) { return UWORD((b.at(offset) << 8) | b.at(offset + 1)); }
} // namespace

// Owns the manager under test and the probe that talks to it. A test sets the rack configuration,
// calls Start() or StartWithBuses() once, then works through Ask(), Get() and Set(); before that,
// mMix and mAsker are null.
class cMixAssignmentsTest : public cSurfaceChannelsTest
{
protected:
    void Start(UBYTE mainMode = eMainMixLR)
    {
        // The mix mode goes into the rack before Build(), and the manager is created after it
        // because it takes mManager and the channels as they stand then.
        mRack.mMixer.mMainMixMode = mainMode;
        Build();
        mMix = std::make_unique<cMixAssignmentsCopyPasteResetManager>(mManager.get(), Channels(), &mRack,
                                                                       mRack.mInputs.mIPStereoConfiguration);
        mAsker = std::make_unique<cProbeNetObject>("Mix Assignments Asker");
    }
    // A few buses of every kind on real group, aux and FX send strips.
    void StartWithBuses()
    {
        mRack.mMixer.mNumberOfMonoGroups = 4;
        mRack.mMixer.mNumberOfStereoGroups = 2;
        mRack.mMixer.mNumberOfMonoAuxes = 4;
        mRack.mMixer.mNumberOfStereoAuxes = 2;
        mRack.mMixer.mNumberOfMonoFXSends = 2;
        mRack.mMixer.mNumberOfStereoFXSends = 2;
        mRack.mMixer.mNumberOfMonoMatrices = 2;
        mRack.mMixer.mNumberOfStereoMatrices = 2;
        // The bus counts and this switch have to come before Start(), because Start() calls
        // Build().
        UseRealBusStrips();
        Start();
    }
    void DestroyObjects() override
    {
        // The manager was handed mManager's raw pointer, the channels and the rack, so it is
        // released before the base class runs its own teardown.
        mMix.reset();
        mAsker.reset();
        cSurfaceChannelsTest::DestroyObjects();
    }
    void Ask(UWORD method, const tMABytes& data)
    {
        // Dropping earlier replies first means that whatever the probe holds after Pump() belongs
        // to this request, so Get() can take the front entry.
        mAsker->ClearReceived();
        mAsker->Send(0, mMix->GetHandle(), method, data);
        Pump();
    }
    // The answer to a status request: the block on M_REPLY_OK, else "fail".
    tMABytes Get(UBYTE type, UBYTE number, bool* failed = nullptr)
    {
        Ask(M_ALL_GET_CURRENT_STORE, {type, number});
        const auto ok = mAsker->DataReceivedWithMethod(M_REPLY_OK);
        // An empty result alone cannot tell a refusal from silence. The flag is true only when a
        // fail reply really arrived.
        if (failed)
            *failed = !mAsker->ReceivedWithMethod(M_REPLY_FAIL).empty();
        return ok.empty() ? tMABytes() : ok.front();
    }
    // Turns a copied block into a paste message by putting the destination's type and number after
    // the version byte and keeping the block's own type and number behind them. Input 0's block
    // {1, 1, 0, ...} sent to input 7 becomes {1, 1, 7, 1, 0, ...}. An empty block throws at
    // block.at(0), so a refused copy cannot be pasted by accident.
    void Set(UBYTE type, UBYTE number, const tMABytes& block)
    {
        tMABytes data{block.at(0), type, number};
        data.insert(data.end(), block.begin() + 1, block.end());
        Ask(M_ALL_SET_CURRENT_STORE, data);
    }

    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mMix;
    std::unique_ptr<cProbeNetObject> mAsker;
};

TEST_F(cMixAssignmentsTest, InputBlockLayoutAndPasteOntoAnotherInput)
{
    // The LRM mode is chosen here, and both the main and the separate mono assignment are then
    // switched on and looked for in the block.
    Start(eMainMixLRM);
    cStripInputChannel* source = Input(0);
    source->SetGroupAssign(true, 3);
    source->SetAuxAssign(true, 5);
    source->SetAuxGain(0x1234, 5);
    source->SetAuxPan(10, 5);
    source->SetMainAssign(true);
    source->SetMainMonoAssign(true);
    source->SetMainPan(20);
    source->SetDCAAssign(true, 2);

    const tMABytes block = Get(eInputChannelStrip, 0);
    // After the three header bytes (version, type, number) come one byte per group from 3, five
    // bytes per aux from 67 (assign, gain word, pan word), the mains from 387 and one byte per DCA
    // from 400. The aux part spans 387 - 67 = 320 bytes, which is 64 entries.
    ASSERT_EQ(block.size(), size_t(cMixAssignmentsCopyPasteResetManager::kInputBlockLength));
    EXPECT_EQ(tMABytes(block.begin(), block.begin() + 3), (tMABytes{1, 1, 0}));
    EXPECT_EQ(block[3 + 3], 1);
    EXPECT_EQ(block[3 + 4], 0);
    // Aux 5 starts at 67 + 25 = 92, with its gain at 93 and its pan at 95.
    EXPECT_EQ(block[67 + 5 * 5], 1);
    EXPECT_EQ(MAWordAt(block, 67 + 5 * 5 + 1), 0x1234);
    EXPECT_EQ(MAWordAt(block, 67 + 5 * 5 + 3), 10);
    EXPECT_EQ(block[387], 1);
    EXPECT_EQ(block[388], 1);
    EXPECT_EQ(MAWordAt(block, 389), 20);
    EXPECT_EQ(block[400 + 2], 1);
    EXPECT_EQ(block[400 + 3], 0);

    // The block still names input 0 as its source; the address added by Set() decides that input 7
    // receives it.
    Set(eInputChannelStrip, 7, block);
    cStripInputChannel* dest = Input(7);
    EXPECT_TRUE(dest->GetGroupAssign(3));
    EXPECT_EQ(dest->GetAuxGain(5), 0x1234);
    EXPECT_EQ(dest->GetAuxPan(5), 10);
    EXPECT_TRUE(dest->GetMainMonoAssign());
    EXPECT_EQ(dest->GetMainPan(), 20);
    EXPECT_TRUE(dest->GetDCAAssign(2));
    EXPECT_EQ(Get(eInputChannelStrip, 7).size(), block.size());
}

TEST_F(cMixAssignmentsTest, RefusedBlocksChangeNothing)
{
    Start();
    // Group 1 is on in the source and is looked for on input 4 after each refusal. Its byte lies
    // near the start of the block, so a paste that wrote values before noticing a missing last
    // byte would show up.
    Input(0)->SetGroupAssign(true, 1);
    tMABytes block = Get(eInputChannelStrip, 0);
    ASSERT_FALSE(block.empty());

    // Each case spoils one thing: the version byte, the length, the source type inside the block,
    // or the destination type. In the incompatibility text the destination comes first, here 1 for
    // the input, and the block's own type second, 2 for the mono group.
    struct sCase {
        tMABytes mBlock;
        UBYTE mType;
        const char* mLog;
    } cases[] = {
        {[&] { tMABytes b = block; b[0] = 2; return b; }(), eInputChannelStrip, "Version number mismatch"},
        {tMABytes(block.begin(), block.end() - 1), eInputChannelStrip, "block too short"},
        {[&] { tMABytes b = block; b[1] = eMonoGroupChannelStrip; return b; }(), eInputChannelStrip,
         "Mix assignments for channel type 1 are not compatible with channel type 2"},
        {block, eMainChannelStrip, "Cannot Paste mix assignments for channel type 8"},
    };
    for (const auto& c : cases) {
        ExpectError(c.mLog);
        Set(c.mType, 4, c.mBlock);
        EXPECT_FALSE(Input(4)->GetGroupAssign(1)) << c.mLog;
        // Clearing per case keeps one case's log from satisfying the next expectation.
        VerifyAndClearErrors();
    }
}

TEST_F(cMixAssignmentsTest, ChannelsWithoutAStripAnswerFail)
{
    Start();
    // Two kinds of refusal are covered: a main strip has no copy at all, while FX returns and DCAs
    // can be copied but not under these numbers.
    struct sCase {
        UBYTE mType;
        UBYTE mNumber;
        const char* mLog;
    } cases[] = {
        {eMainChannelStrip, 0, "Cannot Copy mix assignments for channel type 8"},
        {eFXReturnChannelStrip, 20, "No strip for mix assignments of channel type 12 number 20"},
        {eDCAChannelStrip, 25, "No strip for mix assignments of channel type 13 number 25"},
    };
    for (const auto& c : cases) {
        ExpectError(c.mLog);
        bool failed = false;
        EXPECT_TRUE(Get(c.mType, c.mNumber, &failed).empty());
        EXPECT_TRUE(failed) << c.mLog;
        // The fail reply carries no payload; the reason appears in the log alone.
        EXPECT_TRUE(mAsker->ReceivedWithMethod(M_REPLY_FAIL).front().GetLength() == 0);
        VerifyAndClearErrors();
    }
    // Set and reset of a DCA beyond the strips are ignored.
    Input(0)->SetDCAAssign(true, 23);
    ExpectError("No strip for mix assignments of channel type 13 number 25");
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eDCAChannelStrip, 25});
    // The refused reset must not fall through to some other DCA, so an assignment to DCA 23 has to
    // survive it.
    EXPECT_TRUE(Input(0)->GetDCAAssign(23));
}

TEST_F(cMixAssignmentsTest, DCABlockAndResets)
{
    Start(eMainMix51Surround);
    Input(2)->SetDCAAssign(true, 4);
    const tMABytes dca = Get(eDCAChannelStrip, 4);
    // With no real bus strips the block holds the header and one byte for each of the 128 inputs.
    // Input 2's membership is therefore byte 5.
    ASSERT_EQ(dca.size(), 3u + 128u);
    EXPECT_EQ(dca[3 + 2], 1);
    EXPECT_EQ(dca[3 + 1], 0);
    Set(eDCAChannelStrip, 6, dca);
    EXPECT_TRUE(Input(2)->GetDCAAssign(6));
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eDCAChannelStrip, 4});
    EXPECT_FALSE(Input(2)->GetDCAAssign(4));
    // DCA 6 got its member from the paste, so its survival shows that resetting DCA 4 touches that
    // one DCA's assignments.
    EXPECT_TRUE(Input(2)->GetDCAAssign(6));

    // The wedge reset ignores its number and clears every strip.
    Input(0)->SetWedgeAssign(true);
    Input(9)->SetWedgeAssign(true);
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eMonoWedgeChannelStrip, 3});
    EXPECT_FALSE(Input(0)->GetWedgeAssign());
    EXPECT_FALSE(Input(9)->GetWedgeAssign());

    // An input reset in 5.1: sends on at 0 and centre, mains on, surround defaults.
    cStripInputChannel* input = Input(5);
    // These values are set opposite to the defaults, so the checks after the reset cannot pass on
    // untouched state.
    input->SetGroupAssign(true, 0);
    input->SetAuxAssign(false, 9);
    input->SetAuxPan(3, 9);
    input->SetDCAAssign(true, 0);
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eInputChannelStrip, 5});
    EXPECT_FALSE(input->GetGroupAssign(0));
    EXPECT_TRUE(input->GetAuxAssign(9));
    // 37 is the centre pan value, used for both the aux sends and the main pan.
    EXPECT_EQ(input->GetAuxPan(9), 37);
    EXPECT_EQ(input->GetAuxGain(9), 0);
    EXPECT_TRUE(input->GetMainAssign());
    EXPECT_TRUE(input->GetMainMonoAssign());
    EXPECT_EQ(input->GetMainPan(), 37);
    EXPECT_EQ(input->GetMainLCRMode(), 1);
    EXPECT_EQ(input->GetMainDivergence(), 74);
    EXPECT_EQ(input->GetMainLFESend(), GainToUWORD(-32767));
    EXPECT_EQ(input->GetMainNonLFELevel(), GainToUWORD(0));
    EXPECT_FALSE(input->GetDCAAssign(0));

    ExpectError("Cannot Reset mix assignments for channel type 16");
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eMIDIChannelStrip, 0});
}

TEST_F(cMixAssignmentsTest, InputStartListCountsAStereoPairOnce)
{
    Start();
    sIPStereoConfigurationData stereo;
    stereo.mStereo[0] = 1;
    mMix->SetInputConfigurationSettings(stereo);
    const auto& list = mMix->GetInputStartList();
    // Inputs 0 and 1 share one entry once pair 0 is stereo, so 128 inputs give 127 entries. The
    // list jumps from 0 to 2 and still ends at input 127.
    ASSERT_EQ(list.size(), 127u);
    EXPECT_EQ(tMABytes(list.begin(), list.begin() + 4), (tMABytes{0, 2, 3, 4}));
    EXPECT_EQ(list.back(), 127);
}

// A group block indexes its inputs by position in the start list, not by input number, so the
// stereo pair set up here shifts each later input down by one byte.
TEST_F(cMixAssignmentsTest, GroupBlockLayoutPasteAndReset)
{
    StartWithBuses();
    sIPStereoConfigurationData stereo;
    stereo.mStereo[0] = 1; // inputs 0 and 1 form one entry of the start list
    mMix->SetInputConfigurationSettings(stereo);
    for (UBYTE type : {UBYTE(eMonoGroupChannelStrip), UBYTE(eStereoGroupChannelStrip)}) {
        auto* source = dynamic_cast<cStripGroupChannel*>(Channels()->GetChannel(eChannelStripType(type), 0));
        auto* dest = dynamic_cast<cStripGroupChannel*>(Channels()->GetChannel(eChannelStripType(type), 1));
        ASSERT_TRUE(source && dest) << int(type);
        source->SetInputAssign(true, 2);
        source->SetFXReturnAssign(true, 31);

        const tMABytes block = Get(type, 0);
        // Header, 127 start list entries, then 32 FX return entries. Return entry 31 is thus byte
        // 3 + 127 + 31 = 161, the last one.
        ASSERT_EQ(block.size(), 3u + 127u + 32u) << int(type);
        EXPECT_EQ(tMABytes(block.begin(), block.begin() + 3), (tMABytes{1, type, 0}));
        EXPECT_EQ(block[3 + 0], 0);
        EXPECT_EQ(block[3 + 1], 1); // input 2 is the start list's second entry
        EXPECT_EQ(block[3 + 127 + 31], 1);
        EXPECT_EQ(block[3 + 127 + 30], 0);

        // A group block pastes onto another group, never onto an aux.
        Set(type, 1, block);
        EXPECT_TRUE(dest->GetInputAssign(2));
        EXPECT_TRUE(dest->GetFXReturnAssign(31));
        // Input 3 sits right behind input 2 in the list. Finding it off shows that the paste maps
        // positions back to inputs without slipping by one.
        EXPECT_FALSE(dest->GetInputAssign(3));
        // The 4 is the destination, the mono aux. The text stops before the source type because
        // that differs between the two passes of the loop.
        ExpectError("Mix assignments for channel type 4 are not compatible with channel type");
        Set(eMonoAuxChannelStrip, 0, block);
        VerifyAndClearErrors();
        ExpectError("block too short");
        Set(type, 1, tMABytes(block.begin(), block.end() - 1));
        VerifyAndClearErrors();

        Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {type, 1});
        EXPECT_FALSE(dest->GetInputAssign(2));
        EXPECT_FALSE(dest->GetFXReturnAssign(31));
        // The source strip keeps its assignment, so the reset reached strip 1 of this type and not
        // strip 0.
        EXPECT_TRUE(source->GetInputAssign(2));
    }
}

// An aux or FX send block lists what feeds the bus, five bytes per send: 128 inputs, 32 FX return
// entries, then the groups. The group part starts at 3 + 5 * 160 = 803.
TEST_F(cMixAssignmentsTest, AuxAndFXSendBlockLayoutPasteAndReset)
{
    StartWithBuses();
    std::vector<cStripGroupChannel*> groups;
    for (eChannelStripType type : {eMonoGroupChannelStrip, eStereoGroupChannelStrip})
        for (int n = 0; n < 64; ++n)
            if (auto* g = dynamic_cast<cStripGroupChannel*>(Channels()->GetChannel(type, UBYTE(n))))
                groups.push_back(g);
    ASSERT_FALSE(groups.empty());
    const size_t inputs = 128, fxEntries = 32;
    const size_t groupOffset = 3 + 5 * (inputs + fxEntries);
    using tFamily = cStripAuxChannel::eSendFamily;

    for (UBYTE type : {UBYTE(eMonoAuxChannelStrip), UBYTE(eStereoAuxChannelStrip), UBYTE(eMonoFXSendChannelStrip),
                       UBYTE(eStereoFXSendChannelStrip)}) {
        auto* source = dynamic_cast<cStripAuxChannel*>(Channels()->GetChannel(eChannelStripType(type), 0));
        auto* dest = dynamic_cast<cStripAuxChannel*>(Channels()->GetChannel(eChannelStripType(type), 1));
        ASSERT_TRUE(source && dest) << int(type);
        // The strip addresses a group send by the group's mix number, whereas the block packs
        // groups by their position in the list. Using the last group checks the translation
        // between the two.
        const UBYTE lastGroup = groups.back()->GetMixNumber();
        source->SetSendAssign(tFamily::eInputSends, true, 4);
        source->SetSendGain(tFamily::eInputSends, 0x2345, 4);
        source->SetSendPan(tFamily::eInputSends, 12, 4);
        source->SetSendAssign(tFamily::eFXReturnSends, true, 7);
        source->SetSendGain(tFamily::eGroupSends, 0x0777, lastGroup);

        const tMABytes block = Get(type, 0);
        ASSERT_EQ(block.size(), groupOffset + 5 * groups.size()) << int(type);
        EXPECT_EQ(tMABytes(block.begin(), block.begin() + 3), (tMABytes{1, type, 0}));
        // Input 4 starts at 3 + 20 = 23, with its level at 24 and its pan at 26.
        EXPECT_EQ(block[3 + 5 * 4], 1);
        EXPECT_EQ(MAWordAt(block, 3 + 5 * 4 + 1), 0x2345);
        EXPECT_EQ(MAWordAt(block, 3 + 5 * 4 + 3), 12);
        EXPECT_EQ(block[3 + 5 * inputs + 5 * 7], 1);
        EXPECT_EQ(MAWordAt(block, groupOffset + 5 * (groups.size() - 1) + 1), 0x0777);

        Set(type, 1, block);
        EXPECT_TRUE(dest->GetSend(tFamily::eInputSends, 4).mOn);
        EXPECT_EQ(dest->GetSend(tFamily::eInputSends, 4).mLevel, 0x2345);
        EXPECT_EQ(dest->GetSend(tFamily::eInputSends, 4).mPan, 12);
        EXPECT_TRUE(dest->GetSend(tFamily::eFXReturnSends, 7).mOn);
        EXPECT_EQ(dest->GetSend(tFamily::eGroupSends, lastGroup).mLevel, 0x0777);
        // Copying the destination again must give the same bytes except the strip number in the
        // header, which covers the sends not checked one by one.
        EXPECT_EQ(Get(type, 1), [&] { tMABytes b = block; b[2] = 1; return b; }());

        // A reset turns every send on at 0 and centre; an FX send leaves its own unit's returns off.
        Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {type, 1});
        const cStripAuxChannel::sSend& input = dest->GetSend(tFamily::eInputSends, 4);
        EXPECT_TRUE(input.mOn);
        EXPECT_EQ(input.mLevel, 0);
        EXPECT_EQ(input.mPan, 37);
        EXPECT_EQ(dest->GetSend(tFamily::eGroupSends, lastGroup).mLevel, 0);
        // Each FX unit owns two return entries, so unit 1 would leave entries 2 and 3 off. For a
        // plain aux the -1 matches no entry and all 32 are expected on.
        const int ownUnit = dest->IsFXSendStrip() ? dest->GetFXChannelNumber() : -1;
        for (int entry = 0; entry < 32; ++entry)
            EXPECT_EQ(dest->GetSend(tFamily::eFXReturnSends, UBYTE(entry)).mOn, entry / 2 != ownUnit)
                << int(type) << " entry " << entry;
    }
}

TEST_F(cMixAssignmentsTest, FXReturnBlockPasteAndReset)
{
    StartWithBuses();
    auto fxReturn = [&](int n) {
        return dynamic_cast<cStripFXReturnChannel*>(Channels()->GetChannel(eFXReturnChannelStrip, UBYTE(n)));
    };
    ASSERT_TRUE(fxReturn(0) && fxReturn(1) && fxReturn(2));
    fxReturn(0)->SetGroupAssign(true, 1);
    fxReturn(0)->SetAuxGain(0x0456, 6);
    fxReturn(0)->SetDCAAssign(true, 5);

    const tMABytes block = Get(eFXReturnChannelStrip, 0);
    // An FX return shares the input strip's block length and offsets, so aux 6 starts at 67 + 30 =
    // 97 and DCA 5 is byte 405.
    ASSERT_EQ(block.size(), size_t(cMixAssignmentsCopyPasteResetManager::kInputBlockLength));
    EXPECT_EQ(tMABytes(block.begin(), block.begin() + 3), (tMABytes{1, eFXReturnChannelStrip, 0}));
    EXPECT_EQ(block[3 + 1], 1);
    EXPECT_EQ(MAWordAt(block, 67 + 5 * 6 + 1), 0x0456);
    EXPECT_EQ(block[400 + 5], 1);

    Set(eFXReturnChannelStrip, 1, block);
    EXPECT_TRUE(fxReturn(1)->GetGroupAssign(1));
    EXPECT_EQ(fxReturn(1)->GetAuxGain(6), 0x0456);
    EXPECT_TRUE(fxReturn(1)->GetDCAAssign(5));

    // An input block takes the same layout on a return.
    Input(3)->SetGroupAssign(true, 2);
    Set(eFXReturnChannelStrip, 1, Get(eInputChannelStrip, 3));
    EXPECT_TRUE(fxReturn(1)->GetGroupAssign(2));
    // Group 1 was on from the previous paste and is off in the input's block. A paste therefore
    // replaces the assignments rather than adding to them.
    EXPECT_FALSE(fxReturn(1)->GetGroupAssign(1));

    // Return 2 belongs to FX unit 2, the first stereo FX send (after two mono
    // ones): after a reset it feeds every send but both sides of that one.
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eFXReturnChannelStrip, 2});
    int stereoSides = 0, sends = 0;
    for (int mix = 0; mix < 64; ++mix) {
        const eChannelStripType bus = fxReturn(2)->GetAuxType(UBYTE(mix));
        // This range test relies on the aux and FX send types being consecutive values in the
        // enumeration.
        if (bus < eMonoAuxChannelStrip || bus > eStereoFXSendChannelStrip)
            continue;
        ++sends;
        // The counter advances only for stereo FX send sides, because && skips it for other buses.
        // Sides 0 and 1 count as the return's own send; sides 2 and 3 belong to the next one.
        const bool own = bus == eStereoFXSendChannelStrip && stereoSides++ < 2;
        EXPECT_EQ(fxReturn(2)->GetAuxAssign(UBYTE(mix)), !own) << "mix " << mix;
        EXPECT_EQ(fxReturn(2)->GetAuxPan(UBYTE(mix)), 37);
    }
    // Two stereo FX sends with two sides each give four, which proves that the exclusion above
    // really met its buses.
    EXPECT_EQ(stereoSides, 4);
    EXPECT_EQ(sends, 64); // every mix number answers a send bus type
    EXPECT_FALSE(fxReturn(2)->GetDCAAssign(5));
}

// Matrix sends are kept on the groups and auxes that feed the matrix, so a copy gathers one entry
// from each of those strips and a paste or reset writes back to all of them.
TEST_F(cMixAssignmentsTest, MatrixBlockLayoutPasteAndReset)
{
    StartWithBuses();
    std::vector<cMixStrip*> sources;
    for (eChannelStripType type :
         {eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip, eStereoAuxChannelStrip})
        for (int n = 0; n < 64; ++n)
            if (auto* strip = dynamic_cast<cMixStrip*>(Channels()->GetChannel(type, UBYTE(n))))
                sources.push_back(strip);
    ASSERT_EQ(sources.size(), 4u + 2u + 4u + 2u);
    // Indices 0 to 3 are mono groups and 4 to 5 stereo groups. The aux's entry therefore starts at
    // 3 + 5 * 6 = 33, with its gain at 34 and its pan at 36.
    cMixStrip* aux = sources[6]; // the first mono aux, after the groups

    for (UBYTE type : {UBYTE(eMonoMatrixChannelStrip), UBYTE(eStereoMatrixChannelStrip)}) {
        auto* source = dynamic_cast<cMixStrip*>(Channels()->GetChannel(eChannelStripType(type), 0));
        auto* dest = dynamic_cast<cMixStrip*>(Channels()->GetChannel(eChannelStripType(type), 1));
        ASSERT_TRUE(source && dest) << int(type);
        // The feeding strips address a matrix by its mix number, not by its number within its
        // type.
        const UBYTE from = source->GetMixNumber(), to = dest->GetMixNumber();
        aux->SetMatrixAssign(true, from);
        aux->SetMatrixGain(0x0321, from);
        aux->SetMatrixPan(5, from);

        const tMABytes block = Get(type, 0);
        ASSERT_EQ(block.size(), 3 + 5 * sources.size()) << int(type);
        EXPECT_EQ(tMABytes(block.begin(), block.begin() + 3), (tMABytes{1, type, 0}));
        EXPECT_EQ(block[3 + 5 * 6], 1);
        EXPECT_EQ(MAWordAt(block, 3 + 5 * 6 + 1), 0x0321);
        // A mono matrix copies the centre whatever the strips hold.
        EXPECT_EQ(MAWordAt(block, 3 + 5 * 6 + 3), type == eMonoMatrixChannelStrip ? 37 : 5);

        Set(type, 1, block);
        EXPECT_TRUE(aux->GetMatrixAssign(to));
        // The pasted values land on the same aux, in its send to the second matrix.
        EXPECT_EQ(aux->GetMatrixGain(to), 0x0321);

        Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {type, 1});
        for (cMixStrip* strip : sources) {
            EXPECT_TRUE(strip->GetMatrixAssign(to));
            EXPECT_EQ(strip->GetMatrixGain(to), 0);
            EXPECT_EQ(strip->GetMatrixPan(to), 37);
        }
        // The send to the first matrix keeps its gain, so the reset stayed within the matrix it
        // was asked for.
        EXPECT_EQ(aux->GetMatrixGain(from), 0x0321);
    }
}

TEST_F(cMixAssignmentsTest, DCABlockCoversEveryAudioStrip)
{
    StartWithBuses();
    // 128 inputs, 16 FX returns, 6 groups, 6 auxes, 4 FX sends, 4 matrices.
    const size_t firstGroup = 3 + 128 + 16;
    auto* group = dynamic_cast<cStripGroupChannel*>(Channels()->GetChannel(eMonoGroupChannelStrip, 0));
    auto* matrix = dynamic_cast<cMixStrip*>(Channels()->GetChannel(eStereoMatrixChannelStrip, 1));
    ASSERT_TRUE(group && matrix);
    group->SetDCAAssign(true, 3);
    matrix->SetDCAAssign(true, 3);
    const tMABytes block = Get(eDCAChannelStrip, 3);
    ASSERT_EQ(block.size(), firstGroup + 6 + 6 + 4 + 4);
    EXPECT_EQ(block[firstGroup], 1);
    // The second stereo matrix is the last strip in the order, so finding it in the final byte
    // fixes the end of the layout as well as its length.
    EXPECT_EQ(block.back(), 1);
    EXPECT_EQ(block[firstGroup + 1], 0);

    Set(eDCAChannelStrip, 7, block);
    EXPECT_TRUE(group->GetDCAAssign(7));
    EXPECT_TRUE(matrix->GetDCAAssign(7));
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eDCAChannelStrip, 3});
    EXPECT_FALSE(group->GetDCAAssign(3));
    EXPECT_FALSE(matrix->GetDCAAssign(3));
}

// A main strip refuses copy and paste but does accept a reset, which acts on the strips that can
// feed it rather than on the main strip itself.
TEST_F(cMixAssignmentsTest, MainResetFeedsInputsAndReturnsButNoGroup)
{
    StartWithBuses();
    auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(Channels()->GetChannel(eFXReturnChannelStrip, 4));
    auto* group = dynamic_cast<cStripGroupChannel*>(Channels()->GetChannel(eMonoGroupChannelStrip, 1));
    ASSERT_TRUE(fxReturn && group);
    // Each starting value is the opposite of what the reset should leave: the input and the return
    // off, the group on.
    Input(8)->SetMainAssign(false);
    Input(8)->SetMainPan(3);
    fxReturn->SetMainAssign(false);
    group->SetMainAssign(true);
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eMainChannelStrip, 0});
    EXPECT_TRUE(Input(8)->GetMainAssign());
    EXPECT_EQ(Input(8)->GetMainPan(), 37);
    EXPECT_TRUE(fxReturn->GetMainAssign());
    EXPECT_FALSE(group->GetMainAssign());

    // Main number 0 is accepted above, while number 6 has no strip and is logged.
    ExpectError("No strip for mix assignments of channel type 8 number 6");
    Ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {eMainChannelStrip, 6});
}
