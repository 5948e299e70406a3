#include "KRX/TouchScreen/Forms/HomeScreen.h"

#include "KRX/TouchScreen/Core/SystemInfoPanel.h"

cHomeScreen::cHomeScreen(QWidget* parent) : cFormBase(parent), mSystemInfoPanel(new cSystemInfoPanel(this))
{
    setObjectName("cHomeScreen");
}

void cHomeScreen::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    mSystemInfoPanel->resize(size());
}
