/*
 * Makes the unit-input name and the library scroller for a derived panel, and receives the
 * scroller's driver through an out parameter.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXSingleProgramControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"

void cFXSingleProgramControlUnit::CreateUnitInputNameAndScroller(const sFontStyle& name, const sFontStyle& scroller)
{
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, name);
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, scroller, &mLibraryDriver);
}
