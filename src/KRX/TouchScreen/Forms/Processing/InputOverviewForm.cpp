#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cInputOverviewForm::cInputOverviewForm(cProcessingForm* screen, QWidget* parent)
    : cChannelPageBase("cInputOverviewForm", [](const cChannel* c) { return c->IsInputKind(); }, parent), mScreen(screen)
{
}
