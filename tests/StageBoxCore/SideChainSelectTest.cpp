/*
 * Checks the selector that decides which signal keys a gate or compressor, from the message that
 * sets a source to the route in the channel mapper and the flag words in the FPGA processors. A
 * source is a channel type and number; it is stored first and then either routed through the
 * mapper or replaced by the channel's own signal. The own-signal choice shows up as a flag word,
 * so the tests read both the flag and the mapper slots. For a stereo pair, an intermediate object
 * passes the left half's source on to the right half.
 */
#include "KRX/StageBox/Core/Processing/SideChainSelect.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectIntermediate.h"

#include "ChannelMapperTestSupport.h"

namespace {

class SideChainSelectTest : public ChannelMapperTest
{
protected:
    void SetUp() override
    {
        ChannelMapperTest::SetUp();
        // Entries count pairs, not inputs: entry 2 covers the zero-based inputs 4 and 5, which the
        // object names call 05 and 06.
        mCore.mStereo.mStereo[2] = 1; // inputs 4 and 5
        Build();
    }
    // The flags argument is the address of the first of two flag words, so 111 means 111 and 112.
    // The returned selector belongs to its driver, which the fixture owns.
    cSideChainSelect* Make(const char* name, eAudioChannelType type, UBYTE number, bool compressor, UWORD flags)
    {
        // The cast gives both branches of the conditional a common pointer type.
        cFPGAAudioProc* processor = type == eAudioChannelMix ? static_cast<cFPGAAudioProc*>(mMix.get()) : mInput.get();
        auto* driver = Own(std::make_unique<cSideChainSelectDriver>(name, mMapper, type, number, compressor, *mStorage,
                                                                    processor, flags, false));
        return driver->GetSideChainSelect();
    }
    ULONG LastFlag(eFPGAProcessors processor, UWORD address) const
    {
        // A later write replaces an earlier one, as in the hardware register. 0xDEAD marks an
        // address that was never written and matches neither flag value.
        ULONG value = 0xDEAD;
        for (const auto& w : Writes(processor))
            if (w.mAddress == address)
                value = w.mData.at(0);
        return value;
    }
};

TEST_F(SideChainSelectTest, EveryChannelStartsOnItsOwnSignal)
{
    cSideChainSelect* gate = Make("Gate side chain source, Input Channel 06", eAudioChannelInput, 5, false, 111);
    EXPECT_EQ(gate->GetSource(), sChannelStripKey(eInputChannelStrip, 5));
    EXPECT_TRUE(gate->IsOwnStereo()) << "input 6 is the right half of a pair";
    // The first word is set for the right half of a stereo pair and is 0 for the mono aux below.
    // The second word is set while the channel keys from its own signal.
    EXPECT_EQ(LastFlag(eFPGAInputProcessor, 111), 0x10000000u);
    EXPECT_EQ(LastFlag(eFPGAInputProcessor, 112), 0x10000000u);
    cSideChainSelect* mix = Make("Compressor side chain source, Mono Aux Channel 02 ", eAudioChannelMix, 7, true, 196);
    // Mono auxes start at mix 6 in this configuration, so mix 7 is mono aux 1, counted from zero.
    EXPECT_EQ(mix->GetSource(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    EXPECT_EQ(LastFlag(eFPGAMixProcessor, 196), 0u);
    EXPECT_EQ(LastFlag(eFPGAMixProcessor, 197), 0x10000000u);
}

// One source as sent, and the result expected of it. A mono source has the same address in both
// slots; a stereo source has its left and right halves there.
struct sSourceChoice
{
    const char* mName;
    UBYTE mType, mNumber;
    bool mOwn;
    int mAddressA, mAddressB; // of port-1 slots 256 + 1 and 384 + 1 (gate of input 1); -1: untouched
};

TEST_F(SideChainSelectTest, SourcesAreRoutedOrFallBackToTheOwnSignal)
{
    cSideChainSelect* gate = Make("Gate side chain source, Input Channel 02", eAudioChannelInput, 1, false, 111);
    cProbeNetObject* ui = Probe("SC UI", 0);
    // Mapper addresses are 768 + input and 512 + mix. Input 5 belongs to the pair 4 and 5, so it
    // gives 772 and 773, while mono aux 1 is mix 7 and gives 519 twice.
    const sSourceChoice cases[] = {
        {"mono input", 1, 9, false, 768 + 9, 768 + 9},
        {"stereo input by its right half", 1, 5, false, 768 + 4, 768 + 5},
        {"mono aux", 4, 1, false, 512 + 7, 512 + 7},
        {"stereo group", 3, 0, false, 512 + 2, 512 + 3},
        {"FX send", 6, 0, true, -1, -1},
        {"FX return", 12, 3, true, -1, -1},
        {"a mono group the mixer lacks", 2, 5, true, -1, -1},
    };
    for (const sSourceChoice& c : cases) {
        SCOPED_TRACE(c.mName);
        // Parks both slots on input 127 (address 895) before each case, so that a selector which
        // leaves the mapper alone can be told from one which writes a route.
        mMapper->SetSideChainSelect(false, eAudioChannelInput, 1, false, eAudioChannelInput, 127);
        Send(ui, gate, cSideChainSelect::kSource, {c.mType, c.mNumber});
        EXPECT_EQ(gate->GetSource(), sChannelStripKey(eChannelStripType(c.mType), c.mNumber)) << "stored as received";
        EXPECT_EQ(gate->UsesOwnSignal(), c.mOwn);
        EXPECT_EQ(LastFlag(eFPGAInputProcessor, 112), c.mOwn ? 0x10000000u : 0u);
        const int a = c.mAddressA < 0 ? 768 + 127 : c.mAddressA, b = c.mAddressB < 0 ? 768 + 127 : c.mAddressB;
        EXPECT_EQ(At(eMapperPortInputProcessor, 256 + 1).mAddress, a);
        EXPECT_EQ(At(eMapperPortInputProcessor, 384 + 1).mAddress, b);
    }
    ExpectError("Unhandled eChannelStripType: 15");
    // An unknown type is logged and handled like a source that cannot be routed.
    Send(ui, gate, cSideChainSelect::kSource, {15, 0});
    EXPECT_TRUE(gate->UsesOwnSignal());
}

TEST_F(SideChainSelectTest, StoredOldMainsAreRoutedAsMainsAndTheRightHalfFollowsTheLeft)
{
    // A compressor on mix 3 keyed from the main stored with the old type 9.
    cSideChainSelect* comp = Make("Compressor side chain source, Stereo Group Channel 01 Right", eAudioChannelMix, 3,
                                  true, 196);
    comp->SetSource(eChannelStripType(9), 1);
    EXPECT_EQ(comp->GetSource(), sChannelStripKey(eMainChannelStrip, 1));
    // Mains start at mix 12, so main 1 is mix 13 and its address is 525.
    ExpectRoute(At(eMapperPortMixProcessor, 128 + 3), 2, 512 + 13);

    // Input 5 is the right half of inputs 4 and 5: its first half as source means its own signal.
    cSideChainSelect* right = Make("Compressor side chain source, Input Channel 06", eAudioChannelInput, 5, true, 114);
    cSideChainSelect* left = Make("Compressor side chain source, Input Channel 05", eAudioChannelInput, 4, true, 114);
    Own(std::make_unique<cSideChainSelectIntermediate>("SC Select Compressor, Input Channel 05 - Intermediate",
                                                       "Compressor side chain source, Input Channel 05",
                                                       "Compressor side chain source, Input Channel 06"));
    // The intermediate refers to both selectors by name, so the links must be made before the left
    // half's source can reach the right half.
    LinkAll();
    cProbeNetObject* ui = Probe("SC UI", 0);
    Send(ui, left, cSideChainSelect::kSource, {1, 4});
    // The right half stores the same source as the left, and only its routing differs.
    EXPECT_EQ(right->GetSource(), sChannelStripKey(eInputChannelStrip, 4));
    EXPECT_TRUE(right->UsesOwnSignal());
    Send(ui, left, cSideChainSelect::kSource, {1, 20});
    EXPECT_FALSE(right->UsesOwnSignal()) << "another input feeds both halves";
    ExpectRoute(At(eMapperPortInputProcessor, 512 + 5), 1, 768 + 20);
}

TEST_F(SideChainSelectTest, StatusRecallAndDefaults)
{
    cSideChainSelect* gate = Make("Gate side chain source, Input Channel 02", eAudioChannelInput, 1, false, 111);
    cProbeNetObject* ui = Probe("SC Listener", 1);
    Listen("Gate side chain source, Input Channel 02", ui, 4096, 1);
    Send(ui, gate, M_ALL_SET_CURRENT_STORE, {1, 1, 1});
    // The status holds version, type and number, and {1, 1, 1} is the source the gate already has.
    EXPECT_TRUE(Params(ui).empty()) << "unchanged";
    Send(ui, gate, M_ALL_SET_CURRENT_STORE, {1, 1, 9});
    // The listener is also the sender here, and a recall still informs it.
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui).at(0)), (tBytes{1, 9}));
    // A source cut short and a status of version 0 leave the source alone.
    ui->ClearReceived();
    ExpectRefusedWhenShort(ui, gate, {{cSideChainSelect::kSource, 2}});
    ExpectError("Side chain select version mismatch: 0");
    Send(ui, gate, M_ALL_SET_CURRENT_STORE, {0, 1, 20});
    EXPECT_EQ(gate->GetSource().mNumber, 9);
    EXPECT_TRUE(Params(ui).empty());
    gate->SetRecallFilter(true);
    Send(ui, gate, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 10});
    EXPECT_EQ(gate->GetSource().mNumber, 9);
    ExpectError("Side chain select version mismatch: 2");
    Send(ui, gate, M_ALL_SET_CURRENT_STORE, {2, 1, 10});
    ExpectError("Message too short: \"Gate side chain source, Input Channel 02\" Method: 10");
    Send(ui, gate, M_ALL_SET_CURRENT_STORE, {1, 1});
    ui->ClearReceived();
    Send(ui, gate, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // The default is the channel's own input, not a fixed source.
    EXPECT_EQ(gate->GetSource(), sChannelStripKey(eInputChannelStrip, 1));
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui).at(0)), (tBytes{1, 1}));
    Send(ui, gate, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 1, 1}));
}

} // namespace
