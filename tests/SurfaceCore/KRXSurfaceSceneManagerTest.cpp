#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneHost.h"

#include "SurfaceSceneTestSupport.h"
#include "support/SceneStatusObject.h"

#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"

#include <QFile>

namespace {

class cSurfaceSceneTestHost : public cSurfaceSceneHost
{
public:
    std::vector<std::string> GetOptionCardObjectNames() const override { return mCards; }
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& sceneFilter) override
    {
        ++mRecallFilterCalls;
        mLastFilter = sceneFilter;
    }
    std::vector<std::string> mCards;
    int mRecallFilterCalls = 0;
    cSurfaceSceneSafesOrRecallFilter mLastFilter;
};

class cQueueOpenSurfaceSceneManager : public cKRXSurfaceSceneManager
{
public:
    using cKRXSurfaceSceneManager::cKRXSurfaceSceneManager;
    std::vector<std::string> QueuedNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : mAddObjectQueue)
            names.push_back(entry.mName);
        return names;
    }
    void QueueFullStore()
    {
        sAddObjectToSceneInfo entry;
        AddAllObjectsToSceneQueue(entry);
    }
};

} // namespace

class KRXSurfaceSceneManagerTest : public cSurfaceSceneTest
{
protected:
    void SetUp() override
    {
        cSurfaceSceneTest::SetUp();
        // A full surface scene names every surface object; those a test does not build are not found.
        AllowError("Object could not be found - ");
        mStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eSurfaceScenes);
        mManager = std::make_unique<cQueueOpenSurfaceSceneManager>("Surface Scene Manager", &mHost, mStore.get());
        Pump();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mObjects.clear();
        cSurfaceSceneTest::DestroyObjects();
    }
    void TearDown() override
    {
        cSurfaceSceneTest::TearDown();
        mStore.reset();
    }
    cStatusObject* StatusObject(const char* name, std::vector<UBYTE> status)
    {
        mObjects.push_back(std::make_unique<cStatusObject>(name, std::move(status)));
        return mObjects.back().get();
    }
    void ToManager(UWORD method, const tSceneBytes& data = {}) { Send(mClient, mManager.get(), method, data); }
    // Ticks until the manager is idle again.
    void Settle()
    {
        for (int i = 0; i < 2000 && mManager->GetState() != cSceneManager::IDLE; ++i)
            Tick();
        ASSERT_EQ(mManager->GetState(), cSceneManager::IDLE);
    }
    void SaveSceneWithData(UWORD scene)
    {
        cSurfaceScene s;
        s.mHeader.mHasData = true;
        const UBYTE status[] = {1, 2};
        s.mData.AppendRecord("Surface Soft Controls", status, sizeof(status));
        mStore->SaveScene(scene, s);
    }
    static tSceneBytes FilterBytes(const cSurfaceSceneSafesOrRecallFilter& filter, tSceneBytes prefix)
    {
        cQZNetMessage m;
        int position = 0;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(m, position);
        prefix.insert(prefix.end(), m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength());
        return prefix;
    }

    cSurfaceSceneTestHost mHost;
    std::unique_ptr<cKRXSceneStorageManager> mStore;
    std::unique_ptr<cQueueOpenSurfaceSceneManager> mManager;
    std::vector<std::unique_ptr<cStatusObject>> mObjects;
};

TEST_F(KRXSurfaceSceneManagerTest, AStoreQueuesTheOptionCardsThenThe144SystemObjectsInTableOrder)
{
    mManager->QueueFullStore();
    std::vector<std::string> names = mManager->QueuedNames();
    ASSERT_EQ(names.size(), 144u);
    EXPECT_EQ(names[0], "Channel Left Bank Switcher");
    EXPECT_EQ(names[4], "MIDI Strip Name Colour Manager");
    EXPECT_EQ(names[5], "Surface Strip, MIDI 01");
    EXPECT_EQ(names[36], "Surface Strip, MIDI 32");
    EXPECT_EQ(names[37], "Surface Soft Controls");
    EXPECT_EQ(names[39], "Surface Analogue Input, Number 01");
    EXPECT_EQ(names[47], "Surface Corvex Analogue Input, Number 01");
    EXPECT_EQ(names[79], "Surface Corvex Digital Input, Number 01");
    EXPECT_EQ(names[95], "Surface Corvex Digital Output, Number 01");
    EXPECT_EQ(names[111], "Surface Output Socket Polarity");
    EXPECT_EQ(names[112], "Surface Lumo6 Manager 01");
    EXPECT_EQ(names[143], "Surface Lumo8 Manager 16");

    mManager.reset();
    mHost.mCards = {"Port Card A", "Port Card B"};
    mManager = std::make_unique<cQueueOpenSurfaceSceneManager>("Surface Scene Manager", &mHost, mStore.get());
    mManager->QueueFullStore();
    names = mManager->QueuedNames();
    ASSERT_EQ(names.size(), 146u);
    EXPECT_EQ(names[0], "Port Card A");
    EXPECT_EQ(names[1], "Port Card B");
    EXPECT_EQ(names[2], "Channel Left Bank Switcher");
}

