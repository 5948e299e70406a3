/*
 * Turns an assign request into the DCA, wedge or IEM toggle that fits the current mix type, and
 * separately shows a prepared set of key states on one listener or through the strip's listener
 * updates.
 */
#include "KRX/Surface/Core/Strips/MixStripKeys.h"

#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"

bool cMixStripKeys::ToggleOutputAssignOn()
{
    // True means the mix type is handled here, even if permission was refused and nothing toggled;
    // false leaves other types to the caller.
    switch (mCurrentMixChannelType) {
    case eDCAChannelStrip:
        if (HasPermission(eUP_DCAAssignments))
            ToggleDCAOn();
        return true;
    case eMonoWedgeChannelStrip:
        if (HasPermission(eUP_ChannelRouting))
            ToggleWedgeOn();
        return true;
    case eStereoIEMChannelStrip:
        if (HasPermission(eUP_ChannelRouting))
            ToggleIEMOn();
        return true;
    default: return false;
    }
}

void cMixStripKeys::ShowKeys(cChannelListener* listener, const sKeys& keys)
{
    // A given listener alone is refreshed, and the return keeps the broadcast below for null.
    if (listener) {
        listener->SetMixChannelIcon(keys.mIcon);
        listener->SetOnIcon(keys.mOn);
        listener->SetMixAssignMode(keys.mOnMode);
        listener->SetFader(keys.mFader);
        listener->SetPreIcon(keys.mPre);
        listener->SetPrePostMode(keys.mPreMode);
        return;
    }
    UpdateListenersMixChannelIcon(keys.mIcon);
    UpdateListenersOnIcon(keys.mOn);
    UpdateListenersMixAssignMode(keys.mOnMode);
    UpdateListenersFader(nullptr, keys.mFader);
    UpdateListenersPreIcon(keys.mPre);
    UpdateListenersPrePostMode(keys.mPreMode);
}
