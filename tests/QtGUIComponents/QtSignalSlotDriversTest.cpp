// The Qt signal/slot drivers: codes and positions, naming, the list choice
// with rotary deltas, and a change made on the Qt side going out once on the
// next tick and never echoed.
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QZNetDrivers/StringNetObject.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SwitchObject.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using tSent = std::vector<std::vector<UBYTE>>;

class QtSignalSlotDriversTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The gain properties need their meta-type, as on the screens.
        RegisterQtGUIComponentsQmlTypes();
    }
};

TEST_F(QtSignalSlotDriversTest, PositionsAndCodesOfTheContinuousDriver)
{
    cQtSignalSlotContinuousControllerDriver full;
    struct sCase
    {
        float mPosition;
        int mCode;
        float mReadBack;
    };
    for (const sCase& c : {sCase{0.5f, 32768, 32768 / 65535.0f}, sCase{-1.0f, 0, 0.0f}, sCase{2.0f, 0xFFFF, 1.0f},
                           sCase{0.25f, 16384, 16384 / 65535.0f}}) {
        full.setProperty("value", c.mPosition);
        EXPECT_EQ(full.property("network_value").toInt(), c.mCode) << c.mPosition;
        EXPECT_FLOAT_EQ(full.property("value").toFloat(), c.mReadBack) << c.mPosition;
    }

    // A level range: the bottom of the travel is the code 0.
    cQtSignalSlotContinuousControllerDriver level(nullptr, 100, 200, true, 50);
    level.SetValue(0.0f);
    EXPECT_EQ(level.GetNetworkValue(), 0);
    EXPECT_FLOAT_EQ(level.GetValue(), 0.0f);
    level.SetNetworkValue(100);
    EXPECT_EQ(level.GetNetworkValue(), 100);
    EXPECT_EQ(level.ReadControllerValue(), 0);
    level.SetValue(0.5f);
    EXPECT_EQ(level.GetNetworkValue(), 150);

    // A range change alone stores the range and tells nobody.
    auto notified = RecordSignal(&level, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged);
    level.setRange(7, 7, false);
    EXPECT_EQ(level.GetSpan(), 1);
    EXPECT_EQ(level.GetNetworkValue(), 150);
    EXPECT_TRUE(notified->empty());
}

TEST_F(QtSignalSlotDriversTest, SetValueAnnouncesRequestedThenStoredPosition)
{
    cQtSignalSlotContinuousControllerDriver driver;
    std::vector<float> positions;
    QObject::connect(&driver, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged),
            [&positions](float p) { positions.push_back(p); });
    driver.SetValue(2.0f);
    EXPECT_EQ(positions, (std::vector<float>{2.0f, 1.0f}));
}

TEST_F(QtSignalSlotDriversTest, NamingCreatesTheNetObjectOnce)
{
    cQtSignalSlotContinuousControllerDriver continuous;
    cQtSignalSlotSwitchDriver toggle;
    cQtSignalSlotListBoxDriver list(nullptr, {1, 2});
    auto named = RecordSignal(&continuous, &cQtSignalSlotContinuousControllerDriver::NetObjectNameChanged);
    continuous.setProperty("netObjectName", "");
    EXPECT_EQ(continuous.GetAudioObject(), nullptr);
    continuous.setProperty("netObjectName", "QML Gain");
    toggle.setProperty("netObjectName", "QML Mute");
    list.setNetObjectName("QML Choice");
    EXPECT_EQ(named->size(), 1u);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("QML Gain"), continuous.GetAudioObject());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("QML Mute"), toggle.GetAudioObject());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("QML Choice"), list.GetAudioObject());
    EXPECT_EQ(continuous.property("netObjectName").toString(), "QML Gain");

    ExpectError("Driver already has a net object");
    continuous.setProperty("netObjectName", "Another");
    toggle.setNetObjectName("Another");
    list.setNetObjectName("Another");
    EXPECT_EQ(ErrorCount("Driver already has a net object"), 3);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Another"), nullptr);
    EXPECT_EQ(named->size(), 1u);

    // Destroying early leaves the values; the destructor then destroys nothing twice.
    toggle.setValue(true);
    toggle.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("QML Mute"), nullptr);
    EXPECT_TRUE(toggle.GetValue());
}

