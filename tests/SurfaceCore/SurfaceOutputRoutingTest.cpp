/*
 * Checks the surface's channel mapper, which holds a sequence table, a map from outputs to
 * sources, and a table of gain coefficients. The polarity object switches map entries between the
 * plus one and minus one coefficients, input trims rewrite coefficient pairs, and an expander
 * change resets some of those pairs. Changes are marked on the entry or coefficient and on the
 * table, and the USB driver's transfer clears the marks. Most tests build the mapper directly, and
 * the last one reaches it through the driver.
 */
#include "SurfaceAudioTestSupport.h"

#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapperUSBDriver.h"
#include "QZNet/Core/QZNetMethods.h"

#include "support/USBDeviceStandIn.h"

namespace {

using tEntry = cSurfaceChannelMapper::sChannelMapEntry;

// The index is not compared; it goes into the trace so that a failure names its map entry.
void ExpectEntry(const tEntry& entry, UWORD coefficient, UBYTE inactive, UBYTE polarity, UBYTE kind, UWORD source,
                 int index)
{
    SCOPED_TRACE(index);
    EXPECT_EQ(entry.mCoefficientIndex, coefficient);
    EXPECT_EQ(entry.mInactive, inactive);
    EXPECT_EQ(entry.mPolarity, polarity);
    EXPECT_EQ(entry.mSourceKind, kind);
    EXPECT_EQ(entry.mSourceIndex, source);
}

class SurfaceOutputRoutingTest : public cSurfaceAudioTest
{
};

} // namespace

TEST_F(SurfaceOutputRoutingTest, TheFixedRoutingFillsTheSequenceAndMapTables)
{
    MakeMapper();
    struct sPort { UWORD port; UWORD first; };
    // Each port starts where the previous one ends: port 3 covers entries 16 to 319, and port 7
    // the 32 entries from 578 to 609. Entry 610 is the first one past the map.
    for (const sPort& p : {sPort{0, 0}, sPort{1, 8}, sPort{2, 14}, sPort{3, 16}, sPort{4, 320}, sPort{5, 448},
                           sPort{6, 576}, sPort{7, 578}})
        EXPECT_EQ(cSurfaceChannelMapper::GetChannelMapIndex(p.port), p.first) << "port " << p.port;
    EXPECT_EQ(mMapper->GetSequenceEntry(0), 0x8000);
    // Within a port the sequence values rise by one per entry, so entry 319 is 303 steps after
    // entry 16. Past the end the value is 0.
    EXPECT_EQ(mMapper->GetSequenceEntry(16), 0x9800);
    EXPECT_EQ(mMapper->GetSequenceEntry(319), 0x9800 + 303);
    EXPECT_EQ(mMapper->GetSequenceEntry(578), 0xB800);
    EXPECT_EQ(mMapper->GetSequenceEntry(609), 0xB800 + 31);
    EXPECT_EQ(mMapper->GetSequenceEntry(610), 0);

    // Outputs play the rack's channels in output order.
    ExpectEntry(mMapper->GetMapEntry(3), 0, 0, 0, 3, 3, 3);
    ExpectEntry(mMapper->GetMapEntry(15), 0, 0, 0, 3, 15, 15);
    // Output order is not map order. Entries 0 to 15 play channels 0 to 15, the expander outputs
    // at 578 to 609 play 16 to 47, and the outputs from entry 320 go on at 48, so entry 575 plays
    // 48 + 255 = 303.
    ExpectEntry(mMapper->GetMapEntry(320), 0, 0, 0, 3, 48, 320);
    ExpectEntry(mMapper->GetMapEntry(575), 0, 0, 0, 3, 303, 575);
    ExpectEntry(mMapper->GetMapEntry(577), 0, 0, 0, 3, 305, 577);
    ExpectEntry(mMapper->GetMapEntry(609), 0, 0, 0, 3, 47, 609);
    // The link to the rack carries the inputs through their trims.
    ExpectEntry(mMapper->GetMapEntry(16), 2, 0, 0, 1, 0, 16);
    ExpectEntry(mMapper->GetMapEntry(23), 16, 0, 0, 1, 7, 23);
    ExpectEntry(mMapper->GetMapEntry(24), 0, 0, 0, 0, 0, 24);
    ExpectEntry(mMapper->GetMapEntry(28), 18, 0, 0, 7, 0, 28);
    ExpectEntry(mMapper->GetMapEntry(59), 80, 0, 0, 7, 31, 59);
    ExpectEntry(mMapper->GetMapEntry(60), 0, 0, 0, 4, 0, 60);
    ExpectEntry(mMapper->GetMapEntry(316), 0, 0, 0, 6, 0, 316);
    ExpectEntry(mMapper->GetMapEntry(317), 0, 0, 0, 6, 1, 317);
    // The last two entries of the rack link have no source and are marked inactive, as is the
    // entry just past the map.
    ExpectEntry(mMapper->GetMapEntry(318), 0, 1, 0, 0, 0, 318);
    ExpectEntry(mMapper->GetMapEntry(319), 0, 1, 0, 0, 0, 319);
    ExpectEntry(mMapper->GetMapEntry(610), 0, 1, 0, 0, 0, 610);

    EXPECT_EQ(mMapper->GetCoefficient(0).mValue, cSurfaceChannelMapper::kPlusOne);
    EXPECT_EQ(mMapper->GetCoefficient(1).mValue, cSurfaceChannelMapper::kMinusOne);
    EXPECT_TRUE(mMapper->GetMapChanged());
    EXPECT_TRUE(mMapper->GetCoefficientsChanged());
}

