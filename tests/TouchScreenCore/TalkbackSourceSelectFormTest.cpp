// The talkback source page on stand-ins for the talkback objects of rack and
// surface: its links made once, the picker's talkback differences (the trim
// shown with the preamp, plain socket numbers off its own locations), and
// the HPF switch following the filter.
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "AudioSetupPageTestSupport.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QFrame>

#include <memory>

namespace {

class TalkbackSourceSelectFormTest : public cAudioSetupPageTest
{
protected:
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        if (IsSkipped())
            return;
        StandIn("Talkback Settings", 2, false);
        StandIn("Monitor Mixer", 16, false);
        StandIn("Talkback Digital Attenuator", 3, true);
        mFilter = StandIn("Talkback Highpass Filter - Intermediate", 8, false);
        // Given before LinkAll and before any page exists, so the page, which links to 0x1007,
        // finds a value there from the start.
        if (mFilter)
            mFilter->SetParameter(0x1007, Word(0x4000), false);
        LinkAll();
    }
    // mPage is not cleared here, so Page() must not be called afterwards: it would return the old
    // pointer instead of building a new page.
    void DestroyPages() override { mHolder.reset(); }
    // mMade is taken between the constructor and the holder, so it covers what was recorded up to
    // the end of construction and nothing that showing or settling the page adds.
    cTalkbackSourceSelectForm* Page()
    {
        if (!mPage) {
            mPage = new cTalkbackSourceSelectForm(nullptr);
            mMade = Recorded();
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
            Settle();
        }
        return mPage;
    }
    const Ui_cTalkbackSourceSelectForm& Ui() { return Page()->GetUi(); }
    cAudioReceivePoint* Talkback() const { return mPoints->GetReceivePoint(TARGET_TALKBACK, 0); }
    // The page is built first, so that it sees the source change as an event and does not merely
    // start up on the new source.
    void Patch(cAudioSendPoint* source)
    {
        Page();
        mPoints->PerformTaskSetTargetToHaveSource(Talkback(), source);
        Settle();
        Settle();
    }
    // isVisibleTo asks whether the widget would show if the page did, so the page need not be on
    // screen. The parent is asked because the value is shown and hidden together with the panel
    // around it.
    bool PreampShown() { return Ui().mGainValue->parentWidget()->isVisibleTo(Page()); }
    bool TrimShown() { return Ui().mTrimValue->parentWidget()->isVisibleTo(Page()); }

    cProbeNetObject* mFilter = nullptr;
    cTalkbackSourceSelectForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(TalkbackSourceSelectFormTest, ItsLinksAreMadeOnceAtBuild)
{
    EXPECT_EQ(Page()->objectName(), "cTalkbackSourceSelectForm");
    EXPECT_EQ(Page()->GetHelpTag(), "TalkbackSourceSelect");
    EXPECT_EQ(Ui().mPreampPanel->GetTitle(), "Talkback Source Preamp");
    // The meter's parameter number is computed from its type and index rather than written out, so
    // the test follows the metering layout.
    const UWORD meter = cMeteringUtility::GetParamPoint(eMeterType(22), 0);
    for (auto link : std::vector<std::pair<const char*, UWORD>>{
             {"Talkback Settings", 0x1000},
             {"Monitor Mixer", 0x1006},
             {"Talkback Digital Attenuator", 0x1000},
             {"Talkback Highpass Filter - Intermediate", 0x1003},
             {"Talkback Highpass Filter - Intermediate", 0x1007},
             {"Metering Repeater", meter}})
        EXPECT_TRUE(Linked(link.first, link.second)) << link.first << " " << link.second;
}

TEST_F(TalkbackSourceSelectFormTest, TheTrimShowsWithThePreampAndTheSafeFindsItsManager)
{
    cSocket* rack = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)[3];
    Patch(rack->GetSendPoint());
    // A local rack socket has a preamp, so the gain and the trim are both expected.
    EXPECT_TRUE(PreampShown());
    EXPECT_TRUE(TrimShown());
    mRackSafes->SetParameter(rack->GetSceneSafeParam(), {1}, true);
    Settle();
    EXPECT_EQ(Ui().mSceneSafeSwitch->GetCurrentState(), 1);

