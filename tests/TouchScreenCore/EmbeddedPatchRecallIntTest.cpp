// The embedded recall intermediates against stand-ins of the rack's objects
// and the target units: the scene copy fetched once per scene, in chunks;
// the settings sent before the add-object request; removal by index; and the
// target names of each kind of unit.
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "SceneDownloadStandIn.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

struct sFakeOwner : cEmbeddedPatchRecallOwner
{
    UWORD GetAddSceneNumber() const override { return mAddScene; }
    QString GetUnitName() const override { return mUnit; }
    double GetDelayTime() const override { return mDelay; }
    int GetStoreSceneNumber() const override { return mStoreScene; }
    void GotNewPatch(const QByteArray& data, bool hasData) override { mScenes.push_back({data, hasData}); }
    void SetAddPatchName(QString name) override { mNames << name; }

    UWORD mAddScene = 0;
    QString mUnit = "Local Unit";
    double mDelay = 2.5;
    int mStoreScene = 0xFFFE;
    std::vector<std::pair<QByteArray, bool>> mScenes;
    QStringList mNames;
};

class EmbeddedPatchRecallIntTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRecall = std::make_unique<cProbeNetObject>("Embedded Scene Recall");
        mManager = std::make_unique<cProbeNetObject>("StageBox Scene Manager");
    }
    void DestroyObjects() override
    {
        mIntermediate.reset();
        mNames.reset();
        mRecall.reset();
        mManager.reset();
        mUnit.reset();
        cDiscovery::DeleteInstance();
    }
    void MakeIntermediate()
    {
        {
            cSyscallPollLocker lock;
            mIntermediate = std::make_unique<cEmbeddedPatchRecallInt>(&mOwner);
        }
        Pump();
    }
    // The manager answers the scene requests it has with `data`, in chunks.
    void AnswerScenes(const tBytes& data, size_t chunk = 35000)
    {
        for (const cQZNetMessage& request : mManager->ReceivedWithMethod(261))
            SceneDownloadStandIn::Reply(*mManager, request, data, chunk);
        mManager->ClearReceived();
        Pump();
    }

    // The names intermediate of a unit of another family, its patch manager
    // a stand-in. Such units stand on this network here, so the search
    // through their host fails and the stand-in is handed over as found.
    void MakeRemoteUnitNames(const char* unit, eBoxType kind)
    {
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        mUnit = std::make_unique<cProbeNetObject>((std::string(unit) + " Patch Manager").c_str());
        {
            cSyscallPollLocker lock;
            mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(&mOwner, unit, kind);
        }
        Pump();
        cSyscallPollLocker lock;
        mNames->FoundObject(unit, 0, mUnit->GetHandle());
    }

    sFakeOwner mOwner;
    std::unique_ptr<cProbeNetObject> mRecall, mManager, mUnit;
    std::unique_ptr<cEmbeddedPatchRecallInt> mIntermediate;
    std::unique_ptr<cEmbeddedPatchRecallPatchNameInt> mNames;
};

TEST_F(EmbeddedPatchRecallIntTest, TheSceneIsFetchedOnceAndPutTogetherFromItsChunks)
{
    MakeIntermediate();
    ASSERT_TRUE(mIntermediate->IsFoundSceneManager());
    Tick(3);
    EXPECT_TRUE(mManager->ReceivedWithMethod(261).empty());
    mOwner.mStoreScene = 7;
    Tick(3);
    ASSERT_EQ(mManager->DataReceivedWithMethod(261), (std::vector<tBytes>{{0, 7}}));
    tBytes data(80000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = UBYTE(i * 7);
    AnswerScenes(data);
    ASSERT_EQ(mOwner.mScenes.size(), 1u);
    EXPECT_TRUE(mOwner.mScenes[0].second);
    EXPECT_EQ(mOwner.mScenes[0].first, QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())));
    Tick(3);
    EXPECT_TRUE(mManager->ReceivedWithMethod(261).empty());
    // An empty scene completes after three replies; a display fetches it again.
    mIntermediate->ClearCurrentPatch();
    Tick();
    AnswerScenes({});
    ASSERT_EQ(mOwner.mScenes.size(), 2u);
    EXPECT_TRUE(mOwner.mScenes[1].first.isEmpty());
    // Data above 300,000 bytes is refused and handed on as no scene.
    mIntermediate->ClearCurrentPatch();
    Tick();
    ExpectError("scene data of 300001 bytes refused");
    for (const cQZNetMessage& request : mManager->ReceivedWithMethod(261)) {
        mManager->Send(request.mConnectionId, request.mSource, M_REPLY_OK, tBytes(328, 0));
        mManager->Send(request.mConnectionId, request.mSource, M_REPLY_OK, tBytes(3302, 0));
        mManager->Send(request.mConnectionId, request.mSource, M_REPLY_OK, {0x00, 0x04, 0x93, 0xE1});
    }
    Pump();
    ASSERT_EQ(mOwner.mScenes.size(), 3u);
    EXPECT_FALSE(mOwner.mScenes[2].second);
}

