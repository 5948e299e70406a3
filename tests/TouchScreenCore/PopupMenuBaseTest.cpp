// The pull-out menu: its layouts on each edge, drags by the finger (small
// steps ignored, a quarter beyond open, never past closed), the decision on
// release, the animations stepped by hand, the parent's fade, touches passed
// through to the widgets underneath, and the swipe across the edge.
#include "KRX/TouchScreen/Core/PopupMenuBase.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KeyboardTestSupport.h"

#include <QParallelAnimationGroup>

#include <memory>

namespace {

// Makes the base class usable without the real layer system: the two layer hooks only show or hide
// the menu and count their calls, so a test can tell a menu that was really brought up from one
// that ignored a request.
class TestPopup : public cPopupMenuBase
{
public:
    TestPopup(QWidget* parent, PulloutSide side, QSize size, bool withButton, bool fade = false)
        : cPopupMenuBase(parent, side)
    {
        // The fade flag is set before the contents are handed over, so it already holds when the
        // menu is laid out.
        mFadeParent = fade;
        auto* container = new QWidget;
        // The tests work out their expected positions from this size.
        container->resize(size);
        SetMenuContainer(container, withButton);
    }
    // Stays 0 while a menu has not left its closed state; leaving it by a drag or an animation
    // adds one.
    int mAdded = 0;
    int mRemoved = 0;

protected:
    void AddToLayer() override
    {
        ++mAdded;
        show();
        // Raised over its siblings, because the tests put other widgets on the same parent and the
        // menu has to lie on top of them.
        raise();
    }
    void RemoveFromLayer() override
    {
        ++mRemoved;
        hide();
    }
};

// Counts the touches that reach it.
class TouchTarget : public QWidget
{
public:
    explicit TouchTarget(QWidget* parent) : QWidget(parent) {}
    QList<QEvent::Type> mTouches;

protected:
    // The base handler is not called. QWidget's own would ignore the event and pass it on to the
    // parent; here it stays accepted and is recorded once.
    void mousePressEvent(QMouseEvent*) override { mTouches.append(QEvent::MouseButtonPress); }
    void mouseMoveEvent(QMouseEvent*) override { mTouches.append(QEvent::MouseMove); }
    void mouseReleaseEvent(QMouseEvent*) override { mTouches.append(QEvent::MouseButtonRelease); }
};

// Gives each test a fresh, visible parent of 400 x 300. The numbers expected in the tests rest on
// that size.
class PopupMenuBaseTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        mParent = std::make_unique<cColouredWidget>(nullptr, Qt::black);
        mParent->resize(400, 300);
        // A child counts as visible in Qt only while its parents are shown, so the checks on the
        // edge button's visibility depend on this.
        mParent->show();
    }
    void TearDown() override
    {
        // The watched window is static and outlives a test. It is cleared before the parent is
        // destroyed, so that no pointer to a dead window is left for the next test; tests that did
        // not set it are unaffected.
        cPopupMenuBase::SetWatchedWindow(nullptr);
        mParent.reset();
        cKeyboardTest::TearDown();
    }
    // A touch at a point of the parent, as the finger is there whatever
    // moves under it, delivered to the widget.
    void Touch(QWidget* widget, QEvent::Type type, QPoint atParent, Qt::MouseButtons held = Qt::LeftButton)
    {
        // Qt reports no causing button on a move, only the held ones. For a release the callers
        // pass NoButton as held, since the button is already up by then.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The global point comes from the parent, which stands still, and the local one from where
        // the widget is now. If the tab slid up 30 after the last move, its local point shifts by
        // 30 while the global one shows only the finger's own step.
        const QPoint global = mParent->mapToGlobal(atParent);
        const QPoint local = widget->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
        // Delivered directly and at once: no hit test is made, so the point need not lie on the
        // widget, and the effect can be checked on the next line.
        QCoreApplication::sendEvent(widget, &event);
    }
    // Runs the running animation to its end.
    static void FinishAnimation(cPopupMenuBase& menu)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(menu.GetAnimation(), nullptr);
        // Jumping to the full duration ends the animation at once, with its finishing steps, so
        // the tests do not wait for real time.
        menu.GetAnimation()->setCurrentTime(cPopupMenuBase::kAnimationMs);
    }
    // Measured in the menu's own coordinates, where y grows downwards: a south menu opens as this
    // gets smaller, a north menu as it gets larger.
    int SlideY(const cPopupMenuBase& menu) const { return menu.GetSlideWidget()->y(); }

    std::unique_ptr<cColouredWidget> mParent;
};

