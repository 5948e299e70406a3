/*
 * Fills a narrow list with either all 500 scenes or the cue list, and passes touches on it to the
 * scene client. Both sets of row items are built and owned here; the list shows one set at a time
 * and must let go of items before they are deleted. Signals from the client swap the sets, rebuild
 * the cue rows and move the current and go marks. In the other direction a selection sets the
 * client's current and go scene, and a click can then recall it. Without a client the form shows
 * all scenes and sends nothing.
 */
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, QRect geometry,
                                                       QString panelStyle, const char* externalControlName,
                                                       QWidget* parent)
    : cFormBase(parent), mShowTitle(showTitle), mDetectSwipes(detectSwipes), mArea(geometry),
      mStyle(std::move(panelStyle)), mListName(QString::fromLatin1(externalControlName ? externalControlName : ""))
{
    setObjectName("cEastWestSettingsSceneList");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient* client = holder->GetSceneManagerIntermediateClient();
    mCueList = client && client->GetUseCueList();

    setGeometry(mArea);
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(mArea);
    mPanel->SetStyle(mStyle);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);

    const double s = cScreenScaling::GetScalingFactor();
    const double w = mArea.width();
    const double h = mArea.height();
    mList = new cScenesListboxWidget(mPanel);
    mList->setObjectName("mScenesList");
    if (mShowTitle) {
        mTitle = new cTextDisplay(tr("Scenes"), cProjectFontManager::Instance()->mStyleArial12_D1D3D4, mPanel);
        mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mTitle->setGeometry(cScreenScaling::GetScaledGeometry(7, 3, 95, 24));
        // At scale 1 an area of 112 by 541 gives a titled list 102 wide and 541 - 5 - 27 = 509
        // high; without the title it is 541 - 10 = 531 high. Both leave 5 free at the bottom.
        mList->setGeometry(int(5 * s), int(27 * s), int(w - 10 * s), int(h - 5 * s - 27 * s));
    } else {
        mList->setGeometry(int(5 * s), int(5 * s), int(w - 10 * s), int(h - 10 * s));
    }
    if (cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
        // Dark on the current scene's yellow row, light on the teal touched one.
        mList->SetFontStyles(fonts->mListPopupStyle, fonts->mListStyle, fonts->mListStyle);
    mList->SetScrollBarOff(true);
    mListDriver = new cListboxControlDriverWrapper(mList, mListName.toLatin1().constData(),
                                                   holder->GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::CC_DELTA_DRIVER);

    mSceneItems.reserve(kScenes);
    // Item n stands for scene n, so in the scenes view the row index is the scene number, which
    // GetSelectedSceneNumber relies on.
    for (int scene = 0; scene < kScenes; ++scene)
        mSceneItems.append(new cEastWestSceneListWidgetPainter(UWORD(scene), this));
    // Gives both cue vectors their 500 slots first: the update below writes to them by index.
    mCueItems.fill(nullptr, kScenes);
    mCueScenes.fill(kNoScene, kScenes);
    UpdateCueListWidgetsToPlaylist();

    if (mDetectSwipes) {
        mList->SetDetectHorizontalSwipes(true);
        connect(mList, &cListboxWidget::SwipeLeft, this, &cEastWestSettingsSceneList::SwipeLeft);
        connect(mList, &cListboxWidget::SwipeRight, this, &cEastWestSettingsSceneList::SwipeRight);
    }

    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cEastWestSettingsSceneList::SelectedSceneChanged);
    // Queued, so the click is handled after the event that reported it; a selection made in the
    // same event has by then gone through SelectedSceneChanged.
    connect(mList, &cListboxWidget::ItemClicked, this, &cEastWestSettingsSceneList::SceneListItemClicked,
            Qt::QueuedConnection);
    if (client) {
        connect(client, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cEastWestSettingsSceneList::SceneIndexesChanged, Qt::QueuedConnection);
        connect(client, &cSceneManagerIntermediateClient::SelectedSceneListChanged, this,
                &cEastWestSettingsSceneList::SelectedListChanged, Qt::QueuedConnection);
        connect(client, &cSceneManagerIntermediateClient::CuelistChanged, this,
                &cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist, Qt::QueuedConnection);
        connect(client, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cEastWestSettingsSceneList::SceneHeaderChanged, Qt::QueuedConnection);
    }

    if (mCueList)
        CueListSelected();
    else
        ScenesListSelected();
    if (client)
        MarkIndexes(client->GetCurrentSceneIndex(), client->GetGoSceneIndex());
}

cEastWestSettingsSceneList::~cEastWestSettingsSceneList()
{
    // The list is destroyed later, as a child, so it is emptied before its items go. Empty cue
    // slots are null, which qDeleteAll passes to delete without effect.
    mList->RemoveAllItems();
    qDeleteAll(mSceneItems);
    qDeleteAll(mCueItems);
}

