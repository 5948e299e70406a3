// The touch drag-and-drop framework: the threshold, the floating copy on
// layer 8, which receiver a copy hovers over (pointer, overlap, leftmost,
// refusals), enter and leave calls, drops, and the receivers' area; and the
// mouse redirection to the nearest target within 5 pixels.
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include "support/QZTestFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tCalls = std::vector<std::string>;

// Feeds the framework synthetic mouse events and checks the calls its doubles log. Copy, receivers
// and source append to one shared vector, so the order of calls across objects can be compared as
// a single list. A press prepares a drag, a move past the threshold has the source create the
// copy, later moves pick the receiver, and a release ends the drag. The mouse redirecting tests
// further down use a separate fixture with a plain base widget and marked targets.
class cTestCopy : public cDraggableWidget
{
public:
    explicit cTestCopy(tCalls* calls) : mCalls(calls) { resize(60, 40); }
    void HoverEnter(cDropReceiver*) override { mCalls->push_back("copy enter"); }
    void HoverLeave() override { mCalls->push_back("copy leave"); }
    tCalls* mCalls;
};

class cTestReceiver : public QWidget, public cDropReceiver
{
public:
    cTestReceiver(const char* name, QRect geometry, QWidget* parent, tCalls* calls) : QWidget(parent), mCalls(calls)
    {
        setObjectName(name);
        setGeometry(geometry);
    }
    QWidget* GetReceiverWidget() override { return this; }
    void DropAction(cDragSource*) override { Record("drop"); }
    void HoverEnter(cDragSource*) override { Record("enter"); }
    void HoverLeave() override { Record("leave"); }
    // Tests flip this flag in the middle of a drag; the new answer shows at the next move event,
    // which is why they repeat a move to the same point.
    bool AcceptsDrop(cDragSource*) override { return mAccepts; }
    void Record(const char* what) { mCalls->push_back(objectName().toStdString() + " " + what); }
    tCalls* mCalls;
    bool mAccepts = true;
};

class cTestSource : public cDragSource
{
public:
    cTestSource(QWidget* parent, tCalls* calls) : cDragSource(parent), mCalls(calls)
    {
        setGeometry(10, 10, 60, 40);
    }
    // The caller takes charge of the copy. The source keeps a QPointer to it, which turns null
    // once the copy is deleted.
    cDraggableWidget* CreateDraggableWidget() const override
    {
        auto* copy = new cTestCopy(mCalls);
        mCopy = copy;
        return copy;
    }
    // The receiver interface is not a QWidget, so the name is reached by a cross-cast, which works
    // because cTestReceiver derives from both.
    void SourceHoverEnter(cDropReceiver* receiver) override
    {
        mCalls->push_back("source enter " + dynamic_cast<QWidget*>(receiver)->objectName().toStdString());
    }
    void SourceHoverLeave() override { mCalls->push_back("source leave"); }
    // The receiver is null when the copy is released over no receiver, so it is tested before the
    // cast.
    void DropEvent(cDropReceiver* receiver) override
    {
        mCalls->push_back(std::string("source dropped on ") +
                          (receiver ? dynamic_cast<QWidget*>(receiver)->objectName().toStdString() : "nothing"));
    }
    bool IsDraggable() const override { return mDraggable; }

    tCalls* mCalls;
    bool mDraggable = true;
    // Mutable because CreateDraggableWidget() is const and still has to record the copy it made.
    mutable QPointer<cDraggableWidget> mCopy;
};

class DragAndDropFrameworkTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // The host counts as visible to Qt, which hover and geometry checks can build on, but no
        // window appears on the screen.
        mHost.setAttribute(Qt::WA_DontShowOnScreen);
        mHost.resize(600, 400);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 600, 400), &mHost);
        mForm = new QWidget;
        mLayout->SetBaseWidget(mForm);
        mSource = new cTestSource(mForm, &mCalls);
        mLeft = new cTestReceiver("Left", QRect(200, 100, 100, 100), mForm, &mCalls);
        mRight = new cTestReceiver("Right", QRect(300, 100, 100, 100), mForm, &mCalls);
        mHost.show();
        // The layout is set before the receivers are registered, because receivers registered
        // without one are not measured. With this order the receivers' area is already right when
        // a test begins.
        mFramework.SetLayeredWidgetLayout(mLayout);
        mFramework.RegisterReceiver(mLeft);
        mFramework.RegisterReceiver(mRight);
        mFramework.RegisterSource(mSource);
    }
    // A mouse event on the source, at a point of the host.
    bool Mouse(QEvent::Type type, QPoint atHost)
    {
        const QPoint global = mHost.mapToGlobal(atHost);
        // A move reports no button of its own but the left one as held; a release reports the left
        // button but none held, as Qt does for real events.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(mSource->mapFromGlobal(global)), QPointF(atHost), QPointF(global), button,
                          held, Qt::NoModifier);
        // The filter is called directly, so its return value can be checked: true means the event
        // is kept from the source. The source widget itself does not receive events sent this way.
        return mFramework.eventFilter(mSource, &event);
    }
    // Picks the source (at 10..69, 10..49) up at `from`, starts the drag 12
    // pixels to the right, and moves the finger to `to`: the copy keeps the
    // place under the finger where it was picked up, its top left at
    // to + (10, 10) - from.
    void DragTo(QPoint to, QPoint from = QPoint(30, 30))
    {
        Mouse(QEvent::MouseButtonPress, from);
        // Twelve pixels exceed the threshold of 10, so the copy exists before the move to the
        // final point. No release is sent; the drag is still running when this returns.
        Mouse(QEvent::MouseMove, from + QPoint(12, 0));
        Mouse(QEvent::MouseMove, to);
    }
    // Unlike Mouse(), this goes through QApplication, so a framework sees the event only if it is
    // registered with the source. It serves the tests about registering and takes a global point,
    // not one of the host.
    void SendToSource(QEvent::Type type, QPoint global)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(mSource->mapFromGlobal(global)), QPointF(global), QPointF(global), button,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mSource, &event);
    }
    int Count(const std::string& call) const { return int(std::count(mCalls.begin(), mCalls.end(), call)); }

    // The log comes first and the framework last: members are destroyed in reverse order, so the
    // framework goes while the host still exists, and the log outlives the widgets holding a
    // pointer to it.
    tCalls mCalls;
    QWidget mHost;
    cLayeredWidgetLayout* mLayout = nullptr;
    QWidget* mForm = nullptr;
    cTestSource* mSource = nullptr;
    cTestReceiver* mLeft = nullptr;
    cTestReceiver* mRight = nullptr;
    cDragAndDropFramework mFramework;
};

TEST_F(DragAndDropFrameworkTest, DragStartsOnePixelPastTheThreshold)
{
    // The two receivers touch, 200..299 and 300..399, so their united area is 200 wide.
    EXPECT_EQ(mFramework.GetReceiversRect(), QRect(200, 100, 200, 100));
    EXPECT_FALSE(Mouse(QEvent::MouseButtonPress, QPoint(30, 30))) << "the source sees its press";
    EXPECT_FALSE(Mouse(QEvent::MouseMove, QPoint(36, 34))) << "10 pixels, Manhattan";
    EXPECT_EQ(mFramework.GetDraggedWidget(), nullptr);
    // 7 + 4 = 11 is the first distance above 10, and from here on the framework consumes the
    // events.
    EXPECT_TRUE(Mouse(QEvent::MouseMove, QPoint(37, 34)));
    cDraggableWidget* copy = mFramework.GetDraggedWidget();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(mFramework.GetDragSource(), mSource);
    EXPECT_EQ(mLayout->LayerWidgets(8), QList<QWidget*>{copy});
    // The copy keeps the place under the finger where it was picked up: it
    // has moved with the finger from the press, the threshold's 7 and 4
    // pixels included (measured from the first move past the threshold, it
    // trailed the finger by them).
    EXPECT_EQ(copy->geometry(), QRect(17, 14, 60, 40));
    // The finger is now 27 and 14 pixels from the press, so the copy stands at (10 + 27, 10 + 14).
    EXPECT_TRUE(Mouse(QEvent::MouseMove, QPoint(57, 44)));
    EXPECT_EQ(copy->pos(), QPoint(37, 24));
    EXPECT_TRUE(Mouse(QEvent::MouseButtonRelease, QPoint(57, 44)));
    EXPECT_EQ(mFramework.GetDraggedWidget(), nullptr);
    EXPECT_TRUE(mLayout->LayerWidgets(8).isEmpty());
    QPointer<cDraggableWidget> gone(copy);
    // The release schedules the deletion without carrying it out, so the pointer taken above is
    // still valid until deferred deletions are delivered here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "the copy is deleted after its own events";
    EXPECT_EQ(Count("source dropped on nothing"), 1);
    EXPECT_EQ(Count("Left drop") + Count("Right drop"), 0);

    // A source that is not draggable keeps its events.
    mSource->mDraggable = false;
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_FALSE(Mouse(QEvent::MouseMove, QPoint(200, 200)));
    EXPECT_EQ(mFramework.GetDraggedWidget(), nullptr);
}

