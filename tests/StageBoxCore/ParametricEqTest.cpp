/*
 * Checks the parametric EQ along its whole path, from a control message to the coefficient words
 * in the hardware. The front end talks to cParametricEqIntermediate, which keeps codes for type,
 * frequency, Q and gain, designs the filter and sends finished band sets to the cParametricEQ net
 * object. That object stores them, and its driver writes them to an FPGA or DSP bank. The
 * intermediate accepts band input only once the net object's bypass has arrived over the link, so
 * most tests link first. Results are judged partly by exact words and partly by the frequency
 * response computed back from them.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <cmath>
#include <complex>

namespace {

constexpr double kPeriod = 1.0 / 96000.0;
// This is 2 to the power of 28, so a coefficient of 1.0 becomes that word and a signed 32-bit word
// reaches from -8 to just under +8.
constexpr ULONG kFPGAScale = 268435456;

// |H| in dB at a frequency, from the five words as written (c0..c4 = b0, b1, b2, -a1, -a2).
double MagnitudeDb(const SLONG* words, double scale, double divisor, double frequency, double sampleRate)
{
    // A delay of one sample at the given frequency. At 0 Hz it is 1 and at half the sample rate
    // -1, which makes both ends of the band easy to check.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * frequency / sampleRate);
    const std::complex<double> z2 = z1 * z1;
    double c[5];
    // Turns words back into coefficients. The divisor undoes the scaling of banks that store
    // reduced values, such as the 8.0 of the FX return EQ; the FPGA banks use 1.0.
    for (int i = 0; i < 5; ++i)
        c[i] = words[i] / scale * divisor;
    // The last two words already hold the negated feedback coefficients, hence the minus signs
    // where the usual form has plus.
    const std::complex<double> h = (c[0] + c[1] * z1 + c[2] * z2) / (1.0 - c[3] * z1 - c[4] * z2);
    // The lower limit keeps the logarithm finite where the response is zero, as for a high-pass at
    // 0 Hz; the result then stops at -240 dB.
    return 20.0 * std::log10(std::max(std::abs(h), 1e-12));
}

class ParametricEqTest : public cProcessingTest
{
protected:
    // The channel counts from zero and the name from one, so channel 0 becomes "Input Channel 01".
    // The intermediate finds the net object by this name. Own takes the driver over, and the
    // caller gets a plain pointer that must not be deleted.
    cParametricEQDriver* MakeInputEQ(UBYTE channel = 0, bool reset = false)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Parametric EQ, Input Channel %02d", channel + 1);
        return Own(std::make_unique<cParametricEQDriver>(name, 4, *mStorage, 1.0, kPeriod, kFPGAScale,
                                                         mInput->GetPEQCoeffBase(channel), nullptr, 0, mInput.get(),
                                                         reset, false));
    }
    // The input PEQ of channel 1 with its intermediate, linked and synchronised.
    void MakeLinkedInputEQ(bool widthMode = true)
    {
        mDriver = MakeInputEQ();
        mEQ = mDriver->GetParametricEQ();
        mIntermediate = Own(std::make_unique<cParametricEqIntermediate>(
            "Parametric EQ, Input Channel 01 - Intermediate", 4, "Parametric EQ, Input Channel 01", nullptr, 1.0, false,
            widthMode, nullptr, 96000.0, kPeriod, kFPGAScale));
        mUI = Probe("PEQ UI", 40);
        // Has to follow the creation of all three objects. Linking brings the net object's bypass
        // to the intermediate, without which it would drop the band messages of the tests.
        LinkAll();
        Listen("Parametric EQ, Input Channel 01 - Intermediate", mUI, 4096, 38);
        // Throws away the words written while the EQ was built and linked, so a test sees just its
        // own writes.
        mSink.Clear();
    }
    // The words of the last band set the net object stored for a band.
    std::vector<SLONG> Words(UBYTE band) const
    {
        // GetBand returns the band by value; the words are copied out before this local goes away.
        const cParametricEQ::sBand b = mEQ->GetBand(band);
        return std::vector<SLONG>(b.mWords, b.mWords + 5);
    }
    void SendBand(UWORD parameter, const tBytes& value) { Send(mUI, mIntermediate, parameter, value); }

    cParametricEQDriver* mDriver = nullptr;
    cParametricEQ* mEQ = nullptr;
    cParametricEqIntermediate* mIntermediate = nullptr;
    cProbeNetObject* mUI = nullptr;
};

// ---- Attributes ----

TEST_F(ParametricEqTest, AttributesKeepTheFullRangeSettingOfAClass)
{
    auto* attributes = Own(std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", *mStorage, false));
    cProbeNetObject* eq = Probe("EQ", 1);
    Listen("Input Type PEQ Attributes", eq, 4096, 1);
    EXPECT_FALSE(attributes->GetAllowFullFreqRange());
    // The first byte is the version of the stored block and the second the setting itself.
    Send(eq, attributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_TRUE(attributes->GetAllowFullFreqRange());
    ASSERT_EQ(Params(eq).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(eq)[0]), tBytes{1});
    eq->ClearReceived();
    Send(eq, attributes, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(Params(eq).empty()) << "an unchanged value sends nothing";
    ExpectError("PEQ - Mismatch version numbers");
    Send(eq, attributes, M_ALL_SET_CURRENT_STORE, {2, 0});
    // Names the method and the fewest bytes it needs; the setting must survive the short message.
    ExpectRefusedWhenShort(eq, attributes, {{4096, 1}});
    EXPECT_TRUE(attributes->GetAllowFullFreqRange());
    EXPECT_TRUE(attributes->GetAllowFullFreqRange());
    cProbeNetObject* ui = Probe("Options Page", 0);
    Send(ui, attributes, 4096, {2});
    // Listeners get the byte as it was sent, while the stored block read below holds 1, so the
    // object keeps a plain yes or no.
    EXPECT_EQ(cProbeNetObject::Bytes(Params(eq).at(0)), tBytes{2}) << "passed on unchanged";
    ui->ClearReceived();
    Send(ui, attributes, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 1}));
    Send(ui, attributes, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(attributes->GetAllowFullFreqRange());
}

// ---- The net object and its driver ----

TEST_F(ParametricEqTest, AFreshFourBandEQHasFlatBellsWrittenWithoutTheRoundingOffset)
{
    mEQ = MakeInputEQ(2)->GetParametricEQ();
    EXPECT_FALSE(mEQ->IsBypassed());
    // Codes, not Hz: these are the start frequencies of the four bands, and UWORDToFreq turns them
    // into Hz for the design below.
    const UWORD frequencies[4] = {18327, 26007, 42798, 52014};
    std::vector<cUSBRecordingSink::sFDSPWrite> expected;
    for (UBYTE b = 0; b < 4; ++b) {
        const cParametricEQ::sBand band = mEQ->GetBand(b);
        EXPECT_EQ(band.mType, 0);
        EXPECT_EQ(band.mFrequency, frequencies[b]);
        EXPECT_EQ(band.mQ, 2688);
        EXPECT_EQ(band.mGain, 0);
        double c[5];
        cBiquadFunctions::Bell(0.0, UWORDToFreq(frequencies[b]), 2.41, 1.0, kPeriod, c[0], c[1], c[2], c[3], c[4]);
        // Plain truncation of coefficient times scale. Words designed by the intermediate have 8
        // added on top, so the start values must not be compared with those.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(band.mWords[i], SLONG(c[i] * 268435456.0)) << "band " << int(b) << " word " << i;
        const auto& w = band.mWords;
        // The hardware takes the words in the order b2, b1, b0, -a2, -a1, and a band fills five
        // addresses. Band 1 therefore starts 5 above the base of its channel.
        expected.push_back(W(UWORD(mInput->GetPEQCoeffBase(2) + 5 * b),
                             {ULONG(w[2]), ULONG(w[1]), ULONG(w[0]), ULONG(w[4]), ULONG(w[3])}));
    }
    ExpectWrites(Writes(eFPGAInputProcessor), expected);

    // One-band filters start switched out: the low-pass at 2 kHz, otherwise a high-pass at 100 Hz.
    auto lowPass = Own(std::make_unique<cParametricEQDriver>("Lowpass Filter Input Channel 01", 1, *mStorage, 1.0,
                                                             kPeriod, kFPGAScale, 11, nullptr, 0, mInput.get(), false,
                                                             true));
    EXPECT_TRUE(lowPass->GetParametricEQ()->IsBypassed());
    EXPECT_EQ(lowPass->GetParametricEQ()->GetBand(0).mType, 3);
    EXPECT_EQ(lowPass->GetParametricEQ()->GetBand(0).mFrequency, 41314);
    ExpectError("Unknown number of bands");
    // Three bands are not supported. The object is still created, but its words stay at zero.
    auto odd = Own(std::make_unique<cParametricEQDriver>("Odd EQ", 3, *mStorage, 1.0, kPeriod, kFPGAScale, 0, nullptr,
                                                         0, mInput.get(), false, false));
    EXPECT_EQ(odd->GetParametricEQ()->GetBand(1).mWords[0], 0);
}

TEST_F(ParametricEqTest, BandSetsAndStatusBlocksStoreWriteAndRefuse)
{
    mEQ = MakeInputEQ()->GetParametricEQ();
    cProbeNetObject* ui = Probe("EQ Listener", 3);
    Listen("Parametric EQ, Input Channel 01", ui, 4096, 3);
    mSink.Clear();
    // The band number comes first, then five words of four bytes each with the high byte in front.
    // Setting bytes 1 and 4 thus gives c0 the value 0x12000034.
    tBytes band(31, 0);
    band[0] = 3;
    band[1] = 0x12, band[4] = 0x34; // c0
    band[27] = 2;                   // type: HF shelf
    Send(ui, mEQ, M_EQ_BAND_SET, band);
    EXPECT_EQ(mEQ->GetBand(3).mWords[0], 0x12000034);
    EXPECT_EQ(mEQ->GetBand(3).mType, 2);
    ASSERT_EQ(Writes(eFPGAInputProcessor).size(), 1u);
    // Band 3 times five words gives the offset of 15.
    EXPECT_EQ(Writes(eFPGAInputProcessor)[0].mAddress, mInput->GetPEQCoeffBase(0) + 15);
    // Position 2 in the written data, because b0 goes out third.
    EXPECT_EQ(Writes(eFPGAInputProcessor)[0].mData[2], 0x12000034u);
    // The bands are numbered 0 to 3, so 4 is the first number to be refused.
    band[0] = 4;
    ExpectError("Parametric EQ Band number out-of-range = 4");
    Send(ui, mEQ, M_EQ_BAND_SET, band);
    ExpectError("Message too short: \"Parametric EQ, Input Channel 01\" Method: 4096");
    Send(ui, mEQ, M_EQ_BAND_SET, tBytes(29, 0));

    // Status: the same block sends and writes nothing; the bypass alone informs but writes nothing.
    ui->ClearReceived();
    Send(ui, mEQ, M_ALL_GET_CURRENT_STORE, {});
    tBytes block = cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0));
    // Four bands of 29 bytes between a version byte in front and the bypass byte at the end, 118
    // bytes in all.
    ASSERT_EQ(block.size(), 29u * 4 + 2);
    EXPECT_EQ(block[0], 1);
    mSink.Clear();
    ui->ClearReceived();
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(Params(ui).empty());
    block.back() = 1;
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE, block);
    // Two messages for one changed byte: the bypass, and then the complete set. The words are the
    // same as before, so the hardware is left alone.
    ASSERT_EQ(Params(ui).size(), 2u);
    EXPECT_EQ(Params(ui)[0].mMethod, M_EQ_BYPASS);
    EXPECT_EQ(Params(ui)[1].mMethod, M_EQ_PARAMETRIC_SET);
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());

    // Under the recall filter only method 10 applies; another version and a short block change nothing.
    block.back() = 0;
    mEQ->SetRecallFilter(true);
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    // The block asked for bypass off. Bypass is still on, so the filtered method was ignored
    // without an error.
    EXPECT_TRUE(mEQ->IsBypassed());
    block[0] = 2;
    ExpectError("PEQ - Mismatch version numbers");
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE, block);
    block[0] = 1;
    ExpectError("Message too short: \"Parametric EQ, Input Channel 01\" Method: 10");
    // One byte short, and that byte is the bypass. The block must be refused as a whole, not
    // applied up to the gap.
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE, tBytes(block.begin(), block.end() - 1));
    EXPECT_TRUE(mEQ->IsBypassed());
    // The same valid block with the unconditional method goes through although the recall filter
    // is still set.
    Send(ui, mEQ, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_FALSE(mEQ->IsBypassed());
}

TEST_F(ParametricEqTest, ADSPBankWritesTheMailboxLast)
{
    auto driver = Own(std::make_unique<cParametricEQDriver>("Talkback Highpass Filter", 1, *mStorage, 2.0, kPeriod,
                                                            0x7FFFFF, 2234, mDSP.get(), 2816, nullptr, false, false));
    mSink.Clear();
    // The coefficients are numbered 1 to 5, so the order of the writes can be read from their
    // data.
    driver->UpdateCoefficients(0, 1, 2, 3, 4, 5);
    const auto writes = mSink.DSPWrites();
    ASSERT_EQ(writes.size(), 6u);
    EXPECT_EQ(writes[0].mData, 5u);
    EXPECT_EQ(writes[4].mData, 1u);
    // The five words go out from last to first, and the sixth write carries 2234, the coefficient
    // base given to the constructor.
    EXPECT_EQ(writes[5].mData, 2234u);
    // Neither a DSP nor an FPGA is given. Such a driver must report the lack and still keep its
    // bands.
    auto none = Own(std::make_unique<cParametricEQDriver>("Nowhere EQ", 4, *mStorage, 1.0, kPeriod, kFPGAScale, 0,
                                                          nullptr, 0, nullptr, true, false));
    AllowError("No audio processing device specified");
    EXPECT_EQ(none->GetParametricEQ()->GetBand(0).mFrequency, 18327) << "the state is still stored";
}

// ---- The intermediate ----

struct sDesignCase
{
    const char* mName;
    UBYTE mType, mConstantQ;
    // Chooses how the intermediate reads the Q code, as an index of widths or as the Q itself. It
    // is fixed when the object is built.
    bool mWidthMode;
    double mGainDb;
    UWORD mFrequency; // code
    UWORD mQ;         // code
    double mAtCentre, mAtDC, mAtNyquist; // expected dB; -100 for "no more than -60", 99 for "between DC and Nyquist"
};

TEST_F(ParametricEqTest, EveryDesignHasTheResponseItPromises)
{
    // The code for 1 kHz. Codes grow by about 4608 per octave: 200 Hz is 26007, and the 2.32
    // octaves up to 1 kHz add 10700.
    const UWORD k1k = 36707;
    const sDesignCase cases[] = {
        {"bell by width index", 0, 0, true, 6.0, k1k, 2 * 256, 6.0, 0.0, 0.0},
        {"bell by Q", 0, 0, false, -9.0, k1k, 2 * 256, -9.0, 0.0, 0.0},
        {"constant-Q bell", 0, 1, false, 12.0, k1k, 3 * 256, 12.0, 0.0, 0.0},
        {"LF shelf", 1, 0, true, 6.0, k1k, 0, 99.0, 6.0, 0.0},
        {"HF shelf", 2, 0, true, -6.0, k1k, 0, 99.0, 0.0, -6.0},
        {"low-pass", 3, 0, true, 0.0, k1k, 0, -3.01, 0.0, -100.0},
        {"high-pass", 4, 0, true, 0.0, k1k, 0, -3.01, -100.0, 0.0},
    };
    MakeLinkedInputEQ();
    for (const sDesignCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The mode can't be changed later, so a new set of objects is built. The old ones go
        // first, because they refer to the storage that is opened again.
        if (!c.mWidthMode) {
            mOwned.clear();
            mProbes.clear();
            OpenStorage();
            MakeLinkedInputEQ(false);
        }
        SendBand(mIntermediate->TypeParameter(1), {c.mType});
        SendBand(mIntermediate->ConstantQParameter(1), {c.mConstantQ});
        SendBand(mIntermediate->QParameter(1), Word(c.mQ));
        SendBand(mIntermediate->FrequencyParameter(1), Word(c.mFrequency));
        // Gains are counted in steps of 1/256 dB, so 6 dB is 1536 before it is turned into a code.
        SendBand(mIntermediate->GainParameter(1), Word(GainToUWORD(GAIN(c.mGainDb * 256))));
        // Read after the last of the five messages, so the words reflect the complete setting of
        // the band.
        const std::vector<SLONG> w = Words(1);
        const double f = UWORDToFreq(c.mFrequency);
        auto expect = [&](double expected, double at) {
            const double got = MagnitudeDb(w.data(), 268435456.0, 1.0, at, 96000.0);
            if (expected == 99.0) {
                // At its corner a shelf lies somewhere on the slope. The value must keep half a dB
                // away from both ends, so between 0.5 and 5.5 dB for the +6 dB shelf.
                const double lo = std::min(c.mAtDC, c.mAtNyquist), hi = std::max(c.mAtDC, c.mAtNyquist);
                EXPECT_GT(got, lo + 0.5) << "at " << at << " Hz";
                EXPECT_LT(got, hi - 0.5) << "at " << at << " Hz";
            } else if (expected <= -100.0)
                EXPECT_LT(got, -60.0) << "at " << at << " Hz";
            else
                EXPECT_NEAR(got, expected, 0.15) << "at " << at << " Hz";
        };
        expect(c.mAtCentre, f);
        expect(c.mAtDC, 0.0);
        // Half the sample rate, the top end of the band.
        expect(c.mAtNyquist, 48000.0);
        // Every word the intermediate sends carries the +8 of the FPGA banks.
        double raw[5];
        mIntermediate->CalculateCoeffs(1, raw);
        // The offset is added after the truncation, so it has to be added outside the conversion
        // here as well.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w[size_t(i)], SLONG(std::trunc(raw[i] * 268435456.0)) + 8);
    }
}

TEST_F(ParametricEqTest, BadValuesNeverReachTheHardwareAsBrokenWords)
{
    MakeLinkedInputEQ(false);
    // Q code 0 would divide by zero; a frequency far above the band and Nyquist would fold over.
    SendBand(mIntermediate->GainParameter(2), Word(GainToUWORD(3072)));
    SendBand(mIntermediate->QParameter(2), Word(0));
    SendBand(mIntermediate->FrequencyParameter(2), Word(0xFFFF));
    std::vector<SLONG> w = Words(2);
    EXPECT_EQ(mEQ->GetBand(2).mQ, 0) << "stored as received";
    EXPECT_EQ(mEQ->GetBand(2).mFrequency, 0xFFFF);
    // The design is held to the upper end of the band's range, although the code stored above is
    // unchanged. The full 12 dB must therefore show up at this frequency.
    const double upper = UWORDToFreq(54709); // band 3's normal range ends at 15 kHz
    EXPECT_NEAR(MagnitudeDb(w.data(), 268435456.0, 1.0, upper, 96000.0), 12.0, 0.2);
    // A low end left flat shows that neither the zero Q nor the high frequency has spread the
    // boost over the whole band.
    EXPECT_NEAR(MagnitudeDb(w.data(), 268435456.0, 1.0, 0.0, 96000.0), 0.0, 0.1);

    // The gain is held to +-15 dB.
    SendBand(mIntermediate->GainParameter(0), Word(GainToUWORD(20 * 256)));
    // 15 * 256 = 3840; the 20 dB asked for would be 5120.
    EXPECT_EQ(mIntermediate->GetGain(0), 3840);
    // Code 0 is the lowest gain there is, and it is held to the other limit.
    SendBand(mIntermediate->GainParameter(0), Word(0));
    EXPECT_EQ(mIntermediate->GetGain(0), -3840);

    // The notch and an unknown type are logged and pass the signal unchanged.
    for (UBYTE type : {UBYTE(5), UBYTE(9)}) {
        ExpectError(type == 5 ? "NYI - Notch... Freq = " : "Unknown filter type!!");
        SendBand(mIntermediate->TypeParameter(3), {type});
        w = Words(3);
        for (double f : {0.0, 1000.0, 10000.0, 48000.0})
            EXPECT_NEAR(MagnitudeDb(w.data(), 268435456.0, 1.0, f, 96000.0), 0.0, 0.01) << "type " << int(type);
        VerifyAndClearErrors();
    }

    // The saturating conversion.
    EXPECT_EQ(ProcessingMaths::ToCoefficientWord(100.0, 268435456.0, 8), 2147483647);
    // Written as a subtraction, because 2147483648 does not fit an int and its negative can't be
    // written as one literal.
    EXPECT_EQ(ProcessingMaths::ToCoefficientWord(-100.0, 268435456.0, 8), SLONG(-2147483647 - 1));
    // A value that is not a number gives a plain 0, without the offset.
    EXPECT_EQ(ProcessingMaths::ToCoefficientWord(std::nan(""), 268435456.0, 8), 0);
    // The product is -4194303.5, and the fraction is cut towards zero; rounding down would give
    // -4194304.
    EXPECT_EQ(ProcessingMaths::ToCoefficientWord(-0.5, 8388607.0, 0), -4194303);
}

TEST_F(ParametricEqTest, BypassAndSynchronisationFollowTheNetObject)
{
    MakeLinkedInputEQ();
    EXPECT_TRUE(mIntermediate->IsSynchronised());
    // The EQ bypass from the front end recomputes the four bands in order, flat.
    mUI->ClearReceived();
    SendBand(0x1003, {1});
    std::vector<int> bands;
    for (const cQZNetMessage& m : mUI->ReceivedWithMethod(M_EQ_BAND_SET))
        bands.push_back(m.GetDataBufferUBYTE(0));
    EXPECT_TRUE(mEQ->IsBypassed());
    // A gain change while the EQ is bypassed: 2560 is 10 dB, yet the words must stay flat.
    SendBand(mIntermediate->GainParameter(0), Word(GainToUWORD(2560)));
    std::vector<SLONG> w = Words(0);
    EXPECT_NEAR(MagnitudeDb(w.data(), 268435456.0, 1.0, UWORDToFreq(18327), 96000.0), 0.0, 0.01);
    EXPECT_EQ(mEQ->GetBand(0).mGain, 2560) << "the user's gain is kept with the flat words";

    // A bypass from the net object only tells the front end.
    mUI->ClearReceived();
    cProbeNetObject* recall = Probe("Recall", 0);
    // Sent to the net object, not to the intermediate, as a recalled setting would be. The news
    // has to travel back over the link to reach the front end.
    Send(recall, mEQ, M_EQ_BYPASS, {0});
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(0x1003).at(0)), tBytes{0});
    EXPECT_TRUE(mUI->ReceivedWithMethod(M_EQ_BAND_SET).empty());
    EXPECT_FALSE(mIntermediate->IsEQBypassed());

    // A low-pass at 20 Hz is designed at 40 Hz, and stays stored at 20 Hz.
    SendBand(mIntermediate->TypeParameter(0), {3});
    SendBand(mIntermediate->FrequencyParameter(0), Word(10699));
    w = Words(0);
    // (the +8 of each word weighs more at so low a corner)
    EXPECT_NEAR(MagnitudeDb(w.data(), 268435456.0, 1.0, 40.0, 96000.0), -3.01, 0.2);
    EXPECT_EQ(mEQ->GetBand(0).mFrequency, 10699);
}

TEST_F(ParametricEqTest, FrequencyRangesFollowTheAttributes)
{
    MakeLinkedInputEQ();
    SendBand(mIntermediate->FrequencyParameter(1), Word(26007)); // 200 Hz, inside band 2's normal range
    // Accepted at first, because no restriction has been sent yet. The message below then forces
    // the band back.
    SendBand(mIntermediate->FrequencyParameter(0), Word(36707)); // 1 kHz, outside band 1's
    mUI->ClearReceived();
    cProbeNetObject* attributes = Probe("Attributes", 0);
    Send(attributes, mIntermediate, cParametricEqIntermediate::kAllowFullRange, {0});
    EXPECT_EQ(mIntermediate->GetFrequency(0), 26007) << "band 1 moves to the top of its range";
    // Already inside its own range, so it neither moves nor sends anything to the front end.
    EXPECT_EQ(mIntermediate->GetFrequency(1), 26007);
    EXPECT_EQ(mUI->ReceivedWithMethod(mIntermediate->FrequencyParameter(0)).size(), 1u);
    EXPECT_TRUE(mUI->ReceivedWithMethod(mIntermediate->FrequencyParameter(1)).empty());
    ASSERT_EQ(mUI->ReceivedWithMethod(M_EQ_BAND_SET).size(), 1u) << "only the moved band is recomputed";
    // A range is sent as the lowest and the highest code with the high byte first, followed by a
    // zero: 0x7D62 is 500 Hz and 0xD5B5 is 15 kHz.
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(mIntermediate->FrequencyRangeParameter(2)).at(0)),
              (tBytes{0x7D, 0x62, 0xD5, 0xB5, 0}));
    // With the full range allowed, band 1 reaches from 20 Hz (0x29CB) far beyond its usual top of
    // 200 Hz. The last message is read, since the restriction above sent one too.
    Send(attributes, mIntermediate, cParametricEqIntermediate::kAllowFullRange, {1});
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(mIntermediate->FrequencyRangeParameter(0)).back()),
              (tBytes{0x29, 0xCB, 0xDD, 0x2E, 0}));

    Own(std::make_unique<cParametricEQDriver>("Lowpass Filter Input Channel 01", 1, *mStorage, 1.0, kPeriod,
                                              kFPGAScale, 11, nullptr, 0, mInput.get(), false, true));
    auto lowPass = Own(std::make_unique<cParametricEqIntermediate>(
        "Lowpass Filter Input Channel 01 - Intermediate", 1, "Lowpass Filter Input Channel 01", nullptr, 1.0, false,
        true, nullptr, 96000.0, kPeriod, kFPGAScale));
    ExpectError("Setting Full Freq Range for < 4 band PEQ");
    // Full range applies to the four-band EQ. On a filter with one band the call is logged and the
    // setting stays off.
    lowPass->SetAllowFullFreqRange(true);
    EXPECT_FALSE(lowPass->IsFullRange());
    LinkAll();
}

TEST_F(ParametricEqTest, BandInputBeforeTheNetObjectsBypassIsDropped)
{
    // The net object does not exist yet, so its bypass has not arrived.
    mIntermediate = Own(std::make_unique<cParametricEqIntermediate>(
        "Parametric EQ, Input Channel 01 - Intermediate", 4, "Parametric EQ, Input Channel 01", nullptr, 1.0, false,
        true, nullptr, 96000.0, kPeriod, kFPGAScale));
    // The intermediate looks for a net object that is created further down, so errors about the
    // missing link are part of this setup.
    AllowError("Parametric EQ, Input Channel 01");
    AllowError("SourceParam: 4096");
    mUI = Probe("PEQ UI", 40);
    Send(mUI, mIntermediate, mIntermediate->GainParameter(0), Word(GainToUWORD(512)));
    Send(mUI, mIntermediate, 0x1003, {1});
    EXPECT_FALSE(mIntermediate->IsSynchronised());
    // Both messages were dropped, so gain and bypass still have their start values.
    EXPECT_EQ(mIntermediate->GetGain(0), 0);
    EXPECT_FALSE(mIntermediate->IsEQBypassed());
    mDriver = MakeInputEQ();
    LinkAll();
    EXPECT_TRUE(mIntermediate->IsSynchronised());
    // Linking synchronises the two but does not bring the dropped input back: it was not queued.
    EXPECT_EQ(mDriver->GetParametricEQ()->GetBand(0).mGain, 0) << "nothing reached the net object";
}

TEST_F(ParametricEqTest, SyncAnswersGiveTheRanges)
{
    // Q ranges by type and mode, frequency ranges by band, answered at link time.
    MakeLinkedInputEQ();
    // Makes band 3 a high-pass before the late probe links, so the answer has to follow the
    // current type and not the start type.
    SendBand(mIntermediate->TypeParameter(2), {4});
    cProbeNetObject* late = Probe("Late PEQ UI", 40);
    const char* self = "Parametric EQ, Input Channel 01 - Intermediate";
    for (UBYTE b : {UBYTE(0), UBYTE(2)}) {
        // Each range goes to a number of its own on the probe, Q at 4096 and 4098 and frequency at
        // 4100 and 4102, so the answers can be told apart.
        CreateAssignmentsUtility(self, mIntermediate->QRangeParameter(b), "Late PEQ UI", UWORD(4096 + b), false, 0, 1);
        CreateAssignmentsUtility(self, mIntermediate->FrequencyRangeParameter(b), "Late PEQ UI", UWORD(4100 + b), false,
                                 0, 1);
    }
    LinkAll();
    auto bytes = [late](UWORD m) { return cProbeNetObject::Bytes(late->ReceivedWithMethod(m).at(0)); };
    // Q codes count in 1/256 as well: 0x0F80 is 3968, and 3968 / 256 = 15.5.
    EXPECT_EQ(bytes(4096), (tBytes{0, 0, 0x0F, 0x80, 0})) << "a bell by width: 0 to 15.5";
    EXPECT_EQ(bytes(4098), (tBytes{0, 0x80, 0x06, 0x00, 0})) << "a pass filter: 0.5 to 6";
    EXPECT_EQ(bytes(4100), (tBytes{0x29, 0xCB, 0x65, 0x97, 0})) << "band 1: 20 to 200 Hz";
    EXPECT_EQ(bytes(4102), (tBytes{0x7D, 0x62, 0xD5, 0xB5, 0})) << "band 3: 500 Hz to 15 kHz";
}

TEST_F(ParametricEqTest, ADSPIntermediateSendsWordsWithoutTheRoundingOffset)
{
    // This bank differs from the inputs in three ways that the intermediate below has to match:
    // half the sample rate, a scale of 0x7FFFFF, and coefficients divided by 8.
    auto driver = Own(std::make_unique<cParametricEQDriver>("Parametric EQ, FX Return Left 01", 4, *mStorage, 8.0,
                                                            1.0 / 48000.0, 0x7FFFFF, 2624, mDSP.get(), 2816, nullptr,
                                                            false, false));
    auto* intermediate = Own(std::make_unique<cParametricEqIntermediate>(
        "Parametric EQ, FX Return 01 - Intermediate", 4, "Parametric EQ, FX Return Left 01", nullptr, 8.0, false, true,
        nullptr, 48000.0, 1.0 / 48000.0, 0x7FFFFF));
    cProbeNetObject* ui = Probe("FX UI", 0);
    LinkAll();
    Send(ui, intermediate, intermediate->GainParameter(0), Word(GainToUWORD(1536)));
    const cParametricEQ::sBand band = driver->GetParametricEQ()->GetBand(0);
    double raw[5];
    intermediate->CalculateCoeffs(0, raw);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(band.mWords[i], SLONG(std::trunc(raw[i] * 8388607.0)));
    // The divisor of 8.0 has to be given back, or the response would come out about 18 dB too low
    // at 0 Hz and wrong in shape.
    EXPECT_NEAR(MagnitudeDb(band.mWords, 8388607.0, 8.0, UWORDToFreq(18327), 48000.0), 6.0, 0.1);
}

TEST_F(ParametricEqTest, AParametricSetCutShortIsRefusedWhole)
{
    mEQ = MakeInputEQ()->GetParametricEQ();
    cProbeNetObject* ui = Probe("EQ Listener", 3);
    Listen("Parametric EQ, Input Channel 01", ui, 4096, 3);
    const SLONG word = mEQ->GetBand(0).mWords[0];
    const bool bypassed = mEQ->IsBypassed();
    mSink.Clear();
    // Four bands of 29 bytes behind the bypass byte: 117 bytes, and 116 are too few.
    tBytes set(29 * 4 + 1, 0x12);
    set.pop_back();
    ExpectError("Message too short: \"Parametric EQ, Input Channel 01\" Method: 4097");
    Send(ui, mEQ, M_EQ_PARAMETRIC_SET, set);
    EXPECT_EQ(mEQ->GetBand(0).mWords[0], word);
    EXPECT_EQ(mEQ->IsBypassed(), bypassed);
    // A refused set leaves no trace outside the object either: nothing is written and no listener
    // is told.
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
    EXPECT_TRUE(Params(ui).empty());
}

TEST_F(ParametricEqTest, TheIntermediateRefusesEveryMessageCutShort)
{
    MakeLinkedInputEQ();
    ASSERT_TRUE(mIntermediate->IsSynchronised());
    const std::vector<SLONG> words = Words(0);
    mUI->ClearReceived();
    // Pairs of a method and the fewest bytes it needs: 1 + 29 = 30 for a band set and 1 + 4 * 29 =
    // 117 for the complete set.
    ExpectRefusedWhenShort(mUI, mIntermediate,
                           {{M_EQ_BAND_SET, 30}, {M_EQ_PARAMETRIC_SET, 117}, {M_EQ_BYPASS, 1}, {0x1003, 1},
                            {0x1006, 2}});
    // The words in the net object are compared too, since a message let through would have led to
    // a new design and a band set sent on.
    EXPECT_EQ(Words(0), words);
    EXPECT_TRUE(mUI->ReceivedWithMethod(M_EQ_BAND_SET).empty());
    EXPECT_TRUE(mSink.FDSPWrites().empty());
}

} // namespace
