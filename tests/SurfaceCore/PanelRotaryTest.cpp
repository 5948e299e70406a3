/*
 * Tests the rotary board driver together with the key driver it takes its encoder function from.
 * Build makes both for one model; turns are fed in by board index and take effect on the next
 * tick, while writes and links use object names. Results come back through a listener whose slots
 * keep several parameters apart. The tests cover the layout of each model, scaling and clamping,
 * enabling, the choice of a channel rotary's child, soft and screen rotaries, the turn counters,
 * and which objects are polled.
 */
#include "SurfaceServicesRecorder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/Panel/KRXMultiContinuousControllerDriver.h"
#include "KRX/Surface/Core/Panel/RotaryDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>
#include <string>

class PanelRotaryTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mWriter = std::make_unique<cProbeNetObject>("Rotary Writer");
        mListener = std::make_unique<cProbeNetObject>("Rotary Listener", 4);
    }
    void DestroyObjects() override
    {
        // The rotary driver holds a pointer to the key driver, so it goes first.
        mRotaries.reset();
        mKeys.reset();
        mWriter.reset();
        mListener.reset();
    }
    void Build(eUnitType type)
    {
        // Build runs several times in one test. The old drivers go before the hardware object they
        // were given by reference, and their names must leave the registry before the next model
        // is looked up.
        mRotaries.reset();
        mKeys.reset();
        mHardware = std::make_unique<cSurfaceHardwareDiscoveryBase>();
        mHardware->SetUnitType(type);
        mKeys = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, &mApplication);
        mRotaries = std::make_unique<cRotaryUSBDriver>(*mHardware, nullptr, mKeys.get());
        LinkAll(200);
        Tick();
    }
    static cNetObject* Find(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()); }
    void Write(const std::string& name, UWORD method, const std::vector<UBYTE>& data)
    {
        cNetObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        mWriter->Send(LOCAL_CONNECTION, object->GetHandle(), method, data);
        Pump();
    }
    // Each slot is a method of its own on the listener, 0x1000 + slot, so slot 2 is read back as
    // 0x1002.
    void Listen(const std::string& name, UWORD parameter, UWORD slot)
    {
        CreateAssignmentsUtility(name.c_str(), parameter, "Rotary Listener", static_cast<UWORD>(0x1000 + slot), false,
                                 0, 0);
        LinkAll();
    }
    // The last value heard on a slot as a UWORD.
    UWORD LastWord(UWORD slot)
    {
        const auto heard = mListener->DataReceivedWithMethod(static_cast<UWORD>(0x1000 + slot));
        // A fatal ASSERT cannot be used in a function that returns a value. The check is therefore
        // non-fatal, and the marker 0xEEEE is returned before back() could touch an empty list or
        // a short payload.
        EXPECT_FALSE(heard.empty());
        if (heard.empty() || heard.back().size() < 2)
            return 0xEEEE;
        // The high byte comes first: {0x58, 0x96} gives 0x5896.
        return static_cast<UWORD>((heard.back()[0] << 8) | heard.back()[1]);
    }
    // The index is the board's rotary index, not the strip number: on the Kestrow, strip 1 is
    // index 42. The tick is what makes the driver read the counted turns.
    void Turn(UBYTE index, int detents)
    {
        mRotaries->AddRotaryTurns(index, detents);
        Tick();
    }

    cRecordingSurfaceApplication mApplication;
    // Members are destroyed in reverse order, so the rotaries would go before the keys and both
    // before the hardware.
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mKeys;
    std::unique_ptr<cRotaryUSBDriver> mRotaries;
    std::unique_ptr<cProbeNetObject> mWriter, mListener;
};

