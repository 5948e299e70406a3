// The embedded recall loop search over in-process stand-ins of the racks'
// scene managers: chains that come back to the origin, that do not, that
// cycle elsewhere, that meet a record they do not know or a unit that does
// not answer. The search runs on its own thread while the test delivers.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/QT/UnitFinder.h"
#include "SceneDownloadStandIn.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QElapsedTimer>

#include <future>
#include <map>
#include <memory>
#include <thread>

namespace {

using tBytes = std::vector<UBYTE>;

// Every recall made here carries the same delay, 0x80, so the cases differ only in unit, scene and
// record version.
tBytes Recall(const std::string& unit, UWORD scene, UBYTE version = 1)
{
    return SceneDownloadStandIn::Recall(unit, scene, 0x80, version);
}

// Another object's record, walked past.
tBytes Other(const std::string& name, size_t statusBytes)
{
    // The body is the name, its NUL and filler bytes of 0x11. The two length bytes in front, high
    // byte first, count the body but not themselves: Other("Gain", 300) has a body of 4 + 1 + 300
    // = 305 bytes, so it starts 0x01 0x31.
    tBytes body(name.begin(), name.end());
    body.push_back(0);
    body.resize(body.size() + statusBytes, 0x11);
    tBytes record{UBYTE(body.size() >> 8), UBYTE(body.size() & 0xFF)};
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// Gives unit and object joined by a space, the form of name under which Rack() creates its scene
// managers, so the search reaches them inside this process.
QByteArray InProcessPath(const char* unit, const char* object)
{
    return QByteArray(unit) + " " + object;
}

// Fixture whose racks are probe objects answered by the test's own thread. A test describes its
// racks with Rack() and then calls Run(), which keeps delivering messages and answering until the
// search thread is done.
class EmbeddedPatchLoopSearcherTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cEmbeddedPatchLoopSearcher::SetRemotePath(InProcessPath);
        mFinder = std::make_unique<cMultiUnitFinder>();
        gMultiUnitFinder = mFinder.get();
        // The racks share one address and are told apart by name. The third field sets the kind:
        // "KRX Find" units count as KRX_UNIT, and Zed's "Zembla Find" makes it ZEMBLA_UNIT.
        for (const char* rack : {"RackA", "RackB", "RackC"})
            mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.1"), rack, "KRX Find"});
        mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.9"), "Zed", "Zembla Find"});
    }
    void DestroyObjects() override
    {
        mManagers.clear();
        // The global pointer is cleared before the finder is freed, so that it never points at a
        // deleted object.
        gMultiUnitFinder = nullptr;
        mFinder.reset();
        cEmbeddedPatchLoopSearcher::SetRemotePath(nullptr);
        cDiscovery::DeleteInstance();
    }
    // A rack's scene manager answering the scenes given; the others answer nothing.
    void Rack(const std::string& unit, std::map<UWORD, tBytes> scenes)
    {
        mManagers.push_back(std::make_unique<cProbeNetObject>((unit + " StageBox Scene Manager").c_str()));
        // A scene listed with empty bytes is answered with empty data, while a scene not listed
        // gets no answer at all and leaves the search waiting. Cases that should end in NO_LOOP
        // therefore list their last scene as {}.
        mScenes[mManagers.back().get()] = std::move(scenes);
    }
    void Answer()
    {
        for (auto& manager : mManagers) {
            // A reference to the count of messages already looked at, so progress is kept between
            // calls and each request is handled once. A request for an unlisted scene is passed
            // over for good.
            auto& answered = mAnswered[manager.get()];
            const auto& received = manager->Received();
            for (; answered < received.size(); ++answered) {
                const cQZNetMessage& request = received[answered];
                if (request.mMethod != 261)
                    continue;
                // Counted before the scene is looked up, so requests that get no answer count too.
                ++mRequests;
                const auto scene = mScenes[manager.get()].find(request.GetDataBufferUWORD(0));
                if (scene == mScenes[manager.get()].end())
                    continue;
                SceneDownloadStandIn::Reply(*manager, request, scene->second, mChunk);
            }
        }
    }
    // The search on its own thread while this one delivers and answers.
    eEmbeddedPatchLoopSearcherStatus Run(const char* root, UWORD rootScene, const char* unit, UWORD scene,
                                         int hopWaitMs = 5000, int maxDepth = 16)
    {
        sEmbeddedPatchLoopSearch limits;
        limits.mHopWaitMs = hopWaitMs;
        limits.mMaxDepth = maxDepth;
        // The async policy forces a separate thread. A deferred task would not start until get(),
        // and the polling loop below would never see it ready.
        auto result = std::async(std::launch::async, [=] {
            return cEmbeddedPatchLoopSearcher::Search(root, rootScene, unit, scene, limits);
        });
        QElapsedTimer bound;
        bound.start();
        // A wait of zero only polls. This thread must not block here, because the search depends
        // on it to deliver its requests and the replies.
        while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            Pump();
            Answer();
            std::this_thread::yield();
            if (bound.elapsed() > 20000) {
                ADD_FAILURE() << "the search did not end";
                break;
            }
        }
        const eEmbeddedPatchLoopSearcherStatus status = result.get();
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
        return status;
    }
    tBytes Join(std::initializer_list<tBytes> records)
    {
        tBytes all;
        for (const tBytes& record : records)
            all.insert(all.end(), record.begin(), record.end());
        return all;
    }

    std::unique_ptr<cMultiUnitFinder> mFinder;
    std::vector<std::unique_ptr<cProbeNetObject>> mManagers;
    std::map<cProbeNetObject*, std::map<UWORD, tBytes>> mScenes;
    // Like mScenes, keyed by the manager's address. Both must be cleared whenever mManagers is.
    std::map<cProbeNetObject*, size_t> mAnswered;
    // Larger than any scene in these tests, so a reply goes out in one piece unless a test lowers
    // it.
    size_t mChunk = 35000;
    int mRequests = 0;
};

