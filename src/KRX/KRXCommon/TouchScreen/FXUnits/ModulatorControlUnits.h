#pragma once
// The front panels of the modulation family that share one layout scheme:
// chorus, doubler and symphonic chorus. Knobs and two-state toggles on the
// effect's picture, each bound to one slot of the effect's single program.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <QList>

class cFXLibraryScroller;
class cPulsingLEDWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;

// What the three screens share: the unit-input name, the scroller, and the
// controls in binding order with their drivers.
class cModulatorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // How a control of a screen's table is bound and placed: a knob; a
    // switch (state map, never suspended) with its image inset, or filling
    // its widget.
    enum eKind { eKnob, eSwitch, eFlatSwitch };
    // One control of a screen's table: its slot, design rectangle and kind.
    struct sControl {
        UWORD slot;
        int x, y, w, h;
        eKind kind;
    };

    // A single program per type: nothing depends on it but the links.
    void ResetControlUnit() override {}

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    // In the screen's binding order.
    const QList<cUserControl*>& GetControls() const { return mControls; }
    const QList<cUserControlDriverWrapper*>& GetDrivers() const { return mDrivers; }

public slots:
    void LayoutComponents();

protected:
    cModulatorControlUnitBase(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type,
                              const char* helpKey, QImage background);
    // Creates the name, scroller and the controls of the table, lays them out
    // and binds them. The controls must be made in table order by the caller.
    void Build(int nameStyle, int scrollerStyle, const QRect& nameRect, const QRect& scrollerRect,
               const QList<sControl>& table, const QList<cUserControl*>& controls);

private:
    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    QRect mNameRect;
    QRect mScrollerRect;
    QList<sControl> mTable;
    QList<cUserControl*> mControls;
    QList<cUserControlDriverWrapper*> mDrivers;
};

class cModulatorChorusControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    cModulatorChorusControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cModulatorDoublerControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    cModulatorDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cModulatorSymphonicControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    cModulatorSymphonicControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

// The phaser adds two pulsing LEDs on the unit's left and right tap meters.
class cModulatorPhaserControlUnit : public cModulatorControlUnitBase
{
    Q_OBJECT
public:
    cModulatorPhaserControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    cPulsingLEDWidget* GetLED(int side) const { return side == 0 ? mLeftLED : mRightLED; }

private:
    cPulsingLEDWidget* mLeftLED = nullptr;
    cPulsingLEDWidget* mRightLED = nullptr;
};
