// Switch and combo-box drivers on the object network: state both ways, the
// driverless switch's signals, the wrapper letting go before its switch is
// gone, the combo box scrolled by rotary steps, attached while its list is
// open, and refusing an empty list.
#include "QtGUIComponents/QZNetDrivers/ComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "ControlDoubles.h"
#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"
#include "support/NetObjectFixture.h"

#include "QZNet/Core/RegistryRouter.h"

namespace {

class SwitchDriversTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        cFontManager::Init(1.0f);
        mRotary = Probe(cTestRotaryManager::kRotaryName, 5);
        mPeer = Probe("Peer", 2);
    }
    void TearDown() override
    {
        cFontManager::Cleanup();
        cNetObjectFixture::TearDown();
    }
    static void Fill(cComboBoxWidget& combo, int rows)
    {
        for (int i = 0; i < rows; ++i)
            combo.addItem(QString("Row %1").arg(i));
    }
    static std::vector<UBYTE> Byte(UBYTE value) { return {value}; }
    static std::vector<UBYTE> Steps(SWORD steps) { return Word(UWORD(steps)); }

    cInstalledGraphicsFactory mGraphics;
    cInstalledSwitchImageFactory mImages;
    cProbeNetObject* mRotary = nullptr;
    cProbeNetObject* mPeer = nullptr;
    cTestRotaryManager mManager;
};

TEST_F(SwitchDriversTest, DriverlessSwitchKeepsItsOwnState)
{
    cSwitchWidgetDriver driver(nullptr, "Soft Switch");
    auto pressed = RecordSignal(&driver, &cSwitchWidgetDriver::Pressed);
    auto changed = RecordSignal(&driver, &cSwitchWidgetDriver::StateChanged);
    driver.WriteSwitch(1);
    driver.WriteSwitch(1);
    EXPECT_EQ(pressed->size(), 2u);
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_EQ(std::get<0>(changed->at(0)), 1);
    EXPECT_EQ(driver.ReadSwitch(), 1);
    driver.SetSwitchValue(0);
    EXPECT_EQ(driver.ReadSwitch(), 0);
    EXPECT_EQ(pressed->size(), 2u);
    ASSERT_NE(gRegistryRouter->FindObjectByName("Soft Switch"), nullptr);

    // Its own state is told to the network on the next tick, and only then.
    EXPECT_TRUE(driver.GetAudioObject()->IsTickedOnlyWhenMarked());
    driver.Link("Peer", 0x1000, 0, 0);
    LinkAll();
    Tick();
    mPeer->ClearReceived();
    driver.SetSwitchValue(1);
    Tick(2);
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Byte(1)}));
}

TEST_F(SwitchDriversTest, SwitchWidgetStateTravelsBothWays)
{
    QWidget form;
    auto* key = new cSwitchWidget(&form);
    key->resize(40, 20);
    auto* wrapper = new cSwitchControlDriverWrapper(key, "Mute Key");
    EXPECT_EQ(key->objectName(), QString("Mute Key"));
    cNetObject* object = wrapper->GetAudioObject();
    ASSERT_EQ(gRegistryRouter->FindObjectByName("Mute Key"), object);
    wrapper->Link("Peer", 0x1000, 0, 0);
    LinkAll();
    Tick();  // the first tick only learns the state
    mPeer->ClearReceived();

    // A press reaches the peer on the next tick.
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5));
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(5, 5));
    Tick();
    ASSERT_EQ(mPeer->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Byte(1)}));

    // A value from the network sets the switch, and the wrapper passes the press on.
    auto pressed = RecordSignal(wrapper, &cSwitchControlDriverWrapper::Pressed);
    Send(mPeer, object, 0x1000, Byte(0));
    EXPECT_EQ(key->GetCurrentState(), 0);
    ASSERT_EQ(pressed->size(), 1u);
    EXPECT_EQ(std::get<0>(pressed->at(0)), 0);

    // A state the key does not have is refused; the network learns the kept
    // one on the next tick.
    EXPECT_TRUE(object->IsTickedOnlyWhenMarked());
    cProbeNetObject* listener = Probe("Key Listener", 1);
    Listen("Mute Key", listener, 0x1000, 1);
    Tick();
    ExpectError("SwitchValue out of range (5), mNumberOfStates: 2,  mCurrentState: 0");
    ExpectError("For: Mute Key");
    Send(mPeer, object, 0x1000, Byte(5));
    listener->ClearReceived();
    Tick();
    EXPECT_EQ(listener->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Byte(0)}));
}

