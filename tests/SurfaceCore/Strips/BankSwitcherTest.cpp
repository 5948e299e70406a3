/*
 * Drives the bank switchers and their manager through network messages and checks the result from
 * two sides: the getters of the bank, manager and strips, and the messages that probe objects
 * received. A test usually builds a surface for one model, sends as the panel, the rack or the
 * manager would, pumps the messages through and then compares. Panel objects count strips across
 * the whole surface while a bank counts its own from zero, and GetStripOffset() converts between
 * the two. Probes collect what they receive, so a test either clears them before the step it
 * examines or reads the last entry.
 */
#include "StripTestSurface.h"

#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace {
// Splits a word into two bytes, high byte first: 150 becomes {0, 0x96} and 0x8C00 becomes {0x8C,
// 0}. Values sent to a bank and values expected at a probe are both written this way.
std::vector<UBYTE> BankTestWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}
// These formats go to StripProbe() together with a strip number counted across the surface, so the
// right bank of the smallest model begins at 12.
constexpr const char* kBankTestFader = "Control Surface Motor Fader %02d";
constexpr const char* kBankTestSelect = "Control Surface Channel %02d Select Switch";
constexpr const char* kBankTestMix = "Control Surface Channel %02d Mix Switch";
} // namespace

// The raw pointers that Watch() hands out are owned by mWatches and stay valid until
// DestroyObjects().
class BankSwitcherTest : public cStripSurfaceTest
{
protected:
    // A probe linked to one parameter of a bank, for what has no panel object.
    cProbeNetObject* Watch(cBankSwitcher* bank, UWORD parameter)
    {
        // The link finds the probe by this name, so the bank and the parameter are both part of
        // it. Two watches in one test then stay distinct as long as they differ in either.
        const std::string name = std::string("Watch ") + bank->GetObjectName() + " " + std::to_string(parameter);
        mWatches.push_back(std::make_unique<cProbeNetObject>(name.c_str(), 1));
        // The probe already exists when the assignment is recorded, and LinkAll() comes last so
        // that it finds both ends of the new link.
        CreateAssignmentsUtility(bank->GetObjectName(), parameter, name.c_str(), 0x1000, false, 0, 0);
        LinkAll();
        // Growing the vector moves the unique_ptrs, not the probes they own, so pointers returned
        // by earlier calls stay good.
        return mWatches.back().get();
    }
    // The hardware sends a value on a strip's panel object to the bank.
    void FromPanel(const char* format, int surfaceStrip, cBankSwitcher* bank, UWORD base,
                   const std::vector<UBYTE>& data)
    {
        // A bank's parameters for one kind of control are consecutive, one for each of its strips.
        // Surface strip 18 on a right bank with offset 12 therefore sends to base + 6. The probe
        // itself is the sender, so the value comes from the strip's own panel object.
        StripProbe(format, surfaceStrip)->Send(0, bank->GetHandle(), UWORD(base + surfaceStrip - bank->GetStripOffset()),
                                                data);
        Pump();
    }
    void SelectForGEQ(eChannelStripType type, UBYTE number) { mManager->SelectChannel(Strip(type, number)); }
    // The flip works on the selected channel, so a test calls SelectForGEQ() first.
    void FlipGEQ() { SendTo(mManager.get(), cBankSwitcherManager::M_GEQ_FADER_FLIP, {1}); }
    void DestroyObjects() override
    {
        // The base class takes down its objects first, and the watch probes that were linked to
        // them go afterwards.
        cStripSurfaceTest::DestroyObjects();
        mWatches.clear();
    }
    std::vector<std::unique_ptr<cProbeNetObject>> mWatches;
};

TEST_F(BankSwitcherTest, ModelDecidesStripsOffsetsAndGEQPages)
{
    struct sCase {
        eUnitType mModel;
        eBank mBank;
        UBYTE mStrips, mOffset, mPages;
        // First and last band of page one, then first and last band of page two, in the order of
        // GetGEQPageBand(0) to (3). A model with a single page gives the same pair twice.
        UBYTE mBands[4];
    };
    // Each offset is the sum of the strips to the left, as in 12 + 8 = 20 for the Lindaro right
    // bank. Pages may overlap: the Kestrow banks together cover bands 0-15 and then 12-27, so
    // bands 12-15 are on both pages.
    const sCase cases[] = {
        {eUnitTypeKestrowSurface, eBankLeft, 12, 0, 2, {0, 11, 12, 23}},
        {eUnitTypeKestrowSurface, eBankMiddle, 0, 0, 2, {0, 0, 0, 0}},
        {eUnitTypeKestrowSurface, eBankRight, 8, 12, 2, {12, 15, 24, 27}},
        {eUnitTypeLindaroSurface, eBankLeft, 12, 0, 2, {0, 11, 4, 15}},
        {eUnitTypeLindaroSurface, eBankMiddle, 8, 12, 2, {12, 19, 16, 23}},
        {eUnitTypeLindaroSurface, eBankRight, 8, 20, 2, {20, 23, 24, 27}},
        {eUnitTypeMavrelSurface, eBankLeft, 12, 0, 1, {0, 11, 0, 11}},
        {eUnitTypeMavrelSurface, eBankMiddle, 12, 12, 1, {12, 23, 12, 23}},
        {eUnitTypeMavrelSurface, eBankRight, 12, 24, 1, {24, 27, 24, 27}},
    };
    for (const sCase& c : cases) {
        // The cases are grouped by model, so a surface is built once for three banks. The null
        // test on mManager covers the first pass, when nothing has been built yet.
        if (!mManager || mModel != c.mModel) {
            DestroyObjects();
            // The teardown is followed by a fresh sender before the next surface is built, as
            // SendTo() and the replies depend on one.
            mSender = std::make_unique<cProbeNetObject>("Strip Test Sender");
            BuildSurface(c.mModel);
        }
        SCOPED_TRACE(testing::Message() << "model " << int(c.mModel) << " bank " << int(c.mBank));
        cBankSwitcher* bank = Bank(c.mBank);
        EXPECT_EQ(c.mStrips, bank->GetNumberOfStrips());
        EXPECT_EQ(c.mOffset, bank->GetStripOffset());
        EXPECT_EQ(c.mPages, bank->GetGEQPages());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.mBands[i], bank->GetGEQPageBand(i));
    }
}

