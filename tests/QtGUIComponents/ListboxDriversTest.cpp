// The list-box drivers: the switch way (index as a switch state, rotary steps
// in 1/256 entries) and the continuous way (position over 0..65535, counts per
// entry for small lists, fractions for large ones), both through their net
// objects; the wrapper's ownership and the rotary attachment.
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/ListboxDrivers.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "ControlDoubles.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>
#include <memory>
#include <thread>

namespace {

class ListboxDriversTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        cFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        cFontManager::Cleanup();
    }
    void DestroyObjects() override
    {
        mListboxes.clear();
        cNetObjectFixture::DestroyObjects();
    }
    template <typename Listbox = cListboxWidget>
    Listbox* MakeListbox(int entries)
    {
        auto* listbox = new Listbox;
        mListboxes.emplace_back(listbox);
        QList<QString> texts;
        for (int i = 0; i < entries; ++i)
            texts.append(QString::number(i));
        listbox->AddAndAllocateItems(texts);
        return listbox;
    }
    static std::vector<UBYTE> Steps(SWORD steps) { return Word(UWORD(steps)); }

    std::vector<std::unique_ptr<cListboxWidget>> mListboxes;
};

TEST_F(ListboxDriversTest, SwitchWayValuesFromTheNetworkAreLimitedToTheList)
{
    cListboxWidget* listbox = MakeListbox(5);
    cListboxControlDriverWrapper wrapper(listbox, "Mode List", nullptr, cListboxControlDriverWrapper::SWITCH_DRIVER);
    cListboxSwitchDriverQObject* driver = wrapper.GetSwitchDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(listbox->objectName(), "Mode List");
    EXPECT_EQ(driver->parent(), nullptr) << "owned by the wrapper alone";

    cProbeNetObject* engine = Probe("Engine", 1);
    Listen("Mode List", engine, 0x1000, 1);
    Tick();
    Send(engine, wrapper.GetAudioObject(), 0x1000, {7});
    EXPECT_EQ(listbox->GetSelectedIndex(), 4);
    EXPECT_EQ(driver->ReadSwitch(), 4);
    EXPECT_EQ(driver->GetScrollPosition(), 4 * 256);
    engine->ClearReceived();
    Tick();
    auto told = Params(engine);
    ASSERT_EQ(told.size(), 1u) << "the network learns the limited index";
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), 4);

    // A tap on the GUI side reaches the network on the next tick.
    engine->ClearReceived();
    listbox->SetSelectedIndex(1);
    EXPECT_EQ(driver->ReadSwitch(), 1);
    EXPECT_EQ(driver->GetScrollPosition(), 256);
    Tick();
    told = Params(engine);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), 1);

    // A rotary step through the step parameter reaches the network on the next tick.
    EXPECT_TRUE(wrapper.GetAudioObject()->IsTickedOnlyWhenMarked());
    engine->ClearReceived();
    Send(engine, wrapper.GetAudioObject(), 0x1001, Steps(22)); // 12 per count, from 256
    Tick();
    told = Params(engine);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), 2);

    // PostValue selects at once.
    wrapper.PostValue(3);
    EXPECT_EQ(listbox->GetSelectedIndex(), 3);

    // An empty list keeps 255 and selects nothing.
    listbox->RemoveAllItems();
    driver->WriteSwitch(0);
    EXPECT_EQ(driver->ReadSwitch(), 255);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    driver->WriteSwitchDelta(5);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);

    // A step down in a list that was empty from the start names no entry
    // either: the network learns 255, not entry 0.
    cListboxWidget* empty = MakeListbox(0);
    cListboxSwitchDriverQObject emptyDriver(empty, "Empty List", nullptr);
    emptyDriver.WriteSwitchDelta(-1);
    EXPECT_EQ(emptyDriver.ReadSwitch(), 255);
    EXPECT_EQ(empty->GetSelectedIndex(), -1);
}