// The panel spans the whole parent along the slide and is as wide as the contents across it,
// centred: (400 - 100) / 2 = 150 for north and south, (300 - 50) / 2 = 125 for east and west.
// Closed puts the contents just past the edge, so south goes from 300 to 300 - 50 = 250.
TEST_F(PopupMenuBaseTest, LayoutsOnEachEdgeWithoutAButton)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        QRect panel;
        QPoint closed;
        QPoint open;
    };
    // Contents 100 x 50 on a parent of 400 x 300.
    const sCase cases[] = {
        {cPopupMenuBase::North, {150, 0, 100, 300}, {0, -50}, {0, 0}},
        {cPopupMenuBase::South, {150, 0, 100, 300}, {0, 300}, {0, 250}},
        {cPopupMenuBase::East, {0, 125, 400, 50}, {400, 0}, {300, 0}},
        {cPopupMenuBase::West, {0, 125, 400, 50}, {-100, 0}, {0, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        TestPopup menu(mParent.get(), c.side, QSize(100, 50), false);
        EXPECT_EQ(menu.geometry(), c.panel);
        EXPECT_EQ(menu.GetClosedPosition(), c.closed);
        // A new menu stands at its closed position straight away, without an animation.
        EXPECT_EQ(menu.GetSlideWidget()->pos(), c.closed);
        EXPECT_EQ(menu.GetOpenPosition(), c.open);
        EXPECT_EQ(menu.GetMenuContainer()->pos(), QPoint(0, 0));
        EXPECT_TRUE(menu.IsClosed());
        EXPECT_EQ(menu.GetPulloutButton(), nullptr);
    }
}

// With a tab, the closed slide widget leaves exactly the tab inside the panel. A second button on
// the parent covers the same spot, so there is something to pull while the menu itself is not
// shown.
TEST_F(PopupMenuBaseTest, ButtonLayoutsOnEveryEdgePutBothTabsAtTheEdge)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        const char* style;
    };
    const sCase cases[] = {{cPopupMenuBase::North, "PULLOUT_MENU_NORTH_BUTTON"},
                           {cPopupMenuBase::South, "PULLOUT_MENU_SOUTH_BUTTON"},
                           {cPopupMenuBase::East, "PULLOUT_MENU_EAST_BUTTON"},
                           {cPopupMenuBase::West, "PULLOUT_MENU_WEST_BUTTON"}};
    // Contents taller than the side tabs on a parent of 400 x 300, so that
    // the side tabs sit in the middle of the panel; the tab has its picture's size.
    const int cw = 100, ch = 150;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.style);
        TestPopup menu(mParent.get(), c.side, QSize(cw, ch), true);
        cSwitchWidget* button = menu.GetPulloutButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetStyle(), c.style);
        const int bw = button->width(), bh = button->height();
        // A tab without a picture would have no size, and the layouts below would then say nothing
        // about it.
        ASSERT_GT(bw * bh, 0);
        // With the side tab shorter than the contents, M is 150 and the tab's offset (150 - bh) /
        // 2 is above zero, so centring is really put to the test.
        if (c.side == cPopupMenuBase::East || c.side == cPopupMenuBase::West)
            ASSERT_LT(bh, ch);
        // The panel is as wide across the slide as the larger of contents and tab. L serves north
        // and south, M serves east and west.
        const int L = qMax(cw, bw), M = qMax(ch, bh);
        QRect panel, slide, edge;
        QPoint open, container, tab;
        switch (c.side) {
        case cPopupMenuBase::North:
            panel = {(400 - L) / 2, 0, L, 300};
            // The contents come first and the tab hangs below them. At y = -ch the contents are
            // above the edge and the tab, at ch inside the slide widget, lands on y = 0.
            slide = {0, -ch, L, ch + bh};
            open = {0, 0};
            container = {0, 0};
            tab = {(L - bw) / 2, ch};
            // Given in the parent's coordinates, so the panel's offset is added to the tab's
            // offset within the slide widget.
            edge = {(400 - L) / 2 + (L - bw) / 2, 0, bw, bh};
            break;
        case cPopupMenuBase::South:
            panel = {(400 - L) / 2, 0, L, 300};
            // The order is reversed here: the tab is on top and the contents start bh below it.
            // Closed, only the top bh pixels are inside the panel.
            slide = {0, 300 - bh, L, bh + ch};
            open = {0, 300 - bh - ch};
            container = {0, bh};
            tab = {(L - bw) / 2, 0};
            edge = {(400 - L) / 2 + (L - bw) / 2, 300 - bh, bw, bh};
            break;
        case cPopupMenuBase::East:
            panel = {0, (300 - M) / 2, 400, M};
            // As on the south side, the tab comes first, so the contents start bw to the right and
            // only the tab's column shows while closed.
            slide = {400 - bw, 0, bw + cw, M};
            open = {400 - bw - cw, 0};
            container = {bw, 0};
            tab = {0, (M - bh) / 2};
            edge = {400 - bw, (300 - M) / 2 + (M - bh) / 2, bw, bh};
            break;
        case cPopupMenuBase::West:
            panel = {0, (300 - M) / 2, 400, M};
            // As on the north side, the contents come first; they lie left of the edge and the tab
            // at cw lands on x = 0.
            slide = {-cw, 0, cw + bw, M};
            open = {0, 0};
            container = {0, 0};
            tab = {cw, (M - bh) / 2};
            edge = {0, (300 - M) / 2 + (M - bh) / 2, bw, bh};
            break;
        }
        EXPECT_EQ(menu.geometry(), panel);
        EXPECT_EQ(menu.GetSlideWidget()->geometry(), slide);
        EXPECT_EQ(menu.GetClosedPosition(), slide.topLeft());
        EXPECT_EQ(menu.GetOpenPosition(), open);
        EXPECT_EQ(menu.GetMenuContainer()->pos(), container);
        EXPECT_EQ(button->pos(), tab);
        ASSERT_NE(menu.GetEdgeButton(), nullptr);
        EXPECT_EQ(menu.GetEdgeButton()->geometry(), edge);
        EXPECT_EQ(menu.GetEdgeButton()->GetStyle(), QString("OPAQUE_") + c.style);
        // It belongs to the parent and not to the menu, which is why it can be seen before the
        // menu has been added to its layer.
        EXPECT_EQ(menu.GetEdgeButton()->parentWidget(), mParent.get());
        EXPECT_TRUE(menu.GetEdgeButton()->isVisible());
    }
}

