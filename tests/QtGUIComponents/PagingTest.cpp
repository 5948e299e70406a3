// Page control, flickable scroll area and flickable pager, on a stepped clock.
#include "QtGUIComponents/Widgets/FlickablePager.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/PageControl.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "TouchTestSupport.h"
#include "WidgetTestSupport.h"

#include <QScrollBar>

namespace {

// Drives three paging widgets with synthetic touches and mouse presses, and checks positions,
// velocities and drawn pixels. Time comes from a stepped clock that the derived fixtures hand to
// their widget, so a test advances it and calls the widget's timer or animation step itself
// instead of waiting. Touches go to the overlay or drag area that lies over the content, and the
// event loop is run before a test looks at what reached the widgets underneath. The clock lives in
// this base class and therefore outlives the widgets that the derived fixtures hold.
class PagingTest : public cTraceTest
{
protected:
    cInstalledGraphicsFactory mFactory;
    cSteppedClock mClock;
};

TEST_F(PagingTest, PageControlStepsAndWraps)
{
    cPageControl control;
    // Three pages with the last one active and no wrapping, so NextPage has to stay on 2.
    control.Init(3, 2, false);
    control.NextPage();
    EXPECT_EQ(control.GetActivePage(), 2);
    control.PreviousPage();
    EXPECT_EQ(control.GetActivePage(), 1);
    // Same start with wrapping on: 2 steps forward to 0, and 0 steps back to 2.
    control.Init(3, 2, true);
    control.NextPage();
    EXPECT_EQ(control.GetActivePage(), 0);
    control.PreviousPage();
    EXPECT_EQ(control.GetActivePage(), 2);

    // With one page or none, wrapping has nowhere to go.
    for (UBYTE pages : {UBYTE(1), UBYTE(0)}) {
        control.Init(pages, 0, true);
        control.NextPage();
        control.PreviousPage();
        EXPECT_EQ(control.GetActivePage(), 0) << int(pages) << " pages";
    }
}

TEST_F(PagingTest, PageControlCentresItsPips)
{
    cPageControl control;
    control.resize(60, 20);
    control.Init(3, 1, false);
    control.SetPipSpace(5);
    QPixmap off(11, 11), on(11, 11);
    off.fill(Qt::darkGray);
    on.fill(Qt::white);
    control.SetPixmap(off, on, QSize(11, 11));
    // Three pips of 11 with two gaps of 5 take 43 of the 60 pixels, leaving 17, and half of that
    // rounds down to x = 8. Vertically (20 - 11) / 2 gives 4. Each further pip is 11 + 5 = 16 to
    // the right.
    EXPECT_EQ(control.PipRect(0), QRect(8, 4, 11, 11));
    EXPECT_EQ(control.PipRect(1).x(), 24);
    EXPECT_EQ(control.PipRect(2).x(), 40);
    const QImage image = RenderWidget(control);
    // x = 29 lies in pip 1, which spans 24 to 34 and is the active page. x = 45 lies in pip 2,
    // which is not.
    EXPECT_EQ(image.pixelColor(29, 9), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(45, 9), QColor(Qt::darkGray));

    // One null pixmap rejects the whole call, including the new size of 3.
    control.SetPixmap(QPixmap(), on, QSize(3, 3));
    EXPECT_EQ(control.PipRect(0).width(), 11) << "a null pip is ignored";
    auto presses = RecordSignal(&control, &cPageControl::Pressed);
    SendMouse(control, QEvent::MouseButtonPress, QPoint(30, 10));
    ASSERT_EQ(presses->size(), 1u);
    EXPECT_EQ(std::get<0>(presses->front()), QPoint(30, 10));
    // A press is only reported, with its position; the control does not change page by itself.
    EXPECT_EQ(control.GetActivePage(), 1);
}

// Puts a 2000 pixel high page in a 300 pixel high area, with one child covering all of it, so
// every touch that is passed on lands on a recorded widget.
class FlickableScrollAreaTest : public PagingTest
{
protected:
    void SetUp() override
    {
        PagingTest::SetUp();
        mArea = new cFlickableScrollArea(&mWindow);
        mArea->SetClock(mClock.Source());
        mContents = new QWidget;
        mContents->resize(300, 2000);
        mButton = new QWidget(mContents);
        mButton->setGeometry(0, 0, 300, 2000);
        mArea->setWidget(mContents);
        mArea->resize(300, 300);
        mWindow.resize(300, 300);
        mWindow.show();
        // The scroll range depends on the layout of the shown window, so events are run before the
        // assertion at the end relies on it.
        QApplication::processEvents();
        mRecorder = std::make_unique<cMouseRecorder>(mButton);
        mArea->mVerticalFlick = true;
        mArea->mVerticalFlickThreshold = 60;
        ASSERT_GT(mArea->verticalScrollBar()->maximum(), 0);
    }
    QWidget& Overlay() { return *mArea->GetOverlay(); }
    // Moves the clock before calling the timer handler, so each call sees exactly 20 ms gone by.
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i) {
            mClock.Advance(20);
            mArea->ScrollTimer();
        }
    }

    QWidget mWindow;
    cFlickableScrollArea* mArea = nullptr;
    QWidget* mContents = nullptr;
    QWidget* mButton = nullptr;
    // Declared after the window, so it is destroyed first, while the widget it records still
    // exists.
    std::unique_ptr<cMouseRecorder> mRecorder;
};

