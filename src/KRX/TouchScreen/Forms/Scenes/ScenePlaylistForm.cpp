/*
 * Runs the screen on which a cue list is edited, with all scenes on the left, the current list on
 * the right and the buttons between them. mCueListWidgetManager holds the local list and its row
 * painters, which the right-hand list box only displays. An edit changes the manager, brings the
 * box back in line, restores selection and scroll position, and sends the complete list to the
 * client through FlushCueListToManager. Changes reported by the client come back through
 * LoadCueListToLocal, which rebuilds the local copy. The box must let go of the painters before
 * the manager empties itself.
 */
#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"

#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Scenes/PlaylistPopups.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QVBoxLayout>

namespace ScenePlaylistFormLocal {
// Given in unscaled coordinates; SaveCueListButtonPressed passes it through GetScaledGeometry
// before opening the keyboard.
constexpr QRect kKeyboardRect(28, 155, 734, 327);

// Null when the UI manager holder does not exist, so callers that use the result directly have to
// test it.
cExternalControllerManagerBase* ExternalControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

cSwitchWidget* MakeButton(QWidget* parent, QVBoxLayout* column, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setFixedSize(110, 30);
    column->addWidget(button);
    return button;
}

// Builds a label above a list box and hands both back through the reference parameters, which are
// members of the Ui class. The returned layout has no parent yet and belongs to nobody until the
// caller adds it to the row.
QVBoxLayout* MakeListColumn(QWidget* parent, cTextDisplay*& label, const char* labelName,
                            cDragAndDropListboxWidget*& list, const char* listName)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    label = new cTextDisplay(parent);
    label->setObjectName(labelName);
    label->setMinimumHeight(30);
    column->addWidget(label);
    list = new cDragAndDropListboxWidget(parent);
    list->setObjectName(listName);
    list->setFixedWidth(314);
    // The stretch of 1 gives the list all the height that the label leaves.
    column->addWidget(list, 1);
    return column;
}

// The spacers made here expand, so the three in the button column share its spare height and keep
// the button groups apart.
void AddSpring(QVBoxLayout* column)
{
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
} // namespace ScenePlaylistFormLocal

