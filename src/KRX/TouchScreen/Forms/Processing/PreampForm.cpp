#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cPreampForm::cPreampForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cPreampForm");
    SetHelpTag("Preamp");
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(kDesignWidth * factor), int(kDesignHeight * factor));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPreampForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cPreampForm::~cPreampForm() = default;

void cPreampForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasChannelTypeGotPreamp())
        return;
    mChannel = Channel;
    SetHelpTag(Channel->IsInputKind() ? "Preamp" : "ExtIn");
}
