#include "KRX/TouchScreen/Forms/FXControlUnitForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXControlUnitForm::cFXControlUnitForm(const char* ownerName, cFormBase* owner, cFXUnit* unit)
    : cFormBase(owner), mBuiltType(unit ? unit->GetSFXUnitType() : 0), mFXUnitNumber(unit ? unit->GetFXUnitNumber() : 0)
{
    setObjectName(QString("%1 FX Unit %2 Panel").arg(ownerName).arg(mFXUnitNumber + 1));
    resize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(450));
    if (mBuiltType == 0)
        return;
    mTitle = new cTextDisplay(tr("FX Type %1").arg(mBuiltType), cTouchScreenFontManager::Instance()->mPanelTitleStyle,
                              this);
    mTitle->setGeometry(0, 0, width(), cScreenScaling::Scaled(40));
    mTitle->SetAlignment(Qt::AlignCenter);
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_FXParameters);
}