    cSocket* surface = mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)[1];
    Patch(surface->GetSendPoint());
    // The rack socket's safe is still 1 here. Reading 0 proves that the switch has moved to the
    // new socket's own parameter, which the surface's safes hold and which has not been set yet.
    EXPECT_EQ(Ui().mSceneSafeSwitch->GetCurrentState(), 0);
    mSurfaceSafes->SetParameter(surface->GetSceneSafeParam(), {1}, true);
    Settle();
    EXPECT_EQ(Ui().mSceneSafeSwitch->GetCurrentState(), 1);

    // An FX output has no preamp, so the gain goes and the trim goes with it. The filter panel and
    // the trim meter do not depend on the preamp and must stay.
    Patch(Point(eAudioSourceFXOutput, 2));
    EXPECT_FALSE(PreampShown());
    EXPECT_FALSE(TrimShown());
    EXPECT_TRUE(Ui().mHPFPanel->isVisibleTo(Page()));
    EXPECT_TRUE(Ui().mTrimMeter->isVisibleTo(Page()));

    // The muted send point stands for no source: besides the preamp, the frame that names the
    // socket is hidden.
    Patch(mPoints->GetMutedChannelSendPoint());
    EXPECT_FALSE(PreampShown());
    EXPECT_FALSE(Ui().mSocketFrame->isVisibleTo(Page()));
}

TEST_F(TalkbackSourceSelectFormTest, SurfacePortSocketsArePlainNumbersWithinTheList)
{
    Page();
    Ui().mSourceSelect->SetCurrentIndex(cInputSourcePicker::eSurfaceIOPort4);
    Settle();
    const int count = mSockets->GetInputSockets(cSocket::LOC_SURFACE_IO_PORT_A).size();
    // With a single socket the last index would be 0, and a field stuck at 0 would pass the final
    // check.
    ASSERT_GT(count, 1);
    cUserControlDataRepresenter* field = Page()->GetPicker()->GetSocketRepresenter();
    // Indexes run from 0 to count - 1. With 8 sockets, for example, 13 is asked for and must come
    // back as 7 or less, after which 7 itself must be kept as it is.
    field->SetSelectedData(UWORD(count + 5));
    Settle();
    EXPECT_LT(int(field->GetSelectedData()), count);
    field->SetSelectedData(UWORD(count - 1));
    Settle();
    EXPECT_EQ(int(field->GetSelectedData()), count - 1);
    EXPECT_TRUE(Ui().mApplyButton->isEnabled());
}

TEST_F(TalkbackSourceSelectFormTest, TheHPFSwitchFollowsTheFilterBypass)
{
    // StandIn's result may be null, as the check in SetUp allows, and everything below
    // dereferences it.
    ASSERT_NE(mFilter, nullptr);
    Page();
    // Inverted: IN is lit while the filter is not bypassed.
    mFilter->SetParameter(0x1003, {1}, true);
    Settle();
    // The current state holds the raw bypass value and the display state its inverse: bypass 1
    // gives 1 and 0, bypass 0 gives 0 and 1.
    EXPECT_EQ(Ui().mHPFInSwitch->GetCurrentState(), 1);
    EXPECT_EQ(Ui().mHPFInSwitch->GetDisplayState(), 0);
    mFilter->SetParameter(0x1003, {0}, true);
    Settle();
    EXPECT_EQ(Ui().mHPFInSwitch->GetCurrentState(), 0);
    EXPECT_EQ(Ui().mHPFInSwitch->GetDisplayState(), 1);
    // A press writes the filter's bypass.
    Ui().mHPFInSwitch->SetState(1);
    Settle();
    // Only the last message counts, since others may have arrived on this method before. The byte
    // is the raw bypass value, 1 for SetState(1), so the inversion touches the display and not
    // what is sent.
    const auto sent = mFilter->DataReceivedWithMethod(0x1003);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::vector<UBYTE>({1}));
}

} // namespace
