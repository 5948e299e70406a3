#include "KRX/TouchScreen/Forms/LoginForm.h"

cLoginForm::cLoginForm(bool initialLogin, bool cancellable, cFormBase* owner)
    : cFormBase(nullptr), mInitialLogin(initialLogin), mCancellable(cancellable), mOwner(owner)
{
    setObjectName("cLoginForm");
}
