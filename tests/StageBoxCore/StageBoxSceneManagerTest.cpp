/*
 * Drives the scene manager through its own messages: a client object sends store, recall, upload
 * and edit requests, the message loop is pumped, and the tests compare the replies, the
 * announcements a listener receives, the working scene and the scene files. Objects under known
 * names act as the engine; they supply status bytes when a scene is stored and note what a recall
 * sends them. The manager works through a queue of object names and waits on one status at a time,
 * so many tests steer it by making an object slow, silent or unwilling. Replies() hands over the
 * collected answers and empties them, so a bare call discards the set-up answers before the part
 * under test. Scene numbers count from 0 in messages, while default names and the log count from
 * 1.
 */
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"

#include "SceneTestSupport.h"
#include "support/FileSizeLimit.h"

#include <algorithm>
#include <cstring>

namespace {

// Adds real engine objects for the tests that check a true change of gain, mute or name. Tests
// that only need known status bytes skip BuildEngine() and create status objects instead, which
// keeps the scene body small and predictable.
class StageBoxSceneManagerTest : public cSceneTest
{
protected:
    // Two real trims and the input name manager.
    void BuildEngine()
    {
        // The driver's name is also the name of its record in a scene, so i = 0 must give "Digital
        // Attenuator Input Channel 01" for the record checks in the round trip test to hold.
        for (int i = 0; i < 2; ++i) {
            char name[64];
            std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", i + 1);
            auto* driver = Own(std::make_unique<cDigitalAttenuatorDriver>(name, nullptr, 2218, *mStorage, 3082,
                                                                          mInput.get(), 384 + i, true));
            mTrim[i] = driver->GetDigitalAttenuator();
        }
        mNames = Own(std::make_unique<cNameColourManager>("Input Channel Name Colour Manager", 128,
                                                          static_cast<eLCDBacklightColours>(1), "Ch", *mStorage, 1));
        // A recall hands the host the scene's filter, and this applier carries it on to the trims.
        // Without it a trim would never learn that the scene protects it.
        mHost.mAppliers.push_back([this](const cStageBoxSceneSafesOrRecallFilter& f) {
            for (int i = 0; i < 2; ++i)
                mTrim[i]->SetRecallFilter(f.mInput[i].mFlag[sInputSceneSafeRecallFilter::eTrim]);
        });
        Pump();
    }
    // The scene number as the two message bytes, high byte first: scene 3 is {0, 3} and scene 500
    // is {0x01, 0xF4}.
    tBytes Scene(UWORD scene) { return Word(scene); }
    // Sets a scene's own recall filter as a peer does: the scene's number, then the filter.
    void SetRecallFilter(UWORD scene, const cStageBoxSceneSafesOrRecallFilter& filter)
    {
        // The filter is written from offset 2, right behind the scene number, so the manager can
        // read both from one message.
        cQZNetMessage message;
        message.SetLength(2);
        message.SetDataBufferUWORD(scene, 0);
        int position = 2;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        SendToManager(M_SCENE_SET_RECALL_FILTERS, cProbeNetObject::Bytes(message));
    }
    // A scene update of scenes first to last with the areas the filter names.
    static cQZNetMessage UpdateScenes(UWORD first, UWORD last, const cStageBoxSceneSafesOrRecallFilter& filter)
    {
        // The first scene sits at offset 0, the last at offset 2 and the filter from offset 4. The
        // range includes both ends, so 3 to 3 updates one scene; a test may rewrite offset 2 to
        // widen a message it already has.
        cQZNetMessage message;
        message.SetLength(4);
        message.SetDataBufferUWORD(first, 0);
        message.SetDataBufferUWORD(last, 2);
        int position = 4;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        return message;
    }

    // Plain pointers to objects kept alive elsewhere by the fixture. They are null until
    // BuildEngine() has run, so a test must call it before touching them.
    cDigitalAttenuator* mTrim[2] = {};
    cNameColourManager* mNames = nullptr;
};

TEST_F(StageBoxSceneManagerTest, AFullStoreQueuesTheRackObjectsInOrder)
{
    // Four mono groups and left/right mains give six strips, main 01 and main 02 counting
    // separately.
    mHost.mMixer = MakeMixerConfiguration(4, 0, 0, 0, 0, 0, eMainMixLR, 0, 0, 0);
    mHost.mOptionCards = {"Option Card Slot A"};
    // Called directly and not through a store message, so no object is asked for its status and
    // the whole queue can be read in its original order.
    mManager->QueueFullStore(3);
    const std::vector<std::string> names = mManager->QueuedNames();
    size_t systemObjects = 0;
    // A table row can expand to several numbered names, so the expected total is summed from the
    // row counts and follows the table when rows are added.
    for (const auto& row : cKRXStageBoxSceneManager::mSystemObjects)
        systemObjects += row.mCount;
    // Eight names for each of six strips make 48, then one option card, then the system objects.
    // Index 48 is therefore the card and index 49 the first system object.
    ASSERT_EQ(names.size(), 6 * 8 + 1 + systemObjects);
    const std::vector<std::string> firstGroup(names.begin(), names.begin() + 8);
    EXPECT_EQ(firstGroup, (std::vector<std::string>{
                              "Mix Delay, Mono Group Channel 01 ", "Digital Attenuator, Mono Group Channel 01 ",
                              "Parametric EQ, Mono Group Channel 01 ", "Graphic EQ, Mono Group Channel 01 ",
                              "Compressor, Mono Group Channel 01 ",
                              "Compressor side chain source, Mono Group Channel 01 ",
                              "Insert, Mono Group Channel 01 ", "Send Source Select, Mono Group 01 "}));
    // The four groups take indexes 0 to 31, so the mains start at 4 * 8 = 32 and the last name of
    // main 02 is at 5 * 8 + 7 = 47.
    EXPECT_EQ(names[4 * 8], "Mix Delay, Main Channel 01 ");
    EXPECT_EQ(names[5 * 8 + 7], "Send Source Select, Main 02 ");
    EXPECT_EQ(names[6 * 8], "Option Card Slot A");
    EXPECT_EQ(names[6 * 8 + 1], "FX Send Mixer");
    EXPECT_EQ(names[6 * 8 + 4], "FX Manager 02");
    EXPECT_EQ(names.back(), "StageBox Lumo8 Manager 16");
    EXPECT_NE(std::find(names.begin(), names.end(), "Compressor side chain source, Input Channel 128"), names.end());

    // Stereo mains, six main channels: 1 and 5 as pairs, 3 and 4 mono, nothing for 2 and 6.
    mManager->ClearQueue();
    mHost.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMix51Surround, 0, 0, 0);
    mHost.mMixer.mMainLRStereo = true;
    // No option card this time, so the total checked below lacks the extra 1 of the first half.
    mHost.mOptionCards.clear();
    mManager->QueueFullStore(3);
    std::vector<std::string> pickOffs;
    // rfind with position 0 can match only at the start of the text, which makes this a prefix
    // test.
    for (const auto& name : mManager->QueuedNames())
        if (name.rfind("Send Source Select", 0) == 0)
            pickOffs.push_back(name);
    EXPECT_EQ(pickOffs, (std::vector<std::string>{"Send Source Select, Main 01 Left", "Send Source Select, Main 01 Right",
                                                  "Send Source Select, Main 03 ", "Send Source Select, Main 04 ",
                                                  "Send Source Select, Main 05 Left", "Send Source Select, Main 05 Right"}));
    // Two pairs and two single mains are again six strips of eight names, although the numbering
    // skips 2 and 6.
    EXPECT_EQ(mManager->QueuedNames().size(), 6 * 8 + systemObjects);
    // The queue was filled with no store message behind it, so it is emptied before the fixture is
    // taken down.
    mManager->ClearQueue();
}

