// The state map of stepped controls and the picture switch: positions to
// states, touches in each mode, the label's texts and styles, and the
// disabled and inverted looks.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/StateMapable.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class UserControlSwitchTest : public cGraphicsTest
{
protected:
    // One plain colour per state and look, so a grab tells which was drawn.
    static QColor Colour(int state, int look) { return QColor(40 + 60 * state, 20 + 80 * look, 200); }
    std::unique_ptr<cSwitchImages> Images(UBYTE states)
    {
        auto images = std::make_unique<cSwitchImages>(states);
        for (UBYTE s = 0; s < states; ++s)
            for (int look = 0; look < cSwitchImages::kNumberOfDisplayStates; ++look) {
                QPixmap pixmap(8, 8);
                pixmap.fill(Colour(s, look));
                images->SetPixmap(s, cSwitchImages::eDisplayState(look), pixmap);
            }
        return images;
    }
    std::unique_ptr<cUserControlSwitch> Switch(cSwitchImages* images)
    {
        auto control = std::make_unique<cUserControlSwitch>(images, nullptr);
        control->resize(40, 30);
        control->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(control.get()));
        return control;
    }
    // Sampled beside the label, which starts 2 pixels in.
    static QColor Shown(cUserControlSwitch* control) { return control->grab().toImage().pixelColor(1, 15); }
    static void Press(QWidget* w, QPoint at = {20, 15}) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at); }
    static void Release(QWidget* w, QPoint at = {20, 15}) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at); }
    static void Tap(QWidget* w)
    {
        Press(w);
        Release(w);
    }
};

TEST_F(UserControlSwitchTest, PositionsSelectTheStateAtOrBelowThem)
{
    struct sCase {
        UWORD states;
        float position;
        UBYTE state;
    };
    const sCase cases[] = {
        {3, 0.0f, 0}, {3, 0.4f, 0}, {3, 0.5f, 1}, {3, 0.99f, 1}, {3, 1.0f, 2}, {3, 1.2f, 2}, {3, -0.1f, 0},
        {2, 0.5f, 0}, {2, 1.0f, 1}, {1, 0.7f, 0}, {255, 1.0f, 254},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cStateMapable(c.states).GetCurrentIndex(c.position), c.state) << c.states << " " << c.position;

    // Linear-offset parameters: state i is 16 raw units above the lowest.
    cStateMapable two(2);
    two.SetStateMapForLinearOffsetParam({eIFXDSPParamType(0), "", 32768, 32784, eIFXDSPParamFormat(4)});
    EXPECT_EQ(two.GetStateMap(), (std::vector<float>{0.0f, 1.0f}));
    cStateMapable ten(10);
    ten.SetStateMapForLinearOffsetParam({eIFXDSPParamType(0), "", 32784, 32928, eIFXDSPParamFormat(4)});
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(ten.GetStateMap()[size_t(i)], float(i * (1.0 / 9))) << i;
    // Another format is logged and mapped the same way all the same.
    ExpectError("SetStateMapForParam cannot handle eIFXDSPParamFormat: 7  for eIFXDSPParamType: 12");
    cStateMapable other(2);
    other.SetStateMapForLinearOffsetParam({eIFXDSPParamType(12), "", 32768, 32784, eIFXDSPParamFormat(7)});
    EXPECT_EQ(other.GetStateMap(), (std::vector<float>{0.0f, 1.0f}));

    // A map of no states or more than 255 is refused and holds one state.
    ExpectError("A state map cannot have 0 states");
    ExpectError("A state map cannot have 256 states");
    EXPECT_EQ(cStateMapable(0).GetNumberOfStates(), 1);
    EXPECT_EQ(cStateMapable(256).GetNumberOfStates(), 1);
}