// Creates the widgets from left to right, in the order the row shows them. Fixed sizes and margins
// are plain design values, set before the constructor calls cScreenScaling.
void Ui_cScenePlaylistForm::setupUi(QWidget* form)
{
    using namespace ScenePlaylistFormLocal;
    if (form->objectName().isEmpty())
        form->setObjectName("cScenePlaylistForm");
    form->resize(808, 510);
    form->setWindowTitle(QString());
    auto* outer = new QHBoxLayout(form);
    outer->setObjectName("horizontalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(10, 13, 10, 10);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    outer->addWidget(mMainPanel);
    auto* row = new QHBoxLayout(mMainPanel);
    row->setObjectName("horizontalLayout");
    row->setSpacing(6);
    row->setContentsMargins(10, 10, 10, 10);
    row->addLayout(MakeListColumn(mMainPanel, mAllScenesLabel, "mAllScenesLabel", mAllScenesListBox,
                                  "mAllScenesListBox"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName("mButtonsLayout");
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 35, 0, 0);
    mSavePlaylistButton = MakeButton(mMainPanel, buttons, "mSavePlaylistButton");
    mLoadPlaylistButton = MakeButton(mMainPanel, buttons, "mLoadPlaylistButton");
    mClearCurrentPlaylistButton = MakeButton(mMainPanel, buttons, "mClearCurrentPlaylistButton");
    AddSpring(buttons);
    mDecrementIndexButton = MakeButton(mMainPanel, buttons, "mDecrementIndexButton");
    mIncrementIndexButton = MakeButton(mMainPanel, buttons, "mIncrementIndexButton");
    AddSpring(buttons);
    mUpdatePlaylistButton = MakeButton(mMainPanel, buttons, "mUpdatePlaylistButton");
    AddSpring(buttons);
    mManagePlaylistButton = MakeButton(mMainPanel, buttons, "mManagePlaylistButton");
    buttons->addItem(new QSpacerItem(20, 70, QSizePolicy::Minimum, QSizePolicy::Fixed));
    row->addLayout(buttons);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(MakeListColumn(mMainPanel, mCurrentPlaylistLabel, "mCurrentPlaylistLabel",
                                  mCurrentPlaylistListbox, "mCurrentPlaylistListbox"));
    // The hint is a child of the list box and sits in no layout, so it floats over the rows at a
    // fixed place and moves with the box.
    mDropHelpLabel = new cLabeledComponent(mCurrentPlaylistListbox);
    mDropHelpLabel->setObjectName("mDropHelpLabel");
    mDropHelpLabel->setGeometry(65, 160, 180, 181);
}

// The order of the steps matters. The widgets must exist before they are styled, and the keyboard
// and buttons before they are connected. ConnectSignalSlots also loads the client's list, so it
// comes after the list boxes are set up. The overlays are made last, over finished widgets. The
// client may be null, and the form then edits a local list only.
cScenePlaylistForm::cScenePlaylistForm(cSceneManagerIntermediateClient* client, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cScenePlaylistForm), mClient(client)
{
    SetHelpTag("ScenePlaylistEditor");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    SetupComponents();
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateDrivers();
    CreateAllScenesList();
    ConnectSignalSlots();
    CreatePermissionBlockingWidgets();
}

cScenePlaylistForm::~cScenePlaylistForm()
{
    // The list boxes refer to the painters; they let go of them first.
    mUi->mAllScenesListBox->RemoveAllItems();
    // This box shows the manager's painters, so it is emptied before the manager is, further down.
    // The widgets themselves are children of the form and go when Qt destroys it, after this body
    // has run.
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
    delete mUi;
    for (auto*& painter : mAllScenesPainters) {
        delete painter;
        painter = nullptr;
    }
    mCueListWidgetManager.Empty();
}

void cScenePlaylistForm::SetupComponents()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& labelStyle = cFontManager::Instance()->mStyleWhite14;
    mUi->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mCurrentPlaylistLabel->SetFontStyle(labelStyle);
    mUi->mCurrentPlaylistLabel->SetText(tr("Current Cue List: Not saved"));
    mUi->mAllScenesLabel->SetFontStyle(labelStyle);
    mUi->mAllScenesLabel->SetText(tr("All Scenes"));
    // One row for each button keeps label and style together; the loop below applies them. A new
    // button needs a row here as well as its creation in setupUi.
    const struct {
        cSwitchWidget* button;
        QString label;
        const char* style;
    } buttons[] = {
        {mUi->mSavePlaylistButton, tr("Save", "Button label"), "MOMENTARY_YELLOW"},
        {mUi->mLoadPlaylistButton, tr("Load", "Button label"), "MOMENTARY_GREEN"},
        {mUi->mClearCurrentPlaylistButton, tr("Clear Current"), "MOMENTARY_RED"},
        {mUi->mDecrementIndexButton, tr("Move Up"), "MOMENTARY_DEFAULT"},
        {mUi->mIncrementIndexButton, tr("Move Down"), "MOMENTARY_DEFAULT"},
        {mUi->mUpdatePlaylistButton, tr("Update", "Button label"), "MOMENTARY_YELLOW"},
        {mUi->mManagePlaylistButton, tr("Manage"), "MOMENTARY_DEFAULT"},
    };
    for (const auto& button : buttons) {
        ApplySwitchStyleByName(button.button, button.style);
        button.button->SetLabelText(button.label);
    }
    // Nothing is selected yet, so there is no row to move. UpdateMoveButtons enables these once
    // there is.
    mUi->mDecrementIndexButton->setEnabled(false);
    mUi->mIncrementIndexButton->setEnabled(false);
    for (cDragAndDropListboxWidget* list : {mUi->mAllScenesListBox, mUi->mCurrentPlaylistListbox}) {
        list->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
        list->UpdateList();
    }
    // Drops reach ItemDropped through this pointer, not through a signal, which is why
    // ConnectSignalSlots has no entry for them.
    mUi->mCurrentPlaylistListbox->mListener = this;
    auto* dropIcon = new cImageWidget;
    dropIcon->setObjectName("mDropHelpIcon");
    dropIcon->setFixedSize(150, 150);
    dropIcon->SetIcon("DROP_HERE", cImageWidget::STRETCHED);
    // The icon and its label lie over the list box. Without this attribute they would take the
    // mouse events meant for the list.
    dropIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mUi->mDropHelpLabel->Init(tr("Drop Scenes Here"), fonts->mLabelStyle, dropIcon, 20, LABEL_BELOW);
    mUi->mDropHelpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Scenes are dragged out of this list. Rows of the current list are reordered with the move
    // buttons instead.
    mUi->mAllScenesListBox->mDragEnabled = true;
    // A single keyboard is created hidden and reused for every save. Its result comes back through
    // KeyboardResult.
    mKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric,
                                  kKeyboardMaxLength, this);
    mKeyboard->hide();
}