// Values arrive on the delivery thread, and the list box's own announcement
// of what it selected reaches the driver only later, on the GUI thread: until
// then the next tick reads the driver's index, which must already name an
// entry of the list.
TEST_F(ListboxDriversTest, SwitchWayIndexFromTheDeliveryThreadIsLimitedAtOnce)
{
    cListboxWidget* listbox = MakeListbox(5);
    cListboxSwitchDriverQObject driver(listbox, "Threaded List", nullptr);
    for (UBYTE value : {UBYTE(5), UBYTE(200)}) {
        std::thread network([&driver, value] { driver.WriteSwitch(value); });
        network.join();
        EXPECT_EQ(driver.ReadSwitch(), 4) << int(value);
        EXPECT_EQ(driver.GetScrollPosition(), 4 * 256) << int(value);
        QCoreApplication::processEvents();
        EXPECT_EQ(listbox->GetSelectedIndex(), 4) << int(value);
        EXPECT_EQ(driver.ReadSwitch(), 4) << int(value);
    }
}

TEST_F(ListboxDriversTest, SwitchWayRotaryStepsKeepFractionsOfAnEntry)
{
    struct Case { int entries; int start; std::vector<SWORD> steps; int index; UWORD scroll; };
    const Case cases[] = {
        {10, 0, std::vector<SWORD>(9, 1), 0, 9 * 27},
        {10, 0, std::vector<SWORD>(10, 1), 1, 270},
        {10, 0, {-1}, 0, 0},
        {10, 9, {1}, 9, 9 * 256},                 // past the end
        {2, 0, std::vector<SWORD>(85, 1), 0, 255},  // 3 per count, 256 per entry
        {2, 0, std::vector<SWORD>(86, 1), 1, 256},
        {87, 0, {1}, 1, 256},                     // one entry per count from 87 on
        {200, 50, {-3}, 47, 47 * 256},
        {1, 0, {40}, 0, 0},                       // nowhere to go
    };
    for (const Case& c : cases) {
        cListboxWidget* listbox = MakeListbox(c.entries);
        cListboxSwitchDriverQObject driver(listbox, "Stepped List", nullptr);
        // The driver follows the GUI's selection.
        listbox->SetSelectedIndex(c.start);
        for (SWORD s : c.steps)
            driver.WriteSwitchDelta(s);
        EXPECT_EQ(listbox->GetSelectedIndex(), c.index) << c.entries << " entries from " << c.start;
        EXPECT_EQ(driver.ReadSwitch(), c.index);
        EXPECT_EQ(driver.GetScrollPosition(), c.scroll) << c.entries << " entries from " << c.start;
    }

    // The same through the switch's step parameter.
    cListboxWidget* listbox = MakeListbox(10);
    cListboxSwitchDriverQObject driver(listbox, "Stepped List", nullptr);
    cProbeNetObject* rotary = Probe("Rotary", 1);
    for (int i = 0; i < 10; ++i)
        Send(rotary, driver.GetAudioObject(), 0x1001, Steps(1));
    EXPECT_EQ(listbox->GetSelectedIndex(), 1);
    Send(rotary, driver.GetAudioObject(), 0x1001, Steps(-12));
    EXPECT_EQ(listbox->GetSelectedIndex(), 0);
}

