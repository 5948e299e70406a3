/*
 * Builds the mapper on test storage and reads its state back directly: slot layout, sequence
 * words, default and fixed routes, coefficients and change flags. Most source checks hand one
 * source to the patch bay and compare the slot it writes, as port, address, coefficient, mute and
 * polarity. Other tests rebuild the mapper on kept or damaged storage, or let the USB driver
 * create it and take its change flags. Since a fresh build marks its coefficients and slots as
 * changed, the flags must be taken before a test can count its own changes.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"

#include "ChannelMapperTestSupport.h"

namespace {

using M = cChannelMapper;

TEST_F(ChannelMapperTest, LayoutOfTheSequenceRAMAndThePorts)
{
    Build();
    // Each port's first slot is the sum of the sizes before it, so resizing one port shifts all
    // that follow. The input processor, for example, has 1062 - 38 = 1024 slots and the network
    // port 3208 - 2902 = 306.
    const std::vector<std::pair<eChannelMapperPorts, int>> firsts = {
        {eMapperPortLocalSockets, 0}, {eMapperPortUnused4, 34},   {eMapperPortInputProcessor, 38},
        {eMapperPortMixer, 1062},     {eMapperPortMixProcessor, 1878}, {eMapperPortDelayUnit, 2262},
        {eMapperPortIOModule1, 2518}, {eMapperPortIOModule2, 2646}, {eMapperPortIOModule3, 2774},
        {eMapperPortNetwork, 2902},   {eMapperPortDynamics, 3208}, {eMapperPortFX, 3212},
        {eMapperPortExpander, 3244},  {eMapperPortMonitorDSP, 3436}};
    for (const auto& f : firsts)
        EXPECT_EQ(mMapper->GetChannelMapIndex(f.first), f.second) << "port " << int(f.first);
    // The signal generator has no slots in the map. The lookup logs the port and returns 3445, the
    // first slot behind the last port.
    ExpectError("ChannelMapperPort- 10, Not found!");
    EXPECT_EQ(mMapper->GetChannelMapIndex(eMapperPortSignalGenerator), 3445);

    // A word is 0x8000 plus 2048 times the port plus the address, so the address has the low 11
    // bits. Network slot 305 is port 9, address 305. From mixer slot 512 the address moves in
    // steps of 4: slot 1574 gives 512, 1575 gives 516 and 1614, 40 steps on, gives 672. Each FX
    // unit spans 8 addresses, so the last slot is 15 * 8 + 1 = 121. Slots behind the last port
    // hold 0.
    const std::vector<std::pair<int, int>> words = {
        {0, 0x8000 + 5 * 2048},        {33, 0x8000 + 5 * 2048 + 33}, {34, 0x8000 + 4 * 2048},
        {38 + 1023, 0x8000 + 2048 + 1023}, {1574, 0x8000 + 512},   {1575, 0x8000 + 516},
        {1578 + 31, 0x8000 + 528 + 124}, {1614, 0x8000 + 672},     {1878 + 383, 0x8000 + 2 * 2048 + 383},
        {2902 + 305, 0x8000 + 9 * 2048 + 305},
        // the FX port reaches only the two inputs of each unit
        {3212, 0x8000 + 13 * 2048}, {3213, 0x8000 + 13 * 2048 + 1}, {3214, 0x8000 + 13 * 2048 + 8},
        {3243, 0x8000 + 13 * 2048 + 121},
        // the monitor DSP's inputs
        {3436, 0x8000 + 15 * 2048 + 16}, {3440, 0x8000 + 15 * 2048 + 24}, {3444, 0x8000 + 15 * 2048 + 28},
        {3445, 0}, {3455, 0}};
    for (const auto& w : words)
        EXPECT_EQ(mMapper->GetSequenceWord(UWORD(w.first)), w.second) << "slot " << w.first;
    EXPECT_EQ(mMapper->GetSequenceRowCount(), 20);
}

TEST_F(ChannelMapperTest, FreshImageLoadsTheDefaultPatchAndFixedRouting)
{
    Build();
    // Inputs from the sockets, the second 64 again from the first.
    ExpectRoute(At(eMapperPortInputProcessor, 5), 5, 5, 2 + 2 * 5);
    // Input 70 is 64 + 6 and so repeats socket 6, with coefficient 2 + 2 * 6.
    ExpectRoute(At(eMapperPortInputProcessor, 70), 5, 6, 2 + 2 * 6);
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 70), sAudioSource(eAudioSourceLocalSocket, 6));
    // Local outputs from the mix buses of their own number (worked example layout).
    const std::vector<std::pair<int, sAudioSource>> outputs = {
        {0, {eAudioSourceMonoGroup, 0}},  {2, {eAudioSourceStereoGroup, 0}}, {3, {eAudioSourceStereoGroup, 1}},
        {4, {eAudioSourceNone, 0}},       {7, {eAudioSourceMonoAux, 1}},     {9, {eAudioSourceNone, 0}},
        {11, {eAudioSourceStereoAux, 1}}, {12, {eAudioSourceMain, 0}},       {13, {eAudioSourceMain, 1}},
        {14, {eAudioSourceNone, 0}},      {16, {eAudioSourceMonoMatrix, 0}}, {19, {eAudioSourceStereoMatrix, 1}},
        {20, {eAudioSourceNone, 0}},      {31, {eAudioSourceNone, 0}}};
    for (const auto& o : outputs) {
        // A stereo bus counts its legs as separate numbers: output 2 is stereo group source 0 and
        // output 3 is source 1. Outputs whose mix is an FX send, a PAFL or not configured stay
        // unassigned and are routed to port 16, muted.
        EXPECT_EQ(mMapper->GetPatchEntry(M::eTableLocalOutputs, o.first), o.second) << "output " << o.first;
        if (o.second.meType != eAudioSourceNone)
            ExpectRoute(At(eMapperPortLocalSockets, o.first), 2, o.first);
        else
            ExpectRoute(At(eMapperPortLocalSockets, o.first), 16, 0, 0, 1);
    }
    // Network outputs 14 and 15 carry PAFL 1; the rack inputs their FX sends.
    ExpectRoute(At(eMapperPortNetwork, 14), 15, 2);
    ExpectRoute(At(eMapperPortNetwork, 15), 15, 3);
    ExpectRoute(At(eMapperPortNetwork, 16), 16, 0, 0, 1);
    // Two mono sends and one stereo send fill units 0 to 2, two rack inputs to a unit. Rack input
    // 6 is the first of unit 3, for which no send is left.
    ExpectRoute(At(eMapperPortFX, 1), 0, 4);  // mono FX send 0 (mix 4) on both inputs
    ExpectRoute(At(eMapperPortFX, 4), 0, 8);  // stereo FX send (mix 8, 9) on the legs
    ExpectRoute(At(eMapperPortFX, 5), 0, 9);
    ExpectRoute(At(eMapperPortFX, 6), 16, 0, 0, 1); // beyond the configured sends: silent
    // Fixed routing.
    ExpectRoute(At(eMapperPortMixer, 4 * 5 + 2), 1, 512 + 5);
    ExpectRoute(At(eMapperPortMixer, 513), 1, 128 + 256);
    ExpectRoute(At(eMapperPortMixer, 516 + 3), 13, 9);
    ExpectRoute(At(eMapperPortMixer, 550), 13, 130);
    ExpectRoute(At(eMapperPortMixer, 552 + 4 * 10 + 3), 2, 512 + 10);
    ExpectRoute(At(eMapperPortMixer, 809), 2, 64 + 128);
    ExpectRoute(At(eMapperPortMixProcessor, 7), 0, 7);
    ExpectRoute(At(eMapperPortMixProcessor, 64 + 40), 3, 200);
    // Together with delay unit slot 9 below, this is a loop: the input processor's address 1792 +
    // 9 feeds the delay unit, whose address 9 comes back into the input processor.
    ExpectRoute(At(eMapperPortInputProcessor, 128 + 9), 3, 9);
    ExpectRoute(At(eMapperPortDelayUnit, 9), 1, 1792 + 9);
    ExpectRoute(At(eMapperPortDelayUnit, 128 + 8), 2, 776);
    ExpectRoute(At(eMapperPortDelayUnit, 192 + 8), 2, 808);
    // The local socket port has 34 slots: 32 patched outputs and two fixed ones. This last one
    // carries the same PAFL leg as network output 15.
    ExpectRoute(At(eMapperPortLocalSockets, 33), 15, 3);
    // Monitor DSP: the one configured PAFL bus (mixes 14, 15) on inputs 0 and 1, the rest silent.
    ExpectRoute(At(eMapperPortMonitorDSP, 0), 0, 14);
    ExpectRoute(At(eMapperPortMonitorDSP, 1), 0, 15);
    for (int i = 2; i < 9; ++i)
        ExpectRoute(At(eMapperPortMonitorDSP, i), 16, 0, 0, 1);
    // Coefficients: unity everywhere but the negated entry 1, all waiting for the driver.
    EXPECT_EQ(mMapper->GetCoefficient(0), 134217728);
    // Unity is 2 to the power of 27. Entry 1 serves inverted sources that have no coefficient pair
    // of their own, which is why it alone starts negative.
    EXPECT_EQ(mMapper->GetCoefficient(1), -134217728);
    EXPECT_EQ(mMapper->GetCoefficient(3), 134217728);
    EXPECT_TRUE(mMapper->IsCoefficientChanged(1023));
    EXPECT_TRUE(mMapper->AreCoefficientsChanged());
    EXPECT_TRUE(mMapper->IsChannelMapChanged());
    for (int mix = 0; mix < 64; ++mix) {
        EXPECT_FALSE(mMapper->GetTalkbackAssign(UBYTE(mix)));
        EXPECT_FALSE(mMapper->GetSignalGeneratorAssign(UBYTE(mix)));
    }
    EXPECT_EQ(mMapper->GetNumberOfParameters(), 193);
    EXPECT_STREQ(mMapper->GetOutputPolarity()->GetObjectName(), "Output Socket Polarity");
}

TEST_F(ChannelMapperTest, StoredPatchAndAssignmentsSurviveARestart)
{
    Build();
    cProbeNetObject* ui = Probe("UI", 0);
    Send(ui, mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES, Table(M::eTableInputSources, {{3, {eAudioSourceNetworkPort, 100}}}));
    Send(ui, mMapper, M_CHANNEL_MAPPER_TALKBACK_ASSIGN + 0, {1});
    Send(ui, mMapper, M_CHANNEL_MAPPER_SIGNAL_GENERATOR_ASSIGN + 1, {1});
    Rebuild();
    // The rebuilt mapper was sent nothing, so these values can only come from the storage.
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 3), sAudioSource(eAudioSourceNetworkPort, 100));
    ExpectRoute(At(eMapperPortInputProcessor, 3), 9, 100);
    EXPECT_TRUE(mMapper->GetTalkbackAssign(0));
    EXPECT_TRUE(mMapper->GetSignalGeneratorAssign(1));

    // A damaged guard word resets the whole patch and the assignments.
    mStorage->GetStartAddress()[0] ^= 0xFF;
    mOwned.clear();
    Build();
    EXPECT_EQ(mMapper->GetPatchEntry(M::eTableInputSources, 3), sAudioSource(eAudioSourceLocalSocket, 3));
    EXPECT_FALSE(mMapper->GetTalkbackAssign(0));
    EXPECT_FALSE(mMapper->GetSignalGeneratorAssign(1));
}

// ---- One table of sources ----

struct sSourceCase
{
    // The first four fields go into the patch bay and the rest are the expected slot. mOffset
    // selects the leg and is added to the source's element.
    int mType, mNumber, mOffset, mPolarity;
    int mPort, mAddress, mCoefficient, mMute;
};

TEST_F(ChannelMapperTest, EverySourceTypeResolvesToItsPortAddressAndCoefficient)
{
    Build();
    // Worked example: 0-1 MG, 2-3 SG, 4-5 MFx, 6-7 MA, 8-9 SFx, 10-11 SA, 12-13 LR, 14-15 PAFL, 16-17 MM, 18-19 SM.
    const sSourceCase cases[] = {
        {0, 5, 0, 0, 5, 5, 12, 0},      {0, 5, 1, 1, 5, 6, 15, 0},       {1, 511, 0, 0, 9, 511, 0, 0},
        {2, 3, 0, 0, 6, 3, 0, 0},       {3, 3, 0, 1, 7, 3, 1, 0},        {4, 127, 0, 0, 8, 127, 0, 0},
        {5, 31, 0, 0, 14, 31, 192, 0},  {6, 4, 0, 1, 14, 68, 203, 0},    {7, 9, 0, 0, 1, 1033, 0, 0},
        {8, 9, 0, 0, 1, 1289, 0, 0},    {9, 9, 1, 0, 1, 1546, 0, 0},     {12, 1, 0, 0, 2, 1, 0, 0},
        {13, 0, 1, 0, 2, 3, 0, 0},      {14, 1, 0, 0, 2, 7, 0, 0},       {15, 0, 1, 0, 2, 11, 0, 0},
        {16, 1, 0, 0, 2, 13, 0, 0},     {17, 0, 0, 0, 2, 16, 0, 0},      {18, 1, 0, 0, 2, 19, 0, 0},
        {13, 2, 0, 0, 16, 0, 0, 1} /* not configured: silent, no error */,
        {19, 1, 0, 0, 15, 3, 0, 0},     {19, 3, 0, 0, 15, 11, 0, 0},     {19, 2, 1, 0, 15, 11, 0, 0},
        {19, 4, 0, 0, 16, 0, 0, 1} /* PAFL bus 2 is not configured */,
        {20, 0, 0, 0, 16, 0, 0, 1},     {20, 0, 1, 1, 16, 0, 1, 1},      {21, 0, 0, 0, 2, 640, 0, 0},
        {24, 1, 0, 0, 2, 651, 0, 0},    {27, 0, 1, 0, 2, 659, 0, 0},     {28, 5, 0, 0, 13, 19, 0, 0},
        {28, 4, 1, 0, 13, 19, 0, 0},    {29, 0, 0, 0, 0, 4, 0, 0},       {29, 2, 1, 0, 0, 9, 0, 0},
        {30, 1, 0, 0, 15, 5, 0, 0},     {33, 1, 1, 0, 15, 8, 0, 0},      {34, 0, 0, 0, 10, 0, 0, 0},
        {35, 63, 0, 0, 0, 63, 0, 0},    {36, 255, 0, 0, 3, 255, 0, 0},   {37, 9, 1, 0, 15, 9, 0, 0},
        {37, 2, 1, 0, 15, 3, 0, 0},
    };
    // All rows write the same slot, so each one also has to replace what the row before it left
    // there.
    const UWORD slot = SlotOf(eMapperPortInputProcessor, 0);
    for (const sSourceCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.mType) + " number " + std::to_string(c.mNumber) + " offset " +
                     std::to_string(c.mOffset));
        // True means that the slot was written. An unconfigured bus also returns true, because
        // silence is a valid route.
        EXPECT_TRUE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceType(c.mType), UWORD(c.mNumber)), slot,
                                               UBYTE(c.mOffset), c.mPolarity != 0));
        // Sockets and expanders have coefficient pairs, the second of each for inverted polarity:
        // sockets from 2, the first expander from 130, the second from 194. Socket 5 on leg 1,
        // inverted, is element 6 and 2 + 2 * 6 + 1 = 15. FX outputs lie at 8 * unit + 2 + leg, so
        // output 5 is 16 + 2 + 1 = 19. Other sources use entry 0, or 1 when inverted.
        ExpectRoute(mMapper->GetChannelMap(slot), c.mPort, c.mAddress, c.mCoefficient, c.mMute, c.mPolarity);
    }
}

