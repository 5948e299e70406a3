// The rotary speaker's panel (the microphone separation shown only in the
// selector's third position, names on the sixteenth unit) and the
// sub-harmonic synthesiser's (its phase switch's states, its stepped meters).
#include "FXScreenTestSupport.h"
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
    auto* screen = dynamic_cast<cRotary*>(Make(IFX_PROG_ROTATOR, 15));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXRotarySpeaker");
    EXPECT_STREQ(screen->GetDriver(cRotary::eDriveSwitch)->GetAudioObject()->GetObjectName(),
                 "FXForm Rotator 16 ParamControl 12");
    EXPECT_STREQ(screen->GetDriver(cRotary::eRotors)->GetAudioObject()->GetObjectName(),
                 "FXForm Rotator 16 ParamControl 10");
    EXPECT_STREQ(screen->GetLampDriver()->GetObjectName(), "FXForm Rotator 16 Left Tap Meter");
    EXPECT_EQ(screen->GetLampDriver()->GetLink().mParameter, cMeteringUtility::GetParamPoint(eMeterType(31), 15));
    EXPECT_EQ(screen->GetControl(cRotary::eMicrophones)->geometry(), QRect(412, 170, 35, 62));
    cUserControl* separation = screen->GetControl(cRotary::eSeparation);
    EXPECT_FALSE(separation->isVisible());
    struct sCase {
        UBYTE state;
        bool shown;
    };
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
    const sIFXCCParameter phase = cFXScreenKit::Slot(IFX_PROG_SUB_HARMONIC_SYNTH, 4);
    EXPECT_EQ(phase.meType, 51);
    EXPECT_FALSE(screen->GetPhaseSwitch()->IsExternalControlSuspended());
    EXPECT_EQ(screen->GetPhaseDriver()->GetControllerRangeLower(), cFXScreenKit::Type(phase).mMin);
    for (int k = 0; k < cSubHarmonicFXControlUnit::kRotaries; ++k)
        EXPECT_EQ(screen->GetRotary(k)->IsExternalControlSuspended(),
                  cFXScreenKit::Slot(IFX_PROG_SUB_HARMONIC_SYNTH, UWORD(k)).meMode == IFX_MODE_FIXED);
}

} // namespace
