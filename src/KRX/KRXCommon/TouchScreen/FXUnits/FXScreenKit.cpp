/*
 * Builds and wires the parts that effect screens share, as static functions that keep no state
 * except a fallback image set. A binding reads the unit's current program, looks up the slot and
 * its type record, makes a controller under a name built from screen, unit and slot, and links it
 * to the target the unit names. Meters take a shorter path, from a formatted name straight to the
 * metering repeater. After a program change RefreshSlot renews what the binding took from the old
 * slot record, while placement only scales design rectangles.
 */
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
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cstdio>

// The cast gives null both for a missing set and for one of another class, so both cases end at
// the fallback. The fallback is made on the first call that needs it and then shared by later
// ones, so a caller must not delete the result.
cFXImages* cFXScreenKit::Images()
{
    if (cUIManagerHolder::HasInstance())
        if (auto* images = dynamic_cast<cFXImages*>(cUIManagerHolder::Instance()->GetFXImages()))
            return images;
    // A holder made without the effects' images still gets whole screens;
    // kept for the life of the process, as the holder's set would be.
    static cFXImages* const sOwnImages = new cFXImages();
    return sOwnImages;
}

// Style 1 is mStyles[0]. The index is not checked, so n must be at least 1 and within the
// manager's styles.
const sFontStyle& cFXScreenKit::FontStyle(int n) { return cFXGUIFontManager::Instance()->mStyles[n - 1]; }

cTextDisplay* cFXScreenKit::CreateUnitInputName(cFXControlUnitBase* screen, const sFontStyle& style)
{
    cFXUnit* unit = screen->GetFXUnit();
    // The constructor supplies the current name; the signal connected below brings only later
    // changes.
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
    // A screen named "Echo" on unit 0 gives "Echo Library Driver 1". A name too long for the
    // buffer is cut off by snprintf.
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), "%s Library Driver %d", screen->GetName(), unit->GetFXUnitNumber() + 1);
    *driver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, scroller, name, 0, 256, false,
                                            cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                            cUserControl::LINEAR_DELTA);
    return scroller;
}

QByteArray cFXScreenKit::ParamControlName(const cFXControlUnitBase* screen, UWORD slot)
{
    // Slots count from 0 and names from 1: slot 0 of unit 0 on a screen "Echo" is "Echo 1
    // ParamControl 1".
    return NumberedName(screen, "%s %d ParamControl %d", slot + 1);
}

QByteArray cFXScreenKit::NumberedName(const cFXControlUnitBase* screen, const char* format, int number)
{
    char name[cFXUnit::kNetObjectNameLength];
    // The format must take a string and two ints in this order, because variable arguments are not
    // converted to fit it. The returned array holds its own copy, so the local buffer may end
    // here.
    std::snprintf(name, sizeof(name), format, screen->GetName(), screen->GetFXUnit()->GetFXUnitNumber() + 1, number);
    return QByteArray(name);
}

sIFXCCParameter cFXScreenKit::Slot(eIFXDSPProgType program, UWORD slot)
{
    const sIFXCCParameter* table = cFXProgramDefine::GetSlotTable(program);
    // The table test must come before the indexing. The record returned here has type
    // IFX_PARAM_NULL, which Type then resolves like that of any other slot, so callers need no
    // special case for an unknown program.
    if (!table || slot >= cFXProgramDefine::kNumberOfSlots)
        return sIFXCCParameter{IFX_PARAM_NULL, IFX_SUBTYPE_NONE, IFX_MODE_NORMAL, 0, 0};
    return table[slot];
}

sIFXDSPParameterType cFXScreenKit::Type(const sIFXCCParameter& parameter)
{
    const sIFXDSPParameterType* type = cFXProgramDefine::FindParameterType(parameter.meType);
    // The second lookup is used without a test, so the type table must always hold a record for
    // IFX_PARAM_NULL.
    return *(type ? type : cFXProgramDefine::FindParameterType(IFX_PARAM_NULL));
}

QString cFXScreenKit::ProgramName(eIFXDSPProgType program)
{
    // The slot table serves as the test for a known program, so the name lookup is not made for
    // one without a table.
    return cFXProgramDefine::GetSlotTable(program) ? cFXGUIIdentity::GetNameAsQString(program) : QString();
}