TEST_F(FlickableScrollAreaTest, BelowTheThresholdTouchesReachTheWidget)
{
    Touch(Overlay(), QEvent::MouseButtonPress, QPoint(100, 200));
    // From 200 to 141 is 59 pixels, just under the threshold of 60, so press, move and release all
    // arrive at their own positions.
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 141));
    Touch(Overlay(), QEvent::MouseButtonRelease, QPoint(100, 141));
    QApplication::processEvents();
    EXPECT_FALSE(mArea->IsScrolling());
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0);
    ASSERT_EQ(mRecorder->mEvents.size(), 3u);
    EXPECT_EQ(mRecorder->mEvents[0].mType, QEvent::MouseButtonPress);
    EXPECT_EQ(mRecorder->mEvents[0].mPosition, QPoint(100, 200));
    EXPECT_EQ(mRecorder->mEvents[1].mPosition, QPoint(100, 141));
    EXPECT_EQ(mRecorder->mEvents[2].mType, QEvent::MouseButtonRelease);
}

TEST_F(FlickableScrollAreaTest, TheSixtyFirstPixelScrollsAndTheWidgetLetsGo)
{
    auto scrolling = RecordSignal(mArea, &cFlickableScrollArea::ScrollingSignal);
    Touch(Overlay(), QEvent::MouseButtonPress, QPoint(100, 200));
    // Exactly 60 pixels is not enough; the distance has to exceed the threshold, which the next
    // move does with 61.
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 140));
    EXPECT_FALSE(mArea->IsScrolling());
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 139));
    EXPECT_TRUE(mArea->IsScrolling());
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0) << "the move that starts scrolling moves nothing";
    QApplication::processEvents();
    // At least the press, the 60 pixel move, and the closing move and release that are checked
    // next.
    ASSERT_GE(mRecorder->mEvents.size(), 4u);
    const auto& last = mRecorder->mEvents;
    EXPECT_EQ(last[last.size() - 2].mType, QEvent::MouseMove);
    // The widget had already received the press, so it is given a move far outside itself and then
    // a release there. A button would then let go without counting a click.
    EXPECT_EQ(last[last.size() - 2].mPosition, QPoint(-1000, -1000));
    EXPECT_EQ(last.back().mType, QEvent::MouseButtonRelease);
    EXPECT_EQ(last.back().mPosition, QPoint(-1000, -1000));
    EXPECT_EQ(std::get<0>(scrolling->back()), true);

    // Then the content follows the finger, and nothing more reaches the widget.
    const size_t seen = mRecorder->mEvents.size();
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 99));
    // Counted from the move that started scrolling: 139 - 99 = 40. The first 61 pixels of the drag
    // are never made up.
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 40);
    QApplication::processEvents();
    EXPECT_EQ(mRecorder->mEvents.size(), seen);
}

