/*
 * Checks main and matrix strips by themselves against a probe of the mixing engine. A helper makes
 * one strip for a given mixer set-up and returns its parameter links as text, so that links can be
 * tested as well as behaviour. Most key and rotary tests first select a current mix, because that
 * choice decides what the on key, the pre key and the pan rotary act on. Refused key presses are
 * counted by the permissions object, and the count runs on through a test.
 */
#include "StripEngineTest.h"

#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/StripMainChannel.h"
#include "KRX/Surface/Core/Strips/StripMatrixChannel.h"

class StripMainMatrixChannelTest : public cStripEngineTest
{
protected:
    // Makes main k and returns its links. The fixture holds one strip at a time in mStrip, so a
    // pointer from an earlier call must not be used after this one.
    std::vector<std::string> MakeMain(UBYTE k)
    {
        auto links = Make(
            [this](sStripConfig config) {
                return new cStripMainChannel("Test Main Strip", config, mManager.get(), &mRack, nullptr, nullptr,
                                             nullptr);
            },
            eMainChannelStrip, k);
        // Typed view of the strip that mStrip owns; the lambda above made it, so the cast is
        // valid.
        mMain = static_cast<cStripMainChannel*>(mStrip.get());
        return links;
    }
    // Works like MakeMain, with the type choosing a mono or a stereo matrix.
    std::vector<std::string> MakeMatrix(eChannelStripType type, UBYTE n)
    {
        auto links = Make(
            [this](sStripConfig config) {
                return new cStripMatrixChannel("Test Matrix Strip", config, mManager.get(), &mRack, nullptr, nullptr,
                                               nullptr);
            },
            type, n);
        mMatrix = static_cast<cStripMatrixChannel*>(mStrip.get());
        return links;
    }
    cStripMainChannel* mMain = nullptr;
    cStripMatrixChannel* mMatrix = nullptr;
};

TEST_F(StripMainMatrixChannelTest, MainsStereoFlagMixNumberAndBalanceLink)
{
    struct sCase {
        UBYTE mMode;
        bool mStereoFlag;
        UBYTE mMain;
        int mMix;
        bool mStereo;
    };
    // Main k has mix number 12 + k. In LR mode the stereo flag decides about the balance. In
    // surround mode it does not: with the flag set, mains 2 and 3 are mono while main 4 is stereo.
    const sCase cases[] = {
        {eMainMixLR, true, 0, 12, true},         {eMainMixLR, true, 1, 13, true},
        {eMainMixLR, false, 0, 12, false},       {eMainMix51Surround, true, 2, 14, false},
        {eMainMix51Surround, true, 3, 15, false}, {eMainMix51Surround, true, 4, 16, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mMain));
        // Mode and flag are set before the strip is made, so each case gets a new strip that
        // starts from its own configuration.
        mRack.mMixer.mMainMixMode = c.mMode;
        mRack.mMixer.mMainLRStereo = c.mStereoFlag;
        const auto links = MakeMain(c.mMain);
        EXPECT_EQ(c.mMix, mMain->GetMixNumber());
        EXPECT_EQ(c.mStereo, mMain->IsBalance());
        char balance[64];
        // The balance parameter is 0xAF38 plus the mix number, so main 0 with mix 12 gives AF44.
        // The link has to be there for a stereo main and missing for a mono one.
        std::snprintf(balance, sizeof balance, "Mix Mixer:%04X>1135", 0xAF38 + c.mMix);
        EXPECT_EQ(c.mStereo, Has(links, balance));
        char name[64];
        std::snprintf(name, sizeof name, "Main Channel Name Colour Manager:%04X>1031", 0x1006 + c.mMain);
        EXPECT_TRUE(Has(links, name));
    }
}

