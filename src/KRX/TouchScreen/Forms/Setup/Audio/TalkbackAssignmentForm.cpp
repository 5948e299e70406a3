/*
 * Runs one talkback assignment page in two roles, chosen by the local flag. A local page lets its
 * block and mains popup display themselves, while a global page puts its popups on the
 * touch-screen settings dialog's global layer. The signals of mBlock and mContainer lead to
 * PermissionBlocked and MainsChannelSelectedSlot, which on a global page pass a popup to
 * AddToGlobalLayer. AboutToBeRemovedFromGlobalLayer takes those popups off again when the page
 * itself leaves.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"

cTalkbackAssignmentForm::cTalkbackAssignmentForm(bool local, QWidget* parent)
    : cMixAssignmentFormBase(parent, local,
                             QByteArray(local ? "Local" : "Global") + " Talkback Assign Switch", kFirstParameter,
                             tr("Activate Mains?"), tr("This will route Talkback to the Mains channel.\nContinue?"))
{
    setObjectName(QStringLiteral("cTalkbackAssignmentForm"));
    SetHelpTag("Talkback");
    // The global page shows the permission popup itself, on the dialog's layer.
    mBlock->SetWillCreatePopup(local);
    connect(mBlock, &cBlockingWidget::PermissionBlocked, this, &cTalkbackAssignmentForm::PermissionBlocked);
    // The base's connection would display the popup on the form holder's
    // layer, which the global page has none of.
    disconnect(mContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
               &cMixAssignmentFormBase::MainsChannelSelectedSlot);
    connect(mContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cTalkbackAssignmentForm::MainsChannelSelectedSlot);
    // A local page leaves this pointer null, so its PermissionBlocked does nothing and the block's
    // own popup is the one shown.
    if (!local)
        mPermissionPopup =
            new cPopupMessage(this, tr("User Permissions"),
                              tr("Current user does not have permission to modify these settings"), POPUP_BUTTONS_OK,
                              MESSAGE_ICON_WARNING, false, true);
}

void cTalkbackAssignmentForm::MainsChannelSelectedSlot()
{
    // The popup is held weakly, so it can already be gone when the container's signal arrives.
    if (!mMainsPopup)
        return;
    if (mLocal)
        mMainsPopup->Display();
    else
        AddToGlobalLayer(mMainsPopup, mMainsPopup->Location(), eUILayer(7), true);
}

void cTalkbackAssignmentForm::PermissionBlocked()
{
    if (mPermissionPopup)
        AddToGlobalLayer(mPermissionPopup, mPermissionPopup->Location(), eUILayer(7), true);
}

void cTalkbackAssignmentForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    // The dialog is looked up on each call and not kept, so a request made while there is none is
    // logged and dropped.
    cGlobalLayerHost* dialog = cGlobalLayerHost::Find(eTouchScreenSettings);
    if (!dialog) {
        QZ_ERROR("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(sLayeredWidgetDetail{widget, rect, layer, blocking});
}

void cTalkbackAssignmentForm::RemoveFromGlobalLayer(QWidget* widget)
{
    cGlobalLayerHost* dialog = cGlobalLayerHost::Find(eTouchScreenSettings);
    if (!dialog) {
        QZ_ERROR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    // Counted before the local check, so the figure includes calls on a local page, which has no
    // popups to take off.
    ++mRemovals;
    if (mLocal)
        return;
    for (cPopupMessage* popup : {mMainsPopup.data(), mPermissionPopup.data()})
        if (popup)
            RemoveFromGlobalLayer(popup);
}
