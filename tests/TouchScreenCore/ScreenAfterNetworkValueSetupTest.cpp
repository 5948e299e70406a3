// The setup and utility screens' pages as the X server shows them after one
// value arrives from the network (a card list, a card's set-up object, a
// unit's connection count, a user's profile, a channel's name, a remote
// controller's slot, the rack's mixer and input configurations): each must
// show what the same page built afresh with that value shows. A widget that
// asked for no repaint keeps the old value on the screen. The processing,
// metering and other setup pages have tables of their own.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"

#include "ConfigPagesTestSupport.h"
#include "MeteringScreensTestSupport.h"
#include "PageOnScreenSupport.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class ScreenAfterNetworkValueSetupTest : public cPageOnScreenTest<cMeteringScreenTest>
{
protected:
    void SetUp() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The engine's set-up object of a MADI card in the rack's second port.
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> madi;
        for (UWORD p = 4096; p < 4104; ++p)
            madi.push_back({p, {0}});
        StandInPeer(cMADIOptionCardForm::EngineObjectName(1).constData(), madi);
        // The rack's identification object, which counts its connections.
        cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        const std::string identity = std::string(rack->GetHostPrefix()) + rack->GetIdentityObjectName();
        if (!FindPeer(identity.c_str()))
            StandInPeer(identity.c_str(), {{cNetworkConnectionCounter::kIdentityConnections, {1}}},
                    cNetworkConnectionCounter::kIdentityConnections - 4096 + 1);
        mConnections = std::make_unique<cNetworkConnectionCounter>(rack, "Setup Screen Test Connection Counter");
        mNetworkSettings = std::make_unique<cUINetworkSettingsManager>(rack, true);
    }
    void DestroyMeteringPages() override
    {
        mScreenHolder.reset();
        mConnections.reset();
        mNetworkSettings.reset();
        mStandInPeers.clear();
    }
    // A user's profile as the rack's user profile manager sends it.
    static std::vector<UBYTE> Profile(const char* name, bool active)
    {
        cUserProfile profile;
        profile.SetName(name);
        profile.SetActive(active);
        cQZNetMessage message(300);
        cUserProfile::PackQZNetMessage(profile, message);
        return cProbeNetObject::Bytes(message);
    }
    // A channel's name as the engine's name manager holds it: 8 bytes and a zero.
    static std::vector<UBYTE> Name(const char* name)
    {
        std::vector<UBYTE> bytes(9, 0);
        std::memcpy(bytes.data(), name, std::min<size_t>(std::strlen(name), 8));
        return bytes;
    }
    // A remote controller's slot as the side's controller holder reports it.
    static std::vector<UBYTE> Slot(UBYTE state, const std::string& target, const std::string& unit)
    {
        std::vector<UBYTE> bytes{state, 0};
        bytes.insert(bytes.end(), target.begin(), target.end());
        bytes.push_back(0);
        bytes.insert(bytes.end(), unit.begin(), unit.end());
        bytes.push_back(0);
        return bytes;
    }

    // A case whose value reaches the program through `send`, not a peer's
    // parameter.
    static sNetworkValueCase Sourced(const char* page, std::function<cFormBase*()> make, QSize size,
                                     cChannel* channel, std::vector<UBYTE> first, std::vector<UBYTE> second,
                                     std::function<void(const std::vector<UBYTE>&)> send)
    {
        sNetworkValueCase c{page, std::move(make), size, channel, nullptr, 0, std::move(first), std::move(second)};
        c.mSend = std::move(send);
        return c;
    }

    std::unique_ptr<cNetworkConnectionCounter> mConnections;
    std::unique_ptr<cUINetworkSettingsManager> mNetworkSettings;
    cFakeConfigApplyServices mServices;
};

TEST_F(ScreenAfterNetworkValueSetupTest, EverySetupPageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    cChannel* input = Channel(eInputChannelStrip, 4);
    ASSERT_NE(input, nullptr);
    cProbeNetObject* names = mPeers->mManagerPeers.For(eInputChannelStrip);
    const sChannelStripKey fifth(eInputChannelStrip, 4);
    const QSize page(790, 600);
    // The rack's option card host on the tab of its second port.
    auto secondPort = [] {
        auto* host = new cOptionCardParentForm(false, nullptr);
        host->GetUi().mTabWidget->RequestTabChange(host->GetTabGroup()->GetTab(1));
        return host;
    };
    cProbeNetObject* cards = &mPeers->mRackOptionCards;
    cNetworkConnectionCounter* connections = mConnections.get();
    cUINetworkSettingsManager* settings = mNetworkSettings.get();
    cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const std::string identity = std::string(rack->GetHostPrefix()) + rack->GetIdentityObjectName();
    const sNetworkValueCase cases[] = {
        // The rack's card list, told each time: its link asks for no value.
        // A Dante card, then a MADI card in the second port.
        Sourced("I/O port card fitted", secondPort, page, input, {1, 1, 11}, {1, 1, 4},
                [cards](const std::vector<UBYTE>& list) {
                    cards->SetParameter(cUIOptionCardManager::M_CARD_LIST, list, true);
                }),
        {"MADI card input routing", secondPort, page, input,
         FindPeer(cMADIOptionCardForm::EngineObjectName(1).constData()), cMADIOptionCardForm::kInputRouting, {0}, {0x05}},
        {"network page connection count",
         [connections, settings] { return new cNetworkFormParent(connections, settings, true, nullptr); }, page,
         input, FindPeer(identity.c_str()), cNetworkConnectionCounter::kIdentityConnections, {1}, {3}},
        {"user profiles page name", [] { return new cUserProfilesForm(nullptr); }, page, input,
         &mPeers->mManagerPeers.mUserProfiles, 0x1000 + 3, Profile("User 4", true), Profile("Stage Left", false)},
        {"names and colours page name",
         [] {
             auto* form = new cNameAndColourForm(nullptr);
             form->GetEndRepresenter()->SetSelectedData(4);
             form->GetStartRepresenter()->SetSelectedData(4);
             return form;
         },
         page, input, names, cNameColourEngineStandIn::EngineNameMethod(fifth), Name("Vox"), Name("Kick In")},
        {"remote controller slot", [] { return new cIPCtlrSelectForm(true, nullptr); }, page, input,
         &mPeers->mManagerPeers.mStageBoxIPCtlrHolder, 0x1000 + 2, Slot(eIPNotConnected, "", ""),
         Slot(eIPConnected, "10.0.0.7", "Lumo6 Left")},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

} // namespace