TEST_F(QtSignalSlotDriversTest, QtSideChangeGoesOutOnceOnTheNextTickAndIsNotEchoed)
{
    cQtSignalSlotContinuousControllerDriver driver(nullptr, 0, 0xFFFF, false, 2);
    driver.setNetObjectName("QML Fader");
    cProbeNetObject* peer = Probe("Peer", 1);
    Listen("QML Fader", peer, 0x1000, 1);
    Tick();
    peer->ClearReceived();

    auto reads = RecordSignal(&driver, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead);
    driver.SetValue(0.25f);
    driver.SetValue(0.5f);  // only the last position of a tick is sent
    EXPECT_TRUE(peer->Received().empty());
    Tick();
    EXPECT_EQ(peer->DataReceivedWithMethod(0x1000), (tSent{Word(32768)}));
    Tick();
    EXPECT_EQ(peer->DataReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_FALSE(reads->empty()) << "every second read is announced";

    // A value from the network is stored and announced, and not sent back.
    auto codes = RecordSignal(&driver, qOverload<int>(&cQtSignalSlotContinuousControllerDriver::ValueChanged));
    cProbeNetObject* engine = Probe("Engine", 1);
    Send(engine, driver.GetController(), 0x1000, Word(1000));
    ASSERT_EQ(codes->size(), 1u);
    EXPECT_EQ(std::get<0>(codes->at(0)), 1000);
    EXPECT_EQ(driver.GetNetworkValue(), 1000);
    peer->ClearReceived();
    Tick(3);
    EXPECT_TRUE(engine->DataReceivedWithMethod(0x1000).empty());
    // A change undone within a tick sends nothing.
    driver.SetNetworkValue(5);
    driver.SetNetworkValue(1000);
    Tick();
    EXPECT_TRUE(peer->DataReceivedWithMethod(0x1000).empty());
}

TEST_F(QtSignalSlotDriversTest, SwitchDriverNotifiesChangesOnly)
{
    cQtSignalSlotSwitchDriver driver;
    auto values = RecordSignal(&driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    auto integers = RecordSignal(&driver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    driver.setProperty("value", true);
    driver.setValue(true);
    EXPECT_EQ(values->size(), 1u);
    EXPECT_EQ(integers->size(), 1u);
    EXPECT_EQ(driver.ReadSwitch(), 1);
    driver.SetValue(256);
    EXPECT_EQ(driver.GetIntegerValue(), 0);
    EXPECT_EQ(values->size(), 2u);

    auto fromNetwork = RecordSignal(&driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged));
    driver.WriteSwitch(3);
    driver.WriteSwitch(3);
    ASSERT_EQ(fromNetwork->size(), 1u);
    EXPECT_TRUE(std::get<0>(fromNetwork->at(0)));
    EXPECT_EQ(driver.property("integerValue").toInt(), 3);
    // Both notifiers once for the network's change too, the integer's first,
    // each seeing the new value.
    EXPECT_EQ(values->size(), 3u);
    EXPECT_EQ(integers->size(), 3u);
    std::vector<std::pair<char, int>> order;
    QObject::connect(&driver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged,
                     [&] { order.emplace_back('i', driver.GetIntegerValue()); });
    QObject::connect(&driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                     [&] { order.emplace_back('v', driver.GetIntegerValue()); });
    driver.WriteSwitch(0);
    driver.SetValue(2);
    EXPECT_EQ(order, (std::vector<std::pair<char, int>>{{'i', 0}, {'v', 0}, {'i', 2}, {'v', 2}}));
}

// A watched driver tells its watcher of each value the network writes that
// changed, after its own signals and before its property notifiers; a value
// set on the Qt side is the watcher's own doing and is not told back.
TEST_F(QtSignalSlotDriversTest, AWatchedSwitchDriverTellsItsWatcherOfTheNetworksChanges)
{
    struct sWatcher : cSwitchDriverWatcher {
        void SwitchDriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value) override
        {
            mHeard.emplace_back(driver, value);
            mOrder->push_back('w');
        }
        std::vector<std::pair<cQtSignalSlotSwitchDriver*, UBYTE>> mHeard;
        std::string* mOrder = nullptr;
    };
    std::string order;
    sWatcher watcher;
    watcher.mOrder = &order;
    cQtSignalSlotSwitchDriver first("Watched First", 50, &watcher);
    cQtSignalSlotSwitchDriver second("Watched Second", 50, &watcher);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Watched First"), first.GetAudioObject());
    QObject::connect(&first, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), [&] { order += 'i'; });
    QObject::connect(&first, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), [&] { order += 'b'; });
    QObject::connect(&first, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, [&] { order += 'p'; });

    cProbeNetObject* engine = Probe("Engine", 1);
    Send(engine, first.GetSwitchObject(), M_SWITCH_VALUE, {5});
    Send(engine, first.GetSwitchObject(), M_SWITCH_VALUE, {5});
    Send(engine, second.GetSwitchObject(), M_SWITCH_VALUE, {1});
    // The Qt side's own change, and the network's write of what it already holds.
    first.setValue(false);
    first.WriteSwitch(0);
    using tHeard = std::vector<std::pair<cQtSignalSlotSwitchDriver*, UBYTE>>;
    EXPECT_EQ(watcher.mHeard, (tHeard{{&first, 5}, {&second, 1}}));
    EXPECT_EQ(order, "ibwpwp");
}

