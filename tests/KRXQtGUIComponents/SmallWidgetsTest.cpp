// Small widgets: the clock writes only changed fields and tells of each new
// time once, the coloured panel follows its switch state, the slider jumps to
// the pressed point, the compact value widget packs its texts on one baseline.
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/CustomValueWidget.h"
#include "KRX/KRXQtGUIComponents/KRXSlider.h"
#include "KRX/KRXQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "GraphicsFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QMouseEvent>
#include <QPainterPath>
#include <QTimer>

namespace {

class SmallWidgetsTest : public cGraphicsTest
{
};

TEST_F(SmallWidgetsTest, ClockWritesOnlyChangedFields)
{
    cClockWidget clock;
    // Two updates a second, so a new second shows at most about half a second late. Many updates
    // then find nothing changed, which is why the clock skips unchanged fields.
    EXPECT_EQ(clock.GetTimer()->interval(), 500);
    EXPECT_TRUE(clock.GetTimer()->isActive());
    EXPECT_EQ(clock.GetWrites(0), 1) << "the first update writes every field";

    QTime now(9, 5, 3);
    // The lambda holds a reference, so assigning to now moves the clock's time. The new time is
    // read only at the next update.
    clock.SetTimeSource([&now] { return now; });
    // What follows the clock hears of each new time once, and of no update
    // that wrote nothing.
    int shown = 0;
    QObject::connect(&clock, &cClockWidget::TimeShown, [&shown] { ++shown; });
    clock.UpdateTime();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(clock.GetHoursField()->GetText(), "09");
    EXPECT_EQ(clock.GetMinutesField()->GetText(), "05");
    EXPECT_EQ(clock.GetSecondsField()->GetText(), "03");
    // Taken as a base and not assumed, because the constructor already wrote the real time. If
    // that was between nine and ten, the hours did not have to be written again.
    const int writes[3] = {clock.GetWrites(0), clock.GetWrites(1), clock.GetWrites(2)};

    now = QTime(9, 5, 4);
    clock.UpdateTime();
    // The second call finds the same time, so it must neither write a field nor emit: shown goes
    // to 2, not 3.
    clock.UpdateTime();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(clock.GetWrites(0), writes[0]);
    EXPECT_EQ(clock.GetWrites(1), writes[1]);
    EXPECT_EQ(clock.GetWrites(2), writes[2] + 1);
    now = QTime(9, 6, 0);
    clock.UpdateTime();
    EXPECT_EQ(shown, 3) << "minutes and seconds written together";
    EXPECT_EQ(clock.GetWrites(0), writes[0]);
    EXPECT_EQ(clock.GetWrites(1), writes[1] + 1);
    EXPECT_EQ(clock.GetMinutesField()->GetText(), "06");
    EXPECT_EQ(clock.GetSecondsField()->GetText(), "00");
}

// The home page's clock on the screen, as the X server holds it: each second
// its timer writes shows at once, as the clock drawn afresh shows it.
TEST_F(SmallWidgetsTest, TheClockTicksOnTheScreen)
{
    // The offscreen platform has no X window to read back.
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "the screen is read back from the X server";
    QTime now(19, 40, 52);
    cClockWidget clock;
    // Stopped so that only the calls below write to the fields.
    clock.GetTimer()->stop();
    clock.SetTimeSource([&now] { return now; });
    clock.UpdateTime();
    clock.move(0, 0);
    clock.show();
    // Before the window is exposed nothing has been painted, and the first picture would not show
    // the clock.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clock, 5000));
    QCoreApplication::processEvents();
    // Reads the window as the screen holds it. Both sides are brought to one pixel format, so the
    // comparison is of colours only.
    auto onScreen = [&] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(clock.winId(), 0, 0, clock.width(), clock.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = onScreen();
    for (int second = 53; second <= 58; ++second) {
        now = QTime(19, 40, second);
        clock.UpdateTime();
        QCoreApplication::processEvents();
        const QImage shown = onScreen();
        // grab() paints the widget anew, so a field whose repaint never reached the screen makes
        // the two differ. The check against the picture of second 52 makes sure that the screen
        // changed at all.
        EXPECT_EQ(shown, clock.grab().toImage().convertToFormat(QImage::Format_RGB32)) << second;
        EXPECT_NE(shown, before) << second;
    }
}

TEST_F(SmallWidgetsTest, ColouredPanelFollowsItsState)
{
    cSwitchableColouredPanel panel(nullptr, Qt::darkGray, Qt::green);
    panel.resize(40, 20);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::darkGray));
    // The lit colour is not tied to state 1: 2 gives it as well.
    panel.SetState(2);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::green));
    EXPECT_EQ(panel.grab().toImage().pixelColor(20, 10), QColor(Qt::green));
    panel.SetState(0);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::darkGray));
}

