// The objects the root makes through the factories it is given: each in its
// place of the construction order (the image layout) and of the teardown,
// told of configuration changes and of its part of every recall filter.
#include "SurfaceRootTestSupport.h"

#include "KRX/KRXCommon/Clock/WordClockBNCController.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "KRX/Surface/Core/Root/SurfaceSoftControlsFactory.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace SurfaceRootFactoriesTestFile {

// What the test objects saw of the surface when they were made and deleted.
struct sFactoryLog
{
    std::vector<std::string> mEvents;
    // Per event, which of the watched objects were registered at that moment.
    std::map<std::string, std::set<std::string>> mRegistered;
    // The image offset of each object's block.
    std::map<std::string, ULONG> mOffsets;
    const char* const* mWatched = nullptr;
    size_t mWatchedCount = 0;

    void Record(const std::string& event)
    {
        mEvents.push_back(event);
        std::set<std::string>& registered = mRegistered[event];
        for (size_t i = 0; i < mWatchedCount; ++i)
            if (SurfaceRootTestFile::Registered(mWatched[i]))
                registered.insert(mWatched[i]);
    }
    // An object that keeps state took its block of the image and was made.
    void Made(const std::string& what, cNonVolatileStorageManager& storage)
    {
        auto* block = storage.Allocate<ULONG>();
        mOffsets[what] = ULONG(reinterpret_cast<UBYTE*>(block) - storage.GetStartAddress());
        Record(what + " made");
    }
    bool WasRegistered(const std::string& event, const std::string& name) const
    {
        auto found = mRegistered.find(event);
        return found != mRegistered.end() && found->second.count(name) != 0;
    }
};

const char* const kWatched[] = {
    "MIDI Strip Name Colour Manager", "Surface Scene Manager", "Surface MIDI Manager",
    "Surface Word Clock BNC controller", "Copy Paste Reset Manager", "South Settings Config Manager",
    "Fader Calibration Manager", "Library File Manager", "Scene Manager Intermediate",
};

class cTestRotaries : public cSurfaceSoftRotaries
{
public:
    cTestRotaries(sFactoryLog& log, cNonVolatileStorageManager& storage) : mLog(log) { mLog.Made("rotaries", storage); }
    ~cTestRotaries() override { mLog.Record("rotaries deleted"); }
    void SetRecallFilter(bool filtered) override { mFilters.push_back(filtered); }

    sFactoryLog& mLog;
    std::vector<bool> mFilters;
};

class cTestHomeKey : public cProbeNetObject
{
public:
    explicit cTestHomeKey(sFactoryLog& log) : cProbeNetObject("Home Key Manager", 2), mLog(log)
    {
        mLog.Record("home key made");
    }
    ~cTestHomeKey() override { mLog.Record("home key deleted"); }

    sFactoryLog& mLog;
};

class cTestUserKeys : public cSurfaceUserKeys
{
public:
    cTestUserKeys(sFactoryLog& log, UWORD switches, UWORD leds, cNonVolatileStorageManager& storage,
                  const cStripRackContext& rack)
        : mLog(log), mSwitches(switches), mLEDs(leds), mRack(rack)
    {
        mLog.Made("user keys", storage);
    }
    ~cTestUserKeys() override { mLog.Record("user keys deleted"); }
    void MixerConfigurationChanged(bool showRecall) override
    {
        mEvents.push_back(showRecall ? "mixer, show recall" : "mixer");
        mMonoAuxes = mRack.GetMixerConfiguration().mNumberOfMonoAuxes;
    }
    void InputConfigurationChanged() override { mEvents.push_back("inputs"); }
    void SetRecallFilter(UWORD key, bool filtered) override { mFilters[key] = filtered; }

    sFactoryLog& mLog;
    UWORD mSwitches;
    UWORD mLEDs;
    const cStripRackContext& mRack;
    std::vector<std::string> mEvents;
    int mMonoAuxes = -1;
    std::map<UWORD, bool> mFilters;
};

