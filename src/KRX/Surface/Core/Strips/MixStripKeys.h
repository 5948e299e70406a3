#pragma once
// What the group, main and matrix strips share on top of the mix strip: the
// on key for a DCA, wedge or IEM as the current mix, and showing one set of
// keys and fader on one listener or on all of them.
#include "KRX/Surface/Core/Strips/MixStrip.h"

class cMixStripKeys : public cMixStrip
{
public:
    using cMixStrip::cMixStrip;

protected:
    // The on key while a DCA (permission 28), wedge or IEM (27) is the current
    // mix; false when the current mix is none of those.
    bool ToggleOutputAssignOn();
    struct sKeys {
        eChannelStripType mIcon = eMainChannelStrip;
        bool mOn = false;
        eChannelStripShiftMode mOnMode = eShiftMode2;
        bool mPre = false;
        eChannelStripShiftMode mPreMode = eShiftMode2;
        UWORD mFader = 0;
    };
    // On `listener`, or with none on every listener.
    void ShowKeys(cChannelListener* listener, const sKeys& keys);
};
