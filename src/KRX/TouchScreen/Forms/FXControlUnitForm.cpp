/*
 * Builds a plain panel for an FX unit: the null unit's background and, unless the rack is empty, a
 * title with the effect's type number and a permission block. The base class is given the type and
 * the rest is done once in the constructor.
 */
#include "KRX/TouchScreen/Forms/FXControlUnitForm.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

// A null unit is passed on as type 0, so the unit pointer is not used after that.
cFXControlUnitForm::cFXControlUnitForm(const char* ownerName, cFormBase* owner, cFXUnit* unit)
    : cFXControlUnitBase(ownerName, owner, unit, static_cast<eFXUnitType>(unit ? unit->GetEFXUnitType() : 0))
{
    // The empty unit's face, so the panel never shows what was drawn before it.
    if (cUIManagerHolder::HasInstance())
        if (auto* images = dynamic_cast<cFXImages*>(cUIManagerHolder::Instance()->GetFXImages()))
            CreateBackgroundPixmap(images->GetNullFXUnitBackground());
    // Leaves the title and the permission block null, so code using either must allow for that.
    if (mFXUnitType == eFXUnitEmptyRack)
        return;
    mTitle = new cTextDisplay(tr("FX Type %1").arg(int(mFXUnitType)),
                              cTouchScreenFontManager::Instance()->mPanelTitleStyle, this);
    // The title spans the full width at the time of construction, and its height of 40 is scaled
    // here.
    mTitle->setGeometry(0, 0, width(), cScreenScaling::Scaled(40));
    mTitle->SetAlignment(Qt::AlignCenter);
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_FXParameters);
}

cFXControlUnitForm::~cFXControlUnitForm() = default;