// Setting new contents has to undo the earlier layout completely, including the button that lives
// on the parent.
TEST_F(PopupMenuBaseTest, ContentsSetAgainWithoutAButtonTakeBothTabsAway)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), true);
    // QPointers turn null when the object is destroyed, so they show that the buttons are gone and
    // not merely forgotten by the menu.
    QPointer<cSwitchWidget> tab = menu.GetPulloutButton();
    QPointer<cSwitchWidget> edge = menu.GetEdgeButton();
    ASSERT_FALSE(tab.isNull());
    ASSERT_FALSE(edge.isNull());
    auto* contents = new QWidget;
    contents->resize(120, 40);
    menu.SetMenuContainer(contents, false);
    EXPECT_EQ(menu.GetPulloutButton(), nullptr);
    EXPECT_EQ(menu.GetEdgeButton(), nullptr);
    // No event loop runs here, so widgets handed to deleteLater would stay alive. This carries out
    // the pending deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tab.isNull());
    EXPECT_TRUE(edge.isNull());
    // Laid out as a menu that never had a tab.
    EXPECT_EQ(menu.geometry(), QRect(140, 0, 120, 300));
    // No strip is kept for a tab: the slide widget is only as tall as the contents and starts at
    // the edge, 300, and it opens to 300 - 40 = 260.
    EXPECT_EQ(menu.GetSlideWidget()->geometry(), QRect(0, 300, 120, 40));
    EXPECT_EQ(menu.GetOpenPosition(), QPoint(0, 260));
    EXPECT_EQ(menu.GetMenuContainer()->pos(), QPoint(0, 0));
}

TEST_F(PopupMenuBaseTest, AClosedMenuOnEachEdgeIgnoresStepsThatCloseItFurther)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        // A signed step for Move, which counts in screen direction along the slide: positive is
        // down or right. The closing sign therefore differs from edge to edge.
        int closer;
        QPoint afterOpeningStep;
    };
    // Contents 100 x 50: closed at (0, -50), (0, 300), (400, 0) and (-100, 0).
    const sCase cases[] = {
        {cPopupMenuBase::North, -10, {0, -40}},
        {cPopupMenuBase::South, 10, {0, 290}},
        {cPopupMenuBase::East, 10, {390, 0}},
        {cPopupMenuBase::West, -10, {-90, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        TestPopup menu(mParent.get(), c.side, QSize(100, 50), false);
        const QPoint closed = menu.GetClosedPosition();
        menu.Move(c.closer);
        EXPECT_TRUE(menu.IsClosed());
        // An ignored step must not bring the menu into its layer either.
        EXPECT_EQ(menu.mAdded, 0);
        EXPECT_EQ(menu.GetSlideWidget()->pos(), closed);
        // The same distance the other way is taken in full, for example 300 - 10 = 290 for south,
        // and it adds the menu to its layer.
        menu.Move(-c.closer);
        EXPECT_FALSE(menu.IsClosed());
        EXPECT_EQ(menu.mAdded, 1);
        EXPECT_EQ(menu.GetSlideWidget()->pos(), c.afterOpeningStep);
    }
}

TEST_F(PopupMenuBaseTest, DragsMoveWithinClosedAndAQuarterBeyondOpen)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    QSignalSpy closedChanges(&menu, &cPopupMenuBase::IsClosedHasChanged);
    // Down on a closed south menu closes further: nothing.
    menu.Move(10);
    EXPECT_TRUE(menu.IsClosed());
    EXPECT_EQ(menu.mAdded, 0);

    menu.Move(-30);
    EXPECT_FALSE(menu.IsClosed());
    EXPECT_EQ(menu.mAdded, 1);
    // The signal comes once, on leaving the closed state; the ignored step before it sent nothing.
    EXPECT_EQ(closedChanges.count(), 1);
    EXPECT_EQ(SlideY(menu), 270);
    // Lands exactly on the open position, 270 - 20 = 250, so the next step begins the slower part.
    menu.Move(-20);
    EXPECT_EQ(SlideY(menu), 250);
    // At the open position: a quarter of the step, cut towards zero.
    menu.Move(-10);
    // 10 / 4 = 2.5 gives 2, so 250 becomes 248. The next step gives 7 / 4 = 1.75, cut to 1, and so
    // 247.
    EXPECT_EQ(SlideY(menu), 248);
    menu.Move(-7);
    EXPECT_EQ(SlideY(menu), 247);
    // Back down never passes closed.
    menu.Move(500);
    EXPECT_EQ(SlideY(menu), 300);
    // Standing at the closed position is not the same as being closed: a drag alone does not end
    // the display, so the menu can still be pulled out again.
    EXPECT_FALSE(menu.IsClosed());
}