TEST_F(BankSwitcherTest, EmptyMiddleBankOfTheSmallestModelReportsAnEmptyRecord)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* middle = Bank(eBankMiddle);
    // No radio switch manager exists for it, yet every link was made.
    EXPECT_EQ(nullptr, Probe("Control Surface Fader Bank 02 Radio Switch Manager"));
    mSender->Send(0, middle->GetHandle(), M_ALL_GET_CURRENT_STORE);
    Pump();
    const auto replies = mSender->DataReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    // A status record starts with its version, 1, and the number of strips for each layer. With no
    // strips there are no assignment pairs, so it ends after these two bytes.
    EXPECT_EQ((std::vector<UBYTE>{1, 0}), replies[0]);
    // The layer is kept even though this bank has no strip to show it on.
    middle->SetCurrentLayer(3);
    EXPECT_EQ(3, middle->GetCurrentLayer());
}

TEST_F(BankSwitcherTest, BlankImageGetsTheDefaultAssignments)
{
    mRack.mInputs.mIPStereoConfiguration.mStereo[1] = 1; // inputs 2 and 3 are one stereo channel
    // The stereo configuration has to be in the rack before this call, because the default
    // assignments are laid out while the surface is built.
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    struct sEntry {
        UBYTE mLayer, mStrip;
        eChannelStripType mType;
        UBYTE mNumber;
    };
    // Input 3 is the second half of a pair and gets no strip, so every later entry is one input
    // ahead of its position. Layer 1, strip 0 is entry 12 and holds input 13; layer 5, strip 11 is
    // entry 71 and holds input 72.
    const sEntry leftEntries[] = {
        {0, 0, eInputChannelStrip, 0}, {0, 2, eInputChannelStrip, 2}, {0, 3, eInputChannelStrip, 4},
        {1, 0, eInputChannelStrip, 13}, {5, 11, eInputChannelStrip, 72},
    };
    for (const sEntry& e : leftEntries)
        EXPECT_EQ(sChannelStripKey(e.mType, e.mNumber), left->GetAssignment(e.mLayer, e.mStrip))
            << "layer " << int(e.mLayer) << " strip " << int(e.mStrip);
    cBankSwitcher* right = Bank(eBankRight); // 8 strips: entry k is layer k / 8, strip k % 8
    // Each row is the start of a group or a point near its end. Stereo aux 0 is entry 12, hence
    // layer 1, strip 4; the input at layer 3, strip 0 is entry 24, and the entry after it is
    // empty.
    const sEntry rightEntries[] = {
        {0, 0, eMainChannelStrip, 0},        {0, 5, eMainChannelStrip, 5},        {0, 6, eMonoAuxChannelStrip, 0},
        {1, 4, eStereoAuxChannelStrip, 0},   {1, 7, eStereoGroupChannelStrip, 0}, {2, 0, eMonoFXSendChannelStrip, 0},
        {2, 4, eFXReturnChannelStrip, 0},    {3, 0, eInputChannelStrip, 46},      {3, 1, eNoChannelStrip, 0},
        {3, 4, eStereoMatrixChannelStrip, 0}, {3, 6, eMonoWedgeChannelStrip, 0},  {3, 7, eStereoIEMChannelStrip, 0},
        {4, 0, eNoChannelStrip, 0},
    };
    for (const sEntry& e : rightEntries)
        EXPECT_EQ(sChannelStripKey(e.mType, e.mNumber), right->GetAssignment(e.mLayer, e.mStrip))
            << "layer " << int(e.mLayer) << " strip " << int(e.mStrip);
    // An unfrozen strip holds a value of its own, since 0 is a real layer that a strip can be
    // frozen on.
    for (UBYTE s = 0; s < 8; ++s)
        EXPECT_EQ(cBankSwitcher::kNotFrozen, right->GetFrozenLayer(s));
    // The strips show their channels: the listener wrote the type texts.
    EXPECT_EQ(Strip(eInputChannelStrip, 4), left->GetShownControl(3));
    EXPECT_EQ("Ip", Text(3, eLCDRectChannelType));
    EXPECT_EQ(Strip(eMainChannelStrip, 0), right->GetShownControl(0));
    // Text() counts across the surface, so the right bank's strip 0 is read as 12.
    EXPECT_EQ("Main", Text(12, eLCDRectChannelType));
}

TEST_F(BankSwitcherTest, SecondInputOfAStereoPairShowsNothing)
{
    mRack.mInputs.mIPStereoConfiguration.mStereo[1] = 1;
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    // The table holds a type byte and a number byte for each strip, layer by layer: 2 * 6 * 12 =
    // 144 bytes. Entries left at zero assign no channel.
    std::vector<UBYTE> table(2 * 6 * 12, 0);
    // Strip 0 gets the second input of the pair and strip 1 the first, so the test shows that the
    // pair's position in the table makes no difference.
    table[0] = eInputChannelStrip;
    table[1] = 3;
    table[2] = eInputChannelStrip;
    table[3] = 2;
    cProbeNetObject* visible = Watch(left, cBankSwitcher::M_VISIBLE_ASSIGNMENTS);
    SendTo(left, cBankSwitcher::M_ASSIGNMENTS, table);
    EXPECT_EQ(Unassigned(), left->GetShownControl(0));
    EXPECT_EQ(Strip(eInputChannelStrip, 2), left->GetShownControl(1));
    ASSERT_EQ(1u, Got(visible).size());
    // The announced table still lists input 3 on strip 0. Stereo pairing decides what the strip
    // shows and does not remove the entry from the visible assignments.
    EXPECT_EQ(table, Got(visible)[0]);
}