namespace FXScreenKitLocal {
// A driver or a wrapper: the range first, then the value.
template <typename tLinker> void LinkToSlot(cFXUnit* unit, tLinker* linker, UWORD slot)
{
    char target[cFXUnit::kNetObjectNameLength];
    // The unit supplies the object name as well as the range and value parameters, so a change in
    // its addressing needs no change here. The buffer must have the unit's name length, as the
    // call is given no size.
    unit->GetFXCCNameToLinkTo(target, slot);
    linker->LinkRange(target, unit->GetFXCCRangeParamToLinkTo(slot), 0);
    linker->Link(target, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
}
} // namespace FXScreenKitLocal

void cFXScreenKit::LinkToSlot(cFXUnit* unit, cContinuousControllerDriver* driver, UWORD slot)
{
    // The qualification is needed: inside this class the plain name finds this very function,
    // which would then call itself without end.
    FXScreenKitLocal::LinkToSlot(unit, driver, slot);
}

void cFXScreenKit::RefreshSlot(const cFXControlUnitBase* screen, cQZCCValueInterpreterQObject* interpreter,
                               cUserControl* control, UWORD slot, bool checkMarker)
{
    // The slot is read again from the program the unit has now, so this must run after the unit
    // has taken over the new program. The range is not set here; it comes through the link made at
    // binding.
    const sIFXCCParameter parameter = Slot(screen->GetFXUnit()->GetIFXDSPProgType(), slot);
    if (interpreter)
        interpreter->SetFormat(sFXCCFormat::GetQZCCFormat(Type(parameter).meFormat));
    // Both outcomes are written, since the previous program may have left the control suspended.
    // The control may be null only when checkMarker is false.
    if (checkMarker)
        control->SetExternalControlSuspended(parameter.meMode == IFX_MODE_FIXED);
}

cUserControlDriverWrapper* cFXScreenKit::BindToSlot(cFXControlUnitBase* screen, cUserControl* control, UWORD slot,
                                                    bool suspendByMode, cUserControl::eContinuousControllerType type)
{
    return BindToSlotAs(screen, control, slot, ParamControlName(screen, slot), nullptr, suspendByMode, type);
}

cUserControlDriverWrapper* cFXScreenKit::BindToSlotAs(cFXControlUnitBase* screen, cUserControl* control, UWORD slot,
                                                      const QByteArray& name, const cQZCCFormat* format,
                                                      bool suspendByMode, cUserControl::eContinuousControllerType type)
{
    cFXUnit* unit = screen->GetFXUnit();
    const sIFXCCParameter parameter = Slot(unit->GetIFXDSPProgType(), slot);
    const sIFXDSPParameterType range = Type(parameter);
    // The minimum and maximum of the type record are starting values; the range link made next can
    // replace them. A null format means the slot's own.
    auto* wrapper = new cUserControlDriverWrapper(format ? format : sFXCCFormat::GetQZCCFormat(range.meFormat),
                                                  control, name.constData(), range.mMin, range.mMax, false,
                                                  cUIManagerHolder::Instance()->GetExternalControllerManager(), type);
    FXScreenKitLocal::LinkToSlot(unit, wrapper, slot);
    // Only suspension is written here, so a slot in another mode leaves the control as the caller
    // made it.
    if (suspendByMode && parameter.meMode == IFX_MODE_FIXED)
        control->SetExternalControlSuspended(true);
    return wrapper;
}

cUserControlDataRepresenter* cFXScreenKit::BindRepresenterToSlot(cFXControlUnitBase* screen, cUserControl* control,
                                                                 UWORD slot, sRepresentedData* data)
{
    cFXUnit* unit = screen->GetFXUnit();
    // This is the same name BindToSlot would use, so binding one slot through both functions would
    // make two controllers of one name.
    const QByteArray name = ParamControlName(screen, slot);
    auto* representer =
        new cUserControlDataRepresenter(control, name.constData(), data,
                                        cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                        cUserControl::LINEAR, true, nullptr);
    char target[cFXUnit::kNetObjectNameLength];
    unit->GetFXCCNameToLinkTo(target, slot);
    // The order is that of LinkToSlot, range before value, so that the value arrives with the
    // slot's range already linked.
    representer->LinkRange(target, unit->GetFXCCRangeParamToLinkTo(slot), 0);
    representer->Link(target, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
    return representer;
}

QByteArray cFXScreenKit::GlobalTapTempoName(const cFXControlUnitBase* screen)
{
    // The manager's name is the engine's prefix and "FX Manager nn".
    char manager[cFXUnit::kNetObjectNameLength];
    screen->GetFXUnit()->SetFXCCName(manager);
    QByteArray prefix(manager);
    // The text has 13 characters, sizeof giving 14 with the terminator. Any two-digit unit number
    // has the same length, so "A:FX Manager 02" leaves "A:" and gives "A:FX Global Tap Tempo".
    prefix.chop(int(sizeof("FX Manager 01")) - 1);
    return prefix + "FX Global Tap Tempo";
}

cUserControlDriverWrapper* cFXScreenKit::BindSwitchToSlot(cFXControlUnitBase* screen, cUserControlSwitch* control,
                                                          UWORD slot, const QByteArray& name)
{
    cUserControlDriverWrapper* wrapper = BindToSlotAs(screen, control, slot,
                                                      name.isEmpty() ? ParamControlName(screen, slot) : name, nullptr,
                                                      false, cUserControl::LINEAR);
    // The map comes from the type of the program loaded at this moment. RefreshSlot renews format
    // and suspension only, not this map.
    control->SetStateMapForLinearOffsetParam(Type(Slot(screen->GetFXUnit()->GetIFXDSPProgType(), slot)));
    return wrapper;
}

cMeterWidgetDriverWrapper* cFXScreenKit::BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                      const char* nameFormat, eMeterType point, GAIN attack,
                                                      GAIN decay)
{
    // The shorter overload names and links the driver; only the ballistics are added here.
    cMeterWidgetDriverWrapper* driver = BindTapMeter(screen, meter, nameFormat, point);
    driver->SetAttackAndDecayStep(attack, decay);
    return driver;
}

cMeterWidgetDriverWrapper* cFXScreenKit::BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                      const char* nameFormat, eMeterType point)
{
    char name[cFXUnit::kNetObjectNameLength];
    // This format takes one string and one int, unlike that of NumberedName, which takes a further
    // number.
    std::snprintf(name, sizeof(name), nameFormat, screen->GetName(), screen->GetFXUnit()->GetFXUnitNumber() + 1);
    return BindMeter(screen, meter, name, point);
}

