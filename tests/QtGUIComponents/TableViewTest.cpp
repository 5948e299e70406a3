// Tables and scroll areas: taps, drags, flicks and the glide, the header and
// the painted scroll bar.
#include "QtGUIComponents/Widgets/CustomHeader.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "QtGUIComponents/Widgets/TableView.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "TouchTestSupport.h"
#include "WidgetTestSupport.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {

// Each test starts from a shown 400 by 300 view over a 100 by 20 model, touches its viewport, then
// reads scroll positions, selection or glide state. Time is under the test's control in two ways:
// the view reads a clock that moves only when stepped, and glide ticks are called directly instead
// of being waited for. The header, scroll bar and scroll area tests build their own widgets and
// take only the model, the fonts or the recording factory from here.
class TableViewTest : public cFontsTest
{
protected:
    void SetUp() override
    {
        cFontsTest::SetUp();
        mModel.setRowCount(100);
        mModel.setColumnCount(20);
        mView.setModel(&mModel);
        mView.SetClock(mClock.Source());
        mView.resize(400, 300);
        mView.show();
        QApplication::processEvents();
        // Both bars need a range, or the drag tests could not move anything. A fatal failure in
        // SetUp makes GoogleTest skip the test body.
        ASSERT_GT(mView.verticalScrollBar()->maximum(), 0);
        ASSERT_GT(mView.horizontalScrollBar()->maximum(), 0);
    }
    QWidget& Viewport() { return *mView.viewport(); }
    // A drag upward by `pixels` in moves of `step`, each `ms` apart.
    void DragUp(QPoint from, int pixels, int step, int ms)
    {
        // No release is sent, so the caller decides how the gesture ends. Only whole steps are
        // made: 250 pixels in steps of 25 give ten moves, the last one 250 above the start.
        Touch(Viewport(), QEvent::MouseButtonPress, from);
        for (int moved = step; moved <= pixels; moved += step) {
            // The clock steps before the move is sent, so even the first move comes `ms` after the
            // press and has a time to compute a speed from.
            mClock.Advance(ms);
            Touch(Viewport(), QEvent::MouseMove, from - QPoint(0, moved));
        }
    }
    // Runs the view's tick slot synchronously, found by its name at run time. If the slot is
    // renamed this still compiles, but the ticks then do nothing except log a warning.
    void Glide(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(&mView, "DecelerationTimeout");
    }

    cInstalledGraphicsFactory mFactory;
    cSteppedClock mClock;
    QStandardItemModel mModel;
    // Declared last so that it is destroyed first, while the model, the clock and the factory it
    // was set up with still exist.
    cTableView mView;
};

TEST_F(TableViewTest, ATapIsAtMostNineteenPixelsManhattan)
{
    struct
    {
        QPoint release;
        // Measured from the press at (50, 50): 10 + 9 = 19 is still a tap, 10 + 10 = 20 is not,
        // and 9 + 9 = 18 is one in the other direction.
        bool selects;
    } cases[] = {{QPoint(60, 59), true}, {QPoint(60, 60), false}, {QPoint(41, 41), true}};
    for (const auto& c : cases) {
        mView.clearSelection();
        const QPoint press(50, 50);
        Touch(Viewport(), QEvent::MouseButtonPress, press);
        Touch(Viewport(), QEvent::MouseMove, c.release);
        Touch(Viewport(), QEvent::MouseButtonRelease, c.release);
        QApplication::processEvents();
        EXPECT_EQ(mView.selectionModel()->hasSelection(), c.selects) << c.release.x() << "," << c.release.y();
        if (c.selects) {
            // The selected cell is the one under the release point, not the one under the press.
            EXPECT_EQ(mView.selectionModel()->selectedIndexes().value(0), mView.indexAt(c.release));
        }
        // Runs out any glide the release may have started. A press during a glide only stops it,
        // so the next case would otherwise not begin a new gesture.
        Glide(200);
    }
}

