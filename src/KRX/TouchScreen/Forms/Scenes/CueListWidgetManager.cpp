/*
 * Keeps the cues in a fixed array whose filled slots run from 0 to mNextIndex - 1, and moves the
 * list items along when a cue is added, taken out or shifted. Insertion opens a slot and removal
 * goes through TakeAt, which closes the gap; both renumber the items they move. The removal
 * methods differ in what becomes of the item taken: deleted at once, deleted from the event loop,
 * or handed to the caller. A deletion request from an item is passed on as the manager's own
 * signal and removes nothing by itself.
 */
#include "KRX/TouchScreen/Forms/Scenes/CueListWidgetManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"

#include <algorithm>

cCueListWidgetManager::cCueListWidgetManager(QObject* parent) : QObject(parent)
{
}

cCueListWidgetManager::~cCueListWidgetManager()
{
    Empty();
}

void cCueListWidgetManager::AppendScene(UWORD sceneNumber)
{
    if (mNextIndex >= kMaxCues) {
        QZ_ERROR("Playlist is full, can't add anymore");
        return;
    }
    CreateNewSceneWidget(sceneNumber, mNextIndex);
    IncrementNextIndex();
}

void cCueListWidgetManager::InsertScene(UWORD sceneNumber, UWORD index)
{
    if (index >= kMaxCues) {
        QZ_ERROR("Insert Index %d out of bounds", int(index));
        return;
    }
    // A full list gives up its last cue to make room.
    if (mSceneWidgets[kMaxCues - 1]) {
        // The count drops with the deleted item, so a full list goes from 500 to 499 and
        // IncrementNextIndex brings it back to 500.
        delete mSceneWidgets[kMaxCues - 1];
        mSceneWidgets[kMaxCues - 1] = nullptr;
        if (mNextIndex == kMaxCues)
            --mNextIndex;
    }
    // Shifting runs from the end down so that no pointer is overwritten before it is copied. With
    // 3 cues and index 1, slot 2 moves to 3, then 1 to 2, which leaves slot 1 free.
    for (int k = std::min<int>(mNextIndex, kMaxCues - 1); k > index; --k) {
        mSceneWidgets[k] = mSceneWidgets[k - 1];
        mSceneWidgets[k - 1] = nullptr;
        if (mSceneWidgets[k])
            mSceneWidgets[k]->SetCueIndex(UWORD(k));
    }
    // An index past the end appends: the list stays without gaps.
    CreateNewSceneWidget(sceneNumber, std::min(index, mNextIndex));
    IncrementNextIndex();
}

void cCueListWidgetManager::CreateNewSceneWidget(UWORD sceneNumber, UWORD index)
{
    auto* item = new cSceneListWidgetPainterWithDelete(sceneNumber, index, this);
    mSceneWidgets[index] = item;
    connect(item, &cSceneListWidgetPainterWithDelete::RequestDeletion, this,
            &cCueListWidgetManager::CueListItemDeleteRequest);
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::TakeAt(UWORD index)
{
    if (index >= kMaxCues || !mSceneWidgets[index])
        return nullptr;
    cSceneListWidgetPainterWithDelete* taken = mSceneWidgets[index];
    // Unless the list is full, the empty slot after the last cue is read too, and its null moves
    // down over the old last cue. A full list stops at slot 499 to stay inside the array.
    const int end = std::min<int>(mNextIndex, kMaxCues - 1);
    for (int k = index + 1; k <= end; ++k) {
        mSceneWidgets[k - 1] = mSceneWidgets[k];
        if (mSceneWidgets[k - 1])
            mSceneWidgets[k - 1]->SetCueIndex(UWORD(k - 1));
    }
    mSceneWidgets[end] = nullptr;
    DecrementNextIndex();
    return taken;
}

void cCueListWidgetManager::RemoveAndDeleteSceneAtIndex(UWORD index)
{
    delete TakeAt(index);
}

void cCueListWidgetManager::RemoveAndDeleteSceneLaterAtIndex(UWORD index)
{
    if (cSceneListWidgetPainterWithDelete* item = TakeAt(index))
        item->deleteLater();
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::RemoveAtIndex(UWORD index)
{
    cSceneListWidgetPainterWithDelete* item = TakeAt(index);
    if (item) {
        // The item leaves the manager entirely: its signals no longer arrive here, and without a
        // parent it isn't destroyed along with the manager.
        disconnect(item, nullptr, this, nullptr);
        item->setParent(nullptr);
    }
    return item;
}

void cCueListWidgetManager::RemoveAndDeleteScene(UWORD sceneNumber)
{
    const UWORD index = GetSceneIndex(sceneNumber);
    if (index < kMaxCues)
        RemoveAndDeleteSceneAtIndex(index);
}

void cCueListWidgetManager::RemoveAndDeleteSceneLater(UWORD sceneNumber)
{
    const UWORD index = GetSceneIndex(sceneNumber);
    if (index < kMaxCues)
        RemoveAndDeleteSceneLaterAtIndex(index);
}

UWORD cCueListWidgetManager::GetSceneIndex(UWORD sceneNumber) const
{
    for (UWORD i = 0; i < mNextIndex; ++i)
        if (mSceneWidgets[i] && mSceneWidgets[i]->GetSceneNumber() == sceneNumber)
            return i;
    return kMaxCues;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::GetSceneListWidget(UWORD index) const
{
    return index < kMaxCues ? mSceneWidgets[index] : nullptr;
}

void cCueListWidgetManager::StoreToCuelist(UWORD* cuelist) const
{
    for (UWORD i = 0; i < kMaxCues; ++i)
        cuelist[i] = mSceneWidgets[i] ? mSceneWidgets[i]->GetSceneNumber() : kNoCue;
}

void cCueListWidgetManager::MoveTo(UWORD index, UWORD target)
{
    // The target counts in the list as it stands after the removal. Moving B down in A B C takes
    // it out, leaving A C, and inserting at 2 gives A C B.
    cSceneListWidgetPainterWithDelete* old = TakeAt(index);
    if (!old)
        return;
    InsertScene(old->GetSceneNumber(), target);
    old->deleteLater();
}

void cCueListWidgetManager::IncrementItemPosition(UWORD index)
{
    if (int(index) + 1 < int(mNextIndex))
        MoveTo(index, UWORD(index + 1));
}

void cCueListWidgetManager::DecrementItemPosition(UWORD index)
{
    if (index >= 1 && index < mNextIndex)
        MoveTo(index, UWORD(index - 1));
}

UWORD cCueListWidgetManager::IncrementNextIndex()
{
    if (mNextIndex < kMaxCues)
        ++mNextIndex;
    return mNextIndex;
}

UWORD cCueListWidgetManager::DecrementNextIndex()
{
    if (mNextIndex > 0)
        --mNextIndex;
    return mNextIndex;
}

void cCueListWidgetManager::Empty()
{
    for (auto*& item : mSceneWidgets) {
        delete item;
        item = nullptr;
    }
    mNextIndex = 0;
}