TEST_F(StageBoxSceneManagerTest, StoreAndRecallRoundTripThroughTheEngineObjects)
{
    BuildEngine();
    cProbeNetObject* listener = Listener();
    // A gain, a mute and a name are three different kinds of state, held by three objects. Each is
    // set away from the value it is given later, so a recall that missed one would show.
    mTrim[0]->SetAttenuation(-256 * 6);
    mTrim[1]->SetMute(true);
    mNames->StoreChannelName(0, "Kick");

    SendToManager(M_SCENE_STORE, Scene(0));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    // Listeners are told the number of the scene whose header changed, so they can fetch it again.
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED)), std::vector<UWORD>{0});
    const cStageBoxScene& working = mManager->GetWorkingScene();
    EXPECT_EQ(working.mHeader.mName, "Scene 1");
    EXPECT_TRUE(working.mHeader.mHasData);
    // The body: the name manager (system rows come in table order), then the two trims.
    sSceneRecord record;
    // Records lie end to end: RecordAt() fills the record at an offset, and its NextOffset() is
    // where the following one starts. Walking this way checks the order as well as the presence of
    // the records.
    ASSERT_TRUE(working.mData.RecordAt(0, record));
    EXPECT_STREQ(record.mName, "Input Channel Name Colour Manager");
    ASSERT_TRUE(working.mData.RecordAt(record.NextOffset(), record));
    EXPECT_STREQ(record.mName, "Digital Attenuator Input Channel 01");
    // The gain is -256 * 6 = -1536, which is 0xFA00 as a 16-bit two's complement number and is
    // stored high byte first as 0xFA, 0x00.
    EXPECT_EQ(tBytes(record.mStatus, record.mStatus + record.mStatusLength), (tBytes{1, 0xFA, 0x00, 0, 0}));
    ASSERT_TRUE(working.mData.RecordAt(record.NextOffset(), record));
    EXPECT_STREQ(record.mName, "Digital Attenuator Input Channel 02");
    // The last record ends exactly at the body length, so the scene holds these three records and
    // nothing after them.
    EXPECT_EQ(record.NextOffset(), working.mData.GetLength());
    EXPECT_FALSE(SceneFile(0).isEmpty());

    // Change everything, then recall.
    mTrim[0]->SetAttenuation(0);
    mTrim[1]->SetMute(false);
    mNames->StoreChannelName(0, "Snare");
    // The store has already produced announcements and log lines; clearing both leaves only what
    // the recall causes.
    listener->ClearReceived();
    Logger().Clear();
    SendToManager(M_SCENE_RECALL, Scene(0));
    EXPECT_EQ(mTrim[0]->GetGain(), -256 * 6);
    EXPECT_TRUE(mTrim[1]->GetMute());
    EXPECT_STREQ(mNames->GetChannelName(0), "Kick");
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_LAST_RECALLED)), std::vector<UWORD>{0});
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_RECALL_COMPLETE)), std::vector<UWORD>{0});
    // The log counts scenes from 1, so scene 0 is logged as 1, while the messages checked above
    // carry 0.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Scene Recall: 1"), 1);
    EXPECT_EQ(mManager->GetLastRecalledScene(), 0);
    // The scene's filter reaches the host once for the recall; the undo store that comes before it
    // does not add a call.
    EXPECT_EQ(mHost.mRecallFilterCalls, 1);

    // Undo brings back the state stored just before the recall.
    listener->ClearReceived();
    // The recall stored the live state first: gain 0, unmuted, "Snare". Undo brings back those
    // values and not the ones the scene held.
    SendToManager(M_SCENE_UNDO);
    EXPECT_EQ(mTrim[0]->GetGain(), 0);
    EXPECT_FALSE(mTrim[1]->GetMute());
    EXPECT_STREQ(mNames->GetChannelName(0), "Snare");
    // After an undo the live state no longer matches a stored scene, so the last recalled number
    // goes back to 0xFFFF, the value also reported before a first recall.
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_LAST_RECALLED)), std::vector<UWORD>{0xFFFF});
    EXPECT_EQ(mManager->GetLastRecalledScene(), 0xFFFF);
}

TEST_F(StageBoxSceneManagerTest, SafesAndTheScenesFilterProtectTheirObjects)
{
    BuildEngine();
    // The safe manager is given to the host before the store and the recall, because the safes are
    // looked up through the host.
    mSafes = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage, &mHost);
    mHost.mSafes = mSafes.get();
    mTrim[0]->SetAttenuation(-256);
    mTrim[1]->SetAttenuation(-512);
    SendToManager(M_SCENE_STORE, Scene(2));
    Replies();
    // The live gains are moved to 0, which differs from both stored values, so a gain still at 0
    // after the recall proves that the trim was protected.
    mTrim[0]->SetAttenuation(0);
    mTrim[1]->SetAttenuation(0);

    // Input 1's trim safe; the scene's own filter protects input 2's trim.
    mSafes->SetInputTrimSceneSafe(0, true);
    // The two trims are protected by different routes, a safe for input 1 and the scene's filter
    // for input 2 (index 1). Either route alone must be enough.
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mInput[1].mFlag[sInputSceneSafeRecallFilter::eTrim] = true;
    SetRecallFilter(2, filter);
    cSceneHeader header;
    mStore->LoadSceneHeader(2, header);
    EXPECT_TRUE(header.mHasFilters);

    SendToManager(M_SCENE_RECALL, Scene(2));
    EXPECT_EQ(mTrim[0]->GetGain(), 0);
    EXPECT_EQ(mTrim[1]->GetGain(), 0);
    EXPECT_TRUE(mHost.mLastSceneFilter.mInput[1].mFlag[sInputSceneSafeRecallFilter::eTrim]);

    // Without safe and filter the same recall applies both.
    mSafes->SetInputTrimSceneSafe(0, false);
    // The scene keeps the filter it was last sent, so clearing the local copy is not enough: the
    // empty filter has to be sent again.
    filter.Reset();
    SetRecallFilter(2, filter);
    SendToManager(M_SCENE_RECALL, Scene(2));
    EXPECT_EQ(mTrim[0]->GetGain(), -256);
    EXPECT_EQ(mTrim[1]->GetGain(), -512);

    // The filter of a stored scene is answered on method 271.
    mClient->ClearReceived();
    SendToManager(M_SCENE_GET_RECALL_FILTERS, Scene(2));
    const auto answers = mClient->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(answers.size(), 1u);
    // The reply is the bare filter of 3302 bytes, without the two bytes of scene number that
    // precede it when it is set.
    EXPECT_EQ(answers[0].GetLength(), 3302);
}