TEST_F(KRXSurfaceSceneManagerTest, StoreDownloadAndRecallCarryTheObjectsAndHandTheFilterToTheSurface)
{
    cStatusObject* bank = StatusObject("Channel Middle Bank Switcher", {1, 7, 7});
    cStatusObject* strip = StatusObject("Surface Strip, MIDI 05", {1, 9});
    ToManager(M_SCENE_STORE, Word(6));
    Settle();
    cSurfaceScene stored;
    ASSERT_TRUE(mStore->LoadScene(6, stored));
    EXPECT_TRUE(stored.mHeader.mHasData);
    EXPECT_EQ(stored.mData.CountRecords("Channel Middle Bank Switcher"), 1);
    EXPECT_EQ(stored.mData.CountRecords("Surface Strip, MIDI 05"), 1);

    // A download answers header, filter (171 bytes) and body, each with method 2.
    mClient->ClearReceived();
    ToManager(M_SCENE_DOWNLOAD, Word(6));
    const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_GE(replies.size(), 3u);
    EXPECT_EQ(replies[1].GetLength(), 171);

    // Numbers past the scenes other than the current settings are not answered.
    mClient->ClearReceived();
    ToManager(M_SCENE_DOWNLOAD, Word(500));
    EXPECT_TRUE(mClient->Received().empty());

    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftKey[3] = true;
    ToManager(M_SCENE_SET_RECALL_FILTERS, FilterBytes(filter, Word(6)));
    ToManager(M_SCENE_RECALL, Word(6));
    Settle();
    EXPECT_EQ(mHost.mRecallFilterCalls, 1);
    EXPECT_TRUE(mHost.mLastFilter == filter);
    ASSERT_EQ(bank->mSets.size(), 1u);
    EXPECT_EQ(bank->mSets[0].second, (tSceneBytes{1, 7, 7}));
    ASSERT_EQ(strip->mSets.size(), 1u);
}

TEST_F(KRXSurfaceSceneManagerTest, RecallFiltersFollowTheHeaderFlagAndInformOnlyOnAChange)
{
    SaveSceneWithData(2);
    cProbeNetObject* listener = Probe("Scene Listener", 8);
    Listen("Surface Scene Manager", listener, M_SCENE_HEADER_CHANGED, 1);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mExpanderPreamp[30].mFlag[0] = true;

    ToManager(M_SCENE_SET_RECALL_FILTERS, FilterBytes(filter, Word(2)));
    EXPECT_EQ(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED).size(), 1u);
    ToManager(M_SCENE_SET_RECALL_FILTERS, FilterBytes(filter, Word(2)));
    EXPECT_EQ(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED).size(), 1u);
    cSceneHeader header;
    mStore->LoadSceneHeader(2, header);
    EXPECT_TRUE(header.mHasFilters);

    mClient->ClearReceived();
    ToManager(M_SCENE_GET_RECALL_FILTERS, Word(2));
    const auto answers = mClient->DataReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], FilterBytes(filter, {}));

    // Clearing the last flag clears the header flag and informs once.
    ToManager(M_SCENE_SET_RECALL_FILTERS, FilterBytes(cSurfaceSceneSafesOrRecallFilter(), Word(2)));
    EXPECT_EQ(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED).size(), 2u);
    mStore->LoadSceneHeader(2, header);
    EXPECT_FALSE(header.mHasFilters);
}

