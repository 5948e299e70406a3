#include "KRX/TouchScreen/Forms/IOForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

cIOForm::cIOForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cIOForm");
}

void cIOForm::InitFullScreen()
{
    ++mFullScreenInitialisations;
    resize(cScreenScaling::Scaled(1024), cScreenScaling::Scaled(768));
}