class cTestSoftControlsFactory : public cSurfaceSoftControlsFactory
{
public:
    explicit cTestSoftControlsFactory(sFactoryLog& log) : mLog(log) {}
    std::unique_ptr<cSurfaceSoftRotaries> CreateSoftRotaryControlManager(cNonVolatileStorageManager& storage) override
    {
        auto rotaries = std::make_unique<cTestRotaries>(mLog, storage);
        mRotaries = rotaries.get();
        return rotaries;
    }
    std::unique_ptr<cNetObject> CreateHomeKeyManager() override { return std::make_unique<cTestHomeKey>(mLog); }
    std::unique_ptr<cSurfaceUserKeys> CreateSoftControlManager(UWORD switches, UWORD leds,
                                                               cNonVolatileStorageManager& storage,
                                                               const cStripRackContext& rack) override
    {
        auto keys = std::make_unique<cTestUserKeys>(mLog, switches, leds, storage, rack);
        mUserKeys = keys.get();
        return keys;
    }

    sFactoryLog& mLog;
    cTestRotaries* mRotaries = nullptr;
    cTestUserKeys* mUserKeys = nullptr;
};

// The remote-controller holder as the root sees it.
class cTestIPCtlrHolder : public cIPCtlrManagerHolder
{
public:
    cTestIPCtlrHolder(sFactoryLog& log, cNonVolatileStorageManager& storage) : mLog(log) { mLog.Made("holder", storage); }
    ~cTestIPCtlrHolder() override { mLog.Record("holder deleted"); }
    void MixerConfigurationChanged(bool showRecall) override
    {
        mEvents.push_back(showRecall ? "mixer, show recall" : "mixer");
    }
    void InputConfigurationChanged() override { mEvents.push_back("inputs"); }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override { mFilters.push_back(filter); }

    sFactoryLog& mLog;
    std::vector<std::string> mEvents;
    std::vector<sIPControllersSceneSafeRecallFilter> mFilters;
};

// The offset of a guarded block of the image: its head guard, and its tail
// guard `tailOffset` bytes further on.
ULONG FindGuardedBlock(const cNonVolatileStorageManager& storage, sStorageGuardPair guard, ULONG tailOffset)
{
    const UBYTE* image = storage.GetStartAddress();
    for (ULONG offset = 0; offset + tailOffset + 2 <= storage.GetSizeOfSRAM(); offset += 8) {
        UWORD head, tail;
        std::memcpy(&head, image + offset, 2);
        std::memcpy(&tail, image + offset + tailOffset, 2);
        if (head == guard.mHead && tail == guard.mTail)
            return offset;
    }
    return ~ULONG(0);
}
// The word clock BNC block: head guard, direction, tail guard, each on its own 8 bytes.
ULONG FindWordClockBNCBlock(const cNonVolatileStorageManager& storage)
{
    return FindGuardedBlock(storage, StorageGuards::kWordClockBNCController, 16);
}
// The scene intermediary's cue-list block: head guard, the 21-byte list
// name (24 bytes), the dirty flag and the tail guard, each 8-byte aligned.
ULONG FindSceneIntermediateBlock(const cNonVolatileStorageManager& storage)
{
    return FindGuardedBlock(storage, StorageGuards::kSceneManagerIntermediate, 8 + 24 + 8);
}

} // namespace SurfaceRootFactoriesTestFile

class cSurfaceRootFactoriesTest : public cSurfaceRootTest
{
protected:
    void SetUp() override
    {
        cSurfaceRootTest::SetUp();
        mLog.mWatched = SurfaceRootFactoriesTestFile::kWatched;
        mLog.mWatchedCount = sizeof(SurfaceRootFactoriesTestFile::kWatched) / sizeof(const char*);
        mFactories.mSoftControls = &mSoftControls;
        mFactories.mIPCtlrHolder = [this](const char* name, cNonVolatileStorageManager& storage) {
            mHolderName = name;
            mHolderStorage = &storage;
            auto holder = std::make_unique<SurfaceRootFactoriesTestFile::cTestIPCtlrHolder>(mLog, storage);
            mHolder = holder.get();
            return std::unique_ptr<cIPCtlrManagerHolder>(std::move(holder));
        };
    }

