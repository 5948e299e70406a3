// The RTA page and the signal generator panels, the metering ballistics and
// the sonogram form.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/DualSonogramWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"
#include "KRX/TouchScreen/Forms/Metering/SonogramForm.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "MeteringScreensTestSupport.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// Checks the metering pages against probe objects that stand in for the surface. A test sets a
// value on a probe, builds the page, calls LinkAll and Pump so the two can exchange messages, then
// reads the page's drivers and widgets. For the other direction it posts a value or presses a
// widget and looks at what the probe received. Pages are held by the fixture, and a test builds
// just the ones it needs, so the other pointers stay null.
class MeteringPanelsTest : public cMeteringScreenTest
{
protected:
    // Resetting a pointer that was never filled does nothing, so one routine serves tests that
    // build different pages. mManager is cleared but not deleted, because mGenerator owns the
    // object.
    void DestroyMeteringPages() override
    {
        mRTA.reset();
        mMixrack.reset();
        mBallistics.reset();
        mSonogram.reset();
        mManager = nullptr;
    }
    // Creates nothing: it borrows the object mGenerator already holds. A test that uses mManager
    // has to call this first, or it dereferences null.
    void MakeManager() { mManager = mGenerator.get(); }
    // Reads the word held by the driver's interpreter, not the text on the widget, so values
    // compare exactly, without display rounding.
    static UWORD Value(cUserControlDriverWrapper* driver) { return driver->GetValueInterpreter()->GetCurrentValue(); }
    // A missing object gives an empty name, so the comparison fails with a readable message
    // instead of crashing the test run.
    static QString Name(cNetObject* object) { return object ? QString(object->GetObjectName()) : QString(); }
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack and the widget's handler has run by the time this returns.
    static void Press(QWidget* widget)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
    static void Release(QWidget* widget)
    {
        // The buttons argument is NoButton because Qt reports the state after the event, when the
        // left button is already up.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }

    std::unique_ptr<cRTAForm> mRTA;
    std::unique_ptr<cMixrackSigGenSettingsForm> mMixrack;
    std::unique_ptr<cMeteringBallisticsForm> mBallistics;
    std::unique_ptr<cSonogramForm> mSonogram;
    // Not owned. Null until MakeManager runs and again after DestroyMeteringPages.
    cProbeNetObject* mManager = nullptr;
    // The surface's objects the fixture's stand-ins already play.
    static cProbeNetObject* StandIn(const char* name)
    {
        // The cast also gives null when the registered object is not a probe, which is why callers
        // assert the result before using it.
        return dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(name));
    }
};

