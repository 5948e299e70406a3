// The small option forms of the soft-key functions: what Reset leaves after
// other values were set, the range checks, the two gain limits kept in order
// while the user drags one, and the names of their drivers.
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneNextPreviousGoForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "../ChannelModelTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// Fixture for the option forms. Each test builds its forms as locals, so they are destroyed before
// the fixture's tear-down runs, and uses what the base class supplies: mForm for the forms that
// need it, Tick and Pump to let drivers and widgets catch up, and ExpectError for errors that must
// be logged. Values are set through the form's setters or by mouse input, then read back from the
// form, its widgets and its drivers.
class SoftkeyOptionFormsTest : public cChannelModelTest
{
protected:
    // True when some object is registered under exactly this name. It does not tell which form
    // owns that object.
    static bool Registered(const QByteArray& name) { return gRegistryRouter->FindObjectByName(name.constData()); }
};

TEST_F(SoftkeyOptionFormsTest, ResetPutsEveryFormBackAfterOtherValues)
{
    cFXUnitSelectForm fx("SoftkeySetupForm FX Unit", nullptr);
    cInvertLEDForm invert(nullptr);
    cMinMaxGainForm gains("SoftkeySetupForm Gains", nullptr);
    cPAFLChannelSelectForm pafl("SoftkeySetupForm PAFL", nullptr);
    cPatchSelectForm patch("SoftkeySetupForm Patch", mForm.get(), nullptr);
    cSceneNextPreviousGoForm scene(mForm.get(), nullptr);
    cSelMixPAFLComboForm combo(mForm.get(), "SoftkeySetupForm Combo", nullptr);
    Pump();

    // These values are set away from what Reset should leave, for example FX unit 7 against 0 and
    // patch 42 against 1, so a Reset that skipped one of them would show.
    fx.SetGlobalMode(true);
    fx.SetSelectedFXUnit(7);
    fx.SetLeftSide(false);
    invert.SetLEDInvertState(true);
    gains.SetMaxGain(0x7000);
    gains.SetMinGain(0x6000);
    pafl.SetSelectedPAFLNumber(4);
    patch.SetSelectedPatch(42);
    scene.SetMode(eScenePrevious);
    scene.SetAndNext(true);
    combo.SetSelectedComboType(ePAFLComboSelectOnly);
    combo.SetSelectedScene(12);
    Pump();
    // These checks prove that the values took hold before Reset; without them the later
    // expectations could pass on untouched forms. The FX unit is counted from zero and shown plus
    // one, so 7 reads "8".
    ASSERT_EQ(fx.GetUI()->mFXUnitEdit->GetText().trimmed(), "8");
    ASSERT_EQ(pafl.GetSelectedPAFLNumber(), 4);
    // The form itself is never shown, so isVisible would be false for every child. isVisibleTo
    // asks whether the button would appear if the form did.
    ASSERT_FALSE(scene.GetUI()->mAndNextButton->isVisibleTo(&scene));
    ASSERT_EQ(combo.GetSelectedScene(), 12);

    fx.Reset();
    invert.Reset();
    gains.Reset();
    pafl.Reset();
    patch.Reset();
    scene.Reset();
    combo.Reset();
    Pump();

    EXPECT_FALSE(fx.GetGlobalMode());
    EXPECT_EQ(fx.GetSelectedFXUnit(), 0);
    EXPECT_EQ(fx.GetUI()->mFXUnitEdit->GetText().trimmed(), "1");
    EXPECT_TRUE(fx.GetLeftSide());
    EXPECT_TRUE(fx.GetUI()->mFXUnitComponent->isVisibleTo(&fx));
    EXPECT_FALSE(invert.GetLEDInvertState());
    EXPECT_EQ(gains.GetMaxGain(), cMinMaxGainForm::kHighestGain);
    EXPECT_EQ(gains.GetMinGain(), 0);
    EXPECT_FALSE(pafl.GetFollowSurfacePAFL());
    EXPECT_EQ(pafl.GetSelectedPAFLNumber(), 0);
    EXPECT_EQ(pafl.GetUI()->mChannelNumberEdit->GetText().trimmed(), "1");
    // Patches are numbered from one, unlike FX units and PAFL numbers, so patch 1 sits at list
    // index 0.
    EXPECT_EQ(patch.GetSelectedPatch(), 1);
    EXPECT_EQ(patch.GetUI()->mPatchSelect->CurrentIndex(), 0);
    EXPECT_EQ(scene.GetMode(), eSceneGo);
    EXPECT_FALSE(scene.GetAndNext());
    EXPECT_TRUE(scene.GetUI()->mAndNextButton->isVisibleTo(&scene));
    EXPECT_EQ(combo.GetSelectedComboType(), ePAFLComboSelectAndMix);
    EXPECT_EQ(combo.GetSelectedScene(), cSelMixPAFLComboForm::kNoScene);
}

