#pragma once
// What an assignable key does and the colour its RGB LED shows when lit. Both
// travel as one byte in every stored and transmitted form.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"

enum eSoftFunction : int {
    eSoftFunctionUnused = 0,
    eSoftFunctionOn = 1,
    eSoftFunctionMute = 2,
    eSoftFunctionSel = 3,
    eSoftFunctionMix = 4,
    eSoftFunctionPAFL = 5,
    eSoftFunctionSelMixPAFL = 6,
    eSoftFunctionLevelUp = 7,
    eSoftFunctionLevelDown = 8,
    eSoftFunctionSendLevelUp = 9,
    eSoftFunctionSendLevelDown = 10,
    eSoftFunctionTalkbackAssign = 11,
    eSoftFunctionTapTempo = 12,
    eSoftFunctionSceneRecall = 13,
    eSoftFunctionCustomMIDI = 14,
    eSoftFunctionPAFLClear = 15,
    eSoftFunctionSceneGo = 16,
    eSoftFunctionSceneSelect = 17,
    eSoftFunctionSelMixPAFLScene = 18,
    eSoftFunctionLayerChange = 19,
    eSoftFunctionLCDView = 20,
    eSoftFunctionMuteGroup = 21,
    eSoftFunctionMuteGroupOn = 22,
};

// Which keys a PAFL combination key works with; every type also drives a PAFL.
enum ePAFLComboType : int {
    ePAFLComboSelectAndMix = 0,
    ePAFLComboMixOnly = 1,
    ePAFLComboSelectOnly = 2,
};

// 0 steps to the next scene; any other value to the previous one.
enum eSceneSelectMode : int {
    eSceneSelectNext = 0,
    eSceneSelectPrevious = 1,
};

// The name the interface shows for a function (translation context
// "Softkey function names"); empty for a code it has no name for.
const char* GetSoftFunctionName(eSoftFunction function);
