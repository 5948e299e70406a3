#pragma once
// The manager holder made whole: the real quick name manager and the stand-ins
// of its peers, the holder told that the mix rack has answered, and every
// link made.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/QZTestFixture.h"

#include <memory>

class cCompleteHolderFixture : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
    }
    cUIManagerHolder* MakeCompleteHolder()
    {
        mQuickNames = std::make_unique<cQuickNameManager>();
        mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                       cTouchScreenPeersStandIn::kRealQuickNameManager);
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        return holder;
    }

    std::unique_ptr<sHolderPeersStandIn> mPeers;
    std::unique_ptr<cQuickNameManager> mQuickNames;
};
