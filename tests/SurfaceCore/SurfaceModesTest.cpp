/*
 * Tests two settings objects of the surface by message: the switch manager, which lets one mode
 * key be latched at a time, and the talkback settings, which keep the latching choice in storage
 * and hand it to the switch driver. For the keys, probes stand in for the senders and a watcher
 * records what everyone else hears and in which order. For talkback, a restart is played by
 * rebuilding storage and settings on the same image file.
 */
#include "support/NetObjectFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Modes/SurfaceSwitchManager.h"
#include "KRX/Surface/Core/Modes/TalkbackSettings.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

namespace {
using tBytes = std::vector<UBYTE>;
}

class SurfaceSwitchManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Keys count from 1, so the array has one element more than there are keys and element 0
        // stays null. The probes are created under the names the manager expects, before it is
        // built and linked.
        for (int k = 1; k <= cSurfaceSwitchManager::kNumberOfKeys; ++k)
            mKeys[k] = Probe(cSurfaceSwitchManager::KeyObjectName(k));
        mManager = Own(std::make_unique<cSurfaceSwitchManager>());
        LinkAll();
        mWatcher = Probe("Mode Watcher");
        Listen(cSurfaceSwitchManager::kObjectName, mWatcher, 0x1000, cSurfaceSwitchManager::kNumberOfKeys);
        // Drops whatever linking delivered, so that each test counts only its own messages.
        for (int k = 1; k <= cSurfaceSwitchManager::kNumberOfKeys; ++k)
            mKeys[k]->ClearReceived();
    }
    // Key k sends on parameter 0x0FFF + k, so key 1 uses 0x1000 and key 5 uses 0x1004. The key
    // object itself hears its value on 0x1000 whatever its number, while the watcher hears it on
    // the number of the key.
    void Press(int k, UBYTE value) { Send(mKeys[k], mManager, UWORD(0x0FFF + k), {value}); }

    cProbeNetObject* mKeys[cSurfaceSwitchManager::kNumberOfKeys + 1] = {};
    cProbeNetObject* mWatcher = nullptr;
    cSurfaceSwitchManager* mManager = nullptr;
};

TEST_F(SurfaceSwitchManagerTest, SecondKeyReleasesTheLatchedOneFirst)
{
    Press(1, 1);
    EXPECT_TRUE(mKeys[1]->DataReceivedWithMethod(0x1000).empty()); // not echoed to its sender
    EXPECT_EQ(mWatcher->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{1}});
    EXPECT_EQ(mManager->GetCurrentSwitch(), 1);
    EXPECT_TRUE(mManager->IsSwitchLatched());

    mWatcher->ClearReceived();
    Press(2, 1);
    // Setup goes off everywhere, its own key included, before Listen's value goes out.
    EXPECT_EQ(mKeys[1]->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
    // Params keeps the order of arrival, which separate queries by method would lose; the 0 for
    // key 1 must come before the 1 for key 2.
    const auto params = Params(mWatcher);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].mMethod, 0x1000);
    EXPECT_EQ(cProbeNetObject::Bytes(params[0]), tBytes{0});
    EXPECT_EQ(params[1].mMethod, 0x1001);
    EXPECT_EQ(cProbeNetObject::Bytes(params[1]), tBytes{1});
    EXPECT_TRUE(mKeys[2]->DataReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mManager->GetCurrentSwitch(), 2);
    EXPECT_TRUE(mManager->IsSwitchLatched());
}

TEST_F(SurfaceSwitchManagerTest, ZeroForTheLatchedKeyLeavesItCurrentButUnlatched)
{
    Press(1, 1);
    mWatcher->ClearReceived();
    Press(1, 0);
    EXPECT_EQ(mKeys[1]->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
    // The watcher hears 0 twice, once from the release of the latched key and once from the sent
    // value itself. The key hears the release alone, because its own message is not echoed to it.
    EXPECT_EQ(mWatcher->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{0}, {0}}));
    EXPECT_EQ(mManager->GetCurrentSwitch(), 1);
    EXPECT_FALSE(mManager->IsSwitchLatched());

    // A value other than 1 makes its key current without latching it.
    Press(3, 2);
    EXPECT_EQ(mManager->GetCurrentSwitch(), 3);
    EXPECT_FALSE(mManager->IsSwitchLatched());
    mWatcher->ClearReceived();
    Press(4, 1);
    // Key 3 was current but not latched, so pressing key 4 has nothing to release and no 0 goes
    // out on 0x1002.
    EXPECT_TRUE(mWatcher->DataReceivedWithMethod(0x1002).empty());
}

