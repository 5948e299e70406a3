#include "KRX/TouchScreen/Forms/Processing/MultiChannelOverviewForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cMultiChannelOverviewForm::cMultiChannelOverviewForm(QWidget* parent)
    : cChannelPageBase("cMultiChannelOverviewForm", [](const cChannel* c) { return true; }, parent)
{
}
