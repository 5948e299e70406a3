/*
 * Names an LED widget after its driver and hands it the states the network delivers; without a
 * widget they are dropped.
 */
#include "QtGUIComponents/QZNetDrivers/LEDWidgetDriver.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase* widget, const char* name) : cLEDBaseDriver(name), mWidget(widget)
{
    if (mWidget)
        mWidget->setObjectName(QString::fromUtf8(name ? name : ""));
}

cLEDWidgetDriver::~cLEDWidgetDriver()
{
    // Destroyed here, while WriteLed still resolves to this class, not later in the base
    // destructor.
    DestroyAudioObject();
}

void cLEDWidgetDriver::WriteLed(UBYTE state)
{
    if (mWidget)
        mWidget->SetLED(state);
}

void cLEDWidgetDriver::Link(const char* path, UWORD parameter, UBYTE remove)
{
    if (GetLEDObject())
        CreateAssignmentsUtility(path, parameter, GetLEDObject()->GetObjectName(), M_LED_VALUE, false, remove, 1);
}
