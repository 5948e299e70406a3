/*
 * Drives the scene safe manager over the object network as a client does: one-byte parameter
 * messages set flags, and a store request reads the whole record back for comparison. The status
 * is 172 bytes, a leading 1 followed by 171 record bytes. The manager works on the storage image
 * that the base fixture opens, so a restart is played by destroying the manager, reopening the
 * image and making the manager again, in that order. Probe pages linked to its parameters show
 * which changes it reports and in what sequence.
 */
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"

#include "SurfaceSceneTestSupport.h"

#include "QZNet/Core/QZNetMethods.h"

class SurfaceSceneSafeManagerTest : public cSurfaceSceneTest
{
protected:
    using tSafes = cSurfaceSceneSafeManager;
    void SetUp() override
    {
        cSurfaceSceneTest::SetUp();
        Make();
    }
    void DestroyObjects() override
    {
        mSafes.reset();
        cSurfaceSceneTest::DestroyObjects();
    }
    void Make()
    {
        // The old manager goes before the new one is built, or two objects of the same name would
        // exist at once on one image.
        mSafes.reset();
        mSafes = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
        Pump();
    }
    void Flag(UWORD method, UBYTE value) { Send(mClient, mSafes.get(), method, {value}); }
    // The status record as method 11 answers it.
    tSceneBytes Status()
    {
        // Earlier replies are dropped so that the last one taken below answers this request. With
        // no reply the result is empty, which fails the comparisons made on it.
        mClient->ClearReceived();
        Send(mClient, mSafes.get(), M_ALL_GET_CURRENT_STORE);
        const auto replies = mClient->DataReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tSceneBytes() : replies.back();
    }

    std::unique_ptr<cSurfaceSceneSafeManager> mSafes;
};

TEST_F(SurfaceSceneSafeManagerTest, EveryFlagParameterSetsItsRecordByteAndSurvivesARestart)
{
    // Parameter, record byte (status byte - 1).
    const std::vector<std::pair<UWORD, int>> table = {
        {0x1000, 2},   {0x1004, 6},   {0x1005, 9},   {0x101E, 34},  {0x103F, 35},  {0x105E, 97},
        {0x105F, 36},  {0x107E, 98},  {0x107F, 99},  {0x1086, 106}, {0x1087, 107}, {0x10A6, 138},
        {0x10A7, 0},   {0x10A8, 1},   {0x10A9, 7},   {0x10AA, 8},   {0x10AB, 139}, {0x10BA, 154},
        {0x10BB, 155}, {0x10CA, 170}};
    // Several rows are the two ends of a run. The MIDI strips interleave two bytes per strip, so
    // 0x105E, 31 strips after 0x103F, lands at 35 + 31 * 2 = 97.
    for (const auto& row : table) {
        Flag(row.first, 1);
        const tSceneBytes status = Status();
        ASSERT_EQ(status.size(), 172u);
        EXPECT_EQ(status[0], 1);
        for (int byte = 0; byte < 171; ++byte)
            EXPECT_EQ(status[1 + byte], byte == row.second ? 1 : 0) << "parameter " << row.first << " byte " << byte;
        // Kept across a restart of the unit, then cleared again for the next row.
        mSafes.reset();
        // The manager was built on the storage object that this call replaces, so it has to be
        // gone by now.
        OpenStorage();
        Make();
        EXPECT_EQ(Status(), status) << "parameter " << row.first;
        Flag(row.first, 0);
    }
    EXPECT_FALSE(mSafes->GetSafes().AreAnyFiltersSet());
}

TEST_F(SurfaceSceneSafeManagerTest, AFreshOrDamagedImageStartsClear)
{
    const tSceneBytes clear = [] { tSceneBytes b(172, 0); b[0] = 1; return b; }();
    EXPECT_EQ(Status(), clear);
    // A flag is stored first, so that the clear status at the end proves a reset and not an image
    // that was never written.
    Flag(0x1005, 1);
    mSafes.reset();
    OpenStorage();
    // The end guard sits right after the record; a wrong one resets everything.
    UWORD* head = mStorage->Allocate<UWORD>();
    // These allocations must repeat the manager's layout in order: two bytes, 171 bytes, two
    // bytes.
    mStorage->AllocateBBSRAM(171);
    UWORD* tail = mStorage->Allocate<UWORD>();
    EXPECT_EQ(*head, 5027);
    EXPECT_EQ(*tail, 4847);
    *tail = 1;
    OpenStorage();
    Make();
    EXPECT_EQ(Status(), clear);
}

