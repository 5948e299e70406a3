// Attaching one control at a time to the external rotary, the one-shot tick
// call and the frame-rate overlay.
#include "QtGUIComponents/QZNetDrivers/ActionTickSignalObject.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/FPSWidget.h"
#include "QtGUIComponents/QZNetDrivers/OverlayLayerHost.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "ControlDoubles.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

class ExternalControllerManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mRotary = Probe("Test TFT Rotary", 5);
        mRotary->SetParameter(0x1000, Word(0x1234), false);
        // Handles the queued work now, so that a test starts from a settled rotary.
        Pump();
    }
    // A controller stand-in with every parameter the links may use, and values for syncs.
    cProbeNetObject* Controller(const char* name)
    {
        // Each probe is added to the end of mProbes, behind the rotary from SetUp. The returned
        // pointer is valid as long as that entry stays there.
        cProbeNetObject* probe = Probe(name, 6);
        probe->SetParameter(0x1000, Word(700), false);
        probe->SetParameter(0x1002, {0, 0, 0x03, 0xE8, 0}, false);
        probe->SetParameter(0x1004, Word(93), false);
        probe->SetParameter(0x1005, {0, 0, 0, 196, 0}, false);
        Pump();
        return probe;
    }
    // Counts the listeners registered for one parameter, which is how the tests see a link: 1 when
    // it exists, 0 when it is gone, 2 if an old one were left behind.
    static int Informs(cProbeNetObject* probe, UWORD method) { return probe->GetNumberOfInformListItems(method); }

    cProbeNetObject* mRotary = nullptr;
    cTestRotaryManager mManager;
};

