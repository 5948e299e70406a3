// The touch screen's soft key settings against a stand-in of the surface's
// soft control manager: the links and their parameter numbers, changes sent on
// the tick, the listeners each change reaches, and what is refused.
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"


#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

// The bytes a setting travels as, so that a test can compare a received message with the setting
// it should hold.
tBytes Packed(const cSoftSetting& setting)
{
    cQZNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return cProbeNetObject::Bytes(message);
}

// Keeps each call in order with the side it came in on, the key index and the colour. The colour
// is read during the call, so no setting pointer is kept after it returns.
struct sRecordingListener : cUISoftControlSettingsChangeListener
{
    void SoftSwitchSettingChanged(UWORD Index, cSoftSetting* Setting) override
    {
        mCalls.push_back({false, Index, Setting->GetLEDColour()});
    }
    void SoftLEDSettingChanged(UWORD Index, cSoftSetting* Setting) override
    {
        mCalls.push_back({true, Index, Setting->GetLEDColour()});
    }
    struct sCall
    {
        bool mLED;
        UWORD mIndex;
        eRGBLEDColours mColour;
        bool operator==(const sCall& o) const { return mLED == o.mLED && mIndex == o.mIndex && mColour == o.mColour; }
    };
    std::vector<sCall> mCalls;
};

class UISoftControlManagerTest : public cQZNetTest
{
protected:
    // Both sides use 26 keys, which is 0x1A. The manager's switches therefore run from 0x1000 to
    // 0x1019 and its LEDs from 0x101A to 0x1033. On the surface the switch settings start at
    // 0x1000 + 52 = 0x1034 and the LED settings at 0x104E.
    static constexpr UWORD kKeys = 26;
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The surface's settings sit after its 26 controls and 26 LEDs.
        mSurface = std::make_unique<cProbeNetObject>("Surface Soft Controls", 4 * kKeys);
        // Fills all 52 settings, 0x1034 to 0x1067, before two of them get a colour below. The
        // false stores the value without sending it.
        for (UWORD i = 0; i < 2 * kKeys; ++i)
            mSurface->SetParameter(UWORD(0x1034 + i), Packed(cUnusedSoftSetting(eRGBLEDOff)), false);
        mSurface->SetParameter(0x104E, Packed(cUnusedSoftSetting(eRGBLEDBlue)), false);  // LED of key 0
        mSurface->SetParameter(0x104D, Packed(cUnusedSoftSetting(eRGBLEDCyan)), false);  // switch of key 25
        mManager = std::make_unique<cUISoftControlManager>(cUISoftControlManager::kObjectName,
                                                           cUISoftControlManager::kSurfaceBaseName, kKeys, kKeys);
        LinkAll();
        mSurface->ClearReceived();
        // The listeners join after linking, so the settings that arrive with the links are not in
        // their lists and a test can compare whole lists.
        mManager->ListenToSoftControlSettingsChanges(&mA);
        mManager->ListenToSoftControlSettingsChanges(&mB);
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mSurface.reset();
    }
    std::vector<tBytes> SurfaceGot(UWORD method) const { return mSurface->DataReceivedWithMethod(method); }

    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUISoftControlManager> mManager;
    sRecordingListener mA, mB;
};

// Uses the keys on either side of the border between switches and LEDs. The last switch, 0x104D,
// and the first LED, 0x104E, hold different colours, so links that were one number out would swap
// or lose them.
TEST_F(UISoftControlManagerTest, LinksBringTheSurfaceSettingsToTheirKeys)
{
    EXPECT_EQ(mManager->GetFirstLEDMethod(), 0x101A);
    EXPECT_EQ(mManager->GetSoftLEDSetting(0)->GetLEDColour(), eRGBLEDBlue);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(0)->GetLEDColour(), eRGBLEDOff);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(25)->GetLEDColour(), eRGBLEDCyan);
    EXPECT_EQ(mManager->GetSoftLEDSetting(25)->GetLEDColour(), eRGBLEDOff);
    // Both ways: what the touch screen sends arrives on the surface's numbers.
    cUnusedSoftSetting red(eRGBLEDRed);
    mManager->SetSoftLEDSetting(0, &red, nullptr);
    mManager->SetSoftSwitchSetting(25, &red, nullptr);
    Tick();
    EXPECT_EQ(SurfaceGot(0x104E), std::vector<tBytes>{Packed(red)});
    EXPECT_EQ(SurfaceGot(0x104D), std::vector<tBytes>{Packed(red)});
    // Exactly the two changed keys were sent, and no neighbour went along with them.
    EXPECT_EQ(Params(mSurface.get()).size(), 2u);
}

