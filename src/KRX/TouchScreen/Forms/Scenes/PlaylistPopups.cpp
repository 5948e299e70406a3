/*
 * Builds three cue list popups on one shared base, whose constructor makes the panel, the list and
 * two buttons from the texts and styles each derived class passes in. The list is filled from the
 * scene client at construction and again at each CueFileListChanged, and the selection decides
 * whether the action button is enabled. Display computes a rectangle and puts the popup on the
 * parent form's local layer; Close releases the external controller and takes it off again. The
 * derived classes differ mainly in ActionPressed, which hands the selected name to the client.
 */
#include "KRX/TouchScreen/Forms/Scenes/PlaylistPopups.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PlaylistPopupsLocal {
// Null when no manager holder exists, so callers must cope with running without external
// controllers.
cExternalControllerManagerBase* ExternalControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

void ReleaseExternalControl()
{
    if (cExternalControllerManagerBase* manager = ExternalControllers())
        manager->DisconnectCurrentWidget();
}

// The fallback for a popup created without a client. The result can still be null, which is why
// mClient is tested before each use.
cSceneManagerIntermediateClient* HolderClient()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                           : nullptr;
}

QString CommonButton(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The button belongs to `parent` through Qt's ownership. Its minimum size is given unscaled,
// because the base constructor calls the scaling once all children exist.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setMinimumSize(100, 30);
    ApplySwitchStyleByName(button, style);
    button->SetLabelText(label);
    return button;
}
} // namespace PlaylistPopupsLocal

// Both pointers may be null. Without a client the list stays empty and actions send nothing;
// without a parent form the popup is never put on a layer.
cPlaylistPopupBase::cPlaylistPopupBase(cFormBase* parent, cSceneManagerIntermediateClient* client, const sLook& look)
    : QWidget(parent), mClient(client ? client : PlaylistPopupsLocal::HolderClient()), mParentForm(parent)
{
    using namespace PlaylistPopupsLocal;
    setObjectName(QString("%1 - %2").arg(look.mClassName, parent ? parent->objectName() : QString("NULL")));
    resize(380, 347);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mPanel");
    outer->addWidget(mPanel);
    auto* column = new QVBoxLayout(mPanel);
    column->setObjectName("verticalLayout");
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(margins.left(), 50, margins.right(), margins.bottom());
    mList = new cKRXListboxWidget(mPanel);
    mList->setObjectName("mCuelistsListbox");
    column->addWidget(mList, 1);
    auto* row = new QHBoxLayout;
    row->setObjectName("horizontalLayout");
    row->setContentsMargins(6, 0, 6, 0);
    mActionButton = MakeButton(mPanel, "mActionButton", look.mActionStyle, look.mActionLabel);
    // Nothing is selected yet; from here on SelectedItemChanged decides the enabled state.
    mActionButton->setEnabled(false);
    mCloseButton = MakeButton(mPanel, "mCloseButton", "MOMENTARY_DEFAULT", look.mCloseLabel);
    row->addWidget(mActionButton);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(mCloseButton);
    column->addLayout(row);

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title height is passed as a UBYTE, so the scaled value has to stay below 256: a scaling
    // factor of 1.5 gives 54.
    mPanel->SetTitle(look.mTitle, UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
    mList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    // ActionPressed is pure virtual in this class. The call is made only when the button is
    // released, by which time the derived object is complete and its override runs.
    connect(mActionButton, &cSwitchWidget::Released, this, [this] { ActionPressed(); });
    connect(mCloseButton, &cSwitchWidget::Released, this, &cPlaylistPopupBase::Close);
    {
        // The block keeps the poll lock just for the creation of the driver; it is released before
        // the client is connected and the list filled.
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mList, look.mDriverName, ExternalControllers(),
                                                       cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    }
    if (mClient)
        connect(mClient, &cSceneManagerIntermediateClient::CueFileListChanged, this,
                &cPlaylistPopupBase::SetPlaylistFilenames);
    // The signal only covers later changes, so the names the client already has are fetched here
    // once.
    SetPlaylistFilenames();
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cPlaylistPopupBase::SelectedItemChanged);
    // Scaling comes after the last child is created, so that it reaches the whole layout.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

// Rebuilds the whole list instead of merging changes. The last step recomputes the action button,
// since the item that was selected may no longer exist.
void cPlaylistPopupBase::SetPlaylistFilenames()
{
    const QList<QString> names = mClient ? mClient->GetCueFileList() : QList<QString>();
    mList->RemoveAndDeleteAllItems();
    for (const QString& name : names)
        mList->AddItemLater(name);
    mList->UpdateList();
    SelectedItemChanged();
}

// Index 0 is a valid selection; the button needs both a non-negative index and an actual item.
void cPlaylistPopupBase::SelectedItemChanged()
{
    mActionButton->setEnabled(mList->GetSelectedIndex() >= 0 && mList->GetSelectedItem());
}

QString cPlaylistPopupBase::SelectedName() const
{
    return mList->GetSelectedItem() ? mList->GetSelectedItemDescription() : QString();
}

void cPlaylistPopupBase::Display()
{
    // Centred in the form's 790 x 600 centre area.
    const double scale = cScreenScaling::GetScalingFactor();
    // At scale 1 and a size of 380 x 347, left is 395 - 190 = 205 and top is 300 - 173 = 127, the
    // halved height being an integer division. width() and height() are taken as already scaled.
    const int left = int(790 * scale / 2 - width() / 2);
    const int top = int(600 * scale / 2 - height() / 2);
    // Kept as a member because ExternalCloseRequest tests later presses against it.
    mGeometry = QRect(left, top, width(), height());
    if (mParentForm)
        mParentForm->AddToLocalLayer(this, mGeometry, eUILayer(kLayer), true);
}

void cPlaylistPopupBase::Close()
{
    PlaylistPopupsLocal::ReleaseExternalControl();
    if (mParentForm)
        mParentForm->RemoveFromLocalLayer(this);
}

// `Pos` must be in the same coordinates as mGeometry, those of the parent form. The edges count as
// inside: with left 205 and width 380, a press at x = 584 keeps the popup and one at x = 585
// closes it.
void cPlaylistPopupBase::ExternalCloseRequest(QPoint Pos)
{
    if (!mGeometry.contains(Pos))
        Close();
}

// ---- load ------------------------------------------------------------------------

cLoadPlaylistForm::cLoadPlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client)
    : cPlaylistPopupBase(parent, client,
                         {"cLoadPlaylistForm", tr("Load Cue Lists"), "MOMENTARY_GREEN", tr("Load"),
                          PlaylistPopupsLocal::CommonButton("Cancel"), "Scenes Play List Load List"})
{
}

