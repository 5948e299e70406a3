// The Vek card page over a stand-in for the port's card object: its three
// modes, the description that follows the chosen one, the mode sent to and
// taken from the card object, and its description box's look.
#include "KRX/TouchScreen/Forms/Setup/Audio/VekOptionCardForm.h"

#include "AudioSetupPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <QPlainTextEdit>

#include <memory>

namespace {

// Runs the page against a probe object that takes the card's place, so both directions of the mode
// setting can be checked. SetUp() makes and links the probe first; the page is built on the first
// Page() call and finds it already there. After a change on either side a test calls Step(), and
// only then looks at the widgets or at what the probe received.
class VekOptionCardFormTest : public cAudioSetupPageTest
{
protected:
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        // A skip in the base SetUp() returns only from that function, so it is checked again here.
        if (IsSkipped())
            return;
        mCard = StandIn("Vek Option Card, Port 1", 3, false);
        ASSERT_NE(mCard, nullptr);
        LinkAll();
    }
    void DestroyPages() override
    {
        // The page was constructed with the host's pointer, so it goes first. Both resets do
        // nothing if Page() was never called.
        mPage.reset();
        mHost.reset();
    }
    cVekOptionCardForm* Page()
    {
        // Later calls return the same page, so its state carries over within a test.
        if (!mPage) {
            mHost = std::make_unique<cFormBase>(nullptr);
            mPage = std::make_unique<cVekOptionCardForm>(0, mHost.get(), mHost.get());
            Settle();
            Tick();
        }
        return mPage.get();
    }
    void Step()
    {
        Settle();
        Tick(2);
        Pump();
    }

    cProbeNetObject* mCard = nullptr;
    // Declared before the page: members are destroyed in reverse order, so the host outlives it
    // here too.
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cVekOptionCardForm> mPage;
};

TEST_F(VekOptionCardFormTest, TheModesGoToTheCardAndComeBack)
{
    cListSelectionWidget* list = Page()->GetUi().mModeListSelection;
    QPlainTextEdit* box = Page()->GetUi().mDescriptionLabel;
    ASSERT_EQ(list->Count(), 3);
    // Without a card record, the first mode until the card object says otherwise.
    EXPECT_EQ(list->CurrentIndex(), 0);
    EXPECT_EQ(list->GetSelectedItemText(), "1- Redundancy On");
    EXPECT_TRUE(box->toPlainText().startsWith("Used for two cable redundant backup"));
    EXPECT_TRUE(box->isReadOnly());

    // The value counts from zero: 1 selects the entry labelled "2-".
    mCard->SetParameter(0x1002, {1}, true);
    Step();
    EXPECT_EQ(list->GetSelectedItemText(), "2- Redundancy Off: In1-64 from Link1");
    EXPECT_EQ(box->toPlainText(), "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\n"
                                  "Link 2 (no inputs) Example:\n- Daisy chain 64 outputs to another Vek card");

    list->SetCurrentIndex(2);
    Step();
    EXPECT_EQ(list->GetSelectedItemText(), "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    // Earlier sends may be in the list, so only the last is compared; back() needs it non-empty.
    const auto sent = mCard->DataReceivedWithMethod(0x1002);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::vector<UBYTE>({2}));
    EXPECT_TRUE(box->toPlainText().startsWith("Link 1 (inputs 1-32):"));
}

TEST_F(VekOptionCardFormTest, TheDescriptionStyleFollowsTheScale)
{
    EXPECT_EQ(cVekOptionCardForm::DescriptionStyleSheet(1.0),
              "QPlainTextEdit {border: 1px solid;border-color: rgb(185,223,249);border-radius: 6px;"
              "padding-top: 0px;padding-left: 0px;padding-right: 0px;background-color: rgb(62,74,83);"
              "selection-background-color: rgb(62,74,83);color: white;selection-color: white;}");
    // Fractions are kept: 1 x 1.25 = 1.25 and 6 x 1.25 = 7.5.
    const QString scaled = cVekOptionCardForm::DescriptionStyleSheet(1.25);
    EXPECT_TRUE(scaled.contains("border: 1.25px solid;"));
    EXPECT_TRUE(scaled.contains("border-radius: 7.5px;"));
}

} // namespace
