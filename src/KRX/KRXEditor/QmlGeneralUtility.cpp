/*
 * Maps a backlight colour code to a display colour through cProjectUIUtility, and to white or
 * black text.
 */
#include "KRX/KRXEditor/QmlGeneralUtility.h"

#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

cQmlGeneralUtility::cQmlGeneralUtility(QObject* parent) : QObject(parent) {}

QColor cQmlGeneralUtility::getLCDColor(int BacklightColor) const
{
    // The cast checks no range, so unknown codes reach GetQColour as they are.
    return cProjectUIUtility::GetQColour(static_cast<eLCDBacklightColours>(BacklightColor));
}

QColor cQmlGeneralUtility::getTextColorForLCDColor(int BacklightColor) const
{
    switch (BacklightColor) {
    case eLCDBacklightOff:
    case eLCDBacklightRed:
    case eLCDBacklightBlue:
    case eLCDBacklightMagenta: return QColor(255, 255, 255);
    default: return QColor(0, 0, 0);
    }
}
