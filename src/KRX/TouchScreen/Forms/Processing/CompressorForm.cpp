#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cCompressorForm::cCompressorForm(QWidget* parent)
    : cChannelPageBase("cCompressorForm", [](const cChannel* c) { return c->HasComp(); }, parent)
{
}
