// The remote-controller set-up rules: controller functions from a channel
// assignment, the key settings made for it, names and colours, and which
// channels exist in the rack's configuration.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"

#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tUtil = cIPCtlrUIUtility;

// The functions under test take no configuration argument, so the fixture loads one into the
// cDiscovery instance, where they can find it.
class IPCtlrUIUtilityTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cDiscovery::Instance()->Connect("", nullptr, false);
        // Inputs 1/2 (pair 0) stereo; the worked example's 20 mixes.
        cQZNetMessage stereo(64);
        // One byte for each pair of inputs. Setting flag 0 joins inputs 0 and 1, counted from 0,
        // and leaves the other 63 pairs mono.
        std::vector<UBYTE> flags(64, 0);
        flags[0] = 1;
        stereo.SetData(flags.data(), 64);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&stereo);
        const UWORD length = sMixerConfigurationSettings::GetQZNetMessageLength();
        // The message is one byte longer than the packed mixer configuration. The configuration
        // fills bytes 0 to length - 1, and the extra byte at index length is set to 0 below.
        cQZNetMessage message(UWORD(length + 1));
        message.SetLength(UWORD(length + 1));
        WorkedExampleMixerConfiguration().PackQZNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // configuration that was not stored.
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
    }
    // Drops the shared instance, so the stereo flag and mixes stored here do not carry over into
    // another test.
    void DestroyObjects() override { cDiscovery::DeleteInstance(); }
};

// Keeps the tables short. Numbers count from 0, so K(eInputChannelStrip, 4) is the fifth input.
sChannelStripKey K(eChannelStripType type, UBYTE number) { return {type, number}; }

TEST_F(IPCtlrUIUtilityTest, AssignmentsGiveTheirMainAndShiftFunctions)
{
    struct sCase {
        sChannelStripKey mChannel, mMix;
        eIPCtlrContinuousControllerFunction mMain, mShift;
    };
    // With an empty mix key the main function follows from the channel; with a mix it follows from
    // the type of mix the channel is sent to. The shift function is worked out from the channel
    // and the main function alone, so FX return 3 keeps a send pan even into a mono aux. For
    // matrix sends the channel decides: an FX return gets no pan, a mono aux does.
    const sCase cases[] = {
        {K(eDCAChannelStrip, 0), {}, eIPCtlrCCDCALevel, eIPCtlrCCUnused},
        {K(eInputChannelStrip, 4), {}, eIPCtlrCCInputLevel, eIPCtlrCCPan},
        {K(eMonoGroupChannelStrip, 1), {}, eIPCtlrCCMixLevel, eIPCtlrCCPan},
        {K(eMonoAuxChannelStrip, 0), {}, eIPCtlrCCMixLevel, eIPCtlrCCUnused},
        {K(eFXReturnChannelStrip, 3), K(eMonoAuxChannelStrip, 0), eIPCtlrCCAuxSendLevel, eIPCtlrCCAuxSendPan},
        {K(eFXReturnChannelStrip, 3), K(eStereoMatrixChannelStrip, 0), eIPCtlrCCMatrixSendLevel, eIPCtlrCCUnused},
        {K(eMonoAuxChannelStrip, 1), K(eMonoMatrixChannelStrip, 0), eIPCtlrCCMatrixSendLevel, eIPCtlrCCMatrixSendPan},
        {K(eInputChannelStrip, 6), K(eStereoFXSendChannelStrip, 0), eIPCtlrCCFXSendLevel, eIPCtlrCCFXSendPan},
        // A channel the configuration does not have gets no shift.
        {K(eMonoGroupChannelStrip, 9), {}, eIPCtlrCCMixLevel, eIPCtlrCCUnused},
    };
    for (const sCase& c : cases) {
        const auto main = tUtil::GetChannelLevelFunctionType(c.mChannel, c.mMix);
        EXPECT_EQ(main, c.mMain) << int(c.mChannel.mType) << "/" << int(c.mMix.mType);
        EXPECT_EQ(tUtil::GetCCShiftFunctionType(c.mChannel, main, eIPCtlrCCShiftPan), c.mShift)
            << int(c.mChannel.mType) << "/" << int(c.mMix.mType);
        // Choosing no shift wins over everything else, so even a channel that has a pan gives the
        // unused function.
        EXPECT_EQ(tUtil::GetCCShiftFunctionType(c.mChannel, main, eIPCtlrCCShiftUnused), eIPCtlrCCUnused);
    }
    // The main strip, type 8, is no valid send target. The result is the unused function, together
    // with a log entry.
    ExpectError("Invalid Mix Type: 8");
    EXPECT_EQ(tUtil::GetChannelLevelFunctionType(K(eInputChannelStrip, 0), K(eMainChannelStrip, 0)), eIPCtlrCCUnused);
    // A MIDI strip has no level to control, so it is refused even without a mix.
    ExpectError("Invalid Channel Level Type");
    EXPECT_EQ(tUtil::GetChannelLevelFunctionType(K(eMIDIChannelStrip, 0), {}), eIPCtlrCCUnused);
    // The value 2 is not a shift choice and falls back to unused, although this input would have a
    // pan.
    ExpectError("Invalid Selected CC Shift Function Type: 2");
    EXPECT_EQ(tUtil::GetCCShiftFunctionType(K(eInputChannelStrip, 0), eIPCtlrCCInputLevel,
                                            eIPControllerCCShiftFunction(2)),
              eIPCtlrCCUnused);
}