TEST_F(EmbeddedPatchLoopSearcherTest, TheKindOfAUnitByItsName)
{
    // "Local Unit" and "My Vorda" are recognised although the finder holds neither; the other
    // names depend on what SetUp() announced.
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Local Unit"), LOCAL_UNIT);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("My Vorda"), LOCAL_UNIT);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("RackB"), KRX_UNIT);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Zed"), ZEMBLA_UNIT);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Nobody"), UNKNOWN_UNIT);
}

TEST_F(EmbeddedPatchLoopSearcherTest, ChainsOfRecalls)
{
    struct sCase
    {
        const char* name;
        std::map<std::string, std::map<UWORD, tBytes>> racks;
        UWORD rootScene;
        eEmbeddedPatchLoopSearcherStatus expected;
    };
    // Each case starts from RackA with RackB's scene 2 as the target. In the first, RackB 2
    // recalls RackC 7, which recalls RackA 5, the origin. In the second, 300 is 0x012C and 44 is
    // 0x2C, so comparing low bytes alone would report a false loop.
    const sCase cases[] = {
        {"two racks back to the origin",
         {{"RackB", {{2, Join({Other("Input Mixer", 40), Recall("RackC", 7)})}}},
          {"RackC", {{7, Recall("RackA", 5)}}}},
         5, LOOP_DETECTED},
        {"the origin's unit, another scene: 300 is not 44",
         {{"RackB", {{2, Recall("RackA", 44)}}}, {"RackA", {{44, {}}}}}, 300, NO_LOOP},
        {"a local recall on another rack is that rack's scene",
         {{"RackB", {{2, Recall("Local Unit", 5)}, {5, {}}}}}, 5, NO_LOOP},
        {"a record of version 2", {{"RackB", {{2, Recall("RackC", 7, 2)}}}}, 5, SEARCH_ERROR},
        {"a unit not on the network", {{"RackB", {{2, Recall("Nobody", 1)}}}}, 5, UNIT_NOT_REACHED},
        {"a cycle away from the origin ends",
         {{"RackB", {{2, Recall("RackC", 7)}}}, {"RackC", {{7, Recall("RackB", 2)}}}}, 5, NO_LOOP},
        {"an empty target scene", {{"RackB", {{2, {}}}}}, 5, NO_LOOP},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        mManagers.clear();
        mScenes.clear();
        // A new probe may be given the address of a deleted one. With a stale count left under
        // that address, its first requests would be skipped and the search would time out.
        mAnswered.clear();
        for (const auto& rack : c.racks)
            Rack(rack.first, rack.second);
        if (c.expected == SEARCH_ERROR)
            AllowError("Unknown Embedded Patch Recall Get/Set Version 2");
        EXPECT_EQ(Run("RackA", c.rootScene, "RackB", 2), c.expected);
    }
}

