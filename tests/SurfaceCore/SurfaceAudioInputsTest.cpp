/*
 * Sends net messages to the surface's input drivers and checks the results: gain codes, pad and
 * phantom bits, converter control bits and mapper coefficients. A gain splits into a hardware code
 * and a trim, and the trim reaches the mapper as a coefficient pair, the second the negative of
 * the first. Pad and phantom changes are staged over ticks, so their tests step time with Tick.
 * MakeMicPre has to run before mMicPre is used.
 */
#include "SurfaceAudioTestSupport.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalDrivers.h"
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "QZNet/Core/QZNetMethods.h"

namespace {

class SurfaceAudioInputsTest : public cSurfaceAudioTest
{
protected:
    cSurfaceMicPreDriver* MakeMicPre()
    {
        MakeMapper();
        // The root builds the rate setting first: the SRC bypass links to it.
        mAES = Own(std::make_unique<cSurfaceAESSampleRateSelectorDriver>(nullptr, *mStorage));
        mMicPre = Own(std::make_unique<cSurfaceMicPreDriver>(nullptr, *mStorage, mMapper));
        LinkAll();
        return mMicPre;
    }
    cSurfaceAESSampleRateSelectorDriver* mAES = nullptr;
    cSurfaceMicPreDriver* mMicPre = nullptr;
};

} // namespace

TEST_F(SurfaceAudioInputsTest, AFreshImageGivesEveryPreampTwentySevenDecibelsAndItsTableEntry)
{
    MakeMicPre();
    cProbeNetObject* client = Probe("Client");
    for (UBYTE n = 0; n < 8; ++n) {
        cAnalogueInput* input = mMicPre->GetAnalogueInput(n);
        char name[64];
        snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", n + 1);
        EXPECT_STREQ(input->GetObjectName(), name);
        Send(client, input, M_ALL_GET_CURRENT_STORE, {});
        // Version 1, the gain as a signed word, then two flags. 0x1B00 is 6912, and at 256 steps
        // to the decibel that is 27 dB.
        EXPECT_EQ(client->DataReceivedWithMethod(M_REPLY_OK).back(), (std::vector<UBYTE>{1, 0x1B, 0x00, 0, 0}));
        EXPECT_EQ(mMicPre->GetGainCode(n), 20);
        // Input n owns coefficients 2 + 2n and 3 + 2n, so input 7 starts at 16. At 27 dB the trim
        // is zero.
        EXPECT_EQ(Coefficient(2 + 2 * n), Linear(0));
    }
    EXPECT_EQ(mMicPre->GetPadPhantomByte(0), 0x00) << "pads off as stored";
    EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x00);
    EXPECT_TRUE(mMicPre->GetChangePending());
    // The first call takes the pending change, so a second with nothing altered in between returns
    // false.
    EXPECT_TRUE(mMicPre->USBSetup());
    EXPECT_FALSE(mMicPre->USBSetup());
    ExpectError("Invalid Port Number 8");
    EXPECT_EQ(mMicPre->GetAnalogueInput(8), nullptr);
}

TEST_F(SurfaceAudioInputsTest, AGainSelectsItsTableEntryAndTheTrimReachesTheMapper)
{
    MakeMicPre();
    struct sCase { SWORD gain; UBYTE code; GAIN trim; };
    // The table entry is the whole-decibel part, held within 0 to 60: 1408 / 256 = 5.5 takes entry
    // 5, and 15616 / 256 = 61 takes entry 60. Entries can share a code and differ in trim, as 0
    // and 5 do with code 72: -8 dB against -3 dB.
    const sCase cases[] = {
        {1408, 72, -768},      // 5.5 dB: entry 5
        {6912, 20, 0},         // 27 dB
        {-256, 72, -2048},     // below 0 dB: entry 0
        {15359, 119, 1792},    // 59.99 dB: entry 59
        {15616, 119, 2048},    // 61 dB: entry 60
        {0x7FFF, 119, 2048},
    };
    cProbeNetObject* screen = Probe("Screen");
    cAnalogueInput* input = mMicPre->GetAnalogueInput(3);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.gain);
        // The gain parameter travels offset by 0x8000, so -256 goes out as 0x7F00 and 0x7FFF as
        // 0xFFFF. The stored form has no such offset.
        Send(screen, input, cAnalogueInput::kGain, Word(UWORD(c.gain + 0x8000)));
        EXPECT_EQ(mMicPre->GetGainCode(3), c.code);
        EXPECT_EQ(mMicPre->GetTrim(3), c.trim);
        EXPECT_EQ(Coefficient(8), Linear(c.trim));
        EXPECT_EQ(Coefficient(9), -Linear(c.trim));
    }
}