TEST_F(TableViewTest, NoTooltipsAndADeadCorner)
{
    mModel.setData(mModel.index(0, 0), "tip", Qt::ToolTipRole);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), mView.viewport()->mapToGlobal(QPoint(5, 5)));
    // A true result means the tooltip event was consumed, although the cell under it does have a
    // tooltip text.
    EXPECT_TRUE(QApplication::sendEvent(mView.viewport(), &help));
    EXPECT_FALSE(QToolTip::isVisible());

    // Qt's table view has a button where the two headers meet, and a click on it normally selects
    // all cells. The test looks at both the clicked signal and the selection.
    QWidget* corner = mView.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    bool allSelected = false;
    QObject::connect(static_cast<QAbstractButton*>(corner), &QAbstractButton::clicked, [&] { allSelected = true; });
    SendMouse(*corner, QEvent::MouseButtonPress, QPoint(2, 2));
    SendMouse(*corner, QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_FALSE(allSelected);
    EXPECT_FALSE(mView.selectionModel()->hasSelection());
}

TEST_F(TableViewTest, ADragInsideTheSquareScrollsNothing)
{
    const QPoint press(100, 100);
    Touch(Viewport(), QEvent::MouseButtonPress, press);
    // Each axis is judged by itself: 15 and 15 stay inside the square, though their sum of 30 is
    // well past the tap limit.
    Touch(Viewport(), QEvent::MouseMove, press + QPoint(15, -15));
    EXPECT_FALSE(mView.IsDragging());
    EXPECT_EQ(mView.verticalScrollBar()->value(), 0);
    // The distance counts from the press, not from the previous move, which was only one pixel
    // away vertically.
    Touch(Viewport(), QEvent::MouseMove, press + QPoint(0, -16));
    EXPECT_TRUE(mView.IsDragging());
}

TEST_F(TableViewTest, AFlickGlidesLimitedToThreeUnitsPerTickAndSlowsDown)
{
    DragUp(QPoint(100, 280), 250, 25, 10);
    const int afterDrag = mView.verticalScrollBar()->value();
    EXPECT_GT(afterDrag, 0) << "dragging up scrolls forward";
    EXPECT_EQ(mView.VelocitySamples(), 10);
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(100, 30));
    ASSERT_TRUE(mView.IsGliding());
    EXPECT_DOUBLE_EQ(mView.GlideVelocity().y(), 3.0);

    Glide(1);
    // The first tick takes 0.2 off the limit of 3.0. The deceleration is then down to 0.196, which
    // the second tick subtracts: 2.8 - 0.196 = 2.604.
    EXPECT_NEAR(mView.GlideVelocity().y(), 2.8, 1e-9);
    EXPECT_NEAR(mView.Deceleration().y(), 0.196, 1e-9);
    Glide(1);
    EXPECT_NEAR(mView.GlideVelocity().y(), 2.604, 1e-9);
    // Two ticks have already run. The bound of 100 keeps a glide that does not end from hanging
    // the test.
    int ticks = 2;
    while (mView.IsGliding() && ticks < 100) {
        Glide(1);
        ++ticks;
    }
    EXPECT_FALSE(mView.IsGliding());
    EXPECT_LT(ticks, 100);
    EXPECT_EQ(mView.GlideVelocity(), QPointF(0, 0));
    EXPECT_GT(mView.verticalScrollBar()->value(), afterDrag);
}

TEST_F(TableViewTest, APauseBeforeTheLastMoveLeavesNoVelocity)
{
    DragUp(QPoint(100, 280), 100, 25, 10);
    // DragUp has left four samples behind. After a 66 ms gap the next move discards them and adds
    // none of its own, so the release has no speed to pass on.
    mClock.Advance(66);
    Touch(Viewport(), QEvent::MouseMove, QPoint(100, 150));
    EXPECT_EQ(mView.VelocitySamples(), 0);
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(100, 150));
    EXPECT_EQ(mView.GlideVelocity(), QPointF(0, 0));
    const int value = mView.verticalScrollBar()->value();
    Glide(1);
    EXPECT_FALSE(mView.IsGliding());
    EXPECT_EQ(mView.verticalScrollBar()->value(), value);
}