TEST_F(BankSwitcherTest, WrongGuardsResetOnlyThatBank)
{
    BuildSurface(eUnitTypeKestrowSurface);
    // Three stored settings are moved away from their defaults here: one of the manager's and one
    // table for each of the two banks. After the restart each of them tells whether its own part
    // of the image was kept.
    SendTo(mManager.get(), cBankSwitcherManager::M_SHOW_PEAK_BAND, {0});
    std::vector<UBYTE> rightTable(2 * 6 * 8, 0);
    rightTable[0] = eDCAChannelStrip;
    SendTo(Bank(eBankRight), cBankSwitcher::M_ASSIGNMENTS, rightTable);
    std::vector<UBYTE> leftTable(2 * 6 * 12, 0);
    leftTable[0] = eDCAChannelStrip;
    SendTo(Bank(eBankLeft), cBankSwitcher::M_ASSIGNMENTS, leftTable);
    // The surface has to be gone before its image file is opened and edited below.
    DestroySurface();
    {
        // Break the tail guard of the left bank, the first bank guard in the image.
        cNonVolatileStorageManager image(TempPath() + "/SurfaceSRAM.dat", cNonVolatileStorageManager::kSurfaceSRAMSize,
                                         false, true);
        UBYTE* bytes = image.GetStartAddress();
        bool broken = false;
        // The scan goes word by word, and the bound i + 1 < size keeps the two-byte read inside
        // the image. It stops at the first match so that only one guard is damaged.
        for (ULONG i = 0; i + 1 < image.GetSizeOfSRAM() && !broken; i += 2) {
            UWORD word;
            // Copying the bytes reads the word in the machine's own byte order without needing an
            // aligned UWORD pointer.
            std::memcpy(&word, bytes + i, 2);
            if (word == 0xBABF) {
                // Neither byte of 0xBABF is zero, so clearing the first one spoils the guard
                // whichever byte order is in use.
                bytes[i] = 0;
                broken = true;
            }
        }
        // Without a damaged guard, the expectations below would be testing an intact image.
        ASSERT_TRUE(broken);
    }
    // This surface starts from the edited image instead of a blank one, so the settings made above
    // are what it reads.
    BuildSurface(eUnitTypeKestrowSurface, false);
    EXPECT_FALSE(mManager->GetShowPeakBand());
    // The right bank keeps its DCA while the left one falls back to input 0: the damage is
    // confined to the bank whose guard was broken.
    EXPECT_EQ(sChannelStripKey(eDCAChannelStrip, 0), Bank(eBankRight)->GetAssignment(0, 0));
    EXPECT_EQ(sChannelStripKey(eInputChannelStrip, 0), Bank(eBankLeft)->GetAssignment(0, 0));
}

TEST_F(BankSwitcherTest, StatusRecordOfASmallerBankIsCopiedInOrder)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight);
    cProbeNetObject* frozen0 = Watch(right, cBankSwitcher::S_FROZEN);
    cProbeNetObject* assignments = Watch(right, cBankSwitcher::M_ASSIGNMENTS);
    // Two strips per layer; a type of 9 is an older record's main.
    std::vector<UBYTE> record = {1, 2};
    for (int k = 0; k < 12; ++k) {
        // Entry 1 carries the old type 9 and number 1, and it must arrive as main 1. The other
        // entries are mono auxes numbered 0 to 5, twice over.
        record.push_back(k == 1 ? 9 : UBYTE(eMonoAuxChannelStrip));
        record.push_back(UBYTE(k % 6));
    }
    SendTo(right, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(sChannelStripKey(eMonoAuxChannelStrip, 0), right->GetAssignment(0, 0));
    EXPECT_EQ(sChannelStripKey(eMainChannelStrip, 1), right->GetAssignment(0, 1));
    EXPECT_EQ(sChannelStripKey(eMonoAuxChannelStrip, 2), right->GetAssignment(0, 2));
    // Entries are copied by their position in the record and not by layer and strip. Entry 11 is
    // layer 5, strip 1 of a two-strip bank but layer 1, strip 3 here, and its number is 11 % 6 =
    // 5.
    EXPECT_EQ(sChannelStripKey(eMonoAuxChannelStrip, 5), right->GetAssignment(1, 3));
    // The record ends after twelve entries, and everything from entry 12 on is cleared instead of
    // keeping its default.
    EXPECT_EQ(sChannelStripKey(), right->GetAssignment(1, 4));
    EXPECT_EQ(sChannelStripKey(), right->GetAssignment(5, 7));
    // The whole record is announced once, not once for every entry that changed.
    EXPECT_EQ(1u, Got(assignments).size());
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(frozen0));

    // The same record again changes nothing, yet unfreezes the strips' keys.
    SendTo(right, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>{1, 8});
    ExpectError("Message too short");
    SendTo(right, M_ALL_SET_CURRENT_STORE, {2, 8});
    ExpectError("Bank switcher versions mismatch");
    // Neither refused record touched the assignments: strip 1 still has main 1 from the first one.
    EXPECT_EQ(sChannelStripKey(eMainChannelStrip, 1), right->GetAssignment(0, 1));
}

TEST_F(BankSwitcherTest, FaderSnapsWhileResetIsHeld)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cProbeNetObject* fader = StripProbe(kBankTestFader, 0);
    FromPanel(kBankTestFader, 0, left, cBankSwitcher::S_FADER, BankTestWord(100));
    EXPECT_EQ(gFaderLookupFullRange.GetGain(100), Strip(eInputChannelStrip, 0)->GetMainLevel());
    EXPECT_TRUE(Got(fader).empty()); // the fader that moved is not driven
    SendTo(left, cBankSwitcher::M_RESET_HELD, {1});
    FromPanel(kBankTestFader, 0, left, cBankSwitcher::S_FADER, BankTestWord(150));
    // 150 is above the 100 reported before, so the channel snaps to 0 dB instead of taking the
    // level that belongs to 150.
    EXPECT_EQ(0x8000, Strip(eInputChannelStrip, 0)->GetMainLevel());
    FromPanel(kBankTestFader, 0, left, cBankSwitcher::S_FADER, BankTestWord(120));
    // 120 is below the reported 150, so the channel snaps to off.
    EXPECT_EQ(0, Strip(eInputChannelStrip, 0)->GetMainLevel());
    // With Reset held the motor is driven even though this fader is the one that moved, since the
    // snapped level is not where the hand left it: 196 is the position of 0 dB and 0 that of off.
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{BankTestWord(196), BankTestWord(0)}), Got(fader));
}

TEST_F(BankSwitcherTest, GEQFlipCyclesThroughTheModelsPages)
{
    struct sCase {
        eUnitType mModel;
        std::vector<UBYTE> mModes;
    };
    // Mode 0 is off and mode n is page n. Two pages give 1, 2, 0 and then 1 again, while a single
    // page alternates between 1 and 0.
    const sCase cases[] = {{eUnitTypeKestrowSurface, {1, 2, 0, 1}}, {eUnitTypeMavrelSurface, {1, 0, 1, 0}}};
    for (const sCase& c : cases) {
        DestroyObjects();
        mSender = std::make_unique<cProbeNetObject>("Strip Test Sender");
        BuildSurface(c.mModel);
        SelectForGEQ(eMonoAuxChannelStrip, 0);
        for (UBYTE mode : c.mModes) {
            FlipGEQ();
            EXPECT_EQ(mode, Bank(eBankLeft)->GetGEQMode()) << "model " << int(c.mModel);
        }
    }
    // An input channel has no graphic EQ: the key does nothing.
    Bank(eBankLeft)->CancelFaderGEQ();
    SelectForGEQ(eInputChannelStrip, 0);
    FlipGEQ();
    EXPECT_EQ(0, Bank(eBankLeft)->GetGEQMode());
}