TEST_F(UserControlSwitchTest, TouchesStepTheStateByMode)
{
    struct sCase {
        const char* what;
        UBYTE states;
        bool momentary, pressActivated, radio;
        UBYTE start;
        // State after each press and after each release, for three taps.
        std::vector<UBYTE> afterPress, afterRelease;
        int changes;
    };
    const sCase cases[] = {
        {"two states", 2, false, true, false, 0, {1, 0, 1}, {1, 0, 1}, 3},
        {"three states", 3, false, true, false, 0, {1, 2, 0}, {1, 2, 0}, 3},
        {"one state", 1, false, true, false, 0, {0, 0, 0}, {0, 0, 0}, 0},
        {"momentary", 2, true, true, false, 0, {1, 1, 1}, {0, 0, 0}, 6},
        {"radio in state 1", 2, false, true, true, 1, {1, 1, 1}, {1, 1, 1}, 0},
        {"release activated", 3, false, false, false, 0, {0, 1, 2}, {1, 2, 0}, 3},
    };
    for (const sCase& c : cases) {
        auto images = Images(c.states);
        auto control = Switch(images.get());
        control->SetMomentary(c.momentary);
        control->SetPressActivated(c.pressActivated);
        control->SetRadioSwitch(c.radio);
        control->SetState(c.start);
        QSignalSpy changed(control.get(), &cUserControlSwitch::StateChangedSignal);
        QSignalSpy pressed(control.get(), &cUserControlSwitch::Pressed);
        QSignalSpy released(control.get(), &cUserControlSwitch::Released);
        for (size_t i = 0; i < 3; ++i) {
            Press(control.get());
            EXPECT_EQ(control->GetCurrentState(), c.afterPress[i]) << c.what << " press " << i;
            EXPECT_TRUE(control->IsPressed());
            Release(control.get());
            EXPECT_EQ(control->GetCurrentState(), c.afterRelease[i]) << c.what << " release " << i;
            EXPECT_FALSE(control->IsPressed());
        }
        EXPECT_EQ(changed.count(), c.changes) << c.what;
        EXPECT_EQ(pressed.count(), 3) << c.what;
        EXPECT_EQ(released.count(), 3) << c.what;
        // Each state change moved the position to a map entry.
        EXPECT_FLOAT_EQ(control->GetPosition(), control->GetStateMap()[control->GetCurrentState()]) << c.what;
    }
}

TEST_F(UserControlSwitchTest, AReleaseCountsOnlyNearTheSwitch)
{
    auto images = Images(2);
    auto control = Switch(images.get());
    control->SetPressActivated(false);
    QSignalSpy released(control.get(), &cUserControlSwitch::Released);
    // 25 pixels beyond the right edge: no step, no signal; 15 pixels: both.
    Press(control.get());
    Release(control.get(), {40 + 25, 15});
    EXPECT_EQ(control->GetCurrentState(), 0);
    EXPECT_EQ(released.count(), 0);
    Press(control.get());
    Release(control.get(), {40 + 15, 15});
    EXPECT_EQ(control->GetCurrentState(), 1);
    EXPECT_EQ(released.count(), 1);
    // A momentary switch returns to 0 wherever it is released.
    control->SetMomentary(true);
    control->SetState(0);
    Press(control.get());
    EXPECT_EQ(control->GetCurrentState(), 1);
    Release(control.get(), {200, 200});
    EXPECT_EQ(control->GetCurrentState(), 0);
    // The right button does nothing.
    QSignalSpy pressed(control.get(), &cUserControlSwitch::Pressed);
    QTest::mousePress(control.get(), Qt::RightButton, Qt::NoModifier, {20, 15});
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(control->IsPressed());
}

