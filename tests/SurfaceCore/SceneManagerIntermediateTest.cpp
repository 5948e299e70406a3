/*
 * Tests the intermediary that turns scene keys and client messages into work for two scene
 * managers, one for the rack and one for the surface. A key comes in through the relay mSelect,
 * passes the gates and permissions that mRoot answers, and may lead to a recall, a store or a
 * moved index. Messages sent with ToIM enter the intermediary directly. The outcome is read from
 * mClient, which hears the announcements in order, from the last recalled scene of each manager
 * and from the stores. Settle lets work in progress finish, so leaving it out is how a test
 * catches an operation still pending.
 */
#include "SceneManagerIntermediateTestSupport.h"
#include "support/SceneStatusObject.h"

#include "KTS-Standards/ValueEncodings.h"

#include <algorithm>

namespace {
// One row of the key table: the state before the key, the key, and what the
// scene client hears.
struct sKeyRow {
    // Printed through SCOPED_TRACE, so that a failure names its row.
    const char* mWhat;
    UWORD mSelectParameter; // the key on "Surface Scene Select"
    UBYTE mState;           // 1 pressed, 0 released
    // The two refusals become entries in mRoot.mRefused, for eUP_SceneRecall and eUP_SceneStore.
    // The controls and confirmation fields are copied to mRoot as they are.
    bool mRecallRefused;
    bool mStoreRefused;
    bool mControlsDisabled;
    bool mConfirmation;
    // This state and the next are not set on mRoot but reached by messages: the first to the
    // intermediary, the second by latching the Reset key on the relay.
    bool mWaiting;
    bool mReset;
    // The parameters mClient must hear, in this order; an empty list means that the key must stay
    // silent.
    std::vector<UWORD> mAnnounced;
    // How often mRoot must be told of a missing permission, and in the next field of disabled
    // controls. A key that is merely ignored, as while a confirmation is awaited, counts in
    // neither.
    int mPermissionBlocked;
    int mControlBlocked;
};
} // namespace

// Puts data in scenes 2, 3 and 5 and names scene 3 Verse. Start is left to the tests, because some
// of them run the units several times or change the stores in between.
class SceneManagerIntermediateTest : public cIntermediateTest
{
protected:
    void SetUp() override
    {
        cIntermediateTest::SetUp();
        for (UWORD scene : {2, 3, 5})
            SceneWithData(scene, scene == 3 ? "Verse" : "");
    }
};

