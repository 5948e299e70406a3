// The shared layout and geometry operations: padding, twin texts, keyboard
// labels, nearness, location deltas, pastel shades, transparency, clearing
// children, the parent-path check and telling pointer events from the rest.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "WidgetTestSupport.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class UIUtilityTest : public cFontsTest
{
};

// The length counts only the digits before the first point. Zeros go after a minus sign, so "-0.5"
// padded to 3 becomes "-000.5", and "1.2.3" padded to 2 gains a single zero.
TEST_F(UIUtilityTest, PadNumberString)
{
    struct Case {
        const char* text;
        int length;
        // Matters only when the whole part is longer than the length: true keeps its leading
        // digits, so "1234" at 3 gives "123", and false leaves the number as it is.
        bool truncate;
        const char* padded;
    };
    const Case cases[] = {
        {"7", 2, false, "07"},       {"-0.5", 3, false, "-000.5"}, {"", 2, false, "00"},
        {"12.5", 0, true, ".5"},     {"5", 3, false, "005"},       {"-5.25", 3, false, "-005.25"},
        {"1234", 3, false, "1234"},  {"1234", 3, true, "123"},     {"1.2.3", 2, false, "01.2.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cUIUtility::PadNumberString(c.text, c.length, c.truncate), QString(c.padded)) << c.text;
}

TEST_F(UIUtilityTest, FullLocationDelta)
{
    struct Case {
        QPoint point;
        sLocationDelta delta;
    };
    // The rectangle covers columns and rows 10 and 11, but distances run to the edges 10 and 12,
    // so a point at 12 is still 0 away. The X and Y of a result are the point's offset from the
    // top left, limited to 0..1: (13, 14) has offset (3, 4), which becomes (1, 1).
    const QRect rect(10, 10, 2, 2);
    const Case cases[] = {
        {{13, 14}, {2, 1, 1}},  // corner: sqrt(5) from (12, 12), rounded
        {{12, 11}, {0, 1, 1}},  // first column past the right edge
        {{9, 11}, {1, 0, 1}},   // one left
        {{11, 10}, {0, 1, 0}},  // inside
        {{11, 9}, {1, 1, 0}},   // one above
        {{10, 12}, {0, 0, 1}},  // first row below
        {{10, 20}, {8, 0, 1}},  // below
        {{7, 6}, {5, 0, 0}},    // top-left corner: 3-4-5
        {{20, 11}, {8, 1, 1}},  // right
    };
    for (const Case& c : cases) {
        const sLocationDelta delta = cUIUtility::GetFullLocationDelta(c.point, rect);
        EXPECT_EQ(delta, c.delta) << c.point.x() << "," << c.point.y() << " gave " << delta.Description().toStdString();
        EXPECT_EQ(cUIUtility::GetLocationDelta(c.point, rect), int(c.delta.mDelta));
    }
    // A rectangle of no width has no nearest pixel. All three fields take the largest int, so any
    // real distance compares as smaller.
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect(0, 0, 0, 5)),
              sLocationDelta(2147483647u, 2147483647, 2147483647));
    // An unset delta starts at 6 and not 0, so it does not read as a point inside the rectangle.
    EXPECT_EQ(sLocationDelta().Description(), QString("Delta:6  X:0 Y:0"));
    EXPECT_EQ(sLocationDelta(3, 4, 5).GetPoint(), QPoint(4, 5));
}

