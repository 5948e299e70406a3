// The effect screens' listen keys against stand-ins of the surface's bank
// switcher and the rack's monitor manager: which key lights for which PAFL
// bus and listen source, and what a press sends.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"

#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "support/NetObjectFixture.h"

#include <memory>
#include <string>

namespace {

// A switch as the driver sees it; Press stands for the user's touch.
class cListenTestSwitch : public cSwitchControl
{
public:
    // Counts only the calls made through this override; Press stores its value directly and leaves
    // mSetStates alone.
    void SetState(UBYTE state) override
    {
        StoreCurrentState(state);
        ++mSetStates;
    }
    void SetName(const char* name) override { mName = name; }
    // Changes the stored state and sends nothing itself. The tests run a Tick afterwards, and only
    // then look for what the driver sent.
    void Press(bool on) { StoreCurrentState(on ? 1 : 0); }

    std::string mName;
    int mSetStates = 0;
};

// The fixture plays both remote ends: tests change the probes' parameters to move the keys, and
// read what the monitor probe received to check a press.
class FXListenSwitchWidgetDriverTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mBanks = Probe("Bank Switcher Manager", 0x16);
        // The surface starts on bus 1, so tests that never call SetPAFLNumber expect their traffic
        // on 0x1001.
        mBanks->SetParameter(0x1015, {1}, false);
        mMonitor = Probe("Monitor Manager", 2);
        // Both buses start with the single byte 0, the same value a released key sends, so no key
        // is lit at first.
        mMonitor->SetParameter(0x1000, {0}, false);
        mMonitor->SetParameter(0x1001, {0}, false);
    }
    // The fixture keeps ownership of the driver; the returned pointer only gives access. LinkAll
    // runs for each new driver, so it must come after Own.
    cFXListenSwitchWidgetDriver* Driver(const char* name, cListenTestSwitch* control, eMonitorSourcePoint point,
                                        UBYTE unit)
    {
        auto* driver = Own(std::make_unique<cFXListenSwitchWidgetDriver>(name, control, point, unit));
        LinkAll();
        return driver;
    }
    // The method number is 0x1000 plus the bus, so bus 1 gives 0x1001. A source at an effect point
    // is the point followed by the unit, such as {14, 3}. Pump lets the change arrive before the
    // caller checks a key.
    void ListenOnBus(UBYTE bus, std::vector<UBYTE> source)
    {
        mMonitor->SetParameter(UWORD(0x1000 + bus), source, true);
        Pump();
    }
    void SetPAFLNumber(UBYTE number)
    {
        mBanks->SetParameter(0x1015, {number}, true);
        Pump();
    }

    cProbeNetObject* mBanks = nullptr;
    cProbeNetObject* mMonitor = nullptr;
};

TEST_F(FXListenSwitchWidgetDriverTest, OnlyTheKeyOfTheListenedUnitAndPointLightsOnTheSurfacesBus)
{
    cListenTestSwitch unit3pt14, unit4pt14, unit3pt15;
    // The three keys differ from each other in unit or point, so {14, 3} must match the first
    // alone: the second fails on the unit, the third on the point, 15.
    Driver("Listen A", &unit3pt14, eMonitorFXPoint3, 3);
    Driver("Listen B", &unit4pt14, eMonitorFXPoint3, 4);
    Driver("Listen C", &unit3pt15, eMonitorFXPoint4, 3);
    EXPECT_EQ(unit3pt14.mName, "Listen A");
    EXPECT_EQ(unit3pt14.GetCurrentState(), 0);

    // Bus 0 listening to the point does not count: the surface uses bus 1.
    ListenOnBus(0, {14, 3});
    EXPECT_EQ(unit3pt14.GetCurrentState(), 0);
    ListenOnBus(1, {14, 3});
    EXPECT_EQ(unit3pt14.GetCurrentState(), 1);
    EXPECT_EQ(unit4pt14.GetCurrentState(), 0);
    EXPECT_EQ(unit3pt15.GetCurrentState(), 0);

    // A processor point carries no unit: its further bytes are not a detail.
    ListenOnBus(1, {6, 1, 3, 3});
    EXPECT_EQ(unit3pt14.GetCurrentState(), 0);

    // The surface moving to bus 0, which listens to the point, lights it again.
    ListenOnBus(1, {14, 3});
    SetPAFLNumber(0);
    EXPECT_EQ(unit3pt14.GetCurrentState(), 1);
}

