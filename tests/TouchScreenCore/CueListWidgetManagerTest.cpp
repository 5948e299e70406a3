// The cue list being edited: appends, inserts into a full list, removals by
// slot and by scene, moves, and the 500-word array made from it.
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/TouchScreen/Forms/Scenes/CueListWidgetManager.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace {

// Edits a cue list through its manager and checks that the cues stay packed from slot 0. Cues() is
// the shared check: it exports the list to the 500-word array and compares that with the manager's
// count and each item's own index. The items are objects with a lifetime of their own: some
// operations delete them at once, others leave them to the event loop or hand them to the caller,
// so tests also follow the items themselves.
class CueListWidgetManagerTest : public cTraceTest
{
protected:
    // The scenes of the used slots, and a check that the array is compact.
    std::vector<UWORD> Cues()
    {
        // Every one of the 500 words is read below, so StoreToCuelist() has to write them all,
        // with 0xFFFF in the unused ones.
        UWORD array[500];
        mManager.StoreToCuelist(array);
        std::vector<UWORD> used;
        bool ended = false;
        for (UWORD word : array) {
            if (word == 0xFFFF) {
                ended = true;
                // The scan goes on past the first end mark so that a gap is found: 4, 0xFFFF, 7
                // fails at the 7.
                continue;
            }
            EXPECT_FALSE(ended) << "a cue after the end of the list";
            used.push_back(word);
        }
        EXPECT_EQ(used.size(), mManager.GetNumberOfCues());
        for (UWORD i = 0; i < mManager.GetNumberOfCues(); ++i)
            EXPECT_EQ(mManager.GetSceneListWidget(i)->GetCueIndex(), i);
        return used;
    }
    // Scene numbers equal slot numbers here, so a cue's number later tells where it came from.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            mManager.AppendScene(UWORD(i));
    }
    cCueListWidgetManager mManager;
};