    SurfaceRootFactoriesTestFile::sFactoryLog mLog;
    SurfaceRootFactoriesTestFile::cTestSoftControlsFactory mSoftControls{mLog};
    SurfaceRootFactoriesTestFile::cTestIPCtlrHolder* mHolder = nullptr;
    std::string mHolderName;
    cNonVolatileStorageManager* mHolderStorage = nullptr;
};

// Each object is made in its place: the soft rotaries after the MIDI strips'
// names and before the scenes, the Home key manager last of the first phase,
// the user keys after the word clock BNC controller and before the copy and
// paste managers, the holder after the south screens; their blocks follow in
// that order. Teardown takes the Home key manager first and the soft rotaries,
// user keys and holder after the fader calibration manager.
TEST_F(cSurfaceRootFactoriesTest, ObjectsAreMadeAndDeletedInTheirPlaces)
{
    using SurfaceRootFactoriesTestFile::kWatched;
    CreateProbes();
    mSurface = std::make_unique<cSurface>(&mApplication, nullptr, mFactories);
    EXPECT_EQ((std::vector<std::string>{"rotaries made", "home key made"}), mLog.mEvents);
    EXPECT_TRUE(mLog.WasRegistered("rotaries made", "MIDI Strip Name Colour Manager"));
    EXPECT_FALSE(mLog.WasRegistered("rotaries made", "Surface Scene Manager"));
    EXPECT_TRUE(mLog.WasRegistered("home key made", "Surface MIDI Manager"));
    EXPECT_EQ(mSurface->GetHomeKeyManager(), gRegistryRouter->FindObjectByName("Home Key Manager"));
    EXPECT_EQ(nullptr, mSurface->GetUserKeys());
    EXPECT_EQ(nullptr, mSurface->GetIPCtlrManagerHolder());

    ProbeWhatThePanelLacks();
    mSurface->SetStripBuilder(&mChannelsFactory->mBuilder);
    mSurface->InitialEnquiryComplete(mRack);
    LinkAll(3000);
    EXPECT_EQ((std::vector<std::string>{"rotaries made", "home key made", "user keys made", "holder made"}),
              mLog.mEvents);
    EXPECT_TRUE(mLog.WasRegistered("user keys made", "Surface Word Clock BNC controller"));
    EXPECT_FALSE(mLog.WasRegistered("user keys made", "Copy Paste Reset Manager"));
    EXPECT_TRUE(mLog.WasRegistered("holder made", "South Settings Config Manager"));
    // The touch screen's external screen page finds the surface's settings.
    EXPECT_NE(gRegistryRouter->FindObjectByName("External Screen Settings"), nullptr);
    EXPECT_TRUE(mLog.WasRegistered("holder made", "Library File Manager"));
    EXPECT_TRUE(mLog.WasRegistered("holder made", "Scene Manager Intermediate"));
    EXPECT_FALSE(mLog.WasRegistered("user keys made", "Library File Manager"));
    EXPECT_FALSE(mLog.WasRegistered("user keys made", "Scene Manager Intermediate"));
    ASSERT_NE(nullptr, mSoftControls.mUserKeys);
    EXPECT_EQ(mSoftControls.mUserKeys, mSurface->GetUserKeys());
    EXPECT_EQ(26, mSoftControls.mUserKeys->mSwitches);
    EXPECT_EQ(26, mSoftControls.mUserKeys->mLEDs);
    EXPECT_EQ("Surface IP Ctlr Manager Holder", mHolderName);
    EXPECT_EQ(mSurface->GetStorageManager(), mHolderStorage);
    EXPECT_EQ(mHolder, mSurface->GetIPCtlrManagerHolder());

    // The image layout: rotaries, the word clock BNC controller, user keys,
    // the scene intermediary's cue-list block, holder.
    const ULONG bnc = SurfaceRootFactoriesTestFile::FindWordClockBNCBlock(*mSurface->GetStorageManager());
    const ULONG cueList = SurfaceRootFactoriesTestFile::FindSceneIntermediateBlock(*mSurface->GetStorageManager());
    ASSERT_NE(~ULONG(0), bnc);
    ASSERT_NE(~ULONG(0), cueList);
    EXPECT_LT(mLog.mOffsets.at("rotaries"), bnc);
    EXPECT_LT(bnc, mLog.mOffsets.at("user keys"));
    EXPECT_LT(mLog.mOffsets.at("user keys"), cueList);
    EXPECT_LT(cueList, mLog.mOffsets.at("holder"));
    EXPECT_FALSE(gSystemBuilder->IsBusy());

    mSurface.reset();
    Pump();
    EXPECT_EQ((std::vector<std::string>{"rotaries made", "home key made", "user keys made", "holder made",
                                        "home key deleted", "rotaries deleted", "user keys deleted",
                                        "holder deleted"}),
              mLog.mEvents);
    // The Home key manager goes first of all, the others after the fader
    // calibration manager and before the copy and paste managers.
    for (const char* name : kWatched)
        EXPECT_TRUE(mLog.WasRegistered("home key deleted", name)) << name;
    EXPECT_FALSE(mLog.WasRegistered("rotaries deleted", "Fader Calibration Manager"));
    EXPECT_FALSE(mLog.WasRegistered("rotaries deleted", "Library File Manager"));
    EXPECT_FALSE(mLog.WasRegistered("rotaries deleted", "Scene Manager Intermediate"));
    EXPECT_TRUE(mLog.WasRegistered("holder deleted", "Copy Paste Reset Manager"));
    EXPECT_FALSE(SurfaceRootTestFile::Registered("Surface Word Clock BNC controller"));
}