TEST_F(UIUtilityTest, NearBoundsOfAWidgetReachesTwentyPixels)
{
    QWidget widget;
    widget.resize(50, 30);
    // The event carries the point in the widget's own coordinates, so the bounds it is compared
    // with start at (0, 0) wherever the widget stands.
    auto near = [&](QPoint p) {
        QMouseEvent event(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return cUIUtility::IsNearBounds(&widget, &event);
    };
    EXPECT_TRUE(near(QPoint(-20, 10)));
    EXPECT_FALSE(near(QPoint(-21, 10)));
    EXPECT_TRUE(near(QPoint(69, 49)));  // right() 49 + 20, bottom() 29 + 20
    EXPECT_FALSE(near(QPoint(70, 10)));
    EXPECT_FALSE(near(QPoint(10, 50)));
    // The margin counts from the last pixel: right() is 9, so with a margin of 3 column 12 is
    // still near and column 13 is not.
    EXPECT_TRUE(cUIUtility::IsNearBounds(QRect(0, 0, 10, 10), QPoint(12, 12), 3));
    EXPECT_FALSE(cUIUtility::IsNearBounds(QRect(0, 0, 10, 10), QPoint(13, 12), 3));
}

TEST_F(UIUtilityTest, DistancesAndPastel)
{
    EXPECT_DOUBLE_EQ(cUIUtility::Distance(0, 0, 3, 4), 5.0);
    // The whole-number form rounds to the nearest value; truncation would give 3 in the next case.
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 1, 1), 1);  // 1.414
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 2, 3), 4);  // 3.606
    // The shade is added to red, green and blue, each capped at 255, so 250 + 10 stays at 255. The
    // alpha of 20 is not kept: the result is opaque.
    QColor colour(250, 100, 0, 20);
    EXPECT_EQ(cUIUtility::GetPastel(colour, 10), QColor(255, 110, 10, 255));
    // 245 + 10 lands exactly on 255, the last sum that needs no cap.
    QColor edge(244, 245, 0);
    EXPECT_EQ(cUIUtility::GetPastel(edge, 10), QColor(254, 255, 10));
}

// What a covering popup swallows: every mouse button and move event and every
// touch event, and nothing else (keys, paints, wheels, hovers pass).
TEST_F(UIUtilityTest, PointerEventsAreTheMouseAndTouchEvents)
{
    struct Case { QEvent::Type type; bool pointer; };
    const Case cases[] = {
        {QEvent::MouseButtonPress, true}, {QEvent::MouseButtonRelease, true}, {QEvent::MouseButtonDblClick, true},
        {QEvent::MouseMove, true},        {QEvent::TouchBegin, true},         {QEvent::TouchUpdate, true},
        {QEvent::TouchEnd, true},         {QEvent::TouchCancel, true},        {QEvent::KeyPress, false},
        {QEvent::Paint, false},           {QEvent::Wheel, false},             {QEvent::HoverMove, false},
        {QEvent::Enter, false},           {QEvent::Show, false},
    };
    for (const Case& c : cases) {
        // A bare QEvent carries nothing but its type, so the check must rest on type() alone and
        // must not cast to a mouse or touch event first.
        const QEvent event(c.type);
        EXPECT_EQ(cUIUtility::IsPointerEvent(&event), c.pointer) << int(c.type);
    }
    EXPECT_FALSE(cUIUtility::IsPointerEvent(nullptr));
}

TEST_F(UIUtilityTest, KeyboardLabels)
{
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Tab), QString("Tab"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Control), QString("Ctrl"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock), QString("Caps"));
    // A printable character is its own label, the space included; only keys such as Tab need a
    // name.
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel('a'), QString("a"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(' '), QString(" "));
    // The expectation comes before the call that logs. An unknown key is reported by its number
    // and gives an empty label.
    ExpectError(QString("%1 is an unknown key Id").arg(int(Qt::Key_Meta)).toStdString());
    EXPECT_TRUE(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Meta).isEmpty());
}

