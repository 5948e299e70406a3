// The two screens whose link switch hands one side's controls to the other:
// the transient designer (a second set of channel 1 over channel 2, rows
// dimmed while their in switch is off) and the vocal shifter (mirrors of the
// left voice, flatten buttons that centre a voice at press and release).
#include "FXScreenLookSupport.h"
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QTest>

namespace {

// Checks both screens in two directions: widgets are moved and the messages or the partner widgets
// looked at, or a parameter is set at the manager and the widgets looked at. Make builds, links
// and shows the screen and then empties the manager's record, so a test starts with nothing
// received. A parameter set at the manager reaches the widgets through Pump and Tick, which have
// to run before a position is read. Link switches are set directly on the widget, and their effect
// on visibility is checked at once.
class LinkedChannelScreensTest : public cFXScreenTest
{
protected:
    // The result is null when the factory built some other type of screen, hence the null check at
    // the start of each test. mFactoryScreen keeps ownership, so the pointer is not to be deleted.
    template <typename tScreen> tScreen* Make(eIFXDSPProgType program)
    {
        MakeScreen(program);
        LinkAll(2000);
        Tick(2);
        ShowScreen();
        // Linking and showing may leave messages in the record; they are dropped so that later
        // counts hold only what the test caused.
        Manager()->ClearReceived();
        return dynamic_cast<tScreen*>(mFactoryScreen.get());
    }
    // Slots count from 0 and lie on consecutive methods from 0x1002, so slot 3 is read at 0x1005.
    // Each inner vector is the data of one message.
    std::vector<std::vector<UBYTE>> SentTo(UWORD slot) { return Manager()->DataReceivedWithMethod(UWORD(0x1002 + slot)); }
};

using cTransient = cTransientDesignerControlUnit;

TEST_F(LinkedChannelScreensTest, TheTransientDesignersLinkPutsChannelOnesSecondSetOnTheLowerRow)
{
    auto* screen = Make<cTransient>(IFX_PROG_TRANSIENT);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXTransientDesigner");
    const cTransient::sSet& one = screen->GetSet(cTransient::eChannel1);
    const cTransient::sSet& copy = screen->GetSet(cTransient::eLinked);
    const cTransient::sSet& two = screen->GetSet(cTransient::eChannel2);
    EXPECT_STREQ(one.mInDriver->GetAudioObject()->GetObjectName(), "FXForm Transient 3 ParamControl 6");
    EXPECT_STREQ(one.mModeDriver->GetAudioObject()->GetObjectName(), "FXForm Transient 3 ParamControl 5");
    // The copy drives channel 1's control under that control's name with "Linked" added, so the
    // two drivers of one parameter can be told apart. Channel 2's in switch has a control of its
    // own, number 12.
    EXPECT_STREQ(copy.mRotaryDrivers[0]->GetAudioObject()->GetObjectName(), "FXForm Transient 3 ParamControl 1 Linked");
    EXPECT_STREQ(two.mInDriver->GetAudioObject()->GetObjectName(), "FXForm Transient 3 ParamControl 12");
    EXPECT_EQ(cFXScreenKit::Slot(IFX_PROG_TRANSIENT, 5).meType, 141);
    EXPECT_EQ(cFXScreenKit::Slot(IFX_PROG_TRANSIENT, 4).meType, 140);
    // Names count from 1 and indexes from 0: meter driver 6 is Output Meter 7.
    EXPECT_STREQ(screen->GetMeterDriver(6)->GetObjectName(), "FXForm Transient 3 Output Meter 7");
    EXPECT_EQ(screen->GetMeterDriver(6)->GetLink().mParameter, cMeteringUtility::GetParamPoint(eMeterType(38), kUnit));
    EXPECT_EQ(one.mIn->geometry(), QRect(201, 58, 45, 45));

    // Unlinked, all ins off: channel 2 shown, both rows dimmed.
    EXPECT_TRUE(two.mRotaries[1]->isVisible());
    EXPECT_FALSE(copy.mRotaries[1]->isVisible());
    EXPECT_TRUE(screen->GetFade(cTransient::eChannel1)->isVisible());
    EXPECT_TRUE(screen->GetFade(cTransient::eChannel2)->isVisible());
    one.mIn->SetState(1);
    EXPECT_FALSE(screen->GetFade(cTransient::eChannel1)->isVisible());

    // Linking swaps the lower row's controls and its fade together. The copy's fade goes by the
    // copy's own in switch: channel 1's was turned on above, but the copy's is still off, so the
    // row is dimmed.
    screen->GetLinkSwitch()->SetState(1);
    EXPECT_FALSE(two.mRotaries[1]->isVisible());
    EXPECT_FALSE(two.mIn->isVisible());
    EXPECT_TRUE(copy.mRotaries[1]->isVisible());
    EXPECT_FALSE(screen->GetFade(cTransient::eChannel2)->isVisible());
    EXPECT_TRUE(screen->GetFade(cTransient::eLinked)->isVisible());
    // Channel 2's in no longer decides a fade; the copy's in does.
    two.mIn->SetState(1);
    EXPECT_FALSE(screen->GetFade(cTransient::eChannel2)->isVisible());
    copy.mIn->SetState(1);
    EXPECT_FALSE(screen->GetFade(cTransient::eLinked)->isVisible());

    // Both rows follow channel 1's slot.
    Manager()->SetParameter(0x1002 + 2, {0x82, 0x00}, true);
    Pump();
    Tick(2);
    EXPECT_FLOAT_EQ(one.mRotaries[2]->GetPosition(), 1.0f);
    EXPECT_FLOAT_EQ(copy.mRotaries[2]->GetPosition(), 1.0f);

    screen->GetLinkSwitch()->SetState(0);
    EXPECT_TRUE(two.mRotaries[1]->isVisible());
    EXPECT_FALSE(copy.mRotaries[1]->isVisible());
    EXPECT_FALSE(screen->GetFade(cTransient::eLinked)->isVisible());
}

TEST_F(LinkedChannelScreensTest, TheTransientDesignerWearsItsOwnPicturesAndItsFadeDimsARow)
{
    using namespace FXScreenLook;
    auto* screen = Make<cTransient>(IFX_PROG_TRANSIENT);
    ASSERT_NE(screen, nullptr);
    cFXImages* images = cFXScreenKit::Images();
    EXPECT_TRUE(SameImage(screen->GetBackground().toImage(), images->GetTransientFXUnitBackground()));
    // Most picture checks in this test come in pairs, the right picture and a wrong one, so a
    // comparison that accepted everything would fail here.
    EXPECT_FALSE(SameImage(screen->GetBackground().toImage(), images->GetNullFXUnitBackground()));
    EXPECT_EQ(images->GetTransientSmallAffinePot()->mInactiveImage.size(), QSize(40, 40));
    EXPECT_EQ(images->GetTransientLargeAffinePot()->mInactiveImage.size(), QSize(64, 64));

    // Pre-gain and post-gain small, attack and sustain large, in every set.
    for (int set : {cTransient::eChannel1, cTransient::eLinked, cTransient::eChannel2}) {
        const cTransient::sSet& controls = screen->GetSet(set);
        for (int k = 0; k < cTransient::kRotaries; ++k) {
            const bool large = k == 1 || k == 2;
            sAffinePotImages* own = large ? images->GetTransientLargeAffinePot() : images->GetTransientSmallAffinePot();
            sAffinePotImages* other = large ? images->GetTransientSmallAffinePot() : images->GetTransientLargeAffinePot();
            EXPECT_TRUE(RotaryWears(controls.mRotaries[size_t(k)], own)) << set << " " << k;
            EXPECT_FALSE(RotaryWears(controls.mRotaries[size_t(k)], other)) << set << " " << k;
        }
        // On first and off last, so both switches of a set are left off when the loop ends.
        for (UBYTE state : {UBYTE(1), UBYTE(0)}) {
            controls.mMode->SetState(state);
            controls.mIn->SetState(state);
            EXPECT_TRUE(SwitchWears(controls.mMode, images->GetTransientToggleSwitch())) << set << int(state);
            EXPECT_FALSE(SwitchWears(controls.mMode, images->GetModulatorFlangerSwitch())) << set << int(state);
            EXPECT_TRUE(SwitchWears(controls.mIn, images->GetTransientGreenSwitch())) << set << int(state);
            EXPECT_FALSE(SwitchWears(controls.mIn, images->GetModulatorFlangerSwitch())) << set << int(state);
        }
        // The green and yellow switches differ only when lit.
        controls.mIn->SetState(1);
        EXPECT_FALSE(SwitchWears(controls.mIn, images->GetTransientYellowSwitch())) << set;
        controls.mIn->SetState(0);
    }
    for (UBYTE state : {UBYTE(1), UBYTE(0)}) {
        screen->GetLinkSwitch()->SetState(state);
        EXPECT_TRUE(SwitchWears(screen->GetLinkSwitch(), images->GetTransientYellowSwitch())) << int(state);
        // The link switch is a yellow one, so it matches the green pictures only in state 0, where
        // the two look alike.
        EXPECT_EQ(SwitchWears(screen->GetLinkSwitch(), images->GetTransientGreenSwitch()), state == 0) << int(state);
    }

    // Peak lamps on meters 1, 2, 5, 6; four-colour level LEDs on the others.
    for (int n = 0; n < cTransient::kMeters; ++n) {
        if (auto* led = dynamic_cast<cMultiLEDWidget*>(screen->GetMeter(n))) {
            EXPECT_TRUE(MultiLEDWears(led, images->GetTransientMultiLED())) << n;
            EXPECT_FALSE(MultiLEDWears(led, nullptr)) << n;
            continue;
        }
        auto* peak = dynamic_cast<cMeterWidget*>(screen->GetMeter(n));
        ASSERT_NE(peak, nullptr) << n;
        // n counts from 0, so indexes 0, 1, 4 and 5 are meters 1, 2, 5 and 6.
        EXPECT_TRUE(n == 0 || n == 1 || n == 4 || n == 5) << n;
        EXPECT_TRUE(LampWears(peak, images->GetTransientMeterImages(), -12288, 0, 4608, -768)) << n;
        EXPECT_FALSE(LampWears(peak, images->GetDigitalDelayMeterImages(), -12288, 0, 4608, -768)) << n;
    }

    // The fade is the drawn shadow, stretched over its row, and it darkens
    // the row it lies on while the row's in switch is off.
    const QImage fade = images->GetTransientPanelFade();
    EXPECT_EQ(fade.size(), QSize(200, 120));
    for (int set : {cTransient::eChannel1, cTransient::eChannel2, cTransient::eLinked}) {
        EXPECT_TRUE(SameImage(screen->GetFade(set)->GetPixmap().toImage(), fade)) << set;
        EXPECT_EQ(screen->GetFade(set)->GetScaleMode(), cImageWidget::STRETCHED) << set;
        // The fade lies over the controls it dims. If it took the touches, the in switch beneath
        // could not be reached to turn the row on again.
        EXPECT_TRUE(screen->GetFade(set)->testAttribute(Qt::WA_TransparentForMouseEvents)) << set;
    }
    EXPECT_EQ(screen->GetFade(cTransient::eChannel1)->geometry(), QRect(185, 31, 573, 91));
    const cTransient::sSet& one = screen->GetSet(cTransient::eChannel1);
    const QRect row = screen->GetFade(cTransient::eChannel1)->geometry();
    // Adds up the grey values of every third pixel across and down, from a fresh grab at each
    // call. For the 573 by 91 row at one pixel per unit that is 191 times 31, or 5921 samples,
    // enough to compare two states of the same row but not a measure of its own.
    auto brightness = [&]() {
        const QImage shot = screen->grab(row).toImage();
        long sum = 0;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                sum += qGray(shot.pixel(x, y));
        return sum;
    };
    one.mIn->SetState(0);
    // These two asserts make sure that one grab is taken with the shadow and the other without it;
    // otherwise the comparison would say nothing.
    ASSERT_TRUE(screen->GetFade(cTransient::eChannel1)->isVisible());
    const long dimmed = brightness();
    one.mIn->SetState(1);
    ASSERT_FALSE(screen->GetFade(cTransient::eChannel1)->isVisible());
    // The shadow lets 105 of 255 through: the row stays seen, at under half.
    const long lit = brightness();
    // 105 of 255 is about 0.41. Twice that is 0.82, below the lit row, and four times is 1.65,
    // above it, so the two limits accept a dimmed row between a quarter and a half of the lit
    // brightness.
    EXPECT_LT(dimmed * 2, lit);
    EXPECT_GT(dimmed * 4, lit);
}

TEST_F(LinkedChannelScreensTest, TheVocalShiftersFlattenCentresAVoiceAtPressAndRelease)
{
    auto* screen = Make<cVocalShifterControlUnit>(IFX_PROG_VOCAL_SHIFT);
    ASSERT_NE(screen, nullptr);
    // The flatten button is worked with real mouse events, so the window has to be on the screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    EXPECT_EQ(screen->GetHelpTag(), "FXVocalShifter");
    const auto& left = screen->GetVoice(false);
    const auto& right = screen->GetVoice(true);
    EXPECT_STREQ(left.mSemitonesDriver->GetAudioObject()->GetObjectName(), "FXForm Vocal Shift 3 ParamControl 2");
    EXPECT_STREQ(right.mCentsDriver->GetAudioObject()->GetObjectName(), "FXForm Vocal Shift 3 ParamControl 4");
    EXPECT_EQ(left.mCentsDriver->GetType(), cUserControl::LINEAR_DELTA);
    EXPECT_EQ(left.mSemitonesDriver->GetType(), cUserControl::LINEAR);
    EXPECT_EQ(right.mCentsDriver->GetType(), cUserControl::LINEAR_DELTA);

    // Move the voice off centre first, so the flatten is seen.
    for (UWORD slot : {UWORD(0), UWORD(1), UWORD(2), UWORD(3)})
        Manager()->SetParameter(UWORD(0x1002 + slot), {0x81, 0x00}, true);
    Pump();
    Tick(2);
    // Clears away anything the move itself recorded, so the counts of one below belong to the
    // press alone.
    Manager()->ClearReceived();
    QTest::mousePress(left.mFlatten, Qt::LeftButton);
    Pump();
    Tick(2);
    const std::vector<UBYTE> flat{0x80, 0x00};
    // Each of the three slots gets exactly one message with the centre value 80 00. The order
    // between the slots is not checked, as each is looked up by itself.
    for (UWORD slot : {UWORD(1), UWORD(0), UWORD(2)}) {
        ASSERT_EQ(SentTo(slot).size(), 1u) << slot;
        EXPECT_EQ(SentTo(slot).front(), flat) << slot;
    }
    // Slot 3 was moved off centre as well, so its silence shows that the left voice's button
    // leaves this control of the right voice alone.
    EXPECT_TRUE(SentTo(3).empty());
    // The press has already centred these three, so they are moved off again to give the release
    // something to flatten.
    for (UWORD slot : {UWORD(0), UWORD(1), UWORD(2)})
        Manager()->SetParameter(UWORD(0x1002 + slot), {0x81, 0x00}, true);
    Pump();
    Tick(2);
    Manager()->ClearReceived();
    // Nothing else is touched between the clearing and this release, so a message in each slot
    // shows that letting go flattens a second time.
    QTest::mouseRelease(left.mFlatten, Qt::LeftButton);
    Pump();
    Tick(2);
    for (UWORD slot : {UWORD(1), UWORD(0), UWORD(2)})
        EXPECT_EQ(SentTo(slot).size(), 1u) << "release " << slot;
}

TEST_F(LinkedChannelScreensTest, TheVocalShiftersMirrorsStandInForTheRightVoiceWhileLinked)
{
    auto* screen = Make<cVocalShifterControlUnit>(IFX_PROG_VOCAL_SHIFT);
    ASSERT_NE(screen, nullptr);
    const auto& left = screen->GetVoice(false);
    const auto& right = screen->GetVoice(true);
    const auto& mirror = screen->GetMirror();
    EXPECT_FALSE(mirror.mSemitones->isVisible());
    EXPECT_TRUE(right.mSemitones->isVisible());
    // The mirrors take the right voice's place on the screen, its flatten button included, so only
    // one of the two sets is seen at a time.
    screen->GetLinkSwitch()->SetState(1);
    EXPECT_TRUE(mirror.mSemitones->isVisible());
    EXPECT_TRUE(mirror.mFlatten->isVisible());
    EXPECT_FALSE(right.mSemitones->isVisible());
    EXPECT_FALSE(right.mFlatten->isVisible());
    // Each moves the other.
    emit mirror.mSemitones->PositionUpdated(0.75f);
    EXPECT_FLOAT_EQ(left.mSemitones->GetPosition(), 0.75f);
    emit left.mCents->PositionUpdated(0.25f);
    EXPECT_FLOAT_EQ(mirror.mCents->GetPosition(), 0.25f);
    // The octave goes to 1 from the left and back to 0 from the mirror. Each step is a real
    // change, so the last check cannot pass merely because the switch never moved.
    left.mOctave->SetState(1);
    EXPECT_EQ(mirror.mOctave->GetCurrentState(), 1);
    mirror.mOctave->SetState(0);
    EXPECT_EQ(left.mOctave->GetCurrentState(), 0);
    // Unlinking has to bring the right voice's own controls back and hide the mirrors, even after
    // the mirrors have been used.
    screen->GetLinkSwitch()->SetState(0);
    EXPECT_FALSE(mirror.mSemitones->isVisible());
    EXPECT_TRUE(right.mSemitones->isVisible());
}

} // namespace
