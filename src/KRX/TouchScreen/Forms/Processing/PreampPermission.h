#pragma once
// The right a channel's preamp controls need, wherever they are shown (the
// preamp page, the west panel's gain rotary): a mix's external input right,
// or an input's (and a group's) preamp right. False for a kind with no
// preamp controls.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

inline bool PreampPermissionFor(eChannelStripType type, eUserPermissions& permission)
{
    switch (type) {
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: permission = eUP_MixExtIp; return true;
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: permission = eUP_InputPreamp; return true;
    default: return false;
    }
}
