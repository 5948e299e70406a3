// The base of every positional control: position, redirect properties, the
// gated public requests, the attachment slots and look, and the visibility
// manager that shows, hides and detaches controls for other threads.
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

#include "SignalLog.h"
#include "ControlDoubles.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QVariant>
#include <QGraphicsDropShadowEffect>
#include <QVariant>

namespace {

// A visibility manager whose SetState does nothing, so a control is shown or hidden only when a
// test calls SetControlVisibilty directly.
class cTestVisibilityManager : public cUserControlVisibilityManagerInterface
{
public:
    // The controller manager goes to the base, which detaches a hidden control through it.
    explicit cTestVisibilityManager(cExternalControllerManagerBase* manager)
        : cUserControlVisibilityManagerInterface(manager, nullptr)
    {
    }
    void SetState(UBYTE) override {}
};

using UserControlTest = cTraceTest;

// The Position property is an integer view of the float position. The cases agree with a scale of
// 255 rounded to nearest: 0.5 gives 127.5 and so 128, 0.25 gives 63.75 and so 64, 0.001 gives
// 0.255 and so 0. Cutting off the fraction would give 127 and 63.
TEST_F(UserControlTest, NewControlAndPositionProperty)
{
    cTestUserControl control;
    EXPECT_EQ(control.GetPosition(), 0.0f);
    EXPECT_EQ(control.property("Position").toInt(), 0);
    EXPECT_FALSE(control.IsControlConnected());
    EXPECT_FALSE(control.property("ControlConnected").toBool());
    EXPECT_FALSE(control.IsDragging());
    EXPECT_EQ(control.GetContinuousControllerType(), cUserControl::LINEAR);

    struct Case { float position; int property; };
    const Case cases[] = {{0.5f, 128}, {1.0f, 255}, {0.25f, 64}, {0.001f, 0}};
    for (const Case& c : cases) {
        control.UpdateToPos(c.position);
        EXPECT_EQ(control.property("Position").toInt(), c.property) << c.position;
    }
}

TEST_F(UserControlTest, RedirectSettersStoreFalseAndPublicRequestsAreInert)
{
    cTestUserControl control;
    // One flag is written as a property and read through its getter, the other the opposite way,
    // so both routes in and out are covered.
    control.setProperty("MousePressRedirect", true);
    control.SetMouseReleaseRedirect(true);
    EXPECT_FALSE(control.CanMousePressRedirect());
    EXPECT_FALSE(control.property("MouseReleaseRedirect").toBool());

    auto toggles = RecordSignal(&control, &cUserControl::ToggleConnection);
    auto requests = RecordSignal(&control, &cUserControl::ConnectionRequested);
    auto disconnections = RecordSignal(&control, &cUserControl::DisconnectionRequested);
    // This control leaves the gate for public requests closed, so none of the three may emit its
    // signal.
    control.PublicToggleConnection();
    control.PublicRequestConnection();
    control.PublicRequestDisconnection();
    // Attached, the control would have something to disconnect. The second request shows that the
    // gate holds it back, not the lack of an attachment.
    control.ConnectedToExternalControl();
    control.PublicRequestDisconnection();
    // The sizes are unsigned and cannot cancel out, so a sum of zero means that each list is
    // empty.
    EXPECT_EQ(toggles->size() + requests->size() + disconnections->size(), 0u);
}

TEST_F(UserControlTest, SuspendingAnAttachedControlAsksForDetachmentOnce)
{
    cTestUserControl control;
    auto disconnections = RecordSignal(&control, &cUserControl::DisconnectionRequested);
    control.SetExternalControlSuspended(true); // detached: nothing
    EXPECT_EQ(disconnections->size(), 0u);
    // Suspension is lifted before attaching, so that the next call is a real change from running
    // to suspended, made while attached.
    control.SetExternalControlSuspended(false);
    control.ConnectedToExternalControl();
    control.SetExternalControlSuspended(true);
    EXPECT_EQ(disconnections->size(), 1u);
    // Only the step into suspension asks for detachment; lifting it must leave the count at one.
    control.SetExternalControlSuspended(false);
    EXPECT_EQ(disconnections->size(), 1u);
}

TEST_F(UserControlTest, AttachmentSlotsAnnounceEachChangeOnce)
{
    cTestUserControl control;
    auto changed = RecordSignal(&control, &cUserControl::ConnectionChanged);
    auto displayed = RecordSignal(&control, &cUserControl::DisplayAsConnected);

    // Each slot is called twice, because the same notice may come again. Only a call that changes
    // the state may emit.
    control.ConnectedToExternalControl();
    control.ConnectedToExternalControl();
    // This must be an ASSERT: the next line indexes the list and would read past its end if
    // nothing had been recorded.
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_TRUE(std::get<0>((*changed)[0]));
    EXPECT_EQ(displayed->size(), 1u);
    EXPECT_TRUE(control.IsDisplayedAsConnected());

    control.DisconnectedFromExternalControl();
    control.DisconnectedFromExternalControl();
    ASSERT_EQ(changed->size(), 2u);
    EXPECT_FALSE(std::get<0>((*changed)[1]));
    EXPECT_EQ(displayed->size(), 2u);
    EXPECT_FALSE(control.IsDisplayedAsConnected());

    // A press already shows the look: attaching only reports the attachment.
    control.DisplayAsConnectedToExternalControl();
    // Showing the look has just emitted, so both lists are emptied to count only what attaching
    // adds.
    displayed->clear();
    changed->clear();
    control.ConnectedToExternalControl();
    EXPECT_EQ(changed->size(), 1u);
    EXPECT_EQ(displayed->size(), 0u);
}

// Unlike the attachment slots, which ignore a repeated call, SetBypassed refreshes the look on
// each call. The control double counts the refreshes, so two equal calls give 2.
TEST_F(UserControlTest, BypassRefreshesTheLookEvenWhenUnchanged)
{
    cTestUserControl control;
    control.SetBypassed(true);
    control.SetBypassed(true);
    EXPECT_EQ(control.mVisualUpdates, 2);
    EXPECT_TRUE(control.IsBypassed());
}

TEST_F(UserControlTest, AttachedLookIsAnOrangeShadowWhenEnabled)
{
    cTestUserControl plain;
    plain.ConnectedToExternalControl();
    EXPECT_EQ(plain.GetExternalControlEffect(), nullptr) << "no effect unless enabled";

    // The holder is declared before its child, so the child is destroyed first. In the other order
    // the holder would delete an object that lives on the stack.
    QWidget holder;
    cTestUserControl control(&holder);
    control.EnableExternalControlEffect(true);
    EXPECT_EQ(control.GetExternalControlEffect(), nullptr) << "the shadow changes at the next look refresh";
    control.ConnectedToExternalControl();
    QGraphicsDropShadowEffect* effect = control.GetExternalControlEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->color(), QColor(247, 173, 52));
    EXPECT_EQ(effect->blurRadius(), 20);
    EXPECT_EQ(effect->offset(), QPointF(0, 0));
    EXPECT_TRUE(effect->isEnabled());
    EXPECT_EQ(control.graphicsEffect(), effect);
    control.DisconnectedFromExternalControl();
    // Detaching switches the shadow off but keeps the object, so the pointer taken earlier can
    // still be read here.
    EXPECT_FALSE(effect->isEnabled());

