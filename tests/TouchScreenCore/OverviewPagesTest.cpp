// The input and mix overview pages on the processing screen: their blocks
// and size, the touch on a block that asks for its tab (consumed even when
// the screen refuses), and their channel library popups.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/EQOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "ProcessingTestSupport.h"

#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using F = cProcessingForm;

class OverviewPagesTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override { mHandler.reset(); }
    void Build()
    {
        mHandler = std::make_unique<cProcessingMenuHandler>(nullptr, eTouchScreenProcessing);
        mHandler->GetCurrentForm();
        mForm = mHandler->GetProcessingForm();
        ASSERT_NE(mForm, nullptr);
        Pump();
    }
    // The page of an overview tab, made by showing the tab.
    cFormBase* Overview(F::eTab tab)
    {
        mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(tab));
        Pump();
        return mForm->GetPage(tab);
    }
    cTab* Active() const { return mForm->GetTabWidget()->GetActiveTab(); }
    // Sends a button event to a block as Qt delivers it; true when the page took it.
    static bool Touch(cFormBase* page, QWidget* block, QEvent::Type type)
    {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        return page->eventFilter(block, &event);
    }

    std::unique_ptr<cProcessingMenuHandler> mHandler;
    cProcessingForm* mForm = nullptr;
};

TEST_F(OverviewPagesTest, EachBlockOfTheInputPageOpensItsTab)
{
    Build();
    Select(Channel(eInputChannelStrip, 0));
    auto* page = qobject_cast<cInputOverviewForm*>(Overview(F::TAB_INPUT_OVERVIEW));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "cInputOverviewForm");
    // 8 blocks, the library and its 5 popups.
    EXPECT_EQ(page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).count(), 14);
    struct sCase {
        QWidget* block;
        F::eTab tab;
    };
    const sCase cases[] = {
        {page->GetPreampBlock(), F::TAB_PREAMP},     {page->GetFiltersBlock(), F::TAB_FILTER},
        {page->GetGateBlock(), F::TAB_GATE},         {page->GetInsertABlock(), F::TAB_INS_A},
        {page->GetPEQBlock(), F::TAB_PEQ},           {page->GetCompressorBlock(), F::TAB_COMP},
        {page->GetInsertBBlock(), F::TAB_INS_B},     {page->GetDelayBlock(), F::TAB_INPUT_DELAY},
    };
    for (const sCase& c : cases)
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
            SCOPED_TRACE(c.block->objectName().toStdString() + (type == QEvent::MouseButtonPress ? " press" : " dbl"));
            Overview(F::TAB_INPUT_OVERVIEW);
            EXPECT_TRUE(Touch(page, c.block, type));
            Pump();
            EXPECT_EQ(Active(), mForm->GetTab(c.tab));
        }
    // Through Qt's delivery: the page watches its blocks.
    Overview(F::TAB_INPUT_OVERVIEW);
    QTest::mousePress(page->GetCompressorBlock(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    Pump();
    EXPECT_EQ(Active(), mForm->GetTab(F::TAB_COMP));
    // A release, or a press on anything that is no block, is not the page's.
    EXPECT_FALSE(Touch(page, page->GetGateBlock(), QEvent::MouseButtonRelease));
    EXPECT_FALSE(Touch(page, page, QEvent::MouseButtonPress));
    EXPECT_NE(page->findChild<cLibraryForm*>("cLibraryForm - Input"), nullptr);
}

TEST_F(OverviewPagesTest, ARefusedTabStillConsumesThePress)
{
    Build();
    Select(Channel(eInputChannelStrip, 0));
    auto* page = qobject_cast<cInputOverviewForm*>(Overview(F::TAB_INPUT_OVERVIEW));
    ASSERT_NE(page, nullptr);
    // A mix has no gate: the screen stays where it is.
    Select(Channel(eMonoGroupChannelStrip, 0));
    cTab* before = Active();
    EXPECT_TRUE(Touch(page, page->GetGateBlock(), QEvent::MouseButtonPress));
    Pump();
    EXPECT_EQ(Active(), before);
}

TEST_F(OverviewPagesTest, EachBlockOfTheMixPageOpensItsTab)
{
    Build();
    Select(Channel(eMonoGroupChannelStrip, 0));
    auto* page = qobject_cast<cMixOverviewForm*>(Overview(F::TAB_MIX_OVERVIEW));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "cMixOverviewForm");
    // 6 blocks, the library and its 5 popups.
    EXPECT_EQ(page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).count(), 12);
    struct sCase {
        QWidget* block;
        F::eTab tab;
    };
    const sCase cases[] = {
        {page->GetExtInBlock(), F::TAB_EXT_IN}, {page->GetInsertBlock(), F::TAB_INS_A},
        {page->GetPEQBlock(), F::TAB_PEQ},      {page->GetGEQBlock(), F::TAB_GEQ},
        {page->GetCompressorBlock(), F::TAB_COMP}, {page->GetDelayBlock(), F::TAB_MIX_DELAY},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.block->objectName().toStdString());
        Overview(F::TAB_MIX_OVERVIEW);
        EXPECT_TRUE(Touch(page, c.block, QEvent::MouseButtonPress));
        Pump();
        EXPECT_EQ(Active(), mForm->GetTab(c.tab));
    }
    EXPECT_NE(page->findChild<cLibraryForm*>("cLibraryForm - Mix"), nullptr);
}

} // namespace
