#pragma once
// Values the surface's strips share: the rotary functions and custom rotary
// definitions of the bank switcher manager, the lower display and shift modes
// of the strip controls, the strip colours, and the configuration one strip
// control is built with.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Surface/CustomRotaryTypes.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"

// The encoder function keys: custom rotary id n is function n + 2.
enum eChannelRotaryFunction : int {
    eRotaryFunctionGainTrim = 0,
    eRotaryFunctionPan = 1,
    eRotaryFunctionCustom1 = 2,
    eRotaryFunctionCustom4 = 5,
    eRotaryFunctionSendsOnRotaries = 6,
};

// The segment row under a strip's LCD.
enum eLowerDisplayType : int {
    eLowerDisplayOff = 0,
    eLowerDisplayGain = 1,
    eLowerDisplayTrim = 2,
    eLowerDisplayPan = 3,
    eLowerDisplayLevel = 4,
    eLowerDisplayGeneric = 5,
};

enum eChannelStripShiftMode : int {
    eShiftMode0 = 0,
    eShiftMode1 = 1,
    eShiftMode2 = 2,
};

// The pop-ups a bank asks the touch screen for while an assign mode runs.
enum eNotificationPopupTextCodes : UWORD {
    eNotificationResetFreezeInLayers = 0,
    eNotificationPressMixToFreeze = 1,
    eNotificationResetSceneSafes = 2,
    eNotificationPressMixForSceneSafe = 3,
};

// The identity of one strip control, passed by value. The surface channels
// fill type and number; the strip's own constructor the DSP channel and the mix
// number.
struct sStripConfig
{
    eChannelStripType mType = eNoChannelStrip;
    UBYTE mNumber = 0;
    UBYTE mDSPChannel = 0;
    UBYTE mMixNumber = 0;
};
