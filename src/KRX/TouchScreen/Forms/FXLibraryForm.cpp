#include "KRX/TouchScreen/Forms/FXLibraryForm.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXLibraryForm::cFXLibraryForm(const char* ownerName, int width, int height, QWidget* parent) : cFormBase(parent)
{
    setObjectName(QString("cFXLibraryForm - %1").arg(QString::fromLatin1(ownerName ? ownerName : "")));
    SetHelpTag("FXLibrary");
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(width * factor), int(height * factor));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mLibraryPanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setGeometry(0, 0, width, height);
    mUnitText = new cTextDisplay(mPanel);
    mUnitText->setObjectName("mUnitText");
    mUnitText->setGeometry(5, 10, width - 10, 22);
    mUnitText->SetAlignment(Qt::AlignCenter);
    mLibraryButton = new cSwitchWidget(mPanel);
    mLibraryButton->setObjectName("mLibraryButton");
    mLibraryButton->setGeometry((width - 100) / 2, height - 45, 100, 30);
    ApplySwitchStyleByName(mLibraryButton, "LATCHING_GREY_GREEN");
    mLibraryButton->SetLabelText(tr("Lib"));
    if (cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
        mUnitText->SetFontStyle(fonts->mLabelStyle);
    cScreenScaling::ScaleWidgetUIChildren(this);
    connect(mLibraryButton, &cSwitchWidget::StateChangedSignal, this,
            [this](UBYTE state) { SetPopupState(state != 0); });
    SetFXUnit(0);
}

void cFXLibraryForm::SetFXUnit(UBYTE n)
{
    mFXUnit = n;
    mUnitText->SetText(tr("FX %1").arg(int(n) + 1));
}

QByteArray cFXLibraryForm::GetFXManagerName() const
{
    QByteArray prefix;
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    return prefix + QString::asprintf("FX Manager %02d", int(mFXUnit) + 1).toLatin1();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    mPopupOpen = open;
    if (mLibraryButton->GetCurrentState() != (open ? 1 : 0))
        mLibraryButton->SetState(open ? 1 : 0);
}