// These popups are built once and shown again as needed. The overwrite question is not among them,
// because its text contains the cue list's name and KeyboardResult has to build it each time.
void cScenePlaylistForm::CreatePopups()
{
    // Looked up in a shared translation context, not in the form's own, which tr() would use.
    const QString emptyTitle = QCoreApplication::translate("Common Popup Messages", "Empty Name");
    const QString emptyText = QCoreApplication::translate("Common Popup Messages", "Please enter a name");
    mEmptyNamePopup =
        new cPopupMessage(this, emptyTitle, emptyText, POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, true, true);
    mClearListPopup = new cPopupMessage(this, tr("Clear List?"), tr("Clear current cue list.\nContinue?"),
                                        POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
    mEmptyCueListPopup = new cPopupMessage(this, tr("Cue list is empty"), tr("Create a cue list before saving"),
                                           POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, true, true);
    mLoadPlaylistForm = new cLoadPlaylistForm(this, mClient);
    mUpdatePlaylistForm = new cUpdatePlaylistForm(this, mClient);
    mManagePlaylistForm = new cManagePlaylistForm(this, mClient);
}

void cScenePlaylistForm::CreateDrivers()
{
    using namespace ScenePlaylistFormLocal;
    // Held until the function returns, so it covers the construction of both drivers.
    cSyscallPollLocker lock;
    mAllScenesDriver = new cListboxControlDriverWrapper(mUi->mAllScenesListBox, "Scenes Play List All List",
                                                        ExternalControllers(),
                                                        cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    mCurrentListDriver = new cListboxControlDriverWrapper(mUi->mCurrentPlaylistListbox,
                                                          "Scenes Play List Current List", ExternalControllers(),
                                                          cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

// Makes one painter for each scene number from 0 to kMaxCues - 1, so a row's position is its scene
// number. The form owns these painters and deletes them in its destructor, unlike the current
// list's, which belong to the manager.
void cScenePlaylistForm::CreateAllScenesList()
{
    for (UWORD i = 0; i < cCueListWidgetManager::kMaxCues; ++i) {
        mAllScenesPainters[i] = new cSceneListWidgetPainter(i, nullptr);
        mUi->mAllScenesListBox->AddItemLater(mAllScenesPainters[i]);
    }
    // Items are added with AddItemLater and the box is updated once at the end, not once for each
    // row.
    mUi->mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::ConnectSignalSlots()
{
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenePlaylistForm::KeyboardResult);
    connect(mUi->mSavePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::SaveCueListButtonPressed);
    connect(mUi->mLoadPlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::LoadCueListButtonPressed);
    connect(mUi->mClearCurrentPlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ClearCurrentCueListButtonPressed);
    connect(mUi->mDecrementIndexButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::DecrementIndexButtonPressed);
    connect(mUi->mIncrementIndexButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::IncrementIndexButtonPressed);
    connect(mUi->mUpdatePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::UpdateCueListButtonPressed);
    connect(mUi->mManagePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ManageCueListsButtonPressed);
    if (mClient) {
        // Queued, so a change signalled while one of the edits below is still running cannot
        // rebuild the list box in the middle of it.
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this,
                &cScenePlaylistForm::LoadCueListToLocal, Qt::QueuedConnection);
    }
    // The signal reports later changes only, so the list that exists already is fetched by hand.
    // With no client this leaves an empty list showing the drop hint.
    LoadCueListToLocal();
    if (mClient) {
        connect(mClient, &cSceneManagerIntermediateClient::LoadedCuelistDirtyChanged, this,
                &cScenePlaylistForm::LoadedCuelistDirtyChanged, Qt::QueuedConnection);
        // The title has the same need: its first text comes from the client's present state, not
        // from a signal.
        LoadedCuelistDirtyChanged(mClient->GetLoadedCueFileDirty());
        connect(mClient, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cScenePlaylistForm::PatchNameChanged, Qt::QueuedConnection);
    } else {
        LoadedCuelistDirtyChanged(false);
    }
    connect(&mCueListWidgetManager, &cCueListWidgetManager::CueListItemDeleteRequest, this,
            &cScenePlaylistForm::CueListItemDeleteRequest);
    // Connected after the first load, so selection changes during that load do not come through
    // here.
    connect(mUi->mCurrentPlaylistListbox, &cListboxWidget::SelectedItemChanged, this,
            &cScenePlaylistForm::SelectedPlayListItemChanged);
}

// Places an overlay tied to the scene edit permission on the seven buttons and the current list.
// The All Scenes list gets none, but a scene can only be dropped on the current list, which is
// covered.
void cScenePlaylistForm::CreatePermissionBlockingWidgets()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             mUi->mSavePlaylistButton, mUi->mLoadPlaylistButton, mUi->mClearCurrentPlaylistButton,
             mUi->mUpdatePlaylistButton, mUi->mManagePlaylistButton, mUi->mDecrementIndexButton,
             mUi->mIncrementIndexButton, mUi->mCurrentPlaylistListbox})
        mOverlays << new cPermissionBlockingWidget(widget, this, eUP_SceneEdit);
}