TEST_F(FXListenSwitchWidgetDriverTest, WithoutABusEveryKeyIsOffAndAPressSendsNothing)
{
    cListenTestSwitch key;
    cFXListenSwitchWidgetDriver* driver = Driver("Listen A", &key, eMonitorFXPoint3, 3);
    ListenOnBus(1, {14, 3});
    ASSERT_EQ(key.GetCurrentState(), 1);
    // Bus 1 still listens to {14, 3} here, so the key can go dark only because number 2 selects
    // neither bus 0 nor bus 1.
    SetPAFLNumber(2);
    EXPECT_EQ(driver->GetPAFLNumber(), 2);
    EXPECT_EQ(key.GetCurrentState(), 0);

    // Drops whatever arrived during setup, so the empty check below speaks for the press alone.
    mMonitor->ClearReceived();
    key.Press(true);
    Tick(3);
    EXPECT_TRUE(Params(mMonitor).empty());
}

TEST_F(FXListenSwitchWidgetDriverTest, OnSendsPointAndUnitToTheSurfacesBusAndOffASingleZero)
{
    cListenTestSwitch key;
    cFXListenSwitchWidgetDriver* driver = Driver("Listen A", &key, eMonitorFXPoint2, 5);
    mMonitor->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(mMonitor).empty()) << "an unchanged key sends nothing";

    key.Press(true);
    Tick();
    EXPECT_TRUE(driver->GetShownState());
    // The surface is on bus 1, so bus 0's method must stay silent while 0x1001 gets point 13 and
    // unit 5.
    EXPECT_TRUE(mMonitor->DataReceivedWithMethod(0x1000).empty());
    ASSERT_EQ(mMonitor->DataReceivedWithMethod(0x1001), (std::vector<std::vector<UBYTE>>{{13, 5}}));
    Tick();
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1001).size(), 1u) << "sent once";

    key.Press(false);
    Tick();
    // The received list was not cleared in between, so it holds both messages in order. The off
    // message is one byte, with no unit after it.
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1001), (std::vector<std::vector<UBYTE>>{{13, 5}, {0}}));
}

TEST_F(FXListenSwitchWidgetDriverTest, OnBusZeroAPressGoesToBusZerosSourceOnly)
{
    cListenTestSwitch key;
    Driver("Listen A", &key, eMonitorFXPoint4, 11);
    SetPAFLNumber(0);
    mMonitor->ClearReceived();
    key.Press(true);
    Tick();
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{15, 11}}));
    EXPECT_TRUE(mMonitor->DataReceivedWithMethod(0x1001).empty());
    key.Press(false);
    Tick();
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{15, 11}, {0}}));
}

TEST_F(FXListenSwitchWidgetDriverTest, ShortListenSourcesAreRefusedAndLogged)
{
    cListenTestSwitch key;
    Driver("Listen A", &key, eMonitorFXPoint3, 3);
    ListenOnBus(1, {14, 3});
    ASSERT_EQ(key.GetCurrentState(), 1);
    // Announced before the short source is sent, because the error is raised while ListenOnBus
    // runs.
    ExpectError("cFXListenSwitchWidgetDriver");
    // One byte names a point without its unit. Point 13 also differs from this key's 14, so had it
    // been accepted the key would have gone dark; staying lit shows {14, 3} was kept.
    ListenOnBus(1, {13});
    EXPECT_EQ(key.GetCurrentState(), 1) << "the stored source stays";
    VerifyAndClearErrors();
}

} // namespace