TEST_F(SoftkeyOptionFormsTest, FXUnitOutOfRangeIsLoggedAndGlobalKeepsTheLocalChoice)
{
    cFXUnitSelectForm fx("Key FX", nullptr);
    fx.Reset();
    // 15 is the highest unit accepted and is shown as 16. The next value, 16, is refused and both
    // the stored unit and the text stay. The logged text gives the zero-based value, not the
    // number on display.
    fx.SetSelectedFXUnit(15);
    fx.SetLeftSide(false);
    Pump();
    EXPECT_EQ(fx.GetUI()->mFXUnitEdit->GetText().trimmed(), "16");

    ExpectError("FX Unit 16 out of range");
    fx.SetSelectedFXUnit(16);
    Pump();
    EXPECT_EQ(fx.GetSelectedFXUnit(), 15);
    EXPECT_EQ(fx.GetUI()->mFXUnitEdit->GetText().trimmed(), "16");

    // The spy is made after the earlier setters, so it counts only the mode changes that follow.
    QSignalSpy changed(&fx, &cFXUnitSelectForm::FormControlsChanged);
    fx.SetGlobalMode(false);
    EXPECT_EQ(changed.count(), 0) << "already Local";
    fx.SetGlobalMode(true);
    EXPECT_EQ(changed.count(), 1);
    // Global hides the unit and side controls but leaves their values alone, so the local choice
    // is still there afterwards.
    EXPECT_FALSE(fx.GetUI()->mFXUnitComponent->isVisibleTo(&fx));
    EXPECT_FALSE(fx.GetUI()->mRightButton->isVisibleTo(&fx));
    EXPECT_EQ(fx.GetSelectedFXUnit(), 15);
    EXPECT_FALSE(fx.GetLeftSide());
}

TEST_F(SoftkeyOptionFormsTest, DraggingOneGainLimitPastTheOtherTakesItAlong)
{
    cMinMaxGainForm gains("Key Gains", nullptr);
    // By the decibel values noted in this test, 0x100 is one dB: from 0x7600 to 0x6C00 is 0xA00,
    // or ten steps, for -10 to -20 dB.
    gains.SetMinGain(0x7600); // -10 dB
    Pump();
    QSignalSpy minimum(&gains, qOverload<UWORD>(&cMinMaxGainForm::MinGainChanged));
    QSignalSpy maximum(&gains, qOverload<UWORD>(&cMinMaxGainForm::MaxGainChanged));
    QSignalSpy changed(&gains, &cMinMaxGainForm::FormControlsChanged);

    // A set value moves neither limit's partner.
    gains.SetMaxGain(0x7000);
    Pump();
    EXPECT_EQ(minimum.count() + maximum.count() + changed.count(), 0);
    EXPECT_EQ(gains.GetMinGain(), 0x7600) << "set values are not reordered";
    // Puts the maximum back above the minimum, so that the drag below starts with the limits in
    // order.
    gains.SetMaxGain(0x8A00);
    Pump();

    cValueWidget* maxEdit = gains.GetUI()->mMaxGainEdit;
    // The value is posted and pumped between press and release, so it arrives while the control is
    // held. That is what sets it apart from the plain SetMaxGain above, which left the minimum
    // alone.
    QTest::mousePress(maxEdit, Qt::LeftButton, Qt::NoModifier, maxEdit->rect().center());
    gains.GetMaxGainDriver()->PostContinuousControllerValue(0x6C00); // -20 dB
    Pump();
    QTest::mouseRelease(maxEdit, Qt::LeftButton, Qt::NoModifier, maxEdit->rect().center());
    // Only the limit that was taken along sends its own signal: the minimum goes from 0x7600 to
    // 0x6C00 and reports it once, while the dragged maximum stays silent.
    ASSERT_EQ(minimum.count(), 1);
    EXPECT_EQ(minimum.first().first().value<UWORD>(), 0x6C00);
    EXPECT_EQ(gains.GetMinGain(), 0x6C00);
    EXPECT_EQ(gains.GetMaxGain(), 0x6C00);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(maximum.count(), 0) << "the partner's adjustment drives nothing back";

    cValueWidget* minEdit = gains.GetUI()->mMinGainEdit;
    QTest::mousePress(minEdit, Qt::LeftButton, Qt::NoModifier, minEdit->rect().center());
    // Both limits now stand at 0x6C00, so raising the minimum to 0x8000 has to push the maximum up
    // with it.
    gains.GetMinGainDriver()->PostContinuousControllerValue(0x8000);
    Pump();
    QTest::mouseRelease(minEdit, Qt::LeftButton, Qt::NoModifier, minEdit->rect().center());
    ASSERT_EQ(maximum.count(), 1);
    EXPECT_EQ(maximum.first().first().value<UWORD>(), 0x8000);
    EXPECT_EQ(gains.GetMaxGain(), 0x8000);

    gains.SetMaxGain(0x5800);
    gains.SetMinGain(0);
    Pump();
    EXPECT_EQ(gains.GetMaxGain(), 0);
    EXPECT_EQ(gains.GetMinGain(), 0);
}