// A Go announces the moved index, 0x1004 and the recalled scene on 0x1000; the soft key with
// advance adds a second 0x1001 for the Go index. When confirmation is on, a key sends just its
// question: 0x1018 for Go, 0x101A for Store, 0x101C for New. Next merely moves the Go index, so it
// works without recall permission but not with controls disabled.
TEST_F(SceneManagerIntermediateTest, KeysFollowTheirGatesPermissionsAndPreferences)
{
    // Current index 0 (no data), Go index 2; scenes 2, 3 and 5 hold data.
    const std::vector<sKeyRow> table = {
        {"Go", 0x1000, 1, false, false, false, false, false, false, {0x1001, 0x1004, 0x1000}, 0, 0},
        {"Go released", 0x1000, 0, false, false, false, false, false, false, {}, 0, 0},
        {"Go without recall permission", 0x1000, 1, true, false, false, false, false, false, {}, 1, 0},
        {"Go with controls disabled", 0x1000, 1, false, false, true, false, false, false, {}, 0, 1},
        {"Go asking for confirmation", 0x1000, 1, false, false, false, true, false, false, {0x1018}, 0, 0},
        {"Go while a confirmation is awaited", 0x1000, 1, false, false, false, false, true, false, {}, 0, 0},
        {"Go with Reset latched", 0x1000, 1, false, false, false, false, false, true, {0x1013, 0x1001}, 0, 0},
        {"Go soft key with advance", 0x1001, 1, false, false, false, false, false, false,
         {0x1001, 0x1001, 0x1004, 0x1000}, 0, 0},
        {"Go soft key without advance", 0x1002, 1, false, false, false, false, false, false,
         {0x1001, 0x1004, 0x1000}, 0, 0},
        {"Next", 0x1003, 1, false, false, false, false, false, false, {0x1001}, 0, 0},
        {"Next without recall permission", 0x1003, 1, true, false, false, false, false, false, {0x1001}, 0, 0},
        {"Next with controls disabled", 0x1003, 1, false, false, true, false, false, false, {}, 0, 1},
        {"Previous from the first scene", 0x1004, 1, false, false, false, false, false, false, {}, 0, 0},
        {"Store", 0x1006, 1, false, false, false, false, false, false, {0x1005}, 0, 0},
        {"Store without store permission", 0x1006, 1, false, true, false, false, false, false, {}, 1, 0},
        {"Store asking for confirmation", 0x1006, 1, false, false, false, true, false, false, {0x101A}, 0, 0},
        {"New", 0x1009, 1, false, false, false, false, false, false, {0x1001, 0x1005}, 0, 0},
        {"New without store permission", 0x1009, 1, false, true, false, false, false, false, {}, 1, 0},
        {"New with controls disabled", 0x1009, 1, false, false, true, false, false, false, {}, 0, 1},
        {"New asking for confirmation", 0x1009, 1, false, false, false, true, false, false, {0x101C}, 0, 0},
        {"Update", 0x1008, 1, false, false, false, false, false, false, {0x100F}, 0, 0},
        {"Update while a confirmation is awaited", 0x1008, 1, false, false, false, false, true, false, {}, 0, 0},
    };
    for (const sKeyRow& row : table) {
        SCOPED_TRACE(row.mWhat);
        Start();
        ToIM(tIM::M_SET_INDEXES, {0, 0, 0, 2});
        if (row.mWaiting)
            ToIM(tIM::P_WAITING_FOR_CONFIRMATION, {1});
        if (row.mReset)
            mSelect->SetParameter(0x1005, {1}, true);
        Settle();
        // Refusals, preferences and counters are reset after the setup messages, so that nothing
        // the setup caused is counted against the key.
        mRoot = cIntermediateTestRoot();
        if (row.mRecallRefused)
            mRoot.mRefused.insert(eUP_SceneRecall);
        if (row.mStoreRefused)
            mRoot.mRefused.insert(eUP_SceneStore);
        mRoot.mControlsDisabled = row.mControlsDisabled;
        mRoot.mConfirmation = row.mConfirmation;
        // Cleared last, because setting the indexes and the waiting state may be announced as
        // well.
        mClient->ClearReceived();

        Key(row.mSelectParameter, row.mState);
        EXPECT_EQ(Announced(), row.mAnnounced);
        EXPECT_EQ(mRoot.mPermissionBlocked, row.mPermissionBlocked);
        EXPECT_EQ(mRoot.mControlBlocked, row.mControlBlocked);
        Stop();
        // Drops the probes after the first one between Stop and the next Start, so that they do
        // not pile up from row to row.
        mProbes.erase(mProbes.begin() + 1, mProbes.end());
        // Each row starts from the same scenes.
        mSurfaceStore->DeleteScene(0);
        // The Store and New rows can write to scene 0, which the table needs empty, so it is
        // deleted on both units.
        mRackStore->DeleteScene(0);
    }
}

TEST_F(SceneManagerIntermediateTest, GoRecallsBothUnitsMovesTheIndexesAndAnnouncesTheScene)
{
    Start();
    // With this preference a Go also moves the Go index on to the next scene with data, here from
    // 3 over the empty 4 to 5.
    ToIM(tIM::P_PREF_AUTO_INCREMENT, {1});
    ToIM(tIM::M_SET_GO_INDEX, Word(3));
    mClient->ClearReceived();
    ToIM(tIM::M_GO);
    EXPECT_EQ(mRack->GetLastRecalledScene(), 3);
    EXPECT_EQ(mSurface->GetLastRecalledScene(), 3);
    // In Indexes the first pair belongs to the current scene and the second to the Go scene. The
    // current scene moves to 3 first and the Go scene to 5 after it. The last message is the scene
    // number as a word and the name in a field of 21 bytes filled with zeros.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1001, Indexes(3, 3, 3, 3)},
                                          {0x1001, Indexes(3, 3, 5, 5)},
                                          {0x1004, {}},
                                          {0x1000, {0, 3, 'V', 'e', 'r', 's', 'e', 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}));

    // Past the last scene with data the Go index stays; a Go index past the
    // scenes wraps to 0 without an announcement.
    ToIM(tIM::M_GO);
    mClient->ClearReceived();
    Key(0x1003);
    // Scene 5 is the last one with data, so neither the Go before nor the Next key finds a further
    // scene.
    EXPECT_EQ(mIM->GetGoSceneIndex(), 5);
    EXPECT_TRUE(Announced().empty());
    ToIM(tIM::M_SET_GO_INDEX, Word(600));
    mClient->ClearReceived();
    Key(0x1004);
    EXPECT_EQ(mIM->GetGoSceneIndex(), 0);
    EXPECT_TRUE(Announced().empty());
}