void cLoadPlaylistForm::ActionPressed()
{
    // OkButtonPressed can get here without the button, so its disabled state alone does not
    // guarantee a selection.
    if (!mList->GetSelectedItem())
        return;
    if (mClient)
        mClient->OpenCuelist(SelectedName());
    Close();
}

// ---- manage ----------------------------------------------------------------------

cManagePlaylistForm::cManagePlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client)
    : cPlaylistPopupBase(parent, client,
                         {"cManagePlaylistForm", tr("Manage Cue Lists", "Panel title font"),
                          "MOMENTARY_RED_ICON_DELETE_BUTTON", PlaylistPopupsLocal::CommonButton("Delete"),
                          PlaylistPopupsLocal::CommonButton("Close"), "Scenes Play List Delete List"})
{
}

void cManagePlaylistForm::Display()
{
    // Whatever widget the external controller is on is let go before this popup appears.
    PlaylistPopupsLocal::ReleaseExternalControl();
    cPlaylistPopupBase::Display();
}

void cManagePlaylistForm::ActionPressed()
{
    if (!mList->GetSelectedItem())
        return;
    // The disconnection is requested before the deletion, while the selected item is still in the
    // list.
    mList->PublicRequestDisconnection();
    // The list refills when the surface reports the file gone.
    if (mClient)
        mClient->DeleteCuelist(SelectedName());
}

// ---- update ----------------------------------------------------------------------

cUpdatePlaylistForm::cUpdatePlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client)
    : cPlaylistPopupBase(parent, client,
                         {"cUpdatePlaylistForm", tr("Update Cue List"), "MOMENTARY_GREEN", tr("Update"),
                          PlaylistPopupsLocal::CommonButton("Cancel"), "Scenes Play List Update List"})
{
}

// Matches on the exact name and takes the first hit. If no entry matches, the selection is
// cleared. Both ways call SelectedItemChanged directly, so the button state does not depend on the
// list emitting its signal.
void cUpdatePlaylistForm::SelectCurrentCueList()
{
    const QString loaded = mClient ? mClient->GetLoadedCueFileName() : QString();
    for (int i = 0; i < mList->GetItemCount(); ++i)
        if (mList->GetItemDescriptionAtIndex(i) == loaded) {
            mList->SetSelectedIndex(i);
            SelectedItemChanged();
            return;
        }
    mList->SetNoSelectedItem();
    SelectedItemChanged();
}

// Computes the same centred rectangle as the base, but selects the loaded file first, so the popup
// appears with its selection already made.
void cUpdatePlaylistForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    mGeometry = QRect(int(scale * 790 * 0.5 - width() / 2), int(scale * 600 * 0.5 - height() / 2), width(), height());
    SelectCurrentCueList();
    if (mParentForm)
        mParentForm->AddToLocalLayer(this, mGeometry, eUILayer(kLayer), true);
}

void cUpdatePlaylistForm::ActionPressed()
{
    if (!mList->GetSelectedItem())
        return;
    const QString name = SelectedName();
    // At most one question exists at a time. Deleting the previous one is harmless when the
    // pointer is null, and PopupResult accepts only the current one.
    delete mConfirmation;
    mConfirmation = new cPopupMessage(mParentForm, tr("Update?"), tr("Update cue list '%1'.\nContinue?").arg(name),
                                      POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true, nullptr, false);
    connect(mConfirmation, &cPopupMessage::PopupResult, this, &cUpdatePlaylistForm::PopupResult);
    mConfirmation->Display();
}

// Any answer but the positive one leaves the popup open with its selection, so the user can choose
// again.
void cUpdatePlaylistForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION || !Source || Source != mConfirmation)
        return;
    // The list may have changed while the question stood: nothing chosen, nothing saved.
    if (!mList->GetSelectedItem())
        return;
    if (mClient)
        mClient->SaveCuelist(SelectedName());
    Close();
}
