// The meter, histogram and LED drivers over the object network.
#include "QZNet/Core/LEDObject.h"
#include "QZNet/Core/MeterNet.h"
#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"
#include "QtGUIComponents/QZNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <vector>

namespace {

// Packs a level as the engine's parameter bytes: high byte, low byte, then the flag. The cast to
// UWORD keeps the sign bits out of the shift, so -1000 (0xFC18) becomes 0xFC, 0x18.
std::vector<UBYTE> Level(GAIN level, UBYTE flag)
{
    return {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), flag};
}
// Packs two big-endian 16-bit values with no flag byte, level first: -3000 and -1000 become F4 48
// FC 18. The 0x1001 links in these tests expect this four-byte form, the 0x1000 links the
// three-byte one from Level().
std::vector<UBYTE> LevelAndPeak(GAIN level, GAIN peak)
{
    return {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), UBYTE(UWORD(peak) >> 8), UBYTE(peak & 0xFF)};
}

// Records what a display driver hands on.
class cRecordingMeter : public cMeterDriverBase
{
public:
    void NewMeterValueLog(GAIN level, GAIN peak) override { mValues.emplace_back(level, peak); }
    // A null name is stored as empty, because assigning a null pointer to a std::string is
    // undefined.
    void SetName(const char* name) override { mName = name ? name : ""; }
    bool UseDisplayValueNoBallistics() override { return false; }
    std::vector<std::pair<GAIN, GAIN>> mValues;
    std::string mName;
};

// Shares one probe object, "Engine", whose parameters 0x1000 to 0x1003 stand in for the metering
// sources. A test calls Link(), then LinkAll() to settle the link, then SetParameter() and Pump()
// to carry a value to the widget.
class MeterDriversTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mEngine = Probe("Engine", 4);
    }
    void DestroyObjects() override
    {
        // The widgets go first: a meter's wrapper is its QObject child and dies with it, so it is
        // gone before the base fixture takes down the network objects it links to.
        mWidgets.clear();
        cNetObjectFixture::DestroyObjects();
    }
    // Returns a meter that is already initialised and so ready for Link(). The fixture keeps
    // ownership; the pointer stays valid until DestroyObjects(), since growing mWidgets moves the
    // unique_ptrs and not the widgets.
    cMeterWidget* Meter(cMeterWidget::eMeterStyle style)
    {
        auto meter = std::make_unique<cMeterWidget>();
        meter->resize(10, 102);
        meter->Init(-10000, 0, style);
        mWidgets.push_back(std::move(meter));
        return static_cast<cMeterWidget*>(mWidgets.back().get());
    }

    cInstalledGraphicsFactory mFactory;
    cProbeNetObject* mEngine = nullptr;
    std::vector<std::unique_ptr<QWidget>> mWidgets;
};

TEST_F(MeterDriversTest, WrapperCreatesANamedMeterWithDefaultBallistics)
{
    cMeterWidget* meter = Meter(cMeterWidget::eMeterStyleDefault);
    // The wrapper is not deleted here: it makes the meter its parent, and the meter deletes it.
    auto* wrapper = new cMeterWidgetDriverWrapper(meter, "Ch 1 Meter");
    EXPECT_EQ(wrapper->parent(), meter);
    EXPECT_EQ(wrapper->objectName(), "cMeterWidgetDriverWrapper:Ch 1 Meter");
    EXPECT_STREQ(wrapper->GetObjectName(), "Ch 1 Meter");
    EXPECT_EQ(meter->objectName(), "Ch 1 Meter");
    cMeterNet* net = wrapper->GetDisplayDriver()->GetNetObject();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetAttackStep(), 32767);
    EXPECT_EQ(net->GetDecayStep(), -384);
    EXPECT_FALSE(net->GetPeakHold());

    // Changing the steps resets the ballistics; the same steps again change nothing.
    wrapper->Link("Engine", 0x1000, 0);
    LinkAll();
    // A first value has to pass through, because it is what clears the pending reset; only then
    // does the check after SetAttackAndDecayStep() show that the new steps raised it.
    mEngine->SetParameter(0x1000, Level(-1000, 0), true);
    Pump();
    EXPECT_FALSE(net->IsResetBallisticsPending());
    wrapper->SetAttackAndDecayStep(32767, -32767);
    EXPECT_EQ(net->GetDecayStep(), -32767);
    EXPECT_TRUE(net->IsResetBallisticsPending());
    // Clears the flag once more, so that repeating the same steps can be seen to leave it clear.
    mEngine->SetParameter(0x1000, Level(-2000, 0), true);
    Pump();
    wrapper->SetAttackAndDecayStep(32767, -32767);
    EXPECT_FALSE(net->IsResetBallisticsPending());
}

