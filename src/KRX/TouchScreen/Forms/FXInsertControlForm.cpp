#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QVBoxLayout>

cFXInsertControlForm::cFXInsertControlForm(cFormBase* form, bool insert) : cFormBase(form), mForm(form), mInsert(insert)
{
    setObjectName("cFXInsertControlForm");
}

void cFXInsertControlForm::CreateComponents(const char* name)
{
    if (mPanel)
        return;
    setObjectName(QString("cFXInsertControlForm - %1").arg(QString::fromLatin1(name ? name : "")));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mInsertControlPanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPanel);
    auto* inner = new QVBoxLayout(mPanel);
    mTitle = new cTextDisplay(mPanel);
    mTitle->setObjectName("mTitle");
    if (cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
        mTitle->SetFontStyle(fonts->mLabelStyle);
    inner->addWidget(mTitle);
    mPEQSwitch = new cSwitchWidget(mPanel);
    mPEQSwitch->setObjectName("mPEQSwitch");
    mPEQSwitch->setFixedSize(80, 30);
    ApplySwitchStyleByName(mPEQSwitch, "LATCHING_GREY_GREEN");
    mPEQSwitch->SetLabelText(tr("EQ"));
    inner->addWidget(mPEQSwitch);
    inner->addStretch();
    connect(mPEQSwitch, &cSwitchWidget::Released, this, &cFXInsertControlForm::FXUnitPEQPressed);
}

void cFXInsertControlForm::SetFXUnit(cFXUnit* unit, cChannel* channel)
{
    mFXUnit = unit;
    mChannel = channel;
    if (mTitle)
        mTitle->SetText(unit ? tr("FX %1 %2").arg(int(unit->GetFXUnitNumber()) + 1)
                                   .arg(mInsert ? tr("Insert") : QString())
                             : QString());
}

void cFXInsertControlForm::Reset(cFXUnit* unit, cChannel* channel)
{
    ++mResetCount;
    SetFXUnit(unit, channel);
}

UBYTE cFXInsertControlForm::GetPEQSwitchState() const
{
    return mPEQSwitch ? mPEQSwitch->GetCurrentState() : 0;
}

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch)
        mPEQSwitch->SetState(state);
}
