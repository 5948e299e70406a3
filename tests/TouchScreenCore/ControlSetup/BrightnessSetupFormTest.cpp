// The brightness page against a stand-in "LED Brightness": each rotary's
// range and the value it takes when linked, and the touch screen turned to
// full with its rotary handed to the hardware control.
#include "KRX/TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "support/ProbeNetObject.h"
#include "../ChannelModelTestSupport.h"
#include "../ScreenRotaryStandIn.h"

namespace {

class BrightnessSetupFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        // The screen's hardware rotary, as the touch screen has it.
        UseScreenRotaryManager(true);
        cChannelModelTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked again here before anything is built on the base's objects.
        if (IsSkipped() || HasFatalFailure())
            return;
        mScreenRotary = ScreenRotaryObject();
        mBrightness = std::make_unique<cProbeNetObject>("LED Brightness", 6);
        // The six values all differ, so a rotary bound to the wrong parameter shows up as a wrong
        // value. Index 3 goes to 0x1003 and holds 40, the touch screen's value in both tests.
        const UWORD held[] = {300, 150, 700, 40, 900, 2000};
        for (UWORD i = 0; i < 6; ++i)
            mBrightness->SetParameter(UWORD(0x1000 + i), Word(held[i]), false);
    }
    void DestroyObjects() override
    {
        // The page goes before the objects it is linked to, and all three go before the base takes
        // down its own.
        mPage.reset();
        mBrightness.reset();
        mScreenRotary.reset();
        cChannelModelTest::DestroyObjects();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the base is torn down while the screen rotary setting is still on, and
        // only then is it switched off for later tests.
        cChannelModelTest::TearDown();
        UseScreenRotaryManager(false);
    }
    std::unique_ptr<cProbeNetObject> mScreenRotary;
    std::unique_ptr<cProbeNetObject> mBrightness;
    std::unique_ptr<cBrightnessSetupForm> mPage;
};

TEST_F(BrightnessSetupFormTest, EachRotaryHasItsRangeAndTakesTheHeldValue)
{
    mPage = std::make_unique<cBrightnessSetupForm>(nullptr);
    LinkAll();
    Tick(2);
    struct sCase {
        cBrightnessSetupForm::eBrightness which;
        UWORD lower, upper, held;
    };
    // The rows follow the order of the values set in SetUp, and each held value lies inside its
    // own range. 2000, for example, fits only the balance rotary's 0 to 2048.
    const sCase cases[] = {
        {cBrightnessSetupForm::eLEDs, 4, 1020, 300},        {cBrightnessSetupForm::eSwitchBacklights, 4, 200, 150},
        {cBrightnessSetupForm::eStripLCDs, 4, 1020, 700},   {cBrightnessSetupForm::eTouchScreen, 0, 1020, 40},
        {cBrightnessSetupForm::eLEDStrip, 0, 1024, 900},    {cBrightnessSetupForm::eLEDStripBalance, 0, 2048, 2000},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.which));
        cUserControlDriverWrapper* driver = mPage->GetDriver(c.which);
        EXPECT_EQ(driver->GetControllerRangeLower(), c.lower);
        EXPECT_EQ(driver->GetControllerRangeUpper(), c.upper);
        EXPECT_EQ(driver->GetValueInterpreter()->GetCurrentValue(), c.held);
    }
}

TEST_F(BrightnessSetupFormTest, TheTouchScreenGoesToFullAndItsRotaryToTheHardware)
{
    mPage = std::make_unique<cBrightnessSetupForm>(nullptr);
    LinkAll();
    Tick(2);
    // Forgets what linking sent, so the single message counted below can only come from the
    // connect call.
    mBrightness->ClearReceived();
    mPage->ConnectTFTBrightnessControl();
    Tick(2);
    const auto full = mBrightness->DataReceivedWithMethod(0x1003);
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(full.size(), 1u);
    // 1020 is the top of the touch screen rotary's range, reached here from the held 40.
    EXPECT_EQ(full.front(), Word(1020));
    cExternalControllerManagerBase* controllers = mHolder->GetExternalControllerManager();
    ASSERT_NE(controllers, nullptr);
    EXPECT_EQ(controllers->GetConnectedWidget(), mPage->GetRotary(cBrightnessSetupForm::eTouchScreen));

    // Again: 1020 is already held, so nothing new goes out, and the rotary stays attached.
    mPage->ConnectTFTBrightnessControl();
    Tick(2);
    EXPECT_EQ(controllers->GetConnectedWidget(), mPage->GetRotary(cBrightnessSetupForm::eTouchScreen));
}

} // namespace