TEST_F(SurfaceOutputRoutingTest, AnUnknownPortIsLoggedAndGivesTheEndOfTheMap)
{
    ExpectError("ChannelMapperPort- 9, Not found!");
    EXPECT_EQ(cSurfaceChannelMapper::GetChannelMapIndex(9), 610);
}

TEST_F(SurfaceOutputRoutingTest, PolarityParametersInvertTheirEntryAndAreStoredAcrossRestarts)
{
    MakeMapper();
    cSurfaceOutputPolarity* polarity = mMapper->GetPolarity();
    EXPECT_STREQ(polarity->GetObjectName(), "Surface Output Socket Polarity");
    // The status block is one layout version byte, here 2, followed by 46 flags: 14 for local
    // outputs and 32 for expander outputs.
    std::vector<UBYTE> fresh(47, 0);
    fresh[0] = 2;
    EXPECT_EQ(Status(polarity), fresh);

    cProbeNetObject* screen = Probe("Touch Screen", 46);
    Listen("Surface Output Socket Polarity", screen, 0x1000, 46);
    cProbeNetObject* sender = Probe("Sender");
    Send(sender, polarity, 0x1003, {1});
    // Parameters 0x1000 to 0x100D are the local flags, so 0x100E is expander flag 0 and lands on
    // map entry 578. Inverting an entry moves its coefficient index from 0 to 1 and sets its
    // polarity byte.
    Send(sender, polarity, 0x100E, {1});
    ExpectEntry(mMapper->GetMapEntry(3), 1, 0, 1, 3, 3, 3);
    ExpectEntry(mMapper->GetMapEntry(578), 1, 0, 1, 3, 16, 578);
    EXPECT_TRUE(mMapper->GetMapEntry(3).mChanged);
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1003), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(screen->DataReceivedWithMethod(0x100E), (std::vector<std::vector<UBYTE>>{{1}}));

    // A restart rebuilds the routing with every stored flag, local and expander alike.
    Drop(mMapper);
    mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x10000, false, true);
    MakeMapper();
    EXPECT_TRUE(mMapper->GetPolarity()->GetLocalFlag(3));
    ExpectEntry(mMapper->GetMapEntry(578), 1, 0, 1, 3, 16, 578);
    ExpectEntry(mMapper->GetMapEntry(3), 1, 0, 1, 3, 3, 3);
    ExpectEntry(mMapper->GetMapEntry(2), 0, 0, 0, 3, 2, 2);
}

