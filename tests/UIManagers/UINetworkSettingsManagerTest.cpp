// The network pages' managers on discovery objects: the settings handed to the
// unit, the mix rack's retargeting of the remote surface, names cut at whole
// characters, and the connection counter's link and reports.
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "support/ProbeNetObject.h"
#include "support/QuietStageboxApplication.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;

struct sRecordingTargeting : cRemoteSurfaceTargeting
{
    bool SetTargetStageBoxHostName(const char* HostName, bool Connect) override
    {
        mTargets.push_back(HostName);
        mConnects.push_back(Connect);
        return true;
    }
    std::vector<std::string> mTargets;
    std::vector<bool> mConnects;
};

class UINetworkSettingsManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mIdentity = std::make_unique<cProbeNetObject>("Nolba Box Identification", 5);
        mIdentity->SetParameter(0x1001, {2}, false);
        mDiscovery = std::make_unique<cStageBoxDiscoveryObjectBase>("StageBox Discovery Object", "", &mApplication,
                                                                    true, 12);
        Pump();
        mIdentity->ClearReceived();
        mRack = std::make_unique<cUINetworkSettingsManager>(mDiscovery.get(), true);
        mSurface = std::make_unique<cUINetworkSettingsManager>(mDiscovery.get(), false);
        for (cUINetworkSettingsManager* manager : {mRack.get(), mSurface.get()}) {
            cUINetworkSettingsManager* const m = manager;
            QObject::connect(m, &cUINetworkSettingsManager::IPAddressChanged,
                             [this, m](QString address) { mSignals.push_back({m, address}); });
        }
        cRemoteSurfaceTargeting::SetInstance(&mTargeting);
    }
    void TearDown() override
    {
        cRemoteSurfaceTargeting::SetInstance(nullptr);
        cQZNetTest::TearDown();
    }
    void DestroyObjects() override
    {
        mCounter.reset();
        mRack.reset();
        mSurface.reset();
        mDiscovery.reset();
        mIdentity.reset();
    }
    // The last settings record the unit was sent.
    std::string SentRecord()
    {
        Pump();
        const auto records = mIdentity->DataReceivedWithMethod(262);
        return records.empty() ? std::string() : std::string(records.back().begin(), records.back().end());
    }

    sQuietStageboxApplication mApplication;
    sRecordingTargeting mTargeting;
    std::unique_ptr<cProbeNetObject> mIdentity;
    std::unique_ptr<cStageBoxDiscoveryObjectBase> mDiscovery;
    std::unique_ptr<cUINetworkSettingsManager> mRack, mSurface;
    std::unique_ptr<cNetworkConnectionCounter> mCounter;
    std::vector<std::pair<cUINetworkSettingsManager*, QString>> mSignals;
};

TEST_F(UINetworkSettingsManagerTest, MixRackOnDHCPIsSoughtByItsUnitName)
{
    mDiscovery->SetUnitName("FOH Rack");
    mRack->SetNetworkSettings(true, "10.0.0.9", "255.0.0.0", "10.0.0.1");
    EXPECT_TRUE(mRack->GetDHCPEnabled());
    EXPECT_EQ(mRack->GetIPAddress(), "10.0.0.9");
    EXPECT_EQ(mRack->GetSubnetMask(), "255.0.0.0");
    EXPECT_EQ(mTargeting.mTargets, std::vector<std::string>{"FOH Rack"});
    EXPECT_EQ(mTargeting.mConnects, std::vector<bool>{false});
    ASSERT_EQ(mSignals.size(), 1u);
    EXPECT_EQ(mSignals.at(0).second, "FOH Rack");
    const std::string record = SentRecord();
    ASSERT_EQ(record.size(), 49u);
    EXPECT_EQ(record.at(0), 1);
}

TEST_F(UINetworkSettingsManagerTest, FixedAddressIsTargetedAsTypedAndLongFieldsAreCut)
{
    mRack->SetNetworkSettings(false, "192.168.100.200X", "255.255.255.0", "192.168.100.254");
    EXPECT_EQ(mTargeting.mTargets, std::vector<std::string>{"192.168.100.200X"});
    ASSERT_EQ(mSignals.size(), 1u);
    EXPECT_EQ(mSignals.at(0).second, "192.168.100.200X");
    // The unit gets 15 characters of it.
    EXPECT_EQ(mRack->GetIPAddress(), "192.168.100.200");
    EXPECT_FALSE(mRack->GetDHCPEnabled());
    EXPECT_EQ(SentRecord().substr(1, 15), "192.168.100.200");
}