TEST_F(ChannelMapperTest, BadSourcesAreLoggedAndRoutedSilentOrRefused)
{
    Build();
    const UWORD slot = SlotOf(eMapperPortInputProcessor, 0);
    // Unsupported types: logged and silent, whatever the number and leg.
    for (int type : {10, 11, 31, 32, 38, 200}) {
        // Puts a real route back first, so that the silence checked below must come from this type
        // and not from the one before.
        mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceLocalSocket, 1), slot, 0, false);
        ExpectError("Audio Source Type NYI - " + std::to_string(type));
        EXPECT_TRUE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceType(type), 3), slot, 1, false));
        ExpectRoute(mMapper->GetChannelMap(slot), 16, 0, 0, 1);
        VerifyAndClearErrors();
    }
    // The unassigned source with a number is forced to element 0.
    ExpectError("Forcing Muted audio source to 0 from 5");
    EXPECT_TRUE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceNone, 5), slot, 0, false));
    ExpectRoute(mMapper->GetChannelMap(slot), 16, 0, 0, 1);
    VerifyAndClearErrors();
    // Numbers beyond the block leave the slot as it was.
    mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceLocalSocket, 1), slot, 0, false);
    ExpectError("Source number out of range, AudioSource.mSourceType = 0, InputSource.mPortNumber = 5, "
                "AudioSource.mSourceNumber = 70, InputSource.mNumberOfElements = 64");
    EXPECT_FALSE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceLocalSocket, 70), slot, 0, false));
    ExpectError("AudioSource.mSourceType = 28, InputSource.mPortNumber = 13, AudioSource.mSourceNumber = 802");
    // Output 200 is unit 100, address 8 * 100 + 2 = 802, which is the number the error reports.
    EXPECT_FALSE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceFXOutput, 200), slot, 0, false));
    ExpectError("AudioSource.mSourceType = 1, InputSource.mPortNumber = 9, AudioSource.mSourceNumber = 512");
    // Element 511 alone would fit, but the leg is added before the range check: 511 + 1 = 512.
    EXPECT_FALSE(mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceNetworkPort, 511), slot, 1, false));
    // Still socket 1 with coefficient 2 + 2 * 1 = 4, as set before the three refused calls.
    ExpectRoute(mMapper->GetChannelMap(slot), 5, 1, 4);
}

