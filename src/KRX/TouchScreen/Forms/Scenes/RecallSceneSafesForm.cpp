#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"

#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

cRecallSceneSafesForm::cRecallSceneSafesForm(QWidget* parent, cSceneManagerIntermediateClient* client)
    : cFormBase(parent),
      mClient(client ? client
                     : (cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                                        : nullptr))
{
    setObjectName("cRecallSceneSafesForm");
    SetHelpTag("RecallFilter");
    resize(768, 530);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mRecallFilterPanel");
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mPanel->setGeometry(0, 0, 768, 530);
    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName("mCloseButton");
    mCloseButton->setGeometry(608, 480, 150, 30);
    ApplySwitchStyleByName(mCloseButton, "MOMENTARY_DEFAULT");
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    connect(mCloseButton, &cSwitchWidget::Released, this, &cRecallSceneSafesForm::RequestToClose);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    if (mClient) {
        connect(mClient, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::StageBoxFilterReceived, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::SurfaceFilterReceived, Qt::QueuedConnection);
    }
}

void cRecallSceneSafesForm::SetScene(UWORD sceneNumber)
{
    mSceneIndex = UWORD(sceneNumber - 1);
    QString name;
    if (mClient && mClient->GetStageBoxIntermediateData())
        name = mClient->GetStageBoxIntermediateData()->GetSceneName(mSceneIndex);
    mPanel->SetTitle(tr("Recall Filter - %1").arg(name), UBYTE(cScreenScaling::Scaled(32)));
    if (mClient)
        mClient->PostGetSceneRecallFilters(mSceneIndex);
}

QString cRecallSceneSafesForm::GetTitle() const { return mPanel->GetTitle(); }

void cRecallSceneSafesForm::SetLocked(bool locked) { mLocked = locked; }

void cRecallSceneSafesForm::StageBoxFilterReceived(UWORD SceneNumber)
{
    if (SceneNumber == mSceneIndex && mClient && mClient->GetStageBoxIntermediateData())
        mStageBoxFilter = mClient->GetStageBoxIntermediateData()->GetStageBoxRecallFilter();
}

void cRecallSceneSafesForm::SurfaceFilterReceived(UWORD SceneNumber)
{
    if (SceneNumber == mSceneIndex && mClient && mClient->GetSurfaceIntermediateData())
        mSurfaceFilter = mClient->GetSurfaceIntermediateData()->GetSurfaceRecallFilter();
}
