#pragma once
// The "Cue List Editor" page of the scenes screen: every scene on the left,
// the current cue list on the right. Scenes are dragged into the cue list,
// removed with their delete marker and moved with Move Up and Move Down;
// every edit sends the whole list to the scene client at once and the list
// it sends back replaces the page's. Cue lists are saved under a typed name,
// updated, loaded, deleted and cleared through the same client. The title
// names the loaded file and marks unsaved changes with an asterisk.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/Scenes/CueListWidgetManager.h"
#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"

class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cLoadPlaylistForm;
class cManagePlaylistForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneListWidgetPainter;
class cSceneListWidgetPainterWithDelete;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUpdatePlaylistForm;

struct Ui_cScenePlaylistForm
{
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mAllScenesLabel = nullptr;
    cDragAndDropListboxWidget* mAllScenesListBox = nullptr;
    cSwitchWidget* mSavePlaylistButton = nullptr;
    cSwitchWidget* mLoadPlaylistButton = nullptr;
    cSwitchWidget* mClearCurrentPlaylistButton = nullptr;
    cSwitchWidget* mDecrementIndexButton = nullptr;
    cSwitchWidget* mIncrementIndexButton = nullptr;
    cSwitchWidget* mUpdatePlaylistButton = nullptr;
    cSwitchWidget* mManagePlaylistButton = nullptr;
    cTextDisplay* mCurrentPlaylistLabel = nullptr;
    cDragAndDropListboxWidget* mCurrentPlaylistListbox = nullptr;
    cLabeledComponent* mDropHelpLabel = nullptr;

    void setupUi(QWidget* form);
};

class cScenePlaylistForm : public cFormBase, public cDragAndDropListboxWidgetListener
{
    Q_OBJECT
public:
    static constexpr int kKeyboardMaxLength = 20;

    cScenePlaylistForm(cSceneManagerIntermediateClient* client, QWidget* parent);
    ~cScenePlaylistForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) override;

    const Ui_cScenePlaylistForm& Ui() const { return *mUi; }
    cCueListWidgetManager& GetCueListWidgetManager() { return mCueListWidgetManager; }
    int GetSelectedIndex() const { return mSelectedIndex; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetEmptyCueListPopup() const { return mEmptyCueListPopup; }
    cPopupMessage* GetClearListPopup() const { return mClearListPopup; }
    cPopupMessage* GetOverwritePopup() const { return mOverwritePopup; }
    cLoadPlaylistForm* GetLoadPlaylistForm() const { return mLoadPlaylistForm; }
    cManagePlaylistForm* GetManagePlaylistForm() const { return mManagePlaylistForm; }
    cUpdatePlaylistForm* GetUpdatePlaylistForm() const { return mUpdatePlaylistForm; }
    const QList<cPermissionBlockingWidget*>& GetPermissionOverlays() const { return mOverlays; }

public slots:
    void PatchNameChanged(UWORD PatchNumber);
    void SaveCueListButtonPressed();
    void LoadCueListButtonPressed();
    void UpdateCueListButtonPressed();
    void ClearCurrentCueListButtonPressed();
    void ManageCueListsButtonPressed();
    void DecrementIndexButtonPressed();
    void IncrementIndexButtonPressed();
    void KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result);
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);
    void SelectedPlayListItemChanged(bool Changed);
    void LoadCueListToLocal();
    void LoadedCuelistDirtyChanged(bool NowDirty);

private:
    void SetupComponents();
    void CreatePopups();
    void CreateDrivers();
    void CreateAllScenesList();
    void ConnectSignalSlots();
    void CreatePermissionBlockingWidgets();
    void DeselectCurrentPlaylistWidget();
    void FlushCueListToManager();
    void UpdateDropHelp();
    void RepopuplateCurrentPlaylistListbox();
    void ResetLocalCueList();
    void UpdateMoveButtons();

    Ui_cScenePlaylistForm* mUi;
    cSceneManagerIntermediateClient* mClient;
    cSceneListWidgetPainter* mAllScenesPainters[cCueListWidgetManager::kMaxCues] = {};
    cCueListWidgetManager mCueListWidgetManager;
    int mSelectedIndex = -1;
    QString mPendingCueListName;
    cKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mClearListPopup = nullptr;
    cPopupMessage* mEmptyCueListPopup = nullptr;
    cPopupMessage* mOverwritePopup = nullptr;
    cListboxControlDriverWrapper* mAllScenesDriver = nullptr;
    cListboxControlDriverWrapper* mCurrentListDriver = nullptr;
    cLoadPlaylistForm* mLoadPlaylistForm = nullptr;
    cManagePlaylistForm* mManagePlaylistForm = nullptr;
    cUpdatePlaylistForm* mUpdatePlaylistForm = nullptr;
    QList<cPermissionBlockingWidget*> mOverlays;
};