TEST_F(SurfaceAudioInputsTest, PadOrPhantomSilencesOnTickOneSwitchesOnSixAndRestoresOnTwentySix)
{
    MakeMicPre();
    cProbeNetObject* screen = Probe("Screen");
    cAnalogueInput* input = mMicPre->GetAnalogueInput(5);
    Send(screen, input, cAnalogueInput::kGain, Word(UWORD(1408 + 0x8000)));
    const SLONG trim = Linear(-768);
    ASSERT_EQ(Coefficient(12), trim);
    Send(screen, input, cAnalogueInput::kPhantomPower, {1});
    EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x00) << "nothing switches before the mute";
    for (int tick = 1; tick <= 26; ++tick) {
        Tick();
        SCOPED_TRACE(tick);
        // Byte 1 holds inputs 4 to 7, two bits each, so input 5 has bits 2 and 3: phantom 0x04,
        // pad 0x08. The switch falls inside the mute, which lasts from tick 1 through tick 25.
        if (tick < 6)
            EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x00);
        else
            EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x01 << 2) << "input 5's phantom bit";
        EXPECT_EQ(Coefficient(12), tick < 26 ? 0 : trim);
        EXPECT_EQ(Coefficient(13), tick < 26 ? 0 : -trim);
    }
    Send(screen, input, cAnalogueInput::kPad, {1});
    Tick(5);
    EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x04);
    Tick();
    EXPECT_EQ(mMicPre->GetPadPhantomByte(1), 0x0C) << "pad is the bit above phantom";
}

TEST_F(SurfaceAudioInputsTest, StoreMethodsResetRefuseOtherVersionsAndHonourTheRecallFilter)
{
    MakeMicPre();
    cProbeNetObject* screen = Probe("Screen", 4);
    cAnalogueInput* input = mMicPre->GetAnalogueInput(0);
    Listen(input->GetObjectName(), screen, 0x1001, 3);
    cProbeNetObject* scenes = Probe("Scenes");
    ExpectError("Mismatched version numbers");
    Send(scenes, input, M_ALL_SET_CURRENT_STORE, {2, 0x10, 0x00, 1, 1});
    EXPECT_TRUE(Params(screen).empty());

    input->SetRecallFilter(true);
    // The filter holds back the if-not-safed form, leaving 27 dB in place; the plain store call
    // after it gets through with the filter still set.
    Send(scenes, input, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x10, 0x00, 1, 1});
    EXPECT_EQ(input->GetGain(), 6912);
    Send(scenes, input, M_ALL_SET_CURRENT_STORE, {1, 0x10, 0x00, 0, 0});
    EXPECT_EQ(input->GetGain(), 4096);
    EXPECT_EQ(mMicPre->GetGainCode(0), 2) << "16 dB";
    screen->ClearReceived();

    // A reset applies at once, without muting, and informs all three.
    Send(scenes, input, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // Pad and phantom were already 0, yet their informs go out with the gain's. The order is part
    // of the check: 0x1001, 0x1003, then 0x1002.
    const auto informs = Params(screen);
    ASSERT_EQ(informs.size(), 3u);
    EXPECT_EQ(informs[0].mMethod, 0x1001);
    EXPECT_EQ(informs[1].mMethod, 0x1003);
    EXPECT_EQ(informs[2].mMethod, 0x1002);
    EXPECT_EQ(mMicPre->GetGainCode(0), 20);
    Tick();
    // A mute would have brought the coefficient to 0 by this tick.
    EXPECT_EQ(Coefficient(2), Linear(0)) << "not muted";
}

