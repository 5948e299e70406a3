/*
 * Ties the recall filter page to the scene client. SetScene posts a request for the two filters
 * and titles the page at once; the filters arrive later as client signals, which first reach the
 * model and then, queued, the base class slots that refresh switches and dots. The edited filters
 * stay in the model, and the getters hand out references to them. Locking only disables the
 * editing controls.
 */
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"

#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesTableModelBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"

namespace RecallSceneSafesFormLocal {
// A client passed in wins over the holder's. The result may be null, and the form then makes no
// connections and sends no requests.
cSceneManagerIntermediateClient* ClientOr(cSceneManagerIntermediateClient* client)
{
    if (client)
        return client;
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                           : nullptr;
}
} // namespace RecallSceneSafesFormLocal

// ClientOr is called twice because the model has to exist before the base class is constructed,
// and mClient is initialised only after that.
cRecallSceneSafesForm::cRecallSceneSafesForm(QWidget* parent, cSceneManagerIntermediateClient* client)
    : cRecallSceneSafesFormBase(
          new cRecallSceneSafesTableModel(nullptr, RecallSceneSafesFormLocal::ClientOr(client)), parent),
      mClient(RecallSceneSafesFormLocal::ClientOr(client))
{
    SetHelpTag("RecallSceneSafes");
    setObjectName("cRecallSceneSafesForm");
    CreateUI(tr("Block", "Table button label"), tr("Allow", "Table button label"), "RECALL_FILTER_BUTTON");
    if (mClient) {
        // Queued after the model's own connections: the model has the new filter when these run.
        connect(mClient, &cSceneManagerIntermediateClient::SurfaceSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::SurfaceSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::StageBoxSceneRecallFilterReceived, this,
                &cRecallSceneSafesForm::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
    }
}

void cRecallSceneSafesForm::SetScene(UWORD sceneNumber)
{
    // The client counts scenes from 0: scene 12 on the page is requested as 11. The caller must
    // pass at least 1, as 0 would wrap round to the highest UWORD.
    const UWORD scene = UWORD(sceneNumber - 1);
    if (mClient)
        mClient->PostGetSceneRecallFilters(scene);
    // The name comes from the data the client already holds, without waiting for the filters. If
    // there is none, the title has an empty name.
    QString name;
    if (mClient && mClient->GetStageBoxIntermediateData())
        name = mClient->GetStageBoxIntermediateData()->GetSceneName(scene);
    mUi->mMainPanel->SetTitle(tr("Recall Filter - %1", "%1:Patch name").arg(name),
                              UBYTE(int(36 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                              Qt::AlignHCenter);
    mUi->mCloseButton->show();
}

// The close button is left out on purpose of the locked set, so a locked page can still be left.
// The panel of other safes is skipped while it does not exist.
void cRecallSceneSafesForm::SetLocked(bool locked)
{
    mLocked = locked;
    mUi->mSetAllButton->setEnabled(!locked);
    mUi->mResetAllButton->setEnabled(!locked);
    mUi->mSafesTable->SetContentsEnabled(!locked);
    mUi->mToggleAllButton->setEnabled(!locked);
    if (mOtherSafesPanel)
        mOtherSafesPanel->setEnabled(!locked);
}

// Refers to the model's own filter rather than a copy. The model must have one, since the pointer
// is dereferenced untested; the same holds for GetSurfaceFilter.
const cStageBoxSceneSafesOrRecallFilter& cRecallSceneSafesForm::GetStageBoxFilter() const
{
    return *GetStageBoxSceneSafesOrRecallFilter();
}

const cSurfaceSceneSafesOrRecallFilter& cRecallSceneSafesForm::GetSurfaceFilter() const
{
    return *GetSurfaceSceneSafesOrRecallFilter();
}

QString cRecallSceneSafesForm::GetTitle() const { return mUi->mMainPanel->GetTitle(); }

cSwitchWidget* cRecallSceneSafesForm::GetCloseButton() const { return mUi->mCloseButton; }
