#pragma once
// Fixture of the quick-name widgets: the keyboard fixture over the object
// network, the surface's real quick-name manager holding names 0 to 9 (10 to
// 14 empty), and the holder's client linked to it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KeyboardTestSupport.h"
#include "support/ProbeNetObject.h"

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
        mSetupKey = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
        mManager = std::make_unique<cQuickNameManager>();
        for (int index = 0; index < kNamedCells; ++index)
            mManager->SetQuickNameAndInform(0, index, QString("Name %1").arg(index));
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        cUIManagerHolder::DeleteInstance();
        mManager.reset();
        mSetupKey.reset();
    }
    static cQuickNameManagerClient* Client() { return cUIManagerHolder::Instance()->GetQuickNameManagerClient(); }

    std::unique_ptr<cQuickNameManager> mManager;
    // The surface's Setup key, which the holder's setup switch manager links to.
    std::unique_ptr<cProbeNetObject> mSetupKey;
};
