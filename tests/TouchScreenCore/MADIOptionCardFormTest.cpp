// The MADI card page over a stand-in for the card's engine object: the
// redundant link hiding the routing, the routing byte both ways without an
// echo, and the aux BNC modes.
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "AudioSetupPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <memory>

namespace {

// Drives the MADI card page against a probe object in the card's place, checking the widgets on
// one side and the bytes the probe receives on the other. SetUp gives the probe its starting value
// and runs the links. The page itself is built by the first Page() call, so a test has to make
// that call before it sends values the page should show. After a change on either side a test
// calls Step(), and only then reads the result.
class MADIOptionCardFormTest : public cAudioSetupPageTest
{
protected:
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        if (IsSkipped())
            return;
        mCard = StandIn("MADI Set-up Option Card, 01", 8, false);
        ASSERT_NE(mCard, nullptr);
        // Redundant link on, as the card starts.
        mCard->SetParameter(4098, {1}, false);
        LinkAll();
    }
    void DestroyPages() override
    {
        // The page was built with the host as its parent form, so it goes first. A host destroyed
        // first could take its Qt child with it, and mPage would then delete it a second time.
        mPage.reset();
        mHost.reset();
    }
    cMADIOptionCardForm* Page()
    {
        if (!mPage) {
            mHost = std::make_unique<cFormBase>(nullptr);
            mPage = std::make_unique<cMADIOptionCardForm>(0, mHost.get(), mHost.get());
            mHost->show();
            Step();
        }
        return mPage.get();
    }
    void Step()
    {
        Settle();
        Tick(2);
        Pump();
    }
    QWidget* Routing() { return Page()->GetUi().mInputRoutingLabeledComponent; }

    cProbeNetObject* mCard = nullptr;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cMADIOptionCardForm> mPage;
};

TEST_F(MADIOptionCardFormTest, TheRedundantLinkHidesTheRouting)
{
    EXPECT_EQ(Page()->GetUi().mRedundantLinkSwitch->GetCurrentState(), 1);
    // isVisibleTo asks whether the routing would show along with the host, so the answer does not
    // depend on the host really being on screen.
    EXPECT_FALSE(Routing()->isVisibleTo(mHost.get()));
    Page()->GetUi().mRedundantLinkSwitch->SetState(0);
    Step();
    EXPECT_TRUE(Routing()->isVisibleTo(mHost.get()));
    EXPECT_EQ(mCard->DataReceivedWithMethod(4098).back(), std::vector<UBYTE>({0}));
}

TEST_F(MADIOptionCardFormTest, TheRoutingByteGoesBothWaysWithoutAnEcho)
{
    const QList<cSwitchWidget*>& buttons = Page()->GetInputRoutingButtons();
    ASSERT_EQ(buttons.size(), 8);
    mCard->ClearReceived();
    mCard->SetParameter(4101, {0xA5}, true);
    Step();
    // Block 0 is the lowest bit. 0xA5 is 1010 0101, which reads the same from either end, so the
    // order of the bits is settled by the press of button 1 below.
    const int expected[] = {1, 0, 1, 0, 0, 1, 0, 1};
    for (int block = 0; block < 8; ++block) {
        EXPECT_EQ(buttons[block]->GetCurrentState(), expected[block]) << block;
        EXPECT_EQ(buttons[block]->GetLabelText(), expected[block] ? "2" : "1") << block;
    }
    EXPECT_TRUE(mCard->DataReceivedWithMethod(4101).empty());

    // All blocks go back to 0 first, so the press of button 1 leaves one bit set: 1 << 1 = 2.
    mCard->SetParameter(4101, {0}, true);
    Step();
    buttons[1]->SetState(1);
    Step();
    ASSERT_FALSE(mCard->DataReceivedWithMethod(4101).empty());
    EXPECT_EQ(mCard->DataReceivedWithMethod(4101).back(), std::vector<UBYTE>({2}));
}

TEST_F(MADIOptionCardFormTest, AuxBNCModesMapToRows)
{
    cListSelectionWidget* list = Page()->GetUi().mAuxBNCModeCombo;
    ASSERT_EQ(list->Count(), 3);
    // The mode byte is not the row number: mode 3 selects row 2, the last of three.
    mCard->SetParameter(4099, {3}, true);
    Step();
    EXPECT_EQ(list->CurrentIndex(), 2);
    EXPECT_EQ(list->GetSelectedItemText(), "Word Clock Out");
    mCard->SetParameter(4099, {1}, true);
    Step();
    EXPECT_EQ(list->GetSelectedItemText(), "Out 1 Mirror");
    mCard->ClearReceived();
    list->SetCurrentIndex(0);
    Step();
    ASSERT_FALSE(mCard->DataReceivedWithMethod(4099).empty());
    EXPECT_EQ(mCard->DataReceivedWithMethod(4099).back(), std::vector<UBYTE>({0}));
    EXPECT_EQ(cMADIOptionCardForm::EngineObjectName(3), QByteArray("MADI Set-up Option Card, 04"));
}

} // namespace
