/*
 * Ties the range form to the dialog and to the scene client. A scene change sets both ends of the
 * form's range, opening loads the filters and puts the help tag on the dialog, and closing saves
 * the filters and takes the tag off again.
 */
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"

#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Scenes/UpdateSceneSafesForm.h"

cUpdateSceneSafesFormPopup::cUpdateSceneSafesFormPopup(cUserInterfaceDialog* dialog)
    : cPopupMenuBase(dialog, South), mDialog(dialog)
{
    setObjectName("cUpdateSceneSafesFormPopup");
    SetHelpTag(kHelpTag);
    mForm = new cUpdateSceneSafesForm(this);
    // The form keeps its width and takes the screen's height.
    const QRect area(mForm->x(), mForm->y(), mForm->width(), cScreenScaling::Scaled(768));
    mForm->setGeometry(area);
    setGeometry(area);
    SetMenuContainer(mForm, false);
    hide();
    if (cUIManagerHolder::HasInstance())
        if (cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()) {
            // Made when first needed, maybe long after the last change: it
            // starts on the current scene as the client holds it.
            const UWORD current = scenes->GetCurrentSceneIndex();
            if (SceneNumbers::IsUserScene(current))
                SceneIndexesChanged(current, scenes->SceneIndexToNumber(current), scenes->GetGoSceneIndex(), 0);
            // Queued, so later changes arrive through the event loop, while the call above fills
            // the form before the constructor returns.
            connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                    &cUpdateSceneSafesFormPopup::SceneIndexesChanged, Qt::QueuedConnection);
        }
}

// A popup destroyed while open still takes its help tag off the dialog.
cUpdateSceneSafesFormPopup::~cUpdateSceneSafesFormPopup()
{
    if (mHelpPushed && mDialog)
        mDialog->PopOverrideHelpTag();
}

// Just the current scene's number is used; scene 12 gives the range 12 to 12.
void cUpdateSceneSafesFormPopup::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD)
{
    mRangeScene = CurrentSceneNumber;
    mForm->SetStartScene(CurrentSceneNumber);
    mForm->SetEndScene(CurrentSceneNumber);
}

void cUpdateSceneSafesFormPopup::Open()
{
    // Leaves before the filters are loaded, so a blocked popup keeps what the form holds.
    if (mBlocked)
        return;
    mForm->LoadFilters();
    cPopupMenuBase::Open();
    // Opening twice pushes one tag, which the single pop in Close or the destructor then matches.
    if (mDialog && !mHelpPushed) {
        mDialog->PushOverrideHelpTag(kHelpTag);
        mHelpPushed = true;
    }
}

void cUpdateSceneSafesFormPopup::Close()
{
    mForm->SaveFilters();
    cPopupMenuBase::Close();
    if (mDialog && mHelpPushed) {
        mDialog->PopOverrideHelpTag();
        mHelpPushed = false;
    }
}

void cUpdateSceneSafesFormPopup::AddToLayer()
{
    if (mDialog)
        mDialog->PublicAddToGlobalLayer(sLayeredWidgetDetail{this, geometry(), kLayer, false});
}

void cUpdateSceneSafesFormPopup::RemoveFromLayer()
{
    if (mDialog)
        mDialog->PublicRemoveFromGlobalLayer(this);
}
