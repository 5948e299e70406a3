#pragma once
// The login screen: the user picks a profile and enters its password before
// the interface (or a page that needs a login) is shown.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cLoginForm : public cFormBase
{
    Q_OBJECT
public:
    // `initialLogin`: the first login before the interface shows;
    // `cancellable`: the user may leave without logging in; `owner`: the form
    // the login was asked from, if any.
    cLoginForm(bool initialLogin, bool cancellable, cFormBase* owner);

    bool IsInitialLogin() const { return mInitialLogin; }
    bool IsCancellable() const { return mCancellable; }
    cFormBase* GetOwner() const { return mOwner; }

private:
    bool mInitialLogin;
    bool mCancellable;
    cFormBase* mOwner;
};
