// The input stereo page: 64 pair switches from 1 / 2 to 127 / 128, the edited
// pairing against the rack's, Apply and Cancel, and pairings from elsewhere.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGridLayout>
#include <QTest>

namespace {

class StereoConfigFormTest : public cConfigPageTest
{
protected:
    cStereoConfigForm* Make()
    {
        mForm = Hold(new cStereoConfigForm(nullptr, &mServices));
        Pump();
        return mForm;
    }
    // Clears the pointer without deleting; the form was handed to Hold when it was made.
    void DestroyConfigPages() override { mForm = nullptr; }
    // The index counts from 0, so switch i covers channels 2i + 1 and 2i + 2: Pair(7) is 15 / 16.
    cSwitchWidget* Pair(int i) const { return mForm->GetPairSwitches()[i]; }
    bool ApplyOn() const { return mForm->GetUi()->mApplyButton->isEnabled(); }
    bool CancelOn() const { return mForm->GetUi()->mResetButton->isEnabled(); }
    void Confirm()
    {
        // The handler is called directly, so this works while the Apply button is disabled, as the
        // busy part of the apply test needs. A failed ASSERT below leaves this helper but not the
        // test that called it.
        mForm->ApplyButtonClicked();
        ASSERT_TRUE(mForm->GetConfirmationPopup()->IsDisplaying());
        mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    }

    cStereoConfigForm* mForm = nullptr;
};

TEST_F(StereoConfigFormTest, SixtyFourPairSwitchesInRowsOfEight)
{
    // The pairing is reported before the form exists, so the switches must pick it up while the
    // form is being set up.
    RackReportsPairs({0, 9, 63});
    Make();
    EXPECT_EQ(mForm->GetHelpTag(), "StereoConfig");
    ASSERT_EQ(mForm->GetPairSwitches().size(), 64);
    EXPECT_EQ(mForm->GetPairLabels().first()->GetText(), "1 / 2");
    EXPECT_EQ(mForm->GetPairLabels()[7]->GetText(), "15 / 16");
    EXPECT_EQ(mForm->GetPairLabels().last()->GetText(), "127 / 128");
    // 0 and 7 are the ends of the first row, 8 starts the second and 63 is the last switch.
    for (int i : {0, 7, 8, 63}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Pair(i)->objectName(), QString::number(i));
        EXPECT_EQ(Pair(i)->size(), QSize(55, 30));
        EXPECT_TRUE(Pair(i)->IsPressActivated());
    }
    // Pair 8 sits in the second row, below pair 0.
    Pump();
    mForm->GetContent()->adjustSize();
    // Mapping to the content widget gives both switches one common origin, whatever widgets lie
    // between.
    EXPECT_GT(Pair(8)->mapTo(mForm->GetContent(), QPoint()).y(), Pair(0)->mapTo(mForm->GetContent(), QPoint()).y());
    EXPECT_EQ(Pair(8)->mapTo(mForm->GetContent(), QPoint()).x(), Pair(0)->mapTo(mForm->GetContent(), QPoint()).x());
    EXPECT_EQ(mForm->GetContent()->width(), 700);
    EXPECT_LT(mForm->GetContent()->width(), mForm->GetUi()->mChannelsScrollArea->width());
    EXPECT_TRUE(mForm->GetUi()->mChannelsScrollArea->mVerticalFlick);
    EXPECT_EQ(mForm->GetUi()->mChannelsScrollArea->mVerticalFlickThreshold, 20);
    // The rack's pairing shows; nothing is pending.
    EXPECT_EQ(Pair(0)->GetCurrentState(), 1);
    EXPECT_EQ(Pair(9)->GetCurrentState(), 1);
    EXPECT_EQ(Pair(1)->GetCurrentState(), 0);
    EXPECT_EQ(Pair(0)->GetLabelText(), "Stereo");
    EXPECT_EQ(Pair(1)->GetLabelText(), "Mono");
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
}

