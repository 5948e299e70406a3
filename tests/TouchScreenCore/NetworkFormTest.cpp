// The network settings page of one unit and its host: the unit name, sent at
// once or refused; the IP settings, checked, reset, cancelled and applied
// after a warning; the connection count; the offline notice and the page of
// two units.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkAddressCheck.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

// The unit's current settings as the test sets them; the defaults are the
// discovery object's own.
class cFakeNetworkSettingsManager : public cUINetworkSettingsManager
{
public:
    explicit cFakeNetworkSettingsManager(cDiscoveryObjectBase* discovery) : cUINetworkSettingsManager(discovery, true) {}
    bool GetDHCPEnabled() const override { return mDHCP; }
    QString GetIPAddress() const override { return mIP; }
    QString GetSubnetMask() const override { return mMask; }
    QString GetGateway() const override { return mGateway; }
    QString GetUnitName() const override { return mName; }
    // Plays a unit that accepts a name at once: the name is logged and is also what GetUnitName
    // returns from then on.
    void SetUnitName(QString name) override
    {
        mNamesSent << name;
        mName = name;
    }
    void SetNetworkSettings(bool dhcp, QString ip, QString mask, QString gateway) override
    {
        mSettingsSent << QString("%1 %2 %3 %4").arg(dhcp).arg(ip, mask, gateway);
        // The settings become the unit's current ones, so a page that compares its fields with the
        // unit finds no difference after an apply.
        mDHCP = dhcp;
        mIP = ip;
        mMask = mask;
        mGateway = gateway;
    }

    // Tests write these members directly and no signal goes out, so a page learns of such a change
    // only when it reads the unit again.
    bool mDHCP = false;
    QString mIP = "10.1.2.3", mMask = "255.255.0.0", mGateway = "10.1.0.1", mName = "Rack";
    QStringList mNamesSent, mSettingsSent;
};