TEST_F(ExternalControllerManagerTest, LinksPerControlType)
{
    // A range of 0 means no range link. The control type decides which rotary parameter is used,
    // not the control's own value parameter: 0x1004 is linked to 0x1000 as a continuous control
    // but to 0x1004 as a delta control.
    struct Case {
        const char* what;
        UWORD value, range;
        cExternalControllerManagerBase::eControlType type;
        UWORD external;
        bool sync;
    };
    const Case cases[] = {
        {"linear", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL, 0x1000, true},
        {"linear delta", 0x1004, 0, cExternalControllerManagerBase::DELTA_CONTROL, 0x1004, false},
        {"non-linear", 0x1004, 0x1005, cExternalControllerManagerBase::CONTINUOUS_CONTROL, 0x1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cProbeNetObject* controller = Controller("Controller");
        cTestUserControl control;
        // Drops what the rotary has received so far, so that the count below covers this
        // connection alone.
        mRotary->ClearReceived();
        mManager.ConnectWidget(&control, "Controller", c.value, c.range, c.type);
        // Links are made through queued work, so the inform lists are worth reading only after
        // pumping.
        Pump();
        EXPECT_TRUE(control.IsControlConnected());
        EXPECT_EQ(mManager.GetExternalParameter(), c.external);
        // Both ways on the value, one way on the range.
        EXPECT_EQ(Informs(controller, c.value), 1);
        EXPECT_EQ(Informs(mRotary, c.external), 1);
        EXPECT_EQ(Informs(controller, 0x1002), c.range == 0x1002 ? 1 : 0);
        EXPECT_EQ(Informs(controller, 0x1005), c.range == 0x1005 ? 1 : 0);
        // The range flows from the controller to the rotary, so the rotary must have no listener
        // on its side.
        EXPECT_EQ(Informs(mRotary, 0x1002), 0);
        // With sync the rotary takes the control's value (and range) at once.
        const auto synced = Params(mRotary);
        // Both continuous cases send two parameters, value and range; the delta case sends none,
        // as it has no absolute position to take over.
        EXPECT_EQ(synced.size(), c.sync ? (c.range ? 2u : 1u) : 0u);

        // Unlinks while the controller still exists. Each pass creates a probe with the same name,
        // so the old one has to be gone before the next.
        mManager.DisconnectWidget(&control);
        Pump();
        EXPECT_FALSE(control.IsControlConnected());
        EXPECT_EQ(Informs(controller, c.value), 0);
        EXPECT_EQ(Informs(mRotary, c.external), 0);
        EXPECT_EQ(Informs(controller, 0x1002) + Informs(controller, 0x1005), 0);
        EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
        mProbes.pop_back(); // the controller; the rotary stays
        Pump();
    }
}

TEST_F(ExternalControllerManagerTest, AttachingBDetachesA)
{
    cProbeNetObject* a = Controller("A");
    cProbeNetObject* b = Controller("B");
    cTestUserControl controlA, controlB;
    mManager.ConnectWidget(&controlA, "A", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    // A is not detached by the test: connecting B has to do it, since the manager holds one
    // control at a time.
    mManager.ConnectWidget(&controlB, "B", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    EXPECT_FALSE(controlA.IsControlConnected());
    EXPECT_TRUE(controlB.IsControlConnected());
    // A sum of 0 shows that both the value and the range link of A are gone.
    EXPECT_EQ(Informs(a, 0x1000) + Informs(a, 0x1002), 0);
    EXPECT_EQ(Informs(b, 0x1000), 1);
    EXPECT_EQ(Informs(mRotary, 0x1000), 1) << "only B listens to the rotary";
    EXPECT_EQ(mManager.GetConnectedWidget(), &controlB);

    // A's later signals no longer reach it.
    mManager.DisconnectWidget(&controlB);
    Pump();
    EXPECT_FALSE(controlB.IsControlConnected());
}

TEST_F(ExternalControllerManagerTest, DetachingTheWrongControlIsLoggedAndChangesNothing)
{
    Controller("A");
    cTestUserControl attached, other;
    // With nothing attached both calls return silently. The same call for the wrong control is
    // logged once another one is attached, as below.
    mManager.DisconnectCurrentWidget(); // nothing attached: nothing, no log
    mManager.DisconnectThisWidget(&other);
    mManager.ConnectWidget(&attached, "A", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    ExpectError("Attempt to disconnect widget which is not currently connected");
    mManager.DisconnectWidget(&other);
    mManager.DisconnectThisWidget(&other);
    EXPECT_EQ(mManager.GetConnectedWidget(), &attached);
    EXPECT_TRUE(attached.IsControlConnected());
    // Takes no argument, so it detaches whichever control is attached and cannot miss.
    mManager.DisconnectCurrentWidget();
    Pump();
    EXPECT_FALSE(attached.IsControlConnected());
}

TEST_F(ExternalControllerManagerTest, DeletedControlIsForgottenWithoutUnlinking)
{
    cProbeNetObject* a = Controller("A");
    // Created on the heap so that the test decides when the control dies while still attached.
    auto* control = new cTestUserControl;
    mManager.ConnectWidget(control, "A", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    delete control;
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    // Has to be checked before pumping, which would work off a queued removal and hide it.
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    Pump();
    // The link on the controller outlives the control, as forgetting does not touch the net
    // objects.
    EXPECT_EQ(Informs(a, 0x1000), 1) << "no removal was queued";

    // The driver going first: forgotten the same way.
    cTestUserControl second;
    mManager.ConnectWidget(&second, "A", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    // Tells the manager directly that the driver is gone, while the control itself lives on.
    mManager.WidgetDriverDeleted(&second);
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    mManager.DisconnectCurrentWidget();
    // The manager had already dropped the control, so the disconnect above found nothing to detach
    // and the control keeps its connected state.
    EXPECT_TRUE(second.IsControlConnected()) << "no signal reaches it after its driver went";
}

TEST_F(ExternalControllerManagerTest, UnhandledControlTypeIsLoggedAndLinksWithoutSync)
{
    Controller("A");
    cTestUserControl control;
    ExpectError("Unhandled eControlType");
    // The rotary's parameter 0 does not exist: the link itself is refused further on.
    AllowError("");
    // The value 7 matches no handled type. The external parameter then stays 0 and no sync is
    // sent, but the control is still told that it is connected.
    mManager.ConnectWidget(&control, "A", 0x1000, 0, static_cast<cExternalControllerManagerBase::eControlType>(7));
    EXPECT_EQ(mManager.GetExternalParameter(), 0);
    EXPECT_TRUE(control.IsControlConnected());
    Pump();
    EXPECT_TRUE(Params(mRotary).empty());
}

class cCountingParent : public cActionTickSignalParent
{
public:
    void ActionTickCall() override { ++mCalls; }
    int mCalls = 0;
};

TEST_F(ExternalControllerManagerTest, ActionTickCallRunsOncePerRequest)
{
    cCountingParent parent;
    // The parent is declared first, so it outlives the object that holds a pointer to it.
    cActionTickSignalObject object("Tick Signal", &parent);
    Tick(2);
    EXPECT_EQ(parent.mCalls, 0);
    object.RequestCall();
    // A second request before the next tick does not add a call: the request is a flag, not a
    // counter.
    object.RequestCall();
    EXPECT_TRUE(object.IsCallRequested());
    // The first tick makes the call and clears the request, so the remaining two do nothing.
    Tick(3);
    EXPECT_EQ(parent.mCalls, 1);
    EXPECT_FALSE(object.IsCallRequested());
    // The object can be used again: a new request after the call leads to exactly one more.
    object.RequestCall();
    Tick();
    EXPECT_EQ(parent.mCalls, 2);
}

// Stands in for the user interface's layer host and notes what it is asked to show. It neither
// owns nor uses the widgets, so a recorded pointer may outlast its widget.
class cRecordingGlobalLayer : public cOverlayLayerHost
{
public:
    void PublicAddToGlobalLayer(QWidget* widget, const QRect& geometry, int layer, bool blocking) override
    {
        mAdded = widget;
        mGeometry = geometry;
        mLayer = layer;
        mBlocking = blocking;
    }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved = widget; }
    QWidget* mAdded = nullptr;
    QWidget* mRemoved = nullptr;
    QRect mGeometry;
    int mLayer = -1;
    // Starts as the opposite of what the overlay passes, so the later check fails if the call
    // never came.
    bool mBlocking = true;
};

TEST_F(ExternalControllerManagerTest, FrameRateOverlayAtASteadyTick)
{
    int now = 10 * 60 * 60 * 1000; // 10:00 on the test clock
    // The clock is read through a reference to now, so the test sets the time in milliseconds and
    // no real time is involved.
    cFPSWidget overlay("FPS Overlay", false, [&now] { return now; });
    EXPECT_EQ(overlay.geometry(), QRect(0, 0, 200, 10));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_OpaquePaintEvent));
    // Shown, so that ticks between paints count as missed frames, but painted
    // straight into a pixmap: a shown window paints only once the display
    // has exposed it, which a busy machine may not have done yet. Kept off
    // the screen, so that the display's own expose paints, which come when
    // they come, never count frames between the test's paints.
    overlay.setAttribute(Qt::WA_DontShowOnScreen);
    overlay.show();
    QPixmap canvas(overlay.size());
    const auto paint = [&] { overlay.render(&canvas); };
    // The first paint gives the starting point; each later one then closes an interval of exactly
    // 20 ms.
    paint();
    // Fifty steps of 20 ms make one full second, and 1000 / 20 gives the 50.0 in the text.
    for (int i = 0; i < 50; ++i) {
        now += 20;
        Tick();
        paint();
    }
    // Only the beginning is compared; what follows "C: " is left open.
    EXPECT_TRUE(overlay.GetLastText().startsWith("FPS: 50.0, AT: 20.0,  0.0, 20.0, M: 0, C: "))
        << overlay.GetLastText().toStdString();

    // Two ticks per paint: every other tick is a missed frame.
    for (int i = 0; i < 50; ++i) {
        now += 20;
        // One tick of each pair has no paint of its own, so 50 passes add 50 missed frames to the
        // 0 from before.
        Tick(2);
        paint();
    }
    EXPECT_EQ(overlay.GetFramesMissed(), 50);
    EXPECT_EQ(cFPSWidget::CalcStdDev({20, 20, 20}), 0.0);
    // The mean is 20 and both values are 10 away, so sqrt((100 + 100) / 2) = 10. Dividing by n - 1
    // instead would give about 14.1.
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({10, 30}), 10.0);
}

TEST_F(ExternalControllerManagerTest, FrameRateOverlayOnTheGlobalLayer)
{
    {
        ExpectError("Request to AddToGlobalLayer when user interface dialog is NULL");
        ExpectError("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        // With no host set, construction logs the first error and destruction the second; the
        // inner scope makes both happen here.
        cFPSWidget orphan("Orphan FPS", true);
    }
    cRecordingGlobalLayer layer;
    cOverlayLayerHost::SetInstance(&layer);
    {
        cFPSWidget overlay("Global FPS Widget", true);
        EXPECT_EQ(layer.mAdded, &overlay);
        EXPECT_EQ(layer.mGeometry, QRect(0, 0, 200, 10));
        EXPECT_EQ(layer.mLayer, 10);
        EXPECT_FALSE(layer.mBlocking);
        // Nothing is removed while the overlay lives; the removal comes from its destructor at the
        // end of this scope.
        EXPECT_EQ(layer.mRemoved, nullptr);
    }
    // Compared with null alone, because the widget behind the pointer no longer exists.
    EXPECT_NE(layer.mRemoved, nullptr);
    // The host is shared static state and layer is a local, so it is unset before layer goes out
    // of scope. Otherwise later overlays would reach a dead object.
    cOverlayLayerHost::SetInstance(nullptr);
}

} // namespace
