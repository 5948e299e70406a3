/*
 * Declares a scene page: a plain struct that holds the page's widgets and the form class that
 * drives them. Button slots start an operation. Recall, store, paste and lock each have a
 * DisplayConfirm method that asks and a Perform method that acts, while delete has the asking half
 * alone. Answers come back through ActionPopupResult with the popup they belong to, and typed text
 * comes back through the keyboard methods. Changes reported from outside enter through the
 * remaining slots, which take scene numbers, indexes or flags. Scene numbers and scene indexes
 * differ by one, so each value has to be followed by its kind.
 */
#pragma once
// The "Scene Manager" page of the scenes screen: the 500 scenes or the
// current cue list, its selected row kept in step with the surface's current
// and go scene, the selected scene's name, description, crossfade time and
// lock, and every scene operation of the touch screen. The page carries out
// nothing itself: each operation is a request through the scene client,
// which the surface's scene intermediary performs (refusing locked scenes
// and checking permissions); the page learns the outcome from the client's
// reports. Go, Store, Paste and Unlock ask first while the Scene Editing
// Confirmation preference is on, Delete always; while a question is open the
// surface's scene keys wait and the screen stays where it is.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

// These types appear below as pointers or pointer elements, so a forward declaration is enough. An
// inline body that reaches into one of them would need that class's header included here.
class QLineEdit;
class QPlainTextEdit;
class cEmbeddedPatchRecallForm;
class cFormContextMenu;
class cImageWidget;
class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cPreferencesManagerClient;
class cRadioButtonContainer;
class cRecallSceneSafesForm;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cScenesListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cUserInterfaceDialog;
class cValueWidget;
class QWidget;

// Every pointer is null until setupUi assigns it, so nothing may be read through this struct
// before that call. The struct is no widget itself, and deleting it does not delete what it points
// to.
struct Ui_cScenesForm
{
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cSwitchWidget* mAllScenesButton = nullptr;
    cSwitchWidget* mCurrentPlaylistButton = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cLabeledComponent* mEmptySceneListInfo = nullptr;
    cStyledPanel* mControlsPanel = nullptr;
    QWidget* mNameLabel = nullptr;
    QLineEdit* mNameEdit = nullptr;
    cImageWidget* mNameEditIcon = nullptr;
    QWidget* mDescriptionLabel = nullptr;
    QPlainTextEdit* mDescriptionEdit = nullptr;
    cImageWidget* mDescriptionEditIcon = nullptr;
    cLabeledComponent* mCrossFade = nullptr;
    cSwitchWidget* mLockButton = nullptr;
    cImageWidget* mLockIcon = nullptr;
    cStyledPanel* mRecallControlsPanel = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cImageWidget* mRecallIcon = nullptr;
    cSwitchWidget* mUndoRecallButton = nullptr;
    cStyledPanel* mModifyControlPanel = nullptr;
    QWidget* gridWidget = nullptr;
    cSwitchWidget* mStoreButton = nullptr;
    cImageWidget* mStoreIcon = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cImageWidget* mDeleteIcon = nullptr;
    cSwitchWidget* mRecallSafesButton = nullptr;
    cImageWidget* mFilterIcon = nullptr;
    cSwitchWidget* mUpdateScenesButton = nullptr;
    cImageWidget* mUpdateIcon = nullptr;
    cSwitchWidget* mEmbeddedPatchRecallButton = nullptr;
    cImageWidget* mEmbeddedPatchRecallIcon = nullptr;
    QWidget* mCopyPasteFrame = nullptr;
    cSwitchWidget* mCopyButton = nullptr;
    cSwitchWidget* mPasteButton = nullptr;

    void setupUi(QWidget* form);
};

class cScenesForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    // Sizes both row arrays below. Scene indexes run from 0 to 499 and the matching scene numbers
    // from 1 to 500, and both fit a UWORD with room for kNoScene.
    static constexpr UWORD kNumberOfScenes = 500;
    // Lies outside both the index range and the number range, so it cannot be mistaken for a real
    // scene. Zero would not do as a marker, because it is the index of the first scene.
    static constexpr UWORD kNoScene = 0xFFFF;
    static constexpr int kNameLength = 20;
    static constexpr int kDescriptionLength = 300;
    static constexpr int kDescriptionLines = 6;
    static constexpr UWORD kCrossFadeMaximum = 5120;
    static constexpr const char* kCrossFadeName = "Scene Cross Fade TextField";
    static constexpr const char* kListDriverName = "Scenes List";
    static constexpr const char* kCrossFadeObject = "StageBox Scene Manager Intermediate Data";
    static constexpr UWORD kCrossFadeParameter = 4098;
    // The options popup's switches, in table order.
    static constexpr int kNumberOfOptions = 7;

    // `preferences` defaults to the holder's.
    cScenesForm(eTouchScreenType type, cSceneManagerIntermediateClient* client, QWidget* parent,
                cPreferencesManagerClient* preferences = nullptr);
    ~cScenesForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void AboutToHideForm() override;
    void AboutToShowForm() override;
    // The source tells which question was answered, because each kind of popup is kept in its own
    // member and can be compared with it.
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // The selected entry's scene index + 1; 0xFFFF (logged) when none.
    UWORD GetSelectedScene();
    void KeyboardApplyPressed(QString text);
    // Empty on purpose of the interface: cancelling hands over no text, and this method changes no
    // state.
    void KeyboardCancelPressed() {}
    void SetSceneNameLabelText(QString text);
    void UpdateForLock();
    // Same name as the overload without arguments, so a connect by member pointer has to pick one
    // of them with qOverload or a cast.
    void UpdateForLock(UWORD unused, bool locked);
    void SetButtonsEnabled(bool enabled);

    // The const covers the pointers and not the widgets: a caller cannot replace mNameEdit, yet
    // can still call non-const methods on the line edit it points to.
    const Ui_cScenesForm& Ui() const { return *mUi; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    int GetKeyboardMode() const { return mKeyboardMode; }
    cSwitchWidget* GetEditSwitch() const { return mEditSwitch; }
    cRadioButtonContainer* GetViewSelector() const { return mViewSelector; }
    cPopupMessage* GetDeletePopup() const { return mDeletePopup; }
    cPopupMessage* GetRecallPopup() const { return mRecallPopup; }
    cPopupMessage* GetStorePopup() const { return mStorePopup; }
    cPopupMessage* GetPastePopup() const { return mPastePopup; }
    cPopupMessage* GetUnlockPopup() const { return mUnlockPopup; }
    cValueWidget* GetCrossFadeField() const { return mCrossFadeField; }
    cUserControlDriverWrapper* GetCrossFadeDriver() const { return mCrossFadeDriver; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    cRecallSceneSafesForm* GetRecallFilterEditor() const { return mRecallSafesForm; }
    cEmbeddedPatchRecallForm* GetEmbeddedRecallEditor() const { return mEmbeddedPatchRecallForm; }
    cSwitchWidget* GetOptionSwitch(int option) const
    {
        // Options 0 to 6 return their slot, while -1 or 7 returns null instead of reading past the
        // array. A valid option can also return null as long as its slot has not been filled, so
        // callers have to test the result.
        return option >= 0 && option < kNumberOfOptions ? mOptionSwitches[option] : nullptr;
    }
    cSceneListWidgetPainter* GetAllScenesEntry(int index) const;
    cSceneListWidgetPainter* GetCueListEntry(int index) const;
    bool IsRecallFilterShowing() const { return mRecallFilterShowing; }
    bool IsEmbeddedRecallShowing() const { return mEmbeddedRecallShowing; }
    bool GetButtonsEnabled() const { return mButtonsEnabled; }
    UWORD GetRecallFilterScene() const { return mRecallFilterScene; }
    bool IsCueListShown() const;

public slots:
    void RecallButtonPressed();
    void UndoRecallButtonPressed();
    void DeleteButtonPressed();
    void CopyButtonPressed();
    void PasteButtonPressed();
    void EmbeddedPatchRecallButtonPressed();
    void EmbeddedPatchRecallFormState(bool Displaying);
    void LockButtonPressed();
    void NameButtonPressed();
    void DescriptionButtonPressed();
    void StoreButtonPressed();
    void RecallSafesPressed();
    void RecallSafesClosing(bool ApplyChanges = true);
    void UpdateScenesPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void SelectedSceneChanged(bool IndexChanged);
    void SceneNameChanged(UWORD SceneNumber);
    void SceneDescriptionChanged(UWORD SceneNumber);
    void CueListSelected();
    void AllScenesListSelected();
    void CuelistChanged();
    void SelectedListChanged(cSwitchWidget* Switch);
    // From here to SceneDisableSurfaceControlsChange there are seven slots that take one State
    // flag, as many as kNumberOfOptions. A further option needs a slot of its own as well as the
    // larger constant.
    void SceneEditingConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool State);
    void SceneAutoIncrementChange(bool State);
    void SceneMoveCurrentWithEmbedded(bool State);
    void SceneGoOnTouchChange(bool State);
    void SceneDisableSurfaceControlsChange(bool State);
    void PermissionChanged(bool HasPermission, eUserPermissions Permission, bool InitialChange = false);
    void SceneHeaderChanged(UWORD SceneNumber);
    void StageBoxSceneRecallFilterReceived();
    // The first value is an index and the second a number, both plain UWORDs, so the compiler will
    // not notice if they are swapped. The fourth value is left unnamed.
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex, UWORD);
    void SceneRecalled(QString SceneName, UWORD SceneNumber);
    void LastSceneRecalledChanged(UWORD SceneNumber);
    void SceneListItemClicked();
    void SetFonts();
    void SwitchToCueListEditor();
    void InputOrMixerConfigurationChanged();