TEST_F(UIUtilityTest, TwinTextDisplaysShareABaseline)
{
    cTextDisplay big("-12.5", mFonts->mStyleWhite20);
    cTextDisplay small("dB", mFonts->mStyleWhite10);
    const QSize bigSize = big.sizeHint();
    const QSize smallSize = small.sizeHint();
    // The difference in ascent is how far the smaller text must be lowered to share the baseline.
    // It has to be above 0, or the checks below would also pass without any lowering.
    const int drop = big.GetAscent() - small.GetAscent();
    ASSERT_GT(drop, 0);

    const QRect rect(5, 0, 200, 40);
    const int top = (40 - bigSize.height()) / 2;
    cUIUtility::LayoutTwinTextDisplays(rect, &big, &small, cUIUtility::ALIGN_RIGHT);
    // Right alignment puts the end of the second text on the rectangle's end, so both widths are
    // taken off 5 + 200.
    const int x = 5 + 200 - bigSize.width() - smallSize.width();
    EXPECT_EQ(big.geometry(), QRect(x, top, bigSize.width(), bigSize.height()));
    EXPECT_EQ(small.geometry(), QRect(x + bigSize.width(), top + drop, smallSize.width(), smallSize.height()));

    // The smaller first: the larger second starts at the centre line, the first drops.
    cUIUtility::LayoutTwinTextDisplays(rect, &small, &big, cUIUtility::ALIGN_LEFT);
    // The height of the first display sets the centring even when it is the smaller one; the drop
    // goes to the text with the smaller ascent, whichever place it has.
    const int smallTop = (40 - smallSize.height()) / 2;
    EXPECT_EQ(big.geometry().topLeft(), QPoint(5 + smallSize.width(), smallTop));
    EXPECT_EQ(small.geometry().topLeft(), QPoint(5, smallTop + drop));

    // Alone and centred: the missing second counts as -1 wide.
    cUIUtility::LayoutTwinTextDisplays(rect, &big, nullptr, cUIUtility::ALIGN_CENTRE);
    // With a display 60 wide this is 5 + 141 / 2 = 75, as the integer division drops the half.
    EXPECT_EQ(big.geometry().x(), 5 + (200 - bigSize.width() + 1) / 2);
    cUIUtility::LayoutTwinTextDisplays(rect, nullptr, nullptr, cUIUtility::ALIGN_CENTRE);

    ExpectError("Unhandled enum value");
    // An alignment outside the enum is logged and leaves x at 0, not at the rectangle's left edge
    // of 5.
    cUIUtility::LayoutTwinTextDisplays(rect, &big, nullptr, cUIUtility::eAlignment(7));
    EXPECT_EQ(big.geometry().x(), 0);
}

TEST_F(UIUtilityTest, TransparencyChildrenAndParentPath)
{
    QWidget root;
    root.setObjectName("Root");
    cUIUtility::SetTransparent(&root);
    // Qt picks the colour group by window state, so all three must be clear; otherwise the
    // background would come back when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(root.palette().brush(group, QPalette::Window).color(), QColor(0, 0, 0, 0));

    // This widget stays without a name on purpose: it is the gap in the path from the leaf up to
    // the root.
    auto* unnamed = new QWidget(&root);
    auto* leaf = new QWidget(unnamed);
    leaf->setObjectName("Leaf");
    auto* timer = new QTimer(&root);
    QPointer<QWidget> watchLeaf(leaf);
    QPointer<QTimer> watchTimer(timer);

    ExpectError("Invalid Object Path: Empty object name in path");
    cUIUtility::PrintObjectParentPath(leaf);
    EXPECT_EQ(ErrorCount("Invalid Object Path"), 1);
    // The root is named and has no parent, so its path is complete and the error count stays at 1.
    cUIUtility::PrintObjectParentPath(&root);
    EXPECT_EQ(ErrorCount("Invalid Object Path"), 1);

    // Children of every QObject kind go, the timer as well as the widgets, and at once: the
    // guarded pointers are null without an event loop having run. The leaf goes with its parent.
    cUIUtility::DeleteAllChildren(&root);
    EXPECT_TRUE(root.children().isEmpty());
    EXPECT_TRUE(watchLeaf.isNull());
    EXPECT_TRUE(watchTimer.isNull());
}

} // namespace
