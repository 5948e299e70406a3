// The FX unit page: the panel of the unit feeding the selected FX send or
// return, kept, reset, replaced or discarded as the unit changes effect type,
// and a bounded wait for the system builder before a panel on screen changes.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "ProcessingTestSupport.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"

namespace {

class FXUnitFormTest : public cProcessingPageTest
{
protected:
    void SetUp() override
    {
        // The holder makes the effects' image set, as in the program.
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cProcessingPageTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NE(mHolder->GetFXRack(), nullptr);
        cFXUnitForm::SetClockForTests([this] { return mNow; });
    }
    void DestroyPages() override
    {
        cFXUnitForm::SetClockForTests({});
        mPage.reset();
        mProbe.reset();
    }
    void TearDown() override
    {
        cProcessingPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    cFXUnit* Unit(UBYTE n) const { return mHolder->GetFXRack()->GetFXUnit(n); }

    qint64 mNow = 1000;
    std::unique_ptr<cFXUnitForm> mPage;
    std::unique_ptr<cProbeNetObject> mProbe;
};

TEST_F(FXUnitFormTest, TheSelectedFXSendOrReturnChoosesTheUnitAndOtherKindsLeaveIt)
{
    mPage = std::make_unique<cFXUnitForm>(nullptr);
    EXPECT_EQ(mPage->objectName(), "cFXUnitForm");
    ASSERT_NE(mPage->GetPanel(0), nullptr);
    EXPECT_EQ(mPage->GetLibraryForm()->GetFXUnit(), 0);

    cChannel* send = Channel(eMonoFXSendChannelStrip, 1);
    ASSERT_NE(send, nullptr);
    Select(send);
    const UBYTE unit = send->GetFXUnitNumber();
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(mPage->GetFXUnitNumber(), unit);
    cFXControlUnitBase* panel = mPage->GetPanel(unit);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(mPage->GetActiveChildForm(), panel);
    EXPECT_EQ(mPage->GetLibraryForm()->GetFXManagerName(), "FX Manager 02");

    Select(Channel(eInputChannelStrip, 0));
    EXPECT_EQ(mPage->GetFXUnitNumber(), unit);

    // The FX return of the same unit shows the same panel, not a new one.
    cChannel* ret = nullptr;
    for (UBYTE n = 0; n < 16 && !ret; ++n)
        if (cChannel* candidate = Channel(eFXReturnChannelStrip, n))
            if (candidate->GetFXUnitNumber() == unit)
                ret = candidate;
    ASSERT_NE(ret, nullptr);
    Select(ret);
    EXPECT_EQ(mPage->GetPanel(unit), panel);
    EXPECT_EQ(mPage->GetChannel(), ret);

    // The empty unit's panel: the effect-panel size, named for its place and
    // type, on the empty unit's face.
    EXPECT_EQ(panel->size(), cFXGUIIdentity::GetFXSize());
    EXPECT_TRUE(panel->objectName().startsWith("FXControlUnitBase: FXUnitForm "));
    EXPECT_TRUE(panel->objectName().endsWith(":  2"));
    auto* images = dynamic_cast<cFXImages*>(mHolder->GetFXImages());
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(panel->GetBackground().toImage().size(), QSize(790, 272));
    EXPECT_EQ(panel->GetBackground().toImage().convertToFormat(QImage::Format_RGB32).pixel(400, 100),
              images->GetNullFXUnitBackground().convertToFormat(QImage::Format_RGB32).pixel(400, 100));
}

TEST_F(FXUnitFormTest, TypeChangesResetReplaceOrDiscardPanels)
{
    mPage = std::make_unique<cFXUnitForm>(nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    mPage->show();
    cFXControlUnitBase* shown = mPage->GetPanel(0);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());

    // A unit not on screen: its panel goes, and comes back for the new type.
    Select(Channel(eMonoFXSendChannelStrip, 1));
    ASSERT_NE(mPage->GetPanel(1), nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    Unit(1)->UpdateProgramType(IFX_PROG_ROOM);
    EXPECT_EQ(mPage->GetPanel(1), nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 1));
    ASSERT_NE(mPage->GetPanel(1), nullptr);
    EXPECT_EQ(mPage->GetPanel(1)->GetFXUnitType(), 1);
    EXPECT_NE(mPage->GetPanel(1)->findChild<cPermissionBlockingWidget*>(), nullptr);

    // The unit on screen loading another program of the same type only
    // resets its panel, which then names the new program.
    shown = mPage->GetPanel(1);
    Unit(1)->UpdateProgramType(IFX_PROG_HALL);
    EXPECT_EQ(mPage->GetPanel(1), shown);
    auto* reverb = dynamic_cast<cZorel1FXControlUnit*>(shown);
    ASSERT_NE(reverb, nullptr);
    EXPECT_EQ(reverb->GetTitle()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_HALL) + " :");