TEST_F(SurfaceOutputRoutingTest, ResetAndFirstLayoutStatusClearOnlySetFlagsRoutingAndInformingEach)
{
    // The value 12 selects the reset message, and 1 selects a status block that holds just the
    // version byte of the first layout. Both must have the same effect.
    for (UBYTE version : {UBYTE(12), UBYTE(1)}) {
        SCOPED_TRACE(int(version));
        MakeMapper();
        cSurfaceOutputPolarity* polarity = mMapper->GetPolarity();
        polarity->NewSurfaceOutputPolarity(2, true);
        polarity->NewSurfaceCorvexPolarity(6, true);
        ASSERT_EQ(mMapper->GetMapEntry(2).mPolarity, 1);
        cProbeNetObject* screen = Probe("Touch Screen", 46);
        Listen(polarity->GetObjectName(), screen, 0x1000, 46);
        cProbeNetObject* scenes = Probe("Scenes");
        if (version == 12)
            Send(scenes, polarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        else
            Send(scenes, polarity, M_ALL_SET_CURRENT_STORE, {1});
        const auto informs = Params(screen);
        // Two of the 46 flags were set and just those two are announced: local flag 2 on 0x1002
        // and expander flag 6 on 0x100E + 6 = 0x1014.
        ASSERT_EQ(informs.size(), 2u);
        EXPECT_EQ(informs[0].mMethod, 0x1002);
        EXPECT_EQ(informs[1].mMethod, 0x1014);
        EXPECT_EQ(cProbeNetObject::Bytes(informs[1]), std::vector<UBYTE>{0});
        EXPECT_FALSE(polarity->GetLocalFlag(2));
        EXPECT_FALSE(polarity->GetCorvexFlag(6));
        ExpectEntry(mMapper->GetMapEntry(2), 0, 0, 0, 3, 2, 2);
        // Expander flag 6 belongs to entry 578 + 6 = 584, which plays channel 16 + 6 = 22.
        ExpectEntry(mMapper->GetMapEntry(584), 0, 0, 0, 3, 22, 584);
        // The next pass builds objects with the same names, so the mapper and the probes of this
        // pass have to be gone by then.
        Drop(mMapper);
        mProbes.clear();
        mClient = nullptr;
    }
}

TEST_F(SurfaceOutputRoutingTest, StatusOfTheCurrentLayoutAppliesChangedFlagsAndOthersAreRefused)
{
    MakeMapper();
    cSurfaceOutputPolarity* polarity = mMapper->GetPolarity();
    cProbeNetObject* screen = Probe("Touch Screen", 46);
    Listen(polarity->GetObjectName(), screen, 0x1000, 46);
    cProbeNetObject* scenes = Probe("Scenes");
    std::vector<UBYTE> block(47, 0);
    block[0] = 2;
    // The last flag of each group is set, local 13 and expander 31, to catch an offset that is
    // wrong by one. The second is byte 46, the last of the block.
    block[1 + 13] = 1;
    block[1 + 14 + 31] = 1;
    Send(scenes, polarity, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(mMapper->GetMapEntry(13).mPolarity, 1);
    EXPECT_EQ(mMapper->GetMapEntry(609).mCoefficientIndex, 1);
    EXPECT_EQ(Status(polarity), block);

    // Another version, and a block cut short, leave everything alone.
    screen->ClearReceived();
    std::vector<UBYTE> cleared(47, 0);
    cleared[0] = 3;
    Send(scenes, polarity, M_ALL_SET_CURRENT_STORE, cleared);
    AllowError("too short");
    Send(scenes, polarity, M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    EXPECT_TRUE(Params(screen).empty());
    EXPECT_TRUE(polarity->GetLocalFlag(13));

    // A recall is skipped while the filter is set.
    polarity->SetRecallFilter(true);
    // The version is valid again, so nothing but the filter can keep this block from clearing the
    // flags.
    cleared[0] = 2;
    Send(scenes, polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, cleared);
    EXPECT_TRUE(polarity->GetLocalFlag(13));
}

TEST_F(SurfaceOutputRoutingTest, InputTrimsSetCoefficientPairsOnlyWhenTheyChange)
{
    MakeMapper();
    // Building the mapper marks the coefficients as changed; clearing the marks makes the ones
    // below the work of the trim alone.
    mMapper->ClearCoefficientChanges();
    // The value 0x8001 silences the input, so both coefficients of the pair become 0. Input 2 uses
    // the pair at 2 + 2 * 2 = 6.
    mMapper->SetSurfaceInputGain(2, SWORD(0x8001));
    EXPECT_EQ(Coefficient(6), 0);
    EXPECT_EQ(Coefficient(7), 0);
    EXPECT_TRUE(mMapper->GetCoefficient(6).mChanged);
    EXPECT_TRUE(mMapper->GetCoefficientsChanged());
    mMapper->ClearCoefficientChanges();
    // The same trim again must not mark anything, or the driver would have unchanged values to
    // transfer.
    mMapper->SetSurfaceInputGain(2, SWORD(0x8001));
    EXPECT_FALSE(mMapper->GetCoefficient(6).mChanged);
    EXPECT_FALSE(mMapper->GetCoefficientsChanged());
    mMapper->SetSurfaceInputGain(7, -2048);
    EXPECT_EQ(Coefficient(16), Linear(-2048));
    EXPECT_EQ(Coefficient(17), -Linear(-2048));
}

TEST_F(SurfaceOutputRoutingTest, AnExpanderChangeResetsSlotsWithoutAnAnalogueCard)
{
    FitCards(kAnalogueCard, kDigitalCard, kAnalogueCard, 0);
    MakeMapper();
    mMapper->SetCorvexInputGain(0, -512);
    // Each slot has eight inputs, so input 9 is in slot 1, which holds a digital card. The trim is
    // ignored and its coefficient, 18 + 2 * 9 = 36, stays at plus one.
    mMapper->SetCorvexInputGain(9, -512);
    EXPECT_EQ(Coefficient(18), Linear(-512)) << "slot 0 holds an analogue card";
    EXPECT_EQ(Coefficient(36), SLONG(cSurfaceChannelMapper::kPlusOne)) << "slot 1 does not";
    mMapper->SetCorvexInputGain(9, SWORD(0x8001));
    mMapper->SetCorvexInputGain(20, SWORD(0x8001));
    EXPECT_EQ(Coefficient(58), 0);
    mMapper->ClearCoefficientChanges();

    mMapper->CorvexDeviceStatusChanged();
    // Slot 1 owns coefficients 34 to 49 and the empty slot 3 owns 66 to 81, 16 for each slot. Even
    // numbers hold the plus gain and odd ones its negative, both for a trim of 0.
    for (int c = 34; c <= 49; ++c)
        EXPECT_EQ(Coefficient(c), c % 2 ? -Linear(0) : Linear(0)) << c;
    for (int c = 66; c <= 81; ++c)
        EXPECT_EQ(Coefficient(c), c % 2 ? -Linear(0) : Linear(0)) << c;
    EXPECT_EQ(Coefficient(18), Linear(-512)) << "analogue slots keep their trims";
    EXPECT_EQ(Coefficient(58), 0);
    // The analogue slot is not rewritten with its old value either, so its change mark stays
    // clear.
    EXPECT_FALSE(mMapper->GetCoefficient(18).mChanged);
    EXPECT_TRUE(mMapper->GetCoefficient(34).mChanged);
}

TEST_F(SurfaceOutputRoutingTest, TheDriverTransferClearsEveryChangeMarkAndSendsNothing)
{
    cUSBDeviceStandIn usb;
    auto driver = Own(std::make_unique<cSurfaceChannelMapperUSBDriver>(&usb, *mStorage, mStatus));
    mMapper = driver->GetMapper();
    EXPECT_FALSE(mMapper->GetMapChanged()) << "the start cycle ran the transfer";
    EXPECT_FALSE(mMapper->GetCoefficientsChanged());
    EXPECT_FALSE(mMapper->GetMapEntry(16).mChanged);
    EXPECT_FALSE(driver->GetPending());
    mMapper->GetPolarity()->NewSurfaceOutputPolarity(0, true);
    EXPECT_TRUE(mMapper->GetMapEntry(0).mChanged);
    EXPECT_FALSE(driver->USBSetup());
    EXPECT_FALSE(mMapper->GetMapEntry(0).mChanged);
    EXPECT_TRUE(usb.mSink.Frames().empty());
    // The driver was given a pointer to the local usb object, so it must be gone before usb leaves
    // scope.
    Drop(driver);
}