TEST_F(EmbeddedPatchRecallIntTest, StoringSendsTheSettingsThenTheAddAndDeletingNamesTheIndex)
{
    MakeIntermediate();
    mOwner.mStoreScene = 4;
    mOwner.mAddScene = 11;
    mOwner.mUnit = "RackB";
    mIntermediate->StoreEmbeddedRecall();
    Pump();
    const tBytes settings = mRecall->DataReceivedWithMethod(256).at(0);
    EXPECT_EQ(settings, (tBytes{0, 11, 0x02, 0x80, 'R', 'a', 'c', 'k', 'B', 0}));
    const std::vector<tBytes> adds = mManager->DataReceivedWithMethod(256);
    ASSERT_EQ(adds.size(), 1u);
    ASSERT_EQ(adds[0].size(), 26u);
    EXPECT_EQ(adds[0][1], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(adds[0].data() + 2)), "Embedded Scene Recall");
    // The add answered: the changed scene is fetched.
    mManager->ClearReceived();
    mManager->Send(0, mIntermediate->GetHandle(), M_REPLY_OK, {});
    Pump();
    Tick();
    EXPECT_EQ(mManager->DataReceivedWithMethod(261).size(), 1u);
    AnswerScenes({});

    mIntermediate->DeleteEmbeddedPatchRecall(1);
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(266), (std::vector<tBytes>{{0, 4, 0, 1}}));
    EXPECT_EQ(mIntermediate->GetLastRequestedScene(), 0xFFFF);
    // A locked scene refuses the add.
    mIntermediate->StoreEmbeddedRecall();
    Pump();
    ExpectError("Failed to add object to scene");
    mManager->Send(0, mIntermediate->GetHandle(), M_REPLY_FAIL, {});
    Pump();
}

TEST_F(EmbeddedPatchRecallIntTest, TargetNamesOfEachKind)
{
    // The rack's own scene header: the scene number unchanged.
    {
        cSyscallPollLocker lock;
        mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(&mOwner, "Local Unit", LOCAL_UNIT);
    }
    Pump();
    mOwner.mAddScene = 12;
    Tick();
    ASSERT_EQ(mManager->DataReceivedWithMethod(260), (std::vector<tBytes>{{0, 12}}));
    tBytes header(328, 0);
    header[0] = 'V', header[1] = 'e', header[2] = 'r', header[3] = 's', header[4] = 'e';
    mManager->Send(0, mNames->GetHandle(), M_REPLY_OK, header);
    Pump();
    EXPECT_EQ(mOwner.mNames, QStringList{"Verse"});
    // A scene that does not exist.
    mOwner.mAddScene = 13;
    Tick();
    mManager->Send(0, mNames->GetHandle(), M_REPLY_FAIL, {});
    Pump();
    EXPECT_EQ(mOwner.mNames.back(), "No Name");
    {
        cSyscallPollLocker lock;
        mNames.reset();
    }

    // A Brunvik-family stage box pushes its names; nothing shows until all 250 are held.
    {
        cSyscallPollLocker lock;
        mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(&mOwner, "Stage", ULVANE_STAGEBOX);
    }
    AllowError("Could not Connect to Unit");
    AllowError("Can't find");
    mOwner.mNames.clear();
    cProbeNetObject sender("Brunvik Sender");
    auto names = [&](int first, int count) {
        tBytes data{UBYTE(count), UBYTE(first)};
        for (int i = 0; i < count; ++i) {
            const std::string name = "P" + std::to_string(first + i);
            data.insert(data.end(), name.begin(), name.end());
            data.push_back(0);
            data.push_back('d');
            data.push_back(0);
        }
        sender.Send(0, mNames->GetHandle(), 4096, data);
        Pump();
    };
    tBytes order(250);
    for (int i = 0; i < 250; ++i)
        order[size_t(i)] = UBYTE(249 - i);
    sender.Send(0, mNames->GetHandle(), 4097, order);
    // An order one position short is refused whole: the one before stays.
    ExpectError("Message too short");
    sender.Send(0, mNames->GetHandle(), 4097, tBytes(249, 7));
    names(0, 125);
    mOwner.mAddScene = 3;
    Tick();
    EXPECT_TRUE(mOwner.mNames.isEmpty());
    // The same names again are not more names.
    names(0, 125);
    EXPECT_FALSE(mNames->IsPatchMetaDataComplete());
    Tick();
    EXPECT_TRUE(mOwner.mNames.isEmpty());
    names(125, 125);
    EXPECT_TRUE(mNames->IsPatchMetaDataComplete());
    Tick();
    EXPECT_EQ(mOwner.mNames, QStringList{"P246"});
    // Names past 250 are refused.
    ExpectError("Patch name 250 refused");
    names(250, 1);
    {
        cSyscallPollLocker lock;
        mNames.reset();
    }

    // A header name fills at most its 21 bytes.
    mOwner.mNames.clear();
    {
        cSyscallPollLocker lock;
        mNames = std::make_unique<cEmbeddedPatchRecallPatchNameInt>(&mOwner, "Local Unit", LOCAL_UNIT);
    }
    Pump();
    mOwner.mAddScene = 40;
    Tick();
    tBytes full(328, 0);
    for (int i = 0; i < 30; ++i)
        full[size_t(i)] = UBYTE('a' + i % 26);
    mManager->Send(0, mNames->GetHandle(), M_REPLY_OK, full);
    Pump();
    EXPECT_EQ(mOwner.mNames, QStringList{"abcdefghijklmnopqrstu"});
    {
        cSyscallPollLocker lock;
        mNames.reset();
    }

    // A Wexo unit offers 500 numbers, a Zembla unit 250.
    AllowError("Failed To Find");
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt(&mOwner, "Wex", WEXO_UNIT).ValidateSceneNumber(499));
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt(&mOwner, "Zed", ZEMBLA_UNIT).ValidateSceneNumber(250));
}

