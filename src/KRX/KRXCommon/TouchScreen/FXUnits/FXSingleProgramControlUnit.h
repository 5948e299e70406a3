#pragma once
// The base of a front panel that runs one program only: the unit-input name
// and the library scroller with its driver, which such a screen shows in its
// own places and fonts; nothing to refresh for a program change but the links.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cTextDisplay;
class cUserControlDriverWrapper;
struct sFontStyle;

class cFXSingleProgramControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cFXSingleProgramControlUnit(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type)
        : cFXControlUnitBase(name, parent, unit, type)
    {
    }

    void ResetControlUnit() override {}

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

protected:
    // Both made in the given fonts; the screen places them.
    void CreateUnitInputNameAndScroller(const sFontStyle& name, const sFontStyle& scroller);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
};
