// The endless rotary and its delta driver: wrapping turns, deltas to every
// listener (from drags, calls and network messages), registration and the
// refusals from inside a listener, attachment requests through the manager,
// sampled pixels of the dial, and teardown.
#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include "ControlDoubles.h"
#include "DragTestSupport.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"
#include "support/NetObjectFixture.h"

#include <QCursor>
#include <QPainter>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Notes each delta under a lock, because deltas may arrive from more than one thread, and then
// runs an optional hook that lets a test call back into a widget in the middle of a notification.
class cRecordingListener : public cDeltaChangeListener
{
public:
    void DeltaChanged(cInfiniteRotaryWidget* source, short delta) override
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mCalls.push_back({source, delta});
            if (mOrder)
                mOrder->push_back(this);
        }
        // Runs after the inner block has released the mutex. The mutex is not recursive, so a hook
        // that read Calls() or caused another delivery to this listener would otherwise block on
        // itself.
        if (mInside)
            mInside(source);
    }
    // Hands out a copy made under the lock, so what a test looks at does not change when another
    // delta arrives.
    std::vector<std::pair<cInfiniteRotaryWidget*, short>> Calls()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCalls;
    }

    std::mutex mMutex;
    std::vector<std::pair<cInfiniteRotaryWidget*, short>> mCalls;
    // One vector shared by several listeners shows who was told first; null where the order does
    // not matter.
    std::vector<cRecordingListener*>* mOrder = nullptr;
    std::function<void(cInfiniteRotaryWidget*)> mInside;
};

QImage EndlessFilledImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// 50 x 50 bodies (the disabled one only in its lowest rows) and a 40 x 40
// dial whose white bar runs from its centre to its top once turned by its 45
// degrees of base rotation less the widget's own 45.
sAffinePotImages EndlessImages(UWORD stepAngle)
{
    sAffinePotImages images;
    images.mInactiveImage = EndlessFilledImage(QSize(50, 50), QColor(255, 0, 0));
    images.mActiveImage = EndlessFilledImage(QSize(50, 50), QColor(0, 255, 0));
    // Starts fully transparent, so above row 35 whatever was painted beneath the disabled body
    // shows through.
    images.mDisabledImage = EndlessFilledImage(QSize(50, 50), QColor(0, 0, 0, 0));
    QPainter disabled(&images.mDisabledImage);
    disabled.fillRect(QRect(0, 35, 50, 15), QColor(0, 0, 255));
    disabled.end();
    images.mDialImage = EndlessFilledImage(QSize(40, 40), QColor(0, 0, 0, 0));
    QPainter dial(&images.mDialImage);
    // Columns 18 to 21 and rows 0 to 19 of the 40 x 40 dial: centred, and reaching from the top
    // edge to the middle.
    dial.fillRect(QRect(18, 0, 4, 20), Qt::white);
    dial.end();
    images.mDialRotation = 45;
    // The 40-pixel dial on a 50-pixel body leaves 10 pixels, 5 on either side, so the dial sits
    // centred.
    images.mHorizontalInset = 5;
    images.mVerticalInset = 5;
    images.mStepAngle = stepAngle;
    // Stays at 120 whatever the step angle; 120 steps of 3 degrees make one full turn. The angles
    // expected in the tests follow from mStepAngle alone.
    images.mSteps = 120;
    return images;
}

// The widget keeps a pointer to mImages, so the images are declared before it and destroyed after
// it, and a step changed later takes effect on the next delta.
class InfiniteRotaryTest : public cTraceTest
{
protected:
    // Turned to an angle with a step of one degree, then given the step.
    void TurnTo(int angle, UWORD step)
    {
        mImages.mStepAngle = 1;
        // The turn is relative: the widget ends at the given angle only when it starts from 0, so
        // callers elsewhere pass the difference. Listeners already registered hear this delta too.
        mWidget.ApplyDelta(short(angle));
        mImages.mStepAngle = step;
    }

    sAffinePotImages mImages = EndlessImages(3);
    cInfiniteRotaryWidget mWidget{&mImages, true};
};

