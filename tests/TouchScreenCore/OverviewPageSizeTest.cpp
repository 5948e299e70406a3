// The overview pages' size and block geometry under screen scaling.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "OverviewTestSupport.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TextFitTestSupport.h"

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

namespace {

// Both pages shown at each screen factor: every block lies whole inside the
// page, apart from the others, and its titled panel covers exactly the block,
// so each panel's border shows on all four sides.
TEST_F(OverviewPageSizeTest, EveryBlockShowsWholeWithItsBorderAtEveryScale)
{
    // Widths the parametric curve can draw (the fixture's 0x8000 is past the
    // last one).
    for (UWORD band = 0; band < 4; ++band)
        mSelector->SetParameter(UWORD(4135 + 5 * band), Word(0x0300), false);
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(factor);
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        cInputOverviewForm input(nullptr, nullptr);
        cMixOverviewForm mix(nullptr, nullptr);
        for (QWidget* page : {static_cast<QWidget*>(&input), static_cast<QWidget*>(&mix)}) {
            SCOPED_TRACE(page->objectName().toStdString());
            page->show();
            LinkAll();
            Pump();
            SettleLayouts();
            QList<QWidget*> blocks;
            for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (child->findChild<cStyledPanel*>("mPanel", Qt::FindDirectChildrenOnly))
                    blocks << child;
            ASSERT_EQ(blocks.size(), page == &input ? 8 : 6);
            for (int i = 0; i < blocks.size(); ++i) {
                QWidget* block = blocks[i];
                const std::string name = block->objectName().toStdString();
                EXPECT_TRUE(page->rect().contains(block->geometry())) << name;
                EXPECT_EQ(block->findChild<cStyledPanel*>("mPanel")->geometry(), block->rect()) << name;
                for (int j = i + 1; j < blocks.size(); ++j)
                    EXPECT_FALSE(block->geometry().intersects(blocks[j]->geometry()))
                        << name << " and " << blocks[j]->objectName().toStdString();
            }
        }
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
    Pump();
}

} // namespace
