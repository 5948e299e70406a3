#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cstdio>

cFXImages* cFXScreenKit::Images()
{
    return cUIManagerHolder::HasInstance() ? dynamic_cast<cFXImages*>(cUIManagerHolder::Instance()->GetFXImages())
                                           : nullptr;
}

const sFontStyle& cFXScreenKit::FontStyle(int n) { return cFXGUIFontManager::Instance()->mStyles[n - 1]; }

cTextDisplay* cFXScreenKit::CreateUnitInputName(cFXControlUnitBase* screen, const sFontStyle& style)
{
    cFXUnit* unit = screen->GetFXUnit();
    auto* name = new cTextDisplay(unit->GetFirstReceivePointName(), style, screen);
    name->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QObject::connect(unit, &cFXUnit::FirstReceivePointNameChanged, name, &cTextDisplay::TextChanged);
    return name;
}

cFXLibraryScroller* cFXScreenKit::CreateLibraryScroller(cFXControlUnitBase* screen, const sFontStyle& style,
                                                        cUserControlDriverWrapper** driver)
{
    cFXUnit* unit = screen->GetFXUnit();
    auto* scroller = new cFXLibraryScroller(screen, unit, unit->GetEFXUnitType(), style);
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), "%s Library Driver %d", screen->GetName(), unit->GetFXUnitNumber() + 1);
    *driver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, scroller, name, 0, 256, false,
                                            cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                            cUserControl::LINEAR_DELTA);
    return scroller;
}

QByteArray cFXScreenKit::ParamControlName(const cFXControlUnitBase* screen, UWORD slot)
{
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), "%s %d ParamControl %d", screen->GetName(),
                  screen->GetFXUnit()->GetFXUnitNumber() + 1, slot + 1);
    return QByteArray(name);
}

cUserControlDriverWrapper* cFXScreenKit::BindToSlot(cFXControlUnitBase* screen, cUserControl* control, UWORD slot,
                                                    bool suspendByMode, cUserControl::eContinuousControllerType type)
{
    cFXUnit* unit = screen->GetFXUnit();
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot);
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(parameter.meType);
    const QByteArray name = ParamControlName(screen, slot);
    auto* wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetQZCCFormat(range.meFormat), control,
                                                  name.constData(), range.mMin, range.mMax, false,
                                                  cUIManagerHolder::Instance()->GetExternalControllerManager(), type);
    char target[cFXUnit::kNetObjectNameLength];
    unit->GetFXCCNameToLinkTo(target, slot);
    wrapper->LinkRange(target, unit->GetFXCCRangeParamToLinkTo(slot), 0);
    wrapper->Link(target, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
    if (suspendByMode && parameter.meMode == 1)
        control->SetExternalControlSuspended(true);
    return wrapper;
}

cUserControlDataRepresenter* cFXScreenKit::BindRepresenterToSlot(cFXControlUnitBase* screen, cUserControl* control,
                                                                 UWORD slot, sRepresentedData* data)
{
    cFXUnit* unit = screen->GetFXUnit();
    const QByteArray name = ParamControlName(screen, slot);
    auto* representer =
        new cUserControlDataRepresenter(control, name.constData(), data,
                                        cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                        cUserControl::LINEAR, true, nullptr);
    char target[cFXUnit::kNetObjectNameLength];
    unit->GetFXCCNameToLinkTo(target, slot);
    representer->LinkRange(target, unit->GetFXCCRangeParamToLinkTo(slot), 0);
    representer->Link(target, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
    return representer;
}

cUserControlDriverWrapper* cFXScreenKit::BindSwitchToSlot(cFXControlUnitBase* screen, cUserControlSwitch* control,
                                                          UWORD slot)
{
    cUserControlDriverWrapper* wrapper = BindToSlot(screen, control, slot, false);
    control->SetStateMapForLinearOffsetParam(
        cFXProgramDefine::GetParameterType(screen->GetFXUnit()->GetIFXDSPProgType(), slot));
    return wrapper;
}

cMeterWidgetDriverWrapper* cFXScreenKit::BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                      const char* nameFormat, eMeterType point, GAIN attack,
                                                      GAIN decay)
{
    cMeterWidgetDriverWrapper* driver = BindTapMeter(screen, meter, nameFormat, point);
    driver->SetAttackAndDecayStep(attack, decay);
    return driver;
}

cMeterWidgetDriverWrapper* cFXScreenKit::BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                      const char* nameFormat, eMeterType point)
{
    const UBYTE unit = screen->GetFXUnit()->GetFXUnitNumber();
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), nameFormat, screen->GetName(), unit + 1);
    auto* driver = new cMeterWidgetDriverWrapper(meter, name);
    driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(point, unit), 0);
    return driver;
}

void cFXScreenKit::Place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, width, height));
}

namespace FXScreenKitLocal {
// The margins of a 5 x 5 design box at each corner of the rectangle.
template <typename tSwitch> void PlaceInset(tSwitch* control, int x, int y, int width, int height)
{
    const QRect a = cFXGUIIdentity::GetResizedRect(x, y, 5, 5);
    const QRect b = cFXGUIIdentity::GetResizedRect(x + width - 5, y + height - 5, 5, 5);
    control->SetOffsets(a.height(), b.width(), b.height(), a.width());
    cFXScreenKit::Place(control, x, y, width, height);
}
} // namespace FXScreenKitLocal

void cFXScreenKit::PlaceInset(cUserControlSwitch* control, int x, int y, int width, int height)
{
    FXScreenKitLocal::PlaceInset(control, x, y, width, height);
}

void cFXScreenKit::PlaceInset(cSwitchWidget* button, int x, int y, int width, int height)
{
    FXScreenKitLocal::PlaceInset(button, x, y, width, height);
}