TEST_F(InfiniteRotaryTest, DragsTurnByStepsAndReachEveryListenerInOrder)
{
    std::vector<cRecordingListener*> order;
    cRecordingListener first, second;
    first.mOrder = second.mOrder = &order;
    mWidget.ListenToDeltaChanges(&first);
    mWidget.ListenToDeltaChanges(&second);
    TurnTo(355, 3);
    // TurnTo has just sent both listeners a delta of 355, which must not count among those of the
    // drag.
    first.mCalls.clear();
    second.mCalls.clear();
    order.clear();
    auto turns = RecordSignal(&mWidget, &cInfiniteRotaryWidget::PositionChanged);

    // Ten pixels to the right are ten steps of 3 degrees: 355 + 30 = 385, which wraps to 25.
    PressAndMove(mWidget, QPoint(20, 20), {{30, 20}});
    EXPECT_EQ(mWidget.GetAngle(), 25);
    ASSERT_EQ(turns->size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(turns->front()), 25.0f);
    for (cRecordingListener* listener : {&first, &second}) {
        ASSERT_EQ(listener->Calls().size(), 1u);
        EXPECT_EQ(listener->Calls()[0].first, &mWidget);
        EXPECT_EQ(listener->Calls()[0].second, 10);
    }
    EXPECT_EQ(order, (std::vector<cRecordingListener*>{&first, &second}));

    // Right and down alike: a delta of 0, no turn, listeners still told.
    SendPointer(mWidget, QEvent::MouseMove, QPoint(40, 30));
    EXPECT_EQ(mWidget.GetAngle(), 25);
    EXPECT_EQ(turns->size(), 1u);
    ASSERT_EQ(first.Calls().size(), 2u);
    EXPECT_EQ(first.Calls()[1].second, 0);
    // Up and left: 7 - 3 = 4 steps clockwise.
    SendPointer(mWidget, QEvent::MouseMove, QPoint(37, 23));
    EXPECT_EQ(mWidget.GetAngle(), 37);
    // Reading the delta also takes it, so a second read gives 0. The 4 counts from the previous
    // pointer position (40, 30); measured from the press at (20, 20) it would have been 17 - 3 =
    // 14.
    EXPECT_EQ(mWidget.GetDeltaValue(), 4);
    EXPECT_EQ(mWidget.GetDeltaValue(), 0);
    SendPointer(mWidget, QEvent::MouseButtonRelease, QPoint(37, 23));
}

TEST_F(InfiniteRotaryTest, DeltasWrapRoundAFullTurn)
{
    struct Case {
        int from;
        UWORD step;
        short delta;
        int to;
        bool turned;
    };
    // The last two rows drive the product far beyond 16 bits. 32767 x 5 = 163835, which is 455
    // full turns and 35 degrees; -32768 x 255 = -8355840 leaves -240, which is 120. Whole turns,
    // such as 120 x 3 = 360, end where they began and so emit no PositionChanged.
    const Case cases[] = {
        {350, 1, 20, 10, true},    {5, 1, -20, 345, true},  {0, 10, -3, 330, true},
        {100, 3, 120, 100, false}, {100, 3, -240, 100, false}, {0, 5, 32767, 35, true},
        {0, 255, -32768, 120, true},
    };
    cRecordingListener listener;
    mWidget.ListenToDeltaChanges(&listener);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.delta << " x " << c.step);
        // Adding 360 keeps the difference from going negative, since % keeps the sign in C++. From
        // 10 to 5 it gives 355, and 10 + 355 wraps to 5.
        TurnTo((c.from - mWidget.GetAngle() + 360) % 360, c.step);
        ASSERT_EQ(mWidget.GetAngle(), c.from);
        listener.mCalls.clear();
        auto turns = RecordSignal(&mWidget, &cInfiniteRotaryWidget::PositionChanged);
        mWidget.ApplyDelta(c.delta);
        EXPECT_EQ(mWidget.GetAngle(), c.to);
        EXPECT_EQ(turns->size(), c.turned ? 1u : 0u);
        ASSERT_EQ(listener.Calls().size(), 1u);
        // Listeners get the delta as it was applied, neither wrapped nor multiplied by the step,
        // even when the angle ends up unchanged.
        EXPECT_EQ(listener.Calls()[0].second, c.delta);
    }
}