TEST_F(DragAndDropFrameworkTest, TheLargestOverlapWinsThenTheLeftmost)
{
    // With the pointer rule switched off, the overlap alone decides.
    mFramework.mHoverByPointer = false;
    DragTo(QPoint(278, 150));
    // Copy at (258, 130): 42 x 40 on Left, 18 x 40 on Right.
    EXPECT_EQ(mFramework.GetHoverReceiver(), mLeft);
    // The copy's left edge is at 330 + 10 - 30 = 310, so its full width is on Right and none of it
    // on Left.
    DragTo(QPoint(330, 150));
    EXPECT_EQ(mFramework.GetHoverReceiver(), mRight);
    // Copy at (270, 130): 30 x 40 on each.
    Mouse(QEvent::MouseMove, QPoint(290, 150));
    EXPECT_EQ(mFramework.GetHoverReceiver(), mLeft) << "an equal overlap: the leftmost";
    mLeft->mAccepts = false;
    Mouse(QEvent::MouseMove, QPoint(290, 150));
    EXPECT_EQ(mFramework.GetHoverReceiver(), mRight) << "a refusing receiver never hovers";
    mRight->mAccepts = false;
    Mouse(QEvent::MouseMove, QPoint(290, 150));
    EXPECT_EQ(mFramework.GetHoverReceiver(), nullptr);
    Mouse(QEvent::MouseButtonRelease, QPoint(290, 150));
}

TEST_F(DragAndDropFrameworkTest, TheReceiverUnderTheFingerWinsWhateverTheOverlap)
{
    // Grabbed at its right edge: the finger on Right at (301, 150), the copy
    // (242..301) all but its last 2 pixels on Left.
    DragTo(QPoint(301, 150), QPoint(69, 30));
    EXPECT_EQ(mFramework.GetHoverReceiver(), mRight);
    mRight->mAccepts = false;
    // The copy now covers 246..305, 54 columns on Left and 6 on Right. The finger is still on
    // Right, which refuses, so the larger overlap decides.
    Mouse(QEvent::MouseMove, QPoint(305, 150));
    EXPECT_EQ(mFramework.GetHoverReceiver(), mLeft) << "no accepting receiver under the finger: by overlap";

    // The enter calls go to copy, source and receiver in that order, the others leave.
    mCalls.clear();
    Mouse(QEvent::MouseMove, QPoint(290, 150));
    // Left was already the hovered receiver, yet the whole enter sequence runs again on this move.
    EXPECT_EQ(mCalls, (tCalls{"Right leave", "copy enter", "source enter Left", "Left enter"}));
    mCalls.clear();
    Mouse(QEvent::MouseButtonRelease, QPoint(290, 150));
    // The receiver acts on the drop before the source hears of it. Afterwards both receivers get a
    // leave, including Right, which was not being hovered, so HoverLeave() must tolerate a call
    // without a matching enter.
    EXPECT_EQ(mCalls, (tCalls{"Left drop", "source dropped on Left", "Left leave", "Right leave"}));
}

