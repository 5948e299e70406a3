#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cGraphicEQForm::cGraphicEQForm(QWidget* parent)
    : cChannelPageBase("cGraphicEQForm", [](const cChannel* c) { return c->HasGEQ(); }, parent)
{
}