TEST_F(MeterDriversTest, LinksGoToTheParameterTheStyleWants)
{
    // Style 0 takes level and peak without ballistics on 0x1001.
    cMeterWidget* raw = Meter(cMeterWidget::eMeterStyleDefaultNoBallistics);
    auto* rawWrapper = new cMeterWidgetDriverWrapper(raw, "Raw Meter");
    // Style 1 takes the display value with ballistics on 0x1000.
    cMeterWidget* smooth = Meter(cMeterWidget::eMeterStyleDefault);
    auto* smoothWrapper = new cMeterWidgetDriverWrapper(smooth, "Smooth Meter");
    rawWrapper->Link("Engine", 0x1001, 0);
    smoothWrapper->Link("Engine", 0x1000, 0);
    // Checked before LinkAll(): Link() itself takes the meter out of the background-only state,
    // without waiting for a value.
    EXPECT_FALSE(raw->GetBar()->IsBackgroundOnly()) << "linking shows connected";
    LinkAll();

    mEngine->SetParameter(0x1001, LevelAndPeak(-3000, -1000), true);
    mEngine->SetParameter(0x1000, Level(-2000, 0), true);
    Pump();
    EXPECT_EQ(raw->GetMeterLevelProperty(), -3000);
    EXPECT_EQ(raw->GetPeak(), -1000);
    EXPECT_EQ(smooth->GetMeterLevelProperty(), -2000);

    // The default decay of 1.5 dB per value.
    mEngine->SetParameter(0x1000, Level(-9000, 0), true);
    Pump();
    EXPECT_EQ(smooth->GetMeterLevelProperty(), -2384);
}

TEST_F(MeterDriversTest, ANewLinkRemovesTheOldAndUnlinkShowsTheBackground)
{
    cMeterWidget* meter = Meter(cMeterWidget::eMeterStyleDefault);
    auto* wrapper = new cMeterWidgetDriverWrapper(meter, "Relinked Meter");
    wrapper->Unlink(); // never linked: nothing
    EXPECT_TRUE(meter->GetBar()->IsBackgroundOnly());

    wrapper->Link("Engine", 0x1000, 0);
    LinkAll();
    // Linking again without Unlink() must replace the first link, not add a second source for the
    // same meter.
    wrapper->Link("Engine", 0x1002, 0);
    LinkAll();
    EXPECT_STREQ(wrapper->GetLink().mPath, "Engine");
    EXPECT_EQ(wrapper->GetLink().mParameter, 0x1002);
    EXPECT_FALSE(meter->GetBar()->IsBackgroundOnly());

    // The meter has had no value so far, so it would leave MINUS_INFINITY if the link to 0x1000
    // were still alive.
    mEngine->SetParameter(0x1000, Level(-1000, 0), true);
    Pump();
    EXPECT_EQ(meter->GetMeterLevelProperty(), MINUS_INFINITY) << "the old link is gone";
    mEngine->SetParameter(0x1002, Level(-4000, 0), true);
    Pump();
    EXPECT_EQ(meter->GetMeterLevelProperty(), -4000);

    // Removing the link resets the ballistics, so a later link starts from its
    // first value rather than falling from this one.
    cMeterNet* net = wrapper->GetDisplayDriver()->GetNetObject();
    EXPECT_FALSE(net->IsResetBallisticsPending());
    wrapper->Unlink();
    EXPECT_TRUE(net->IsResetBallisticsPending());
    LinkAll();
    EXPECT_FALSE(wrapper->GetLink().mLinked);
    EXPECT_TRUE(meter->GetBar()->IsBackgroundOnly());
    // -100 is louder than the -4000 on show, and a rise is not held back by the attack step of
    // 32767, so a surviving link would show at once. The meter keeps its last level.
    mEngine->SetParameter(0x1002, Level(-100, 0), true);
    Pump();
    EXPECT_EQ(meter->GetMeterLevelProperty(), -4000);
}

