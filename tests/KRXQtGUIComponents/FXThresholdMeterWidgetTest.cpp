// The dynamics band meters: the lit height from the level (or the level over
// the threshold), the threshold marker's row and its 18 dB offset, the frame,
// the inactive picture until a driver connects; and the value widget that
// hands its touches to another.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/FXMouseRedirectingValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using FXThresholdMeterWidgetTest = cGraphicsTest;

// -24 dB to +6 dB over 73 rows.
constexpr SWORD kLowest = -6144;
// Levels count 256 to the dB, so the scale spans 7680 units, a little over 105 to a row.
constexpr SWORD kHighest = 1536;

TEST_F(FXThresholdMeterWidgetTest, TheLitHeightFollowsTheLevelWithinTheScale)
{
    cFXThresholdMeterWidget meter(kLowest, kHighest);
    ASSERT_EQ(meter.size(), QSize(15, 73));
    EXPECT_TRUE(meter.IsSetupDone());
    const float scale = 73.0f / 7680.0f;
    EXPECT_FLOAT_EQ(meter.GetScale(), scale);
    struct sCase {
        GAIN level;
        int lit;
    } const cases[] = {
        {kLowest, 0}, {-32767, 0}, {kHighest, 73}, {6000, 73}, {0, int(6144 * scale)}, {-3072, int(3072 * scale)},
    };
    // Levels off either end are held to 0 or 73 rows, and a part row is dropped: level 0 is 6144
    // above the bottom, 58.4 rows, and lights 58. The property keeps the level as sent, even 6000
    // or -32767.
    for (const sCase& c : cases) {
        meter.NewMeterValueLog(c.level, 0);
        EXPECT_EQ(meter.GetLitHeight(), c.lit) << c.level;
        EXPECT_EQ(meter.property("MeterLevel").toInt(), c.level);
    }
}

TEST_F(FXThresholdMeterWidgetTest, TheThresholdCarriesTheOffsetAndTheMarkerIsNotClamped)
{
    cFXThresholdMeterWidget threshold(kLowest, kHighest);
    cFXThresholdFocusedMeterWidget focused(-1536, 1536);
    ASSERT_EQ(focused.size(), QSize(4, 34));
    const float scale = threshold.GetScale();

    // 4608 is 18 dB. The plain meter takes it off, leaving 0, whose row is int(1536 * scale) = 14
    // from the top; the focused meter below keeps the 4608.
    threshold.SetThreshold(4608);
    EXPECT_EQ(threshold.property("ThresholdLevel").toInt(), 0);
    EXPECT_EQ(threshold.GetThresholdRow(), int(1536 * scale));
    focused.SetThreshold(4608);
    EXPECT_EQ(focused.property("ThresholdLevel").toInt(), 4608);

    // Above the scale the marker leaves the top, below it the bottom.
    threshold.SetThreshold(4608 + 3072);
    // 7680 less the offset is 3072, which is 1536 above the top of the scale, so the row is -14.
    EXPECT_LT(threshold.GetThresholdRow(), 0);
    threshold.SetThreshold(4608 - 9000);
    EXPECT_GT(threshold.GetThresholdRow(), 73);

    // Whole-number halves: 15 / 2 is 7, so the left marker ends at 5 and the right one starts at
    // 9, leaving the middle free.
    EXPECT_EQ(threshold.GetMarkerLeftEnd(), 15 / 2 - 2);
    EXPECT_EQ(threshold.GetMarkerRightStart(), 15 / 2 + 2);
    // The focused meter shows the level over the threshold: 3 dB above a
    // threshold of -6 dB lights the top half of a +-6 dB scale.
    cFXThresholdFocusedMeterWidget relative(-1536, 1536);
    relative.SetThreshold(-1536);
    // The level is 768 over the threshold and so 2304 over the bottom of the scale; at 34 rows to
    // 3072 units that lights 25.
    relative.NewMeterValueLog(-768, 0);
    EXPECT_EQ(relative.GetLitHeight(), int((768 + 1536) * relative.GetScale()));
    // Level and threshold are now equal, the middle of the scale: 1536 * 34 / 3072 = 17 rows. No
    // new reading is sent, so the height must come from the level the meter kept.
    relative.SetThreshold(-768);
    EXPECT_EQ(relative.GetLitHeight(), 17) << "a new threshold moves the lit part";
}