TEST_F(StageBoxSceneManagerTest, ARecallTakesTheFilterJustSetFittedToTheConfigurationAndTheCrossFadeTime)
{
    BuildEngine();
    const sMixerConfigurationSettings before = WorkedExampleMixerConfiguration();
    mHost.mMixer = before;
    SendToManager(M_SCENE_STORE, Scene(3));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    // Scene 3 must still be in the working buffer here, otherwise the recall would load it afresh
    // and the test would not cover a filter changed while its scene is held.
    ASSERT_EQ(mManager->GetWorkingSceneNumber(), 3);

    // Set while the scene is in the working buffer: the recall must not use the filter it had.
    const UBYTE aux = before.GetNumberOfMixChannel(eMonoAuxChannelStrip, 0);
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMix[aux].mFlag[sMixSceneSafeRecallFilter::eMute] = true;
    SetRecallFilter(3, filter);

    // Four more mono groups in place of the stereo one move the aux up by two.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(6, 0, 2, 1, 2, 1, eMainMixLR, 1, 2, 1);
    const UBYTE movedAux = after.GetNumberOfMixChannel(eMonoAuxChannelStrip, 0);
    // With equal indexes the two flag checks in the loop would contradict each other. The aux
    // moves by +4 for the new mono groups and -2 for the stereo one, so +2.
    ASSERT_NE(movedAux, aux);
    mHost.mMixer = after;

    // Cross-fade times in 1/256 s become 20 ms ticks, cut towards zero.
    const std::pair<UWORD, UWORD> fades[] = {{0x0200, 100}, {0x0001, 0}, {0x0100, 50}, {0xFFFF, 12799}};
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.first);
        // Scene number first, then the time high byte first, so 0x0200 is sent as {0, 3, 0x02,
        // 0x00}.
        SendToManager(M_SCENE_SET_CROSS_FADE_TIME, {0, 3, UBYTE(fade.first >> 8), UBYTE(fade.first & 0xFF)});
        // Setting the time must leave the scene in the working buffer, so the recall that follows
        // uses the edited header held there.
        ASSERT_EQ(mManager->GetWorkingSceneNumber(), 3);
        SendToManager(M_SCENE_EMBEDDED_RECALL, Scene(3));
        EXPECT_EQ(gCrossFadeTimeInFrames, fade.second);
        // The host receives the filter already fitted to the new configuration: the flag has moved
        // with its aux and its old place is clear. The stored filter is fitted again on each pass
        // of the loop.
        EXPECT_TRUE(mHost.mLastSceneFilter.mMixerConfiguration == after);
        EXPECT_TRUE(mHost.mLastSceneFilter.mMix[movedAux].mFlag[sMixSceneSafeRecallFilter::eMute]);
        EXPECT_FALSE(mHost.mLastSceneFilter.mMix[aux].mFlag[sMixSceneSafeRecallFilter::eMute]);
    }
    // The fade time is a global that outlives the fixture, so it is put back for the tests that
    // run later in the same process.
    gCrossFadeTimeInFrames = 0;
}

TEST_F(StageBoxSceneManagerTest, RecallsOfEmptyAndReservedScenesOnlyReportCompletion)
{
    cProbeNetObject* listener = Listener();
    // An unused user scene, then numbers outside the user scenes. All of them must end in a
    // completion report, since a peer may be waiting for it.
    for (UWORD scene : {UWORD(5), UWORD(500), UWORD(0xFFFF), UWORD(0xFFFC)}) {
        SCOPED_TRACE(scene);
        listener->ClearReceived();
        SendToManager(M_SCENE_RECALL, Scene(scene));
        // At once for the empty scene, again when the recall queue is next examined
        // (after the undo store that ran first).
        const auto complete = Words(listener->ReceivedWithMethod(M_SCENE_RECALL_COMPLETE));
        // The number of reports depends on the path taken, so only the presence of one and the
        // scene it names are checked.
        ASSERT_FALSE(complete.empty());
        EXPECT_EQ(complete.front(), scene);
        EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    }
    EXPECT_TRUE(SceneFile(500).isEmpty());
    // With nothing to recall the host is never given a filter, so the live objects' protection
    // stays as it was.
    EXPECT_EQ(mHost.mRecallFilterCalls, 0);
}

TEST_F(StageBoxSceneManagerTest, CurrentSettingsAreSetUnconditionallyWithoutUndoOrLog)
{
    cStatusObject* mapper = StatusObject("Channel Mapper", {1, 2, 3});
    Pump();
    // Download the current settings: header, filter, length, one piece.
    SendToManager(M_SCENE_DOWNLOAD, Scene(0xFFFE));
    const auto answers = mClient->ReceivedWithMethod(M_REPLY_OK);
    // Four answers with the same method, told apart only by their order.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].GetLength(), 328);
    EXPECT_EQ(answers[1].GetLength(), 3302);
    // The body is a single record: "Channel Mapper" with its terminator takes 15 bytes, the status
    // 3, and the record itself 2 more, 20 in all. The one piece that follows must have the same
    // length.
    EXPECT_EQ(answers[2].GetDataBufferULONG(0), 2u + 15u + 3u);
    EXPECT_EQ(answers[3].GetLength(), 20);
    mClient->ClearReceived();

    // Upload it back as the current settings and recall it.
    SendToManager(M_SCENE_UPLOAD_START, Scene(0xFFFE));
    // The downloaded answers are sent back unchanged and in the same order, so this also checks
    // that download and upload agree on their layout.
    for (const auto& stage : answers)
        SendToManager(M_SCENE_UPLOAD, cProbeNetObject::Bytes(stage));
    // Five messages, one answer: the stages pass without a reply and the upload is answered when
    // its last piece is in.
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    Logger().Clear();
    SendToManager(M_SCENE_RECALL, Scene(0xFFFE));
    ASSERT_EQ(mapper->mSets.size(), 1u);
    // The current settings are sent with the method that takes no account of safes. An ordinary
    // scene uses M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, as the ganging test checks.
    EXPECT_EQ(mapper->mSets[0].first, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(mapper->mSets[0].second, (tBytes{1, 2, 3}));
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Scene Recall"), 0);
    // An ordinary recall would have filled the undo scene first. Here it stays empty, and neither
    // reserved number leaves a file behind.
    EXPECT_EQ(mManager->GetUndoScene().mData.GetLength(), 0u);
    EXPECT_TRUE(SceneFile(0xFFFE).isEmpty());
    EXPECT_TRUE(SceneFile(0xFFFD).isEmpty());
}

TEST_F(StageBoxSceneManagerTest, GangingIsRecalledFirstAndTheWalkWaitsForTheSystemBuilder)
{
    cStatusObject* ganging = StatusObject("Channel Ganging", {7});
    cStatusObject* mapper = StatusObject("Channel Mapper", {8});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(1));
    ASSERT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});

    // A link to an object that does not exist yet keeps the builder busy.
    AllowError("Later Object");
    AllowError("SourceParam: 4096");
    // The source object does not exist, so the link cannot be completed and the system builder
    // remains busy until the object is created further down.
    CreateAssignmentsUtility("Later Object", 4096, "Scene Client", 4096, false, 0, 0);
    Pump();
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    SendToManager(M_SCENE_RECALL, Scene(1));
    // The ganging record is sent ahead of the rest, and the walk over the other records starts
    // only when the builder is idle again. Until then the mapper must have received nothing.
    ASSERT_EQ(ganging->mSets.size(), 1u);
    EXPECT_TRUE(mapper->mSets.empty());
    EXPECT_EQ(mManager->GetState(), cSceneManager::PRE_RECALL);
    EXPECT_EQ(Queued(), 0); // nothing spins while the builder is busy
    // The builder is looked at again on a tick, so a tick with the builder still busy must change
    // nothing.
    Tick();
    EXPECT_EQ(mManager->GetState(), cSceneManager::PRE_RECALL);

    // Not for ever: a builder that stays busy lets the recall go on in the end.
    SendToManager(M_SCENE_EMBEDDED_RECALL, Scene(1)); // waits in the recall queue
    ExpectError("system builder still busy after 250 ticks");
    Tick(cKRXStageBoxSceneManager::kSystemBuilderWaitTicks);
    EXPECT_EQ(mapper->mSets.size(), 1u);
    // A recall sends the ganging record twice, once ahead of the walk and once within it. The
    // first recall accounts for two sets, and the third belongs to the second recall, which is now
    // waiting in its turn.
    ASSERT_EQ(ganging->mSets.size(), 3u); // the second recall has begun with its ganging record
    EXPECT_EQ(mManager->GetState(), cSceneManager::PRE_RECALL);

    // Creating the object and linking lets the builder finish, so the next tick ends the wait
    // without using up the time limit.
    cProbeNetObject* later = Probe("Later Object", 1);
    (void)later;
    LinkAll();
    Tick();
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    // Two sets for each of two recalls. The mapper is sent only in the walk, so it has one for
    // each.
    ASSERT_EQ(ganging->mSets.size(), 4u);
    ASSERT_EQ(mapper->mSets.size(), 2u);
    EXPECT_EQ(mapper->mSets[0].first, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
}