TEST_F(SceneManagerIntermediateTest, AGoOntoAnEmptySceneRecallsNothingAndAGoIndexOfNoneDoesNothing)
{
    Start();
    ToIM(tIM::P_PREF_AUTO_INCREMENT, {1});
    ToIM(tIM::M_SET_GO_INDEX, Word(4));
    mClient->ClearReceived();
    ToIM(tIM::M_GO);
    // 0xFFFF means that no scene has been recalled.
    EXPECT_EQ(mRack->GetLastRecalledScene(), 0xFFFF);
    // The indexes move as in a normal Go, to 4 and then on to 5, and 0x1004 is sent. Just the
    // scene announcement on 0x1000 is absent, since nothing was recalled.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1001, Indexes(4, 4, 4, 4)},
                                          {0x1001, Indexes(4, 4, 5, 5)},
                                          {0x1004, {}}}));

    ToIM(tIM::M_SET_GO_INDEX, Word(0xFFFF));
    mClient->ClearReceived();
    ToIM(tIM::M_GO);
    EXPECT_TRUE(Announced().empty());
    // The current index must not take over 0xFFFF from the Go index.
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 4);
}

TEST_F(SceneManagerIntermediateTest, ResetWithGoUndoesTheRecallMovesBothIndexesBackAndStaysQuiet)
{
    Start();
    ToIM(tIM::M_SET_INDEXES, {0, 2, 0, 3});
    ToIM(tIM::M_GO);
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 3);
    // Latching Reset changes the meaning of the next Go key: it undoes the last recall instead of
    // starting one.
    mSelect->SetParameter(0x1005, {1}, true);
    Settle();
    mClient->ClearReceived();
    // The relay is cleared too, so that the release of Reset is the one message left on 0x1005.
    mSelect->ClearReceived();

    Key(0x1000);
    // The latched Reset key is released through the relay.
    EXPECT_EQ(mSelect->DataReceivedWithMethod(0x1005), (std::vector<tSceneBytes>{{0}}));
    // Before the undone Go the current scene was 2 and the Go scene 3, and both are announced
    // again in one message. No 0x1000 follows, as an undo is not announced as a recalled scene.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1013, {0}}, {0x1001, Indexes(2, 2, 3, 3)}}));
    // Nothing had been recalled before that Go, so the undo goes back to having no recalled scene.
    EXPECT_EQ(mRack->GetLastRecalledScene(), 0xFFFF);

    // A recall started elsewhere is announced once per scene manager.
    mClient->ClearReceived();
    mClient->Send(0, mSurface->GetHandle(), M_SCENE_RECALL, Word(5));
    Settle();
    EXPECT_EQ(Announced(), (std::vector<UWORD>{0x1000, 0x1000}));
}

