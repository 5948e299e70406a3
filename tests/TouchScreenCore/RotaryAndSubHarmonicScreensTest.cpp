// The rotary speaker's panel (the microphone separation shown only in the
// selector's third position, names on the sixteenth unit) and the
// sub-harmonic synthesiser's (its phase switch's states, its stepped meters).
#include "FXScreenLookSupport.h"
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

// Builds an effect panel per test and reads back its object names, links, geometry, pictures and
// switch states. Make creates the screen for a program and unit, shows it and hands out a bare
// pointer, while the fixture's mFactoryScreen keeps ownership. A test casts that pointer to its
// concrete panel and stops if the cast gives null. Showing comes first because Qt reports a child
// as not visible while its window is hidden, so the checks on the overlay and the separation
// control would otherwise fail. The picture tests compare against the shared image store and also
// against a neighbour's pictures.
class RotaryAndSubHarmonicScreensTest : public cFXScreenTest
{
protected:
    cFXControlUnitBase* Make(eIFXDSPProgType program, UBYTE unit = kUnit)
    {
        MakeScreen(program, unit);
        ShowScreen();
        return mFactoryScreen.get();
    }
};

using cRotary = cRotarySpeakerControlUnit;

TEST_F(RotaryAndSubHarmonicScreensTest, TheSeparationIsOnScreenOnlyInTheSelectorsThirdPosition)
{
    // The unit passed in counts from zero while the object names count from one, so 15 appears as
    // "Rotator 16" in each name below.
    auto* screen = dynamic_cast<cRotary*>(Make(IFX_PROG_ROTATOR, 15));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXRotarySpeaker");
    EXPECT_STREQ(screen->GetDriver(cRotary::eDriveSwitch)->GetAudioObject()->GetObjectName(),
                 "FXForm Rotator 16 ParamControl 12");
    EXPECT_STREQ(screen->GetDriver(cRotary::eRotors)->GetAudioObject()->GetObjectName(),
                 "FXForm Rotator 16 ParamControl 10");
    EXPECT_STREQ(screen->GetLampDriver()->GetObjectName(), "FXForm Rotator 16 Left Tap Meter");
    // The metering address takes the zero-based unit, unlike the name checked just before it: the
    // same lamp is 16 in its name and 15 in its parameter.
    EXPECT_EQ(screen->GetLampDriver()->GetLink().mParameter, cMeteringUtility::GetParamPoint(eMeterType(31), 15));
    EXPECT_EQ(screen->GetControl(cRotary::eMicrophones)->geometry(), QRect(412, 170, 35, 62));
    cUserControl* separation = screen->GetControl(cRotary::eSeparation);
    EXPECT_FALSE(separation->isVisible());
    struct sCase {
        UBYTE state;
        bool shown;
    };
    // The order 2, 1, 0, 2 matters: it shows the control, hides it, checks that it stays hidden in
    // the lowest position, then shows it again. A handler that could only hide, or only show,
    // would fail one of the four steps.
    for (const sCase& c : {sCase{2, true}, sCase{1, false}, sCase{0, false}, sCase{2, true}}) {
        screen->GetMicrophoneSelector()->SetState(c.state);
        EXPECT_EQ(separation->isVisible(), c.shown) << int(c.state);
        EXPECT_EQ(screen->GetSeparationOverlay()->isVisible(), c.shown) << int(c.state);
    }
    // Switches never refuse the external controller; rotaries follow their marker.
    for (int control = 0; control < cRotary::kControls; ++control)
        if (dynamic_cast<cUserControlSwitch*>(screen->GetControl(control)))
            EXPECT_FALSE(screen->GetControl(control)->IsExternalControlSuspended()) << control;
}