TEST_F(StripMainMatrixChannelTest, MainPanRotaryByCurrentMix)
{
    mRack.mMixer.mMainLRStereo = true;
    MakeMain(0);
    // With a mono matrix current there is nothing to pan, so the rotary must leave the balance at
    // 0.
    mMain->SelectMixChannel(eMonoMatrixChannelStrip, 0, 14);
    mMain->SurfacePanRotary(20, nullptr);
    EXPECT_EQ(0, mMain->GetOutputBalance());
    mMain->SelectMixChannel(eMainChannelStrip, 0, 12);
    mMain->SurfacePanRotary(30, nullptr);
    Pump();
    EXPECT_EQ(30, mMain->GetOutputBalance());
    // The main itself is current, so the rotary moves its balance. The engine gets 30 as two
    // bytes, high byte first.
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0x00, 30}}), mMixMixer->DataReceivedWithMethod(0xAF38 + 12));
    mMain->SelectMixChannel(eStereoMatrixChannelStrip, 0, 16);
    mMain->SurfacePanRotary(40, nullptr);
    // With a stereo matrix current the same rotary pans the send to it, and the balance keeps its
    // 30.
    EXPECT_EQ(40, mMain->GetMatrixPan(16));
    EXPECT_EQ(30, mMain->GetOutputBalance());

    // A mono main only pans its send to a stereo matrix.
    mRack.mMixer.mMainMixMode = eMainMix51Surround;
    // Replaces the strip, so mMain now points to the mono main 2 and nothing set above carries
    // over.
    MakeMain(2);
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    mMain->SelectMixChannel(eMainChannelStrip, 2, 14);
    // With itself current a mono main has no use for the rotary, so the name is empty and turning
    // it changes nothing.
    EXPECT_STREQ("", mMain->GetRotaryFunctionName());
    mMain->SurfacePanRotary(25, nullptr);
    EXPECT_EQ(0, mMain->GetOutputBalance());
    mMain->SelectMixChannel(eStereoMatrixChannelStrip, 0, 20);
    EXPECT_STREQ("Pan", mMain->GetRotaryFunctionName());
}

TEST_F(StripMainMatrixChannelTest, MainKeys)
{
    MakeMain(0);
    // Matrix 1 is mix 15 here, and both keys act on the send to that mix.
    mMain->SelectMixChannel(eMonoMatrixChannelStrip, 1, 15);
    mMain->ToggleOn(nullptr);
    mMain->TogglePre();
    EXPECT_TRUE(mMain->GetMatrixAssign(15));
    EXPECT_TRUE(mMain->GetMatrixPre(15));
    // The on key does nothing with the main itself current; the pre key without a mix logs.
    mMain->SelectMixChannel(eMainChannelStrip, 0, 12);
    mMain->ToggleOn(nullptr);
    EXPECT_FALSE(mMain->GetMainAssign());
    mMain->TogglePre(); // types 1 to 8: nothing
    // A DCA needs permission 28, a wedge 27.
    mMain->SelectMixChannel(eDCAChannelStrip, 4, 4);
    // The press is refused: the assignment stays off and the block is counted.
    mPermissions.mDenied.insert(28);
    mMain->ToggleOn(nullptr);
    EXPECT_FALSE(mMain->GetDCAAssign(4));
    EXPECT_EQ(1, mPermissions.mBlocked);
    // Permission 28 is still denied, yet the wedge can be switched, which shows that the two
    // permissions are checked apart.
    mMain->SelectMixChannel(eMonoWedgeChannelStrip, 0, 0);
    mMain->ToggleOn(nullptr);
    EXPECT_TRUE(mMain->GetWedgeAssign());
    // Replaces the whole set, so 28 is allowed again. Another press would switch the wedge off; it
    // stays on because the press is refused.
    mPermissions.mDenied = {27};
    mMain->ToggleOn(nullptr);
    EXPECT_TRUE(mMain->GetWedgeAssign());
    EXPECT_EQ(2, mPermissions.mBlocked);
    mPermissions.mDenied.clear();
    mMain->SelectMixChannel(eDCAChannelStrip, 4, 4);
    mMain->ToggleOn(nullptr);
    EXPECT_TRUE(mMain->GetDCAAssign(4));
    mMain->SelectMixChannel(eNoChannelStrip, 0, 0);
    ExpectError("Invalid Current Mix Type");
    mMain->TogglePre();
    VerifyAndClearErrors();
    AllowError("UpdateNewObject needs overloading");
}

