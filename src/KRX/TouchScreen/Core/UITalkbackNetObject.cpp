/*
 * Shows or hides the talkback assignment form as reports of the surface's switch arrive.
 * EntrypointMessage only emits a signal, which the object connects to its own slot, so the form is
 * touched on the thread this object lives in. The slot finds the dialog and form afresh on each
 * change instead of keeping pointers, and mFormOnLayer remembers whether the form still has to be
 * taken down.
 */
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

namespace {
// The dialog that builds this object (the Settings or Unified one) and its
// form; false, logged, when either is missing.
bool FindTalkbackForm(cGlobalLayerHost*& dialog, cTalkbackAssignmentForm*& form)
{
    dialog = cGlobalLayerHost::Find(eTouchScreenSettings);
    if (!dialog) {
        QZ_ERROR("UserInterfaceDialog is NULL");
        return false;
    }
    form = dialog->GetTalkbackAssignmentForm();
    if (!form) {
        QZ_ERROR("TalkbackAssignmentForm is NULL");
        return false;
    }
    return true;
}
} // namespace

cUITalkbackNetObject::cUITalkbackNetObject(QObject* parent, const char* name)
    : QObject(parent), cNetObject(name, 1, false, false)
{
    // A queued connection can only carry argument types that Qt's meta-type system knows by name,
    // so this comes before the connect.
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cUITalkbackNetObject::AssignSwitchStateChangedSignal, this,
            &cUITalkbackNetObject::AssignSwitchStateChangedSlot);
    CreateStaticAssignments();
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    // The form belongs to the dialog's layer and would stay there, blocking, after the object that
    // removes it is gone.
    if (mFormOnLayer)
        RemoveTalkbackAssignFormFromGlobalLayer();
    Unregister();
}

void cUITalkbackNetObject::CreateStaticAssignments()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char path[sParameterLinkingCommand::kPathSize];
    snprintf(path, sizeof(path), "%s%s", surface ? surface->GetHostPrefix() : "", kSwitchName);
    CreateAssignmentsUtility(path, PARAMETER_BASE, GetObjectName(), PARAMETER_BASE, false, 0, 0);
}

void cUITalkbackNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(1, GetObjectName()))
        emit AssignSwitchStateChangedSignal(message.GetDataBufferUBYTE(0));
}

void cUITalkbackNetObject::AssignSwitchStateChangedSlot(UBYTE state)
{
    // A nonzero byte of whatever value counts as on.
    if (state)
        AddTalkbackAssignFormToGlobalLayer();
    else
        RemoveTalkbackAssignFormFromGlobalLayer();
}

void cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayer()
{
    cGlobalLayerHost* dialog = nullptr;
    cTalkbackAssignmentForm* form = nullptr;
    if (!FindTalkbackForm(dialog, form))
        return;
    // Set only once dialog and form are both found, so a failed lookup leaves nothing for the
    // destructor to undo.
    mFormOnLayer = true;
    sLayeredWidgetDetail detail;
    detail.mWidget = form;
    // The form keeps the position and size it already has; only its layer and blocking are chosen
    // here.
    detail.mRect = form->geometry();
    detail.mLayer = kFormLayer;
    detail.mBlocking = true;
    dialog->PublicAddToGlobalLayer(detail);
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    cGlobalLayerHost* dialog = nullptr;
    cTalkbackAssignmentForm* form = nullptr;
    if (!FindTalkbackForm(dialog, form))
        return;
    // When the lookup fails the flag stays true, so the destructor tries the removal once more.
    mFormOnLayer = false;
    // The form is told while it is still on the layer, before the dialog takes it off.
    form->AboutToBeRemovedFromGlobalLayer();
    dialog->PublicRemoveFromGlobalLayer(form);
}