TEST_F(MeteringPanelsTest, TheRTAPageHas31BandsAndItsPeakBandSwitchIsTheSurfaces)
{
    cProbeNetObject* bankSwitcher = StandIn("Bank Switcher Manager");
    ASSERT_NE(bankSwitcher, nullptr);
    // Stored before the page exists, so the switch has to pick up its first state of 1 while
    // linking rather than from a later change.
    bankSwitcher->SetParameter(0x1008, {1}, false);
    mRTA = std::make_unique<cRTAForm>(nullptr);
    LinkAll();
    Pump();
    EXPECT_EQ(mRTA->objectName(), "cRTAForm");
    EXPECT_EQ(mRTA->GetHelpTag(), "RTA");
    EXPECT_EQ(mRTA->size(), QSize(790, 557));
    cRTAWidget* rta = mRTA->GetRTAWidget();
    // Asserted rather than expected, because fixed positions are indexed below. The names count
    // from zero, so with 31 bands meter 30 is the last.
    ASSERT_EQ(rta->GetLeftMeters().size(), 31);
    ASSERT_EQ(rta->GetRightMeters().size(), 31);
    EXPECT_STREQ(rta->GetLeftMeterDrivers()[4]->GetObjectName(), "MeteringScreen RTA Left Channel Meter 4");
    EXPECT_STREQ(rta->GetRightMeterDrivers()[30]->GetObjectName(), "MeteringScreen RTA Right Channel Meter 30");
    EXPECT_EQ(mRTA->GetContextMenu()->GetHelpTag(), "RTAOptions");
    EXPECT_EQ(Name(mRTA->GetShowPeakBandDriver()->GetAudioObject()), "RTA Form Show Peak Band Switch");

    // The stored setting shows; another object's change follows; a touch goes out.
    EXPECT_EQ(mRTA->GetShowPeakBandSwitch()->GetCurrentState(), 1);
    bankSwitcher->SetParameter(0x1008, {0}, true);
    Pump();
    EXPECT_EQ(mRTA->GetShowPeakBandSwitch()->GetCurrentState(), 0);
    Tick();
    // Empties the record of earlier traffic, so a 0x1008 message found below comes from the touch
    // and not from the changes made above.
    bankSwitcher->ClearReceived();
    mRTA->GetShowPeakBandSwitch()->SetState(1);
    Tick();
    EXPECT_FALSE(bankSwitcher->DataReceivedWithMethod(0x1008).empty());

    // The generator panel sits below the analyser, under the page's prefix.
    cSigGenSettingsForm* generator = mRTA->GetSigGenSettingsForm();
    ASSERT_NE(generator, nullptr);
    // The cast gives both sides the same pointer type for the comparison. The position checked
    // next is relative to this parent panel, not to the page.
    EXPECT_EQ(generator->parentWidget(), static_cast<QWidget*>(mRTA->GetSigGenSettingsPanel()));
    EXPECT_EQ(generator->pos(), QPoint(190, 0));
    EXPECT_EQ(Name(generator->GetSignalTypeDriver()->GetAudioObject()), "MeteringScreen SigGen Signal Type ListBox");
}

// Two copies of the generator panel, one in the RTA page and one in the rack page, follow a single
// manager. They differ in the prefix of their object names, so one message from the manager has to
// change both.
TEST_F(MeteringPanelsTest, TheGeneratorHidesFrequencyForNoiseAndBothEmbeddingsMoveTogether)
{
    MakeManager();
    mRTA = std::make_unique<cRTAForm>(nullptr);
    mMixrack = std::make_unique<cMixrackSigGenSettingsForm>(nullptr);
    LinkAll();
    Pump();
    cSigGenSettingsForm* screen = mRTA->GetSigGenSettingsForm();
    cSigGenSettingsForm* rack = mMixrack->GetSigGenSettingsForm();
    EXPECT_EQ(screen->GetHelpTag(), "SigGenSettingsForm");
    EXPECT_EQ(screen->size(), QSize(803, 500));
    // Pairs a getter, held as a member function pointer, with the object name its driver should
    // have. A new text field can be covered by adding a row.
    const struct {
        cUserControlDriverWrapper* (cSigGenSettingsForm::*mDriver)() const;
        const char* mName;
    } fields[] = {{&cSigGenSettingsForm::GetLevelDriver, "MixrackSigGen SigGen Level TextField"},
                  {&cSigGenSettingsForm::GetFrequencyDriver, "MixrackSigGen SigGen Frequency TextField"}};
    for (const auto& field : fields)
        EXPECT_EQ(Name((rack->*field.mDriver)()->GetAudioObject()), field.mName);
    EXPECT_EQ(Name(rack->GetMuteDriver()->GetAudioObject()), "MixrackSigGen SigGen Mute Button");
    EXPECT_STREQ(rack->GetMeterDriver()->GetObjectName(), "MixrackSigGen SigGen Meter");
    EXPECT_EQ(cMeteringUtility::GetParamPoint(eMeterType(23), 0), 5867);
    EXPECT_EQ(rack->GetLevelDriver()->GetControllerRangeLower(), 0x3800);
    EXPECT_EQ(rack->GetLevelDriver()->GetControllerRangeUpper(), 0x9200);
    EXPECT_EQ(rack->GetFrequencyDriver()->GetControllerRangeLower(), 10699);
    EXPECT_EQ(rack->GetFrequencyDriver()->GetControllerRangeUpper(), 56622);

    // Visibility of the frequency by type, in both embeddings.
    const struct {
        // The rows are ordered so that each one flips the frequency control: type 1 hides it, 3
        // shows it, 2 hides it, 0 shows it. Sorted by number, types 1 and 2 would follow each
        // other, and the second would pass even if its message did nothing.
        UBYTE mType;
        const char* mName;
        bool mFrequency;
    } types[] = {{1, "White Noise", false}, {3, "Band Pass Noise", true}, {2, "Pink Noise", false}, {0, "Sine", true}};
    for (const auto& type : types) {
        SCOPED_TRACE(type.mName);
        mManager->SetParameter(4096, {type.mType}, true);
        Pump();
        for (cSigGenSettingsForm* form : {screen, rack}) {
            EXPECT_EQ(form->GetSignalTypeList()->GetSelectedItemText(), type.mName);
            // isHidden reads the control's own flag. isVisible would also depend on all its
            // parents being shown.
            EXPECT_EQ(form->GetFrequencyControl()->isHidden(), !type.mFrequency);
        }
    }
    // A level from the manager shows in both.
    mManager->SetParameter(4098, Word(0x7000), true);
    Pump();
    EXPECT_EQ(Value(screen->GetLevelDriver()), 0x7000);
    EXPECT_EQ(Value(rack->GetLevelDriver()), 0x7000);

    // The rack page is blocked without Audio Settings.
    EXPECT_FALSE(mMixrack->GetPermissionBlock()->GetBlockingEnabled());
    // Refused while the page is already open, so the block has to react to the change and not just
    // to the state found at construction.
    mPermissions.Refuse(eUP_AudioSettings);
    Pump();
    EXPECT_TRUE(mMixrack->GetPermissionBlock()->GetBlockingEnabled());
}

