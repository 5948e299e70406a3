// The touch screen's scaling factor: set once, applied to design rectangles so
// that touching rectangles still touch, and to widgets, their limits and
// layouts, skipping the widgets that lay themselves out.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "support/QZTestFixture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Checks the process-wide scaling factor and the ways it is applied: to plain coordinates, to
// rectangles and to trees of widgets with their layouts. The factor is static and a second set is
// refused, so the fixture resets it around every test; without that, only the first test to set a
// factor would get its own. Tests set the factor first, then scale, and compare with results
// worked out by hand.
class ScreenScalingTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
    }
    void TearDown() override
    {
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
};

// A widget class the scaling leaves alone, as the strips lay themselves out.
class cChannelStripWidget : public QWidget
{
    Q_OBJECT
};

TEST_F(ScreenScalingTest, FactorFromScreenHeightIsCutToFiftieths)
{
    struct Case { int height; double factor; };
    // The values fit height / 768 cut down to a fiftieth: 800 gives 52.08 fiftieths, so 52 / 50 =
    // 1.04, and 767 gives 49.93, so 49 / 50 = 0.98.
    const Case cases[] = {{800, 1.04}, {768, 1.0}, {1000, 1.3}, {1200, 1.56}, {767, 0.98}};
    for (const Case& c : cases)
        EXPECT_NEAR(cScreenScaling::FactorForScreenHeight(c.height), c.factor, 1e-6) << c.height;
    // The cell size of the I/O screen follows the factor in fiftieths.
    EXPECT_EQ(static_cast<int>(cScreenScaling::FactorForScreenHeight(800) * 50), 52);
}

TEST_F(ScreenScalingTest, CoordinatesTruncateTowardsZero)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cScreenScaling::Scaled(100), 150);
    EXPECT_EQ(cScreenScaling::Scaled(-10), -15);
    EXPECT_EQ(cScreenScaling::Scaled(3), 4);
    // -4.5 becomes -4; rounding down would give -5.
    EXPECT_EQ(cScreenScaling::Scaled(-3), -4);
}

TEST_F(ScreenScalingTest, SecondFactorIsRefusedAndTheFirstKept)
{
    cScreenScaling::SetScalingFactor(1.25);
    ExpectError("Cannot reset the scaling factor once initially set");
    cScreenScaling::SetScalingFactor(2.0);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 1.25);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetQMLFontScalingFactor(), 1.25);
}

TEST_F(ScreenScalingTest, RectanglesThatTouchStillTouch)
{
    cScreenScaling::SetScalingFactor(1.24);
    const QRect left = cScreenScaling::GetScaledGeometry(0, 0, 112, 50);
    const QRect right = cScreenScaling::GetScaledGeometry(112, 0, 30, 50);
    // QRect::right() is left + width - 1, hence the + 1. The shared edge is 112 * 1.24 = 138.88,
    // cut to 138 on both sides.
    EXPECT_EQ(left.right() + 1, right.left());
    const QRect same = cScreenScaling::GetScaledGeometry(QRect(112, 0, 30, 50));
    EXPECT_EQ(same, right);
}

TEST_F(ScreenScalingTest, FactorOneLeavesEverythingAlone)
{
    EXPECT_EQ(cScreenScaling::GetScaledGeometry(17, 23, 101, 55), QRect(17, 23, 101, 55));
    QWidget widget;
    widget.setGeometry(10, 20, 30, 40);
    widget.setMinimumSize(7, 9);
    cScreenScaling::ScaleWidget(&widget);
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(widget.minimumSize(), QSize(7, 9));
    // A null widget must be accepted; the check is simply that the call returns.
    cScreenScaling::ScaleWidget(nullptr);
}

TEST_F(ScreenScalingTest, WidgetLimitsAndLayoutsScale)
{
    cScreenScaling::SetScalingFactor(1.5);
    QWidget form;
    auto* child = new QWidget(&form);
    child->setMinimumSize(11, 20);
    child->setMaximumWidth(100);
    child->setGeometry(10, 10, 100, 60);
    auto* grandchild = new QWidget(child);
    grandchild->setGeometry(2, 2, 20, 20);
    auto* layout = new QGridLayout(child);
    layout->setContentsMargins(3, 4, 5, 6);
    layout->setHorizontalSpacing(7);
    layout->setVerticalSpacing(9);
    auto* spacer = new QSpacerItem(10, 21, QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addItem(spacer, 0, 0);
    auto* strip = new cChannelStripWidget;
    strip->setParent(&form);
    strip->setGeometry(0, 0, 50, 50);

    cScreenScaling::ScaleWidgetUIChildren(&form);

    EXPECT_EQ(child->pos(), QPoint(15, 15));
    EXPECT_EQ(child->minimumSize(), QSize(17, 30));  // 16.5 rounds up
    EXPECT_EQ(child->maximumWidth(), 150);
    // No maximum height was set, so Qt's "no limit" value must come through unmultiplied.
    EXPECT_EQ(child->maximumHeight(), 16777215);
    // QWidget clamps its size to its maximum, so the width reaches 150 only if the limit of 100 is
    // raised first.
    EXPECT_EQ(child->size(), QSize(150, 90));
    EXPECT_EQ(grandchild->geometry(), QRect(3, 3, 30, 30));
    // Margins and spacings truncate, unlike the minimum size: 3 gives 4.5, cut to 4, and a spacing
    // of 7 gives 10.5, cut to 10.
    EXPECT_EQ(layout->contentsMargins(), QMargins(4, 6, 7, 9));
    EXPECT_EQ(layout->horizontalSpacing(), 10);
    EXPECT_EQ(layout->verticalSpacing(), 13);
    EXPECT_EQ(spacer->sizeHint(), QSize(15, 31));
    // QSpacerItem::changeSize falls back to Minimum policies when none are passed, so scaling has
    // to keep the old ones.
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 50, 50));
}

} // namespace

#include "ScreenScalingTest.moc"