TEST_F(StageBoxSceneManagerTest, AGangingRecordWithoutItsObjectDoesNotStopTheRecall)
{
    cStatusObject* ganging = StatusObject("Channel Ganging", {7});
    cStatusObject* mapper = StatusObject("Channel Mapper", {8});
    Pump();
    SendToManager(M_SCENE_STORE, Word(1));
    Replies();
    // The fixture's list owns the object, so erasing the entry destroys it while the scene still
    // holds its record. The ganging pointer is not used after this.
    mObjects.erase(std::find_if(mObjects.begin(), mObjects.end(), [ganging](const auto& o) { return o.get() == ganging; }));
    Pump();
    SendToManager(M_SCENE_EMBEDDED_RECALL, Word(1));
    // A set that cannot be delivered must not leave the manager in PRE_RECALL; the walk goes on to
    // the mapper's record.
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    ASSERT_EQ(mapper->mSets.size(), 1u);
}

TEST_F(StageBoxSceneManagerTest, QueueSizeIsReportedAtOnceThenEveryTenthTickOnChange)
{
    cProbeNetObject* listener = Listener();
    // Linking asks for the current last recalled scenes.
    CreateAssignmentsUtility("StageBox Scene Manager", M_SCENE_LAST_RECALLED, "Scene Listener", 0x2001, false, 0, 1);
    CreateAssignmentsUtility("StageBox Scene Manager", M_SCENE_LAST_EMBEDDED_RECALLED, "Scene Listener", 0x2002, false,
                             0, 1);
    LinkAll();
    ASSERT_EQ(listener->ReceivedWithMethod(0x2001).size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(0x2001)[0].GetDataBufferUWORD(0), 0xFFFF);
    EXPECT_EQ(listener->ReceivedWithMethod(0x2002).size(), 1u);

    // The first object never answers: the store waits with the rest queued.
    cProbeNetObject* first = Probe("FX Send Mixer", 0);
    SendToManager(M_SCENE_STORE, Word(0));
    // The queue holds names and not objects, so it is long although hardly any of the named
    // objects exist here.
    const ULONG queued = static_cast<ULONG>(mManager->GetAddObjectQueueSize());
    ASSERT_GT(queued, 100u);
    listener->ClearReceived();
    Tick();
    auto reports = listener->ReceivedWithMethod(M_SCENE_ADD_OBJECT_QUEUE_SIZE);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetDataBufferULONG(0), queued);
    // Twenty more ticks pass two of the ten-tick checks, at ticks 11 and 21. The size has not
    // changed, so neither sends a report.
    Tick(20);
    EXPECT_EQ(listener->ReceivedWithMethod(M_SCENE_ADD_OBJECT_QUEUE_SIZE).size(), 1u);

    // An answer from anyone else is not taken for its status.
    ExpectError("reply from handle");
    // The method is right but the sender is not. Were it accepted, the store would save the
    // client's byte as the mixer's status and move on too early.
    mClient->Send(0, mManager->GetHandle(), M_REPLY_OK, {9});
    Pump();
    EXPECT_GT(mManager->GetAddObjectQueueSize(), 100u);
    // The right object answers, and the rest of the queue drains without a tick: names with no
    // object behind them are passed over.
    first->Send(0, mManager->GetHandle(), M_REPLY_OK, {1});
    Pump();
    EXPECT_EQ(mManager->GetAddObjectQueueSize(), 0u);
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    // This brings the count to 1 + 20 + 9 = 30 ticks. Reports are due at ticks 1, 11, 21 and 31,
    // so the empty queue is announced only by the next tick.
    Tick(9);
    EXPECT_EQ(listener->ReceivedWithMethod(M_SCENE_ADD_OBJECT_QUEUE_SIZE).size(), 1u);
    Tick();
    reports = listener->ReceivedWithMethod(M_SCENE_ADD_OBJECT_QUEUE_SIZE);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].GetDataBufferULONG(0), 0u);
}

TEST_F(StageBoxSceneManagerTest, AnObjectThatNeverAnswersIsLeftOutAfterTheTimeOut)
{
    StatusObject("Channel Mapper", {2});
    cProbeNetObject* silent = Probe("FX Send Mixer", 0);
    (void)silent;
    SendToManager(M_SCENE_STORE, Word(0));
    EXPECT_EQ(mManager->GetState(), cSceneManager::GETTING_STATUS);
    // One tick short of the limit the manager must still be waiting; the following tick makes it
    // give up. Checking both sides pins the limit exactly.
    Tick(cSceneManager::kStatusTimeoutTicks - 1);
    EXPECT_EQ(mManager->GetState(), cSceneManager::GETTING_STATUS);
    ExpectError("no status from FX Send Mixer");
    Tick();
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    // A silent object does not fail the store: the remaining objects are still collected and the
    // scene is saved without it. An object that refuses does fail it, as a later test checks.
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    sSceneRecord record;
    EXPECT_TRUE(mManager->GetWorkingScene().mData.FindRecord("Channel Mapper", record));
    EXPECT_FALSE(mManager->GetWorkingScene().mData.FindRecord("FX Send Mixer", record));
}

