#pragma once
// Stand-ins for what the holder's managers link to once the mix rack has
// answered, for tests that run the holder without a surface or a mix rack in
// the process: the engine's name managers, the histograms' meters and
// bypasses, the surface's settings managers, user identification,
// preferences, quick-name and switch (Setup key) managers, and the mix rack's
// user profile
// manager, each answering the links' requests for current values. Tests that
// run the surface's real quick-name manager leave that stand-in out.
#include "HistogramPeersStandIn.h"
#include "NameColourEngineStandIn.h"
#include "SurfaceSettingsPeersStandIn.h"

#include "KRX/KRXCommon/Surface/QuickNameType.h"

#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cTouchScreenPeersStandIn : public cNameColourEngineStandIn
{
public:
    enum eQuickNames { kQuickNameStandIn, kRealQuickNameManager };

    explicit cTouchScreenPeersStandIn(eQuickNames quickNames = kQuickNameStandIn)
        : mUserIdentification("Surface User Identification", 14), mUserProfiles("User Profile Manager", 10),
          mPreferences("Preferences Manager", 19), mSetupKey("Surface Switch Manager", 1)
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
        if (quickNames == kRealQuickNameManager)
            return;
        const int names = QuickNames::kNamesPerType * NUMBER_OF_QUICK_NAME_TYPES;
        mQuickNames = std::make_unique<cProbeNetObject>("Quick Name Manager", UWORD(names));
        for (int i = 0; i < names; ++i)
            mQuickNames->SetParameter(UWORD(QuickNames::M_NAME + i),
                                      std::vector<UBYTE>(QuickNames::kNameMessageLength, 0), false);
    }

    cProbeNetObject mUserIdentification;
    cProbeNetObject mUserProfiles;
    cProbeNetObject mPreferences;
    cProbeNetObject mSetupKey;
    std::unique_ptr<cProbeNetObject> mQuickNames;
    cHistogramPeersStandIn mHistogramPeers;
    cSurfaceSettingsPeersStandIn mSurfaceSettingsPeers;
};