cMeterWidgetDriverWrapper* cFXScreenKit::BindMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                   const char* name, eMeterType point)
{
    auto* driver = new cMeterWidgetDriverWrapper(meter, name);
    // The meter point takes the unit number counted from 0, while the names above show it counted
    // from 1.
    driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(point, screen->GetFXUnit()->GetFXUnitNumber()),
                 0);
    return driver;
}

cMeterWidget* cFXScreenKit::CreateTapLED(cFXControlUnitBase* screen, sMeterWidgetImages* images, GAIN* threshold,
                                         bool left, cMeterWidgetDriverWrapper** driver)
{
    auto* led = new cMeterWidget(screen);
    // The fixed policy keeps a layout from stretching the LED beyond its size hint.
    led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    led->SetStepped(1, threshold, cBasicMeterWidget::eVerticalMeter);
    led->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, images, 4608);
    *driver = BindTapMeter(screen, led, left ? "%s %d Left Tap Meter" : "%s %d Right Tap Meter",
                           left ? kLeftTapMeter : kRightTapMeter, 32767, -32767);
    return led;
}

void cFXScreenKit::Place(QWidget* widget, int x, int y, int width, int height)
{
    // The geometry is relative to the parent widget and is set once, so a change of scaling needs
    // another call.
    widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, width, height));
}

namespace FXScreenKitLocal {
// The margins of a 5 x 5 design box at each corner of the rectangle.
template <typename tSwitch> void PlaceInset(tSwitch* control, int x, int y, int width, int height)
{
    // For a rectangle at 100, 50 of 60 x 40 the boxes start at 100, 50 and 155, 85. The first
    // gives the top and left margins, the second the right and bottom ones.
    const QRect a = cFXGUIIdentity::GetResizedRect(x, y, 5, 5);
    const QRect b = cFXGUIIdentity::GetResizedRect(x + width - 5, y + height - 5, 5, 5);
    // The margins go in as top, right, bottom, left, hence the alternation of heights and widths.
    control->SetOffsets(a.height(), b.width(), b.height(), a.width());
    cFXScreenKit::Place(control, x, y, width, height);
}
} // namespace FXScreenKitLocal

void cFXScreenKit::PlaceInset(cUserControlSwitch* control, int x, int y, int width, int height)
{
    // Qualified for the same reason as in LinkToSlot: the plain name would find the class's own
    // overloads and call this one again.
    FXScreenKitLocal::PlaceInset(control, x, y, width, height);
}

void cFXScreenKit::PlaceInset(cSwitchWidget* button, int x, int y, int width, int height)
{
    FXScreenKitLocal::PlaceInset(button, x, y, width, height);
}