class NetworkFormTest : public cConfigPageTest
{
protected:
    void SetUp() override
    {
        cConfigPageTest::SetUp();
        if (IsSkipped())
            return;
        cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // Both fakes stand on the same discovery object; what tells the two units apart is the
        // members of each fake.
        mManager = std::make_unique<cFakeNetworkSettingsManager>(rack);
        mSecondManager = std::make_unique<cFakeNetworkSettingsManager>(rack);
        mCounter = std::make_unique<cNetworkConnectionCounter>(rack, "Network Test Counter");
        mSecondCounter = std::make_unique<cNetworkConnectionCounter>(rack, "Network Test Second Counter");
        Pump();
    }
    void DestroyConfigPages() override
    {
        // The pages were given plain pointers to the counters, so the form that holds them goes
        // first and the counters after it. mHost is only a borrowed pointer and is cleared so that
        // it cannot dangle.
        mHost = nullptr;
        mHolderForm.reset();
        mCounter.reset();
        mSecondCounter.reset();
    }
    cNetworkForm* MakeHost(bool online = true)
    {
        // Offline here means that the counter alone is missing; the manager is still passed. The
        // host then has no page and MakeHost returns null.
        mHost = Hold(new cNetworkFormParent(online ? mCounter.get() : nullptr, mManager.get(), true, nullptr));
        Pump();
        return mHost->GetNetworkForm();
    }
    // Asked for anew on each use, because SetNetworkObjects replaces the page and a kept pointer
    // would dangle.
    cNetworkForm* Page() const { return mHost->GetNetworkForm(); }
    // Needs a page: with an offline host this would dereference null.
    const Ui_cNetworkForm& Ui() const { return *Page()->GetUi(); }
    bool ApplyOn() const { return Ui().mApplyButton->isEnabled(); }
    bool CancelOn() const { return Ui().mCancelButton->isEnabled(); }
    void EnterName(const QString& name)
    {
        // The press opens the keyboard, and the result is then delivered by calling the slot
        // directly with that keyboard as its sender, in place of a tap on its Apply button.
        Page()->UnitNamePressed();
        Page()->GetUnitNameKeyboard()->SetText(name);
        Page()->UnitNameKeyboardResult(Page()->GetUnitNameKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    // One keyboard serves address, mask and gateway, so the press handler passed in decides which
    // field the result goes to. It has to run before the address is set, since opening loads the
    // field's present value.
    void EnterAddress(void (cNetworkForm::*press)(), const QString& address)
    {
        (Page()->*press)();
        Page()->GetHostAddressKeyboard()->SetAddress(QHostAddress(address));
        Page()->HostAddressKeyboardResult(Page()->GetHostAddressKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }

    std::unique_ptr<cFakeNetworkSettingsManager> mManager, mSecondManager;
    std::unique_ptr<cNetworkConnectionCounter> mCounter, mSecondCounter;
    cNetworkFormParent* mHost = nullptr;
};

TEST_F(NetworkFormTest, ShowsTheUnitsSettingsAndItsConnectionCount)
{
    MakeHost();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(mHost->GetHelpTag(), "Network");
    EXPECT_EQ(Page()->objectName(), QString("cNetworkForm - %1").arg(mHost->objectName()));
    EXPECT_EQ(Ui().mUnitNameEdit->GetLabelText(), "Rack");
    EXPECT_EQ(Ui().mIPAddressEdit->GetLabelText(), "10.1.2.3");
    EXPECT_EQ(Ui().mSubnetMaskEdit->GetLabelText(), "255.255.0.0");
    EXPECT_EQ(Ui().mGatewayEdit->GetLabelText(), "10.1.0.1");
    EXPECT_EQ(Ui().mDHCPButton->GetLabelText(), "OFF");
    EXPECT_EQ(Ui().mConnectionCountText->GetText(), "0");
    EXPECT_EQ(Ui().mConnectionCountLabel->GetText(), "Number of connections:");
    EXPECT_FALSE(Ui().mResetButton->isHidden());
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    EXPECT_TRUE(Ui().mIPAddressEdit->isEnabled());
    // Both keyboards share one centre: 28 + 734 / 2 and 267 + 256 / 2 are 395, and 155 + 327 / 2
    // and 198 + 241 / 2 are 318.
    EXPECT_EQ(Page()->GetUnitNameKeyboardRect(), QRect(28, 155, 734, 327));
    EXPECT_EQ(Page()->GetHostAddressKeyboardRect(), QRect(267, 198, 256, 241));
    // The signal is raised by hand in place of real connections; the text is read after the pump.
    emit mCounter->NumberOfConnectionsChanged(3);
    Pump();
    EXPECT_EQ(Ui().mConnectionCountText->GetText(), "3");
    EXPECT_NE(mHost->GetPermissionBlocking(), nullptr);
    EXPECT_EQ(mHost->GetPermissionBlocking()->GetPermission(), eUP_Configuration);

    // A page on the stack with the host as parent: it is destroyed at the end of the test, before
    // the host, and takes itself off the host's list of children. The last argument decides
    // whether Reset is shown.
    cNetworkForm hidden(mHost, mCounter.get(), mManager.get(), false);
    EXPECT_TRUE(hidden.GetUi()->mResetButton->isHidden());
}

TEST_F(NetworkFormTest, UnitNamesAreSentAtOnceOrRefusedWithTheKeyboardLeftOpen)
{
    MakeHost();
    struct sCase {
        QString name;
        cPopupMessage* (cNetworkForm::*popup)() const;
    };
    // One name for each reason to refuse: blank, which has a popup of its own, a dotted address, a
    // dot in a name, digits alone, an IPv6 address, and 17 letters where 16 is the limit.
    const sCase refused[] = {
        {"", &cNetworkForm::GetBlankUnitNamePopup},          {"10.0.0.1", &cNetworkForm::GetInvalidUnitNamePopup},
        {"Rack.1", &cNetworkForm::GetInvalidUnitNamePopup},  {"42", &cNetworkForm::GetInvalidUnitNamePopup},
        {"::1", &cNetworkForm::GetInvalidUnitNamePopup},     {"ABCDEFGHIJKLMNOPQ", &cNetworkForm::GetInvalidUnitNamePopup},
    };
    for (const sCase& c : refused) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_FALSE(cNetworkForm::IsValidUnitName(c.name));
        Page()->UnitNamePressed();
        // The keyboard's own limit stops a 17th character; the check stands behind it.
        Page()->GetUnitNameKeyboard()->SetMaxLength(32);
        Page()->GetUnitNameKeyboard()->SetText(c.name);
        Page()->UnitNameKeyboardResult(Page()->GetUnitNameKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_TRUE((Page()->*c.popup)()->IsDisplaying());
        // The refusal leaves the keyboard open below the popup with the text still in it, so the
        // name can be corrected rather than typed again.
        EXPECT_TRUE(Page()->GetUnitNameKeyboard()->IsOpen());
        EXPECT_EQ(Page()->GetUnitNameKeyboard()->GetText(), c.name);
        (Page()->*c.popup)()->ReportPositiveAction();
        EXPECT_FALSE((Page()->*c.popup)()->IsDisplaying());
        // Closes the keyboard without a result, so that the next name starts from a closed one.
        Page()->UnitNameKeyboardResult(Page()->GetUnitNameKeyboard(), MESSAGE_RESULT_NO_ACTION);
        EXPECT_FALSE(Page()->GetUnitNameKeyboard()->IsOpen());
    }
    EXPECT_TRUE(mManager->mNamesSent.isEmpty());
    EXPECT_EQ(Page()->GetBlankUnitNamePopup()->GetMessageLines().first()->GetText(), "Unit Name cannot be blank.");
    EXPECT_EQ(Page()->GetInvalidUnitNamePopup()->GetMessageLines().first()->GetText(), "Invalid Unit Name.");

    // The loop left the limit at 32 on this same page, so it is put back before a name is entered
    // in the ordinary way.
    Page()->GetUnitNameKeyboard()->SetMaxLength(16);
    EnterName("Stage Left");
    EXPECT_EQ(mManager->mNamesSent, QStringList({"Stage Left"}));
    EXPECT_EQ(Ui().mUnitNameEdit->GetLabelText(), "Stage Left");
    EXPECT_FALSE(Page()->GetUnitNameKeyboard()->IsOpen());
    // A name does not wait for Apply: it has gone to the unit already and leaves no pending
    // change.
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(cNetworkForm::IsValidUnitName("Rack_{1}-=+[2]"));
}

TEST_F(NetworkFormTest, DHCPOnAsksToEnableDHCPAndOffAgainIsClean)
{
    MakeHost();
    Ui().mDHCPButton->SetState(1);
    EXPECT_TRUE(ApplyOn());
    EXPECT_TRUE(CancelOn());
    // With DHCP on the address fields are locked, since the unit is to get its address from the
    // network.
    EXPECT_FALSE(Ui().mIPAddressEdit->isEnabled());
    EXPECT_FALSE(Ui().mGatewayEdit->isEnabled());
    Page()->ApplyPressed();
    EXPECT_TRUE(Page()->GetEnableDHCPPopup()->IsDisplaying());
    EXPECT_FALSE(Page()->GetApplyChangesPopup()->IsDisplaying());
    Page()->GetEnableDHCPPopup()->ReportNegativeAction();
    EXPECT_TRUE(mManager->mSettingsSent.isEmpty());
    // Back at the unit's own value nothing differs any more. The buttons follow the difference
    // from the unit, not the fact that something was touched.
    Ui().mDHCPButton->SetState(0);
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());

    Ui().mDHCPButton->SetState(1);
    Page()->ApplyPressed();
    // Cleared so that the count of one below belongs to this apply alone.
    Logger().Clear();
    Page()->GetEnableDHCPPopup()->ReportPositiveAction();
    // Turning DHCP on still sends the static addresses, unchanged, after the 1.
    EXPECT_EQ(mManager->mSettingsSent, QStringList({"1 10.1.2.3 255.255.0.0 10.1.0.1"}));
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Network Settings Changed"), 1);
    EXPECT_FALSE(ApplyOn());

    // Off on a unit whose DHCP is on is an ordinary change.
    Ui().mDHCPButton->SetState(0);
    Page()->ApplyPressed();
    EXPECT_TRUE(Page()->GetApplyChangesPopup()->IsDisplaying());
    EXPECT_FALSE(Page()->GetEnableDHCPPopup()->IsDisplaying());
    // So is a changed address with DHCP kept on at a unit that has it on.
    Page()->GetApplyChangesPopup()->ReportNegativeAction();
    mManager->mDHCP = true;
    EnterAddress(&cNetworkForm::GatewayPressed, "10.1.0.254");
    // The switch agrees with the unit again, so the gateway is the only difference. The DHCP
    // question belongs to turning it on, not to its being on, hence the ordinary warning.
    Ui().mDHCPButton->SetState(1);
    ASSERT_TRUE(ApplyOn());
    Page()->ApplyPressed();
    EXPECT_TRUE(Page()->GetApplyChangesPopup()->IsDisplaying());
    EXPECT_FALSE(Page()->GetEnableDHCPPopup()->IsDisplaying());
}

TEST_F(NetworkFormTest, AnAddressIsEditedOnTheKeyboardAndAppliedAfterTheWarning)
{
    MakeHost();
    Page()->GatewayPressed();
    // The keyboard opens with the address its field shows, not with the one last typed on it.
    EXPECT_EQ(Page()->GetHostAddressKeyboard()->GetAddress().toString(), "10.1.0.1");
    Page()->GetHostAddressKeyboard()->SetAddress(QHostAddress("10.1.9.9"));
    Page()->HostAddressKeyboardResult(Page()->GetHostAddressKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(Ui().mGatewayEdit->GetLabelText(), "10.1.0.1");
    EXPECT_FALSE(ApplyOn());

    EnterAddress(&cNetworkForm::GatewayPressed, "10.1.0.254");
    EXPECT_EQ(Ui().mGatewayEdit->GetLabelText(), "10.1.0.254");
    EXPECT_TRUE(ApplyOn());
    Page()->ApplyPressed();
    EXPECT_TRUE(Page()->GetApplyChangesPopup()->IsDisplaying());
    Page()->GetApplyChangesPopup()->ReportNegativeAction();
    EXPECT_TRUE(mManager->mSettingsSent.isEmpty());
    // Refusing the warning sends nothing but keeps the edit, so Apply can be pressed again without
    // entering the gateway a second time.
    EXPECT_TRUE(ApplyOn());
    Page()->ApplyPressed();
    Page()->GetApplyChangesPopup()->ReportPositiveAction();
    EXPECT_EQ(mManager->mSettingsSent, QStringList({"0 10.1.2.3 255.255.0.0 10.1.0.254"}));
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
}

TEST_F(NetworkFormTest, AnUnusableStaticSettingWarnsAndKeepsApplyOff)
{
    MakeHost();
    EnterAddress(&cNetworkForm::IPAdressPressed, "10.1.255.255");
    EXPECT_TRUE(Page()->GetInvalidAddressPopup(NetworkAddressCheck::NETWORK_OR_BROADCAST_ADDRESS)->IsDisplaying());
    EXPECT_FALSE(ApplyOn());
    // The bad value stays in the field as an edit: it can be cancelled but not applied.
    EXPECT_TRUE(CancelOn());
    // The ones of a mask must run without a gap, and here a zero byte stands between two full
    // ones. The address is still the broadcast one, yet the mask is what gets reported.
    EnterAddress(&cNetworkForm::SubnetMaskPressed, "255.0.255.0");
    EXPECT_TRUE(Page()->GetInvalidAddressPopup(NetworkAddressCheck::BAD_MASK)->IsDisplaying());
    EnterAddress(&cNetworkForm::SubnetMaskPressed, "255.255.0.0");
    EnterAddress(&cNetworkForm::IPAdressPressed, "10.1.2.4");
    // Apply comes back only when the whole set holds together: restoring the mask was not enough
    // while the address was still 10.1.255.255.
    EXPECT_TRUE(ApplyOn());
    // DHCP on: the static addresses are not the unit's to use, and go along as they are.
    EnterAddress(&cNetworkForm::GatewayPressed, "10.2.0.1");
    EXPECT_FALSE(ApplyOn());
    Ui().mDHCPButton->SetState(1);
    EXPECT_TRUE(ApplyOn());
    Page()->CancelPressed();
}

TEST_F(NetworkFormTest, TheAddressChecks)
{
    using namespace NetworkAddressCheck;
    struct sCase {
        const char *ip, *mask, *gateway;
        eResult result;
    };
    const sCase cases[] = {
        {"192.168.1.70", "255.255.255.0", "192.168.1.254", VALID},
        {"192.168.1.70", "255.255.255.0", "", VALID},
        {"192.168.1.70", "255.255.255.0", "0.0.0.0", VALID},
        {"10.20.30.40", "255.0.0.0", "10.0.0.1", VALID},
        {"192.168.1.70", "255.255.254.255", "192.168.1.254", BAD_MASK},
        {"192.168.1.70", "0.0.0.0", "192.168.1.254", BAD_MASK},
        {"192.168.1.70", "255.255.255.254", "", BAD_MASK},
        {"192.168.1.0", "255.255.255.0", "192.168.1.254", NETWORK_OR_BROADCAST_ADDRESS},
        {"192.168.1.255", "255.255.255.0", "192.168.1.254", NETWORK_OR_BROADCAST_ADDRESS},
        {"0.0.0.0", "255.255.255.0", "", UNUSABLE_ADDRESS},
        {"127.0.0.5", "255.0.0.0", "", UNUSABLE_ADDRESS},
        {"224.0.0.7", "255.255.255.0", "", UNUSABLE_ADDRESS},
        {"192.168.1.70", "255.255.255.0", "192.168.2.1", GATEWAY_OUTSIDE_SUBNET},
        {"192.168.1.70", "255.255.255.0", "192.168.1.70", GATEWAY_OUTSIDE_SUBNET},
        {"192.168.1.70", "255.255.255.0", "192.168.1.255", GATEWAY_OUTSIDE_SUBNET},
        {"300.1.1.1", "255.255.255.0", "", BAD_ADDRESS_TEXT},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mask + " " + c.gateway);
        EXPECT_EQ(Check(c.ip, c.mask, c.gateway), c.result);
        // Comparing the two conditions checks both ways: each failure has a text and VALID has
        // none.
        EXPECT_EQ(Describe(c.result).isEmpty(), c.result == VALID);
    }
}

TEST_F(NetworkFormTest, ResetTakesTheFactorySettingsAndCancelTheUnits)
{
    MakeHost();
    // Reset only fills in the fields; the unit hears nothing until an apply, as the empty list at
    // the end of the test confirms.
    Page()->ResetButtonPressed();
    EXPECT_EQ(Ui().mIPAddressEdit->GetLabelText(), "192.168.1.70");
    EXPECT_EQ(Ui().mSubnetMaskEdit->GetLabelText(), "255.255.255.0");
    EXPECT_EQ(Ui().mGatewayEdit->GetLabelText(), "192.168.1.254");
    EXPECT_EQ(Ui().mDHCPButton->GetCurrentState(), 0);
    EXPECT_TRUE(ApplyOn());
    Page()->CancelPressed();
    EXPECT_EQ(Ui().mIPAddressEdit->GetLabelText(), "10.1.2.3");
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    // A unit already at its defaults: nothing to apply.
    mManager->mIP = "192.168.1.70";
    mManager->mMask = "255.255.255.0";
    mManager->mGateway = "192.168.1.254";
    mManager->mDHCP = true;
    // The fake was changed without a signal, so the objects are set again to get a page that reads
    // the new values.
    mHost->SetNetworkObjects(mCounter.get(), mManager.get(), true);
    EXPECT_EQ(Ui().mDHCPButton->GetCurrentState(), 1);
    EXPECT_FALSE(Ui().mIPAddressEdit->isEnabled());
    Page()->ResetButtonPressed();
    // The addresses were at their defaults already, so the reset changes DHCP alone: it goes off
    // and the fields unlock.
    EXPECT_TRUE(Ui().mIPAddressEdit->isEnabled());
    // Cancel brings the unit's DHCP back with its locked fields.
    Page()->CancelPressed();
    EXPECT_EQ(Ui().mDHCPButton->GetCurrentState(), 1);
    EXPECT_FALSE(Ui().mIPAddressEdit->isEnabled());
    Page()->ResetButtonPressed();
    // The unit changes while an edit is open. Cancel reads the unit afresh, so the page ends with
    // DHCP off and no difference, not with the value it was built from.
    mManager->mDHCP = false;
    Page()->CancelPressed();
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    EXPECT_TRUE(mManager->mSettingsSent.isEmpty());
}

TEST_F(NetworkFormTest, TheHostShowsOneOfflineNoticeUntilBothObjectsAreThere)
{
    MakeHost(false);
    EXPECT_EQ(Page(), nullptr);
    cUnavailableNetworkForm* notice = mHost->GetUnavailableNetworkForm();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->objectName(), "cUnavailableNetworkForm");
    EXPECT_EQ(notice->GetUi()->mUnavailableLabel->GetText(), "Network settings unavailable when offline");
    EXPECT_FALSE(notice->isHidden());
    mHost->SetNetworkObjects(nullptr, nullptr, true);
    // The notice is kept, not rebuilt, while either object is missing; the pointer is compared to
    // show that.
    EXPECT_EQ(mHost->GetUnavailableNetworkForm(), notice);
    mHost->SetNetworkObjects(mCounter.get(), nullptr, true);
    EXPECT_EQ(mHost->GetUnavailableNetworkForm(), notice);

    mHost->SetNetworkObjects(mCounter.get(), mManager.get(), true);
    EXPECT_EQ(mHost->GetUnavailableNetworkForm(), nullptr);
    cNetworkForm* first = Page();
    ASSERT_NE(first, nullptr);
    Ui().mDHCPButton->SetState(1);
    // The same objects again: a fresh page, the edit gone.
    mHost->SetNetworkObjects(mCounter.get(), mManager.get(), true);
    // A new page could land at the old one's address, so comparing pointers would prove nothing;
    // the DHCP switch back at 0 shows that the page is new.
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(Ui().mDHCPButton->GetCurrentState(), 0);
    // Losing the counter alone is enough to bring the notice back.
    mHost->SetNetworkObjects(nullptr, mManager.get(), true);
    EXPECT_EQ(Page(), nullptr);
    ASSERT_NE(mHost->GetUnavailableNetworkForm(), nullptr);
    EXPECT_FALSE(mHost->GetUnavailableNetworkForm()->isHidden());
}

TEST_F(NetworkFormTest, TheTwoUnitPageAppliesOnlyTheUnitThatAsked)
{
    // A different address makes the second unit's settings recognisable in the log.
    mSecondManager->mIP = "10.1.2.9";
    mHost = Hold(new cNetworkFormParent(mCounter.get(), mManager.get(), mSecondCounter.get(), mSecondManager.get(),
                                        "MixRack Network Settings", true, nullptr));
    cNetworkForm* first = mHost->GetNetworkForm();
    cNetworkForm* second = mHost->GetSecondNetworkForm();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(mHost->GetHeading()->GetText(), "MixRack Network Settings");
    EXPECT_EQ(mHost->GetHeading()->geometry().y(), 330);
    EXPECT_EQ(second->pos(), QPoint(0, 365));
    EXPECT_EQ(first->GetUnitNameKeyboardRect().topLeft(), QPoint(145, 65));
    EXPECT_EQ(first->GetHostAddressKeyboardRect().topLeft(), QPoint(384, 108));
    // The second page stands 365 lower, and its keyboards move by the same amount: 65 + 365 = 430
    // and 108 + 365 = 473.
    EXPECT_EQ(second->GetUnitNameKeyboardRect().topLeft(), QPoint(145, 430));
    EXPECT_EQ(second->GetHostAddressKeyboardRect().topLeft(), QPoint(384, 473));
    EXPECT_EQ(mHost->GetPermissionBlocking(), nullptr);
    EXPECT_EQ(mHost->GetUnavailableNetworkForm(), nullptr);

    // Both pages get the same pending edit, so the first unit's empty log shows that the second
    // page's answer stays with its own manager.
    first->GetUi()->mDHCPButton->SetState(1);
    second->GetUi()->mDHCPButton->SetState(1);
    second->ApplyPressed();
    second->GetEnableDHCPPopup()->ReportPositiveAction();
    EXPECT_TRUE(mManager->mSettingsSent.isEmpty());
    EXPECT_EQ(mSecondManager->mSettingsSent, QStringList({"1 10.1.2.9 255.255.0.0 10.1.0.1"}));
}

} // namespace