// The limit follows from the longest name, the prefix plus " SigGen Signal Type ListBox". That
// suffix has 27 characters, so a prefix of 36 gives 63 and one of 37 would give 64.
TEST_F(MeteringPanelsTest, APrefixTooLongForTheNamesIsRefused)
{
    auto* panel = new cSigGenSettingsForm(nullptr);
    // Deletes the panel at the end of the test, since it has no parent to do so.
    std::unique_ptr<cSigGenSettingsForm> owner(panel);
    // Has to be announced before Init, which is the call that logs it.
    ExpectError("prefix longer than 36");
    panel->Init(QString(37, 'P'), nullptr);
    VerifyAndClearErrors();
    // Refusal leaves the drivers uncreated, so code that calls Init with a long prefix must expect
    // null from these getters.
    EXPECT_EQ(panel->GetSignalTypeDriver(), nullptr);
    EXPECT_EQ(panel->GetLevelDriver(), nullptr);
    // Exactly 36 fits: the longest name is 63 characters.
    auto* fits = new cSigGenSettingsForm(nullptr);
    std::unique_ptr<cSigGenSettingsForm> second(fits);
    fits->Init(QString(36, 'Q'), nullptr);
    ASSERT_NE(fits->GetSignalTypeDriver(), nullptr);
    EXPECT_EQ(Name(fits->GetSignalTypeDriver()->GetAudioObject()).size(), 63);
}