TEST_F(ListboxDriversTest, ContinuousWaySmallListsCountTowardsEachEntry)
{
    cListboxWidget* listbox = MakeListbox(3);
    cListboxControlDriverWrapper wrapper(listbox, "Rate List", nullptr,
                                         cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    cListboxCCDeltaDriverQObject* driver = wrapper.GetCCDeltaDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->ReadControllerValue(), 0);
    for (int count = 0; count < 9; ++count)
        driver->WriteControllerDelta(1);
    EXPECT_EQ(driver->ReadControllerValue(), 0) << "nine counts do not make a step";
    driver->WriteControllerDelta(1);
    EXPECT_EQ(driver->ReadControllerValue(), 21845);
    EXPECT_EQ(listbox->GetSelectedIndex(), 1);
    driver->WriteControllerDelta(10);
    EXPECT_EQ(driver->ReadControllerValue(), 43690);
    EXPECT_EQ(listbox->GetSelectedIndex(), 2);
    driver->WriteControllerDelta(25);
    EXPECT_EQ(driver->ReadControllerValue(), 65535);
    driver->WriteControllerDelta(30);
    EXPECT_EQ(driver->ReadControllerValue(), 65535) << "at the end more counts change nothing";
    // Five counts were left over: fourteen down make no step yet, one more does.
    driver->WriteControllerDelta(-14);
    EXPECT_EQ(driver->ReadControllerValue(), 65535);
    driver->WriteControllerDelta(-1);
    EXPECT_EQ(driver->ReadControllerValue(), 65535 - 21845);
    // That step used the counts up: one more count down is not yet a step.
    driver->WriteControllerDelta(-1);
    EXPECT_EQ(driver->ReadControllerValue(), 65535 - 21845);
    driver->WriteControllerDelta(1);
    EXPECT_EQ(driver->ReadControllerDelta(), 0);

    // Through the controller's delta parameter, reported on the next tick.
    cProbeNetObject* engine = Probe("Engine", 1);
    Listen("Rate List", engine, 0x1000, 1);
    Tick();
    cProbeNetObject* rotary = Probe("Rotary", 1);
    Send(rotary, wrapper.GetAudioObject(), 0x1004, Word(UWORD(-20)));
    EXPECT_EQ(listbox->GetSelectedIndex(), 0);
    Tick();
    auto told = Params(engine);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUWORD(0), 0);

    // A value from the network selects by ceil((n - 1) * position).
    Send(engine, wrapper.GetAudioObject(), 0x1000, Word(32768));
    EXPECT_EQ(listbox->GetSelectedIndex(), 2);
    Send(engine, wrapper.GetAudioObject(), 0x1000, Word(32767));
    EXPECT_EQ(listbox->GetSelectedIndex(), 1);

    // Small lists take fewer counts per entry the longer they are.
    struct Case { int entries; int counts; };
    for (const Case& c : {Case{25, 10}, Case{26, 9}, Case{28, 9}, Case{29, 8}, Case{128, 2}, Case{129, 1}}) {
        cListboxWidget* list = MakeListbox(c.entries);
        cListboxCCDeltaDriverQObject counted(list, "Counted List", nullptr);
        for (int i = 0; i < c.counts - 1; ++i)
            counted.WriteControllerDelta(1);
        EXPECT_EQ(list->GetSelectedIndex(), -1) << c.entries;
        counted.WriteControllerDelta(1);
        EXPECT_EQ(list->GetSelectedIndex(), 1) << c.entries;
    }
}

TEST_F(ListboxDriversTest, ContinuousWayLargeListsMoveAShareOfTheList)
{
    struct Case { SWORD delta; int entries; };
    const Case cases[] = {{1, 1}, {2, 1}, {5, 3}, {6, 3}, {8, 20}, {10, 40}, {20, 166}, {30, 400}};
    for (const Case& c : cases) {
        cListboxWidget* listbox = MakeListbox(1000);
        cListboxCCDeltaDriverQObject driver(listbox, "Long List", nullptr);
        driver.WriteControllerValue(65 * 100);
        driver.WriteControllerDelta(c.delta);
        EXPECT_EQ(driver.ReadControllerValue(), 65 * (100 + c.entries)) << "delta " << c.delta;
        driver.WriteControllerDelta(SWORD(-c.delta));
        EXPECT_EQ(driver.ReadControllerValue(), 65 * 100) << "delta " << -c.delta;
    }
    // 256 entries are a large list already: +8 moves 2% of it (5 entries), not 8.
    cListboxWidget* threshold = MakeListbox(256);
    cListboxCCDeltaDriverQObject atThreshold(threshold, "Threshold List", nullptr);
    atThreshold.WriteControllerDelta(8);
    EXPECT_EQ(atThreshold.ReadControllerValue(), 5 * (65535 / 256));

    cListboxWidget* empty = MakeListbox(0);
    cListboxCCDeltaDriverQObject driver(empty, "Empty List", nullptr);
    driver.WriteControllerDelta(8);
    EXPECT_EQ(driver.ReadControllerValue(), 0);
    EXPECT_EQ(empty->GetSelectedIndex(), -1);
}

