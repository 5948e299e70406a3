/*
 * Builds the strip labels by a fixed lookup from strip type to short text, to which the second
 * method appends the number.
 */
#include "KRX/KRXCommon/IPController/IPCtlrUtility.h"

#include "Common/Qt/DebugTrace.h"

QString cIPCtlrUtility::ChannelStripTypeString(const sChannelStripKey& key)
{
    switch (key.mType) {
    // A key without a strip is a normal case and gives an empty text silently, whereas an unlisted
    // type leaves the switch and is logged before it gives the same empty text.
    case eNoChannelStrip: return QString();
    case eInputChannelStrip: return QStringLiteral("Ip");
    case eMonoGroupChannelStrip: return QStringLiteral("Grp");
    case eStereoGroupChannelStrip: return QStringLiteral("stGrp");
    case eMonoAuxChannelStrip: return QStringLiteral("Aux");
    case eStereoAuxChannelStrip: return QStringLiteral("stAux");
    case eMonoFXSendChannelStrip: return QStringLiteral("FX");
    case eStereoFXSendChannelStrip: return QStringLiteral("stFX");
    case eMainChannelStrip: return QStringLiteral("Main");
    case eMonoMatrixChannelStrip: return QStringLiteral("Mtx");
    case eStereoMatrixChannelStrip: return QStringLiteral("stMtx");
    case eFXReturnChannelStrip: return QStringLiteral("FXRet");
    case eDCAChannelStrip: return QStringLiteral("DCA");
    case eMonoWedgeChannelStrip: return QStringLiteral("PAFL");
    case eStereoIEMChannelStrip: return QStringLiteral("stPAFL");
    default: break;
    }
    QZ_ERROR("Invalid ChannelStripType: %d", static_cast<int>(key.mType));
    return QString();
}

QString cIPCtlrUtility::ChannelStripTypeAndNumberString(const sChannelStripKey& key)
{
    // Strip numbers are stored from 0: an input with mNumber 0 reads "Ip 1". The blank is added
    // even when the type text is empty, so such a label starts with it.
    return ChannelStripTypeString(key) + QLatin1Char(' ') + QString::number(static_cast<int>(key.mNumber) + 1);
}
