#pragma once
// What every effect screen does the same way: the unit-input name and the
// library scroller with its controller, the binding of a control to one of
// the unit's parameter slots ("<screen> <unit> ParamControl <slot>", range
// first, then the value both ways, through the unit's link target), the tap
// meters fed from the metering repeater, and design rectangles of the
// 790 x 272 panel placed at the current scaling. GUI thread only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QString>

class cContinuousControllerDriver;
class cFXControlUnitBase;
class cFXUnit;
class cQZCCFormat;
class cQZCCValueInterpreterQObject;
class cFXImages;
class cFXLibraryScroller;
class cMeterWidget;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cSwitchWidget;
class QWidget;
struct sFontStyle;
struct sMeterWidgetImages;
struct sRepresentedData;

class cFXScreenKit
{
public:
    // The meter points of a unit's two tap meters.
    static constexpr eMeterType kLeftTapMeter = static_cast<eMeterType>(31);
    static constexpr eMeterType kRightTapMeter = static_cast<eMeterType>(32);

    cFXScreenKit() = delete;

    // The holder's effect image store, or one of the kit's own when the
    // holder has none; never null.
    static cFXImages* Images();
    // The n-th FX font style, counting from 1.
    static const sFontStyle& FontStyle(int n);

    // The unit's input name display, following the unit's repatching.
    static cTextDisplay* CreateUnitInputName(cFXControlUnitBase* screen, const sFontStyle& style);
    // The library scroller and its controller "<screen> Library Driver <unit>",
    // which nothing is linked to (other objects find it by name).
    static cFXLibraryScroller* CreateLibraryScroller(cFXControlUnitBase* screen, const sFontStyle& style,
                                                     cUserControlDriverWrapper** driver);

    // Slot 0-47 of a program and its type record; a program or type beyond
    // the tables reads as the empty slot ("Null", 0 to 0), quietly.
    static sIFXCCParameter Slot(eIFXDSPProgType program, UWORD slot);
    static sIFXDSPParameterType Type(const sIFXCCParameter& parameter);
    // The program's name; empty, quietly, for a program beyond the table.
    static QString ProgramName(eIFXDSPProgType program);
    // Links a slot's controller to what the unit names for it: the range one
    // way, then the value both ways, each with the current value at once.
    static void LinkToSlot(cFXUnit* unit, cContinuousControllerDriver* driver, UWORD slot);
    // After a program change of the same effect type: the slot's new value
    // format and, with checkMarker, its external-control suspension.
    static void RefreshSlot(const cFXControlUnitBase* screen, cQZCCValueInterpreterQObject* interpreter,
                            cUserControl* control, UWORD slot, bool checkMarker = true);

    // Binds the control to parameter slot 0-47 of the unit's program. With
    // suspendByMode the control is kept from the external controller when
    // the slot's control mode is 1 (switches and note widgets skip that).
    static cUserControlDriverWrapper* BindToSlot(
        cFXControlUnitBase* screen, cUserControl* control, UWORD slot, bool suspendByMode = true,
        cUserControl::eContinuousControllerType type = cUserControl::LINEAR);
    // The same under another controller name and, when given, another value
    // format than the slot's.
    static cUserControlDriverWrapper* BindToSlotAs(cFXControlUnitBase* screen, cUserControl* control, UWORD slot,
                                                   const QByteArray& name, const cQZCCFormat* format,
                                                   bool suspendByMode, cUserControl::eContinuousControllerType type);
    // The system's global tap tempo object, beside the unit's FX manager.
    static QByteArray GlobalTapTempoName(const cFXControlUnitBase* screen);
    // A stepped switch on a slot: never kept from the external controller,
    // its states mapped onto the slot's linear-offset values after the links.
    // An empty name is the slot's own controller name.
    static cUserControlDriverWrapper* BindSwitchToSlot(cFXControlUnitBase* screen, cUserControlSwitch* control,
                                                       UWORD slot, const QByteArray& name = QByteArray());
    // A control choosing one entry of a represented list, bound to a slot by
    // range and value both ways; no parameter record is read.
    static cUserControlDataRepresenter* BindRepresenterToSlot(cFXControlUnitBase* screen, cUserControl* control,
                                                              UWORD slot, sRepresentedData* data);
    // The controller name of a slot's control.
    static QByteArray ParamControlName(const cFXControlUnitBase* screen, UWORD slot);
    // A name by format from the screen name, the unit number and `number`.
    static QByteArray NumberedName(const cFXControlUnitBase* screen, const char* format, int number);

    // A meter driver named by format ("%s %d Left Tap Meter") from the screen
    // name and unit number, with its ballistics, fed from the unit's meter point.
    static cMeterWidgetDriverWrapper* BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                   const char* nameFormat, eMeterType point, GAIN attack, GAIN decay);
    // The same with the driver's own ballistics.
    static cMeterWidgetDriverWrapper* BindTapMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                   const char* nameFormat, eMeterType point);

    // A delay's tap LED: lit from the single threshold on (kept by the
    // caller), fed by the unit's left or right tap meter at once both ways.
    static cMeterWidget* CreateTapLED(cFXControlUnitBase* screen, sMeterWidgetImages* images, GAIN* threshold,
                                      bool left, cMeterWidgetDriverWrapper** driver);

    // A meter driver under a name already made, fed from the unit's meter point.
    static cMeterWidgetDriverWrapper* BindMeter(cFXControlUnitBase* screen, cMeterWidgetBase* meter,
                                                const char* name, eMeterType point);

    // Places a widget at a design rectangle of the 790 x 272 panel.
    static void Place(QWidget* widget, int x, int y, int width, int height);
    // Places a switch with its image inset by 5 design units on every side,
    // each margin scaled where it lies.
    static void PlaceInset(cUserControlSwitch* control, int x, int y, int width, int height);
    static void PlaceInset(cSwitchWidget* button, int x, int y, int width, int height);
};
