#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace EmbeddedRecallFormLocal {
constexpr int kAreaWidth = 790;
constexpr int kAreaHeight = 600;
constexpr int kWidth = 600;
constexpr int kHeight = 400;
} // namespace EmbeddedRecallFormLocal

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase* owner) : cFormBase(owner), mOwner(owner)
{
    using namespace EmbeddedRecallFormLocal;
    setObjectName("cEmbeddedPatchRecallForm");
    SetHelpTag("EmbeddedPatchRecall");
    resize(kWidth, kHeight);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mEmbeddedRecallPanel");
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mPanel->setGeometry(0, 0, kWidth, kHeight);
    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName("mCloseButton");
    mCloseButton->setGeometry(kWidth - 160, kHeight - 45, 150, 30);
    ApplySwitchStyleByName(mCloseButton, "MOMENTARY_DEFAULT");
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    connect(mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::Close);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    hide();
}

void cEmbeddedPatchRecallForm::SetStoreSceneNumber(int sceneIndex)
{
    mSceneIndex = sceneIndex;
    mPanel->SetTitle(tr("Scene %1 - Current Embedded Recalls").arg(sceneIndex + 1),
                     UBYTE(cScreenScaling::Scaled(32)));
}

QString cEmbeddedPatchRecallForm::GetTitle() const { return mPanel->GetTitle(); }

void cEmbeddedPatchRecallForm::Display()
{
    using namespace EmbeddedRecallFormLocal;
    if (mDisplaying || !mOwner)
        return;
    cFormBase::DropExternalControlInside(mOwner);
    const QRect area = cScreenScaling::GetScaledGeometry(0, 0, kAreaWidth, kAreaHeight);
    const QRect place(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2, width(),
                      height());
    mOwner->AddToLocalLayer(this, place, eUILayer(6), true);
    mDisplaying = true;
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    if (!mDisplaying)
        return;
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
    hide();
    mDisplaying = false;
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint) { Close(); }