// Each step is measured from the last point that was acted on. Ignored moves leave that point
// alone, so slow movement adds up and the menu does not fall behind the finger.
TEST_F(PopupMenuBaseTest, FingerStepsUnderFourPixelsNeverMoveButAccumulate)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), true);
    cSwitchWidget* button = menu.GetPulloutButton();
    const int start = SlideY(menu);
    const QPoint at(5, 5);
    Touch(button, QEvent::MouseButtonPress, at);
    Touch(button, QEvent::MouseMove, at + QPoint(0, -3));
    EXPECT_EQ(SlideY(menu), start);
    EXPECT_EQ(menu.mAdded, 0);
    // Measured from the press, not from the ignored move.
    Touch(button, QEvent::MouseMove, at + QPoint(0, -4));
    EXPECT_EQ(SlideY(menu), start - 4);
    Touch(button, QEvent::MouseMove, at + QPoint(0, -6));
    // Two pixels from the last accepted point at -4, so it is ignored. The next move, at -9, is
    // five away from it and brings the slide to the finger's full distance.
    EXPECT_EQ(SlideY(menu), start - 4);
    Touch(button, QEvent::MouseMove, at + QPoint(0, -9));
    EXPECT_EQ(SlideY(menu), start - 9);
    // Sideways movement does not count on a south menu.
    Touch(button, QEvent::MouseMove, at + QPoint(40, -9));
    // Only the part along the slide counts: 40 across and 0 along is no step.
    EXPECT_EQ(SlideY(menu), start - 9);
}

// The direction of the last step decides, and the animation then carries the menu all the way to
// that end.
TEST_F(PopupMenuBaseTest, ReleaseDecidesByTheLastStep)
{
    struct sCase {
        const char* name;
        int lastStep;
        bool opens;
    };
    // North: up closes, down opens.
    const sCase cases[] = {{"last move up", -5, false}, {"last move down", 6, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestPopup menu(mParent.get(), cPopupMenuBase::North, QSize(100, 50), true);
        cSwitchWidget* button = menu.GetPulloutButton();
        const QPoint at(5, 5);
        Touch(button, QEvent::MouseButtonPress, at);
        Touch(button, QEvent::MouseMove, at + QPoint(0, 30));
        Touch(button, QEvent::MouseMove, at + QPoint(0, 30 + c.lastStep));
        // Released where the last move ended, so the release adds no step of its own.
        Touch(button, QEvent::MouseButtonRelease, at + QPoint(0, 30 + c.lastStep), Qt::NoButton);
        EXPECT_EQ(menu.IsOpening(), c.opens);
        EXPECT_EQ(menu.IsClosing(), !c.opens);
        FinishAnimation(menu);
        EXPECT_EQ(menu.IsOpen(), c.opens);
        EXPECT_EQ(menu.IsClosed(), !c.opens);
        EXPECT_EQ(menu.GetSlideWidget()->pos(), c.opens ? menu.GetOpenPosition() : menu.GetClosedPosition());
        // The edge button is hidden while the menu is open and is back once it has closed.
        EXPECT_EQ(menu.GetEdgeButton()->isVisible(), !c.opens);
    }
}

// Position does not decide: an east menu 100 wide opens from 35 pixels out when the last step went
// towards open, and closes from 25 when it turned back.
TEST_F(PopupMenuBaseTest, ReleaseOnEachEdgeFollowsTheLastStepAndAMenuCaughtAndLetGoOpens)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        QPoint opening; // one pixel towards open
        int lastStep;   // along the opening direction: negative turns back
        bool opens;
    };
    const sCase cases[] = {
        {cPopupMenuBase::South, {0, -1}, -5, false}, {cPopupMenuBase::South, {0, -1}, 5, true},
        {cPopupMenuBase::East, {-1, 0}, -5, false}, {cPopupMenuBase::East, {-1, 0}, 5, true},
        {cPopupMenuBase::West, {1, 0}, -5, false},  {cPopupMenuBase::West, {1, 0}, 5, true},
    };
    for (const sCase& c : cases) {
        // Two cases share each side, so the trace needs the last step as well to tell them apart.
        SCOPED_TRACE(::testing::Message() << "side " << c.side << ", last step " << c.lastStep);
        TestPopup menu(mParent.get(), c.side, QSize(100, 50), true);
        cSwitchWidget* button = menu.GetPulloutButton();
        const QPoint at(200, 150);
        // For south with a last step of -5 this is (200, 150) moved up by 25, that is (200, 125),
        // after having been at (200, 120).
        const QPoint last = at + c.opening * (30 + c.lastStep);
        Touch(button, QEvent::MouseButtonPress, at);
        Touch(button, QEvent::MouseMove, at + c.opening * 30);
        Touch(button, QEvent::MouseMove, last);
        Touch(button, QEvent::MouseButtonRelease, last, Qt::NoButton);
        EXPECT_EQ(menu.IsOpening(), c.opens);
        EXPECT_EQ(menu.IsClosing(), !c.opens);

        // Caught part way and let go without a move: it opens, whichever
        // way it was going.
        Touch(button, QEvent::MouseButtonPress, last);
        // The press stops the slide where it is. The animation is dropped and both direction flags
        // are cleared, leaving the decision to the next release.
        EXPECT_FALSE(menu.IsOpening() || menu.IsClosing());
        EXPECT_EQ(menu.GetAnimation(), nullptr);
        Touch(button, QEvent::MouseButtonRelease, last, Qt::NoButton);
        // With no step since the press there is no direction to follow, and open is the default.
        // This includes the cases that were closing a moment ago.
        EXPECT_TRUE(menu.IsOpening());
        FinishAnimation(menu);
        EXPECT_TRUE(menu.IsOpen());
        EXPECT_EQ(menu.GetSlideWidget()->pos(), menu.GetOpenPosition());
    }
}

