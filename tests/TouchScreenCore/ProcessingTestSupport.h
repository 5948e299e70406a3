#pragma once
// Fixture of the processing pages' tests: the font managers and picture
// factories, the object network, a mix rack of the worked example
// configuration and the UI manager holder with its channel model, as the
// pages find them in the program.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KeyboardTestSupport.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <memory>
#include <set>

class cProcessingPermissions : public cUserPermissionSource
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) const override { return !mRefused.count(permission); }
    void Refuse(eUserPermissions permission)
    {
        mRefused.insert(permission);
        emit PermissionChanged(false, permission);
    }
    std::set<eUserPermissions> mRefused;
};

class cProcessingPageTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        mQuickNames = std::make_unique<cQuickNameManager>();
        mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                       cTouchScreenPeersStandIn::kRealQuickNameManager);
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        ASSERT_NE(mHolder->GetChannelManager(), nullptr);
        mPreviousPermissions = cUserPermissionSource::Get();
        cUserPermissionSource::Register(&mPermissions);
        // Links to engine and surface objects this test does not build fail quietly.
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
    }
    void DestroyObjects() override
    {
        DestroyPages();
        cUserPermissionSource::Register(mPreviousPermissions);
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
        cDiscovery::DeleteInstance();
    }
    // The test's pages and probes, before the holder goes.
    virtual void DestroyPages() {}

    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        Pump();
    }

    cUIManagerHolder* mHolder = nullptr;
    cProcessingPermissions mPermissions;
    cUserPermissionSource* mPreviousPermissions = nullptr;
    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<sHolderPeersStandIn> mPeers;
};