// A list box whose position takes no step larger than one value of 0..65535.
class cJumpRefusingListbox : public cListboxWidget
{
public:
    void UpdateToPos(float position) override
    {
        if (std::fabs(position - GetPosition()) <= 1.5f / 65535.0f)
            cListboxWidget::UpdateToPos(position);
    }
};

TEST_F(ListboxDriversTest, AStepTheListSwallowsStillMovesTheValueByOne)
{
    auto* listbox = MakeListbox<cJumpRefusingListbox>(3);
    cListboxCCDeltaDriverQObject driver(listbox, "Stubborn List", nullptr);
    driver.WriteControllerDelta(10);
    EXPECT_EQ(driver.ReadControllerValue(), 1);
    driver.WriteControllerDelta(-10);
    EXPECT_EQ(driver.ReadControllerValue(), 0);
    driver.WriteControllerDelta(-10);
    EXPECT_EQ(driver.ReadControllerValue(), 0) << "nothing below the start";
}

TEST_F(ListboxDriversTest, WrapperOwnsTheDriverUntilTheListGoes)
{
    cListboxWidget* listbox = MakeListbox(4);
    auto* wrapper =
        new cListboxControlDriverWrapper(listbox, "Owned List", nullptr, cListboxControlDriverWrapper::SWITCH_DRIVER);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Owned List"), nullptr);
    // The list box's announcement deletes driver and net object; a second does nothing.
    emit listbox->AboutToBeDeleted();
    EXPECT_EQ(wrapper->GetSwitchDriver(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Owned List"), nullptr);
    emit listbox->AboutToBeDeleted();
    wrapper->PostValue(2);
    wrapper->Link("Engine", 0x1000, 0);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);

    // Deleting the list box takes the wrapper with it.
    cListboxWidget* other = MakeListbox(2);
    QPointer<cListboxControlDriverWrapper> second =
        new cListboxControlDriverWrapper(other, "Second List", nullptr, cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    mListboxes.pop_back();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Second List"), nullptr);

    // Another type value builds nothing, and says so.
    ExpectError("Unknown list box driver type 7");
    cListboxControlDriverWrapper none(listbox, "No List", nullptr, cListboxControlDriverWrapper::eListboxType(7));
    EXPECT_EQ(none.GetAudioObject(), nullptr);
    none.PostValue(1);
    none.Link("Engine", 0x1000, 0);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("No List"), nullptr);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
}

TEST_F(ListboxDriversTest, LinksFollowTheEngineBothWays)
{
    cListboxWidget* listbox = MakeListbox(6);
    cListboxControlDriverWrapper wrapper(listbox, "Linked List", nullptr, cListboxControlDriverWrapper::SWITCH_DRIVER);
    cProbeNetObject* engine = Probe("Engine Source", 1);
    engine->SetParameter(0x1000, {3}, false);
    wrapper.Link("Engine Source", 0x1000, 0);
    LinkAll();
    EXPECT_EQ(listbox->GetSelectedIndex(), 3) << "synchronised at once";
    engine->SetParameter(0x1000, {5}, true);
    Pump();
    EXPECT_EQ(listbox->GetSelectedIndex(), 5);
    engine->ClearReceived();
    Tick();
    listbox->SetSelectedIndex(2);
    Tick();
    auto told = Params(engine);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].GetDataBufferUBYTE(0), 2);

    cListboxWidget* continuous = MakeListbox(3);
    cListboxControlDriverWrapper cc(continuous, "Linked CC List", nullptr,
                                    cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    cProbeNetObject* gain = Probe("Engine Value", 1);
    gain->SetParameter(0x1000, Word(65535), false);
    cc.Link("Engine Value", 0x1000, 0);
    LinkAll();
    EXPECT_EQ(continuous->GetSelectedIndex(), 2);
    cc.PostValue(0);
    Pump();
    EXPECT_EQ(continuous->GetSelectedIndex(), 0);
}