TEST_F(PopupMenuBaseTest, AFingerSlidingOffTheTabDecidesAsAReleaseDoes)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), true);
    cSwitchWidget* button = menu.GetPulloutButton();
    const QPoint at(200, 290);
    Touch(button, QEvent::MouseButtonPress, at);
    Touch(button, QEvent::MouseMove, at + QPoint(0, -30));
    // Makes sure that the leave event, and not the drag before it, starts the animation.
    ASSERT_FALSE(menu.IsOpening() || menu.IsClosing());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_TRUE(menu.IsOpening());
}

TEST_F(PopupMenuBaseTest, ADisabledTabIsLeftAlone)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), true);
    cSwitchWidget* button = menu.GetPulloutButton();
    // The events are still sent straight to the button, so the whole press, drag and release must
    // leave both slide and layer untouched.
    button->setEnabled(false);
    const int start = SlideY(menu);
    const QPoint at(200, 290);
    Touch(button, QEvent::MouseButtonPress, at);
    Touch(button, QEvent::MouseMove, at + QPoint(0, -30));
    Touch(button, QEvent::MouseButtonRelease, at + QPoint(0, -30), Qt::NoButton);
    EXPECT_EQ(SlideY(menu), start);
    EXPECT_TRUE(menu.IsClosed());
    EXPECT_EQ(menu.mAdded, 0);
}

// Covers a request in each direction while the menu is moving, and requests that find the menu
// already going where they ask.
TEST_F(PopupMenuBaseTest, RequestsWhileSlidingTurnTheMenuRound)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    menu.Open();
    ASSERT_TRUE(menu.IsOpening());
    // Another screen's touch closes a menu that is still opening.
    menu.ExternalCloseRequest(QPoint(3, 4));
    EXPECT_TRUE(menu.IsClosing());
    EXPECT_FALSE(menu.IsOpening());
    // The key pressed again while it is closing opens it again.
    menu.ToggleDisplayState();
    EXPECT_TRUE(menu.IsOpening());
    EXPECT_FALSE(menu.IsClosing());
    FinishAnimation(menu);
    EXPECT_TRUE(menu.IsOpen());
    menu.ToggleDisplayState();
    EXPECT_TRUE(menu.IsClosing());
    // Asked again while closing: the same slide goes on.
    QParallelAnimationGroup* closing = menu.GetAnimation();
    menu.Close();
    // The same group must still be running; a new one would start the curve again and delay the
    // end.
    EXPECT_EQ(menu.GetAnimation(), closing);
    FinishAnimation(menu);
    EXPECT_TRUE(menu.IsClosed());
    menu.ExternalCloseRequest(QPoint());
    EXPECT_TRUE(menu.IsClosed());
    EXPECT_EQ(menu.GetAnimation(), nullptr);
    // Turning round part way does not take the menu out of its layer. Only the one close that ran
    // to its end did, and the request on the closed menu added nothing.
    EXPECT_EQ(menu.mRemoved, 1);
}

TEST_F(PopupMenuBaseTest, AnimatedOpenAndCloseWithTheirSignalsAndRequestsThatChangeNothing)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    QSignalSpy opened(&menu, &cPopupMenuBase::StoppedOpening), isOpen(&menu, &cPopupMenuBase::IsOpenHasChanged),
        closedSpy(&menu, &cPopupMenuBase::StoppedClosing);
    menu.Close();
    // A closed menu has nowhere to go, so no animation is made.
    EXPECT_EQ(menu.GetAnimation(), nullptr);

    menu.Open();
    QParallelAnimationGroup* animation = menu.GetAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 400);
    menu.Open();
    // A second Open leaves the running slide alone.
    EXPECT_EQ(menu.GetAnimation(), animation);
    // Half way the out-cubic curve has gone 7/8 of the way.
    animation->setCurrentTime(200);
    // The curve is 1 - (1 - 0.5)^3 = 0.875, and 50 * 0.875 = 43.75 rounds to 44, so the slide
    // stands at 256.
    EXPECT_EQ(SlideY(menu), 300 - qRound(50 * 0.875));
    FinishAnimation(menu);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(isOpen.count(), 1);
    EXPECT_TRUE(isOpen[0][0].toBool());

    // Closing part way, then opened again from where it stands.
    menu.Close();
    EXPECT_FALSE(menu.IsOpen());
    menu.GetAnimation()->setCurrentTime(100);
    // Read back and not worked out, since only two things matter: that it has left the open
    // position, and that the next Open starts from it.
    const int partWay = SlideY(menu);
    EXPECT_GT(partWay, 250);
    menu.Open();
    EXPECT_TRUE(menu.IsOpening());
    EXPECT_FALSE(menu.IsClosing());
    // The new slide begins where the old one stopped, so the menu does not jump.
    EXPECT_EQ(SlideY(menu), partWay);
    // Closes at once, without an animation, even in the middle of an opening one.
    menu.ForceClose();
    EXPECT_TRUE(menu.IsClosed());
    EXPECT_EQ(SlideY(menu), 300);
    // The close that was interrupted did not report an end; only the forced one did. The same goes
    // for the removal from the layer.
    EXPECT_EQ(closedSpy.count(), 1);
    EXPECT_EQ(menu.mRemoved, 1);
    EXPECT_EQ(menu.GetAnimation(), nullptr);

    // Dragged part way: toggling changes nothing.
    menu.Move(-20);
    // At 280 the menu is neither open nor closed nor on its way, so a toggle has no state to
    // reverse.
    menu.ToggleDisplayState();
    EXPECT_EQ(menu.GetAnimation(), nullptr);
    EXPECT_FALSE(menu.IsOpen() || menu.IsClosed() || menu.IsOpening() || menu.IsClosing());
}

