#include "KRX/TouchScreen/Forms/Processing/GateForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cGateForm::cGateForm(QWidget* parent)
    : cChannelPageBase("cGateForm", [](const cChannel* c) { return c->HasGate(); }, parent)
{
}
