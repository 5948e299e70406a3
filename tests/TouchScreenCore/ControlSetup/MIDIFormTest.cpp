// The MIDI page against stand-ins of the rack's "MIDI Manager" and "MIDI MMC
// Mediator": the field shows the rack's channel plus one, only Apply sends a
// new channel, Cancel puts the rack's back, play/pause alternates, and a
// quick tap of a transport key reaches the rack's own mediator as its command.
#include "KRX/TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/ProbeNetObject.h"
#include "../ChannelModelTestSupport.h"

namespace {

class MIDIFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mManager = std::make_unique<cProbeNetObject>("MIDI Manager", 2);
        mManager->SetParameter(0x1000, {2}, false);
        mMediator = std::make_unique<cProbeNetObject>("MIDI MMC Mediator", 6);
        mPage = std::make_unique<cMIDIForm>(nullptr);
        LinkAll();
        Tick(2);
    }
    void DestroyObjects() override
    {
        mPage.reset();
        mManager.reset();
        mMediator.reset();
        cChannelModelTest::DestroyObjects();
    }
    UWORD Field() const { return mPage->GetChannelDriver()->GetValueInterpreter()->GetCurrentValue(); }
    bool ApplyOn() const { return mPage->GetUI()->mApplyButton->isEnabled(); }
    bool CancelOn() const { return mPage->GetUI()->mCancelButton->isEnabled(); }
    void Turn(UWORD shown)
    {
        mPage->GetChannelDriver()->PostContinuousControllerValue(shown);
        Tick(2);
    }

    std::unique_ptr<cProbeNetObject> mManager, mMediator;
    std::unique_ptr<cMIDIForm> mPage;
};

TEST_F(MIDIFormTest, TheFieldShowsTheRacksChannelAndOnlyApplySendsIt)
{
    EXPECT_EQ(Field(), 3) << "channel 2 shown as 3";
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    mManager->ClearReceived();

    Turn(5);
    EXPECT_EQ(mPage->GetPendingChannel(), 4);
    EXPECT_TRUE(ApplyOn());
    EXPECT_TRUE(mManager->DataReceivedWithMethod(0x1000).empty()) << "nothing before Apply";
    Tap(mPage->GetUI()->mCancelButton);
    Tick(2);
    EXPECT_EQ(Field(), 3);
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(mManager->DataReceivedWithMethod(0x1000).empty());

    Turn(5);
    Tap(mPage->GetUI()->mApplyButton);
    Tick(2);
    const auto sent = mManager->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), std::vector<UBYTE>{4});
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());

    // The rack's change replaces an unapplied value.
    Turn(9);
    ASSERT_TRUE(ApplyOn());
    mManager->SetParameter(0x1000, {11}, true);
    Tick(2);
    EXPECT_EQ(Field(), 12);
    EXPECT_FALSE(ApplyOn());
}

TEST_F(MIDIFormTest, BadValuesAreLoggedAndIgnored)
{
    ExpectError("MIDI channel out of range");
    cQZNetMessage field(2);
    field.mMethod = cMIDIForm::kFieldParameter;
    field.SetDataBufferUWORD(17, 0);
    mPage->EntrypointMessage(field);
    EXPECT_EQ(mPage->GetPendingChannel(), 2);
    ExpectError("M_MIDI_FORM_OFF_NODE_MESSAGE not implemented");
    cQZNetMessage offNode(1);
    offNode.mMethod = cMIDIForm::kOffNodeParameter;
    mPage->EntrypointMessage(offNode);
    VerifyAndClearErrors();
    // Messages too short for their value are refused before it is read: a
    // channel of no byte, a field value of one byte.
    for (const std::pair<UWORD, UWORD>& shortMessage :
         {std::pair<UWORD, UWORD>{cMIDIForm::kChannelParameter, 0}, {cMIDIForm::kFieldParameter, 1}}) {
        cQZNetMessage message(2);
        message.mMethod = shortMessage.first;
        message.SetDataBufferUBYTE(7, 0);
        message.SetDataBufferUBYTE(7, 1);
        message.SetLength(shortMessage.second);
        ExpectError("Message too short");
        mPage->EntrypointMessage(message);
        VerifyAndClearErrors();
        EXPECT_EQ(mPage->GetAppliedChannel(), 2);
        EXPECT_EQ(mPage->GetPendingChannel(), 2);
    }
}

TEST_F(MIDIFormTest, PlayPauseAlternatesPlayAndPause)
{
    mMediator->ClearReceived();
    for (int press = 0; press < 3; ++press) {
        Tap(mPage->GetUI()->mPlayPauseButton);
        Tick(2);
    }
    // Play on, then pause on with play off, then play on with pause off.
    EXPECT_EQ(mMediator->DataReceivedWithMethod(0x1000),
              (std::vector<std::vector<UBYTE>>{{1}, {0}, {1}}));
    EXPECT_EQ(mMediator->DataReceivedWithMethod(0x1001), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}

TEST_F(MIDIFormTest, WithoutTheControlPermissionTheTransportStillWorks)
{
    mPermissions.Refuse(eUP_ControlSetup);
    mPage.reset();
    mPage = std::make_unique<cMIDIForm>(nullptr);
    LinkAll();
    Tick(2);
    const auto overlays = mPage->findChildren<cPermissionBlockingWidget*>();
    EXPECT_EQ(overlays.size(), 3);
    mMediator->ClearReceived();
    // The switch is read on a tick: press, a tick, release, a tick.
    cSwitchWidget* stop = mPage->GetUI()->mStopButton;
    QTest::mousePress(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
    Tick(2);
    QTest::mouseRelease(stop, Qt::LeftButton, Qt::NoModifier, stop->rect().center());
    Tick(2);
    EXPECT_EQ(mMediator->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}

TEST_F(MIDIFormTest, AQuickTapOfATransportKeySendsItsPressReleaseAndCommand)
{
    // The rack's own mediator in place of the stand-in; what it passes on and sends is heard.
    mPage.reset();
    mMediator.reset();
    cMIDIMMCMediatorNetObj mediator;
    cProbeNetObject heard("MMC Heard", 7);
    for (UWORD method = 0x1002; method <= 0x1006; ++method)
        CreateAssignmentsUtility("MIDI MMC Mediator", method, "MMC Heard", method, false, 0, 0);
    mPage = std::make_unique<cMIDIForm>(nullptr);
    LinkAll();
    Tick(2);
    const struct {
        cSwitchWidget* key;
        UWORD method;
        UBYTE command;
    } cases[] = {{mPage->GetUI()->mStopButton, 0x1002, 0x01},
                 {mPage->GetUI()->mScrubBackwardButton, 0x1004, 0x05},
                 {mPage->GetUI()->mScrubForwardButton, 0x1003, 0x04},
                 {mPage->GetUI()->mRecordButton, 0x1005, 0x06}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key->objectName().toStdString());
        heard.ClearReceived();
        // Press and release both come before the next tick, as a quick tap's do.
        QTest::mouseClick(c.key, Qt::LeftButton, Qt::NoModifier, c.key->rect().center());
        Tick(3);
        EXPECT_EQ(heard.DataReceivedWithMethod(c.method), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
        EXPECT_EQ(heard.DataReceivedWithMethod(0x1006),
                  (std::vector<std::vector<UBYTE>>{{0xF0, 0x7F, 0x00, 0x06, c.command, 0xF7}}));
    }
    mPage.reset();
}

} // namespace