TEST_F(SurfaceSceneSafeManagerTest, AMIDIStripsAllSafeFollowsItsTwoFlags)
{
    cProbeNetObject* page = Probe("Safes Page");
    // Covers three runs of 32 parameters: all-safe from 0x101F, MIDI from 0x103F, name from
    // 0x105F. Strip 4 is therefore 0x1022, 0x1042 and 0x1062.
    Listen("Surface Scene Safe Manager", page, 0x101F, 0x60);
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;

    // MIDI flag of strip 1 while its name flag is clear: only the flag itself.
    Flag(0x103F, 1);
    EXPECT_EQ(Informs(page), (tInforms{{0x103F, {1}}}));
    page->ClearReceived();
    Flag(0x105F, 1);
    EXPECT_EQ(Informs(page), (tInforms{{0x105F, {1}}, {0x101F, {1}}}));
    page->ClearReceived();
    Flag(0x103F, 0);
    EXPECT_EQ(Informs(page), (tInforms{{0x103F, {0}}, {0x101F, {0}}}));
    page->ClearReceived();

    // All-safe of strip 4 sets both flags, tells both, then passes itself on.
    Flag(0x1022, 1);
    EXPECT_EQ(Informs(page), (tInforms{{0x1042, {1}}, {0x1062, {1}}, {0x1022, {1}}}));
    EXPECT_TRUE(mSafes->GetSafes().mMIDIStrip[3].AreAllFiltersSet());
    EXPECT_TRUE(mClient->ReceivedWithMethod(0x1022).empty());
}

TEST_F(SurfaceSceneSafeManagerTest, ANewLinkGetsTheCurrentValueAndAllSafeOnlyWithBothFlags)
{
    mSafes->SetMIDIStripMIDISafe(3, true);
    mSafes->SetSoftkeySafe(0, true);
    cProbeNetObject* page = Probe("Safes Page");
    CreateAssignmentsUtility("Surface Scene Safe Manager", 0x1022, "Safes Page", 0x1022, false, 0, 1);
    CreateAssignmentsUtility("Surface Scene Safe Manager", 0x1005, "Safes Page", 0x1005, false, 0, 1);
    Pump();
    // Set by a direct call, this flag tells the existing link nothing; otherwise a second 0x1022
    // message would appear in the list below.
    mSafes->SetMIDIStripNameAndColourSafe(3, true);
    CreateAssignmentsUtility("Surface Scene Safe Manager", 0x1022, "Safes Page", 0x1100, false, 0, 1);
    Pump();
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;
    EXPECT_EQ(Informs(page), (tInforms{{0x1022, {0}}, {0x1005, {1}}, {0x1100, {1}}}));
}

TEST_F(SurfaceSceneSafeManagerTest, SetStatusReplacesTheRecordSilentlyAndRefusesOtherVersions)
{
    cProbeNetObject* page = Probe("Safes Page");
    Listen("Surface Scene Safe Manager", page, 0x1000, 0xCB);
    tSceneBytes record(172, 0);
    record[0] = 1;
    record[1 + 4] = 1;
    record[1 + 170] = 1;
    Send(mClient, mSafes.get(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Status(), record);
    EXPECT_TRUE(Params(page).empty());

    ExpectError("Version mismatch");
    // Filled with ones, so that even a partly copied record would show in the status.
    tSceneBytes other(172, 1);
    other[0] = 2;
    Send(mClient, mSafes.get(), M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(Status(), record);

    // The 204th parameter is ignored; a short message changes nothing.
    Flag(0x10CB, 1);
    EXPECT_TRUE(Params(page).empty());
    ExpectError("Message too short");
    Send(mClient, mSafes.get(), 0x1000, {});
    EXPECT_EQ(Status(), record);

    ExpectError("Unhandled eIPControllerManagerType 2");
    mSafes->SetIPControllersSafe(static_cast<eIPControllerManagerType>(2), 0, true);
    // Index 15 of this type ends up at flag 31, 16 places on from its index.
    mSafes->SetIPControllersSafe(eIPControllerLumo8, 15, true);
    EXPECT_TRUE(mSafes->GetSafes().mIPControllers.mFlag[31]);
}