TEST_F(SceneManagerIntermediateTest, AfterAnUndoOfAStateThatHeldObjectsStoresAndGoesWorkAgain)
{
    // With objects on both units the undo scene is not empty: its recall runs
    // like any other and the scene managers report no end of it.
    cStatusObject rackObject("Input Mixer", {1, 4});
    cStatusObject surfaceObject("Surface Soft Controls", {1, 5});
    // The first pass undoes the very first recall and ends at no scene. In the second, another Go
    // recalls scene 5 after storing scene 3, so the undo ends at 3.
    for (bool autoUpdate : {false, true}) {
        SCOPED_TRACE(autoUpdate ? "auto store" : "no auto store");
        Start();
        ToIM(tIM::P_PREF_AUTO_INCREMENT, {1});
        ToIM(tIM::M_SET_GO_INDEX, Word(3));
        ToIM(tIM::M_GO);
        if (autoUpdate) {
            // The preference is switched on between the two Gos, so the first one has nothing to
            // store.
            mPreferences->SetParameter(0x1009, {1}, true);
            Settle();
            ToIM(tIM::M_GO); // stores scene 3 first, then recalls scene 5
        }
        ASSERT_EQ(mRack->GetLastRecalledScene(), autoUpdate ? 5 : 3);
        ToIM(tIM::M_UNDO);
        Settle();
        EXPECT_EQ(mRack->GetLastRecalledScene(), autoUpdate ? 3 : 0xFFFF);

        // A store right after the undo keeps the state gone back to.
        rackObject.mStatus = {1, 9};
        mClient->ClearReceived();
        // A store is ignored while a recall is pending. If the finished undo still counted as a
        // pending recall, scene 7 would stay empty here.
        mIM->SceneStoreAll(7);
        Settle();
        EXPECT_TRUE(mIM->GetSceneExistsWithData(7));
        EXPECT_EQ(Announced(), (std::vector<UWORD>{0x1005}));

        // And the next Go recalls.
        ToIM(tIM::M_SET_GO_INDEX, Word(2));
        mClient->ClearReceived();
        ToIM(tIM::M_GO);
        Settle();
        EXPECT_EQ(mRack->GetLastRecalledScene(), 2);
        const std::vector<UWORD> announced = Announced();
        // Searched for instead of compared as a full list, because what else is announced can
        // differ between the two passes.
        EXPECT_NE(std::find(announced.begin(), announced.end(), 0x1000), announced.end());
        Stop();
        mProbes.erase(mProbes.begin() + 1, mProbes.end());
        // Scene 7 is removed from both units and the rack status is put back below, so that the
        // second pass starts from the same state.
        mRackStore->DeleteScene(7);
        mSurfaceStore->DeleteScene(7);
        rackObject.mStatus = {1, 4};
    }
    // The objects are locals of this test, so they are unregistered before they go out of scope,
    // once the units have stopped.
    rackObject.Unregister();
    surfaceObject.Unregister();
}

TEST_F(SceneManagerIntermediateTest, AutoUpdateStoresTheLastRecalledSceneBeforeTheGo)
{
    Start();
    ToIM(tIM::M_SET_GO_INDEX, Word(2));
    // Makes scene 2 the last recalled one while the preference is still off. That is the scene the
    // next Go has to store.
    ToIM(tIM::M_GO);
    mPreferences->SetParameter(0x1009, {1}, true);
    Settle();
    EXPECT_EQ(Informs(mClient).back(), (std::pair<UWORD, tSceneBytes>{0x101F, {1}}));
    // The same value again announces nothing.
    mClient->ClearReceived();
    mPreferences->SetParameter(0x1009, {1}, true);
    Settle();
    EXPECT_TRUE(Announced().empty());

    ToIM(tIM::M_SET_GO_INDEX, Word(5));
    mClient->ClearReceived();
    ToIM(tIM::M_GO);
    const auto informs = Informs(mClient);
    // The checks below index the first three messages, so a shorter list has to end the test here.
    ASSERT_GE(informs.size(), 3u);
    EXPECT_EQ(informs[0], (std::pair<UWORD, tSceneBytes>{0x1001, Indexes(5, 5, 5, 5)}));
    EXPECT_EQ(informs[1].first, 0x1004);
    // The store names scene 2, the one being left, although the current index has already moved to
    // 5.
    EXPECT_EQ(informs[2], (std::pair<UWORD, tSceneBytes>{0x1005, Word(2)}));
    EXPECT_EQ(mRack->GetLastRecalledScene(), 5);
}