TEST_F(FlickableScrollAreaTest, AReleaseCoastsAndSlowsToAStop)
{
    Touch(Overlay(), QEvent::MouseButtonPress, QPoint(100, 280));
    // 70 pixels is past the threshold, so scrolling has started before the measured moves begin.
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 210));
    // 10 pixels per 20 ms tick while the finger is down: 500 pixels per second.
    for (int y = 200; y >= 100; y -= 10) {
        Touch(Overlay(), QEvent::MouseMove, QPoint(100, y));
        Tick(1);
    }
    // 10 pixels in 0.02 s is 500 per second, negative because the finger moves up. The scroll bar
    // value grows in the opposite direction.
    EXPECT_FLOAT_EQ(mArea->Velocity().y(), -500.0f);
    Touch(Overlay(), QEvent::MouseButtonRelease, QPoint(100, 100));
    const int released = mArea->verticalScrollBar()->value();
    Tick(1);
    // The step uses the speed from before the slowdown: 500 * 0.02 = 10 pixels. Only then does the
    // speed drop by 1000 * 0.02 = 20.
    EXPECT_EQ(mArea->verticalScrollBar()->value(), released + 10);
    EXPECT_FLOAT_EQ(mArea->Velocity().y(), -480.0f) << "1000 pixels per second each second";
    // The tick above already counts. The limit of 100 keeps a coast that never ends from hanging
    // the test.
    int ticks = 1;
    while (mArea->IsScrolling() && ticks < 100) {
        Tick(1);
        ++ticks;
    }
    EXPECT_FALSE(mArea->IsScrolling());
    // After 24 ticks the speed is 20 and still scrolling; the 25th brings it to 0. The coast
    // covers about 130 pixels in all, far from the end of the content, so it is the slowdown that
    // stops it.
    EXPECT_EQ(ticks, 25) << "from 500 down by 20 a tick, stopping below 10";
    EXPECT_EQ(mArea->Velocity(), QPointF(0, 0));
}

TEST_F(FlickableScrollAreaTest, SuppressedScrollingPassesEveryTouch)
{
    mArea->SetSurpressScrolling(true);
    Touch(Overlay(), QEvent::MouseButtonPress, QPoint(100, 250));
    // 200 pixels would be far past the threshold, yet the widget receives this move and the bar
    // stays put.
    Touch(Overlay(), QEvent::MouseMove, QPoint(100, 50));
    Touch(Overlay(), QEvent::MouseButtonRelease, QPoint(100, 50));
    QApplication::processEvents();
    EXPECT_FALSE(mArea->IsScrolling());
    EXPECT_EQ(mArea->verticalScrollBar()->value(), 0);
    EXPECT_EQ(mRecorder->Count(QEvent::MouseMove), 1);
    EXPECT_EQ(mRecorder->Count(QEvent::MouseButtonRelease), 1);
}

