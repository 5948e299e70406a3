/*
 * Tests an intermediate object that stands between the user interface and one or two compressors.
 * Edits sent to it go on to the compressors, and changes coming from a compressor are mirrored to
 * the partner and reported to listeners. Side-chain edits are dropped until a compressor's bypass
 * message has synchronised the intermediate, so most tests build the objects and then call
 * LinkAll() before editing. Filter results are read from the recorded writes to the input
 * processor and compared with words computed by Design().
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/CompressorIntermediate.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <algorithm>

namespace {

enum eDesign { eFlat, eLowPass, eHighPass };

// The intermediate's words for a band: trunc(x * 2^28) + 8.
std::vector<ULONG> Design(eDesign design, double frequency)
{
    double c[5];
    // One sample period at 96000 Hz, 1 / 96000. It must agree with the rate passed to LPF and HPF
    // below.
    const double t = 1.0416666666666666e-05;
    if (design == eFlat)
        cBiquadFunctions::Bell(0.0, frequency, 0.7071, 1.0, t, c[0], c[1], c[2], c[3], c[4]);
    else if (design == eLowPass)
        cBiquadFunctions::LPF(0.707106781187, frequency, 1.0, t, 96000.0, c[0], c[1], c[2], c[3], c[4]);
    else
        cBiquadFunctions::HPF(0.707106781187, frequency, 1.0, t, 96000.0, c[0], c[1], c[2], c[3], c[4]);
    std::vector<ULONG> words;
    for (double v : c)
        words.push_back(ULONG(SLONG(v * 268435456.0) + 8));
    return words;
}

class CompressorIntermediateTest : public cProcessingTest
{
protected:
    // Builds a linked pair on input channels 0 and 1. The intermediate receives names, not
    // pointers, so its second and third strings must match the driver names exactly. Nothing is
    // connected until the test calls LinkAll().
    void Build()
    {
        mLeft = Own(std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", *mStorage, mInput.get(),
                                                        mInput->GetCompParameterBase(0), mInput->GetCompParameterBase(0),
                                                        mInput->GetCompSideChainPEQAddress(0), false))
                    ->GetCompressor();
        mRight = Own(std::make_unique<cCompressorDriver>("Compressor, Input Channel 02", *mStorage, mInput.get(),
                                                         mInput->GetCompParameterBase(1), mInput->GetCompParameterBase(1),
                                                         mInput->GetCompSideChainPEQAddress(1), false))
                     ->GetCompressor();
        mIntermediate = Own(std::make_unique<cCompressorIntermediate>("Compressor, Input Channel 01 - Intermediate",
                                                                      "Compressor, Input Channel 01",
                                                                      "Compressor, Input Channel 02"));
        mUI = Probe("UI", 36);
    }
    // The side-chain biquad writes of one channel, as b0, b1, b2, a1', a2'.
    std::vector<std::vector<ULONG>> Biquads(UWORD address) const
    {
        // The hardware order is b2, b1, b0, a2', a1', so the words are rearranged to match
        // Design(). Requiring five words leaves out other writes to the same address. Band 0 of
        // the first channel is at 60, band 1 five words later at 65, and the second channel lies
        // 128 higher.
        std::vector<std::vector<ULONG>> out;
        for (const auto& w : Writes(eFPGAInputProcessor))
            if (w.mAddress == address && w.mData.size() == 5)
                out.push_back({w.mData[2], w.mData[1], w.mData[0], w.mData[4], w.mData[3]});
        return out;
    }
    cCompressor* mLeft = nullptr;
    cCompressor* mRight = nullptr;
    cCompressorIntermediate* mIntermediate = nullptr;
    cProbeNetObject* mUI = nullptr;
};

} // namespace

TEST_F(CompressorIntermediateTest, EditsAreIgnoredUntilTheCompressorHasSentItsBypass)
{
    // The intermediate comes first; its compressor does not exist yet, so nothing can answer it.
    AllowError("Compressor, Input Channel 01");
    AllowError("SourceParam: 4104");
    auto* intermediate = Own(std::make_unique<cCompressorIntermediate>(
        "Compressor, Input Channel 01 - Intermediate", "Compressor, Input Channel 01", nullptr));
    cProbeNetObject* ui = Probe("UI", 36);
    // Sent before any compressor exists, so it must vanish: storing it would show the interface a
    // value that no compressor holds.
    Send(ui, intermediate, M_COMPRESSOR_SIDE_CHAIN_FREQ + 1, Word(30000));
    EXPECT_FALSE(intermediate->IsSynchronised());
    EXPECT_EQ(intermediate->GetBandFrequency(1), 0) << "not stored";

    cCompressor* compressor = Own(std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", *mStorage,
                                                                     mInput.get(), 70, 70, 60, false))
                                  ->GetCompressor();
    // Linking lets the compressor answer the intermediate's sync request. Its values, including
    // the bypass that marks the intermediate as synchronised, replace the zeros seen above.
    LinkAll();
    EXPECT_TRUE(intermediate->IsSynchronised());
    EXPECT_EQ(intermediate->GetBandFrequency(1), 56622) << "filled by the compressor's sync answer";
    EXPECT_EQ(intermediate->GetSideChainBypass(), 1);

    // The same edit as before is now stored and also reaches the compressor.
    Send(ui, intermediate, M_COMPRESSOR_SIDE_CHAIN_FREQ + 1, Word(30000));
    EXPECT_EQ(intermediate->GetBandFrequency(1), 30000);
    EXPECT_EQ(compressor->GetSideChainBand(1).mFrequency, 30000);
}

TEST_F(CompressorIntermediateTest, BypassedSideChainGetsFlatSectionsAndActiveOneThePassFilters)
{
    Build();
    LinkAll();
    mSink.Clear();

    // Bypassed: a new band type still sends a flat bell at the band's frequency, to both sides.
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_TYPE + 0, {0});
    const auto flat = Design(eFlat, UWORDToFreq(16791));
    EXPECT_EQ(Biquads(60), (std::vector<std::vector<ULONG>>{flat}));
    EXPECT_EQ(Biquads(128 + 60), (std::vector<std::vector<ULONG>>{flat}));
    EXPECT_EQ(mRight->GetSideChainBand(0).mType, 0);

    // Active: both bands are designed again; band 0 is now a low-pass, band 1 still low-pass at 20 kHz.
    mSink.Clear();
    // Leaving bypass must rewrite both bands, because each held a flat section until now. The type
    // change made during bypass takes effect here.
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS, {0});
    EXPECT_FALSE(mLeft->GetSideChainBypass());
    EXPECT_FALSE(mRight->GetSideChainBypass());
    EXPECT_EQ(Biquads(60), (std::vector<std::vector<ULONG>>{Design(eLowPass, UWORDToFreq(16791))}));
    EXPECT_EQ(Biquads(65), (std::vector<std::vector<ULONG>>{Design(eLowPass, UWORDToFreq(56622))}));

    // A low-pass set below 40 Hz is designed at 40 Hz and keeps its code.
    mSink.Clear();
    // Code 10699 lies below 40 Hz. The limit applies to the design alone, so the stored code stays
    // as sent and can be used again when the type changes.
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_FREQ + 0, Word(10699));
    EXPECT_EQ(Biquads(60), (std::vector<std::vector<ULONG>>{Design(eLowPass, 40.0)}));
    EXPECT_EQ(mLeft->GetSideChainBand(0).mFrequency, 10699);

    // High-pass back on band 0.
    mSink.Clear();
    // The high-pass is designed at the true frequency of code 10699, which shows that the 40 Hz
    // limit belongs to the low-pass.
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_TYPE + 0, {1});
    EXPECT_EQ(Biquads(60), (std::vector<std::vector<ULONG>>{Design(eHighPass, UWORDToFreq(10699))}));

    // Band gain is clamped to +15 dB and does not change the design.
    mSink.Clear();
    // Gains travel as 0x8000 plus the value, at 256 steps per dB. 5120 asks for +20 dB and is cut
    // to 15 * 256 = 3840. The section is still written again, with unchanged words.
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_GAIN + 0, Word(0x8000 + 5120));
    EXPECT_EQ(mIntermediate->GetBandGain(0), 3840);
    EXPECT_EQ(mLeft->GetSideChainBand(0).mGain, 3840);
    EXPECT_EQ(Biquads(60), (std::vector<std::vector<ULONG>>{Design(eHighPass, UWORDToFreq(10699))}));
}

TEST_F(CompressorIntermediateTest, PairFollowsTheFirstCompressorAndTheScreenHearsItOnce)
{
    Build();
    cProbeNetObject* screen = Probe("Screen", 36);
    Listen(mIntermediate->GetObjectName(), screen, M_COMPRESSOR_THRESHOLD, 1);
    LinkAll();
    // Drops what linking delivered, so that the count below covers the threshold edit alone.
    screen->ClearReceived();

    // The edit goes to the first compressor directly, not to the intermediate, which has to carry
    // it over to the second. The update of the second must not produce another report to the
    // screen.
    Send(mUI, mLeft, M_COMPRESSOR_THRESHOLD, Word(0x8000 - 5120));
    EXPECT_EQ(mRight->GetThreshold(), -5120);
    EXPECT_EQ(Params(screen).size(), 1u);

    Send(mUI, mIntermediate, M_COMPRESSOR_TYPE, {3});
    EXPECT_EQ(mLeft->GetType(), 3u);
    EXPECT_EQ(mRight->GetType(), 3u);
    // Neither attack nor release was sent here; both are checked on the second compressor after
    // the type change alone.
    EXPECT_EQ(mRight->GetAttack(), 18923);
    EXPECT_EQ(mRight->GetRelease(), 30468);

    ExpectError("M_COMPRESSOR_SIDE_CHAIN_ALL_SET - Do not sysnc to this (illogical)");
    // This request is refused with an error. Pump() runs after the second request, so a queued
    // reply to this one would make the count below two.
    mIntermediate->UpdateNewObject(0, screen->GetHandle(), 0x1000, M_COMPRESSOR_SIDE_CHAIN_ALL_SET);
    screen->ClearReceived();
    mIntermediate->UpdateNewObject(0, screen->GetHandle(), 0x1000, M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE + 1);
    Pump();
    ASSERT_EQ(screen->Received().size(), 1u);
    // Bytes 2 and 3 are the current frequency of band 1, high byte first: 0xDD2E = 56622, the
    // value the compressor supplied.
    EXPECT_EQ(cProbeNetObject::Bytes(screen->Received()[0]), (tBytes{0x58, 0x53, 0xDD, 0x2E, 0}));
}

TEST_F(CompressorIntermediateTest, SideChainBlocksAreReportedToTheInterfaceBandByBand)
{
    AllowError("Compressor, Input Channel 01");
    AllowError("SourceParam: 4104");
    auto* intermediate = Own(std::make_unique<cCompressorIntermediate>(
        "Compressor, Input Channel 01 - Intermediate", "Compressor, Input Channel 01", nullptr));
    Pump();
    // No real compressor exists in this test. The open links are aborted so that a probe can play
    // the compressor's part and send hand-made blocks.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Pump();
    cProbeNetObject* screen = Probe("Screen", 36);
    Listen(intermediate->GetObjectName(), screen, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, 16);
    cProbeNetObject* compressor = Probe("Compressor", 36);

    // The compressor's whole side chain: band 0 a low-pass at gain -1 dB, band 1 a high-pass, side chain active.
    tBytes all(59, 0);
    // Inside a block the gain is a plain signed 16-bit number, high byte first: 0xFF00 is -256, or
    // -1 dB. The report to the screen uses the offset form instead, 0x8000 - 256 = 0x7F00.
    all[20] = 0xFF, all[21] = 0x00;  // band 0 gain
    all[22] = 0x41, all[23] = 0x97;  // band 0 frequency
    all[24] = 0x0A, all[25] = 0x80;  // band 0 Q
    all[26] = 0;                     // band 0 low-pass
    all[27] = 1;                     // band 0 constant Q
    all[29 + 22] = 0xDD, all[29 + 23] = 0x2E;
    all[29 + 26] = 1;
    all[29 + 28] = 1;                // band 1 bypassed
    Send(compressor, intermediate, M_COMPRESSOR_SIDE_CHAIN_ALL_SET, all);
    EXPECT_EQ(intermediate->GetBandGain(0), -256);
    EXPECT_EQ(intermediate->GetBandType(1), 1);
    EXPECT_EQ(intermediate->GetSideChainBypass(), 0);
    EXPECT_FALSE(intermediate->IsSynchronised()) << "only the bypass message synchronises";
    std::vector<UWORD> methods;
    for (const auto& m : Params(screen))
        methods.push_back(m.mMethod);
    const UWORD t = M_COMPRESSOR_SIDE_CHAIN_TYPE, g = M_COMPRESSOR_SIDE_CHAIN_GAIN, f = M_COMPRESSOR_SIDE_CHAIN_FREQ,
                q = M_COMPRESSOR_SIDE_CHAIN_Q, c = M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q,
                b = M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS;
    // The whole-chain block reports each field of both bands in this order, even one that did not
    // change, such as the gain of band 1, which was 0 before and is 0 in the block.
    EXPECT_EQ(methods, (std::vector<UWORD>{t, g, f, q, c, b, UWORD(t + 1), UWORD(g + 1), UWORD(f + 1), UWORD(q + 1),
                                           UWORD(c + 1), UWORD(b + 1)}));
    ASSERT_EQ(Params(screen).size(), 12u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[1]), Word(0x8000 - 256)) << "the band gain as a gain code";
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[2]), Word(0x4197));
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[11]), tBytes{1});

    // One band from the compressor: only what differs is reported, then the block is passed on.
    screen->ClearReceived();
    // 31 bytes: the band number, the 29 bytes of that band and one more. All field offsets are
    // therefore one higher than in the whole-chain block.
    tBytes band(31, 0);
    band[0] = 0;
    // Starts from the values already stored for band 0, so that the two fields altered next are
    // the sole differences.
    std::copy(all.begin(), all.begin() + 29, band.begin() + 1);
    band[1 + 22] = 0x50, band[1 + 23] = 0x00; // new frequency
    band[1 + 28] = 1;                         // band bypass on
    Send(compressor, intermediate, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, band);
    methods.clear();
    for (const auto& m : Params(screen))
        methods.push_back(m.mMethod);
    // Gain, Q, type and constant Q are equal to the stored values and stay silent. The full block
    // follows after the single reports.
    EXPECT_EQ(methods, (std::vector<UWORD>{f, b, M_COMPRESSOR_SIDE_CHAIN_BAND_SET}));
    EXPECT_EQ(intermediate->GetBandFrequency(0), 0x5000);
}

TEST_F(CompressorIntermediateTest, NoSideChainEditFromTheInterfaceIsTakenBeforeTheBypassHasArrived)
{
    // No compressor answers yet: the intermediate is not synchronised.
    AllowError("Compressor, Input Channel 01");
    AllowError("SourceParam: 4104");
    auto* intermediate = Own(std::make_unique<cCompressorIntermediate>(
        "Compressor, Input Channel 01 - Intermediate", "Compressor, Input Channel 01", nullptr));
    cProbeNetObject* ui = Probe("UI", 36);
    ASSERT_FALSE(intermediate->IsSynchronised());

    struct sEdit {
        UWORD mMethod;
        tBytes mData;
    };
    for (int band = 0; band < 2; ++band) {
        const UWORD b = UWORD(band);
        // The interface's own bypass message closes the list, so the edits for band 1 arrive after
        // it. They must still be dropped: a bypass sent by the interface does not synchronise the
        // intermediate, one from the compressor does.
        for (const sEdit& edit : {sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_GAIN + b), Word(0x8000 + 1280)},
                                  sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_FREQ + b), Word(30000)},
                                  sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_Q + b), Word(512)},
                                  sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_TYPE + b), {UBYTE(1 - band)}},
                                  sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q + b), {1}},
                                  sEdit{UWORD(M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + b), {1}},
                                  sEdit{M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS, {1}}})
            Send(ui, intermediate, edit.mMethod, edit.mData);
        EXPECT_EQ(intermediate->GetBandGain(band), 0) << "band " << band;
        EXPECT_EQ(intermediate->GetBandFrequency(band), 0) << "band " << band;
        // These are the types an intermediate starts with, high-pass for band 0 and low-pass for
        // band 1, before a compressor has supplied its own.
        EXPECT_EQ(intermediate->GetBandType(band), band == 0 ? 1 : 0) << "band " << band;
    }
    EXPECT_EQ(intermediate->GetSideChainBypass(), 0);
    EXPECT_FALSE(intermediate->IsSynchronised());
}

TEST_F(CompressorIntermediateTest, EveryMessageCutShortIsRefusedAndABandPastTheSecondIsDropped)
{
    Build();
    LinkAll();
    // Without synchronisation the side-chain edits would be dropped anyway, and the length checks
    // below would prove nothing.
    ASSERT_TRUE(mIntermediate->IsSynchronised());
    cProbeNetObject* screen = Probe("Screen", 36);
    Listen(mIntermediate->GetObjectName(), screen, M_COMPRESSOR_THRESHOLD, 36);
    // A second link pass connects the screen, which was created after the first one. Its initial
    // values are cleared before the refusals are tested.
    LinkAll();
    const UWORD frequency = mIntermediate->GetBandFrequency(1);
    screen->ClearReceived();
    mSink.Clear();
    // Each pair is a method and the number of bytes it needs. The block sizes follow from the
    // layout: 59 = 2 * 29 + 1 and 31 = 1 + 29 + 1.
    ExpectRefusedWhenShort(mUI, mIntermediate,
                           {{M_COMPRESSOR_THRESHOLD, 2}, {M_COMPRESSOR_KNEE, 1}, {M_COMPRESSOR_TYPE, 1},
                            {M_COMPRESSOR_WET_GAIN, 2}, {M_COMPRESSOR_PARALLEL, 1},
                            {M_COMPRESSOR_SIDE_CHAIN_BYPASS, 1}, {M_COMPRESSOR_SIDE_CHAIN_ALL_SET, 59},
                            {M_COMPRESSOR_SIDE_CHAIN_BAND_SET, 31}, {M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS, 1},
                            {M_COMPRESSOR_SIDE_CHAIN_GAIN, 2}, {M_COMPRESSOR_SIDE_CHAIN_FREQ + 1, 2},
                            {M_COMPRESSOR_SIDE_CHAIN_TYPE, 1}});
    tBytes band(31, 0);
    // Bands are numbered 0 and 1, so 2 is the first invalid number. The block has its full length,
    // which leaves the band number as the reason for the refusal.
    band[0] = 2;
    band[22] = 0x30;
    ExpectError("Compressor SC Band number out-of-range = 2");
    Send(mUI, mIntermediate, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, band);
    // A refused message must leave no trace: no stored value, no report to the screen, no write to
    // the processor and no change in the compressor behind the intermediate.
    EXPECT_EQ(mIntermediate->GetBandFrequency(1), frequency);
    EXPECT_TRUE(Params(screen).empty());
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    EXPECT_EQ(mLeft->GetThreshold(), 0);
}