    // Another type replaces it at once, shown and active.
    Unit(1)->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    cFXControlUnitBase* replaced = mPage->GetPanel(1);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetFXUnitType(), 2);
    EXPECT_TRUE(replaced->isVisible());
    EXPECT_EQ(mPage->GetActiveChildForm(), replaced);
}

// The page not on screen: another type of the unit it follows discards that
// unit's panel, which was its active child form; the page keeps no pointer
// to it, and showing the page again builds and activates the new panel.
TEST_F(FXUnitFormTest, ADiscardedActivePanelIsNoLongerThePagesActiveChild)
{
    mPage = std::make_unique<cFXUnitForm>(nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    cFXControlUnitBase* panel = mPage->GetPanel(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(mPage->GetActiveChildForm(), panel);
    ASSERT_FALSE(panel->isVisible());
    Unit(0)->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    EXPECT_EQ(mPage->GetPanel(0), nullptr);
    EXPECT_EQ(mPage->GetActiveChildForm(), nullptr);
    mPage->AboutToShowForm();
    ASSERT_NE(mPage->GetPanel(0), nullptr);
    EXPECT_EQ(mPage->GetPanel(0)->GetFXUnitType(), 2);
    EXPECT_EQ(mPage->GetActiveChildForm(), mPage->GetPanel(0));
    mPage->AboutToHideForm();
}

TEST_F(FXUnitFormTest, APanelOnScreenWaitsForTheBuilderButNotForever)
{
    mPage = std::make_unique<cFXUnitForm>(nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    mPage->show();
    cFXControlUnitBase* before = mPage->GetPanel(0);

    // The builder busy with a link to an object still to come.
    CreateAssignmentsUtility("Late Peer", 0x1000, "Nowhere Yet", 0x1000, false, 0, 0);
    Tick();
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    Unit(0)->UpdateProgramType(IFX_PROG_FLANGER);
    EXPECT_TRUE(mPage->IsWaitingForBuilder());
    EXPECT_EQ(mPage->GetPanel(0), before);

    // Once the builder has made its links, the change goes ahead.
    mProbe = std::make_unique<cProbeNetObject>("Late Peer", 1);
    auto destination = std::make_unique<cProbeNetObject>("Nowhere Yet", 1);
    LinkAll();
    mPage->CheckPendingTypeChanges();
    EXPECT_FALSE(mPage->IsWaitingForBuilder());
    ASSERT_NE(mPage->GetPanel(0), nullptr);
    EXPECT_EQ(mPage->GetPanel(0)->GetFXUnitType(), 3);
    destination.reset();

    // A builder that stays busy: the page waits its bound, says so and goes on.
    CreateAssignmentsUtility("Never Coming", 0x1000, "Nowhere Yet", 0x1000, false, 0, 0);
    Tick();
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    Unit(0)->UpdateProgramType(IFX_PROG_CHORUS);
    mNow += cFXUnitForm::kBuilderWaitLimitMs - 1;
    mPage->CheckPendingTypeChanges();
    EXPECT_TRUE(mPage->IsWaitingForBuilder());
    EXPECT_EQ(mPage->GetPanel(0)->GetFXUnitType(), 3);
    mNow += 1;
    ExpectError("System builder still busy after 2000 ms");
    mPage->CheckPendingTypeChanges();
    EXPECT_FALSE(mPage->IsWaitingForBuilder());
    EXPECT_EQ(mPage->GetPanel(0)->GetFXUnitType(), 4);
    VerifyAndClearErrors();
    AllowError("Can't find");
}

TEST_F(FXUnitFormTest, ChangingTheScreensTabMarksTheLibraryPopupClosed)
{
    cTabWidget tabs(nullptr);
    auto* screen = new cFormBase(nullptr);
    cFormHolder holder(eTouchScreenUnified, screen, QSize(790, 600));
    mPage = std::make_unique<cFXUnitForm>(&tabs);
    mPage->SetFormHolder(&holder);
    mPage->GetLibraryForm()->SetPopupState(true);
    ASSERT_TRUE(mPage->GetLibraryForm()->IsPopupOpen());
    emit tabs.TabChanged(1);
    EXPECT_FALSE(mPage->GetLibraryForm()->IsPopupOpen());
}

} // namespace