TEST_F(SceneManagerIntermediateTest, StoresWaitForRecallsAndNewFindsNoRoomWhenAllScenesAreUsed)
{
    Start();
    cStatusObject rackObject("Input Mixer", {1, 4});
    cStatusObject surfaceObject("Surface Soft Controls", {1, 5});
    // A store asked while a recall started here is still pending does nothing.
    mIM->Recall(2);
    // There is no Settle after the recall, so it is still pending. The request is dropped and not
    // kept for later: scene 7 is still empty after the Settle.
    mIM->SceneStoreAll(7);
    Settle();
    EXPECT_FALSE(mIM->GetSceneExistsWithData(7));
    // The same call works once the recall has finished, which shows that the pending recall was
    // the reason.
    mIM->SceneStoreAll(7);
    Settle();
    EXPECT_TRUE(mIM->GetSceneExistsWithData(7));
    // No current scene: nothing is stored.
    ToIM(tIM::M_SET_CURRENT_INDEX, Word(0xFFFF));
    mClient->ClearReceived();
    Key(0x1006);
    EXPECT_TRUE(Announced().empty());
    Stop();
    rackObject.Unregister();
    surfaceObject.Unregister();

    // A scene counts as used when either unit holds it.
    for (UWORD scene = 0; scene < 500; ++scene)
        SceneWithData(scene, "", false);
    // As in the key table, the earlier probes are dropped before the units start again.
    mProbes.erase(mProbes.begin() + 1, mProbes.end());
    Start();
    Key(0x1009);
    // New reports the lack of room on 0x1008 and neither moves an index nor stores a scene.
    EXPECT_EQ(Announced(), (std::vector<UWORD>{0x1008}));
}

TEST_F(SceneManagerIntermediateTest, CopyPasteAndDeleteReachBothUnitsUnlessTheSceneIsLocked)
{
    Start();
    ToIM(tIM::M_COPY, Word(3));
    ToIM(tIM::M_PASTE, Word(9));
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1006, Word(3)}, {0x1007, Word(9)}}));
    Settle();
    // Each unit is asked separately, because a paste that reached one of them would otherwise look
    // complete.
    EXPECT_TRUE(mIM->GetStageBoxData()->GetSceneExistsWithData(9));
    EXPECT_TRUE(mIM->GetSurfaceData()->GetSceneExistsWithData(9));

    ToIM(tIM::M_DELETE, Word(9));
    EXPECT_FALSE(mIM->GetSceneExistsWithData(9));

    // The lock is toggled through the rack's data alone, and after that neither a delete nor a
    // paste on scene 5 may announce anything.
    mIM->GetStageBoxData()->ToggleLock(5);
    Settle();
    ASSERT_TRUE(mIM->GetStageBoxData()->GetSceneLocked(5));
    mClient->ClearReceived();
    ToIM(tIM::M_DELETE, Word(5));
    ToIM(tIM::M_PASTE, Word(5));
    EXPECT_TRUE(mIM->GetSceneExistsWithData(5));
    EXPECT_TRUE(Announced().empty());
}

TEST_F(SceneManagerIntermediateTest, EmbeddedRecallsMoveTheCurrentIndexOnlyWhenPreferred)
{
    Start();
    mIM->LastRecalledEmbeddedSceneNumberChanged(eSceneDataTargetSurface, 5);
    // Without the preference the report is ignored and the index stays where it was.
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 0);
    ToIM(tIM::P_PREF_MOVE_WITH_EMBEDDED, {1});
    mIM->LastRecalledEmbeddedSceneNumberChanged(eSceneDataTargetStageBox, 5);
    // With the preference on, a report from the rack still does not move the index; the surface's
    // report does.
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 0);
    mIM->LastRecalledEmbeddedSceneNumberChanged(eSceneDataTargetSurface, 5);
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 5);
    mIM->LastRecalledEmbeddedSceneNumberChanged(eSceneDataTargetSurface, 0xFFFF);
    // The surface's report of no scene is taken over as well, so the current index can become none
    // this way.
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 0xFFFF);
    Settle();

    ExpectError("Unhandled eSceneDataTarget: 2");
    // The cast makes a target that is neither rack nor surface. Both calls must log it and change
    // nothing.
    mIM->SceneRecalled(static_cast<eSceneDataTarget>(2), 3);
    // A busy count of 3 for a valid target would block the keys. The Next key below still works,
    // so this count was not kept.
    mIM->AddingObjectBusyStatusChanged(static_cast<eSceneDataTarget>(2), 3);
    mClient->ClearReceived();
    Key(0x1003);
    EXPECT_EQ(Announced(), (std::vector<UWORD>{0x1001}));
}