// Configuration changes reach the user keys and the holder, with the show
// recall flag, after the rack's new configuration is known; a message that
// changed nothing reaches neither.
TEST_F(cSurfaceRootFactoriesTest, ConfigurationChangesReachTheUserKeysAndTheHolder)
{
    Start();
    ASSERT_NE(nullptr, mSoftControls.mUserKeys);
    ASSERT_NE(nullptr, mHolder);
    const SurfaceRootFactoriesTestFile::cTestUserKeys& keys = *mSoftControls.mUserKeys;
    mRack.mMixer = MakeMixerConfiguration(2, 1, 4, 1, 7, 3, eMainMixLR, 2, 2, 1);
    mSurface->NewMixerConfiguration(false, true);
    mSurface->NewMixerConfiguration(true, false);
    mSurface->NewMixerConfiguration(true, true);
    mSurface->ShowRecallEnded();
    LinkAll(3000);
    mRack.mInputs.mIPStereoConfiguration.mStereo[2] = 1;
    mSurface->NewInputConfiguration();
    LinkAll(3000);
    const std::vector<std::string> expected = {"mixer", "mixer, show recall", "inputs"};
    EXPECT_EQ(expected, keys.mEvents);
    EXPECT_EQ(expected, mHolder->mEvents);
    // The user keys read the rack's new configuration.
    EXPECT_EQ(7, keys.mMonoAuxes);
}

