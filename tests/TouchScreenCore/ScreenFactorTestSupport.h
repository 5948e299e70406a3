#pragma once
// A test's screen at another scaling factor, as the program starts at it: the
// factor and the font managers made for it (the fixture's are made at 1). The
// widgets made under it must be gone before it ends; it then leaves the
// fixture's factor and fonts at 1 again.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

class cScreenAtFactor
{
public:
    explicit cScreenAtFactor(double factor) { Use(factor); }
    ~cScreenAtFactor() { Use(1.0); }
    cScreenAtFactor(const cScreenAtFactor&) = delete;
    cScreenAtFactor& operator=(const cScreenAtFactor&) = delete;

private:
    static void Use(double factor)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        cFXGUIFontManager::Cleanup();
        cTouchScreenFontManager::Cleanup();
        cTouchScreenFontManager::Init(float(factor));
        cFXGUIFontManager::Init(float(factor));
        cTabWidgetStyles::ResetForTests();
    }
};
