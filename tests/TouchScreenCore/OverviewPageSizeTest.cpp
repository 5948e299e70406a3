// The overview pages' size and block geometry under screen scaling.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "OverviewTestSupport.h"

#include <QMouseEvent>

namespace {

using OverviewPageSizeTest = cOverviewTest;

TEST_F(OverviewPageSizeTest, AtScaleOnePointTwoFiveAPageIs988By700AndTheBlocksScaleOnce)
{
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.25);
    {
        cInputOverviewForm input(nullptr, nullptr);
        cMixOverviewForm mix(nullptr, nullptr);
        Pump();
        EXPECT_EQ(input.size(), QSize(988, 700));
        EXPECT_EQ(mix.size(), QSize(988, 700));
        EXPECT_EQ(input.GetGateBlock()->geometry(), cScreenScaling::GetScaledGeometry(335, 10, 320, 267));
        EXPECT_EQ(input.GetDelayBlock()->geometry(), cScreenScaling::GetScaledGeometry(660, 419, 120, 131));
        EXPECT_EQ(mix.GetDelayBlock()->geometry(), cScreenScaling::GetScaledGeometry(660, 283, 120, 267));
        // Without a screen a touch is left alone.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        EXPECT_FALSE(input.eventFilter(input.GetGateBlock(), &press));
    }
    cScreenScaling::ResetForTests();
    Pump();
}

} // namespace
