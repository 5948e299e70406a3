#pragma once
// The cues of the cue list being edited: a gap-free run of at most 500 list
// items, one per cue, each showing one scene with its delete marker. Slot i
// holds the i-th cue and every item's list index is its slot; a scene may
// stand in several slots. The manager owns its items; the list boxes that
// show them only refer to them, which is why the removals the editor runs
// from an item's own delete marker and the moves leave the old item alive
// until control is back in the event loop.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"

#include <QObject>

class cSceneListWidgetPainterWithDelete;

class cCueListWidgetManager : public QObject
{
    Q_OBJECT
public:
    static constexpr UWORD kMaxCues = SceneNumbers::kNumberOfScenes;
    static constexpr UWORD kNoCue = 0xFFFF;

    explicit cCueListWidgetManager(QObject* parent = nullptr);
    ~cCueListWidgetManager() override;

    void AppendScene(UWORD sceneNumber);
    void InsertScene(UWORD sceneNumber, UWORD index);
    // Callers keep index below 500 and do the shifting and counting.
    void CreateNewSceneWidget(UWORD sceneNumber, UWORD index);

    void RemoveAndDeleteSceneAtIndex(UWORD index);
    void RemoveAndDeleteSceneLaterAtIndex(UWORD index);
    // The item taken out is the caller's; null when nothing was removed.
    cSceneListWidgetPainterWithDelete* RemoveAtIndex(UWORD index);
    // The lowest slot showing the scene.
    void RemoveAndDeleteScene(UWORD sceneNumber);
    void RemoveAndDeleteSceneLater(UWORD sceneNumber);

    // 500 when the scene is not in the list.
    UWORD GetSceneIndex(UWORD sceneNumber) const;
    cSceneListWidgetPainterWithDelete* GetSceneListWidget(UWORD index) const;
    UWORD GetNumberOfCues() const { return mNextIndex; }
    // 500 words: the scene of each slot, 0xFFFF after the last cue.
    void StoreToCuelist(UWORD* cuelist) const;

    // One place down (to index + 1) or up (to index - 1); the moved cue gets a new item.
    void IncrementItemPosition(UWORD index);
    void DecrementItemPosition(UWORD index);
    UWORD IncrementNextIndex();
    UWORD DecrementNextIndex();
    void Empty();

signals:
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);

private:
    cSceneListWidgetPainterWithDelete* TakeAt(UWORD index);
    void MoveTo(UWORD index, UWORD target);

    UWORD mNextIndex = 0;
    cSceneListWidgetPainterWithDelete* mSceneWidgets[kMaxCues] = {};
};