TEST_F(IPCtlrUIUtilityTest, KeySettingsForAnAssignment)
{
    struct sCase {
        eSoftFunction mFunction;
        sChannelStripKey mChannel, mMix;
        eSoftFunction mMade;
        eRGBLEDColours mColour;
    };
    // A function that does not suit its channel or mix still gives a setting, never null: the
    // unused one with its LED off. That happens here to PAFL on an IEM strip, a send to the main
    // strip, talkback to an FX send and a mute without a channel. The same functions on a suitable
    // strip keep their function and get their own colour.
    const sCase cases[] = {
        {eSoftFunctionMute, K(eInputChannelStrip, 0), {}, eSoftFunctionMute, eRGBLEDRed},
        {eSoftFunctionSel, K(eInputChannelStrip, 0), {}, eSoftFunctionSel, eRGBLEDGreen},
        {eSoftFunctionMix, K(eInputChannelStrip, 0), {}, eSoftFunctionMix, eRGBLEDBlue},
        {eSoftFunctionPAFL, K(eInputChannelStrip, 0), {}, eSoftFunctionPAFL, eRGBLEDYellow},
        {eSoftFunctionPAFL, K(eStereoIEMChannelStrip, 0), {}, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionLevelUp, K(eInputChannelStrip, 0), {}, eSoftFunctionLevelUp, eRGBLEDGreen},
        {eSoftFunctionSendLevelUp, K(eInputChannelStrip, 0), K(eMonoAuxChannelStrip, 0), eSoftFunctionSendLevelUp,
         eRGBLEDGreen},
        {eSoftFunctionSendLevelDown, K(eInputChannelStrip, 0), K(eMainChannelStrip, 0), eSoftFunctionUnused,
         eRGBLEDOff},
        {eSoftFunctionTalkbackAssign, K(eMonoAuxChannelStrip, 0), {}, eSoftFunctionTalkbackAssign, eRGBLEDGreen},
        {eSoftFunctionTalkbackAssign, K(eMonoFXSendChannelStrip, 0), {}, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionMute, {}, {}, eSoftFunctionUnused, eRGBLEDOff},
    };
    for (const sCase& c : cases) {
        std::unique_ptr<cSoftSetting> s(tUtil::CreateSoftSetting(c.mFunction, c.mChannel, c.mMix, 1));
        EXPECT_EQ(s->GetFunction(), c.mMade) << int(c.mFunction) << " " << int(c.mChannel.mType);
        EXPECT_EQ(s->GetLEDColour(), c.mColour) << int(c.mFunction) << " " << int(c.mChannel.mType);
    }
    std::unique_ptr<cSoftSetting> pafl(tUtil::CreateSoftSetting(eSoftFunctionPAFL, K(eInputChannelStrip, 3), {}, 1));
    // The PAFL number is the last argument of CreateSoftSetting, 1, and not the channel number, 3.
    // The static_cast relies on the table above having shown that an input gives a PAFL setting.
    EXPECT_EQ(static_cast<cPAFLSoftSetting*>(pafl.get())->GetPAFLNumber(), 1);
    std::unique_ptr<cSoftSetting> level(tUtil::CreateSoftSetting(eSoftFunctionLevelUp, K(eInputChannelStrip, 3), {}, 0));
    // Comparing the whole setting also covers the value 0x8A00, which CreateSoftSetting fills in
    // itself, as the caller does not pass it.
    EXPECT_TRUE(*level == cLevelSoftSetting(eSoftFunctionLevelUp, K(eInputChannelStrip, 3), 0, 0x8A00, eRGBLEDGreen));
    // Tap tempo, function 12, belongs to no channel. Unlike the unsuitable pairs in the table it
    // is logged, but the result is again an unused setting.
    ExpectError("Invalid channel based soft key function: 12");
    std::unique_ptr<cSoftSetting> tap(tUtil::CreateSoftSetting(eSoftFunctionTapTempo, K(eInputChannelStrip, 0), {}, 0));
    EXPECT_EQ(tap->GetFunction(), eSoftFunctionUnused);
}