TEST_F(SceneManagerIntermediateTest, ConfirmationAnswersCarryOutTheGoTheStoreAndTheNewScene)
{
    Start();
    mRoot.mConfirmation = true;
    ToIM(tIM::M_SET_INDEXES, {0, 2, 0, 3});
    mClient->ClearReceived();
    Key(0x1001); // Go soft key with advance
    // The question carries the scene that would be recalled, and no index moves before the answer.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1018, Word(3)}}));
    // Keys are dead while the answer is awaited.
    mClient->ClearReceived();
    Key(0x1003);
    EXPECT_TRUE(Announced().empty());
    // A yes carries out the Go with the choice kept from the key: advance.
    ToIM(tIM::P_RECALL_ANSWER, {1});
    EXPECT_EQ(mRack->GetLastRecalledScene(), 3);
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 3);
    // The advance preference was never switched on in this test. The Go index moves from 3 to 5
    // because the key pressed was the one with advance, and that choice outlives the wait.
    EXPECT_EQ(mIM->GetGoSceneIndex(), 5);

    // A no to a store changes nothing; a yes stores the scene of the answer.
    ToIM(tIM::P_STORE_ANSWER, {0, 0, 8});
    EXPECT_FALSE(mIM->GetSceneExistsWithData(8));
    // Gives the rack a state to store, so that scenes 8 and 9 can count as holding data.
    cStatusObject rackObject("Input Mixer", {1, 4});
    // The first byte is the answer and the next two are the scene, so this is a yes for scene 8.
    // The store goes by that number, not by the current index, which is 3.
    ToIM(tIM::P_STORE_ANSWER, {1, 0, 8});
    EXPECT_TRUE(mIM->GetSceneExistsWithData(8));
    mClient->ClearReceived();
    ToIM(tIM::P_NEW_ANSWER, {1, 0, 9});
    EXPECT_TRUE(mIM->GetSceneExistsWithData(9));
    // A new scene becomes both the current and the Go scene, wherever the indexes stood before.
    EXPECT_EQ(mIM->GetCurrentSceneIndex(), 9);
    EXPECT_EQ(mIM->GetGoSceneIndex(), 9);
    Stop();
    rackObject.Unregister();
}

TEST_F(SceneManagerIntermediateTest, KeysAreIgnoredWhileObjectsAreBeingAddedAndNewLinksGetTheCurrentValues)
{
    Start();
    // Reports three objects still being added on the surface. Keys stay blocked until a count of 0
    // is reported.
    mIM->AddingObjectBusyStatusChanged(eSceneDataTargetSurface, 3);
    Key(0x1003);
    EXPECT_EQ(mIM->GetGoSceneIndex(), 0);
    mIM->AddingObjectBusyStatusChanged(eSceneDataTargetSurface, 0);
    Key(0x1003);
    // The key pressed while busy was dropped, not saved up. Had it been carried out later, two
    // steps would have taken the Go index from 0 past 2 to 3.
    EXPECT_EQ(mIM->GetGoSceneIndex(), 2);

    // The auto-update state reached the relay's LED parameter when its link was made.
    EXPECT_EQ(mSelect->DataReceivedWithMethod(0x1007).front(), (tSceneBytes{0}));
    cProbeNetObject* screen = Probe("Scenes Screen", 0x40);
    // These links are made after the Go index has moved, so they must bring the present values and
    // not those from the start.
    for (UWORD p : {0x1001, 0x1002, 0x100C, 0x100D, 0x101F})
        CreateAssignmentsUtility(tIM::kObjectName, p, "Scenes Screen", p, false, 0, 1);
    Settle();
    // One message per link, in the order the links were made: Go index 2 from the key above, and
    // zeros for the list selection, the 21-byte list name, the dirty flag and the auto-update
    // state.
    EXPECT_EQ(Informs(screen), (tInforms{{0x1001, Indexes(0, 0, 2, 2)},
                                         {0x1002, {0}},
                                         {0x100C, tSceneBytes(21, 0)},
                                         {0x100D, {0}},
                                         {0x101F, {0}}}));
}