TEST_F(PopupMenuBaseTest, FadedParentFollowsTheSlide)
{
    // Starts from no shade, so that the alpha seen later comes from the menu. It runs from 0 when
    // closed to 170 when open, in step with the open fraction.
    mParent->SetAlpha(0);
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 40), false, true);
    menu.Move(-10);
    // A quarter of the way: 42.5, which the integer property rounds.
    EXPECT_EQ(mParent->GetAlpha(), 43);
    menu.Open();
    FinishAnimation(menu);
    EXPECT_EQ(mParent->GetAlpha(), 170);
    menu.Close();
    FinishAnimation(menu);
    EXPECT_EQ(mParent->GetAlpha(), 0);
}

// Where a drop-down list of the menu shows its popup.
class ListArea : public QWidget, public cListSelectionWidgetParent
{
public:
    explicit ListArea(QWidget* parent) : QWidget(parent) { resize(100, 50); }
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer, bool) override
    {
        // Qt hides a widget when it is given a new parent, so show() has to come after this.
        widget->setParent(this);
        widget->setGeometry(rect);
        widget->show();
    }
    void RemoveFromLocalLayer(QWidget* widget) override { widget->hide(); }
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        // The area has just one layer, so global and local requests end up in the same place.
        AddToLocalLayer(widget, rect, layer, blocking);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override { RemoveFromLocalLayer(widget); }
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }
};

// A menu closes the lists registered with it. Registration is per list and not counted, so one
// removal undoes two additions.
TEST_F(PopupMenuBaseTest, ClosingTheMenuClosesItsOpenListsButNotOnesTakenOff)
{
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    auto* area = new ListArea(menu.GetMenuContainer());
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    cListSelectionWidget* lists[2];
    // A reference to the pointer, so that the loop fills the array.
    for (cListSelectionWidget*& list : lists) {
        list = new cListSelectionWidget(area);
        list->Init(area, area, fonts.mListStyle, fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListStyle);
        list->AddItem("First", true);
        list->AddItem("Second", true);
        list->GetUserControl()->ListHasModified();
    }
    // The first is added twice and taken off once: it is no longer the menu's.
    menu.AddListSelectionWidget(lists[0]);
    menu.AddListSelectionWidget(lists[0]);
    menu.AddListSelectionWidget(lists[1]);
    menu.RemoveListSelectionWidget(lists[0]);
    menu.Open();
    FinishAnimation(menu);
    for (cListSelectionWidget* list : lists) {
        list->OpenListBox();
        // Both popups must really be up, or the checks after closing would prove nothing.
        ASSERT_TRUE(list->GetPopup()->IsDisplayed());
    }
    menu.Close();
    // Checked without finishing the animation: the registered list closes as soon as the menu
    // starts to close.
    EXPECT_TRUE(lists[0]->GetPopup()->IsDisplayed());
    EXPECT_FALSE(lists[1]->GetPopup()->IsDisplayed());
    // The menu no longer looks after this list, so the test closes its popup itself.
    lists[0]->CloseListBox();
}

TEST_F(PopupMenuBaseTest, FadeStartsWhereTheMenuStandsAndStaysFullBeyondOpen)
{
    mParent->SetAlpha(0);
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 40), false, true);
    menu.Move(-20);
    // 20 of 40 pixels is half way, and half of 170 is 85.
    EXPECT_EQ(mParent->GetAlpha(), 85);
    menu.Open();
    // Half way the out-cubic curve has gone 7/8 of the way from 85 to 170.
    menu.GetAnimation()->setCurrentTime(200);
    // 85 + 85 * 0.875 = 159.375, which rounds to 159. A fade that started again from 0 would give
    // 149 instead.
    EXPECT_EQ(mParent->GetAlpha(), 159);
    FinishAnimation(menu);
    EXPECT_EQ(mParent->GetAlpha(), 170);
    // Dragged on beyond open: no darker than when fully open.
    menu.Move(-40);
    // Beyond open a quarter counts: 40 / 4 = 10 past the open position of 260.
    EXPECT_EQ(SlideY(menu), 260 - 10);
    EXPECT_EQ(mParent->GetAlpha(), 170);
    // The slide is 50 pixels out of 40, but the fraction stops at 1, which also keeps the alpha
    // from passing 170.
    EXPECT_FLOAT_EQ(menu.GetCurrentOpenFraction(), 1.0f);
}