TEST_F(UISoftControlManagerTest, ChangesAreSentOnceOnTheNextTickWithTheLatestSetting)
{
    int switches = 0;
    QObject::connect(mManager.get(), &cUISoftControlManager::SwitchSettingChanged, [&switches] { ++switches; });
    cUnusedSoftSetting red(eRGBLEDRed);
    cTapTempoSoftSetting tap(true, 0, true, eRGBLEDGreen);
    mManager->SetSoftSwitchSetting(3, &red, nullptr);
    mManager->SetSoftSwitchSetting(3, &tap, nullptr);
    // Delivering messages is not enough: a change waits in the manager until the tick.
    Pump();
    EXPECT_TRUE(Params(mSurface.get()).empty());
    Tick();
    // Key 3 is 0x1034 + 3 = 0x1037. Two changes before one tick give one message with the later
    // setting, while the signal below counts both changes.
    EXPECT_EQ(SurfaceGot(0x1037), std::vector<tBytes>{Packed(tap)});
    EXPECT_EQ(mManager->GetSoftSwitchSetting(3)->GetFunction(), tap.GetFunction());
    EXPECT_EQ(switches, 2);
    // The stored setting is a copy: the caller's object stays its own.
    EXPECT_NE(mManager->GetSoftSwitchSetting(3), &tap);

    // An equal setting neither queues, tells nor emits.
    mSurface->ClearReceived();
    mA.mCalls.clear();
    cTapTempoSoftSetting same(true, 0, true, eRGBLEDGreen);
    mManager->SetSoftSwitchSetting(3, &same, nullptr);
    Tick();
    EXPECT_TRUE(Params(mSurface.get()).empty());
    EXPECT_TRUE(mA.mCalls.empty());
    EXPECT_EQ(switches, 2);

    // A key asked for by index goes out as it is.
    mManager->SignalLEDSettingChangesToNetwork(0);
    mManager->SignalLEDSettingChangesToNetwork(0);
    Tick();
    EXPECT_EQ(SurfaceGot(0x104E), std::vector<tBytes>{Packed(cUnusedSoftSetting(eRGBLEDBlue))});
}

TEST_F(UISoftControlManagerTest, ListenerThatMadeAChangeIsNotToldOfIt)
{
    using tCall = sRecordingListener::sCall;
    cUnusedSoftSetting green(eRGBLEDGreen);
    // The last argument names the listener that made the change. It is left out of the round,
    // while the other one is told; a null there leaves nobody out.
    mManager->SetSoftSwitchSetting(4, &green, &mA);
    EXPECT_TRUE(mA.mCalls.empty());
    EXPECT_EQ(mB.mCalls, (std::vector<tCall>{{false, 4, eRGBLEDGreen}}));
    // From the surface: both hear it, and on the LED side.
    std::vector<UWORD> leds;
    QObject::connect(mManager.get(), &cUISoftControlManager::LEDSettingChanged,
                     [&leds](UWORD index) { leds.push_back(index); });
    // The true sends the value on to the manager, as a change made on the surface. 0x104E + 2 is
    // the LED of key 2, so the switch of key 2 must stay off.
    mSurface->SetParameter(0x104E + 2, Packed(cUnusedSoftSetting(eRGBLEDYellow)), true);
    Pump();
    EXPECT_EQ(mA.mCalls, (std::vector<tCall>{{true, 2, eRGBLEDYellow}}));
    EXPECT_EQ(mB.mCalls.back(), (tCall{true, 2, eRGBLEDYellow}));
    EXPECT_EQ(mManager->GetSoftLEDSetting(2)->GetLEDColour(), eRGBLEDYellow);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(2)->GetLEDColour(), eRGBLEDOff);
    EXPECT_EQ(leds, std::vector<UWORD>{2});
    // Nothing goes back to the surface that sent it.
    Tick();
    EXPECT_TRUE(SurfaceGot(0x104E + 2).empty());
    // A listener that stopped hears nothing more.
    mManager->StopListeningToSoftControlSettingsChanges(&mB);
    // Key 4 already holds green, so this call changes nothing; the white one after it is a real
    // change that only the remaining listener hears.
    mManager->SetSoftSwitchSetting(4, &green, nullptr);
    cUnusedSoftSetting white(eRGBLEDWhite);
    mManager->SetSoftSwitchSetting(4, &white, nullptr);
    // The two calls from before it stopped: switch 4 in green and LED 2 in yellow.
    EXPECT_EQ(mB.mCalls.size(), 2u);
    EXPECT_EQ(mA.mCalls.back(), (tCall{false, 4, eRGBLEDWhite}));
}

// Valid indexes are 0 to 25, so 26 is the first one refused. The getters answer it with null, and
// a refused change or send request queues nothing for the tick.
TEST_F(UISoftControlManagerTest, IndexesOutOfRangeAndShortSettingsAreRefused)
{
    ExpectError("Soft switch index 26 greater than total number of soft switches 26");
    ExpectError("Soft LED index 30 greater than total number of soft switches 26");
    cUnusedSoftSetting red(eRGBLEDRed);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(26), nullptr);
    EXPECT_EQ(mManager->GetSoftLEDSetting(26), nullptr);
    mManager->SetSoftLEDSetting(30, &red, nullptr);
    mManager->SignalSwitchSettingChangesToNetwork(26);
    Tick();
    EXPECT_TRUE(Params(mSurface.get()).empty());
    EXPECT_TRUE(mB.mCalls.empty());
    // Settles the two expected errors here, before the second half brings errors of its own.
    VerifyAndClearErrors();

    // A setting cut short on the way is dropped, not stored nor passed on.
    AllowError("");
    // One byte short of a whole setting, in red, so that storing it by mistake would show as a
    // change from off.
    tBytes cut = Packed(cTapTempoSoftSetting(false, 3, false, eRGBLEDRed));
    cut.resize(cut.size() - 1);
    // Sent straight to the manager's own number for switch 5, 0x1000 + 5, first with the cut
    // setting and then with no data.
    mSurface->Send(0, mManager->GetHandle(), 0x1005, cut);
    mSurface->Send(0, mManager->GetHandle(), 0x1005, {});
    Pump();
    EXPECT_GT(ErrorCount(""), 0);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(5)->GetLEDColour(), eRGBLEDOff);
    EXPECT_TRUE(mB.mCalls.empty());
}

} // namespace