void cEastWestSettingsSceneList::MarkIndexes(UWORD current, UWORD go)
{
    // Turns kNoScene into -1; a plain cast would give index 65535.
    const auto index = [](UWORD value) { return value == kNoScene ? -1 : int(value); };
    mList->SetCurrentAndGoIndex(index(current), index(go));
}

UWORD cEastWestSettingsSceneList::GetSelectedSceneNumber() const
{
    const int index = mList->GetSelectedIndex();
    if (index >= 0 && index < mList->GetItemCount()) {
        if (!mCueList)
            return UWORD(index);
        // Empty cue slots have no row, so the row index is matched against a count of filled
        // slots. With cues 7, none, 12 and row 1 selected, slot 0 raises the count to 1, slot 1 is
        // skipped and slot 2 matches, giving scene 12.
        int rank = 0;
        for (int slot = 0; slot < kScenes; ++slot)
            if (mCueItems[slot] && rank++ == index)
                return mCueScenes[slot];
    }
    QZ_ERROR("No Scene Selected");
    return kNoScene;
}

void cEastWestSettingsSceneList::RequestDisconnection()
{
    mList->PublicRequestDisconnection();
}

void cEastWestSettingsSceneList::ScenesListSelected()
{
    mCueList = false;
    // Only takes the rows out of the list; the items live on for the next switch between the
    // views.
    mList->RemoveAllItems();
    for (cEastWestSceneListWidgetPainter* item : mSceneItems)
        mList->AddItem(item);
    mList->UpdateList();
}

void cEastWestSettingsSceneList::CueListSelected()
{
    mCueList = true;
    mList->RemoveAllItems();
    for (cEastWestSceneListWidgetPainter* item : mCueItems)
        if (item)
            mList->AddItem(item);
    mList->UpdateList();
}

void cEastWestSettingsSceneList::SelectedListChanged(bool UseCueList)
{
    mCueList = UseCueList;
    if (mCueList)
        CueListSelected();
    else
        ScenesListSelected();
}

void cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist()
{
    // The shown items are about to go.
    if (mCueList)
        mList->RemoveAllItems();
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    const QList<UWORD> cues = client ? client->GetCuelist() : QList<UWORD>();
    for (int slot = 0; slot < kScenes; ++slot) {
        delete mCueItems[slot];
        mCueItems[slot] = nullptr;
        mCueScenes[slot] = kNoScene;
        // Entries that are missing, empty or not below 500 leave a null slot. Cues 3, 0xFFFF, 600
        // fill slot 0 only, and entries past slot 499 are ignored.
        if (slot < cues.size() && cues[slot] != kNoScene && cues[slot] < kScenes) {
            mCueItems[slot] = new cEastWestSceneListWidgetPainter(cues[slot], this);
            mCueScenes[slot] = cues[slot];
        }
    }
    // Puts the new items into the emptied list. While all scenes are shown the list is left alone,
    // and the rebuilt items wait for the next switch.
    if (mCueList)
        CueListSelected();
}

void cEastWestSettingsSceneList::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD, UWORD GoSceneIndex, UWORD)
{
    MarkIndexes(CurrentSceneIndex, GoSceneIndex);
}

void cEastWestSettingsSceneList::SelectedSceneChanged(bool IndexChanged)
{
    const int index = mList->GetSelectedIndex();
    // An unchanged selection is skipped when it is also the go row; if the go mark has moved
    // elsewhere, the index is sent again.
    if (!IndexChanged && index == mList->GetGoIndex())
        return;
    // Cast to UWORD, -1 would become 65535, the same value as kNoScene.
    if (index < 0)
        return;
    if (cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient())
        client->SetCurrentAndGoSceneIndex(UWORD(index), UWORD(index));
}

void cEastWestSettingsSceneList::SceneListItemClicked()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient();
    cSceneManagerIntermediateClient* client = holder->GetSceneManagerIntermediateClient();
    // PerformGo takes no scene number, so it relies on SelectedSceneChanged having set the go
    // scene first.
    if (preferences && client && preferences->GetSceneGoOnTouch())
        client->PerformGo();
}

void cEastWestSettingsSceneList::SceneHeaderChanged(UWORD SceneIndex)
{
    for (cEastWestSceneListWidgetPainter* item : mSceneItems)
        item->SceneHeaderChanged(SceneIndex);
    // Each filled slot is told, since nothing here keeps one scene from standing in several cue
    // slots.
    for (cEastWestSceneListWidgetPainter* item : mCueItems)
        if (item)
            item->SceneHeaderChanged(SceneIndex);
}