TEST_F(TableViewTest, GlidingIntoTheEndStopsThereAtOnce)
{
    QScrollBar* bar = mView.verticalScrollBar();
    bar->setValue(bar->maximum() - 4);
    DragUp(QPoint(100, 280), 50, 25, 10);
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(100, 230));
    ASSERT_TRUE(mView.IsGliding());
    Glide(1);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Compared exactly, because reaching the end sets the speed to zero in that same tick instead
    // of letting it decay.
    EXPECT_EQ(mView.GlideVelocity().y(), 0.0);
    EXPECT_TRUE(mView.ReachedBottomBound());
    Glide(3);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the other axis's step does not pull it back";
}

TEST_F(TableViewTest, APressWhileGlidingOnlyStopsTheGlide)
{
    DragUp(QPoint(100, 280), 250, 25, 10);
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(100, 30));
    Glide(2);
    const int value = mView.verticalScrollBar()->value();
    Touch(Viewport(), QEvent::MouseButtonPress, QPoint(300, 200));
    EXPECT_FALSE(mView.IsGliding());
    EXPECT_EQ(mView.GlideVelocity(), QPointF(0, 0));
    EXPECT_EQ(mView.verticalScrollBar()->value(), value);
    EXPECT_TRUE(mView.IsDragging()) << "the drag state of the previous gesture stays";
    // The release is measured against the old press at (100, 280): no tap, no selection.
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(300, 200));
    // From the old press the distance is 200 + 80 = 280, far over the limit of 19. Measured from
    // the new press it would be 0, and the cell would be selected.
    EXPECT_FALSE(mView.selectionModel()->hasSelection());
}

TEST_F(TableViewTest, DisabledContentsStillScrollButTakeNoTaps)
{
    cAbstractTableItemDelegate* delegate = nullptr;
    struct cDelegate : cAbstractTableItemDelegate
    {
        using cAbstractTableItemDelegate::cAbstractTableItemDelegate;
        void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(50, 20); }
    };
    delegate = new cDelegate(&mView);
    mView.setItemDelegate(delegate);
    // Called after the delegate is installed; the state must reach the delegate and both headers,
    // as the checks below show.
    mView.SetContentsEnabled(false);
    EXPECT_FALSE(delegate->IsContentsEnabled());
    EXPECT_FALSE(mView.horizontalHeader()->isEnabled());
    EXPECT_FALSE(mView.verticalHeader()->isEnabled());

    Touch(Viewport(), QEvent::MouseButtonPress, QPoint(50, 50));
    // Press and release at the same point would be a tap on an enabled table.
    Touch(Viewport(), QEvent::MouseButtonRelease, QPoint(50, 50));
    EXPECT_FALSE(mView.selectionModel()->hasSelection());
    DragUp(QPoint(100, 280), 100, 25, 10);
    EXPECT_GT(mView.verticalScrollBar()->value(), 0);
}

TEST_F(TableViewTest, HeaderSectionsHaveOneFixedSize)
{
    cCustomHeader horizontal(QPixmap(), mFonts->mStyleWhite10, Qt::Horizontal);
    horizontal.setModel(&mModel);
    // One cell size serves both directions: a horizontal header takes 110 as section width and 40
    // as its own height, a vertical one takes 40 as section height and 110 as its own width.
    horizontal.SetFixedCellSize(QSize(110, 40));
    EXPECT_EQ(horizontal.maximumHeight(), 40);
    EXPECT_EQ(horizontal.sectionSize(3), 110);

    cCustomHeader vertical(QPixmap(), mFonts->mStyleWhite10, Qt::Vertical);
    vertical.setModel(&mModel);
    vertical.SetFixedCellSize(QSize(110, 40));
    EXPECT_EQ(vertical.maximumWidth(), 110);
    EXPECT_EQ(vertical.sectionSize(0), 40);
    mModel.setRowCount(105);
    EXPECT_EQ(vertical.sectionSize(104), 40) << "new sections take the size too";

    auto clicks = RecordSignal(&horizontal, &cCustomHeader::HeaderClicked);
    horizontal.resize(500, 40);
    // The signal comes with the press, without a release. Sections are 110 wide, so x = 230 falls
    // in the third one (220 to 329), index 2.
    SendMouse(*horizontal.viewport(), QEvent::MouseButtonPress, QPoint(230, 20));
    ASSERT_EQ(clicks->size(), 1u);
    EXPECT_EQ(std::get<0>(clicks->front()), 2);
}

