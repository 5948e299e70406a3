// Small widgets: the clock writes only changed fields, the coloured panel
// follows its switch state, the slider jumps to the pressed point, the
// compact value widget packs its texts on one baseline.
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/KRXSlider.h"
#include "KRX/KRXQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "GraphicsFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

namespace {

class SmallWidgetsTest : public cGraphicsTest
{
};

TEST_F(SmallWidgetsTest, ClockWritesOnlyChangedFields)
{
    cClockWidget clock;
    EXPECT_EQ(clock.GetTimer()->interval(), 500);
    EXPECT_TRUE(clock.GetTimer()->isActive());
    EXPECT_EQ(clock.GetWrites(0), 1) << "the first update writes every field";

    QTime now(9, 5, 3);
    clock.SetTimeSource([&now] { return now; });
    clock.UpdateTime();
    EXPECT_EQ(clock.GetHoursField()->GetText(), "09");
    EXPECT_EQ(clock.GetMinutesField()->GetText(), "05");
    EXPECT_EQ(clock.GetSecondsField()->GetText(), "03");
    const int writes[3] = {clock.GetWrites(0), clock.GetWrites(1), clock.GetWrites(2)};

    now = QTime(9, 5, 4);
    clock.UpdateTime();
    clock.UpdateTime();
    EXPECT_EQ(clock.GetWrites(0), writes[0]);
    EXPECT_EQ(clock.GetWrites(1), writes[1]);
    EXPECT_EQ(clock.GetWrites(2), writes[2] + 1);
    now = QTime(9, 6, 0);
    clock.UpdateTime();
    EXPECT_EQ(clock.GetWrites(0), writes[0]);
    EXPECT_EQ(clock.GetWrites(1), writes[1] + 1);
    EXPECT_EQ(clock.GetMinutesField()->GetText(), "06");
    EXPECT_EQ(clock.GetSecondsField()->GetText(), "00");
}

TEST_F(SmallWidgetsTest, ColouredPanelFollowsItsState)
{
    cSwitchableColouredPanel panel(nullptr, Qt::darkGray, Qt::green);
    panel.resize(40, 20);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::darkGray));
    panel.SetState(2);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::green));
    EXPECT_EQ(panel.grab().toImage().pixelColor(20, 10), QColor(Qt::green));
    panel.SetState(0);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(Qt::darkGray));
}

TEST_F(SmallWidgetsTest, SliderJumpsToThePress)
{
    const struct {
        double x;
        int width, maximum, value;
    } cases[] = {{50, 200, 100, 25}, {0, 200, 100, 0}, {200, 200, 100, 100}, {49.6, 200, 100, 25}, {10, 0, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cKRXSlider::ValueForPress(c.x, c.width, c.maximum), c.value) << c.x;

    cKRXSlider slider;
    slider.setRange(0, 100);
    slider.resize(200, 30);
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
        QObject::connect(&widget, &cCompactValueWidget::ContentChanged, [&] { ++changes; });
        widget.GetTextDisplay()->SetText("-12.5");
        widget.GetUnitsTextDisplay()->SetText("dB");
        widget.LayoutTextDisplays();
        const QRect value = widget.GetTextDisplay()->geometry();
        const QRect units = widget.GetUnitsTextDisplay()->geometry();
        EXPECT_GE(changes, 1) << margin;
        EXPECT_EQ(widget.size(), widget.minimumSize() + QSize(2 * margin, 2 * margin)) << margin;
        EXPECT_EQ(value.left(), margin);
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