TEST_F(PanelRotaryTest, EachModelHasItsChannelRotaries)
{
    struct sModel {
        eUnitType mType;
        int mStrips;
        UBYTE mFirst, mLast;
    };
    // Kestrow and Mavrel use unbroken index runs: 42 to 61 is 20 strips and 30 to 65 is 36.
    // Lindaro has 28 strips over the 32 indexes from 30 to 61, so it skips 50 to 53.
    for (const sModel& m : {sModel{eUnitTypeKestrowSurface, 20, 42, 61}, sModel{eUnitTypeLindaroSurface, 28, 30, 61},
                            sModel{eUnitTypeMavrelSurface, 36, 30, 65}}) {
        Build(m.mType);
        EXPECT_NE(Find("Control Surface Channel Rotary " + std::to_string(m.mStrips)), nullptr);
        EXPECT_EQ(Find("Control Surface Channel Rotary " + std::to_string(m.mStrips + 1)), nullptr);
        EXPECT_NE(Find("Control Surface Channel Rotary 01 - Child 07"), nullptr);
        EXPECT_EQ(Find("Control Surface Channel Rotary 01 - Child 08"), nullptr);
        EXPECT_NE(Find("Control Surface Settings TFT Rotary"), nullptr);
        EXPECT_NE(Find("Control Surface PEQ HF Width Rotary"), nullptr);
        EXPECT_EQ(mRotaries->GetChannelRotary(0)->GetRotaryIndex(), m.mFirst);
        EXPECT_EQ(mRotaries->GetChannelRotary(UBYTE(m.mStrips - 1))->GetRotaryIndex(), m.mLast);
    }
    // The Lindaro's right bank jumps over four indexes.
    EXPECT_EQ(cRotaryUSBDriver::ChannelRotaryIndex(eUnitTypeLindaroSurface, 19), 49);
    EXPECT_EQ(cRotaryUSBDriver::ChannelRotaryIndex(eUnitTypeLindaroSurface, 20), 54);
}

TEST_F(PanelRotaryTest, UnknownModelBuildsNoRotary)
{
    cSurfaceHardwareDiscoveryBase hardware;
    // The expected error is announced before the call that may log it.
    ExpectError("Unknown Surface Type 3");
    hardware.SetUnitType(eUnitTypeRestavoStagebox);
    cRotaryUSBDriver rotaries(hardware, nullptr, nullptr);
    EXPECT_FALSE(rotaries.IsBuilt());
    EXPECT_EQ(Find("Control Surface HPF Rotary"), nullptr);
    // A driver that built nothing can still be asked for turns and answers 0.
    EXPECT_EQ(rotaries.GetRotaryDelta(3), 0);
}

TEST_F(PanelRotaryTest, ProcessingRotariesScaleAndClamp)
{
    struct sScale {
        cRotaryUSBDriver::eProcessingRotary mRotary;
        UWORD mScale;
    };
    Build(eUnitTypeKestrowSurface);
    // Each scale is the step of one detent. A freshly built rotary is disabled until it is
    // switched on.
    for (const sScale& s : {sScale{cRotaryUSBDriver::ePreAmpGain, 165}, sScale{cRotaryUSBDriver::ePreAmpTrim, 144},
                            sScale{cRotaryUSBDriver::eHPF, 256}, sScale{cRotaryUSBDriver::ePEQLFGain, 90},
                            sScale{cRotaryUSBDriver::ePEQLFFreq, 179}, sScale{cRotaryUSBDriver::ePEQHFWidth, 74}}) {
        EXPECT_EQ(mRotaries->GetProcessingRotary(s.mRotary)->GetRotaryScaleFactor(), s.mScale) << s.mRotary;
        EXPECT_FALSE(mRotaries->GetProcessingRotary(s.mRotary)->IsEnabled());
    }

    const std::string gain = "Control Surface Preamp Gain Rotary";
    Listen(gain, 0x1000, 0);
    // Turns of a disabled rotary are dropped, also when it is enabled later.
    mRotaries->AddRotaryTurns(26, 5);
    Tick();
    mRotaries->AddRotaryTurns(26, 5);
    mRotaries->EnablePreAmpGainControl(true);
    Tick();
    EXPECT_TRUE(mListener->DataReceivedWithMethod(0x1000).empty());

    Write(gain, 0x1000, {0xBB, 0x00});
    // 0xBB00 + 495 would be 0xBCEF, so the value stops at 0xBC00.
    Turn(26, 3); // 0xBB00 + 3 x 165 is past the top
    EXPECT_EQ(LastWord(0), 0xBC00);
    Turn(26, -2);
    // Turning back counts from the clamped value, not from the overrun: 48128 - 330 = 47798.
    EXPECT_EQ(LastWord(0), 0xBC00 - 330);

    // Written values and narrower ranges are clamped.
    const std::string hpf = "Control Surface HPF Rotary";
    Listen(hpf, 0x1000, 1);
    Write(hpf, 0x1000, {0xFF, 0xFF});
    EXPECT_EQ(mRotaries->GetProcessingRotary(cRotaryUSBDriver::eHPF)->GetValue(), 41314);
    // The payload starts with the lower and upper limits, 0x3000 and 0x4000. The value 41314 is
    // pulled down to the new top, and the step shrinks from 256 to 48 with the range.
    Write(hpf, 0x1002, {0x30, 0x00, 0x40, 0x00, 0x00});
    EXPECT_EQ(mRotaries->GetProcessingRotary(cRotaryUSBDriver::eHPF)->GetValue(), 0x4000);
    EXPECT_EQ(mRotaries->GetProcessingRotary(cRotaryUSBDriver::eHPF)->GetRotaryScaleFactor(), 48);
    ExpectError("ControllerRangeUpper = 4096, is lower than ControllerRangeLower = 8192");
    // Limits in the wrong order are refused as a whole: 0x4000 lies above both of them and still
    // stays as it was.
    Write(hpf, 0x1002, {0x20, 0x00, 0x10, 0x00, 0x00});
    EXPECT_EQ(mRotaries->GetProcessingRotary(cRotaryUSBDriver::eHPF)->GetValue(), 0x4000);
}