// The other families' units are asked for the number plus one, and their
// names read within their own widths.
TEST_F(EmbeddedPatchRecallIntTest, ZemblaAndWexoTargetsAskForTheNumberPlusOne)
{
    AllowError("Failed To Find");
    MakeRemoteUnitNames("Zed", ZEMBLA_UNIT);
    mOwner.mAddScene = 249;
    Tick();
    ASSERT_EQ(mUnit->DataReceivedWithMethod(0x4005), (std::vector<tBytes>{{250}}));
    // A header announcing no data ends the transfer: the next number is asked at once.
    mUnit->Send(0, mNames->GetHandle(), M_REPLY_OK, {'C', 'h', 'o', 'r', 'u', 's', '1', '2', 0, 0});
    Pump();
    EXPECT_EQ(mOwner.mNames, QStringList{"Chorus12"});
    mUnit->ClearReceived();
    mOwner.mAddScene = 9;
    Tick();
    ASSERT_EQ(mUnit->DataReceivedWithMethod(0x4005), (std::vector<tBytes>{{10}}));
    // A header cut short is no patch.
    ExpectError("Message too short");
    mUnit->Send(0, mNames->GetHandle(), M_REPLY_OK, {'V', 'e', 'r', 's', 'e', 0, 0, 0, 0});
    Pump();
    EXPECT_EQ(mOwner.mNames.back(), "No Name");
    mOwner.mNames.clear();
    MakeRemoteUnitNames("Wex", WEXO_UNIT);
    mOwner.mAddScene = 499;
    Tick();
    ASSERT_EQ(mUnit->DataReceivedWithMethod(259), (std::vector<tBytes>{{0x01, 0xF4}}));
    // The name is the first 14 bytes, whatever follows.
    const std::string text = "ABCDEFGHIJKLMNOPQRST";
    mUnit->Send(0, mNames->GetHandle(), M_REPLY_OK, tBytes(text.begin(), text.end()));
    Pump();
    EXPECT_EQ(mOwner.mNames, QStringList{"ABCDEFGHIJKLMN"});
}

// The scene copy is asked only for a scene the rack has; the delay goes in
// whole 1/256 s, cut down.
TEST_F(EmbeddedPatchRecallIntTest, OnlyScenesBelow500AreFetchedAndTheDelayIsCutDown)
{
    MakeIntermediate();
    mOwner.mStoreScene = 500;
    Tick(3);
    EXPECT_TRUE(mManager->ReceivedWithMethod(261).empty());
    mOwner.mStoreScene = 499;
    Tick();
    EXPECT_EQ(mManager->DataReceivedWithMethod(261), (std::vector<tBytes>{{0x01, 0xF3}}));
    AnswerScenes({});

    mOwner.mDelay = 0.1; // 25.6 steps
    mOwner.mUnit = "R";
    mIntermediate->StoreEmbeddedRecall();
    Pump();
    EXPECT_EQ(mRecall->DataReceivedWithMethod(256).at(0), (tBytes{0, 0, 0, 25, 'R', 0}));
    mManager->Send(0, mIntermediate->GetHandle(), M_REPLY_OK, {});
    Pump();
}

} // namespace