TEST_F(IPCtlrUIUtilityTest, VisibilityFollowsTheRacksConfiguration)
{
    // Input 1 is hidden because pair 0 is stereo and input 0 stands for both sides; input 3 sits
    // in a mono pair and shows. Many of the others test the edges of a range: 64 pairs give inputs
    // 0 to 127, so 128 is out, and two mono groups give numbers 0 and 1, so 2 is out. The empty
    // and MIDI strips are not visible at all.
    const std::pair<sChannelStripKey, bool> keys[] = {
        {K(eInputChannelStrip, 0), true},         {K(eInputChannelStrip, 1), false},
        {K(eInputChannelStrip, 3), true},         {K(eInputChannelStrip, 128), false},
        {K(eMonoGroupChannelStrip, 1), true},     {K(eMonoGroupChannelStrip, 2), false},
        {K(eStereoMatrixChannelStrip, 0), true},  {K(eMainChannelStrip, 1), true},
        {K(eMainChannelStrip, 2), false},         {K(eFXReturnChannelStrip, 31), true},
        {K(eDCAChannelStrip, 32), false},         {K(eStereoIEMChannelStrip, 1), true},
        {K(eMonoWedgeChannelStrip, 2), false},    {K(eNoChannelStrip, 0), false},
        {K(eMIDIChannelStrip, 0), false},
    };
    for (const auto& k : keys)
        EXPECT_EQ(tUtil::ChannelIsVisible(k.first), k.second) << int(k.first.mType) << "/" << int(k.first.mNumber);

    // Input 0 exists but mono aux 5 does not, and one hidden channel is enough to hide the whole
    // setting.
    const cSendLevelSoftSetting hiddenMix(eSoftFunctionSendLevelUp, K(eInputChannelStrip, 0),
                                          K(eMonoAuxChannelStrip, 5), 0, 0x8A00, eRGBLEDGreen);
    EXPECT_FALSE(tUtil::ChannelsAreVisibleInSoftSetting(&hiddenMix));
    // Input 1 is the right side of the stereo pair, so a key made for it is hidden while the same
    // key for input 0 below is shown.
    const cChannelBasedSoftSetting right(eSoftFunctionMute, K(eInputChannelStrip, 1), eRGBLEDRed);
    EXPECT_FALSE(tUtil::ChannelsAreVisibleInSoftSetting(&right));
    const cChannelBasedSoftSetting left(eSoftFunctionMute, K(eInputChannelStrip, 0), eRGBLEDRed);
    EXPECT_TRUE(tUtil::ChannelsAreVisibleInSoftSetting(&left));
    // Controller settings follow the same rule as keys: the missing aux hides the send although
    // its input is visible.
    const cIPCtlrContinuousControllerSetting send(eIPCtlrCCAuxSendLevel, K(eInputChannelStrip, 0),
                                                  K(eMonoAuxChannelStrip, 5), 0, 1, true);
    EXPECT_FALSE(tUtil::ChannelsAreVisibleInCCSetting(&send));
    // An input level has no mix, and the empty mix key does not hide it; its own channel is what
    // counts.
    const cIPCtlrContinuousControllerSetting own(eIPCtlrCCInputLevel, K(eInputChannelStrip, 0), {}, 0, 1, true);
    EXPECT_TRUE(tUtil::ChannelsAreVisibleInCCSetting(&own));
}

TEST_F(IPCtlrUIUtilityTest, NamesAndColours)
{
    EXPECT_EQ(tUtil::GetContinuousControllerFunctionName(eIPCtlrCCMatrixSendPan), "Matrix Send Pan");
    EXPECT_EQ(tUtil::GetContinuousControllerFunctionName(eIPCtlrCCGain), "Gain");
    // A value outside the known functions gives an empty name and a log entry, so a caller can
    // show the result without a check.
    ExpectError("Unknown Fader Function 12");
    EXPECT_EQ(tUtil::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction(12)), "");
    EXPECT_EQ(tUtil::GetCCShiftFunctionName(eIPCtlrCCShiftPan), "Pan");
    ExpectError("Invalid eIPControllerCCShiftFunction type: 2");
    EXPECT_EQ(tUtil::GetCCShiftFunctionName(eIPControllerCCShiftFunction(2)), "");
    // Off is a dark grey and not black. A colour value the function does not know, such as 9,
    // gives the same grey.
    EXPECT_EQ(tUtil::GetQColour(eRGBLEDOff), QColor(30, 30, 30));
    EXPECT_EQ(tUtil::GetQColour(eRGBLEDColours(9)), QColor(30, 30, 30));
    EXPECT_EQ(tUtil::GetQColour(eRGBLEDCyan), QColor(78, 205, 196));
}

} // namespace
