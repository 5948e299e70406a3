#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cMixOverviewForm::cMixOverviewForm(cProcessingForm* screen, QWidget* parent)
    : cChannelPageBase("cMixOverviewForm", [](const cChannel* c) { return c->IsMixKind() && !c->IsFXSend(); }, parent), mScreen(screen)
{
}