TEST_F(SoftkeyOptionFormsTest, AQuickFlickOfOneGainLimitPastTheOtherTakesItAlongToo)
{
    // Let go before the next tick: the drivers read the last moves only after the release.
    const auto flick = [this](QWidget* edit, int pixels) {
        const QPoint from = edit->rect().center();
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, from);
        // Multiplying before dividing makes the last move land exactly on the full distance: -150
        // gives offsets of -37, -75, -112 and -150.
        for (int step = 1; step <= 4; ++step) {
            // A drag's move has no button changing but the left one held, so the two button
            // arguments differ.
            QMouseEvent move(QEvent::MouseMove, from + QPoint(pixels * step / 4, 0), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
        }
        // Released where the last move ended, so the release adds no travel of its own.
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, from + QPoint(pixels, 0));
        Tick(1);
        Pump();
    };
    cMinMaxGainForm gains("Key Gains", nullptr);
    gains.SetMinGain(0x7600); // -10 dB
    gains.SetMaxGain(0x7C00); // -4 dB
    Pump();

    flick(gains.GetUI()->mMaxGainEdit, -150);
    // Where the flick lands depends on how the control scales pixels, so the value is read from
    // the driver. The assertion then makes sure the limits really crossed; otherwise the equal
    // values below would prove nothing.
    const UWORD maximum = gains.GetMaxGainDriver()->GetValueInterpreter()->GetCurrentValue();
    ASSERT_LT(maximum, 0x7600) << "the flick takes the maximum below the minimum";
    EXPECT_EQ(gains.GetMaxGain(), maximum);
    EXPECT_EQ(gains.GetMinGain(), maximum);
    // The partner's driver must follow too, not just the value the form stores, or the control and
    // the form would disagree.
    EXPECT_EQ(gains.GetMinGainDriver()->GetValueInterpreter()->GetCurrentValue(), maximum);

    // Both limits start from the same value here, so any rise of the minimum crosses the maximum.
    flick(gains.GetUI()->mMinGainEdit, 200);
    const UWORD minimum = gains.GetMinGainDriver()->GetValueInterpreter()->GetCurrentValue();
    ASSERT_GT(minimum, maximum) << "the flick takes the minimum above the maximum";
    EXPECT_EQ(gains.GetMinGain(), minimum);
    EXPECT_EQ(gains.GetMaxGain(), minimum);

    // A value set afterwards, not dragged, moves neither partner.
    gains.SetMinGain(0x5C00);
    Pump();
    EXPECT_EQ(gains.GetMaxGain(), minimum);
}