TEST_F(ListboxDriversTest, TouchingTheListAttachesTheRotaryToItsStepParameter)
{
    cTestRotaryManager manager;
    // Three counts: the switch way moves one entry per count on 100 entries,
    // the continuous way takes two counts per entry.
    struct Case { cListboxControlDriverWrapper::eListboxType type; const char* name; int index; };
    const Case cases[] = {{cListboxControlDriverWrapper::SWITCH_DRIVER, "Attached Switch List", 3},
                          {cListboxControlDriverWrapper::CC_DELTA_DRIVER, "Attached CC List", 1}};
    cProbeNetObject* rotary = Probe(cTestRotaryManager::kRotaryName, 5);
    for (const Case& c : cases) {
        cListboxWidget* listbox = MakeListbox(100);
        // A child of the list box, deleted with it below.
        new cListboxControlDriverWrapper(listbox, c.name, &manager, c.type);
        SendMouse(*listbox, QEvent::MouseButtonPress, QPoint(50, 10));
        EXPECT_EQ(manager.GetConnectedWidget(), listbox) << c.name;
        EXPECT_TRUE(listbox->IsControlConnected());
        LinkAll();
        // The rotary's counts arrive on the step parameter.
        rotary->SetParameter(0x1004, Word(3), true);
        Pump();
        EXPECT_EQ(listbox->GetSelectedIndex(), c.index) << c.name;
        // Toggling detaches.
        emit listbox->ToggleConnection();
        EXPECT_EQ(manager.GetConnectedWidget(), nullptr) << c.name;
        emit listbox->ConnectionRequested();
        EXPECT_EQ(manager.GetConnectedWidget(), listbox);
        emit listbox->DisconnectionRequested();
        EXPECT_EQ(manager.GetConnectedWidget(), nullptr);
        emit listbox->ConnectionRequested();
        LinkAll();
        // Deleting the list box while attached leaves the manager nothing to reach.
        mListboxes.pop_back();
        EXPECT_EQ(manager.GetConnectedWidget(), nullptr) << c.name;
    }
}

// A form's request for the rotary (the side-chain popup's list) reaches the
// manager of the list box's driver, either way; without a manager the list
// box asks for nothing.
TEST_F(ListboxDriversTest, APublicRequestAttachesTheListWhenItsDriverHasAManager)
{
    cTestRotaryManager manager;
    Probe(cTestRotaryManager::kRotaryName, 5);
    struct Case { cListboxControlDriverWrapper::eListboxType type; const char* name; bool withManager; };
    const Case cases[] = {{cListboxControlDriverWrapper::SWITCH_DRIVER, "Requested Switch List", true},
                          {cListboxControlDriverWrapper::CC_DELTA_DRIVER, "Requested CC List", true},
                          {cListboxControlDriverWrapper::SWITCH_DRIVER, "Unmanaged Switch List", false},
                          {cListboxControlDriverWrapper::CC_DELTA_DRIVER, "Unmanaged CC List", false}};
    for (const Case& c : cases) {
        cListboxWidget* listbox = MakeListbox(10);
        EXPECT_FALSE(listbox->AreExternalRequestsEnabled());
        new cListboxControlDriverWrapper(listbox, c.name, c.withManager ? &manager : nullptr, c.type);
        EXPECT_EQ(listbox->AreExternalRequestsEnabled(), c.withManager) << c.name;
        listbox->PublicRequestConnection();
        EXPECT_EQ(listbox->IsControlConnected(), c.withManager) << c.name;
        EXPECT_EQ(manager.GetConnectedWidget(), c.withManager ? listbox : nullptr) << c.name;
        listbox->PublicRequestDisconnection();
        EXPECT_FALSE(listbox->IsControlConnected()) << c.name;
        LinkAll();
        mListboxes.pop_back();
    }
}

} // namespace
