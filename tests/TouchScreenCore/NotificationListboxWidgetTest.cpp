// The notification list box: taps within 10 pixels, drags beyond, the flick
// that slows by 3 pixels a step, samples too old or too fast left out, and
// painting of the rows in view only. Time is the test's own clock.
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"
#include "KeyboardTestSupport.h"

#include <memory>
#include <vector>

namespace {

// Drives the list box with mouse events made by hand and a clock that moves only when a test moves
// it, so speeds come out as exact numbers. Fill adds rows, Mouse sends one event and Flick strings
// events into a whole gesture while advancing mNow; rows that the list reports as clicked collect
// in mClicked. After a release the slowing down is stepped by calling DecelerationTimeout, not by
// waiting. A test that makes several gestures on one list has to clear mClicked itself, and what
// one gesture leaves behind is where the next begins.
class NotificationListboxWidgetTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        mList = std::make_unique<cNotificationListboxWidget>(nullptr);
        mList->resize(300, 200);
        mList->show();
        // The lambda reads mNow on each call, so changing the member is enough to move time. It
        // refers to the fixture, which outlives the list because TearDown deletes the list.
        mList->SetClock([this] { return mNow; });
        QObject::connect(mList.get(), &cNotificationListboxWidget::ItemClicked,
                         [this](cDeviceStatusNotification* item) { mClicked.push_back(item); });
    }
    void TearDown() override
    {
        mList->RemoveAndDeleteAllItems();
        mList.reset();
        cKeyboardTest::TearDown();
    }
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            mList->AddItem(new cDeviceStatusNotification(QString("Line %1").arg(i), DEVICE_STATUS_INFORMATION,
                                                         SCREEN_STATE_NO_CHANGE, true, false, "failed", "recovered",
                                                         mList.get(), nullptr));
    }
    void Mouse(QEvent::Type type, QPoint at)
    {
        // Qt reports no causing button for a move, only the held ones, and a released button is no
        // longer among those held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, mList->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(mList.get(), &event);
    }
    // A finger drawn up the list in equal steps, one every `ms`.
    void Flick(int steps, int pixelsPerStep, int ms)
    {
        QPoint at(100, 180);
        Mouse(QEvent::MouseButtonPress, at);
        // Eleven pixels is the least that starts a drag, and time stands still for it. Flick(5,
        // 30, 40) then makes five moves and a release one step further on: y runs from 180 through
        // 169 and 19 to -11 in 240 ms.
        at.ry() -= 11;
        Mouse(QEvent::MouseMove, at);
        for (int i = 0; i < steps; ++i) {
            mNow += ms;
            at.ry() -= pixelsPerStep;
            Mouse(QEvent::MouseMove, at);
        }
        mNow += ms;
        at.ry() -= pixelsPerStep;
        Mouse(QEvent::MouseButtonRelease, at);
    }

    std::unique_ptr<cNotificationListboxWidget> mList;
    std::vector<cDeviceStatusNotification*> mClicked;
    qint64 mNow = 1000;
};

TEST_F(NotificationListboxWidgetTest, EmptyListIgnoresTouches)
{
    Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(QEvent::MouseMove, QPoint(10, 60));
    EXPECT_FALSE(mList->IsDragging());
    Mouse(QEvent::MouseButtonRelease, QPoint(10, 60));
    EXPECT_TRUE(mClicked.empty());
    // With no rows the answer is -1 even though the last row is asked for.
    EXPECT_EQ(mList->GetIndexOfItemAtLocation(10, true, true), -1);
}

TEST_F(NotificationListboxWidgetTest, TapWithinTenPixelsClicksTheRowAndElevenStartsADrag)
{
    Fill(20);
    const int row = mList->GetItemHeight();
    struct sCase {
        int moved;
        bool taps;
    };
    const sCase cases[] = {{0, true}, {10, true}, {-10, true}, {11, false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.moved);
        mClicked.clear();
        const QPoint press(50, row + row / 2);
        Mouse(QEvent::MouseButtonPress, press);
        Mouse(QEvent::MouseMove, press + QPoint(0, c.moved));
        EXPECT_EQ(mList->IsDragging(), !c.taps);
        Mouse(QEvent::MouseButtonRelease, press + QPoint(0, c.moved));
        if (c.taps) {
            ASSERT_EQ(mClicked.size(), 1u);
            // The row under the release counts, not the one under the press, and rows start 2
            // pixels down. With rows 40 high and no offset, a press at 60 released at 70 gives (70
            // - 2) / 40 = 1.
            const int expected = (press.y() + c.moved + mList->GetPixelsOffset() - 2) / row;
            EXPECT_EQ(mClicked[0], mList->GetItems()[expected]);
        } else {
            EXPECT_TRUE(mClicked.empty());
        }
    }
}