TEST_F(CueListWidgetManagerTest, OperationsKeepTheListCompact)
{
    struct sCase
    {
        const char* name;
        std::vector<UWORD> start;
        void (*edit)(cCueListWidgetManager&);
        std::vector<UWORD> expected;
    };
    // Incrementing moves a cue towards higher slots, and a move past either end changes nothing. A
    // scene held twice loses its lowest slot: 5, 6, 5 becomes 6, 5.
    const sCase cases[] = {
        {"append", {}, [](cCueListWidgetManager& m) { m.AppendScene(12); }, {12}},
        {"insert at the front", {1, 2}, [](cCueListWidgetManager& m) { m.InsertScene(9, 0); }, {9, 1, 2}},
        {"insert in the middle", {1, 2}, [](cCueListWidgetManager& m) { m.InsertScene(9, 1); }, {1, 9, 2}},
        {"insert at the count appends", {1, 2}, [](cCueListWidgetManager& m) { m.InsertScene(9, 2); }, {1, 2, 9}},
        {"insert past the count appends", {1}, [](cCueListWidgetManager& m) { m.InsertScene(9, 40); }, {1, 9}},
        {"remove a slot", {1, 2, 3}, [](cCueListWidgetManager& m) { m.RemoveAndDeleteSceneAtIndex(1); }, {1, 3}},
        {"remove an empty slot", {1}, [](cCueListWidgetManager& m) { m.RemoveAndDeleteSceneAtIndex(4); }, {1}},
        {"remove the lower of a twice-held scene", {5, 6, 5},
         [](cCueListWidgetManager& m) { m.RemoveAndDeleteScene(5); }, {6, 5}},
        {"remove a scene not held", {5}, [](cCueListWidgetManager& m) { m.RemoveAndDeleteScene(8); }, {5}},
        {"remove the only cue", {5}, [](cCueListWidgetManager& m) { m.RemoveAndDeleteSceneLater(5); }, {}},
        {"move down", {1, 2, 3}, [](cCueListWidgetManager& m) { m.IncrementItemPosition(0); }, {2, 1, 3}},
        {"move up", {1, 2, 3, 4}, [](cCueListWidgetManager& m) { m.DecrementItemPosition(3); }, {1, 2, 4, 3}},
        {"move the first up", {1, 2}, [](cCueListWidgetManager& m) { m.DecrementItemPosition(0); }, {1, 2}},
        {"move the last down", {1, 2}, [](cCueListWidgetManager& m) { m.IncrementItemPosition(1); }, {1, 2}},
        {"empty", {1, 2}, [](cCueListWidgetManager& m) { m.Empty(); }, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so each starts by emptying what the last one left.
        mManager.Empty();
        for (UWORD scene : c.start)
            mManager.AppendScene(scene);
        c.edit(mManager);
        EXPECT_EQ(Cues(), c.expected);
    }
    // No event loop runs in this test, so items left for deferred deletion are released here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CueListWidgetManagerTest, AFullListRefusesAnAppendAndDropsItsLastCueForAnInsert)
{
    Fill(500);
    ExpectError("Playlist is full, can't add anymore");
    mManager.AppendScene(42);
    // The refused scene 42 is dropped and slot 499 keeps scene 499.
    EXPECT_EQ(mManager.GetNumberOfCues(), 500);
    EXPECT_EQ(mManager.GetSceneListWidget(499)->GetSceneNumber(), 499);

    QPointer<cSceneListWidgetPainterWithDelete> last = mManager.GetSceneListWidget(499);
    mManager.InsertScene(42, 3);
    // The cue pushed out by the insert is deleted at once, without any event processing.
    EXPECT_TRUE(last.isNull());
    std::vector<UWORD> cues = Cues();
    ASSERT_EQ(cues.size(), 500u);
    EXPECT_EQ(cues[2], 2);
    EXPECT_EQ(cues[3], 42);
    // Slots 0 to 2 stay as they were; scene 3 moves to slot 4, and so on until scene 498 lands in
    // slot 499.
    EXPECT_EQ(cues[4], 3);
    EXPECT_EQ(cues[499], 498);

    ExpectError("Insert Index 500 out of bounds");
    // 500 is the first index outside the array and is refused. The index 40 used earlier lies
    // inside it, so there the cue was appended instead.
    mManager.InsertScene(7, 500);
    EXPECT_EQ(Cues(), cues);
}

TEST_F(CueListWidgetManagerTest, LookupsAndTheTakenItem)
{
    mManager.AppendScene(4);
    mManager.AppendScene(8);
    mManager.AppendScene(4);
    // Scene 4 sits in slots 0 and 2, and the lowest one is reported. A scene not held gives 500,
    // one past the last slot.
    EXPECT_EQ(mManager.GetSceneIndex(4), 0);
    EXPECT_EQ(mManager.GetSceneIndex(8), 1);
    EXPECT_EQ(mManager.GetSceneIndex(9), 500);
    // A free slot and an index outside the array both give null.
    EXPECT_EQ(mManager.GetSceneListWidget(3), nullptr);
    EXPECT_EQ(mManager.GetSceneListWidget(700), nullptr);
    // The item is handed over without a parent instead of being deleted, so the caller has to own
    // it.
    std::unique_ptr<cSceneListWidgetPainterWithDelete> taken(mManager.RemoveAtIndex(1));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSceneNumber(), 8);
    EXPECT_EQ(taken->parent(), nullptr);
    // The second 4 has closed up into slot 1, which leaves slot 2 empty.
    EXPECT_EQ(mManager.RemoveAtIndex(2), nullptr);
    EXPECT_EQ(Cues(), (std::vector<UWORD>{4, 4}));
}

TEST_F(CueListWidgetManagerTest, AMovedCueGetsANewItemAndTheOldOneGoesOnlyInTheEventLoop)
{
    Fill(3);
    QPointer<cSceneListWidgetPainterWithDelete> old = mManager.GetSceneListWidget(1);
    int requests = 0;
    QObject::connect(&mManager, &cCueListWidgetManager::CueListItemDeleteRequest,
                     [&requests](cSceneListWidgetPainterWithDelete*) { ++requests; });
    mManager.IncrementItemPosition(1);
    EXPECT_EQ(Cues(), (std::vector<UWORD>{0, 2, 1}));
    EXPECT_NE(mManager.GetSceneListWidget(2), old.data());
    // The replaced item lives on until deferred deletion runs, so a move started from one of its
    // own handlers does not destroy it underneath that handler.
    EXPECT_FALSE(old.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // Every item's delete marker reaches the manager's listeners, the new one's too.
    emit mManager.GetSceneListWidget(2)->RequestDeletion(mManager.GetSceneListWidget(2));
    // One request in all: the move itself raised none, and the replacement item is connected just
    // once.
    EXPECT_EQ(requests, 1);
}

} // namespace