TEST_F(SwitchDriversTest, MomentaryKeyTellsEveryPressAndReleaseInOrder)
{
    QWidget form;
    auto* key = new cSwitchWidget(&form);
    key->resize(40, 20);
    key->SetMomentary(true);
    auto* wrapper = new cSwitchControlDriverWrapper(key, "Stop Key");
    ASSERT_TRUE(wrapper->GetAudioObject()->IsTickedOnlyWhenMarked());
    wrapper->Link("Peer", 0x1000, 0, 0);
    LinkAll();
    Tick(); // the first tick only learns the state
    const auto told = [&] {
        auto values = mPeer->DataReceivedWithMethod(0x1000);
        mPeer->ClearReceived();
        return values;
    };
    const auto press = [&] { SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5)); };
    const auto release = [&] { SendMouse(*key, QEvent::MouseButtonRelease, QPoint(5, 5)); };
    const std::vector<std::vector<UBYTE>> pressThenRelease{Byte(1), Byte(0)};
    const std::vector<std::vector<UBYTE>> nothing;
    told();

    // Pressed and let go between two ticks: the press on the first tick, the
    // release on the next, then nothing more.
    press();
    release();
    Tick();
    EXPECT_EQ(told(), std::vector<std::vector<UBYTE>>{Byte(1)});
    Tick();
    EXPECT_EQ(told(), std::vector<std::vector<UBYTE>>{Byte(0)});
    Tick(3);
    EXPECT_EQ(told(), nothing);

    // Two quick taps between ticks are one press and one release.
    press();
    release();
    press();
    release();
    Tick(4);
    EXPECT_EQ(told(), pressThenRelease);

    // A held key: the press on the tick after it, nothing while held, the release after it.
    press();
    Tick();
    EXPECT_EQ(told(), std::vector<std::vector<UBYTE>>{Byte(1)});
    Tick(3);
    EXPECT_EQ(told(), nothing);
    release();
    Tick(3);
    EXPECT_EQ(told(), std::vector<std::vector<UBYTE>>{Byte(0)});

    // Values from the network, however quick, are not told back as the key's changes.
    cNetObject* object = wrapper->GetAudioObject();
    cProbeNetObject* listener = Probe("Stop Listener", 1);
    Listen("Stop Key", listener, 0x1000, 1);
    Tick();
    listener->ClearReceived();
    Send(mPeer, object, 0x1000, Byte(1));
    Send(mPeer, object, 0x1000, Byte(0));
    const size_t passedOn = listener->DataReceivedWithMethod(0x1000).size();
    Tick(3);
    EXPECT_EQ(listener->DataReceivedWithMethod(0x1000).size(), passedOn);
    EXPECT_EQ(told(), nothing);
}

TEST_F(SwitchDriversTest, DeletedSwitchFreesItsNetObjectFirst)
{
    auto* key = new cSwitchWidget;
    auto* wrapper = new cSwitchControlDriverWrapper(key, "Doomed Key");
    ASSERT_NE(gRegistryRouter->FindObjectByName("Doomed Key"), nullptr);
    int announcements = 0;
    bool goneWhileWhole = false;
    QObject::connect(key, &cSwitchControlWidget::AboutToBeDeleted, [&] {
        if (++announcements == 1)
            goneWhileWhole = gRegistryRouter->FindObjectByName("Doomed Key") == nullptr &&
                             wrapper->GetDriver() == nullptr && qobject_cast<cSwitchWidget*>(key) != nullptr;
    });
    delete key;  // the wrapper, its child, goes too
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(goneWhileWhole);

    cSwitchControlDriverWrapper empty(static_cast<QObject*>(nullptr));
    EXPECT_EQ(empty.GetAudioObject(), nullptr);
    ExpectError("No switch driver to link to Peer");
    empty.Link("Peer", 0x1000, 0, 0);
}

TEST_F(SwitchDriversTest, RadioGroupFollowsOneNetworkValue)
{
    QWidget form;
    auto* group = new cRadioButtonContainer(&form);
    std::vector<cSwitchWidget*> keys;
    for (int i = 0; i < 4; ++i) {
        keys.push_back(new cSwitchWidget(&form));
        group->AddButton(keys.back());
    }
    auto* wrapper = new cSwitchControlDriverWrapper(group, "Mode Group");
    EXPECT_TRUE(wrapper->GetAudioObject()->IsTickedOnlyWhenMarked());
    cProbeNetObject* listener = Probe("Mode Listener", 1);
    Listen("Mode Group", listener, 0x1000, 1);
    Tick(); // the first tick only learns the state
    Send(mPeer, wrapper->GetAudioObject(), 0x1000, Byte(2));
    EXPECT_EQ(group->GetSelectedButton(), keys[2]);
    EXPECT_EQ(keys[0]->GetCurrentState(), 0);
    ExpectError("Index 9 out of range. Number of buttons is 4");
    Send(mPeer, wrapper->GetAudioObject(), 0x1000, Byte(9));
    EXPECT_EQ(group->GetSelectedButton(), keys[2]);
    // The network learns on the next tick what the group kept.
    listener->ClearReceived();
    Tick();
    EXPECT_EQ(listener->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Byte(2)}));
}