// A key tapped while the window was busy: the press and the release reach
// the driver between two ticks, and both still go out, in order.
TEST_F(QtSignalSlotDriversTest, ATapWithinOneTickGoesOutAsAPressAndARelease)
{
    cQtSignalSlotSwitchDriver driver;
    driver.setNetObjectName("QML Key");
    cProbeNetObject* peer = Probe("Peer", 1);
    Listen("QML Key", peer, M_SWITCH_VALUE, 1);
    Tick();
    peer->ClearReceived();

    driver.setValue(true);
    driver.setValue(false);
    EXPECT_FALSE(driver.GetValue()) << "the screen shows the key released at once";
    Tick();
    EXPECT_EQ(peer->DataReceivedWithMethod(M_SWITCH_VALUE), (tSent{{1}}));
    Tick();
    EXPECT_EQ(peer->DataReceivedWithMethod(M_SWITCH_VALUE), (tSent{{1}, {0}}));
    Tick(3);
    EXPECT_EQ(peer->DataReceivedWithMethod(M_SWITCH_VALUE).size(), 2u);

    // A press read on its tick and released on the next goes out once each.
    peer->ClearReceived();
    driver.setValue(true);
    Tick();
    driver.setValue(false);
    Tick(2);
    EXPECT_EQ(peer->DataReceivedWithMethod(M_SWITCH_VALUE), (tSent{{1}, {0}}));

    // The network's value replaces a tap nobody read: nothing stale goes back.
    peer->ClearReceived();
    driver.setValue(true);
    driver.setValue(false);
    driver.WriteSwitch(0);
    Tick(2);
    EXPECT_TRUE(peer->DataReceivedWithMethod(M_SWITCH_VALUE).empty());
}

