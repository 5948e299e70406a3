// The non-polling switch driver: every change is sent, in order, on the next
// tick; values from the network are stored and passed on.
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace {

using tValues = std::vector<std::vector<UBYTE>>;

// Each test gets a fresh driver and two probes standing at the far end of its links. Tests that
// link name the driver first, because an assignment finds it by that name; they then clear what
// the probes have received, change a value, and call Pump or Tick before reading the probes.
class SwitchNonPollingDriverTest : public cQZNetTest
{
protected:
    // The router exists only from the base's SetUp on.
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mDriver = std::make_unique<cQtSignalSlotSwitchNonPollingDriver>();
        mPeer = std::make_unique<cProbeNetObject>("Peer Switch", 1);
        mOther = std::make_unique<cProbeNetObject>("Other Switch", 1);
    }

    // Drops the driver and both probes here instead of leaving them to the fixture's destructor,
    // which would run only after tear-down.
    void DestroyObjects() override
    {
        mDriver.reset();
        mPeer.reset();
        mOther.reset();
    }

    // Links the driver both ways to a probe; with sync the probe is sent the
    // driver's value at once.
    void LinkPeer(cProbeNetObject& probe, const char* driverName, UBYTE sync)
    {
        // Parameter 0x1000 is the switch value at both ends. The assignment is only described
        // here; LinkAll then makes the link.
        CreateAssignmentsUtility(driverName, 0x1000, probe.GetObjectName(), 0x1000, true, 0, sync);
        LinkAll();
    }

    // The number of valuePropertyChanged signals of the driver from now on.
    const int& CountAnnouncements()
    {
        // Returns a reference, so a test reads the live count after later changes. Call it once
        // per test: a second connection would count each signal twice.
        QObject::connect(mDriver.get(), &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged,
                         [this] { ++mAnnouncements; });
        return mAnnouncements;
    }

    int mAnnouncements = 0;
    std::unique_ptr<cQtSignalSlotSwitchNonPollingDriver> mDriver;
    std::unique_ptr<cProbeNetObject> mPeer;
    std::unique_ptr<cProbeNetObject> mOther;
};

TEST_F(SwitchNonPollingDriverTest, WithoutANameValuesAreKeptAndAnnouncedButNotSent)
{
    const int& announced = CountAnnouncements();
    mDriver->setValue(true);
    // Repeats the stored value, so the count below stays at 1.
    mDriver->setValue(true);
    EXPECT_TRUE(mDriver->getValue());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mDriver->netObjectName(), "");
    Tick();
    EXPECT_TRUE(Params(mPeer.get()).empty());
}

TEST_F(SwitchNonPollingDriverTest, IntegerValuesOutsideAByteAreRefused)
{
    mDriver->setIntegerValue(3);
    EXPECT_EQ(mDriver->getIntegerValue(), 3);
    // Any byte can be stored as an integer, but reading 3 as a boolean reports this error and
    // still yields true.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x3");
    EXPECT_TRUE(mDriver->getValue());
    VerifyAndClearErrors();

    const int& announced = CountAnnouncements();
    // The values just outside a UBYTE's 0 to 255, one on each side.
    for (int bad : {256, -1}) {
        SCOPED_TRACE(bad);
        ExpectError("Value out of range");
        mDriver->setIntegerValue(bad);
        VerifyAndClearErrors();
        EXPECT_EQ(mDriver->getIntegerValue(), 3);
    }
    // Counting began after 3 was stored, so 0 here means the refused values raised no signal.
    EXPECT_EQ(announced, 0);
}

TEST_F(SwitchNonPollingDriverTest, EveryChangeOfATickIsSentOnTheNextInOrder)
{
    mDriver->setNetObjectName("Editor Qml Control Surface PAFL Clear Switch");
    LinkPeer(*mPeer, "Editor Qml Control Surface PAFL Clear Switch", 0);
    mPeer->ClearReceived();

    mDriver->setValue(true);
    mDriver->setValue(false);
    Pump();
    EXPECT_TRUE(Params(mPeer.get()).empty()) << "nothing before the tick";
    Tick();
    // Both steps arrive although the value ends where it began; a driver that sent only its latest
    // value would give {0} or nothing.
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1000), (tValues{{1}, {0}}));

    // Writing the stored value again changes nothing and sends nothing.
    mPeer->ClearReceived();
    mDriver->setValue(false);
    Tick();
    EXPECT_TRUE(Params(mPeer.get()).empty());
}