TEST_F(SoftkeyOptionFormsTest, ListFormsCheckTheirRangesAndAnnounceEverySelection)
{
    cPatchSelectForm patch("Key Patch", mForm.get(), nullptr);
    patch.SetSelectedPatch(500);
    EXPECT_EQ(patch.GetUI()->mPatchSelect->CurrentIndex(), 499);
    ExpectError("Patch Number 501 not in range 1 to 500");
    patch.SetSelectedPatch(501);
    EXPECT_EQ(patch.GetSelectedPatch(), 500);
    EXPECT_EQ(patch.GetUI()->mPatchSelect->CurrentIndex(), 499);

    cSelMixPAFLComboForm combo(mForm.get(), "Key Combo", nullptr);
    for (UWORD outside : {UWORD(0), UWORD(501)}) {
        // A scene outside the range clears the selection, where a patch outside it is refused and
        // the old one kept. Setting 5 first in each round means kNoScene can only come from the
        // outside value.
        combo.SetSelectedScene(5);
        combo.SetSelectedScene(outside);
        EXPECT_EQ(combo.GetSelectedScene(), cSelMixPAFLComboForm::kNoScene) << outside;
    }
    combo.SetSelectedScene(1);
    EXPECT_EQ(combo.GetSelectedScene(), 1);

    // Both signals write to one list, so their order is checked as well as their number.
    QStringList order;
    QObject::connect(&combo, &cSelMixPAFLComboForm::PAFLComboTypeChanged, [&](ePAFLComboType t) { order << QString::number(t); });
    QObject::connect(&combo, &cSelMixPAFLComboForm::FormControlsChanged, [&] { order << "changed"; });
    combo.SetSelectedComboType(ePAFLComboMixOnly);
    EXPECT_EQ(order, QStringList({"1", "changed"}));
    order.clear();
    // Each Reset records the type, "changed", and one more "changed". The second Reset alters
    // nothing yet gives the same three entries, so listeners must not take a signal as proof of a
    // new value.
    combo.Reset();
    combo.Reset();
    EXPECT_EQ(order, QStringList({"0", "changed", "changed", "0", "changed", "changed"}))
        << "a list announces a selection that keeps its index";

    cSceneNextPreviousGoForm scene(mForm.get(), nullptr);
    scene.SetAndNext(true);
    // Leaving Go hides the And Next button but keeps its setting, which is there again on return.
    scene.SetMode(eSceneNext);
    EXPECT_FALSE(scene.GetUI()->mAndNextButton->isVisibleTo(&scene));
    EXPECT_TRUE(scene.GetAndNext());
    scene.SetMode(eSceneGo);
    EXPECT_TRUE(scene.GetUI()->mAndNextButton->isVisibleTo(&scene));
}

TEST_F(SoftkeyOptionFormsTest, DriverNamesArePrefixAndSuffixCutToSixtyThree)
{
    // Sixty characters of prefix leave room for three of the suffix: the registered name is the
    // prefix followed by " Ch".
    const QString longPrefix(60, QChar('p'));
    cPAFLChannelSelectForm pafl(longPrefix, nullptr);
    cFXUnitSelectForm fx("SoftkeySetupForm FX Unit", nullptr);
    cSelMixPAFLComboForm combo(mForm.get(), "Combo", nullptr);
    EXPECT_TRUE(Registered((longPrefix.toLatin1() + " Channel Number Driver").left(63)));
    // The words appear twice because the prefix ends in "FX Unit" and the suffix begins with it.
    EXPECT_TRUE(Registered("SoftkeySetupForm FX Unit FX Unit Number Driver"));
    EXPECT_TRUE(Registered("Combo Type Select Driver"));
    EXPECT_TRUE(Registered("Combo Scene Select Driver"));

    pafl.SetFollowSurfacePAFL(true);
    EXPECT_FALSE(pafl.GetFollowSurfacePAFL());
    EXPECT_FALSE(pafl.GetUI()->mFollowSurfaceComponent->isVisibleTo(&pafl));
    pafl.SetSelectedPAFLNumber(0);
    Pump();
    EXPECT_EQ(pafl.GetUI()->mChannelNumberEdit->GetText().trimmed(), "1");
}

} // namespace