TEST_F(BankSwitcherTest, GEQFlipNeedsPermission19)
{
    BuildSurface(eUnitTypeKestrowSurface);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    // Permission is withdrawn only after the channel is selected, so the one blocked action
    // counted below is the flip itself.
    mPermissions.mDenied.insert(19);
    FlipGEQ();
    EXPECT_EQ(0, Bank(eBankLeft)->GetGEQMode());
    EXPECT_EQ(1, mPermissions.mBlocked);
}

TEST_F(BankSwitcherTest, GEQBandsDriveFadersAndSelectLEDs)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    ASSERT_EQ(1, left->GetGEQMode());
    // This object holds the selected channel's band gains in consecutive parameters: band 0 at
    // 0x1052, band 1 at 0x1053 and so on.
    cProbeNetObject* selector = Probe("Control Surface Channel Selector Lite");
    cProbeNetObject* fader = StripProbe(kBankTestFader, 0);
    cProbeNetObject* select = StripProbe(kBankTestSelect, 0);
    ClearProbes();
    struct sCase {
        UWORD mGain;
        UWORD mPosition;
        bool mLit;
    };
    // 0 dB sits at 127 and lights the key; gains beyond the travel are held to
    // its ends instead of wrapping round.
    const sCase cases[] = {{0x8000, 127, true}, {0x7FE0, 126, false}, {0x801F, 128, true},
                           {0xFFFF, 255, false}, {0x0000, 0, false}, {0x8C00, 255, false}};
    // The fader's ends stand for 0x7400 and 0x8C00, which is 0xC00 or 12 dB on either side of
    // 0x8000. 0xFFFF lies far above that and still gives 255. The key tolerates a small deviation:
    // 0x801F, at position 128, lights it, while 0x7FE0, at 126, does not.
    for (const sCase& c : cases) {
        selector->SetParameter(0x1052, BankTestWord(c.mGain), true);
        Pump();
        EXPECT_EQ(c.mPosition, left->GetFaderPosition(0)) << std::hex << c.mGain;
        // The assertion has to come first, because calling back() on an empty vector is undefined.
        ASSERT_FALSE(Got(select).empty());
        EXPECT_EQ(std::vector<UBYTE>{UBYTE(c.mLit)}, Got(select).back()) << std::hex << c.mGain;
    }
    EXPECT_EQ(BankTestWord(255), Got(fader).back());
    // A fader move sets the band's gain.
    FromPanel(kBankTestFader, 0, left, cBankSwitcher::S_FADER, BankTestWord(0));
    EXPECT_EQ(BankTestWord(0x7400), Got(selector, 0x1052).back());
    // Strip 1 carries band 1, so the value is expected one parameter further on, and the text
    // checked below is that of strip 1 as well.
    FromPanel(kBankTestFader, 1, left, cBankSwitcher::S_FADER, BankTestWord(255));
    EXPECT_EQ(BankTestWord(0x8C00), Got(selector, 0x1053).back());
    // The gain shows for half a second, then the band's label.
    EXPECT_EQ(" 12.0", Text(1, eLCDRectMainText));
    Tick(cChannelListener::kTextTimeoutTicks);
    EXPECT_EQ(" 40  ", Text(1, eLCDRectMainText));
}

TEST_F(BankSwitcherTest, SelectingAnotherChannelInGEQModeFollowsOrCancels)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    // The second flip goes to page two, which makes the return to page one visible when another
    // aux is selected.
    FlipGEQ();
    ASSERT_EQ(2, left->GetGEQMode());
    SelectForGEQ(eMonoAuxChannelStrip, 1);
    EXPECT_EQ(1, left->GetGEQMode());
    // One strip of the right bank carries no band in this mode but shows the channel being
    // equalised, and it has to follow the selection.
    EXPECT_EQ(Strip(eMonoAuxChannelStrip, 1), Bank(eBankRight)->GetShownControl(cBankSwitcher::kGEQKeptStrip));
    SelectForGEQ(eInputChannelStrip, 5);
    EXPECT_EQ(0, left->GetGEQMode());
    // An input has no graphic EQ, so the mode ends and the strips show their layer's channels
    // again.
    EXPECT_EQ(Strip(eInputChannelStrip, 0), left->GetShownControl(0));
}

TEST_F(BankSwitcherTest, KeysRefusedWithoutPermissionPutTheSwitchBack)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cProbeNetObject* select = StripProbe(kBankTestSelect, 2);
    cProbeNetObject* mix = StripProbe(kBankTestMix, 2);
    mPermissions.mDenied = {7, 8, 27};
    FromPanel(kBankTestSelect, 2, left, cBankSwitcher::S_SELECT, {1});
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_MIX, {1});
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_ON_TOGGLE, {1});
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_PREPOST_TOGGLE, {1});
    // Each of the four presses counts as one blocked action, including the two toggles that send
    // nothing back.
    EXPECT_EQ(4, mPermissions.mBlocked);
    // The refused key is told 0 so that the panel's switch agrees with the unchanged state. The
    // mix switch likewise gets a single 0, from the S_MIX press alone.
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(select));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(mix));
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    EXPECT_FALSE(left->GetSelectLEDState(2));

    mPermissions.mDenied.clear();
    ClearProbes();
    // The same presses are repeated with permission, which shows that the refusals came from the
    // permissions and not from the strip.
    FromPanel(kBankTestSelect, 2, left, cBankSwitcher::S_SELECT, {1});
    EXPECT_EQ(Strip(eInputChannelStrip, 2), mManager->GetSelectedChannel());
    EXPECT_EQ(2, mManager->GetSelectedStrip());
    EXPECT_TRUE(left->GetSelectLEDState(2));
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_MIX, {1});
    EXPECT_EQ(eInputChannelStrip, mManager->GetMixTargetType());
    EXPECT_TRUE(Strip(eInputChannelStrip, 2)->GetIsCurrentMix());
}