TEST_F(DragAndDropFrameworkTest, LeavingTheReceiversAreaCallsTheLeavesOnce)
{
    DragTo(QPoint(250, 150));
    EXPECT_TRUE(mFramework.IsHovering());
    mCalls.clear();
    // The copy moves to (80, 280), below and left of the receivers' area. The first such move
    // sends the leaves, receivers before copy and source; the next two moves add nothing.
    Mouse(QEvent::MouseMove, QPoint(100, 300));
    Mouse(QEvent::MouseMove, QPoint(110, 300));
    Mouse(QEvent::MouseMove, QPoint(120, 300));
    EXPECT_EQ(mCalls, (tCalls{"Left leave", "Right leave", "copy leave", "source leave"}));
    EXPECT_FALSE(mFramework.IsHovering());
    Mouse(QEvent::MouseMove, QPoint(250, 150));
    EXPECT_EQ(Count("Left enter"), 1) << "back over the area";
    Mouse(QEvent::MouseMove, QPoint(251, 150));
    // Enter calls are not limited to changes of receiver, so an implementation must cope with
    // being entered repeatedly.
    EXPECT_EQ(Count("Left enter"), 2) << "and again on every move there";
    Mouse(QEvent::MouseButtonRelease, QPoint(251, 150));
}

TEST_F(DragAndDropFrameworkTest, TheReceiversAreaFollowsRegistrationsAndGeometry)
{
    cDragAndDropFramework late;
    tCalls calls;
    cTestReceiver early("Early", QRect(50, 300, 20, 20), mForm, &calls);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    early.show();
    late.RegisterReceiver(&early);
    EXPECT_TRUE(late.GetReceiversRect().isNull()) << "without a layout nothing is measured";
    late.SetLayeredWidgetLayout(mLayout);
    // Setting the layout afterwards does not measure receivers registered earlier; that takes the
    // request below and a pass of the event loop.
    EXPECT_TRUE(late.GetReceiversRect().isNull());
    late.RequestReceiverGeometryUpdate();
    QApplication::processEvents();
    EXPECT_EQ(late.GetReceiversRect(), QRect(50, 300, 20, 20));

    // Moves of receivers are picked up, in one queued update.
    mRight->move(300, 150);
    mRight->resize(120, 100);
    EXPECT_TRUE(mFramework.IsGeometryUpdatePending());
    QApplication::processEvents();
    EXPECT_FALSE(mFramework.IsGeometryUpdatePending());
    EXPECT_EQ(mFramework.GetReceiversRect(), QRect(200, 100, 220, 150));

    // Unregistering the last receiver leaves the old area in force.
    mFramework.UnRegisterReceiver(mLeft);
    mFramework.UnRegisterReceiver(mRight);
    QApplication::processEvents();
    EXPECT_TRUE(mFramework.GetReceivers().isEmpty());
    EXPECT_EQ(mFramework.GetReceiversRect(), QRect(200, 100, 220, 150));
    // With no receivers left to measure, the update stays pending even after the events are
    // processed. ClearReceivers() is what resets the area.
    EXPECT_TRUE(mFramework.IsGeometryUpdatePending());
    mFramework.ClearReceivers();
    EXPECT_TRUE(mFramework.GetReceiversRect().isNull());

    // A source removed from the framework drags nothing.
    SendToSource(QEvent::MouseButtonPress, QPoint(20, 20));
    // A Manhattan distance of 40 + 40 = 80, far past the threshold, so registration alone decides
    // whether a drag starts.
    SendToSource(QEvent::MouseMove, QPoint(60, 60));
    ASSERT_NE(mFramework.GetDraggedWidget(), nullptr) << "registered, a source drags";
    // Ends this drag first, so that the null check after unregistering cannot be affected by a
    // copy still in flight.
    SendToSource(QEvent::MouseButtonRelease, QPoint(60, 60));
    mFramework.UnRegisterSource(mSource);
    SendToSource(QEvent::MouseButtonPress, QPoint(20, 20));
    SendToSource(QEvent::MouseMove, QPoint(60, 60));
    EXPECT_EQ(mFramework.GetDraggedWidget(), nullptr);
}

TEST_F(DragAndDropFrameworkTest, AFrameworkWithoutALayoutRefusesToDrag)
{
    cDragAndDropFramework bare;
    bare.RegisterSource(mSource);
    // The fixture's framework has a layout and would start a drag for the same events, so the
    // source is taken away from it.
    mFramework.UnRegisterSource(mSource);
    ExpectError("no layered layout to float it on");
    SendToSource(QEvent::MouseButtonPress, QPoint(20, 20));
    SendToSource(QEvent::MouseMove, QPoint(60, 60));
    EXPECT_EQ(bare.GetDraggedWidget(), nullptr);
    EXPECT_TRUE(mSource->mCopy.isNull()) << "no copy was made";
}