// ---- the recurring steps -----------------------------------------------------------

void cScenePlaylistForm::DeselectCurrentPlaylistWidget()
{
    // -1 stands for no selection. The form keeps its own copy of the index because the list box is
    // emptied and refilled during edits, and the row has to be selected again afterwards.
    mSelectedIndex = -1;
    mUi->mCurrentPlaylistListbox->SetNoSelectedItem();
    mUi->mDecrementIndexButton->setEnabled(false);
    mUi->mIncrementIndexButton->setEnabled(false);
}

// Sends the whole list after every edit, not the difference, so the client's copy never depends on
// an earlier message. With no client the edit simply stays local.
void cScenePlaylistForm::FlushCueListToManager()
{
    UWORD cuelist[cCueListWidgetManager::kMaxCues];
    mCueListWidgetManager.StoreToCuelist(cuelist);
    if (mClient)
        mClient->SetCuelist(cuelist);
}

void cScenePlaylistForm::UpdateDropHelp()
{
    // Over the list's own drawing area, which is a child of the list too.
    mUi->mDropHelpLabel->setVisible(mUi->mCurrentPlaylistListbox->GetItemCount() == 0);
    mUi->mDropHelpLabel->raise();
}

// Refills the box from the manager in its present order. The painters are reused, not created
// again, so this suits moves, where only the order has changed. The caller restores selection and
// scroll position afterwards, since emptying the box loses them.
void cScenePlaylistForm::RepopuplateCurrentPlaylistListbox()
{
    cDragAndDropListboxWidget* list = mUi->mCurrentPlaylistListbox;
    list->RemoveAllItems();
    for (UWORD i = 0; i < mCueListWidgetManager.GetNumberOfCues(); ++i)
        if (cSceneListWidgetPainterWithDelete* item = mCueListWidgetManager.GetSceneListWidget(i))
            list->AddItemLater(item);
    list->UpdateList();
}