TEST_F(UserControlSwitchTest, StatesFromOutsideAndFromTheDriver)
{
    auto images = Images(3);
    auto control = Switch(images.get());
    QSignalSpy changed(control.get(), &cUserControlSwitch::StateChangedSignal);
    std::vector<int> states;
    QObject::connect(control.get(), &cUserControlSwitch::StateChangedSignal, [&states](UBYTE s) { states.push_back(s); });
    QSignalSpy moved(control.get(), &cUserControl::PositionChanged);
    control->SetState(0);
    EXPECT_EQ(changed.count(), 0);
    ExpectError("SwitchValue out of range (3)");
    control->SetState(3);
    EXPECT_EQ(control->GetCurrentState(), 0);
    EXPECT_EQ(changed.count(), 0);
    // A value between two states' positions shows the lower state and is
    // kept exactly until the user steps the switch.
    control->UpdateToPos(0.7f);
    EXPECT_EQ(control->GetCurrentState(), 1);
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.7f);
    control->UpdateToPos(0.9f);
    EXPECT_EQ(states, std::vector<int>{1});
    control->AdvanceState();
    EXPECT_EQ(control->GetCurrentState(), 2);
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(Shown(control.get()), Colour(2, cSwitchImages::UP));
}

TEST_F(UserControlSwitchTest, LabelDisabledAndInvertedLooks)
{
    auto images = Images(2);
    auto control = Switch(images.get());
    const cFontManager* fonts = cFontManager::Instance();
    // Texts before fonts: logged, made with the default styles.
    ExpectError("Call to SetLabelText() for unconstructed label!");
    control->SetLabelText("Off", "On");
    ASSERT_NE(control->GetLabel(), nullptr);
    EXPECT_EQ(control->GetLabel()->GetText(), "Off");
    control->SetFonts(fonts->mStyleWhite10, fonts->mStyleBlack12, fonts->mStyleGrey10);
    control->SetLabelText("Slow", "Fast");
    EXPECT_EQ(control->GetLabel()->geometry(), QRect(2, 1, 36, 28));
    control->SetState(1);
    EXPECT_EQ(control->GetLabel()->GetText(), "Fast");
    EXPECT_EQ(control->GetLabel()->GetFontStyle(), fonts->mStyleBlack12);

    // Inverted: the next state's picture, the real state's label.
    control->SetState(0);
    control->SetInverted(true);
    EXPECT_EQ(Shown(control.get()), Colour(1, cSwitchImages::UP));
    EXPECT_EQ(control->GetLabel()->GetText(), "Slow");
    control->SetInverted(false);

    // Disabled: its picture and style, and touches are ignored.
    control->setEnabled(false);
    EXPECT_EQ(Shown(control.get()), Colour(0, cSwitchImages::DISABLED));
    EXPECT_EQ(control->GetLabel()->GetFontStyle(), fonts->mStyleGrey10);
    QSignalSpy pressed(control.get(), &cUserControlSwitch::Pressed);
    Tap(control.get());
    EXPECT_EQ(control->GetCurrentState(), 0);
    EXPECT_EQ(pressed.count(), 0);
    control->setEnabled(true);
    EXPECT_EQ(control->GetLabel()->GetFontStyle(), fonts->mStyleWhite10);

    // Held down, the down picture; offsets shrink the drawn area.
    Press(control.get());
    EXPECT_EQ(Shown(control.get()), Colour(1, cSwitchImages::DOWN));
    Release(control.get());
    auto plain = Switch(images.get());
    plain->SetOffsets(3, 5);
    EXPECT_EQ(plain->GetOffsetLeft(), 3);
    EXPECT_EQ(plain->GetOffsetRight(), 3);
    EXPECT_EQ(plain->GetOffsetTop(), 5);
    EXPECT_EQ(plain->GetOffsetBottom(), 5);
    const QImage drawn = plain->grab().toImage();
    EXPECT_NE(drawn.pixelColor(1, 15), Colour(0, cSwitchImages::UP));
    EXPECT_NE(drawn.pixelColor(20, 2), Colour(0, cSwitchImages::UP));
    EXPECT_EQ(drawn.pixelColor(4, 6), Colour(0, cSwitchImages::UP));

    // The transparent touch area reports the left button only.
    cTransparentMouseWidget area(nullptr);
    area.resize(20, 20);
    QSignalSpy areaPressed(&area, &cTransparentMouseWidget::Pressed);
    QSignalSpy areaReleased(&area, &cTransparentMouseWidget::Released);
    Tap(&area);
    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(areaPressed.count(), 1);
    EXPECT_EQ(areaReleased.count(), 1);
}

} // namespace