TEST_F(SurfaceSwitchManagerTest, AnyOtherMessageReleasesTheLatchedKey)
{
    Press(5, 1);
    mWatcher->ClearReceived();
    // A short key message is refused, but still releases.
    ExpectError(cSurfaceSwitchManager::kObjectName);
    Send(mWatcher, mManager, 0x1003, {});
    EXPECT_EQ(mKeys[5]->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
    EXPECT_EQ(mWatcher->DataReceivedWithMethod(0x1004), std::vector<tBytes>{{0}});
    EXPECT_FALSE(mManager->IsSwitchLatched());
    // Unlike a 0 sent by the latched key, which leaves that key current, this release also clears
    // the current key.
    EXPECT_EQ(mManager->GetCurrentSwitch(), 0);
}

TEST_F(SurfaceSwitchManagerTest, NewLinkGetsTheLastValueOnlyForTheCurrentKey)
{
    Press(1, 1);
    Press(1, 0); // Setup current with the value 0
    cProbeNetObject* late = Probe("Late Watcher");
    Listen(cSurfaceSwitchManager::kObjectName, late, 0x1002, 1, 1);
    CreateAssignmentsUtility(cSurfaceSwitchManager::kObjectName, 0x1000, late->GetObjectName(), 0x1000, false, 0, 1);
    Pump();
    // Parameter 0x1002 belongs to key 3, which is not current, so its link stays silent. Key 1 is
    // current and answers its new link with its last value, 0.
    EXPECT_TRUE(late->DataReceivedWithMethod(0x1002).empty());
    EXPECT_EQ(late->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
}

TEST_F(SurfaceSwitchManagerTest, CurrentKeyOutOfRangeIsLoggedAtRelease)
{
    // The state is forced because 9 matches none of the keys. Releasing it logs an error but still
    // ends unlatched with no current key, so a bad value does not stick.
    mManager->SetStateForTest(9, true);
    ExpectError("Unhandled enum 9");
    mManager->ReleaseCurrentSwitch();
    EXPECT_FALSE(mManager->IsSwitchLatched());
    EXPECT_EQ(mManager->GetCurrentSwitch(), 0);
}

class TalkbackSettingsTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mHardware.SetUnitType(eUnitTypeMavrelSurface);
        mDriver = std::make_unique<cSwitchLEDUSBDriver>(mHardware, nullptr);
        Start();
    }
    // The settings object holds a raw pointer to the driver, so it is released first.
    void DestroyObjects() override
    {
        mSettings.reset();
        mDriver.reset();
        cNetObjectFixture::DestroyObjects();
    }
    // Plays a restart. The settings go before the storage they refer to, and the new storage opens
    // the same file, so earlier changes are found again. The driver is not rebuilt; its latching
    // is put to false so that a true seen afterwards must come from the new settings object.
    void Start()
    {
        mSettings.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x100, false, true);
        mDriver->SetTalkbackSwitchDriverLatching(false);
        mSettings = std::make_unique<cTalkbackSettings>(cTalkbackSettings::kObjectName, mDriver.get(), *mStorage);
        LinkAll();
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cTalkbackSettings> mSettings;
};

TEST_F(TalkbackSettingsTest, FreshImageLatchesAndAChangeSurvivesARestart)
{
    EXPECT_TRUE(mSettings->IsLatching());
    EXPECT_TRUE(mDriver->GetTalkbackSwitchDriverLatching());

    cProbeNetObject* screen = Probe("Talkback Screen");
    cProbeNetObject* editor = Probe("Talkback Editor");
    Listen(cTalkbackSettings::kObjectName, editor, 0x1000, 1);
    Send(screen, mSettings.get(), 0x1000, {0});
    EXPECT_FALSE(mDriver->GetTalkbackSwitchDriverLatching());
    // The change reaches other listeners as well as the driver.
    EXPECT_EQ(editor->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});

    mDriver->SetTalkbackSwitchDriverLatching(true);
    Start();
    EXPECT_FALSE(mSettings->IsLatching());
    EXPECT_FALSE(mDriver->GetTalkbackSwitchDriverLatching());

    // A new link hears the stored setting.
    editor->ClearReceived();
    CreateAssignmentsUtility(cTalkbackSettings::kObjectName, 0x1000, "Talkback Editor", 0x1000, false, 0, 1);
    Pump();
    EXPECT_EQ(editor->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
}

TEST_F(TalkbackSettingsTest, DamagedSentinelResetsToLatching)
{
    // Stores the value that differs from the default, so that a later true proves the reset.
    Send(Probe("Talkback Screen"), mSettings.get(), 0x1000, {0});
    // Flipping all bits changes the byte whatever it held, so the stored mark cannot match at the
    // next start.
    mStorage->GetStartAddress()[0] ^= 0xFF;
    Start();
    EXPECT_TRUE(mSettings->IsLatching());
    EXPECT_TRUE(mDriver->GetTalkbackSwitchDriverLatching());
}

TEST_F(TalkbackSettingsTest, WithoutADriverTheSettingIsStillStoredAndPassedOn)
{
    ExpectError("mSwitchLEDUSBDriver is NULL");
    // A second object under its own name, built without a driver. Being local, it is destroyed
    // before the fixture tears down the storage it uses.
    cTalkbackSettings bare("Talkback Settings Bare", nullptr, *mStorage);
    cProbeNetObject* editor = Probe("Talkback Editor");
    LinkAll();
    Listen("Talkback Settings Bare", editor, 0x1000, 1);
    Send(Probe("Talkback Screen"), &bare, 0x1000, {0});
    // The missing driver is logged, but it stops neither the stored value nor the message to the
    // listener.
    EXPECT_FALSE(bare.IsLatching());
    EXPECT_EQ(editor->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
}
