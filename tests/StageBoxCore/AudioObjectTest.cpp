/*
 * Checks a trim block's reporting switch, the saturating conversions in ProcessingMaths and the
 * blank state of a device entry. The trim test sends messages from one probe and watches two
 * outlets: the recorder for what reaches the hardware, and a second, linked probe for what is
 * reported to other objects. The remaining tests are plain calls without a fixture.
 */
#include "KRX/KRXCommon/LinkFrame/CLinkDev.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

#include "AudioObjectTestSupport.h"

using AudioObjectTest = cProcessingTest;

TEST_F(AudioObjectTest, SilencedObjectAppliesButDoesNotReportAndLaterChangesReportAgain)
{
    auto* driver = Own(std::make_unique<cDigitalAttenuatorDriver>("Trim", nullptr, 0, *mStorage, 3082, mInput.get(),
                                                                 10, false));
    auto* trim = static_cast<cDigitalAttenuator*>(driver->GetAudioObject());
    cProbeNetObject* surface = Probe("Surface", 3);
    cProbeNetObject* sender = Probe("Sender", 3);
    Listen("Trim", surface, M_DIGITAL_ATTENUATOR_GAIN, 3);
    EXPECT_TRUE(trim->mAllowInformOtherObjects);

    trim->mAllowInformOtherObjects = false;
    mSink.Clear();
    // Gains travel with 0x8000 added, so 0x8000 - 1536 arrives as -1536. With the switch off the
    // gain is still stored and written to the FPGA once; just the report to the linked probe is
    // left out.
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0x8000 - 1536));
    EXPECT_EQ(trim->GetGain(), -1536);
    EXPECT_EQ(Writes(eFPGAInputProcessor).size(), 1u);
    EXPECT_TRUE(Params(surface).empty());

    trim->mAllowInformOtherObjects = true;
    Pump();
    EXPECT_TRUE(Params(surface).empty()) << "nothing is resent when reporting is switched back on";
    Send(sender, trim, M_DIGITAL_ATTENUATOR_PHASE, {1});
    ASSERT_EQ(Params(surface).size(), 1u);
    EXPECT_EQ(Params(surface)[0].mMethod, M_DIGITAL_ATTENUATOR_PHASE);
}

TEST(ProcessingMathsTest, GainSumsSaturateInsteadOfWrapping)
{
    // Sums beyond the 16-bit range stop at the infinities; a wrapped -40457
    // would have been a loud +25079.
    const struct {
        int mSum;
        GAIN mGain;
    } cases[] = {
        {-32767 - 7690, MINUS_INFINITY}, {-32768, MINUS_INFINITY}, {-32767, MINUS_INFINITY},
        {-1234, -1234},                  {0, 0},                   {32767, PLUS_INFINITY},
        {32767 + 1, PLUS_INFINITY},      {65536 + 5, PLUS_INFINITY}, {-65536 - 5, MINUS_INFINITY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcessingMaths::SaturateGain(c.mSum), c.mGain) << c.mSum;
}

// The longest hold codes count more samples than 32 bits hold: they hold for
// the longest count, never for a wrapped, shorter one.
TEST(ProcessingMathsTest, HoldTimesPastTheCountsRangeHoldForTheLongestCount)
{
    // The count may stay level but not fall as the code rises: a count that wrapped past 32 bits
    // would show up as a drop below the one before.
    ULONG before = 0;
    // The counter is an int because a UWORD would step from 0xFFFF back to 0 and the loop would
    // not end.
    for (int code = 60000; code <= 0xFFFF; ++code) {
        const ULONG samples = ProcessingMaths::TimeCodeToHoldSamples(UWORD(code));
        ASSERT_GE(samples, before) << code;
        before = samples;
    }
    EXPECT_EQ(ProcessingMaths::TimeCodeToHoldSamples(0xFFFF), 0xFFFFFFFFu);
}

TEST(LinkDeviceTest, AnEntryStartsAsNoDevice)
{
    sCLinkDev device;
    EXPECT_EQ(device.GetByte(0), 255);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(device.GetByte(i), 0);
}
