#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"

#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

cScenePlaylistForm::cScenePlaylistForm(cSceneManagerIntermediateClient* client, QWidget* parent)
    : cFormBase(parent), mClient(client)
{
    setObjectName("cScenePlaylistForm");
    SetHelpTag("ScenePlaylistEditor");
    resize(788, 550);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mCueListPanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setGeometry(10, 10, 340, 530);
    mCueList = new cKRXListboxWidget(mPanel);
    mCueList->setObjectName("mCueList");
    mCueList->setGeometry(10, 10, 320, 510);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mCueList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    if (mClient)
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this, &cScenePlaylistForm::CuelistChanged,
                Qt::QueuedConnection);
    CuelistChanged();
}

void cScenePlaylistForm::CuelistChanged()
{
    mCueList->RemoveAndDeleteAllItems();
    if (mClient) {
        const QList<UWORD> cues = mClient->GetCuelist();
        UWORD slot = 0;
        for (UWORD scene : cues)
            if (SceneNumbers::IsUserScene(scene))
                mCueList->AddItemLater(new cSceneListWidgetPainterWithDelete(scene, slot++, mCueList));
    }
    mCueList->UpdateList();
}
