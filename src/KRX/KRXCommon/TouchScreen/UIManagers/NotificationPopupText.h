#pragma once
// The texts of the notice codes that the surface sends.
#include "Common/Qt/QZTypes.h"

#include <QString>

enum eNotificationPopupTextCodes : int {
    eNotificationResetFreezeInLayers = 0,
    eNotificationPressMixToFreezeStrip = 1,
    eNotificationResetSceneSafes = 2,
    eNotificationPressMixForSceneSafe = 3,
};

class cNotificationPopupText
{
public:
    // Another code logs and gives an empty text.
    static QString GetText(eNotificationPopupTextCodes code);
    // A code from the network: above 4 logs "TextCode too large".
    static QString GetText(UWORD code);
};