TEST_F(StageBoxSceneManagerTest, RecallsAskedForDuringAStoreRunInOrderAfterIt)
{
    cStatusObject* mapper = StatusObject("Channel Mapper", {1});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(0));
    // Scene 0 now holds status {1} and scene 1 gets {2}, so the bytes sent to the mapper later
    // tell which scene was recalled.
    mapper->mStatus = {2};
    SendToManager(M_SCENE_STORE, Scene(1));
    Replies();
    cProbeNetObject* listener = Listener();
    mapper->mSets.clear();

    // All five messages are sent before the loop is pumped, so the later ones reach the manager
    // while the store is still collecting statuses.
    mClient->Send(0, mManager->GetHandle(), M_SCENE_STORE, Scene(2));
    mClient->Send(0, mManager->GetHandle(), M_SCENE_EMBEDDED_RECALL, Scene(1));
    mClient->Send(0, mManager->GetHandle(), M_SCENE_EMBEDDED_RECALL, Scene(0));
    mClient->Send(0, mManager->GetHandle(), M_SCENE_STORE, Scene(3)); // refused: busy
    mClient->Send(0, mManager->GetHandle(), M_SCENE_DOWNLOAD, Scene(0xFFFE)); // refused: busy
    Pump();
    // The two refusals are sent at once, so they come before the answer to the store, which is
    // sent when it has finished. The recalls get no reply of their own.
    EXPECT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_FAIL, M_REPLY_FAIL, M_REPLY_OK}));
    ASSERT_EQ(mapper->mSets.size(), 2u);
    // Scene 1 was asked for first, so its {2} arrives before scene 0's {1}. A recall queue served
    // in another order would swap them.
    EXPECT_EQ(mapper->mSets[0].second, tBytes{2});
    EXPECT_EQ(mapper->mSets[1].second, tBytes{1});
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_LAST_EMBEDDED_RECALLED)), (std::vector<UWORD>{1, 0}));
    // Embedded recalls are announced separately and leave the last recalled scene untouched.
    EXPECT_EQ(mManager->GetLastRecalledScene(), 0xFFFF);
}

// A single object added to another scene while a full store waits on an
// object: the store's scene is saved, answered and announced before the
// working buffer moves on to the other scene.
TEST_F(StageBoxSceneManagerTest, AnObjectAddedToAnotherSceneDuringAStoreWaitsForTheStoreToEnd)
{
    cStatusObject* mapper = StatusObject("Channel Mapper", {1});
    cProbeNetObject* slow = Probe("FX Send Mixer", 0);
    const tBytes addMapperTo7 = {0, 7, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0};
    // Run while a full collection waits on the slow mixer: it adds an object to scene 7, then lets
    // the mixer answer. An ASSERT in here leaves only the lambda, not the test.
    auto answerSlowly = [&] {
        ASSERT_EQ(mManager->GetState(), cSceneManager::GETTING_STATUS);
        SendToManager(M_SCENE_ADD_OBJECT, addMapperTo7);
        slow->Send(0, mManager->GetHandle(), M_REPLY_OK, {9});
        Pump();
        EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    };
    cProbeNetObject* listener = Listener();
    {
        SCOPED_TRACE("a store");
        SendToManager(M_SCENE_STORE, Scene(2));
        answerSlowly();
        // One answer for the store and one for the single add; neither may swallow the other.
        EXPECT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_OK, M_REPLY_OK}));
        const auto changed = Words(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED));
        EXPECT_NE(std::find(changed.begin(), changed.end(), 2), changed.end());
        cStageBoxScene stored;
        // Both scenes are read back through the store, because the working buffer has moved on.
        // Scene 2 must be complete, including the mixer whose answer came after the add was asked
        // for.
        ASSERT_TRUE(mStore->LoadScene(2, stored));
        sSceneRecord record;
        EXPECT_TRUE(stored.mData.FindRecord("FX Send Mixer", record));
        EXPECT_TRUE(stored.mData.FindRecord("Channel Mapper", record));
        ASSERT_TRUE(mStore->LoadScene(7, stored));
        EXPECT_TRUE(stored.mData.FindRecord("Channel Mapper", record));
    }
    {
        SCOPED_TRACE("the undo store before a recall");
        // Scene 2 holds the mapper's {1}. With the live status now {5}, the recall must send {1}
        // and the undo {5}, which shows that the undo scene was completed before the buffer
        // changed over to scene 7.
        mapper->mStatus = {5};
        mapper->mSets.clear();
        SendToManager(M_SCENE_RECALL, Scene(2));
        answerSlowly();
        ASSERT_FALSE(mapper->mSets.empty());
        EXPECT_EQ(mapper->mSets.back().second, tBytes{1});
        SendToManager(M_SCENE_UNDO);
        EXPECT_EQ(mapper->mSets.back().second, tBytes{5});
    }
    {
        SCOPED_TRACE("the current settings");
        // Drops the answers of the earlier blocks, since the count of five below covers the
        // download's four stages and the single add.
        Replies();
        SendToManager(M_SCENE_DOWNLOAD, Scene(0xFFFE));
        answerSlowly();
        // Header, recall filter, body length and body, then the single add's answer.
        std::vector<UWORD> lengths;
        for (const auto& m : mClient->ReceivedWithMethod(M_REPLY_OK))
            lengths.push_back(m.GetLength());
        ASSERT_EQ(lengths.size(), 5u);
        EXPECT_EQ(lengths[0], 328);
        EXPECT_EQ(lengths[1], 3302);
        EXPECT_EQ(lengths[2], 4);
    }
}

TEST_F(StageBoxSceneManagerTest, LockedScenesRefuseStoreAddRenameAndDelete)
{
    StatusObject("Channel Mapper", {1});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(4));
    // Scene number, then 1 to lock or 0 to unlock.
    SendToManager(M_SCENE_SET_LOCKED, {0, 4, 1});
    Replies();
    SendToManager(M_SCENE_STORE, Scene(4));
    SendToManager(M_SCENE_ADD_OBJECT, {0, 4, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    SendToManager(M_SCENE_SET_NAME, {0, 4, 'X', 0});
    SendToManager(M_SCENE_DELETE, Scene(4));
    EXPECT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_FAIL, M_REPLY_FAIL, M_REPLY_FAIL, M_REPLY_FAIL}));
    // A refused store must not leave the manager believing that a full store is running, or the
    // single add below would not get its own answer.
    EXPECT_FALSE(mManager->IsStoringAll());
    EXPECT_FALSE(SceneFile(4).isEmpty());
    // A single add to an unlocked scene is still answered on its own.
    SendToManager(M_SCENE_ADD_OBJECT, {0, 5, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});

    SendToManager(M_SCENE_SET_LOCKED, {0, 4, 0});
    SendToManager(M_SCENE_SET_NAME, {0, 4, 'V', 'e', 'r', 's', 'e', 0});
    SendToManager(M_SCENE_SET_CROSS_FADE_TIME, {0, 4, 0x02, 0x00});
    SendToManager(M_SCENE_GET_HEADER, Scene(4));
    const auto answers = mClient->ReceivedWithMethod(M_REPLY_OK);
    // The rename is answered and the header follows; unlocking and setting the fade time send no
    // reply. The header is therefore the second answer.
    ASSERT_EQ(answers.size(), 2u);
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackQZNetMessage(answers[1]));
    EXPECT_EQ(header.mName, "Verse");
    EXPECT_EQ(header.mCrossFadeTime, 0x200);
    EXPECT_FALSE(header.mLocked);
    mClient->ClearReceived();
    SendToManager(M_SCENE_RECALL, Scene(4));
    // 0x0200 is two seconds, which makes 100 ticks of 20 ms.
    EXPECT_EQ(gCrossFadeTimeInFrames, 100);
    SendToManager(M_SCENE_DELETE, Scene(4));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    EXPECT_TRUE(SceneFile(4).isEmpty());
}