TEST_F(MeterDriversTest, LinkBeforeSetupIsRefused)
{
    // Built by hand rather than with Meter(), because that helper calls Init(), the step this test
    // leaves out.
    auto meter = std::make_unique<cMeterWidget>();
    auto* wrapper = new cMeterWidgetDriverWrapper(meter.get(), "Early Meter");
    // The expected error is announced before the call that raises it. The refused Link() must
    // leave the wrapper unlinked and the meter on its background.
    ExpectError("Don't attempt to Link() before Setup()");
    wrapper->Link("Engine", 0x1000, 0);
    EXPECT_FALSE(wrapper->GetLink().mLinked);
    EXPECT_TRUE(meter->GetBar()->IsBackgroundOnly());
    // Hands the meter to the fixture, so it and its wrapper are destroyed in DestroyObjects()
    // ahead of the network objects.
    mWidgets.push_back(std::move(meter));
}

TEST_F(MeterDriversTest, DisplayDriverRaisesAPeakBelowTheLevel)
{
    // Declared before the driver that points to it, so it outlives the driver.
    cRecordingMeter target;
    cMeterWidgetDisplayDriver driver(&target, nullptr, 32767, -384, false, 0);
    // A peak of -3000 lies under the level of -1000 and is raised to -1000; the next peak, -500,
    // is above the level and passes unchanged. The calls are direct, so no Pump() is needed.
    driver.NewMeterValueLog(-1000, -3000);
    driver.NewMeterValueLog(-1000, -500);
    EXPECT_EQ(target.mValues, (std::vector<std::pair<GAIN, GAIN>>{{-1000, -1000}, {-1000, -500}}));
    EXPECT_EQ(driver.GetNetObject(), nullptr);
}

TEST_F(MeterDriversTest, WidgetDeletionDropsTheDriverFirst)
{
    auto meter = std::make_unique<cMeterWidget>();
    meter->Init(-100, 0, cMeterWidget::eMeterStyleDefault);
    auto* wrapper = new cMeterWidgetDriverWrapper(meter.get(), "Going Meter");
    QPointer<cMeterWidgetDriverWrapper> watch(wrapper);
    // The wrapper gives up its display driver on this signal while it still exists itself. After
    // reset() the raw pointer dangles, so from there only the QPointer may be asked.
    meter->SignalDeletion();
    EXPECT_EQ(wrapper->GetDisplayDriver(), nullptr);
    meter.reset();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(Pump(), 0);
}

TEST_F(MeterDriversTest, StereoWrapperNamesAndKeepsItsLinks)
{
    auto container = std::make_unique<cStereoReadyMeterContainer>();
    container->resize(20, 100);
    container->Init(-10000, 0);
    // The name is a prefix to which the wrapper adds "L-M Ch" and "R Ch" as is, hence the trailing
    // space.
    auto* wrapper = new cStereoReadyMeterDriverWrapper(container.get(), "Mix 1 ");
    EXPECT_STREQ(wrapper->GetLeftAudioObjectName(), "Mix 1 L-M Ch");
    EXPECT_STREQ(wrapper->GetRightDriver()->GetNetObject()->GetObjectName(), "Mix 1 R Ch");

    // The last argument decides whether the links survive a later SetStereo(); with true both are
    // still linked after the switch below.
    wrapper->Link("Engine", 0x1001, 0x1002, 0, true);
    LinkAll();
    wrapper->SetStereo(true);
    EXPECT_TRUE(container->IsStereo());
    EXPECT_TRUE(wrapper->GetLeftLink().mLinked);
    EXPECT_TRUE(wrapper->GetRightLink().mLinked);
    // Different levels on the two parameters show that left and right are not swapped.
    mEngine->SetParameter(0x1001, LevelAndPeak(-100, -100), true);
    mEngine->SetParameter(0x1002, LevelAndPeak(-200, -200), true);
    Pump();
    EXPECT_EQ(container->GetFirstMeter()->GetMeterLevelProperty(), -100);
    EXPECT_EQ(container->GetSecondMeter()->GetMeterLevelProperty(), -200);

    // Without keeping, a stereo change removes both links.
    wrapper->Link("Engine", 0x1001, 0x1002, 0, false);
    LinkAll();
    wrapper->SetStereo(false);
    LinkAll();
    EXPECT_FALSE(container->IsStereo());
    EXPECT_FALSE(wrapper->GetLeftLink().mLinked);
    EXPECT_FALSE(wrapper->GetRightLink().mLinked);
    EXPECT_TRUE(container->GetFirstMeter()->GetBar()->IsBackgroundOnly());
    // The first meter stays at the -100 from the earlier link, so the removed link no longer
    // delivers.
    mEngine->SetParameter(0x1001, LevelAndPeak(-300, -300), true);
    Pump();
    EXPECT_EQ(container->GetFirstMeter()->GetMeterLevelProperty(), -100);

    // A mono source names no right parameter: only the first meter is linked.
    wrapper->Link("Engine", 0x1001, 0, 0, false);
    LinkAll();
    EXPECT_TRUE(wrapper->GetLeftLink().mLinked);
    EXPECT_FALSE(wrapper->GetRightLink().mLinked);
    EXPECT_FALSE(container->GetFirstMeter()->GetBar()->IsBackgroundOnly());
    EXPECT_TRUE(container->GetSecondMeter()->GetBar()->IsBackgroundOnly());
    wrapper->UnlinkMeters();
    LinkAll();

    container.reset();
    EXPECT_EQ(Pump(), 0);
}

