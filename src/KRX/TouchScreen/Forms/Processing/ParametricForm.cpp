#include "KRX/TouchScreen/Forms/Processing/ParametricForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

cParametricForm::cParametricForm(bool fxReturn, QWidget* parent)
    : cChannelPageBase(fxReturn ? "cParametricForm FX Return" : "cParametricForm",
                       [fxReturn](const cChannel* c) { return fxReturn ? c->HasFXUnitPEQ() : c->HasPEQ(); }, parent)
    , mFXReturn(fxReturn)
{
}