// A store the disk does not take is answered as failed, and what is listed,
// fetched and recalled afterwards is what the disk holds: the scene as it
// was stored before, or no scene.
TEST_F(StageBoxSceneManagerTest, AStoreTheDiskRefusesLeavesTheSceneAsItIsOnDisk)
{
    cStatusObject* mapper = StatusObject("Channel Mapper", {1});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(3));
    // The new name differs from the default one, so a header taken from the refused store could be
    // told from the one on disk.
    SendToManager(M_SCENE_SET_NAME, {0, 3, 'V', 'e', 'r', 's', 'e', 0});
    ASSERT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_OK, M_REPLY_OK}));
    const QByteArray stored = SceneFile(3);
    ASSERT_FALSE(stored.isEmpty());

    mapper->mStatus = {2};
    AllowError("Could not write file");
    auto storeOnAFullDisk = [this](UWORD scene) {
        // The limit lasts as long as this object, so it covers the one store and is gone when the
        // lambda returns. SendToManager() must therefore stay inside the scope.
        cFileSizeLimit full(16);
        ASSERT_TRUE(full.IsSet());
        SendToManager(M_SCENE_STORE, Scene(scene));
    };
    // Fetches a header as a peer would. Answers are cleared before and after, so it neither counts
    // older ones nor leaves its own for the next Replies().
    auto header = [this](UWORD scene) {
        mClient->ClearReceived();
        SendToManager(M_SCENE_GET_HEADER, Scene(scene));
        const auto answers = mClient->ReceivedWithMethod(M_REPLY_OK);
        cSceneHeader read;
        EXPECT_EQ(answers.size(), 1u);
        // EXPECT does not stop the test, so the first answer is read only if there is one.
        if (!answers.empty()) {
            EXPECT_TRUE(read.UnpackQZNetMessage(answers[0]));
        }
        mClient->ClearReceived();
        return read;
    };

    storeOnAFullDisk(3); // over the stored scene
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
    // Byte for byte the earlier file: a failed write must not cut it short or replace it.
    EXPECT_EQ(SceneFile(3), stored);
    EXPECT_EQ(header(3).mName, "Verse");
    mapper->mSets.clear();
    // The working buffer had already collected status {2} when the write failed. The recall must
    // send {1}, so the buffer cannot be reused as if the store had succeeded.
    SendToManager(M_SCENE_RECALL, Scene(3));
    ASSERT_EQ(mapper->mSets.size(), 1u);
    EXPECT_EQ(mapper->mSets[0].second, tBytes{1}) << "the recall brings back what was stored, not the refused store";

    storeOnAFullDisk(7); // a new one
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
    EXPECT_TRUE(SceneFile(7).isEmpty());
    EXPECT_FALSE(header(7).mHasData) << "a scene never written is not listed as stored";
    EXPECT_TRUE(header(3).mHasData);
}

TEST_F(StageBoxSceneManagerTest, TextsFromMessagesAreBoundedByTheirLength)
{
    StatusObject("Channel Mapper", {1});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(6));
    Replies();
    // A name with no terminator: cut to the data and to 20 characters.
    tBytes rename = {0, 6};
    // Forty characters and no terminator, so the reader must stop at the end of the data as well
    // as at the limit of 20. The cut name has to reach both the working scene and the stored
    // header.
    rename.insert(rename.end(), 40, 'n');
    SendToManager(M_SCENE_SET_NAME, rename);
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    EXPECT_EQ(mManager->GetWorkingScene().mHeader.mName, std::string(20, 'n'));
    cSceneHeader header;
    mStore->LoadSceneHeader(6, header);
    EXPECT_EQ(header.mName, std::string(20, 'n'));
    // Messages too short for their fields are refused.
    ExpectError("Message too short");
    // A fade time needs four bytes and gets three; an added object lacks even a whole scene
    // number. Both are logged and dropped without a reply.
    SendToManager(M_SCENE_SET_CROSS_FADE_TIME, {0, 6, 1});
    SendToManager(M_SCENE_ADD_OBJECT, {0});
    EXPECT_TRUE(Replies().empty());
}

TEST_F(StageBoxSceneManagerTest, ARefusedStatusDropsTheStore)
{
    cStatusObject* ganging = StatusObject("Channel Ganging", {1});
    StatusObject("Channel Mapper", {2});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(0));
    Replies();
    const QByteArray before = SceneFile(0);
    // The ganging object now turns the status request down, where a silent object would merely
    // time out.
    ganging->mRefuse = true;
    ExpectError("cSceneManager Error - Cannot do this operation");
    SendToManager(M_SCENE_STORE, Scene(0));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
    // The whole store is dropped: the names still queued are cleared, the manager is idle again
    // and the scene's file keeps its former content.
    EXPECT_FALSE(mManager->IsStoringAll());
    EXPECT_EQ(mManager->GetAddObjectQueueSize(), 0u);
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    EXPECT_EQ(SceneFile(0), before);
    // The next store is answered normally.
    ganging->mRefuse = false;
    SendToManager(M_SCENE_STORE, Scene(0));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
}

TEST_F(StageBoxSceneManagerTest, AStatusThatWouldOverfillTheSceneIsDroppedAndRefused)
{
    // Each status is 60000 bytes. Four records make a little over 240000 and fit; a fifth would
    // pass 300000 and does not.
    const char* names[] = {"Channel Mapper", "Channel Ganging", "Mix Mixer", "FX Send Mixer", "FX Return Mixer"};
    for (const char* name : names)
        StatusObject(name, tBytes(60000, 0x33));
    Pump();
    ExpectError("Scene exceeds maximum size, mSceneSceneNumber = 0");
    // The objects are added one at a time so that each gets its own answer, which shows exactly
    // which one was refused.
    for (const char* name : names) {
        tBytes add = {0, 0};
        for (const char* c = name; *c; ++c)
            add.push_back(static_cast<UBYTE>(*c));
        add.push_back(0);
        SendToManager(M_SCENE_ADD_OBJECT, add);
    }
    EXPECT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_OK, M_REPLY_OK, M_REPLY_OK, M_REPLY_OK, M_REPLY_FAIL}));
    const cSceneData& body = mManager->GetWorkingScene().mData;
    EXPECT_LE(body.GetLength(), cSceneData::kMaxBodyLength);
    sSceneRecord record;
    // A record that does not fit is left out whole and not cut, and those added before it stay in
    // place.
    EXPECT_FALSE(body.FindRecord("FX Return Mixer", record));
    EXPECT_TRUE(body.FindRecord("FX Send Mixer", record));
}