TEST_F(PanelRotaryTest, PEQEnablingLeavesTheOuterBandsToTheirOwnCalls)
{
    Build(eUnitTypeKestrowSurface);
    const auto enabled = [this](cRotaryUSBDriver::eProcessingRotary r) {
        return mRotaries->GetProcessingRotary(r)->IsEnabled();
    };
    // Switching on skips the gain and width of the LF and HF bands, because a band may lack them
    // depending on its type; their frequencies are switched on here.
    mRotaries->EnablePEQControls(true);
    EXPECT_TRUE(enabled(cRotaryUSBDriver::ePEQLMGain));
    EXPECT_TRUE(enabled(cRotaryUSBDriver::ePEQHFFreq));
    EXPECT_TRUE(enabled(cRotaryUSBDriver::ePEQHMWidth));
    EXPECT_FALSE(enabled(cRotaryUSBDriver::ePEQLFGain));
    EXPECT_FALSE(enabled(cRotaryUSBDriver::ePEQHFWidth));
    // Two outer controls are switched on first, so that the off call below has to clear them too.
    mRotaries->EnablePEQLFGainControl(true);
    mRotaries->EnablePEQHFWidthControl(true);
    mRotaries->EnablePEQControls(false);
    // The loop relies on the PEQ rotaries standing next to each other in the enum.
    for (int r = cRotaryUSBDriver::ePEQLFGain; r <= cRotaryUSBDriver::ePEQHFWidth; ++r)
        EXPECT_FALSE(enabled(cRotaryUSBDriver::eProcessingRotary(r))) << r;
    EXPECT_FALSE(enabled(cRotaryUSBDriver::ePreAmpGain));
}

TEST_F(PanelRotaryTest, ChannelRotaryChildFollowsTheEncoderFunction)
{
    Build(eUnitTypeKestrowSurface);
    auto* rotary = mRotaries->GetChannelRotary(0);
    ASSERT_NE(rotary, nullptr);
    // GetChild counts from 0 while the object names count from 01, so GetChild(1) is Child 02.
    EXPECT_EQ(rotary->GetChild(1)->GetRotaryScaleFactor(), 1);   // pan: one step a detent
    EXPECT_EQ(rotary->GetChild(2)->GetRotaryScaleFactor(), 150); // sends
    Listen("Control Surface Channel Rotary 01 - Child 03", 0x1000, 0);
    Listen("Control Surface Channel Rotary 01 - Child 02", 0x1000, 1);

    // Encoder function 3 chosen on the keys selects child 3.
    Write("Control Surface Encoder Function 03 Switch", 0x1000, {1});
    EXPECT_EQ(rotary->GetSelectedChild(), 2);
    Write("Control Surface Channel Rotary 01 - Child 03", 0x1000, {0x58, 0x00});
    EXPECT_EQ(rotary->GetChild(2)->ReadControllerValue(), 0); // at its minimum a send reads off
    // The send reads as off at its minimum but keeps 0x5800 inside, so one detent gives 0x5800 +
    // 150 = 0x5896.
    Turn(42, 1);
    EXPECT_EQ(LastWord(0), 0x5896);
    // The pan child keeps its value while not chosen.
    EXPECT_TRUE(mListener->DataReceivedWithMethod(0x1001).empty());

    Write("Control Surface Encoder Function 02 Switch", 0x1000, {1});
    EXPECT_EQ(rotary->GetSelectedChild(), 1);
    Turn(42, 5);
    // Pan starts at 0 and moves one step a detent. The send heard on slot 0 must stay where it
    // was, since its child is no longer selected.
    EXPECT_EQ(LastWord(1), 5);
    EXPECT_EQ(LastWord(0), 0x5896);
}

