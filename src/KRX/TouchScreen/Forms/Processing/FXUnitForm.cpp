#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cFXUnitForm::cFXUnitForm(cTabWidget* tabWidget) : cFormBase(nullptr)
{
    Q_UNUSED(tabWidget);
    setObjectName("cFXUnitForm");
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cFXUnitForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !(Channel->IsFXSend() || Channel->GetChannelType() == cChannel::eFXReturn))
        return;
    mChannel = Channel;
    mFXUnitNumber = Channel->GetFXUnitNumber();
}