// Empties the box first and the manager second, because the box would otherwise still refer to
// painters the manager has dropped. It does not touch mSelectedIndex or inform the client, which
// lets LoadCueListToLocal restore the selection after calling it.
void cScenePlaylistForm::ResetLocalCueList()
{
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
    mUi->mCurrentPlaylistListbox->UpdateList();
    UpdateDropHelp();
    mCueListWidgetManager.Empty();
}

// With three rows, row 0 can only move down, row 2 only up and row 1 both ways. An index of -1, or
// one past the end, disables both buttons.
void cScenePlaylistForm::UpdateMoveButtons()
{
    const int s = mSelectedIndex;
    const int n = mUi->mCurrentPlaylistListbox->GetItemCount();
    mUi->mDecrementIndexButton->setEnabled(s > 0 && s < n);
    mUi->mIncrementIndexButton->setEnabled(s >= 0 && s < n - 1);
}

// ---- the client's list -----------------------------------------------------------

void cScenePlaylistForm::LoadCueListToLocal()
{
    cDragAndDropListboxWidget* list = mUi->mCurrentPlaylistListbox;
    // Read before the reset, because emptying the box would lose the scroll position.
    const int offset = list->GetPixelsOffset();
    ResetLocalCueList();
    const QList<UWORD> cues = mClient ? mClient->GetCuelist() : QList<UWORD>();
    for (UWORD cue : cues) {
        // Numbers that are not user scenes are left out, so a row's position can differ from its
        // position in the client's list.
        if (!SceneNumbers::IsUserScene(cue))
            continue;
        // AppendScene may refuse, and the count tells whether it did. The old count is also the
        // new row's index: with 4 cues before and 5 after, the new painter is number 4.
        const UWORD before = mCueListWidgetManager.GetNumberOfCues();
        mCueListWidgetManager.AppendScene(cue);
        if (mCueListWidgetManager.GetNumberOfCues() > before)
            list->AddItemLater(mCueListWidgetManager.GetSceneListWidget(before));
    }
    list->UpdateList();
    if (list->GetItemCount() == 0) {
        UpdateDropHelp();
        DeselectCurrentPlaylistWidget();
        return;
    }
    UpdateDropHelp();
    // The selection is kept by row, not by scene. If row 5 was selected and only 3 rows come back,
    // it is dropped.
    if (mSelectedIndex >= 0 && mSelectedIndex < list->GetItemCount())
        list->SetSelectedIndex(mSelectedIndex, offset);
    else if (mSelectedIndex >= list->GetItemCount())
        DeselectCurrentPlaylistWidget();
    UpdateMoveButtons();
}

// The star marks unsaved changes to a named list. A list without a name gets none, since there is
// no file for it to differ from.
void cScenePlaylistForm::LoadedCuelistDirtyChanged(bool NowDirty)
{
    const QString name = mClient ? mClient->GetLoadedCueFileName() : QString();
    if (NowDirty)
        mUi->mCurrentPlaylistLabel->SetText(
            tr("Current Cue List: %1%2").arg(name, name.isEmpty() ? QString() : QString("*")));
    else
        mUi->mCurrentPlaylistLabel->SetText(tr("Current Cue List: %1").arg(name));
}

// Both lists are repainted whichever scene changed; no rows are rebuilt, so selection and scroll
// position stay as they are.
void cScenePlaylistForm::PatchNameChanged(UWORD)
{
    mUi->mAllScenesListBox->update();
    mUi->mCurrentPlaylistListbox->update();
}

// ---- edits -----------------------------------------------------------------------