// Three pages in a pager of 400 x 320. Drag and Animate split a page turn into its two halves:
// what the finger does, and what the clock does after the release.
class FlickablePagerTest : public PagingTest
{
protected:
    void SetUp() override
    {
        PagingTest::SetUp();
        mPager.SetClock(mClock.Source());
        mPager.resize(400, 320);
        for (int i = 0; i < 3; ++i)
            mPager.AddPage();
        mPager.show();
        QApplication::processEvents();
        ASSERT_EQ(mPager.CurrentPage(), 0);
    }
    // Negative distances go left, towards the next page. Events are run after each of the ten
    // moves so the pager handles them one by one, and the method returns with the closing
    // animation still to be run.
    void Drag(int distance)
    {
        QWidget& area = *mPager.GetDragArea();
        Touch(area, QEvent::MouseButtonPress, QPoint(200, 150));
        QApplication::processEvents();
        for (int step = 1; step <= 10; ++step) {
            Touch(area, QEvent::MouseMove, QPoint(200 + distance * step / 10, 150));
            QApplication::processEvents();
        }
        Touch(area, QEvent::MouseButtonRelease, QPoint(200 + distance, 150));
        QApplication::processEvents();
    }
    // Animation steps of 20 ms until the turn completes; the elapsed milliseconds.
    int Animate()
    {
        int elapsed = 0;
        // Stops at 2000 ms even if the turn never completes, so a stuck animation fails the
        // caller's check instead of hanging.
        while (mPager.GetTransition()->IsAnimating() && elapsed < 2000) {
            mClock.Advance(20);
            elapsed += 20;
            mPager.GetTransition()->UpdateAnimation();
            QApplication::processEvents();
        }
        return elapsed;
    }

    cFlickablePager mPager;
};

TEST_F(FlickablePagerTest, LayoutLeavesTheDotStrip)
{
    EXPECT_EQ(mPager.Pages()[0]->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(mPager.GetDragArea()->geometry(), QRect(0, 0, 400, 300));
    // The dots sit in the 20 pixels below the pages. Their centres are 40 apart and the row is
    // centred on the width: 160, 200 and 240 of 400.
    EXPECT_EQ(mPager.GetPageButtonRect(0), QRect(155, 305, 10, 10));
    EXPECT_EQ(mPager.GetPageButtonRect(2), QRect(235, 305, 10, 10));
    EXPECT_TRUE(mPager.Pages()[0]->isVisible());
    EXPECT_FALSE(mPager.Pages()[1]->isVisible());
}

TEST_F(FlickablePagerTest, DraggingPastAQuarterTurnsWithin400Milliseconds)
{
    // 120 of 400 pixels is 0.3 of the width, past the quarter that decides between turning and
    // falling back.
    Drag(-120);
    EXPECT_EQ(mPager.TargetPage(), 1);
    const int elapsed = Animate();
    EXPECT_LE(elapsed, 400);
    EXPECT_EQ(mPager.CurrentPage(), 1);
    EXPECT_TRUE(mPager.IsPageShown());
    EXPECT_TRUE(mPager.Pages()[1]->isVisible());
    EXPECT_FALSE(mPager.Pages()[0]->isVisible());
}

TEST_F(FlickablePagerTest, ShortDragsReturnAndRightwardDragsWrap)
{
    // 80 of 400 is 0.2, short of a quarter.
    Drag(-80);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 0) << "a fifth of the width falls back";
    Drag(120);
    // The transition value is signed: 1 stands for the page coming in from the right, -1 for the
    // one from the left, and 0 for the current page.
    EXPECT_EQ(mPager.TransitionTarget(), -1.0f);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 2) << "to the right of the first page lies the last";
}

TEST_F(FlickablePagerTest, DotsTurnToTheirPage)
{
    const QRect dot = mPager.GetPageButtonRect(2);
    SendMouse(mPager, QEvent::MouseButtonPress, dot.center());
    QApplication::processEvents();
    EXPECT_EQ(mPager.TargetPage(), 2);
    // Page 2 is two away, but the turn goes there directly in one step of 1 rather than through
    // page 1.
    EXPECT_EQ(mPager.TransitionTarget(), 1.0f);
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 2);

    // The current page's dot: a turn with its target at its value, done on the first step.
    SendMouse(mPager, QEvent::MouseButtonPress, dot.center());
    QApplication::processEvents();
    EXPECT_EQ(mPager.TransitionTarget(), 0.0f);
    // The turn still starts, and it takes one 20 ms step to notice that value and target are
    // equal.
    EXPECT_EQ(Animate(), 20);
    EXPECT_EQ(mPager.CurrentPage(), 2);
}