TEST_F(SwitchNonPollingDriverTest, ANewLinkIsSentTheCurrentValue)
{
    cQtSignalSlotSwitchNonPollingDriver named(QStringLiteral("Soft Key 4"));
    named.setIntegerValue(2);
    // Lets the pending change go out before the link exists, so the {2} received below can come
    // only from the link's sync.
    Tick();
    LinkPeer(*mPeer, "Soft Key 4", 1);
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1000), (tValues{{2}}));
    // Asked for a parameter it does not have, it answers nothing.
    ExpectError("Method undefined at this level");
    CreateAssignmentsUtility("Soft Key 4", 0x1001, "Other Switch", 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_TRUE(mOther->DataReceivedWithMethod(0x1000).empty());
}

TEST_F(SwitchNonPollingDriverTest, ANetworkValueIsStoredPassedOnAndSentAgainOnTheNextTick)
{
    mDriver->setNetObjectName("Driver");
    LinkPeer(*mPeer, "Driver", 0);
    LinkPeer(*mOther, "Driver", 0);
    mPeer->ClearReceived();
    mOther->ClearReceived();
    const int& announced = CountAnnouncements();

    // The probe acts as the network side here, setting its own parameter and sending it over the
    // link to the driver.
    mPeer->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_TRUE(mDriver->getValue());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mOther->DataReceivedWithMethod(0x1000), (tValues{{1}}));
    EXPECT_TRUE(mPeer->DataReceivedWithMethod(0x1000).empty()) << "never echoed at once to its sender";
    Tick();
    // The probe was not cleared, so the first {1} is the value passed on at once and the second is
    // the tick's sending.
    EXPECT_EQ(mOther->DataReceivedWithMethod(0x1000), (tValues{{1}, {1}}));

    // A message without its byte is refused.
    mOther->ClearReceived();
    // Method 4096 is 0x1000 in decimal.
    ExpectError("Message too short: \"Driver\" Method: 4096, Length: 0");
    mPeer->SetParameter(0x1000, {}, true);
    Pump();
    VerifyAndClearErrors();
    EXPECT_TRUE(mDriver->getValue());
    EXPECT_TRUE(Params(mOther.get()).empty());
}

TEST_F(SwitchNonPollingDriverTest, ASecondNameReplacesTheNetObject)
{
    mDriver->setNetObjectName("First Name");
    LinkPeer(*mPeer, "First Name", 0);
    // The error is reported, yet the new name still takes effect.
    ExpectError("Driver already has a net object");
    mDriver->setNetObjectName("Second Name");
    VerifyAndClearErrors();
    EXPECT_EQ(mDriver->netObjectName(), "Second Name");
    LinkPeer(*mOther, "Second Name", 0);
    mPeer->ClearReceived();
    mOther->ClearReceived();

    mDriver->setValue(true);
    Tick();
    EXPECT_TRUE(Params(mPeer.get()).empty()) << "the first object and its link are gone";
    EXPECT_EQ(mOther->DataReceivedWithMethod(0x1000), (tValues{{1}}));
}

TEST_F(SwitchNonPollingDriverTest, QmlMakesTheDriverByTypeName)
{
    RegisterQtGUIComponentsQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport QZDrivers 1.0\n"
                      "QtSignalSlotSwitchNonPollingDriver { netObjectName: \"Qml Key\" }\n",
                      QUrl());
    // The caller owns what create() returns. Declared after the engine, the driver is destroyed
    // before it.
    std::unique_ptr<QObject> driver(component.create());
    ASSERT_TRUE(driver) << component.errorString().toStdString();
    LinkPeer(*mPeer, "Qml Key", 0);
    mPeer->ClearReceived();
    // Set by property name, since the test holds the driver only as a QObject.
    driver->setProperty("value", true);
    Tick();
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1000), (tValues{{1}}));
}

} // namespace
