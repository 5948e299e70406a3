// The East panel: its three pages, page requests from swipes, slides between
// the pages the surface reports, the Setup overlay and the configuration
// changes that rebuild the pages.
#include "EastTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"
#include "KRX/TouchScreen/Forms/EastComponentForm.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QSet>

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

class EastComponentFormTest : public cEastTest
{
protected:
    void SetUp() override
    {
        cEastTest::SetUp();
        if (IsSkipped())
            return;
        mManager = Probe("Soft Rotaries Control Manager", 6);
        AllowError("UpdateNewObject needs overloading to enable sync-up");
        AllowError("when user interface dialog is NULL");
        mRotaries = SoftRotaries();
        mForm = new cEastComponentForm(eTouchScreenProcessing, nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenProcessing, mForm, QSize(112, 541));
        mHolder->show();
        Settle();
    }
    void TearDown() override
    {
        DestroyPages();
        cEastTest::TearDown();
    }
    void DestroyPages() override
    {
        mHolder.reset();
        mForm = nullptr;
    }
    // The surface reports its page, as the manager hears it from the page switch.
    void Surface(UBYTE page)
    {
        cProbeNetObject* pageSwitch = static_cast<cProbeNetObject*>(
            gRegistryRouter->FindObjectByName("Control Surface Processing East Page Switch Manager"));
        pageSwitch->SetParameter(0x1000, {page}, true);
        Settle();
    }
    // The page requests the manager sent to the surface's page switch.
    std::vector<tBytes> Requests()
    {
        cProbeNetObject* pageSwitch = static_cast<cProbeNetObject*>(
            gRegistryRouter->FindObjectByName("Control Surface Processing East Page Switch Manager"));
        Pump();
        std::vector<tBytes> sent = pageSwitch->DataReceivedWithMethod(0x1000);
        pageSwitch->ClearReceived();
        return sent;
    }
    cProbeNetObject* mManager = nullptr;
    cTFTSoftRotaryManager* mRotaries = nullptr;
    cEastComponentForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(EastComponentFormTest, SwipesAskTheSurfaceAndOnlyItsReportTurnsThePage)
{
    EXPECT_EQ(mForm->GetCurrentPage(), 0);
    EXPECT_TRUE(mForm->GetPage(0)->IsActive());
    EXPECT_STREQ(mForm->GetPage(2)->GetPageNetObject()->GetObjectName(), "East Page 3 Pr");
    Requests();
    // A swipe right on page 0 asks nothing; left asks for page 1.
    mForm->PageLeft();
    EXPECT_TRUE(Requests().empty());
    // The request goes to the surface through the manager, whose page report
    // turns the panel.
    mForm->PageRight();
    EXPECT_EQ(Requests(), std::vector<tBytes>{{1}});
    Settle();
    EXPECT_EQ(mForm->GetCurrentPage(), 1);
    // Mid-slide no page drives the surface; both are shown and forced.
    EXPECT_FALSE(mForm->GetPage(0)->IsActive());
    EXPECT_FALSE(mForm->GetPage(1)->IsActive());
    EXPECT_TRUE(mForm->GetPage(0)->IsForced());
    EXPECT_TRUE(mForm->IsAnimating());

    // A change mid-slide completes the running slide first.
    Surface(2);
    EXPECT_EQ(mForm->GetCurrentPage(), 2);
    EXPECT_FALSE(mForm->GetPage(0)->IsPageVisible());
    EXPECT_FALSE(mForm->GetPage(1)->IsActive());
    mForm->AnimationFinished();
    EXPECT_TRUE(mForm->GetPage(2)->IsActive());
    EXPECT_FALSE(mForm->GetPage(2)->IsForced());
    EXPECT_EQ(mForm->GetPage(2)->pos(), QPoint(0, 0));
    EXPECT_EQ(mForm->GetPage(1)->pos().x(), 112);

    // On the last page a left swipe asks for the middle one, a right one nothing.
    Requests();
    mForm->PageRight();
    EXPECT_TRUE(Requests().empty());
    mForm->PageLeft();
    EXPECT_EQ(Requests(), std::vector<tBytes>{{1}});
    Settle();
    EXPECT_EQ(mForm->GetCurrentPage(), 1);
    // A page of 3 or more changes nothing.
    mForm->SetCurrentPage(3);
    EXPECT_EQ(mForm->GetCurrentPage(), 1);
}

TEST_F(EastComponentFormTest, TheOverlayOpensTheSetupAndConfigurationsRebuild)
{
    cSetupSwitchAccess* previous = cSetupSwitchAccess::Instance();
    EXPECT_FALSE(mForm->GetSetupOverlay()->isVisible());
    mForm->SetupSwitchState(true);
    EXPECT_TRUE(mForm->GetSetupOverlay()->isVisible());
    emit mForm->GetSetupOverlay()->Pressed(QPoint(5, 5));
    EXPECT_TRUE(mForm->GetSetupForm()->IsShown());
    // A show restore leaves the setup open; another configuration change closes it.
    mForm->MixerConfigurationChanged(true);
    EXPECT_TRUE(mForm->GetSetupForm()->IsShown());
    mForm->MixerConfigurationChanged(false);
    EXPECT_FALSE(mForm->GetSetupForm()->IsShown());
    mForm->SetupSwitchState(false);
    EXPECT_FALSE(mForm->GetSetupOverlay()->isVisible());
    EXPECT_EQ(cSetupSwitchAccess::Instance(), previous);
}

TEST_F(EastComponentFormTest, TheFirstPageShowsItsBlocksInAPicture)
{
    // The surface's first page: gate over compressor, following the selection.
    Select(Input(2));
    sSoftPage page;
    page.mUpper = Block(1, eSoftRotaryFollowSel);
    page.mLower = Block(3, eSoftRotaryFollowSel);
    for (sSoftControlBlock* block : {&page.mUpper, &page.mLower})
        for (int r = 0; r < 3; ++r)
            block->mFields[sSoftControlBlock::eLEDColour1 + r] = UBYTE(6 - 2 * r);
    tBytes bytes(page.mUpper.mFields, page.mUpper.mFields + 14);
    bytes.insert(bytes.end(), page.mLower.mFields, page.mLower.mFields + 14);
    mManager->SetParameter(4096, bytes, true);
    Settle();
    QCoreApplication::processEvents();
    cEastComponentPage* first = mForm->GetPage(0);
    ASSERT_NE(first->GetUpperBlock(), nullptr);
    EXPECT_TRUE(first->GetUpperBlock()->isVisible());
    const QImage picture = mHolder->grab().toImage();
    picture.save(TempPath() + "/east.png");
    // Kept where asked, to be looked at.
    if (!qgetenv("VORDA_EAST_CAPTURE").isEmpty())
        picture.save(QString::fromLocal8Bit(qgetenv("VORDA_EAST_CAPTURE")));
    // Not blank: the panel, the blocks' texts and knobs differ from the corner.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    EXPECT_EQ(first->GetUpperBlock()->GetTitle()->GetText(), "Gate");
    EXPECT_EQ(first->GetLowerBlock()->GetTitle()->GetText(), "Comp");
}

} // namespace