// A recall's filter, merged with the surface's safes: the soft rotaries get
// their flag, the user keys one flag per key, the holder the remote
// controllers' record; a later recall without them clears them again.
TEST_F(cSurfaceRootFactoriesTest, RecallFiltersReachTheSoftControlsAndTheHolder)
{
    Start();
    ASSERT_NE(nullptr, mSoftControls.mRotaries);
    ASSERT_NE(nullptr, mSoftControls.mUserKeys);
    ASSERT_NE(nullptr, mHolder);
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls] = true;
    scene.mSoftKey[0] = true;
    scene.mSoftKey[25] = true;
    scene.mIPControllers.mFlag[3] = true;
    scene.mIPControllers.mFlag[sIPControllersSceneSafeRecallFilter::kPerType + 15] = true;
    // A neighbouring flag of another owner reaches none of these.
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eOutputPolarity] = true;
    cSurfaceSceneSafesOrRecallFilter none;
    for (bool filtered : {true, false}) {
        SCOPED_TRACE(filtered);
        mSurface->SetRecallFilters(filtered ? scene : none);
        ASSERT_FALSE(mSoftControls.mRotaries->mFilters.empty());
        EXPECT_EQ(filtered, mSoftControls.mRotaries->mFilters.back());
        const std::map<UWORD, bool>& keys = mSoftControls.mUserKeys->mFilters;
        ASSERT_EQ(size_t(cSurfaceSceneSafesOrRecallFilter::kSoftKeys), keys.size());
        for (const auto& [key, flag] : keys)
            EXPECT_EQ(filtered && (key == 0 || key == 25), flag) << key;
        ASSERT_FALSE(mHolder->mFilters.empty());
        const sIPControllersSceneSafeRecallFilter& controllers = mHolder->mFilters.back();
        for (int i = 0; i < 2 * sIPControllersSceneSafeRecallFilter::kPerType; ++i)
            EXPECT_EQ(filtered && (i == 3 || i == 31), controllers.mFlag[i]) << i;
    }
    // A safe of the surface's own protects the soft rotaries from every recall.
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls] = false;
    mSurface->GetSurfaceSceneSafeManager()->SetSoftRotaryControlsSafe(true);
    mSurface->GetSurfaceSceneSafeManager()->SetSoftkeySafe(7, true);
    mSurface->SetRecallFilters(scene);
    EXPECT_TRUE(mSoftControls.mRotaries->mFilters.back());
    EXPECT_TRUE(mSoftControls.mUserKeys->mFilters.at(7));
    EXPECT_FALSE(mSoftControls.mUserKeys->mFilters.at(8));
}

// Without the factories the surface starts, links and tears down as before,
// with none of these objects; the word clock BNC controller is its own.
TEST_F(cSurfaceRootFactoriesTest, WithoutFactoriesTheSurfaceRunsWithoutThem)
{
    mFactories = sSurfaceFactories();
    Start();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_TRUE(mLog.mEvents.empty());
    EXPECT_EQ(nullptr, mSurface->GetSoftRotaries());
    EXPECT_EQ(nullptr, mSurface->GetHomeKeyManager());
    EXPECT_EQ(nullptr, mSurface->GetUserKeys());
    EXPECT_EQ(nullptr, mSurface->GetIPCtlrManagerHolder());
    ASSERT_NE(nullptr, mSurface->GetWordClockBNCController());
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mSoftKey[3] = true;
    scene.mIPControllers.mFlag[0] = true;
    mSurface->SetRecallFilters(scene);
    mSurface->NewMixerConfiguration(false, true);
    mSurface->NewInputConfiguration();
    LinkAll(3000);
    Stop();
    EXPECT_TRUE(mLog.mEvents.empty());
}

// "Surface Word Clock BNC controller": its direction on the surface's image,
// to linked objects as they link, and kept across a restart.
TEST_F(cSurfaceRootFactoriesTest, WordClockBNCDirectionIsKeptInTheSurfaceImage)
{
    Start();
    cWordClockBNCController* bnc = mSurface->GetWordClockBNCController();
    ASSERT_NE(nullptr, bnc);
    EXPECT_STREQ("Surface Word Clock BNC controller", bnc->GetObjectName());
    EXPECT_TRUE(bnc->GetDirection());
    SendTo(bnc, cWordClockBNCController::M_BNC_DIRECTION, {0});
    EXPECT_FALSE(bnc->GetDirection());
    Stop();
    Start();
    bnc = mSurface->GetWordClockBNCController();
    ASSERT_NE(nullptr, bnc);
    EXPECT_FALSE(bnc->GetDirection());
    // A screen linking later is sent the stored direction.
    cProbeNetObject screen("BNC Direction Screen", 1);
    CreateAssignmentsUtility(bnc->GetObjectName(), cWordClockBNCController::M_BNC_DIRECTION, screen.GetObjectName(),
                             0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), screen.DataReceivedWithMethod(0x1000));
}