// Records the mouse events a widget is given.
class cRedirectTarget : public QWidget
{
public:
    // A dynamic property set to true marks a widget as a target; a null name leaves it unmarked.
    cRedirectTarget(const char* name, QRect geometry, QWidget* parent, const char* property) : QWidget(parent)
    {
        setObjectName(name);
        setGeometry(geometry);
        if (property)
            setProperty(property, true);
    }
    void mousePressEvent(QMouseEvent* event) override { mPresses.push_back(event->pos()); }
    void mouseReleaseEvent(QMouseEvent* event) override { mReleases.push_back(event->pos()); }
    std::vector<QPoint> mPresses;
    std::vector<QPoint> mReleases;
};

class MouseRedirectingTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mBase.setAttribute(Qt::WA_DontShowOnScreen);
        mBase.resize(400, 300);
        mTab = new cRedirectTarget("Tab", QRect(100, 50, 40, 20), &mBase, "MousePressRedirect");
        mBase.show();
    }
    // The event goes straight to the manager. Posted events are then delivered, so a redirected
    // event has reached its target before the test looks at it.
    void Touch(QEvent::Type type, QPoint atBase)
    {
        const QPoint global = mBase.mapToGlobal(atBase);
        QMouseEvent event(type, QPointF(atBase), QPointF(atBase), QPointF(global), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            mManager.RedirectMousePressEvent(&event);
        else
            mManager.RedirectMouseReleaseEvent(&event);
        QApplication::sendPostedEvents();
    }

    QWidget mBase;
    cRedirectTarget* mTab = nullptr;
    // Takes the address of the base widget, which is declared earlier and therefore already
    // constructed; the manager is also destroyed before it.
    cMouseRedirectingManager mManager{&mBase};
};

TEST_F(MouseRedirectingTest, TouchesWithinFivePixelsReachTheNearestTarget)
{
    // The local point is the touch clamped into the target. Tab covers x 100..139 and y 50..69, so
    // a touch at (145, 60) arrives at (39, 10). Right and bottom distances count from the edge
    // after the last pixel, 140 and 70, while left and top ones count from the first pixel.
    struct Case { QPoint at; bool redirected; QPoint local; };
    const Case cases[] = {
        {{97, 60}, true, {0, 10}},    // 3 left
        {{94, 60}, false, {}},        // 6 left
        {{145, 60}, true, {39, 10}},  // 6 right of the last column is 5 away
        {{146, 60}, false, {}},
        {{120, 46}, true, {20, 0}},   // 4 above
        {{120, 75}, true, {20, 19}},  // 5 below the last row
        {{97, 47}, true, {0, 0}},     // a corner, about 4.2 away
        {{96, 46}, false, {}},        // about 5.7
        {{120, 60}, true, {20, 10}},  // inside
    };
    for (const Case& c : cases) {
        mTab->mPresses.clear();
        Touch(QEvent::MouseButtonPress, c.at);
        if (c.redirected) {
            ASSERT_EQ(mTab->mPresses.size(), 1u) << c.at.x() << ", " << c.at.y();
            EXPECT_EQ(mTab->mPresses[0], c.local) << c.at.x() << ", " << c.at.y();
            EXPECT_EQ(mManager.GetLastTarget().mWidget, mTab);
        } else {
            EXPECT_TRUE(mTab->mPresses.empty()) << c.at.x() << ", " << c.at.y();
            // A miss clears the last target, so the one from an earlier touch does not linger.
            EXPECT_EQ(mManager.GetLastTarget().mWidget, nullptr);
        }
    }
    // Releases look for the release property only.
    Touch(QEvent::MouseButtonRelease, QPoint(97, 60));
    EXPECT_TRUE(mTab->mReleases.empty());
    // The same release at the same point now arrives, so the property made the difference.
    mTab->setProperty("MouseReleaseRedirect", true);
    Touch(QEvent::MouseButtonRelease, QPoint(97, 60));
    EXPECT_EQ(mTab->mReleases, std::vector<QPoint>{QPoint(0, 10)});

    mManager.SetEnabled(false);
    mTab->mPresses.clear();
    Touch(QEvent::MouseButtonPress, QPoint(97, 60));
    EXPECT_TRUE(mTab->mPresses.empty());
}