    // Inside a labelled component the whole component casts the shadow.
    cLabeledComponent labelled;
    cTestUserControl inner(&labelled);
    inner.EnableExternalControlEffect(true);
    // Showing the look is enough to create the shadow; no attachment is needed.
    inner.DisplayAsConnectedToExternalControl();
    ASSERT_NE(inner.GetExternalControlEffect(), nullptr);
    EXPECT_EQ(labelled.graphicsEffect(), inner.GetExternalControlEffect());
    EXPECT_EQ(inner.graphicsEffect(), nullptr);
}

// The error has to be announced to the fixture before the call that logs it. The control is made
// with new so that its destruction happens inside the test, while the flag captured by the lambda
// still exists.
TEST_F(UserControlTest, DestructionIsAnnouncedFirstAndBaseHasNoTextDisplay)
{
    auto* control = new cTestUserControl;
    ExpectError("GetTextDisplay was not overloaded");
    EXPECT_EQ(control->GetTextDisplay(), nullptr);
    bool announced = false;
    QObject::connect(control, &cUserControl::AboutToBeDeleted, [&] { announced = true; });
    delete control;
    EXPECT_TRUE(announced);
}

// The manager queues links on the system builder: both ends exist.
using UserControlVisibilityTest = cNetObjectFixture;

TEST_F(UserControlVisibilityTest, ManagerShowsHidesAndDetachesLater)
{
    QWidget window;
    window.show();
    // The window owns the control and is declared before the managers, so the control outlives
    // them all.
    cTestUserControl* control = new cTestUserControl(&window);
    cUserControlVisibilityManager plain(nullptr);
    plain.SetState(3); // no control: nothing
    plain.SetUserControl(control);
    plain.SetState(0);
    // SetState only queues the change for the GUI thread; the event loop must turn before the
    // control is hidden or shown.
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->isHidden());
    plain.SetState(3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(control->isHidden());

    // Hiding an attached control detaches it through the manager, on a later turn.
    cProbeNetObject* fader = Probe("Fader", 5);
    // Both parameters get their values, and both probes exist, before ConnectWidget links the
    // control to them.
    fader->SetParameter(0x1000, Word(0), false);
    fader->SetParameter(0x1002, {0, 0, 0xFF, 0xFF, 0}, false);
    Probe("Test TFT Rotary", 5);
    Pump();
    cTestRotaryManager manager;
    cTestVisibilityManager visibility(&manager);
    manager.ConnectWidget(control, "Fader", 0x1000, 0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
    Pump();
    EXPECT_TRUE(control->IsControlConnected());
    EXPECT_EQ(fader->GetNumberOfInformListItems(0x1000), 1);
    visibility.SetControlVisibilty(control, false);
    EXPECT_TRUE(control->IsControlConnected()) << "detached later, not at once";
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->isHidden());
    EXPECT_FALSE(control->IsControlConnected());
    EXPECT_EQ(manager.GetConnectedWidget(), nullptr);
    // Turning the Qt event loop detached the control, but the links are removed through the system
    // builder's queue, which needs its own pump before the inform list is empty.
    Pump();
    EXPECT_EQ(fader->GetNumberOfInformListItems(0x1000), 0) << "the links went with the detachment";

    // A detached control is only hidden: the manager is not asked (it would log).
    visibility.SetControlVisibilty(control, true);
    // The control is really shown first, so the hiding that follows is a change of its own and not
    // left over from above.
    QCoreApplication::processEvents();
    visibility.SetControlVisibilty(control, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->isHidden());
}

} // namespace