TEST_F(NotificationListboxWidgetTest, DragStartsJustOutsideTheEdgeButNeverTenPixelsOut)
{
    Fill(20);
    Mouse(QEvent::MouseButtonPress, QPoint(50, 50));
    // Already 60 pixels from the press, far enough for a drag, but 10 pixels outside the edge; one
    // pixel nearer it starts.
    Mouse(QEvent::MouseMove, QPoint(-10, 52));
    EXPECT_FALSE(mList->IsDragging());
    Mouse(QEvent::MouseMove, QPoint(-9, 52));
    EXPECT_TRUE(mList->IsDragging());
    Mouse(QEvent::MouseButtonRelease, QPoint(-9, 52));
}

TEST_F(NotificationListboxWidgetTest, ShortListHasNoScrollerAndDoesNotMove)
{
    Fill(2);
    EXPECT_EQ(mList->GetListHeight(), 2 * mList->GetItemHeight() - 4);
    EXPECT_EQ(mList->GetMaximumOffset(), 0);
    EXPECT_TRUE(mList->GetBox()->GetScrollerRect().isEmpty());
    Mouse(QEvent::MouseButtonPress, QPoint(50, 150));
    Mouse(QEvent::MouseMove, QPoint(50, 100));
    Mouse(QEvent::MouseMove, QPoint(50, 20));
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 20));
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
}

TEST_F(NotificationListboxWidgetTest, FlickOfThirtySlowsByThreeAStepAndStopsAfterTen)
{
    Fill(200);
    // 30 pixels every 40 ms: 0.75 pixels a millisecond, 30 a timer step.
    Flick(5, 30, 40);
    EXPECT_TRUE(mList->IsFlicking());
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 30.0);
    const int start = mList->GetPixelsOffset();
    int steps = 0;
    // The limit of 50 turns a flick that never ends into a failed count instead of a hang.
    while (mList->IsFlicking() && steps < 50) {
        mList->DecelerationTimeout();
        ++steps;
    }
    // The speed drops before the list moves, so the first step covers 27 pixels and the ninth 3;
    // the tenth finds nothing left and ends the flick.
    EXPECT_EQ(steps, 10);
    // 27 + 24 + ... + 3.
    EXPECT_EQ(mList->GetPixelsOffset(), start + 135);
}

TEST_F(NotificationListboxWidgetTest, FlickIntoTheEndStaysThereUntilSpent)
{
    // A list a little longer than the box: the drag and the flick go past its end.
    Fill((mList->GetBox()->height() + 60) / mList->GetItemHeight() + 1);
    // The drag and the flick together must be able to overshoot, or the final offset would say
    // nothing about stopping at the end.
    ASSERT_LT(mList->GetMaximumOffset(), 60 + 135);
    Flick(2, 30, 40);
    ASSERT_TRUE(mList->IsFlicking());
    while (mList->IsFlicking())
        mList->DecelerationTimeout();
    EXPECT_EQ(mList->GetPixelsOffset(), mList->GetMaximumOffset());
}

TEST_F(NotificationListboxWidgetTest, PauseBeforeReleaseAndTooFastSamplesLeaveNoFlick)
{
    Fill(200);
    // Over 200 ms between the last move and the release.
    Flick(5, 30, 40);
    // One step leaves the first flick still running, so the press that follows also has to end it.
    mList->DecelerationTimeout();
    QPoint at(100, 180);
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseMove, at - QPoint(0, 11));
    mNow += 40;
    Mouse(QEvent::MouseMove, at - QPoint(0, 41));
    // One millisecond past the limit: the earlier sample of 30 pixels in 40 ms no longer counts.
    mNow += 201;
    Mouse(QEvent::MouseButtonRelease, at - QPoint(0, 41));
    EXPECT_FALSE(mList->IsFlicking());
    EXPECT_EQ(mList->GetVelocity(), 0.0);

    // 13 pixels a millisecond is no sample; 12 is.
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseMove, at - QPoint(0, 11));
    mNow += 1;
    Mouse(QEvent::MouseMove, at - QPoint(0, 24));
    EXPECT_TRUE(mList->GetVelocitySamples().isEmpty());
    mNow += 1;
    Mouse(QEvent::MouseMove, at - QPoint(0, 36));
    // The dropped move still sets the point to measure from: 36 - 24 = 12 pixels in 1 ms. Measured
    // from the move before it, 25 pixels in 2 ms would be 12.5 and too fast as well.
    EXPECT_EQ(mList->GetVelocitySamples(), QList<double>{12.0});
    Mouse(QEvent::MouseButtonRelease, at - QPoint(0, 36));
    // Weighted and capped at 40 a step.
    EXPECT_DOUBLE_EQ(mList->GetVelocity(), 40.0);
}

TEST_F(NotificationListboxWidgetTest, ATapOnAScrolledListClicksTheRowUnderTheFinger)
{
    Fill(20);
    const int row = mList->GetItemHeight();
    mList->SetPixelsOffset(3 * row + 5);
    const QPoint tap(50, row / 2);
    Mouse(QEvent::MouseButtonPress, tap);
    Mouse(QEvent::MouseButtonRelease, tap);
    ASSERT_EQ(mClicked.size(), 1u);
    // The offset is added before dividing: with rows 40 high the tap at 20 gives (20 + 125 - 2) /
    // 40 = 3.
    EXPECT_EQ(mClicked[0], mList->GetItems()[(tap.y() + 3 * row + 5 - 2) / row]);

    // Below the last row of a short list there is nothing to click.
    mList->RemoveAndDeleteAllItems();
    Fill(2);
    // The entry left from the first tap points to a row that has been deleted, so it is cleared
    // before the next check.
    mClicked.clear();
    Mouse(QEvent::MouseButtonPress, QPoint(50, 180));
    Mouse(QEvent::MouseButtonRelease, QPoint(50, 180));
    EXPECT_TRUE(mClicked.empty());
}