// The Qt drivers' objects are not read by a tick in which nothing changed;
// changes made between two ticks, in any order, go out on the next one in the
// order the objects were made (the scan's), once each.
TEST_F(QtSignalSlotDriversTest, ChangesBetweenTicksGoOutInTheScanOrderAndUnchangedOnesAreNotRead)
{
    cQtSignalSlotSwitchDriver first(nullptr, 0);
    first.setNetObjectName("QML First");
    cQtSignalSlotContinuousControllerDriver fader(nullptr, 0, 0xFFFF, false, 0);
    fader.setNetObjectName("QML Fader");
    cQtSignalSlotSwitchDriver last(nullptr, 0);
    last.setNetObjectName("QML Last");
    // The three values arrive on the peer's one parameter, told apart by source.
    cProbeNetObject* peer = Probe("Peer", 1);
    Listen("QML First", peer, M_SWITCH_VALUE, 1);
    Listen("QML Fader", peer, M_CONTINUOUS_CONTROLLER_VALUE, 1);
    Listen("QML Last", peer, M_SWITCH_VALUE, 1);
    Tick();
    peer->ClearReceived();
    const size_t polled = gRegistryRouter->GetTickPolledCount();
    EXPECT_TRUE(first.GetSwitchObject()->IsTickedOnlyWhenMarked());
    EXPECT_TRUE(fader.GetController()->IsTickedOnlyWhenMarked());

    auto sources = [&] {
        std::vector<UWORD> from;
        for (const cQZNetMessage& message : peer->Received())
            from.push_back(message.mSource);
        return from;
    };
    const UWORD firstHandle = first.GetSwitchObject()->GetHandle();
    const UWORD faderHandle = fader.GetController()->GetHandle();
    const UWORD lastHandle = last.GetSwitchObject()->GetHandle();
    last.setValue(true);
    fader.SetValue(0.5f);
    first.setValue(true);
    Tick();
    EXPECT_EQ(sources(), (std::vector<UWORD>{firstHandle, faderHandle, lastHandle}));
    EXPECT_EQ(peer->DataReceivedWithMethod(0x1000), (tSent{{1}, Word(32768), {1}}));

    peer->ClearReceived();
    fader.SetNetworkValue(1000); // from QML, as the slot is used
    last.setValue(false);
    Tick(3);
    EXPECT_EQ(sources(), (std::vector<UWORD>{faderHandle, lastHandle}));
    EXPECT_EQ(gRegistryRouter->GetTickPolledCount(), polled) << "the drivers' objects are not polled";
}

