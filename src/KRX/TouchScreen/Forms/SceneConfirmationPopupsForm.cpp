/*
 * Turns a scene request from the client into a Yes/No popup and sends the answer back. The three
 * request slots all go through Ask, which puts a fresh popup on the dialog's global layer, and
 * ActionPopupResult tells by the popup's pointer which reply to send. The store and new-scene
 * indexes are kept from question to answer, because their replies carry them. Client and dialog
 * are looked up at each use, and when one is missing the step is logged and dropped.
 */
#include "KRX/TouchScreen/Forms/SceneConfirmationPopupsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

namespace {

// Null while there is no UI manager holder, so callers have to test the result.
cSceneManagerIntermediateClient* SceneConfirmationClient()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                           : nullptr;
}

// The dialog that shows the settings screens: the one the scene questions belong on.
cGlobalLayerHost* SceneConfirmationDialog()
{
    return cGlobalLayerHost::Find(eTouchScreenSettings);
}

} // namespace

cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cSceneConfirmationPopupsForm");
    ConnectSignalSlots();
}

cSceneConfirmationPopupsForm::~cSceneConfirmationPopupsForm()
{
    // A question still open goes with the form: left on the dialog's layer,
    // its buttons would answer to a form that is gone.
    for (cPopupMessage* popup : {mSceneRecallConfirmationPopup, mSceneStoreConfirmationPopup, mNewSceneConfirmationPopup}) {
        // An answered popup is kept but hidden, so only one still showing has to come off the
        // layer. In a destructor this virtual call runs this class's own version.
        if (popup && !popup->isHidden())
            RemoveFromGlobalLayer(popup);
        // Deleting the popup also takes it out of its parent's child list, so the parent does not
        // delete it a second time. A null pointer is harmless here.
        delete popup;
    }
}

void cSceneConfirmationPopupsForm::ConnectSignalSlots()
{
    // Runs once, from the constructor, so the client must exist before the form is built;
    // otherwise no request reaches it.
    cSceneManagerIntermediateClient* client = SceneConfirmationClient();
    if (!client) {
        QZ_ERROR("SceneManagetIntermdiateClient = NULL");
        return;
    }
    // The client raises its requests where it receives its messages.
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest, Qt::QueuedConnection);
    // Queued delivery copies the index and runs the slot from the event loop of the form's thread,
    // and Qt allows widgets to be created only in the GUI thread.
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneStoreAllConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest, Qt::QueuedConnection);
    connect(client, &cSceneManagerIntermediateClient::SurfaceNewSceneConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::NewSceneConfirmationRequest, Qt::QueuedConnection);
}

// The popup is passed as a reference to the member pointer, so the new question lands in the
// member that ActionPopupResult compares against.
void cSceneConfirmationPopupsForm::Ask(cPopupMessage*& popup, const QString& title, const QString& text)
{
    if (popup) {
        // Comes off the layer before it is deleted, so that the layer is not left with a pointer
        // to a dead widget.
        RemoveFromGlobalLayer(popup);
        delete popup;
        popup = nullptr;
    }
    popup = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, false, true);
    popup->SetSelfClosing(true);
    AddToGlobalLayer(sLayeredWidgetDetail{popup, popup->Location(), cPopupMessage::kPopupLayer, true});
}

void cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest(UWORD SceneIndex)
{
    // The index counts from zero and the text from one, so index 4 asks about scene 5. It is not
    // kept, as the recall reply carries only the answer.
    Ask(mSceneRecallConfirmationPopup, tr("Recall Scene?"),
        tr("Recall scene %1.\nContinue?").arg(int(SceneIndex) + 1));
}

void cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest(UWORD SceneIndex)
{
    // A newer request replaces this index together with the popup, so the answer goes out with the
    // scene last asked about.
    mStoreSceneIndex = SceneIndex;
    Ask(mSceneStoreConfirmationPopup, tr("Store Scene?"),
        tr("Store scene %1.\nContinue?").arg(int(mStoreSceneIndex) + 1));
}

void cSceneConfirmationPopupsForm::NewSceneConfirmationRequest(UWORD SceneIndex)
{
    mNewSceneIndex = SceneIndex;
    Ask(mNewSceneConfirmationPopup, tr("New Scene?"),
        tr("Create new scene %1.\nContinue?").arg(int(mNewSceneIndex) + 1));
}

void cSceneConfirmationPopupsForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    // Packs the arguments and hands over to the overload below, so both ways in share its check
    // for a missing dialog.
    AddToGlobalLayer(sLayeredWidgetDetail{widget, rect, int(layer), blocking});
}

void cSceneConfirmationPopupsForm::AddToGlobalLayer(sLayeredWidgetDetail detail)
{
    cGlobalLayerHost* dialog = SceneConfirmationDialog();
    if (!dialog) {
        QZ_ERROR("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(detail);
}

void cSceneConfirmationPopupsForm::RemoveFromGlobalLayer(QWidget* widget)
{
    // Without a dialog the function returns early and the widget keeps the parent it has.
    cGlobalLayerHost* dialog = SceneConfirmationDialog();
    if (!dialog) {
        QZ_ERROR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
    // The layer took it as the dialog's; it is this form's again, kept
    // until the next question of its kind replaces it.
    if (widget && widget->parentWidget() != this)
        widget->setParent(this);
}

void cSceneConfirmationPopupsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    cSceneManagerIntermediateClient* client = SceneConfirmationClient();
    if (!client) {
        QZ_ERROR("Unable to get Scene Managet Intermdiate Client");
        return;
    }
    // Any result other than the positive action counts as a No, and that refusal is sent to the
    // client too. A popup that matches none of the three members sends nothing.
    const bool confirmed = result == MESSAGE_RESULT_POSITIVE_ACTION;
    if (popup == mSceneRecallConfirmationPopup)
        client->SurfaceSceneRecallConfirmationReply(confirmed);
    else if (popup == mSceneStoreConfirmationPopup)
        client->SurfaceSceneStoreConfirmationReply(confirmed, mStoreSceneIndex);
    else if (popup == mNewSceneConfirmationPopup)
        client->SurfaceNewSceneConfirmationReply(confirmed, mNewSceneIndex);
}