TEST_F(SwitchDriversTest, ComboBoxScrollsByRotarySteps)
{
    struct Case {
        int rows;
        std::vector<int> steps;
        int row;
        int position;
    };
    const Case cases[] = {
        {5, std::vector<int>(21, 1), 0, 252},
        {5, std::vector<int>(22, 1), 1, 264},
        {5, [] { std::vector<int> s(22, 1); s.push_back(-1000); return s; }(), 0, 0},
        {1, {1, 1, 5}, 0, 0},
        {100, {1, 1, 1}, 3, 768},
        {100, {1, -1}, 0, 0},
        {3, {1000}, 2, 512},
        {200, {1, 1}, 2, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        cComboBoxWidget combo;
        Fill(combo, c.rows);
        cComboBoxSwitchDriverQObject driver(&combo, "Combo", nullptr);
        for (int step : c.steps)
            driver.WriteSwitchDelta(SWORD(step));
        EXPECT_EQ(driver.ReadSwitch(), c.row);
        EXPECT_EQ(driver.GetScrollPosition(), c.position);
        EXPECT_EQ(combo.currentIndex(), c.row);
    }
}

TEST_F(SwitchDriversTest, ComboBoxRowsFromTheNetworkAndTheUser)
{
    cComboBoxWidget combo;
    Fill(combo, 4);
    auto* driver = new cComboBoxSwitchDriverQObject(&combo, "Source Combo", nullptr);
    EXPECT_EQ(combo.objectName(), QString("Source Combo"));
    cNetObject* object = driver->GetAudioObject();
    // The row count itself is past the last row, as far rows are.
    Send(mPeer, object, 0x1000, Byte(4));
    EXPECT_EQ(driver->ReadSwitch(), 3);
    driver->SetValue(0);
    Send(mPeer, object, 0x1000, Byte(9));
    EXPECT_EQ(driver->ReadSwitch(), 3);
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(driver->GetScrollPosition(), 768);
    // Steps arrive on the step parameter: three back.
    Send(mPeer, object, 0x1001, Steps(-23));
    EXPECT_EQ(driver->GetScrollPosition(), 768 - 23 * 9);
    EXPECT_EQ(combo.currentIndex(), 2);
    // A step message too short to hold its steps is refused.
    ExpectError("Message too short: \"Source Combo\" Method: 4097, Length: 1, Needed: 2");
    Send(mPeer, object, 0x1001, Byte(9));
    EXPECT_EQ(combo.currentIndex(), 2);
    // Without touching the scroll position.
    driver->SetValue(0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(driver->GetScrollPosition(), 768 - 23 * 9);

    // The user's pick reaches the network on the next tick.
    CreateAssignmentsUtility("Source Combo", 0x1000, "Peer", 0x1000, false, 0, 0);
    LinkAll();
    Tick();
    mPeer->ClearReceived();
    combo.setCurrentIndex(1);
    EXPECT_EQ(driver->GetScrollPosition(), 256);
    Tick();
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Byte(1)}));
    delete driver;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Source Combo"), nullptr);
}

TEST_F(SwitchDriversTest, OpenListAttachesTheRotary)
{
    cComboBoxWidget combo;
    Fill(combo, 10);
    combo.show();
    auto* driver = new cComboBoxSwitchDriverQObject(&combo, "Attached Combo", &mManager);
    combo.showPopup();
    EXPECT_EQ(mManager.GetConnectedWidget(), &combo);
    EXPECT_TRUE(combo.IsConnectedToExternalControl());
    EXPECT_EQ(mManager.GetExternalParameter(), 0x1004);
    LinkAll();
    EXPECT_EQ(driver->GetAudioObject()->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(mRotary->GetNumberOfInformListItems(0x1004), 1);
    // A turn of the rotary scrolls the list: multiplier 27, so 10 steps pass a row.
    mRotary->ClearReceived();
    mRotary->SetParameter(0x1004, Steps(10), true);
    Pump();
    EXPECT_EQ(combo.currentIndex(), 1);

    combo.hidePopup();
    LinkAll();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_FALSE(combo.IsConnectedToExternalControl());
    EXPECT_EQ(mRotary->GetNumberOfInformListItems(0x1004), 0);

    // Deleted while attached: the manager forgets it.
    combo.showPopup();
    LinkAll();
    delete driver;
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    combo.hidePopup();

    // Without a manager the list opens and closes alone.
    cComboBoxWidget loose;
    Fill(loose, 3);
    loose.show();
    cComboBoxSwitchDriverQObject looseDriver(&loose, "Loose Combo", nullptr);
    loose.showPopup();
    EXPECT_FALSE(loose.IsConnectedToExternalControl());
    loose.hidePopup();
}

TEST_F(SwitchDriversTest, EmptyComboBoxIsRefused)
{
    cComboBoxWidget combo;
    cComboBoxSwitchDriverQObject driver(&combo, "Empty Combo", nullptr);
    ExpectError("WriteSwitch refused: combo box Empty Combo has no rows");
    driver.WriteSwitch(2);
    ExpectError("WriteSwitchDelta refused: combo box Empty Combo has no rows");
    driver.WriteSwitchDelta(5);
    EXPECT_EQ(driver.ReadSwitch(), 0);
    EXPECT_EQ(driver.GetScrollPosition(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