TEST_F(RotaryAndSubHarmonicScreensTest, TheRotarySpeakerWearsTheCabinetsOwnPictures)
{
    using namespace FXScreenLook;
    auto* screen = dynamic_cast<cRotary*>(Make(IFX_PROG_ROTATOR));
    ASSERT_NE(screen, nullptr);
    cFXImages* images = cFXScreenKit::Images();
    EXPECT_TRUE(SameImage(screen->GetBackground().toImage(), images->GetRotarySpeakerFXUnitBackground()));
    EXPECT_FALSE(SameImage(screen->GetBackground().toImage(), images->GetNullFXUnitBackground()));
    EXPECT_EQ(images->GetRotarySpeakerAffinePot()->mInactiveImage.size(), QSize(56, 56));

    // Pairs a switch with the picture set it must wear and one it must not. The second set gives
    // the check teeth: a comparison that accepted everything would fail on it.
    struct sControl {
        int control;
        cSwitchImages* own;
        cSwitchImages* other;
    };
    cSwitchImages* onOff = images->GetRotarySpeakerOnOffSwitch();
    cSwitchImages* current = images->GetRotarySpeakerCurrentSwitch();
    cSwitchImages* three = images->GetRotarySpeakerThreeStateSwitch();
    cSwitchImages* otherThree = images->GetBucketBrigadeVerticalThreeSwitch();
    for (const sControl& c : {sControl{cRotary::eRotors, onOff, current}, sControl{cRotary::eDeflectors, onOff, current},
                              sControl{cRotary::eBackPanel, onOff, current}, sControl{cRotary::eDriveSwitch, onOff, current},
                              sControl{cRotary::eMainsFrequency, current, onOff},
                              sControl{cRotary::eMicrophones, three, otherThree}, sControl{cRotary::eMainsHum, three, otherThree}}) {
        auto* control = dynamic_cast<cUserControlSwitch*>(screen->GetControl(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        // The state count follows from the picture set: the two switches that wear the three-state
        // set run through 0, 1 and 2, the other five through 0 and 1.
        const UBYTE states = c.own == three ? 3 : 2;
        EXPECT_EQ(control->GetNumberOfStates(), states) << c.control;
        for (UBYTE state = 0; state < states; ++state) {
            control->SetState(state);
            EXPECT_TRUE(SwitchWears(control, c.own)) << c.control << " " << int(state);
            EXPECT_FALSE(SwitchWears(control, c.other)) << c.control << " " << int(state);
        }
    }
    for (int control : {cRotary::eSpeed, cRotary::eWidth, cRotary::eBalance, cRotary::eSeparation, cRotary::eTubeDrive}) {
        auto* rotary = dynamic_cast<cRotaryWidget*>(screen->GetControl(control));
        ASSERT_NE(rotary, nullptr) << control;
        EXPECT_TRUE(RotaryWears(rotary, images->GetRotarySpeakerAffinePot())) << control;
        EXPECT_FALSE(RotaryWears(rotary, images->GetModulatorFlangerAffinePot())) << control;
    }
    EXPECT_TRUE(PulsingLEDWears(screen->GetLamp(), -12000, 0, images->GetRotarySpeakerLED()));
    EXPECT_FALSE(PulsingLEDWears(screen->GetLamp(), -12000, 0, images->GetModulatorPhaserLED()));

    // The bright Separation caption, stretched over the dimmed one.
    cImageWidget* overlay = screen->GetSeparationOverlay();
    EXPECT_TRUE(SameImage(overlay->GetPixmap().toImage(), images->GetRotarySpeakerSeperationActiveImage()));
    EXPECT_EQ(overlay->GetScaleMode(), cImageWidget::STRETCHED);
    EXPECT_EQ(overlay->geometry(), QRect(506, 152, 94, 84));
    EXPECT_EQ(images->GetRotarySpeakerSeperationActiveImage().size(), QSize(94, 84));
    // With this attribute Qt passes mouse events through the overlay. Without it, a press inside
    // its 94 by 84 rectangle would go to the picture and not to what lies beneath.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Shown, it lies over the face and lets it through where it is clear.
    screen->GetMicrophoneSelector()->SetState(2);
    ASSERT_TRUE(overlay->isVisible());
    const QPoint corner = overlay->geometry().topLeft() + QPoint(2, 2);
    // Grey levels are compared at a point two pixels inside the overlay. The result must be darker
    // than the bare face yet brighter than a quarter of it: for a face of 100, anything from 26 to
    // 99 passes, while an opaque black corner (0) or an untouched face (100) fails.
    const int shown = qGray(screen->grab().toImage().pixel(corner));
    const int face = qGray(images->GetRotarySpeakerFXUnitBackground().pixel(corner));
    EXPECT_LT(shown, face);
    EXPECT_GT(shown * 4, face);
}

TEST_F(RotaryAndSubHarmonicScreensTest, TheSubHarmonicsPhaseSwitchTakesItsStatesFromTheSlotAndIgnoresItsMarker)
{
    auto* screen = dynamic_cast<cSubHarmonicFXControlUnit*>(Make(IFX_PROG_SUB_HARMONIC_SYNTH));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXSubHarmonic");
    EXPECT_STREQ(screen->GetPhaseDriver()->GetAudioObject()->GetObjectName(),
                 "FXForm Sub Harmonic Synth 3 ParamControl 5");
    EXPECT_STREQ(screen->GetRotaryDriver(3)->GetAudioObject()->GetObjectName(),
                 "FXForm Sub Harmonic Synth 3 ParamControl 4");
    EXPECT_STREQ(screen->GetMeterDriver(true)->GetObjectName(), "FXForm Sub Harmonic Synth 3 Right Tap Meter");
    EXPECT_EQ(screen->GetMeter(false)->geometry(), QRect(415, 73, 12, 70));
    EXPECT_EQ(screen->GetRotary(1)->geometry(), QRect(328, 76, 67, 68));
    // Slots count from zero and controller names from one, so slot 4 is the phase switch's
    // "ParamControl 5", just as rotary 3 is "ParamControl 4".
    const sIFXCCParameter phase = cFXScreenKit::Slot(IFX_PROG_SUB_HARMONIC_SYNTH, 4);
    EXPECT_EQ(phase.meType, 51);
    EXPECT_FALSE(screen->GetPhaseSwitch()->IsExternalControlSuspended());
    EXPECT_EQ(screen->GetPhaseDriver()->GetControllerRangeLower(), cFXScreenKit::Type(phase).mMin);
    // A rotary is closed to the external controller exactly when its slot's mode is fixed. Both
    // sides come from the slot table, so the check holds whichever slots are fixed; the phase
    // switch above must stay open regardless.
    for (int k = 0; k < cSubHarmonicFXControlUnit::kRotaries; ++k)
        EXPECT_EQ(screen->GetRotary(k)->IsExternalControlSuspended(),
                  cFXScreenKit::Slot(IFX_PROG_SUB_HARMONIC_SYNTH, UWORD(k)).meMode == IFX_MODE_FIXED);
}

} // namespace
