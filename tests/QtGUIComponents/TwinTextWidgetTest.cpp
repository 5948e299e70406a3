// Value and unit texts side by side: the layout's items, the widget's feed
// from a value interpreter and the attachment colour.
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "ControlDoubles.h"
#include "DragTestSupport.h"
#include "SignalLog.h"
#include "TextSourceDoubles.h"
#include "WidgetTestSupport.h"

#include <QWidgetItem>

#include <memory>

namespace {

using TwinTextTest = cFontsTest;

// Until SetTextDisplays is called the layout is empty. Afterwards the first display sits at index
// 0 and the second at index 1, and an index outside that range, negative or too large, gives null.
TEST_F(TwinTextTest, LayoutItemsAreTheTwoDisplaysAndTakingOneLeavesTheOther)
{
    QWidget holder;
    cTextDisplay first(QString("12"), mFonts->mStyleWhite20, &holder);
    cTextDisplay second(QString("dB"), mFonts->mStyleWhite9, &holder);
    cTwinTextLayout layout;
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(layout.itemAt(0), nullptr);

    layout.SetTextDisplays(&first, &second, cUIUtility::ALIGN_LEFT);
    ASSERT_EQ(layout.count(), 2);
    EXPECT_EQ(layout.itemAt(0)->widget(), &first);
    EXPECT_EQ(layout.itemAt(1)->widget(), &second);
    EXPECT_EQ(layout.itemAt(2), nullptr);
    EXPECT_EQ(layout.takeAt(2), nullptr);
    EXPECT_EQ(layout.takeAt(-1), nullptr);
    layout.addItem(new QWidgetItem(&holder));  // ignored: items come only from the displays
    EXPECT_EQ(layout.count(), 2);

    // QLayout::takeAt passes the item to its caller, so the unique_ptr deletes it. A QWidgetItem
    // does not delete its widget, which is why first can still be used below.
    std::unique_ptr<QLayoutItem> taken(layout.takeAt(0));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->widget(), &first);
    // The remaining display moves down to index 0, so code that empties the layout must keep
    // taking index 0 instead of counting upwards.
    ASSERT_EQ(layout.count(), 1);
    EXPECT_EQ(layout.itemAt(0)->widget(), &second);
    // The displays are not the layout's: both outlive it.
    EXPECT_EQ(first.parentWidget(), &holder);
}

TEST_F(TwinTextTest, PlacesBothTextsOnOneBaselineByAlignment)
{
    QWidget holder;
    cTextDisplay value(QString("-12.5"), mFonts->mStyleWhite20, &holder);
    cTextDisplay units(QString("dB"), mFonts->mStyleWhite9, &holder);
    cTwinTextLayout layout;
    layout.SetTextDisplays(&value, &units, cUIUtility::ALIGN_CENTRE);
    // Side by side the widths add up, while the height is that of the taller text. The same size
    // serves as the hint, so the layout asks for no spare room.
    const QSize minimum = layout.minimumSize();
    EXPECT_EQ(minimum.width(), value.minimumSizeHint().width() + units.minimumSizeHint().width());
    EXPECT_EQ(minimum.height(), std::max(value.minimumSizeHint().height(), units.minimumSizeHint().height()));
    EXPECT_EQ(layout.sizeHint(), minimum);

    // The area starts at x 10 and not 0, so a layout that forgot to add the area's left edge would
    // fail the centring check.
    const QRect area(10, 0, 200, 60);
    layout.setGeometry(area);
    EXPECT_EQ(value.y() + value.GetAscent(), units.y() + units.GetAscent());
    // QRect::right() is the last column inside the rectangle, so one more is the first free
    // column: the units follow the value without a gap.
    EXPECT_EQ(units.x(), value.geometry().right() + 1);
    // Centred: equal room either side, to a pixel.
    const int left = value.x() - area.left();
    // Both right edges are inclusive, so their difference is the number of free columns. An odd
    // remainder leaves one side a pixel wider.
    const int right = area.right() - units.geometry().right();
    EXPECT_LE(std::abs(left - right), 1);
    // Only the value is centred in height; the units are shifted to meet its baseline. The area's
    // top is 0, so it needs no adding.
    EXPECT_EQ(value.y(), (area.height() - value.height()) / 2);
}

