// The pan widget: drags across its 270-pixel travel (finer with Control, up
// is right), the needle's path, presses that toggle the external attachment
// when mouse control is suspended, and the disabled look.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/PanWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

class PanWidgetTest : public cGraphicsTest
{
protected:
    void SetUp() override
    {
        cGraphicsTest::SetUp();
        mPan = std::make_unique<cPanWidget>(nullptr);
        mPan->resize(70, 60);
        mPan->Init();
        mPan->SetMouseMoveControlEnabled(true);
        mPan->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mPan.get()));
    }
    void TearDown() override
    {
        mPan.reset();
        cGraphicsTest::TearDown();
    }
    void Press(QPoint at) { QTest::mousePress(mPan.get(), Qt::LeftButton, Qt::NoModifier, at); }
    void Release(QPoint at) { QTest::mouseRelease(mPan.get(), Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(mPan.get(), &move);
    }

    std::unique_ptr<cPanWidget> mPan;
};

TEST_F(PanWidgetTest, DragsAcrossTheTravel)
{
    EXPECT_FLOAT_EQ(mPan->GetPosition(), 1.0f) << "Init puts it full right";
    mPan->SetCurrentPos(0.0f);
    QSignalSpy changed(mPan.get(), &cUserControl::PositionChanged);
    const struct {
        QPoint by;
        Qt::KeyboardModifiers modifiers;
        float position;
    } steps[] = {
        {{135, 0}, Qt::NoModifier, 0.5f},
        {{0, -67}, Qt::NoModifier, 0.5f + 67 / 270.0f}, // up is right
        {{0, 67}, Qt::NoModifier, 0.5f},                // down is left
        {{270, 0}, Qt::ControlModifier, 0.625f},        // an eighth as far
        {{500, 0}, Qt::NoModifier, 1.0f},               // clamped
        {{-1000, 0}, Qt::NoModifier, 0.0f},
    };
    QPoint at(10, 10);
    Press(at);
    EXPECT_TRUE(mPan->IsDragging());
    EXPECT_TRUE(mPan->IsDisplayedAsConnected()) << "shown attached while pressed";
    for (const auto& step : steps) {
        at += step.by;
        Move(at, step.modifiers);
        EXPECT_NEAR(mPan->GetPosition(), step.position, 1e-5) << step.by.x() << "," << step.by.y();
    }
    Release(at);
    EXPECT_FALSE(mPan->IsDragging());
    EXPECT_FALSE(mPan->IsDisplayedAsConnected());
    EXPECT_EQ(changed.count(), 6);
    // Moving without a press does nothing.
    Move(at + QPoint(100, 0));
    EXPECT_FLOAT_EQ(mPan->GetPosition(), 0.0f);
}

TEST_F(PanWidgetTest, NeedleSwingsFrom120To60Degrees)
{
    // 70 wide: h 35, arc radius 58, centred at (35, 68).
    const struct {
        float position;
        double angle;
    } cases[] = {{0.0f, 120}, {0.5f, 90}, {1.0f, 60}};
    for (const auto& c : cases) {
        mPan->UpdateToPos(c.position);
        const QPainterPath* path = mPan->GetSliderPath();
        ASSERT_NE(path, nullptr);
        const QPointF tip = path->elementAt(0);
        const QPointF hub = path->elementAt(1);
        EXPECT_NEAR(hub.x(), 35, 1e-9);
        EXPECT_NEAR(hub.y(), 68, 1e-6);
        // Qt places points on an arc by its Bezier approximation: within 0.02 pixels.
        EXPECT_NEAR(tip.x(), 35 + 58 * std::cos(c.angle * M_PI / 180), 0.02) << c.position;
        EXPECT_NEAR(tip.y(), 68 - 58 * std::sin(c.angle * M_PI / 180), 0.02) << c.position;
    }
}

TEST_F(PanWidgetTest, SuspendedMouseControlTogglesTheAttachmentInsteadOfDragging)
{
    QSignalSpy pressed(mPan.get(), &cPanWidget::Pressed);
    mPan->SetMouseControlSuspended(true);
    Press(QPoint(10, 10));
    EXPECT_FALSE(mPan->IsDragging());
    Move(QPoint(200, 10));
    EXPECT_FLOAT_EQ(mPan->GetPosition(), 1.0f);
    Release(QPoint(200, 10));
    EXPECT_EQ(pressed.count(), 1);
    // Forced mouse control drags all the same.
    mPan->SetMouseControlForced(true);
    Press(QPoint(10, 10));
    Move(QPoint(10 - 27, 10));
    EXPECT_NEAR(mPan->GetPosition(), 0.9f, 1e-5);
    Release(QPoint(-17, 10));
}

TEST_F(PanWidgetTest, DisabledShowsItsBaseWithoutNeedle)
{
    mPan->UpdateToPos(0.5f);
    const QImage enabled = mPan->grab().toImage();
    mPan->setEnabled(false);
    const QImage disabled = mPan->grab().toImage();
    // The needle runs straight up the middle: red there only while enabled.
    const QColor needle = enabled.pixel(35, 14);
    EXPECT_GT(needle.red(), 150);
    EXPECT_LT(needle.green(), 100);
    EXPECT_NE(QColor(disabled.pixel(35, 14)), needle);
}

} // namespace