TEST_F(PanelRotaryTest, SoftRotariesReportTurnsAndValues)
{
    Build(eUnitTypeKestrowSurface);
    const std::string soft = "Control Surface Processing Soft Upper 2 Rotary";
    // 0x1004 carries the turns and 0x1000 the value they add up to, at 256 a detent: 2 gives 512,
    // and one back gives 256.
    Listen(soft, 0x1004, 0);
    Listen(soft, 0x1000, 1);
    Turn(11, 2);
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x00, 0x02}}));
    EXPECT_EQ(LastWord(1), 512);
    Turn(11, -1);
    EXPECT_EQ(LastWord(1), 256);

    // A delta written to the net object is passed on unchanged.
    Write(soft, 0x1004, {0xFF, 0xFD});
    // 0xFFFD is -3 as a signed word, so the sign has to survive the way through the object.
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000).back(), (std::vector<UBYTE>{0xFF, 0xFD}));

    // The screen rotary sends at most every second tick, with both ticks' turns.
    const std::string screen = "Control Surface Settings TFT Rotary";
    Listen(screen, 0x1004, 2);
    // The turns of the quiet tick are kept, not lost: 1 and then 2 arrive as one message of 3.
    mRotaries->AddRotaryTurns(2, 1);
    Tick();
    EXPECT_TRUE(mListener->DataReceivedWithMethod(0x1002).empty());
    mRotaries->AddRotaryTurns(2, 2);
    Tick();
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{0x00, 0x03}}));
}

TEST_F(PanelRotaryTest, TurnCountsSaturateAndReadOnce)
{
    Build(eUnitTypeKestrowSurface);
    mRotaries->AddRotaryTurns(0, 100);
    mRotaries->AddRotaryTurns(0, 100);
    // 200 turns are held at 127, the largest signed byte. Reading takes the count, so the second
    // read gives 0.
    EXPECT_EQ(mRotaries->GetRotaryDelta(0), 127);
    EXPECT_EQ(mRotaries->GetRotaryDelta(0), 0);
    mRotaries->AddRotaryTurns(1, -300);
    mRotaries->ResetRotaryDelta(1);
    EXPECT_EQ(mRotaries->GetRotaryDelta(1), 0);
    // Index 65 is the last one used by a channel rotary; a turn at 66 is ignored.
    mRotaries->AddRotaryTurns(66, 1);
    EXPECT_EQ(mRotaries->GetRotaryDelta(66), 0);
    EXPECT_TRUE(mRotaries->USBSetup());
    // A second setup without new turns or changes has nothing to send.
    EXPECT_FALSE(mRotaries->USBSetup());
}

TEST_F(PanelRotaryTest, RotariesAreReadOnlyWhenTheBoardCountsTurns)
{
    // Taken before Build, so the difference counts this driver's and the keys' objects alone.
    const size_t polled = gRegistryRouter->GetTickPolledCount();
    Build(eUnitTypeLindaroSurface);
    // The two screen rotaries also watch their subscribers on every tick.
    EXPECT_EQ(gRegistryRouter->GetTickPolledCount(), polled + 2);
    for (cContinuousControllerDriver* driver : mRotaries->GetControllerDrivers()) {
        const cNetObject* object = driver->GetAudioObject();
        const bool screen = std::string(object->GetObjectName()).find("TFT") != std::string::npos;
        // The screen rotaries are told apart by the TFT in their names; the others are ticked when
        // marked.
        EXPECT_EQ(object->IsTickedOnlyWhenMarked(), !screen) << object->GetObjectName();
    }

    // A range set on the driver itself is read on the next tick: a custom
    // function's bottom no longer reads as off.
    Listen("Control Surface Channel Rotary 03 - Child 03", 0x1000, 0);
    Write("Control Surface Channel Rotary 03 - Child 03", 0x1000, {0x58, 0x00});
    Tick();
    mListener->ClearReceived();
    // The bottom stays 0x5800 and just the last argument changes how it reads. The driver has to
    // mark its object here, because the object is not polled and the tick would otherwise pass it
    // by.
    mRotaries->GetChannelRotary(2)->SetRange(2, 0x5800, 0x8A00, false);
    Tick();
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x58, 0x00}}));
}