// Scene data from a rack is read within its records: a record that runs past
// the data, or a recall cut short, ends the search in an error; a unit name
// ends with its record.
TEST_F(EmbeddedPatchLoopSearcherTest, DamagedRecordsAreRefusedAndNamesEndWithTheirRecord)
{
    tBytes pastTheEnd = Recall("RackC", 7);
    // The length now claims one byte more than the data holds.
    pastTheEnd[1] = UBYTE(pastTheEnd[1] + 1);
    // Version, scene and delay, and not even the name's NUL.
    tBytes cut = Recall("RackC", 7);
    cut.resize(cut.size() - 6);
    // The length shrinks with the data, by the five letters of "RackC" and the NUL, so the record
    // itself is well formed and only the recall inside it is too short.
    cut[1] = UBYTE(cut[1] - 6);
    // A name without its NUL, followed by a record whose length starts with 0x01.
    tBytes unterminated = Recall("RackC", 7);
    unterminated.pop_back();
    // Read on to the next NUL, the name would take in the following record's 0x01 0x31 and "Gain",
    // and match no unit. LOOP_DETECTED shows that it stopped at "RackC".
    unterminated[1] = UBYTE(unterminated[1] - 1);
    const struct
    {
        const char* name;
        tBytes scene;
        const char* error;
        eEmbeddedPatchLoopSearcherStatus expected;
    } cases[] = {
        {"a record one byte past the data", pastTheEnd, "runs past", SEARCH_ERROR},
        {"a recall without its unit name", cut, "Unknown Embedded Patch Recall Get/Set Version 1", SEARCH_ERROR},
        {"a name that ends with its record", Join({unterminated, Other("Gain", 300)}), nullptr, LOOP_DETECTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mManagers.clear();
        mScenes.clear();
        mAnswered.clear();
        Rack("RackB", {{2, c.scene}});
        // RackC leads back to the origin in every case, so following a damaged recall would show
        // up as a loop instead of the expected error.
        Rack("RackC", {{7, Recall("RackA", 5)}});
        if (c.error)
            ExpectError(c.error);
        EXPECT_EQ(Run("RackA", 5, "RackB", 2), c.expected);
    }
}

TEST_F(EmbeddedPatchLoopSearcherTest, AChainDeeperThanTheLimitIsAnError)
{
    // Scenes 2, 3 and 4 of RackB each recall the next; 5 recalls nothing.
    Rack("RackB", {{2, Recall("RackB", 3)}, {3, Recall("RackB", 4)}, {4, Recall("RackB", 5)}, {5, {}}});
    // Scenes 2, 3, 4 and 5 make a chain of four: a limit of 4 just admits it, and 3 does not.
    EXPECT_EQ(Run("RackA", 5, "RackB", 2, 5000, 4), NO_LOOP);
    ExpectError("Embedded recall chain deeper than 3");
    EXPECT_EQ(Run("RackA", 5, "RackB", 2, 5000, 3), SEARCH_ERROR);
}

TEST_F(EmbeddedPatchLoopSearcherTest, SceneDataInChunksAndAZemblaTargetThatOnlyAnswers)
{
    // No record fits in 7 bytes, so each is split over several pieces. RackB's first record takes
    // 2 + 105 = 107 bytes, so its recall begins in the middle of a piece.
    mChunk = 7;
    Rack("RackB", {{2, Join({Other("Gain", 100), Recall("RackC", 7)})}});
    Rack("RackC", {{7, Join({Other("Gain", 50), Recall("RackA", 5)})}});
    EXPECT_EQ(Run("RackA", 5, "RackB", 2), LOOP_DETECTED);
    // A Zembla unit is only sought.
    cProbeNetObject zed("Zed Patch Manager");
    // Drops the requests counted during the first search, so that the check below covers the
    // Zembla search alone.
    mRequests = 0;
    EXPECT_EQ(Run("RackA", 5, "Zed", 3), NO_LOOP);
    EXPECT_EQ(mRequests, 0);
}

TEST_F(EmbeddedPatchLoopSearcherTest, ARackThatDoesNotAnswerInTimeIsNotReached)
{
    // The manager exists and receives the request but has no scene to answer with. The 50 ms hop
    // wait keeps the test from sitting out the default five seconds.
    Rack("RackB", {});
    EXPECT_EQ(Run("RackA", 5, "RackB", 2, 50), UNIT_NOT_REACHED);
    // An unknown target is refused before anything is sought.
    ExpectError("Unknown Box Type in AddButtonPressed Nobody");
    EXPECT_EQ(Run("RackA", 5, "Nobody", 2), SEARCH_ERROR);
}

} // namespace
