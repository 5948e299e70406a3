#pragma once
// Stand-ins for what the holder's managers link to once the mix rack has
// answered, for tests that run the holder without a surface or a mix rack in
// the process: the engine's name managers, the surface's user identification
// and preferences manager, and the mix rack's user profile manager, each
// answering the links' requests for current values.
#include "NameColourEngineStandIn.h"

#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cTouchScreenPeersStandIn : public cNameColourEngineStandIn
{
public:
    cTouchScreenPeersStandIn()
        : mUserIdentification("Surface User Identification", 14), mUserProfiles("User Profile Manager", 10),
          mPreferences("Preferences Manager", 19)
    {
        mUserIdentification.SetParameter(0x1000, Word(0xFFFF), false);
        mUserIdentification.SetParameter(0x1001, Word(0xFFFF), false);
        for (UWORD i = 0; i < 10; ++i) {
            cQZNetMessage message(300);
            cUserProfile::PackQZNetMessage(i == 0 ? cUserProfile::CreateAdminProfile() : cUserProfile(), message);
            mUserProfiles.SetParameter(UWORD(0x1000 + i), cProbeNetObject::Bytes(message), false);
        }
        for (UWORD i = 0; i < 18; ++i)
            mPreferences.SetParameter(UWORD(0x1000 + i), {0}, false);
    }

    cProbeNetObject mUserIdentification;
    cProbeNetObject mUserProfiles;
    cProbeNetObject mPreferences;
};
