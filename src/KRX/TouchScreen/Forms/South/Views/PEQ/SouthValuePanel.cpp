/*
 * Puts one PEQ band's three numbers into a band panel's body. Init prepares the base panel, names
 * and links the display, scales the children and sizes the numbers, in that order. The display and
 * the band type are linked to the same selector, and ShowEQType hands the type on to the display.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValuePanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QVBoxLayout>

cSouthValuePanel::cSouthValuePanel(QWidget* parent) : cSouthBandPanel("cSouthValuePanel", parent)
{
    GetBandTypeSwitch()->setMinimumWidth(26);
    mValueDisplay = new cSouthValueDisplay(this);
    mValueDisplay->setObjectName("mValueDisplay");
    mBodyLayout->addWidget(mValueDisplay, 1);
    cScreenScaling::ScaleWidget(this);
}

void cSouthValuePanel::Init(int viewId, int mode, QString title)
{
    InitBand(viewId, mode, title);
    mValueDisplay->Init((GetPanelName() + " PEQ Graph Widget").constData());
    CreateBandAssignments(GetBand(), cSouthPEQBand::SelectorPath().constData());
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Comes after ScaleWidgetUIChildren, which would rescale widths already fitted.
    mValueDisplay->FitValuesToTheirTexts();
}

void cSouthValuePanel::CreateBandAssignments(UBYTE band, const char* selector)
{
    mValueDisplay->Link(selector, band);
    InitBandType(selector);
}

void cSouthValuePanel::ShowEQType(int type) { mValueDisplay->UpdateEQType(type); }