TEST_F(MeteringPanelsTest, AttackTimesAndStepsConvert)
{
    // A step is a level change per frame, with 0x8000 as no change and 256 steps to a dB: 43008 -
    // 32768 = 10240, which is 40 dB. The last row's 100 steps are 0.39 dB, about 0.51 s for 10 dB,
    // so it is held at the 300 ms end.
    const struct {
        UWORD mStep;
        UWORD mWord;
    } attacks[] = {
        {43008, 22038}, // +40 dB a frame: the fastest, 5 ms
        {65535, 22038}, // faster still: the lower end
        {0x8000, 32633}, // no rise: the slowest, never divided by zero
        {0x7000, 32633}, // a fall: the slowest
        {0x8000 + 100, 32633}, // +0.39 dB: slower than 300 ms, the upper end
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.mStep);
        EXPECT_EQ(cMeteringBallisticsForm::AttackTimeWordForStep(attack.mStep), attack.mWord);
    }
    // A frame lasts 20 ms, so the time for 10 dB is 0.2 divided by the dB per frame: 0.2 / 40 =
    // 0.005 s and 0.2 / 1.5 = 0.1333 s. The inverse has the same form: 0.2 / 0.3 = 0.6667 dB.
    EXPECT_NEAR(cMeteringBallisticsForm::DBPerFRameToSecPer10DB(40), 0.005, 1e-12);
    EXPECT_NEAR(cMeteringBallisticsForm::DBPerFRameToSecPer10DB(1.5), 0.13333, 1e-5);
    EXPECT_NEAR(cMeteringBallisticsForm::SecPer10DBToDBPerFrame(0.3), 0.66667, 1e-5);
    // 5 ms shown goes back to +40 dB a frame, within a step.
    const UWORD step = cMeteringBallisticsForm::AttackStepForTimeWord(22038);
    // The time word is a rounded value, so the way back need not hit the same step. 16 steps are a
    // sixteenth of a dB.
    EXPECT_NEAR(int(step), 43008, 16);
}

TEST_F(MeteringPanelsTest, BallisticsShowTheRepeatersValuesAndSendOnlyAfterThem)
{
    cProbeNetObject* repeater = StandIn("Metering Repeater");
    ASSERT_NE(repeater, nullptr);
    // 43008 is +40 dB a frame, shown as 5 ms. 32384 is 384 steps below 0x8000, a fall of 1.5 dB a
    // frame, shown as 133.3 ms. 25 frames of 20 ms are 500 ms.
    repeater->SetParameter(0x194F, Word(43008), false);
    repeater->SetParameter(0x1950, Word(32384), false);
    repeater->SetParameter(0x1951, Word(25), false);
    mBallistics = std::make_unique<cMeteringBallisticsForm>(nullptr);
    EXPECT_EQ(mBallistics->objectName(), "cMeteringBallisticsForm");
    EXPECT_EQ(mBallistics->size(), QSize(770, 502));
    EXPECT_EQ(mBallistics->GetHelpTag(), "MeteringBallistics");

    // Nothing goes out before the repeater has answered.
    mBallistics->GetAttackDriver()->PostContinuousControllerValue(30000);
    // These early values differ from the stored ones, so the checks after linking also show that
    // the repeater's values replace them.
    mBallistics->GetPeakHoldDriver()->PostContinuousControllerValue(10);
    Pump();
    EXPECT_TRUE(repeater->DataReceivedWithMethod(0x194F).empty());
    EXPECT_TRUE(repeater->DataReceivedWithMethod(0x1951).empty());

    LinkAll();
    Pump();
    EXPECT_EQ(Value(mBallistics->GetAttackDriver()), 22038);
    EXPECT_EQ(Value(mBallistics->GetReleaseDriver()), 32384);
    // The control holds one less than the frame count, because its lowest position, 0, stands for
    // one frame: 25 frames are shown as 24.
    EXPECT_EQ(Value(mBallistics->GetPeakHoldDriver()), 24);
    EXPECT_EQ(mBallistics->GetAttackField()->GetText().simplified(), "5.00 ms");
    EXPECT_EQ(mBallistics->GetReleaseField()->GetText().simplified(), "133.3 ms");
    EXPECT_EQ(mBallistics->GetPeakHoldField()->GetText().simplified(), "500 ms");
    // Showing the received values sent nothing back.
    EXPECT_TRUE(repeater->DataReceivedWithMethod(0x194F).empty());
    EXPECT_TRUE(repeater->DataReceivedWithMethod(0x1951).empty());

    // Hold frames from the repeater and what the page shows.
    const struct {
        UWORD mFrames;
        UWORD mShown;
        const char* mText;
    } holds[] = {{0, 500, "Inf"}, {1, 0, "20 ms"}, {50, 49, "1.00 s"}};
    // Zero frames means hold for ever and maps to the top position, 500, instead of wrapping below
    // zero. 50 frames become 49 and read 50 x 20 ms = 1.00 s. This last row leaves the control at
    // 49, so the value 9 posted later is a real change.
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.mFrames);
        repeater->SetParameter(0x1951, Word(hold.mFrames), true);
        Pump();
        EXPECT_EQ(Value(mBallistics->GetPeakHoldDriver()), hold.mShown);
        EXPECT_EQ(mBallistics->GetPeakHoldField()->GetText().simplified(), hold.mText);
    }

    // The user's hold of 500 sends 0 (for ever), 9 sends 10 frames.
    repeater->ClearReceived();
    mBallistics->GetPeakHoldDriver()->PostContinuousControllerValue(9);
    // Pumping between the two posts keeps them as separate changes, so the record holds both words
    // in the order they were made.
    Pump();
    mBallistics->GetPeakHoldDriver()->PostContinuousControllerValue(500);
    Pump();
    EXPECT_EQ(repeater->DataReceivedWithMethod(0x1951), (std::vector<std::vector<UBYTE>>{Word(10), Word(0)}));

    // A slower attack goes out as the matching step.
    mBallistics->GetAttackDriver()->PostContinuousControllerValue(32633);
    Pump();
    const auto attacks = repeater->DataReceivedWithMethod(0x194F);
    // Exactly one message, which shows that the hold changes above did not send the attack along
    // with them. The assertion also guards the index below.
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0], Word(cMeteringBallisticsForm::AttackStepForTimeWord(32633)));

    // A message too short for its word is refused, logged.
    ExpectError("Metering Ballistics Form");
    // One byte where a word needs two. The page must keep what it had, so the attack stays at the
    // 32633 the user set above.
    repeater->SetParameter(0x194F, {1}, true);
    Pump();
    VerifyAndClearErrors();
    EXPECT_EQ(Value(mBallistics->GetAttackDriver()), 32633);
}