TEST_F(FXThresholdMeterWidgetTest, ItShowsTheInactivePictureUntilADriverConnectsAndRepaintsOnlyTheChange)
{
    cFXThresholdMeterWidget meter(kLowest, kHighest);
    meter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
    meter.SetThreshold(4608);
    // Sent while no driver is connected; the level must be kept, since the lit part appears later
    // through SetConnected alone.
    meter.NewMeterValueLog(0, 0);

    // The frame: grey, white, black from the outside in.
    const QImage active = meter.GetActivePixmap().toImage();
    EXPECT_EQ(active.pixelColor(0, 40), QColor(153, 153, 153));
    EXPECT_EQ(active.pixelColor(1, 40), QColor(255, 255, 255));
    EXPECT_EQ(active.pixelColor(2, 40), QColor(0, 0, 0));

    const QImage inactive = meter.grab().toImage();
    // Column 7 lies between the two marker halves, and row 60 is within the 58 rows lit at level
    // 0, which run from 15 to 72; row 5, tested below, is above them.
    EXPECT_EQ(inactive.pixelColor(7, 60), meter.GetInactivePixmap().toImage().pixelColor(7, 60));
    EXPECT_NE(inactive.pixelColor(7, 60), active.pixelColor(7, 60)) << "lit only once connected";

    meter.SetConnected(true);
    const QImage lit = meter.grab().toImage();
    EXPECT_EQ(lit.pixelColor(7, 60), active.pixelColor(7, 60));
    EXPECT_EQ(lit.pixelColor(7, 5), meter.GetInactivePixmap().toImage().pixelColor(7, 5));
    // The marker at level 0: white filling at the edge, black tip inward.
    const int row = meter.GetThresholdRow();
    EXPECT_EQ(lit.pixelColor(0, row), QColor(255, 255, 255));
    EXPECT_EQ(lit.pixelColor(meter.GetMarkerLeftEnd(), row), QColor(0, 0, 0));

    QSignalSpy repaints(&meter, &cFXThresholdMeterWidget::UpdateThisRect);
    meter.NewMeterValueLog(0, 0);
    EXPECT_EQ(repaints.count(), 0) << "an unchanged level repaints nothing";
    meter.NewMeterValueLog(-3072, 0);
    ASSERT_EQ(repaints.count(), 1);
    const QRect rect = repaints.at(0).at(0).toRect();
    // The frame's three columns on each side stay out of the repaint. QRect's right is its last
    // column, hence 11, and the top is the old top of the lit part, row 73 - 58 = 15.
    EXPECT_EQ(rect.left(), 3);
    EXPECT_EQ(rect.right(), 15 - 4);
    EXPECT_EQ(rect.top(), 73 - int(6144 * meter.GetScale()));

    // A lower threshold repaints both the marker's old row and its new one,
    // so that no old marker is left on the meter.
    repaints.clear();
    // Read now, because SetThreshold moves the row from 14 to 43.
    const int oldRow = meter.GetThresholdRow();
    meter.SetThreshold(4608 - 3072);
    ASSERT_EQ(repaints.count(), 1);
    const QRect moved = repaints.at(0).at(0).toRect();
    // The single repaint must reach four rows past both markers, so it covers at least rows 10 to
    // 47.
    EXPECT_LE(moved.top(), oldRow - 4);
    EXPECT_GE(moved.bottom(), meter.GetThresholdRow() + 4);
}

