#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

cUpdateSceneSafesFormPopup::cUpdateSceneSafesFormPopup(cUserInterfaceDialog* dialog)
    : cPopupMenuBase(dialog, South), mDialog(dialog)
{
    setObjectName("cUpdateSceneSafesFormPopup");
    SetHelpTag(kHelpTag);
    auto* panel = new QWidget(this);
    panel->setObjectName("mUpdateSceneSafesPanel");
    const QRect area = cScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    panel->setGeometry(area);
    setGeometry(area);
    SetMenuContainer(panel, false);
    hide();
    if (cUIManagerHolder::HasInstance())
        if (cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient())
            connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                    &cUpdateSceneSafesFormPopup::SceneIndexesChanged, Qt::QueuedConnection);
}

cUpdateSceneSafesFormPopup::~cUpdateSceneSafesFormPopup()
{
    if (mHelpPushed && mDialog)
        mDialog->PopOverrideHelpTag();
}

void cUpdateSceneSafesFormPopup::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD)
{
    mRangeScene = CurrentSceneNumber;
}

void cUpdateSceneSafesFormPopup::Open()
{
    if (mBlocked)
        return;
    cPopupMenuBase::Open();
    if (mDialog && !mHelpPushed) {
        mDialog->PushOverrideHelpTag(kHelpTag);
        mHelpPushed = true;
    }
}

void cUpdateSceneSafesFormPopup::Close()
{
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