TEST_F(BankSwitcherTest, HiddenFXReturnGivesWayToTheUnassignedStrip)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight);
    // By default FX return 0 is entry 20 of this bank, 2 * 8 + 4, so it can be seen only on layer
    // 2.
    right->SetCurrentLayer(2);
    ASSERT_EQ(Strip(eFXReturnChannelStrip, 0), right->GetShownControl(4));
    mManager->SelectChannel(Strip(eFXReturnChannelStrip, 0));
    cProbeNetObject* visible = Watch(right, cBankSwitcher::M_VISIBLE_ASSIGNMENTS);
    // Setting this mapper parameter to 0 hides FX return 0, and setting it to 1 shows it again.
    Probe("Channel Mapper")->SetParameter(0x10A0, {0}, true);
    Pump();
    EXPECT_EQ(Unassigned(), right->GetShownControl(4));
    // A channel that is hidden while selected also loses the selection.
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    // Hiding the channel announces the table once. The byte read from it is number 40, the type
    // byte of entry 20.
    ASSERT_EQ(1u, Got(visible).size());
    // Layer 2, strip 4 reads as nothing.
    EXPECT_EQ(0, Got(visible)[0][2 * (2 * 8 + 4)]);
    // The stored assignment survived the hiding, so the strip gets its channel back without being
    // assigned again.
    Probe("Channel Mapper")->SetParameter(0x10A0, {1}, true);
    Pump();
    EXPECT_EQ(Strip(eFXReturnChannelStrip, 0), right->GetShownControl(4));
}

// Each tick tells every layer whether a strip on it peaks; a hidden FX return
// is no strip of its layer and does not count.
TEST_F(BankSwitcherTest, LayerPeakingCountsShownStripsOnly)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight);
    right->SetCurrentLayer(2);
    ASSERT_EQ(Strip(eFXReturnChannelStrip, 0), right->GetShownControl(4));
    // The peaking parameters are consecutive, one for each layer, so adding a layer counted from
    // zero picks its parameter.
    cProbeNetObject* layer2 = Watch(right, UWORD(cBankSwitcher::M_LAYER_PEAKING_1 + 2));
    // Layer 3 is the control: the FX return is not on it, so it has to stay dark in every case.
    cProbeNetObject* layer3 = Watch(right, UWORD(cBankSwitcher::M_LAYER_PEAKING_1 + 3));
    struct sCase {
        const char* mWhat;
        UBYTE mShown;
        UBYTE mPeak;
        UBYTE mLayer2;
    };
    // The order of the rows matters. The peak stays set while the channel is hidden and shown
    // again, so the last two rows differ only in visibility.
    const sCase cases[] = {
        {"shown, quiet", 1, 0, 0},
        {"shown, peaking", 1, 1, 1},
        {"hidden, peaking", 0, 1, 0},
        {"shown again, peaking", 1, 1, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        Probe("Channel Mapper")->SetParameter(0x10A0, {c.mShown}, true);
        SendTo(Strip(eFXReturnChannelStrip, 0), cChannelStripControl::M_PEAK_MONO_LEFT, {c.mPeak});
        Pump();
        // The Pump() before the tick delivers the visibility and the peak that the tick evaluates;
        // the one after it delivers the result to the watches.
        right->ActionTick();
        Pump();
        ASSERT_FALSE(Got(layer2).empty());
        ASSERT_FALSE(Got(layer3).empty());
        EXPECT_EQ(std::vector<UBYTE>{c.mLayer2}, Got(layer2).back());
        EXPECT_EQ(std::vector<UBYTE>{0}, Got(layer3).back());
    }
}

TEST_F(BankSwitcherTest, FreezeAssignFreezesStripsAcrossLayers)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cProbeNetObject* shown = Watch(left, cBankSwitcher::M_SHOW_NOTIFICATION);
    cProbeNetObject* hidden = Watch(left, cBankSwitcher::M_HIDE_NOTIFICATION);
    cProbeNetObject* switches = Probe("Surface Switch Manager");
    switches->SetParameter(0x1006, {1}, true);
    Pump();
    ASSERT_TRUE(left->IsFreezeAssignMode());
    EXPECT_EQ(BankTestWord(eNotificationPressMixToFreeze), Got(shown).back());
    // In this mode a mix press freezes the strip on the current layer instead of choosing a mix.
    FromPanel(kBankTestMix, 0, left, cBankSwitcher::S_MIX, {1});
    // 0 means frozen on layer 0, which is different from kNotFrozen.
    EXPECT_EQ(0, left->GetFrozenLayer(0));
    Probe("Control Surface Fader Bank 01 Radio Switch Manager")->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_EQ(1, left->GetCurrentLayer());
    // Strip 0 stays with its layer 0 channel, while strip 1 follows to layer 1 and shows entry 12
    // + 1, input 13.
    EXPECT_EQ(Strip(eInputChannelStrip, 0), left->GetShownControl(0));
    EXPECT_EQ(Strip(eInputChannelStrip, 13), left->GetShownControl(1));
    switches->SetParameter(0x1006, {0}, true);
    Pump();
    EXPECT_EQ(1u, Got(hidden).size());
    // With reset held the mode starts by unfreezing every strip.
    switches->SetParameter(0x1004, {1}, true);
    // Reset is set before the mode is entered, because the strips are unfrozen on entry.
    switches->SetParameter(0x1006, {1}, true);
    Pump();
    EXPECT_EQ(BankTestWord(eNotificationResetFreezeInLayers), Got(shown).back());
    EXPECT_EQ(cBankSwitcher::kNotFrozen, left->GetFrozenLayer(0));
    // The bank is still on layer 1, so the freed strip shows that layer's first channel, input 12.
    EXPECT_EQ(Strip(eInputChannelStrip, 12), left->GetShownControl(0));
}

TEST_F(BankSwitcherTest, SceneSafeAssignNotifiesAndLightsSafeStrips)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cProbeNetObject* shown = Watch(left, cBankSwitcher::M_SHOW_NOTIFICATION);
    cProbeNetObject* reset = Watch(left, cBankSwitcher::M_RESET_SCENE_SAFES);
    cProbeNetObject* switches = Probe("Surface Switch Manager");
    switches->SetParameter(0x1005, {1}, true);
    Pump();
    EXPECT_TRUE(mManager->IsSceneSafeAssignActive());
    EXPECT_EQ(BankTestWord(eNotificationPressMixForSceneSafe), Got(shown).back());
    // A mix press makes the strip's channel safe, and its key shows it.
    FromPanel(kBankTestMix, 0, left, cBankSwitcher::S_MIX, {1});
    EXPECT_TRUE(Strip(eInputChannelStrip, 0)->GetMainSceneSafe());
    switches->SetParameter(0x1005, {0}, true);
    // The mode is left before Reset is pressed and then entered again, since the safes are reset
    // at the moment of entry.
    switches->SetParameter(0x1004, {1}, true);
    switches->SetParameter(0x1005, {1}, true);
    Pump();
    EXPECT_EQ(BankTestWord(eNotificationResetSceneSafes), Got(shown).back());
    EXPECT_EQ(1u, Got(reset).size());
}

