#pragma once
// What every effect screen does the same way: the unit-input name and the
// library scroller with its controller, the binding of a control to one of
// the unit's parameter slots ("<screen> <unit> ParamControl <slot>", range
// first, then the value both ways, through the unit's link target), the tap
// meters fed from the metering repeater, and design rectangles of the
// 790 x 272 panel placed at the current scaling. GUI thread only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

class cFXControlUnitBase;
class cFXImages;
class cFXLibraryScroller;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cSwitchWidget;
class QWidget;
struct sFontStyle;
struct sRepresentedData;

class cFXScreenKit
{
public:
    // The meter points of a unit's two tap meters.
    static constexpr eMeterType kLeftTapMeter = static_cast<eMeterType>(31);
    static constexpr eMeterType kRightTapMeter = static_cast<eMeterType>(32);

    cFXScreenKit() = delete;

    // The holder's effect image store; null without one.
    static cFXImages* Images();
    // The n-th FX font style, counting from 1.
    static const sFontStyle& FontStyle(int n);

    // The unit's input name display, following the unit's repatching.
    static cTextDisplay* CreateUnitInputName(cFXControlUnitBase* screen, const sFontStyle& style);
    // The library scroller and its controller "<screen> Library Driver <unit>",
    // which nothing is linked to (other objects find it by name).
    static cFXLibraryScroller* CreateLibraryScroller(cFXControlUnitBase* screen, const sFontStyle& style,
                                                     cUserControlDriverWrapper** driver);

    // Binds the control to parameter slot 0-47 of the unit's program. With
    // suspendByMode the control is kept from the external controller when
    // the slot's control mode is 1 (switches and note widgets skip that).
    static cUserControlDriverWrapper* BindToSlot(
        cFXControlUnitBase* screen, cUserControl* control, UWORD slot, bool suspendByMode = true,
        cUserControl::eContinuousControllerType type = cUserControl::LINEAR);
    // A stepped switch on a slot: never kept from the external controller,
    // its states mapped onto the slot's linear-offset values after the links.
    static cUserControlDriverWrapper* BindSwitchToSlot(cFXControlUnitBase* screen, cUserControlSwitch* control,
                                                       UWORD slot);
    // A control choosing one entry of a represented list, bound to a slot by
    // range and value both ways; no parameter record is read.
    static cUserControlDataRepresenter* BindRepresenterToSlot(cFXControlUnitBase* screen, cUserControl* control,
                                                              UWORD slot, sRepresentedData* data);
    // The controller name of a slot's control.
    static QByteArray ParamControlName(const cFXControlUnitBase* screen, UWORD slot);

    // A meter driver named by format ("%s %d Left Tap Meter") from the screen
    // name and unit number, with its ballistics, fed from the unit's meter point.
    static cMeterWidgetDriverWrapper* BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                   const char* nameFormat, eMeterType point, GAIN attack, GAIN decay);
    // The same with the driver's own ballistics.
    static cMeterWidgetDriverWrapper* BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                   const char* nameFormat, eMeterType point);

    // Places a widget at a design rectangle of the 790 x 272 panel.
    static void Place(QWidget* widget, int x, int y, int width, int height);
    // Places a switch with its image inset by 5 design units on every side,
    // each margin scaled where it lies.
    static void PlaceInset(cUserControlSwitch* control, int x, int y, int width, int height);
    static void PlaceInset(cSwitchWidget* button, int x, int y, int width, int height);
};