TEST_F(KRXSurfaceSceneManagerTest, FilterMethodsAcceptScenes0To499Only)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftKey[0] = true;
    ExpectError("recall filters for scene 500 refused");
    ToManager(M_SCENE_SET_RECALL_FILTERS, FilterBytes(filter, Word(500)));
    EXPECT_FALSE(QFile::exists(mStore->FileName(500)));

    ExpectError("recall filters of scene 65535 refused");
    mClient->ClearReceived();
    ToManager(M_SCENE_GET_RECALL_FILTERS, Word(0xFFFF));
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);

    SaveSceneWithData(499);
    ExpectError("update of scenes 499 to 500 refused");
    ToManager(M_SCENE_UPDATE_SCENES, FilterBytes(filter, {0x01, 0xF3, 0x01, 0xF4}));
    EXPECT_EQ(mManager->GetAddObjectQueueSize(), 0u);

    ExpectError("Message too short");
    ToManager(M_SCENE_UPDATE_SCENES, {0, 0, 0, 1});
}

TEST_F(KRXSurfaceSceneManagerTest, UpdateScenesQueuesTheSelectedObjectsForScenesWithData)
{
    SaveSceneWithData(3);
    SaveSceneWithData(5);
    cSurfaceSceneSafesOrRecallFilter filter;
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    filter.mOther.mFlag[tOther::eBankSwitcherRight] = true;
    filter.mOther.mFlag[tOther::eSurfaceIllumination] = true;
    filter.mOther.mFlag[tOther::eIOPortCard4] = true;   // selects nothing
    filter.mSoftKey[2] = true;                          // selects nothing
    filter.mMIDIStrip[6].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour] = true; // nothing
    filter.mMIDIStrip[7].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI] = true;
    filter.mExpanderPreamp[2].mFlag[0] = true; // analogue 3 and digital 2
    filter.mExpanderPreamp[3].mFlag[0] = true; // analogue 4 only
    filter.mIPControllers.mFlag[16 + 1] = true;

    mManager->UpdateScenes(2, 5, filter);
    const std::vector<std::string> one = {"Channel Right Bank Switcher",
                                          "LED Brightness",
                                          "Surface Corvex Analogue Input, Number 03",
                                          "Surface Corvex Digital Input, Number 02",
                                          "Surface Corvex Analogue Input, Number 04",
                                          "Surface Strip, MIDI 08",
                                          "Surface Lumo8 Manager 02"};
    std::vector<std::string> both = one;
    both.insert(both.end(), one.begin(), one.end());
    EXPECT_EQ(mManager->QueuedNames(), both);
    Settle();
    const size_t before = mManager->GetAddObjectQueueSize();
    mManager->UpdateScenes(5, 3, filter);
    EXPECT_EQ(mManager->GetAddObjectQueueSize(), before);
}

TEST_F(KRXSurfaceSceneManagerTest, PasteCopiesTheWholeSceneAndReloadsTheCurrentOne)
{
    cSurfaceScene source;
    source.mHeader.mHasData = true;
    source.mHeader.SetName("Source");
    source.mFilter.mSoftKey[1] = true;
    const UBYTE status[] = {4};
    source.mData.AppendRecord("Surface Soft Controls", status, sizeof(status));
    mStore->SaveScene(1, source);
    cSurfaceScene target;
    target.mHeader.mHasData = true;
    target.mHeader.SetName("Target");
    mStore->SaveScene(8, target);
    ToManager(M_SCENE_RECALL, Word(8));
    Settle();

    ToManager(M_SCENE_COPY, Word(1));
    ToManager(M_SCENE_PASTE, Word(8));
    cSurfaceScene pasted;
    mStore->LoadScene(8, pasted);
    EXPECT_EQ(pasted.mHeader.mName, "Source");
    EXPECT_TRUE(pasted.mFilter == source.mFilter);
    EXPECT_EQ(mManager->GetWorkingScene().mHeader.mName, "Source");
    EXPECT_FALSE(mManager->IsDirty());
}

TEST_F(KRXSurfaceSceneManagerTest, HeaderSettersAreRefusedWithTheirOwnTexts)
{
    SaveSceneWithData(4);
    const std::vector<std::pair<UWORD, std::string>> table = {
        {M_SCENE_SET_NAME, "Scene names are not set on surface"},
        {M_SCENE_SET_DESCRIPTION, "Scene descriptions are not set on surface"},
        {M_SCENE_SET_LOCKED, "Scene locks are not set on surface"},
        {M_SCENE_SET_CROSS_FADE_TIME, "Scene crossfades are not set on surface"}};
    for (const auto& row : table) {
        ExpectError(row.second);
        ToManager(row.first, {0, 4, 'A', 'b', 0});
        VerifyAndClearErrors();
    }
    cSceneHeader header;
    mStore->LoadSceneHeader(4, header);
    EXPECT_EQ(header.mName, "");
    EXPECT_FALSE(header.mLocked);
    EXPECT_EQ(header.mCrossFadeTime, 0);
}