// The ballistics belong to no channel: a touch on the page's reset overlay
// asks for the reset with the blank key, whatever channel is selected or
// none (before, with no channel selected the touch asked for nothing).
TEST_F(MeteringPanelsTest, ATouchOnTheBallisticsResetOverlayNeedsNoChannel)
{
    // LinkAll is not called and no channel is selected, so the overlay has to emit its request
    // from the press alone.
    mBallistics = std::make_unique<cMeteringBallisticsForm>(nullptr);
    auto* overlay = mBallistics->findChild<cCPRHighlightWidget*>("mCPRHighlightWidget");
    ASSERT_NE(overlay, nullptr);
    // The spy records emissions from the moment it is attached, so it has to exist before the
    // press. Press and release together must count as one request.
    QSignalSpy pressed(overlay, &cCPRHighlightWidget::MousePressed);
    Press(overlay);
    Release(overlay);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<eCopyPasteResetTarget>(), eCPRTargetMeteringBallistics);
    // A default-constructed key is the blank one that names no channel.
    EXPECT_EQ(pressed[0][1].value<sChannelStripKey>(), sChannelStripKey());
}

// The page keeps two ranges: the one the sonogram draws with, and the one in the Gain Min and Gain
// Max controls. The controls stand 18 dB above the drawn range. Presets change the drawn range at
// once, while edits to the controls wait for Apply.
TEST_F(MeteringPanelsTest, SonogramPresetsAndTheCustomRange)
{
    MakeManager();
    mSonogram = std::make_unique<cSonogramForm>(nullptr);
    LinkAll();
    Pump();
    EXPECT_EQ(mSonogram->GetHelpTag(), "Sonogram");
    ASSERT_NE(mSonogram->GetSonogram(), nullptr);
    EXPECT_EQ(mSonogram->GetSonogram()->pos(), QPoint(10, 10));
    EXPECT_EQ(mSonogram->GetSensitivityState(), cSonogramForm::SENSITIVITY_MED);
    // Ranges are in 1/256 dB: -17408 is -68 dB and -3072 is -12 dB. With the 18 dB added, the
    // controls read -50 and +6 dB.
    EXPECT_EQ(mSonogram->GetSonogramBottom(), -17408);
    EXPECT_EQ(mSonogram->GetSonogramTop(), -3072);
    EXPECT_EQ(Value(mSonogram->GetGainMinDriver()), GainToUWORD(-50 * 256));
    EXPECT_EQ(Value(mSonogram->GetGainMaxDriver()), GainToUWORD(6 * 256));
    EXPECT_FALSE(mSonogram->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mSonogram->GetGainMinControl()->isHidden());

    // Presses and the state they leave: a lit preset returns to Med.
    using S = cSonogramForm;
    // Rows run in sequence and each starts from the state the row before left, so their order
    // matters. Med pressed while lit stays Med, because there is no other state for it to fall
    // back to. Custom keeps the range in force, here Med's -17408 to -3072, until something is
    // applied.
    const struct {
        cSonogramForm::eSensitivity mPressed;
        cSonogramForm::eSensitivity mState;
        short mBottom;
        short mTop;
    } presses[] = {
        {S::SENSITIVITY_LOW, S::SENSITIVITY_LOW, -14848, -2304},
        {S::SENSITIVITY_LOW, S::SENSITIVITY_MED, -17408, -3072},
        {S::SENSITIVITY_HIGH, S::SENSITIVITY_HIGH, -19968, -3840},
        {S::SENSITIVITY_MED, S::SENSITIVITY_MED, -17408, -3072},
        {S::SENSITIVITY_MED, S::SENSITIVITY_MED, -17408, -3072},
        {S::SENSITIVITY_CUSTOM, S::SENSITIVITY_CUSTOM, -17408, -3072},
        {S::SENSITIVITY_CUSTOM, S::SENSITIVITY_MED, -17408, -3072},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(int(press.mPressed));
        cSwitchWidget* button = mSonogram->GetButton(press.mPressed);
        // A latching button turns itself on or off on its press.
        button->SetState(button->GetIsOn() ? 0 : 1);
        // Emitted by hand because SetState above changes just the button's look. The page does its
        // work on this signal.
        emit button->Pressed();
        Pump();
        EXPECT_EQ(mSonogram->GetSensitivityState(), press.mState);
        EXPECT_EQ(mSonogram->GetSonogramBottom(), press.mBottom);
        EXPECT_EQ(mSonogram->GetSonogramTop(), press.mTop);
        // Checks all four buttons, since the page must also switch off the one that was lit before
        // and relight Med when its own press turned it off.
        for (auto state : {S::SENSITIVITY_CUSTOM, S::SENSITIVITY_LOW, S::SENSITIVITY_MED, S::SENSITIVITY_HIGH})
            EXPECT_EQ(mSonogram->GetButton(state)->GetIsOn(), state == press.mState);
        // Custom swaps the controls: the gain controls appear and the Low preset gives way.
        const bool custom = press.mState == S::SENSITIVITY_CUSTOM;
        EXPECT_EQ(mSonogram->GetGainMinControl()->isHidden(), !custom);
        EXPECT_EQ(mSonogram->GetButton(S::SENSITIVITY_LOW)->isHidden(), custom);
    }

    // Custom: a Gain Min dragged close to Gain Max pushes it up by 10 dB.
    mSonogram->GetButton(S::SENSITIVITY_CUSTOM)->SetState(1);
    emit mSonogram->GetButton(S::SENSITIVITY_CUSTOM)->Pressed();
    Pump();
    cValueWidget* minimum = mSonogram->GetGainMinField();
    cValueWidget* maximum = mSonogram->GetGainMaxField();
    // The field stays pressed during the changes that follow, as it would in a drag by the user.
    Press(minimum);
    // Gain Max stands at +6 dB, just 4 dB above the new +2 dB, so it has to move to 2 + 10 = +12
    // dB.
    mSonogram->GetGainMinDriver()->PostContinuousControllerValue(GainToUWORD(2 * 256));
    Pump();
    EXPECT_EQ(Value(mSonogram->GetGainMaxDriver()), GainToUWORD(12 * 256));
    EXPECT_TRUE(mSonogram->GetApplyButton()->isEnabled());
    // Above +8 dB it is put back.
    mSonogram->GetGainMinDriver()->PostContinuousControllerValue(GainToUWORD(12 * 256));
    Pump();
    // 0x8800 is +8 dB: 0x8000 is 0 dB and 0x800 is 8 x 256.
    EXPECT_EQ(Value(mSonogram->GetGainMinDriver()), 0x8800);
    Release(minimum);
    // Gain Max dragged down pulls Gain Min, never below -72 dB; not below -62 dB itself.
    Press(maximum);
    mSonogram->GetGainMaxDriver()->PostContinuousControllerValue(GainToUWORD(-60 * 256));
    Pump();
    // The same 10 dB gap from the other side: Gain Max at -60 dB takes Gain Min from +8 down to
    // -70 dB.
    EXPECT_EQ(Value(mSonogram->GetGainMinDriver()), GainToUWORD(-70 * 256));
    mSonogram->GetGainMaxDriver()->PostContinuousControllerValue(GainToUWORD(-66 * 256));
    Pump();
    // 0x4200 is -62 dB. The limit leaves room for the 10 dB gap above Gain Min's lowest value of
    // -72 dB.
    EXPECT_EQ(Value(mSonogram->GetGainMaxDriver()), 0x4200);
    // One step under -62 dB is put back as well.
    mSonogram->GetGainMaxDriver()->PostContinuousControllerValue(0x4200 - 1);
    Pump();
    EXPECT_EQ(Value(mSonogram->GetGainMaxDriver()), 0x4200);
    Release(maximum);

    // Cancel restores the applied range; Apply takes the controls less 18 dB.
    emit mSonogram->GetCancelButton()->Released();
    Pump();
    // The drags above touched just the controls, so the applied Med range is still there to return
    // to.
    EXPECT_EQ(Value(mSonogram->GetGainMinDriver()), GainToUWORD(-50 * 256));
    EXPECT_EQ(Value(mSonogram->GetGainMaxDriver()), GainToUWORD(6 * 256));
    EXPECT_FALSE(mSonogram->GetApplyButton()->isEnabled());
    mSonogram->GetGainMinDriver()->PostContinuousControllerValue(GainToUWORD(-40 * 256));
    // At -40 and 0 dB the controls are 40 dB apart, so neither pushes the other and both reach
    // Apply as posted.
    mSonogram->GetGainMaxDriver()->PostContinuousControllerValue(GainToUWORD(0));
    Pump();
    emit mSonogram->GetApplyButton()->Released();
    Pump();
    // -40 - 18 = -58 dB and 0 - 18 = -18 dB.
    EXPECT_EQ(mSonogram->GetSonogramBottom(), -58 * 256);
    EXPECT_EQ(mSonogram->GetSonogramTop(), -18 * 256);
    // Reset history keeps the range.
    cDualSonogramWidget* sonogram = mSonogram->GetSonogram();
    emit mSonogram->GetResetHistoryButton()->Released();
    Pump();
    EXPECT_EQ(mSonogram->GetSonogram(), sonogram);
    EXPECT_EQ(mSonogram->GetSonogramBottom(), -58 * 256);
    EXPECT_EQ(mSonogram->GetSonogramTop(), -18 * 256);

    // The generator's type decides the frequency control.
    mManager->SetParameter(4096, {2}, true);
    Pump();
    EXPECT_TRUE(mSonogram->GetFrequencyControl()->isHidden());
    mManager->SetParameter(4096, {3}, true);
    Pump();
    EXPECT_FALSE(mSonogram->GetFrequencyControl()->isHidden());

    // A state no button holds is logged and leaves every button off.
    ExpectError("Invalid state: 9");
    // Set directly, since no button press can lead to 9. The second call then brings the buttons
    // in line with the state, and with no match none may stay lit from before.
    mSonogram->SetSensitivityState(9);
    mSonogram->SetSensitivityButtonsToState();
    VerifyAndClearErrors();
    for (auto state : {S::SENSITIVITY_CUSTOM, S::SENSITIVITY_LOW, S::SENSITIVITY_MED, S::SENSITIVITY_HIGH})
        EXPECT_FALSE(mSonogram->GetButton(state)->GetIsOn());
}

} // namespace