private:
    void InitSceneListWidgets();
    void CreateUI();
    void CreateCrossFadeField();
    void CreateSetupMenuPopup();
    void ConnectSignalSlots();
    void UpdateCueListWidgetsToPlaylist();
    void CreatePermissionOverlays();
    void DisplayConfirmRecallMessage();
    void PerformRecall();
    void DisplayConfirmStoreMessage();
    void PerformStore();
    void DisplayConfirmPasteMessage();
    void PerformPaste();
    void DisplayConfirmLockMessage();
    void PerformLock();
    // Has no Perform partner, unlike the four pairs above, so the work that follows a yes has to
    // be found from ActionPopupResult.
    void DisplayConfirmDeleteMessage();
    // Shows a question of one kind, replacing that kind's last one.
    void DisplayConfirmation(cPopupMessage*& popup, const QString& title, const QString& text);
    void SetSecondHelpTag(const QString& tag);
    // Takes the zero-based index, whereas GetSelectedScene returns the index plus one. A selection
    // of 12 is index 11 here. Test for kNoScene before subtracting: 0xFFFF less one is 65534,
    // which no longer matches the marker and is no scene either.
    bool SceneLocked(UWORD sceneIndex) const;
    bool ConfirmationOn() const;
    // Const like the two questions above it, so asking about a lock, the preference or a
    // permission cannot alter the form's own members.
    bool UserHolds(eUserPermissions permission) const;
    void ShowSelectedNameAndDescription(UWORD sceneIndex);
    cUserInterfaceDialog* Dialog() const;

    // This pointer and the two below it have no default value, unlike the other pointers here, so
    // the constructor has to set all three before anything reads them.
    Ui_cScenesForm* mUi;
    cSceneManagerIntermediateClient* mClient;
    cPreferencesManagerClient* mPreferences;
    cKeyboardForm* mKeyboard = nullptr;
    // Kept beside the single keyboard pointer because KeyboardApplyPressed is handed the text
    // alone, which does not say what was being edited.
    int mKeyboardMode = 0;
    // One slot per scene for each of the two lists, all null at first. The cue list array has the
    // same 500 slots, so an entry index of 500 or more has no slot in either.
    cSceneListWidgetPainter* mAllScenesWidgets[kNumberOfScenes] = {};
    cSceneListWidgetPainter* mCueListWidgets[kNumberOfScenes] = {};
    cSwitchWidget* mEditSwitch = nullptr;
    cRadioButtonContainer* mViewSelector = nullptr;
    // One pointer for each kind of question. DisplayConfirmation takes the pointer by reference,
    // so it can put the new popup straight into the member passed to it and leave the other four
    // alone.
    cPopupMessage* mDeletePopup = nullptr;
    cPopupMessage* mRecallPopup = nullptr;
    cPopupMessage* mStorePopup = nullptr;
    cPopupMessage* mPastePopup = nullptr;
    cPopupMessage* mUnlockPopup = nullptr;
    cValueWidget* mCrossFadeField = nullptr;
    cUserControlDriverWrapper* mCrossFadeDriver = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cRecallSceneSafesForm* mRecallSafesForm = nullptr;
    // Starts as kNoScene and not 0, so that no scene is taken for the one being edited before a
    // filter editor has been opened.
    UWORD mRecallFilterScene = kNoScene;
    cEmbeddedPatchRecallForm* mEmbeddedPatchRecallForm = nullptr;
    bool mRecallFilterShowing = false;
    bool mEmbeddedRecallShowing = false;
    bool mButtonsEnabled = true;
    bool mUnifiedScreen = false;
    bool mCueListShown = false;
    cSwitchWidget* mOptionSwitches[kNumberOfOptions] = {};
    QList<cPermissionBlockingWidget*> mOverlays;
};