TEST_F(TableViewTest, HeaderDrawsItsIconOnlyWhenAsked)
{
    QPixmap icon(10, 10);
    icon.fill(Qt::red);
    mModel.setHorizontalHeaderItem(0, new QStandardItem());
    mModel.setHeaderData(0, Qt::Horizontal, QStringList{"Scene", "1"});
    mModel.setHeaderData(1, Qt::Horizontal, QStringList{"Name", "0"});
    // A list without a second entry must count as no icon, just like "0".
    mModel.setHeaderData(2, Qt::Horizontal, QStringList{"Alone"});
    cCustomHeader header(icon, mFonts->mStyleWhite10, Qt::Horizontal);
    header.setModel(&mModel);
    header.SetFixedCellSize(QSize(110, 40));
    header.resize(400, 40);
    const QImage image = RenderWidget(header);
    // Samples the same spot in each 110 pixel section, x = 7, 117 and 227, halfway down the 40
    // pixel height.
    EXPECT_EQ(image.pixelColor(4 + 3, 20), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(110 + 4 + 3, 20), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(220 + 4 + 3, 20), QColor(Qt::red));
    ASSERT_FALSE(mFactory->mCalls.empty());
    EXPECT_EQ(mFactory->mCalls.back().mStyle, "TABLE_HEADER_BUTTON");
    EXPECT_EQ(mFactory->mCalls.back().mSize, QSize(106, 38)) << "shrunk by 2 on the far sides";
}

TEST_F(TableViewTest, ScrollBarSliderFollowsTheValue)
{
    cCustomScrollBar bar(nullptr, false, 28, 8);
    bar.resize(8, 200);
    // Qt holds back the resize event of a widget that is not shown, so it is sent by hand.
    QResizeEvent resized(QSize(8, 200), QSize());
    QApplication::sendEvent(&bar, &resized);
    bar.setRange(0, 100);
    bar.setValue(50);
    // The slider can travel 200 - 28 = 172 pixels, and value 50 of 100 puts it at 172 * 50 / 100 =
    // 86.
    EXPECT_EQ(bar.SliderRect(), QRect(0, 86, 8, 28));
    EXPECT_EQ(bar.GrooveRect(), QRect(0, 0, 8, 200));
    EXPECT_EQ(mFactory->mCalls.front().mStyle, "CustomScrollBar Vertical");
    bar.setRange(0, 0);
    EXPECT_TRUE(bar.SliderRect().isNull()) << "no range, no slider";

    cCustomScrollBar across(nullptr, true, 28, 8);
    across.resize(200, 8);
    across.setRange(0, 100);
    across.setValue(100);
    // At the maximum the slider starts at 172 and so ends exactly at the groove's end, 172 + 28 =
    // 200.
    EXPECT_EQ(across.SliderRect(), QRect(172, 0, 28, 8));
}

TEST_F(TableViewTest, ScrollAreaDragsItsContents)
{
    QWidget parent;
    // The parent on the stack deletes the area, and the area owns the contents once setWidget has
    // been called.
    auto* area = new cScrollArea(&parent);
    auto* contents = new QWidget;
    contents->resize(1000, 1000);
    area->setWidget(contents);
    area->resize(200, 200);
    parent.show();
    QApplication::processEvents();

    // A press and release without movement is left for the parent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &release);
    EXPECT_FALSE(release.isAccepted());

    QApplication::sendEvent(area->viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &move);
    // Moving from x = 50 to x = 20 pulls the contents 30 pixels to the left, so the bar advances
    // by 30, one for one.
    EXPECT_EQ(area->horizontalScrollBar()->value(), 30);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    QMouseEvent moved(QEvent::MouseButtonRelease, QPointF(20, 50), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &moved);
    // After a real drag the area keeps the release for itself, so the parent does not take it for
    // a click.
    EXPECT_TRUE(moved.isAccepted());
}

} // namespace