TEST_F(SmallWidgetsTest, SliderJumpsToThePress)
{
    // The value is the press's share of the width times the maximum, rounded: 50 of 200 gives 25,
    // and 49.6 gives 24.8 and so also 25. A width of 0 gives 0 in place of a division by zero.
    const struct {
        double x;
        int width, maximum, value;
    } cases[] = {{50, 200, 100, 25}, {0, 200, 100, 0}, {200, 200, 100, 100}, {49.6, 200, 100, 25}, {10, 0, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cKRXSlider::ValueForPress(c.x, c.width, c.maximum), c.value) << c.x;

    cKRXSlider slider;
    slider.setRange(0, 100);
    slider.resize(200, 30);
    // Keeps only the first change. The slider has to go straight to 25, and a first step to some
    // other value on the way would be caught here.
    int firstSeen = -1;
    QObject::connect(&slider, &QSlider::valueChanged, [&](int v) {
        if (firstSeen < 0)
            firstSeen = v;
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 15), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    EXPECT_EQ(firstSeen, 25);
    EXPECT_TRUE(slider.styleSheet().startsWith("QSlider::groove:horizontal {background-color: rgb(110, 110, 110);"));
}

} // namespace

namespace {

class CompactValueWidgetTest : public cGraphicsTest
{
};

TEST_F(CompactValueWidgetTest, PackedAroundItsTextsOnOneBaseline)
{
    const cFontManager* fonts = cFontManager::Instance();
    for (int margin : {0, 4}) {
        cCompactValueWidget widget(nullptr, margin);
        widget.Init(fonts->mStyleWhite20, fonts->mStyleWhite9, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, nullptr);
        int changes = 0;
        // Connected after Init, so the signals of the setup are not counted. More than one may
        // follow, since setting a text can cause a layout too; hence the check for at least one.
        QObject::connect(&widget, &cCompactValueWidget::ContentChanged, [&] { ++changes; });
        widget.GetTextDisplay()->SetText("-12.5");
        widget.GetUnitsTextDisplay()->SetText("dB");
        widget.LayoutTextDisplays();
        const QRect value = widget.GetTextDisplay()->geometry();
        const QRect units = widget.GetUnitsTextDisplay()->geometry();
        EXPECT_GE(changes, 1) << margin;
        // The minimum size covers the texts alone, and the margin is added on both sides: with a
        // margin of 4 the widget is 8 larger each way.
        EXPECT_EQ(widget.size(), widget.minimumSize() + QSize(2 * margin, 2 * margin)) << margin;
        EXPECT_EQ(value.left(), margin);
        // QRect::right() is the last column inside the rectangle, so the next free one is right()
        // + 1.
        EXPECT_EQ(units.left(), value.right() + 1) << "the units start where the value ends";
        // One baseline: each top sits its ascent above it.
        const int valueAscent = QFontMetrics(fonts->mStyleWhite20.mFont->mQFont).ascent();
        const int unitsAscent = QFontMetrics(fonts->mStyleWhite9.mFont->mQFont).ascent();
        EXPECT_EQ(value.top() + valueAscent, units.top() + unitsAscent);
        const int before = changes;
        widget.LayoutTextDisplays();
        EXPECT_EQ(changes, before) << "an unchanged layout reports nothing";
    }
}

} // namespace

namespace {

class CustomValueWidgetTest : public cGraphicsTest
{
protected:
    void SetUp() override
    {
        cGraphicsTest::SetUp();
        // The arc backgrounds are the painter's; these tests look at the indicator.
        AllowError("Not painted yet: CUSTOM_VALUE_");
    }
};

TEST_F(CustomValueWidgetTest, IndicatorColourFromTheStyleName)
{
    // The name is matched with its case. The lower-case yellow is not recognised and gets red,
    // which is what an unknown style falls back to.
    const struct {
        const char* style;
        QColor colour;
    } cases[] = {{"YELLOW_NO_LR", QColor(255, 255, 0)}, {"GREEN_NO_LR", QColor(0, 255, 0)},
                 {"RED_NO_LR", QColor(255, 0, 0)}, {"yellow_no_lr", QColor(255, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(cCustomValueWidget::ColourForStyle(c.style), c.colour) << c.style;
}

TEST_F(CustomValueWidgetTest, TickAtTheTopCentreAtHalfTravel)
{
    const sFontStyle& style = cFontManager::Instance()->mStyleWhite9;
    cCustomValueWidget tick(style, QSize(80, 40), cValueWidgetBase::DISPLAY_STYLE_SLIDER, false, nullptr);
    tick.SetCustomStyle("GREEN_NO_LR");
    tick.resize(80, 40);
    // The sizes come first, as the clip region and the slider's path depend on them.
    tick.UpdateSizes();
    EXPECT_EQ(tick.GetSliderColour(), QColor(0, 255, 0));
    EXPECT_FALSE(tick.GetClipRegion().isEmpty());
    // Moving and drawing are two steps: UpdateToPos sets the position, and the path is read only
    // after UpdateSliderPixmap has run for it. In an 80 wide widget half travel starts the tick at
    // x = 40, on the top edge.
    tick.UpdateToPos(0.5f);
    tick.UpdateSliderPixmap();
    ASSERT_NE(tick.GetSliderPath(), nullptr);
    const QPointF start = tick.GetSliderPath()->elementAt(0);
    EXPECT_NEAR(start.x(), 40, 1e-6);
    EXPECT_NEAR(start.y(), 0, 1e-6);
    tick.UpdateToPos(0.0f);
    tick.UpdateSliderPixmap();
    EXPECT_LT(QPointF(tick.GetSliderPath()->elementAt(0)).x(), 40) << "at 0 the tick leans left";

    cCustomValueWidget filled(style, QSize(60, 30), cValueWidgetBase::DISPLAY_STYLE_SLIDER, true, nullptr);
    filled.resize(60, 30);
    filled.UpdateToPos(0.0f);
    filled.UpdateSliderPixmap();
    // Kept as a number, because the next update replaces the path it was measured on.
    const double wide = filled.GetSliderPath()->boundingRect().width();
    filled.UpdateToPos(1.0f);
    filled.UpdateSliderPixmap();
    EXPECT_LT(filled.GetSliderPath()->boundingRect().width(), wide) << "the lit segment narrows";
}

} // namespace