TEST_F(StageBoxSceneManagerTest, AFailedWriteAnswersTheStoreWithFailure)
{
    StatusObject("Channel Mapper", {2});
    Pump();
    // A file cannot be opened for writing where a folder has the same name, which makes the write
    // fail without touching the disk's limits.
    ASSERT_TRUE(QDir().mkpath(mStore->FileName(9))); // a folder in the file's place
    AllowError("Could not");
    SendToManager(M_SCENE_STORE, Scene(9));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});
}

TEST_F(StageBoxSceneManagerTest, PartialUpdatesAndRemovals)
{
    cStatusObject* mixer = StatusObject("Mix Mixer", {5, 5});
    StatusObject("Channel Mapper", {2});
    Pump();
    SendToManager(M_SCENE_STORE, Scene(3));
    Replies();

    // Scene update: the mixer is sent its stored record and its answer replaces it.
    mixer->mStatus = {6, 6, 6};
    // The filter has no flag set, yet the mixers are still refreshed.
    cQZNetMessage message = UpdateScenes(3, 3, cStageBoxSceneSafesOrRecallFilter());
    SendToManager(M_SCENE_UPDATE_SCENES, cProbeNetObject::Bytes(message));
    ASSERT_EQ(mixer->mUpdates.size(), 1u);
    // The mixer receives the bytes stored in the scene, {5, 5}, and not its present status. Its
    // answer of three bytes replaces a record of two, so the records behind it have to move.
    EXPECT_EQ(mixer->mUpdates[0], (tBytes{5, 5}));
    sSceneRecord record;
    ASSERT_TRUE(mManager->GetWorkingScene().mData.FindRecord("Mix Mixer", record));
    EXPECT_EQ(record.mStatusLength, 3);
    // The other mixers are not in the scene: logged and passed over, no wait.
    StatusObject("FX Send Mixer", {1});
    Pump();
    ExpectError("Partial Scene Update Failed for Object FX Send Mixer");
    SendToManager(M_SCENE_UPDATE_SCENES, cProbeNetObject::Bytes(message));
    EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
    // An empty scene in the range is answered with failure.
    message.SetDataBufferUWORD(4, 2);
    SendToManager(M_SCENE_UPDATE_SCENES, cProbeNetObject::Bytes(message));
    // The two updates before this one left no answer, so the single failure comes from the empty
    // scene.
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_FAIL});

    // Removal by 257 is saved once the buffer moves to another scene.
    SendToManager(M_SCENE_REMOVE_OBJECTS, {0, 3, 'M', 'i', 'x', ' ', 'M', 'i', 'x', 'e', 'r', 0, 0, 3, 'N', 'o', 'n', 'e'});
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    EXPECT_TRUE(mManager->IsDirty());
    // The removal so far exists only in the working buffer. Adding to scene 8 needs that buffer,
    // so scene 3 must be written first.
    SendToManager(M_SCENE_ADD_OBJECT, {0, 8, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    cStageBoxScene stored;
    mStore->LoadScene(3, stored);
    EXPECT_FALSE(stored.mData.FindRecord("Mix Mixer", record));
    EXPECT_TRUE(stored.mData.FindRecord("Channel Mapper", record));
    // Removing the last object deletes the scene.
    cProbeNetObject* listener = Listener();
    SendToManager(M_SCENE_REMOVE_OBJECTS, {0, 3, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    EXPECT_TRUE(SceneFile(3).isEmpty());
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED)), std::vector<UWORD>{3});
}

TEST_F(StageBoxSceneManagerTest, EmbeddedRecallsStayFirstAndAreRemovedOneByOne)
{
    StatusObject("Embedded Scene Recall", {0xE1});
    StatusObject("Channel Mapper", {2});
    Pump();
    const tBytes addEmbedded = {0, 1, 'E', 'm', 'b', 'e', 'd', 'd', 'e', 'd', ' ', 'S', 'c', 'e', 'n', 'e', ' ',
                                'R', 'e', 'c', 'a', 'l', 'l', 0};
    SendToManager(M_SCENE_ADD_OBJECT, {0, 1, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    // The mapper is added first on purpose: the embedded recalls must still end up in front of it.
    // Adding the same name twice gives two records here.
    SendToManager(M_SCENE_ADD_OBJECT, addEmbedded);
    SendToManager(M_SCENE_ADD_OBJECT, addEmbedded);
    EXPECT_EQ(Replies(), (std::vector<UWORD>{M_REPLY_OK, M_REPLY_OK, M_REPLY_OK}));
    // A full store collects the objects again but must keep the embedded recalls the scene already
    // holds, in number and in position.
    SendToManager(M_SCENE_STORE, Word(1));
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});
    const cStageBoxScene& working = mManager->GetWorkingScene();
    EXPECT_TRUE(working.mHeader.mHasEmbeddedRecalls);
    sSceneRecord record;
    ASSERT_TRUE(working.mData.RecordAt(0, record));
    EXPECT_STREQ(record.mName, "Embedded Scene Recall");
    ASSERT_TRUE(working.mData.RecordAt(record.NextOffset(), record));
    EXPECT_STREQ(record.mName, "Embedded Scene Recall");
    ASSERT_TRUE(working.mData.RecordAt(record.NextOffset(), record));
    EXPECT_STREQ(record.mName, "Channel Mapper");

    cProbeNetObject* listener = Listener();
    ExpectError("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = 3");
    // The scene number is followed by the index of the recall, counted from 0. The scene holds
    // two, so index 5 is logged and nothing is removed.
    SendToManager(M_SCENE_REMOVE_EMBEDDED_RECALL, {0, 1, 0, 5});
    SendToManager(M_SCENE_REMOVE_EMBEDDED_RECALL, {0, 1, 0, 0});
    // The removal leaves no scene in the working buffer, so the result is read through the store.
    EXPECT_EQ(mManager->GetWorkingSceneNumber(), 0xFFFF);
    cStageBoxScene stored;
    mStore->LoadScene(1, stored);
    EXPECT_EQ(stored.mData.CountRecords("Embedded Scene Recall"), 1);
    EXPECT_TRUE(stored.mHeader.mHasEmbeddedRecalls);
    // One embedded recall is left, so the header's flag stays set and nothing is announced.
    // Removing the last one clears the flag, and then the change is sent.
    EXPECT_TRUE(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED).empty());
    SendToManager(M_SCENE_REMOVE_EMBEDDED_RECALL, {0, 1, 0, 0});
    mStore->LoadScene(1, stored);
    EXPECT_EQ(stored.mData.CountRecords("Embedded Scene Recall"), 0);
    EXPECT_FALSE(stored.mHeader.mHasEmbeddedRecalls);
    EXPECT_TRUE(stored.mData.FindRecord("Channel Mapper", record));
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED)), std::vector<UWORD>{1});

    // Only user scenes hold embedded recalls to remove: 500 is left alone, no file made.
    listener->ClearReceived();
    SendToManager(M_SCENE_REMOVE_EMBEDDED_RECALL, {0x01, 0xF4, 0, 0});
    EXPECT_TRUE(SceneFile(500).isEmpty());
    EXPECT_TRUE(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED).empty());
    EXPECT_TRUE(Replies().empty());
}

