/*
 * Maps a notice code to its translated text through a switch without a default, so a value with no
 * case drops out to the log line and gives an empty string. The UWORD overload checks the size
 * before it casts.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupText.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>

QString cNotificationPopupText::GetText(eNotificationPopupTextCodes code)
{
    // The texts are looked up on each call, so a translator installed later takes effect at the
    // next request.
    switch (code) {
    case eNotificationResetFreezeInLayers:
        return QCoreApplication::translate("cNotificationPopupText", "Reset freeze in layers");
    case eNotificationPressMixToFreezeStrip:
        return QCoreApplication::translate("cNotificationPopupText", "Press + MIX to freeze strip in layers");
    case eNotificationResetSceneSafes:
        return QCoreApplication::translate("cNotificationPopupText", "Reset scene safes");
    case eNotificationPressMixForSceneSafe:
        return QCoreApplication::translate("cNotificationPopupText", "Press + MIX for scene safe");
    }
    QZ_ERROR("No string for notification text code");
    return QString();
}

QString cNotificationPopupText::GetText(UWORD code)
{
    if (code > 4) {
        QZ_ERROR("TextCode too large");
        return QString();
    }
    return GetText(eNotificationPopupTextCodes(code));
}