void cScenePlaylistForm::ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event)
{
    if (!list || !event)
        return;
    const int count = list->GetItemCount();
    int index = 0;
    if (count > 0) {
        // Half a row is added so that a drop on the lower half of a row goes after it. With rows
        // 40 pixels high in an unscrolled list, a drop at 65 is looked up at 85, in the next row,
        // while one at 50 becomes 70 and stays in row 1.
        const int y = int(event->posF().y() + 0.5) + list->GetItemHeight() / 2;
        index = list->GetIndexOfItemAtLoaction(y, false, false);
        // An index equal to count is valid and means after the last row.
        index = std::max(0, std::min(index, count));
    }
    const int offset = list->GetPixelsOffset();
    int scene = 0;
    // Tested before the box is emptied, so a drag that carries no scene index leaves the list as
    // it was.
    if (!cDragAndDropListboxWidget::ReadDragIndex(event->mimeData(), scene))
        return;
    list->RemoveAllItems();
    mCueListWidgetManager.InsertScene(UWORD(scene), UWORD(index));
    for (UWORD i = 0; i < mCueListWidgetManager.GetNumberOfCues(); ++i)
        list->AddItemLater(mCueListWidgetManager.GetSceneListWidget(i));
    list->UpdateList();
    UpdateDropHelp();
    // A drop after the last row of a full list is refused; the list was
    // emptied and refilled all the same, so its scroll position and selection
    // are put back there too, on its last cue, or it would jump to its top.
    const int selected = std::min(index, list->GetItemCount() - 1);
    // Negative only when the list is still empty after the drop, and then there is no row to
    // select.
    if (selected >= 0) {
        list->SetSelectedIndex(selected, offset);
        mSelectedIndex = selected;
    }
    UpdateMoveButtons();
    FlushCueListToManager();
}

void cScenePlaylistForm::CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item)
{
    if (!Item)
        return;
    cDragAndDropListboxWidget* list = mUi->mCurrentPlaylistListbox;
    // Taken first, because the item leaves the box and the manager further down and the index is
    // needed for both the selection and the removal.
    const int i = Item->GetCueIndex();
    if (mSelectedIndex >= 0) {
        // Example: with row 4 selected, deleting row 2 moves the selection to row 3. Deleting a
        // row below the selection changes nothing here.
        if (i < mSelectedIndex) {
            // The selection stays on the same cue, one row up.
            mSelectedIndex -= 1;
            list->SetSelectedIndex(mSelectedIndex, list->GetPixelsOffset());
        } else if (i == mSelectedIndex) {
            DeselectCurrentPlaylistWidget();
        }
    }
    list->RemoveItem(Item);
    // Deletion is deferred because the request may have come from the painter itself, which must
    // survive until its own call has returned. The box has already released it by this point.
    mCueListWidgetManager.RemoveAndDeleteSceneLaterAtIndex(UWORD(i));
    list->UpdateList();
    UpdateDropHelp();
    UpdateMoveButtons();
    FlushCueListToManager();
}

void cScenePlaylistForm::SelectedPlayListItemChanged(bool Changed)
{
    // Only real changes matter; the index kept here is already right otherwise.
    if (!Changed)
        return;
    mSelectedIndex = mUi->mCurrentPlaylistListbox->GetSelectedIndex();
    UpdateMoveButtons();
}

void cScenePlaylistForm::DecrementIndexButtonPressed()
{
    cDragAndDropListboxWidget* list = mUi->mCurrentPlaylistListbox;
    // Uses the box's own selection and checks it again, so a press that arrives after the list has
    // changed cannot move a row that no longer exists.
    const int s = list->GetSelectedIndex();
    if (s < 1 || s >= list->GetItemCount())
        return;
    // Saved before the refill, so the view does not jump while the cue moves.
    const int offset = list->GetPixelsOffset();
    mCueListWidgetManager.DecrementItemPosition(UWORD(s));
    RepopuplateCurrentPlaylistListbox();
    // The selection follows the cue: row 3 moves to row 2 and stays selected, so repeated presses
    // carry the same cue upwards.
    list->SetSelectedIndex(s - 1, offset);
    mSelectedIndex = s - 1;
    UpdateMoveButtons();
    FlushCueListToManager();
}

