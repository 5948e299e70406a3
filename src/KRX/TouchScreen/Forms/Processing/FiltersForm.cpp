#include "KRX/TouchScreen/Forms/Processing/FiltersForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cFiltersForm::cFiltersForm(QWidget* parent)
    : cChannelPageBase("cFiltersForm", [](const cChannel* c) { return c->IsInputKind(); }, parent)
{
}
