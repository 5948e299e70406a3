#include "KRX/TouchScreen/Forms/Processing/InputDelayForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cInputDelayForm::cInputDelayForm(QWidget* parent)
    : cChannelPageBase("cInputDelayForm", [](const cChannel* c) { return c->IsInputKind(); }, parent)
{
}
