#include "KRX/TouchScreen/Forms/Processing/MixDelayForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cMixDelayForm::cMixDelayForm(QWidget* parent)
    : cChannelPageBase("cMixDelayForm", [](const cChannel* c) { return c->IsMixKind() && c->HasDelays(); }, parent)
{
}
