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
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

class cTouchScreenPeersStandIn : public cNameColourEngineStandIn
{
public:
    enum eQuickNames { kQuickNameStandIn, kRealQuickNameManager };

    explicit cTouchScreenPeersStandIn(eQuickNames quickNames = kQuickNameStandIn)
        : mUserIdentification("Surface User Identification", 14), mUserProfiles("User Profile Manager", 10),
          mPreferences("Preferences Manager", 19), mSetupKey("Surface Switch Manager", 2),
          mStageBoxIPCtlrHolder("StageBox IP Ctlr Manager Holder", 32),
          mSurfaceIPCtlrHolder("Surface IP Ctlr Manager Holder", 32), mStageBoxLumo6("StageBox Lumo6 Manager 01", 700),
          mSurfaceLumo6("Surface Lumo6 Manager 01", 700)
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
        // The remote-controller holders with every slot empty, and the first
        // Lumo6 manager of each, which the touch screen's mirrors link to first.
        for (cProbeNetObject* holder : {&mStageBoxIPCtlrHolder, &mSurfaceIPCtlrHolder})
            for (UWORD i = 0; i < 32; ++i)
                holder->SetParameter(UWORD(0x1000 + i), {0, 0, 0, 0}, false);
        for (cProbeNetObject* lumo6 : {&mStageBoxLumo6, &mSurfaceLumo6})
            FillLumo6(*lumo6);
        if (quickNames == kRealQuickNameManager)
            return;
        const int names = QuickNames::kNamesPerType * NUMBER_OF_QUICK_NAME_TYPES;
        mQuickNames = std::make_unique<cProbeNetObject>("Quick Name Manager", UWORD(names));
        for (int i = 0; i < names; ++i)
            mQuickNames->SetParameter(UWORD(QuickNames::M_NAME + i),
                                      std::vector<UBYTE>(QuickNames::kNameMessageLength, 0), false);
    }

    static void FillLumo6(cProbeNetObject& manager)
    {
        manager.SetParameter(4104, {1}, false);
        manager.SetParameter(4105, {0, 0}, false);
        const cUnusedSoftSetting unused(eRGBLEDOff);
        cQZNetMessage key(unused.GetSizeofData());
        unused.SetLengthAndPackMessage(key);
        const cIPCtlrContinuousControllerSetting blank;
        cQZNetMessage controller(blank.GetSizeofData());
        blank.SetLengthAndPackMessage(controller);
        for (UWORD i = 0; i < 19 * 6; ++i) {
            manager.SetParameter(UWORD(4145 + i), cProbeNetObject::Bytes(key), false);
            manager.SetParameter(UWORD(4259 + i), cProbeNetObject::Bytes(key), false);
        }
        for (UWORD i = 0; i < 12 * 6; ++i)
            manager.SetParameter(UWORD(4403 + i), cProbeNetObject::Bytes(controller), false);
    }

    cProbeNetObject mUserIdentification;
    cProbeNetObject mUserProfiles;
    cProbeNetObject mPreferences;
    cProbeNetObject mSetupKey;
    cProbeNetObject mStageBoxIPCtlrHolder;
    cProbeNetObject mSurfaceIPCtlrHolder;
    cProbeNetObject mStageBoxLumo6;
    cProbeNetObject mSurfaceLumo6;
    std::unique_ptr<cProbeNetObject> mQuickNames;
    cHistogramPeersStandIn mHistogramPeers;
    cSurfaceSettingsPeersStandIn mSurfaceSettingsPeers;
};