TEST_F(FlickablePagerTest, AFingerCatchesATurnHalfWay)
{
    SendMouse(mPager, QEvent::MouseButtonPress, mPager.GetPageButtonRect(1).center());
    QApplication::processEvents();
    for (int i = 0; i < 5; ++i) {
        mClock.Advance(20);
        mPager.GetTransition()->UpdateAnimation();
    }
    // Five steps are 100 ms, and a full turn takes 400 ms at constant speed, so a quarter is done.
    EXPECT_FLOAT_EQ(mPager.GetTransition()->GetValue(), 0.25f);
    // The press stops the turn where it stands; dragging on from there.
    QWidget& area = *mPager.GetDragArea();
    Touch(area, QEvent::MouseButtonPress, QPoint(200, 150));
    QApplication::processEvents();
    EXPECT_FALSE(mPager.GetTransition()->IsAnimating());
    Touch(area, QEvent::MouseMove, QPoint(180, 150));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(mPager.GetTransition()->GetValue(), 0.3f) << "0.25 held plus 20 of 400 pixels";
    EXPECT_EQ(mPager.TargetPage(), 1);
    // At 0.3 the turn is past the quarter, so letting go completes it to page 1.
    Touch(area, QEvent::MouseButtonRelease, QPoint(180, 150));
    QApplication::processEvents();
    Animate();
    EXPECT_EQ(mPager.CurrentPage(), 1);
}

TEST_F(FlickablePagerTest, TapsOnTheShownPageReachItsWidgets)
{
    auto* button = new QWidget(mPager.Pages()[0]);
    button->setGeometry(100, 100, 50, 50);
    button->show();
    cMouseRecorder recorder(button);
    // The drag area covers the page and takes the touch first. A tap without movement is passed to
    // the widget beneath in that widget's own coordinates: (110, 120) - (100, 100) = (10, 20).
    Touch(*mPager.GetDragArea(), QEvent::MouseButtonPress, QPoint(110, 120));
    Touch(*mPager.GetDragArea(), QEvent::MouseButtonRelease, QPoint(110, 120));
    QApplication::processEvents();
    ASSERT_EQ(recorder.mEvents.size(), 2u);
    EXPECT_EQ(recorder.mEvents[0].mPosition, QPoint(10, 20));
}

TEST_F(PagingTest, TurnDrawingStandsFlatAtRest)
{
    QWidget pages[3];
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        pages[i].resize(100, 60);
        pages[i].setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, colours[i]);
        pages[i].setPalette(palette);
    }
    cFlickablePagerTransition transition;
    transition.resize(100, 60);
    // The arguments are the page to the left, the current page and the page to the right, matching
    // the values -1, 0 and 1 in the cases below.
    transition.CreatePixmaps(&pages[0], &pages[1], &pages[2]);
    struct
    {
        float value;
        QColor centre;
    } cases[] = {{0.0f, Qt::green}, {1.0f, Qt::blue}, {-1.0f, Qt::red}};
    for (const auto& c : cases) {
        transition.SetValue(c.value);
        EXPECT_EQ(RenderWidget(transition).pixelColor(50, 30), c.centre) << c.value;
    }
    // Half way, the incoming page covers the right half.
    transition.SetValue(0.5f);
    EXPECT_EQ(RenderWidget(transition).pixelColor(90, 30), QColor(Qt::blue));


    // Clockwise as seen with y pointing up: a quarter turn takes (1, 0) to (0, -1). The tolerance
    // is needed because the float angle is not exactly a quarter turn.
    const QPointF p = cFlickablePagerTransition::RotateClockwise(QPointF(1, 0), float(3.141592654 / 2));
    EXPECT_NEAR(p.x(), 0.0, 1e-6);
    EXPECT_NEAR(p.y(), -1.0, 1e-6);
}

} // namespace