TEST_F(StageBoxSceneManagerTest, AnUpdateRefreshesAnExpandersDigitalInputWithItsOddAnalogueInput)
{
    StatusObject("Channel Mapper", {2});
    StatusObject("StageBox Corvex Analogue Input, Number 03", {3});
    StatusObject("StageBox Corvex Analogue Input, Number 04", {4});
    StatusObject("StageBox Corvex Digital Input, Number 02", {0xD2});
    Pump();
    // Gives scene 3 some content, because an update of an empty scene is refused.
    SendToManager(M_SCENE_ADD_OBJECT, {0, 3, 'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', 'M', 'a', 'p', 'p', 'e', 'r', 0});
    EXPECT_EQ(Replies(), std::vector<UWORD>{M_REPLY_OK});

    // Expander inputs 3 and 4 share digital input 2, refreshed with input 3 only.
    for (int input : {4, 3}) {
        SCOPED_TRACE(input);
        cStageBoxSceneSafesOrRecallFilter filter;
        filter.mExpanderPreamp[input - 1].mFlag[0] = true;
        cQZNetMessage message = UpdateScenes(3, 3, filter);
        // The scene holds no mixers, so each update logs them as failed and goes on.
        AllowError("Partial Scene Update Failed");
        SendToManager(M_SCENE_UPDATE_SCENES, cProbeNetObject::Bytes(message));
        EXPECT_EQ(mManager->GetState(), cSceneManager::IDLE);
        sSceneRecord record;
        char analogue[64];
        std::snprintf(analogue, sizeof(analogue), "StageBox Corvex Analogue Input, Number %02d", input);
        EXPECT_TRUE(mManager->GetWorkingScene().mData.FindRecord(analogue, record));
        // Two analogue inputs share one digital input, (3 + 1) / 2 = 2 for input 3, and the odd
        // one of the pair brings it along.
        EXPECT_EQ(mManager->GetWorkingScene().mData.FindRecord("StageBox Corvex Digital Input, Number 02", record),
                  input == 3);
    }
}

TEST_F(StageBoxSceneManagerTest, PasteTakesTheTargetsNameAndDropsEmbeddedRecalls)
{
    StatusObject("Embedded Scene Recall", {0xE1});
    StatusObject("Channel Mapper", {2});
    Pump();
    SendToManager(M_SCENE_ADD_OBJECT, {0, 0, 'E', 'm', 'b', 'e', 'd', 'd', 'e', 'd', ' ', 'S', 'c', 'e', 'n', 'e',
                                       ' ', 'R', 'e', 'c', 'a', 'l', 'l', 0});
    SendToManager(M_SCENE_STORE, Word(0));
    SendToManager(M_SCENE_SET_CROSS_FADE_TIME, {0, 0, 0, 9});
    // Scene 7 gets a description without ever being stored, so one paste goes to a scene with an
    // edited header and the other to an untouched one.
    SendToManager(M_SCENE_SET_DESCRIPTION, {0, 7, 'k', 'e', 'p', 't', 0});
    Replies();
    SendToManager(M_SCENE_COPY, {0, 0, 0});
    // The copy is kept as a scene file under a number of its own, and the pastes below draw on it.
    EXPECT_FALSE(SceneFile(SceneNumbers::kClipboard).isEmpty());
    SendToManager(M_SCENE_PASTE, {0, 4, 0});
    SendToManager(M_SCENE_PASTE, {0, 7, 0});
    cStageBoxScene pasted;
    ASSERT_TRUE(mStore->LoadScene(4, pasted));
    EXPECT_EQ(pasted.mHeader.mName, "Scene 5");
    // The fade time, sent as {0, 9}, comes from the copied scene, while the name is the target's
    // own default.
    EXPECT_EQ(pasted.mHeader.mCrossFadeTime, 9);
    EXPECT_FALSE(pasted.mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(pasted.mData.CountRecords("Embedded Scene Recall"), 0);
    sSceneRecord record;
    EXPECT_TRUE(pasted.mData.FindRecord("Channel Mapper", record));
    ASSERT_TRUE(mStore->LoadScene(7, pasted));
    EXPECT_EQ(pasted.mHeader.mName, "Scene 8"); // the description edit made scene 8 with an empty name
    // The target's description survives the paste, so the header is a mixture of both scenes and
    // not a plain copy.
    EXPECT_EQ(pasted.mHeader.mDescription, "kept");
}

TEST_F(StageBoxSceneManagerTest, AConfigurationChangeClearsHasFiltersWhereTheLastFlagGoes)
{
    mHost.mMixer = WorkedExampleMixerConfiguration();
    StatusObject("Channel Mapper", {2});
    Pump();
    SendToManager(M_SCENE_STORE, Word(0));
    SendToManager(M_SCENE_STORE, Word(1));
    Replies();
    // Scene 1 protects only the stereo aux (mix 10), scene 2 an input.
    for (UWORD scene : {UWORD(0), UWORD(1)}) {
        cStageBoxSceneSafesOrRecallFilter filter;
        if (scene == 0)
            filter.mMix[10].mFlag[sMixSceneSafeRecallFilter::eGain] = true;
        else
            filter.mInput[0].mFlag[sInputSceneSafeRecallFilter::eGain] = true;
        cQZNetMessage message;
        // Sized in advance for the scene number and the filter, 3304 bytes in all.
        message.SetLength(2 + 3302);
        message.SetDataBufferUWORD(scene, 0);
        int position = 2;
        filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position);
        SendToManager(M_SCENE_SET_RECALL_FILTERS, cProbeNetObject::Bytes(message));
    }
    cProbeNetObject* listener = Listener();
    // Without the stereo aux the mix flag of the first scene has no strip to move to and is lost.
    // The input flag of the second does not depend on the mix strips.
    mHost.mMixer = MakeMixerConfiguration(2, 1, 2, 1, 2, 0, eMainMixLR, 1, 2, 1); // no stereo aux
    mManager->NewMixerConfiguration(false);
    Pump();
    // Only the scene whose flag was lost is announced, since the other header did not change.
    EXPECT_EQ(Words(listener->ReceivedWithMethod(M_SCENE_HEADER_CHANGED)), std::vector<UWORD>{0});
    cSceneHeader header;
    mStore->LoadSceneHeader(0, header);
    EXPECT_FALSE(header.mHasFilters);
    mStore->LoadSceneHeader(1, header);
    EXPECT_TRUE(header.mHasFilters);
}

} // namespace