TEST_F(MouseRedirectingTest, HiddenDisabledAndEqualTargets)
{
    auto* panel = new QWidget(&mBase);
    panel->setGeometry(0, 150, 400, 150);
    auto* first = new cRedirectTarget("First", QRect(10, 10, 30, 30), panel, "MousePressRedirect");
    auto* second = new cRedirectTarget("Second", QRect(50, 10, 30, 30), panel, "MousePressRedirect");
    // Shows the two targets as well, since neither was hidden explicitly.
    panel->show();
    // Between the two, 5 from each: the first found wins.
    EXPECT_EQ(mManager.ConsumeEvent(mBase.mapToGlobal(QPoint(45, 175)), true).mWidget, first);
    EXPECT_EQ(mManager.ParseHierarchy(true), (QList<QWidget*>{mTab, first, second}));

    first->setEnabled(false);
    EXPECT_EQ(mManager.ConsumeEvent(mBase.mapToGlobal(QPoint(45, 175)), true).mWidget, second);
    panel->setEnabled(false);
    EXPECT_EQ(mManager.ParseHierarchy(true), QList<QWidget*>{mTab}) << "disabled with its parent";
    panel->setEnabled(true);
    // First was disabled on its own, so enabling the panel does not bring it back. Both are
    // enabled again before the panel is hidden, leaving hiding as the one cause of the next
    // result.
    first->setEnabled(true);
    panel->hide();
    EXPECT_EQ(mManager.ParseHierarchy(true), QList<QWidget*>{mTab}) << "hidden with its children";
    // False asks for release targets, and none of these widgets carries that property.
    EXPECT_TRUE(mManager.ParseHierarchy(false).isEmpty());
    mBase.hide();
    // The point lies inside Tab, so a hidden base is enough to rule out its targets.
    EXPECT_EQ(mManager.ConsumeEvent(mBase.mapToGlobal(QPoint(120, 60)), true).mWidget, nullptr);
}

TEST_F(MouseRedirectingTest, LocationDeltasAndDescriptions)
{
    // Deltas hold the distance followed by the local x and y, clamped into the rectangle. Diagonal
    // distances are Euclidean and come out whole: (43, 63) is 3 and 3 away, 4.24, giving 4, while
    // (44, 16) is 4 and 4 away, 5.66, giving 6. The point (40, 60) has distance 0 although it is
    // one pixel past the last column and row. An empty rectangle gives 6.
    struct Case { QPoint point; QRect rect; sLocationDelta delta; };
    const QRect r(10, 20, 30, 40);  // x 10..39, y 20..59
    const Case cases[] = {
        {{5, 5}, QRect(0, 0, 0, 10), {6, 0, 0}},
        {{15, 25}, r, {0, 5, 5}},
        {{15, 17}, r, {3, 5, 0}},
        {{15, 62}, r, {2, 5, 39}},
        {{7, 30}, r, {3, 0, 10}},
        {{41, 30}, r, {1, 29, 10}},
        {{40, 60}, r, {0, 29, 39}},
        {{7, 16}, r, {5, 0, 0}},
        {{43, 16}, r, {5, 29, 0}},
        {{44, 16}, r, {6, 29, 0}},
        {{7, 64}, r, {5, 0, 39}},
        {{43, 63}, r, {4, 29, 39}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cMouseRedirectingManager::GetFullLocationDelta(c.point, c.rect), c.delta)
            << c.point.x() << ", " << c.point.y();

    sWidgetLocation location;
    // A new location starts at 6, one more than the reach of 5, so a candidate must be within
    // reach to replace it.
    EXPECT_EQ(location.mLocation.mDelta, 6u);
    EXPECT_TRUE(location.Description().startsWith("Widget:\"NULL\" -- "));
    location.UpdateIfCloser(mTab, sLocationDelta(6, 1, 1));
    EXPECT_EQ(location.mWidget, nullptr) << "not closer";
    location.UpdateIfCloser(mTab, sLocationDelta(2, 1, 1));
    EXPECT_EQ(location, sWidgetLocation(mTab, sLocationDelta(2, 1, 1)));
    EXPECT_EQ(location.Description(), "Widget:\"Tab\" -- " + sLocationDelta(2, 1, 1).Description());
}

} // namespace