// Linked to a unit that has sent nothing yet (an offline editor sends
// nothing at all), both meters show no level: on the screen exactly as a
// meter that was sent silence.
TEST_F(FXThresholdMeterWidgetTest, AConnectedMeterShowsNoLevelUntilItsFirstReading)
{
    // Takes the base class so that both kinds of meter go through the same steps; the reading is
    // the only difference between the two pictures compared.
    const auto shown = [](cFXThresholdMeterWidgetBase& meter, bool silence) {
        meter.SetThreshold(-2048);
        meter.SetConnected(true);
        if (silence)
            meter.NewMeterValueLog(MINUS_INFINITY, MINUS_INFINITY);
        meter.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&meter));
        return meter.grab().toImage();
    };
    cFXThresholdMeterWidget waiting(kLowest, kHighest);
    cFXThresholdMeterWidget silent(kLowest, kHighest);
    const QImage waitingImage = shown(waiting, false);
    EXPECT_EQ(waiting.GetLitHeight(), 0);
    EXPECT_EQ(waitingImage, shown(silent, true));

    // This scale lies wholly below zero. A starting level of 0 would be 2048 over the threshold of
    // -2048, beyond the top, and would light the whole meter.
    cFXThresholdFocusedMeterWidget focusedWaiting(-6912, -3072);
    cFXThresholdFocusedMeterWidget focusedSilent(-6912, -3072);
    const QImage focusedImage = shown(focusedWaiting, false);
    EXPECT_EQ(focusedWaiting.GetLitHeight(), 0);
    EXPECT_EQ(focusedImage, shown(focusedSilent, true));
    // QImage counts pictures of different formats as unequal, hence the conversion. The match also
    // shows that nothing is drawn over the inactive picture, not even a threshold marker.
    EXPECT_EQ(focusedImage, focusedWaiting.GetInactivePixmap().toImage().convertToFormat(focusedImage.format()));
}

TEST_F(FXThresholdMeterWidgetTest, ANarrowMeterPutsTheMarkerAtTheLeftEdge)
{
    cFXThresholdMeterWidget meter(kLowest, kHighest);
    meter.setFixedSize(3, 73);
    // Works out the marker ends for the new width: 3 / 2 - 2 would be -1 and is held at 0, while 3
    // / 2 + 2 gives 3, just past the last column.
    meter.SetScale();
    EXPECT_EQ(meter.GetMarkerLeftEnd(), 0);
    EXPECT_EQ(meter.GetMarkerRightStart(), 3);
}

TEST_F(FXThresholdMeterWidgetTest, TheRedirectingValueWidgetHandsOnLeftButtonTouchesOnly)
{
    // QSignalSpy can record the event pointer only if its type is registered.
    qRegisterMetaType<QMouseEvent*>("QMouseEvent*");
    const sFontStyle& style = cFontManager::Instance()->mStyleWhite9;
    cFXMouseRedirectingValueWidget source(style, cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    cFXMouseRedirectingValueWidget target(style, cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    EXPECT_EQ(source.size(), QSize(80, 40));
    QObject::connect(&source, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, &target,
                     &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
    QObject::connect(&source, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, &target,
                     &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
    QObject::connect(&source, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, &target,
                     &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
    source.SetCurrentPos(0.5f);
    target.SetCurrentPos(0.5f);
    QSignalSpy presses(&source, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
    QSignalSpy pressed(&source, &cValueWidgetBase::Pressed);
    QSignalSpy moves(&source, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent);
    // The event lives on this lambda's stack. It reaches the target while sendEvent runs, because
    // connections within one thread are direct by default; a queued one would hold a dangling
    // pointer.
    auto send = [](QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };

    source.SetMouseRedirectingEnabled(true);
    send(&source, QEvent::MouseButtonPress, {40, 20}, Qt::RightButton, Qt::RightButton);
    send(&source, QEvent::MouseMove, {40, 0}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(presses.count(), 0);
    EXPECT_EQ(moves.count(), 0) << "a drag without the left button does nothing";

    send(&source, QEvent::MouseButtonPress, {40, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(presses.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
    send(&source, QEvent::MouseMove, {40, 0}, Qt::NoButton, Qt::LeftButton);
    send(&source, QEvent::MouseButtonRelease, {40, 0}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_FLOAT_EQ(source.GetPosition(), 0.5f) << "the source itself stays";
    EXPECT_GT(target.GetPosition(), 0.5f) << "the target moved as if touched";

    // Without redirecting the widget acts itself.
    source.SetMouseRedirectingEnabled(false);
    // The connections are still in place and the target has moved already, so its present position
    // is the one to compare with.
    const float before = target.GetPosition();
    send(&source, QEvent::MouseButtonPress, {40, 20}, Qt::LeftButton, Qt::LeftButton);
    send(&source, QEvent::MouseMove, {40, 0}, Qt::NoButton, Qt::LeftButton);
    send(&source, QEvent::MouseButtonRelease, {40, 0}, Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(source.GetPosition(), 0.5f);
    EXPECT_FLOAT_EQ(target.GetPosition(), before);
}

} // namespace