TEST_F(QtSignalSlotDriversTest, ListChoiceByValueIndexAndNetwork)
{
    cQtSignalSlotListBoxDriver driver(nullptr, {0, 4, 4, 9});
    EXPECT_EQ(driver.GetCurrentIndex(), 0);
    auto indexes = RecordSignal(&driver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    auto values = RecordSignal(&driver, &cQtSignalSlotListBoxDriver::ValueChanged);

    driver.SetValue(4);
    EXPECT_EQ(driver.GetCurrentIndex(), 1);
    EXPECT_EQ(values->size(), 1u);
    EXPECT_TRUE(indexes->empty());
    driver.SetValue(5);
    EXPECT_EQ(driver.GetValue(), 4);
    EXPECT_EQ(values->size(), 1u);

    driver.WriteSwitch(5);
    EXPECT_EQ(driver.GetCurrentIndex(), -1);
    EXPECT_EQ(driver.GetIndexPosition(), cQtSignalSlotListBoxDriver::kNotInList);
    EXPECT_EQ(driver.ReadSwitch(), 5);
    driver.WriteSwitch(5);
    EXPECT_EQ(indexes->size(), 2u) << "a network value announces even when unchanged";

    driver.SetCurrentIndex(2);
    EXPECT_EQ(driver.GetValue(), 4);
    EXPECT_EQ(driver.GetCurrentIndex(), 1);
    EXPECT_EQ(driver.GetIndexPosition(), 256);
    driver.setProperty("currentIndex", 17);
    EXPECT_EQ(driver.GetValue(), 0);

    cQtSignalSlotListBoxDriver empty(nullptr, {});
    empty.SetCurrentIndex(3);
    EXPECT_EQ(empty.GetValue(), 0);
}

TEST_F(QtSignalSlotDriversTest, RotaryDeltasMoveThroughTheList)
{
    cQtSignalSlotListBoxDriver driver(nullptr, {0, 4, 7, 9});
    driver.WriteSwitchDelta(43);
    EXPECT_EQ(driver.GetIndexPosition(), 387);
    EXPECT_EQ(driver.GetCurrentIndex(), 2);
    EXPECT_EQ(driver.GetValue(), 7);
    driver.WriteSwitchDelta(100);
    EXPECT_EQ(driver.GetIndexPosition(), 768);
    EXPECT_EQ(driver.GetCurrentIndex(), 3);
    driver.WriteSwitchDelta(-200);
    EXPECT_EQ(driver.GetIndexPosition(), 0);
    EXPECT_EQ(driver.GetCurrentIndex(), 0);

    // From 87 entries on, one count is one whole entry.
    QList<UBYTE> values;
    for (int i = 0; i < 100; ++i)
        values.append(UBYTE(i));
    cQtSignalSlotListBoxDriver longList(nullptr, values);
    longList.WriteSwitchDelta(1);
    EXPECT_EQ(longList.GetIndexPosition(), 256);
    EXPECT_EQ(longList.GetCurrentIndex(), 1);
    longList.WriteSwitchDelta(2);
    EXPECT_EQ(longList.GetIndexPosition(), 3 * 256);
    EXPECT_EQ(longList.GetCurrentIndex(), 3);

    // A delta from the network on a named list goes out on the next tick.
    driver.setNetObjectName("QML List");
    cProbeNetObject* peer = Probe("List Peer", 1);
    Listen("QML List", peer, 0x1000, 1);
    Tick();
    peer->ClearReceived();
    cProbeNetObject* rotary = Probe("Rotary", 2);
    Send(rotary, driver.GetAudioObject(), 0x1001, Word(UWORD(30)));
    Tick();
    EXPECT_EQ(peer->DataReceivedWithMethod(0x1000), (tSent{{4}})) << "30 x 9 = 270: row 1";
}

TEST_F(QtSignalSlotDriversTest, MeterReadingAndPeakAsPositions)
{
    cQtSignalSlotMeterDriver meter;
    EXPECT_EQ(meter.GetValue(), MINUS_INFINITY);
    EXPECT_EQ(meter.GetBottomOfMeter(), -15360);
    auto peaks = RecordSignal(&meter, &cQtSignalSlotMeterDriver::PeakChanged);
    meter.NewMeterValueLog(-7680, -20000);
    EXPECT_FLOAT_EQ(meter.property("value").toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(meter.property("peak").toFloat(), 0.5f) << "a hold below the reading: the reading";
    meter.NewMeterValueLog(-20000, -3840);
    EXPECT_FLOAT_EQ(meter.GetValuePosition(), 0.0f);
    EXPECT_FLOAT_EQ(meter.GetPeakPosition(), 0.75f);
    EXPECT_EQ(peaks->size(), 2u);

    // A meter whose ends meet (QML may set them one at a time) shows the
    // bottom, never a position that is not a number.
    cQtSignalSlotMeterDriver closed;
    closed.setTopOfMeter(closed.GetBottomOfMeter());
    closed.NewMeterValueLog(-15360, -15360);
    EXPECT_EQ(closed.GetValuePosition(), 0.0f);
    EXPECT_EQ(closed.GetPeakPosition(), 0.0f);

    cQtSignalSlotMeterDriver reduction(nullptr, -7680, 0, 0x7FFF, -768, true);
    EXPECT_EQ(reduction.GetValue(), 0);
    EXPECT_FLOAT_EQ(reduction.GetValuePosition(), 1.0f);
    // One made in QML is told so: it rests at 0 dB, and a reading it already
    // has stays.
    cQtSignalSlotMeterDriver fromQml;
    auto readings = RecordSignal(&fromQml, &cQtSignalSlotMeterDriver::readingChanged);
    fromQml.setProperty("restAtZero", true);
    EXPECT_EQ(fromQml.GetValue(), 0);
    EXPECT_EQ(fromQml.GetPeak(), 0);
    EXPECT_EQ(readings->size(), 1u);
    cQtSignalSlotMeterDriver read;
    read.NewMeterValueLog(-3000, -3000);
    read.setProperty("restAtZero", true);
    EXPECT_EQ(read.GetValue(), -3000);

    // Steps reach the named meter object; a changed step only once.
    meter.setNetObjectName("QML Meter");
    auto decays = RecordSignal(&meter, &cQtSignalSlotMeterDriver::decayStepChanged);
    meter.setDecayStep(-256);
    meter.setDecayStep(-256);
    EXPECT_EQ(decays->size(), 1u);
    ASSERT_NE(meter.GetMeterNet(), nullptr);
    EXPECT_EQ(meter.GetMeterNet()->GetDecayStep(), -256);
    meter.setProperty("attackStep", 512);
    EXPECT_EQ(meter.GetMeterNet()->GetAttackStep(), 512);
}

// A meter's masks bind to both the reading and its peak: each reading that
// moves either reaches such a binding once, with both new values already
// there, and a reading that moves neither not at all.
TEST_F(QtSignalSlotDriversTest, MeterReadingAndPeakReachABindingOnBothOnce)
{
    cQtSignalSlotMeterDriver meter;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.0\n"
                      "QtObject {\n"
                      "  property QtObject driver: null\n"
                      "  property var seen: []\n"
                      "  property real masked: { if (!driver) return 0; seen.push([driver.value, driver.peak]);\n"
                      "                          return driver.peak - driver.value; }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    object->setProperty("driver", QVariant::fromValue<QObject*>(&meter));
    auto seen = [&] {
        std::vector<std::pair<float, float>> pairs;
        for (const QVariant& pair : object->property("seen").value<QJSValue>().toVariant().toList())
            pairs.emplace_back(pair.toList().value(0).toFloat(), pair.toList().value(1).toFloat());
        return pairs;
    };
    ASSERT_EQ(seen().size(), 1u);

    struct sReading {
        SWORD mLevel, mHold;
        float mValue, mPeak;
        size_t mEvaluations;
    };
    const sReading readings[] = {
        {-7680, -3840, 0.5f, 0.75f, 2},  // both move
        {-7680, -3840, 0.5f, 0.75f, 2},  // neither
        {-7680, -11520, 0.5f, 0.5f, 3},  // the peak alone, down to the reading
        {-3840, -20000, 0.75f, 0.75f, 4}, // both, the peak with the reading
    };
    for (const sReading& reading : readings) {
        meter.NewMeterValueLog(reading.mLevel, reading.mHold);
        const auto pairs = seen();
        ASSERT_EQ(pairs.size(), reading.mEvaluations) << reading.mLevel << " " << reading.mHold;
        EXPECT_FLOAT_EQ(pairs.back().first, reading.mValue);
        EXPECT_FLOAT_EQ(pairs.back().second, reading.mPeak);
        EXPECT_FLOAT_EQ(object->property("masked").toFloat(), reading.mPeak - reading.mValue);
    }
}

TEST_F(QtSignalSlotDriversTest, TextTravelsOnceEachWay)
{
    cQtSignalSlotStringDriver driver("QML Name");
    ASSERT_NE(driver.GetNetObject(), nullptr);
    cProbeNetObject* peer = Probe("Name Peer", 1);
    Listen("QML Name", peer, 0x1000, 1);

    driver.setProperty("value", "Kick");
    Pump();
    EXPECT_EQ(peer->DataReceivedWithMethod(0x1000), (tSent{{'K', 'i', 'c', 'k', 0}}));

    // The far side's text: announced once, never sent back.
    auto changed = RecordSignal(driver.GetNetObject(), &cStringNetObject::StringChanged);
    peer->ClearReceived();
    Send(peer, driver.GetNetObject(), 0x1000, {'S', 'n', 'a', 'r', 'e', 0, 'x'});
    Send(peer, driver.GetNetObject(), 0x1000, {'S', 'n', 'a', 'r', 'e', 0});
    EXPECT_EQ(changed->size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(driver.GetValue(), "Snare");
    driver.SetValue("Snare");
    Pump();
    EXPECT_TRUE(peer->DataReceivedWithMethod(0x1000).empty());

    // A text without its NUL is read only as far as the message goes.
    Send(peer, driver.GetNetObject(), 0x1000, {'H', 'a', 't'});
    EXPECT_EQ(driver.GetNetObject()->GetString(), "Hat");

    // A new link learns the current text with its NUL.
    cProbeNetObject* late = Probe("Late Name", 1);
    CreateAssignmentsUtility("QML Name", 0x1000, "Late Name", 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ(late->DataReceivedWithMethod(0x1000), (tSent{{'H', 'a', 't', 0}}));

    ExpectError("Method undefined at this level");
    driver.GetNetObject()->UpdateNewObject(0, peer->GetHandle(), 0x1000, 0x1001);
}

} // namespace