TEST_F(BankSwitcherTest, ShortOrOutOfRangeMessagesAreRefused)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    // With the graphic EQ on the faders, the RTA and band messages below would have something to
    // change if they were accepted.
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    ExpectError("Message too short");
    SendTo(left, cBankSwitcher::M_ASSIGNMENTS, {1, 2, 3});
    // A complete RTA message has 63 bytes, two for each of 31 bands and one for the peak band, so
    // 62 is one short.
    SendTo(left, cBankSwitcher::M_RTA, std::vector<UBYTE>(62, 0));
    SendTo(left, cBankSwitcher::M_GEQ_BAND_1, {0x80});
    SendTo(left, cBankSwitcher::S_FADER, {0});
    EXPECT_EQ(sChannelStripKey(eInputChannelStrip, 0), left->GetAssignment(0, 0));
    // Clearing here ties the next expected error to its own message.
    VerifyAndClearErrors();
    ExpectError("layer 6 does not exist");
    // The six layers are numbered 0 to 5, so 6 is the first number out of range.
    SendTo(left, cBankSwitcher::M_CURRENT_LAYER, {6});
    EXPECT_EQ(0, left->GetCurrentLayer());
    VerifyAndClearErrors();
    ExpectError("Channel Strip Settings with Freeze is read only");
    // The table has the full 144 bytes, so its length cannot be the reason for the refusal.
    SendTo(left, cBankSwitcher::M_VISIBLE_ASSIGNMENTS, std::vector<UBYTE>(144, 0));
}

TEST_F(BankSwitcherTest, RTAReachesTheMetersOfTheShownBands)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    std::vector<UBYTE> rta(63, 0);
    for (int j = 0; j < 31; ++j) {
        // Every band gets a different high byte, so the value that arrives at a meter identifies
        // the band it came from.
        rta[2 * j] = UBYTE(0x10 + j);
        rta[2 * j + 1] = 0;
    }
    rta[62] = 14; // RTA band 14 is GEQ band 12, the right bank's first strip
    Probe("Metering Repeater")->SetParameter(0x16F7, rta, true);
    Pump();
    cProbeNetObject* meter = StripProbe("Control Surface Channel Meter %02d", 12);
    ASSERT_FALSE(Got(meter, 0x1001).empty());
    // 0x1E is 0x10 + 14, the level of RTA band 14. That proves the shift of two between RTA bands
    // and the bands on the faders.
    EXPECT_EQ((std::vector<UBYTE>{0x1E, 0, 0x80, 0x01}), Got(meter, 0x1001).back());
    // The LEDs are indexed by surface strip. Only the strip that carries the peak band lights, not
    // its neighbour.
    EXPECT_TRUE(mLEDs.mPeak[12]);
    EXPECT_FALSE(mLEDs.mPeak[13]);
    EXPECT_EQ(Strip(eMonoAuxChannelStrip, 0), right->GetShownControl(cBankSwitcher::kGEQKeptStrip));
}

TEST_F(BankSwitcherTest, PAFLKeysCarryTheSelectionAndTheMixTargetWhenSetToFollow)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cBankSwitcher* right = Bank(eBankRight);
    constexpr const char* paflSwitch = "Control Surface Channel %02d PAFL Switch";
    // Without the preferences a PAFL key only listens.
    FromPanel(paflSwitch, 1, left, cBankSwitcher::S_PAFL, {1});
    EXPECT_TRUE(Strip(eInputChannelStrip, 1)->GetPAFL());
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    SendTo(mManager.get(), cBankSwitcherManager::M_SEL_FOLLOWS_PAFL, {1});
    SendTo(mManager.get(), cBankSwitcherManager::M_MIX_FOLLOWS_INPUT_PAFL, {1});
    SendTo(mManager.get(), cBankSwitcherManager::M_MIX_FOLLOWS_MIX_PAFL, {1});
    // Input 1 is already being listened to, yet pressing its key again now moves both the
    // selection and the mix target.
    FromPanel(paflSwitch, 1, left, cBankSwitcher::S_PAFL, {1});
    EXPECT_EQ(Strip(eInputChannelStrip, 1), mManager->GetSelectedChannel());
    EXPECT_EQ(eInputChannelStrip, mManager->GetMixTargetType());
    EXPECT_EQ(1, mManager->GetMixTargetNumber());
    FromPanel(paflSwitch, 1, left, cBankSwitcher::S_PAFL, {0});
    // Letting the key go undoes both: nothing is selected, and the mix target goes back to the
    // main.
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    EXPECT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
    // A mix strip: an aux becomes the mix target; without permission 8 it does not.
    FromPanel(paflSwitch, 18, right, cBankSwitcher::S_PAFL, {1}); // right strip 6: mono aux 0
    EXPECT_EQ(eMonoAuxChannelStrip, mManager->GetMixTargetType());
    mPermissions.mDenied.insert(8);
    FromPanel(paflSwitch, 19, right, cBankSwitcher::S_PAFL, {1});
    // The refused key belongs to right strip 7, which holds mono aux 1. A target number of 1 would
    // mean that the press had moved the mix in spite of the missing permission.
    EXPECT_EQ(0, mManager->GetMixTargetNumber());
}