TEST_F(InfiniteRotaryTest, ListenersAreKeptOnceAndRemovedQuietly)
{
    cRecordingListener a, b;
    mWidget.ListenToDeltaChanges(&a);
    mWidget.ListenToDeltaChanges(&a);
    mWidget.ListenToDeltaChanges(nullptr);
    EXPECT_EQ(mWidget.ListenerCount(), 1);
    // Removing a listener that was never added, or null, leaves the list as it was.
    mWidget.StopListeningToDeltaChanges(&b);
    mWidget.StopListeningToDeltaChanges(nullptr);
    EXPECT_EQ(mWidget.ListenerCount(), 1);
    mWidget.ApplyDelta(1);
    // One call, not two: the second registration of the same listener was dropped, so one removal
    // is enough to silence it.
    EXPECT_EQ(a.Calls().size(), 1u);
    mWidget.StopListeningToDeltaChanges(&a);
    mWidget.ApplyDelta(1);
    EXPECT_EQ(a.Calls().size(), 1u);
    EXPECT_EQ(mWidget.ListenerCount(), 0);
}

// A listener that calls back into the widget notifying it gets a logged refusal instead of a
// deadlock, and the delta being delivered still takes full effect.
TEST_F(InfiniteRotaryTest, CallsBackIntoTheWidgetFromInsideAListenerAreRefused)
{
    cRecordingListener other;
    struct Case {
        const char* what;
        std::function<void(cInfiniteRotaryWidget*)> inside;
        const char* log;
    };
    const Case cases[] = {
        {"register", [&](cInfiniteRotaryWidget* w) { w->ListenToDeltaChanges(&other); },
         "ListenToDeltaChanges from inside DeltaChanged"},
        {"unregister", [&](cInfiniteRotaryWidget* w) { w->StopListeningToDeltaChanges(&other); },
         "StopListeningToDeltaChanges from inside DeltaChanged"},
        {"apply", [&](cInfiniteRotaryWidget* w) { w->ApplyDelta(5); }, "ApplyDelta from inside DeltaChanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cRecordingListener listener;
        listener.mInside = c.inside;
        mWidget.ListenToDeltaChanges(&listener);
        const int before = mWidget.GetAngle();
        ExpectError(c.log);
        mWidget.ApplyDelta(2);  // returns: no deadlock
        // Checked within the loop so that an error missing in one case cannot be covered by the
        // next.
        VerifyAndClearErrors();
        // Only the outer delta counts: 2 steps of 3 degrees. Had the nested ApplyDelta(5) gone
        // through, the turn would have been 21 degrees.
        EXPECT_EQ(mWidget.GetAngle(), (before + 6) % 360);
        EXPECT_EQ(listener.Calls().size(), 1u);
        // The widget outlives this listener, which ends with the loop body, and holds a bare
        // pointer to it.
        mWidget.StopListeningToDeltaChanges(&listener);
        // In the first case this also shows that the refused registration left nothing behind;
        // otherwise the other listener would still be counted.
        EXPECT_EQ(mWidget.ListenerCount(), 0);
    }

    // Another widget's registration from inside a listener is fine.
    sAffinePotImages images = EndlessImages(1);
    cInfiniteRotaryWidget second(&images, true);
    cRecordingListener listener;
    // The refusal belongs to the widget that is notifying, not to the thread or to all widgets, so
    // a second widget accepts the registration at once.
    listener.mInside = [&](cInfiniteRotaryWidget*) { second.ListenToDeltaChanges(&other); };
    mWidget.ListenToDeltaChanges(&listener);
    mWidget.ApplyDelta(1);
    EXPECT_EQ(second.ListenerCount(), 1);
    mWidget.StopListeningToDeltaChanges(&listener);
}

TEST_F(InfiniteRotaryTest, DeltasFromTwoThreadsAllCount)
{
    // Turns nothing; it is called for the step of one degree, which makes the final angle the
    // plain sum of the deltas.
    TurnTo(0, 1);
    std::atomic<int> calls{0};
    struct cCounting : cDeltaChangeListener {
        // Atomic because DeltaChanged runs on whichever thread applied the delta, here two at
        // once.
        std::atomic<int>* mCount;
        void DeltaChanged(cInfiniteRotaryWidget*, short) override { ++*mCount; }
    } counting;
    counting.mCount = &calls;
    mWidget.ListenToDeltaChanges(&counting);
    constexpr int kEach = 2000;
    std::thread network([&] {
        for (int i = 0; i < kEach; ++i)
            mWidget.ApplyDelta(1);
    });
    for (int i = 0; i < kEach; ++i)
        mWidget.ApplyDelta(2);
    network.join();
    // 2000 x 1 + 2000 x 2 = 6000 degrees, which leaves 240 after 16 full turns. An update lost
    // between the threads would show in the angle, a lost notification in the count of 4000.
    EXPECT_EQ(mWidget.GetAngle(), (3 * kEach) % 360);
    EXPECT_EQ(calls.load(), 2 * kEach);
    mWidget.StopListeningToDeltaChanges(&counting);
}

TEST_F(InfiniteRotaryTest, SuspendedMouseHidesThePointerButTurnsNothing)
{
    cRecordingListener listener;
    mWidget.ListenToDeltaChanges(&listener);
    mWidget.SetMouseControlSuspended(true);
    QCursor::setPos(QPoint(500, 400));
    // Read back instead of assumed, so the comparison after the release holds even if the platform
    // placed the pointer elsewhere.
    const QPoint home = QCursor::pos();
    // Without the suspension these 20 pixels would turn the dial by 20 x 3 = 60 degrees.
    PressAndMove(mWidget, QPoint(20, 20), {{40, 20}});
    EXPECT_EQ(mWidget.cursor().shape(), Qt::BlankCursor);
    EXPECT_FALSE(mWidget.IsDragging());
    EXPECT_TRUE(listener.Calls().empty());
    EXPECT_EQ(mWidget.GetAngle(), 0);
    // Moves the real pointer away, as a hand would during the drag; the events sent to the widget
    // do not have to move it. The release must then bring it back to where the press found it.
    QCursor::setPos(home + QPoint(40, 0));
    SendPointer(mWidget, QEvent::MouseButtonRelease, QPoint(40, 20));
    EXPECT_EQ(QCursor::pos(), home);
    EXPECT_EQ(mWidget.cursor().shape(), Qt::ArrowCursor);

    // Other buttons do nothing.
    mWidget.SetMouseControlSuspended(false);
    SendPointer(mWidget, QEvent::MouseButtonPress, QPoint(20, 20), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(mWidget.IsDragging());
}

TEST_F(InfiniteRotaryTest, AttachmentFlagsAndRequests)
{
    auto toggles = RecordSignal(&mWidget, &cInfiniteRotaryWidget::ToggleConnection);
    auto requests = RecordSignal(&mWidget, &cInfiniteRotaryWidget::ConnectionRequested);
    auto releases = RecordSignal(&mWidget, &cInfiniteRotaryWidget::DisconnectionRequested);
    auto changes = RecordSignal(&mWidget, &cInfiniteRotaryWidget::ConnectionChanged);

    // Not enabled: neither presses nor the public requests ask.
    SendPointer(mWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendPointer(mWidget, QEvent::MouseButtonRelease, QPoint(5, 5));
    mWidget.PublicToggleConnection();
    mWidget.PublicRequestConnection();
    EXPECT_TRUE(toggles->empty());
    EXPECT_TRUE(requests->empty());
    mWidget.SetExternalControlEnabled(true);
    // A press and release on the same spot is a click, and one click asks for exactly one toggle.
    SendPointer(mWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendPointer(mWidget, QEvent::MouseButtonRelease, QPoint(5, 5));
    mWidget.PublicRequestConnection();
    EXPECT_EQ(toggles->size(), 1u);
    EXPECT_EQ(requests->size(), 1u);

    mWidget.SetExternalControlSuspended(true);  // detached: nothing to release
    EXPECT_TRUE(releases->empty());
    mWidget.PublicToggleConnection();
    EXPECT_EQ(toggles->size(), 1u);
    mWidget.SetExternalControlSuspended(false);

    mWidget.ConnectedToExternalControl();
    // Being told twice changes the state once, so ConnectionChanged is emitted a single time; the
    // same holds for the two disconnections below.
    mWidget.ConnectedToExternalControl();
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_TRUE(std::get<0>(changes->front()));
    // The same call that did nothing while detached now asks for a release, because the widget is
    // attached.
    mWidget.SetExternalControlSuspended(true);
    EXPECT_EQ(releases->size(), 1u);
    mWidget.DisconnectedFromExternalControl();
    mWidget.DisconnectedFromExternalControl();
    EXPECT_EQ(changes->size(), 2u);
    // Asked for while already detached and still suspended, the disconnection is emitted all the
    // same, unlike the toggle refused above.
    mWidget.PublicRequestDisconnection();
    EXPECT_EQ(releases->size(), 2u);
}

TEST_F(InfiniteRotaryTest, DialTurnsOverTheBodyOfItsState)
{
    EXPECT_EQ(mWidget.size(), QSize(50, 50));
    // Half of the 40-pixel dial, which is also the 50-pixel widget less both insets, halved.
    EXPECT_EQ(mWidget.GetRadius(), 20);
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    struct Case {
        const char* what;
        int angle;
        bool enabled, attached;
        QColor top, right, low;
    };
    // The dial's square lies at the insets (5, 5); its bar points up at 0.
    const Case cases[] = {
        {"idle at 0", 0, true, false, white, red, red},
        {"idle at 90", 90, true, false, red, white, red},
        {"attached", 0, true, true, white, green, green},
        {"disabled: bodies, no dial", 0, false, false, red, red, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The angle carries over from the case before: going from 90 back to 0 takes a turn of
        // 270.
        TurnTo((c.angle - mWidget.GetAngle() + 360) % 360, 3);
        mWidget.setEnabled(c.enabled);
        if (c.attached)
            mWidget.ConnectedToExternalControl();
        else
            mWidget.DisconnectedFromExternalControl();
        const QImage image = RenderWidget(mWidget).convertToFormat(QImage::Format_ARGB32);
        // Less the insets, the three points are (20, 5), (35, 20) and (5, 40) on the dial. The
        // first lies on the bar at 0 degrees, the second on the bar at 90, and the third just
        // below the dial, where only a body can show. In the disabled case the first two are red
        // because the inactive body shows through the transparent part of the disabled one.
        EXPECT_TRUE(PixelNear(image.pixel(25, 10), c.top, 10));
        EXPECT_TRUE(PixelNear(image.pixel(40, 25), c.right, 10));
        EXPECT_TRUE(PixelNear(image.pixel(10, 45), c.low, 10));
    }
}

TEST_F(InfiniteRotaryTest, WithoutAnImageSetNothingTurnsOrShows)
{
    cInfiniteRotaryWidget bare;
    ResizeNow(bare, QSize(100, 60));
    // With no images the geometry comes from the widget's size: half the shorter side less 3 is 30
    // - 3 = 27, and centring that gives insets of 50 - 27 = 23 and 30 - 27 = 3.
    EXPECT_EQ(bare.GetRadius(), 27);
    EXPECT_EQ(bare.GetHorizontalInset(), 23);
    EXPECT_EQ(bare.GetVerticalInset(), 3);
    cRecordingListener listener;
    bare.ListenToDeltaChanges(&listener);
    bare.ApplyDelta(7);
    EXPECT_EQ(bare.GetAngle(), 0);
    // There is no step angle to turn by, yet the listener is still told of the delta.
    EXPECT_EQ(listener.Calls().size(), 1u);
    EXPECT_EQ(qAlpha(RenderWidget(bare).pixel(50, 30)), 0);
    ExpectError("given no image set");
    bare.Init(nullptr, true);
    // The refused null set leaves the widget as it was, without images.
    EXPECT_EQ(bare.GetImages(), nullptr);
}

// The driver on the object network.
class InfiniteDeltaDriverTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mImages = EndlessImages(10);
        // On the heap because the driver becomes its child and one test deletes the widget midway.
        mWidget = new cInfiniteRotaryWidget(&mImages, true);
        mWidget->ListenToDeltaChanges(&mListener);
        mSender = Probe("Delta Sender", 2);
    }
    void DestroyObjects() override
    {
        // Takes the driver along as its child, and with it the driver's net object, before the
        // base fixture removes its own objects. Null after a test that deleted the widget itself,
        // which delete accepts.
        delete mWidget;
        cNetObjectFixture::DestroyObjects();
    }
    cInfiniteDeltaDriverQObject* MakeDriver(cExternalControllerManagerBase* manager)
    {
        // Not deleted by the tests: the widget is its parent and owns it.
        auto* driver = new cInfiniteDeltaDriverQObject(mWidget, kName, manager);
        Pump();
        return driver;
    }
    static cNetObject* Find(const char* name) { return gRegistryRouter->FindObjectByName(name); }

    static constexpr const char* kName = "FX 1 DelayLeftDeltaDriver";
    // A member, not a local: the driver, deleted with the widget at
    // tear-down, reads it until then.
    cTestRotaryManager mRotaryManager;
    sAffinePotImages mImages;
    cInfiniteRotaryWidget* mWidget = nullptr;
    // Stays registered until the widget is deleted in DestroyObjects, which comes before the
    // members of the fixture are destroyed.
    cRecordingListener mListener;
    cProbeNetObject* mSender = nullptr;
};

TEST_F(InfiniteDeltaDriverTest, DeltaMessagesTurnTheWidgetAndReachItsListeners)
{
    cInfiniteDeltaDriverQObject* driver = MakeDriver(nullptr);
    EXPECT_EQ(driver->parent(), mWidget);
    EXPECT_EQ(mWidget->objectName(), QString(kName));
    cNetObject* object = Find(kName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object, driver->GetNetObject());

    // The delta is a signed 16-bit number, high byte first: 0xFFFD is -3, and three steps of 10
    // degrees back from 0 give 330.
    Send(mSender, object, 0x1000, {0xFF, 0xFD});  // -3
    EXPECT_EQ(mWidget->GetAngle(), 330);
    ASSERT_EQ(mListener.Calls().size(), 1u);
    EXPECT_EQ(mListener.Calls()[0].second, -3);
    Send(mSender, object, 0x1000, {0x00, 0x05, 0x99});  // extra bytes are ignored
    // 0x0005 is 5 steps: 330 + 50 = 380, which wraps to 20.
    EXPECT_EQ(mWidget->GetAngle(), 20);

    // Too short to hold a delta: refused before reading.
    ExpectError("Message too short");
    Send(mSender, object, 0x1000, {0x01});
    Send(mSender, object, 0x1000, {});
    EXPECT_EQ(mWidget->GetAngle(), 20);
    // A refused message does not even reach the listeners as a delta of 0.
    EXPECT_EQ(mListener.Calls().size(), 2u);

    // Another method goes to the framework.
    ExpectError("Unknown Method");
    // The payload would be a valid delta of 1, so an unchanged angle shows that the method number
    // alone decided.
    Send(mSender, object, 0x1001, {0x00, 0x01});
    EXPECT_EQ(mWidget->GetAngle(), 20);
    EXPECT_EQ(mListener.Calls().size(), 2u);
}

TEST_F(InfiniteDeltaDriverTest, WithoutAManagerRequestsDoNothing)
{
    cInfiniteDeltaDriverQObject* driver = MakeDriver(nullptr);
    mWidget->SetExternalControlEnabled(true);
    // The click makes the widget ask for a toggle, but with a null manager the driver has no one
    // to pass it to. Pumping before the check gives anything queued the chance to arrive.
    SendPointer(*mWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendPointer(*mWidget, QEvent::MouseButtonRelease, QPoint(5, 5));
    driver->ConnectionRequested();
    driver->DisconnectionRequested();
    Pump();
    EXPECT_FALSE(mWidget->IsAttached());
}

TEST_F(InfiniteDeltaDriverTest, ManagerAttachesTheEncoderWhoseStepsTurnTheWidget)
{
    cTestRotaryManager& manager = mRotaryManager;
    // Stands in for the hardware encoder under the name used by the test manager.
    cProbeNetObject* encoder = Probe(cTestRotaryManager::kRotaryName, 5);
    cInfiniteDeltaDriverQObject* driver = MakeDriver(&manager);
    mWidget->SetExternalControlEnabled(true);

    driver->DisconnectionRequested();  // detached: nothing
    SendPointer(*mWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendPointer(*mWidget, QEvent::MouseButtonRelease, QPoint(5, 5));
    Pump();
    ASSERT_TRUE(mWidget->IsAttached());
    EXPECT_EQ(manager.GetConnectedWidget(), mWidget);
    EXPECT_EQ(manager.GetExternalParameter(), cExternalControllerManagerBase::kExternalDeltaParameter);
    // Linked both ways without sync: no value came back on attaching.
    EXPECT_TRUE(mListener.Calls().empty());
    // One entry in the driver object's own inform list is the link back to the encoder; it must be
    // gone again after detaching.
    EXPECT_EQ(Find(kName)->GetNumberOfInformListItems(0x1000), 1);

    // The encoder's change reaches the driver over the link as a delta of 2, which turns the
    // widget by 2 x 10 = 20 degrees.
    encoder->SetParameter(0x1004, {0x00, 0x02}, true);
    Pump();
    EXPECT_EQ(mWidget->GetAngle(), 20);
    ASSERT_EQ(mListener.Calls().size(), 1u);
    EXPECT_EQ(mListener.Calls()[0].second, 2);

    driver->ConnectionRequested();  // attached: nothing
    EXPECT_EQ(manager.GetConnectedWidget(), mWidget);
    // The same click that attached the widget now detaches it, since it asks for a toggle and not
    // for a connection.
    SendPointer(*mWidget, QEvent::MouseButtonPress, QPoint(5, 5));
    SendPointer(*mWidget, QEvent::MouseButtonRelease, QPoint(5, 5));
    Pump();
    EXPECT_FALSE(mWidget->IsAttached());
    EXPECT_EQ(manager.GetConnectedWidget(), nullptr);
    EXPECT_EQ(Find(kName)->GetNumberOfInformListItems(0x1000), 0);

    driver->ConnectionRequested();
    Pump();
    EXPECT_TRUE(mWidget->IsAttached());
    // The widget emits DisconnectionRequested when suspended while attached, and the driver takes
    // that to the manager.
    mWidget->SetExternalControlSuspended(true);  // asks to be let go
    Pump();
    EXPECT_FALSE(mWidget->IsAttached());
}

TEST_F(InfiniteDeltaDriverTest, DeletingTheWidgetFreesTheNetObjectFirstAndTheManagerForgetsIt)
{
    cTestRotaryManager& manager = mRotaryManager;
    Probe(cTestRotaryManager::kRotaryName, 5);
    cInfiniteDeltaDriverQObject* driver = MakeDriver(&manager);
    driver->ConnectionRequested();
    Pump();
    ASSERT_EQ(manager.GetConnectedWidget(), mWidget);

    // Connected after the driver: runs once the driver has answered the signal.
    bool goneWhileWidgetWhole = false;
    QObject::connect(mWidget, &cInfiniteRotaryWidget::AboutToBeDeleted,
                     [&] { goneWhileWidgetWhole = Find(kName) == nullptr; });
    delete mWidget;
    // Keeps the tear-down from deleting the widget a second time.
    mWidget = nullptr;
    Pump();
    EXPECT_TRUE(goneWhileWidgetWhole);
    EXPECT_EQ(Find(kName), nullptr);
    EXPECT_EQ(manager.GetConnectedWidget(), nullptr);

    // The name is free again.
    cInfiniteRotaryWidget again(&mImages, true);
    // Belongs to the widget on the stack and goes with it at the end of the test.
    auto* second = new cInfiniteDeltaDriverQObject(&again, kName, nullptr);
    // Comparing with the new driver's object, and not just with null, shows that the name no
    // longer leads to the old one.
    EXPECT_EQ(Find(kName), second->GetNetObject());
}

} // namespace
