#pragma once
// Fixture of the quick-name widgets: the keyboard fixture over the object
// network, the surface's real quick-name manager holding names 0 to 9 (10 to
// 14 empty), and the holder's client linked to it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KeyboardTestSupport.h"
#include "support/HolderPeerStandIns.h"

#include <memory>

class cQuickNameTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    static constexpr int kNamedCells = 10;

    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        mManager = std::make_unique<cQuickNameManager>();
        for (int index = 0; index < kNamedCells; ++index)
            mManager->SetQuickNameAndInform(0, index, QString("Name %1").arg(index));
        // The holder's other engine clients link to their peers too.
        mHolderPeers = std::make_unique<cHolderPeerStandIns>();
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        mHolderPeers.reset();
        mManager.reset();
    }
    static cQuickNameManagerClient* Client() { return cUIManagerHolder::Instance()->GetQuickNameManagerClient(); }

    std::unique_ptr<cQuickNameManager> mManager;
    std::unique_ptr<cHolderPeerStandIns> mHolderPeers;
};