void cScenePlaylistForm::IncrementIndexButtonPressed()
{
    cDragAndDropListboxWidget* list = mUi->mCurrentPlaylistListbox;
    const int s = list->GetSelectedIndex();
    // The last row has nothing below it to change places with. In a list of 5, rows 0 to 3 can
    // move down.
    if (s < 0 || s >= list->GetItemCount() - 1)
        return;
    const int offset = list->GetPixelsOffset();
    mCueListWidgetManager.IncrementItemPosition(UWORD(s));
    RepopuplateCurrentPlaylistListbox();
    list->SetSelectedIndex(s + 1, offset);
    mSelectedIndex = s + 1;
    UpdateMoveButtons();
    FlushCueListToManager();
}

// ---- files -----------------------------------------------------------------------

void cScenePlaylistForm::SaveCueListButtonPressed()
{
    // An empty list is turned away before a name is asked for.
    if (mUi->mCurrentPlaylistListbox->GetItemCount() == 0) {
        mEmptyCueListPopup->Display();
        return;
    }
    // Cleared each time, since the same keyboard still holds the name typed last.
    mKeyboard->SetText(QString());
    mKeyboard->Open(cScreenScaling::GetScaledGeometry(ScenePlaylistFormLocal::kKeyboardRect), this, false);
}

void cScenePlaylistForm::KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result)
{
    if (Keyboard != mKeyboard)
        return;
    // Closed before the result is examined, so cancelling closes it too.
    mKeyboard->Close();
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // The empty test and the search for an existing list both use the name as TypedName returns
    // it, not the raw text, and so does the save.
    const QString name = StoredNameRules::TypedName(mKeyboard->GetText());
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    if (mClient && mClient->CuelistExists(name)) {
        // The save now waits for an answer, so the name is kept in a member until
        // ActionPopupResult receives it.
        mPendingCueListName = name;
        delete mOverwritePopup;
        mOverwritePopup = new cPopupMessage(this, tr("Overwrite?"), tr("Overwrite cue list '%1'.\nContinue?").arg(name),
                                            POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true);
        mOverwritePopup->Display();
        return;
    }
    // Only the name is passed when saving. The cues themselves have already reached the client
    // through the flush that ends each edit.
    DeselectCurrentPlaylistWidget();
    if (mClient)
        mClient->SaveCuelist(name);
}

// Receives the answers of the form's popups and tells them apart by pointer. Anything but a
// positive answer changes nothing, so refusing to overwrite leaves the stored list alone.
void cScenePlaylistForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || !popup)
        return;
    if (popup == mClearListPopup) {
        DeselectCurrentPlaylistWidget();
        ResetLocalCueList();
        // Sends the now empty list, so the client drops its cues as well.
        FlushCueListToManager();
    } else if (popup == mOverwritePopup) {
        DeselectCurrentPlaylistWidget();
        if (mClient)
            mClient->SaveCuelist(mPendingCueListName);
    }
}

void cScenePlaylistForm::LoadCueListButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    // The external controller is released from its current widget before another form covers this
    // one. There may be no manager, hence the test.
    if (cExternalControllerManagerBase* manager = ScenePlaylistFormLocal::ExternalControllers())
        manager->DisconnectCurrentWidget();
    mLoadPlaylistForm->Display();
}

void cScenePlaylistForm::UpdateCueListButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    if (cExternalControllerManagerBase* manager = ScenePlaylistFormLocal::ExternalControllers())
        manager->DisconnectCurrentWidget();
    mUpdatePlaylistForm->Display();
}

void cScenePlaylistForm::ManageCueListsButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    mManagePlaylistForm->Display();
}

void cScenePlaylistForm::ClearCurrentCueListButtonPressed()
{
    // Only asks the question; the clearing itself happens in ActionPopupResult.
    mClearListPopup->Display();
}
