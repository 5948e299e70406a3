#pragma once
// A channel model over the worked-example mixer configuration, with the
// holder, the quick-name manager and a permission source the test grants or
// refuses, for the widgets that show and edit the selected channel.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KeyboardTestSupport.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <QStringList>

#include <memory>
#include <set>

class cGrantedPermissions : public cUserPermissionSource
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

// A form with no holder around it that records what its popups put on the
// global layer and take off it.
class cGlobalLayerRecordingForm : public cFormBase
{
public:
    cGlobalLayerRecordingForm() : cFormBase(nullptr) {}
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mCalls << QString("add %1 %2,%3 %4x%5 layer %6 %7")
                      .arg(widget->objectName())
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(int(layer))
                      .arg(blocking ? "blocking" : "open");
    }
    void RemoveFromGlobalLayer(QWidget* widget) override { mCalls << "remove " + widget->objectName(); }
    QStringList mCalls;
};

class cChannelModelTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(Configuration());
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        ASSERT_TRUE(StoreStereoPairs(StereoPairs()));
        BeforeHolder();
        mQuickNames = std::make_unique<cQuickNameManager>();
        mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                       cTouchScreenPeersStandIn::kRealQuickNameManager);
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        ASSERT_NE(mHolder->GetChannelManager(), nullptr);
        // The overlay asks this source from its construction on.
        mPreviousPermissions = cUserPermissionSource::Get();
        cUserPermissionSource::Register(&mPermissions);
        mForm = std::make_unique<cGlobalLayerRecordingForm>();
    }
    void DestroyObjects() override
    {
        mForm.reset();
        cUserPermissionSource::Register(mPreviousPermissions);
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
        cDiscovery::DeleteInstance();
    }
    // Runs once the network exists, before the interface's managers are made.
    virtual void BeforeHolder() {}
    // The mixer configuration the channel model is built on.
    virtual sMixerConfigurationSettings Configuration() const { return WorkedExampleMixerConfiguration(); }
    // Input pairs (0 to 63) made stereo before the channel model is built.
    virtual std::vector<int> StereoPairs() const { return {}; }
    // The mix rack's input pairing with these pairs (0 to 63) stereo and the
    // others mono, kept as the rack reports it.
    static bool StoreStereoPairs(const std::vector<int>& pairs)
    {
        std::vector<UBYTE> stereo(64, 0);
        for (int pair : pairs)
            stereo[size_t(pair)] = 1;
        cQZNetMessage inputs(64);
        inputs.SetData(stereo.data(), 64);
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&inputs);
    }
    // The mix rack reports another mixer configuration and the holder takes it.
    void ChangeMixerConfiguration(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
        mHolder->NewMixerConfiguration(false);
        Pump();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    static QString TypeText(cChannel* channel)
    {
        return QString("%1 %2").arg(
            cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripKey().mType, true),
            channel->GetChannelNumberString());
    }

    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    cUIManagerHolder* mHolder = nullptr;
    cGrantedPermissions mPermissions;
    cUserPermissionSource* mPreviousPermissions = nullptr;
    std::unique_ptr<cGlobalLayerRecordingForm> mForm;
};

