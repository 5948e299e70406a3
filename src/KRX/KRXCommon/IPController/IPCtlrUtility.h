#pragma once
// Short texts of channel strips as the remote controllers' LCD screens show
// them ("Ip", "stAux", ...), alone or followed by the channel number.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QString>

class cIPCtlrUtility
{
public:
    // The strip type's text; empty for a type without one (logged).
    static QString ChannelStripTypeString(const sChannelStripKey& key);
    // The type's text, a blank and the channel number counted from 1.
    static QString ChannelStripTypeAndNumberString(const sChannelStripKey& key);
};