TEST_F(SurfaceAudioInputsTest, ExpanderPreampsReachTheLinkAndOnlyAnalogueSlotsReachTheMapper)
{
    FitCards(kAnalogueCard, kDigitalCard, 0, 0);
    MakeMapper();
    cCorvexDriver link(nullptr, "Surface Corvex NetObject", *mStorage, 0x10, 12, false, false);
    auto driver = Own(std::make_unique<cSurfaceCorvexAnalogueInputDriver>(&link, *mStorage, mMapper));
    EXPECT_STREQ(driver->GetAnalogueInput(31)->GetObjectName(), "Surface Corvex Analogue Input, Number 32");
    EXPECT_EQ(link.GetMicPreCode(9), 20);
    cProbeNetObject* screen = Probe("Screen");
    Send(screen, driver->GetAnalogueInput(1), cAnalogueInput::kGain, Word(0x8000 + 3072));
    Send(screen, driver->GetAnalogueInput(9), cAnalogueInput::kGain, Word(0x8000 + 3072));
    EXPECT_EQ(link.GetMicPreCode(1), 40);
    EXPECT_EQ(link.GetMicPreCode(9), 40) << "the link gets it whatever the card";
    // Expander input n starts at coefficient 18 + 2n: input 1 at 20, input 9 at 36, past the local
    // preamps' last pair.
    EXPECT_EQ(Coefficient(20), Linear(0));
    EXPECT_EQ(Coefficient(36), Linear(0));

    Send(screen, driver->GetAnalogueInput(1), cAnalogueInput::kPad, {1});
    // Expander inputs keep the same timing: mute at tick 1, pad bit at 1 + 5 = 6, restore at 6 +
    // 20 = 26.
    Tick();
    EXPECT_EQ(Coefficient(20), 0);
    Tick(5);
    EXPECT_EQ(link.GetPadPhantomByte(0) & 0x08, 0x08);
    Tick(20);
    EXPECT_EQ(Coefficient(20), Linear(0));

    // The card in slot 1 becomes an analogue one: the stored trims are sent again.
    Send(screen, driver->GetAnalogueInput(9), cAnalogueInput::kGain, Word(0x8000 + 1024));
    // Input 9 sits in slot 1, eight inputs to a slot. Its 4 dB gain carries a trim of -4 dB, which
    // shows once the card is analogue and both mapper and driver have been told, mapper first.
    mStatus->UpdateIOCard(0, 1, kAnalogueCard);
    mMapper->CorvexDeviceStatusChanged();
    driver->CorvexDeviceStatusChanged();
    EXPECT_EQ(Coefficient(36), Linear(-1024));
    EXPECT_EQ(Coefficient(37), -Linear(-1024));
    // The link is a local and the fixture owns the driver built on it, so the driver has to go
    // first.
    Drop(driver);
}

TEST_F(SurfaceAudioInputsTest, DigitalInputsSwitchTheConvertersAndRefuseOtherNumbers)
{
    MakeMicPre();
    cSurfaceDigitalInputDriver local(mMicPre, *mStorage);
    // Bits 0 and 1 bypass input converters 0 and 1, and bit 2 the output converter: bypassing
    // input 0 gives 0x04 + 0x01 = 0x05.
    EXPECT_EQ(mMicPre->GetSRCControl(), 0x04) << "input converters on, outputs bypassed at 96kHz";
    local.SetSRCBypass(0, true);
    EXPECT_EQ(mMicPre->GetSRCControl(), 0x05);
    local.SetSRCBypass(1, true);
    local.SetSRCBypass(0, false);
    EXPECT_EQ(mMicPre->GetSRCControl(), 0x06);
    ExpectError("SetSRCBypass out of range");
    local.SetSRCBypass(2, true);
    EXPECT_EQ(mMicPre->GetSRCControl(), 0x06);
    EXPECT_STREQ(local.GetZv32DigitalInput(1)->GetObjectName(), "Surface Digital Input, Number 02");

    cCorvexDriver link(nullptr, "Surface Corvex NetObject", *mStorage, 0x10, 12, false, false);
    cSurfaceCorvexDigitalInputDriver inputs(&link, *mStorage);
    cSurfaceCorvexDigitalOutputDriver outputs(&link, *mStorage);
    cProbeNetObject* screen = Probe("Screen");
    Send(screen, inputs.GetZv32DigitalInput(15), 0x1000, {1});
    EXPECT_TRUE(link.GetSRCBypass(15));
    Send(screen, outputs.GetZv32DigitalOutput(3), 0x1000, {1});
    EXPECT_EQ(int(link.GetSampleRate(3)), 1);
    EXPECT_STREQ(outputs.GetZv32DigitalOutput(15)->GetObjectName(), "Surface Corvex Digital Output, Number 16");
    ExpectError("Invalid Port Number 16");
    EXPECT_EQ(inputs.GetZv32DigitalInput(16), nullptr);
}