TEST_F(MeterDriversTest, HistogramDriverKeepsLevelsOnTheGuiThread)
{
    QObject owner;
    // Owned by the local QObject, so the driver is deleted at the end of the test body, before the
    // fixture destroys the network objects.
    auto* driver = new cHistogramDriverQObject(&owner, "Comp GR", 500);
    EXPECT_EQ(driver->objectName(), "Comp GR");
    auto updates = RecordSignal(driver, &cHistogramDriverQObject::CacheUpdated);
    // Reset() fills the history to its full 500 entries with MINUS_INFINITY instead of emptying
    // it, so later values push out the oldest and the size stays 500.
    driver->Reset();
    ASSERT_EQ(driver->GetHistory()->Size(), 500u);
    for (unsigned i = 0; i < 500; ++i)
        ASSERT_EQ(driver->GetHistory()->At(i), MINUS_INFINITY);

    driver->NewMeterValueLog(-700, 0);
    EXPECT_TRUE(updates->empty()) << "queued to the GUI thread";
    QCoreApplication::processEvents();
    ASSERT_EQ(driver->GetHistory()->Size(), 500u);
    EXPECT_EQ(driver->GetHistory()->FromNewest(0), -700) << "the level only; the peak is dropped";
    ASSERT_EQ(updates->size(), 1u);
    EXPECT_EQ(std::get<0>(updates->front()), -700);

    auto enabled = RecordSignal(driver, &cHistogramDriverQObject::EnabledChanged);
    // The driver starts disabled: false changes nothing, the first true signals, and the second
    // true is no change, which leaves one signal.
    driver->SetDisplayStateToggle(false);
    driver->SetDisplayStateToggle(true);
    driver->SetDisplayStateToggle(true);
    EXPECT_EQ(enabled->size(), 1u);

    // Linked: the bypass parameter syncs at once, metering values arrive with ballistics.
    mEngine->SetParameter(0x1003, {0}, false);
    driver->LinkMeteringParameter("Engine", 0x1000, 0);
    driver->LinkBypassParameter("Engine", 0x1003, 0);
    LinkAll();
    EXPECT_FALSE(driver->GetDisplayState());
    // The display state is off at this point, yet the level is still recorded in the history.
    mEngine->SetParameter(0x1000, Level(-1200, 0), true);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(driver->GetHistory()->FromNewest(0), -1200);
}

// Counts the queued calls posted to the object it filters.
struct cMeterDriversMetaCallCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        mCalls += event->type() == QEvent::MetaCall ? 1 : 0;
        // False lets the event go on to the driver; swallowing it would stop the flush being
        // counted.
        return false;
    }
    int mCalls = 0;
};

