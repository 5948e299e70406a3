#pragma once
// The rules shared by the remote-controller set-up: what a channel strip
// assignment makes of a strip's controllers and keys, the names of the
// controller functions, the key LED colours on screen, and whether the
// channels a setting names exist in the mix rack's current configuration.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

#include <QColor>
#include <QString>

class cSoftSetting;

// What the shift controller of a Lumo6 strip does.
enum eIPControllerCCShiftFunction : ULONG {
    eIPCtlrCCShiftUnused = 0,
    eIPCtlrCCShiftPan = 1,
};

class cIPCtlrUIUtility
{
public:
    static QString GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function);
    static QString GetCCShiftFunctionName(eIPControllerCCShiftFunction function);
    static QColor GetQColour(eRGBLEDColours colour);

    static eIPCtlrContinuousControllerFunction GetChannelLevelFunctionType(sChannelStripKey Channel,
                                                                           sChannelStripKey Mix);
    static eIPCtlrContinuousControllerFunction GetCCShiftFunctionType(sChannelStripKey Channel,
                                                                      eIPCtlrContinuousControllerFunction MainFunction,
                                                                      eIPControllerCCShiftFunction Shift);
    // A new setting the caller owns.
    static cSoftSetting* CreateSoftSetting(eSoftFunction Function, sChannelStripKey Channel, sChannelStripKey Mix,
                                           UBYTE PAFLNumber);

    // Whether the channel exists in the mix rack's current mixer and input
    // configuration (the right-hand member of a stereo input pair does not).
    static bool ChannelIsVisible(sChannelStripKey key);
    static bool ChannelsAreVisibleInSoftSetting(const cSoftSetting* setting);
    static bool ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting* setting);
    // A stereo channel (a stereo mix, or the left of a stereo input pair) or a main.
    static bool IsStereoOrMain(sChannelStripKey key);
};