TEST_F(StripMainMatrixChannelTest, MatrixLinksEverySourceFeed)
{
    const auto links = MakeMatrix(eMonoMatrixChannelStrip, 0);
    EXPECT_EQ(16, mMatrix->GetMixNumber()); // after the PAFL pair
    // A stereo bus feeds with both its sides: 6 + 3 * 2 + 2 = 14.
    EXPECT_EQ(14, mMatrix->GetNumberOfSources()); // 6 mono buses, 3 stereo, 2 mains
    // The on parameter of source s for mix m is 0x6280 + 64 * s + m. Source 0 at mix 16 is 6290
    // and source 13 is 65D0. The next step, 6610, would be a fifteenth source and must not be
    // linked.
    for (const char* link : {"Mix Mixer:6290>1034", "Mix Mixer:7290>1074", "Mix Mixer:65D0>1041",
                             "Mix Mixer:75D0>1081", "Mono Matrix Channel Name Colour Manager:1040>1031"})
        EXPECT_TRUE(Has(links, link)) << link;
    EXPECT_FALSE(Has(links, "Mix Mixer:6610>1042"));
    // No sends of its own to other matrices.
    for (const std::string& link : links)
        EXPECT_EQ(std::string::npos, link.find(">10B4")) << link;
}

TEST_F(StripMainMatrixChannelTest, CurrentMatrixKeysSwitchEveryFeed)
{
    MakeMatrix(eMonoMatrixChannelStrip, 0);
    // Source 3 of mix 16, parameter 0x6350, is switched on from the engine side, so the strip
    // starts with one feed on and thirteen off.
    mMixMixer->SetParameter(UWORD(0x6280 + 64 * 3 + 16), {1}, true);
    Pump();
    EXPECT_TRUE(mMatrix->GetSourceAssign(3));

    mMatrix->SelectMixChannel(eMonoMatrixChannelStrip, 0, 16);
    mMatrix->ToggleOn(nullptr); // first press: every feed off, only the one that was on is sent
    Pump();
    EXPECT_FALSE(mMatrix->GetSourceAssign(3));
    EXPECT_EQ(1, Sent(*mMixMixer, 0));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), mMixMixer->DataReceivedWithMethod(0x6280 + 64 * 3 + 16));
    // Clears the record so that the next count covers one key press.
    ClearEngine();
    // Now every feed is off, so this press switches all 14 on. Source 13 is the last one; index 14
    // lies past the end and stays off.
    mMatrix->ToggleOn(nullptr);
    Pump();
    EXPECT_EQ(14, Sent(*mMixMixer, 1));
    EXPECT_TRUE(mMatrix->GetSourceAssign(13));
    EXPECT_FALSE(mMatrix->GetSourceAssign(14));
    ClearEngine();
    mMatrix->TogglePre(); // first pre press: every feed pre
    Pump();
    EXPECT_EQ(14, Sent(*mMixMixer, 1));

    // Another matrix current: nothing even with permission; without it the refusal is reported.
    mMatrix->SelectMixChannel(eMonoMatrixChannelStrip, 1, 17);
    mMatrix->ToggleOn(nullptr);
    EXPECT_TRUE(mMatrix->GetSourceAssign(0));
    mPermissions.mDenied.insert(27);
    mMatrix->ToggleOn(nullptr);
    mMatrix->TogglePre();
    // One refusal from the on key and one from the pre key.
    EXPECT_EQ(2, mPermissions.mBlocked);
}

TEST_F(StripMainMatrixChannelTest, MatrixFaderIsAlwaysItsLevel)
{
    MakeMatrix(eStereoMatrixChannelStrip, 0);
    // Runs with sends on faders allowed and not allowed. The level differs by one between the
    // passes, so a value left from the first cannot satisfy the second.
    for (UBYTE noSendsOnFaders : {0, 1}) {
        SendTo(mManager.get(), cBankSwitcherManager::M_NO_SENDS_ON_FADERS, {noSendsOnFaders});
        mMatrix->NoSendsOnFadersChanged();
        mMatrix->SelectMixChannel(eStereoMatrixChannelStrip, 0, 18);
        mMatrix->SurfaceFader(UWORD(0x7000 + noSendsOnFaders), nullptr);
        EXPECT_EQ(0x7000 + noSendsOnFaders, mMatrix->GetMainLevel());
    }
    // A feed message without its byte, and the unused range, change nothing.
    ExpectError("Message too short");
    // Addresses the on state of source 2 with no data byte; the message is logged and dropped.
    SendTo(mMatrix, cStripMatrixChannel::M_SOURCE_ON + 2, {});
    VerifyAndClearErrors();
    AllowError("UpdateNewObject needs overloading");
    SendTo(mMatrix, cStripMatrixChannel::M_UNUSED_FIRST, {1});
    EXPECT_FALSE(mMatrix->GetSourceAssign(2));
}
