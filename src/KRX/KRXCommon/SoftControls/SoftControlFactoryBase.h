#pragma once
// Turns a soft setting into the live control of its function. Derived factories
// (the surface's, the remote controllers') build their own functions first and
// pass every other code here.
#include "Common/Qt/QZTypes.h"

class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftLEDCallback;
class cSoftSetting;

class cSoftControlFactoryBase
{
public:
    virtual ~cSoftControlFactoryBase();

    // A new control the caller owns, named "<owner> Soft <LED|Switch> Control
    // <index> : Function ID <function>"; null (logged) without a setting or an
    // assignment object. A function this factory does not build gives an
    // unused control.
    virtual cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot,
                                          cSoftLEDCallback* callback, const char* ownerText,
                                          cSoftControlAssignmentHelpers* helpers);

    // The name a control of this setting gets; derived factories use it for theirs.
    static void FormatControlName(char* name, int size, const char* ownerText, bool ledSlot, UWORD index,
                                  const cSoftSetting& setting);
    // The refusals every factory makes (false, logged, for a null setting or
    // assignment object); otherwise the control's name.
    static bool CheckArgumentsAndName(char* name, int size, const cSoftSetting* setting,
                                      const cSoftControlAssignmentHelpers* helpers, const char* ownerText,
                                      bool ledSlot, UWORD index);
};