// The slide widget is a full rectangle, although beside the tab there is nothing to see. Touches
// in that empty strip must go to what lies below, while touches on the contents must not.
TEST_F(PopupMenuBaseTest, TouchesBesideTheTabOfAnOpenMenuReachTheWidgetUnderneath)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        QSize contents;
    };
    // Contents larger than the tab across the slide, so the tab's row (or
    // column) has room beside the tab.
    const sCase cases[] = {{cPopupMenuBase::North, {300, 50}},
                           {cPopupMenuBase::South, {300, 50}},
                           {cPopupMenuBase::East, {100, 200}}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        TouchTarget underneath(mParent.get());
        // Covers the whole parent, so a touch passed on from any edge has this widget to land on.
        underneath.setGeometry(0, 0, 400, 300);
        underneath.show();
        TestPopup menu(mParent.get(), c.side, c.contents, true);
        const int bw = menu.GetPulloutButton()->width(), bh = menu.GetPulloutButton()->height();
        // The points below lie one pixel inside the tab's row or column, so it must be more than
        // one pixel deep.
        ASSERT_GT(bh, 1);
        ASSERT_GT(bw, 1);
        menu.Open();
        FinishAnimation(menu);
        const QPoint open = menu.GetOpenPosition();
        // The first point of the tab's row beside the tab, and the first of the contents next to it.
        QPoint beside, contents;
        switch (c.side) {
        case cPopupMenuBase::North:
            ASSERT_LT(bw, c.contents.width());
            // North contents fill rows 0 to 49, so row 50 is the tab's first. One pixel higher,
            // (2, 49), is still on the contents.
            beside = {2, open.y() + c.contents.height()};
            contents = beside - QPoint(0, 1);
            break;
        case cPopupMenuBase::South:
            ASSERT_LT(bw, c.contents.width());
            // On the south side the tab's row comes first and the contents begin bh below the open
            // position.
            beside = {2, open.y() + 1};
            contents = {2, open.y() + bh + 1};
            break;
        // Only east gets here. Its tab column is on the left, and y = 1 lies above the centred
        // tab.
        default:
            ASSERT_LT(bh, c.contents.height());
            beside = {open.x() + 1, 1};
            contents = {open.x() + bw + 1, 1};
            break;
        }
        // The points are in the menu's coordinates but Touch expects the parent's, hence the
        // mapping.
        Touch(&menu, QEvent::MouseButtonPress, menu.mapTo(mParent.get(), beside));
        Touch(&menu, QEvent::MouseButtonRelease, menu.mapTo(mParent.get(), beside), Qt::NoButton);
        // Touches are passed on through the event queue, so they arrive only when it is run.
        QCoreApplication::processEvents();
        EXPECT_EQ(underneath.mTouches, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
        underneath.mTouches.clear();
        Touch(&menu, QEvent::MouseButtonPress, menu.mapTo(mParent.get(), contents));
        QCoreApplication::processEvents();
        EXPECT_TRUE(underneath.mTouches.isEmpty());
        menu.ForceClose();
    }
}

