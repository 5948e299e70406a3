#pragma once
// The project's named gradient fills. Each accessor builds its fill on the
// first call and hands out the same object for the rest of the run; callers
// make brushes from it and never change it.
#include "KRX/KRXQtGUIComponents/FillStyle.h"

class cProjectGradients
{
public:
    cProjectGradients() = delete;

    static const sFillStyle& FS_SilverGradent();
    static const sFillStyle& FS_Grey_Blue();
    static const sFillStyle& FS_Outset();
    static const sFillStyle& FS_YellowRotary();
    static const sFillStyle& FS_RedRotary();
    static const sFillStyle& FS_BlueRotary();
    static const sFillStyle& FS_GreenRotary();
    static const sFillStyle& FS_MagentaRotary();
    static const sFillStyle& FS_CyanRotary();
    static const sFillStyle& FS_WhiteRotary();
    static const sFillStyle& FS_GreyRotary();
    static const sFillStyle& FS_Inset();
    static const sFillStyle& FS_ButtonGreyOutline();
    static const sFillStyle& FS_KeyboardButton();
};