TEST_F(UINetworkSettingsManagerTest, SurfaceManagerNeverRetargetsNorSignals)
{
    mSurface->SetNetworkSettings(true, "1.2.3.4", "255.0.0.0", "1.2.3.1");
    mSurface->SetNetworkSettings(false, "1.2.3.5", "255.0.0.0", "1.2.3.1");
    EXPECT_TRUE(mTargeting.mTargets.empty());
    EXPECT_TRUE(mSignals.empty());
    EXPECT_EQ(mSurface->GetIPAddress(), "1.2.3.5");
}

TEST_F(UINetworkSettingsManagerTest, WithoutRemoteConnectionTheSettingsStillGoAndTheSignalComes)
{
    cRemoteSurfaceTargeting::SetInstance(nullptr);
    ExpectError("Unable to obtain remote connection manager");
    mRack->SetNetworkSettings(false, "10.1.1.1", "255.0.0.0", "10.1.1.254");
    EXPECT_EQ(SentRecord().substr(1, 8), "10.1.1.1");
    ASSERT_EQ(mSignals.size(), 1u);
    EXPECT_EQ(mSignals.at(0).second, "10.1.1.1");
}

TEST_F(UINetworkSettingsManagerTest, UnitNamesAreCutAtAWholeCharacterWithin16Bytes)
{
    struct sCase
    {
        QString mTyped;
        QByteArray mSent;
    };
    const sCase cases[] = {
        {"Front Of House Rack 1", "Front Of House R"},
        {"Short", "Short"},
        // 15 bytes, then a two-byte character that would end past 16.
        {QString::fromUtf8("ABCDEFGHIJKLMNO\xC3\xA9"), "ABCDEFGHIJKLMNO"},
        {QString::fromUtf8("ABCDEFGHIJKLMN\xC3\xA9X"), QByteArray("ABCDEFGHIJKLMN\xC3\xA9")},
        // A four-byte character (two UTF-16 units) at 13..16 fits; at 14 it does not.
        {QString::fromUtf8("ABCDEFGHIJKL\xF0\x9F\x8E\xB5"), QByteArray("ABCDEFGHIJKL\xF0\x9F\x8E\xB5")},
        {QString::fromUtf8("ABCDEFGHIJKLM\xF0\x9F\x8E\xB5"), "ABCDEFGHIJKLM"},
    };
    for (const sCase& c : cases) {
        mIdentity->ClearReceived();
        mRack->SetUnitName(c.mTyped);
        Pump();
        const auto sent = mIdentity->DataReceivedWithMethod(260);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent.at(0).size(), 17u);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sent.at(0).data())), c.mSent) << c.mTyped.toStdString();
    }
    EXPECT_EQ(mRack->GetUnitName(), "ABCDEFGHIJKLM");
}

TEST_F(UINetworkSettingsManagerTest, DefaultsDependOnTheKindOfUnit)
{
    EXPECT_EQ(mRack->GetDefaultIPAddress(), "192.168.1.70");
    EXPECT_EQ(mSurface->GetDefaultIPAddress(), "192.168.1.71");
    for (cUINetworkSettingsManager* manager : {mRack.get(), mSurface.get()}) {
        EXPECT_FALSE(manager->GetDefaultDHCPEnabled());
        EXPECT_EQ(manager->GetDefaultSubnetMask(), "255.255.255.0");
        EXPECT_EQ(manager->GetDefaultGateway(), "192.168.1.254");
    }
}

TEST_F(UINetworkSettingsManagerTest, CounterFollowsTheIdentityAndSignalsEveryReport)
{
    mCounter = std::make_unique<cNetworkConnectionCounter>(mDiscovery.get(), cNetworkConnectionCounter::kMixRackName);
    std::vector<int> counts;
    QObject::connect(mCounter.get(), &cNetworkConnectionCounter::NumberOfConnectionsChanged,
                     [&counts](UBYTE count) { counts.push_back(count); });
    LinkAll();
    EXPECT_EQ(counts, std::vector<int>{2});
    mIdentity->SetParameter(0x1001, {2}, true);
    mIdentity->SetParameter(0x1001, {5}, true);
    Pump();
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 5}));
    EXPECT_EQ(mCounter->GetNumberOfConnections(), 5);
    ExpectError("MixRack UI Unit Name Manager");
    mIdentity->SetParameter(0x1001, {}, true);
    Pump();
    EXPECT_EQ(counts.size(), 3u);
}

} // namespace