TEST_F(PopupMenuBaseTest, OpenMenuPassesTouchesOutsideItsContentsToTheWidgetUnderneath)
{
    TouchTarget underneath(mParent.get());
    underneath.setGeometry(0, 0, 400, 200);
    underneath.show();
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    menu.Open();
    FinishAnimation(menu);

    // Above the contents of the south menu.
    Touch(&menu, QEvent::MouseButtonPress, QPoint(200, 100));
    Touch(&menu, QEvent::MouseMove, QPoint(205, 110));
    Touch(&menu, QEvent::MouseButtonRelease, QPoint(205, 110), Qt::NoButton);
    // Still empty: the menu queues what it passes on and does not call the widget from inside its
    // own handler.
    EXPECT_TRUE(underneath.mTouches.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(underneath.mTouches,
              (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
    // The target is kept for the length of one touch and let go on release, so the next press
    // looks for its own.
    EXPECT_EQ(menu.GetClickTarget(), nullptr);

    // On the contents: swallowed.
    underneath.mTouches.clear();
    Touch(&menu, QEvent::MouseButtonPress, QPoint(200, 270));
    QCoreApplication::processEvents();
    EXPECT_TRUE(underneath.mTouches.isEmpty());
}

TEST_F(PopupMenuBaseTest, ClickTargetDestroyedWhileHeldIsForgotten)
{
    // Not a local object, because the test destroys it in the middle of a touch.
    auto* underneath = new TouchTarget(mParent.get());
    underneath->setGeometry(0, 0, 400, 200);
    underneath->show();
    TestPopup menu(mParent.get(), cPopupMenuBase::South, QSize(100, 50), false);
    // Forcing an already closed menu shut must leave it able to open as usual.
    menu.ForceClose();
    menu.Open();
    FinishAnimation(menu);
    Touch(&menu, QEvent::MouseButtonPress, QPoint(200, 100));
    // Chosen during the press itself, before the queue has run.
    EXPECT_EQ(menu.GetClickTarget(), underneath);
    delete underneath;
    EXPECT_EQ(menu.GetClickTarget(), nullptr);
    // A release that finds its target gone must pass without touching the deleted widget.
    Touch(&menu, QEvent::MouseButtonRelease, QPoint(200, 100), Qt::NoButton);
    QCoreApplication::processEvents();
}

// The menu follows moves on the watched window and starts a drag when the path crosses its edge
// inwards at the tab.
TEST_F(PopupMenuBaseTest, SwipeAcrossTheEdgeFromOutsideDragsTheMenu)
{
    cPopupMenuBase::SetWatchedWindow(mParent.get());
    TestPopup menu(mParent.get(), cPopupMenuBase::North, QSize(100, 50), true);
    QWidget* window = mParent.get();
    // Starting inside (below the top edge) a swipe upwards and back is not tested.
    Touch(window, QEvent::MouseMove, QPoint(200, 20));
    Touch(window, QEvent::MouseMove, QPoint(200, 10));
    EXPECT_FALSE(menu.IsEdgeSwipeInProgress());
    // Ends this path, so that the next one starts afresh outside the edge.
    Touch(window, QEvent::MouseButtonRelease, QPoint(200, 10), Qt::NoButton);

    // From above the edge down across it.
    Touch(window, QEvent::MouseMove, QPoint(200, -5));
    Touch(window, QEvent::MouseMove, QPoint(200, -3));
    // Both points are still above the edge at y = 0, so nothing has been crossed.
    EXPECT_FALSE(menu.IsEdgeSwipeInProgress());
    Touch(window, QEvent::MouseMove, QPoint(200, 6));
    EXPECT_TRUE(menu.IsEdgeSwipeInProgress());
    // The crossing only starts the drag; the pixels up to this point are not applied to the menu.
    EXPECT_TRUE(menu.IsClosed());
    Touch(window, QEvent::MouseMove, QPoint(200, 26));
    EXPECT_FALSE(menu.IsClosed());
    // Counted from the move that crossed: 26 - 6 = 20, which takes the slide from -50 to -30.
    EXPECT_EQ(menu.GetSlideWidget()->y(), -50 + 20);
    Touch(window, QEvent::MouseButtonRelease, QPoint(200, 26), Qt::NoButton);
    EXPECT_FALSE(menu.IsEdgeSwipeInProgress());
    // Release after a swipe follows the last step too, and that went towards open.
    EXPECT_TRUE(menu.IsOpening());
}

TEST_F(PopupMenuBaseTest, SwipesInAcrossTheSouthEastAndWestEdgesDragTheMenu)
{
    struct sCase {
        cPopupMenuBase::PulloutSide side;
        QPoint inwards; // one pixel across the edge into the parent
    };
    const sCase cases[] = {{cPopupMenuBase::South, {0, -1}}, {cPopupMenuBase::East, {-1, 0}}, {cPopupMenuBase::West, {1, 0}}};
    cPopupMenuBase::SetWatchedWindow(mParent.get());
    QWidget* window = mParent.get();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        TestPopup menu(mParent.get(), c.side, QSize(100, 50), true);
        const QPoint closed = menu.GetSlideWidget()->pos();
        // From 5 pixels outside the edge, in the middle of the edge tab.
        const QRect tab = menu.GetEdgeButton()->geometry();
        // Keeps the position along the edge in the middle of the tab and then moves the other
        // coordinate onto the edge itself.
        QPoint edge = tab.center();
        if (c.side == cPopupMenuBase::South)
            edge.setY(300);
        else
            edge.setX(c.side == cPopupMenuBase::East ? 400 : 0);
        Touch(window, QEvent::MouseMove, edge - c.inwards * 5);
        // For south the path runs from y = 305 to 296 and crosses 300. The next move, to 276, is
        // the 20 pixels that the slide follows.
        Touch(window, QEvent::MouseMove, edge + c.inwards * 4);
        EXPECT_TRUE(menu.IsEdgeSwipeInProgress());
        Touch(window, QEvent::MouseMove, edge + c.inwards * 24);
        EXPECT_FALSE(menu.IsClosed());
        EXPECT_EQ(menu.GetSlideWidget()->pos(), closed + c.inwards * 20);
        Touch(window, QEvent::MouseButtonRelease, edge + c.inwards * 24, Qt::NoButton);
        EXPECT_FALSE(menu.IsEdgeSwipeInProgress());
        // Stops the opening that the release began before the menu is destroyed.
        menu.ForceClose();
    }
}

// Each piece of the path is judged by itself. From 20 out to -10 crosses the wrong way, and from
// -10 back to 10 counts as a swipe in; a line from the very start, 20 to 10, would not cross the
// edge at all.
TEST_F(PopupMenuBaseTest, EachSwipeTestCoversThePathSinceTheLastOne)
{
    cPopupMenuBase::SetWatchedWindow(mParent.get());
    TestPopup menu(mParent.get(), cPopupMenuBase::North, QSize(100, 50), true);
    QWidget* window = mParent.get();
    // Started inside, out above the edge, and back in across it.
    Touch(window, QEvent::MouseMove, QPoint(200, 20));
    Touch(window, QEvent::MouseMove, QPoint(200, -10));
    EXPECT_FALSE(menu.IsEdgeSwipeInProgress());
    Touch(window, QEvent::MouseMove, QPoint(200, 10));
    EXPECT_TRUE(menu.IsEdgeSwipeInProgress());
}

TEST_F(PopupMenuBaseTest, NullParentIsLogged)
{
    // Set up first, because the error is raised while the menu is being built.
    ExpectError("NULL parent");
    TestPopup menu(nullptr, cPopupMenuBase::West, QSize(10, 10), false);
    // Even without a parent the menu ends up in a proper closed state.
    EXPECT_TRUE(menu.IsClosed());
}

} // namespace

namespace {

TEST_F(PopupMenuBaseTest, ParentTakesTheMenuAndItsEdgeButtonWithIt)
{
    auto* parent = new cColouredWidget(nullptr, Qt::black);
    parent->resize(400, 300);
    // Owned by its parent, so the test does not delete it.
    auto* menu = new TestPopup(parent, cPopupMenuBase::East, QSize(100, 50), true);
    QPointer<cSwitchWidget> edge = menu->GetEdgeButton();
    ASSERT_FALSE(edge.isNull());
    // Qt destroys children with their parent, and the menu and its edge button are both children
    // of this one.
    delete parent;
    EXPECT_TRUE(edge.isNull());

    // A menu deleted on its own takes its edge button off the parent.
    {
        TestPopup own(mParent.get(), cPopupMenuBase::West, QSize(100, 50), true);
        edge = own.GetEdgeButton();
        EXPECT_EQ(edge->parentWidget(), mParent.get());
    }
    // The button is a child of the parent, which is still alive, so it goes only because the
    // menu's own destruction removes it, and at once, with no deferred deletion to run.
    EXPECT_TRUE(edge.isNull());
}

} // namespace