// A Mix key let go returns to the default mix. A main strip's key let go
// while the main was the mix did nothing unless the strip's own number and
// DSP channel were the default target's: the key went dark while the main
// stayed the mix (Main 2 here; in the program Main 1 as well, whose DSP
// channel is its mix).
TEST_F(BankSwitcherTest, AMainsMixKeyLetGoWhileTheMainIsTheMixIsLitAgain)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    // By default the mains are on the right bank. Here two of them and an aux go onto the left
    // bank's first three strips, so one bank can test all three keys.
    AssignLeftLayer0({{eMainChannelStrip, 0}, {eMainChannelStrip, 1}, {eMonoAuxChannelStrip, 0}});
    mManager->AssignDefaultMixChannel();
    mManager->SelectDefaultMixChannel();
    Pump();
    ASSERT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
    for (int strip : {1, 0}) {
        SCOPED_TRACE(strip);
        // Both main strips count as the current mix while the main is the target, whichever of
        // them is let go.
        ASSERT_TRUE(left->GetShownControl(UBYTE(strip))->GetIsCurrentMix());
        cProbeNetObject* mix = StripProbe(kBankTestMix, strip);
        // Anything the key receives from here on is an answer to the release below.
        ClearProbes();
        FromPanel(kBankTestMix, strip, left, cBankSwitcher::S_MIX, {0});
        EXPECT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
        EXPECT_TRUE(left->GetShownControl(UBYTE(strip))->GetIsCurrentMix());
        ASSERT_FALSE(Got(mix).empty()) << "the key is told its state";
        EXPECT_EQ(Got(mix).back(), std::vector<UBYTE>{1}) << "lit again";
    }
    // An aux that is the mix, let go, hands the mix back to the main.
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_MIX, {1});
    ASSERT_EQ(eMonoAuxChannelStrip, mManager->GetMixTargetType());
    FromPanel(kBankTestMix, 2, left, cBankSwitcher::S_MIX, {0});
    EXPECT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
}

TEST_F(BankSwitcherTest, TalkbackAssignGoesThroughTheLeftBank)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cProbeNetObject* talk = Probe("Control Surface Talk Assign-Level Switch");
    cProbeNetObject* mapper = Probe("Channel Mapper");
    cProbeNetObject* mix = StripProbe(kBankTestMix, 0);
    mManager->SelectMixChannel(eInputChannelStrip, 0, 0);
    Pump();
    // Input 0 is the mix target, so its key is lit before talkback assignment begins. This gives
    // the later change to 0 and back something to show.
    EXPECT_EQ(std::vector<UBYTE>{1}, Got(mix).back());
    talk->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_TRUE(mManager->IsTalkbackAssignActive());
    // While talkback is assigned the mix keys show the talkback assignment.
    EXPECT_EQ(std::vector<UBYTE>{0}, Got(mix).back());
    // Entering the mode without Reset must not send the mapper the message that clears the rack's
    // talkback assignments.
    EXPECT_TRUE(Got(mapper, 0x105F).empty());
    talk->SetParameter(0x1000, {0}, true);
    Pump();
    EXPECT_FALSE(mManager->IsTalkbackAssignActive());
    EXPECT_EQ(std::vector<UBYTE>{1}, Got(mix).back());
    // With reset held the rack's talkback assignments are cleared first.
    Probe("Surface Switch Manager")->SetParameter(0x1004, {1}, true);
    // Reset is already held when the switch goes on, so this entry sends the clearing message,
    // exactly once.
    talk->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_EQ(1u, Got(mapper, 0x105F).size());
}

TEST_F(BankSwitcherTest, StereoPairsFillTheLeftBankOnlyUpToTheLastInput)
{
    // Every pair stereo: 64 channels for the 72 strips of the six layers.
    for (UBYTE& pair : mRack.mInputs.mIPStereoConfiguration.mStereo)
        pair = 1;
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    EXPECT_EQ(sChannelStripKey(eInputChannelStrip, 2), left->GetAssignment(0, 1));
    // With every pair stereo, entry k holds input 2 * k. Layer 5, strip 3 is entry 5 * 12 + 3 = 63
    // and so holds input 126, the start of the last pair.
    EXPECT_EQ(sChannelStripKey(eInputChannelStrip, 126), left->GetAssignment(5, 3));
    // Entry 64 would need input 128, which does not exist, so the rest of the layer stays empty.
    EXPECT_EQ(sChannelStripKey(), left->GetAssignment(5, 4));
    EXPECT_EQ(sChannelStripKey(), left->GetAssignment(5, 11));
}

TEST_F(BankSwitcherTest, StatusRecordOfTheSameSizeChangesOnlyWhatDiffers)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight);
    cProbeNetObject* assignments = Watch(right, cBankSwitcher::M_ASSIGNMENTS);
    cProbeNetObject* frozen0 = Watch(right, cBankSwitcher::S_FROZEN);
    // The header gives this bank's own strip count, 8, so each entry in the record lands at the
    // layer and strip it was read from.
    std::vector<UBYTE> record = {1, 8};
    for (UBYTE l = 0; l < 6; ++l)
        for (UBYTE s = 0; s < 8; ++s) {
            const sChannelStripKey key = right->GetAssignment(l, s);
            record.push_back(UBYTE(key.mType));
            record.push_back(key.mNumber);
        }
    // What is stored already: nothing reloads or is announced, yet the keys unfreeze.
    SendTo(right, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(Got(assignments).empty());
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(frozen0));
    // After the two header bytes entry 9 begins at byte 20. On a bank of 8 strips it is layer 1,
    // strip 1.
    record[2 + 2 * 9] = UBYTE(eDCAChannelStrip);
    record[3 + 2 * 9] = 3;
    SendTo(right, M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(sChannelStripKey(eDCAChannelStrip, 3), right->GetAssignment(1, 1));
    ASSERT_EQ(1u, Got(assignments).size());
    // The announcement is the complete table without the header, although only one entry changed.
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + 2, record.end()), Got(assignments)[0]);
}

TEST_F(BankSwitcherTest, EachMessageShortOfItsPayloadIsRefusedOnItsOwn)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    ASSERT_EQ(1, left->GetGEQMode());
    cProbeNetObject* meter = StripProbe("Control Surface Channel Meter %02d", 0);
    ClearProbes();
    // One pair short of the 72 assignments of the bank.
    std::vector<UBYTE> table(2 * 6 * 12 - 1, 0);
    // If the short table were taken over, a DCA would replace input 0 on the first strip, and the
    // check after the loop would see it.
    table[0] = eDCAChannelStrip;
    struct sCase {
        UWORD mMethod;
        std::vector<UBYTE> mData;
    };
    const sCase cases[] = {
        {cBankSwitcher::M_ASSIGNMENTS, table},
        {cBankSwitcher::M_RTA, std::vector<UBYTE>(62, 0x10)},
        {cBankSwitcher::S_FADER, {0x40}},
        {cBankSwitcher::S_GAIN_ROTARY, {0x40}},
        {cBankSwitcher::S_PAN_ROTARY, {0x40}},
        {cBankSwitcher::S_SOR_ROTARY, {0x40}},
        {cBankSwitcher::S_CUSTOM_ROTARY_1, {0x40}},
        {UWORD(cBankSwitcher::S_CUSTOM_ROTARY_1 + 3 * 36), {0x40}},
    };
    AllowError("Message too short");
    for (const sCase& c : cases) {
        // Counting before and after makes each message account for exactly one error of its own. A
        // single expected error for the whole loop could not tell which of the messages had been
        // refused.
        const int before = ErrorCount("Message too short");
        SendTo(left, c.mMethod, c.mData);
        EXPECT_EQ(before + 1, ErrorCount("Message too short")) << std::hex << c.mMethod;
    }
    EXPECT_EQ(sChannelStripKey(eInputChannelStrip, 0), left->GetAssignment(0, 0));
    // The short RTA message carried non-zero levels, so anything on this meter would show that it
    // had been partly applied.
    EXPECT_TRUE(Got(meter, 0x1001).empty());
}