TEST_F(NotificationListboxWidgetTest, RowLocationsAboveWithinAndBeyondTheList)
{
    Fill(5);
    const int row = mList->GetItemHeight();
    struct sCase {
        int y;
        bool negativeIfOutside, lastIfBeyond;
        int index;
    };
    // 2 + 5 * row is the first pixel below row 4. The negative flag wins over the last-row flag
    // there; with neither set the answer is 5, one past the end, which a caller must not use as an
    // index.
    const sCase cases[] = {
        {-row, true, false, -1}, {-row, false, false, 0},  {2 + row + 1, true, true, 1},
        {2 + 5 * row, true, true, -1}, {2 + 5 * row, false, true, 4}, {2 + 5 * row, false, false, 5},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mList->GetIndexOfItemAtLocation(c.y, c.negativeIfOutside, c.lastIfBeyond), c.index)
            << c.y << " " << c.negativeIfOutside << c.lastIfBeyond;
}

TEST_F(NotificationListboxWidgetTest, RemovingRowsShortensTheListAndItsScroller)
{
    Fill(20);
    ASSERT_GT(mList->GetMaximumOffset(), 0);
    mList->SetPixelsOffset(mList->GetMaximumOffset());
    // A copy of the list, so that removing rows does not disturb the loop. RemoveItem only takes a
    // row out, and the row is then deleted here.
    const QList<cDeviceStatusNotification*> items = mList->GetItems();
    for (int i = 1; i < items.size(); ++i) {
        mList->RemoveItem(items[i]);
        delete items[i];
    }
    EXPECT_EQ(mList->GetListHeight(), mList->GetItemHeight() - 4);
    EXPECT_EQ(mList->GetMaximumOffset(), 0);
    // The offset stood at the old maximum and is pulled back when the list becomes shorter than
    // the widget.
    EXPECT_EQ(mList->GetPixelsOffset(), 0);
    EXPECT_FALSE(mList->GetBox()->IsScrollerShown());

    // A list exactly as tall as the widget shows its scroller.
    mList->resize(300, 4 * mList->GetItemHeight() - 4);
    // One row is left from before, so three more make four, which matches the height just set.
    Fill(3);
    EXPECT_TRUE(mList->GetBox()->IsScrollerShown());
}

// The rows of a scrolled list are drawn as a list starting at its first row in view.
TEST_F(NotificationListboxWidgetTest, AScrolledListDrawsTheRowsInView)
{
    Fill(30);
    const int row = mList->GetItemHeight();
    // Part way into row 7.
    mList->SetPixelsOffset(7 * row + 5);
    cNotificationListboxWidget fresh(nullptr);
    fresh.resize(mList->size());
    fresh.show();
    for (int i = 7; i < 30; ++i)
        fresh.AddItem(new cDeviceStatusNotification(QString("Line %1").arg(i), DEVICE_STATUS_INFORMATION,
                                                    SCREEN_STATE_NO_CHANGE, true, false, "failed", "recovered",
                                                    &fresh, nullptr));
    const QImage scrolled = mList->GetBox()->grab().toImage();
    const QImage first = fresh.GetBox()->grab().toImage();
    // Left of the scroller's groove; the scrolled rows sit 5 pixels higher.
    const QRect rows(0, 0, scrolled.width() - 10, scrolled.height() - 5);
    EXPECT_EQ(scrolled.copy(rows), first.copy(rows.translated(0, 5)));
    mList->SetPixelsOffset(0);
    // Guards against two blank pictures being equal: at offset 0 the same area has to look
    // different.
    EXPECT_NE(mList->GetBox()->grab().toImage().copy(rows), scrolled.copy(rows)) << "the rows are drawn";
    fresh.RemoveAndDeleteAllItems();
}

TEST_F(NotificationListboxWidgetTest, OnlyTheRowsInViewArePainted)
{
    Fill(10000);
    // Grabbing paints the box at once, which is what sets the row count read below.
    mList->GetBox()->grab();
    const int inView = mList->GetBox()->height() / mList->GetItemHeight() + 1;
    // One row either way is allowed, because rows cut at the top and bottom edges may or may not
    // add to the count.
    EXPECT_LE(mList->GetBox()->GetRowsPaintedLastTime(), inView + 1);
    EXPECT_GE(mList->GetBox()->GetRowsPaintedLastTime(), inView - 1);
    EXPECT_FALSE(mList->GetBox()->GetScrollerRect().isEmpty());
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(9999), "Line 9999");
    EXPECT_EQ(mList->GetItemDescriptionAtIndex(10000), "");
}

} // namespace