TEST_F(ChannelMapperTest, AnUnchangedSlotIsNeitherWrittenNorMarked)
{
    Build();
    TakeChanges();
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    const UWORD slot = SlotOf(eMapperPortInputProcessor, 0);
    mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceNetworkPort, 7), slot, 0, false);
    EXPECT_EQ(ChangedSlots(), 1);
    EXPECT_TRUE(mMapper->IsChannelMapChanged());
    TakeChanges();
    mMapper->ConfigurePatchBay(sAudioSource(eAudioSourceNetworkPort, 7), slot, 0, false);
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    // A whole record through SetChannelMap follows the same rule.
    sChannelMap record = mMapper->GetChannelMap(slot);
    // The record equals the slot, so writing it back marks nothing. Below, a different polarity
    // alone is enough to count as a change.
    mMapper->SetChannelMap(slot, record);
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    record.mPolarity = 1;
    mMapper->SetChannelMap(slot, record);
    EXPECT_TRUE(mMapper->GetChannelMap(slot).mChanged);
}

TEST_F(ChannelMapperTest, USBDriverRegistersAndTakesTheChangeFlags)
{
    auto driver = std::make_unique<cChannelMapperUSBDriver>(mManager.get(), *mStorage, &mCore, &mExpander);
    // The driver creates and owns this mapper; the fixture only borrows the pointer.
    mMapper = driver->GetChannelMapper();
    bool found = false;
    for (UBYTE i = 0; i < mManager->GetDriverCount(); ++i)
        if (mManager->GetDriver(i) == driver.get())
            found = mManager->GetDriverId(i) == 32 && mManager->GetDriverKickPeriod(i) == 0;
    EXPECT_TRUE(found);
    EXPECT_TRUE(driver->IsFirstCycle());
    EXPECT_TRUE(mMapper->IsChannelMapChanged());
    // The first set-up takes over all pending changes: it ends the first cycle and clears the map
    // flag, the coefficient flags and the mark on each slot.
    EXPECT_FALSE(driver->USBSetup());
    EXPECT_FALSE(driver->IsFirstCycle());
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_EQ(ChangedSlots(), 0);
    EXPECT_FALSE(mMapper->IsCoefficientChanged(0));
    UWORD count = 0;
    cChannelMapperUSBDriver::UpdateSequenceRAMStart(count);
    cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(count);
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(1, count);
    // The three steps add to one running count and together reach 510. The end step depends on its
    // first argument: with 9 it adds 4 more.
    EXPECT_EQ(count, 510);
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(9, count);
    EXPECT_EQ(count, 514);
    // Read while the driver is still registered, so the destructor has to lower it by exactly one.
    const UBYTE before = mManager->GetDriverCount();
    driver.reset();
    // The mapper went with its driver, so the fixture must not keep the pointer.
    mMapper = nullptr;
    EXPECT_EQ(mManager->GetDriverCount(), before - 1);
}

} // namespace