TEST_F(StereoConfigFormTest, APressEditsTheCopyAndBackAgainLeavesNothingToApply)
{
    Make();
    mForm->show();
    // Real mouse events exercise the switch's own press handling, which SetState would bypass.
    QTest::mousePress(Pair(5), Qt::LeftButton, Qt::NoModifier, Pair(5)->rect().center());
    QTest::mouseRelease(Pair(5), Qt::LeftButton, Qt::NoModifier, Pair(5)->rect().center());
    Pump();
    EXPECT_EQ(mForm->GetEditedPairing().mIPStereoConfiguration.mStereo[5], 1);
    EXPECT_TRUE(ApplyOn());
    EXPECT_TRUE(CancelOn());
    // Pending is decided by comparing the copy with the rack's pairing, not by whether a switch
    // was touched: 0 to 1 and back to 0 turns both buttons off.
    Pair(5)->SetState(0);
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    // Cancel with pending changes puts the rack's pairing back.
    Pair(20)->SetState(1);
    mForm->CancelButtonClicked();
    EXPECT_EQ(Pair(20)->GetCurrentState(), 0);
    EXPECT_FALSE(CancelOn());
    // Neither editing nor cancelling may reach the services.
    EXPECT_TRUE(mServices.mCalls.isEmpty());
}

TEST_F(StereoConfigFormTest, ApplySendsThePairingAtOnceOrWhenTheBusyStateEnds)
{
    Make();
    Pair(3)->SetState(1);
    Confirm();
    // The busy state has to be entered before the pairing is sent.
    EXPECT_EQ(mServices.mCalls, QStringList({"busy", "send inputs"}));
    ASSERT_EQ(mServices.mSentInputs.size(), 1u);
    EXPECT_EQ(mServices.mSentInputs[0].mIPStereoConfiguration.mStereo[3], 1);
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    // The busy state may end before the rack reports: what was sent is not
    // pending any more, so Apply stays off.
    mServices.EndBusy();
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    // The rack takes it over: the page reloads.
    RackReportsPairs({3});
    EXPECT_EQ(Pair(3)->GetCurrentState(), 1);
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(mForm->GetChangedPopup()->IsDisplaying());

    // While busy the confirmation waits for the end of the busy state.
    mServices.EndBusy();
    mServices.mCalls.clear();
    mServices.SetSystemBusy();
    // Cleared again so that anything logged by entering the busy state by hand is not taken for a
    // call of the form.
    mServices.mCalls.clear();
    Pair(4)->SetState(1);
    // Busy blocks Apply although a change is pending, while Cancel stays available to drop it.
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(CancelOn());
    Confirm();
    EXPECT_TRUE(mForm->IsApplyDeferred());
    EXPECT_TRUE(mServices.mCalls.isEmpty());
    // The end of the busy state releases the deferred apply, which then takes the normal route:
    // busy first, then the send.
    mServices.EndBusy();
    EXPECT_FALSE(mForm->IsApplyDeferred());
    EXPECT_EQ(mServices.mCalls, QStringList({"busy", "send inputs"}));
    EXPECT_EQ(mServices.mSentInputs.back().mIPStereoConfiguration.mStereo[4], 1);
}

TEST_F(StereoConfigFormTest, APairingFromElsewhereReloadsOrAsksOverPendingEdits)
{
    Make();
    // With no edit pending the report is taken over without a question.
    RackReportsPairs({10});
    EXPECT_EQ(Pair(10)->GetCurrentState(), 1);
    EXPECT_FALSE(mForm->GetChangedPopup()->IsDisplaying());

    Pair(2)->SetState(1);
    // The pending edit of pair 2 holds the report back: the popup shows and pair 11 stays at 0
    // until it is answered.
    RackReportsPairs({10, 11});
    EXPECT_TRUE(mForm->GetChangedPopup()->IsDisplaying());
    EXPECT_EQ(Pair(11)->GetCurrentState(), 0);
    // The positive answer keeps the edits, so they now count as pending against the newer pairing
    // {10, 11}.
    mForm->ActionPopupResult(mForm->GetChangedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(Pair(2)->GetCurrentState(), 1);
    EXPECT_EQ(Pair(11)->GetCurrentState(), 0);
    EXPECT_TRUE(mForm->AreChangesPending());

    RackReportsPairs({12});
    // The negative answer drops the edits and loads the latest report, {12}: pair 2 goes off with
    // the edit, and pair 12 comes on.
    mForm->ActionPopupResult(mForm->GetChangedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(Pair(2)->GetCurrentState(), 0);
    EXPECT_EQ(Pair(10)->GetCurrentState(), 0);
    EXPECT_EQ(Pair(12)->GetCurrentState(), 1);
    EXPECT_FALSE(mForm->AreChangesPending());
    EXPECT_FALSE(ApplyOn());
}

} // namespace