// Every channel's gain reduction reaches its histogram driver on every tick,
// shown or not: while nothing listens nothing is posted to the GUI thread,
// and the levels are all in the history, in order, when it is read.
TEST_F(MeterDriversTest, HistogramDriverPostsToTheGuiThreadOnlyWhileListenedTo)
{
    cMeterDriversMetaCallCounter counter;
    QObject owner;
    auto* driver = new cHistogramDriverQObject(&owner, "Gate GR", 8);
    driver->installEventFilter(&counter);
    driver->LinkMeteringParameter("Engine", 0x1000, 0);
    LinkAll();
    // Sends a falling run of levels and pumps once at the end, so the run is delivered as one
    // batch. Steps of 10, and the gaps between runs, stay below the decay step of 384, so the
    // ballistics pass each level unaltered.
    auto levels = [this](int first, int count) {
        for (int i = 0; i < count; ++i)
            mEngine->SetParameter(0x1000, Level(GAIN(first - 10 * i), 0), true);
        Pump();
    };

    levels(-100, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.mCalls, 0) << "nothing listens";
    const circular_buffer<short>* history = driver->GetHistory();
    ASSERT_EQ(history->Size(), 8u) << "as many as the history holds";
    // Of the levels -100 to -290 only the last 8 remain, numbers 12 to 19: At(0) is the oldest,
    // -220, and At(7) the newest, -290.
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_EQ(history->At(i), -100 - 10 * int(12 + i)) << i;

    // Connecting to CacheUpdated is what makes the driver start posting. The seven levels then
    // share one queued call, but each still gets its own signal.
    auto updates = RecordSignal(driver, &cHistogramDriverQObject::CacheUpdated);
    levels(-500, 7); // delivered together, then the GUI thread's turn
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.mCalls, 1) << "one flush for what arrived before the GUI thread ran";
    ASSERT_EQ(updates->size(), 7u);
    EXPECT_EQ(std::get<0>(updates->front()), -500);
    EXPECT_EQ(std::get<0>(updates->back()), -560);
    EXPECT_EQ(driver->GetHistory()->FromNewest(0), -560);

    // The null receiver and slot act as wildcards and drop every connection to this signal. The
    // history must go on filling without it.
    QObject::disconnect(driver, &cHistogramDriverQObject::CacheUpdated, nullptr, nullptr);
    levels(-700, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.mCalls, 1) << "nothing listens any more";
    EXPECT_EQ(updates->size(), 7u);
    EXPECT_EQ(driver->GetHistory()->FromNewest(0), -720);
}

// Qt guards connections with a small pool of locks chosen by address, and a
// receiver being destroyed tells the sender while it holds its own: a
// listener whose lock is the driver's own goes without the driver waiting
// on it, and once it is gone nothing is posted any more.
TEST_F(MeterDriversTest, AListenerSharingTheDriversConnectionLockGoesWithoutAHang)
{
    QObject owner;
    auto* driver = new cHistogramDriverQObject(&owner, "Comp GR", 8);
    driver->LinkMeteringParameter("Engine", 0x1000, 0);
    LinkAll();
    // Qt's pool has 131 locks, picked by the object's address.
    constexpr quintptr kPool = 131;
    // Rejected candidates are kept alive so that the allocator cannot hand out the same address
    // again; each try is then a new one.
    std::vector<std::unique_ptr<QObject>> others;
    std::unique_ptr<QObject> listener;
    for (int i = 0; i < 100000 && !listener; ++i) {
        auto candidate = std::make_unique<QObject>();
        // Repeats Qt's choice of lock: the address cut to uint, modulo the pool size. Addresses
        // 1310 and 1441, for example, both give 0 and would share a lock.
        if (quintptr(uint(quintptr(candidate.get()))) % kPool == quintptr(uint(quintptr(driver))) % kPool)
            listener = std::move(candidate);
        else
            others.push_back(std::move(candidate));
    }
    ASSERT_TRUE(listener);
    others.clear();
    QObject::connect(driver, &cHistogramDriverQObject::CacheUpdated, listener.get(), [] {});
    // This is the step that would hang: the listener is destroyed while connected, under the lock
    // the driver also uses.
    listener.reset();

    cMeterDriversMetaCallCounter counter;
    driver->installEventFilter(&counter);
    mEngine->SetParameter(0x1000, Level(GAIN(-300), 0), true);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.mCalls, 0) << "nothing listens any more";
    EXPECT_EQ(driver->GetHistory()->FromNewest(0), -300);
}

TEST_F(MeterDriversTest, LEDDriverFollowsItsParameter)
{
    auto led = std::make_unique<cLEDWidget>();
    // The LED is on only if all bits of the mask are set: 0x07 & 0x06 is 0x06, which lights it,
    // while 0x04 & 0x06 is 0x04, not zero but incomplete, and turns it off.
    led->SetBitMask(0x06);
    mEngine->SetParameter(0x1000, {0x07}, false);
    // A local declared after the LED, so it is destroyed before the widget it drives.
    cLEDWidgetDriver driver(led.get(), "Mute LED");
    EXPECT_EQ(led->objectName(), "Mute LED");
    driver.Link("Engine", 0x1000, 0);
    LinkAll();
    EXPECT_TRUE(led->GetState()) << "the current value arrives with the link";
    mEngine->SetParameter(0x1000, {0x04}, true);
    Pump();
    EXPECT_FALSE(led->GetState());
}

} // namespace