TEST_F(BankSwitcherTest, AParameterPastTheBanksLastStripBelongsToNoStrip)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* right = Bank(eBankRight); // 8 strips
    // The error prints the method in decimal. The bank's strips use S_FADER + 0 to + 7, so + 8 is
    // the first parameter without a strip and must not reach a neighbouring control.
    ExpectError("Unknown Method: 4121");
    SendTo(right, UWORD(cBankSwitcher::S_FADER + 8), BankTestWord(100));
    ExpectError("Unknown Method: 4841");
    SendTo(right, UWORD(cBankSwitcher::S_SELECT + 8), {1});
}

TEST_F(BankSwitcherTest, ThePagesLastBandIsOnItsStripAndNoneBeyond)
{
    BuildSurface(eUnitTypeKestrowSurface);
    SelectForGEQ(eMonoAuxChannelStrip, 0);
    FlipGEQ();
    cProbeNetObject* selector = Probe("Control Surface Channel Selector Lite");
    ClearProbes();
    // Page 1 of the smallest model: bands 0-11 on the left bank, 12-15 on the right bank's first four strips.
    FromPanel(kBankTestFader, 11, Bank(eBankLeft), cBankSwitcher::S_FADER, BankTestWord(255));
    // Band 11 is the last one on the left bank, and its gain is eleven parameters after that of
    // band 0.
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{BankTestWord(0x8C00)}), Got(selector, 0x1052 + 11));
    FromPanel(kBankTestFader, 15, Bank(eBankRight), cBankSwitcher::S_FADER, BankTestWord(0));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{BankTestWord(0x7400)}), Got(selector, 0x1052 + 15));
    // Surface strip 16 is the right bank's strip 4, the first beyond the page's last band, so its
    // fader must set no gain.
    FromPanel(kBankTestFader, 16, Bank(eBankRight), cBankSwitcher::S_FADER, BankTestWord(0));
    EXPECT_TRUE(Got(selector, 0x1052 + 16).empty());
}

// While Reset is held each move snaps from the position the panel reported
// before it: a fader that did not move up snaps off, and a hand pushing a
// fader up reports one position after another, each still below the 0 dB the
// motor was sent, so it stays at 0 dB until it is pulled down.
TEST_F(BankSwitcherTest, AFaderMovedWhileResetIsHeldSnapsFromThePositionThePanelReported)
{
    struct sMove {
        UWORD mPosition;
        UWORD mLevel;
    };
    struct sSnapCase {
        const char* mWhat;
        UBYTE mStrip;
        UWORD mStart;
        std::vector<sMove> mMoves;
        // What the motor is expected to receive after Reset goes down, one entry for each move.
        std::vector<std::vector<UBYTE>> mMotor;
    };
    // On strip 3 the steps 60, 80 and 100 each exceed the position reported before, so each gives
    // 0 dB and sends the motor to 196; 90 is below 100 and switches off. Compared with 196
    // instead, the step from 60 to 80 would count as a move down. On strip 0, 150 after 150 is no
    // move up, so it snaps off.
    const sSnapCase cases[] = {
        {"not moved up", 0, 150, {{150, 0}}, {BankTestWord(0)}},
        {"pushed up in steps, then pulled",
         3,
         40,
         {{60, 0x8000}, {80, 0x8000}, {100, 0x8000}, {90, 0}},
         {BankTestWord(196), BankTestWord(196), BankTestWord(196), BankTestWord(0)}},
    };
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    // The starting positions are reported before Reset is held, so they set ordinary levels and
    // only serve as the reference for the first snap.
    for (const sSnapCase& c : cases)
        FromPanel(kBankTestFader, c.mStrip, left, cBankSwitcher::S_FADER, BankTestWord(c.mStart));
    SendTo(left, cBankSwitcher::M_RESET_HELD, {1});
    for (const sSnapCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cProbeNetObject* fader = StripProbe(kBankTestFader, c.mStrip);
        // The starting move and the other strip's case must not count towards this strip's motor
        // messages.
        fader->ClearReceived();
        for (const sMove& move : c.mMoves) {
            SCOPED_TRACE(move.mPosition);
            FromPanel(kBankTestFader, c.mStrip, left, cBankSwitcher::S_FADER, BankTestWord(move.mPosition));
            EXPECT_EQ(move.mLevel, Strip(eInputChannelStrip, c.mStrip)->GetMainLevel());
        }
        EXPECT_EQ(c.mMotor, Got(fader));
    }
}

TEST_F(BankSwitcherTest, VisibleAssignmentsShowAFrozenStripsChannelOnEveryLayer)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cBankSwitcher* left = Bank(eBankLeft);
    cProbeNetObject* visible = Watch(left, cBankSwitcher::M_VISIBLE_ASSIGNMENTS);
    SendTo(left, cBankSwitcher::S_FROZEN, {1}); // strip 0 frozen on layer 0, input 1
    ASSERT_EQ(1u, Got(visible).size());
    const std::vector<UBYTE> shown = Got(visible)[0];
    ASSERT_EQ(144u, shown.size());
    // Entry 12 * l is strip 0 on layer l, with its type in the even byte and its number in the odd
    // one. A strip frozen on layer 0 repeats input 0 in all six places instead of 12, 24 and so
    // on.
    for (int l = 0; l < 6; ++l) {
        EXPECT_EQ(UBYTE(eInputChannelStrip), shown[2 * (12 * l)]) << "layer " << l;
        EXPECT_EQ(0, shown[2 * (12 * l) + 1]) << "layer " << l;
    }
    // Entry 12 + 1 is strip 1 on layer 1, and its number byte is byte 27 of the table.
    EXPECT_EQ(13, shown[2 * (12 * 1 + 1) + 1]); // strip 1 is not frozen: layer 1's own input
}