TEST_F(TwinTextTest, WidgetShowsTheInterpretersTextsAtOnceAndFollowsThem)
{
    cTestValueInterpreter interpreter;
    interpreter.mValue = "3.5";
    interpreter.mUnits = "ms";
    cTwinTextWidget twin(mFonts->mStyleWhite14, mFonts->mStyleWhite9);
    // Connecting asks the interpreter for one broadcast, without which the displays would not show
    // its texts until the next change.
    twin.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(interpreter.mBroadcasts, 1);
    EXPECT_EQ(twin.GetValueDisplay()->GetText(), QString("3.5"));
    EXPECT_EQ(twin.GetUnitsDisplay()->GetText(), QString("ms"));
    interpreter.Set("40", "s");
    EXPECT_EQ(twin.GetValueDisplay()->GetText(), QString("40"));
    EXPECT_EQ(twin.GetUnitsDisplay()->GetText(), QString("s"));
    EXPECT_EQ(twin.palette().color(QPalette::Window).alpha(), 0);
    EXPECT_EQ(twin.layout()->count(), 2);
}

TEST_F(TwinTextTest, ABackgroundIsDrawnBehindBothTexts)
{
    cTwinTextWidget twin(mFonts->mStyleWhite14, mFonts->mStyleWhite9);
    twin.resize(120, 30);
    twin.GetValueDisplay()->SetText("3.5");
    twin.GetUnitsDisplay()->SetText("ms");
    // The widget is never shown, so activate() places the displays now instead of waiting for a
    // layout event. The sampling below needs their final geometry.
    twin.layout()->activate();
    const QColor green(0, 160, 0);
    twin.SetBackground(green);
    const QImage image = RenderWidget(twin);
    for (const cTextDisplay* display : {twin.GetValueDisplay(), twin.GetUnitsDisplay()}) {
        const QRect area = display->geometry();
        ASSERT_FALSE(area.isEmpty());
        // The point one pixel in from the corner shows the colour only if the display paints no
        // other background over the widget's.
        EXPECT_EQ(image.pixelColor(area.topLeft() + QPoint(1, 1)), green) << display->GetText().toStdString();
    }
}

// Counts the receivers of the attached-look signal.
class cCountedControl : public cTestUserControl
{
public:
    // receivers() is protected in QObject, so counting needs a subclass. The text in SIGNAL must
    // match the signal's signature, argument type included.
    int LookReceivers() const { return receivers(SIGNAL(DisplayAsConnected(bool))); }
};

// One matching pixel is enough, because glyphs fill only part of the image and their blended edges
// differ from the text's own colour.
bool TwinHasPixelNear(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelNear(image.pixel(x, y), colour, 30))
                return true;
    return false;
}

TEST_F(TwinTextTest, AttachedLookColoursBothTextsAndConnectsOnce)
{
    cTwinTextWidget twin(mFonts->mStyleWhite14, mFonts->mStyleWhite14);
    twin.GetValueDisplay()->SetText("88");
    twin.GetUnitsDisplay()->SetText("MM");
    twin.resize(twin.sizeHint());
    cCountedControl control;
    twin.ConnectToExternalControlState(&control);
    twin.ConnectToExternalControlState(&control);
    EXPECT_EQ(control.LookReceivers(), 2);  // one per display, not one per call

    const QColor orange(255, 165, 0);
    // Each display is rendered alone, so a coloured value cannot hide units that kept their old
    // colour.
    auto render = [](cTextDisplay* display) {
        return RenderWidget(*display).convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_FALSE(TwinHasPixelNear(render(twin.GetValueDisplay()), orange));
    control.DisplayAsConnectedToExternalControl();
    EXPECT_TRUE(TwinHasPixelNear(render(twin.GetValueDisplay()), orange));
    EXPECT_TRUE(TwinHasPixelNear(render(twin.GetUnitsDisplay()), orange));
    control.DisplayAsDisconnectedFromExternalControl();
    EXPECT_FALSE(TwinHasPixelNear(render(twin.GetUnitsDisplay()), orange));
}

TEST_F(TwinTextTest, LeftPressesAreReported)
{
    cTwinTextWidget twin(mFonts->mStyleWhite14, mFonts->mStyleWhite9);
    auto presses = RecordSignal(&twin, &cTwinTextWidget::MousePressed);
    // The right button goes first, at the same point, so the empty log shows that the button
    // decides and not the position.
    SendPointer(twin, QEvent::MouseButtonPress, QPoint(2, 2), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(presses->empty());
    SendPointer(twin, QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_EQ(presses->size(), 1u);
}

} // namespace
